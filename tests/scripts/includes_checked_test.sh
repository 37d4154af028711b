#!/usr/bin/env bash
# The build runs the layers' guard before every library of the tree and every program (what
# ./run builds among them): each kiro_library and kiro_program of the folders' CMakeLists.txt
# has its step in a dry run of the build that takes every step as out of date.
set -u
root=$1
build=$2
fail() { echo "FAILED: $*" >&2; exit 1; }
steps=$(cmake --build "$build" --target all -- -n -B --no-print-directory) ||
  fail "dry run of the build failed"
program_steps=$(cmake --build "$build" --target programs -- -n -B --no-print-directory) ||
  fail "dry run of the target programs failed"
checked() { grep -q "check_includes.sh $1 $2 " <<<"$3"; }
count=0
while IFS= read -r cmakelists; do
  folder=$(dirname "${cmakelists#"$root"/}")
  for library in $(sed -n 's/^kiro_library(\([a-z0-9_]*\).*/\1/p' "$cmakelists"); do
    checked "$library" "$folder" "$steps" || fail "no check of the includes of $library ($folder)"
    count=$((count + 1))
  done
  for program in $(sed -n 's/^kiro_program(\([a-z0-9_]*\).*/\1/p' "$cmakelists"); do
    checked "$program" - "$program_steps" || fail "./run builds $program without its check"
    count=$((count + 1))
  done
done < <(find "$root" -name CMakeLists.txt -not -path "$root/build*")
[ "$count" -ge 20 ] || fail "only $count libraries and programs found"
echo ok
