#!/usr/bin/env python3
"""Turns the code rule description (emitor/rules/*.rules) into the rule table of emitor.

    rulegen.py --operators <operator list or operators.def> --conditions <names> \
               --out <table.cpp> <file.rules>...

Each rule is a block that starts with a "rule" line and lists its parts, one a line:

    rule byte_ref: CONST             goal, then the operator (or a goal, or @name) and
                                     the goals of the left and right operands
      name   zero                    lets another rule name this one as @zero
      family QEL14E                  device family bits the rule needs
      if     ISBYTE !ISCODE          conditions (at most four; ! for "must be false")
      range  1 2                     instead of conditions: a CONST within [low, high]
      result-reg wreg                register, class or pseudo register of the result
      clobbers wreg status           registers the code destroys
      kind   left                    where the result lies (see KINDS)
      flags  share                   further matcher flags (see FLAGS)
      code   movf L,w                a template line (repeated for more lines)
      label  uNN0:                   a label line (written without its tab)
      result L                       result strings: 1, 2 or 4 (quote "" or spaces)

The rules are tried in the order of the files and of the blocks in them; the first
that fits wins, so cheap special cases come before general rules. Anything the table
cannot hold or the matcher cannot use is refused with the file and line of the rule.
"""
import argparse
import os
import re
import sys

STATEMENT_GOAL, REWRITE_GOAL, FIRST_GOAL, LAST_GOAL = 93, 286, 93, 292
SINGLE_RULE_BASE = 293
HASH_SIZE = 6781
INT16_MAX = 32767
CONDITION_LIMIT = 143

FAMILIES = {"QEL12": 0x100, "QEL14": 0x200, "QEL14E": 0x400, "QELMIDHI": 0x800, "QELLOMID": 0x1000,
            "QELREGULAR": 0x4000}
KINDS = {"template": 0, "left": 1, "right": 2, "chosen": 3, "template4": 4, "own": 5, "none": 6,
         "none704": 7}
FLAGS = {"share": 0x8, "reachable": 0x10, "keep-left": 0x20, "keep-right": 0x40, "scratch-destroyed": 0x80,
         "template-regs": 0x100, "extend-left": 0x200, "extend-right": 0x400, "left-result-used": 0x800,
         "right-result-used": 0x1000, "result-used": 0x2000, "own-used": 0x4000, "call": 0x20000}
NO_TEMPLATE, CONST_RANGE = 0x8000, 0x10000

# Named registers (number, mask) and the classes by the names the description uses.
REGISTERS = {
    "wreg": (1, 0x1), "fsr0l": (2, 0x2), "fsr0h": (3, 0x4), "fsr1l": (4, 0x8), "fsr1h": (5, 0x10),
    "status,2": (6, 0x20), "status,0": (7, 0x40), "btemp+0": (8, 0x80), "btemp+1": (9, 0x100),
    "btemp+2": (10, 0x200), "btemp+3": (11, 0x400), "pc": (12, 0x800), "pclath": (13, 0x1000),
    "status": (14, 0x60), "wtemp0": (15, 0x180), "wtemp1": (16, 0x600), "ttemp0": (17, 0x380),
    "ltemp0": (18, 0x780), "fsr0": (19, 0x6), "fsr1": (20, 0x18), "wregfsr0": (21, 0x7),
    "wregfsr1": (22, 0x19), "wregbtemp1": (23, 0x101), "cstack": (24, 0x2000), "allreg": (25, 0x37ff),
}
CLASSES = {"temp1": (27, 0x780), "temp2": (28, 0x780), "temp3": (29, 0x380), "temp4": (30, 0x780),
           "fsr0only": (31, 0x6), "fsr": (32, 0x1e), "fsr-high": (33, 0x1e), "wregfsr": (34, 0x1f)}

# The numbered escapes of the template expander.
ESCAPES = {1, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 21, 30, 32, 33, 34, 35, 36, 37, 38, 40, 41,
           42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 60, 61, 62, 66, 72, 75, 76, 77, 78, 79, 80,
           82, 83, 84, 86, 87, 88, 89}
PROPERTIES = set("ABCEINOPQSTVWZ")
OPERANDS = set("NLRJSDHU")


class RuleError(Exception):
    def __init__(self, where, text):
        super().__init__("%s:%d: %s" % (where[0], where[1], text))


