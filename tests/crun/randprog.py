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
so that the rest of a seed's program stays the same. 3-byte integers (short long, both
signs) come from a third stream of their own: four globals, a function with 3-byte
parameters, and statements between main's that compute them from themselves and the
other globals (and write nothing else); a seed's other lines stay as they were, and
compute what they did. The host has no 3-byte type: the
program casts to them through S24() and U24(), which are the casts on the target and
wrap a long long to 24 bits on the host, and after a compound assignment or an increment
of a 3-byte object FIXS24() or FIXU24() wraps the host's object again (nothing on the target).
Longs (4 bytes, both signs) come from a fourth stream the same way, through S32(), U32(),
FIXS32() and FIXU32() (the host's long long, unsigned for unsigned long): globals of their
own, a function with a long parameter, and functions of one or two statements that main
calls between its own; their expressions mix every other integer type. A signed long's
divisor is never -1, as the most negative long has no quotient by it.
With --autos the functions and main also work on autos that are set to constants first
(for the code generator's per-function pass). The small profile (--profile small) fits
QEL12's Q12A: fewer globals, short byte arrays, shallower expressions, two longs and no
3-byte stream; main's statements stand two by two in functions that main calls, and the
program stops drawing statements where a rough count of its words (words()) would pass
the profile's budget.
run_c_program.sh compares the globals and a byte made of the bits."""
import argparse
import random

TYPES = ["unsigned char", "signed char", "unsigned short", "short"]
SHORT = {"unsigned char": "uc", "signed char": "sc", "unsigned short": "us", "short": "ss"}
SIZE = {"unsigned char": 1, "signed char": 1, "unsigned short": 2, "short": 2, "i24": 3, "u24": 3}
# The 3-byte types (typedefs of the program) and their casts.
LONG_TYPES = ["i24", "u24"]
CAST24 = {"i24": "S24", "u24": "U24"}
PRELUDE24 = """#ifdef __QELC__
typedef short long i24;
typedef unsigned short long u24;
#define S24(x) ((short long)(x))
#define U24(x) ((unsigned short long)(x))
#define FIXS24(v)
#define FIXU24(v)
#else
typedef long long i24;
typedef long long u24;
#define S24(x) (((((long long)(x)) & 0xFFFFFF) ^ 0x800000) - 0x800000)
#define U24(x) (((long long)(x)) & 0xFFFFFF)
#define FIXS24(v) ((v) = S24(v))
#define FIXU24(v) ((v) = U24(v))
#endif"""


# The 4-byte integers (long, both signs), a stream of their own like the 3-byte ones. The
# host models them as the 3-byte ones: a long long (unsigned for unsigned long, so that a
# product of two never overflows) wrapped to 32 bits by S32() and U32().
WIDE_TYPES = ["i32", "u32"]
CAST32 = {"i32": "S32", "u32": "U32"}
PRELUDE32 = """#ifdef __QELC__
typedef long i32;
typedef unsigned long u32;
#define S32(x) ((long)(x))
#define U32(x) ((unsigned long)(x))
#define FIXS32(v)
#define FIXU32(v)
#else
typedef long long i32;
typedef unsigned long long u32;
#define S32(x) (((((long long)(x)) & 0xFFFFFFFF) ^ 0x80000000) - 0x80000000)
#define U32(x) (((unsigned long long)(x)) & 0xFFFFFFFFu)
#define FIXS32(v) ((v) = S32(v))
#define FIXU32(v) ((v) = U32(v))
#endif"""
CASTS = {**CAST24, **CAST32}
SIZE.update({"i32": 4, "u32": 4})


# What a program holds: scalar globals, arrays (of array_len elements), functions besides
# main (of up to params parameters), the depth of the expressions that statements assign
# and return (conditions and arguments one less), whether the 3-byte stream adds its
# statements, the longs (wides globals, a function of long statements called at a main
# statement's end with probability wide_rate, expressions of wide_depth, a function with a
# long parameter when stream_functions), main's statements in functions of split each
# (0: in main) nested up to nest deep, and the budget of words. The small profile fits
# QEL12's Q12A (72 bytes of RAM in 16-byte banks, 1K words in 512-word pages): fewer
# globals, short arrays of bytes, shallower expressions, which need fewer temporaries,
# and longs of one operation with no function of long parameters, whose frames and
# helpers' frames no bank would hold.
PROFILES = {
    "full": {"scalars": 10, "arrays": 3, "array_types": TYPES, "functions": 3, "depth": 3, "longs": True,
             "wides": 3, "wide_rate": 0.35, "split": 0, "nest": 2, "words": 1e9,
             "array_len": 8, "params": 3, "stream_functions": True, "wide_depth": 2},
    "small": {"scalars": 5, "arrays": 2, "array_types": TYPES[:2], "functions": 2, "depth": 2, "longs": False,
              "wides": 2, "wide_rate": 0.2, "split": 2, "nest": 1, "words": 700,
              "array_len": 4, "params": 2, "stream_functions": False, "wide_depth": 1},
}


# Rough program words of an operation per byte of its type, of a leaf's load per byte,
# and of a run-time helper (multiplication, division) of each width, once in a program:
# what the small profile checks against its budget, as QEL12's pages and 1K words hold
# only so much.
OP_WORDS = {"*": 4, "/": 4, "%": 4, "<<": 3, ">>": 3, "cmp": 3, "cond": 3}
# by (operator, bytes, signed): a signed byte divides as a signed int
HELPER_WORDS = {("*", 1): 25, ("*", 2): 55, ("*", 3): 80, ("*", 4): 105,
                ("/", 1): 45, ("/", 2): 85, ("/", 3): 130, ("/", 4): 160,
                ("/s", 1): 160, ("/s", 2): 160, ("/s", 3): 220, ("/s", 4): 250}


# The counters that for statements add to the locals (i<indent>).
LOOP_COUNTERS = {f"i{n}" for n in range(1, 10)}


class Gen:
    def __init__(self, seed, profile="full", with_autos=False):
        self.with_autos = with_autos
        self.profile = PROFILES[profile]
        self.r = self.rmain = random.Random(seed)
        self.rb = random.Random(seed * 7919 + 17)
        self.rl = random.Random(seed * 104729 + 31)
        self.rw = random.Random(seed * 1299709 + 43)
        self.longs = [(f"h{i}", self.rl.choice(LONG_TYPES), 0) for i in range(4)] if self.profile["longs"] else []
        self.wides = [(f"w{i}", self.rw.choice(WIDE_TYPES), 0) for i in range(self.profile["wides"])]
        self.leaves = []  # what the current stream reads besides the globals and its locals
        self.cost, self.helpers = 0, set()  # the words drawn so far (see words())
        self.globals = []  # (name, type, array length or 0)
        for i in range(self.profile["scalars"]):
            t = self.r.choice(TYPES)
            self.globals.append((f"g{i}", t, 0))
        for i in range(self.profile["arrays"]):
            t = self.r.choice(self.profile["array_types"])
            self.globals.append((f"a{i}", t, self.profile["array_len"]))

    def cast(self, t, text):
        """The cast of text (a unary expression) to t."""
        return f"{CASTS[t]}({text})" if t in CASTS else f"({t}){text}"

    def const(self, t):
        if t == "u32":
            return f"{self.r.randrange(1 << 32)}u"
        if t == "i32":
            v = self.r.randrange(-(1 << 31), 1 << 31)
            return f"({v})" if v > -(1 << 31) else f"({v + 1} - 1)"
        if t in CAST24:
            lo, hi = (0, 0xFFFFFF) if t == "u24" else (-0x800000, 0x7FFFFF)
            v = self.r.randrange(lo, hi + 1)
            return f"({v})" if v > -0x800000 else f"({v + 1} - 1)"
        if t.startswith("unsigned"):
            return str(self.r.randrange(0, 256 if SIZE[t] == 1 else 65536)) + ("u" if SIZE[t] == 2 else "")
        lo, hi = (-128, 127) if SIZE[t] == 1 else (-32768, 32767)
        v = self.r.randrange(lo, hi + 1)
        return f"({v})" if v >= 0 or v > lo else f"({v + 1} - 1)"

    def leaf(self, t, locals_):
        k = self.r.random()
        scalars = [g for g in self.globals if g[2] == 0] + locals_ + self.leaves
        self.cost += SIZE[t]
        if k < 0.25:
            return self.const(t)
        if k < 0.4:
            self.cost += 3
            name, gt, _ = self.r.choice([g for g in self.globals if g[2]])
            n = self.profile["array_len"]
            idx = self.r.choice([str(self.r.randrange(n)), f"(unsigned char)({self.leaf('unsigned char', locals_)} & {n - 1})"])
            return self.cast(t, f"{name}[{idx}]")
        name, gt, _ = self.r.choice(scalars)
        return self.cast(t, name)

    def expr(self, t, depth, locals_, top=False):
        if depth <= 0 or self.r.random() < 0.25:
            return self.leaf(t, locals_)
        a = self.expr(t, depth - 1, locals_)
        b = self.expr(t, depth - 1, locals_)
        op = self.r.choice(["+", "-", "*", "&", "|", "^", "/", "%", "<<", ">>", "cmp", "not", "neg", "com", "cond"])
        cast = self.cast
        self.cost += OP_WORDS.get(op, 2) * SIZE[t]
        if op in ("*", "/", "%"):
            signed = op != "*" and not (t.startswith("unsigned") or t.startswith("u"))
            self.helpers.add((op, "/s" if signed else "*" if op == "*" else "/", SIZE[t]))
        # The code generator has no rule yet for a truth test or a comparison of a
        # 3-byte product, quotient or remainder (712): those stay at the top of an
        # assignment's value.
        if t in CAST24 and op in ("*", "/", "%") and not top:
            op = "-"
        bits = 8 * SIZE[t] if t in CASTS else 8
        if op == "*" and t == "unsigned short":
            return f"({t})(({t}){a} * (unsigned char){b})"
        if op in "/%":
            return cast(t, f"({cast(t, a)} {op} {cast(t, self.divisor(t, b))})")
        if op == "<<":
            # only non-negative values are shifted left
            ut = {1: "unsigned char", 2: "unsigned short", 3: "u24", 4: "u32"}[SIZE[t]]
            return cast(t, f"({cast(ut, a)} << {self.r.randrange(bits)})")
        if op == ">>":
            return cast(t, f"({cast(t, a)} >> {self.r.randrange(bits)})")
        # The code generator has no rule yet for a truth value converted to 3 bytes
        # (message 712): at that width a comparison and ! choose between two values.
        if op == "cmp":
            c = self.r.choice(["<", "<=", ">", ">=", "==", "!="])
            if t in CAST24:
                return cast(t, f"({cast(t, a)} {c} {cast(t, b)} ? {cast(t, a)} : {cast(t, b)})")
            return cast(t, f"({cast(t, a)} {c} {cast(t, b)})")
        if op == "not":
            if t in CAST24:
                return cast(t, f"(!{a} ? {cast(t, b)} : {cast(t, a)})")
            return cast(t, f"!{a}")
        if op == "neg":
            return cast(t, f"-{cast(t, a)}")
        if op == "com":
            return cast(t, f"~{cast(t, a)}")
        if op == "cond":
            c = self.expr(t, depth - 1, locals_)
            return cast(t, f"({c} ? {a} : {b})")
        return cast(t, f"({cast(t, a)} {op} {cast(t, b)})")

    def divisor(self, t, b):
        """A divisor made of b that is never 0. A long's is never -1 either: the most
        negative long divided by -1 has no value (the host's int would trap where its long
        long model does not; the shorter types are the host's int already)."""
        if t != "i32":
            return f"({b} | 1)"
        # odd divisors with bit 1 clear or even ones with it set: -1 is neither
        return self.r.choice([f"(({b} | 1) & ~2)", f"(({b} & ~1) | 2)"])

    def lvalue(self, locals_):
        k = self.r.random()
        if self.r is not self.rmain:
            # A 3-byte (or long) statement writes only the 3-byte (long) globals and its function's
            # parameters: the rest of the program computes what it did before (a loop
            # whose counter a statement steps back by a global's value still ends).
            name, t, _ = self.r.choice([g for g in locals_ if g[0] not in LOOP_COUNTERS])
            return name, t
        if k < 0.25:
            name, t, _ = self.r.choice([g for g in self.globals if g[2]])
            return f"{name}[{self.r.randrange(self.profile['array_len'])}]", t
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
        self.cost += 4
        if k < 0.55 or depth <= 0:
            lv, t = self.lvalue(locals_)
            op = self.r.choice(["=", "=", "=", "+=", "-=", "^=", "|=", "&="])
            fix = f" FIX{CASTS[t]}({lv});" if t in CASTS and op != "=" else ""
            out.append(f"{pad}{lv} {op} {self.cast(t, self.expr(t, self.depth, locals_, top=True))};{fix}")
        elif k < 0.65:
            lv, t = self.lvalue(locals_)
            fix = f" FIX{CASTS[t]}({lv});" if t in CASTS else ""
            out.append(f"{pad}{lv}{self.r.choice(['++', '--'])};{fix}")
        elif k < 0.8:
            t = self.r.choice(self.types)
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
            args = ", ".join(self.cast(pt, self.expr(pt, self.profile['depth'] - 1, locals_)) for pt in f[2])
            lv, t = self.lvalue(locals_)
            out.append(f"{pad}{lv} = {self.cast(t, f'{f[0]}({args})')};")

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

    def stream(self, name):
        """Draws from the 3-byte stream ("24"), the long one ("32") or, with None, back
        from the main one. A stream's types and function join the main ones; it writes
        its own globals and reads all others."""
        if name is None:
            self.r, self.functions, self.leaves = self.rmain, self.main_functions, []
            self.types, self.depth = TYPES, self.profile["depth"]
            return
        s = self.streams[name]
        self.r, self.types, self.depth = s["r"], s["types"], s["depth"]
        self.functions, self.leaves = list(s["functions"]), s["leaves"]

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

    def stream_statement(self, name, out):
        self.stream(name)
        # the stream's globals thrice: most of these statements work on them
        self.statement(2, self.streams[name]["globals"] * 3, out, 1)
        self.stream(None)

    def function(self, name, rt, params, locals_, out):
        plist = ", ".join(f"{pt} p{j}" for j, pt in enumerate(params))
        locals_ = [(f"p{j}", pt, 0) for j, pt in enumerate(params)] + locals_
        body = []
        body.append("    unsigned char i1, i2, i3;")
        if self.r is self.rmain:
            locals_ += self.autos(body)
        for _ in range(self.r.randrange(1, 4)):
            self.statement(1, locals_, body, 1)
        body.append(f"    return {self.cast(rt, self.expr(rt, self.profile['depth'], locals_))};")
        out.append(f"{rt} {name}({plist})\n{{")
        out += body
        out.append("}")
        return (name, rt, params)

    def program(self, statements):
        self.main_functions = self.functions = []
        self.types, self.depth = TYPES, self.profile["depth"]
        self.streams = {}
        self.wide_functions = 0
        self.split_lines = []
        if self.longs:
            # shallower expressions: deep arguments of a helper call still give 712
            self.streams["24"] = {"r": self.rl, "types": TYPES + LONG_TYPES, "depth": 2, "leaves": [],
                                  "globals": self.longs, "functions": [], "own": LONG_TYPES}
        if self.wides:
            self.streams["32"] = {"r": self.rw, "types": TYPES + LONG_TYPES * bool(self.longs) + WIDE_TYPES,
                                  "depth": self.profile["wide_depth"], "leaves": self.longs,
                                  "globals": self.wides, "functions": [], "own": WIDE_TYPES}
        out = []
        dumps = " ".join(f"{n}:{SIZE[t] * (a or 1)}" for n, t, a in self.globals + self.longs + self.wides) + " bits:1"
        out.append("/* A random program of the code generator's differential test. */")
        out.append(f"/* dump: {dumps} */")
        if self.longs:
            out.append(PRELUDE24)
        if self.wides:
            out.append(PRELUDE32)
        for n, t, a in self.globals:
            init = f" = {self.const(t)}" if self.r.random() < 0.5 and not a else ""
            out.append(f"{t} {n}{f'[{a}]' if a else ''}{init};")
        out.append("bit b0, b1, b2, b3;")
        out.append("unsigned char bits;")
        for name, s in self.streams.items():
            self.stream(name)
            for n, t, _ in s["globals"]:
                init = f" = {self.const(t)}" if self.r.random() < 0.5 else ""
                out.append(f"{t} {n}{init};")
            self.stream(None)
        for k in range(self.profile["functions"]):
            rt = self.r.choice(TYPES)
            params = [self.r.choice(TYPES) for _ in range(self.r.randrange(1, self.profile["params"] + 1))]
            self.functions.append(self.function(f"f{k}", rt, params, [], out))
        for name, fname in (("24", "f3"), ("32", "f4")):
            if name in self.streams and self.profile["stream_functions"]:
                self.stream_function(name, fname, out)
        body = ["void main(void)\n{", "    unsigned char i1, i2, i3;"]
        main_locals = self.autos(body)
        for k in range(statements):
            if self.profile["split"]:
                if not self.split_statement(k, out, body):
                    break
            else:
                self.statement(self.profile["nest"], main_locals, body, 1)
            if self.rb.random() < 0.6:
                self.bit_statement(body)
            if self.longs and self.rl.random() < 0.5:
                self.stream_statement("24", body)
            if self.wides and self.rw.random() < self.profile["wide_rate"]:
                self.wide_function(out, body)
        if self.split_lines:
            self.split_flush(out, body)
        out += body
        out.append("    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;")
        out.append("    for (;;) ;")
        out.append("}")
        return "\n".join(out) + "\n"

    def split_statement(self, k, out, body):
        """Main's statement k in a function of the profile's "split" statements, which
        main calls after the last of them: main stays short, and each function fits a
        page."""
        if not self.split_lines:
            self.split_name = f"s{k // self.profile['split']}"
            self.split_lines = [f"void {self.split_name}(void)\n{{", "    unsigned char i1, i2, i3;"]
        if not self.fits(self.split_lines, lambda: self.statement(self.profile["nest"], [], self.split_lines, 1)):
            return False
        if k % self.profile["split"] == self.profile["split"] - 1:
            self.split_flush(out, body)
        return True

    def split_flush(self, out, body):
        """Ends the function of main's statements being drawn (none when it has no
        statement) and calls it from main."""
        if len(self.split_lines) > 2:
            out += self.split_lines + ["}"]
            body.append(f"    {self.split_name}();")
        self.split_lines = []

    def words(self):
        """The program's words as far as it is drawn, by the rough measure above."""
        return self.cost + sum(HELPER_WORDS[kind, size] for _, kind, size in self.helpers)

    def wide_function(self, out, body):
        """A function of long statements (one or two) that main calls where they would
        stand: a long operation takes many words, and main inline would outgrow a page."""
        name = f"e{self.wide_functions}"
        lines = [f"void {name}(void)\n{{", "    unsigned char i1, i2, i3;"]

        def draw():
            for _ in range(1 + (self.rw.random() < 0.5)):
                self.stream_statement("32", lines)
        if self.fits(lines, draw):
            self.wide_functions += 1
            out += lines + ["}"]
            body.append(f"    {name}();")

    def fits(self, lines, draw):
        """Runs draw(), which adds to lines, and keeps what it drew only while the
        program's words stay within the profile's budget (False: taken back)."""
        mark, cost, helpers = len(lines), self.cost, set(self.helpers)
        draw()
        if self.words() <= self.profile["words"]:
            return True
        del lines[mark:]
        self.cost, self.helpers = cost, helpers
        return False

    def stream_function(self, name, fname, out):
        """A function of a stream: at least one parameter of the stream's own types."""
        self.stream(name)
        s = self.streams[name]
        rt = self.r.choice(self.types)
        params = [self.r.choice(s["own"])] + [self.r.choice(self.types) for _ in range(self.r.randrange(0, self.profile["params"]))]
        self.r.shuffle(params)
        s["functions"].append(self.function(fname, rt, params, s["globals"] * 3, out))
        self.stream(None)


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
