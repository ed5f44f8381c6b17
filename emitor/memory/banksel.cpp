/*
 * Answers the bank queries that code-generation rules ask of objects and operands, and writes the
 * bank-selection lines for the three chip families. The queries map an object to a bank: by
 * address for an absolute object, BANK_NONE for common memory, otherwise by its region unless that
 * region is movable. select_bank and select_irp_bank write a line only for a bit the tracked state
 * (track_known_as) does not already hold, then record the value with track_set. A "banksel" line
 * by name instead forgets the family's bits and remembers its object, so a repeat for that object
 * or its movable bank writes nothing. The join, forget and after-call functions keep the tracked
 * bits and that object in step where paths meet or calls return.
 */
#include "banksel.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "alert.h"
#include "asmhead.h"
#include "asmout.h"
#include "nodes.h"
#include "regions.h"
#include "settings.h"
#include "symbols.h"
#include "tracked.h"
#include "types.h"

// A pass that measures the code writes nothing, its bank lines included.
void (*bank_line_writer)(const std::string &line) = [](const std::string &line) {
  if (!output_suppressed) asm_text(line);
};

namespace {

// The object last named in a "banksel" line; null when forgotten.
const cg_symbol *banksel_object = nullptr;

// Every format receives three int32 arguments, and one with fewer conversions ignores the rest;
// snprintf cuts a line longer than 127 characters.
void write(const char *format, int32_t a, int32_t b = 0, int32_t c = 0) {
  char buf[128];
  snprintf(buf, sizeof buf, format, a, b, c);
  bank_line_writer(buf);
}

// One selection bit of the 12- and 14-bit families: written when not known to hold it.
struct select_bit {
  uint32_t mask;
  int32_t bank_bit;
  const char *clear, *set;
};

// bank_bit names the bit of the bank number that each entry copies: bank 5 (binary 101) gives
// FSR5=1, FSR6=0, FSR7=1.
const select_bit qel12_bits[] = {
    {TRK_FSR5, 0, "\tbcf\tfsr, 5\t;FSR5=0, select bank%d\n", "\tbsf\tfsr, 5\t;FSR5=1, select bank%d\n"},
    {TRK_FSR6, 1, "\tbcf\tfsr, 6\t;FSR6=0, select bank%d\n", "\tbsf\tfsr, 6\t;FSR6=1, select bank%d\n"},
    {TRK_FSR7, 2, "\tbcf\tfsr, 7\t;FSR7=0, select bank%d\n", "\tbsf\tfsr, 7\t;FSR7=1, select bank%d\n"},
};
const select_bit qel14_bits[] = {
    {TRK_RP0, 0, "\tbcf\tstatus, 5\t;RP0=0, select bank%d\n", "\tbsf\tstatus, 5\t;RP0=1, select bank%d\n"},
    {TRK_RP1, 1, "\tbcf\tstatus, 6\t;RP1=0, select bank%d\n", "\tbsf\tstatus, 6\t;RP1=1, select bank%d\n"},
};

// Bank bits in use: one per doubling of the bank count.
int bank_bits_in_use(int max_bits) {
  // At least one bit, at most max_bits: 4 banks with max 3 gives n=1, then 4>2 makes n=2, then 4>4
  // stops at 2.
  int n = 1;
  while (n < max_bits && chip_params.banks > (1 << n)) n++;
  return n;
}

void select_bits(const select_bit *bits, int count, int32_t bank) {
  for (int i = 0; i < count; i++) {
    const select_bit &b = bits[i];
    // The value is the mask or zero so that it compares with the tracked state; the line is
    // skipped only when that value is already known, but it is recorded either way.
    uint32_t value = ((bank >> b.bank_bit) & 1) ? b.mask : 0;
    if (!track_known_as(b.mask, value)) write(value ? b.set : b.clear, bank);
    track_set(b.mask, value);
  }
}

bool address_in(uint32_t a, uint32_t low, uint32_t high) { return a >= low && a <= high; }

// Only conversions and bit-fields are stripped, so a dereference or an addition yields null.
const cg_symbol *id_object(const cg_node *n) {
  while (n && (n->op == OP_CONV || n->op == OP_BITFIELD)) n = n->left;
  return n && n->op == OP_ID ? n->sym : nullptr;
}

}  // namespace

int32_t bank_of_address(uint32_t address) {
  // Banks are 32 bytes on the 12-bit family and 128 otherwise: address A5h on the 14-bit family is
  // bank 1.
  return static_cast<int32_t>(chip_params.family == FAMILY_QEL12 ? address >> 5 : address >> 7);
}

