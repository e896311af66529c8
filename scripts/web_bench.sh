#!/usr/bin/env bash
# The web page's budgets, measured in Debian's chromium against the native build: page load to
# the title frame, the .wasm's compressed size, and a worst-case viewer frame in the browser and
# natively (tests/web/bench.mjs). Installs what is missing; exits with status 1 when a budget is
# missed.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" \
  libbenchmark-dev
ensure_node
bash "$top/scripts/web.sh" >/dev/null
export_web_tools
cmake --build "$top/build-web" -j"$(nproc)" --target tessaloom_frame_bench >/dev/null
(cd "$top" && cmake --preset bench >/dev/null &&
  cmake --build --preset bench -j"$(nproc)" --target tessaloom_bench >/dev/null)
cd "$top/tests/web"
npm ci --no-audit --no-fund </dev/null >/dev/null
exec node bench.mjs "$top/build-bench/tessaloom_bench"
