#!/usr/bin/env bash
# The jump tables of switch_tables.c with straight-line padding functions in front, so
# that the code spans program pages (each line calls the multiplication helper, which a
# product by 3 or 5 would not): runs it against the host (run_c_program.sh) and checks
# in the symbol file that the placement really tests what it should: a table that crosses
# a 256-word boundary (the index addition carries into PCLATH) and a table on another
# page than every function that jumps through it.
#
#   run_switch_pages.sh <install tree> <qelsim> <chip>
set -u
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$1" && pwd) sim=$2 chip=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/qelc-swpages.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 - "$here/programs/switch_tables.c" "$work/prog.c" <<'PY'
import sys
src = open(sys.argv[1]).read()
pads = []
for n in range(7):
    body = "\n".join(f"  pad_sink = pad_sink * 7 + {k + n};" for k in range(60))
    pads.append(f"void pad{n}(void)\n{{\n{body}\n}}\n")
src = src.replace("unsigned char v;\n", "unsigned char v;\nunsigned char pad_sink;\n" + "\n".join(pads), 1)
src = src.replace("  v = 0;\n", "  " + " ".join(f"pad{n}();" for n in range(7)) + "\n  v = 0;\n", 1)
src = src.replace("miss:2 */", "miss:2 pad_sink:1 */", 1)
open(sys.argv[2], "w").write(src)
PY
bash "$here/run_c_program.sh" "$work/prog.c" "$tree" "$sim" "$chip" || exit 1
cd "$work"
PATH="$tree/bin:$PATH" QELC_REGISTRY=/nonexistent/registry TEMP="$work" TMP="$work" \
  qelc --chip="$chip" --output=-ncof prog.c > build.log 2>&1 || { cat build.log; exit 1; }
python3 - prog.sym <<'PY' || exit 1
import sys
tables, switchers = [], []
for line in open(sys.argv[1]):
    f = line.split()
    if len(f) >= 4 and f[0].startswith("swtext") and f[3] == "CODE":
        tables.append((f[0], int(f[1], 16), int(f[2], 16)))
    if len(f) >= 2 and f[0] in ("_dense", "_high", "_around", "_every"):
        switchers.append(int(f[1], 16))
crossing = [t for t in tables if t[1] >> 8 != t[2] >> 8]
far = [t for t in tables if all(t[1] >> 11 != s >> 11 and t[2] >> 11 != s >> 11 for s in switchers)]
print("tables:", ", ".join(f"{n} {lo:X}h-{hi:X}h" for n, lo, hi in tables))
print("switch functions at:", ", ".join(f"{s:X}h" for s in switchers))
if not crossing: sys.exit("no table crosses a 256-word boundary")
if not far: sys.exit("no table lies on another page than the switch functions")
PY
