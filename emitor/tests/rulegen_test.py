#!/usr/bin/env python3
"""The rule generator refuses what the table cannot hold or the matcher cannot use, with
the file and line of the rule, and makes the lookup the matcher relies on."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
EMITOR = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(EMITOR, "select"))
import rulegen  # noqa: E402



def real_description():
    """The rule files in the order the build hands them to the generator."""
    with open(os.path.join(EMITOR, "CMakeLists.txt")) as f:
        text = f.read()
    m = re.search(r"set\(EMITOR_RULE_FILES ([^)]*)\)", text)
    return [os.path.join(EMITOR, "rules", n + ".rules") for n in m.group(1).split()]


def operator_source():
    return os.path.join(EMITOR, "model", "operators.def")


CONDITIONS = os.path.join(EMITOR, "select", "condition_names.txt")

# A small description that the generator accepts; each fault case spoils one line.
BASE = """\
rule byte: ID
  if ISBYTE
  result SN
rule stmt: = byte byte
  code movf R,w
  code movwf L
"""


class generator(unittest.TestCase):
    def run_generator(self, files, out=None):
        args = [sys.executable, os.path.join(EMITOR, "select", "rulegen.py"), "--operators", operator_source(),
                "--conditions", CONDITIONS]
        if out:
            args += ["--out", out]
        return subprocess.run(args + files, capture_output=True, text=True)

    def refused_at(self, text, where, extra=None):
        """The description is refused, and the message names file and line."""
        with tempfile.TemporaryDirectory() as d:
            files = []
            for name, body in [("first.rules", text)] + (extra or []):
                path = os.path.join(d, name)
                with open(path, "w") as f:
                    f.write(body)
                files.append(path)
            out = os.path.join(d, "table.cpp")
            r = self.run_generator(files, out)
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn(where, r.stderr)
            self.assertFalse(os.path.exists(out), "no table is left behind")
            return r.stderr

    def test_the_base_description_is_accepted(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "base.rules")
            with open(path, "w") as f:
                f.write(BASE)
            r = self.run_generator([path], os.path.join(d, "t.cpp"))
            self.assertEqual(r.returncode, 0, r.stderr)

    def test_each_fault_is_refused_with_its_file_and_line(self):
        cases = [
            ("unknown operator", BASE + "rule stmt: +++ byte byte\n", "first.rules:7:"),
            ("unknown operator in capitals", BASE + "rule stmt: CONTS\n", "first.rules:7:"),
            ("unknown condition", BASE + "rule byte: CONST\n  if ISBYTES\n  result VN\n", "first.rules:8:"),
            ("condition number above 143", BASE + "rule byte: CONST\n  if 144\n  result VN\n", "first.rules:8:"),
            ("condition number 0", BASE + "rule byte: CONST\n  if !0\n  result VN\n", "first.rules:8:"),
            ("goal nothing produces", BASE + "rule stmt: $ cond byte\n  code goto R\n", "first.rules:7:"),
            ("goal nothing asks for", BASE + "rule orphan: CONST\n  result VN\n", "first.rules:7:"),
            ("unknown escape number", BASE.replace("movf R,w", "movE99R R"), "first.rules:5:"),
            ("unknown escape letter", BASE.replace("movf R,w", "movF R,w"), "first.rules:5:"),
            ("register escape without operand", BASE.replace("movwf L", "movwf G1"), "first.rules:6:"),
            ("unknown single rule", BASE + "rule stmt: @nobody\n", "first.rules:7:"),
            ("unknown register", BASE + "rule stmt: $U byte\n  clobbers wreg fsr9\n", "first.rules:8:"),
            ("unknown family", BASE + "rule stmt: $U byte\n  family QEL16\n", "first.rules:8:"),
            ("unknown part", BASE + "rule stmt: $U byte\n  cost 3\n", "first.rules:8:"),
            ("operand the operator lacks", BASE + "rule stmt: ~ byte byte\n", "first.rules:7:"),
            ("range with conditions", BASE + "rule byte: CONST\n  range 1 2\n  if ISBYTE\n", "first.rules:7:"),
            ("three results", BASE + "rule byte: CONST\n  result a b c\n", "first.rules:8:"),
            ("chain rules in a circle", BASE + "rule stmt: loop\nrule loop: loop2\nrule loop2: loop\n",
             "first.rules:9:"),
            ("five conditions", BASE + "rule byte: CONST\n  if ISBYTE WORD LONG DWORD NOTFLOAT\n", "first.rules:8:"),
            ("part outside a rule", "  code nop\n" + BASE, "first.rules:1:"),
            ("unknown operand goal", BASE + "rule stmt: = byte Byte\n", "first.rules:7:"),
            ("operator as an operand goal", BASE + "rule stmt: = byte CONST\n", "first.rules:7:"),
            ("operator as the produced goal", BASE + "rule CONST: byte\n", "first.rules:7:"),
            ("unknown escape in a result", BASE + "rule byte: CONST\n  result E99N\n", "first.rules:8:"),
            ("unknown escape in a label", BASE.replace("movwf L", "movwf L\n  label uE98N:"), "first.rules:7:"),
            ("rule name given twice", BASE + "rule stmt: $U byte\n  name twice\nrule stmt: :U byte\n  name twice\n",
             "first.rules:9:"),
            ("unterminated result", BASE + "rule byte: CONST\n  result \"L\n", "first.rules:8:"),
            ("chain rule with operands", BASE + "rule stmt: byte byte\n", "first.rules:7:"),
            ("empty range", BASE + "rule byte: CONST\n  range 2 1\n", "first.rules:8:"),
        ]
        for what, text, where in cases:
            with self.subTest(what):
                self.refused_at(text, where)

    def test_the_second_file_is_named(self):
        self.refused_at(BASE, "second.rules:2:", [("second.rules", "rule stmt: $U byte\n  if NOSUCH\n")])

    def test_rule_numbers_beyond_16_bits_are_refused(self):
        rules = "".join("rule stmt: $U byte\n" for _ in range(32767))
        # BASE holds rules 1 and 2 in six lines; rule 32768 is the next one beyond
        self.refused_at(BASE + rules, "first.rules:%d:" % (6 + 32768 - 2))

    def test_list_starts_beyond_16_bits_are_refused(self):
        # chain rules stand in one list per operator that their goal can start with
        ops = ["ID", "CONST", "REG", "FCONST", "TYPE", "Literal", "CALLRESULT", ".."]
        text = BASE + "".join("rule any: %s\n" % op for op in ops)
        text += "".join("rule stmt: any\n" for _ in range(4200))
        self.refused_at(text, "first.rules:")

    def test_lists_follow_the_description_order_through_chains(self):
        operators, names = rulegen.read_operators(operator_source())
        arities = rulegen.read_arities(operator_source(), len(names))
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "order.rules")
            with open(path, "w") as f:
                f.write(BASE + "rule stmt: = byte value\nrule value: CONST\n  range 1 1\n"
                        "rule value: byte\n  kind left\nrule stmt: $U value\n")
            rules = rulegen.parse_files([path], operators)
            goals = rulegen.resolve(rules, operators, arities, rulegen.read_conditions(CONDITIONS))
            lists = rulegen.build_lists(rules, goals)
            table, flat = rulegen.build_hash(lists, rules)
            value = goals["value"]
            # value for an ID: only the chain rule; for a CONST: the range rule only
            self.assertEqual(rulegen.lookup(table, flat, value, operators["ID"]), [5])
            self.assertEqual(rulegen.lookup(table, flat, value, operators["CONST"]), [4])
            self.assertEqual(rulegen.lookup(table, flat, 93, operators["="]), [2, 3])
            self.assertEqual(flat[0], 0)
            for g, op, start in table:
                if start:
                    members = rulegen.lookup(table, flat, g, op)
                    i = start + len(members) - 1
                    self.assertEqual(flat[i], -members[-1], "the last candidate is negated")
                    self.assertTrue(all(v > 0 for v in flat[start:i]))

    def test_the_escapes_are_those_the_expander_knows(self):
        """A numbered escape passes the generator exactly when the template expander has a
        case for it (any other number is message 679 there)."""
        with open(os.path.join(EMITOR, "emit", "expand.cpp")) as f:
            text = f.read()
        body = text[text.index("uint32_t expand_escape("):]
        body = body[:body.index("default:")]
        expander = {int(n) for n in re.findall(r"case (\d+):", body)}
        self.assertEqual(rulegen.ESCAPES, expander)
        where = ("t.rules", 1)
        for n in range(0, 100):
            line = "movE%dN L" % n
            if n in expander:
                rulegen.check_template(line, where)
            else:
                with self.assertRaises(rulegen.RuleError, msg=line):
                    rulegen.check_template(line, where)

    def test_the_real_description_passes_the_checks(self):
        files = real_description()
        self.assertGreater(len(files), 5)
        self.assertEqual(sorted(files), sorted(os.path.join(EMITOR, "rules", n) for n in
                                               os.listdir(os.path.join(EMITOR, "rules")) if n.endswith(".rules")),
                         "every rule file is read")
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "table.cpp")
            r = self.run_generator(files, out)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(out) as f:
                text = f.read()
            self.assertIn("const cg_rule cg_rules[", text)
            self.assertIn("{},  // rule 0", text)


if __name__ == "__main__":
    unittest.main()
