#!/usr/bin/env python3
"""Reduces a program that difftest.py kept (its first lines name the chip and the
symptom) with creduce, keeping the symptom and the program's validity (difftest.py
--interesting: no dangerous warning, no undefined behaviour in the reference, no read of
an unset variable, the same outcome whatever the RAM held).

  reduce.py <kept program.c> [-o reduced.c] [--tree build] [--jobs 4] [--timeout 1800]
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('program')
    ap.add_argument('-o', '--output', help='the reduced program (default <program>.reduced.c)')
    ap.add_argument('--tree', default=os.path.join(REPO, 'build'))
    ap.add_argument('--sim', help='qelsim (default <tree>/tests/qelsim)')
    ap.add_argument('--chip', help="the chip (default the kept program's)")
    ap.add_argument('--symptom', help="what must stay (default the kept program's)")
    ap.add_argument('--jobs', type=int, default=4)
    ap.add_argument('--timeout', type=int, default=1800, help='seconds for the whole reduction')
    a = ap.parse_args()
    if not shutil.which('creduce'):
        sys.exit('reduce: creduce is missing (apt-get install creduce)')
    with open(a.program) as f:
        text = f.read()
    head = re.search(r'/\* difftest: \S+ on (\w+),', text)
    sym = re.search(r'/\* symptom: (.*?) \*/', text)
    chip = a.chip or (head and head.group(1))
    symptom = a.symptom or (sym and sym.group(1))
    if not chip or not symptom:
        sys.exit('reduce: give --chip and --symptom (the program has no difftest header)')
    tree = os.path.abspath(a.tree)
    sim = os.path.abspath(a.sim or os.path.join(tree, 'tests', 'qelsim'))
    work = tempfile.mkdtemp(prefix='reduce-')
    try:
        # The header lines go: creduce would only spend time on them.
        body = re.sub(r'^/\* (difftest|symptom): .*\*/\n', '', text, flags=re.M)
        prog = os.path.join(work, 'prog.c')
        with open(prog, 'w') as f:
            f.write(body)
        test = os.path.join(work, 'test.sh')
        with open(test, 'w') as f:
            f.write('#!/bin/sh\nexec python3 %s --file prog.c --chip %s --tree %s --sim %s --jobs 1 '
                    '--interesting "%s" >/dev/null 2>&1\n'
                    % (os.path.join(HERE, 'difftest.py'), chip, tree, sim, symptom))
        os.chmod(test, 0o755)
        if subprocess.run([test], cwd=work).returncode != 0:
            sys.exit('reduce: the program does not show "%s" on %s (or is not valid)' % (symptom, chip))
        proc = subprocess.Popen(['creduce', '--n', str(a.jobs), '--timeout', '120', test, 'prog.c'],
                                cwd=work, stdout=subprocess.DEVNULL, start_new_session=True)
        try:
            proc.wait(timeout=a.timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
            print('reduce: time is up; keeping the smallest program so far', file=sys.stderr)
        if shutil.which('clang-format'):
            subprocess.run(['clang-format', '-i', '--style={BasedOnStyle: LLVM, ColumnLimit: 100}', 'prog.c'],
                           cwd=work)
        with open(prog) as f:
            reduced = f.read()
        # What the reduced program gives on every chip, for the one who takes it up.
        check = subprocess.run(['python3', os.path.join(HERE, 'difftest.py'), '--file', prog, '--tree', tree,
                                '--sim', sim], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        outcome = re.sub(r'\S*/prog\.c', 'prog.c', check.stdout.strip()).replace('*/', '* /')
        out = a.output or re.sub(r'\.c$', '', a.program) + '.reduced.c'
        with open(out, 'w') as f:
            f.write('/* %s on %s\n%s */\n%s' % (symptom, chip, outcome, reduced))
        print('%s: %d lines' % (out, reduced.count('\n')))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
