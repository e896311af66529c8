#!/usr/bin/env bash
# Fails when a C++ file differs from clang-format's output of it (the root .clang-format).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages clang-format
cd "$top"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "clang-format: every file as formatted"
