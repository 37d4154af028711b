#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs each for SECONDS
# (default 3) over its seed corpus in tests/fuzz/corpus/; what a run finds stays in
# build-fuzz/tests/fuzz/found/. Any crash, sanitizer report or broken rule fails.
#   scripts/fuzz.sh                  every target 3 seconds (as ./test runs them)
#   scripts/fuzz.sh 600              every target ten minutes
#   scripts/fuzz.sh 600 menu_state   the targets whose name holds "menu_state"
set -u
source "$(dirname "$0")/setup.sh"
kiro_install_packages $KIRO_PROGRAM_PACKAGES $KIRO_TEST_PACKAGES
seconds=${1:-3}
pattern=${2:-_fuzz}
build="$KIRO_ROOT/build-fuzz"
# The compiler is chosen when the folder is first configured.
CXX=clang++ kiro_configure "$build" -DKIRO_FUZZ=ON
cmake --build "$build" --target fuzzers -j "$KIRO_JOBS" -- --no-print-directory >/dev/null 2>&1 ||
  { echo "fuzz build failed" >&2; cmake --build "$build" --target fuzzers -j "$KIRO_JOBS"; exit 1; }
export KIRO_FUZZ_SECONDS=$seconds
cd "$build" && ctest --output-on-failure -R "$pattern" -j "$KIRO_JOBS" --timeout $((seconds + 120))
