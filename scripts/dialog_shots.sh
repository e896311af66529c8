#!/usr/bin/env bash
# Makes the pictures of the three dialogs in docs/ (create.png, status.png, transform.png) from a
# headless run of the built program on scripts/dialog_shots.keys. Build first; the program is
# taken from build/ unless TESSALOOM_EXE names another.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="${TESSALOOM_EXE:-$top/build/tessaloom}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$exe" --headless --keys "$top/scripts/dialog_shots.keys" --shots "$work" >/dev/null)
for name in create status transform; do
  cp "$work/$name.png" "$top/docs/$name.png"
done
echo "wrote docs/create.png, docs/status.png, docs/transform.png"
