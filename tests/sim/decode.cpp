/*
 * Decodes program words into sim_insn records by matching them against per-architecture {mask,
 * match} tables, and renders the same words as assembler text. find_pattern first rejects words
 * wider than the architecture. It then scans the QEL12 table alone, or, on QEL14E, the enhanced
 * table before the plain 14-bit one. decode_word extracts operands according to the matched
 * pattern's form and marks instructions that select a page. disassemble re-decodes the word and
 * formats its operands by the same form, so a new form needs a case in both switches.
 */
#include "decode.h"

#include <cstdio>

namespace {

// Describes where a pattern's operands sit in the word. decode_word and disassemble both switch on
// it.
enum form : uint8_t { F_NONE, F_FD, F_F, F_FB, F_K8, F_CALL, F_GOTO, F_TRIS, F_MOVLB, F_MOVLP, F_BRA, F_ADDFSR,
                      F_MOVI, F_MOVI_K };

// A word fits a pattern when word & mask equals match. Mask bits that are 0 are operand or
// don't-care bits.
struct pattern {
  const char *mnemonic;
  uint16_t mask, match;
  sim_op op;
  form f;
};

// The table is scanned in order and the first fit wins. tris appears twice: 005h is matched
// exactly, and mask FFEh lets one entry cover both 006h and 007h.
const pattern qel12_patterns[] = {
    {"nop", 0xFFF, 0x000, OP_NOP, F_NONE},       {"option", 0xFFF, 0x002, OP_OPTION, F_NONE},
    {"sleep", 0xFFF, 0x003, OP_SLEEP, F_NONE},   {"clrwdt", 0xFFF, 0x004, OP_CLRWDT, F_NONE},
    {"tris", 0xFFF, 0x005, OP_TRIS, F_TRIS},     {"tris", 0xFFE, 0x006, OP_TRIS, F_TRIS},
    {"movwf", 0xFE0, 0x020, OP_MOVWF, F_F},      {"clrw", 0xFFF, 0x040, OP_CLRW, F_NONE},
    {"clrf", 0xFE0, 0x060, OP_CLRF, F_F},        {"subwf", 0xFC0, 0x080, OP_SUBWF, F_FD},
    {"decf", 0xFC0, 0x0C0, OP_DECF, F_FD},       {"iorwf", 0xFC0, 0x100, OP_IORWF, F_FD},
    {"andwf", 0xFC0, 0x140, OP_ANDWF, F_FD},     {"xorwf", 0xFC0, 0x180, OP_XORWF, F_FD},
    {"addwf", 0xFC0, 0x1C0, OP_ADDWF, F_FD},     {"movf", 0xFC0, 0x200, OP_MOVF, F_FD},
    {"comf", 0xFC0, 0x240, OP_COMF, F_FD},       {"incf", 0xFC0, 0x280, OP_INCF, F_FD},
    {"decfsz", 0xFC0, 0x2C0, OP_DECFSZ, F_FD},   {"rrf", 0xFC0, 0x300, OP_RRF, F_FD},
    {"rlf", 0xFC0, 0x340, OP_RLF, F_FD},         {"swapf", 0xFC0, 0x380, OP_SWAPF, F_FD},
    {"incfsz", 0xFC0, 0x3C0, OP_INCFSZ, F_FD},   {"bcf", 0xF00, 0x400, OP_BCF, F_FB},
    {"bsf", 0xF00, 0x500, OP_BSF, F_FB},         {"btfsc", 0xF00, 0x600, OP_BTFSC, F_FB},
    {"btfss", 0xF00, 0x700, OP_BTFSS, F_FB},     {"retlw", 0xF00, 0x800, OP_RETLW, F_K8},
    {"call", 0xF00, 0x900, OP_CALL, F_CALL},     {"goto", 0xE00, 0xA00, OP_GOTO, F_GOTO},
    {"movlw", 0xF00, 0xC00, OP_MOVLW, F_K8},     {"iorlw", 0xF00, 0xD00, OP_IORLW, F_K8},
    {"andlw", 0xF00, 0xE00, OP_ANDLW, F_K8},     {"xorlw", 0xF00, 0xF00, OP_XORLW, F_K8},
};

// The enhanced set's own words, matched before the plain 14-bit patterns.
const pattern qel14e_patterns[] = {
    {"reset", 0x3FFF, 0x0001, OP_RESET, F_NONE},     {"callw", 0x3FFF, 0x000A, OP_CALLW, F_NONE},
    {"brw", 0x3FFF, 0x000B, OP_BRW, F_NONE},         {"moviw", 0x3FF8, 0x0010, OP_MOVIW, F_MOVI},
    {"movwi", 0x3FF8, 0x0018, OP_MOVWI, F_MOVI},     {"movlb", 0x3FE0, 0x0020, OP_MOVLB, F_MOVLB},
    {"lslf", 0x3F00, 0x3500, OP_LSLF, F_FD},         {"lsrf", 0x3F00, 0x3600, OP_LSRF, F_FD},
    {"asrf", 0x3F00, 0x3700, OP_ASRF, F_FD},         {"subwfb", 0x3F00, 0x3B00, OP_SUBWFB, F_FD},
    {"addwfc", 0x3F00, 0x3D00, OP_ADDWFC, F_FD},     {"addfsr", 0x3F80, 0x3100, OP_ADDFSR, F_ADDFSR},
    {"movlp", 0x3F80, 0x3180, OP_MOVLP, F_MOVLP},    {"bra", 0x3E00, 0x3200, OP_BRA, F_BRA},
    {"moviw", 0x3F80, 0x3F00, OP_MOVIW_K, F_MOVI_K}, {"movwi", 0x3F80, 0x3F80, OP_MOVWI_K, F_MOVI_K},
};

// This table is also the fallback for QEL14E, which explains why the enhanced table must be tried
// first. For example, 0020h fits nop here (mask 3F9Fh leaves bits 5-6 free), but it is movlb on
// QEL14E. Likewise 3D00h would be sublw here but is addwfc there.
const pattern qel14_patterns[] = {
    {"nop", 0x3F9F, 0x0000, OP_NOP, F_NONE},        {"return", 0x3FFF, 0x0008, OP_RETURN, F_NONE},
    {"retfie", 0x3FFF, 0x0009, OP_RETFIE, F_NONE},  {"option", 0x3FFF, 0x0062, OP_OPTION, F_NONE},
    {"sleep", 0x3FFF, 0x0063, OP_SLEEP, F_NONE},    {"clrwdt", 0x3FFF, 0x0064, OP_CLRWDT, F_NONE},
    {"tris", 0x3FFF, 0x0065, OP_TRIS, F_TRIS},      {"tris", 0x3FFE, 0x0066, OP_TRIS, F_TRIS},
    {"movwf", 0x3F80, 0x0080, OP_MOVWF, F_F},       {"clrw", 0x3F80, 0x0100, OP_CLRW, F_NONE},
    {"clrf", 0x3F80, 0x0180, OP_CLRF, F_F},         {"subwf", 0x3F00, 0x0200, OP_SUBWF, F_FD},
    {"decf", 0x3F00, 0x0300, OP_DECF, F_FD},        {"iorwf", 0x3F00, 0x0400, OP_IORWF, F_FD},
    {"andwf", 0x3F00, 0x0500, OP_ANDWF, F_FD},      {"xorwf", 0x3F00, 0x0600, OP_XORWF, F_FD},
    {"addwf", 0x3F00, 0x0700, OP_ADDWF, F_FD},      {"movf", 0x3F00, 0x0800, OP_MOVF, F_FD},
    {"comf", 0x3F00, 0x0900, OP_COMF, F_FD},        {"incf", 0x3F00, 0x0A00, OP_INCF, F_FD},
    {"decfsz", 0x3F00, 0x0B00, OP_DECFSZ, F_FD},    {"rrf", 0x3F00, 0x0C00, OP_RRF, F_FD},
    {"rlf", 0x3F00, 0x0D00, OP_RLF, F_FD},          {"swapf", 0x3F00, 0x0E00, OP_SWAPF, F_FD},
    {"incfsz", 0x3F00, 0x0F00, OP_INCFSZ, F_FD},    {"bcf", 0x3C00, 0x1000, OP_BCF, F_FB},
    {"bsf", 0x3C00, 0x1400, OP_BSF, F_FB},          {"btfsc", 0x3C00, 0x1800, OP_BTFSC, F_FB},
    {"btfss", 0x3C00, 0x1C00, OP_BTFSS, F_FB},      {"call", 0x3800, 0x2000, OP_CALL, F_CALL},
    {"goto", 0x3800, 0x2800, OP_GOTO, F_GOTO},      {"movlw", 0x3C00, 0x3000, OP_MOVLW, F_K8},
    {"retlw", 0x3C00, 0x3400, OP_RETLW, F_K8},      {"iorlw", 0x3F00, 0x3800, OP_IORLW, F_K8},
    {"andlw", 0x3F00, 0x3900, OP_ANDLW, F_K8},      {"xorlw", 0x3F00, 0x3A00, OP_XORLW, F_K8},
    {"sublw", 0x3E00, 0x3C00, OP_SUBLW, F_K8},      {"addlw", 0x3E00, 0x3E00, OP_ADDLW, F_K8},
};

// A linear scan that returns the first fitting entry, or null, so the order of a table is its
// priority.
template <size_t N> const pattern *match_in(const pattern (&table)[N], uint32_t word) {
  for (const pattern &p : table)
    if ((word & p.mask) == p.match) return &p;
  return nullptr;
}

const pattern *find_pattern(chip_arch arch, uint32_t word) {
  // A word with bits above the architecture's width, such as 1000h on QEL12, fits no pattern and
  // is reported as illegal.
  if (word >> word_bits(arch)) return nullptr;
  if (arch == ARCH_QEL12) return match_in(qel12_patterns, word);
  // When none of QEL14E's own words fit, control falls through to the plain 14-bit table.
  if (arch == ARCH_QEL14E)
    if (const pattern *p = match_in(qel14e_patterns, word)) return p;
  return match_in(qel14_patterns, word);
}

// Keeps the low bits, flips the sign bit, then subtracts the sign bit's weight. For bits = 9: 1FFh
// gives (1FFh ^ 100h) - 100h = FFh - 100h = -1, and 0FFh gives 1FFh - 100h = 255.
int16_t sign_extend(uint32_t value, int bits) {
  uint32_t m = 1u << (bits - 1);
  return static_cast<int16_t>(static_cast<int32_t>((value & ((1u << bits) - 1)) ^ m) - static_cast<int32_t>(m));
}

// Page bits: PCLATH on the 14-bit machines, STATUS bits 5-7 (PA) on QEL12.
bool selects_page(chip_arch arch, const sim_insn &in) {
  if (in.op == OP_MOVLP) return true;
  if (in.op != OP_BCF && in.op != OP_BSF) return false;
  // QEL12 page bits are bits 5-7 of STATUS (f = 03h). On the 14-bit machines, any bcf or bsf of
  // PCLATH (0Ah) counts, whatever the bit.
  return arch == ARCH_QEL12 ? in.f == 0x03 && in.b >= 5 : in.f == 0x0A;
}

}  // namespace

