// The instruction sets of QEL12, QEL14 and QEL14E as a table, the operand forms, and
// the pseudo-instructions whose code depends on the chip: ljmp, fcall, pagesel, banksel,
// bankisel, nop2.
#include <cctype>
#include <cstring>
#include <strings.h>

#include <iterator>
#include <unordered_set>

#include "asm.h"

namespace {

enum form {
  F_NONE,     // no operand
  F_FD,       // f,d
  F_F,        // f (movwf also takes ",f")
  F_FB,       // f,b
  F_K8,       // 8-bit literal
  F_CALL,     // call target
  F_GOTO,     // goto target
  F_TRIS,     // tris 5..7
  F_MOVLB,    // 5-bit bank
  F_MOVLP,    // 7-bit PCLATH value
  F_BRA,      // 9-bit signed relative
  F_ADDFSR,   // n,k (6-bit signed)
  F_MOVIW,    // ++FSRn, --FSRn, FSRn++, FSRn--, k[FSRn]
  F_MOVWI,
};

// Opcodes by architecture; -1 where the architecture lacks the instruction.
struct insn_def {
  const char *mnemonic;
  form f;
  int op12, op14, op14e;
};

const insn_def insn_table[] = {
    {"addwf", F_FD, 0x1C0, 0x0700, 0x0700},   {"andwf", F_FD, 0x140, 0x0500, 0x0500},
    {"clrf", F_F, 0x060, 0x0180, 0x0180},     {"clrw", F_NONE, 0x040, 0x0103, 0x0103},
    {"comf", F_FD, 0x240, 0x0900, 0x0900},    {"decf", F_FD, 0x0C0, 0x0300, 0x0300},
    {"decfsz", F_FD, 0x2C0, 0x0B00, 0x0B00},  {"incf", F_FD, 0x280, 0x0A00, 0x0A00},
    {"incfsz", F_FD, 0x3C0, 0x0F00, 0x0F00},  {"iorwf", F_FD, 0x100, 0x0400, 0x0400},
    {"movf", F_FD, 0x200, 0x0800, 0x0800},    {"movwf", F_F, 0x020, 0x0080, 0x0080},
    {"nop", F_NONE, 0x000, 0x0000, 0x0000},   {"rlf", F_FD, 0x340, 0x0D00, 0x0D00},
    {"rrf", F_FD, 0x300, 0x0C00, 0x0C00},     {"subwf", F_FD, 0x080, 0x0200, 0x0200},
    {"swapf", F_FD, 0x380, 0x0E00, 0x0E00},   {"xorwf", F_FD, 0x180, 0x0600, 0x0600},
    {"bcf", F_FB, 0x400, 0x1000, 0x1000},     {"bsf", F_FB, 0x500, 0x1400, 0x1400},
    {"btfsc", F_FB, 0x600, 0x1800, 0x1800},   {"btfss", F_FB, 0x700, 0x1C00, 0x1C00},
    {"addlw", F_K8, -1, 0x3E00, 0x3E00},      {"andlw", F_K8, 0xE00, 0x3900, 0x3900},
    {"call", F_CALL, 0x900, 0x2000, 0x2000},  {"clrwdt", F_NONE, 0x004, 0x0064, 0x0064},
    {"goto", F_GOTO, 0xA00, 0x2800, 0x2800},  {"iorlw", F_K8, 0xD00, 0x3800, 0x3800},
    {"movlw", F_K8, 0xC00, 0x3000, 0x3000},   {"retfie", F_NONE, -1, 0x0009, 0x0009},
    {"retlw", F_K8, 0x800, 0x3400, 0x3400},   {"return", F_NONE, -1, 0x0008, 0x0008},
    {"sleep", F_NONE, 0x003, 0x0063, 0x0063}, {"sublw", F_K8, -1, 0x3C00, 0x3C00},
    {"xorlw", F_K8, 0xF00, 0x3A00, 0x3A00},   {"option", F_NONE, 0x002, 0x0062, 0x0062},
    {"tris", F_TRIS, 0x000, 0x0060, 0x0060},
    // Enhanced 14-bit only.
    {"addwfc", F_FD, -1, -1, 0x3D00},         {"subwfb", F_FD, -1, -1, 0x3B00},
    {"lslf", F_FD, -1, -1, 0x3500},           {"lsrf", F_FD, -1, -1, 0x3600},
    {"asrf", F_FD, -1, -1, 0x3700},           {"movlb", F_MOVLB, -1, -1, 0x0020},
    {"movlp", F_MOVLP, -1, -1, 0x3180},       {"bra", F_BRA, -1, -1, 0x3200},
    {"brw", F_NONE, -1, -1, 0x000B},          {"callw", F_NONE, -1, -1, 0x000A},
    {"addfsr", F_ADDFSR, -1, -1, 0x3100},     {"moviw", F_MOVIW, -1, -1, 0x0010},
    {"movwi", F_MOVWI, -1, -1, 0x0018},       {"reset", F_NONE, -1, -1, 0x0001},
};

const char *const pseudo_table[] = {"ljmp", "fcall", "pagesel", "banksel", "bankisel", "nop2"};

// Every line asks for its first word: the tables are searched by hash, not in turn.
const insn_def *find_insn(const std::string &m) {
  static const std::unordered_map<std::string, const insn_def *> by_name = [] {
    std::unordered_map<std::string, const insn_def *> t;
    for (const insn_def &d : insn_table) t.emplace(d.mnemonic, &d);
    return t;
  }();
  auto it = by_name.find(lower(m));
  return it == by_name.end() ? nullptr : it->second;
}

bool is_pseudo(const std::string &m) {
  static const std::unordered_set<std::string> names(std::begin(pseudo_table), std::end(pseudo_table));
  return names.count(lower(m)) != 0;
}

// Width of the file-register field and the position of d and b.
int file_bits() { return state().arch == ARCH_QEL12 ? 5 : 7; }

int bits_needed(int64_t n) {
  int b = 0;
  while (n > 0) b++, n >>= 1;
  return b;
}

value operand_value(const std::string &text) { return evaluate(parse_expression(text)); }

field_use field(value v, int shift, int width, int64_t low, int64_t high, uint32_t pre_mask = 0) {
  field_use f;
  f.v = std::move(v), f.shift = shift, f.width = width, f.low = low, f.high = high, f.pre_mask = pre_mask;
  return f;
}

field_use file_field(const std::string &text) {
  int w = file_bits();
  return field(operand_value(text), 0, w, 0, (1 << w) - 1);
}

// ",w" / ",f" or an expression 0 / 1.
value destination(const std::string &text) {
  std::string t = lower(trim(text));
  if (t == "w") return value::constant(0);
  if (t == "f") return value::constant(1);
  return operand_value(text);
}

bool count_ok(const std::string &m, const std::vector<std::string> &ops, size_t lo, size_t hi) {
  if (ops.size() >= lo && ops.size() <= hi) return true;
  ASM_MESSAGE(1503, m);
  return false;
}

// FSR0 / FSR1 by name, or 0 / 1.
bool fsr_number(const std::string &text, value &out) {
  std::string t = lower(trim(text));
  if (t == "fsr0" || t == "fsr1") {
    out = value::constant(t[3] - '0');
    return true;
  }
  out = operand_value(text);
  return true;
}

// moviw/movwi operands.
bool indirect_operand(const std::string &m, const std::string &text, int base, std::vector<insn_word> &out) {
  std::string t = lower(trim(text));
  static const struct {
    const char *pre, *post;
    int mode;
  } modes[] = {{"++", "", 0}, {"--", "", 1}, {"", "++", 2}, {"", "--", 3}};
  for (const auto &md : modes) {
    size_t lp = strlen(md.pre), ls = strlen(md.post);
    if (t.size() != lp + 4 + ls) continue;
    if (t.compare(0, lp, md.pre) != 0 || t.compare(lp + 4, ls, md.post) != 0) continue;
    std::string reg = t.substr(lp, 4);
    if (reg != "fsr0" && reg != "fsr1") continue;
    out.push_back({static_cast<uint16_t>(base | (reg[3] - '0') << 2 | md.mode), {}});
    return true;
  }
  size_t open = t.find('[');
  if (open != std::string::npos && t.back() == ']') {
    std::string reg = trim(t.substr(open + 1, t.size() - open - 2));
    if (reg == "fsr0" || reg == "fsr1") {
      std::string k = trim(text.substr(0, text.find('[')));
      value kv = k.empty() ? value::constant(0) : operand_value(k);
      uint16_t op = base == 0x0010 ? 0x3F00 : 0x3F80;
      out.push_back({static_cast<uint16_t>(op | (reg[3] - '0') << 6), {field(kv, 0, 6, -32, 31)}});
      return true;
    }
  }
  ASM_MESSAGE(1503, m);
  return false;
}

// The bit of `target` that selects bcf (0) or bsf (1): ((target >> n) & 1).
value select_bit(const value &target, int n) {
  return combine('&', combine('>', target, value::constant(n)), value::constant(1));
}

// Page selection before a jump or call to target.
void page_select(const value &target, std::vector<insn_word> &out) {
  asm_state &st = state();
  if (st.arch == ARCH_QEL14E) {
    out.push_back({0x3180, {field(combine('>', target, value::constant(8)), 0, 7, 0, 127, 0x7F)}});
    return;
  }
  if (st.arch == ARCH_QEL14) {
    int pages = bits_needed((st.romsize - 1) >> 11);
    for (int i = 0; i < pages && i < 2; i++)  // PCLATH (0Ah) bits 3 and 4
      out.push_back({static_cast<uint16_t>(0x1000 | (3 + i) << 7 | 0x0A), {field(select_bit(target, 11 + i), 10, 1, 0, 1)}});
    return;
  }
  int pages = bits_needed((st.romsize - 1) >> 9);
  for (int i = 0; i < pages && i < 3; i++)  // STATUS bits 5 to 7
    out.push_back({static_cast<uint16_t>(0x400 | (5 + i) << 5 | 0x03), {field(select_bit(target, 9 + i), 8, 1, 0, 1)}});
}

void bank_select(const value &address, std::vector<insn_word> &out) {
  asm_state &st = state();
  if (st.banks <= 1) return;
  if (st.arch == ARCH_QEL14E) {
    out.push_back({0x0020, {field(combine('>', address, value::constant(7)), 0, 5, 0, 31, 0x1F)}});
    return;
  }
  int bits = bits_needed(st.banks - 1);
  if (st.arch == ARCH_QEL14) {
    for (int i = 0; i < bits && i < 2; i++)  // STATUS RP0, RP1
      out.push_back({static_cast<uint16_t>(0x1000 | (5 + i) << 7 | 0x03), {field(select_bit(address, 7 + i), 10, 1, 0, 1)}});
    return;
  }
  for (int i = 0; i < bits && i < 3; i++)  // FSR bits 5 to 7
    out.push_back({static_cast<uint16_t>(0x400 | (5 + i) << 5 | 0x04), {field(select_bit(address, 5 + i), 8, 1, 0, 1)}});
}

// IRP (STATUS bit 7) for indirect access to address: the address's bit 8, on the 14-bit
// chips with more than two banks (FSR reaches banks 0 and 1 alone); the other families
// reach every bank through their FSR.
void indirect_bank_select(const value &address, std::vector<insn_word> &out) {
  asm_state &st = state();
  if (st.arch != ARCH_QEL14 || st.banks <= 2) return;
  out.push_back({static_cast<uint16_t>(0x1000 | 7 << 7 | 0x03), {field(select_bit(address, 8), 10, 1, 0, 1)}});
}

field_use jump_field(const value &target, bool is_call) {
  asm_state &st = state();
  if (st.arch != ARCH_QEL12) return field(target, 0, 11, 0, 0x7FF, 0x7FF);
  // QEL12: goto reaches a whole 512-word page, call only its first 256 words.
  if (is_call) return field(target, 0, 8, 0, 0xFF, 0x1FF);
  return field(target, 0, 9, 0, 0x1FF, 0x1FF);
}

// Words per program page: the span of a call or goto.
int page_shift() { return state().arch == ARCH_QEL12 ? 9 : 11; }

// Whether the linker must check that a plain call or goto stays on its page: not on a
// chip of one page, not for a constant target, and not for a target in the instruction's
// own psect (a psect lies within one page). A target written with arithmetic beyond an
// offset (stringtab&7FFh, say) is the writer's own page handling and is not checked.
bool needs_page_check(const value &target) {
  asm_state &st = state();
  if (st.romsize <= (int64_t{1} << page_shift())) return false;
  if (target.kind != value::SIMPLE) return false;
  value here = location_value();
  return !(here.kind == value::SIMPLE && target.base_is_psect && target.base == here.base);
}

void jump(const value &target, bool is_call, std::vector<insn_word> &out) {
  const insn_def *d = find_insn(is_call ? "call" : "goto");
  int op = state().arch == ARCH_QEL12 ? d->op12 : d->op14;
  out.push_back({static_cast<uint16_t>(op), {jump_field(target, is_call)}});
}

bool encode_pseudo(const std::string &m, const std::vector<std::string> &ops, std::vector<insn_word> &out) {
  std::string lm = lower(m);
  asm_state &st = state();
  if (lm == "nop2") {  // two cycles in one word
    if (!count_ok(m, ops, 0, 0)) return false;
    if (st.arch == ARCH_QEL14E)
      out.push_back({0x3200, {}});  // bra $+1
    else
      jump(combine('+', location_value(), value::constant(1)), false, out);  // goto $+1
    return true;
  }
  if (!count_ok(m, ops, 1, 1)) return false;
  value target = operand_value(ops[0]);
  if (lm == "banksel") {
    bank_select(target, out);
    return true;
  }
  if (lm == "bankisel") {
    indirect_bank_select(target, out);
    return true;
  }
  page_select(target, out);
  if (lm == "ljmp") jump(target, false, out);
  if (lm == "fcall") jump(target, true, out);
  return true;
}

bool encode_form(const insn_def &d, int op, const std::vector<std::string> &ops, std::vector<insn_word> &out) {
  const std::string m = d.mnemonic;
  bool q12 = state().arch == ARCH_QEL12;
  int dshift = q12 ? 5 : 7;
  insn_word w{static_cast<uint16_t>(op), {}};
  switch (d.f) {
    case F_NONE:
      if (!count_ok(m, ops, 0, 0)) return false;
      break;
    case F_FD:
      if (!count_ok(m, ops, 1, 2)) return false;
      w.fields.push_back(file_field(ops[0]));
      w.fields.push_back(field(ops.size() > 1 ? destination(ops[1]) : value::constant(1), dshift, 1, 0, 1));
      break;
    case F_F:
      if (!count_ok(m, ops, 1, m == "movwf" ? 2 : 1)) return false;
      w.fields.push_back(file_field(ops[0]));
      if (ops.size() > 1) {  // "movwf x,f": the destination is the register
        value dv = destination(ops[1]);
        if (!dv.is_const() || dv.c != 1) return ASM_MESSAGE(1503, m), false;
      }
      break;
    case F_FB:
      if (!count_ok(m, ops, 2, 2)) return false;
      w.fields.push_back(file_field(ops[0]));
      w.fields.push_back(field(operand_value(ops[1]), dshift, 3, 0, 7));
      break;
    case F_K8:
      if (!count_ok(m, ops, 1, 1)) return false;
      w.fields.push_back(field(operand_value(ops[0]), 0, 8, -128, 255));
      break;
    case F_CALL:
    case F_GOTO: {
      if (!count_ok(m, ops, 1, 1)) return false;
      value target = operand_value(ops[0]);
      w.fields.push_back(jump_field(target, d.f == F_CALL));
      if (needs_page_check(target)) {
        w.fields.back().page_of = location_value();
        w.fields.back().page_target = trim(ops[0]);
      }
      break;
    }
    case F_TRIS:
      if (!count_ok(m, ops, 1, 1)) return false;
      w.fields.push_back(field(operand_value(ops[0]), 0, 3, 5, 7));
      break;
    case F_MOVLB:
      if (!count_ok(m, ops, 1, 1)) return false;
      w.fields.push_back(field(operand_value(ops[0]), 0, 5, 0, 31));
      break;
    case F_MOVLP:
      if (!count_ok(m, ops, 1, 1)) return false;
      w.fields.push_back(field(operand_value(ops[0]), 0, 7, 0, 127));
      break;
    case F_BRA: {
      if (!count_ok(m, ops, 1, 1)) return false;
      value next = combine('+', location_value(), value::constant(1));
      w.fields.push_back(field(combine('-', operand_value(ops[0]), next), 0, 9, -256, 255));
      break;
    }
    case F_ADDFSR: {
      if (!count_ok(m, ops, 2, 2)) return false;
      value n;
      fsr_number(ops[0], n);
      w.fields.push_back(field(n, 6, 1, 0, 1));
      w.fields.push_back(field(operand_value(ops[1]), 0, 6, -32, 31));
      break;
    }
    case F_MOVIW:
    case F_MOVWI:
      if (!count_ok(m, ops, 1, 1)) return false;
      return indirect_operand(m, ops[0], op, out);
  }
  out.push_back(w);
  return true;
}

}  // namespace

bool is_mnemonic(const std::string &word) { return find_insn(word) || is_pseudo(word); }

bool encode_instruction(const std::string &mnemonic, const std::vector<std::string> &operands,
                        std::vector<insn_word> &out) {
  if (!have_architecture()) return false;
  asm_state &st = state();
  if (is_pseudo(mnemonic)) return encode_pseudo(mnemonic, operands, out);
  const insn_def *d = find_insn(mnemonic);
  int op = st.arch == ARCH_QEL12 ? d->op12 : st.arch == ARCH_QEL14 ? d->op14 : d->op14e;
  if (op < 0) {
    ASM_MESSAGE(1501, mnemonic, arch_name(st.arch));
    return false;
  }
  return encode_form(*d, op, operands, out);
}
