#!/usr/bin/env python3
"""Draws the pictures of the driver's HTML build overview (qelc --html): a page with a
folded corner for each kind of file, a box with an arrow for each program, each with
its name in a small block font. Writes the PNG files into the folder it is run in.

    cd data/images && python3 draw_images.py"""
import struct
import zlib

W, H = 120, 80
FONT = {  # 5x7 glyphs, one string a row, '#' set
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'C': ['.###.', '#...#', '#....', '#....', '#....', '#...#', '.###.'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'I': ['.###.', '..#..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    'J': ['..###', '...#.', '...#.', '...#.', '...#.', '#..#.', '.##..'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'N': ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'P': ['####.', '#...#', '#...#', '####.', '#....', '#....', '#....'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'S': ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'X': ['#...#', '#...#', '.#.#.', '..#..', '.#.#.', '#...#', '#...#'],
}

FILES = {  # name: (label, band colour)
    'c_source': ('C', (70, 130, 200)),
    'pre_file': ('PRE', (90, 170, 90)),
    'parsel_file': ('PARSEL', (200, 150, 60)),
    'as_file': ('AS', (160, 90, 180)),
    'as_source': ('ASM', (120, 60, 150)),
    'obj_file': ('OBJ', (190, 80, 80)),
    'hex_file': ('HEX', (60, 60, 60)),
}
PROGRAMS = {
    'preprocessor': ('PREMAC', (120, 190, 120)),
    'parser': ('PARSER', (230, 180, 90)),
    'code_generator': ('EMITOR', (200, 120, 120)),
    'assembler': ('MNEMOR', (180, 130, 200)),
    'linker': ('JOINOR', (130, 160, 210)),
}


def canvas():
    return [[(255, 255, 255)] * W for _ in range(H)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(y0, 0), min(y1, H)):
        for x in range(max(x0, 0), min(x1, W)):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour):
    rect(img, x0, y0, x1, y0 + 1, colour)
    rect(img, x0, y1 - 1, x1, y1, colour)
    rect(img, x0, y0, x0 + 1, y1, colour)
    rect(img, x1 - 1, y0, x1, y1, colour)


def text(img, label, y, colour, scale=2):
    width = len(label) * 6 * scale - scale
    x = (W - width) // 2
    for ch in label:
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == '#':
                    rect(img, x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)
        x += 6 * scale


def draw_file(label, colour):
    img = canvas()
    x0, y0, x1, y1, fold = 25, 4, 95, 76, 14
    rect(img, x0, y0, x1, y1, (250, 250, 245))
    rect(img, x0, y0, x1 - fold, y0 + 12, colour)
    frame(img, x0, y0, x1, y1, (40, 40, 40))
    for i in range(fold):  # the folded corner
        rect(img, x1 - fold + i, y0, x1, y0 + i, (255, 255, 255))
        img[y0 + i][x1 - fold + i] = (40, 40, 40)
    rect(img, x1 - fold, y0 + fold - 1, x1, y0 + fold, (40, 40, 40))
    rect(img, x1 - fold, y0, x1 - fold + 1, y0 + fold, (40, 40, 40))
    for y in range(y0 + 40, y1 - 6, 6):
        rect(img, x0 + 8, y, x1 - 8, y + 1, (180, 180, 180))
    text(img, label, y0 + 20, (30, 30, 30), 2 if len(label) <= 4 else 1)
    return img


def draw_program(label, colour):
    img = canvas()
    rect(img, 4, 14, 116, 66, colour)
    frame(img, 4, 14, 116, 66, (40, 40, 40))
    text(img, label, 20, (20, 20, 20), 2)
    rect(img, 30, 53, 82, 56, (40, 40, 40))  # an arrow: input to output
    for i in range(8):
        rect(img, 82 + i, 47 + i, 83 + i, 62 - i, (40, 40, 40))
    return img


def png(img):
    raw = b''.join(b'\0' + bytes(c for px in row for c in px) for row in img)
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


for name, (label, colour) in FILES.items():
    open(name + '.png', 'wb').write(png(draw_file(label, colour)))
for name, (label, colour) in PROGRAMS.items():
    open(name + '.png', 'wb').write(png(draw_program(label, colour)))
