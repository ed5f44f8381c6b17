#!/usr/bin/env python3
"""Writes a generated C program of about the given number of lines, for the compile-speed
figures of tools/compile_speed.sh.

    gen_c_program.py <lines> [--seed N] [--live N] [--lean]

The program is what firmware looks like: globals (bytes, words, longs, arrays), and
many small functions with locals, loops, conditions, switches, expressions of every
width and calls of the functions written before them. main calls every function that
nothing else calls, so that every function is compiled to code (none is dropped as
unused). Each function has a comment before it and a prototype at the top, as a
firmware source has. A few thousand lines need more program memory than a chip holds:
the script that times the build gives the driver a larger ROM, and with --live N main
calls only the first N functions, so that the others are read and checked but get no
code (the compiler says so with warning 520 for each).

With --lean every function is written as a documented firmware routine: a comment block
before it, one declaration a line and one to three statements of the kinds that need few
instructions (no long or word arithmetic, no nested loops). Such a program needs about a
tenth of the program memory per line, so that 50,000 lines with every function compiled
still fit the 32K words a chip's program counter reaches."""
import argparse
import random


class Gen:
    def __init__(self, seed, lean=False):
        self.r = random.Random(seed)
        self.lean = lean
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
        kind = 'unsigned char' if value else 'void'
        if self.lean:
            return self.lean_function(name, kind, value)
        out = [f"/* {name}: one step of the generated work. */", f"{kind} {name}(unsigned char x)", "{",
               "  unsigned char i, t;", "  t = x;"]
        for _ in range(r.randrange(3, 7)):
            out += ["  " + s for s in self.statement(locals_)]
        if value:
            out.append(f"  return t + {r.choice(self.bytes)};")
        out.append("}")
        out.append("")
        self.functions.append((name, value))
        return out

    # A documented routine with its settings as macros, of two byte statements: about
    # half a word of program memory per line.
    def lean_function(self, name, kind, value):
        r = self.r
        upper = name.upper()
        array, n = r.choice(self.arrays)
        out = ["/*", f" * {name}: one step of the generated work.", " *",
               f" * Takes x, masks it with {upper}_MASK and adds {upper}_BIAS; the result goes",
               f" * into {array}, at the place that {upper}_SLOT chooses.", " *",
               f" * The other settings below ({upper}_ID to {upper}_MODE) describe the step",
               " * to the tools that read this source; the code does not use them.", " *",
               " * x: the value the step starts from.",
               f" * Returns: {'the value the step leaves' if value else 'nothing; the globals hold the result'}.",
               " */",
               f"#define {upper}_MASK 0x{r.randrange(1, 256):02X}",
               f"#define {upper}_BIAS {r.randrange(1, 200)}",
               f"#define {upper}_SLOT {r.randrange(n)}",
               f"#define {upper}_ID {len(self.functions)}",
               f"#define {upper}_FLAGS 0x{r.randrange(256):02X}",
               f"#define {upper}_LIMIT {r.randrange(1, 1000)}",
               f"#define {upper}_RATE {r.randrange(1, 50)}",
               f"#define {upper}_MODE {r.randrange(4)}",
               "", f"{kind} {name}(unsigned char x)", "{", "  unsigned char t;", "",
               f"  t = (x & {upper}_MASK) + {upper}_BIAS;", f"  {array}[{upper}_SLOT] = t;"]
        if value:
            out.append(f"  return t;")
        out += ["}", ""]
        self.functions.append((name, value))
        return out

    # The lean form's main reaches its functions through groups of sixteen, so that main
    # stays within a page of program memory.
    def groups(self, live):
        out, calls = [], []
        for k in range(0, len(live), 16):
            name = f"group{k // 16}"
            calls.append(name)
            out += [f"/* {name}: runs steps {k} to {min(k + 16, len(live)) - 1}. */", f"void {name}(void)", "{"]
            out += [f"  {f}({self.r.randrange(256)});" for f, _ in live[k:k + 16]]
            out += ["}", ""]
        return out, calls


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("lines", type=int)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--live", type=int, default=0, help="functions that main reaches (0: all)")
    ap.add_argument("--lean", action="store_true", help="documented functions of few instructions each")
    args = ap.parse_args()
    g = Gen(args.seed, args.lean)
    head = g.head()
    body = []
    i = 0
    # lines still to come for main (and the lean form's groups) per function written
    tail = 1.4 if args.lean else 0.5
    while len(head) + len(body) + len(g.prototypes) < args.lines - 4 - int(len(g.functions) * tail):
        body += g.function(i)
        i += 1
    live = g.functions[:args.live] if args.live else g.functions
    if args.lean:
        groups, calls = g.groups(live)
        out = head + g.prototypes + body + groups + ["void main(void)", "{"] + [f"  {c}();" for c in calls]
    else:
        out = head + g.prototypes + body + ["void main(void)", "{"]
        for name, value in live:
            if name not in g.called or args.live:
                out.append(f"  {name}({g.r.randrange(256)});")
    out += ["  for (;;) ;", "}"]
    print("\n".join(out))


if __name__ == "__main__":
    main()
