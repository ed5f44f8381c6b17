#!/usr/bin/env bash
# The output cases of every program, one table: an output that is the input (by name,
# through ./, through a symbolic link), a write to a full disk (a device node like
# /dev/full, which must stay the device it is), an existing read-only output, a folder as
# input. Each must give its message, status 1, and leave the user's files as they were, with no temporary file
# behind. A plain run and a run over an existing output (its permissions kept) must work.
#
#   output_cases.sh <install tree> <source root>
#
# Prints one line per program and case; exits 1 when a case went wrong.
set -u
tree=$(cd "$1" && pwd)
root=$(cd "$2" && pwd)
export PATH="$tree/bin:$PATH" QELC_REGISTRY=/nonexistent/registry LC_ALL=C
export QVR_ERR_FORMAT='%f:%l: error (%n)' QVR_WARN_FORMAT='%f:%l: warning (%n)' QVR_MSG_FORMAT='%f:%l: message (%n)'
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-outputs.XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export TEMP="$work/tmp" TMP="$work/tmp"
mkdir "$work/tmp" "$work/run"
cd "$work/run"

# The full disk is a device node of the test's own where the test may make one (as root):
# a program that wrongly removed or replaced it would destroy no device of the machine.
full=/dev/full
if mknod "$work/full" c 1 7 2>/dev/null && [ -c "$work/full" ]; then full=$work/full; fi

# The inputs, made by the programs themselves.
cp "$root/romwrit/tests/e2e/formats/prog.as" .
printf 'int x = 1;\n' > a.h
printf '#include "a.h"\nint f(int a) { return a + x; }\n' > a.c
printf 'int x;\nvoid main(void) { x = 1; }\n' > m.c
cp "$root/tests/crun/chips/Q14A.emitor" chip.args
{ premac -E1 a.c a.pre && parsel -E1 a.pre a.parsel && mnemor -E1 prog.as && romwrit -J prog.obj prog.hex &&
  shelvor -E1 r prog.lib prog.obj && parsel -E1 -ca.crf a.pre /dev/null; } >setup.log 2>&1 || { cat setup.log; echo "could not make the inputs"; exit 1; }
rm -f setup.log

# program | command, with {in} for the input and {out} for the output | input file
#   [| kept [| stop status]]
# "kept": a run whose input cannot be read still writes this output, by design (the code
# generator's heads, the linker's map and symbol file), so there a new output may appear.
# "always": the run makes its other files (named out.*) in every case, as the driver's
# passes do before its error file is found unwritable at the end.
# "stop status": the status of a program's fatal stops where it is not 1 (srcpager's 255).
rows=(
  "premac|premac -E1 {in} {out}|a.c"
  "premac -L|premac -E1 -L{out} {in} out.pre|a.c"
  "parsel|parsel -E1 {in} {out}|a.pre"
  "parsel -p|parsel -E1 -p{out} {in} out.parsel|a.pre"
  "mnemor|mnemor -E1 {in} -o{out}|prog.as"
  "mnemor -l|mnemor -E1 -l{out} {in} -oout.obj|prog.as"
  "dump|dump {in} -O{out}|prog.obj"
  "dump library|dump {in} -O{out}|prog.lib"
  "shelvor|shelvor -E1 r {out} {in}|prog.obj"
  "romwrit|romwrit -J {in} {out}|prog.obj"
  "romwrit -S|romwrit -J -S{out} {in} out.hex|prog.obj"
  "blendor log|blendor -E1 {in} -Oout.hex -logfile={out}|prog.hex"
  "emitor|emitor -E1 \$(cat chip.args) {in} {out}|a.parsel|kept"
  "emitor -A|emitor -E1 \$(cat chip.args) -A{out} {in}|a.parsel|kept"
  "emitor -D|emitor -E1 \$(cat chip.args) -D{out} -Aout.as {in}|a.parsel|kept"
  "joinor|joinor -E1 -O{out} {in}|prog.obj"
  "joinor -M|joinor -E1 -M{out} -Oout.obj {in}|prog.obj|kept"
  "joinor -H|joinor -E1 -H{out} -Oout.obj {in}|prog.obj|kept"
  "srcpager|srcpager {in} {out}|a.c||255"
  "srcpager -h|srcpager -h {in} {out}|a.c||255"
  "xindex|xindex -o{out} {in}|a.crf"
  "qelc -E|mkdir -p out.d && qelc -E{out} -V --chip=Q14A -C --outdir=out.d {in}|m.c|always"
)

