"""Runs symvert on prefixes and on randomly damaged copies of a valid file, forcing the
file's format, and sums up: crashes or hangs (a status above 1, a signal, a time-out) and
prefixes cut inside a record that got no numbered message.

    damage.py <file> <key> <dump|read|both> [record | whole=<n>]

"record": the file is made of OMF-51 framed records (a Holtek 0xCB marker is passed
over); a prefix that ends between two records may be a valid shorter file and is only
checked for crashes. "whole=<n>": what is run needs only the first n bytes, so longer
prefixes are only checked for crashes.
"""
import os
import random
import re
import sys

sys.path.insert(0, os.path.join(os.environ['QELC_SOURCE'], 'tests'))
from parallel_runs import run_each  # noqa: E402

path, key, mode = sys.argv[1:4]
records = len(sys.argv) > 4 and sys.argv[4] == 'record'
whole = int(sys.argv[4][6:]) if len(sys.argv) > 4 and sys.argv[4].startswith('whole=') else 0
data = open(path, 'rb').read()
ext = path.rsplit('.', 1)[1]
numbered = re.compile(rb'\(\d+\)')


def boundaries():
    ends, at = {0, len(data)}, 0
    while at + 3 <= len(data):
        if data[at] == 0xCB:
            at += 4
            ends.add(at)
            continue
        at += 3 + (data[at + 1] | data[at + 2] << 8)
        ends.add(at)
    return ends


def commands():
    """The runs asked for, over the file p.<ext>."""
    runs = []
    if mode in ('dump', 'both'):
        runs.append(['symvert', '-E1', '-i' + key, '-d', 'p.' + ext])
    if mode in ('read', 'both'):
        runs.append(['symvert', '-E1', '-i' + key, 'p.' + ext, '-oquorvane', 'out.sym'])
    return runs


def run(contents):
    """Status and standard error of each run asked for, per content, in order."""
    jobs = [({'p.' + ext: c}, args, '') for c in contents for args in commands()]
    results = run_each(jobs, timeout=20)
    n = len(commands())
    return [results[i:i + n] for i in range(0, len(results), n)]


ends = boundaries() if records else {0, len(data)}
if whole:
    ends |= set(range(whole, len(data) + 1))
step = max(1, len(data) // 150)
lengths = sorted(set(range(1, min(len(data), 64))) | set(range(1, len(data), step)) |
                 set(range(max(1, len(data) - 64), len(data))))
crashes = silent = 0
for n, results in zip(lengths, run([data[:n] for n in lengths])):
    for status, err in results:
        if status < 0 or status > 1:
            crashes += 1
            print(f'{path}: prefix of {n} bytes: status {status}', file=sys.stderr)
        if n not in ends and not numbered.search(err):
            silent += 1
            print(f'{path}: prefix of {n} bytes: no message', file=sys.stderr)
rng = random.Random(36)
copies = []
for i in range(30):
    damaged = bytearray(data)
    for _ in range(rng.randint(1, 3)):
        damaged[rng.randrange(len(damaged))] = rng.randrange(256)
    copies.append(bytes(damaged))
for i, results in enumerate(run(copies)):
    for status, err in results:
        if status < 0 or status > 1:
            crashes += 1
            print(f'{path}: damaged copy {i}: status {status}', file=sys.stderr)
print(f'{path}: {len(lengths)} prefixes, 30 damaged copies, {crashes} crashes, {silent} cut inside a record without a message')
