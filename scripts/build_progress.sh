#!/usr/bin/env bash
# Reads the build's output on standard input and keeps one line on standard error saying that
# the suite is being built and how far it is ("Building the suite: 45%"). A build with nothing
# to do shows nothing. The whole output goes on to standard output, for the build log.
shown=""
while IFS= read -r line; do
  printf '%s\n' "$line"
  [[ $line == Installing:* ]] && printf '%s\n' "$line" >&2
  if [[ $line =~ ^\[\ *([0-9]+)%\]\ (Building|Linking) ]]; then
    printf '\rBuilding the suite: %3s%%' "${BASH_REMATCH[1]}" >&2
    shown=1
  fi
done
[ -n "$shown" ] && printf '\rBuilding the suite: done\n' >&2
exit 0
