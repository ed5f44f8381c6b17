/*
 * Builds and takes apart expression trees for the simplifier and the lowering. It spills a value
 * into a fresh temporary, reads and reduces constants by their type's width and signedness, and
 * replaces a node by one of its operands while freeing the rest. Constants go through
 * reduce_to_type, which caps widths at four bytes, and are kept in stored_value's 32-bit field.
 * take_left and take_right both go through keep_operand, which detaches the kept child before
 * freeing and hands it the node's comment.
 */
#include "tree_util.h"

#include <utility>

#include "symbols.h"

// The store is typed as the temporary and appended to pre. A second ident node is returned, so the
// store in pre and the caller's tree never share a node.
cg_node *into_temporary(cg_node *value, std::vector<cg_node *> &pre) {
  cg_symbol *t = new_temp_symbol(cur_function, value, false);
  cg_node *store = make_binary(OP_ASSIGN, make_ident(t), value);
  store->type = t->type;
  pre.push_back(store);
  return make_ident(t);
}

// Example: a signed one-byte type with v = 200 gives bits 8, mask 0xFF and low 0xC8. The top bit
// is set, so the result is low | ~mask = -56. The same value in an unsigned byte stays 200.
int64_t reduce_to_type(int64_t v, const cg_type *t) {
  int64_t size = type_size(t);
  arith_class cls = type_arith(t);
  if (cls == AC_BIT || (size == 0 && cls != AC_FLOAT)) return v & 1;
  // Sizes above four bytes, and non-positive sizes of floats, are treated as four, so the shift
  // below stays well under 64.
  if (size <= 0 || size > 4) size = 4;
  uint32_t bits = static_cast<uint32_t>(8 * size);
  uint64_t mask = (uint64_t{1} << bits) - 1;
  uint64_t low = static_cast<uint64_t>(v) & mask;
  if (cls == AC_SIGNED && ((low >> (bits - 1)) & 1)) return static_cast<int64_t>(low | ~mask);
  return static_cast<int64_t>(low);
}

// Pointers are read as their unsigned 32-bit pattern. Signed types of four bytes or more return
// the field as it is. All other types are reduced, so -1 in an unsigned two-byte type reads 65535.
int64_t const_of(const cg_node *c) {
  if (is_pointer_type(c->type)) return static_cast<uint32_t>(c->value);
  if (type_arith(c->type) == AC_SIGNED && type_size(c->type) >= 4) return c->value;
  return reduce_to_type(c->value, c->type);
}

// min and max are written only when true is returned. Example: signed two bytes gives
// -32768..32767; unsigned four bytes gives 0..4294967295, which fits in int64_t.
bool type_range(const cg_type *t, int64_t *min, int64_t *max) {
  if (is_pointer_type(t)) return false;
  arith_class cls = type_arith(t);
  int64_t size = type_size(t);
  if (cls == AC_BIT) {
    *min = 0, *max = 1;
    return true;
  }
  if ((cls != AC_SIGNED && cls != AC_UNSIGNED) || size < 1 || size > 4) return false;
  int64_t bits = 8 * size;
  if (cls == AC_SIGNED) {
    *min = -(int64_t{1} << (bits - 1));
    *max = (int64_t{1} << (bits - 1)) - 1;
  } else {
    *min = 0;
    *max = (int64_t{1} << bits) - 1;
  }
  return true;
}

// The value is reduced before it is packed into the 32-bit field, so 300 for an unsigned byte
// becomes 44.
cg_node *typed_const(int64_t v, cg_type *t) {
  cg_node *c = make_const(0);
  c->type = t;
  c->value = stored_value(reduce_to_type(v, t));
  return c;
}

bool is_integer_node(const cg_node *n) { return n && is_integral(n->type); }

cg_type *byte_type(int arith) { return basic_type_by_size(1, arith == AC_SIGNED ? AC_SIGNED : AC_UNSIGNED); }

// Nothing happens unless from has a comment. to keeps its own comment if it already has one.
// from's comment is cleared either way, so it is never printed twice.
void move_comment(cg_node *to, cg_node *from) {
  if (to && from && to != from && !from->comment.empty()) {
    if (to->comment.empty()) to->comment = std::move(from->comment);
    from->comment.clear();
  }
}

// kept is unlinked from n before free_tree, so freeing n frees only n and its other operand, not
// the operand returned.
cg_node *keep_operand(cg_node *n, cg_node *kept) {
  if (n->left == kept) n->left = nullptr;
  if (n->right == kept) n->right = nullptr;
  move_comment(kept, n);
  free_tree(n);
  return kept;
}

cg_node *take_left(cg_node *n) { return keep_operand(n, n->left); }
cg_node *take_right(cg_node *n) { return keep_operand(n, n->right); }

// Folding is done only when convert_to_type built an OP_CONV node; otherwise, for example with a
// constant, its result is already final.
cg_node *convert_folded(cg_node *n, cg_type *t) {
  cg_node *c = convert_to_type(n, t);
  return c->op == OP_CONV ? fold_conversion(c) : c;
}

// The node's type is read before take_left frees the node. A conversion is added only when size,
// arithmetic class or pointer-ness differ.
cg_node *take_left_as_node(cg_node *n) {
  cg_type *t = n->type;
  cg_node *x = take_left(n);
  bool same = type_size(x->type) == type_size(t) && type_arith(x->type) == type_arith(t) &&
              is_pointer_type(x->type) == is_pointer_type(t);
  return same ? x : make_binary(OP_CONV, x, make_type_leaf(t));
}

// True for any target that is not a dereference, has no operand, or dereferences a direct address
// (&x). Through a computed address, only one-byte values and non-integer, non-pointer types count.
// Example: *p of a two-byte int gives false.
bool changed_in_place(const cg_node *target) {
  if (target->op != OP_DEREF || !target->left || target->left->op == OP_ADDR) return true;
  return type_size(target->type) < 2 || !(is_integral(target->type) || is_pointer_type(target->type));
}