int word_bits(chip_arch arch) { return arch == ARCH_QEL12 ? 12 : 14; }

sim_insn decode_word(chip_arch arch, uint32_t word) {
  // Starts from the struct's defaults, so operand fields that the form does not set stay 0.
  sim_insn in;
  const pattern *p = find_pattern(arch, word);
  // An unmatched word yields OP_ILLEGAL with zero operands and pagesel clear.
  if (!p) {
    in.op = OP_ILLEGAL;
    return in;
  }
  bool q12 = arch == ARCH_QEL12;
  // The file-register field is 5 bits wide on QEL12 and 7 bits on the 14-bit sets. The d and b
  // fields sit just above it.
  int fbits = q12 ? 5 : 7;
  in.op = p->op;
  switch (p->f) {
    case F_NONE: break;
    // Example, 14-bit movf 0823h: f = 23h and d = (0823h >> 7) & 1 = 0, so the result goes to W.
    case F_FD: in.f = word & ((1u << fbits) - 1), in.d = (word >> fbits) & 1; break;
    case F_F: in.f = word & ((1u << fbits) - 1); break;
    case F_FB: in.f = word & ((1u << fbits) - 1), in.b = (word >> fbits) & 7; break;
    case F_K8: in.k = word & 0xFF; break;
    // QEL12 call keeps 8 target bits and goto keeps 9; the 14-bit call and goto keep 11.
    case F_CALL: in.k = q12 ? word & 0xFF : word & 0x7FF; break;
    case F_GOTO: in.k = q12 ? word & 0x1FF : word & 0x7FF; break;
    case F_TRIS: in.f = word & 7; break;
    case F_MOVLB: in.k = word & 0x1F; break;
    case F_MOVLP: in.k = word & 0x7F; break;
    case F_BRA: in.k = sign_extend(word, 9); break;
    // Bit 6 selects FSR0 or FSR1, and the low 6 bits are a signed offset from -32 to 31.
    case F_ADDFSR: in.b = (word >> 6) & 1, in.k = sign_extend(word, 6); break;
    // Bit 2 is the FSR number and the low two bits are the mode, which disassemble uses as an
    // index into its four mode strings.
    case F_MOVI: in.b = (word >> 2) & 1, in.d = word & 3; break;
    case F_MOVI_K: in.b = (word >> 6) & 1, in.k = sign_extend(word, 6); break;
  }
  // Computed after the operands are set, because selects_page reads op, f and b.
  in.pagesel = selects_page(arch, in);
  return in;
}

