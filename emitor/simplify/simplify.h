// Tree simplification: rewrites an expression or statement tree into a cheaper tree of
// the same value before code selection. Subtraction becomes addition of a negation,
// relational tests become "<" or ">=", constants are folded, arithmetic is narrowed to
// the smallest width that gives the same result, multiplications, divisions and
// remainders by powers of two become shifts and masks, operations that do nothing go,
// rotations are recognised, and conditions whose value is known are reported.
#pragma once
#include <cstdint>

#include "nodes.h"

// Rounds of rewriting after the first pass; a tree still changing after the last is used
// as it stands, with message 769.
enum { SIMPLIFY_ROUNDS = 9 };

cg_node *simplify_tree(cg_node *tree);
// The rounds the last simplify_tree took, and whether it stopped at the limit.
extern int32_t last_simplify_rounds;
extern bool last_simplify_hit_limit;

cg_node *pre_simplify_cb(void *context, cg_node *n, bool in_condition, bool in_sequence, bool value_used);
cg_node *optimise_tree_cb(void *context, cg_node *n, bool in_condition, bool in_sequence, bool value_used);

// Canonical operand order of a commutative operator (constants to the right, heavier
// operands to the left, constants of associative chains gathered).
cg_node *order_operands(cg_node *n);
// "%", "*", "/", "=%", "=*", "=/" by a power of two as masks and shifts, where that keeps
// the value (masks and right shifts only for unsigned operands).
cg_node *strength_reduce(cg_node *n);
int32_t operand_weight(const cg_node *n);
// The node becomes a constant of its type; a left operand with side effects stays in
// front ("left ; value").
cg_node *replace_by_const(cg_node *n, int64_t value);
// "x op k" becomes "(T)x".
cg_node *drop_operation(cg_node *n);
cg_node *simplify_not(cg_node *n);
