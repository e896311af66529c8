# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by run.sh and test.sh; uses sudo when not run as root.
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
BUILD_PACKAGES=(g++ make cmake pkg-config libpng-dev libsdl2-dev libassimp-dev
                libmeshoptimizer-dev)
# What the tests need besides: GoogleTest, a virtual X server, a key sender and the X client
# library for the window test, and a PNG reader's tools.
TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool xauth libx11-dev)
# What the fuzz targets need: clang and its fuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What scripts/make_icons.sh needs: Python's imaging library.
ICON_PACKAGES=(python3 python3-pil)
# What scripts/check_package.sh needs: the package's checker, the desktop entry's validator and
# the manual page reader.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils man-db)
