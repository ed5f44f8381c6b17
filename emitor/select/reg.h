// The target's registers as the code selector and the allocator see them: named hard
// registers with masks over the machine's primitive storage cells, register classes from
// which a member is picked, pseudo registers (bytes of the current function's temporary
// area), and register sets (regset) interned so that equal sets are one object.
//
// Numbers: 0 none; 1-25 named registers; 27-34 classes; 35 and above pseudo registers
// (35 + a byte offset into the temporary area); 0x10000 and above printed as "U%lX".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bitset.h"

struct cg_node;
typedef bitset regset;

enum : int32_t {
  REG_NONE = 0,
  REG_WREG = 1, REG_FSR0L = 2, REG_FSR0H = 3, REG_FSR1L = 4, REG_FSR1H = 5,
  REG_STATUS_Z = 6, REG_STATUS_C = 7,
  REG_BTEMP0 = 8, REG_BTEMP1 = 9, REG_BTEMP2 = 10, REG_BTEMP3 = 11,
  REG_PC = 12, REG_PCLATH = 13, REG_STATUS = 14,
  REG_WTEMP0 = 15, REG_WTEMP1 = 16, REG_TTEMP0 = 17, REG_LTEMP0 = 18,
  REG_FSR0 = 19, REG_FSR1 = 20, REG_WREGFSR0 = 21, REG_WREGFSR1 = 22, REG_WREGBTEMP1 = 23,
  REG_CSTACK = 24, REG_ALLREG = 25,
  REG_LAST_NAMED = 25,
  CLASS_FIRST = 27,
  CLASS_BYTE_TEMP = 27, CLASS_WORD_TEMP = 28, CLASS_TRI_TEMP = 29, CLASS_LONG_TEMP = 30,
  CLASS_FSR0 = 31, CLASS_FSR = 32, CLASS_FSR_HIGH_FIRST = 33, CLASS_WREG_FSR = 34,
  CLASS_LAST = 34,
  REG_PSEUDO = 35,       // a pseudo register sized by the node's type
  REG_UNNAMED = 0x10000  // numbers from here are printed "U%lX"
};

struct reg_def {
  const char *name;
  uint32_t mask;          // over the 14 primitive bits
  uint8_t attr;           // bit 7: not accepted in a register list; bits 0-6: size/preference
  int32_t members[11];     // components of a named register, members of a class; 0-terminated
};
enum : uint8_t { RA_NOT_IN_LIST = 0x80, RA_SIZE = 0x7F };
extern const reg_def reg_table[CLASS_LAST + 1];

inline bool is_named_reg(int32_t r) { return r >= 1 && r <= REG_LAST_NAMED; }
inline bool is_reg_class(int32_t r) { return r >= CLASS_FIRST && r <= CLASS_LAST; }

// Interned sets: equal contents give the same object, kept until the program ends.
// Callers copy a set before changing it.
regset *regset_intern(const regset *set);
const regset *regset_of_reg(int32_t r);     // interned; a class gives all its members' registers
const regset *regset_of_mask(uint32_t mask); // primitive registers sharing a bit with the mask
// The set of available registers: the function-entry code fills it with allreg less the
// reserved registers. It is register 25's own set and is changed in place.
regset *available_registers();
// regset_intern and the small number of the result (memo keys) in one look-up (a null set gives null and 0).
regset *regset_intern_id(const regset *set, uint32_t *id);

bool regset_has_reg(const regset *set, int32_t r);
void regset_add_reg(regset *set, int32_t r);   // as its primitive registers

// A register list ("wreg, fsr0"): names separated by commas, blanks, tabs or newlines,
// ignoring case; message 749 for a name that is not accepted. Null when none was.
regset *parse_reg_list(char *text);

// Pseudo registers: a byte offset into the current function's temporary area.
extern uint16_t pseudo_reg_counter;
// `cuts`: the bytes where pieces of the function's block start, which the layout placed
// apart: no temporary spans one.
void reset_pseudo_regs(std::vector<uint32_t> cuts = {});
// The boundaries that the temporaries taken since the reset span (k: the one before byte k).
const std::vector<bool> &pseudo_reg_joins();
// Pseudo registers live within one statement: each statement starts again from the
// first, and the function's temporary area is the most that one statement reached. A new
// one takes the lowest bytes that no live temporary holds; the counter is one past the
// highest byte held.
void next_statement_pseudo_regs();
// Gives back the pseudo registers that lie at or above the mark.
void release_pseudo_regs_to(uint16_t mark);
// The bytes held now, the bytes taken since such a picture (what an operand's code left
// held: its value), and giving bytes back (the temporaries of operands whose values are
// dead once their parent's code has read them).
typedef std::vector<bool> pseudo_reg_bytes;
pseudo_reg_bytes pseudo_regs_held();
pseudo_reg_bytes pseudo_regs_taken_since(const pseudo_reg_bytes &before);
void release_pseudo_reg_bytes(const pseudo_reg_bytes &bytes);
uint16_t pseudo_regs_reached();
int32_t new_pseudo_reg(const cg_node *node, int32_t n);

// The function's set of registers already used, which pick_reg prefers among equals.
extern const regset *regs_already_used;
// Registers that the allocator should free for a later retry.
regset *wanted_registers();

int32_t pick_reg(const regset *set, int32_t r);
// The chip's temporary area holds this many bytes (the 14-bit families two of the four
// the registers name): a rule's scratch or result register never takes one past them.
void limit_temp_bytes(uint32_t bytes);
int32_t choose_reg(const regset *available, const regset *preferred, const regset *required, int32_t r, bool last);
int32_t choose_reg_meeting(const regset *available, int32_t r, const regset *preferred);
bool class_has_member(int32_t cls, int32_t r);
// A member of the class that is not in `used` (the 12-bit family's argument registers).
int32_t pick_arg_reg(int32_t cls, const bitset *used);

const char *reg_name(int32_t r);  // one static buffer
void append_reg_name(std::string &buffer, const char *prefix, int32_t r);
const char *regset_text(const regset *set);  // one static buffer; cut with "+more..." past 254 characters
