#!/usr/bin/env bash
# Builds prog.c into prog.hex and prog.sym with the passes' own command lines, the way
# the driver runs them for the chip: parsel, emitor, mnemor, joinor with the chip's
# placement options and a start-up module, romwrit.
#
#   build_c.sh <chip> prog.c          (in the folder of prog.c; the programs on PATH)
set -eu
chip=$1 src=$2
here=$(cd "$(dirname "$0")" && pwd)
base=${src%.c}
chipargs=$here/chips/$chip.emitor
edf=--edf="$(dirname "$(command -v emitor)")/../dat/en_msgs.txt"
premac "$edf" -E1 -D__QEL14 "$src" > "$base.pre"
parsel "$edf" -E1 -N255 -u -Gstrings,const -B -J -Y -r \
  -QP,bank0 -QX,bank1 -QY,bank2 -QZ,bank3 -QF,far -QN,near -QI,interrupt -QS,persistent -QCu,const \
  "$base.pre" "$base.parsel" "$base.tmp"
# shellcheck disable=SC2046
emitor "$edf" -Og9s -E1 -D"$base.sdb" $(cat "$chipargs") -A"$base.as" --runtime=init --runtime=clear "$base.parsel"
mnemor "$edf" -E1 --chip="$chip" -ostartup.obj "$here/chips/$chip.startup.as"
mnemor "$edf" -E1 --chip="$chip" -o"$base.obj" "$base.as"
# shellcheck disable=SC2046
joinor "$edf" -E1 -Cs -h+"$base.sym" -z -Q"$chip" -ol.obj -M"$base.map" $(cat "$here/chips/$chip.link") \
  startup.obj "$base.obj"
romwrit "$edf" -J l.obj "$base.hex"
