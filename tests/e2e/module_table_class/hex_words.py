"""Prints how many words of program memory an Intel HEX image of two bytes a word holds:
below the configuration and ID words, or from the first to the last word given (hex)."""
import sys

low, high = (int(sys.argv[2], 16), int(sys.argv[3], 16)) if len(sys.argv) > 3 else (0, 0x1FFF)
words = set()
base = 0
for line in open(sys.argv[1]):
    line = line.strip()
    count, address, kind = int(line[1:3], 16), int(line[3:7], 16), int(line[7:9], 16)
    if kind == 4:
        base = int(line[9:13], 16) << 16
    elif kind == 0:
        words.update((base + address + i) // 2 for i in range(0, count, 2))
print(len([w for w in words if low <= w <= high]))
