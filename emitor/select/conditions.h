// The named conditions that a code rule may ask of a tree node besides its shape: sizes,
// classes and signedness of the node and its operands, constant values, what an object
// is and where it lives. eval_condition answers one of them by number (1 to CONDITION_COUNT).
#pragma once
#include <cstdint>
#include <unordered_set>

struct cg_node;
struct cg_symbol;

enum { CONDITION_COUNT = 143 };
extern const char *const condition_names[CONDITION_COUNT];  // number n is entry n - 1

// A number outside 1 to CONDITION_COUNT is message 689 and false.
bool eval_condition(uint32_t number, const cg_node *n);

// Functions that the assembly writer decided to call without the hardware stack (the
// chip's no-stack option); NOSTACK asks it of the current function, LNOSTACK of a callee.
extern std::unordered_set<const cg_symbol *> nostack_functions;
// Whether the function is called without the stack: the chip has the no-stack option
// and the function is one of those (none is chosen off QEL12).
bool called_without_stack(const cg_symbol *function);

// Delay counts that the delay code can reach with two nested loops.
enum : uint32_t { DELAY_NOLOOP_MAX = 6, DELAY_ONELOOP_MAX = 1792, DELAY_TWOLOOP_MAX = 197120 };

// Whether string pointers can be one byte: the string data and the other ROM-table bytes
// are small enough for one-byte offsets into the string table. (SMALL_CONST_DATA answers
// the whole-program stage's decision, which starts from this.)
bool string_pointers_are_bytes();
// The chip has a data EEPROM (a memory class EEDATA among its spaces).
bool chip_has_eeprom();
