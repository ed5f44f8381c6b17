#!/usr/bin/env python3
"""Checks debug-symbol files (.sdb) as the code generator writes them.

    sdb_check.py <file.sdb>...

Every line must be one of the records the writer makes, in the exact spacing it uses:
the head, defines, position records, variable, function and typedef records, function
braces, struct, union and enum records. Every type string must parse, and every struct,
union, enum or typedef name that a type string uses must be defined in the same file, so
that the symbol reformatter finds each type. Prints one line per fault, as
"<file>:<line>: <what>", and exits 1 when any was found.
"""
import re
import sys

BASIC = {"i", "s", "c", "l", "ui", "us", "uc", "ul", "f", "d", "x", "ux", "nx", "unx", "b", "v", "m", "um"}
POINTER_LETTERS = set("dcm0x2yC")
QUALIFIERS = set("DVFNISWPXYZTC")

HEAD = re.compile(r"\[p (?:[A-Z0-9_]+ )*\]$")
DEFINE = re.compile(r"\[d \S+ \S+ \]$")
POSITION = re.compile(r'"(\d+)(?: (\S.*))?$')
# name, type string (it ends with a blank), count, class letter, size, location
VARIABLE = re.compile(r"\[v (\S+) (`\S+)  (1|\d+a) ([tpares]) (\d+) (?:(\S+) )?\]$")
STRUCT_HEAD = re.compile(r"\[([su]) S(\d+) (\S+) (\d+) ")
MEMBER = re.compile(r"(`\S+) 1 (\S+) (\d+) (\d+) (?::(\d+):(\d+) )?$")
ENUM_HEAD = re.compile(r"\[e (E\d+) (\S+)(?: (`\S+))?$")
CONSTANT = re.compile(r"(\S+) (-?\d+)$")
CLOSE_FUNCTION = re.compile(r"\} (-?\d+)$")
# A name of the assembly: a static that another source's static of the same name made
# <file>@<name> keeps the "@".
LOCATION = re.compile(r"-?\d+$|@\d+$|[A-Za-z_][A-Za-z0-9_@]*(?:\+\d+)?(?:,\d)?$")


def starts_record(text):
    return text[:1] in ('"', "{", "}") or re.match(r"\[[a-z] ", text) is not None


class checker:
    def __init__(self, path):
        self.path = path
        self.faults = []
        self.used = []  # (line, name) of every struct, enum and typedef name in a type string
        self.defined = set()

    def fault(self, line, what):
        self.faults.append(f"{self.path}:{line}: {what}")

    def type_string(self, line, text):
        """Parses "`...<name>" (without the trailing blank); records the name it ends in."""
        if not text.startswith("`"):
            return self.fault(line, f"type string without a back-quote: {text}")
        at = 1
        while at < len(text):
            c = text[at]
            if c == "*":
                at += 1
                if at < len(text) and text[at] == ".":
                    if at + 1 >= len(text) or text[at + 1] not in POINTER_LETTERS:
                        return self.fault(line, f"bad pointer letter in {text}")
                    at += 2
            elif c == "(":
                at += 1
            elif c == "R" and at + 1 < len(text) and text[at + 1] == "(":
                at += 2
            elif c == "[":
                m = re.match(r"\[(\d+)\]", text[at:])
                if not m:
                    return self.fault(line, f"bad array level in {text}")
                at += len(m.group(0))
            elif c in QUALIFIERS and not (at + 1 < len(text) and text[at + 1].isdigit()):
                at += 1
            else:
                break
        name = text[at:]
        if name in BASIC:
            return
        if re.fullmatch(r"[SE]\d+", name) or re.fullmatch(r"_\w+", name):
            self.used.append((line, name))
            return
        self.fault(line, f"type string {text} ends in {name!r}, which is no basic type, tag or typedef")

    def run(self, lines):
        if not lines:
            return self.faults  # an empty file: a run that writes no symbols (the printf run)
        if not HEAD.match(lines[0]):
            self.fault(1, "the first line is not the head \"[p <flags> ]\"")
        depth = 0
        last_was_function = False
        i = 1
        while i < len(lines):
            n, text = i + 1, lines[i]
            i += 1
            opens_function = False
            if DEFINE.match(text) or POSITION.match(text):
                pass
            elif text.startswith("[v "):
                m = VARIABLE.match(text)
                if not m:
                    self.fault(n, f"malformed variable record: {text}")
                    continue
                name, ts, count, letter, size, where = m.groups()
                self.type_string(n, ts)
                if letter == "t":
                    if where is not None:
                        self.fault(n, f"a typedef has no location: {text}")
                    self.defined.add(name)
                elif where is None or not LOCATION.match(where):
                    self.fault(n, f"bad location field: {text}")
                opens_function = re.match(r"`[A-Z]*R?\(", ts) is not None and letter != "t"
            elif text == "{":
                if not last_was_function:
                    self.fault(n, "\"{\" without a function record before it")
                depth += 1
            elif text.startswith("}"):
                if not CLOSE_FUNCTION.match(text):
                    self.fault(n, f"a function's \"}}\" without its number: {text}")
                depth -= 1
                if depth < 0:
                    self.fault(n, "\"}\" without \"{\"")
                    depth = 0
            elif text.startswith("[s ") or text.startswith("[u "):
                i = self.struct(lines, i - 1)
            elif text.startswith("[e "):
                i = self.enum(lines, i - 1)
            else:
                self.fault(n, f"not a record: {text!r}")
            last_was_function = opens_function
        if depth:
            self.fault(len(lines), f"{depth} function body not closed")
        for n, name in self.used:
            if name not in self.defined:
                self.fault(n, f"type {name} is used but not defined in the file")
        return self.faults

    def struct(self, lines, i):
        """A struct or union record from line i; returns the index after it."""
        m = STRUCT_HEAD.match(lines[i])
        if not m:
            self.fault(i + 1, f"malformed struct head: {lines[i]}")
            return i + 1
        self.defined.add("S" + m.group(2))
        start = i
        rest = lines[i][m.end():]
        while True:
            if rest == "]":
                return i + 1
            if i > start and starts_record(rest):
                self.fault(i, "struct record without \"]\"")
                return i
            mm = MEMBER.match(rest)
            if not mm:
                self.fault(i + 1, f"malformed member: {rest!r}")
            else:
                self.type_string(i + 1, mm.group(1))
            i += 1
            if i >= len(lines):
                self.fault(i, "struct record without \"]\"")
                return i
            rest = lines[i]

    def enum(self, lines, i):
        m = ENUM_HEAD.match(lines[i])
        if not m:
            self.fault(i + 1, f"malformed enum head: {lines[i]}")
            return i + 1
        self.defined.add(m.group(1))
        if m.group(3):
            self.type_string(i + 1, m.group(3))
        i += 1
        while i < len(lines):
            if lines[i] == "]":
                return i + 1
            if starts_record(lines[i]):
                break
            if not CONSTANT.match(lines[i]):
                self.fault(i + 1, f"malformed enum constant: {lines[i]!r}")
            i += 1
        self.fault(i, "enum record without \"]\"")
        return i


def main(paths):
    faults = []
    for path in paths:
        with open(path, encoding="latin-1") as f:
            text = f.read()
        if text and not text.endswith("\n"):
            faults.append(f"{path}: the last line has no newline")
        faults += checker(path).run(text.split("\n")[:-1] if text else [])
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
