#!/usr/bin/env python3
"""Writes the operator x type corpus: small C programs that apply every operator, every
compound assignment and every conversion to operands of char, int, short long (the 3-byte
integer) and long of both signs.

    opcorpus.py --list           the names of the programs, one a line
    opcorpus.py <name>           writes that program on standard output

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
import random
import sys

TYPES = ["i8", "u8", "i16", "u16", "i32", "u32"]
TYPES24 = ["i24", "u24"]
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
u24 a3, b3;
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


def binary_program(ta, tb, ops, name):
    """Every operator in ops over (ta, tb), on N value pairs from arrays."""
    r = random.Random(name)
    out = [f"/* {name}: binary operators over {ta} and {tb}. */"]
    body, decls, dumps = [], [], []
    pairs = operand_pairs(ops, ta, tb, r)
    n = len(pairs)
    inputs(ta, tb, pairs, decls)
    body.append(f"  for (i = 0; i < {n}; i++) {{")
    body.append(f"    a{SIZE[ta]} = {acc(ta, 'xa[i]')}; b{SIZE[tb]} = {acc(tb, 'xb[i]')};")
    for k, op in enumerate(ops):
        res = ct_result(op, ta, tb)
        decls.append(f"{arr(res)} r{k}[{n}];")
        dumps.append(f"r{k}:{n * SIZE[res]}")
        body.append(f"    {acc(res, f'r{k}[i]')} = ({res})(({ta})a{SIZE[ta]} {op} ({tb})b{SIZE[tb]});  /* {op} */")
    body.append("  }")
    return emit(out, decls, dumps, body, ta, tb)


def ct_result(op, ta, tb):
    if op in ("==", "!=", "<", "<=", ">", ">=", "&&", "||"):
        return "u8"
    if op in ("<<", ">>"):
        return ta
    # the common type cut to the wider operand (the host's int would be wider)
    return ta if SIZE[ta] >= SIZE[tb] else tb


def compound_program(ta, tb, ops, name):
    """Compound assignments: array elements of ta combined with a value of tb."""
    r = random.Random(name)
    out = [f"/* {name}: compound assignments of {tb} into {ta}. */"]
    body, decls, dumps = [], [], []
    pairs = operand_pairs(ops, ta, tb, r)
    n = len(pairs)
    inputs(ta, tb, pairs, decls)
    body.append(f"  for (i = 0; i < {n}; i++) {{")
    body.append(f"    b{SIZE[tb]} = {acc(tb, 'xb[i]')};")
    for k, op in enumerate(ops):
        decls.append(f"{arr(ta)} r{k}[{n}];")
        dumps.append(f"r{k}:{n * SIZE[ta]}")
        r = acc(ta, f"r{k}[i]")
        body.append(f"    {r} = {acc(ta, 'xa[i]')}; {r} {op} ({tb})b{SIZE[tb]};")
    body.append("  }")
    return emit(out, decls, dumps, body, ta, tb)


def some_values(t, r, n):
    """Up to n values: the edges first, then random ones."""
    vals = edges(t)
    if len(vals) > n:
        vals = r.sample(vals, n)
    while len(vals) < n:
        vals.append(values(t, r, 1)[0])
    return sorted(set(vals))


def unary_program(t, name):
    """Unary operators and the conditional operator."""
    r = random.Random(name)
    vals = some_values(t, r, 8)
    n = len(vals)
    out = [f"/* {name}: unary operators over {t}. */"]
    decls = [f"{arr(t)} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};",
             f"{arr(t)} neg[{n}], cpl[{n}], pos[{n}], cond[{n}];", f"u8 lnot[{n}], truth[{n}];"]
    dumps = [f"{d}:{n * SIZE[t]}" for d in ("neg", "cpl", "pos", "cond")] + [f"lnot:{n}", f"truth:{n}"]
    a = f"a{SIZE[t]}"
    body = [f"  for (i = 0; i < {n}; i++) {{",
            f"    {a} = {acc(t, 'xa[i]')};",
            f"    {acc(t, 'neg[i]')} = ({t})-({t}){a}; {acc(t, 'cpl[i]')} = ({t})~({t}){a}; {acc(t, 'pos[i]')} = +({t}){a};",
            f"    lnot[i] = !({t}){a}; truth[i] = ({t}){a} ? 1 : 0;",
            f"    {acc(t, 'cond[i]')} = ({t}){a} > 0 ? ({t}){a} : ({t})({a} + 1);",
            "  }"]
    return emit(out, decls, dumps, body, t, t)


def incdec_program(t, name):
    """Increments and decrements, before and after, used as values and as statements."""
    r = random.Random(name)
    vals = some_values(t, r, 8)
    n = len(vals)
    out = [f"/* {name}: increments and decrements of {t}. */"]
    names = ("pre_inc", "post_inc", "pre_dec", "post_dec", "after")
    decls = [f"{arr(t)} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};", f"{t} v;",
             f"{arr(t)} {', '.join(f'{d}[{n}]' for d in names)};"]
    dumps = [f"{d}:{n * SIZE[t]}" for d in names] + [f"xa:{n * SIZE[t]}"]
    e = lambda x: acc(t, x)
    body = [f"  for (i = 0; i < {n}; i++) {{",
            f"    v = {e('xa[i]')}; {e('pre_inc[i]')} = ++v; {e('post_inc[i]')} = v++;",
            f"    {e('pre_dec[i]')} = --v; {e('post_dec[i]')} = v--; {e('after[i]')} = v;",
            f"    {e('xa[i]')}++; ++{e('xa[i]')}; {e('xa[i]')}--; {e('xa[i]')}++;",
            "  }"]
    return emit(out, decls, dumps, body, t, t)


def convert_program(ta, targets, name):
    """Conversions from ta to each of the targets, through assignment and cast."""
    r = random.Random(name)
    vals = some_values(ta, r, 10)
    n = len(vals)
    out = [f"/* {name}: conversions from {ta}. */"]
    decls = [f"{arr(ta)} xa[{n}] = {{{', '.join(lit(ta, v) for v in vals)}}};"]
    dumps, body = [], [f"  for (i = 0; i < {n}; i++) {{", f"    a{SIZE[ta]} = {acc(ta, 'xa[i]')};"]
    for tb in targets:
        decls.append(f"{arr(tb)} to_{tb}[{n}];")
        dumps.append(f"to_{tb}:{n * SIZE[tb]}")
        body.append(f"    {acc(tb, f'to_{tb}[i]')} = ({ta})a{SIZE[ta]};")
    if "i32" in targets:
        # a conversion inside an expression: widened, then combined
        decls.append(f"i32 mixed[{n}];")
        dumps.append(f"mixed:{4 * n}")
        body.append(f"    mixed[i] = (i32)({ta})a{SIZE[ta]} + (i32)(u8)({ta})a{SIZE[ta]} - (i32)(i8)({ta})a{SIZE[ta]};")
    body.append("  }")
    return emit(out, decls, dumps, body, ta, ta)


def struct_program(t, name):
    """Structures holding t: copies between globals, array elements and locals, through
    a pointer, as an argument and as a result."""
    r = random.Random(name)
    vals = some_values(t, r, 6)
    n = len(vals)
    out = [f"/* {name}: structures of {t} as values. */"]
    decls = [f"{t} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};",
             f"struct s_{t} {{ {t} m; u8 tag; {t} k; }};",
             f"struct s_{t} sa[{n}], sb[{n}], *sp;",
             f"{t} r_m[{n}], r_k[{n}]; u8 r_tag[{n}];",
             f"struct s_{t} mix(struct s_{t} x, {t} v) {{ x.m = ({t})(x.m ^ v); x.k = ({t})(x.k + v); x.tag++; return x; }}"]
    dumps = [f"r_m:{n * SIZE[t]}", f"r_k:{n * SIZE[t]}", f"r_tag:{n}"]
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
            "    r_m[i] = sa[i].m; r_k[i] = sa[i].k; r_tag[i] = sa[i].tag;",
            "  }"]
    return emit(out, decls, dumps, body, t, t)


def pointer_program(t, name):
    """Pointers to t in data memory and in program memory (a constant table): reads,
    writes through the data pointer, pointer steps, moves by a variable and differences."""
    r = random.Random(name)
    vals = some_values(t, r, 6)
    n = len(vals)
    out = [f"/* {name}: pointers to {t} in data and program memory. */"]
    decls = [f"{t} xa[{n}] = {{{', '.join(lit(t, v) for v in vals)}}};",
             f"const {t} table[{n}] = {{{', '.join(lit(t, v) for v in reversed(vals))}}};",
             f"{t} *rp, *wp; const {t} *cp, *cq;",
             f"{t} r_sum[{n}], r_rom[{n}], r_mov[{n}]; u8 r_diff[{n}];"]
    dumps = [f"r_sum:{n * SIZE[t]}", f"r_rom:{n * SIZE[t]}", f"r_mov:{n * SIZE[t]}", f"r_diff:{n}",
             f"xa:{n * SIZE[t]}"]
    body = [f"  for (i = 0; i < {n}; i++) {{",
            "    rp = &xa[i]; cp = table + i;",
            f"    r_sum[i] = ({t})(*rp + *cp);",
            f"    r_rom[i] = cp[0];",
            f"    *rp = ({t})(*cp ^ *rp);",
            "    r_diff[i] = (u8)(rp - xa);",
            "    cq = table; cq += i; wp = xa; wp += i;",
            f"    r_mov[i] = ({t})(*cq - *wp);",
            "  }"]
    return emit(out, decls, dumps, body, t, t)


def emit(out, decls, dumps, body, ta, tb):
    out.append(f"/* dump: {' '.join(dumps)} */")
    out.append(PRELUDE)
    if is24(ta) or is24(tb) or any("a_i24" in d or "a_u24" in d for d in decls):
        out.append(PRELUDE24)
    out.append("u8 a1, b1; u16 a2, b2; u32 a4, b4;")
    out.append("u8 i;")
    out.extend(decls)
    out.append("void main(void)\n{")
    out.extend(body)
    out.append("  for (;;) ;\n}")
    return "\n".join(out) + "\n"


RAM_BUDGET = 200  # bytes of result arrays per program: each chip of the corpus holds them


def chunks(ops, ta, tb):
    per_op = N * max(SIZE[ta], SIZE[tb])
    step = max(1, RAM_BUDGET // per_op)
    return [ops[i:i + step] for i in range(0, len(ops), step)]


def add_binary(progs, kind, ta, tb, ops, maker):
    parts = chunks(ops, ta, tb)
    for j, part in enumerate(parts):
        name = f"{kind}_{ta}_{tb}" + (f"_{j + 1}" if len(parts) > 1 else "")
        progs[name] = lambda ta=ta, tb=tb, n=name, part=part: maker(ta, tb, part, n)


# The programs of one type alone: its unary operators, ++ and --, the conversions to the
# types of both sizes apart and its shifts by a byte; with_memory adds the structures and
# pointers holding it.
def add_single(progs, ta, with_memory):
    progs[f"unary_{ta}"] = lambda ta=ta, n=f"unary_{ta}": unary_program(ta, n)
    progs[f"incdec_{ta}"] = lambda ta=ta, n=f"incdec_{ta}": incdec_program(ta, n)
    for part, targets in (("narrow", TYPES[:4]), ("wide", TYPES[4:])):
        name = f"convert_{ta}_{part}"
        progs[name] = lambda ta=ta, t=targets, n=name: convert_program(ta, t, n)
    if with_memory:
        progs[f"struct_{ta}"] = lambda ta=ta, n=f"struct_{ta}": struct_program(ta, n)
        progs[f"ptr_{ta}"] = lambda ta=ta, n=f"ptr_{ta}": pointer_program(ta, n)
    progs[f"shift_{ta}"] = lambda ta=ta, n=f"shift_{ta}": binary_program(ta, "u8", ["<<", ">>"], n)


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
        progs[name] = lambda ta=ta, n=name: convert_program(ta, TYPES24, n)
        for tb in TYPES + TYPES24:
            if is24(ta) or is24(tb):
                add_pair(progs, ta, tb)
    return progs


def main():
    progs = programs()
    args = sys.argv[1:]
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
        sys.exit("usage: opcorpus.py --list | <program> | --write <folder> <program>...")


if __name__ == "__main__":
    main()
