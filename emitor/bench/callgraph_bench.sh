#!/usr/bin/env bash
# The whole-program stage on generated programs: each has several hundred functions, each
# calling functions of the layer below it (a wide call graph, six layers deep), about twelve
# lines per function. Every program is compiled with parsel, then emitor's time and peak
# memory are printed, with the memory per source line, so that the growth from one size
# to the next shows. Then chains of calls (main -> c0 -> c1 -> ...), as deep as the
# program is long, timed the same way. A benchmark, not a test: it judges nothing.
#   callgraph_bench.sh [build dir] [functions...]     (defaults: build, 450 4500)
# CHAIN="<functions>..." sets the chains' lengths (default 4000 20000; empty: none).
set -e
build=${1:-build}
[ $# -gt 0 ] && shift
counts=${*:-450 4500}
work=$(mktemp -d)
# The chip record and memory spaces the driver gives emitor for Q14EA.
chip=$(cat "$(dirname "$0")/../tests/e2e/rom_tables_enhanced/chip.args")
trap 'rm -rf "$work"' EXIT
# Seconds are processor time (user + system), which a busy machine changes less than the
# elapsed time.
# "-F" is the printf-feature run: it reads the program, rewrites every function and
# solves the pointers, and stops before the call graph's layout, the placement and the
# code; the rest of the whole-program stage is the difference to the full run.
printf '%8s %10s %9s %9s %8s %12s %12s\n' lines functions seconds "peak KB" "KB/line" "-F seconds" "-F peak KB"
for count in $counts; do
  # Six layers of functions; each calls three of the layer below and main calls every
  # function of the top layer: wide, and as deep as the chip's hardware stack allows.
  awk -v n="$count" 'BEGIN {
    layers = 6; per = int(n / layers)
    for (i = 0; i < layers * per; i++) printf "int f%d(int x);\n", i
    for (i = layers * per - 1; i >= 0; i--) {
      layer = int(i / per)
      printf "int f%d(int x)\n{\n\tint a = x + %d;\n\tint b = a ^ 3;\n", i, i
      if (layer + 1 < layers)
        for (j = 0; j < 3; j++) printf "\ta += f%d(b);\n", (layer + 1) * per + (i * 3 + j) % per
      printf "\tb = a - b;\n\tif (b > 10)\n\t\tb = 10;\n\treturn a + b;\n}\n"
    }
    print "int r;\nvoid main(void)\n{"
    for (i = 0; i < per; i++) printf "\tr += f%d(r);\n", i
    print "}"
  }' > "$work/bench.c"
  lines=$(wc -l < "$work/bench.c")
  "$build/bin/parsel" "$work/bench.c" > "$work/bench.parsel"
  /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$build/bin/emitor" -Og9s $chip -A"$work/bench.as" "$work/bench.parsel" \
    > "$work/emitor.log" 2>&1 || true
  read -r user system peak < "$work/time.txt"
  seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
  /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$build/bin/emitor" -Og9s $chip -F -A"$work/features" \
    "$work/bench.parsel" > "$work/emitor.log" 2>&1 || true
  read -r user system read_peak < "$work/time.txt"
  read_seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
  printf '%8s %10s %9s %9s %8s %12s %12s\n' "$lines" "$count" "$seconds" "$peak" \
    "$(awk -v k="$peak" -v l="$lines" 'BEGIN { printf "%.2f", k / l }')" "$read_seconds" "$read_peak"
done

# A chain of calls: every function calls the next. The chip's hardware stack and RAM
# cannot hold it, so the stack-depth check is left off (the chip record's last field)
# and the run ends at the layout with message 1358 once the frames' size is known:
# what is timed is reading, rewriting, the call graph and the layout of a deep graph.
chains=${CHAIN-4000 20000}
[ -n "$chains" ] || exit 0
chain_chip=$(printf '%s\n' $chip | sed 's/^\(-PQELCP.*\),1$/\1,0/')
printf '%8s %10s %9s %9s %8s\n' lines chain seconds "peak KB" "KB/line"
for count in $chains; do
  # Callees first: no prototypes, so parsel's symbol table holds one function at a time
  # besides the file-scope names.
  awk -v n="$count" 'BEGIN {
    for (i = n - 1; i >= 0; i--) {
      printf "int c%d(int x)\n{\n\tint a = x + %d;\n", i, i
      if (i + 1 < n) printf "\ta += c%d(a);\n", i + 1
      printf "\treturn a;\n}\n"
    }
    print "int r;\nvoid main(void)\n{\n\tr = c0(r);\n}"
  }' > "$work/chain.c"
  lines=$(wc -l < "$work/chain.c")
  "$build/bin/parsel" "$work/chain.c" > "$work/chain.parsel"
  /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$build/bin/emitor" -Og9s $chain_chip -A"$work/chain.as" \
    "$work/chain.parsel" > "$work/emitor.log" 2>&1 || true
  # time puts a line of the exit status first
  read -r user system peak < <(tail -n 1 "$work/time.txt")
  seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
  printf '%8s %10s %9s %9s %8s\n' "$lines" "$count" "$seconds" "$peak" \
    "$(awk -v k="$peak" -v l="$lines" 'BEGIN { printf "%.2f", k / l }')"
done
