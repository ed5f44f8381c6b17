#!/usr/bin/env python3
"""Reads an executable image of romwrit back, field by field, as a loader would, and
prints what it finds: the header, the tables and the bytes that the header says are the
program.

    exe_check.py <layout> <file> [--big] [--relocs=<hex offset>]

Layouts: mz, cmd, p28, p32, coff, x, seg, hl. --big reads the multi-byte fields
big-endian. --relocs=<offset> gives the offset of a command-file relocation table; --relocs alone
reads the program-file list that follows the program (and the -P symbols).
The COFF time stamp is shown as present or not, never as its value."""
import struct
import sys

args = [a for a in sys.argv[1:] if not a.startswith('--')]
flags = [a for a in sys.argv[1:] if a.startswith('--')]
layout, path = args
data = open(path, 'rb').read()
end = '>' if '--big' in flags else '<'
relocs_at = next((int(f.split('=')[1], 16) for f in flags if f.startswith('--relocs=')), None)
relocs_follow = '--relocs' in flags  # the program lists: right after the program and symbols


def u8(at):
    return data[at]


def u16(at, order=None):
    return struct.unpack_from((order or end) + 'H', data, at)[0]


def u32(at):
    return struct.unpack_from(end + 'I', data, at)[0]


def show(name, value):
    print(f'{name}: {value:#x}' if isinstance(value, int) and not isinstance(value, bool) else f'{name}: {value}')


def hexbytes(b):
    return ' '.join(f'{x:02x}' for x in b) or '(none)'


def cstring(at):
    return data[at:data.index(b'\0', at)].decode()


def paragraph_list(at, count):
    return [u16(at + 4 * i + 2, '<') * 16 + u16(at + 4 * i, '<') for i in range(count)]


def mz():
    show('signature', data[0:2].decode())
    last, pages, count, hdr = u16(2), u16(4), u16(6), u16(8) * 16
    length = (pages - 1) * 512 + last if last else pages * 512
    show('file length', length)
    show('file length matches', length == len(data))
    for name, at in (('minimum extra paragraphs', 10), ('maximum extra paragraphs', 12), ('ss', 14), ('sp', 16),
                     ('ip', 20), ('cs', 22)):
        show(name, u16(at))
    show('header size', hdr)
    table = u16(24)
    show('relocations', [hex(a) for a in paragraph_list(table, count)] if count else '(none)')
    show('program', hexbytes(data[hdr:]))


def cmd():
    for i, name in ((0, 'code'), (9, 'data')):
        show(f'{name} group', u8(i))
        show(f'{name} paragraphs', u16(i + 1))
        show(f'{name} minimum', u16(i + 5))
        show(f'{name} maximum', u16(i + 7))
    show('rest of the header is zero', not any(data[18:128]))
    show('program', hexbytes(data[128:relocs_at + 128 if relocs_at is not None else len(data)]))
    if relocs_at is not None:
        at = relocs_at + 128
        for group in (1, 2):
            count = u16(at, '<')
            show(f'group {group} relocations', [hex(a) for a in paragraph_list(at + 2, count)])
            at += 2 + 4 * count
        show('file ends after the table', at == len(data))


def program_relocs(at):
    global relocs_at
    relocs_at = at
    # The first address, then a byte per step: 1 moves on by 254, any other value moves
    # on by itself and relocates there, 0 ends the list.
    addresses = [u32(at)]
    at += 4
    position = addresses[0]
    while data[at]:
        position += 254 if data[at] == 1 else data[at]
        if data[at] != 1:
            addresses.append(position)
        at += 1
    at += 1
    show('relocations', [hex(a) for a in addresses])
    length = at - relocs_at
    show('list length', length)
    padding = data[at:at + length % 2]
    show('the file ends after the list and its padding', padding in (b'', b'\0') and at + len(padding) == len(data))


