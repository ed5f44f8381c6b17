#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a given time, seeded from the
# end-to-end cases. An input that crashes, hangs or exhausts memory is saved as
# <build>/fuzz/crashes/<target>/crash-... (and the script exits 1); add it, once fixed,
# to a case of the program's tests.
#
#   fuzz/run_all.sh [seconds per target [build folder [targets...]]]
#
# for example "fuzz/run_all.sh 20" (the CI run) or "fuzz/run_all.sh 600 build-fuzz mnemor dump".
# FUZZ_JOBS sets the jobs of the build (default 8), FUZZ_PARALLEL the targets that run at
# once (default: the cores).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}
# Absolute: the qelc target works in a scratch folder of its own, where a relative corpus
# path would name nothing.
build=$(realpath -m "$build")
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(premac parsel emitor mnemor joinor dump shelvor romwrit blendor symvert xindex qelc)

cmake -S "$root" -B "$build" -DQELC_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
fuzzers=()
for t in "${targets[@]}"; do fuzzers+=("${t}_fuzz"); done
# The programs themselves make the seed objects, libraries and images.
cmake --build "$build" -j"${FUZZ_JOBS:-8}" --target "${fuzzers[@]}" qelc_data premac parsel mnemor shelvor romwrit \
  symvert >/dev/null || exit 1

work=$build/fuzz
bin=$build/bin
export QELC_REGISTRY=/nonexistent/registry

