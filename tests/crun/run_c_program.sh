#!/usr/bin/env bash
# Compiles one C program for the target, runs the image on qelsim and compares the
# values of its globals with what the same program computes on the host.
#
#   run_c_program.sh <program.c> <install tree> <qelsim> [chip]
#
# The program names the globals to compare in a comment line "/* dump: name:size ... */"
# (size in bytes; the target's widths: int 2, long 4) and ends main with "for (;;) ;".
# The host build renames main, replaces that final loop by a return and prints each
# global masked to its size, in qelsim's "--dump" form; the program is written so that
# those low bytes do not depend on the width of the host's int. A bit variable is the
# host's _Bool (give it only 0 or 1, or a truth value).
# With QELC_KEEP_HEX=<file> the target's image is copied there. With QELC_BY_PASSES=1 the
# target's build runs the passes one by one with the driver's command lines, not qelc.
# Optional: "/* qelc: <driver options> */" adds options to the target's build (--float=32),
# "/* sim: <qelsim options> */" adds options to the target's run (interrupts
# raised with --irq=...), "/* expect: name:size=value ... */" names globals that only
# the target's run changes (an interrupt function's counters), checked against the values,
# and "/* with: file.c ... */" names further sources of the program (paths from the
# program's folder) that both builds compile and link with it.
set -u
here=$(cd "${0%/*}" && pwd)
. "$here/crun_lib.sh"
crun_args "$@"
crun_scratch crun

comment_field dump; dumps=$REPLY
[ -n "$dumps" ] || fail "$program names no globals to compare (/* dump: ... */)"
comment_field sim; read -r -a sim_extra <<< "$REPLY"
comment_field qelc; read -r -a qelc_extra <<< "$REPLY"
comment_field expect; expects=$REPLY
comment_field with; read -r -a with_files <<< "$REPLY"
cp "$program" "$scratch/prog.c"
# Further sources keep their base names beside prog.c.
crun_sources=(prog.c)
for w in ${with_files[@]+"${with_files[@]}"}; do
  cp "${program%/*}/$w" "$scratch/" || fail "no source $w beside $program"
  crun_sources+=("${w##*/}")
done
# Headers beside a program are what programs of its folder share (both builds read them);
# those of the main program folder serve every folder's programs. One cp for them all:
# the runs of a corpus start enough programs as it is.
shopt -s nullglob
headers=("$here"/programs/*.h)
[ "${program%/*}" -ef "$here/programs" ] || headers+=("${program%/*}"/*.h)
shopt -u nullglob
[ ${#headers[@]} -eq 0 ] || cp -f "${headers[@]}" "$scratch/" || fail "the headers could not be copied"
cd "$scratch"

# ---- the host's values ----
# An absolute address ("@ 0x0B") and an assembler line (asm("...");) are the target's:
# the host keeps an ordinary variable and drops the line. The program and the code that
# prints its globals are one translation unit, so that one compiler run builds the host.
{
  sed -e 's/for *( *; *; *) *;/return;/' -e 's/@ *0[xX][0-9a-fA-F]*//' -e 's/asm *( *"[^"]*" *) *;//' prog.c
  echo '#undef main'
  echo 'int printf(const char *, ...);'
  # qelsim prints a value of more than 8 bytes as its bytes in address order
  echo 'static void crun_host_dump(const char *name, const unsigned char *p, int n) {'
  echo '  if (n > 8) { printf("_%s =", name); for (int i = 0; i < n; i++) printf(" %02X", p[i]); printf("\n"); return; }'
  echo '  unsigned long v = 0; for (int i = n - 1; i >= 0; i--) v = v << 8 | p[i];'
  echo '  printf("_%s = 0x%0*lX\n", name, 2 * n, v); }'
  echo 'int main(void) { host_main();'
  for d in $dumps; do echo "  crun_host_dump(\"${d%%:*}\", (const unsigned char *)&${d%%:*}, ${d##*:});"; done
  echo '  return 0; }'
} > host.c
host_build=(cc -w -std=gnu99 -O0 -Dmain=host_main -Dinterrupt= -Dbit=_Bool -Dbank1= -Dbank2= -Dbank3= -o host host.c
  "${crun_sources[@]:1}" -lm)
