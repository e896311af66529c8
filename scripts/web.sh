#!/usr/bin/env bash
# Tessaloom in the browser.
#   scripts/web.sh               installs what is missing and builds the site into build-web/site:
#                                index.html with the page's scripts and stylesheet in it, sw.js,
#                                tessaloom.js and .wasm, the import's worker (import_worker.js,
#                                tessaloom_import.js and .wasm, and tessaloom_import_library.js
#                                and .wasm with the model library), examples/
#   scripts/web.sh serve [PORT]  serves the built site on 127.0.0.1 (default port 8000); port 0
#                                takes a free one, named on the first line printed
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
site="$top/build-web/site"

if [ "${1:-}" = "serve" ]; then
  port="${2:-8000}"
  if [ ! -f "$site/tessaloom.wasm" ]; then
    echo "web.sh: no site in build-web/site yet; build it first with scripts/web.sh" >&2
    exit 1
  fi
  cd "$site"
  exec python3 -u -m http.server "$port" --bind 127.0.0.1
fi
if [ $# -gt 0 ]; then
  echo "usage: scripts/web.sh [serve [PORT]]" >&2
  exit 2
fi

ensure_packages "${WEB_PACKAGES[@]}"
export_web_tools
# The page's import simplifies with the very meshoptimizer the desktop tool links, and reads the
# model library's formats with the very assimp, zlib and minizip: Debian's source of each
# installed version, built by emscripten.
web_source() {
  local package="$1" installed="$2"
  debian_source "$package" "$(dpkg-query -W -f='${source:Version}' "$installed")" \
    "$top/build-web/sources"
}
meshopt_source="$(web_source meshoptimizer libmeshoptimizer-dev)"
assimp_source="$(web_source assimp libassimp-dev)"
zlib_source="$(web_source zlib zlib1g-dev)"
minizip_source="$(web_source minizip libminizip-dev)"
cd "$top"
cmake --preset web -DTESSALOOM_MESHOPTIMIZER_SOURCE="$meshopt_source" \
  -DTESSALOOM_ASSIMP_SOURCE="$assimp_source" -DTESSALOOM_ZLIB_SOURCE="$zlib_source" \
  -DTESSALOOM_MINIZIP_SOURCE="$minizip_source" >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "The site is in build-web/site; scripts/web.sh serve [PORT] serves it."
