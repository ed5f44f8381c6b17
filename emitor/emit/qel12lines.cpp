/*
 * Rewrites single assembly lines for QEL12, which lacks addlw and sublw, and recognizes the lines
 * that the assembly writer folds or regroups around those rewrites. Each check first splits the
 * line into label, mnemonic, operand and comment with split, matches the mnemonic without regard
 * to case, and reads plain numeric operands as bytes through literal_value. The replacements carry
 * W through the byte named LITERAL_TEMP, and the file keeps no mutable state of its own. Callers
 * decide from the predicates which rewrite applies, then build the new lines with qel12_carry_step
 * and qel12_load_line.
 */
#include "qel12lines.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

const char *const LITERAL_TEMP = "littemp";

namespace {

struct instruction {
  std::string label, mnemonic, operand, comment;
};

// Returns false for a blank line, and for one that starts in column one without a colon before its
// first blank or semicolon. Fields that are absent stay empty. The operand stops at a semicolon or
// newline with its trailing blanks trimmed, and the comment keeps its semicolon.
bool split(const std::string &line, instruction &in) {
  size_t at = 0, n = line.size();
  if (n && !isspace(static_cast<unsigned char>(line[0]))) {
    size_t end = line.find_first_of(" \t\n;");
    if (end == std::string::npos || end == 0 || line[end - 1] != ':') return false;  // a comment line is no label
    in.label = line.substr(0, end);
    at = end;
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos) return false;
  size_t end = line.find_first_of(" \t\n;", at);
  if (end == std::string::npos) end = n;
  in.mnemonic = line.substr(at, end - at);
  size_t o = line.find_first_not_of(" \t", end);
  if (o == std::string::npos || line[o] == '\n') return true;
  size_t c = line.find_first_of(";\n", o);
  if (c == std::string::npos) c = n;
  size_t e = c;
  while (e > o && isspace(static_cast<unsigned char>(line[e - 1]))) e--;
  in.operand = line.substr(o, e - o);
  if (c < n && line[c] == ';') {
    size_t ce = line.find('\n', c);
    in.comment = line.substr(c, ce == std::string::npos ? std::string::npos : ce - c);
  }
  return true;
}

// A literal that is a plain number (decimal, or hexadecimal with the h suffix), as a byte.
bool literal_value(const std::string &text, unsigned &value) {
  if (text.empty()) return false;
  bool negative = text[0] == '-';
  std::string digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || !isdigit(static_cast<unsigned char>(digits[0]))) return false;
  char *end = nullptr;
  long v;
  if (digits.back() == 'h' || digits.back() == 'H') {
    v = strtol(digits.c_str(), &end, 16);
    if (end != digits.c_str() + digits.size() - 1) return false;
  } else {
    v = strtol(digits.c_str(), &end, 10);
    if (*end) return false;
  }
  // The negation and the byte mask make "-1" read as 255, the same as "0FFh". A hexadecimal number
  // must start with a digit, so "FFh" is not read as a number.
  if (negative) v = -v;
  value = static_cast<unsigned>(v) & 0xFFu;
  return true;
}

std::string op(const char *mnemonic, const std::string &operand) { return "\t" + std::string(mnemonic) + "\t" + operand + "\n"; }

// W + k: k is added from the byte that W is parked in.
std::string add_literal(const std::string &k) {
  const std::string t = LITERAL_TEMP;
  // The addwf leaves k + W in W and sets carry and zero from that sum, as addlw would.
  return op("movwf", t) + op("movlw", k) + op("addwf", t + ",w");
}

// k - W. A number is added to the complement (k - W = ~W + k + 1, with the same carry);
// an expression is swapped into the byte through three xors, so that subwf gives k - W.
std::string subtract_from_literal(const std::string &k) {
  const std::string t = LITERAL_TEMP;
  unsigned value;
  if (literal_value(k, value)) {
    // With k = 255, k - W is ~W and never borrows: the xor sets Z, and the carry is set by hand.
    if (value == 255) return op("xorlw", "0FFh") + op("bsf", "status,0");
    char next[8];
    // Otherwise W becomes ~W + (k + 1). For k = 10 and W = 3, 252 + 11 wraps to 7 with the carry
    // set, matching 10 - 3 with no borrow.
    snprintf(next, sizeof next, "%u", value + 1);
    return op("xorlw", "0FFh") + op("movwf", t) + op("movlw", next) + op("addwf", t + ",w");
  }
  // The three xors leave W unchanged and leave k in the byte, so subwf computes k - W.
  return op("movwf", t) + op("movlw", k) + op("xorwf", t + ",f") + op("xorwf", t + ",w") + op("xorwf", t + ",f") +
         op("subwf", t + ",w");
}

