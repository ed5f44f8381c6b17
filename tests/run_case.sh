#!/usr/bin/env bash
# Runs one end-to-end case against the install tree and compares its outputs.
#
#   run_case.sh <case folder> <install tree>
#
# Every program keeps its cases in <program>/tests/e2e/<case>. A case folder holds a
# "cmd" file (bash commands), the input files it uses and an "expected" folder. The
# inputs are copied to a scratch folder, "cmd" runs there with the tree's bin/ first on
# PATH; its standard output, standard error and exit status land in
# the files "stdout", "stderr" and "status". Every file under "expected" must then equal
# the file of the same name in the scratch folder. With UPDATE_EXPECTED=1 the outputs are
# copied back into "expected" instead (read them before committing them).
set -u
case_dir=$(cd "$1" && pwd)
tree=$(cd "$2" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qelc-case.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

(cd "$case_dir" && tar cf - --exclude=./expected --exclude=./cmd --exclude=./sdb_unchecked .) |
  (cd "$scratch" && tar xf -)
# Every debug-symbol file that the case writes is checked against the file's syntax
# (tests/sdb_check.py); a case that writes damaged ones on purpose says so with a file
# named sdb_unchecked. The stamp tells the written files from the copied inputs.
stamp=$(mktemp "${TMPDIR:-/tmp}/qelc-stamp.XXXXXX")
trap 'rm -rf "$scratch" "$stamp"' EXIT

# Diagnostics are compared by number and line, not by wording.
export PATH="$tree/bin:$PATH"
export QVR_ERR_FORMAT='%f:%l: error (%n)'
export QVR_WARN_FORMAT='%f:%l: warning (%n)'
export QVR_MSG_FORMAT='%f:%l: message (%n)'
export QELC_REGISTRY=/nonexistent/registry
export TEMP="$scratch" TMP="$scratch"
export LC_ALL=C TZ=UTC
# QELC_SOURCE is the source tree, for the helpers that cases share (tests/readback.sh,
# joinor/tests/mkobj.py, ...).
export QELC_SOURCE=$(cd "$(dirname "$0")/.." && pwd)
export QELC_TREE="$tree" CASE_DIR="$case_dir"

cd "$scratch"
bash "$case_dir/cmd" >stdout 2>stderr
echo $? >status

fail=0
if [ ! -e "$case_dir/sdb_unchecked" ]; then
  written_sdb=()
  while IFS= read -r -d '' f; do written_sdb+=("$f"); done < <(find "$scratch" -name '*.sdb' -newer "$stamp" -print0)
  if [ ${#written_sdb[@]} -gt 0 ] && ! python3 "$QELC_SOURCE/tests/sdb_check.py" "${written_sdb[@]}"; then
    echo "a debug-symbol file of the case is malformed"; fail=1
  fi
fi
if [ -d "$case_dir/expected" ]; then
  while IFS= read -r -d '' exp; do
    rel=${exp#"$case_dir/expected/"}
    if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
      if [ -e "$scratch/$rel" ]; then cp "$scratch/$rel" "$exp"; else echo "missing output: $rel"; fail=1; fi
    elif [ ! -e "$scratch/$rel" ]; then
      echo "missing output: $rel"; fail=1
    elif ! diff -u "$exp" "$scratch/$rel"; then
      fail=1
    fi
  done < <(find "$case_dir/expected" -type f -print0 | sort -z)
fi
if [ $fail != 0 ]; then
  echo "---- stderr of the case ----"; cat "$scratch/stderr"
fi
exit $fail
