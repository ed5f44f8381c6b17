#!/usr/bin/env bash
# Builds one example of the user guide for a chip as a user would (qelc alone, the
# installed headers and libraries), runs it on qelsim and checks what the guide says the
# example leaves behind. A build that prints any warning fails: the guide's examples must
# build clean.
#
#   run_example.sh <example.c> <install tree> <qelsim> <chip>
#
# The example's comment lines say what to check:
#   /* qelc: <driver options> */           added to the build
#   /* sim: <qelsim options> */            added to the run (interrupts: --irq=...)
#   /* expect: name:size=value ... */      globals after the run
#   /* prints: text */                     what putch wrote to "con", newlines as \n
#   /* hexword: addr=value ... */          program-space words of the HEX image (configuration
#                                          words, ID locations, EEPROM data), hexadecimal;
#   /* hexword <chip>: addr=value ... */   the same for one chip, in place of the above
set -u
here=$(cd "${0%/*}" && pwd)
. "$here/../crun/crun_lib.sh"
crun_args "$@"
crun_scratch example
comment_field qelc; read -r -a qelc_extra <<< "$REPLY"
comment_field sim; read -r -a sim_extra <<< "$REPLY"
comment_field expect; expects=$REPLY
comment_field prints; prints=${REPLY% }
comment_field "hexword $chip"; hexwords=$REPLY
[ -n "$hexwords" ] || { comment_field hexword; hexwords=$REPLY; }
cp "$program" "$scratch/prog.c"
cd "$scratch"

crun_target_env
crun_build ${qelc_extra[@]+"${qelc_extra[@]}"}
if grep -q 'warning' build.log messages.txt 2>/dev/null; then
  cat build.log messages.txt; fail "the example builds with a warning"
fi

sim_args=()
for e in $expects; do d=${e%%=*}; sim_args+=("--dump=_${d%%:*}:${d##*:}"); done
[ -n "$prints" ] && sim_args+=(--console=_con)
crun_simulate "${sim_args[@]}" ${sim_extra[@]+"${sim_extra[@]}"}
grep -q '^stop: self-jump' sim.out || { cat sim.out; fail "the example did not reach its final loop"; }

for e in $expects; do
  d=${e%%=*}
  want=$(printf '_%s = 0x%0*X' "${d%%:*}" $((2 * ${d##*:})) $((${e##*=})))
  grep -qxF "$want" sim.out || { cat sim.out; fail "expected $want"; }
done
if [ -n "$prints" ]; then
  # The console text comes first, up to qelsim's report; the start-up code's clearing of
  # "con" is no output of the example's.
  printf '%b' "$prints" > want.out
  sed '/^stop: /,$d' sim.out | tr -d '\000' > got.out
  diff want.out got.out || fail "the example printed something else"
fi
for h in $hexwords; do
  python3 - prog.hex "${h%%=*}" "${h##*=}" <<'PY' || fail "the image holds another word at ${h%%=*}h"
import sys
mem, base = {}, 0
for line in open(sys.argv[1]):
    b = bytes.fromhex(line.strip()[1:])
    n, addr, kind = b[0], b[1] << 8 | b[2], b[3]
    if kind == 0:
        for i in range(n):
            mem[base + addr + i] = b[4 + i]
    elif kind == 4:
        base = (b[4] << 8 | b[5]) << 16
word = int(sys.argv[2], 16)
got = mem.get(2 * word, 0xFF) | mem.get(2 * word + 1, 0xFF) << 8
want = int(sys.argv[3], 16)
if got != want:
    print(f"word {word:X}h: {got:04X}h, the guide says {want:04X}h")
    sys.exit(1)
PY
done
exit 0