bool symbol_is_bit(const cg_symbol *s) { return s && s->type && strip_qualifiers(s->type) == type_bit; }

// A bit object's address counts bits: bit address 2A1h lies in byte 54h.
uint32_t symbol_byte_address(const cg_symbol *s) { return symbol_is_bit(s) ? s->address / 8 : s->address; }

int32_t bank_of_symbol(const cg_symbol *s) { return bank_of_address(symbol_byte_address(s)); }

bool symbol_in_common(const cg_symbol *s) {
  // Any region up the parent chain with no bank in space 1 makes the object common.
  for (const cg_region *r = s ? s->region : nullptr; r; r = r->parent)
    if (r->bank == BANK_NONE && r->space == 1) return true;
  return false;
}

bool object_in_movable_bank(const cg_symbol *s) { return s && region_is_movable(s->region); }

int32_t bank_of_object(const cg_symbol *s) {
  if (!s) return BANK_UNKNOWN;
  // An absolute object's address decides even when it lies in common memory; a movable region's
  // bank is left to the linker, so BANK_UNKNOWN.
  if (s->flags & SF_ABSOLUTE) return bank_of_symbol(s);
  if (symbol_in_common(s)) return BANK_NONE;
  return s->region && s->region->bank >= 0 && !region_is_movable(s->region) ? s->region->bank : BANK_UNKNOWN;
}

int32_t bank_of_operand(const cg_node *n) {
  while (n && (n->op == OP_CONV || n->op == OP_ADDR || n->op == OP_ADD || n->op == OP_DEREF ||
               n->op == OP_BITFIELD))
    n = n->left;
  if (!n) return BANK_UNKNOWN;
  // A call operand stands for the callee's parameter area, so its bank is that area's.
  if (n->op == OP_CALL) return n->callee && n->callee->fn().param_area ? bank_of_object(n->callee->fn().param_area) : BANK_UNKNOWN;
  if (n->op == OP_ID) return bank_of_object(n->sym);
  return BANK_UNKNOWN;
}

bool direct_sfr_addr(const cg_node *n) {
  const cg_symbol *s = id_object(n);
  if (!s) return false;
  // On the 14-bit family an ID is direct unless its byte address lies at offsets 20h-7Fh of banks
  // 0-3; on other families every ID is.
  if (chip_params.family != FAMILY_QEL14) return true;
  uint32_t a = symbol_byte_address(s);
  return !(address_in(a, 0x20, 0x7F) || address_in(a, 0xA0, 0xFF) || address_in(a, 0x120, 0x17F) ||
           address_in(a, 0x1A0, 0x1FF));
}

// Each bank's general bytes start at offset 20h of the bank.
uint32_t banked_to_linear(uint32_t a) { return LINEAR_BASE + (a / 128) * LINEAR_BANK_BYTES + (a & 0x7F) - 0x20; }

// Inverse of banked_to_linear: linear 2050h is offset 80, bank 1 offset 0, so A0h; and A0h maps
// back to 2050h.
uint32_t linear_to_banked(uint32_t l) {
  return ((l - LINEAR_BASE) / LINEAR_BANK_BYTES) * 128 + (l - LINEAR_BASE) % LINEAR_BANK_BYTES + 0x20;
}

std::vector<std::pair<uint32_t, uint32_t>> linear_runs(uint32_t linear, uint32_t size) {
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  // An address below linear memory gives no runs at all.
  if (linear < LINEAR_BASE) return runs;
  for (uint32_t n = 0; n < size;) {
    // Each run stops at the end of its bank's 80 bytes: linear 2040h with size 30 gives 16 bytes
    // at 60h, then 14 at A0h.
    uint32_t run = std::min(size - n, LINEAR_BANK_BYTES - (linear + n - LINEAR_BASE) % LINEAR_BANK_BYTES);
    runs.push_back({linear_to_banked(linear + n), run});
    n += run;
  }
  return runs;
}

// The objects of one movable bank lie in one bank, wherever the linker puts it.
static bool in_one_movable_bank(const cg_symbol *a, const cg_symbol *b) {
  return a && b && region_is_movable(a->region) && a->region == b->region;
}

