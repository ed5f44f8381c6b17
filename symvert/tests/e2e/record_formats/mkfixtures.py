"""Writes the hand-made fixtures of the record formats: a UBROF file with every record
kind and its check records (good.d43), the same with one byte damaged before a check
record (bad.d43), and a Holtek TSK image (prog.tsk).

    mkfixtures.py
"""
import struct


def crc(data, value=0):
    for byte in data:
        for bit in range(8):
            top = value & 0x8000
            value = (value << 1) & 0xFFFF
            if bool(top) != bool(byte >> bit & 1):
                value ^= 0x8005
    return value


def name(text):
    return bytes([len(text)]) + text.encode()


def ubrof(damage=False):
    out = bytearray()
    stretch = bytearray()

    def put(data):
        stretch.extend(data)

    def check():
        stretch.append(63)
        value = crc(stretch)
        if damage and len(out) > 0:
            stretch[30] ^= 0x40  # a data byte, after the sum was taken
        out.extend(stretch)
        out.extend(struct.pack('>H', value))
        stretch.clear()

    put(bytes([0xA5, 30, 15, 10, 24, 12, 95]))           # 1995-12-24 10:15:30
    put(bytes([189, 6]) + bytes([0x00, 0x00, 0x05, 0xBA, 0x02, 0xBE, 0xFF, 0xBF, 0x02, 0xC0, 0xFF, 0xC1, 0x05]))
    put(bytes([1, 3, 0x03, 16, 24, 12, 95]) + name('demo'))
    put(bytes([84, 0x12, 0x34]) + name('icc'))
    put(bytes([82, 1, 2, 3, 4, 5]) + name('demo.c') + bytes([0, 30, 9, 1, 2, 96]))
    check()
    put(bytes([2, 0, 0, 0, 0]) + name('CODE') + bytes([0x10, 1]) + struct.pack('>II', 0x100, 0x40))
    put(bytes([81, 1]) + struct.pack('>I', 0x100))
    put(bytes([57, 5]) + b'\x01\x02\x03\x04\x05')
    put(bytes([71]) + struct.pack('>HHH', 12, 1, 14) + bytes([0x80]) + struct.pack('>H', 0x1234))
    put(bytes([74]) + struct.pack('>H', 7) + bytes([17]) + name('ignored'))
    put(bytes([76, 1]) + struct.pack('>H', 1) + struct.pack('>I', 0x104) + name('main') + bytes([0, 0, 0]))
    put(bytes([76, 9]) + struct.pack('>H', 9) + struct.pack('>I', 0x20) + name('odd') + bytes([1, 2, 3]))
    put(bytes([83, 0xAA, 0x55]))
    put(bytes([192, 1, 2, 3, 4, 5, 6]))
    put(bytes([189, 6]) + bytes(13))
    check()
    out.extend(bytes([255]))
    return bytes(out)


open('good.d43', 'wb').write(ubrof())
open('bad.d43', 'wb').write(ubrof(damage=True))
tsk = b'HL' + b'V2.10 ' + struct.pack('<II', 0x20, 0x300) + b'HT46R232'.ljust(16, b'\0')
open('prog.tsk', 'wb').write(tsk + bytes(i & 0xFF for i in range(0x300)))
