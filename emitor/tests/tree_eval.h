// A small evaluator of the code generator's trees with the meaning of C at the target's
// widths (int 2 bytes, long 4): every operator computes at its node's type and wraps to
// it; a conversion to the bit type keeps the low bit. A constant leaf is the number it
// holds (as the intermediate code writes it, before it is fitted to its type). It is written apart from the
// simplifier and the lowering so that it can judge them: a tree and what they make of it
// must leave the same variables with the same values.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "nodes.h"

struct eval_state {
  std::map<const cg_symbol *, int64_t> vars;  // values of the variables (missing: 0)
  bool undefined = false;                    // a count out of range, an unknown operator
  bool divided_by_zero = false;              // a division by zero gave 0
};

// The value of an expression tree (side effects on the state).
int64_t eval_tree(const cg_node *n, eval_state &s);
// Runs a list of simple statements (jumps, labels, expressions); false when a jump has no
// label or the steps run away.
bool run_statements(const std::vector<cg_node *> &list, eval_state &s);
// A value reduced to the type's width and signedness.
int64_t eval_wrap(int64_t v, const cg_type *t);
