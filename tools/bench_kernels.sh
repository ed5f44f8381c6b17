#!/usr/bin/env bash
# Code size of the public benchmark: builds every kernel of the benchmark folder with qelc
# for a chip, runs the image on qelsim and prints, per kernel, whether it built, its
# result against the expected one, its program words and RAM bytes against the budgets.
#
#   bench_kernels.sh [<bench folder> [<install tree> [<chip>]]]
#       (defaults: ../shared/bench beside the project, build, Q14A)
# Program words: every word address of the HEX image below 2000h. RAM: the bytes the
# assembly reserves in data-memory psects (objects, frames, temporaries).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$(cd "${1:-$root/../shared/bench}" && pwd)
tree=$(cd "${2:-$root/build}" && pwd)
chip=${3:-Q14A}
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QELC_REGISTRY=/nonexistent/registry
printf '%-10s %-8s %8s %8s %6s/%-6s %5s/%-5s\n' kernel build result expected words budget ram budget
for src in "$bench"/*.c; do
  k=$(basename "$src" .c)
  mkdir -p "$work/$k" && cd "$work/$k"
  cp "$src" .
  read -r expected budget_words budget_ram < <(python3 -c "
import json,sys; e=json.load(open('$bench/expected.json'))['$k']; print(e['result'], e['budget_words'], e['budget_ram'])")
  if ! "$tree/bin/qelc" --chip="$chip" --output=-ncof "$k.c" > build.log 2>&1; then
    printf '%-10s %-8s %8s %8s %6s/%-6s %5s/%-5s  (%s)\n' "$k" failed - "$expected" - "$budget_words" - "$budget_ram" \
      "$(grep -o '([0-9]*)' build.log | sort | uniq -c | sort -rn | head -3 | tr -s ' ' | tr '\n' ' ')"
    continue
  fi
  result=$("$tree/tests/qelsim" --chip="$chip" --sym="$k.sym" --cycles=2000000 --dump=_result:2 "$k.hex" 2>/dev/null |
    sed -n 's/^_result = 0x\([0-9A-F]*\)$/\1/p')
  result=$((16#${result:-0}))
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
  ram=$(python3 - "$k.as" <<'PY'
import re,sys
ram=0; space1=False; flags={}
for line in open(sys.argv[1]):
    m=re.match(r'\s*psect\s+(\w+)(,(.*))?',line)
    if m:
        if m.group(3) is not None: flags[m.group(1)]=m.group(3)
        space1='space=1' in flags.get(m.group(1),'')
        continue
    m=re.match(r'\s*ds\s+(\d+)',line)
    if m and space1: ram+=int(m.group(1))
    m=re.match(r'\s*DABS\s+1,\d+,(\d+)',line)
    if m: ram+=int(m.group(1))
print(ram)
PY
)
  printf '%-10s %-8s %8s %8s %6s/%-6s %5s/%-5s\n' "$k" ok "$result" "$expected" "$words" "$budget_words" "$ram" "$budget_ram"
done
