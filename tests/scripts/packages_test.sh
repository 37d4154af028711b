#!/usr/bin/env bash
# ./run checks and builds only what the programs need; ./test checks every package. Run as a
# user who is not root on a machine without the tests' packages (a dpkg that reports them
# missing), with a cmake that only records how it is called and a kiro that says it started.
set -u
root=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fake=$work/bin
mkdir -p "$fake" "$work/build/bin"
test_packages="libgtest-dev libbenchmark-dev libeigen3-dev clang libclang-rt-14-dev"
cat >"$fake/dpkg" <<FAKE
#!/bin/sh
case " $test_packages " in *" \$2 "*) exit 1 ;; esac
exit 0
FAKE
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
printf '#!/bin/sh\necho "cmake $*" >>"%s"\n' "$work/cmake.log" >"$fake/cmake"
printf '#!/bin/sh\necho "clang-format version 0.0"\n' >"$fake/clang-format"
printf '#!/bin/sh\necho kiro started\n' >"$work/build/bin/kiro"
chmod +x "$fake"/* "$work/build/bin/kiro"
export PATH="$fake:$PATH" KIRO_BUILD="$work/build" KIRO_JOBS=3

started=$("$root/run" 2>"$work/run.err" </dev/null) || fail "./run: $(cat "$work/run.err")"
[ "$started" = "kiro started" ] || fail "./run started: $started"
calls=$(cat "$work/cmake.log")
[ "$calls" = "cmake -S $root -B $work/build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build $work/build -j 3 --target programs -- --no-print-directory" ] ||
  fail "./run called: $calls"

rm -f "$work/cmake.log"
"$root/test" >/dev/null 2>"$work/test.err" && fail "./test passed without the tests' packages"
grep -q "sudo apt-get install -y $test_packages\$" "$work/test.err" ||
  fail "./test said: $(cat "$work/test.err")"
[ ! -e "$work/cmake.log" ] || fail "./test built without the tests' packages"

# kiro_configure configures a folder only when it has no cache or a value named differs from
# the cache's, so that ./run and ./test sharing a folder leave each other's configuration.
source "$root/scripts/setup.sh"
while IFS='|' read -r cache options expected; do
  rm -rf "$work/folder" "$work/cmake.log"
  mkdir -p "$work/folder"
  [ "$cache" = none ] || printf '%s\n' "$cache" >"$work/folder/CMakeCache.txt"
  (kiro_configure "$work/folder" $options)
  configured=no
  [ -e "$work/cmake.log" ] && configured=yes
  [ "$configured" = "$expected" ] || fail "cache '$cache', options '$options': configured $configured"
done <<'CASES'
none||yes
none|-DKIRO_TESTS=ON|yes
KIRO_TESTS:BOOL=OFF|-DKIRO_TESTS=ON|yes
KIRO_TESTS:BOOL=ON|-DKIRO_TESTS=ON|no
KIRO_TESTS:BOOL=ON||no
KIRO_TESTS:BOOL=OFF||no
KIRO_TESTS:BOOL=ONE|-DKIRO_TESTS=ON|yes
CASES
echo ok