# ---- seeds ----
seeds() {  # seeds <target>: the folder of its seed inputs, made once
  local dir=$work/seeds/$1
  if [ -e "$dir/.made" ]; then echo "$dir"; return; fi
  rm -rf "$dir"
  mkdir -p "$dir" "$work/make"
  local m=$work/make n=0
  case $1 in
    premac) for f in "$root"/premac/tests/e2e/*/*.[ch] "$root"/parsel/tests/e2e/corpus/*.c; do
              cp "$f" "$dir/$((n++))-$(basename "$f")"; done ;;
    parsel) for f in "$root"/parsel/tests/e2e/*/*.pre; do cp "$f" "$dir/$((n++)).pre"; done
            for f in "$root"/parsel/tests/e2e/corpus/*.c; do
              gcc -E -I"$root/parsel/tests/e2e/corpus" "$f" > "$dir/$((n++)).pre" 2>/dev/null; done ;;
    mnemor) for f in "$root"/*/tests/*/*.as "$root"/*/tests/e2e/*/*.as; do
              [ -f "$f" ] && cp "$f" "$dir/$((n++)).as"; done ;;
    emitor) # Intermediate files of the cases and of the parser run on its cases' sources, and
            # a library of each case's files.
            for f in $(find "$root" -path "$build" -prune -o -path '*/tests/*' -name '*.parsel' -print); do
              cp "$f" "$dir/$((n++)).parsel"; done
            for f in "$root"/parsel/tests/e2e/*/*.pre; do
              "$bin/parsel" -E1 "$f" "$dir/$((n++)).parsel" >/dev/null 2>&1 || rm -f "$dir/$((n - 1)).parsel"; done
            for d in "$root"/*/tests/e2e/*/; do
              ls "$d"*.parsel >/dev/null 2>&1 || continue
              "$bin/shelvor" r "$dir/$((n++)).lpp" "$d"*.parsel >/dev/null 2>&1
            done ;;
    dump|shelvor|romwrit|blendor|joinor)
      for f in "$root"/*/tests/*/*.as "$root"/*/tests/e2e/*/*.as; do
        [ -f "$f" ] || continue
        "$bin/mnemor" -E1 "$f" -o"$m/$n.obj" >/dev/null 2>&1 && n=$((n + 1))
      done
      case $1 in
        dump|romwrit) cp "$m"/*.obj "$dir"/ ;;
        shelvor|joinor) for o in "$m"/*.obj; do "$bin/shelvor" r "$dir/$(basename "$o" .obj).lib" "$o" >/dev/null 2>&1; done
                 cp "$m"/*.obj "$dir"/
                 # The linker's own described objects: damaged records and placements.
                 [ "$1" = joinor ] && for d in "$root"/joinor/tests/e2e/*/*.desc; do
                   python3 "$root/joinor/tests/mkobj.py" "$dir/$((n++))-desc.obj" < "$d" >/dev/null 2>&1
                 done ;;
        blendor) for o in "$m"/*.obj; do "$bin/romwrit" -J "$o" "$dir/$(basename "$o" .obj).hex" >/dev/null 2>&1; done
                 find "$root" -path '*/tests/*' -name '*.hex' -exec sh -c 'cp "$1" "$2/$(echo "$1" | cksum | cut -d" " -f1).hex"' _ {} "$dir" \; ;;
      esac ;;
    xindex) # The parser's cross-reference records of its cases' sources.
            for f in "$root"/parsel/tests/e2e/*/*.pre; do
              "$bin/parsel" -E1 -c"$dir/$n.crf" "$f" /dev/null >/dev/null 2>&1; [ -s "$dir/$n.crf" ] && n=$((n + 1))
            done
            rm -f "$dir/$n.crf" ;;
    qelc) # Link maps of the cases (first byte 2: read for --memmap with every summary) and
          # USB descriptor sources (first byte 1).
          for f in $(find "$root" -path "$build" -prune -o -path '*/tests/*' -name '*.map' -print); do
            { printf '\2'; cat "$f"; } > "$dir/$((n++)).map"; done
          for f in "$root"/qelc/tests/e2e/*/*.usb; do { printf '\1'; cat "$f"; } > "$dir/$((n++)).usb"; done
          # Command lines (first byte 4, one word a line), and with an option file for the
          # code generator after an empty line (first byte 12).
          for words in '--chip=Q14A x.c' '--chip=Q14EA -V --rom=default,3000-3FFF --ram=default,-F0-FF x.c' \
                       '--chip=Q12A --opt=speed --summary=mem,class --output=elf,cod x.c y.c x.c' \
                       '--chip=Q14A -C --runtime=default,-keep --checksum=0-FF@100 --fill=0x3FFF x.as' \
                       '--chip=Q14A --msgdisable=1296 -E+errors --warn=-3 --char=unsigned --double=32 x.c'; do
            printf '\4%s\n' "$words" | tr ' ' '\n' > "$dir/$((n++)).cmd"
          done
          printf '\14--chip=Q14A\n-V\nx.c\n\n-A\n-Ox.as\n-w9\n' > "$dir/$((n++)).cmd" ;;
    symvert) # The files of its cases, each after the byte that makes the target read it
             # as its kind: own symbol file 0, debug-symbol file 1, HEX 2, ELF 0x40 (octal 100):
             # the ELF files of the ELF cases' models, and a host compiler's object when it makes one.
             for kind in sym:0 sdb:1 hex:2; do
               for f in "$root"/symvert/tests/e2e/*/*."${kind%:*}"; do
                 { printf "\\${kind#*:}"; cat "$f"; } > "$dir/$((n++)).${kind%:*}"; done
             done
             for d in "$root"/symvert/tests/e2e/elf_*/; do
               [ -f "$d/x.sym" ] || continue
               (cd "$d" && "$bin/symvert" -pQ14A x.hex x.sym -oelf "$dir/model.elf" >/dev/null 2>&1) &&
                 { printf '\100'; cat "$dir/model.elf"; } > "$dir/$((n++)).elf"
             done
             for c in "$root"/symvert/tests/e2e/elf_*/*.c; do
               gcc -m32 -gdwarf-2 -gstrict-dwarf -c "$c" -o "$dir/host.o" 2>/dev/null &&
                 { printf '\100'; cat "$dir/host.o"; } > "$dir/$((n++)).elf"
             done
             rm -f "$dir/model.elf" "$dir/host.o" ;;
  esac
  touch "$dir/.made"
  echo "$dir"
}

dictionary() {
  case $1 in
    premac) echo "$root/premac/fuzz/premac.dict" ;;
    parsel) echo "$root/parsel/fuzz/c.dict" ;;
    emitor) echo "$root/emitor/fuzz/ic.dict" ;;
    mnemor) echo "$root/mnemor/fuzz/asm.dict" ;;
    blendor) echo "$root/blendor/fuzz/hex.dict" ;;
  esac
}

# The targets run side by side (FUZZ_PARALLEL at once, the machine's cores by default),
# each for its own time; their summaries print in the targets' order once all have ended.
fuzz_one() {  # fuzz_one <target>: runs it, writes <target>.summary, exits 1 on a finding
  local t=$1 seed_dir dict rc
  seed_dir=$(seeds "$t")
  mkdir -p "$work/corpus/$t" "$work/crashes/$t"
  dict=$(dictionary "$t")
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1 \
    "$work/${t}_fuzz" "$work/corpus/$t" "$seed_dir" ${dict:+-dict="$dict"} -max_total_time="$seconds" \
    -max_len=8192 -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -artifact_prefix="$work/crashes/$t/" \
    -print_final_stats=1 2>"$work/$t.log"
  rc=$?
  {
    echo "== $t: $seconds s"
    grep -E "^stat::number_of_executed_units|^stat::peak_rss" "$work/$t.log"
    [ $rc = 0 ] || { echo "$t: a finding, saved in $work/crashes/$t"; grep -m3 -E "ERROR|SUMMARY" "$work/$t.log"; }
  } > "$work/$t.summary"
  [ $rc = 0 ]
}

# The seeds are made one target at a time: several targets share the made inputs.
for t in "${targets[@]}"; do seeds "$t" >/dev/null; done
parallel=${FUZZ_PARALLEL:-$(nproc)}
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then wait -n; running=$((running - 1)); fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait
status=0
for t in "${targets[@]}"; do
  cat "$work/$t.summary"
  grep -q "a finding" "$work/$t.summary" && status=1
done
exit $status
