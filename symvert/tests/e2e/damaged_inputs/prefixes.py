"""Runs symvert on every prefix of a valid file and sums up: crashes (a status above 1)
and prefixes cut inside a line that got no numbered message. A prefix that ends at the
end of a line may be a valid shorter file and is only checked for crashes.

    prefixes.py <file>          (a .sdb file is read through a symbol file naming x.obj)
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.environ['QELC_SOURCE'], 'tests'))
from parallel_runs import run_each  # noqa: E402

path = sys.argv[1]
data = open(path, 'rb').read()
ext = path.rsplit('.', 1)[1]
numbered = re.compile(rb'\(\d+\)')
jobs = []
for i in range(1, len(data)):
    prefix = data[:i]
    if ext == 'sdb':
        files = {'s/x.sdb': prefix, 's/module.sym': b'x.obj\n'}
        jobs.append((files, ['symvert', '-E1', '-iquorvane', 'module.sym', '-oquorvane', 'out.sym'], 's'))
    else:
        jobs.append(({'p.' + ext: prefix}, ['symvert', '-E1', 'p.' + ext, '-oquorvane', 'out.sym'], ''))
crashes = silent = 0
for i, (status, err) in enumerate(run_each(jobs), start=1):
    if status < 0 or status > 1:
        crashes += 1
        print(f'{path}: prefix of {i} bytes: status {status}', file=sys.stderr)
    at_line_end = data[i - 1:i] == b'\n' or data[i:i + 1] == b'\n'
    if ext != 'sdb' and not at_line_end and not numbered.search(err):
        silent += 1
        print(f'{path}: prefix of {i} bytes: no message', file=sys.stderr)
print(f'{path}: {len(data) - 1} prefixes, {crashes} crashes, {silent} cut inside a line without a message')
