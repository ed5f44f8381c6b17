#!/usr/bin/env bash
# Compile speed: generated C programs (tools/gen_c_program.py) of the given numbers of
# lines built from source to HEX through the real programs, with the total process time
# (user + system, of the driver and every pass it runs) per build. A benchmark, not a
# test: it prints figures and judges nothing.
#
#   compile_speed.sh [<install tree> [<lines>...]]     (defaults: build, 5000 50000)
#
# The chip is Q14EA with program memory extended to 32K words (--rom=default,2000-7FFF),
# the most that its 15-bit program counter reaches; a program of every size is built in
# three forms:
#   all    every function called, so every function is compiled to code; past what the
#          memory holds the link reports the overflow (the time is still of every pass)
#   lean   every function compiled, each a documented routine of a few instructions
#          (gen_c_program.py --lean): half a word of program memory a line, so that
#          50,000 lines still fit and link
#   fits   main calls only as many functions as the smallest program has, the others are
#          read and checked but get no code: the same code from ever more source
# Each build runs RUNS times (default 3) and the median time is printed, as the machine's
# other work changes single runs by a tenth of a second.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "${1:-$root/build}" && pwd)
shift $(($# > 0 ? 1 : 0))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(5000 50000)
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-speed.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QELC_REGISTRY=/nonexistent/registry TEMP="$work" TMP="$work" LC_ALL=C
runs=${RUNS:-3}

# Builds one program; prints "<user+sys seconds> <words or link failure>".
build() {
  local src=$1 dir run status times=()
  dir=$(dirname "$src")
  for ((run = 0; run < runs; run++)); do
    (cd "$dir" && /usr/bin/time -f "%U %S" -o time.txt "$tree/bin/qelc" --chip=Q14EA --rom=default,2000-7FFF \
       --output=-ncof "$(basename "$src")" > build.log 2>&1)
    status=$?
    times+=("$(tail -1 "$dir/time.txt" | awk '{printf "%.2f", $1 + $2}')")
  done
  local seconds words
  seconds=$(printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}')
  words=$(sed -n 's/^ *Program space *used *[0-9A-Fa-f]*h *( *\([0-9]*\)).*/\1/p' "$dir/build.log" | head -1)
  [ "$status" = 0 ] || words="link-fails"
  echo "$seconds ${words:--}"
}

printf '%-7s %-5s %9s %10s %9s\n' lines form functions words seconds
live=0
for lines in "${sizes[@]}"; do
  for form in all lean fits; do
    mkdir -p "$work/$lines-$form"
    src=$work/$lines-$form/prog.c
    if [ "$form" = all ]; then
      python3 "$root/tools/gen_c_program.py" "$lines" > "$src"
    elif [ "$form" = lean ]; then
      python3 "$root/tools/gen_c_program.py" "$lines" --lean > "$src"
    else
      python3 "$root/tools/gen_c_program.py" "$lines" --live "$live" > "$src"
    fi
    functions=$(grep -c '^[a-z].* step[0-9]*(unsigned char x)$' "$src")
    # The smallest program's functions are the live part of every "fits" program.
    [ "$live" = 0 ] && live=$functions
    [ "$form" = fits ] && functions=$live
    read -r seconds words < <(build "$src")
    printf '%-7s %-5s %9s %10s %9s\n' "$(wc -l < "$src")" "$form" "$functions" "$words" "$seconds"
  done
done
