#!/usr/bin/env python3
"""Turns a data-memory dump of qelsim into an ELF core file, so that a debugger without a
target of its own (gdb reading the ELF/DWARF debug file) shows the values that a program
left in its variables.

    ram_core.py <qelsim output> <core file>

The qelsim output holds a line "0x<address> = <byte> <byte> ..." (its --dump=<addr>:<size>
form); the core has one loadable segment with those bytes at that address. The core is
32-bit, little-endian and of machine 0, as the debug file is.
"""
import re
import struct
import sys


def main():
    text = open(sys.argv[1]).read()
    found = re.search(r'^0x([0-9A-Fa-f]+) = ((?:[0-9A-Fa-f]{2} ?)+)$', text, re.M)
    if not found:
        print('ram_core.py: no memory dump in %s' % sys.argv[1], file=sys.stderr)
        return 1
    address = int(found.group(1), 16)
    data = bytes(int(b, 16) for b in found.group(2).split())
    header_size, program_header_size = 52, 32
    offset = header_size + program_header_size
    header = struct.pack('<4sBBBBB7xHHIIIIIHHHHHH', b'\x7fELF', 1, 1, 1, 0xFF, 0,
                         4, 0, 1, 0, header_size, 0, 0, header_size, program_header_size, 1, 40, 0, 0)
    program = struct.pack('<IIIIIIII', 1, offset, address, address, len(data), len(data), 6, 1)
    with open(sys.argv[2], 'wb') as f:
        f.write(header + program + data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
