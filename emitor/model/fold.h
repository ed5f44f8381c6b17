// Constant folding: fold_tree evaluates operators over constants with the wrap and sign
// rules of the target sizes; fold_conversion evaluates and narrows conversions. Also the
// questions about constants and narrow operands that folding and simplification ask.
#pragma once
#include <cstdint>

#include "nodes.h"

// One message number set by rules that find a constant condition, reported once by the
// simplifier at the end of a tree.
extern int32_t pending_message;

cg_node *fold_tree(cg_node *tree);
cg_node *fold_conversion(cg_node *n);

bool narrowable_operand(const cg_node *n, int64_t size);
bool const_fits_type(const cg_node *c, const cg_node *typed);
bool const_fits_operand(const cg_node *narrow, const cg_node *c, int32_t op);
int byte_range_class(const cg_node *n);