void select_bank(const cg_symbol *object, int32_t bank) {
  if (bank == BANK_UNKNOWN) {
    // Nothing is written for a null object, the object the last "banksel" named, or one sharing a
    // movable region with it.
    if (!object || banksel_object == object || in_one_movable_bank(banksel_object, object)) return;
    // a bit's address counts bits: the bank is that of its byte
    std::string name = symbol_asm_name(object);
    bank_line_writer("\tbanksel\t" + (symbol_is_bit(object) ? "(" + name + "/8)" : name) + "\n");
    // The assembler picks the bits of a "banksel", so the family's tracked bank bits become
    // unknown.
    track_forget(chip_params.family == FAMILY_QEL14E ? TRK_BSR
                 : chip_params.family == FAMILY_QEL12 ? TRK_FSR5 | TRK_FSR6 | TRK_FSR7
                                                      : TRK_RP0 | TRK_RP1 | TRK_IRP);
    banksel_object = object;
    return;
  }
  // Common memory and single-bank chips need no selection; a selection by value breaks the link to
  // the last named object.
  if (bank == BANK_NONE || chip_params.banks <= 1) return;
  banksel_object = nullptr;
  uint32_t a = object ? symbol_byte_address(object) : 0;
  bool absolute = object && (object->flags & SF_ABSOLUTE);
  switch (chip_params.family) {
    case FAMILY_QEL12:
      select_bits(qel12_bits, bank_bits_in_use(3), bank);
      break;
    case FAMILY_QEL14:
      // Absolute objects at byte addresses 2-4 (enhanced family: 2-11) return without any
      // selection.
      if (absolute && address_in(a, 2, 4)) return;
      select_bits(qel14_bits, bank_bits_in_use(2), bank);
      break;
    case FAMILY_QEL14E:
      if (absolute && address_in(a, 2, 11)) return;
      // The known check uses only the low five bits of the bank (bank & 31).
      if (!track_known_as(TRK_BSR, static_cast<uint32_t>(bank) & TRK_BSR)) write("\tmovlb %d\t; select bank%d\n", bank, bank);
      track_set(TRK_BSR, static_cast<uint32_t>(bank));
      break;
  }
}

void select_bank_of_label(const std::string &label) {
  // Written every time, without the identity check that select_bank makes.
  bank_line_writer("\tbanksel\t" + label + "\n");
  forget_bank_state();
}

void select_irp_bank(int32_t bank) {
  if (chip_params.banks <= 1 || bank < 0) return;
  // IRP carries bank bit 1: banks 2 and 3 set it (bank 3 writes bsf status, 7), banks 0 and 1
  // clear it; a negative bank returned above.
  uint32_t value = (bank & 2) ? static_cast<uint32_t>(TRK_IRP) : 0u;
  if (!track_known_as(TRK_IRP, value)) {
    char buf[64];
    snprintf(buf, sizeof buf, "\tb%cf\tstatus, 7\t;select IRP bank%d\n", value ? 's' : 'c', bank);
    bank_line_writer(buf);
  }
  track_set(TRK_IRP, value);
}

void select_irp_bank_of_label(const std::string &label) {
  // Only 14-bit chips with more than two banks have IRP to set.
  if (chip_params.family != FAMILY_QEL14 || chip_params.banks <= 2) return;
  bank_line_writer("\tbankisel\t" + label + "\n");
  track_forget(TRK_IRP);
}

// An object that another module compiled on its own defines, or one in a bank that the
// linker chooses, has a bank only the linker knows: "bankisel" sets IRP from its address.
void select_irp_bank_of(const cg_node *n) {
  int32_t bank = bank_of_operand(n);
  while (n && (n->op == OP_CONV || n->op == OP_ADDR || n->op == OP_ADD || n->op == OP_DEREF || n->op == OP_BITFIELD))
    n = n->left;
  // A known bank, or an operand that does not reach an ID, goes to select_irp_bank, which writes
  // nothing for BANK_UNKNOWN.
  if (bank != BANK_UNKNOWN || !n || n->op != OP_ID) {
    select_irp_bank(bank);
    return;
  }
  select_irp_bank_of_label(symbol_asm_name(n->sym));
}

void emit_bank_pair_select(int32_t bank) {
  // Banks 0 and 1 write nothing; bank 5 writes movlw 2 with the comment bank5/6.
  if (chip_params.banks <= 1 || bank <= 1) return;
  write("\tmovlw %d\t; select bank%d/%d\n", bank / 2, bank, bank + 1);
}

void emit_fsr_high(bool second_fsr, int32_t bank) {
  const char *reg = second_fsr ? "fsr1h" : "fsr0h";
  // Writes no newline: clrf for banks 0 and 1, movwf above.
  bank_line_writer(std::string(bank > 1 ? "\tmovwf " : "\tclrf ") + reg + "\t");
}

