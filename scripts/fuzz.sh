#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang and the sanitizers) in build-fuzz/ and runs
# each one for a bounded time, starting from its committed seeds in fuzz/corpus/TARGET/.
#   scripts/fuzz.sh [SECONDS [JOBS]]   default 60 seconds a target, one process; JOBS > 1 runs
#                                      each target in that many processes at once (-fork)
# What a run finds beyond the seeds stays in build-fuzz/corpus/; a crash, hang or sanitizer
# report writes its input to build-fuzz/findings/ and fails the script; once mended, the input
# goes to tests/regressions/TARGET/, where ctest replays it. Without clang the targets are not
# built and the script says so.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" || true
seconds="${1:-60}"
jobs="${2:-1}"
parallel=()
if [ "$jobs" -gt 1 ]; then
  parallel=(-fork="$jobs")
fi
if ! command -v clang++ >/dev/null; then
  echo "fuzz: no clang++, the fuzz targets are not built"
  exit 0
fi
dir="$top/build-fuzz"
(cd "$top" && cmake --preset fuzz >/dev/null)
# Each target with its largest input: an object record and the six bytes of a depth; the keys;
# a model file of a few faces; a key script; one decimal number.
targets=(object_file:6100 key:1000 model_reader:4096 key_script:4096 decimal:400)
names=()
for entry in "${targets[@]}"; do names+=("${entry%%:*}_fuzzer"); done
(cd "$top" && cmake --build --preset fuzz -j"$(nproc)" --target "${names[@]}")
mkdir -p "$dir/findings"
# The key fuzzer works in folders of its own under TMPDIR: one scratch place, removed at the end.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for entry in "${targets[@]}"; do
  target="${entry%%:*}"
  mkdir -p "$dir/corpus/$target"
  log="$dir/$target.log"
  outcome="no crash"
  if ! TMPDIR="$scratch" "$dir/fuzz/${target}_fuzzer" "${parallel[@]}" -max_total_time="$seconds" \
    -max_len="${entry##*:}" -timeout=10 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$dir/findings/${target}-" \
    "$dir/corpus/$target" "$top/fuzz/corpus/$target" >"$log" 2>&1; then
    status=1
    outcome="FAILED, input in build-fuzz/findings/"
    tail -n 60 "$log"
  fi
  # One process reports its final count; processes at once report their sum as they go.
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ -z "$runs" ]; then
    runs="$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -n 1)"
  fi
  echo "fuzz: $target: ${runs:-?} runs in $seconds s ($jobs at once), $outcome"
done
exit $status
