#!/usr/bin/env python3
"""Differential tester: random programs from csmith, built with qelc and run on qelsim,
against the same program computed by clang at the target's widths (int 16 bits, long 32).

The reference: clang builds the program for msp430 (int 16, long 32, the same promotions
as ours) as LLVM IR with the undefined-behaviour checks trapping and a hook on every
basic block; the IR's triple and data layout are switched to the host's (keeping the
16-bit alignment of the 32-bit integers, so that every structure keeps its size), a small
harness is linked in and lli runs it. A program whose reference traps (undefined
behaviour) or passes more blocks than the step limit is dropped.

Each outcome falls in one class:
  right      the target's result equals the reference's
  WRONG      it differs, depends on what the RAM held at the start, or the simulated
             program faults (stack, jump outside the program)
  crash      a pass died on a signal or reported an internal error
  hang       a pass or the simulated program did not end in its time
  refused    the build stopped on errors (the message numbers are kept)
  nofit      the build stopped because the program does not fit the chip
  dropped    no program to compare: csmith failed, the reference has undefined
             behaviour or runs too long, or clang refused the program

  difftest.py --chip Q14A --seeds 1-200 [--profile NAME|mix] [--jobs N] [--keep DIR]
  difftest.py --ci [--chip Q14A]          the seeds of ci_seeds.txt, known_failures.txt known
  difftest.py --file prog.c [--chip Q14A] one program, csmith's or prepared (--interesting
                                          SYMPTOM: the reducer's test)
"""
import argparse
import ctypes
import hashlib
import json
import multiprocessing
import os
import re
import shutil
import shlex
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

# csmith's options. Every profile keeps to what the chips hold: no long long, no float,
# one-dimensional arrays of a few elements, few functions, small expressions.
BASE = ['--no-argc', '--no-longlong', '--no-float', '--no-math64', '--no-packed-struct',
        '--max-array-dim', '1', '--max-array-len-per-dim', '4', '--max-struct-fields', '4']
BIG = ['--max-funcs', '4', '--max-block-depth', '3', '--max-expr-complexity', '8']
SMALL = ['--max-funcs', '2', '--max-block-depth', '2', '--max-expr-complexity', '5',
         '--max-array-len-per-dim', '3', '--max-struct-fields', '3', '--stop-by-stmt', '25']
# For the chips of a bank or two of RAM: one function besides main, few statements.
TINY = ['--max-funcs', '1', '--max-block-depth', '2', '--max-expr-complexity', '4',
        '--max-array-len-per-dim', '2', '--max-struct-fields', '2', '--stop-by-stmt', '12']
PROFILES = {
    'plain': BASE + BIG + ['--no-bitfields', '--no-unions', '--no-pointers', '--no-volatiles'],
    'pointers': BASE + BIG + ['--no-bitfields', '--no-unions', '--volatiles'],
    'bitfields': BASE + BIG + ['--bitfields', '--no-unions', '--no-pointers', '--volatiles'],
    'full': BASE + BIG + ['--bitfields', '--unions', '--volatiles'],
    'small': BASE + SMALL + ['--no-bitfields', '--no-unions', '--no-volatiles'],
    'small-bitfields': BASE + SMALL + ['--bitfields', '--unions', '--no-pointers', '--volatiles'],
    'tiny': BASE + TINY + ['--no-bitfields', '--no-unions', '--no-volatiles'],
    'tiny-bitfields': BASE + TINY + ['--bitfields', '--unions', '--no-pointers', '--volatiles'],
}
# The profiles a chip runs when none is named: a seed takes the profile at its index.
CHIP_PROFILES = {
    'Q14EA': ['plain', 'pointers', 'bitfields', 'full'],
    'Q14A': ['plain', 'pointers', 'bitfields', 'full'],
    'Q12A': ['small', 'small-bitfields'],
    # The smaller chips: a bank or two of RAM, 512 to 2048 words of program memory.
    'Q14C': ['small', 'small-bitfields', 'plain', 'bitfields'],
    'Q14B': ['tiny', 'tiny-bitfields', 'small', 'small-bitfields'],
    'Q12B': ['tiny', 'tiny-bitfields'],
}
CLASSES = ['right', 'WRONG', 'crash', 'hang', 'refused', 'nofit', 'dropped']
FAILING = {'WRONG', 'crash', 'hang'}

# Messages that say the program does not fit the chip (memory, stack depth), and those a
# pass gives when it fails inside (or the driver, when it cannot start a pass).
NOFIT_MESSAGES = {426, 498, 896, 1250, 1346, 1347, 1356, 1357, 1358, 1359, 1360, 1692, 1693}
# What the linker says beside a psect that found no room (1347): the psect is longer than
# it may be (497), and calls into a psect left out fail their range check (478). Alone
# they may be faults of their own.
AFTER_NO_ROOM = {478, 497}
INTERNAL_MESSAGES = {135, 157, 159, 294, 900, 1058}

