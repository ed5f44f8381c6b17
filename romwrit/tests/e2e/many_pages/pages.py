#!/usr/bin/env python3
"""Writes the description of an object that fills 300 pages of 1024 bytes, twice as
many as romwrit keeps in memory, and the binary image it must give.
The first quarter of every page is written in ascending page order, the third quarter
in descending order, so that pages come back from the swap file half written.

    pages.py <description> <binary>"""
import random
import sys

PAGES = 300
rng = random.Random(7)
image = bytearray(PAGES * 1024)
lines = ['ident QEL14']
for order, offset in ((range(PAGES), 0), (reversed(range(PAGES)), 512)):
    for page in order:
        address = page * 1024 + offset
        data = bytes(rng.randrange(256) for _ in range(256))
        image[address:address + 256] = data
        lines.append(f'text abs {address:X} {data.hex()}')
lines.append('end')
open(sys.argv[1], 'w').write('\n'.join(lines) + '\n')
open(sys.argv[2], 'wb').write(image[:(PAGES - 1) * 1024 + 768])
