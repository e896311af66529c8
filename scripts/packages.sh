# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by the scripts; uses sudo when not run as root.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing the missing Debian packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q </dev/null
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# What building the program needs: 3dotool reads other programs' models with assimp and
# simplifies them with meshoptimizer.
BUILD_PACKAGES=(g++ make cmake pkg-config libpng-dev libsdl2-dev libx11-dev libassimp-dev
                libmeshoptimizer-dev)
# What building the tests needs besides, and so configuring the build that holds them (the dev
# preset, which scripts/run.sh builds too): GoogleTest, GMP for the fuzz targets' exact
# reference, which the tests replay, and zlib for the zip archives (3MF) they make.
TEST_BUILD_PACKAGES=(googletest libgtest-dev libgmp-dev zlib1g-dev)
# What running them needs besides: for the window's tests a virtual X server, a key sender and a
# window manager to run on it.
TEST_PACKAGES=("${TEST_BUILD_PACKAGES[@]}" xvfb xdotool xauth openbox)
# What the fuzz targets need: clang and its fuzzer and sanitizer runtimes, and GMP.
FUZZ_PACKAGES=(clang libclang-rt-14-dev libgmp-dev)
# What scripts/make_icons.sh needs: Python's imaging library.
ICON_PACKAGES=(python3 python3-pil)
# What scripts/check_package.sh needs: the package's checker, the desktop entry's validator and
# the manual page reader.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils man-db)
# What building the web page needs: Debian's emscripten (3.1.6; nothing fetched while building),
# and meshoptimizer's source of the version the desktop links (for --reduce in the page's
# import), which apt-get source unpacks with dpkg-source.
WEB_PACKAGES=(emscripten cmake make python3 dpkg-dev libmeshoptimizer-dev)
# And for the model library in the page's import: the versions of assimp, zlib and minizip the
# desktop links, whose sources are fetched alike, and utf8cpp's headers, which assimp builds with.
WEB_PACKAGES+=(libassimp-dev zlib1g-dev libminizip-dev libutfcpp-dev)
# What its tests in a real browser need besides: Debian's chromium (playwright-core drives it).
WEB_TEST_PACKAGES=(chromium)

# Node.js and npm for the browser tests; the machine's own when it has them, else Debian's.
ensure_node() {
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    ensure_packages nodejs npm
  fi
}

# Debian's emscripten finds Debian's JavaScript modules (acorn) only through NODE_PATH when the
# Node.js first on the PATH is not Debian's.
export_web_tools() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# Unpacks Debian's source package PACKAGE at VERSION into the folder DEST/PACKAGE-VERSION (the
# version without its epoch), once, and prints that folder. apt-get source runs on an apt configuration of its own (a deb-src list
# and its package lists under DEST), so that the machine's own sources stay as they are. Needs
# dpkg-source (dpkg-dev).
debian_source() {
  local package="$1" version="$2" dest="$3"
  local unpacked="$dest/$package-${version#*:}"
  if [ -f "$unpacked/.unpacked" ]; then
    echo "$unpacked"
    return 0
  fi
  local apt="$dest/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$unpacked.work"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
  local options=(-q -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
                 -o "APT::Sandbox::User=$(id -un)")
  apt-get "${options[@]}" update </dev/null >&2
  (cd "$unpacked.work" && apt-get "${options[@]}" source "$package=$version" </dev/null >&2)
  rm -rf "$unpacked"
  mv "$(find "$unpacked.work" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$unpacked"
  rm -rf "$unpacked.work"
  touch "$unpacked/.unpacked"
  echo "$unpacked"
}