# The msp430 data layout with 64-bit pointers: the integers keep their 16-bit alignment,
# so every structure of integers has the target's size and offsets.
HOST_LAYOUT = 'e-m:e-p:64:64-i32:16-i64:16-f32:16-f64:16-a:8-n8:16:32:64-S128'
HOST_TRIPLE = 'x86_64-pc-linux-gnu'
UB_FLAGS = ['-fsanitize=undefined', '-fsanitize-trap=undefined',
            '-fno-sanitize=pointer-overflow,alignment']
# A program that a reducer made must compile without a warning but those csmith's own
# programs give (which are harmless): the reducer would otherwise wander into undefined
# behaviour (calls that do not match the definition, comparisons of pointers with numbers,
# variables read before they are set, empty initialisers).
HARMLESS_WARNINGS = (
    'unused-parameter', 'unused-variable', 'unused-function', 'unused-value', 'unused-label',
    'unused-but-set-variable', 'unused-but-set-parameter', 'unused-const-variable',
    'tautological-compare', 'tautological-constant-compare', 'tautological-constant-out-of-range-compare',
    'tautological-pointer-compare', 'tautological-bitwise-compare', 'tautological-overlap-compare',
    'tautological-unsigned-zero-compare', 'sign-compare', 'pointer-sign', 'compare-distinct-pointer-types',
    'constant-logical-operand', 'constant-conversion', 'bitfield-constant-conversion', 'bool-operation',
    'bitwise-instead-of-logical', 'self-assign', 'empty-body', 'parentheses', 'parentheses-equality',
    'logical-not-parentheses', 'logical-op-parentheses', 'bitwise-op-parentheses', 'shift-op-parentheses')
STRICT_WARNINGS = (['-Wall', '-Werror'] + ['-Wno-error=' + w for w in HARMLESS_WARNINGS] +
                   ['-Werror=strict-prototypes', '-Werror=gnu-empty-initializer'])

TIMEOUTS = {'csmith': 30, 'clang': 60, 'lli': 30, 'qelc': 120, 'qelsim': 300}


