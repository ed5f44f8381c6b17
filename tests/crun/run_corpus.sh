#!/usr/bin/env bash
# Runs programs of the operator x type corpus (opcorpus.py) through the target and the
# host and compares them.
#
#   run_corpus.sh <install tree> <qelsim> <chip> <program name or prefix>...
#
# A prefix (ending in "_") runs every program whose name starts with it, a name the
# program or all its pieces (<name>_1, _2, ... where its operators take more than one
# program, and <name>.1, .2, ... on a chip that splits it into parts). A program that
# differs is kept as <name>.c in the current folder (or in $QELC_KEEP_CORPUS when set).
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/crun_lib.sh"
tree=$1 sim=$2 chip=$3
shift 3
keep=${QELC_KEEP_CORPUS:-.}
crun_scratch qelc-corpus
names=()
all=$(crun_python "$here/opcorpus.py" --chip="$chip" --list) || exit 1
for want in "$@"; do
  for name in $all; do
    case $want in
      *_) [[ $name == "$want"* ]] && names+=("$name") ;;
      *) [[ $name == "$want" || $name == "$want".* || $name == "$want"_[0-9]* ]] && names+=("$name") ;;
    esac
  done
done
[ ${#names[@]} -gt 0 ] || { echo "no corpus program matches: $*"; exit 1; }
crun_python "$here/opcorpus.py" --chip="$chip" --write "$scratch" "${names[@]}" || exit 1
for name in "${names[@]}"; do
  crun_check_generated "$scratch/$name.c" "$keep" "$name differs on $chip"
done
echo "corpus programs on $chip: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
