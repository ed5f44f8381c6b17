#!/usr/bin/env python3
"""Separate compilation on random programs: each csmith program of difftest.py is split
into a main module and one module compiled on its own (qelc -C), the second half of its
functions, which names the main module's globals as extern; every global and function
loses its "static" so that the two modules can name each other's. The split program is
built and run on qelsim and its result compared with the whole program's.

  split_modules.py --chip Q14A --profile full --seeds 1-200 [--jobs N] [--keep DIR]

With --alone the main module is compiled on its own too and the program linked from the
objects (the main module's build then knows nothing of the other module).

Each seed prints one line: its class (right, WRONG, refused with the message numbers,
hang), or why it was left out (whole: the whole program does not build or run; nosplit:
its text is not in the form the splitter knows). --keep writes the programs that are not
right, each in a folder with prog.c, main.c, mod.c and the build's messages.
"""
import argparse
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import difftest  # noqa: E402

# Messages that only warn: left out of a refusal's list.
WARNINGS = {'208', '290', '346', '355', '359', '497', '520', '750', '751', '757', '758', '765', '766', '908',
            '967', '1230'}


def split(src):
    """(main, module) texts, or None where the program is not in csmith's form."""
    lines = src.split('\n')
    try:
        g0 = lines.index('/* --- GLOBAL VARIABLES --- */')
        f0 = lines.index('/* --- FORWARD DECLARATIONS --- */')
        d0 = lines.index('/* --- FUNCTIONS --- */')
    except ValueError:
        return None
    head, globs, protos, body = lines[:g0], lines[g0 + 1:f0], lines[f0 + 1:d0], lines[d0 + 1:]
    starts = [i for i, l in enumerate(body) if re.match(r'^static .*\bfunc_\d+\(.*\)\s*$', l)]
    mains = [i for i, l in enumerate(body) if re.match(r'^int main', l)]
    if not starts or not mains:
        return None
    funcs = list(zip(starts, starts[1:] + [mains[0]]))
    moved = funcs[len(funcs) // 2:]
    externs = []
    for g in globs:
        if not g.startswith('static '):
            if g.strip() and not g.startswith('/*'):
                return None
            continue
        g = re.sub(r'/\*[^*]*\*/\s*$', '', g).rstrip()
        if not g.endswith(';'):
            return None
        externs.append('extern ' + re.sub(r'\s*=.*;$', ';', g[len('static '):]))
    public = lambda l: re.sub(r'^static (.*\bfunc_\d+\()', r'\1', l)
    kept = [public(l) for i, l in enumerate(body) if not any(s <= i < e for s, e in moved)]
    taken = [public(l) for i, l in enumerate(body) if any(s <= i < e for s, e in moved)]
    protos = [re.sub(r'^static ', '', p) for p in protos]
    result = 'volatile unsigned long result;'
    module_head = ['extern ' + l if l.startswith(result) else l for l in head]
    main = head + [re.sub(r'^static ', '', g) for g in globs] + protos + kept
    return '\n'.join(main), '\n'.join(module_head + externs + protos + taken)


def run(cmd, cwd, timeout):
    try:
        p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout, text=True)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        return None, 'timed out'


def build_and_run(work, chip, tree, sim, sources, alone=False):
    """('ok', result) or (class, detail): the last source holds main, the others are
    compiled on their own first (with alone, the main module as well, linked from the
    objects)."""
    qelc = [os.path.join(tree, 'bin', 'qelc'), '-Q', '--chip=' + chip, '--output=-ncof']
    apart = sources if alone else sources[:-1]
    for s in apart:
        status, text = run(qelc + ['-C', s], work, difftest.TIMEOUTS['qelc'])
        if status != 0:
            return 'refused', text
    objects = [os.path.splitext(s)[0] + '.obj' for s in apart]
    base = os.path.splitext(sources[-1])[0]
    linked = ['-O' + base + '.hex'] + objects[-1:] + objects[:-1] if alone else [sources[-1]] + objects
    status, text = run(qelc + linked, work, difftest.TIMEOUTS['qelc'])
    if status != 0:
        return 'refused', text
    status, out = run([sim, '--chip=' + chip, '--sym=%s.sym' % base, '--cycles=20000000', '--dump=_result:4',
                       base + '.hex'], work, difftest.TIMEOUTS['qelsim'])
    m = re.search(r'^_result = (0x[0-9A-F]+)$', out or '', re.M)
    return ('ok', m.group(1)) if status == 0 and m else ('hang', (out or '').strip()[-200:])


def messages(text):
    return ' '.join(sorted(set(re.findall(r'\((\d+)\)', text)) - WARNINGS, key=int))


def job(args):
    chip, profile, seed, opts = args
    work = tempfile.mkdtemp(prefix='split-%s-%d-' % (profile, seed), dir=opts['workdir'])
    try:
        if difftest.generate(profile, seed, os.path.join(work, 'prog.c'), work, False):
            return seed, 'dropped', ''
        with open(os.path.join(work, 'prog.c')) as f:
            parts = split(f.read())
        if not parts:
            return seed, 'nosplit', ''
        whole = build_and_run(work, chip, opts['tree'], opts['sim'], ['prog.c'])
        if whole[0] != 'ok':
            return seed, 'whole', whole[0]
        for name, text in zip(('main.c', 'mod.c'), parts):
            with open(os.path.join(work, name), 'w') as f:
                f.write(text)
        got = build_and_run(work, chip, opts['tree'], opts['sim'], ['mod.c', 'main.c'], opts['alone'])
        if got == whole:
            return seed, 'right', whole[1]
        cls = 'WRONG' if got[0] == 'ok' else got[0]
        detail = ('result %s, whole %s' % (got[1], whole[1]) if got[0] == 'ok'
                  else messages(got[1]) if got[0] == 'refused' else got[1])
        if opts['keep']:
            folder = os.path.join(opts['keep'], '%s-%s-%s-%d' % (cls, chip, profile, seed))
            os.makedirs(folder, exist_ok=True)
            for name in ('prog.c', 'main.c', 'mod.c'):
                shutil.copy(os.path.join(work, name), folder)
            with open(os.path.join(folder, 'build.txt'), 'w') as f:
                f.write(got[1])
        return seed, cls, detail
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    a = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    a.add_argument('--chip', default='Q14A')
    a.add_argument('--profile', default='full', choices=sorted(difftest.PROFILES))
    a.add_argument('--seeds', default='1-100')
    a.add_argument('--jobs', type=int, default=1)
    a.add_argument('--keep', default='')
    a.add_argument('--tree', default=os.path.join(difftest.REPO, 'build'))
    a.add_argument('--alone', action='store_true', help='the main module compiled on its own too')
    a = a.parse_args()
    opts = {'tree': os.path.abspath(a.tree), 'sim': os.path.join(os.path.abspath(a.tree), 'tests', 'qelsim'),
            'keep': a.keep, 'workdir': tempfile.gettempdir(), 'alone': a.alone}
    jobs = [(a.chip, a.profile, s, opts) for s in difftest.parse_seeds(a.seeds)]
    counts = {}
    with multiprocessing.Pool(a.jobs) as pool:
        for seed, cls, detail in pool.imap(job, jobs):
            counts[cls] = counts.get(cls, 0) + 1
            print(seed, cls, detail, flush=True)
    print(' '.join('%s %d' % c for c in sorted(counts.items())))
    return 1 if counts.get('WRONG') or counts.get('hang') else 0


if __name__ == '__main__':
    sys.exit(main())
