#!/usr/bin/env bash
# Builds the bundled example and the public benchmark's kernels for one chip of the chip
# database with the driver, runs each image on qelsim and compares its result.
#
#   run_chip.sh <install tree> <qelsim> <source folder> <bench folder> <chip> [kernel...]
#
# The example must leave total = 0xD2; a kernel its result of the bench folder's
# expected.json. The kernels named are those that fit the chip's memory; without the bench
# folder only the example runs.
set -u
tree=$(cd "$1" && pwd); sim=$2; src=$(cd "$3" && pwd); bench=$4; chip=$5; shift 5
case $sim in /*) ;; *) sim=$PWD/$sim ;; esac
scratch=$(mktemp -d "${TMPDIR:-/tmp}/chip.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export PATH="$tree/bin:$PATH" QELC_REGISTRY=/nonexistent/registry TEMP="$scratch" TMP="$scratch" LC_ALL=C
status=0

# run <name> <source> <symbol:size> <expected value>
run() {
  mkdir -p "$scratch/$1" && cd "$scratch/$1" && cp "$2" .
  local base=${2##*/}; base=${base%.c}
  if ! qelc --chip="$chip" --output=-ncof "$base.c" > build.log 2>&1; then
    echo "$chip $1: the build failed"; grep '([0-9]*)' build.log | head -5; status=1; return
  fi
  "$sim" --chip="$chip" --sym="$base.sym" --fill=0x5A --dump="_$3" "$base.hex" > sim.out 2>&1
  local s=$? got
  got=$(sed -n "s/^_${3%%:*} = //p" sim.out)
  if [ "$s" != 0 ] || [ "$got" != "$4" ]; then
    echo "$chip $1: qelsim status $s, ${3%%:*} = $got, expected $4"; status=1
  else
    echo "$chip $1: ok"
  fi
}

run example "$src/examples/sum.c" total:1 0xD2
if [ -d "$bench" ]; then
  for k in "$@"; do
    expected=$(python3 -c "import json; print('0x%04X' % json.load(open('$bench/expected.json'))['$k']['result'])")
    run "$k" "$bench/$k.c" result:2 "$expected"
  done
else
  echo "no benchmark folder $bench: the kernels are not run"
fi
exit $status
