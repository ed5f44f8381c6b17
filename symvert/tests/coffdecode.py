#!/usr/bin/env python3
"""An independent decoder of the default debug file (Nelvora COFF) and of plain COFF,
written from the layout alone, to check what symvert writes and what its dump says.

    coffdecode.py ncoff <file>            the file's fields, one per line
    coffdecode.py ncoff-vs-dump <file> <dump>   compares the symbols and line entries of
                                          the file with those of `symvert -v -d`
    coffdecode.py coff <file>             the same for a plain COFF file (big- or
                                          little-endian by its magic)

Layout of the default file (all little-endian): file header of 20 bytes (magic 40 12,
section count u16, time u32, symbol-table offset u32, symbol count u32, optional-header
size u16, flags u16); an 18-byte optional header (magic u16, version u32, processor u32,
ROM width u32, RAM width u32); 40-byte section headers (name 8, physical address,
virtual address, size, raw offset, relocation offset, line offset u32 each, relocation
count u16, line count u16, flags u32); 16-byte line entries (source index u32, line u16,
address u32, flags u16, function index u32); 20-byte symbols (name 8, value u32, section
i16, type u32, class u8, auxiliary count u8); a string table that begins with its own
size. A name of 8 bytes or fewer stands in place; a longer one is 4 zero bytes and an
offset into the string table."""
import re
import struct
import sys


class Coff:
    def __init__(self, data, plain):
        self.data = data
        self.plain = plain
        if plain:
            magic = struct.unpack('>H', data[:2])[0]
            self.e = '>' if magic < 0x3000 or magic >= 0x8000 else '<'
            self.symsize = 18
            self.linesize = 6 if magic in (0x0150, 0x0198) else 8
        else:
            assert data[:2] == b'\x40\x12', 'not the default debug file'
            self.e = '<'
            self.symsize = 20
            self.linesize = 16
        e = self.e
        (self.nsect, self.stamp, self.symptr, self.nsyms, self.opthdr, self.flags) = struct.unpack(e + 'HIIIHH', data[2:20])
        self.strings = self.symptr + self.symsize * self.nsyms
        self.strsize = struct.unpack(e + 'I', data[self.strings:self.strings + 4])[0]
        self.sections = []
        for i in range(self.nsect):
            at = 20 + self.opthdr + 40 * i
            raw = data[at:at + 40]
            name = self.name(raw[:8], long_names=not plain)
            paddr, vaddr, size, scnptr, relptr, lnnoptr, nreloc, nlnno, flags = struct.unpack(e + 'IIIIIIHHI', raw[8:40])
            self.sections.append(dict(name=name, paddr=paddr, size=size, scnptr=scnptr, lnnoptr=lnnoptr,
                                      nlnno=nlnno, flags=flags))

    def string(self, offset):
        at = self.strings + offset
        end = self.data.index(b'\0', at)
        return self.data[at:end].decode('latin-1')

    def name(self, field, long_names=True):
        if field[:4] == b'\0\0\0\0' and long_names:
            return self.string(struct.unpack(self.e + 'I', field[4:8])[0])
        return field.split(b'\0')[0].decode('latin-1')

    def symbols(self):
        i = 0
        while i < self.nsyms:
            at = self.symptr + self.symsize * i
            raw = self.data[at:at + self.symsize]
            value, section = struct.unpack(self.e + 'Ih', raw[8:14])
            if self.plain:
                stype, sclass, numaux = struct.unpack(self.e + 'HBB', raw[14:18])
            else:
                stype, sclass, numaux = struct.unpack(self.e + 'IBB', raw[14:20])
            aux = self.data[at + self.symsize:at + self.symsize * (1 + numaux)]
            yield i, self.name(raw[:8]), value, section, stype, sclass, numaux, aux
            i += 1 + numaux

    def lines(self):
        for k, s in enumerate(self.sections):
            for n in range(s['nlnno']):
                at = s['lnnoptr'] + self.linesize * n
                raw = self.data[at:at + self.linesize]
                if self.plain:
                    address = struct.unpack(self.e + 'I', raw[:4])[0]
                    line = struct.unpack(self.e + ('H' if self.linesize == 6 else 'I'), raw[4:self.linesize])[0]
                    yield k, 0, line, address, 0
                else:
                    source, line, address, flags, function = struct.unpack(self.e + 'IHIHI', raw)
                    yield k, source, line, address, function

    def section_name(self, number):
        return self.sections[number - 1]['name'] if 1 <= number <= len(self.sections) else '(abs)'


