#!/usr/bin/env python3
"""Writes a random C program for the code generator's differential test.

    randprog.py <seed> [--statements N] [--autos] [--profile full|small]

The program works on globals of the four types whose widths are the same on the target
and on the host (signed and unsigned char and short), with expressions of every integer
operator, casts, arrays, loops, conditions and calls. Every operation is written so that
C gives the same bits at the target's widths (int 2 bytes) and at the host's: the
operands of a binary operator are cast to one type first, unsigned short products go
through unsigned char, divisors are never 0, shift counts stay below 8 and only
non-negative values are shifted left. Between main's statements, bit objects take truth
values and steer changes of the globals; their own random stream draws those statements,
so that the rest of a seed's program stays the same. run_c_program.sh compares the
globals and a byte made of the bits."""
import argparse
import random

TYPES = ["unsigned char", "signed char", "unsigned short", "short"]
SHORT = {"unsigned char": "uc", "signed char": "sc", "unsigned short": "us", "short": "ss"}
SIZE = {"unsigned char": 1, "signed char": 1, "unsigned short": 2, "short": 2}


# What a program holds: scalar globals, arrays of 8 elements, functions besides main and
# the depth of the expressions that statements assign and return (conditions and
# arguments one less). The small profile fits QEL12's Q12A (72 bytes of RAM): fewer
# globals, arrays of bytes, and shallower expressions, which need fewer temporaries.
PROFILES = {
    "full": {"scalars": 10, "arrays": 3, "array_types": TYPES, "functions": 3, "depth": 3},
    "small": {"scalars": 6, "arrays": 2, "array_types": TYPES[:2], "functions": 2, "depth": 2},
}


# The counters that for statements add to the locals (i<indent>).
LOOP_COUNTERS = {f"i{n}" for n in range(1, 10)}


