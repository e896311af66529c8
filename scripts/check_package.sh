#!/usr/bin/env bash
# The Debian package as a distribution and a user meet it, on this machine:
#   - made by CPack from the package preset's build without the tests, in build-package/;
#   - lintian finds no error (its warnings are shown), desktop-file-validate and
#     man --warnings find nothing;
#   - installed with apt-get; the installed tessaloom, run headless as an ordinary user, loads a
#     read-only installed example named on its command line and shows it exactly as the
#     installed 3dotool renders it, and cannot save over it; 3dotool --version, and its import
#     of a glTF model through its module of outside libraries; man finds both manual pages;
#     the installed programs honour none of the tests' knobs and load no library or module
#     planted in the folder they run in;
#   - removed again, leaving nothing behind.
# Uses sudo when not run as root; reads nothing from standard input.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
fail() {
  echo "check_package: $*" >&2
  exit 1
}

build="$top/build-package"
(cd "$top" && cmake --preset package >/dev/null && cmake --build --preset package -j"$(nproc)")
rm -f "$build"/tessaloom_*.deb
cmake --build "$build" --target package >/dev/null
debs=("$build"/tessaloom_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "CPack made no single tessaloom_*.deb"
echo "check_package: $(basename "${debs[0]}"), depends on: $(dpkg-deb -f "${debs[0]}" Depends)"

lintian --fail-on error --tag-display-limit 0 "${debs[0]}" || fail "lintian found errors"
out="$(desktop-file-validate "$top/desktop/tessaloom.desktop" 2>&1)"
[ -z "$out" ] || fail "desktop-file-validate: $out"
for page in "$build"/man/*.1; do
  out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
  [ -z "$out" ] || fail "man --warnings $(basename "$page"): $out"
done

work="$(mktemp -d)"
trap '$sudo apt-get purge -y -q tessaloom </dev/null >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
# apt's own user must be able to read the package.
chmod 755 "$work"
cp "${debs[0]}" "$work/"
if dpkg-query -W -f='${Status}' tessaloom 2>/dev/null | grep -q "install ok installed"; then
  $sudo apt-get purge -y -q tessaloom </dev/null >/dev/null
fi
(cd "$work" && $sudo apt-get install -y -q --no-install-recommends ./tessaloom_*.deb </dev/null)

[ "$(command -v tessaloom)" = /usr/bin/tessaloom ] || fail "tessaloom is not on the PATH"
3dotool --version | grep -qx "3dotool [0-9.]*" || fail "3dotool --version"
# The installed 3dotool opens its module of outside libraries when a model needs it: a glTF
# triangle, which the model library reads.
printf '%s' '{"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],' \
  '"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"buffers":[{"byteLength":36,' \
  '"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],' \
  '"bufferViews":[{"buffer":0,"byteLength":36}],"accessors":[{"bufferView":0,' \
  '"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}]}' \
  >"$work/triangle.gltf"
3dotool import "$work/triangle.gltf" "$work/triangle.3do" 2>"$work/import.err" ||
  fail "the installed 3dotool cannot read a glTF model: $(cat "$work/import.err")"

# The tests' knobs are not in the package: a save asked to stall for 3 s does not.
start=$(date +%s%N)
TESSALOOM_SAVE_STALL_MS=3000 3dotool export "$work/triangle.3do" "$work/triangle.obj" ||
  fail "the installed 3dotool cannot export"
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$elapsed_ms" -lt 1500 ] || fail "the installed 3dotool honours TESSALOOM_SAVE_STALL_MS"

# Nothing is loaded from the folder the programs run in: a shared object that marks its loading,
# planted there as every library they name and as the tool's module, is never loaded, not even
# by a copy of the tool without its module.
planted="$work/planted"
mkdir -p "$planted/alone"
c++ -shared -fPIC -o "$work/planted.so" "$top/tests/planted/planted_library.cpp"
for name in 3dotool-outside.so $(readelf -d /usr/bin/tessaloom /usr/bin/3dotool |
  sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u); do
  cp "$work/planted.so" "$planted/$name"
done
cp "$work/triangle.gltf" "$planted/"
cp /usr/bin/3dotool "$planted/alone/"
(cd "$planted" && tessaloom --version >/dev/null && 3dotool --version >/dev/null &&
  3dotool import triangle.gltf triangle.3do 2>/dev/null) ||
  fail "the installed programs do not run beside planted libraries"
(cd "$planted" && ! alone/3dotool import triangle.gltf alone.3do 2>/dev/null) ||
  fail "a copy of the installed 3dotool without its module imported a glTF model"
[ ! -e "$planted/planted-library-loaded" ] ||
  fail "the installed programs load a library from the folder they run in"

examples=/usr/share/tessaloom/examples
[ -f "$examples/house.3do" ] || fail "the examples are not installed"
desktop-file-validate /usr/share/applications/tessaloom.desktop
# The thumbnailer, run as a file manager runs it: its Exec line with the size, the input and the
# output put in, giving a picture of that size.
thumbnailer=/usr/share/thumbnailers/tessaloom.thumbnailer
[ -f "$thumbnailer" ] || fail "the thumbnailer is not installed"
grep -qx "TryExec=3dotool" "$thumbnailer" || fail "the thumbnailer's TryExec"
grep -qx "MimeType=application/x-tessaloom-object;" "$thumbnailer" || fail "the thumbnailer's MimeType"
exec_line="$(sed -n 's/^Exec=//p' "$thumbnailer")"
for code in %s %i %o; do
  case "$exec_line" in *"$code"*) ;; *) fail "the thumbnailer's Exec has no $code" ;; esac
done
exec_line="${exec_line//%s/128}"
exec_line="${exec_line//%i/$examples/house.3do}"
exec_line="${exec_line//%o/$work/thumbnail.png}"
eval "$exec_line" || fail "the thumbnailer's Exec line failed"
file "$work/thumbnail.png" | grep -q "PNG image data, 128 x 128, 8-bit/color RGBA" ||
  fail "the thumbnailer gives no 128x128 picture: $(file "$work/thumbnail.png")"
# Display Object, a shot of the viewer's first frame, back, Save Object over the example (refused:
# one key for the notice), Quit.
mkdir "$work/run"
chmod 777 "$work/run"
printf '%s' '<Space><wait 1><Down><Down><Down><Down><Enter><shot viewer><Esc>' \
  '<Down><Down><Enter>house.3do<Enter>x<Up><Enter>' >"$work/run/keys"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(runuser -u nobody --)
fi
(cd "$work/run" && "${as_user[@]}" tessaloom --headless --keys keys --shots . \
  "$examples/house.3do" </dev/null >out 2>err) || fail "the installed tessaloom: $(cat "$work/run/err")"
3dotool render "$examples/house.3do" "$work/render.png"
cmp -s "$work/run/viewer.png" "$work/render.png" ||
  fail "the installed tessaloom does not show the example as 3dotool renders it"
cmp -s "$examples/house.3do" "$top/examples/house.3do" || fail "the example was saved over"
for page in tessaloom 3dotool; do
  LC_ALL=C.UTF-8 MANPAGER=cat MANWIDTH=80 man --warnings "$page" </dev/null >"$work/$page.txt" \
    2>"$work/$page.err" || fail "man $page: $(cat "$work/$page.err")"
  [ ! -s "$work/$page.err" ] || fail "man --warnings $page: $(cat "$work/$page.err")"
  grep -q "^NAME" "$work/$page.txt" || fail "man $page shows no page"
done
grep -q "/usr/share/tessaloom/examples/" "$work/tessaloom.txt" ||
  fail "man tessaloom does not name the installed examples"
if [ -f /usr/share/mime/globs2 ]; then
  grep -q "application/x-tessaloom-object:\*\.3do" /usr/share/mime/globs2 ||
    fail "the MIME database does not know *.3do"
fi

$sudo apt-get purge -y -q tessaloom </dev/null
for path in /usr/bin/tessaloom /usr/bin/3dotool /usr/lib/tessaloom /usr/share/tessaloom \
  /usr/share/doc/tessaloom "$thumbnailer"; do
  [ ! -e "$path" ] || fail "$path is left after the removal"
done
echo "check_package: the package installs, runs and removes cleanly"
