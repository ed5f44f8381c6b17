#!/usr/bin/env python3
"""Writes a generated C program of about the given number of lines, for the compile-speed
figures of tools/compile_speed.sh.

    gen_c_program.py <lines> [--seed N] [--live N]

The program is what firmware looks like: globals (bytes, words, longs, arrays), and
many small functions with locals, loops, conditions, switches, expressions of every
width and calls of the functions written before them. main calls every function that
nothing else calls, so that every function is compiled to code (none is dropped as
unused). Each function has a comment before it and a prototype at the top, as a
firmware source has. A few thousand lines need more program memory than a chip holds:
the script that times the build gives the driver a larger ROM, and with --live N main
calls only the first N functions, so that the others are read and checked but get no
code (the compiler says so with warning 520 for each)."""
import argparse
import random


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.bytes = [f"b{i}" for i in range(24)]
        self.words = [f"w{i}" for i in range(12)]
        self.longs = [f"l{i}" for i in range(4)]
        self.arrays = [(f"a{i}", 16) for i in range(6)]
        self.functions = []  # (name, returns a value)
        self.called = set()
        self.prototypes = []

    def head(self):
        out = ["/* A generated program (tools/gen_c_program.py): globals and many small functions. */"]
        out.append("unsigned char " + ", ".join(self.bytes) + ";")
        out.append("unsigned int " + ", ".join(self.words) + ";")
        out.append("unsigned long " + ", ".join(self.longs) + ";")
        for name, n in self.arrays:
            out.append(f"unsigned char {name}[{n}];")
        out.append("const unsigned char table[16] = {" + ", ".join(str(self.r.randrange(256)) for _ in range(16)) + "};")
        return out

    def byte_expr(self, locals_):
        r = self.r
        a = r.choice(self.bytes + locals_)
        b = r.choice(self.bytes + locals_ + [str(r.randrange(1, 200))])
        form = r.randrange(6)
        if form == 0:
            return f"{a} + {b}"
        if form == 1:
            return f"({a} ^ {b}) & 0x{r.randrange(1, 256):02X}"
        if form == 2:
            name, n = r.choice(self.arrays)
            return f"{name}[{a} & {n - 1}] + {b}"
        if form == 3:
            return f"table[{a} & 15] | {b}"
        if form == 4:
            return f"{a} - ({b} >> {r.randrange(1, 4)})"
        return f"({a} << 1) + {b}"

    def statement(self, locals_, depth=0):
        r = self.r
        k = r.randrange(10)
        g = r.choice(self.bytes)
        if k == 0:
            w = r.choice(self.words)
            return [f"{w} = {w} + {r.choice(self.words)} * {r.randrange(2, 9)};"]
        if k == 1:
            lv = r.choice(self.longs)
            return [f"{lv} += (unsigned long){r.choice(self.words)} << {r.randrange(1, 12)};"]
        if k == 2 and depth == 0:
            v = r.choice(locals_)
            body = self.statement(locals_, depth + 1)
            return [f"for ({v} = 0; {v} < {r.randrange(2, 9)}; {v}++) {{"] + ["  " + s for s in body] + ["}"]
        if k == 3 and depth == 0:
            return [f"if ({self.byte_expr(locals_)} > {r.randrange(256)}) {{", f"  {g} = {self.byte_expr(locals_)};",
                    "} else {", f"  {g}++;", "}"]
        if k == 4 and depth == 0:
            v = r.choice(locals_)
            return [f"switch ({v}) {{", f"case 0: {g} = {r.randrange(256)}; break;",
                    f"case 1: {g} += {v}; break;", f"case 2: {r.choice(self.words)}++; break;",
                    f"default: {g} = 0; break;", "}"]
        if k == 5 and self.functions:
            name, value = r.choice(self.functions[-20:])
            self.called.add(name)
            call = f"{name}({self.byte_expr(locals_)})"
            return [f"{g} = {call};" if value else f"{call};"]
        if k == 6:
            name, n = r.choice(self.arrays)
            return [f"{name}[{r.choice(locals_)} & {n - 1}] = {self.byte_expr(locals_)};"]
        if k == 7 and depth == 0:
            v = r.choice(locals_)
            return [f"while ({v} > {r.randrange(10, 60)})", f"  {v} -= {r.randrange(3, 9)};"]
        return [f"{g} = {self.byte_expr(locals_)};"]

    def function(self, i):
        r = self.r
        name = f"step{i}"
        value = r.random() < 0.5
        locals_ = ["i", "t"]
        self.prototypes.append(f"{'unsigned char' if value else 'void'} {name}(unsigned char x);")
        out = [f"/* {name}: one step of the generated work. */",
               f"{'unsigned char' if value else 'void'} {name}(unsigned char x)", "{",
               "  unsigned char i, t;", "  t = x;"]
        for _ in range(r.randrange(3, 7)):
            out += ["  " + s for s in self.statement(locals_)]
        if value:
            out.append(f"  return t + {r.choice(self.bytes)};")
        out.append("}")
        out.append("")
        self.functions.append((name, value))
        return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("lines", type=int)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--live", type=int, default=0, help="functions that main reaches (0: all)")
    args = ap.parse_args()
    g = Gen(args.seed)
    head = g.head()
    body = []
    i = 0
    while len(head) + len(body) + len(g.prototypes) < args.lines - 4 - len(g.functions) // 2:
        body += g.function(i)
        i += 1
    live = g.functions[:args.live] if args.live else g.functions
    out = head + g.prototypes + body + ["void main(void)", "{"]
    for name, value in live:
        if name not in g.called or args.live:
            out.append(f"  {name}({g.r.randrange(256)});")
    out += ["  for (;;) ;", "}"]
    print("\n".join(out))


if __name__ == "__main__":
    main()
