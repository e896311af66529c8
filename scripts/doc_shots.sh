#!/usr/bin/env bash
# Makes the pictures of the program in docs/ again, from the committed examples and the built
# programs (the dev preset's, in build/, built first):
#   - title, main_menu, file_list, input_box: tessaloom headless on scripts/doc_shots_menus.keys,
#     in a folder holding the example cube;
#   - create, status, transform: tessaloom headless on scripts/doc_shots_dialogs.keys, the cube
#     typed in;
#   - viewer: 3dotool render of the example house, filled.
# The other pictures there are made elsewhere: test-card.png by its test
# (TESSALOOM_UPDATE_DOCS=1), the reduced-*.png from models that are not in the repository.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
(cd "$top" && cmake --preset dev >/dev/null &&
  cmake --build --preset dev -j"$(nproc)" --target tessaloom 3dotool >/dev/null)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The program headless in a folder on a key script; the shots go to $work.
shots() {
  (cd "$2" && "$top/build/tessaloom" --headless --keys "$1" --shots "$work" >/dev/null)
}

# The File List shows the file by this name.
mkdir "$work/menus" "$work/dialogs"
cp "$top/examples/cube.3do" "$work/menus/CUBE.3DO"
shots "$top/scripts/doc_shots_menus.keys" "$work/menus"
shots "$top/scripts/doc_shots_dialogs.keys" "$work/dialogs"
"$top/build/3dotool" render "$top/examples/house.3do" "$work/viewer.png" --fill

names=(title main_menu file_list input_box create status transform viewer)
for name in "${names[@]}"; do
  cp "$work/$name.png" "$top/docs/$name.png"
done
echo "doc_shots: wrote docs/{$(IFS=,; echo "${names[*]}")}.png"