class Rule:
    def __init__(self, where):
        self.where = where
        self.goal = None
        self.op_text = None
        self.child_text = [None, None]
        self.name = None
        self.family = 0
        self.conditions = []
        self.range = None
        self.left_reg = self.right_reg = self.result_reg = self.scratch = 0
        self.result_reg_flag = 0
        self.clobbers = 0
        self.kind = None
        self.flags = 0
        self.code = []
        self.post = None
        self.results = []
        self.number = 0
        self.op = 0
        self.children = [0, 0]


def read_operators(path):
    """Operator spellings by number: a list file (one operator a line, its spelling first)
    or the operator table of the code generator (model/operators.def)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if path.endswith(".def"):
        names = [bytes(m, "utf-8").decode("unicode_escape")
                 for m in re.findall(r'^OP\(\s*\w+\s*,\s*"((?:[^"\\]|\\.)*)"', text, re.M)]
    else:
        names = []
        for line in text.splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                names.append(line.split()[0])
    return {name: i for i, name in enumerate(names) if name}, names


def read_conditions(path):
    with open(path, encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]


def split_results(text, where):
    out, i = [], 0
    while i < len(text):
        if text[i].isspace():
            i += 1
            continue
        if text[i] == '"':
            j, s = i + 1, ""
            while j < len(text) and text[j] != '"':
                if text[j] == "\\" and j + 1 < len(text):
                    j += 1
                s += text[j]
                j += 1
            if j >= len(text):
                raise RuleError(where, "unterminated quoted result")
            out.append(s)
            i = j + 1
        else:
            j = i
            while j < len(text) and not text[j].isspace():
                j += 1
            out.append(text[i:j])
            i = j
    return out


def check_template(text, where):
    """Refuses escapes that the template expander does not know."""
    i, n = 0, len(text)

    def bad(what):
        raise RuleError(where, "template escape %s not known in %r" % (what, text))

    def digits(k):
        j = k
        while j < n and text[j].isdigit():
            j += 1
        return j

    def operand(k, letter):
        if k >= n or text[k] not in OPERANDS:
            bad("%s without an operand letter" % letter)
        if text[k] == "J":
            return digits(k + 1)
        return k + 1

    while i < n:
        c = text[i]
        if c == ";":
            return
        if c == "~":
            if i + 1 < n and text[i + 1] == "~":
                i += 2
                continue
            i += 1
            if i < n and text[i] == "!":
                i += 1
            if i < n and text[i] == "U":
                i += 1
            elif i < n and text[i].isdigit():
                j = digits(i)
                if j < n and text[j] == "/":
                    k = digits(j + 1)
                    if k == j + 1:
                        bad("~ without a divisor")
                    j = k
                elif text[i:j] != "9":
                    bad("~%s" % text[i:j])
                i = operand(j, "~")
            continue
        if c == "K":
            # K~i/nX, K!~i/nX: the line kept or left out by the selected byte's constant zero
            i += 2 if i + 1 < n and text[i + 1] == "!" else 1
            if i >= n or text[i] != "~":
                bad("K without a byte selection")
            continue
        if c in "LRU":
            i += 1
            continue
        if c == "D":
            i += 2 if i + 1 < n and text[i + 1] == "D" else 1
            continue
        if c in "GXY":
            i = operand(digits(i + 1), c)
            continue
        if c == "J":
            i = digits(i + 1)
            continue
        if c in PROPERTIES or c == "H":
            j, number = i + 1, None
            while j < n:
                if text[j] in "+-":
                    j += 1
                    if j < n and text[j] == "!":
                        j += 1
                    else:
                        k = digits(j)
                        if k > j:
                            number = int(text[j:k])
                        j = k
                elif text[j] in "<>":
                    while j < n and text[j] in "<>":
                        j += 1
                elif text[j] in "!=":
                    k = digits(j + 1 + (1 if j + 1 < n and text[j + 1] == "-" else 0))
                    number = int(text[j + 1:k]) if k > j + 1 and text[j + 1:k].lstrip("-") else number
                    j = k
                elif text[j].isdigit():
                    k = digits(j)
                    number = int(text[j:k])
                    j = k
                elif text[j] == "/":
                    j = digits(j + 1)
                else:
                    break
            if c == "E" and number not in ESCAPES:
                bad("E%s" % ("" if number is None else number))
            if c == "Z" and (j >= n or text[j] not in OPERANDS):
                i = j
                continue
            i = operand(j, c)
            continue
        if "A" <= c <= "Z":
            bad(c)
        i += 1


def parse_files(paths, operators):
    rules = []
    for path in paths:
        base = os.path.basename(path)
        rule = None
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        for lineno, raw in enumerate(lines, 1):
            line = raw.rstrip("\n")
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            where = (base, lineno)
            word, _, rest = stripped.partition(" ")
            rest = rest.strip()
            if word == "rule":
                rule = Rule(where)
                rules.append(rule)
                head, colon, pattern = rest.partition(":")
                if not colon or not head.strip():
                    raise RuleError(where, "a rule line reads 'rule <goal>: <operator> [<left> [<right>]]'")
                parts = pattern.split()
                if not 1 <= len(parts) <= 3:
                    raise RuleError(where, "a rule names an operator and at most two operand goals")
                rule.goal = head.strip()
                rule.op_text = parts[0]
                for k, p in enumerate(parts[1:]):
                    rule.child_text[k] = None if p == "-" else p
                continue
            if rule is None:
                raise RuleError(where, "%s outside a rule" % word)
            parse_part(rule, word, rest, where)
    return rules


def register_number(name, where, allow_pseudo=False):
    if name in REGISTERS:
        return REGISTERS[name][0]
    if name in CLASSES:
        return CLASSES[name][0]
    if allow_pseudo:
        m = re.fullmatch(r"pseudo(\d*)", name)
        if m:
            return 35 + int(m.group(1) or 0)
    raise RuleError(where, "unknown register %r" % name)


def parse_part(rule, word, rest, where):
    words = rest.split()
    if word == "name":
        if len(words) != 1 or not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", rest):
            raise RuleError(where, "a rule name is one word")
        rule.name = rest
    elif word == "family":
        for w in words:
            if w not in FAMILIES:
                raise RuleError(where, "unknown family %r" % w)
            rule.family |= FAMILIES[w]
    elif word == "if":
        rule.conditions.extend((w, where) for w in words)
    elif word == "range":
        if len(words) != 2 or not all(re.fullmatch(r"-?\d+", w) for w in words):
            raise RuleError(where, "a range is two integers")
        low, high = int(words[0]), int(words[1])
        if not (-2**31 <= low <= high < 2**31):
            raise RuleError(where, "range [%d, %d] is empty or wider than 32 bits" % (low, high))
        rule.range = (low, high)
    elif word in ("left-reg", "right-reg", "scratch", "result-reg"):
        if len(words) != 1:
            raise RuleError(where, "%s names one register" % word)
        r = register_number(words[0], where, word == "result-reg")
        setattr(rule, {"left-reg": "left_reg", "right-reg": "right_reg", "scratch": "scratch",
                       "result-reg": "result_reg"}[word], r)
    elif word == "result-reg-flag":
        rule.result_reg_flag = 1
    elif word == "clobbers":
        for w in words:
            register_number(w, where)
            rule.clobbers |= (REGISTERS.get(w) or CLASSES.get(w))[1]
    elif word == "kind":
        if len(words) != 1 or words[0] not in KINDS:
            raise RuleError(where, "unknown result kind %r" % rest)
        rule.kind = KINDS[words[0]]
    elif word == "flags":
        for w in words:
            if w not in FLAGS:
                raise RuleError(where, "unknown flag %r" % w)
            rule.flags |= FLAGS[w]
    elif word == "code":
        rule.code.append((rest, where))
    elif word == "label":
        rule.code.append(("\b" + rest, where))
    elif word == "post":
        rule.post = (rest, where)
    elif word == "result":
        rule.results = split_results(rest, where)
        rule.results_where = where
    else:
        raise RuleError(where, "unknown part %r" % word)


def resolve(rules, operators, arities, condition_names):
    names = {}
    for i, r in enumerate(rules, 1):
        r.number = i
        if i > INT16_MAX:
            raise RuleError(r.where, "rule number %d is beyond 16 bits" % i)
        if r.name:
            if r.name in names:
                raise RuleError(r.where, "rule name %r is given twice" % r.name)
            names[r.name] = r
    goals = {"stmt": STATEMENT_GOAL, "rewrite": REWRITE_GOAL}
    free = [g for g in range(FIRST_GOAL, LAST_GOAL + 1) if g not in goals.values()]
    produced, asked = {}, {}

    def goal_number(name, where):
        if name not in goals:
            if not re.fullmatch(r"[a-z][a-z0-9_]*", name):
                raise RuleError(where, "unknown operator or goal %r" % name)
            if not free:
                raise RuleError(where, "more goals than %d-%d can number" % (FIRST_GOAL, LAST_GOAL))
            goals[name] = free.pop(0)
        return goals[name]

    def ref(text, where):
        """An operand of a pattern: an operator, a goal or @rule."""
        if text.startswith("@"):
            if text[1:] not in names:
                raise RuleError(where, "no rule is named %r" % text[1:])
            return SINGLE_RULE_BASE + names[text[1:]].number
        if text in operators:
            return operators[text]
        number = goal_number(text, where)
        asked.setdefault(text, where)
        return number

    for r in rules:
        if r.goal.startswith("@") or r.goal in operators:
            raise RuleError(r.where, "a rule produces a goal, not %r" % r.goal)
        r.goal_number = goal_number(r.goal, r.where)
        produced.setdefault(r.goal, r.where)
        if r.op_text.startswith("@") or r.op_text in operators:
            r.op = ref(r.op_text, r.where)
        elif re.fullmatch(r"[a-z][a-z0-9_]*", r.op_text):
            r.op = ref(r.op_text, r.where)
        else:
            raise RuleError(r.where, "unknown operator %r" % r.op_text)
        for k in (0, 1):
            t = r.child_text[k]
            if t is None:
                continue
            if t in operators:
                raise RuleError(r.where, "an operand goal is a goal, not the operator %r" % t)
            r.children[k] = ref(t, r.where)
        if r.op < FIRST_GOAL:
            a = arities[r.op]
            if r.children[0] and a == 0:
                raise RuleError(r.where, "operator %r has no left operand" % r.op_text)
            if r.children[1] and a != 2:
                raise RuleError(r.where, "operator %r has no right operand" % r.op_text)
        elif any(r.children):
            raise RuleError(r.where, "a chain rule matches the same node; it has no operand goals")
        resolve_conditions(r, condition_names)
        if r.kind is None:
            r.kind = 4 if r.range else 0
        if len(r.results) not in (0, 1, 2, 4):
            raise RuleError(r.results_where, "a rule has 0, 1, 2 or 4 result strings")
        if r.goal != "rewrite":
            for text, where in r.code + ([r.post] if r.post else []):
                check_template(text, where)
            for s in r.results:
                check_template(s, r.results_where)
    for name, where in asked.items():
        if name not in produced:
            raise RuleError(where, "no rule produces goal %r" % name)
    for name, where in produced.items():
        if name not in asked and name not in ("stmt", "rewrite"):
            raise RuleError(where, "nothing asks for goal %r" % name)
    return goals


def resolve_conditions(r, condition_names):
    if r.range and r.conditions:
        raise RuleError(r.where, "a constant range rule takes no conditions")
    if len(r.conditions) > 4:
        raise RuleError(r.conditions[4][1], "a rule has at most four conditions")
    r.condition_words = []
    for text, where in r.conditions:
        negate = text.startswith("!")
        name = text[1:] if negate else text
        if re.fullmatch(r"\d+", name):
            number = int(name)
            if not 1 <= number <= CONDITION_LIMIT:
                raise RuleError(where, "condition number %d is not among 1-%d" % (number, CONDITION_LIMIT))
        elif name in condition_names:
            number = condition_names.index(name) + 1
        else:
            raise RuleError(where, "unknown condition %r" % name)
        r.condition_words.append(number | (0x8000 if negate else 0))


def build_lists(rules, goals):
    """Candidates per (goal, operator): the goal's rules in order whose operator is that
    operator, or a goal or single rule that can start with it."""
    by_goal = {}
    for r in rules:
        by_goal.setdefault(r.goal_number, []).append(r)
    by_number = {r.number: r for r in rules}
    starts = {}
    state = {}

    def can_start(target, path):
        """Operators with which a goal (or single rule) can begin."""
        if target in starts:
            return starts[target]
        if target in state:
            raise RuleError(path[-1].where, "chain rules go round in a circle")
        state[target] = True
        ops = set()
        members = [by_number[target - SINGLE_RULE_BASE]] if target >= SINGLE_RULE_BASE else by_goal.get(target, [])
        for r in members:
            ops |= rule_ops(r, path + [r])
        del state[target]
        starts[target] = ops
        return ops

    def rule_ops(r, path):
        return {r.op} if r.op < FIRST_GOAL else can_start(r.op, path)

    lists = {}
    for g, members in by_goal.items():
        for r in members:
            for op in sorted(rule_ops(r, [r])):
                lists.setdefault((g, op), []).append(r.number)
    return lists


def build_hash(lists, rules):
    table = [(0, 0, 0)] * HASH_SIZE
    flat = [0]  # rule_lists[0] is never a list start
    by_number = {r.number: r for r in rules}
    for (g, op), members in sorted(lists.items()):
        start = len(flat)
        if start + len(members) - 1 > INT16_MAX:
            raise RuleError(by_number[members[0]].where, "rule list start %d is beyond 16 bits" % start)
        flat.extend(members[:-1])
        flat.append(-members[-1])
        b = (g * op) % HASH_SIZE
        for _ in range(HASH_SIZE):
            if table[b][2] == 0:
                break
            b = (b + 1) % HASH_SIZE
        else:
            raise RuleError(by_number[members[0]].where, "the state hash is full")
        table[b] = (g, op, start)
    return table, flat


def lookup(table, flat, g, op):
    b = (g * op) % HASH_SIZE
    for _ in range(HASH_SIZE):
        eg, eop, start = table[b]
        if start == 0:
            return []
        if eg == g and eop == op:
            out, i = [], start
            while flat[i] > 0:
                out.append(flat[i])
                i += 1
            return out + [-flat[i]]
        b = (b + 1) % HASH_SIZE
    return []


def check_table(rules, lists, table, flat):
    """The table as built answers every (goal, operator) pair with its list, ends each list
    with a negated entry and never names rule 0."""
    for (g, op), members in lists.items():
        got = lookup(table, flat, g, op)
        if got != members:
            raise RuleError(rules[members[0] - 1].where, "the state hash does not give the list of this rule")
    for g, op, start in table:
        if start:
            i = start
            while flat[i] > 0:
                i += 1
            if 0 in flat[start:i + 1]:
                raise RuleError(("table", 0), "a list names rule 0")
    for r in rules:
        if r.op < FIRST_GOAL and r.number not in lists.get((r.goal_number, r.op), []):
            raise RuleError(r.where, "this rule is in no candidate list")


def c_string(s):
    if s is None:
        return "nullptr"
    out = []
    for ch in s:
        o = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\b":
            out.append("\\b")
        elif o < 32 or o > 126:
            out.append("\\%03o" % o)
        elif ch == "?":
            out.append("\\?")  # no trigraphs
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def write_table(out, rules, goals, table, flat, condition_names, namespace=None):
    w = []
    w.append("// Made by rulegen.py from the rule description; do not edit.\n")
    w.append('#include "rules.h"\n\n')
    if namespace:
        # a table of its own (for tests): the names live in the namespace
        w.append("namespace %s {\n" % namespace)
        w.append("extern const cg_rule cg_rules[];\nextern const uint32_t cg_rule_count;\n"
                 "extern const rule_origin cg_rule_origins[];\nextern const int16_t state_hash[STATE_HASH_SIZE][3];\n"
                 "extern const int16_t rule_lists[];\nextern const uint32_t rule_list_count;\n"
                 "extern const char *const goal_names[GOAL_COUNT];\n\n")
    for r in rules:
        if len(r.results) > 1:
            w.append("static const char *const results_%d[] = {%s};\n"
                     % (r.number, ", ".join(c_string(s) for s in r.results)))
    w.append("\nconst cg_rule cg_rules[%d] = {\n" % (len(rules) + 1))
    w.append("    {},  // rule 0: no list names it, so 0 means none\n")
    for r in rules:
        template = "".join(t + "\n" for t, _ in r.code) if r.code else None
        flags = r.kind | r.flags | (0 if r.code else NO_TEMPLATE) | (CONST_RANGE if r.range else 0)
        conds = (r.condition_words + [0, 0, 0, 0])[:4]
        low, high = r.range if r.range else (0, 0)
        if len(r.results) == 0:
            results = "{}"
        elif len(r.results) == 1:
            results = "{.one = %s}" % c_string(r.results[0])
        else:
            results = "{.many = results_%d}" % r.number
        w.append("    {0x%x, {%s}, %d, %d, %d, %d, %d, %d, %d, 0x%x, %d, %d, %d, %s, %s, %d, %s, 0x%x},  // %d %s:%d\n"
                 % (r.family, ", ".join(str(c) for c in conds), r.left_reg, r.right_reg, low, high,
                    r.result_reg, r.result_reg_flag, r.scratch, r.clobbers, r.op, r.children[0],
                    r.children[1], c_string(template), c_string(r.post[0] if r.post else None),
                    len(r.results), results, flags, r.number, r.where[0], r.where[1]))
    w.append("};\nconst uint32_t cg_rule_count = %d;\n\n" % (len(rules) + 1))
    w.append("const rule_origin cg_rule_origins[%d] = {\n    {nullptr, nullptr, 0},\n" % (len(rules) + 1))
    for r in rules:
        w.append("    {%s, %s, %d},\n" % (c_string(r.name), c_string(r.where[0]), r.where[1]))
    w.append("};\n\nconst int16_t state_hash[STATE_HASH_SIZE][3] = {\n")
    entries = ["{%d, %d, %d}" % e for e in table]
    for i in range(0, len(entries), 8):
        w.append("    " + ", ".join(entries[i:i + 8]) + ",\n")
    w.append("};\n\nconst int16_t rule_lists[%d] = {\n" % len(flat))
    for i in range(0, len(flat), 16):
        w.append("    " + ", ".join(str(v) for v in flat[i:i + 16]) + ",\n")
    w.append("};\nconst uint32_t rule_list_count = %d;\n\n" % len(flat))
    names = {v: k for k, v in goals.items()}
    w.append("const char *const goal_names[GOAL_COUNT] = {\n")
    for g in range(FIRST_GOAL, LAST_GOAL + 1):
        w.append("    %s,\n" % c_string(names.get(g)))
    w.append("};\n")
    if namespace:
        w.append("}  // namespace %s\n" % namespace)
    else:
        w.append("\nconst char *const condition_names[CONDITION_COUNT] = {\n")
        for name in condition_names:
            w.append("    %s,\n" % c_string(name))
        w.append("};\n\nconst rule_register_use rule_registers_named[] = {\n")
        for name, (number, mask) in list(REGISTERS.items()):
            w.append("    {%s, %d, 0x%x},\n" % (c_string(name), number, mask))
        w.append("    {nullptr, 0, 0}};\n")
    text = "".join(w)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out)


def main(argv):
    ap = argparse.ArgumentParser(description="Makes the code rule table from the rule description.")
    ap.add_argument("--operators", required=True)
    ap.add_argument("--arity", help="arity source (an operator list with dope words, or operators.def) when the --operators file has none")
    ap.add_argument("--conditions", required=True)
    ap.add_argument("--out")
    ap.add_argument("--namespace", help="put the table in this namespace (a second table, for tests)")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args(argv)
    operators, spellings = read_operators(args.operators)
    arities = read_arities(args.arity or args.operators, len(spellings))
    condition_names = read_conditions(args.conditions)
    if len(condition_names) != CONDITION_LIMIT:
        print("%s: %d condition names, not %d" % (args.conditions, len(condition_names), CONDITION_LIMIT),
              file=sys.stderr)
        return 1
    try:
        rules = parse_files(args.files, operators)
        goals = resolve(rules, operators, arities, condition_names)
        lists = build_lists(rules, goals)
        table, flat = build_hash(lists, rules)
        check_table(rules, lists, table, flat)
    except RuleError as e:
        print("rulegen: %s" % e, file=sys.stderr)
        return 1
    if args.out:
        write_table(args.out, rules, goals, table, flat, condition_names, args.namespace)
    return 0


def read_arities(path, count):
    """0 leaf, 1 one operand, 2 two operands, by the arity bits of each operator's dope
    word (an operator list gives the word as its second field)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if path.endswith(".def"):
        kinds = re.findall(r'^OP\(\s*\w+\s*,\s*"(?:[^"\\]|\\.)*"\s*,\s*(\w+)', text, re.M)
        return [{"D_LEAF": 0, "0": 0, "D_UNARY": 1, "D_BINARY": 2, "D_RECORD": 1}.get(k, 0) for k in kinds]
    words = []
    for line in text.splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            words.append(int(line.split()[1], 0))
    return [{0: 0, 4: 1, 8: 2, 12: 1}[w & 0xC] for w in words]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
