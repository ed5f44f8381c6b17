#!/usr/bin/env python3
"""Checks the two CRCs of a block-record file written from a little-endian object and
prints the file as text, its dates replaced by "<date>" (they are the day of the run).

    ubr_check.py <file>
The CRC-16: polynomial 0x8005, register shifted left, bits of each byte taken least
significant bit first, starting from 0."""
import sys


def crc16(data):
    crc = 0
    for byte in data:
        for i in range(8):
            top = (crc >> 15) & 1
            crc = (crc << 1) & 0xFFFF
            if top != (byte >> i) & 1:
                crc ^= 0x8005
    return crc


def u16(b, i):
    return b[i] | b[i + 1] << 8


def u32(b, i):
    return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24


b = open(sys.argv[1], 'rb').read()
out = []
assert b[0:1] == b'M' and b[4:5] == b'?', 'M and ? records expected first'
assert u16(b, 5) == crc16(b[0:5]), 'CRC of the M record'
out.append('M <date>')
out.append('? CRC ok')
header = 7
assert b[header:header + 4] == bytes([1, 4, 3, 16]), 'header record'
n = b[header + 7]
out.append(f'header: order 3, width 16, <date>, name "{b[header + 8:header + 8 + n].decode()}"')
i = header + 8 + n
while True:
    kind = chr(b[i])
    if kind == 'L':
        n = b[i + 8]
        name = b[i + 9:i + 9 + n].decode()
        assert b[i + 9 + n:i + 12 + n] == bytes(3)
        out.append(f'L class {b[i + 1]} section {u16(b, i + 2)} value {u32(b, i + 4):#x} "{name}"')
        i += 12 + n
    elif kind == 'Q':
        assert b[i + 1] == 1
        address = u32(b, i + 2)
        assert chr(b[i + 6]) == '9'
        n = b[i + 7]
        out.append(f'Q {address:#x} 9 ' + ' '.join(f'{x:02X}' for x in b[i + 8:i + 8 + n]))
        i += 8 + n
    elif kind == '=':
        assert b[i + 1:i + 3] == bytes(2)
        out.append(f'= start {u32(b, i + 3):#x}')
        i += 7
        assert u16(b, i) == crc16(b[header:i]), 'CRC from the header record on'
        out.append('CRC ok')
        assert b[i + 2:] == b'\xff', 'one 0xFF byte at the end'
        break
    else:
        sys.exit(f'unknown record {kind!r} at {i}')
print('\n'.join(out))
