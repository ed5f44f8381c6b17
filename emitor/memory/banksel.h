// Bank selection per architecture. Data memory is banked and each family selects banks
// its own way: the 12-bit family through FSR bits 5-7, the 14-bit family through STATUS
// RP0/RP1 (and IRP for indirect access), the enhanced family through the bank register
// (movlb). Selection lines are written only for bank bits the tracked state does not
// already know to hold the needed value.
//
// The small queries at the top are what rule conditions ask of an object.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct cg_symbol;
struct cg_node;
struct track_pair;

enum : int32_t { BANK_NONE = -1, BANK_UNKNOWN = -3 };

// Tracked bits of the bank selection.
enum : uint32_t {
  TRK_FSR5 = 32, TRK_FSR6 = 64, TRK_FSR7 = 128,  // 12-bit family
  TRK_RP0 = 32, TRK_RP1 = 64, TRK_IRP = 256,      // 14-bit family
  TRK_BSR = 31                                    // enhanced family: the bank register
};

// ---- queries ----
int32_t bank_of_address(uint32_t address);
// The bank of the symbol's address (a bit object's address is a bit address).
int32_t bank_of_symbol(const cg_symbol *s);
bool symbol_is_bit(const cg_symbol *s);
uint32_t symbol_byte_address(const cg_symbol *s);
// In common memory (seen from every bank): no selection is ever needed.
bool symbol_in_common(const cg_symbol *s);
// The bank that an access to the object selects: BANK_NONE for common memory, the
// address's bank for an absolute object, else its region's bank (BANK_UNKNOWN when the
// object has no region yet or its region has no bank).
int32_t bank_of_object(const cg_symbol *s);
// In a bank that the linker chooses (a module's movable bank): selected by name.
bool object_in_movable_bank(const cg_symbol *s);
// The bank of an instruction operand: conversions, additions, dereferences and bit-fields
// pass to their left operand; an ID asks bank_of_object; anything else BANK_UNKNOWN.
int32_t bank_of_operand(const cg_node *n);
// Rule condition DIRECT_SFR_ADDR.
bool direct_sfr_addr(const cg_node *n);

// ---- linear memory of the enhanced family ----
// Linear memory starts at 2000h and holds each bank's 80 general-purpose bytes in turn.
constexpr uint32_t LINEAR_BASE = 0x2000, LINEAR_BANK_BYTES = 80;
uint32_t banked_to_linear(uint32_t address);
uint32_t linear_to_banked(uint32_t linear);
// The bytes [linear, linear + size) as runs of banked addresses, one per bank: {address, size}.
std::vector<std::pair<uint32_t, uint32_t>> linear_runs(uint32_t linear, uint32_t size);

// ---- selection ----
// Every line goes through this writer (the assembly text by default).
extern void (*bank_line_writer)(const std::string &line);
// `object` is the ID operand (may be null).
void select_bank(const cg_symbol *object, int32_t bank);
// The bank of a label whose bank only the linker knows (a psect of a movable bank).
void select_bank_of_label(const std::string &label);
// The object that the last "banksel" line named (null when none, or when the bank bits
// changed since). Where paths join, the identity holds only if every path brings it.
const cg_symbol *banksel_identity();
void join_banksel_identity(const cg_symbol *other);
void select_irp_bank(int32_t bank);
// IRP for the operand's bank, also one that only the linker knows.
void select_irp_bank_of(const cg_node *n);
// IRP for the bank of a label whose bank only the linker knows.
void select_irp_bank_of_label(const std::string &label);
void emit_bank_pair_select(int32_t bank);
void emit_fsr_high(bool second_fsr, int32_t bank);
std::string apbank_macro(int32_t bank);
// Forgets every tracked bank bit and the object of the last "banksel" line (the state is
// unknown: after a label that other code jumps to, or an escape that says so).
void forget_bank_state();
// A join of paths (a label, a function's entry): the bank bits become unknown, but no
// instruction changed them, so the function's unchanged mask keeps them.
void lose_bank_state();
// A join whose paths agree on `state`: the bank bits become what it knows.
void join_bank_state(track_pair state);
// After the call instruction: what the callee's summary says it leaves (the bits it does
// not change keep their value, its exit state is laid over); everything is forgotten for a
// call through a pointer or a callee without a usable summary.
void bank_state_after_call(const cg_symbol *caller, const cg_symbol *callee);
// The 12-bit family's FSR bits 5-7 and the "banksel" object only.
void forget_fsr_bank_bits();
std::string show_bank_state();
