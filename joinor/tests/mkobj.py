#!/usr/bin/env python3
"""Writes a relocatable object from a line description, for record kinds and faults that
the assembler does not make. Consecutive entries of one record type share a record (a raw record stands alone).

    mkobj.py <output> < description

    ident <machine> [<major>.<minor>] [<4-byte map> <2-byte map>]   e.g. ident QEL14 3.10 03020100 0100
    psect <name> <flags>
    xpsect <name> <class> [<delta> [<space> [<parent>]]]
    sym <value> <flags> <psect or -> <name>
    signat <signature> <name>
    text <psect> <offset> [<hex bytes>]
    reloc <offset> <type> <psect or symbol or ->
    complex <offset> <type> <item>...     (a RELOC entry with an expression)
    modcond <item>...
    listfixup <field hex> <offset> <type> <digits> <item>...
    raw <type> <hex bytes>
Expression items: an operator number, c:<constant>, or <operator>:<name>; the end
operator is added.
    end
Numbers are hexadecimal."""
import struct
import sys

records = []
m4, m2 = [0, 1, 2, 3], [0, 1]


def u16(v):
    return bytes(b for _, b in sorted(zip(m2, struct.pack('<H', v))))


def u32(v):
    return bytes(b for _, b in sorted(zip(m4, struct.pack('<I', v & 0xFFFFFFFF))))


def name(s):
    return ('' if s == '-' else s).encode() + b'\0'


def add(rtype, data, packed=False):
    if packed and records and records[-1][2] and records[-1][0] == rtype and len(records[-1][1]) + len(data) <= 509:
        records[-1][1] += data
    else:
        records.append([rtype, bytearray(data), packed])


def expr(items):
    out = b''
    for item in items:
        op, _, arg = item.partition(':')
        if op == 'c':
            out += bytes([3]) + u32(int(arg, 16))
        elif _:
            out += bytes([int(op, 16)]) + name(arg)
        else:
            out += bytes([int(op, 16)])
    return out + bytes([0])


for line in sys.stdin:
    f = line.split()
    if not f or f[0].startswith('#'):
        continue
    op = f[0]
    if op == 'ident':
        version = f[2] if len(f) > 2 else '3.10'
        if len(f) > 3:
            m4 = list(bytes.fromhex(f[3]))
            m2 = list(bytes.fromhex(f[4]))
        data = bytes(m4 + m2) + name(f[1])
        if version != 'none':
            data += bytes(int(x) for x in version.split('.'))
        add(7, data)
    elif op == 'psect':
        add(2, u16(int(f[2], 16)) + name(f[1]))
    elif op == 'xpsect':
        delta = int(f[3], 16) if len(f) > 3 else 1
        space = int(f[4], 16) if len(f) > 4 else 0
        parent = f[5] if len(f) > 5 else '-'
        add(8, u32(0) + u16(0) + u16(0) + bytes([space, delta, 0, 0]) + name(f[1]) + name(f[2]) + name(parent))
    elif op == 'sym':
        add(4, u32(int(f[1], 16)) + u16(int(f[2], 16)) + name(f[3]) + name(f[4]), True)
    elif op == 'signat':
        add(11, u16(int(f[1], 16)) + name(f[2]), True)
    elif op == 'text':
        add(1, u32(int(f[2], 16)) + name(f[1]) + bytes.fromhex(''.join(f[3:])))
    elif op == 'reloc':
        add(3, u16(int(f[1], 16)) + bytes([int(f[2], 16)]) + name(f[3]), True)
    elif op == 'complex':
        add(3, u16(int(f[1], 16)) + bytes([int(f[2], 16)]) + expr(f[3:]), True)
    elif op == 'modcond':
        add(19, expr(f[1:]))
    elif op == 'listfixup':
        add(18, bytes.fromhex(f[1]) + bytes([int(f[2], 16), int(f[3], 16), int(f[4], 16)]) + expr(f[5:]))
    elif op == 'raw':
        add(int(f[1], 16), bytes.fromhex(''.join(f[2:])))
    elif op == 'end':
        add(6, u16(0))
    else:
        sys.exit(f'mkobj: unknown line: {line.strip()}')

with open(sys.argv[1], 'wb') as out:
    for rtype, data, _ in records:
        out.write(struct.pack('<HB', len(data), rtype) + bytes(data))
