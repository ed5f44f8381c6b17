#!/usr/bin/env python3
"""Every message number that the code reports must have an entry in the message file
whose printf conversions take exactly the arguments passed at each call.

    check_messages.py <source root> <message file>

Calls are `message(N, ...)` and `message_once(N, ...)` with N a literal number; the
unit tests' own message tables (files under a tests/ folder) are not checked."""
import os
import re
import sys

CALL = re.compile(r'(?<![\w.>])(message|message_once)\s*\(')
CONVERSION = re.compile(r"%([-+ #0']*)(\*|\d+)?(?:\.(\*|\d+))?(hh|h|ll|l|L|q|j|z|t)?([diuoxXcsSpneEfFgGaA%m])")


def load_messages(path):
    entries = {}
    with open(path, encoding='latin-1') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                if not line:
                    sys.exit(f'{path}:{n}: empty line (the loader reports it as malformed)')
                continue
            m = re.match(r'\s*(\d+)[ \t]+(\S+)[ \t](.+)$', line)
            if not m or not re.match(r'[fFeEmM\-0-9]', m.group(2)):
                sys.exit(f'{path}:{n}: malformed line')
            entries[int(m.group(1))] = m.group(3)
    return entries


def conversions(text):
    """Number of arguments that the text's conversions take (a * width or precision
    takes one too)."""
    count = 0
    for m in CONVERSION.finditer(text):
        if m.group(5) in '%m':
            continue
        count += 1 + (m.group(2) == '*') + (m.group(3) == '*')
    return count


def split_args(src, start):
    """Top-level arguments of the call whose '(' is at src[start-1]; None if unbalanced."""
    depth, args, cur, i = 0, [], '', start
    while i < len(src):
        c = src[i]
        if c in '"\'':
            j = i + 1
            while j < len(src) and src[j] != c:
                j += 2 if src[j] == '\\' else 1
            cur += src[i:j + 1]
            i = j + 1
            continue
        if src.startswith('//', i):
            i = src.find('\n', i)
            if i < 0:
                return None
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                args.append(cur.strip())
                return args
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(cur.strip())
            cur = ''
            i += 1
            continue
        cur += c
        i += 1
    return None


def main():
    root, msg_file = sys.argv[1], sys.argv[2]
    entries = load_messages(msg_file)
    faults = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in ('tests', '.git', 'data') and not d.startswith('build')]
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            src = open(path, encoding='latin-1').read()
            for m in CALL.finditer(src):
                args = split_args(src, m.end())
                if not args or not re.fullmatch(r'\d+', args[0]):
                    continue
                number, passed = int(args[0]), len(args) - 1
                line = src.count('\n', 0, m.start()) + 1
                where = f'{os.path.relpath(path, root)}:{line}'
                if number not in entries:
                    faults.append(f'{where}: message {number} has no entry')
                elif conversions(entries[number]) != passed:
                    faults.append(f'{where}: message {number} takes {conversions(entries[number])} '
                                  f'arguments, the call passes {passed}: "{entries[number]}"')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
