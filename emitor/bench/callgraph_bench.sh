#!/bin/sh
# Generates a program of about 5,000 lines and several hundred functions, each calling
# the functions of the layer below it (a deep and wide call graph), compiles it with
# parsel and prints the time and peak memory of emitor on it.
#   callgraph_bench.sh [build dir] [functions]
set -e
build=${1:-build}
count=${2:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$count" 'BEGIN {
  for (i = 0; i < n; i++) printf "int f%d(int x);\n", i
  for (i = n - 1; i >= 0; i--) {
    printf "int f%d(int x)\n{\n\tint a = x + %d;\n\tint b = a * 3;\n", i, i
    for (j = 1; j <= 3; j++) if (i + j < n) printf "\ta += f%d(b);\n", i + j
    printf "\tb = a - b;\n\tif (b > 10)\n\t\tb = 10;\n\treturn a + b;\n}\n"
  }
  print "int r;\nvoid main(void)\n{\n\tr = f0(1);\n}"
}' > "$work/bench.c"
echo "$(wc -l < "$work/bench.c") lines, $count functions"
"$build/bin/parsel" "$work/bench.c" > "$work/bench.parsel"
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v "$build/bin/emitor" -A"$work/bench.as" "$work/bench.parsel" 2> "$work/time.txt" || true
  grep -E "Elapsed|Maximum resident|Exit status" "$work/time.txt"
else
  time "$build/bin/emitor" -A"$work/bench.as" "$work/bench.parsel"
fi