def p28():
    show('magic', u16(0))
    text, dat, bss, syms = u32(2), u32(6), u32(10), u32(14)
    for name, v in (('text', text), ('data', dat), ('bss', bss), ('symbols', syms)):
        show(name + ' size', v)
    show('program', hexbytes(data[28:28 + text + dat]))
    at = 28 + text + dat
    for i in range(syms // 14):
        e = data[at + 14 * i:at + 14 * i + 14]
        name = e[:8].rstrip(b'\0').decode('latin-1')
        show(f'symbol {name}', f'type {u16(at + 14 * i + 8):#06x} value {u32(at + 14 * i + 10):#x}')
    if relocs_follow:
        program_relocs(at + syms)


def p32():
    show('magic', u32(0))
    hdr = u32(4)
    text, dat, bss, total = u32(8), u32(12), u32(16), u32(24)
    for name, v in (('header length', hdr), ('text', text), ('data', dat), ('bss', bss), ('total', total)):
        show(name, v)
    show('program', hexbytes(data[hdr:hdr + text + dat]))
    if relocs_follow:
        program_relocs(hdr + text + dat)


def coff():
    show('magic', u16(0))
    nsect, stamp, symptr, nsyms, opthdr = u16(2), u32(4), u32(8), u32(12), u16(16)
    show('sections', nsect)
    show('time stamp present', stamp != 0)
    show('flags', u16(18))
    show('optional magic', u16(20))
    show('text/data/bss sizes', [hex(u32(24)), hex(u32(28)), hex(u32(32))])
    show('entry', u32(36))
    show('text/data base', [hex(u32(40)), hex(u32(44))])
    for i in range(nsect):
        at = 20 + opthdr + 40 * i
        name = data[at:at + 8].rstrip(b'\0').decode()
        size, ptr, flags = u32(at + 16), u32(at + 20), u32(at + 36)
        body = hexbytes(data[ptr:ptr + size]) if ptr else '(no data in the file)'
        show(f'section {name}', f'address {u32(at + 8):#x} size {size:#x} at {ptr:#x} flags {flags:#x}: {body}')
    strings = symptr + 18 * nsyms
    show('string table length matches', u32(strings) == len(data) - strings)
    for i in range(nsyms):
        at = symptr + 18 * i
        name = cstring(strings + u32(at + 4))
        show(f'symbol {name}', f'value {u32(at + 8):#x} section {u16(at + 12):#x} class {u8(at + 16)}')


def segment_entries(at, count, entry):
    return [entry(at + 32 * i) for i in range(count)]


def x():
    show('magic', u16(0))
    show('extension', u16(2))
    for name, at in (('text', 4), ('data', 8), ('bss', 12), ('symbols', 16)):
        show(name + ' size', u32(at))
    show('cpu and version', data[28:30].decode())
    show('environment', u16(30))
    table, size = u32(52), u32(56)
    show('entry segment', u16(72))
    for i in range(size // 32):
        at = table + 32 * i
        kind, flags, sel, pos, init, length = u16(at), u16(at + 2), u16(at + 4), u32(at + 8), u32(at + 12), u32(at + 16)
        show(f'segment {i}', f'kind {kind} flags {flags:#x} selector {sel:#x} at {pos:#x} initialised {init:#x} '
             f'length {length:#x} link {u32(at + 20):#x}')
        if kind == 3:
            at, stop = pos, pos + init
            while at < stop:
                show('  symbol ' + cstring(at + 8), f'kind {u16(at):#x} selector {u16(at + 2):#x} value {u32(at + 4):#x}')
                at += 8 + len(cstring(at + 8)) + 1
        else:
            show('  bytes', hexbytes(data[pos:pos + init]))


def seg():
    show('magic', data[0:2].decode())
    hdr, n = u16(2), u16(4)
    show('header size', hdr)
    show('start', f'{u16(10):#x}:{u16(8):#x}')
    show('flags', u16(12))
    show('header number', u16(14))
    symat, nsyms = u32(16), u32(20)
    wide = u16(12) & 8
    for i in range(n):
        at = 32 + 32 * i
        kind, sel, pos, init, length, rbytes, rcount = (u16(at), u16(at + 2), u32(at + 4), u32(at + 8), u32(at + 12),
                                                        u32(at + 16), u32(at + 20))
        show(f'segment {i}', f'kind {kind} selector {sel:#x} at {pos:#x} initialised {init:#x} length {length:#x}')
        show('  bytes', hexbytes(data[pos:pos + init]))
        step = 4 if wide else 2
        offsets = [(u32 if wide else u16)(pos + init + step * k) for k in range(rcount)]
        show('  relocations', [hex(o) for o in offsets] if rbytes == step * rcount else 'size mismatch')
    names = symat + 8 * nsyms
    for i in range(nsyms):
        at = symat + 8 * i
        name = cstring(names)
        names += len(name) + 1
        show('symbol ' + name, f'kind {u16(at):#x} selector {u16(at + 2):#x} value {u32(at + 4):#x}')


def hl():
    show('signature', data[0:7].decode())
    show('header length', u32(8))
    show('image end', u32(12))
    show('machine', data[16:32].rstrip(b'\0').decode())
    show('program', hexbytes(data[32:]))


{'mz': mz, 'cmd': cmd, 'p28': p28, 'p32': p32, 'coff': coff, 'x': x, 'seg': seg, 'hl': hl}[layout]()
