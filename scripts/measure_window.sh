#!/usr/bin/env bash
# Measures the window on a virtual X server: the time from start to the first title frame on the
# screen, the resident memory, and the CPU used while the main menu waits 10 s for a key.
# Usage: scripts/measure_window.sh [path of the built tessaloom]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages xvfb xdotool python3
exe="$(realpath "${1:-$top/build/tessaloom}")"
work="$(mktemp -d)"
xvfb=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ] || [ ! -s "$work/Xvfb_screen0" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

# The first frame is there when the screen, black until then, shows a lit pixel. The watcher
# starts the program itself, so that its own start-up is not counted.
: >"$work/first"
python3 - "$work/Xvfb_screen0" "$exe" "$work" >"$work/first" <<'PY' &
import mmap, os, subprocess, sys, time
screen, exe, work = sys.argv[1:4]
with open(screen, "rb") as f:
    view = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
    header = int.from_bytes(view[0:4], "big") + 12 * int.from_bytes(view[76:80], "big")
    program = subprocess.Popen([exe, "--scale", "1"], cwd=work)
    start = time.monotonic()
    while time.monotonic() - start < 10 and not view[header:].strip(b"\0"):
        time.sleep(0.001)
    print(round((time.monotonic() - start) * 1000), program.pid, flush=True)
    program.wait()
PY
while [ "$(wc -w <"$work/first")" -lt 2 ]; do sleep 0.05; done
read -r first program <"$work/first"
echo "start to the first title frame: ${first} ms"

xdotool search --sync --name '^Tessaloom$' windowfocus --sync key space >/dev/null 2>&1 || true
sleep 1
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$program/stat"; }
before=$(cpu)
sleep 10
after=$(cpu)
echo "CPU while the main menu waits 10 s for a key: $(( (after - before) * 1000 / ticks )) ms"
echo "resident memory: $(awk '/VmRSS/ {print $2, $3}' "/proc/$program/status")"