def die_with_parent():
    """In the child: the kernel kills it when the tester dies, since its own session keeps
    it out of the tester's process group (a stopped test run left references running)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def run(cmd, cwd, timeout, env=None):
    """Runs a command in its own process group; returns (status, output). A command still
    running at its time limit is killed with all its children: status None."""
    try:
        proc = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, start_new_session=True, preexec_fn=die_with_parent)
    except OSError as e:
        return 127, str(e)
    try:
        text, _ = proc.communicate(timeout=timeout)
        status = proc.returncode
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        text, _ = proc.communicate()
        status = None
    return status, text.decode(errors='replace')


# ---------------------------------------------------------------- the program

def narrow_bitfield(m):
    """csmith counts on a 32-bit int: a field wider than our int's 16 bits is narrowed to
    (width - 1) % 16 + 1 bits."""
    width = int(m.group(2))
    return m.group(1) + str((width - 1) % 16 + 1 if width > 16 else width) + m.group(3)


# Rewrites that change nothing C computes, for shapes the compiler refuses today, so that
# the programs reach the code generator (--as-generated leaves them out, to count the
# refusals): a qualifier on a function's return type means nothing.
NEUTRAL_REWRITES = [
    (r'(?m)^(static )(?:(?:const|volatile) +)+([\w ]+?\s+func_\d+\()', r'\1\2'),
    (r'(?m)^(static [^;{(]*\*)(?:\s*(?:const|volatile))+(\s+func_\d+\()', r'\1\2'),
]


def prepare(raw, neutral=True):
    """csmith's program made self-contained: our runtime in place of csmith's header, and
    a main that takes no arguments and prints nothing. (program, None) or (None, why)."""
    # A pointer in a structure or union has another size on the host than on the target:
    # the reference could not keep the target's layout.
    for decl in re.findall(r'(?:struct|union) [SU]\d+ \{[^}]*\}', raw):
        if '*' in decl:
            return None, 'a pointer member in a structure or union'
    with open(os.path.join(HERE, 'runtime.h')) as f:
        runtime = f.read()
    src = raw.replace('#include "csmith.h"', runtime)
    src = re.sub(r'(\b(?:signed|unsigned|int) +\w+ *: *)(\d+)( *;)', narrow_bitfield, src)
    if neutral:
        for pattern, replacement in NEUTRAL_REWRITES:
            src = re.sub(pattern, replacement, src)
    src = src.replace('int main (int argc, char* argv[])', 'int main (void)')
    src = re.sub(r'.*argc == 2 && strcmp.*\n', '', src)
    src = re.sub(r'.*if \(print_hash_value\) printf.*\n', '', src)
    # csmith's statistics after the program are of no use to anyone here.
    src = re.sub(r'\n/\*+ statistics \*+.*', '\n', src, flags=re.S)
    return src, None


def generate(profile, seed, path, work, neutral):
    status, text = run(['csmith', '--seed', str(seed), '-o', 'raw.c'] + PROFILES[profile], work,
                       TIMEOUTS['csmith'])
    if status != 0:
        return 'csmith ' + ('timed out' if status is None else 'failed: ' + text.strip()[-200:])
    with open(os.path.join(work, 'raw.c')) as f:
        src, why = prepare(f.read(), neutral)
    if why:
        return why
    with open(path, 'w') as f:
        f.write(src)
    return None


# ---------------------------------------------------------------- the reference

# An array of pointers: the one aggregate whose size is not the target's on the host
# (programs with pointers in structures or unions are not run).
PTR_ARRAY = r'\[(\d+) x ([^\[\]]*\*)\]'
BYTE_GEP = re.compile(r'getelementptr (?:inbounds )?\(i8, i8\* (bitcast \((?:[^()]|\([^()]*\))*\)), i64 (-?\d+)\)')
BASE_WHOLE = re.compile(r'bitcast \(' + PTR_ARRAY + r'\* (@[\w.]+) to i8\*\)$')
BASE_ELEMENT = re.compile(r'bitcast \(([^()]*\*) getelementptr inbounds \(' + PTR_ARRAY + r', \[\d+ x [^\[\]]*\*\]\* (@[\w.]+), i(?:16|32|64) 0, i(?:16|32|64) (\d+)\) to i8\*\)$')
MEM_CALL = re.compile(r'(call void @llvm\.mem(?:cpy|move|set)\.[\w.]+\(i8\* align \d+ ([^,]+?|bitcast \(.*?\)), (?:i8\* align \d+ (?:%[\w.]+|bitcast \(.*?\)|getelementptr .*?\)|@[\w.]+)|i8 \d+), i16 )(\d+)(, i1 (?:true|false)\))')


def fix_pointer_arrays(ir):
    """The IR of a 16-bit-pointer target with the sizes of its arrays of pointers turned
    into the host's: clang writes an address inside an array as a byte offset, and the
    length of an array's copy or fill in bytes. (ir, None) or (None, why)."""
    if not re.search(PTR_ARRAY, ir):
        return ir, None

    def gep(m):
        base, offset = m.group(1), int(m.group(2))
        whole = BASE_WHOLE.match(base)
        if whole:
            n, elem, name, first = whole.group(1), whole.group(2), whole.group(3), 0
        else:
            part = BASE_ELEMENT.match(base)
            if not part:
                return m.group(0)
            n, elem, name, first = part.group(2), part.group(3), part.group(4), int(part.group(5))
        if offset % 2:
            return m.group(0)
        return 'bitcast (%s* getelementptr inbounds ([%s x %s], [%s x %s]* %s, i64 0, i64 %d) to i8*)' % (
            elem, n, elem, n, elem, name, first + offset // 2)
    ir = BYTE_GEP.sub(gep, ir)
    for m in BYTE_GEP.finditer(ir):
        if re.search(PTR_ARRAY, m.group(1)):
            return None, 'an offset into an array of pointers not understood: ' + m.group(0)[:200]
    parts = re.split(r'(?m)^(?=define )', ir)
    for i, body in enumerate(parts):
        parts[i] = fix_lengths(body)
    ir = ''.join(parts)
    if 'DT-UNKNOWN-LENGTH' in ir:
        return None, 'a copy of part of an array of pointers'
    return ir, None


def fix_lengths(body):
    """The lengths of the copies and fills of arrays of pointers in one function."""
    # The type behind each i8* of the body: "%n = bitcast T* %x to i8*".
    casts = dict(re.findall(r'(%[\w.]+) = bitcast (.*?)\* %[\w.]+ to i8\*', body))

    def length(m):
        operand = m.group(2)
        if operand.startswith('bitcast'):
            t = re.match(r'bitcast \((.*)\* @', operand)
            t = t.group(1) if t else ''
        else:
            t = casts.get(operand, '')
        arr = re.fullmatch(PTR_ARRAY, t)
        if not arr:
            return m.group(0)
        if int(m.group(3)) != 2 * int(arr.group(1)):
            return m.group(0) + ' ; DT-UNKNOWN-LENGTH'
        return m.group(1) + str(8 * int(arr.group(1))) + m.group(4)
    return MEM_CALL.sub(length, body)


def to_host_ir(text):
    lines = []
    for line in text.split('\n'):
        if line.startswith('target datalayout'):
            line = 'target datalayout = "%s"' % HOST_LAYOUT
        elif line.startswith('target triple'):
            line = 'target triple = "%s"' % HOST_TRIPLE
        elif line.startswith('@__sancov_lowest_stack') or line.startswith('!llvm.module.flags'):
            continue
        lines.append(line)
    return '\n'.join(lines)


def harness_ir(work):
    """The host harness as IR with the reference's data layout (kept in the temporary
    folder for the next run: a reducer runs this script thousands of times)."""
    with open(os.path.join(HERE, 'host_harness.c'), 'rb') as f:
        key = hashlib.sha1(f.read() + HOST_LAYOUT.encode()).hexdigest()[:12]
    cached = os.path.join(tempfile.gettempdir(), 'difftest-harness-%s.ll' % key)
    if os.path.exists(cached):
        with open(cached) as f:
            return f.read()
    status, text = run(['clang', '-S', '-emit-llvm', '-O0', '-o', '-',
                        os.path.join(HERE, 'host_harness.c')], work, TIMEOUTS['clang'])
    if status != 0:
        raise SystemExit('difftest: the host harness does not build:\n' + text)
    text = re.sub(r'target datalayout = "[^"]*"', 'target datalayout = "%s"' % HOST_LAYOUT, text)
    partial = '%s.%d' % (cached, os.getpid())
    with open(partial, 'w') as f:
        f.write(text)
    os.replace(partial, cached)
    return text


def reference(prog, work, harness, step_limit, strict=False):
    """('ok', result, steps) | ('ub', why) | ('slow', why) | ('referr', why). Strict (for
    programs that a reducer made): no dangerous warning, and the same result whether the
    automatic variables start as zeros or as a pattern (no read of an unset variable)."""
    if not strict:
        return reference_run(prog, work, harness, step_limit, ['-w'])
    first = reference_run(prog, work, harness, step_limit, STRICT_WARNINGS + ['-ftrivial-auto-var-init=pattern'])
    if first[0] != 'ok':
        return first
    second = reference_run(prog, work, harness, step_limit, ['-w', '-ftrivial-auto-var-init=zero',
                                                             '-enable-trivial-auto-var-init-zero-knowing-it-will-be-removed-from-clang'])
    if second[0] == 'ok' and second[1:] != first[1:]:
        return ('ub', 'reads an automatic variable before setting it')
    return second


def reference_run(prog, work, harness, step_limit, extra):
    flags = ['--target=msp430', '-S', '-emit-llvm', '-O0', '-DDT_HOST', '-Dmain=dt_program_main',
             '-fsanitize-coverage=trace-pc'] + UB_FLAGS + extra
    status, text = run(['clang'] + flags + ['-o', 'ref.ll', prog], work, TIMEOUTS['clang'])
    if status != 0:
        return ('referr', 'clang: ' + ('timed out' if status is None else text.strip()[-300:]))
    with open(os.path.join(work, 'ref.ll')) as f:
        ir, why = fix_pointer_arrays(to_host_ir(f.read()))
    if why:
        return ('referr', why)
    with open(os.path.join(work, 'ref_host.ll'), 'w') as f:
        f.write(ir)
    with open(os.path.join(work, 'harness.ll'), 'w') as f:
        f.write(harness)
    status, text = run(['llvm-link', '-o', 'ref.bc', 'ref_host.ll', 'harness.ll'], work, TIMEOUTS['clang'])
    if status != 0:
        return ('referr', 'llvm-link: ' + text.strip()[-300:])
    env = dict(os.environ, DT_STEP_LIMIT=str(step_limit))
    status, text = run(['lli', 'ref.bc'], work, TIMEOUTS['lli'], env=env)
    m = re.search(r'result = 0x([0-9A-F]{8})\nsteps = (\d+)', text)
    if status == 0 and m:
        return ('ok', int(m.group(1), 16), int(m.group(2)))
    if status == 3:
        return ('slow', text.strip())
    if status is None:
        return ('slow', 'lli timed out')
    # The checks trap with an illegal instruction; any other signal is not theirs.
    if status in (-signal.SIGILL, -signal.SIGTRAP):
        return ('ub', 'the reference traps')
    return ('referr', 'lli status %s: %s' % (status, text.strip()[-300:]))


# ---------------------------------------------------------------- the target

def target_env(tree, work):
    env = dict(os.environ)
    env.update(PATH=os.path.join(tree, 'bin') + os.pathsep + env.get('PATH', ''),
               QELC_REGISTRY='/nonexistent/registry', TEMP=work, TMP=work, LC_ALL='C')
    for name in ('QVR_ERR_FORMAT', 'QVR_WARN_FORMAT', 'QVR_MSG_FORMAT'):
        env.pop(name, None)
    return env


def parse_messages(text):
    """[(kind, number, line text)] of the message lines in the programs' own formats:
    "file: line: (number) text (error)", the driver's "(number) text", and a source line
    echoed as "   line:<tab>text" followed by "<tab>   ^ (number) text"."""
    found = []
    for line in text.split('\n'):
        if re.match(r'\s*\d+:\t', line):
            continue
        m = re.match(r'\s*(?:[^:()]*: *)*(?:\^ *)?\((\d+)\) ', line)
        if m:
            kind = 'warning' if line.rstrip().endswith('(warning)') else 'error'
            found.append((kind, int(m.group(1)), line.strip()))
    return found


def classify_build(status, text, site=''):
    """None when the build succeeded, else (class, detail); `site` names where a pass died."""
    if status is None:
        return ('hang', 'qelc did not end in %d s' % TIMEOUTS['qelc'])
    if status == 0:
        return None
    if status >= 128 or status < 0:
        return ('crash', 'qelc died (status %d)' % status)
    msgs = parse_messages(text)
    errors = [(n, line) for kind, n, line in msgs if kind == 'error']
    m = re.search(r'exit status = (\d+)', text)
    if m and int(m.group(1)) >= 128:
        return ('crash', '%s died on signal %d' % (pass_name(text), int(m.group(1)) - 128) + site)
    for n, line in errors:
        if n in INTERNAL_MESSAGES or 'internal' in line.lower():
            return ('crash', '%s: %s' % (pass_name(text), line[line.index('(%d)' % n):]))
    numbers = sorted({n for n, _ in errors if n != 908})
    if not numbers:
        return ('crash', 'qelc failed (status %d) with no message' % status)
    if all(n in NOFIT_MESSAGES or (n in AFTER_NO_ROOM and 1347 in numbers) for n in numbers):
        return ('nofit', ' '.join(str(n) for n in numbers))
    first = next(line for n, line in errors if n != 908)
    return ('refused', ' '.join(str(n) for n in numbers) + ' | ' + first)


PASSES = ('premac', 'parsel', 'emitor', 'mnemor', 'joinor', 'romwrit', 'blendor', 'shelvor',
          'symvert', 'srcpager', 'xindex', 'prunor', 'dump')


def crash_site(text, work, env, tree):
    """' at <function> < <caller>': the pass that died run again under gdb (its temporary
    files are kept), or '' without gdb."""
    name = pass_name(text)
    lines = re.findall(r'^(?:\S*/)?%s (.*)$' % name, text, flags=re.M)
    if not lines or not shutil.which('gdb'):
        return ''
    cmd = [os.path.join(tree, 'bin', name)] + shlex.split(lines[-1])
    status, out = run(['gdb', '-batch', '-nx', '-ex', 'run', '-ex', 'bt 6', '--args'] + cmd, work, 120, env=env)
    frames = []
    out = (out or '').replace('(anonymous namespace)::', '')
    for fn in re.findall(r'^#\d+ +(?:0x[0-9a-f]+ in )?([^\s(]+)', out, flags=re.M):
        fn = re.sub(r'^(?:\w+::)*', '', fn) if '::' in fn else fn
        if fn not in frames and not fn.startswith(('std', '__', 'operator')):
            frames.append(fn)
    return ' at ' + ' < '.join(frames[:2]) if frames else ''


def pass_name(text):
    """The last pass the driver started (its verbose command lines)."""
    started = re.findall(r'^(?:\S*/)?(%s) ' % '|'.join(PASSES), text, flags=re.M)
    return started[-1] if started else 'a pass'


def target(prog, chip, work, tree, sim, cycles, fill='0x5A', build=True, options=()):
    """(class, detail, result or None). Without build, the image of an earlier call runs."""
    env = target_env(tree, work)
    # Not -E<file>: in that mode the driver does not report a pass that died.
    if build:
        status, text = run(['qelc', '-V', '--nodel', '--chip=' + chip, '--output=-ncof'] + list(options) + [prog],
                           work, TIMEOUTS['qelc'], env=env)
        verdict = classify_build(status, text)
        if verdict and verdict[0] == 'crash' and 'died on signal' in verdict[1]:
            verdict = classify_build(status, text, crash_site(text, work, env, tree))
        if verdict:
            return verdict + (None,)
    base = os.path.splitext(os.path.basename(prog))[0]
    status, out = run([sim, '--chip=' + chip, '--sym=%s.sym' % base, '--fill=' + fill, '--cycles=%d' % cycles,
                       '--dump=_result:4', '--json', base + '.hex'], work, TIMEOUTS['qelsim'])
    if status is None:
        return ('hang', 'qelsim did not end in %d s' % TIMEOUTS['qelsim'], None)
    if status == 2:
        return ('hang', 'no stop in %d cycles' % cycles, None)
    try:
        report = json.loads(out[out.index('{'):])
    except ValueError:
        report = None
    if status != 0:
        reasons = {1: 'qelsim: bad input', 3: 'return stack overflow', 4: 'return stack underflow',
                   5: 'jump or fetch outside the program', 6: 'illegal instruction'}
        where = ('at 0x%04X (%s) after %s cycles' % (report['address'], report['detail'], report['cycles'])
                 if report and 'address' in report else out.strip()[-200:])
        return ('WRONG', '%s: %s' % (reasons.get(status, 'qelsim status %d' % status), where), None)
    try:
        return ('ok', '%d cycles' % report['cycles'], int(report['values']['_result']))
    except (KeyError, TypeError):
        return ('WRONG', 'no result in qelsim output: ' + out.strip()[-200:], None)


# ---------------------------------------------------------------- one job

def job(args):
    """One seed of one profile on some chips: [(chip, profile, seed, class, detail)]."""
    profile, seed, chips, opts = args
    work = tempfile.mkdtemp(prefix='difftest-%s-%d-' % (profile, seed), dir=opts['workdir'])
    try:
        prog = os.path.join(work, 'prog.c')
        why = generate(profile, seed, prog, work, opts['neutral'])
        if why:
            return [(c, profile, seed, 'dropped', why) for c in chips]
        ref = reference(prog, work, opts['harness'], opts['steps'])
        if ref[0] != 'ok':
            return [(c, profile, seed, 'dropped', ref[0] + ': ' + ref[1]) for c in chips]
        return [one_chip(prog, ref, c, profile, seed, work, opts) for c in chips]
    finally:
        if not opts['keep_work']:
            shutil.rmtree(work, ignore_errors=True)


def one_chip(prog, ref, chip, profile, seed, work, opts):
    cwork = os.path.join(work, chip)
    os.mkdir(cwork)
    cprog = os.path.join(cwork, 'prog.c')
    shutil.copy(prog, cprog)
    cycles = opts['cycles'] + ref[2] * opts['cycles_per_step']
    cls, detail, value = target(cprog, chip, cwork, opts['tree'], opts['sim'], cycles, options=opts['options'])
    if cls == 'ok':
        if value == ref[1]:
            cls, detail = 'right', '%s, %d steps' % (detail, ref[2])
            # The program sets all it reads: what the RAM held at the start must not count.
            again = target(cprog, chip, cwork, opts['tree'], opts['sim'], cycles, fill='0xA5', build=False)
            if again[2] != value:
                cls, detail = 'WRONG', 'with the RAM filled with A5h: %s' % (
                    'result 0x%08X' % again[2] if again[0] == 'ok' else again[1])
        else:
            cls, detail = 'WRONG', 'result 0x%08X, reference 0x%08X' % (value, ref[1])
    if opts['keep'] and cls in opts['keep_classes']:
        keep(prog, chip, profile, seed, cls, detail, opts['keep'])
    return (chip, profile, seed, cls, detail)


def keep(prog, chip, profile, seed, cls, detail, folder):
    os.makedirs(folder, exist_ok=True)
    name = '%s-%s-%s-%d.c' % (cls, chip, profile, seed)
    with open(prog) as f:
        src = f.read()
    with open(os.path.join(folder, name), 'w') as f:
        f.write('/* difftest: %s on %s, profile %s, seed %d: %s */\n' % (cls, chip, profile, seed,
                                                                        detail.replace('*/', '* /')))
        f.write('/* symptom: %s */\n' % symptom(cls, detail).replace('*/', '* /'))
        f.write(src)


# ---------------------------------------------------------------- lists and reports

def parse_seeds(text):
    seeds = []
    for part in text.replace(',', ' ').split():
        if '-' in part:
            lo, hi = part.split('-')
            seeds.extend(range(int(lo), int(hi) + 1))
        else:
            seeds.append(int(part))
    return seeds


def read_list(path):
    """Lines "<chip> <profile> <seeds>" without comments."""
    entries = []
    if not os.path.exists(path):
        return entries
    with open(path) as f:
        for line in f:
            line = line.split('#')[0].strip()
            if line:
                chip, profile, seeds = line.split(None, 2)
                entries.append((chip, profile, parse_seeds(seeds)))
    return entries


def summary(results, known):
    rows = {}
    for chip, profile, seed, cls, _ in results:
        if cls in FAILING and (chip, profile, seed) in known:
            cls = 'known'
        row = rows.setdefault(chip, {})
        row[cls] = row.get(cls, 0) + 1
    cols = CLASSES + (['known'] if any('known' in r for r in rows.values()) else [])
    lines = ['%-7s' % 'chip' + ''.join('%9s' % c for c in cols) + '%9s' % 'total']
    for chip in sorted(rows):
        r = rows[chip]
        lines.append('%-7s' % chip + ''.join('%9d' % r.get(c, 0) for c in cols) + '%9d' % sum(r.values()))
    return '\n'.join(lines)


def refusal_counts(results):
    counts = {}
    for chip, _, _, cls, detail in results:
        if cls == 'refused':
            for n in detail.split('|')[0].split():
                if n.isdigit():
                    counts[(chip, int(n))] = counts.get((chip, int(n)), 0) + 1
    return counts


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--chip', action='append',
                    help='a chip of CHIP_PROFILES (repeatable; default Q14EA, Q14A and Q12A)')
    ap.add_argument('--qelc-option', action='append', default=[], metavar='OPTION',
                    help='an option for every qelc run, e.g. --opt=none (repeatable)')
    ap.add_argument('--profile', default='mix', help='a profile of PROFILES, or mix (by seed)')
    ap.add_argument('--seeds', help='seeds: 1-100,205 ...')
    ap.add_argument('--ci', action='store_true', help='the seeds of ci_seeds.txt')
    ap.add_argument('--file', help='one prepared program instead of generated ones')
    ap.add_argument('--as-generated', action='store_true', help="no neutral rewrites of csmith's programs")
    ap.add_argument('--interesting', metavar='SYMPTOM',
                    help='with --file and one --chip: status 0 when the program still shows the symptom')
    ap.add_argument('--reference-only', action='store_true', help='with --file: no target build')
    ap.add_argument('--expect', help="with --file: the reference's result that must come out")
    ap.add_argument('--tree', default=os.path.join(REPO, 'build'), help='the install tree')
    ap.add_argument('--sim', help='qelsim (default <tree>/tests/qelsim)')
    ap.add_argument('--jobs', type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument('--keep', help='folder for the programs of the failing classes')
    ap.add_argument('--keep-classes', default='WRONG,crash,hang', help='classes whose programs are kept')
    ap.add_argument('--keep-work', action='store_true', help='leave the scratch folders')
    ap.add_argument('--workdir', default=None, help='where the scratch folders go')
    ap.add_argument('--steps', type=int, default=1000000, help="the reference's basic-block limit")
    ap.add_argument('--cycles', type=int, default=10000000, help='the simulated cycles besides those per step')
    ap.add_argument('--cycles-per-step', type=int, default=200)
    ap.add_argument('--known', default=os.path.join(HERE, 'known_failures.txt'))
    ap.add_argument('--json', help='write every outcome to this file')
    ap.add_argument('--quiet', action='store_true', help='no line per failing outcome')
    ap.add_argument('--quiet-known', action='store_true', help='no line per known failure')
    a = ap.parse_args()
    if a.file:
        # A reducer ends a test it no longer needs with SIGTERM: the scratch folder goes too.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    tree = os.path.abspath(a.tree)
    sim = os.path.abspath(a.sim or os.path.join(tree, 'tests', 'qelsim'))
    for tool in ('csmith', 'clang', 'llvm-link', 'lli'):
        if not shutil.which(tool):
            sys.exit('difftest: %s is missing (tools/setup installs it)' % tool)
    if not a.reference_only and (not os.path.exists(os.path.join(tree, 'bin', 'qelc')) or not os.path.exists(sim)):
        sys.exit('difftest: no qelc in %s/bin or no qelsim at %s' % (tree, sim))
    chips = a.chip or ['Q14EA', 'Q14A', 'Q12A']
    for chip in chips:
        if chip not in CHIP_PROFILES:
            sys.exit('difftest: no chip %s (%s)' % (chip, ', '.join(CHIP_PROFILES)))
    scratch = tempfile.mkdtemp(prefix='difftest-', dir=a.workdir)
    opts = dict(tree=tree, sim=sim, neutral=not a.as_generated, workdir=scratch, keep_work=a.keep_work, steps=a.steps,
                cycles=a.cycles, cycles_per_step=a.cycles_per_step,
                keep=os.path.abspath(a.keep) if a.keep else None,
                keep_classes=set(a.keep_classes.split(',')), options=list(a.qelc_option))
    try:
        opts['harness'] = harness_ir(scratch)
        if a.file and a.interesting:
            return 0 if interesting(a.file, chips[0], a.interesting, opts) else 1
        if a.file:
            return one_file(a.file, [] if a.reference_only else chips, opts,
                            int(a.expect, 0) if a.expect else None)
        jobs = make_jobs(a, chips, opts)
        known = set()
        for chip, profile, seeds in read_list(a.known):
            known.update((chip, profile, s) for s in seeds)
        results = []
        with multiprocessing.Pool(a.jobs) as pool:
            for outcome in pool.imap_unordered(job, jobs):
                for r in outcome:
                    results.append(r)
                    chip, profile, seed, cls, detail = r
                    is_known = (chip, profile, seed) in known
                    if cls in FAILING and not a.quiet and not (is_known and a.quiet_known):
                        tag = ' (known)' if is_known else ''
                        print('%-6s %s %-15s seed %-6d %s%s' % (cls, chip, profile, seed, detail, tag), flush=True)
    finally:
        if not a.keep_work:
            shutil.rmtree(scratch, ignore_errors=True)
    results.sort(key=lambda r: (r[0], r[1], r[2]))
    if a.json:
        with open(a.json, 'w') as f:
            json.dump([dict(zip(('chip', 'profile', 'seed', 'class', 'detail'), r)) for r in results], f, indent=0)
    print(summary(results, known))
    drops = {}
    for r in results:
        if r[3] == 'dropped':
            why = r[4].split(':')[0]
            drops[why] = drops.get(why, 0) + 1
    if drops:
        print('dropped: ' + ', '.join('%s %d' % kv for kv in sorted(drops.items())))
    counts = refusal_counts(results)
    if counts:
        print('refusals by message: ' + ', '.join('%s %d: %d' % (c, n, k) for (c, n), k in sorted(counts.items())))
    healed = sorted((c, p, s) for c, p, s, cls, _ in results if (c, p, s) in known and cls not in FAILING)
    for c, p, s in healed:
        print('known failure no longer fails: %s %s %d' % (c, p, s))
    new = [r for r in results if r[3] in FAILING and (r[0], r[1], r[2]) not in known]
    print('%d passed, %d failed' % (len(results) - len(new), len(new)))
    return 1 if new else 0


def make_jobs(a, chips, opts):
    """Jobs of (profile, seed, chips, opts): a program is generated and its reference
    computed once for all the chips that run it."""
    wanted = {}
    if a.ci:
        for chip, profile, seeds in read_list(os.path.join(HERE, 'ci_seeds.txt')):
            if chip in chips:
                for s in seeds:
                    names = CHIP_PROFILES[chip] if profile == 'mix' else [profile]
                    wanted.setdefault((names[s % len(names)], s), []).append(chip)
    else:
        if not a.seeds:
            sys.exit('difftest: give --seeds, --ci or --file')
        for s in parse_seeds(a.seeds):
            for chip in chips:
                names = CHIP_PROFILES[chip] if a.profile == 'mix' else [a.profile]
                if names[0] not in PROFILES:
                    sys.exit('difftest: no profile %s (%s)' % (names[0], ', '.join(PROFILES)))
                wanted.setdefault((names[s % len(names)], s), []).append(chip)
    return [(p, s, c, opts) for (p, s), c in sorted(wanted.items(), key=lambda kv: (kv[0][1], kv[0][0]))]


def one_file(path, chips, opts, expect):
    """One program (csmith's, or prepared): prints the reference's result and
    "<chip> <class> <detail>" per chip. Status 0 when the reference runs (and gives
    `expect` when that is set) and every chip is right."""
    work = tempfile.mkdtemp(prefix='file-', dir=opts['workdir'])
    prog = os.path.join(work, 'prog.c')
    with open(path) as f:
        src = f.read()
    if '#include "csmith.h"' in src:
        src, why = prepare(src)
        if why:
            print('dropped: ' + why)
            return 1
    with open(prog, 'w') as f:
        f.write(src)
    ref = reference(prog, work, opts['harness'], opts['steps'], strict=True)
    if ref[0] != 'ok':
        print('reference %s: %s' % ref[:2])
        return 1
    print('reference 0x%08X steps %d' % (ref[1], ref[2]))
    status = 0 if expect is None or ref[1] == expect else 1
    for chip in chips:
        r = one_chip(prog, ref, chip, 'file', 0, work, dict(opts, keep=None))
        print('%s %s %s' % (chip, r[3], r[4]))
        status |= r[3] != 'right'
    return status


def symptom(cls, detail):
    """What a reduced program must keep of a failure: the class and, but for a result
    that differs, the kind of fault or the pass and signal."""
    if cls == 'WRONG' and detail.startswith('result'):
        return 'WRONG result'
    if cls == 'refused':
        return 'refused ' + detail.split()[0]
    return cls + ' ' + re.sub(r' in \d+ (cycles|s)$', '', detail.split(': ')[0])


TARGET_END = 'result = (crc); for (;;) ;'


def interesting(path, chip, want, opts):
    """Whether a program (a reducer's candidate) still shows the symptom `want` on `chip`
    and is still valid: no dangerous warning, no undefined behaviour in the reference, no
    read of an unset variable, the same outcome whatever the RAM held at the start."""
    work = tempfile.mkdtemp(prefix='interesting-', dir=opts['workdir'])
    prog = os.path.join(work, 'prog.c')
    shutil.copy(path, prog)
    if want.startswith('crash') or want.startswith('hang qelc') or want.startswith('refused'):
        cls, detail, _ = target(prog, chip, work, opts['tree'], opts['sim'], opts['cycles'], options=opts['options'])
        if want.startswith('refused'):
            if cls != 'refused' or want.split()[1] not in detail.split('|')[0].split():
                return False
        elif symptom(cls, detail) != want:
            return False
        return reference(prog, work, opts['harness'], opts['steps'], strict=True)[0] == 'ok'
    # The target must still end as the runtime ends it, storing "result": a candidate whose
    # end the reducer cut leaves the result unstored and only seems wrong.
    with open(prog, errors='replace') as f:
        if TARGET_END not in f.read():
            return False
    ref = reference(prog, work, opts['harness'], opts['steps'], strict=True)
    if ref[0] != 'ok':
        return False
    cycles = opts['cycles'] + ref[2] * opts['cycles_per_step']
    cls, detail, value = target(prog, chip, work, opts['tree'], opts['sim'], cycles, options=opts['options'])
    again = target(prog, chip, work, opts['tree'], opts['sim'], cycles, fill='0xA5', build=False)
    if cls == 'ok' and value == ref[1]:
        return again[2] != value and want == symptom('WRONG', 'with the RAM filled with A5h: ')
    if cls == 'ok':
        cls, detail = 'WRONG', 'result 0x%08X' % value
    # A wrong result or fault that stays when the RAM starts otherwise.
    if value is None:
        return symptom(cls, detail) == want and symptom(*again[:2]) == want
    return symptom(cls, detail) == want and again[2] == value


if __name__ == '__main__':
    sys.exit(main())