class Gen:
    def __init__(self, seed, profile="full", with_autos=False):
        self.with_autos = with_autos
        self.r = random.Random(seed)
        self.rb = random.Random(seed * 7919 + 17)
        self.profile = PROFILES[profile]
        self.globals = []  # (name, type, array length or 0)
        for i in range(self.profile["scalars"]):
            t = self.r.choice(TYPES)
            self.globals.append((f"g{i}", t, 0))
        for i in range(self.profile["arrays"]):
            t = self.r.choice(self.profile["array_types"])
            self.globals.append((f"a{i}", t, 8))

    def const(self, t):
        if t.startswith("unsigned"):
            return str(self.r.randrange(0, 256 if SIZE[t] == 1 else 65536)) + ("u" if SIZE[t] == 2 else "")
        lo, hi = (-128, 127) if SIZE[t] == 1 else (-32768, 32767)
        v = self.r.randrange(lo, hi + 1)
        return f"({v})" if v >= 0 or v > lo else f"({v + 1} - 1)"

    def leaf(self, t, locals_):
        k = self.r.random()
        scalars = [g for g in self.globals if g[2] == 0] + locals_
        if k < 0.25:
            return self.const(t)
        if k < 0.4:
            name, gt, _ = self.r.choice([g for g in self.globals if g[2]])
            idx = self.r.choice([str(self.r.randrange(8)), f"(unsigned char)({self.leaf('unsigned char', locals_)} & 7)"])
            return f"({t}){name}[{idx}]"
        name, gt, _ = self.r.choice(scalars)
        return f"({t}){name}"

    def expr(self, t, depth, locals_):
        if depth <= 0 or self.r.random() < 0.25:
            return self.leaf(t, locals_)
        a = self.expr(t, depth - 1, locals_)
        b = self.expr(t, depth - 1, locals_)
        op = self.r.choice(["+", "-", "*", "&", "|", "^", "/", "%", "<<", ">>", "cmp", "not", "neg", "com", "cond"])
        if op == "*" and t == "unsigned short":
            return f"({t})(({t}){a} * (unsigned char){b})"
        if op in "/%":
            return f"({t})(({t}){a} {op} ({t})({b} | 1))"
        if op == "<<":
            # only non-negative values are shifted left
            ut = "unsigned char" if SIZE[t] == 1 else "unsigned short"
            return f"({t})(({ut}){a} << {self.r.randrange(8)})"
        if op == ">>":
            return f"({t})(({t}){a} >> {self.r.randrange(8)})"
        if op == "cmp":
            c = self.r.choice(["<", "<=", ">", ">=", "==", "!="])
            return f"({t})(({t}){a} {c} ({t}){b})"
        if op == "not":
            return f"({t})!{a}"
        if op == "neg":
            return f"({t})-({t}){a}"
        if op == "com":
            return f"({t})~({t}){a}"
        if op == "cond":
            c = self.expr(t, depth - 1, locals_)
            return f"({t})({c} ? {a} : {b})"
        return f"({t})(({t}){a} {op} ({t}){b})"

    def lvalue(self, locals_):
        k = self.r.random()
        if k < 0.25:
            name, t, _ = self.r.choice([g for g in self.globals if g[2]])
            return f"{name}[{self.r.randrange(8)}]", t
        name, t, _ = self.r.choice([g for g in self.globals if g[2] == 0] + locals_)
        if name in LOOP_COUNTERS:
            # A loop's counter is read in its body, never written: a write could keep the
            # loop from ending. The first scalar global takes the value instead, with no
            # further draw, so that programs without such a write stay as they were.
            name, t, _ = next(g for g in self.globals if g[2] == 0)
        return name, t

    def statement(self, depth, locals_, out, indent):
        pad = "    " * indent
        k = self.r.random()
        if k < 0.55 or depth <= 0:
            lv, t = self.lvalue(locals_)
            op = self.r.choice(["=", "=", "=", "+=", "-=", "^=", "|=", "&="])
            out.append(f"{pad}{lv} {op} ({t}){self.expr(t, self.profile['depth'], locals_)};")
        elif k < 0.65:
            lv, t = self.lvalue(locals_)
            out.append(f"{pad}{lv}{self.r.choice(['++', '--'])};")
        elif k < 0.8:
            t = self.r.choice(TYPES)
            out.append(f"{pad}if ({self.expr(t, self.profile['depth'] - 1, locals_)}) {{")
            self.statement(depth - 1, locals_, out, indent + 1)
            out.append(f"{pad}}} else {{")
            self.statement(depth - 1, locals_, out, indent + 1)
            out.append(f"{pad}}}")
        elif k < 0.9 or not self.functions:
            v = f"i{indent}"
            out.append(f"{pad}for ({v} = 0; {v} < {self.r.randrange(1, 6)}; {v}++) {{")
            self.statement(depth - 1, locals_ + [(v, "unsigned char", 0)], out, indent + 1)
            out.append(f"{pad}}}")
        else:
            f = self.r.choice(self.functions)
            args = ", ".join(f"({pt}){self.expr(pt, self.profile['depth'] - 1, locals_)}" for pt in f[2])
            lv, t = self.lvalue(locals_)
            out.append(f"{pad}{lv} = ({t}){f[0]}({args});")

    def bit_statement(self, out):
        rb = self.rb
        b = [f"b{i}" for i in range(4)]
        scalars = [g for g in self.globals if g[2] == 0]
        k, j, m = rb.choice(b), rb.choice(b), rb.choice(b)
        x, tx, _ = rb.choice(scalars)
        y, _, _ = rb.choice(scalars)
        kind = rb.randrange(8)
        if kind == 0:
            c = rb.choice(["<", "<=", ">", ">=", "==", "!="])
            out.append(f"    {k} = ({tx}){x} {c} ({tx}){y};")
        elif kind == 1:
            out.append(f"    {k} = {rb.choice(['', '!'])}{j};")
        elif kind == 2:
            out.append(f"    {k} = {j} {rb.choice(['&&', '||'])} {rb.choice(['', '!'])}{m};")
        elif kind == 3:
            out.append(f"    if ({rb.choice(['', '!'])}{k}) {x} = ({tx})({x} + 3); else {x} = ({tx})({x} ^ 5);")
        elif kind == 4:
            out.append(f"    {x} = ({tx})({x} + {k} * 3 - {j});")
        elif kind == 5:
            out.append(f"    {x} = ({tx})({k} ? {x} : {y});")
        elif kind == 6:
            out.append(f"    {k} = {rb.randrange(2)};")
        else:
            out.append(f"    {k} = ({tx}){x} != 0 && ({tx}){y} != 0;")

    def autos(self, body):
        """With --autos: four autos of random types, each set to a constant first (so that
        none is read unset), then read and written like the globals."""
        if not self.with_autos:
            return []
        autos = [(f"l{k}", self.r.choice(TYPES), 0) for k in range(4)]
        for n, t, _ in autos:
            body.append(f"    {t} {n};")
        for n, t, _ in autos:
            body.append(f"    {n} = ({t}){self.const(t)};")
        return autos

    def program(self, statements):
        self.functions = []
        out = []
        dumps = " ".join(f"{n}:{SIZE[t] * (a or 1)}" for n, t, a in self.globals) + " bits:1"
        out.append("/* A random program of the code generator's differential test. */")
        out.append(f"/* dump: {dumps} */")
        for n, t, a in self.globals:
            init = f" = {self.const(t)}" if self.r.random() < 0.5 and not a else ""
            out.append(f"{t} {n}{f'[{a}]' if a else ''}{init};")
        out.append("bit b0, b1, b2, b3;")
        out.append("unsigned char bits;")
        for k in range(self.profile["functions"]):
            rt = self.r.choice(TYPES)
            params = [self.r.choice(TYPES) for _ in range(self.r.randrange(1, 4))]
            plist = ", ".join(f"{pt} p{j}" for j, pt in enumerate(params))
            locals_ = [(f"p{j}", pt, 0) for j, pt in enumerate(params)]
            body = []
            body.append("    unsigned char i1, i2, i3;")
            locals_ += self.autos(body)
            for _ in range(self.r.randrange(1, 4)):
                self.statement(1, locals_, body, 1)
            body.append(f"    return ({rt}){self.expr(rt, self.profile['depth'], locals_)};")
            out.append(f"{rt} f{k}({plist})\n{{")
            out += body
            out.append("}")
            self.functions.append((f"f{k}", rt, params))
        out.append("void main(void)\n{")
        out.append("    unsigned char i1, i2, i3;")
        main_locals = self.autos(out)
        for _ in range(statements):
            self.statement(2, main_locals, out, 1)
            if self.rb.random() < 0.6:
                self.bit_statement(out)
        out.append("    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;")
        out.append("    for (;;) ;")
        out.append("}")
        return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("seed", type=int, nargs="+")
    ap.add_argument("--statements", type=int, default=12)
    ap.add_argument("--profile", choices=sorted(PROFILES), default="full")
    # Many programs in one run (random-<seed>.c in the folder): each start of the
    # interpreter costs more than a program.
    ap.add_argument("--write", metavar="FOLDER")
    # Autos beside the globals: stores of constants and reads across branches, loops and
    # calls, for the code generator's per-function pass.
    ap.add_argument("--autos", action="store_true")
    args = ap.parse_args()
    if args.write is None and len(args.seed) > 1:
        ap.error("several seeds need --write")
    for seed in args.seed:
        text = Gen(seed, args.profile, args.autos).program(args.statements)
        if args.write is None:
            print(text, end="")
        else:
            with open(f"{args.write}/random-{seed}.c", "w") as f:
                f.write(text)


if __name__ == "__main__":
    main()