static uint32_t family_bank_bits() {
  return chip_params.family == FAMILY_QEL14E   ? uint32_t{TRK_BSR}
         : chip_params.family == FAMILY_QEL12 ? uint32_t{TRK_FSR5 | TRK_FSR6 | TRK_FSR7}
                                              : uint32_t{TRK_RP0 | TRK_RP1 | TRK_IRP};
}

const cg_symbol *banksel_identity() { return banksel_object; }

// The identity survives a join only when the other path named the same object.
void join_banksel_identity(const cg_symbol *other) {
  if (other != banksel_object) banksel_object = nullptr;
}

void forget_bank_state() {
  banksel_object = nullptr;
  track_forget(family_bank_bits());
}

void lose_bank_state() {
  banksel_object = nullptr;
  // Clears the known bits directly rather than through track_forget, leaving their values in
  // place.
  track.known &= ~family_bank_bits();
}

void join_bank_state(track_pair state) {
  uint32_t bits = family_bank_bits();
  banksel_object = nullptr;
  track.known = (track.known & ~bits) | (state.known & bits);
  // Values are taken only for the bits the incoming state knows.
  track.value = (track.value & ~bits) | (state.value & state.known & bits);
}

void bank_state_after_call(const cg_symbol *caller, const cg_symbol *callee) {
  if (callee) {
    // The state at the call reaches the callee's entry; the written code must call with
    // the state that its callee's code was made for.
    const func_track &t = function_track(callee);
    // A measuring pass records the state at the call for the callee; a writing pass reports when
    // an entry state that was assumed and seen differs from it.
    track.dirty = true;
    if (track_measuring) track_at_call({callee});
    else if (!output_suppressed && t.entry_assumed && t.entry_seen && !track_agrees(t.entry, {track.known, track.value}))
      alert_report_text("e", "internal: a call of %s is made with another bank state than its code starts with",
                        callee->name.c_str());
  }
  // Without a usable summary every bank bit is forgotten.
  if (!track_summary_usable(caller, callee)) {
    forget_bank_state();
    return;
  }
  // The callee may have named another object in a "banksel" line.
  banksel_object = nullptr;
  track.dirty = true;
  track_after_call({callee});
}

void forget_fsr_bank_bits() {
  banksel_object = nullptr;
  track_forget(TRK_FSR5 | TRK_FSR6 | TRK_FSR7);
}

std::string apbank_macro(int32_t bank) {
  char buf[128];
  int f = chip_params.family;
  // Banks 0-3 set only bits 5 and 6: bank 2 gives bcf reg,5 then bsf reg,6; other banks or
  // families get the body without selection.
  if ((f == FAMILY_QEL12 || f == FAMILY_QEL14) && bank >= 0 && bank <= 3) {
    const char *reg = f == FAMILY_QEL12 ? "fsr" : "status";
    snprintf(buf, sizeof buf, "apbank macro\n\tb%cf\t%s,5\n\tb%cf\t%s,6\n\tendm\n", bank & 1 ? 's' : 'c', reg,
             bank & 2 ? 's' : 'c', reg);
  } else if (f == FAMILY_QEL14E && bank >= 0 && bank < 16) {
    snprintf(buf, sizeof buf, "apbank macro\n\tmovlb\t%d\n\tendm\n", bank);
  } else {
    snprintf(buf, sizeof buf, "apbank macro\n\t; no bank selection necessary for common memory\n\tendm\n");
  }
  return buf;
}

std::string show_bank_state() {
  std::string out;
  auto bit = [&](const char *name, uint32_t mask) {
    // A bit shows as known only when every bit of its mask is known.
    bool known = (track.known & mask) == mask;
    out += std::string(name) + "=" + (known ? ((track.value & mask) ? "1" : "0") : "?") + " ";
  };
  switch (chip_params.family) {
    case FAMILY_QEL12:
      bit("FSR5", TRK_FSR5);
      if (chip_params.banks > 2) bit("FSR6", TRK_FSR6);
      if (chip_params.banks > 4) bit("FSR7", TRK_FSR7);
      break;
    case FAMILY_QEL14:
      bit("RP0", TRK_RP0), bit("RP1", TRK_RP1), bit("IRP", TRK_IRP);
      out += "\n";
      break;
    case FAMILY_QEL14E: {
      char buf[32];
      // BSR is printed from the value alone, whether or not its bits are known.
      snprintf(buf, sizeof buf, "BSR=%" PRIu32 " ", track.value & TRK_BSR);
      out += buf;
      break;
    }
  }
  return out;
}
