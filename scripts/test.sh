#!/usr/bin/env bash
# Installs what is missing, builds Tessaloom and runs every test.
#   scripts/test.sh               the dev preset, in build/
#   scripts/test.sh --sanitize    the asan preset: AddressSanitizer and UndefinedBehaviorSanitizer,
#                                 in build-asan/
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
preset=dev
if [ "${1:-}" = "--sanitize" ]; then
  preset=asan
fi
cd "$top"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
