#!/usr/bin/env bash
# The build's progress: percentages of the steps that build, one line on standard error, the
# whole output passed on; a build with nothing to do shows nothing.
set -u
progress=$1
fail() { echo "FAILED: $*" >&2; exit 1; }

build_output=$'[  1%] Building CXX object a.o\nIn file a.cpp: warning\n[ 50%] Linking CXX executable b\n[100%] Built target b'
shown=$(printf '%s\n' "$build_output" | "$progress" 2>&1 >/dev/null)
[ "$shown" = $'\rBuilding the suite:   1%\rBuilding the suite:  50%\rBuilding the suite: done' ] ||
  fail "progress shown: $(printf '%q' "$shown")"
passed=$(printf '%s\n' "$build_output" | "$progress" 2>/dev/null)
[ "$passed" = "$build_output" ] || fail "output passed on: $passed"

nothing=$(printf '[100%%] Built target b\n' | "$progress" 2>&1 >/dev/null)
[ -z "$nothing" ] || fail "an up-to-date build showed: $nothing"
echo ok
