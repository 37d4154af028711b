#!/usr/bin/env bash
# The layers' guard on a small tree: a header of a folder the target does not link fails, and
# so does a linked folder it includes nothing from; its own folder, includes without a folder,
# <...> includes and commented ones need no link.
set -u
script=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p radix_epoch programs/p

# One case: what, the file and its text, the target's own folder and linked folders, the exit
# status and a part of the report expected ("" for none).
check() {
  local what=$1 file=$2 text=$3 own=$4 linked=$5 status=$6 report=$7
  printf '%b\n' "$text" >"$file"
  local out got
  # shellcheck disable=SC2086
  out=$(bash "$script" target "$own" $linked -- "$file" 2>&1)
  got=$?
  [ "$got" = "$status" ] || fail "$what: exit $got, not $status: $out"
  if [ -z "$report" ]; then
    [ -z "$out" ] || fail "$what: reports $out"
  else
    case "$out" in *"$report"*) ;; *) fail "$what: reports \"$out\", not \"$report\"" ;; esac
  fi
}

check "own and linked folders, a system header, a header of the same folder" radix_epoch/a.cpp \
  '#include "radix_epoch/a.h"\n#include <vector>\n#include "local.h"\n#include "desk/x.h"' \
  radix_epoch desk 0 ""
check "a header of a folder not linked" radix_epoch/a.cpp \
  '#include "desk/x.h"\n#include "results/hit_list.h"' radix_epoch desk 1 \
  'radix_epoch/a.cpp includes "results/hit_list.h", but target does not link the library of results/'
check "a header of a folder not linked, included by a header with blanks after the hash" \
  radix_epoch/a.h '#pragma once\n  #  include "desk/x.h"\n#  include "prompts/p.h"' radix_epoch desk 1 \
  'includes "prompts/p.h", but target does not link the library of prompts/'
check "a linked folder nothing includes" radix_epoch/a.cpp '#include "desk/x.h"' radix_epoch \
  "desk prompts" 1 'target: links the library of prompts/, but none of its files includes a header of it'
check "a folder inside a linked folder is another folder" radix_epoch/a.cpp \
  '#include "programs/p/tools/fit.h"' radix_epoch programs/p 1 \
  'does not link the library of programs/p/tools/'
check "a commented include is none" radix_epoch/a.cpp \
  '#include "desk/x.h"\n// #include "results/hit_list.h"' radix_epoch desk 0 ""
check "a program's main file reaches its folder only by its library" programs/p/main.cpp \
  '#include "platform/machine.h"\n#include "programs/p/program.h"' - platform 1 \
  'does not link the library of programs/p/'
check "a program's main file linked with its folder's library" programs/p/main.cpp \
  '#include "platform/machine.h"\n#include "programs/p/program.h"' - "platform programs/p" 0 ""

out=$(bash "$script" target radix_epoch desk -- radix_epoch/missing.cpp 2>&1) &&
  fail "a file that cannot be read passes: $out"
out=$(bash "$script" target radix_epoch desk radix_epoch/a.cpp 2>&1)
[ $? = 2 ] || fail "a call without -- is not refused: $out"
echo ok
