// Tree lowering and statement splitting: source-level forms (member access, address-of
// and indirection pairs, calls with argument lists, the variable-argument builtins) become
// address arithmetic, indirections and argument stores into the callee's parameter area;
// a statement tree then becomes a list of simple statements, with "&&", "||" and "?" as
// chains of conditional jumps, and statements without effect gone.
#pragma once
#include <cstdint>
#include <vector>

#include "nodes.h"

// Bands of the labels that lowering makes: each construct adds its band to a new label
// number, so that labels of different constructs never meet.
enum : uint32_t {
  BAND_LOGICAL_TRUE = 100000000,    // logical value: target of the deciding jumps
  BAND_LOGICAL_END = 200000000,     // logical value: end
  BAND_LOGICAL_PLAIN = 300000000,   // logical value assigned to a plain destination: end
  BAND_COND_VALUE = 400000000,      // conditional expression: second arm and end
  BAND_COND_ASSIGN = 500000000,     // conditional assignment with a plain second arm: end
  BAND_AND_JUMP = 600000000,        // "&&" in a jump condition: skip label
  BAND_AND_STMT = 700000000,        // "&&" statement: end
  BAND_OR_STMT = 800000000,         // "||" statement: end
  BAND_COND_STMT = 900000000,       // "?" statement: second arm and end
  BAND_COPY_LOOP = 1100000000       // aggregate copied by a loop: its top
};

typedef std::vector<cg_node *> statement_list;

cg_node *lower_tree(cg_node *tree);
cg_node *lower_tree_cb(void *context, cg_node *n, bool in_condition, bool in_sequence, bool value_used);
// Appends the simple statements of tree to list; true when an expression without effect
// was thrown away.
bool split_statement(cg_node *tree, statement_list &list);
void add_statement(cg_node *tree, statement_list &list);

// Whether the one-byte pointer v, widened to the pointer type t, must have its high byte
// set (QEL14, targets in banks 2 and 3); *may_be_null when it may be null.
bool widens_high_bank_pointer(const cg_node *v, cg_type *t, bool *may_be_null);

// Offset in the current function's parameter area just past its named parameters.
int32_t named_param_end(const cg_symbol *function);