failures=0
# With new_outputs set, a run may make the output "fresh" and the side outputs "out.*".
fingerprint() {
  local skip=(-path ./err)
  [ -n "$new_outputs$side_outputs" ] && skip+=(-o -path ./fresh -o -path './out.*')
  find . -mindepth 1 \( "${skip[@]}" \) -prune -o -printf '%p %m %y %s\n' | sort
  # One checksum run over every regular file: a run per file would cost more than the case.
  find . -mindepth 1 \( "${skip[@]}" \) -prune -o -type f -print0 | sort -z | xargs -0 -r cksum
}
new_outputs=""
side_outputs=""

# run <row> <case> <input> <output> <expected status> <expected message number or "">
run() {
  local name=$1 what=$2 in=$3 out=$4 want_status=$5 want_msg=$6 command=$7
  local cmd=${command//\{in\}/$in}
  cmd=${cmd//\{out\}/$out}
  local before after
  before=$(fingerprint)
  bash -c "$cmd" >/dev/null 2>err
  local status=$?
  after=$(fingerprint)
  local verdict=ok
  if [ "$status" != "$want_status" ] && ! { [ "$want_status" = 1 ] && [ "$status" = "${stop_status:-1}" ]; }; then
    verdict="status $status"
  fi
  # The driver's messages go to its error file when that could be made.
  if [ -n "$want_msg" ] && ! cat err $([ -n "$side_outputs" ] && [ -f fresh ] && echo fresh) | grep -Eq "\(($want_msg)\)"; then verdict="$verdict, no message $want_msg"; fi
  if [ "$want_status" != 0 ] && [ "$before" != "$after" ]; then verdict="$verdict, files changed"; fi
  if ls -A | grep -q '^\.'; then verdict="$verdict, temporary left"; rm -f .??*; fi
  [ -c "$full" ] || { echo "$full is no longer a device"; exit 1; }
  printf '%-14s %-22s %-4s %-6s %s\n' "$name" "$what" "$status" "${want_msg:--}" "$verdict"
  [ "$verdict" = ok ] || { failures=$((failures + 1)); sed 's/^/    /' err; }
}

printf '%-14s %-22s %-4s %-6s %s\n' program case stat msg verdict
for row in "${rows[@]}"; do
  IFS='|' read -r name command input kept stop_status <<<"$row"
  side_outputs=""
  [ "$kept" = always ] && side_outputs=1
  run "$name" "output is the input" "$input" "$input" 1 398 "$command"
  run "$name" "output ./input" "$input" "./$input" 1 398 "$command"
  ln -s "$input" link
  run "$name" "output a link to input" "$input" link 1 398 "$command"
  rm link
  run "$name" "full disk" "$input" "$full" 1 178 "$command"
  echo old > readonly && chmod 444 readonly
  run "$name" "read-only output" "$input" readonly 1 "141|378|461" "$command"
  rm -f readonly
  # Named as an input of its kind, so that a program that chooses by the extension reads it.
  folder=folder.${input##*.}
  mkdir "$folder"
  new_outputs=$kept
  run "$name" "folder as input" "$folder" fresh 1 "140|141" "$command"
  new_outputs=""
  rm -rf "$folder" fresh out.*
  run "$name" "new output" "$input" fresh 0 "" "$command"
  [ -f fresh ] || { echo "    no output"; failures=$((failures + 1)); }
  chmod 640 fresh
  run "$name" "existing output" "$input" fresh 0 "" "$command"
  [ "$(stat -c %a fresh)" = 640 ] || { echo "    permissions not kept"; failures=$((failures + 1)); }
  rm -rf fresh out.*
done
# The merger rewrites its input in place, by design.
run blendor "output is the input" prog.hex prog.hex 0 "" "blendor -E1 {in} -O{out}"
[ "$failures" = 0 ]
