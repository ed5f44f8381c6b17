#!/usr/bin/env bash
# Runs random programs (randprog.py) through the target and the host and compares them.
#
#   run_random_programs.sh <install tree> <qelsim> <chip> <seed>...
#
# A program that differs is kept as random-<seed>.c in the current folder (or in
# $QELC_KEEP_RANDOM when set) with the comparison, and the run fails.
set -u
here=$(cd "$(dirname "$0")" && pwd)
tree=$1 sim=$2 chip=$3
shift 3
keep=${QELC_KEEP_RANDOM:-.}
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-random.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0 passed=0
for seed in "$@"; do
  python3 "$here/randprog.py" "$seed" > "$work/random-$seed.c"
  if bash "$here/run_c_program.sh" "$work/random-$seed.c" "$tree" "$sim" "$chip" > "$work/out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    cp "$work/random-$seed.c" "$keep/"
    echo "seed $seed differs (kept as $keep/random-$seed.c):"
    head -20 "$work/out"
  fi
done
echo "random programs on $chip: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
