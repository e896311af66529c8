#!/usr/bin/env bash
# Regenerates the pictures in docs/ by running the built program headless on key scripts:
# the title with settled snow, the main menu, the File List and the Save dialog's input box.
# Usage: scripts/doc_shots.sh [path of the built tessaloom]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="$(realpath "${1:-$top/build/tessaloom}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A cube of side 100 as an object file, so that the Save dialog has an object to save.
python3 - "$work/CUBE.3DO" <<'PY'
import struct, sys

def real48(v):
    if v == 0:
        return bytes(6)
    e = v.bit_length() - 1
    f = (v - (1 << e)) << (39 - e)
    return bytes([e + 129]) + (f & ((1 << 39) - 1)).to_bytes(5, "little")

corners = [[(0,0,0),(1,0,0),(1,1,0),(0,1,0)], [(0,0,1),(1,0,1),(1,1,1),(0,1,1)],
           [(0,0,0),(0,1,0),(0,1,1),(0,0,1)], [(1,0,0),(1,1,0),(1,1,1),(1,0,1)],
           [(0,0,0),(1,0,0),(1,0,1),(0,0,1)], [(0,1,0),(1,1,0),(1,1,1),(0,1,1)]]
out = bytearray(struct.pack("<H", 6))
for i in range(30):
    face = corners[i] if i < 6 else []
    out += struct.pack("<H", len(face))
    for j in range(11):
        point = face[j] if j < len(face) else (0, 0, 0)
        for c in point:
            out += real48(c * 100)
assert len(out) == 6002
open(sys.argv[1], "wb").write(out)
PY

cat >"$work/keys" <<'KEYS'
# Ten minutes of program time let the snow pile up on the title.
<wait 600000><shot title><Space><wait 1>
<shot main_menu>
<Down><Enter><shot file_list><Enter>
<Down><Down><Enter>cube2.3do<shot input_box><Enter>
<Up><Enter>
KEYS
(cd "$work" && "$exe" --headless --keys keys --shots "$work" >/dev/null)
mkdir -p "$top/docs"
for shot in title main_menu file_list input_box; do
  cp "$work/$shot.png" "$top/docs/$shot.png"
done