def describe(c):
    print(f'sections {c.nsect} symbols {c.nsyms} opthdr {c.opthdr} flags 0x{c.flags:X} time {c.stamp}')
    if not c.plain:
        magic, version, proc, rom, ram = struct.unpack('<HIIII', c.data[20:38])
        print(f'optional magic {magic} version {version} processor 0x{proc:X} rom {rom} ram {ram}')
    for k, s in enumerate(c.sections):
        print(f"section {k} {s['name']} paddr 0x{s['paddr']:X} size 0x{s['size']:X} lines {s['nlnno']} "
              f"flags 0x{s['flags']:X}")
        if s['scnptr']:
            body = c.data[s['scnptr']:s['scnptr'] + s['size']]
            print('  contents ' + body.hex())
    for i, name, value, section, stype, sclass, numaux, aux in c.symbols():
        line = f'symbol {i} {name} value 0x{value:X} section {section} type 0x{stype:X} class {sclass} aux {numaux}'
        if aux:
            tag, lnno, size = struct.unpack(c.e + 'IHH', aux[:8])
            dims = struct.unpack(c.e + 'HHHH', aux[8:16])
            end = struct.unpack(c.e + 'I', aux[12:16])[0]
            line += f' | tag {tag} line {lnno} size {size} dims {list(dims)} end {end}'
            if sclass == 103:
                line += ' file ' + (c.name(aux[:8]) if c.plain else c.string(tag))
        print(line)
    for k, source, line, address, function in c.lines():
        print(f'line section {k} source {source} line {line} address 0x{address:X} function {function}')


def from_file(c):
    """(index, name, value, section name) of every symbol, and (line, address) pairs."""
    symbols = [(i, name if sclass != 103 else c.string(struct.unpack('<I', aux[:4])[0]), value,
                c.section_name(section)) for i, name, value, section, stype, sclass, numaux, aux in c.symbols()
               if sclass in (2, 3, 6, 103)]
    lines = [(line, address) for k, source, line, address, function in c.lines() if line]
    return symbols, lines


def from_dump(text):
    symbols, lines = [], []
    for row in text.splitlines():
        m = re.match(r'\s*(\d+):\t.{24} \d+ \d+\[\d+\]\t(.*)$', row)
        if m:
            rest = m.group(2)
            v = re.match(r'(\S+) = ([0-9A-F]+): (\S+) ', rest)
            f = re.match(r'(\S+) \[\d+\]$', rest)
            if 'external symbol' in row or 'static' in row or '  label' in row:
                symbols.append((int(m.group(1)), v.group(1), int(v.group(2), 16), v.group(3)))
            elif 'file name' in row:
                symbols.append((int(m.group(1)), f.group(1), 0, '(abs)'))
        m = re.match(r'(\d+):\tsrcndx: \d+, paddr: 0x([0-9A-F]+)', row)
        if m:
            lines.append((int(m.group(1)), int(m.group(2), 16)))
    return symbols, lines


def main():
    what, path = sys.argv[1], sys.argv[2]
    data = open(path, 'rb').read()
    if what == 'ncoff':
        describe(Coff(data, plain=False))
    elif what == 'coff':
        describe(Coff(data, plain=True))
    elif what == 'ncoff-vs-dump':
        c = Coff(data, plain=False)
        mine = from_file(c)
        theirs = from_dump(open(sys.argv[3], encoding='latin-1').read())
        if mine != theirs:
            print('decoder and dump differ')
            for a, b in zip(mine[0] + mine[1], theirs[0] + theirs[1]):
                if a != b:
                    print(' file:', a, ' dump:', b)
            sys.exit(1)
        print(f'decoder and dump agree: {len(mine[0])} symbols, {len(mine[1])} line entries')


main()
