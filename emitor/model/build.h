// Node building. make_binary is the one way operator nodes are made: it attaches the
// result type, the pending comment and the pointer-target bookkeeping, and
// already drops a few constructs (a "?" with a constant condition, a store into an
// object that is never read). convert_like is how the tree stages change a value's type.
//
// Constant folding (fold.h), trees from text (exprtext.h) and the assembler lines of the
// intermediate code (asmlines.h) were made here once; this header still offers them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "asmlines.h"
#include "exprtext.h"
#include "fold.h"
#include "nodes.h"

cg_node *make_binary(int32_t op, cg_node *left, cg_node *right = nullptr);
cg_node *convert_like(cg_node *n, cg_node *like);
cg_node *convert_to_type(cg_node *n, cg_type *t);  // convert_like with a TYPE leaf
// Without report, a constant that does not fit is truncated without message 751 (one
// that an operation under a narrowing conversion takes: only its low bits count).
void fit_const_to_type(const cg_node *type_node, cg_node *c, bool report = true);
cg_node *substitute_ident(cg_node *n);
// A value handed on to a parameter or a result records there what it may point to: a
// pointer's targets, or those of the pointer bytes that an integer may be made of.
void record_value_targets(pointer_info *to, int32_t level, const cg_node *value);

// The integer type for offsets added to the pointer: by its targets' sizes while the
// pointer analysis runs, else by the pointer's size. Null when no basic type fits.
cg_type *pointer_offset_type(const cg_node *pointer, int arith);
