#!/usr/bin/env bash
# The build's guard of the layers: a target's files include the headers of exactly the folders
# whose libraries it links. Every header included by its folder ("desk/listings.h": desk) must
# be one of a linked library's folder, and every linked library's folder must be included, so
# that an include across the layers fails the build instead of building on the shared include
# path. Run from the tree's root, by the build before the target:
#   check_includes.sh TARGET OWN [LINKED...] -- FILE...
# OWN is the target's own folder, whose headers need no link ("-" for a program's main file,
# which reaches its folder through the folder's library); LINKED the folders of the libraries
# it links. An include without a folder is one of the file's own folder; <...> includes are
# not the tree's.
set -u -f
usage() {
  echo "usage: check_includes.sh TARGET OWN [LINKED...] -- FILE..." >&2
  exit 2
}
[ $# -ge 3 ] || usage
target=$1
own=$2
shift 2
linked=" "
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  linked="$linked$1 "
  shift
done
[ "${1:-}" = -- ] || usage
shift

status=0
included=" "
for file in "$@"; do
  [ -r "$file" ] || { echo "$target: cannot read $file" >&2; status=1; continue; }
  shown=${file#"$PWD"/}
  headers=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  for header in $headers; do
    folder=$(dirname "$header")
    if [ "$folder" = . ] || [ "$folder" = "$own" ]; then
      continue
    fi
    included="$included$folder "
    case "$linked" in
      *" $folder "*) ;;
      *)
        echo "$target: $shown includes \"$header\", but $target does not link the library of $folder/" >&2
        status=1
        ;;
    esac
  done
done
for folder in $linked; do
  case "$included" in
    *" $folder "*) ;;
    *)
      echo "$target: links the library of $folder/, but none of its files includes a header of it" >&2
      status=1
      ;;
  esac
done
exit $status
