#!/usr/bin/env bash
# The simulator's speed: a QEL14 loop of byte arithmetic, banked and indirect accesses,
# skips and calls, assembled and linked by the toolchain, run until a cycle limit.
# Prints simulated instructions per second of CPU time.
#
#   bench.sh [<install tree> [<cycles>]]     (default: build, 500000000)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$here/../../build}" && pwd)
cycles=${2:-500000000}
work=$(mktemp -d "${TMPDIR:-/tmp}/qelsim-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
export PATH="$tree/bin:$PATH" QELC_REGISTRY=/nonexistent/registry
cat > bench.as <<'ASM'
	processor	Q14A
	global	main
INDF	equ	0
STATUS	equ	3
FSR	equ	4
	psect	reset_vec,class=CODE,delta=2
	ljmp	main
	psect	maintext,class=CODE,delta=2
main:
	clrf	_a
	clrf	_b
	movlw	low(_buf)
	movwf	FSR
outer:
	movlw	64
	movwf	_n
inner:
	movf	_a,w
	addwf	_b,f
	rlf	_b,w
	xorwf	INDF,f
	incf	FSR,f
	call	step
	decfsz	_n,f
	goto	inner
	banksel	_far
	incf	_far&7Fh,f
	banksel	_a
	movlw	low(_buf)
	movwf	FSR
	goto	outer
step:
	incf	_a,f
	btfsc	_a,7
	clrf	_a
	return
	psect	bss,class=BANK0,space=1
_a:	ds	1
_b:	ds	1
_n:	ds	1
_buf:	ds	64
	psect	bss1,class=BANK1,space=1
_far:	ds	1
	end	main
ASM
mnemor -E1 --chip=Q14A -oframe.obj "$here/link/Q14A.as" && mnemor -E1 --chip=Q14A bench.as
# shellcheck disable=SC2046
joinor -E1 -Cs -h+l.sym -z -QQ14A -ol.obj -Ml.map $(cat "$here/link/Q14A") frame.obj bench.obj
romwrit -J l.obj bench.hex
# CPU time of the run, not wall time: the machine is shared.
python3 - "$tree/tests/qelsim" "$cycles" <<'PY'
import resource, subprocess, sys, time
sim, cycles = sys.argv[1], sys.argv[2]
wall = time.time()
p = subprocess.run([sim, '--chip=Q14A', '--cycles=' + cycles, 'bench.hex'], capture_output=True, text=True)
wall = time.time() - wall
if p.returncode != 2:
    sys.exit(p.stdout + p.stderr)
use = resource.getrusage(resource.RUSAGE_CHILDREN)
cpu = use.ru_utime + use.ru_stime
n = int(next(l for l in p.stdout.splitlines() if l.startswith('instructions: ')).split()[1])
print(f'{n} instructions in {cpu:.2f} s of CPU ({wall:.2f} s wall): '
      f'{n / cpu / 1e6:.0f} million simulated instructions per second')
PY
