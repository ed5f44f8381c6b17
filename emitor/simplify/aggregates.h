// Copies of structures and unions. An assignment of an aggregate becomes stores of its
// bytes, each an ordinary byte store that the code rules write inline (no run-time helper
// is called); an address that has to be computed is computed once, into a temporary
// pointer, and the pieces go through that.
#pragma once
#include <vector>

#include "lower.h"

// True for an assignment whose destination is a structure or union.
bool is_aggregate_copy(const cg_node *n);
// Appends the statements of an aggregate assignment to list (the call first when the
// value is a call's result) and consumes the node; false (node untouched) for a value
// whose bytes cannot be named (a conditional or an assignment as the value).
bool split_aggregate_copy(cg_node *n, statement_list &list);
// The stores of a call's arguments: each store of an aggregate is replaced in place by the
// stores of its bytes; temporaries the addresses need are appended to pre.
void expand_aggregate_stores(std::vector<cg_node *> &stores, std::vector<cg_node *> &pre);
