#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says. The layout was made
# with clang-format 14; another version may lay out some lines differently, so only that version
# checks (others say so and pass).
set -u
cd "$(dirname "$0")/.." || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "format check: clang-format not installed, skipped"; exit 0; }
version=$(clang-format --version | grep -oE '[0-9]+\.[0-9]+' | head -n 1)
case "$version" in
  14.*) ;;
  *) echo "format check: clang-format $version is not 14, skipped"; exit 0 ;;
esac
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! echo "$files" | xargs clang-format --dry-run --Werror 2>/tmp/kiro-format.$$; then
  grep 'error:' /tmp/kiro-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/kiro-format.$$
  echo "format check failed: run clang-format -i on the files above" >&2
  exit 1
fi
rm -f /tmp/kiro-format.$$
echo "format check: every file formatted"
