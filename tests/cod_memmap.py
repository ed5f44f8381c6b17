#!/usr/bin/env python3
"""Reads a .COD debug file as the debuggers in use read it and checks it against the HEX
image it was made from.

    cod_memmap.py <file.cod> <image.hex>

Those readers take the memory map as ONE 512-byte block of up to 128 ranges
{first address, last address} (16-bit, little-endian) and load the program from the code
blocks that the directory's index names. So: the map must lie in one block while it has
128 ranges or fewer, every range must hold image bytes, together the ranges must cover
every byte of the image below 64 KiB, and the code blocks must hold the image's bytes.
Prints one line per finding and "memory map: N ranges in one block" when all is well;
exits 1 on a finding.
"""
import sys

BLOCK = 512
MEMMAP_FIRST, MEMMAP_LAST = 443, 445


def u16(data, at):
    return data[at] | data[at + 1] << 8


def read_hex(path):
    image, upper = {}, 0
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line.startswith(':'):
                continue
            raw = bytes.fromhex(line[1:])
            count, address, kind = raw[0], raw[1] << 8 | raw[2], raw[3]
            data = raw[4:4 + count]
            if kind == 0:
                for i, b in enumerate(data):
                    image[upper + address + i] = b
            elif kind == 4:
                upper = (data[0] << 8 | data[1]) << 16
            elif kind == 2:
                upper = (data[0] << 8 | data[1]) << 4
    return image


def main():
    cod_path, hex_path = sys.argv[1], sys.argv[2]
    cod = open(cod_path, 'rb').read()
    image = {a: b for a, b in read_hex(hex_path).items() if a < 0x10000}
    directory = cod[:BLOCK]
    findings = []
    first, last = u16(directory, MEMMAP_FIRST), u16(directory, MEMMAP_LAST)
    ranges = []
    if image and not first:
        findings.append('no memory map for an image with bytes')
    for block in range(first, last + 1) if first else []:
        data = cod[block * BLOCK:(block + 1) * BLOCK]
        if len(data) < BLOCK:
            findings.append('memory map block %d is cut short' % block)
            break
        for i in range(BLOCK // 4):
            low, high = u16(data, 4 * i), u16(data, 4 * i + 2)
            if low or high:
                ranges.append((low, high))
    # A one-byte block at address 0 reads as an empty entry: count it by the image.
    if 0 in image and not any(low == 0 for low, _ in ranges):
        ranges.append((0, 0))
    blocks_needed = max(1, (len(ranges) + 127) // 128)
    if first and last - first + 1 != blocks_needed:
        findings.append('memory map of %d ranges over blocks %d-%d: it fits in %d' %
                        (len(ranges), first, last, blocks_needed))
    covered = set()
    for low, high in ranges:
        if high < low:
            findings.append('range %04X-%04X runs backwards' % (low, high))
            continue
        missing = [a for a in range(low, high + 1) if a not in image]
        if missing:
            findings.append('range %04X-%04X holds no image byte at %04X' % (low, high, missing[0]))
        covered.update(range(low, high + 1))
    outside = sorted(set(image) - covered)
    if outside:
        findings.append('image byte at %04X lies in no range of the memory map' % outside[0])
    for address, value in sorted(image.items()):
        page = address // BLOCK
        if page >= 128:
            continue
        block = u16(directory, 2 * page)
        at = block * BLOCK + address % BLOCK
        if not block or at >= len(cod) or cod[at] != value:
            findings.append('code blocks do not hold the image byte at %04X' % address)
            break
    for f in findings:
        print(f)
    if findings:
        return 1
    print('memory map: %d ranges in one block' % len(ranges) if blocks_needed == 1
          else 'memory map: %d ranges in %d blocks' % (len(ranges), blocks_needed))
    return 0


if __name__ == '__main__':
    sys.exit(main())