# With $QELC_HOST_CACHE the host's values are kept there under a digest of everything the
# host build reads: the sanitizer run of the suite compiles the same programs again.
host_key=
if [ -n "${QELC_HOST_CACHE:-}" ]; then
  host_key=$({ cat host.c "${crun_sources[@]:1}" ./*.h; echo "${host_build[*]}"; cc -dumpfullversion; } 2>/dev/null | sha1sum)
  host_key=$QELC_HOST_CACHE/${host_key%% *}
fi
if [ -z "$host_key" ] || ! cp "$host_key" host.out 2>/dev/null; then
  "${host_build[@]}" || fail "the host could not build the program"
  ./host > host.out || fail "the host run failed"
  if [ -n "$host_key" ]; then
    mkdir -p "$QELC_HOST_CACHE" && cp host.out "$host_key.$$" && mv -f "$host_key.$$" "$host_key"
  fi
fi

# ---- the target's values ----
crun_target_env
if [ -n "${QELC_BY_PASSES:-}" ]; then
  # The passes one by one, without the driver (tests/crun/build_by_passes.sh, Q14A only).
  bash "$here/build_by_passes.sh" "$tree" > build.log 2>&1 || { cat build.log; fail "the target build failed"; }
else
  crun_build ${qelc_extra[@]+"${qelc_extra[@]}"}
fi
# A caller that checks the image as well names where to keep it.
[ -n "${QELC_KEEP_HEX:-}" ] && cp prog.hex "$QELC_KEEP_HEX"
# The debug-symbol file of the build must follow the file's syntax.
if [ -e prog.sdb ]; then
  crun_python "$here/../sdb_check.py" prog.sdb || fail "the debug-symbol file is malformed"
fi
sim_args=()
for d in $dumps; do sim_args+=("--dump=_${d%%:*}:${d##*:}"); done
for e in $expects; do d=${e%%=*}; sim_args+=("--dump=_${d%%:*}:${d##*:}"); done
crun_simulate --cycles=5000000 "${sim_args[@]}" ${sim_extra[@]+"${sim_extra[@]}"}
# The expected globals come after the compared ones in qelsim's output.
expected=()
for e in $expects; do
  d=${e%%=*}
  expected+=("$(printf '_%s = 0x%0*X' "${d%%:*}" $((2 * ${d##*:})) $((${e##*=})))")
done
mapfile -t sim_lines < sim.out
values=()
for line in "${sim_lines[@]}"; do [[ $line == _* ]] && values+=("$line"); done
n_compared=$((${#values[@]} - ${#expected[@]}))
[ "$n_compared" -ge 0 ] || n_compared=0
printf '%s\n' "${values[@]:0:n_compared}" > target.out
mapfile -t host_lines < host.out
# Lists are compared joined by newlines, which no value line holds.
IFS=$'\n'
if [ ${#expected[@]} -gt 0 ] && [ "${expected[*]}" != "${values[*]:n_compared}" ]; then
  printf '%s\n' "${expected[@]}" > expected.out
  printf '%s\n' "${values[@]:n_compared}" > target_expected.out
  echo "---- expected (<) against target (>) ----"; diff expected.out target_expected.out
  echo "---- qelsim ----"; cat sim.out
  fail "the target's values differ from the expected ones"
fi
if [ "${host_lines[*]}" != "${values[*]:0:n_compared}" ] || [ ${#host_lines[@]} != "$n_compared" ]; then
  echo "---- host (<) against target (>) ----"; diff host.out target.out
  echo "---- qelsim ----"; cat sim.out
  fail "the target's values differ from the host's"
fi
exit 0