// Gets the mnemonic from find_pattern and the operands from decode_word, so the text always
// matches what the run loop would execute.
std::string disassemble(chip_arch arch, uint32_t word) {
  char text[64];
  const pattern *p = find_pattern(arch, word);
  if (!p) {
    // An unmatched word prints as raw hex, zero-padded to 3 digits on QEL12 and 4 digits
    // otherwise.
    snprintf(text, sizeof text, "word 0x%0*X", arch == ARCH_QEL12 ? 3 : 4, word);
    return text;
  }
  sim_insn in = decode_word(arch, word);
  static const char *const modes[] = {"++FSR%d", "--FSR%d", "FSR%d++", "FSR%d--"};
  char operand[32] = "";
  switch (p->f) {
    case F_NONE: break;
    case F_FD: snprintf(operand, sizeof operand, "0x%02X,%c", in.f, in.d ? 'f' : 'w'); break;
    case F_F: case F_TRIS: snprintf(operand, sizeof operand, "0x%02X", in.f); break;
    case F_FB: snprintf(operand, sizeof operand, "0x%02X,%d", in.f, in.b); break;
    case F_K8: case F_MOVLB: case F_MOVLP: case F_CALL: case F_GOTO:
      // k is cast to unsigned so the value prints as hex. %02X is a minimum width, so 11-bit jump
      // targets print with three digits.
      snprintf(operand, sizeof operand, "0x%02X", static_cast<unsigned>(in.k));
      break;
    // Branch offsets are signed and print in decimal, for example -1.
    case F_BRA: snprintf(operand, sizeof operand, "%d", in.k); break;
    case F_ADDFSR: snprintf(operand, sizeof operand, "FSR%d,%d", in.b, in.k); break;
    case F_MOVI: snprintf(operand, sizeof operand, modes[in.d], in.b); break;
    case F_MOVI_K: snprintf(operand, sizeof operand, "%d[FSR%d]", in.k, in.b); break;
  }
  // When there is no operand, the mnemonic is printed alone, without a trailing space.
  snprintf(text, sizeof text, *operand ? "%s %s" : "%s", p->mnemonic, operand);
  return text;
}
