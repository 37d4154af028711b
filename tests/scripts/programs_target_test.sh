#!/usr/bin/env bash
# The target `programs` (what ./run builds) links the suite's programs and nothing else: no test,
# benchmark or tool, and compiles no file of the tests or of the table fit. Read from a dry run
# of the build that takes every step as out of date.
set -u
build=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
steps=$(cmake --build "$build" --target programs -- -n -B --no-print-directory) ||
  fail "dry run of the target programs failed"
linked=$(grep -o 'Linking CXX executable [^"]*' <<<"$steps" | sed 's|.*/||' | sort | xargs)
[ "$linked" = "kiro kiro_1 kiro_2 kiro_3 kiro_4 kiro_5 kiro_6m kiro_7m kiro_8 q_79 raruv siftshow" ] ||
  fail "the target programs links: $linked"
compiled=$(grep -o 'Building CXX object [^"]*' <<<"$steps" | grep -E ' (tests/|programs/[^/]+/tools/)')
[ -z "$compiled" ] || fail "the target programs compiles: $compiled"
echo ok