unsigned count_lines(const std::string &text) {
  unsigned n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

bool qel12_literal_lines(const std::string &line, bool guarded, std::string &replacement) {
  instruction in;
  if (!split(line, in)) return false;
  std::string body;
  if (strcasecmp(in.mnemonic.c_str(), "addlw") == 0) body = add_literal(in.operand);
  else if (strcasecmp(in.mnemonic.c_str(), "sublw") == 0) body = subtract_from_literal(in.operand);
  else return false;
  // The source comment goes after the first replacement instruction, in front of its newline.
  if (!in.comment.empty()) body.insert(body.find('\n'), "\t" + in.comment);
  replacement.clear();
  if (!in.label.empty()) replacement = in.label + "\n";
  if (guarded) {
    // The skip passes over the first jump only: the second one jumps over the work.
    char jumps[64];
    // With a three-line add body the second jump is goto $+4, which lands on the first line after
    // the body.
    snprintf(jumps, sizeof jumps, "\tgoto\t$+2\n\tgoto\t$+%u\n", count_lines(body) + 1);
    replacement += jumps;
  }
  replacement += body;
  return true;
}

// Only an unlabelled, uncommented "addlw 1" (or "01h") matches. Any other increment is left to the
// general replacement.
bool qel12_carry_increment(const std::string &line) {
  instruction in;
  unsigned value;
  return split(line, in) && in.label.empty() && in.comment.empty() && strcasecmp(in.mnemonic.c_str(), "addlw") == 0 &&
         literal_value(in.operand, value) && value == 1;
}

bool qel12_bare_instruction(const std::string &line, const char *mnemonic) {
  instruction in;
  return split(line, in) && in.label.empty() && in.operand.empty() && strcasecmp(in.mnemonic.c_str(), mnemonic) == 0;
}

bool qel12_scratch_skip(const std::string &line) {
  instruction in;
  if (!split(line, in) || !in.label.empty() || strcasecmp(in.mnemonic.c_str(), "incfsz") != 0) return false;
  const std::string t = LITERAL_TEMP;
  // The operand must be littemp itself or littemp followed by a comma, so a longer name that
  // starts with littemp does not match.
  return in.operand.compare(0, t.size(), t) == 0 && (in.operand.size() == t.size() || in.operand[t.size()] == ',');
}

std::string qel12_carry_step() {
  const std::string t = LITERAL_TEMP;
  return op("movwf", t) + "\tskipnc\n" + op("incfsz", t + ",w");
}

namespace {

bool literal_instruction(const std::string &line, const char *mnemonic, unsigned &value) {
  instruction in;
  return split(line, in) && in.label.empty() && in.comment.empty() && strcasecmp(in.mnemonic.c_str(), mnemonic) == 0 &&
         literal_value(in.operand, value);
}

}  // namespace

bool qel12_literal_load(const std::string &line, unsigned &value) { return literal_instruction(line, "movlw", value); }

bool qel12_literal_xor(const std::string &line, unsigned &value) { return literal_instruction(line, "xorlw", value); }

bool qel12_reads_zero_flag(const std::string &line) {
  instruction in;
  if (!split(line, in)) return false;
  const char *m = in.mnemonic.c_str();
  if (strcasecmp(m, "skipz") == 0 || strcasecmp(m, "skipnz") == 0) return true;
  if (strcasecmp(m, "btfss") != 0 && strcasecmp(m, "btfsc") != 0) return false;
  // The operand is lowercased and its blanks are dropped, so "STATUS, Z" matches.
  std::string operand;
  for (char c : in.operand)
    if (!isspace(static_cast<unsigned char>(c))) operand += static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return operand == "status,2" || operand == "3,2" || operand == "status,z" || operand == "3,z";
}

std::string qel12_load_line(unsigned value) {
  char text[16];
  // Values from 0A0h up begin with a letter in hexadecimal, so a zero goes in front: 255 gives
  // "0FFh" and 31 gives "1Fh".
  snprintf(text, sizeof text, value >= 0xA0 ? "0%02Xh" : "%02Xh", value & 0xFFu);
  return op("movlw", text);
}
