#!/usr/bin/env bash
# Installs what is missing, builds Tessaloom and starts it in the examples folder, so that
# Load Object lists the example objects at once. Options are passed on to the program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S "$top" -B "$top/build" -DTESSALOOM_TESTS=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc)"
cd "$top/examples"
exec "$top/build/tessaloom" "$@"
