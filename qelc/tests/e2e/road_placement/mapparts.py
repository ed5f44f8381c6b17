"""Reads the module table of a link map (the lines between its "Name Link Load Length"
heading and "TOTAL") and prints, for the psects named, their parts; then every byte of a
space that two parts hold, and the span of each psect named (lowest link address to the
end of the highest part, and the words or bytes its parts hold)."""
import sys

parts = []
on = False
for line in open(sys.argv[1]):
    words = line.split()
    if words[:4] == ['Name', 'Link', 'Load', 'Length']:
        on = True
        continue
    if words[:1] == ['TOTAL']:
        break
    if on and len(words) in (6, 7):
        name, link, _, length, _, space = words[-6:]
        parts.append((name, int(link, 16), int(length, 16), space))

held = {}
for name, link, length, space in parts:
    for a in range(link, link + length):
        if (space, a) in held:
            print(f'byte {a:X} of space {space}: {held[space, a]} and {name}')
        held[space, a] = name
print('placement checked')
for wanted in sys.argv[2:]:
    mine = [p for p in parts if p[0] == wanted]
    for name, link, length, space in mine:
        print(f'{name} part at {link:X}, {length:X} long')
    if mine:
        low = min(p[1] for p in mine)
        high = max(p[1] + p[2] for p in mine)
        print(f'{wanted}: {len(mine)} parts from {low:X} to {high:X}, {sum(p[2] for p in mine):X} held')
