// Small edits and questions shared by node building and constant folding: moving a
// pending comment, dropping a conversion node, setting a node's pointer targets, and the
// width arithmetic of constants.
#pragma once
#include <cstdint>
#include <utility>

#include "nodes.h"

namespace tree_edit {

inline bool library_function() { return cur_function && (cur_function->flags & SF_LIBRARY); }

inline bool is_const_leaf(const cg_node *n) { return n && (n->op == OP_CONST || n->op == OP_FCONST); }

inline void take_comment(cg_node *to, cg_node *from) {
  if (to && from && to->comment.empty() && !from->comment.empty()) to->comment = std::move(from->comment);
  if (from) from->comment.clear();
}

// The operand of a conversion node, with the conversion and its type leaf released.
inline cg_node *unwrap(cg_node *n) {
  cg_node *x = n->left;
  take_comment(x, n);
  n->left = nullptr;
  free_tree(n->right);
  n->right = nullptr;
  free_node(n);
  return x;
}

inline void set_targets(cg_node *n, pointer_info *p, int32_t level) {
  n->ptr = p;
  n->level = level < 0 ? 0 : level;
}

inline cg_type *array_stripped(cg_type *t) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  return t;
}

inline uint32_t width_mask(uint32_t bits) { return bits >= 32 ? ~0u : (1u << bits) - 1; }

inline int32_t sign_extend(uint32_t v, uint32_t bits) {
  if (bits == 0 || bits >= 32) return static_cast<int32_t>(v);
  uint32_t sign = 1u << (bits - 1);
  v &= width_mask(bits);
  return static_cast<int32_t>((v ^ sign) - sign);
}

// The value of an integer constant read by its own type: a 4-byte unsigned constant is
// kept as its bit pattern in the 32-bit field.
inline int64_t const_value(const cg_node *c) {
  if (is_unsigned(c->type) && type_size(c->type) >= 4) return static_cast<uint32_t>(c->value);
  return c->value;
}

}  // namespace tree_edit
