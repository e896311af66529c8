#!/usr/bin/env bash
# The performance figures beside what each is compared to, measured here in the same rounds:
# the worst viewer frame and its floor (clearing the page and writing the spans it fills), the
# large imports and `wc -l` on the same file, --reduce of a large model and a plain program
# that simplifies it with meshoptimizer, the page's program's compressed size, and the page's
# load to its first lit canvas beside a minimal page that draws one (in Debian's chromium).
# Builds what it needs, prints each ratio as the median and range of its rounds, and the goal
# it is held to.
#   scripts/bench_peers.sh [ROUNDS]   (default 5)
#   BENCH_PEERS_WEB=0 scripts/bench_peers.sh   without the page's figures
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev python3
rounds="${1:-5}"
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALOOM_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tessaloom_bench 3dotool >/dev/null
g++ -O2 -o "$build/simplify_peer" "$top/bench/peers/simplify_peer.cpp" -lmeshoptimizer
web="${BENCH_PEERS_WEB:-1}"
if [ "$web" = 1 ]; then
  ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
  ensure_node
  bash "$top/scripts/web.sh" >/dev/null
  (cd "$top/tests/web" && npm ci --no-audit --no-fund </dev/null >/dev/null)
fi
models="$(mktemp -d)"
trap 'rm -rf "$models"' EXIT
python3 "$top/bench/peers/models.py" "$models"
wc -l "$models/torus-1m.obj" >/dev/null  # in the page cache before the first round
python3 "$top/bench/peers/run_peers.py" "$build/3dotool" "$build/simplify_peer" \
  "$build/tessaloom_bench" "$models" "$top/build-web/site/tessaloom.wasm" "$rounds"
if [ "$web" = 1 ]; then
  (cd "$top/tests/web" && node "$top/bench/peers/page_load.mjs" "$top/build-web" "$rounds") |
    python3 "$top/bench/peers/page_load_row.py"
fi
