#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release mode and runs them.
# Options go to the benchmark program, e.g. --benchmark_filter=FillPoly.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev
cd "$top"
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" --target tessaloom_bench
exec "$top/build-bench/tessaloom_bench" "$@"
