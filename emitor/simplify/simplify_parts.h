// What the parts of the simplifier share among themselves.
#pragma once
#include "simplify.h"
#include "tree_util.h"

// Rules of one operator, run as the last step of a visit; they return the node that
// replaces the one they were given.
typedef cg_node *(*operator_rule)(cg_node *n);
cg_node *apply_operator_rules(cg_node *n);
cg_node *normalise_sum(cg_node *n);
cg_node *simplify_assignment(cg_node *n);

// A new node over operands (type and targets through make_binary).
inline cg_node *build(int32_t op, cg_node *l, cg_node *r = nullptr) { return make_binary(op, l, r); }
// Whether messages about known conditions are given for this node.
bool may_warn(const cg_node *n);
// The constant k of the type of x, or null when k's value does not fit that type.
bool const_in_type(const cg_node *k, const cg_type *t, int64_t *value);
