"""Runs symvert on every prefix of a valid file and sums up: crashes (a status above 1)
and prefixes cut inside a line that got no numbered message. A prefix that ends at the
end of a line may be a valid shorter file and is only checked for crashes.

    prefixes.py <file>          (a .sdb file is read through a symbol file naming x.obj)
"""
import os
import re
import subprocess
import sys

path = sys.argv[1]
data = open(path, 'rb').read()
ext = path.rsplit('.', 1)[1]
numbered = re.compile(rb'\(\d+\)')
crashes = silent = 0
for i in range(1, len(data)):
    prefix = data[:i]
    if ext == 'sdb':
        os.makedirs('s', exist_ok=True)
        open('s/x.sdb', 'wb').write(prefix)
        open('s/module.sym', 'w').write('x.obj\n')
        args, cwd = ['symvert', '-E1', '-iquorvane', 'module.sym', '-oquorvane', 'out.sym'], 's'
    else:
        open('p.' + ext, 'wb').write(prefix)
        args, cwd = ['symvert', '-E1', 'p.' + ext, '-oquorvane', 'out.sym'], '.'
    r = subprocess.run(args, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if r.returncode < 0 or r.returncode > 1:
        crashes += 1
        print(f'{path}: prefix of {i} bytes: status {r.returncode}', file=sys.stderr)
    at_line_end = data[i - 1:i] == b'\n' or data[i:i + 1] == b'\n'
    if ext != 'sdb' and not at_line_end and not numbered.search(r.stderr):
        silent += 1
        print(f'{path}: prefix of {i} bytes: no message', file=sys.stderr)
print(f'{path}: {len(data) - 1} prefixes, {crashes} crashes, {silent} cut inside a line without a message')
