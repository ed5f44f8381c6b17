#!/usr/bin/env bash
# Compiles one C program that prints through the library's printf for the target, runs
# it on qelsim and compares what it wrote to its console with what the same program
# prints on the host with the host's own printf.
#
#   run_console_program.sh <program.c> <install tree> <qelsim> [chip]
#
# The program's putch writes each character to the global "con", qelsim's console
# place; main ends with "for (;;) ;" and its output with a newline. The host build
# replaces that loop by a return; the programs pass only values that print alike at the
# host's widths and the target's (int 2 bytes, long 4). A line "/* qelc: <driver options> */"
# adds options to the target's build (--float=32), a line "/* sim: <qelsim options> */"
# to its run (--cycles=<n> for more than 20 million).
set -u
. "$(dirname "$0")/crun_lib.sh"
crun_args "$@"
crun_scratch console
comment_field qelc; read -r -a qelc_extra <<< "$REPLY"
comment_field sim; read -r -a sim_extra <<< "$REPLY"
cp "$program" "$scratch/prog.c"
cd "$scratch"

# ---- the host's text ----
sed -e 's/for *( *; *; *) *;/return 0;/' -e 's/^void main(void)/int main(void)/' prog.c > host_prog.c
cc -w -std=gnu99 -O0 -o host host_prog.c 2>host.log || { cat host.log; fail "the host could not build the program"; }
./host > host.out || fail "the host run failed"

# ---- the target's text ----
crun_target_env
crun_build ${qelc_extra[@]+"${qelc_extra[@]}"}
crun_simulate --cycles=20000000 ${sim_extra[@]+"${sim_extra[@]}"} --console=_con
grep -q '^stop: self-jump' sim.out || { cat sim.out; fail "the program did not reach its final loop"; }
# The console text comes first, up to qelsim's report. The start-up code clears "con"
# with the other globals: that NUL is no output of the program's.
sed '/^stop: /,$d' sim.out | tr -d '\000' > target.out
if ! diff host.out target.out > diff.out; then
  echo "---- host (<) against target (>) ----"; cat diff.out
  exit 1
fi
echo "console output equal ($(wc -l < host.out) lines)"
