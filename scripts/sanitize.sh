#!/usr/bin/env bash
# The tests and the end-to-end runs of every program, built with the address and
# undefined-behaviour sanitizers in build-sanitize/. Every report fails: the sanitizers halt at
# the first fault, and each process writes its reports to a file, so that a report from a
# program a test runs as a child fails too, whatever the test makes of its exit status.
set -u
source "$(dirname "$0")/setup.sh"
kiro_install_packages $KIRO_PROGRAM_PACKAGES $KIRO_TEST_PACKAGES
build="$KIRO_ROOT/build-sanitize"
# GCC's undefined set leaves out float-cast-overflow: a double out of an integer's range. Its
# maybe-uninitialized analysis reports false faults in sanitized standard-library code.
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer -O1"
flags="$flags -Wno-maybe-uninitialized"
# Configured every time, so that a change of the flags reaches an existing build folder.
cmake -S "$KIRO_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKIRO_TESTS=ON "-DCMAKE_CXX_FLAGS=$flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null || exit 1
cmake --build "$build" -j "$KIRO_JOBS" -- --no-print-directory >/dev/null ||
  { echo "sanitizer build failed" >&2; cmake --build "$build" -j "$KIRO_JOBS"; exit 1; }
reports="$build/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
(cd "$build" && ctest --output-on-failure -j "$KIRO_JOBS")
status=$?
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  exit 1
fi
exit $status
