"""Damaged ELF files for the dump: prefixes of a valid file, then every shorter size of
each DWARF section (its header says fewer bytes than were written, so a unit, an entry or
a program is cut anywhere). Sums up crashes (a status above 1, or a signal) and damaged
files that got no numbered message.

    cuts.py <elf file>
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.environ['QELC_SOURCE'], 'tests'))
from parallel_runs import run_each  # noqa: E402

path = sys.argv[1]
data = open(path, 'rb').read()
numbered = re.compile(rb'\(\d+\)')


def dump(blobs):
    """(status, whether a numbered message came) per blob, in order."""
    jobs = [({'cut.elf': b}, ['symvert', '-E1', '-ielf', '-d', 'cut.elf'], '') for b in blobs]
    return [(status, bool(numbered.search(err))) for status, err in run_each(jobs)]


crashes = silent = 0
# Every prefix that cuts the header, then every 17th: the tables at the end go with any cut.
prefixes = list(range(60)) + list(range(60, len(data), 17))
for i, (status, said) in zip(prefixes, dump([data[:i] for i in prefixes])):
    if status < 0 or status > 1:
        crashes += 1
        print(f'prefix of {i} bytes: status {status}', file=sys.stderr)
    if not said:
        silent += 1
        print(f'prefix of {i} bytes: no message', file=sys.stderr)
print(f'{len(prefixes)} prefixes, {crashes} crashes, {silent} without a message')

shoff, = struct.unpack_from('<I', data, 32)
shnum, shstrndx = struct.unpack_from('<HH', data, 48)
headers = [struct.unpack_from('<10I', data, shoff + 40 * i) for i in range(shnum)]
names = headers[shstrndx]
table = data[names[4]:names[4] + names[5]]
for i, h in enumerate(headers):
    name = table[h[0]:table.index(b'\0', h[0])].decode()
    if not name.startswith('.debug_'):
        continue
    crashes = cut_silent = 0
    blobs = []
    for size in range(h[5]):
        blob = bytearray(data)
        struct.pack_into('<I', blob, shoff + 40 * i + 20, size)
        blobs.append(bytes(blob))
    for size, (status, said) in enumerate(dump(blobs)):
        if status < 0 or status > 1:
            crashes += 1
            print(f'{name} cut to {size} bytes: status {status}', file=sys.stderr)
        cut_silent += not said
    print(f'{name}: {h[5]} cuts, {crashes} crashes, {cut_silent} without a message')
