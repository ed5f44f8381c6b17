// The rules of plain assignment: stores that do nothing, conversions that the store makes
// anyway, compound forms and rotations.
#include "simplify_parts.h"
#include "settings.h"

namespace {

bool same_width_class(const cg_type *a, const cg_type *b) {
  return type_size(a) == type_size(b) && type_arith(a) == type_arith(b) && is_pointer_type(a) == is_pointer_type(b);
}

bool plain_integral(const cg_type *t) { return is_integral(t) && !is_pointer_type(t); }

// A "<<" or ">>" by a constant of a value equal to x, at x's width and class.
bool shift_of(const cg_node *s, const cg_node *x, int32_t *op, int64_t *count) {
  if ((s->op != OP_SHL && s->op != OP_SHR) || !is_int_const(s->right) || !tree_equal(s->left, x)) return false;
  if (!same_width_class(s->type, x->type) || !same_width_class(s->left->type, x->type)) return false;
  *op = s->op;
  *count = const_of(s->right);
  return true;
}

// x = (x << a) | (x >> b) with a + b the width of x: a rotation.
cg_node *rotation(cg_node *n) {
  cg_node *x = n->left, *v = n->right;
  if (type_arith(x->type) != AC_UNSIGNED || has_side_effects(x)) return nullptr;
  if (v->op != OP_ADD && v->op != OP_XOR && v->op != OP_OR) return nullptr;
  if (!same_width_class(v->type, x->type)) return nullptr;
  int32_t op1, op2;
  int64_t c1, c2;
  if (!shift_of(v->left, x, &op1, &c1) || !shift_of(v->right, x, &op2, &c2) || op1 == op2) return nullptr;
  if (c1 <= 0 || c2 <= 0 || c1 + c2 != 8 * node_size(x)) return nullptr;
  bool first = c1 <= c2;
  int32_t op = first ? op1 : op2;
  int64_t count = first ? c1 : c2;
  free_tree(n->right);
  n->right = typed_const(count, type_uchar);
  n->op = op == OP_SHL ? OP_ROL_ASG : OP_ROR_ASG;
  tree_changed = true;
  return n;
}

cg_node *compound(cg_node *n) {
  cg_node *x = n->left, *v = n->right;
  if (x->op != OP_ID || !(dope[v->op] & D_HAS_COMPOUND) || has_side_effects(x)) return nullptr;
  if (!same_width_class(v->type, x->type) || !plain_integral(x->type)) return nullptr;
  cg_node *other = nullptr;
  if (tree_equal(v->left, x) && same_width_class(v->left->type, x->type)) other = v->right;
  else if ((dope[v->op] & D_COMMUTATIVE) && tree_equal(v->right, x) && same_width_class(v->right->type, x->type))
    other = v->left;
  if (!other) return nullptr;
  op_code op = compound_form(static_cast<op_code>(v->op));
  if (other == v->right) v->right = nullptr;
  else v->left = nullptr;
  free_tree(v);
  n->right = other;
  n->op = op;
  tree_changed = true;
  return n;
}

// A value that reads no object but named ones other than x, and changes nothing: the
// same before and after x changes.
bool reads_apart_from(const cg_node *b, const cg_symbol *x) {
  if (!b) return true;
  switch (b->op) {
    case OP_CONST: return true;
    case OP_ID: return b->sym && b->sym != x && !(type_qualifiers(b->type) & Q_VOLATILE) && !is_function_type(b->type);
    case OP_CONV: return plain_integral(b->type) && reads_apart_from(b->left, x);
    case OP_NEG: case OP_COMPL: return reads_apart_from(b->left, x);
    case OP_ADD: case OP_SUB: case OP_AND: case OP_OR: case OP_XOR: case OP_SHL: case OP_SHR:
      return reads_apart_from(b->left, x) && reads_apart_from(b->right, x);
    default: return false;
  }
}

// x = (x << k) op b, x = (x >> k) op b: x shifted in place, then changed in place by b,
// for an object x named directly and a b that x does not enter. The shift into a
// temporary and the copy back are saved.
cg_node *shift_then_update(cg_node *n) {
  cg_node *x = n->left, *v = n->right;
  if (x->op != OP_ID || has_side_effects(x) || (type_qualifiers(x->type) & Q_VOLATILE) || !plain_integral(x->type))
    return nullptr;
  if (v->op != OP_ADD && v->op != OP_SUB && v->op != OP_AND && v->op != OP_OR && v->op != OP_XOR) return nullptr;
  if (!same_width_class(v->type, x->type)) return nullptr;
  int32_t op;
  int64_t count;
  bool shift_left = shift_of(v->left, x, &op, &count);
  if (!shift_left && !((dope[v->op] & D_COMMUTATIVE) && shift_of(v->right, x, &op, &count))) return nullptr;
  cg_node *&shift = shift_left ? v->left : v->right;
  cg_node *&other = shift_left ? v->right : v->left;
  if (count <= 0 || count >= 8 * node_size(x) || !reads_apart_from(other, x->sym)) return nullptr;
  cg_node *b = other, *k = shift->right;
  shift->right = nullptr;
  other = nullptr;
  op_code update = compound_form(static_cast<op_code>(v->op));
  cg_node *first = build(op == OP_SHL ? OP_ASG_SHL : OP_ASG_SHR, copy_tree(x), k);
  n->left = nullptr;
  cg_node *second = build(update, x, b);
  move_comment(first, n);
  free_tree(n);
  tree_changed = true;
  return build(OP_SEQ, first, second);
}

}  // namespace

cg_node *simplify_assignment(cg_node *n) {
  cg_node *x = n->left, *v = n->right;
  if (tree_equal(x, v) && !has_side_effects(x)) return take_left(n);
  if (v->op == OP_CONV && plain_integral(v->type) && plain_integral(v->left->type) &&
      type_size(v->type) == type_size(x->type) && type_size(v->left->type) == type_size(v->type)) {
    n->right = take_left(v);
    tree_changed = true;
    return n;
  }
  if (v->op == OP_CONV && v->left->op == OP_CONV && plain_integral(v->type) && plain_integral(v->left->type) &&
      type_size(v->type) == type_size(v->left->type) && type_size(v->type) == type_size(x->type)) {
    n->right = take_left(v);
    tree_changed = true;
    return n;
  }
  if (v->op == OP_OR || v->op == OP_ADD || v->op == OP_XOR)
    if (cg_node *r = rotation(n)) return r;
  if (cg_node *r = compound(n)) return r;
  if (cg_node *r = shift_then_update(n)) return r;
  if (x->op == OP_BITFIELD && is_int_const(v)) {
    uint32_t mask = bitfield_mask(x, false);
    if (static_cast<uint32_t>(v->value) & ~mask) {
      v->value = static_cast<int32_t>(static_cast<uint32_t>(v->value) & mask);
      tree_changed = true;
      if (warning_level < 1) pending_message = 762;
    }
  }
  // x = ~x as x ^= -1 only where x changes in place (lowering made *p = ~*p of the
  // others, which no rule fits as *p ^= -1)
  if (v->op == OP_COMPL && tree_equal(v->left, x) && !has_side_effects(x) && plain_integral(x->type) &&
      changed_in_place(x)) {
    free_tree(n->right);
    n->right = typed_const(-1, x->type);
    n->op = OP_ASG_XOR;
    tree_changed = true;
  }
  return n;
}
