// The pointer target solver and pointer classes. While the input is read every
// assignment that moves an address or a pointer value is recorded (pointers.h); the
// whole-program stage then runs solving passes until no target set grows. The sets decide
// each pointer's class (which memories its targets lie in) and its size.
#pragma once

#include <map>
#include <set>
#include <cstdint>
#include <vector>

#include "bitset.h"

struct cg_symbol;
struct cg_type;
struct cg_node;
struct pointer_info;

// Class bits of a pointer_info.
enum : uint32_t {
  PC_BANKS = 0xFFFF,          // bit n: a target in RAM banks 2n and 2n + 1
  PC_COMMON = 0x20000,
  PC_ROM = 0x40000,
  PC_SPACE2 = 0x80000,
  PC_RAM_SYMBOL = 0x100000,   // the RAM memory-space symbol is a target
  PC_NULL = 0x200000,
  PC_ROM_ABS_INIT = 0x400000  // a program-memory target at an absolute address
};

// Set by the string-table sizing: string pointers fit in one byte.
extern bool string_pointers_one_byte;

// One solving pass: function-pointer parameters, then the assignments to a fixed point,
// then the pointer sizes and target marks. True when any set changed.
bool solve_pointer_targets();
// Once the graph is complete: takes out of every target set the targets that cannot be
// addressed (marked SF_UNADDRESSABLE); true when any set lost one.
bool prune_ptr_targets();
// Once the graph is complete: every record that may point to `existing` may point to
// `added` as well (a copy that the code reads in its place).
void add_target_beside(const cg_symbol *existing, cg_symbol *added);

// The registers that an access through the node's pointer value may touch: the union of
// the register sets of its targets (made by the solving pass); every register while the
// graph is not complete, and for a node whose targets are not known.
const bitset *ptr_target_regs(const cg_node *node);

// Rounds of the last fixed point, and the bound it may not pass: every round that goes
// on adds at least one target to one record, so the count of records times the count
// of symbols that are targets, plus one, is never passed.
// Reaching the bound is message 1660 (the sets found so far are kept).
extern uint32_t ptr_solve_rounds, ptr_solve_bound;
// A lower bound to use instead when not 0 (tests).
extern uint32_t ptr_solve_bound_cap;

// The count of targets over the pointers that belong to a symbol. The records of
// intermediate values are made afresh by every rewrite of the trees, so only this count
// tells whether rewriting and solving again still teaches anything.
uint64_t owned_target_total();

// Once the graph is complete: every pointer object whose targets fit a smaller pointer
// than its type's gets a type of that size; true when a global or static one did, and
// `any` (when given) set when any pointer object did. With `keep_wide`, a pointer that
// was widened before is not narrowed again.
bool size_pointer_objects(bool *any = nullptr, bool keep_wide = false);
// Gives a pointer object (or temporary) a pointer of size bytes, on a copy of its type.
void resize_pointer_symbol(cg_symbol *s, int32_t size);
// A copy of the pointer type t whose outer pointer is size bytes.
cg_type *resized_pointer_type(cg_type *t, int64_t size);

// Size in bytes (1 or 2) of a pointer with this record (may be null); recomputes the
// record's class bits.
int32_t pointer_class(pointer_info *p);
// The class bits of what the value (p, level) may point to: the targets of the records
// reached after level - 1 steps (none at level 0, the address of p's owner).
uint32_t value_ptr_classes(pointer_info *p, int32_t level);
// The record of p's targets in data memory alone, with its class (shared by equal
// sets): what a store through p can reach, for only a data address can be written.
pointer_info *data_memory_record(pointer_info *p);
// Whether some data pointer may hold a program-memory address and a data address alike
// (the 14-bit family then reads through the string table's access routine).
bool pointers_reach_both_memories();
// The targets of every record that has the given target among its own.
std::set<const cg_symbol *> targets_beside(const cg_symbol *target);
// The class of every pointer target as the objects are placed now: the trees made from
// one placement lower pointers by these classes (a one-byte pointer into banks 2 and 3
// widened with its IRP bit), so a layout that moves a target to another bank pair leaves
// them stale.
std::map<const cg_symbol *, uint32_t> target_classes();
// From now on the target is taken to lie in any bank, wherever it is placed: its pointers
// are lowered for every bank pair, so no layout leaves them stale.
void place_target_in_any_bank(const cg_symbol *target);

struct cg_type;
// The functions that a function-pointer value (the operand of a call's indirection) may
// call, in the order of its target set; empty while nothing is known. With the call's
// function type, only the functions whose result and parameters have its sizes.
std::vector<cg_symbol *> called_through(const cg_node *value, const cg_type *called = nullptr);
