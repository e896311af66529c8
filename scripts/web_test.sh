#!/usr/bin/env bash
# The web page in a real browser: installs what is missing (emscripten, chromium, Node.js and the
# tests' npm packages by npm ci), builds the site and (in the dev preset's build/) the native
# programs whose headless shots and imports the page must match, serves the site on 127.0.0.1 and runs tests/web with node's test runner.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" \
  "${WEB_TEST_PACKAGES[@]}"
ensure_node
bash "$top/scripts/web.sh"
(cd "$top" && cmake --preset dev >/dev/null &&
  cmake --build --preset dev -j"$(nproc)" --target tessaloom 3dotool)
cd "$top/tests/web"
npm ci --no-audit --no-fund </dev/null
# One file at a time: the idle test measures the browser's CPU.
node --test --test-concurrency=1
