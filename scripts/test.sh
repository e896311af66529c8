#!/usr/bin/env bash
# Installs what is missing, builds Tessaloom and runs every test.
#   scripts/test.sh               the normal build, in build/
#   scripts/test.sh --sanitize    AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
dir="$top/build"
flags=(-DTESSALOOM_TESTS=ON -DTESSALOOM_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$top/build-asan"
  flags=(-DTESSALOOM_TESTS=ON -DTESSALOOM_WERROR=ON -DTESSALOOM_SANITIZE=ON)
fi
cmake -S "$top" -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
