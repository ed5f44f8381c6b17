# The steps the runners of this folder share; sourced by them, not run on its own.
crun_dir=$(cd "${BASH_SOURCE[0]%/*}" && pwd)

fail() { echo "$*"; exit 1; }

# crun_python <script> <args>...: the tests' scripts need only python's own library, so
# the interpreter starts without site packages (the tests give its path in $QELC_PYTHON).
crun_python() { "${QELC_PYTHON:-python3}" -S -E "$@"; }

# crun_scratch <name>: a new scratch folder in $scratch, removed when the script ends.
crun_scratch() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
}

# crun_args <program.c> <install tree> <qelsim> [chip]: $program, $tree and $sim as
# absolute paths (the runner works in its scratch folder), $chip (Q14A by default).
crun_args() {
  crun_absolute "$1"; program=$REPLY
  tree=$(cd "$2" && pwd)
  crun_absolute "$3"; sim=$REPLY
  chip=${4:-Q14A}
}

# crun_absolute <path>: $REPLY, the path from the root (in the shell: the runners start
# enough programs as it is).
crun_absolute() {
  case $1 in
    /*) REPLY=$1 ;;
    *) REPLY=$PWD/$1 ;;
  esac
}

# comment_field <tag>: $REPLY, the text of the first "/* <tag>: ... */" comment of
# $program. Its lines are read once, in the shell: every program that a test starts costs
# more than the line it reads.
crun_source_read=
comment_field() {
  [ -n "$crun_source_read" ] || { mapfile -t crun_source_lines < "$program"; crun_source_read=1; }
  local line re="/\\* *$1: *(.*)\\*/"
  REPLY=""
  for line in "${crun_source_lines[@]}"; do
    [[ $line =~ $re ]] && { REPLY=${BASH_REMATCH[1]}; return; }
  done
}

# The target's build: the programs of $tree, no user registry, temporary files in the
# scratch folder, and message lines in fixed formats that name the number.
crun_target_env() {
  export PATH="$tree/bin:$PATH" QELC_REGISTRY=/nonexistent/registry TEMP="$scratch" TMP="$scratch" LC_ALL=C
  export QVR_ERR_FORMAT='%f:%l: error (%n)' QVR_WARN_FORMAT='%f:%l: warning (%n)' QVR_MSG_FORMAT='%f:%l: message (%n)'
}

# crun_build [driver options]...: prog.c (with the further sources in $crun_sources, when
# set) to prog.hex and prog.sym for $chip. The debug-file converter is not in the tree
# yet: its output is turned off. The driver's -E<file> sends the messages (in the QVR_*
# formats) to messages.txt, shown with the build's output when the build fails.
crun_build() {
  local sources=(prog.c)
  [ -n "${crun_sources+set}" ] && sources=("${crun_sources[@]}")
  qelc --chip="$chip" --output=-ncof "$@" -Emessages.txt "${sources[@]}" > build.log 2>&1 ||
    { cat build.log messages.txt 2>/dev/null; fail "the target build failed"; }
}

# crun_simulate [qelsim options]...: runs prog.hex on $chip with the RAM filled with 0x5A,
# its report in sim.out; any status but 0 fails with the build's and qelsim's output.
crun_simulate() {
  "$sim" --chip="$chip" --sym=prog.sym --fill=0x5A "$@" prog.hex > sim.out 2>&1
  local status=$?
  [ "$status" = 0 ] || { cat build.log sim.out; fail "qelsim status $status"; }
}

# crun_check_generated <file.c> <keep folder> <what differs>: runs a generated program
# through run_c_program.sh ($tree, $sim, $chip) and counts it in $passed or $failed; one
# that differs is copied to the keep folder and the first lines of its run are shown.
passed=0 failed=0
crun_check_generated() {
  if bash "$crun_dir/run_c_program.sh" "$1" "$tree" "$sim" "$chip" > "$scratch/out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    cp "$1" "$2/"
    echo "$3 (kept as $2/$(basename "$1")):"
    head -20 "$scratch/out"
  fi
}
