#!/usr/bin/env bash
# Runs random programs (randprog.py) through the target and the host and compares them.
#
#   run_random_programs.sh <install tree> <qelsim> <chip> <seed>...
#
# QELC_RANDPROG_OPTIONS adds options to randprog.py (--autos). A program that differs
# is kept as random-<seed>.c in the current folder (or in $QELC_KEEP_RANDOM when set)
# with the comparison, and the run fails.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/crun_lib.sh"
tree=$1 sim=$2 chip=$3
shift 3
keep=${QELC_KEEP_RANDOM:-.}
crun_scratch qelc-random
# QEL12's chips and the QEL14 chips of a bank or two of RAM hold the small programs
# (randprog.py's profiles) of fewer statements.
options=(--profile full)
case $chip in Q12* | Q14B | Q14C) options=(--profile small --statements 8) ;; esac
crun_python "$here/randprog.py" --write "$scratch" "${options[@]}" ${QELC_RANDPROG_OPTIONS:-} "$@" || exit 1
for seed in "$@"; do
  crun_check_generated "$scratch/random-$seed.c" "$keep" "seed $seed differs"
done
echo "random programs on $chip: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
