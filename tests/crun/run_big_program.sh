#!/usr/bin/env bash
# Runs a program larger than one page (bigprog.py) through the target and the host and
# compares them; the image must reach past the given word address, so that the code
# really calls, jumps and reads tables across pages.
#
#   run_big_program.sh <install tree> <qelsim> <chip> <lowest top word> <bigprog.py arguments>...
#
# A program that differs is kept as big-<seed>.c in the current folder (or in
# $QELC_KEEP_RANDOM when set).
set -u
here=$(cd "$(dirname "$0")" && pwd)
tree=$1 sim=$2 chip=$3 top=$4
shift 4
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-big.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$here/bigprog.py" "$@" > "$work/big-$1.c" || exit 1
if ! QELC_KEEP_HEX="$work/prog.hex" bash "$here/run_c_program.sh" "$work/big-$1.c" "$tree" "$sim" "$chip"; then
  cp "$work/big-$1.c" "${QELC_KEEP_RANDOM:-.}/"
  echo "kept as ${QELC_KEEP_RANDOM:-.}/big-$1.c"
  exit 1
fi
# The highest program word of the image (below the configuration area).
highest=$(python3 - "$work/prog.hex" <<'PY'
import sys
high = 0; base = 0
for line in open(sys.argv[1]):
    b = bytes.fromhex(line.strip()[1:])
    n, addr, kind = b[0], (b[1] << 8) | b[2], b[3]
    if kind == 4: base = ((b[4] << 8) | b[5]) << 16
    if kind == 0 and (base + addr) // 2 < 0x2000: high = max(high, (base + addr + n - 1) // 2)
print(high)
PY
)
echo "highest program word $(printf '%X' "$highest")h"
[ "$highest" -ge $((top)) ] || { echo "the image stays below $top: the program is too small for the test"; exit 1; }
