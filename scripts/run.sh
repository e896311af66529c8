#!/usr/bin/env bash
# Installs what is missing, builds Tessaloom (the dev preset, in build/, which scripts/test.sh
# shares) and starts it in the user's folder of objects, so that Load Object lists them at once
# and Save Object writes there. Options are passed on to the program.
#
# The folder is "$XDG_DATA_HOME/tessaloom/objects" (by default ~/.local/share/tessaloom/objects):
# the user's own files belong outside the checkout, where neither git nor a new clone touches
# them. Made on the first run, it is given copies of the example objects then; later runs leave
# it as the user keeps it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
cd "$top"
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)" --target tessaloom

# A relative XDG_DATA_HOME is to be ignored, as the XDG base directories rule it.
data="${XDG_DATA_HOME:-}"
if [ "${data#/}" = "$data" ]; then
  data="$HOME/.local/share"
fi
objects="$data/tessaloom/objects"
if [ ! -d "$objects" ]; then
  mkdir -p "$objects"
  cp "$top"/build/examples/*.3do "$objects/"
  echo "run.sh: your objects are in $objects, with copies of the examples to begin with" >&2
fi
cd "$objects"
exec "$top/build/tessaloom" "$@"
