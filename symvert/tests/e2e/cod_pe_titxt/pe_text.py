"""Prints a P&E map file as text: its file names and entries.

    pe_text.py <file>
"""
import struct
import sys

data = open(sys.argv[1], 'rb').read()
assert data[:27] == b'P&E Microcomputer Map File\x1a'
entries, files = struct.unpack('>HB', data[27:30])
at = 30
for n in range(1, files + 1):
    end = data.index(b'\0', at)
    print(f'file {n}: {data[at:end].decode()}')
    at = end + 1
for _ in range(entries):
    address, file, line = struct.unpack('<IB', data[at:at + 5]) + struct.unpack('>H', data[at + 5:at + 7])
    end = data.index(b'\0', at + 7)
    print(f'{address:08X} file {file} line {line} {data[at + 7:end].decode()}')
    at = end + 1
print('bytes after the entries:', len(data) - at)
