#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers in build-fuzz/ and runs each one for
# a bounded time, starting from its committed seeds in fuzz/corpus/TARGET/.
#   scripts/fuzz.sh [SECONDS]     default 60 seconds a target
# What a run finds beyond the seeds stays in build-fuzz/corpus/; a crash, hang or sanitizer
# report writes its input to build-fuzz/findings/ and fails the script; once mended, the input
# goes to tests/regressions/TARGET/, where ctest replays it. Without clang the targets are not
# built and the script says so.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" || true
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: no clang++, the fuzz targets are not built"
  exit 0
fi
dir="$top/build-fuzz"
cmake -S "$top" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DTESSALOOM_FUZZ=ON -DTESSALOOM_WERROR=ON \
  -DTESSALOOM_SANITIZE=ON -DTESSALOOM_TESTS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target object_file_fuzzer key_fuzzer
mkdir -p "$dir/findings"
# The key fuzzer works in folders of its own under TMPDIR: one scratch place, removed at the end.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
# Each target with its largest input: an object record and the six bytes of a depth; the keys.
for entry in object_file:6100 key:1000; do
  target="${entry%%:*}"
  mkdir -p "$dir/corpus/$target"
  log="$dir/$target.log"
  outcome="no crash"
  if ! TMPDIR="$scratch" "$dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" \
    -max_len="${entry##*:}" -timeout=10 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$dir/findings/${target}-" \
    "$dir/corpus/$target" "$top/fuzz/corpus/$target" >"$log" 2>&1; then
    status=1
    outcome="FAILED, input in build-fuzz/findings/"
    tail -n 60 "$log"
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  echo "fuzz: $target: ${runs:-?} runs in $seconds s, $outcome"
done
exit $status
