#!/usr/bin/env bash
# Builds the parser's fuzz target with clang and runs it, seeded with the fixtures of the
# parser's end-to-end tests (the .c files of the corpus through the host preprocessor).
#
#   parsel/fuzz/run.sh [seconds [build folder [libFuzzer options...]]]
#
# for example "parsel/fuzz/run.sh 600 build-fuzz -fork=7" for ten minutes on seven cores.
# Inputs that crash, hang or exhaust memory land in <build>/fuzz/crashes; add each one,
# once fixed, to parsel/tests/e2e/fuzz_regressions.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
build=${2:-$root/build-fuzz}
shift $(( $# < 2 ? $# : 2 ))
cmake -S "$root" -B "$build" -DQELC_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target parsel_fuzz qelc_data -j8 >/dev/null

work=$build/fuzz
mkdir -p "$work/seeds" "$work/corpus" "$work/crashes"
for f in "$root"/parsel/tests/e2e/*/*.pre; do
  case_name=$(basename "$(dirname "$f")")
  cp "$f" "$work/seeds/$case_name-$(basename "$f")"
done
for f in "$root"/parsel/tests/e2e/corpus/*.c; do
  gcc -E -I"$root/parsel/tests/e2e/corpus" "$f" > "$work/seeds/corpus-$(basename "$f" .c).pre"
done

ASAN_OPTIONS=detect_leaks=0 "$work/parsel_fuzz" "$work/corpus" "$work/seeds" -dict="$root/parsel/fuzz/c.dict" \
  -max_total_time="$seconds" -max_len=8192 -detect_leaks=0 -rss_limit_mb=4096 \
  -timeout=10 -ignore_timeouts=0 -ignore_ooms=0 -artifact_prefix="$work/crashes/" -print_final_stats=1 "$@"
