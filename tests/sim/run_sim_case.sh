#!/usr/bin/env bash
# Builds one program through the real toolchain, runs it on qelsim and checks what it
# printed.
#
#   run_sim_case.sh <case folder> <install tree> <qelsim>
#
# The case folder holds the sources (*.as, or *.c and *.usb once the driver exists) and two files:
#   case      "chip=<name>", "args=<qelsim options>" (--dump=..., --console=..., --irq=...)
#             and optionally "status=<n>", the exit status qelsim must give (default 0),
#             and "link=<joinor options>" added to the chip's (-p<psect>=<address>);
#   expected  lines that must appear, in this order, among the lines qelsim prints; a
#             line matches one equal to it or beginning with it and a blank
#             ("_result = 0x002A", "stop: self-jump", console text).
# Assembly is assembled with mnemor together with the chip's frame (link/<chip>.as: the
# psects the link options place), linked with joinor using the driver's placement
# options for the chip (link/<chip>) and turned into Intel HEX by romwrit. Exit status 77
# (a skipped test) when the case needs a program the tree does not have yet.
set -u
case_dir=$(cd "$1" && pwd)
tree=$(cd "$2" && pwd)
sim=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qelsim-case.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

chip= args= link= want_status=0
while IFS='=' read -r key value; do
  case $key in
    chip) chip=$value ;;
    args) args=$value ;;
    status) want_status=$value ;;
    link) link=$value ;;
  esac
done < "$case_dir/case"

export PATH="$tree/bin:$PATH" QELC_REGISTRY=/nonexistent/registry TEMP="$scratch" TMP="$scratch" LC_ALL=C
export QVR_ERR_FORMAT='%f:%l: error (%n)' QVR_WARN_FORMAT='%f:%l: warning (%n)' QVR_MSG_FORMAT='%f:%l: message (%n)'
cp "$case_dir"/* "$scratch"/
cd "$scratch"

fail() { echo "$*"; exit 1; }

build_assembly() {
  mnemor -E1 --chip="$chip" -oframe.obj "$here/link/$chip.as" || fail "frame did not assemble"
  local objs=(frame.obj) src
  for src in *.as; do
    mnemor -E1 --chip="$chip" "$src" || fail "$src did not assemble"
    objs+=("${src%.as}.obj")
  done
  # shellcheck disable=SC2046
  joinor -E1 -Cs -h+l.sym -z -Q"$chip" -ol.obj -Ml.map $(cat "$here/link/$chip") $link "${objs[@]}" ||
    fail "the link failed"
  romwrit -J l.obj prog.hex || fail "romwrit failed"
}

# The hook for C cases: the driver builds the image and the symbol file in one run (a
# USB description among the sources becomes its C descriptor tables).
build_c() {
  [ -x "$tree/bin/qelc" ] || { echo "C cases need the driver qelc"; exit 77; }
  local usb=()
  compgen -G '*.usb' >/dev/null && usb=(./*.usb)
  qelc --chip="$chip" -oprog.hex ./*.c "${usb[@]}" || fail "qelc failed"
  [ -e prog.sym ] && cp prog.sym l.sym
}

if compgen -G '*.c' >/dev/null; then build_c; else build_assembly; fi

# shellcheck disable=SC2086
"$sim" --chip="$chip" --sym=l.sym $args prog.hex > output 2>&1
status=$?
[ "$status" = "$want_status" ] || { cat output; fail "qelsim status $status, expected $want_status"; }

# Every expected line, in order, among the output lines.
missing=$(python3 - output "$case_dir/expected" <<'PY'
import sys
out = open(sys.argv[1], encoding='latin-1').read().splitlines()
i = 0
for want in open(sys.argv[2], encoding='latin-1').read().splitlines():
    while i < len(out) and out[i] != want and not out[i].startswith(want + ' '):
        i += 1
    if i == len(out):
        print(want)
        break
    i += 1
PY
)
if [ -n "$missing" ]; then
  echo "---- qelsim output ----"; cat output
  fail "expected line not found (in order): $missing"
fi
exit 0
