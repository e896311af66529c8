#!/usr/bin/env bash
# Makes the application icon from the program's own render of the example house and writes it
# into desktop/icons/ (PNG at 48, 128, 192, 256 and 512 pixels, committed; the web page's
# manifest takes 48, 192 and 512). Run it again after a change
# to the viewer's drawing or to the house.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" "${ICON_PACKAGES[@]}"
(cd "$top" && cmake --preset dev >/dev/null &&
  cmake --build --preset dev -j"$(nproc)" --target 3dotool)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Filled, white edges on blue, the projection plane far enough for the house to fill the screen
# below the banner.
"$top/build/3dotool" render "$top/examples/house.3do" "$work/house.png" --fill --depth 650 \
  --colors 15,1,0
# Debian's Python, which has the imaging library installed above.
/usr/bin/python3 "$top/tools/make_icons.py" "$work/house.png" "$top/desktop/icons"
echo "icons written to desktop/icons/"
