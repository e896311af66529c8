#!/usr/bin/env bash
# Fails when a C++ file differs from clang-format's output of it (the root .clang-format).
# Pinned to version 16: InsertBraces needs 15 or later, and versions differ in their output.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages clang-format-16
cd "$top"
git ls-files '*.cpp' '*.h' | xargs clang-format-16 --dry-run --Werror
echo "clang-format: every file as formatted"
