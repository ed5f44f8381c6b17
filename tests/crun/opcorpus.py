#!/usr/bin/env python3
"""Writes the operator x type corpus: small C programs that apply every operator, every
compound assignment and every conversion to operands of char, int, short long (the 3-byte
integer) and long of both signs, of the 24-bit and the 32-bit float (against each of
those and themselves), and of bit (see the floating values and bits below).

    opcorpus.py [--chip=<name>] --list                    the names of the programs, one a line
    opcorpus.py [--chip=<name>] <name>                    writes that program on standard output
    opcorpus.py [--chip=<name>] --write <folder> <name>...  writes programs as <folder>/<name>.c

On a chip whose RAM does not hold the programs whole (SPLIT: Q12A) each program is split
into parts <name>.1, <name>.2, ...: every part holds some of the program's samples and
some of its result arrays, and together they compute every result of every sample; a
part declares only the operand globals it uses.

The target's int is 2 bytes and its long 4; the programs name their types through
typedefs so that the host (int 4 bytes, long 8) computes at the same widths: i16/u16 are
int on the target and short on the host, i32/u32 long on the target and int on the host.
A value-sensitive operator (/ % >> and the comparisons) is only applied where the usual
arithmetic conversions pick a type of the same signedness on both (the target's 16-bit
unsigned int against a narrower signed operand would be signed int on the host); the
others give the same low bits whatever the widths. Divisors are never 0, the most
negative value is never divided by -1, and shift counts stay below the promoted width.
run_c_program.sh compares the result arrays.

The host has no 3-byte integer: i24/u24 are long long there, and their arrays (inputs
and results) are arrays of a packed structure holding a 24-bit bit-field, which stores a
value cut to its low 24 bits and is 3 bytes long as the target's elements. The programs
reach such an element through V(), the element itself on the target and its bit-field
on the host; every 3-byte result is stored through it, so that the host's wider
intermediate values end up cut as the target's are."""
import decimal
import math
import random
import re
import sys

TYPES = ["i8", "u8", "i16", "u16", "i32", "u32"]
TYPES24 = ["i24", "u24"]
INTS = TYPES + TYPES24
SIZE = {"i8": 1, "u8": 1, "i16": 2, "u16": 2, "i24": 3, "u24": 3, "i32": 4, "u32": 4}
SIGNED = {t: t[0] == "i" for t in TYPES + TYPES24 + ["i64"]}

PRELUDE = """#ifdef __QELC__
typedef signed char i8; typedef unsigned char u8;
typedef int i16; typedef unsigned int u16;
typedef long i32; typedef unsigned long u32;
#else
typedef signed char i8; typedef unsigned char u8;
typedef short i16; typedef unsigned short u16;
typedef int i32; typedef unsigned int u32;
#endif
"""

PRELUDE24 = """#ifdef __QELC__
typedef short long i24; typedef unsigned short long u24;
typedef i24 a_i24; typedef u24 a_u24;
#define V(x) (x)
#else
typedef long long i24; typedef long long u24;
typedef struct __attribute__((packed)) { int v : 24; } a_i24;
typedef struct __attribute__((packed)) { unsigned v : 24; } a_u24;
#define V(x) ((x).v)
#endif
"""


def is24(t):
    return t in TYPES24


def arr(t):
    """The element type of an array of t."""
    return f"a_{t}" if is24(t) else t


def acc(t, x):
    """An element of an array of t, as a value or a place."""
    return f"V({x})" if is24(t) else x

BINARY = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>",
          "==", "!=", "<", "<=", ">", ">=", "&&", "||"]
VALUE_SENSITIVE = {"/", "%", ">>", "==", "!=", "<", "<=", ">", ">="}
COMPOUND = ["+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="]
N = 6  # value pairs per program


