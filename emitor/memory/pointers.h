// Pointer target sets as the program model keeps them while trees are built: the
// pointer_info record, one per symbol that holds or is a pointer target (and one per
// intermediate value that joins several), and the pointer assignments recorded for the
// whole-program solver. A node carries a pointer_info and a level: level 0 names the
// record's owner itself, level 1 what it points to, and so on ("a = &b" records
// (a, 1, b, 0), "a = b" (a, 1, b, 1), "*a = b" (a, 2, b, 1)).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "bitset.h"
#include "symbol_list.h"

struct cg_symbol;
struct cg_type;

struct pointer_info {
  cg_symbol *owner = nullptr;     // none for an intermediate value
  // Serial numbers of the targets; made with the first. Every symbol named in a tree has
  // a record, and most have no target.
  bitset *targets = nullptr;
  symbol_list target_list;  // most records have no target: one pointer until the first
  uint32_t flags = 0;
  int32_t size = 0;               // largest target size
  bitset *regs = nullptr;         // registers of the targets
  pointer_info *element = nullptr;  // the record one dereference further
  void *ptr_class = nullptr;      // pointer class record
};

struct ptr_assign {
  pointer_info *target;
  int32_t target_depth;
  pointer_info *source;
  int32_t source_depth;
  uint32_t number;  // order of entry, from 1
};

// On while the whole-program stage runs the pointer analysis; pointers are then sized by
// their targets.
extern bool ptr_analysis_on;
// Set once the pointer graph is complete: no further assignment is recorded.
extern bool ptr_graph_complete;

pointer_info *symbol_ptr_info(cg_symbol *s);  // made once
// The records reached from p after `depth` dereferences (p itself at depth 0).
std::vector<pointer_info *> ptr_records_reached(pointer_info *p, int32_t depth);
pointer_info *new_ptr_info();                 // for an intermediate value
void add_ptr_target(pointer_info *p, cg_symbol *target);
bool ptr_has_targets(const pointer_info *p);
bool ptr_targets_disjoint(const pointer_info *a, const pointer_info *b);

// Enters the assignment once; true when it is new. Nothing once the graph is complete.
bool record_ptr_assign(pointer_info *target, int32_t target_depth, pointer_info *source, int32_t source_depth);
const std::vector<ptr_assign> &ptr_assignments();

// A value of type source stored into type target (pointer levels stripped in step): for
// two structs, each pair of pointer members records an assignment, and member structs
// of different types are linked member by member in turn.
void record_struct_assign(cg_type *target, cg_type *source);

// The value that is either (a, la) or (b, lb): one of them when the other has none or
// both are equal, else an intermediate record at level 1 that receives both.
pointer_info *join_ptr_targets(pointer_info *a, int32_t la, pointer_info *b, int32_t lb, int32_t *level);

// The shared record of a target set: records of intermediate values with equal flags and
// equal target sets are one record (a hash table of 1013 buckets keyed by the set's hash
// XOR the flags), so that equal sets compare by identity. p itself when it is the first.
pointer_info *intern_ptr_info(pointer_info *p);

// The pseudo symbols "ROM" and "RAM": anywhere in the read-only or the data space.
cg_symbol *memory_space_symbol(bool read_only);
// Whether s is that symbol (made or not).
bool is_memory_space_symbol(const cg_symbol *s, bool read_only);

// A pointer value through which the program sees what it points to as bytes or as an
// object of another kind than a pointer (converted to a char, void or structure pointer),
// or whose object's size sizeof takes ("sizeof *pp"): a pointer object it reaches keeps
// its declared width, since its bytes or its size are then part of what the program
// computes. Noted while the graph is being made; the records live to the end of the run.
void note_viewed_whole(pointer_info *p, int32_t level);
// The values noted so far, as (record, level).
const std::vector<std::pair<pointer_info *, int32_t>> &values_viewed_whole();

// The value that a call through a pointer reads into a temporary first (its record and
// level), which the temporary of the last rewrite, made when no assignment is recorded
// any more, keeps as well.
void note_temporary_source(const cg_symbol *temp, pointer_info *p, int32_t level);
bool temporary_source(const cg_symbol *temp, pointer_info *&p, int32_t &level);

// The pseudo function "fpextern": any function that a pointer may hold when its value
// comes from another module (a callback registered here, the result of a function
// without a body, an object that another module writes). A call through such a pointer
// follows the convention of calls between modules: its arguments and result lie in the
// one argument area that every module shares.
cg_symbol *outside_function_symbol();
bool is_outside_function(const cg_symbol *s);
// Null while no pointer of the program may hold such a function.
cg_symbol *outside_function_if_made();

// What a data pointer made of a number reaches: one pseudo symbol per RAM bank
// (BANK_UNKNOWN for a number not known until run time), named "RAM" as well. A pointer
// sized by its targets must reach the bank of every number it may hold.
cg_symbol *ram_bank_symbol(int32_t bank);
// Whether s is one of those symbols, with its bank.
bool is_ram_bank_symbol(const cg_symbol *s, int32_t *bank);
