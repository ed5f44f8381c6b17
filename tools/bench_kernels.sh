#!/usr/bin/env bash
# Code size of the public benchmark: builds every kernel of the benchmark folder with qelc
# for a chip, runs the image on qelsim and prints, per kernel, whether it built, its
# result against the expected one, the cycles until it reached its final loop, its
# program words and RAM bytes against the budgets, and the ratios of all three to their
# budgets (the cycle budget holds for Q14A). A benchmark, not a test: it judges no time.
#
#   bench_kernels.sh [<bench folder> [<install tree> [<chip>]]]
#       (defaults: ../shared/bench beside the project, build, Q14A)
# Program words: every word address of the HEX image below 2000h. RAM: the data space
# that the driver's memory summary gives as used (objects, frames, temporaries).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$(cd "${1:-$root/../shared/bench}" && pwd)
tree=$(cd "${2:-$root/build}" && pwd)
chip=${3:-Q14A}
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QELC_REGISTRY=/nonexistent/registry
printf '%-10s %-6s %-6s %7s %7s %8s/%-8s %6s/%-6s %5s/%-5s %5s %5s %5s\n' kernel chip build result expected cycles budget words budget ram budget c% w% r%
for src in "$bench"/*.c; do
  k=$(basename "$src" .c)
  mkdir -p "$work/$k" && cd "$work/$k"
  cp "$src" .
  read -r expected budget_words budget_ram budget_cycles < <(python3 -c "
import json,sys; e=json.load(open('$bench/expected.json'))['$k']; print(e['result'], e['budget_words'], e['budget_ram'], e.get('budget_cycles', '-'))")
  if ! "$tree/bin/qelc" --chip="$chip" --output=-ncof "$k.c" > build.log 2>&1; then
    printf '%-10s %-6s %-6s %7s %7s %8s/%-8s %6s/%-6s %5s/%-5s  (%s)\n' "$k" "$chip" failed - "$expected" - "$budget_cycles" - "$budget_words" - "$budget_ram" \
      "$(grep -o '([0-9]*)' build.log | sort | uniq -c | sort -rn | head -3 | tr -s ' ' | tr '\n' ' ')"
    continue
  fi
  "$tree/tests/qelsim" --chip="$chip" --sym="$k.sym" --cycles=2000000 --dump=_result:2 "$k.hex" > sim.out 2>/dev/null
  result=$(sed -n 's/^_result = 0x\([0-9A-F]*\)$/\1/p' sim.out)
  result=$((16#${result:-0}))
  cycles=$(sed -n 's/^cycles: *\([0-9]*\)$/\1/p' sim.out)
  words=$(python3 - "$k.hex" <<'PY'
import sys
words=set(); base=0
for line in open(sys.argv[1]):
    line=line.strip()
    if not line.startswith(':'): continue
    b=bytes.fromhex(line[1:]); n,addr,kind=b[0],(b[1]<<8)|b[2],b[3]
    if kind==4: base=((b[4]<<8)|b[5])<<16
    if kind==0:
        for i in range(n): 
            a=(base+addr+i)//2
            if a<0x2000: words.add(a)
print(len(words))
PY
)
  ram=$(sed -n 's/^ *Data space *used *[0-9A-Fa-f]*h *( *\([0-9]*\)).*/\1/p' build.log | head -1)
  verdict=ok
  [ "$result" = "$expected" ] || verdict=wrong
  cycle_ratio=-
  [ -n "${cycles:-}" ] && [ "$budget_cycles" != - ] && cycle_ratio=$((100 * cycles / budget_cycles))
  printf '%-10s %-6s %-6s %7s %7s %8s/%-8s %6s/%-6s %5s/%-5s %5s %5s %5s\n' "$k" "$chip" "$verdict" "$result" "$expected" "${cycles:--}" \
    "$budget_cycles" "$words" "$budget_words" "$ram" "$budget_ram" "$cycle_ratio" "$((100 * words / budget_words))" "$((100 * ${ram:-0} / budget_ram))"
done
