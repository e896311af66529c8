#!/usr/bin/env bash
# Measures the window on a virtual X server (Xvfb), as the README's performance table gives it:
#   - the first frame at --scale 1, over 10 starts: from the program's start to the mapping of its
#     window, and from there to the first change of the screen, as the X server reports it (its
#     damage reports of the window);
#   - the CPU used while the main menu waits 10 s for a key, and the resident memory;
#   - when the release benchmark is built (scripts/bench.sh builds it), a changed page's whole
#     present at 3x: the program's CPU and the X server's for each present.
# Usage: scripts/measure_window.sh [path of the built tessaloom]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages xvfb xdotool python3 python3-xlib
exe="$(realpath "${1:-$top/build/tessaloom}")"
bench="$top/build-bench/tessaloom_bench"
work="$(mktemp -d)"
xvfb=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A screen that holds the whole window of the 3x present (1920x1440 and its frame), so that
# every pixel of it is drawn.
Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

# The watcher starts the program itself and follows its window from its creation, before
# anything can be drawn into it. It writes a line for each start (milliseconds from the start to
# the mapping, and from the mapping to the first frame), then the pid of the last program, which
# it leaves running.
/usr/bin/python3 - "$exe" "$work" 10 >"$work/first" <<'PY' &
import select, subprocess, sys, time
from Xlib import X, display
from Xlib.ext import damage

exe, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
d = display.Display()
d.damage_query_version()
d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
d.sync()

def lit(window):
    g = window.get_geometry()
    data = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
    black = len(data) // 4
    return any(data[i::4].count(0) != black for i in range(3))  # the red, green and blue bytes

def first_frame():
    while d.pending_events():
        d.next_event()  # what the program before left
    start = time.monotonic()
    program = subprocess.Popen([exe, "--scale", "1"], cwd=work)
    mapped = {}
    end = time.monotonic() + 10
    while time.monotonic() < end:
        if not d.pending_events() and not select.select([d.fileno()], [], [], 0.1)[0]:
            continue
        e = d.next_event()
        now = time.monotonic()
        if e.type == X.CreateNotify:
            e.window.damage_create(damage.DamageReportNonEmpty)
        elif e.type == X.MapNotify:
            mapped[e.window.id] = now
        elif e.type == d.extension_event.DamageNotify:
            d.damage_subtract(e.damage)
            if e.drawable.id in mapped and lit(e.drawable):
                at = mapped[e.drawable.id]
                return program, (at - start) * 1000, (now - at) * 1000
    program.kill()
    sys.exit("no frame within 10 s")

for run in range(runs):
    program, to_map, to_frame = first_frame()
    print(f"{to_map:.1f} {to_frame:.1f}", flush=True)
    if run + 1 < runs:
        program.kill()
        program.wait()
        d.sync()
print(program.pid, flush=True)
program.wait()
PY
while [ "$(wc -l <"$work/first")" -lt 11 ]; do sleep 0.05; done
program="$(tail -n 1 "$work/first")"
# The range and the median of one column of the starts.
spread() {
  head -n 10 "$work/first" | awk -v c="$1" '{ print $c }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "%s to %s ms (median %s, %d starts)", v[1], v[NR], v[int((NR + 1) / 2)], NR }'
}
echo "at --scale 1, from the start to the window's mapping: $(spread 1)"
echo "from the mapping to the first title frame on the screen: $(spread 2)"

xdotool search --sync --name '^Tessaloom$' windowfocus --sync key space >/dev/null 2>&1 || true
sleep 1
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$program/stat"; }
before=$(cpu)
sleep 10
after=$(cpu)
echo "CPU while the main menu waits 10 s for a key: $(( (after - before) * 1000 / ticks )) ms"
echo "resident memory: $(awk '/VmRSS/ {print $2, $3}' "/proc/$program/status")"
kill "$program"
program=""

if [ -x "$bench" ]; then
  echo "a changed page's present at 3x (CPU: the program's; server_ms: the X server's):"
  TESSALOOM_X_SERVER_PID=$xvfb "$bench" --benchmark_filter=WindowPresent \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '_(mean|median|stddev) '
else
  echo "the present at 3x: no $bench (scripts/bench.sh builds it)"
fi