def lo_hi(t):
    bits = 8 * SIZE[t]
    return (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if SIGNED[t] else (0, (1 << bits) - 1)


def edges(t):
    lo, hi = lo_hi(t)
    vals = {lo, hi, 0, 1, 2, 7, hi // 2, hi // 2 + 1}
    if SIGNED[t]:
        vals |= {-1, -2, -7, lo + 1}
    return sorted(vals)


def values(t, r, n):
    lo, hi = lo_hi(t)
    pool = edges(t)
    return [r.choice(pool) if r.random() < 0.5 else r.randint(lo, hi) for _ in range(n)]


def lit(t, v):
    lo, _ = lo_hi(t)
    if v == lo and SIGNED[t]:
        return f"({v + 1} - 1)"
    suffix = {"u16": "u", "i32": "L", "u32": "uL"}.get(t, "")
    if t in ("i32", "u32"):
        # L is 8 bytes on the host: the cast keeps the value's own width.
        return f"({t}){v}{'u' if t == 'u32' else ''}"
    return f"({v}{suffix})" if v < 0 else f"{v}{suffix}"


def promoted_target(t):
    return {"i8": "i16", "u8": "i16"}.get(t, t)


RANK = {"i16": 1, "u16": 1, "i24": 2, "u24": 2, "i32": 3, "u32": 3}


def common_target(a, b):
    a, b = promoted_target(a), promoted_target(b)
    if a == b:
        return a
    if RANK[a] == RANK[b]:
        return {1: "u16", 2: "u24", 3: "u32"}[RANK[a]]
    hi, low = (a, b) if RANK[a] > RANK[b] else (b, a)
    if SIGNED[hi]:
        return hi  # long holds every unsigned int
    return hi


def common_host(a, b):
    conv = {"i8": "i32", "u8": "i32", "i16": "i32", "u16": "i32", "i32": "i32", "u32": "u32",
            "i24": "i64", "u24": "i64"}
    a, b = conv[a], conv[b]
    if "i64" in (a, b):
        return "i64"
    return "u32" if "u32" in (a, b) else "i32"


def same_meaning(a, b):
    """Whether a value-sensitive operator gives the same answer on both machines."""
    return SIGNED[common_target(a, b)] == SIGNED[common_host(a, b)]


def wrap(t, v):
    lo, hi = lo_hi(t)
    m = hi - lo + 1
    v %= m
    return v - m if SIGNED[t] and v > hi else v


def valid(op, ta, tb, a, b):
    """Keeps away from what C leaves undefined or what differs between the widths."""
    ct = common_target(ta, tb)
    if op in ("/", "%", "/=", "%="):
        if b == 0:
            return False
        # the most negative value over -1 overflows
        lo, _ = lo_hi(ct)
        if SIGNED[ct] and wrap(ct, b) == -1 and wrap(ct, a) == lo:
            return False
        if SIGNED[ct] and ct == "i16" and (a == -32768 and b == -1):
            return False
    if op in ("<<", ">>", "<<=", ">>="):
        width = 8 * SIZE[promoted_target(ta)]
        if b < 0 or b >= width:
            return False
        if op in ("<<", "<<=") and (a < 0 or wrap(promoted_target(ta), a << b) != (a << b)):
            # only non-negative values whose result fits are shifted left in signed types
            return not SIGNED[promoted_target(ta)] or (a >= 0 and (a << b) <= lo_hi(promoted_target(ta))[1])
    return True


def shift_values(r, n, ta):
    width = 8 * SIZE[promoted_target(ta)]
    return [r.choice([0, 1, width - 1, width // 2, r.randrange(width)]) for _ in range(n)]


def operand_pairs(ops, ta, tb, r):
    """N value pairs that every operator of ops may take."""
    pairs = []
    tries = 0
    shifts = any(op.startswith(("<<", ">>")) for op in ops)
    while len(pairs) < N and tries < 5000:
        tries += 1
        a = values(ta, r, 1)[0]
        b = shift_values(r, 1, ta)[0] if shifts else values(tb, r, 1)[0]
        if not shifts and r.random() < 0.2 and lo_hi(tb)[0] <= a <= lo_hi(tb)[1]:
            b = a  # equal operands for the comparisons
        if shifts and not (lo_hi(tb)[0] <= b <= lo_hi(tb)[1]):
            continue
        if all(valid(op, ta, tb, a, b) for op in ops):
            pairs.append((a, b))
    return pairs


def inputs(ta, tb, pairs, decls):
    decls.append(f"{arr(ta)} xa[{len(pairs)}] = {{{', '.join(lit(ta, a) for a, _ in pairs)}}};")
    decls.append(f"{arr(tb)} xb[{len(pairs)}] = {{{', '.join(lit(tb, b) for _, b in pairs)}}};")


def binary_program(ta, tb, ops, name, lay):
    """Every operator in ops over (ta, tb), on N value pairs from arrays."""
    r = random.Random(name)
    out = [f"/* {name}: binary operators over {ta} and {tb}. */"]
    body, decls, dumps = [], [], []
    pairs = lay.take(operand_pairs(ops, ta, tb, r), SIZE[ta], SIZE[tb])
    n = len(pairs)
    inputs(ta, tb, pairs, decls)
    body.append(f"  for (i = 0; i < {n}; i++) {{")
    body.append(f"    a{SIZE[ta]} = {acc(ta, 'xa[i]')}; b{SIZE[tb]} = {acc(tb, 'xb[i]')};")
    for k, op in enumerate(ops):
        res = ct_result(op, ta, tb)
        if not lay.keeps(SIZE[res], LONG_CODE if op in ("*", "/", "%") and SIZE[common_target(ta, tb)] >= 3 else 1):
            continue
        decls.append(f"{arr(res)} r{k}[{n}];")
        dumps.append(f"r{k}:{n * SIZE[res]}")
        body.append(f"    {acc(res, f'r{k}[i]')} = ({res})(({ta})a{SIZE[ta]} {op} ({tb})b{SIZE[tb]});  /* {op} */")
    body.append("  }")
    return emit(out, decls, dumps, body, ta, tb, lay)


def ct_result(op, ta, tb):
    if op in ("==", "!=", "<", "<=", ">", ">=", "&&", "||"):
        return "u8"
    if op in ("<<", ">>"):
        return ta
    # the common type cut to the wider operand (the host's int would be wider)
    return ta if SIZE[ta] >= SIZE[tb] else tb


def compound_program(ta, tb, ops, name, lay):
    """Compound assignments: array elements of ta combined with a value of tb."""
    r = random.Random(name)
    out = [f"/* {name}: compound assignments of {tb} into {ta}. */"]
    body, decls, dumps = [], [], []
    pairs = lay.take(operand_pairs(ops, ta, tb, r), SIZE[ta], SIZE[tb])
    n = len(pairs)
    inputs(ta, tb, pairs, decls)
    body.append(f"  for (i = 0; i < {n}; i++) {{")
    body.append(f"    b{SIZE[tb]} = {acc(tb, 'xb[i]')};")
    for k, op in enumerate(ops):
        if not lay.keeps(SIZE[ta], LONG_CODE if SIZE[common_target(ta, tb)] >= 3 else 1):
            continue
        decls.append(f"{arr(ta)} r{k}[{n}];")
        dumps.append(f"r{k}:{n * SIZE[ta]}")
        r = acc(ta, f"r{k}[i]")
        body.append(f"    {r} = {acc(ta, 'xa[i]')}; {r} {op} ({tb})b{SIZE[tb]};")
    body.append("  }")
    return emit(out, decls, dumps, body, ta, tb, lay)


def some_values(t, r, n):
    """Up to n values: the edges first, then random ones."""
    vals = edges(t)
    if len(vals) > n:
        vals = r.sample(vals, n)
    while len(vals) < n:
        vals.append(values(t, r, 1)[0])
    return sorted(set(vals))


def unary_program(t, name, lay):
    """Unary operators and the conditional operator."""
    r = random.Random(name)
    vals = lay.take(some_values(t, r, 8), SIZE[t])
    n = len(vals)
    out = [f"/* {name}: unary operators over {t}. */"]
    a = f"a{SIZE[t]}"
    results = (("neg", t, f"({t})-({t}){a}"), ("cpl", t, f"({t})~({t}){a}"), ("pos", t, f"+({t}){a}"),
               ("cond", t, f"({t}){a} > 0 ? ({t}){a} : ({t})({a} + 1)"),
               ("lnot", "u8", f"!({t}){a}"), ("truth", "u8", f"({t}){a} ? 1 : 0"))
    kept = {d: (rt, x) for d, rt, x in results if lay.keeps(SIZE[rt])}
    decls = [f"{arr(t)} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};"]
    for rt, names in ((t, ("neg", "cpl", "pos", "cond")), ("u8", ("lnot", "truth"))):
        if any(d in kept for d in names):
            decls.append(f"{arr(rt)} {', '.join(f'{d}[{n}]' for d in names if d in kept)};")
    dumps = [f"{d}:{n * SIZE[rt]}" for d, (rt, _) in kept.items()]
    body = [f"  for (i = 0; i < {n}; i++) {{", f"    {a} = {acc(t, 'xa[i]')};"]
    for line in (("neg", "cpl", "pos"), ("lnot", "truth"), ("cond",)):
        stores = [f"{acc(kept[d][0], f'{d}[i]')} = {kept[d][1]};" for d in line if d in kept]
        if stores:
            body.append(f"    {' '.join(stores)}")
    body.append("  }")
    return emit(out, decls, dumps, body, t, t, lay)


def incdec_program(t, name, lay):
    """Increments and decrements, before and after, used as values and as statements."""
    r = random.Random(name)
    vals = lay.take(some_values(t, r, 8), SIZE[t])
    n = len(vals)
    out = [f"/* {name}: increments and decrements of {t}. */"]
    e = lambda x: acc(t, x)
    # a value that the part does not keep is still computed, for the steps of v
    steps = (("pre_inc", "++v"), ("post_inc", "v++"), ("pre_dec", "--v"), ("post_dec", "v--"), ("after", None))
    kept = [d for d, _ in steps if lay.keeps(SIZE[t], max(1, SIZE[t] // 2))]
    stores = {d: f"{e(f'{d}[i]')} = {x or 'v'};" if d in kept else f"{x};" if x else "" for d, x in steps}
    # the steps of the elements in place, in two halves that a part may hold apart
    halves = [h for h in (f"{e('xa[i]')}++; ++{e('xa[i]')};", f"{e('xa[i]')}--; {e('xa[i]')}++;")
              if lay.keeps(0, SIZE[t])]
    decls = [f"{arr(t)} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};", f"{t} v;"]
    if kept:
        decls.append(f"{arr(t)} {', '.join(f'{d}[{n}]' for d in kept)};")
    dumps = [f"{d}:{n * SIZE[t]}" for d in kept] + ([f"xa:{n * SIZE[t]}"] if halves else [])
    body = [f"  for (i = 0; i < {n}; i++) {{",
            f"    v = {e('xa[i]')}; {stores['pre_inc']} {stores['post_inc']}",
            f"    {stores['pre_dec']} {stores['post_dec']} {stores['after']}".rstrip()]
    if halves:
        body.append(f"    {' '.join(halves)}")
    body.append("  }")
    return emit(out, decls, dumps, body, t, t, lay)


def convert_program(ta, targets, name, lay):
    """Conversions from ta to each of the targets, through assignment and cast."""
    r = random.Random(name)
    vals = lay.take(some_values(ta, r, 10), SIZE[ta])
    n = len(vals)
    out = [f"/* {name}: conversions from {ta}. */"]
    decls = [f"{arr(ta)} xa[{n}] = {{{', '.join(lit(ta, v) for v in vals)}}};"]
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", f"    a{SIZE[ta]} = {acc(ta, 'xa[i]')};"]
    for tb in targets:
        if not lay.keeps(SIZE[tb]):
            continue
        decls.append(f"{arr(tb)} to_{tb}[{n}];")
        dumps.append(f"to_{tb}:{n * SIZE[tb]}")
        body.append(f"    {acc(tb, f'to_{tb}[i]')} = ({ta})a{SIZE[ta]};")
    if "i32" in targets and lay.keeps(4, LONG_CODE):
        # a conversion inside an expression: widened, then combined
        decls.append(f"i32 mixed[{n}];")
        dumps.append(f"mixed:{4 * n}")
        body.append(f"    mixed[i] = (i32)({ta})a{SIZE[ta]} + (i32)(u8)({ta})a{SIZE[ta]} - (i32)(i8)({ta})a{SIZE[ta]};")
    body.append("  }")
    return emit(out, decls, dumps, body, ta, ta, lay)


def declare(groups, kept, n):
    """The arrays of n elements of the groups (a type, its names) that are kept, a
    declaration per group."""
    return " ".join(f"{t} {', '.join(f'{d}[{n}]' for d in names if d in kept)};"
                    for t, names in groups if any(d in kept for d in names))


def struct_program(t, name, lay):
    """Structures holding t: copies between globals, array elements and locals, through
    a pointer, as an argument and as a result."""
    r = random.Random(name)
    vals = lay.take(some_values(t, r, 6), SIZE[t], 2 * SIZE[t] + 1, 2 * SIZE[t] + 1)
    n = len(vals)
    out = [f"/* {name}: structures of {t} as values. */"]
    # a wider member read out of an element (r_m[i] = sa[i].m) weighs more on QEL12: a
    # part holds one of them beside the copies
    kept = [(d, rt) for d, rt in (("m", t), ("k", t), ("tag", "u8")) if lay.keeps(SIZE[rt], 1 if SIZE[rt] == 1 else 3)]
    results = declare(((t, ("r_m", "r_k")), ("u8", ("r_tag",))), [f"r_{d}" for d, _ in kept], n)
    decls = [f"{t} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};",
             f"struct s_{t} {{ {t} m; u8 tag; {t} k; }};",
             f"struct s_{t} sa[{n}], sb[{n}], *sp;",
             results,
             f"struct s_{t} mix(struct s_{t} x, {t} v) {{ x.m = ({t})(x.m ^ v); x.k = ({t})(x.k + v); x.tag++; return x; }}"]
    dumps = [f"r_{d}:{n * SIZE[rt]}" for d, rt in kept]
    body = [f"  struct s_{t} tmp;",
            f"  for (i = 0; i < {n}; i++) {{",
            f"    sa[i].m = xa[i]; sa[i].tag = i; sa[i].k = ({t})~xa[i];",
            "  }",
            f"  for (i = 0; i < {n}; i++) {{",
            f"    sb[i] = sa[{n - 1} - i];",
            "    sp = &sb[i];",
            "    tmp = *sp;",
            "    tmp = mix(tmp, xa[i]);",
            "    sa[i] = tmp;",
            "  }",
            f"  for (i = 0; i < {n}; i++) {{",
            f"    {' '.join(f'r_{d}[i] = sa[i].{d};' for d, _ in kept)}",
            "  }"]
    one_sample_unrolled(body, decls, lay)
    return emit(out, decls, dumps, body, t, t, lay)


def pointer_program(t, name, lay):
    """Pointers to t in data memory and in program memory (a constant table): reads,
    writes through the data pointer, pointer steps, moves by a variable and differences."""
    r = random.Random(name)
    vals = lay.take(some_values(t, r, 6), SIZE[t])
    n = len(vals)
    out = [f"/* {name}: pointers to {t} in data and program memory. */"]
    steps = (("r_sum", t, f"    r_sum[i] = ({t})(*rp + *cp);"), ("r_rom", t, "    r_rom[i] = cp[0];"),
             ("r_mov", t, f"    cq = table; cq += i; wp = xa; wp += i;\n    r_mov[i] = ({t})(*cq - *wp);"),
             ("r_diff", "u8", "    r_diff[i] = (u8)(rp - xa);"), ("xa", None, None))
    kept = {d: (rt, line) for d, rt, line in steps if lay.keeps(SIZE.get(rt, 0))}
    results = declare(((t, ("r_sum", "r_rom", "r_mov")), ("u8", ("r_diff",))), kept, n)
    decls = [f"{t} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};",
             f"const {t} table[{n}] = {{{', '.join(lit(t, v) for v in reversed(vals))}}};",
             f"{t} *rp, *wp; const {t} *cp, *cq;",
             results]
    dumps = [f"{d}:{n * SIZE.get(rt, SIZE[t])}" for d, (rt, _) in kept.items()]
    stores = [line for d, (_, line) in kept.items() if d in ("r_sum", "r_rom")]
    body = [f"  for (i = 0; i < {n}; i++) {{",
            "    rp = &xa[i]; cp = table + i;",
            *stores,
            f"    *rp = ({t})(*cp ^ *rp);",
            *([kept["r_diff"][1]] if "r_diff" in kept else []),
            *([kept["r_mov"][1]] if "r_mov" in kept else []),
            "  }"]
    return emit(out, decls, dumps, body, t, t, lay)


SCALARS = (("u8", "a1", "b1"), ("u16", "a2", "b2"), ("u32", "a4", "b4"))
SCALARS24 = (("u24", "a3", "b3"),)


def scalars(table, body, lean):
    """The globals that the operands pass through: all of them, or (lean) only those
    that the body names."""
    decls = []
    for t, *names in table:
        names = [v for v in names if not lean or re.search(rf"\b{v}\b", body)]
        if names:
            decls.append(f"{t} {', '.join(names)};")
    return " ".join(decls)


def emit(out, decls, dumps, body, ta, tb, lay):
    if lay.note:
        out.append(f"/* {lay.note} */")
    out.append(f"/* dump: {' '.join(dumps)} */")
    out.append(PRELUDE)
    text = "\n".join(body)
    if is24(ta) or is24(tb) or any("a_i24" in d or "a_u24" in d for d in decls):
        out.append(PRELUDE24 + scalars(SCALARS24, text, lay.lean) + "\n")
    line = scalars(SCALARS, text, lay.lean)
    if line:
        out.append(line)
    if re.search(r"\bi\b", text):
        out.append("u8 i;")
    out.extend(decls)
    out.append("void main(void)\n{")
    out.extend(body)
    out.append("  for (;;) ;\n}")
    return "\n".join(out) + "\n"


RAM_BUDGET = 200  # bytes of result arrays per program: the QEL14 and QEL14E chips hold them


def chunks(ops, ta, tb):
    per_op = N * max(SIZE[ta], SIZE[tb])
    step = max(1, RAM_BUDGET // per_op)
    return [ops[i:i + step] for i in range(0, len(ops), step)]


class Layout:
    """The samples and results of a corpus program that one target program holds: all
    of them (QEL14, QEL14E), or a part (QEL12: a few arrays of a few elements). The
    generators ask it through take() and keeps(), which also note the program's shape:
    the number of samples, the element sizes of the arrays every part holds, and the
    element size and code weight of each result array in order."""

    def __init__(self, first=0, count=None, results=None, note="", few=None):
        self.first, self.count, self.results, self.note, self.few = first, count, results, note, few
        self.lean = count is not None
        self.samples, self.input_sizes, self.result_sizes = 0, [], []
        self.spread = False

    def take(self, samples, *sizes, spread=False):
        """The samples of the part; spread: a program of floats or bits, of which a chip
        that splits the programs runs only `few` samples, spread over them."""
        self.spread = spread
        if spread and self.few and len(samples) > self.few:
            step = len(samples) / self.few
            samples = [samples[int(k * step)] for k in range(self.few)]
        self.samples, self.input_sizes = len(samples), list(sizes)
        return samples if self.count is None else samples[self.first:self.first + self.count]

    def keeps(self, size, code=1):
        """Whether the part keeps the next result, of elements of size bytes; code weighs
        its code against the others' (LONG_CODE: a statement that takes a page's share)."""
        self.result_sizes.append((size, code))
        return self.results is None or len(self.result_sizes) - 1 in self.results


# The chips whose RAM does not hold the corpus programs whole: the bytes of arrays (the
# inputs and results of a part), the code weight of the results a part may hold (their
# code must fit a page beside the run-time helpers), and the bytes of a bank (no array
# spans two). A long multiplication, division or compound assignment, or a long
# expression of conversions, takes a part of its own on QEL12, and its run-time helper's
# frame and its temporaries take LONG_FRAME bytes of the part's room for arrays.
LONG_CODE = 4
LONG_FRAME = 8
# The floating and bit programs take `few` samples there: their helpers' frames leave a
# part room for little more than one sample and one result.
SPLIT = {"Q12A": {"ram": 32, "code": 4, "bank": 16, "few": 2}}


def result_groups(results, m, room, most):
    """The result indices in order, in groups whose m elements fit room and whose code
    weighs at most `most`."""
    groups, used, weight = [[]], 0, 0
    for k, (size, code) in enumerate(results):
        need = m * size + (LONG_FRAME if code >= LONG_CODE else 0)
        if groups[-1] and (used + need > room or weight + code > most):
            groups.append([])
            used, weight = 0, 0
        groups[-1].append(k)
        used, weight = used + need, weight + code
    return groups


def split(maker, limits):
    """The layouts of the parts of a program: as many samples a part as leave the fewest
    parts, each part all of them for one group of results."""
    shape = Layout(few=limits["few"])
    maker(shape)
    n, ins, res = shape.samples, shape.input_sizes, shape.result_sizes
    widest = max(size for size, _ in res)
    frame = max(LONG_FRAME if code >= LONG_CODE else 0 for _, code in res)
    best = None
    # a floating program's helpers leave room for one sample: its samples go a part each
    for m in range(1, 2 if shape.spread else n + 1):
        room = limits["ram"] - m * sum(ins)
        if m * max(ins + [widest]) > limits["bank"] or room < m * widest + frame:
            break
        groups = result_groups(res, m, room, limits["code"])
        if best is None or math.ceil(n / m) * len(groups) <= best[0]:
            best = (math.ceil(n / m) * len(groups), m, groups)
    if best is None:
        sys.exit(f"no part of {n} samples of {ins} and results {res} fits")
    total, m, groups = best
    parts = [(first, group) for first in range(0, n, m) for group in groups]
    return [Layout(first, m, set(group), f"part {j + 1} of {total}: samples {first + 1} to "
                   f"{min(n, first + m)} of {n}, results {' '.join(map(str, group))}", limits["few"])
            for j, (first, group) in enumerate(parts)]


def add_binary(progs, kind, ta, tb, ops, maker):
    parts = chunks(ops, ta, tb)
    for j, part in enumerate(parts):
        name = f"{kind}_{ta}_{tb}" + (f"_{j + 1}" if len(parts) > 1 else "")
        progs[name] = lambda lay, ta=ta, tb=tb, n=name, part=part: maker(ta, tb, part, n, lay)


# The programs of one type alone: its unary operators, ++ and --, the conversions to the
# types of both sizes apart and its shifts by a byte; with_memory adds the structures and
# pointers holding it.
def add_single(progs, ta, with_memory):
    progs[f"unary_{ta}"] = lambda lay, ta=ta, n=f"unary_{ta}": unary_program(ta, n, lay)
    progs[f"incdec_{ta}"] = lambda lay, ta=ta, n=f"incdec_{ta}": incdec_program(ta, n, lay)
    for part, targets in (("narrow", TYPES[:4]), ("wide", TYPES[4:])):
        name = f"convert_{ta}_{part}"
        progs[name] = lambda lay, ta=ta, t=targets, n=name: convert_program(ta, t, n, lay)
    if with_memory:
        progs[f"struct_{ta}"] = lambda lay, ta=ta, n=f"struct_{ta}": struct_program(ta, n, lay)
        progs[f"ptr_{ta}"] = lambda lay, ta=ta, n=f"ptr_{ta}": pointer_program(ta, n, lay)
    progs[f"shift_{ta}"] = lambda lay, ta=ta, n=f"shift_{ta}": binary_program(ta, "u8", ["<<", ">>"], n, lay)


ARITH = ["+", "-", "*", "&", "|", "^"]
SENSITIVE = ["/", "%", "==", "!=", "<", "<=", ">", ">="]


# The programs of a pair of operand types: the binary operators, the value-sensitive ones
# where both types mean the same values, and the compound assignments.
def add_pair(progs, ta, tb):
    add_binary(progs, "arith", ta, tb, ARITH + ["&&", "||"], binary_program)
    if same_meaning(ta, tb):
        add_binary(progs, "divcmp", ta, tb, SENSITIVE, binary_program)
    # a shift's meaning depends on its promoted left operand only
    cops = [op for op in COMPOUND
            if op in ("<<=", ">>=") or op[:-1] not in VALUE_SENSITIVE or same_meaning(ta, tb)]
    cops = [op for op in cops if op not in ("<<=", ">>=") or tb == "u8"]
    add_binary(progs, "compound", ta, tb, cops, compound_program)


def programs():
    progs = {}
    for ta in TYPES:
        add_single(progs, ta, True)
        for tb in TYPES:
            add_pair(progs, ta, tb)
    # The 3-byte integers: against themselves and every other type, on either side; the
    # conversions to them from every type and from them to every type.
    for ta in TYPES + TYPES24:
        if is24(ta):
            add_single(progs, ta, False)
        name = f"convert_{ta}_mid"
        progs[name] = lambda lay, ta=ta, n=name: convert_program(ta, TYPES24, n, lay)
        for tb in TYPES + TYPES24:
            if is24(ta) or is24(tb):
                add_pair(progs, ta, tb)
    add_float_programs(progs)
    add_bit_programs(progs)
    return progs


# ---- floating values and bits ----
#
# The 24-bit float (the default) and the 32-bit float (--float=32 --double=32) are the
# corpus types f24 and f32; a program uses one of them (the conversions between the two
# take --float=24 --double=32: float is f24 and double f32). The host has only its IEEE
# single: its values are the target's exactly when every operation is rounded once to
# the target's format from the exact result. So every floating operation of a program is
# written through macros that are the plain C operation on the target and the model on
# the host: X<w>(x) an operand converted to the format (the usual conversions; the host
# rounds it and goes on in double), S<w>(p, x) a result stored into an array element
# (the host rounds the double result once, to nearest with ties to even, and keeps the
# upper three bytes of a 24-bit value, which is how the target stores it),
# CAST<w>(x) a cast to the format, CA<w>(t, p, op=, op, y) a compound assignment and
# PRE<w>/POST<w>(v, ++, +) an increment or decrement. A double rounding (to double,
# then to the format) gives the single rounding for + - * / as double has more than
# twice the format's bits.
#
# bit is the compiler's one-bit type: an integer or floating value stored into a bit
# keeps the lowest bit of its integer value (2 gives 0), also in the compound assignments
# (b += 1 on a set bit gives 0); the host's _Bool keeps its truth, so the host goes
# through LOWBIT() and CB().

FLOATS = ["f24", "f32"]
SIZE.update({"f24": 3, "f32": 4, "bit": 1})
SIGNED.update({"f24": True, "f32": True, "bit": False})
FLOAT_BITS = {"f24": 16, "f32": 24}  # significant bits
FLOAT_OPTIONS = {"f24": "", "f32": "--float=32 --double=32"}

FLOAT_TARGET = """#ifdef __QELC__
#define X{n}(x) (x)
#define S{n}(p, x) ((p) = (x))
#define CAST{n}(x) ((f{n})(x))
#define CA{n}(t, p, ca, o, y) ((p) ca (y))
#define PRE{n}(v, ia, o) (ia (v))
#define POST{n}(v, ia, o) ((v) ia)
#else
#define X{n}(x) ((double)m{n}(x))
#define S{n}(p, x) put{n}(&(p), m{n}(x))
#define CAST{n}(x) X{n}(x)
#define CA{n}(t, p, ca, o, y) ((p) = (t)m{n}(X{n}(p) o X{n}(y)))
#define PRE{n}(v, ia, o) ((v) = m{n}(X{n}(v) o 1))
#define POST{n}(v, ia, o) (f_old = (v), (v) = m{n}(X{n}(v) o 1), f_old)
#endif
"""

BIT_MACROS = """#ifdef __QELC__
#define LOWBIT(x) (x)
#define CB(p, ca, o, y) ((p) ca (y))
#else
#define LOWBIT(x) ((long long)(x) & 1)
#define CB(p, ca, o, y) ((p) = LOWBIT((p) o LOWBIT(y)))
#endif
"""

FLOAT_HOST = """#ifdef __QELC__
{target}
#else
#include <math.h>
#include <string.h>
typedef float f24; typedef float f32;
typedef struct {{ unsigned char b[3]; }} a_f24;
typedef f32 a_f32;
static double f_old;
/* the 24-bit format: 16 significant bits, rounded to nearest with ties to even */
static float m24(double x)
{{
    double a = fabs(x), r;
    if (isnan(x) || isinf(x)) return (float)x;
    if (a < ldexp(1, -126)) r = ldexp(nearbyint(ldexp(a, 141)), -141);
    else {{ int e; double m = frexp(a, &e); r = ldexp(nearbyint(ldexp(m, 16)), e - 16); }}
    if (r >= ldexp(1, 128)) r = INFINITY;
    return (float)(signbit(x) ? -r : r);
}}
static float m32(double x) {{ return (float)x; }}
/* a 24-bit value is the upper three bytes of the single */
static void put24(a_f24 *p, float v) {{ unsigned char t[4]; memcpy(t, &v, 4); memcpy(p->b, t + 1, 3); }}
static void put32(a_f32 *p, float v) {{ *p = v; }}
#endif
"""


def float_prelude(widths):
    """The float types of a program (f24, f32 or both) and their macros."""
    if widths == ["f24", "f32"]:
        types = "typedef float f24; typedef double f32;"
    else:
        types = f"typedef float {widths[0]};"
    target = types + "\ntypedef f24 a_f24; typedef f32 a_f32;" if len(widths) == 2 else \
        types + f"\ntypedef {widths[0]} a_{widths[0]};"
    macros = "".join(FLOAT_TARGET.format(n=w[1:]) for w in widths)
    return BIT_MACROS + FLOAT_HOST.format(target=target) + macros


def fround(w, x):
    """x (a double) rounded to the format w, to nearest with ties to even."""
    if math.isnan(x) or math.isinf(x) or x == 0:
        return x
    m, e = math.frexp(abs(x))
    bits = FLOAT_BITS[w]
    if e - 1 < -126:
        r = math.ldexp(round(math.ldexp(abs(x), 126 + bits - 1)), -(126 + bits - 1))
    else:
        r = math.ldexp(round(math.ldexp(m, bits)), e - bits)
    if r >= 2.0 ** 128:
        r = math.inf
    return math.copysign(r, x)


def flit(v):
    """A floating constant that is v exactly."""
    text = format(decimal.Decimal(v), "f")
    return text if "." in text else text + ".0"


def as_float(w, t, v):
    """The value v of type t converted to the format w."""
    return v if t in FLOATS else fround(w, float(v))


def float_values(w, r, n, lo=None, hi=None):
    """n values of the format w: a pool of plain ones and random ones of every
    significant bit, from 2^-7 to 2^15 (or those whose integer part lies in lo..hi)."""
    pool = [0.0, 1.0, -1.0, 0.5, -0.75, 1.5, -2.25, 3.0, 0.375, 100.0, -1000.5, 255.5, -129.0, 65535.0]
    bits = FLOAT_BITS[w]
    out = []
    while len(out) < n:
        if r.random() < 0.4:
            v = r.choice(pool)
        elif lo is not None:
            v = fround(w, r.uniform(lo, hi) if r.random() < 0.7 else r.uniform(-2, 2) + r.choice((lo, hi)))
        else:
            v = math.ldexp(r.randrange(1 << (bits - 1), 1 << bits), r.randint(-bits - 6, 14 - bits))
            v = -v if r.random() < 0.4 else v
        if lo is None or lo <= math.trunc(v) <= hi:
            out.append(v)
    return out


def fsample(w, t, r):
    return float_values(w, r, 1)[0] if t in FLOATS else values(t, r, 1)[0]


def float_valid(w, op, ta, tb, a, b):
    """Whether an operation keeps to what C defines and to plain values: no division by
    zero, a finite normal result, and a compound assignment's value in its integer type."""
    x, y = as_float(w, ta, a), as_float(w, tb, b)
    o = op.rstrip("=") if len(op) == 2 and op.endswith("=") else op
    if o not in ("+", "-", "*", "/"):
        return True
    if o == "/" and y == 0:
        return False
    res = fround(w, {"+": x + y, "-": x - y, "*": x * y, "/": x / y if y else 0}[o])
    if res != 0 and not 2.0 ** -100 < abs(res) < 2.0 ** 100:
        return False
    if op.endswith("=") and ta not in FLOATS:
        lo, hi = lo_hi(ta)
        return lo <= math.trunc(res) <= hi
    return True


def float_pairs(w, ops, ta, tb, r):
    pairs, tries = [], 0
    while len(pairs) < N and tries < 5000:
        tries += 1
        a, b = fsample(w, ta, r), fsample(w, tb, r)
        if r.random() < 0.2:
            # equal values for the comparisons
            if ta in FLOATS:
                a = as_float(w, tb, b)
            else:
                b = as_float(w, ta, a)
        if all(float_valid(w, op, ta, tb, a, b) for op in ops):
            pairs.append((a, b))
    return pairs


def float_lit(t, v):
    return flit(v) if t in FLOATS else lit(t, v)


def float_operand(t, side):
    return f"f{side}" if t in FLOATS else f"({t}){side}{SIZE[t]}"


def float_load(t, side, src):
    return f"f{side} = {src};" if t in FLOATS else f"{side}{SIZE[t]} = {acc(t, src)};"


def float_inputs(ta, tb, pairs, decls):
    for name, t, k in (("xa", ta, 0), ("xb", tb, 1)):
        decls.append(f"{t if t in FLOATS else arr(t)} {name}[{len(pairs)}] = "
                     f"{{{', '.join(float_lit(t, p[k]) for p in pairs)}}};")


def one_sample_unrolled(body, decls, lay):
    """A part of one sample on a chip of little RAM: its loops over the sample run once,
    at index 0, with no loop whose index takes temporaries, and its inputs are constants
    in program memory (all but those that ++ and -- change in place)."""
    loop = "  for (i = 0; i < 1; i++) {"
    if not lay.lean or loop not in body or any(line.startswith("  for (") and line != loop for line in body):
        return
    unrolled, inside = [], False
    for line in body:
        if line == loop or (inside and line == "  }"):
            inside = line == loop
            continue
        unrolled.append(re.sub(r"\bi\b", "0", line[2:]) if inside else line)
    body[:] = unrolled
    changed = set(re.findall(r"(?:PRE|POST)\d+\((\w+)\[", "\n".join(body)))
    inputs = [re.match(r"\S+ (x\w*)\[1\] = ", d) for d in decls]
    decls[:] = [("const " + d if m and m.group(1) not in changed else d) for d, m in zip(decls, inputs)]


def float_emit(w, out, decls, dumps, body, ta, tb, lay):
    """A float program: its option line, the float types and their macros, its float
    globals, then what every corpus program has."""
    if FLOAT_OPTIONS[w]:
        out.append(f"/* qelc: {FLOAT_OPTIONS[w]} */")
    out.append(float_prelude([w]))
    one_sample_unrolled(body, decls, lay)
    text = "\n".join(body)
    names = [v for v in ("fa", "fb", "fv") if re.search(rf"\b{v}\b", text)]
    if names:
        decls.insert(0, f"{w} {', '.join(names)};")
    return emit(out, decls, dumps, body, ta, tb, lay)


FARITH = ["+", "-", "*", "&&", "||"]
FDIVCMP = ["/", "==", "!=", "<", "<=", ">", ">="]
FCOMPOUND = ["+=", "-=", "*=", "/="]


def float_binary_program(w, ta, tb, ops, name, lay):
    """The operators of ops over (ta, tb), one of them the float w."""
    r = random.Random(name)
    n_ = w[1:]
    out = [f"/* {name}: binary operators over {ta} and {tb}. */"]
    body, decls, dumps = [], [], []
    pairs = lay.take(float_pairs(w, ops, ta, tb, r), SIZE[ta], SIZE[tb], spread=True)
    n = len(pairs)
    float_inputs(ta, tb, pairs, decls)
    A, B = float_operand(ta, "a"), float_operand(tb, "b")
    body.append(f"  for (i = 0; i < {n}; i++) {{")
    body.append(f"    {float_load(ta, 'a', 'xa[i]')} {float_load(tb, 'b', 'xb[i]')}")
    for k, op in enumerate(ops):
        res = w if op in ("+", "-", "*", "/") else "u8"
        if not lay.keeps(SIZE[res], LONG_CODE if res == w else 1):
            continue
        decls.append(f"{arr(res) if res != w else 'a_' + w} r{k}[{n}];")
        dumps.append(f"r{k}:{n * SIZE[res]}")
        if res == w:
            body.append(f"    S{n_}(r{k}[i], X{n_}({A}) {op} X{n_}({B}));  /* {op} */")
        elif op in ("&&", "||"):
            body.append(f"    r{k}[i] = {A} {op} {B};")
        else:
            body.append(f"    r{k}[i] = X{n_}({A}) {op} X{n_}({B});")
    body.append("  }")
    return float_emit(w, out, decls, dumps, body, ta, tb, lay)


def float_compound_program(w, ta, tb, ops, name, lay):
    """Compound assignments between the float w and tb: into a float global, or into
    integer array elements."""
    r = random.Random(name)
    n_ = w[1:]
    out = [f"/* {name}: compound assignments of {tb} into {ta}. */"]
    body, decls, dumps = [], [], []
    pairs = lay.take(float_pairs(w, ops, ta, tb, r), SIZE[ta], SIZE[tb], spread=True)
    n = len(pairs)
    float_inputs(ta, tb, pairs, decls)
    B = float_operand(tb, "b")
    body.append(f"  for (i = 0; i < {n}; i++) {{")
    body.append(f"    {float_load(tb, 'b', 'xb[i]')}")
    for k, op in enumerate(ops):
        if not lay.keeps(SIZE[ta], LONG_CODE):
            continue
        dumps.append(f"r{k}:{n * SIZE[ta]}")
        if ta in FLOATS:
            decls.append(f"a_{w} r{k}[{n}];")
            body.append(f"    fv = xa[i]; CA{n_}({w}, fv, {op}, {op[0]}, {B}); S{n_}(r{k}[i], fv);")
        else:
            decls.append(f"{arr(ta)} r{k}[{n}];")
            p = acc(ta, f"r{k}[i]")
            body.append(f"    {p} = {acc(ta, 'xa[i]')}; CA{n_}({ta}, {p}, {op}, {op[0]}, {B});")
    body.append("  }")
    return float_emit(w, out, decls, dumps, body, ta, tb, lay)


def float_unary_program(w, name, lay):
    """Unary operators of the float w, the conditional operator and its truth."""
    r = random.Random(name)
    n_ = w[1:]
    vals = lay.take(float_values(w, r, 8), SIZE[w], spread=True)
    n = len(vals)
    out = [f"/* {name}: unary operators over {w}. */"]
    results = (("neg", w, "-fa"), ("pos", w, "+fa"),
               ("cond", w, f"X{n_}(fa) > 0 ? X{n_}(fa) : X{n_}(fa) + 1"),
               ("lnot", "u8", "!fa"), ("truth", "u8", "fa ? 1 : 0"), ("lnot2", "u8", "!!fa"))
    decls = [f"{w} xa[{n}] = {{{', '.join(flit(v) for v in vals)}}};"]
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", "    fa = xa[i];"]
    for d, rt, x in results:
        if not lay.keeps(SIZE[rt], LONG_CODE if rt == w else 1):
            continue
        dumps.append(f"{d}:{n * SIZE[rt]}")
        if rt == w:
            decls.append(f"a_{w} {d}[{n}];")
            body.append(f"    S{n_}({d}[i], {x});")
        else:
            decls.append(f"u8 {d}[{n}];")
            body.append(f"    {d}[i] = {x};")
    body.append("  }")
    return float_emit(w, out, decls, dumps, body, w, w, lay)


def float_incdec_program(w, name, lay):
    """Increments and decrements of the float w, as values and in place."""
    r = random.Random(name)
    n_ = w[1:]
    vals = lay.take(float_values(w, r, 8), SIZE[w], spread=True)
    n = len(vals)
    out = [f"/* {name}: increments and decrements of {w}. */"]
    steps = (("pre_inc", f"PRE{n_}(fv, ++, +)"), ("post_inc", f"POST{n_}(fv, ++, +)"),
             ("pre_dec", f"PRE{n_}(fv, --, -)"), ("post_dec", f"POST{n_}(fv, --, -)"), ("after", "fv"),
             ("placed", None))
    decls = [f"{w} xa[{n}] = {{{', '.join(flit(v) for v in vals)}}};"]
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", "    fv = xa[i];"]
    for d, x in steps:
        kept = lay.keeps(SIZE[w], LONG_CODE)
        if kept:
            decls.append(f"a_{w} {d}[{n}];")
            dumps.append(f"{d}:{n * SIZE[w]}")
        if x is None:
            if kept:
                body.append(f"    POST{n_}(xa[i], ++, +); PRE{n_}(xa[i], ++, +); POST{n_}(xa[i], --, -);"
                            f" S{n_}(placed[i], xa[i]);")
        elif kept:
            body.append(f"    S{n_}({d}[i], {x});")
        elif x != "fv":
            body.append(f"    {x};")
    body.append("  }")
    return float_emit(w, out, decls, dumps, body, w, w, lay)


def float_convert_program(w, t, name, lay):
    """Conversions between t (an integer type or bit) and the float w, both ways: by
    assignment and by cast. The floats converted to t lie in t's range."""
    r = random.Random(name)
    n_ = w[1:]
    if t == "bit":
        ints = [0, 1, 1, 0, 1, 0, 0, 1]
        lo, hi = -1000, 1000
    else:
        ints = some_values(t, r, 8)
        lo, hi = lo_hi(t)
    floats = float_values(w, r, len(ints), lo, hi)
    pairs = lay.take(list(zip(ints, floats)), SIZE[t], SIZE[w], spread=True)
    n = len(pairs)
    out = [f"/* {name}: conversions between {t} and {w}. */"]
    src = "u8" if t == "bit" else t
    decls = [f"{arr(src)} xa[{n}] = {{{', '.join(lit(src, a) for a, _ in pairs)}}};",
             f"{w} xb[{n}] = {{{', '.join(flit(b) for _, b in pairs)}}};"]
    A = "bv" if t == "bit" else float_operand(t, "a")
    load = "bv = xa[i];" if t == "bit" else float_load(t, "a", "xa[i]")
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", f"    {load} fb = xb[i];"]
    if lay.keeps(SIZE[w], LONG_CODE):
        decls.append(f"a_{w} to_f[{n}];")
        dumps.append(f"to_f:{n * SIZE[w]}")
        body.append(f"    S{n_}(to_f[i], X{n_}({A}));")
    if lay.keeps(SIZE[w], LONG_CODE):
        decls.append(f"a_{w} cast_f[{n}];")
        dumps.append(f"cast_f:{n * SIZE[w]}")
        body.append(f"    S{n_}(cast_f[i], CAST{n_}({A}));")
    rt = "u8" if t == "bit" else t
    if lay.keeps(SIZE[rt], LONG_CODE):
        decls.append(f"{arr(rt)} from_f[{n}];")
        dumps.append(f"from_f:{n * SIZE[rt]}")
        if t == "bit":
            body.append("    bv = LOWBIT(fb); from_f[i] = bv;")
        else:
            body.append(f"    {acc(t, 'from_f[i]')} = fb;")
    if t != "bit" and lay.keeps(SIZE[rt], LONG_CODE):
        decls.append(f"{arr(rt)} cast_i[{n}];")
        dumps.append(f"cast_i:{n * SIZE[rt]}")
        body.append(f"    {acc(t, 'cast_i[i]')} = ({t})fb + ({t})1;" if t not in TYPES24 else
                    f"    {acc(t, 'cast_i[i]')} = ({t})fb;")
    body.append("  }")
    if t == "bit":
        decls.insert(0, "bit bv;")
    return float_emit(w, out, decls, dumps, body, src, src, lay)


FORMAT_RESULTS = {
    "float_formats_convert": (
        ("narrow", "f24", "S24(narrow[i], X24(fb));"), ("ncast", "f24", "S24(ncast[i], CAST24(fb));"),
        ("widen", "f32", "S32(widen[i], X32(fa));"), ("wcast", "f32", "S32(wcast[i], CAST32(fa));")),
    "float_formats_mixed": (
        ("sum", "f32", "S32(sum[i], X32(fa) + X32(fb));"), ("prod", "f32", "S32(prod[i], X32(fa) * X32(fb));"),
        ("quot", "f32", "S32(quot[i], X32(fb) / X32(fa));"),
        ("less", "u8", "less[i] = X32(fa) < X32(fb);"), ("same", "u8", "same[i] = X32(fa) == X32(fb);")),
    # a float changed by a double: the operation in double, its result narrowed
    "float_formats_compound": (
        ("acc", "f24", "fv = fa; NARROWED(fv, +=, +, fb); S24(acc[i], fv);"),
        ("prod", "f24", "fv = fa; NARROWED(fv, *=, *, fb); S24(prod[i], fv);"),
        ("quot", "f24", "fv = X24(fb); NARROWED(fv, /=, /, fa); S24(quot[i], fv);"))}

NARROWED = """#ifdef __QELC__
#define NARROWED(p, ca, o, y) ((p) ca (y))
#else
#define NARROWED(p, ca, o, y) ((p) = m24(m32(X32(p) o X32(y))))
#endif
"""


def float_formats_program(name, lay):
    """The 24-bit float and the 32-bit double in one program (--float=24 --double=32):
    conversions both ways (the narrowing rounds to nearest, ties to even) and
    arithmetic and comparisons that mix them (done in double)."""
    r = random.Random(name)
    wide = [v for v in float_values("f32", r, 6)] + [1.0 + 2.0 ** -16, 1.0 + 3 * 2.0 ** -16,
                                                   -(1.0 + 2.0 ** -16 + 2.0 ** -20), 65535.75]
    narrow = float_values("f24", r, len(wide))
    pairs = lay.take(list(zip(narrow, wide)), 3, 4, spread=True)
    n = len(pairs)
    out = [f"/* {name}: conversions between f24 and f32 and operations that mix them. */",
           "/* qelc: --float=24 --double=32 */", float_prelude(["f24", "f32"]) + NARROWED]
    decls = ["f24 fa, fv; f32 fb;",
             f"f24 xa[{n}] = {{{', '.join(flit(a) for a, _ in pairs)}}};",
             f"f32 xb[{n}] = {{{', '.join(flit(b) for _, b in pairs)}}};"]
    results = FORMAT_RESULTS[name]
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", "    fa = xa[i]; fb = xb[i];"]
    for d, rt, line in results:
        if lay.keeps(SIZE[rt], LONG_CODE):
            decls.append(f"{'u8' if rt == 'u8' else 'a_' + rt} {d}[{n}];")
            dumps.append(f"{d}:{n * SIZE[rt]}")
            body.append(f"    {line}")
    body.append("  }")
    one_sample_unrolled(body, decls, lay)
    return emit(out, decls, dumps, body, "u8", "u8", lay)


def bit_program(t, name, lay):
    """bit and t: a bit from t (its lowest bit) and t from a bit, a bit as a number, in
    conditions, negated (b = !b) and combined with t by &=, |=, ^=, +=, -= and *=."""
    r = random.Random(name)
    vals = lay.take(some_values(t, r, 8), SIZE[t])
    n = len(vals)
    out = [f"/* {name}: bits and {t}. */"]
    A = f"({t})a{SIZE[t]}"
    steps = (("from_t", "u8", f"bv = LOWBIT({A}); from_t[i] = bv;"),
             ("to_t", t, f"{acc(t, 'to_t[i]')} = bv;"),
             ("sum", t, f"{acc(t, 'sum[i]')} = ({t})({A} + bv);"),
             ("conds", "u8", f"cv = {A} > 2; c = 0; if (bv) c |= 1; if (!cv) c |= 2; if (bv && {A}) c |= 4;"
                             f" if (cv || {A}) c |= 8; if (bv == cv) c |= 16; c |= bv ? 32 : 64; conds[i] = c;"),
             ("flip", "u8", "bv = !bv; cv = !bv; flip[i] = bv | cv << 1;"),
             ("ands", "u8", f"cv = 1; CB(cv, &=, &, {A}); CB(bv, &=, &, {A}); ands[i] = cv | bv << 1;"),
             ("ors", "u8", f"cv = 0; CB(cv, |=, |, {A}); CB(bv, |=, |, {A}); ors[i] = cv | bv << 1;"),
             ("xors", "u8", f"cv = 1; CB(cv, ^=, ^, {A}); CB(bv, ^=, ^, {A}); CB(bv, ^=, ^, cv); xors[i] = cv | bv << 1;"),
             ("adds", "u8", f"cv = 1; CB(cv, +=, +, {A}); CB(bv, +=, +, {A}); CB(bv, +=, +, cv); adds[i] = cv | bv << 1;"),
             ("subs", "u8", f"cv = 0; CB(cv, -=, -, {A}); CB(bv, -=, -, {A}); CB(bv, -=, -, cv); subs[i] = cv | bv << 1;"),
             ("muls", "u8", f"cv = 1; CB(cv, *=, *, {A}); CB(bv, *=, *, {A}); CB(bv, *=, *, cv); muls[i] = cv | bv << 1;"))
    decls = ["bit bv, cv;", "u8 c;", f"{arr(t)} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};"]
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", f"    a{SIZE[t]} = {acc(t, 'xa[i]')};",
                       f"    bv = LOWBIT({A});"]
    for d, rt, line in steps:
        if lay.keeps(SIZE[rt]):
            decls.append(f"{arr(rt)} {d}[{n}];")
            dumps.append(f"{d}:{n * SIZE[rt]}")
            body.append(f"    {line}")
    body.append("  }")
    out.append(BIT_MACROS)
    return emit(out, decls, dumps, body, t, t, lay)


def add_float_programs(progs):
    """Per float width: the binary operators, the compound assignments (both ways) against
    every integer type and the float itself, its unary operators, ++ and --, and its
    conversions with every integer type and bit; and the two widths together."""
    for w in FLOATS:
        for t in INTS + [w]:
            pairs = [(w, t)] if t == w else [(w, t), (t, w)]
            for ta, tb in pairs:
                for kind, ops, maker in (("arith", FARITH, float_binary_program),
                                         ("divcmp", FDIVCMP, float_binary_program),
                                         ("compound", FCOMPOUND, float_compound_program)):
                    name = f"{w}_{kind}_{ta}_{tb}"
                    progs[name] = lambda lay, w=w, ta=ta, tb=tb, ops=ops, n=name, m=maker: m(w, ta, tb, ops, n, lay)
        progs[f"{w}_unary"] = lambda lay, w=w, n=f"{w}_unary": float_unary_program(w, n, lay)
        progs[f"{w}_incdec"] = lambda lay, w=w, n=f"{w}_incdec": float_incdec_program(w, n, lay)
        for t in INTS + ["bit"]:
            name = f"{w}_convert_{t}"
            progs[name] = lambda lay, w=w, t=t, n=name: float_convert_program(w, t, n, lay)
    for name in FORMAT_RESULTS:
        progs[name] = lambda lay, n=name: float_formats_program(n, lay)


def add_bit_programs(progs):
    for t in INTS:
        progs[f"bit_{t}"] = lambda lay, t=t, n=f"bit_{t}": bit_program(t, n, lay)

def chip_programs(chip):
    """The programs for a chip, each a function of no arguments giving its text: the
    corpus programs whole, or on a chip of SPLIT their parts, named <program>.1, .2, ..."""
    progs = {}
    for name, maker in programs().items():
        if chip not in SPLIT:
            progs[name] = lambda maker=maker: maker(Layout())
            continue
        parts = split(maker, SPLIT[chip])
        for j, lay in enumerate(parts):
            progs[name if len(parts) == 1 else f"{name}.{j + 1}"] = lambda maker=maker, lay=lay: maker(lay)
    return progs


def main():
    args = sys.argv[1:]
    chip = args.pop(0)[len("--chip="):] if args and args[0].startswith("--chip=") else None
    progs = chip_programs(chip)
    if args == ["--list"]:
        print("\n".join(progs))
    elif len(args) == 1 and args[0] in progs:
        sys.stdout.write(progs[args[0]]())
    elif len(args) >= 2 and args[0] == "--write" and all(name in progs for name in args[2:]):
        # Many programs in one run: each start of the interpreter costs more than a program.
        for name in args[2:]:
            with open(f"{args[1]}/{name}.c", "w") as f:
                f.write(progs[name]())
    else:
        sys.exit("usage: opcorpus.py [--chip=<name>] --list | <program> | --write <folder> <program>...")


if __name__ == "__main__":
    main()
