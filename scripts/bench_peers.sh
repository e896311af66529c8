#!/usr/bin/env bash
# The performance figures beside what each is compared to, measured here in the same rounds:
# the worst viewer frame and its floor (clearing the page and writing the spans it fills), the
# large imports and `wc -l` on the same file, --reduce of a large model and a plain program
# that simplifies it with meshoptimizer, and the page's program's compressed size. Builds what
# it needs, prints each ratio as the median and range of its rounds, and the goal it is held to.
#   scripts/bench_peers.sh [ROUNDS]   (default 5)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev python3
rounds="${1:-5}"
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALOOM_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tessaloom_bench 3dotool >/dev/null
g++ -O2 -o "$build/simplify_peer" "$top/bench/peers/simplify_peer.cpp" -lmeshoptimizer
if [ "${BENCH_PEERS_WEB:-1}" = 1 ]; then  # BENCH_PEERS_WEB=0: the site as it was last built
  bash "$top/scripts/web.sh" >/dev/null
fi
models="$(mktemp -d)"
trap 'rm -rf "$models"' EXIT
python3 "$top/bench/peers/models.py" "$models"
wc -l "$models/torus-1m.obj" >/dev/null  # in the page cache before the first round
python3 "$top/bench/peers/run_peers.py" "$build/3dotool" "$build/simplify_peer" \
  "$build/tessaloom_bench" "$models" "$top/build-web/site/tessaloom.wasm" "$rounds"
