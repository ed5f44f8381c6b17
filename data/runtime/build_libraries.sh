#!/usr/bin/env bash
# Builds the run-time libraries listed in libraries.txt into <tree>/lib with the tree's
# own programs: premac and parsel turn each C source into intermediate code, shelvor
# gathers the modules of a library. The formatter's source doprnt.c goes to lib/ as it
# is: the driver compiles it per program, with the features that the program uses.
#
#   build_libraries.sh <source folder> <tree>
set -eu
src=$(cd "$1" && pwd) tree=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-libs.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QELC_REGISTRY=/nonexistent/registry
edf=--edf="$tree/dat/en_msgs.txt"
mkdir -p "$tree/lib"
cp "$src/doprnt.c" "$tree/lib/doprnt.c"
grep -v '^#' "$src/libraries.txt" | while read -r lib sources; do
  [ -n "$lib" ] || continue
  modules=()
  [ -n "$sources" ] || { : > "$work/empty.c"; sources=empty.c; }
  for c in $sources; do
    # Run from the source's folder and named by its file name alone, so that a message in
    # library code names the module, not the folder of the machine that built it.
    dir=$src
    [ "$c" = empty.c ] && dir=$work
    name=$(basename "$c" .c)
    (cd "$dir" && "$tree/bin/premac" "$edf" -E1 -I"$tree/include" "$c") > "$work/$name.pre"
    "$tree/bin/parsel" "$edf" -E1 -N255 -u -Gstrings,const -B -J -Y -r "$work/$name.pre" "$work/$name.parsel" "$work/$name.tmp"
    modules+=("$work/$name.parsel")
  done
  rm -f "$work/$lib"
  (cd "$work" && "$tree/bin/shelvor" r "$lib" "${modules[@]##*/}")
  mv "$work/$lib" "$tree/lib/$lib"
done
