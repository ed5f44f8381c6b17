// The blocks of one function and what flows between them: the function's statements cut
// into blocks at labels and jumps, the block flow graph (on the common directed-graph
// module), where each of the function's own variables is read and written, and the
// optimisations that this knowledge makes sound: reads of a variable known to hold a
// constant become the constant, stores that no later statement reads are dropped, and a
// read that may come before any store is reported (message 748).
//
// Only the function's autos take part, and only those whose every use is a plain read or
// a store of the whole variable: integer scalars that are not volatile, whose address is
// never taken and that no pointer may reach. Nothing else can change them behind the
// statements' back (calls, interrupts and pointer writes reach only objects whose address
// is known elsewhere). A function with inline assembly, or with a jump the flow graph
// cannot follow, is left as it is.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "lower.h"

struct cg_symbol;
struct cg_type;
struct dag_node;
struct dag_universe;

// What a block does with one variable.
enum : uint32_t {
  BV_READ = 0x10,          // read somewhere in the block
  BV_READ_FIRST = 0x1,     // read before the block stores it (or never stored)
  BV_WRITTEN = 0x80,       // stored whole by "="
  BV_UPDATED = 0x20,       // changed otherwise (compound assignment, increment)
  BV2_LIVE_IN = 0x1,       // its value on entry may be read
  BV2_LIVE_OUT = 0x4       // its value at exit may be read
};

struct block_var {
  cg_symbol *var = nullptr;
  uint32_t flags = 0;   // BV_*
  uint32_t flags2 = 0;  // BV2_*
  int32_t first = -1;   // index (in the block) of the first statement that uses it
  int32_t last = -1;    // and of the last
  uint32_t uses = 0;
};

struct cg_block {
  size_t number = 0;              // its place in the function's block list
  size_t begin = 0, end = 0;      // its statements: [begin, end) of the function's list
  int32_t label = 0;              // the label that starts it; 0 when none
  cg_block *successor = nullptr;  // where control goes after its last statement, when not by a jump
  std::vector<cg_block *> preds, succs;
  dag_node *node = nullptr;
  std::unordered_map<const cg_symbol *, block_var> vars;
  bool reached = false;           // the function's entry reaches it
};

struct function_blocks {
  std::vector<cg_block *> blocks;
  std::unordered_map<int32_t, cg_block *> by_label;
  dag_universe *graph = nullptr;
  std::vector<cg_symbol *> candidates;  // the variables that take part
  // Per block, per candidate (by index): whether its value may be read later, at the
  // block's entry and at its exit (compute_block_uses).
  std::vector<std::vector<uint8_t>> live_in, live_out;
  ~function_blocks();
};

// Cuts the statements into blocks; false (no blocks) when the function's control cannot
// be followed: inline assembly, a jump to a label that is not a number of the function,
// a label defined twice, labels or jumps inside a statement.
bool make_blocks(const statement_list &statements, function_blocks &fb);
// Each block's successor: the target of its final unconditional jump, else the next block.
void link_blocks(const statement_list &statements, function_blocks &fb);
// Edges to successors, jump and switch targets; predecessor and successor sets; which
// blocks the entry reaches.
void build_flow_graph(const statement_list &statements, function_blocks &fb);
// The variables that take part (see above); `takes_part` may choose them otherwise among
// those whose every use is a plain read or store of the whole object.
void choose_variables(const cg_symbol *function, const statement_list &statements, function_blocks &fb,
                      bool (*takes_part)(const cg_symbol *) = nullptr);
// The use records of every block and the liveness of every variable at block entry and
// exit, iterated until nothing changes.
void compute_block_uses(const statement_list &statements, function_blocks &fb);
// Per statement (by index in the list), per candidate (by index): whether its value may
// be read later, before the statement and after it; how often the statement names it
// (each read and each change; a compound assignment or an increment counts twice, as it
// reads and writes); whether the statement changes it. A statement outside every block
// (none) passes the values on. Needs compute_block_uses.
struct variable_lives {
  std::vector<std::vector<uint8_t>> before, after, uses, writes;
  bool busy(size_t statement, size_t var) const {
    return after[statement][var] || uses[statement][var];
  }
};
variable_lives statement_lives(const statement_list &statements, const function_blocks &fb);
// Message 748 for each variable that some path from the entry reads before any store.
void report_reads_before_stores(const statement_list &statements, function_blocks &fb);

// The rewrites. Each returns true when it changed a statement; `changed` gets the index
// of every statement that must be lowered again, `dropped` of every statement to leave out.
bool propagate_constants(statement_list &statements, function_blocks &fb, std::vector<bool> &changed);
bool remove_dead_stores(statement_list &statements, function_blocks &fb, std::vector<bool> &dropped);

// A value held in a variable of the given type: truncated to its size and sign-extended
// when the type is signed.
int64_t in_type(int64_t v, const cg_type *t);

// Whether the rewrites took away every use of an auto that the statements named (it is
// not reported as never used).
bool optimised_away(const cg_symbol *s);

// The whole optimisation of one function's statements (the loop of the above, and of the
// counters counted down once they settle (counters.h), until nothing changes, at most a
// few rounds), lowering again what it changed. Run on the
// lowered statements before their rewriting into helper calls (rewritten false: a
// constant operand then still folds, a multiplication by two constants leaves no call),
// and again on the rewritten ones by the per-function pass (rewritten true).
void optimise_function_statements(cg_symbol *function, statement_list &statements, bool rewritten);
