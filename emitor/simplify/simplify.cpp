#include "simplify.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "alert.h"
#include "floatpat.h"
#include "pointers.h"
#include "progmodel.h"
#include "simplify_parts.h"
#include "settings.h"
#include "symbols.h"

int32_t last_simplify_rounds = 0;
bool last_simplify_hit_limit = false;

namespace {

bool library_function() { return cur_function && (cur_function->flags & SF_LIBRARY); }

bool is_zero_leaf(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n && ((n->op == OP_CONST && n->value == 0) || (n->op == OP_FCONST && n->fvalue == 0.0));
}

}  // namespace

bool may_warn(const cg_node *n) { return !(n->flags & NF_QUIET) && !library_function(); }

bool const_in_type(const cg_node *k, const cg_type *t, int64_t *value) {
  if (!is_int_const(k)) return false;
  int64_t v = const_of(k), min, max;
  if (is_pointer_type(t)) {
    *value = v;
    return true;
  }
  if (!type_range(t, &min, &max)) return false;
  if (v < min || v > max) {
    // A constant of another type whose bits are a value of t's width reads as that value.
    if (type_size(k->type) != type_size(t) || type_arith(k->type) == AC_BIT) return false;
    v = reduce_to_type(v, t);
  }
  *value = v;
  return true;
}

cg_node *replace_by_const(cg_node *n, int64_t value) {
  cg_type *t = n->type;
  cg_node *left = arity(n->op) ? n->left : nullptr;
  bool keep = left && has_side_effects(left);
  if (keep) n->left = nullptr;
  cg_node *c = typed_const(value, t);
  c->flags |= n->flags & NF_QUIET;
  move_comment(c, n);
  free_tree(n);
  tree_changed = true;
  return keep ? build(OP_SEQ, left, c) : c;
}

cg_node *drop_operation(cg_node *n) {
  cg_type *t = strip_qualifiers(n->type);
  cg_node *x = take_left(n);
  tree_changed = true;
  if (type_size(x->type) == type_size(t) && type_arith(x->type) == type_arith(t) &&
      is_pointer_type(x->type) == is_pointer_type(t)) {
    x->type = t == strip_qualifiers(x->type) ? x->type : t;
    return x;
  }
  return build(OP_CONV, x, make_type_leaf(t));
}

cg_node *simplify_not(cg_node *n) {
  cg_node *a = n->left;
  if (is_relational(a->op) && !is_floating(a->left->type)) {
    a->op = invert_relation(static_cast<op_code>(a->op));
    tree_changed = true;
    return take_left(n);
  }
  // "!!a" is a only when a is itself 0 or 1.
  if (a->op == OP_NOT && type_arith(a->left->type) == AC_BIT) {
    cg_node *inner = take_left(a);
    n->left = nullptr;
    free_node(n);
    return inner;
  }
  if (a->op == OP_SEQ) {
    cg_node *first = a->left, *second = a->right;
    a->left = a->right = nullptr;
    n->left = nullptr;
    move_comment(first, n);
    free_node(a);
    free_node(n);
    return build(OP_SEQ, first, simplify_not(build(OP_NOT, second)));
  }
  if (a->op == OP_LAND || a->op == OP_LOR) {
    int32_t other = a->op == OP_LAND ? OP_LOR : OP_LAND;
    cg_node *l = a->left, *r = a->right;
    a->left = a->right = nullptr;
    n->left = nullptr;
    move_comment(l, n);
    free_node(a);
    free_node(n);
    return build(other, simplify_not(build(OP_NOT, l)), simplify_not(build(OP_NOT, r)));
  }
  return n;
}

// ---- the pass made once ----

cg_node *pre_simplify_cb(void *, cg_node *n, bool, bool, bool) {
  uint32_t d = dope[n->op];
  if ((d & D_SHIFT) && n->right && node_size(n->right) > 1 && is_integer_node(n->right)) {
    // A constant count that no byte holds stays as it is: the range check reports it.
    bool wide_const = is_int_const(n->right) && (const_of(n->right) < 0 || const_of(n->right) > 255);
    if (!wide_const) n->right = convert_to_type(n->right, byte_type(type_arith(n->right->type)));
  }
  // A floating difference stays one (one helper call rather than a negation and an
  // addition), unless its right operand is a constant, which the negation folds into.
  bool float_difference = n->op == OP_SUB && type_arith(n->type) == AC_FLOAT && n->right->op != OP_FCONST;
  if (n->op == OP_SUB && !float_difference && !is_pointer_type(n->right->type) && !is_pointer_type(n->left->type)) {
    n->op = OP_ADD;
    n->right = build(OP_NEG, n->right);
    tree_changed = true;
  }
  if (n->op == OP_NEG && n->left->op == OP_NEG) {
    cg_node *inner = take_left(n);
    return take_left(inner);
  }
  if (n->op == OP_NEG && n->left->op == OP_FCONST) {
    n->left->fvalue = -n->left->fvalue;
    n->left->type = n->type;
    return take_left(n);
  }
  if (n->op == OP_ASG_XOR && n->left->op == OP_ID && is_int_const(n->right) && n->right->value == 0)
    return take_left(n);
  if ((n->op == OP_ASG_AND || n->op == OP_ASG_OR || n->op == OP_ASG_XOR) && n->left->op == OP_ID &&
      n->right->op == OP_ID && n->left->sym == n->right->sym) {
    if (n->op == OP_ASG_XOR) {
      n->op = OP_ASSIGN;
      cg_node *zero = typed_const(0, n->left->type);
      free_tree(n->right);
      n->right = zero;
      return n;
    }
    return take_left(n);
  }
  if ((n->op == OP_ASG_AND || n->op == OP_ASG_OR || n->op == OP_ASG_XOR) && n->left->op == OP_BITFIELD &&
      is_int_const(n->right)) {
    uint32_t mask = bitfield_mask(n->left, false);
    if (static_cast<uint32_t>(n->right->value) & ~mask) {
      n->right->value = static_cast<int32_t>(static_cast<uint32_t>(n->right->value) & mask);
      tree_changed = true;
      if (warning_level < 0) pending_message = 767;
    }
  }
  return n;
}

// ---- the rounds ----

namespace {

// "f(x, (a ; b))" once the arguments are stores: a goes in front of the call, before any
// argument is stored. Left among the stores, a ran after the statement's other
// assignments that the later steps move in front of it (b's "v |= w" before a's "w = k").
cg_node *hoist_argument_sequence(cg_node *n) {
  if (n->op != OP_CALL || !n->right || n->right->op != OP_CALLARGS) return nullptr;
  for (cg_node *&a : n->right->args) {
    if (a->op != OP_SEQ || !a->left || !a->right) continue;
    cg_node *side = a;
    a = side->right;
    cg_node *first = side->left;
    side->left = side->right = nullptr;
    free_node(side);
    tree_changed = true;
    return build(OP_SEQ, first, n);
  }
  return nullptr;
}

// "a ; b" in an operand moves out in front of the operator.
cg_node *hoist_sequence(cg_node *n) {
  if (cg_node *r = hoist_argument_sequence(n)) return r;
  uint32_t d = dope[n->op];
  uint32_t k = d & D_ARITY;
  if (k != D_UNARY && k != D_BINARY) return nullptr;
  if (n->op == OP_COMMA || n->op == OP_COLON || n->op == OP_SEQ || n->op == OP_ARGSEQ) return nullptr;
  if ((d & (D_CONTROL | D_SIDE_EFFECT)) == (D_CONTROL | D_SIDE_EFFECT) && n->op != OP_CALL) return nullptr;
  cg_node *side = nullptr;
  if (n->left && n->left->op == OP_SEQ) {
    side = n->left;
    n->left = side->right;
  } else if (k == D_BINARY && !(d & D_SEQUENCE) && n->right && n->right->op == OP_SEQ) {
    side = n->right;
    n->right = side->right;
  } else {
    return nullptr;
  }
  cg_node *first = side->left;
  side->left = side->right = nullptr;
  free_node(side);
  tree_changed = true;
  return build(OP_SEQ, first, n);
}

// A shift by a constant count outside the operand's width. The count is reported; "<<"
// and an unsigned ">>" give 0 (every bit is shifted out), a signed ">>" fills with the
// sign (the count of the width less one), a negative count leaves the operand.
cg_node *shift_count_range(cg_node *n) {
  if (!(dope[n->op] & D_SHIFT) || !is_int_const(n->right) || !is_integer_node(n->left)) return nullptr;
  int64_t count = const_of(n->right);
  int64_t size = node_size(n);
  if (!(count < 0 || (count >= 8 * size && size >= 2))) return nullptr;
  message_once(753, static_cast<int>(count));
  if (count < 0) {
    if (n->op == OP_SHL || n->op == OP_SHR) return take_left_as_node(n);
    cg_node *x = copy_tree(n->left);
    free_tree(n);
    return x;
  }
  bool fill = type_arith(n->type) == AC_SIGNED && (n->op == OP_SHR || n->op == OP_ASG_SHR);
  if (fill) {
    free_tree(n->right);
    n->right = typed_const(8 * size - 1, type_uchar);
    return n;
  }
  if (n->op == OP_SHL || n->op == OP_SHR) return replace_by_const(n, 0);
  n->op = OP_ASSIGN;
  free_tree(n->right);
  n->right = typed_const(0, n->left->type);
  tree_changed = true;
  return n;
}

cg_node *mask_bitfield_operand(cg_node *n) {
  switch (n->op) {
    case OP_ASG_AND: case OP_ASG_MUL: case OP_ASG_ADD: case OP_ASG_SUB: case OP_ASG_XOR: case OP_ASG_OR:
      break;
    default:
      return nullptr;
  }
  if (n->left->op != OP_BITFIELD || !is_int_const(n->right)) return nullptr;
  uint32_t mask = bitfield_mask(n->left, false);
  uint32_t v = static_cast<uint32_t>(n->right->value);
  if (v <= mask) return nullptr;
  n->right->value = static_cast<int32_t>(v & mask);
  tree_changed = true;
  return n;
}

// "(T)a op (T)b" of narrower values of one class is computed at the wider of them.
cg_node *narrow_over_conversions(cg_node *n) {
  uint32_t d = dope[n->op];
  if (!(d & D_NARROW_SAME) || is_floating(n->type) || !is_integer_node(n)) return nullptr;
  bool binary = arity(n->op) == D_BINARY, shift = d & D_SHIFT;
  if (!binary) return nullptr;  // "!" of a widened value: below
  cg_node *l = n->left, *r = n->right;
  if (l->op != OP_CONV || !is_integer_node(l) || !is_integer_node(l->left)) return nullptr;
  arith_class ac = type_arith(l->left->type);
  if (ac != AC_SIGNED && ac != AC_UNSIGNED) return nullptr;
  int64_t sT = type_size(l->type);
  if (node_size(l->left) == 0 || node_size(l->left) >= sT) return nullptr;
  cg_node *wide = l->left;
  if (binary && !shift) {
    if (r->op != OP_CONV || !is_integer_node(r) || !is_integer_node(r->left) || type_arith(r->left->type) != ac)
      return nullptr;
    if (node_size(r->left) == 0 || node_size(r->left) >= sT) return nullptr;
    if (node_size(r->left) > node_size(wide)) wide = r->left;
  }
  // The most negative value divided by -1 does not fit the narrow width; a signed value
  // widened to an unsigned type divides and shifts as another number.
  bool arithmetic = n->op == OP_DIV || n->op == OP_MOD || n->op == OP_SHR;
  if (arithmetic && ac == AC_SIGNED) return nullptr;
  if (shift && !(is_int_const(r) && const_of(r) >= 0 && const_of(r) < 8 * node_size(wide))) return nullptr;
  cg_type *T = n->type, *W = strip_qualifiers(wide->type);
  n->left = convert_folded(take_left(l), W);
  if (!shift) n->right = convert_folded(take_left(r), W);
  n->type = W;
  tree_changed = true;
  return build(OP_CONV, n, make_type_leaf(T));
}

// "(T)a op k" with k within a's range (and the unary "!" of a widened value) is computed
// at a's type and widened after.
cg_node *narrow_by_left(cg_node *n) {
  uint32_t d = dope[n->op];
  if (!(d & D_NARROW_SAME) || (d & D_SIDE_EFFECT) || !is_integer_node(n)) return nullptr;
  bool binary = arity(n->op) == D_BINARY;
  cg_node *l = n->left;
  if (l->op != OP_CONV || !is_integer_node(l) || !is_integer_node(l->left)) return nullptr;
  cg_node *a = l->left;
  arith_class ac = type_arith(a->type), tc = type_arith(l->type);
  if (ac == AC_BIT || node_size(a) == 0 || node_size(a) >= node_size(l)) return nullptr;
  if (!binary) {
    if (n->op != OP_NOT) return nullptr;
    n->left = take_left(l);
    tree_changed = true;
    return n;
  }
  int64_t k, min, max;
  if (!is_int_const(n->right) || !type_range(a->type, &min, &max)) return nullptr;
  k = const_of(n->right);
  if (k < min || k > max) return nullptr;
  // The most negative value divided by -1 does not fit the narrow width; a signed value
  // widened to an unsigned type shifts in ones where the narrow shift copies the sign.
  if (ac == AC_SIGNED && (n->op == OP_DIV || n->op == OP_MOD)) return nullptr;
  if (n->op == OP_SHR && !(ac == AC_UNSIGNED || (ac == tc && tc == type_arith(n->type)))) return nullptr;
  if ((d & D_SHIFT) && k >= 8 * node_size(a)) return nullptr;
  cg_type *T = n->type, *W = strip_qualifiers(a->type);
  n->left = take_left(l);
  free_tree(n->right);
  n->right = (d & D_SHIFT) ? typed_const(k, type_uchar) : typed_const(k, W);
  n->type = W;
  tree_changed = true;
  return build(OP_CONV, n, make_type_leaf(T));
}

// "x =/ (U)b" and "x =% (U)b" with b no wider than x: the widening is not needed.
cg_node *narrow_divisor(cg_node *n) {
  if (n->op != OP_ASG_DIV && n->op != OP_ASG_MOD) return nullptr;
  cg_node *r = n->right;
  if (r->op != OP_CONV || !is_integer_node(n) || !is_integer_node(r->left)) return nullptr;
  int64_t sb = node_size(r->left), sT = node_size(n), sU = node_size(r);
  if (!(sb <= sT && sT < sU) || type_arith(r->left->type) != type_arith(n->type)) return nullptr;
  cg_node *b = take_left(r);
  cg_node *like = make_type_leaf(n->type);
  n->right = convert_like(b, like);
  free_node(like);
  tree_changed = true;
  return n;
}

cg_node *merge_shifts(cg_node *n) {
  if ((n->op != OP_SHL && n->op != OP_SHR) || n->left->op != n->op) return nullptr;
  cg_node *inner = n->left;
  if (!is_int_const(n->right) || !is_int_const(inner->right)) return nullptr;
  if (node_size(inner) != node_size(n) || type_arith(inner->type) != type_arith(n->type)) return nullptr;
  int64_t m = const_of(inner->right), c = const_of(n->right);
  // A merged count at the width or beyond would read as an out-of-range shift.
  if (m < 0 || c < 0 || m + c >= 8 * node_size(n)) return nullptr;
  n->right->value = stored_value(m + c);
  n->left = take_left(inner);
  return n;
}

// The narrow unsigned value that x widens, down through operators that keep a value
// within the narrow range when their constant is in it (x & k, x | k, x ^ k, x >> k,
// x / k, x % k): the high bytes of x are then 0. Null when there is none.
const cg_node *narrow_unsigned_source(const cg_node *x) {
  int64_t set = 0;  // the greatest constant on the way that sets bits
  for (; x; x = x->left) {
    if (x->op == OP_CONV) {
      const cg_node *v = x->left;
      int64_t min, max;
      if (!is_integer_node(x) || !v || !is_integer_node(v) || type_arith(v->type) != AC_UNSIGNED) return nullptr;
      if (node_size(v) == 0 || node_size(v) >= node_size(x) || !type_range(v->type, &min, &max) || set > max)
        return nullptr;
      return v;
    }
    if (!(dope[x->op] & D_NARROW_SAME) || arity(x->op) != D_BINARY || !is_int_const(x->right) || !is_integer_node(x))
      return nullptr;
    int64_t k = const_of(x->right);
    if (k < 0 || ((x->op == OP_DIV || x->op == OP_MOD) && k == 0)) return nullptr;
    if (x->op == OP_OR || x->op == OP_XOR) set = std::max(set, k);
  }
  return nullptr;
}

// A constant mask taken to the width W of the value it masks: its bits above W meet only
// zeros, so dropping them is no truncation of a constant of the program (751).
cg_node *narrowed_mask(cg_node *mask, cg_type *W) {
  if (!is_int_const(mask)) return convert_folded(mask, W);
  cg_node *like = make_type_leaf(W);
  fit_const_to_type(like, mask, false);
  free_node(like);
  return mask;
}

// "(T)a & w" with a narrower unsigned a: the bytes above a's are 0 whatever w holds, so
// the "&" is done at a's width and widened after.
cg_node *and_of_narrow_unsigned(cg_node *n) {
  if (n->op != OP_AND || !is_integer_node(n) || type_arith(n->type) == AC_BIT) return nullptr;
  const cg_node *v = narrow_unsigned_source(n->left);
  if (!v || node_size(v) >= node_size(n) || !is_integer_node(n->right)) return nullptr;
  // a volatile operand is read whole, as it stands
  if (has_side_effects(n->right) || (type_qualifiers(n->right->type) & Q_VOLATILE)) return nullptr;
  cg_type *T = n->type, *W = strip_qualifiers(v->type);
  n->left = convert_folded(n->left, W);
  n->right = narrowed_mask(n->right, W);
  n->type = W;
  tree_changed = true;
  return build(OP_CONV, n, make_type_leaf(T));
}

// "(V)(x >> n) & m" with V narrower than x, where m keeps no bit that came from beyond
// V's width of x: the shift is done on V's bytes of x.
cg_node *shift_in_narrow_type(cg_node *n) {
  if (n->op != OP_AND || !is_integer_node(n) || !is_int_const(n->right)) return nullptr;
  cg_node *conv = n->left;
  if (conv->op != OP_CONV || !is_integer_node(conv) || !conv->left || conv->left->op != OP_SHR) return nullptr;
  cg_node *shift = conv->left;
  if (!is_integer_node(shift) || !is_int_const(shift->right) || !is_integer_node(shift->left)) return nullptr;
  int64_t bits = 8 * node_size(n), count = const_of(shift->right), m = const_of(n->right);
  if (node_size(conv) >= node_size(shift->left) || node_size(n) > node_size(conv) || node_size(n) == 0) return nullptr;
  if (count < 0 || count >= bits || m < 0 || (bits - count < 63 && m >= (int64_t{1} << (bits - count)))) return nullptr;
  cg_type *V = conv->type;
  cg_node *x = shift->left, *k = shift->right;
  shift->left = shift->right = nullptr;
  conv->left = nullptr;
  free_tree(conv);
  free_tree(shift);
  n->left = build(OP_SHR, convert_folded(x, V), k);
  tree_changed = true;
  return n;
}

// "x < 0x1200" on a value of two bytes or more tests the bytes above the lowest. The rules
// take those of a long only against a constant of two bytes (x < 0x3A4000) and when the
// long is not a widened shorter value, and those of a 3-byte value not at all: such a
// comparison stays whole (712 otherwise).
cg_node *high_byte_comparison(cg_node *n) {
  if (n->op != OP_LT && n->op != OP_GE) return nullptr;
  cg_node *x = n->left;
  int64_t k;
  if (!is_integer_node(x) || node_size(x) < 2 || !const_in_type(n->right, x->type, &k)) return nullptr;
  if (k <= 0 || (k & 0xFF) != 0) return nullptr;
  if (node_size(x) == 3 || (node_size(x) == 4 && ((k >> 8) > 0xFFFF || x->op == OP_CONV))) return nullptr;
  cg_type *narrow = basic_type_by_size(node_size(x) - 1, type_arith(x->type));
  if (!narrow) return nullptr;
  free_tree(n->right);
  n->right = typed_const(k >> 8, narrow);
  n->left = build(OP_CONV, build(OP_SHR, x, typed_const(8, type_uchar)), make_type_leaf(narrow));
  tree_changed = true;
  return n;
}

// Both sides of a comparison lie in the range of one byte.
cg_node *byte_comparison(cg_node *n) {
  if (!is_relational(n->op)) return nullptr;
  int a = byte_range_class(n->left), b = byte_range_class(n->right);
  if (a == 0 || a != b) return nullptr;
  cg_type *t = byte_type(a);
  n->left = convert_folded(n->left, t);
  n->right = convert_folded(n->right, t);
  tree_changed = true;
  return n;
}

// An unsigned byte as it stands, widened or not: a plain variable or a constant, which a
// condition may read twice.
bool is_plain_byte(const cg_node *n) {
  if (byte_range_class(n) != AC_UNSIGNED) return false;
  const cg_node *x = n->op == OP_CONV ? n->left : n;
  if (x->op == OP_CONST) return true;
  return x->op == OP_ID && node_size(x) == 1 && !(type_qualifiers(x->type) & Q_VOLATILE) && !has_side_effects(x);
}

// The byte of a plain byte operand, as a node of its own.
cg_node *plain_byte(const cg_node *n) {
  const cg_node *x = n->op == OP_CONV ? n->left : n;
  if (x->op == OP_CONST) return typed_const(const_of(x), type_uchar);
  return convert_folded(copy_tree(x), type_uchar);
}

int mirrored(int32_t op) {
  switch (op) {
    case OP_LT: return OP_GT;
    case OP_GT: return OP_LT;
    case OP_LE: return OP_GE;
    default: return OP_LE;
  }
}

// "p + q < c" of unsigned bytes widened to int: the sum may pass 255, which the rules
// would work out in two bytes. As bytes it is "p < c && q < c - p" (c - p is then a byte),
// and for > and >= "p > c || q > c - p". The sum's constant, if any, is p.
cg_node *byte_sum_comparison(cg_node *n) {
  if (n->op != OP_LT && n->op != OP_LE && n->op != OP_GT && n->op != OP_GE) return nullptr;
  bool sum_left = n->left->op == OP_ADD;
  const cg_node *sum = sum_left ? n->left : n->right, *other = sum_left ? n->right : n->left;
  if (sum->op != OP_ADD || !is_integer_node(sum) || node_size(sum) != 2 || type_arith(sum->type) == AC_BIT) return nullptr;
  // Nodes made and freed again would count as a change of the tree, and a comparison
  // that stays as it is would keep the simplification going round.
  const cg_node *p_of = is_int_const(sum->left) ? sum->left : sum->right;
  const cg_node *q_of = is_int_const(sum->left) ? sum->right : sum->left;
  if (!is_plain_byte(other) || !is_plain_byte(p_of) || !is_plain_byte(q_of)) return nullptr;
  cg_node *c = plain_byte(other), *p = plain_byte(p_of), *q = plain_byte(q_of);
  int32_t op = sum_left ? n->op : mirrored(n->op);
  cg_node *rest = convert_folded(build(OP_SUB, copy_tree(c), copy_tree(p)), type_uchar);
  cg_node *first = build(op, p, c), *second = build(op, q, rest);
  cg_node *r = build(op == OP_LT || op == OP_LE ? OP_LAND : OP_LOR, first, second);
  r->type = n->type;
  move_comment(r, n);
  free_tree(n);
  tree_changed = true;
  return r;
}

// The conditions of a jump, through its "&&", "||" and "!", that compare a byte sum.
bool byte_sums_in(cg_node **c) {
  cg_node *x = *c;
  if (x->op == OP_LAND || x->op == OP_LOR) {
    bool l = byte_sums_in(&x->left);
    return byte_sums_in(&x->right) || l;
  }
  if (x->op == OP_NOT) return byte_sums_in(&x->left);
  cg_node *r = byte_sum_comparison(x);
  if (r) *c = r;
  return r != nullptr;
}

cg_node *byte_sum_condition(cg_node *n) {
  if (n->op != OP_JUMP_IF || !n->left) return nullptr;
  return byte_sums_in(&n->left) ? n : nullptr;
}

// The value of a comparison of v and k.
bool compare(int32_t op, int64_t v, int64_t k) {
  switch (op) {
    case OP_LT: return v < k;
    case OP_LE: return v <= k;
    case OP_GT: return v > k;
    case OP_GE: return v >= k;
    case OP_EQ: return v == k;
    default: return v != k;
  }
}

// A comparison of a conversion with an integer constant, either way round: the two
// operands, and whether the conversion is the left one.
bool conversion_against_const(cg_node *n, cg_node *&conv, cg_node *&k, bool &conv_left) {
  if (!is_relational(n->op)) return false;
  conv_left = n->left->op == OP_CONV && is_int_const(n->right);
  if (!conv_left && !(n->right->op == OP_CONV && is_int_const(n->left))) return false;
  conv = conv_left ? n->left : n->right;
  k = conv_left ? n->right : n->left;
  return true;
}

// A comparison of a widened value with a constant: outside the value's range the result
// is known; inside it the test is made on the narrow value.
cg_node *compare_widened(cg_node *n) {
  cg_node *conv, *k;
  bool conv_left;
  if (!conversion_against_const(n, conv, k, conv_left)) return nullptr;
  cg_node *a = conv->left;
  if (!is_integer_node(a) || !is_integer_node(conv) || node_size(a) >= node_size(conv)) return nullptr;
  arith_class ac = type_arith(a->type), uc = type_arith(conv->type);
  // Only then does the widened value keep the narrow value's number.
  if (!(ac == uc || ac == AC_UNSIGNED || ac == AC_BIT)) return nullptr;
  int64_t kv, min, max;
  if (!const_in_type(k, conv->type, &kv) || !type_range(a->type, &min, &max)) return nullptr;
  if (kv < min || kv > max) {
    bool value = conv_left ? compare(n->op, min, kv) : compare(n->op, kv, min);
    if (may_warn(n)) {
      pending_message = 764;
      message_once(ac == AC_UNSIGNED || ac == AC_BIT ? 765 : 766);
    }
    // The operand is still evaluated.
    cg_node *operand = conv_left ? n->left : n->right;
    if (conv_left) n->left = nullptr; else n->right = nullptr;
    cg_node *c = typed_const(value, n->type);
    c->flags |= NF_QUIET;
    move_comment(c, n);
    free_tree(n);
    if (has_side_effects(operand)) return build(OP_SEQ, operand, c);
    free_tree(operand);
    return c;
  }
  cg_node *narrow = take_left(conv);
  cg_node *nk = typed_const(kv, a->type);
  free_tree(k);
  if (conv_left) n->left = narrow, n->right = nk;
  else n->left = nk, n->right = narrow;
  tree_changed = true;
  return n;
}

// "(U)a op k" with U unsigned, a a narrower signed value and 0 <= k <= a's greatest
// value: a negative a is above k both as U and as the unsigned type of a's width, and any
// other a is the same number in both, so the test is made at a's width. The parser may
// write the widening as "(U)(S)a" with S the signed type of U's width.
cg_node *signed_against_small_const(cg_node *n) {
  cg_node *conv, *k;
  bool conv_left;
  if (!conversion_against_const(n, conv, k, conv_left)) return nullptr;
  if (!is_integer_node(conv) || type_arith(conv->type) != AC_UNSIGNED) return nullptr;
  cg_node *a = conv->left;
  if (a->op == OP_CONV && is_integer_node(a) && type_arith(a->type) == AC_SIGNED && node_size(a) == node_size(conv))
    a = a->left;
  if (!is_integer_node(a) || type_arith(a->type) != AC_SIGNED || node_size(a) == 0 || node_size(a) >= node_size(conv))
    return nullptr;
  int64_t kv, min, max;
  if (!const_in_type(k, conv->type, &kv) || !type_range(a->type, &min, &max) || kv < 0 || kv > max) return nullptr;
  cg_type *u = basic_type_by_size(node_size(a), AC_UNSIGNED);
  if (!u) return nullptr;
  cg_node *narrow = convert_folded(a == conv->left ? take_left(conv) : take_left(take_left(conv)), u);
  cg_node *nk = typed_const(kv, u);
  free_tree(k);
  if (conv_left) n->left = narrow, n->right = nk;
  else n->left = nk, n->right = narrow;
  tree_changed = true;
  return n;
}

// The narrowest type that holds every value of both a and b (integral types of two or
// fewer classes), or null: a signed type holds an unsigned one only when it is wider.
cg_type *type_holding_both(const cg_type *a, const cg_type *b) {
  arith_class ca = type_arith(a), cb = type_arith(b);
  int64_t sa = type_size(a), sb = type_size(b);
  if ((ca != AC_SIGNED && ca != AC_UNSIGNED) || (cb != AC_SIGNED && cb != AC_UNSIGNED) || sa <= 0 || sb <= 0) return nullptr;
  if (ca == cb) return basic_type_by_size(std::max(sa, sb), ca);
  int64_t signed_size = ca == AC_SIGNED ? sa : sb, unsigned_size = ca == AC_SIGNED ? sb : sa;
  return signed_size > unsigned_size ? basic_type_by_size(signed_size, AC_SIGNED) : nullptr;
}

// A widening that keeps the value: from an unsigned value, or from a signed one to a
// signed type.
bool keeps_value(const cg_node *conv) {
  if (conv->op != OP_CONV || !is_integer_node(conv) || !conv->left || !is_integer_node(conv->left)) return false;
  const cg_node *a = conv->left;
  if (node_size(a) == 0 || node_size(a) >= node_size(conv)) return false;
  arith_class from = type_arith(a->type), to = type_arith(conv->type);
  return from == AC_UNSIGNED || (from == AC_SIGNED && to == AC_SIGNED);
}

// "(L)a op (L)b" of two values that a narrower type holds both of is compared at that type.
cg_node *compare_at_common_width(cg_node *n) {
  if (!is_relational(n->op) || !keeps_value(n->left) || !keeps_value(n->right)) return nullptr;
  if (node_size(n->left) != node_size(n->right) || type_arith(n->left->type) != type_arith(n->right->type)) return nullptr;
  cg_type *w = type_holding_both(n->left->left->type, n->right->left->type);
  if (!w || type_size(w) >= node_size(n->left)) return nullptr;
  n->left = convert_folded(take_left(n->left), w);
  n->right = convert_folded(take_left(n->right), w);
  tree_changed = true;
  return n;
}

// Whether a floating constant keeps its value in the floating format of size bytes.
bool exact_in_float(double v, int64_t size) {
  return !std::isnan(v) && float_format_value(v, size) == v;
}

// "(F)a op k" with a floating a widened to F: against a constant that a's format holds
// (0 always) the test is made on a as it is. Against one it does not hold, a never equals
// it.
cg_node *float_compare_narrow(cg_node *n) {
  if (!is_relational(n->op)) return nullptr;
  cg_node *conv = n->left, *k = n->right;
  if (conv->op != OP_CONV || !is_floating(conv->type) || !conv->left || !is_floating(conv->left->type)) return nullptr;
  cg_node *a = conv->left;
  int64_t sa = node_size(a), sF = node_size(conv);
  if (sa <= 0 || sa > sF) return nullptr;
  double v;
  if (k->op == OP_FCONST) v = k->fvalue;
  else if (is_int_const(k) && k->value == 0) v = 0;
  else return nullptr;
  if (sa < sF && v != 0 && !(sF <= 4 && exact_in_float(v, sa))) {
    if (sF > 4 || (n->op != OP_EQ && n->op != OP_NE)) return nullptr;
    if (may_warn(n)) pending_message = 764;
    return replace_by_const(n, n->op == OP_NE ? 1 : 0);
  }
  n->left = take_left(conv);
  free_tree(k);
  n->right = make_fconst(v);
  n->right->type = strip_qualifiers(n->left->type);
  tree_changed = true;
  return n;
}

// "x++ == k" tests the new value against k + 1. Only equality keeps its truth when the
// new value wraps around, and then at the width of x: a bit-field wraps at its own.
cg_node *increment_in_test(cg_node *n) {
  if (n->op != OP_EQ && n->op != OP_NE) return nullptr;
  cg_node *x = n->left;
  if ((x->op != OP_POSTINC && x->op != OP_POSTDEC) || !is_int_const(x->right) || !is_int_const(n->right) ||
      !is_integer_node(x))
    return nullptr;
  int64_t c = const_of(x->right), k;
  if (!const_in_type(n->right, x->type, &k)) return nullptr;
  int64_t moved = x->op == OP_POSTINC ? k + c : k - c;
  const cg_node *field = x->left;
  if (field && field->op == OP_BITFIELD) {
    if (!field->member) return nullptr;
    int32_t width = field->member->rare().bit_width;
    if (width <= 0 || width >= 32) return nullptr;
    int64_t span = int64_t{1} << width;
    int64_t low = type_arith(field->type) == AC_SIGNED ? -span / 2 : 0;
    // a constant the field never holds leaves the test to the code rules
    if (k < low || k >= low + span) return nullptr;
    moved = ((moved - low) % span + span) % span + low;
  }
  x->op = x->op == OP_POSTINC ? OP_ASG_ADD : OP_ASG_SUB;
  free_tree(n->right);
  n->right = typed_const(moved, x->type);
  tree_changed = true;
  return n;
}

// A bit value against a constant.
cg_node *bit_against_const(cg_node *n) {
  if ((n->op != OP_EQ && n->op != OP_NE) || type_arith(n->left->type) != AC_BIT || !is_int_const(n->right))
    return nullptr;
  int64_t k = n->right->value;
  bool eq = n->op == OP_EQ;
  if (k != 0 && k != 1) {
    if (may_warn(n)) pending_message = 765;
    return replace_by_const(n, eq ? 0 : 1);
  }
  cg_node *b = take_left(n);
  tree_changed = true;
  if ((k == 1) == eq) return b;
  return build(OP_NOT, b);
}

void relink_arms(cg_node *n) {
  if (n->op == OP_COLON && n->left && n->right) {
    n->left->partner = n->right;
    n->right->partner = n->left;
  }
}

bool foldable(const cg_node *n) {
  uint32_t k = arity(n->op);
  if (k != D_UNARY && k != D_BINARY) return false;
  bool lc = n->left && (n->left->op == OP_CONST || n->left->op == OP_FCONST);
  if (n->op == OP_CONV) return lc;
  bool rc = k == D_UNARY || (n->right && (n->right->op == OP_CONST || n->right->op == OP_FCONST));
  return lc && rc && !(dope[n->op] & (D_SIDE_EFFECT | D_CONTROL));
}

// A one-byte pointer moved in place by a wider number (p += k, p -= w): it holds the low
// byte of an address in one 256-byte part of its memory, where the objects it reaches
// lie, so the low byte of the offset is the whole move.
cg_node *narrow_pointer_offset(cg_node *n) {
  if (n->op != OP_ASG_ADD && n->op != OP_ASG_SUB) return nullptr;
  cg_node *r = n->right;
  if (!is_pointer_node(n) || node_size(n) != 1 || !is_integer_node(r) || node_size(r) <= 1) return nullptr;
  int arith = type_arith(r->type) == AC_SIGNED ? AC_SIGNED : AC_UNSIGNED;
  n->right = convert_folded(r, byte_type(arith));
  tree_changed = true;
  return n;
}

// On QEL12 a one-byte pointer moved by an index times an element size that is not a
// power of two (p + i * n for p[i]), and the address of an element or member of an
// object of fewer than 256 bytes (&a + i * n for a[i].m), which a valid index keeps
// below 256, take the product worked out in bytes (not through the 16-bit
// multiplication) and added as an unsigned byte.
cg_node *byte_index_product(cg_node *n) {
  if (chip_params.family != FAMILY_QEL12 || n->op != OP_ADD || !is_pointer_node(n)) return nullptr;
  cg_node *r = n->right;
  if (!r || r->op != OP_MUL || !is_integer_node(r) || node_size(r) <= 1) return nullptr;
  // an index times three is two adds in the index rules: cheaper than either helper
  if (is_int_const(r->right) && const_of(r->right) == 3) return nullptr;
  const cg_node *a = n->left;
  if (node_size(n) != 1) {
    if (!a || a->op != OP_ADDR || !a->left || a->left->op != OP_ID) return nullptr;
    int64_t bytes = type_size(a->left->type);
    if (bytes <= 0 || bytes >= 256) return nullptr;
  }
  n->right = convert_folded(convert_folded(r, type_uchar), r->type);
  tree_changed = true;
  return n;
}

typedef cg_node *(*step_fn)(cg_node *n);
// The object at a fixed data address that "*(T *)k" reads or writes: one per address and
// size, an absolute object like those the program declares at an address, so that the
// rules name it as they name those, and the memory it takes is kept from other objects.
// Its uses give it their own types.
cg_symbol *object_at(uint32_t address, cg_type *t) {
  char name[48];
  snprintf(name, sizeof name, "__at_%lX_%lu", static_cast<unsigned long>(address),
           static_cast<unsigned long>(type_size(t)));
  static std::map<std::string, cg_symbol *> made;
  cg_symbol *&s = made[name];
  if (s) return s;
  s = cg_new_symbol();
  s->name = s->key_name = name;
  s->cls = CL_OBJECT;
  s->storage = SK_STATIC;
  s->type = t;
  s->flags |= SF_ABSOLUTE | SF_MADE_UP;
  s->address = address;
  s->reg_size = small_symbol_size(s);
  declared_objects.push_back(s);
  note_asm_name(s);
  return s;
}

// Whether an object that the program declares at an address takes any of n bytes at a:
// its own name reaches them (&a[2] made constant).
bool declared_object_at(uint32_t a, int64_t n) {
  for (const cg_symbol *s : declared_objects) {
    if (!(s->flags & SF_ABSOLUTE) || (s->flags & SF_MADE_UP) || s->cls != CL_OBJECT || is_function_type(s->type))
      continue;
    int64_t size = std::max<int64_t>(type_size(s->type), 1);
    if (s->address < a + n && a < s->address + size) return true;
  }
  return false;
}

// "*(T *)k" with k not 0 and no object behind k: the object at k. Constant data lives in
// program memory, which such an object cannot name; a bit has no byte address.
cg_node *object_at_address(cg_node *n) {
  if (n->op != OP_DEREF || !is_int_const(n->left) || n->left->value == 0) return nullptr;
  cg_type *t = n->type;
  if (!t || is_function_type(t) || type_size(t) <= 0 || type_arith(t) == AC_BIT || (type_qualifiers(t) & Q_CONST))
    return nullptr;
  if (!is_pointer_type(n->left->type) || (n->left->ptr && ptr_has_targets(n->left->ptr))) return nullptr;
  if (declared_object_at(static_cast<uint32_t>(n->left->value), type_size(t))) return nullptr;
  cg_node *id = make_ident(object_at(static_cast<uint32_t>(n->left->value), t));
  id->type = t;
  move_comment(id, n);
  free_tree(n);
  tree_changed = true;
  return id;
}


cg_node *zero_right(cg_node *n) {
  if ((n->op == OP_ADD || n->op == OP_SUB) && is_zero_leaf(n->right) && !is_pointer_type(n->right->type))
    return take_left_as_node(n);
  return nullptr;
}

cg_node *complement_plus_one(cg_node *n) {
  if (n->op == OP_ADD && n->left->op == OP_COMPL && is_int_const(n->right) && n->right->value == 1 &&
      is_integer_node(n)) {
    cg_node *a = take_left(n->left);
    n->left = nullptr;
    cg_type *t = n->type;
    free_tree(n);
    cg_node *r = build(OP_NEG, a);
    r->type = t;
    return r;
  }
  return nullptr;
}

cg_node *order_step(cg_node *n) {
  if (!(dope[n->op] & D_COMMUTATIVE)) return nullptr;
  cg_node *r = order_operands(n);
  return r == n ? nullptr : r;
}

cg_node *sum_step(cg_node *n) {
  if (n->op != OP_ADD && n->op != OP_SUB) return nullptr;
  cg_node *r = normalise_sum(n);
  if (r != n) return r;
  // A sum left as it was is folded all the same, as a rebuilt one is: a + -b goes back to
  // a - b, which the rules take as one subtraction rather than a negation and an addition.
  bool negated_operand = (n->left && n->left->op == OP_NEG) || (n->right && n->right->op == OP_NEG);
  if (n->op != OP_ADD || !negated_operand || is_pointer_node(n)) return nullptr;
  tree_changed = true;
  return fold_tree(n);
}

// The steps in their order; a step that gives a node ends the visit.
const step_fn steps[] = {object_at_address,      zero_right,           complement_plus_one,
                         hoist_sequence,         order_step,           shift_count_range,
                         mask_bitfield_operand,  narrow_over_conversions, narrow_by_left,
                         narrow_divisor,         narrow_pointer_offset, byte_index_product,
                         merge_shifts,           and_of_narrow_unsigned, shift_in_narrow_type,
                         float_compare_narrow,   high_byte_comparison, byte_comparison,      compare_widened,
                         byte_sum_condition,     signed_against_small_const, increment_in_test,
                         bit_against_const,      compare_at_common_width, sum_step};

}  // namespace

cg_node *optimise_tree_cb(void *, cg_node *n, bool, bool, bool) {
  relink_arms(n);
  if (foldable(n)) {
    cg_node *f = fold_tree(n);
    if (f != n) return f;
  }
  for (step_fn step : steps) {
    uint32_t k = arity(n->op);
    if (k == D_BINARY && (!n->left || !n->right)) return n;
    if (k == D_UNARY && !n->left) return n;
    if (cg_node *r = step(n)) return r;
  }
  return apply_operator_rules(n);
}

namespace {

// The label a case list sends a value to: the case of that value, else the default (the
// last entry). Null when the list has another shape.
cg_node **case_label(cg_node **list, int64_t value, const cg_type *t) {
  cg_node *n = *list;
  if (!n) return nullptr;
  if (n->op == OP_CONST) return list;
  if (n->op != OP_COMMA || !n->left || n->left->op != OP_JUMP_IF) return nullptr;
  cg_node *c = n->left;
  if (!is_int_const(c->left) || !c->right || c->right->op != OP_CONST) return nullptr;
  if (reduce_to_type(c->left->value, t) == value) return &c->right;
  return case_label(&n->right, value, t);
}

// A switch on a value known here (the per-function pass found it constant) jumps
// straight to its case.
cg_node *constant_switch(cg_node *tree) {
  const cg_type *t = tree->left->type;
  cg_node **label = case_label(&tree->right, reduce_to_type(tree->left->value, t), t);
  if (!label) return tree;
  cg_node *jump = make_binary(OP_JUMP, *label);
  *label = nullptr;
  jump->type = type_void;
  move_comment(jump, tree);
  free_tree(tree);
  return jump;
}

}  // namespace

cg_node *simplify_tree(cg_node *tree) {
  last_simplify_rounds = 0;
  last_simplify_hit_limit = false;
  if (!tree) return nullptr;
  pending_message = 0;
  std::string comment = std::move(tree->comment);
  tree->comment.clear();
  tree = walk_tree(WALK_POST, nullptr, tree, pre_simplify_cb, false, false, true);
  for (int32_t round = 1;; round++) {
    set_current_line(tree);
    tree_changed = false;
    tree = walk_tree(WALK_POST, nullptr, tree, optimise_tree_cb, false, false, true);
    last_simplify_rounds = round;
    if (!tree_changed || !tree) break;
    if (round == SIMPLIFY_ROUNDS) {
      last_simplify_hit_limit = true;
      break;
    }
  }
  if (last_simplify_hit_limit) {
    // Still changing: the tree is good as it stands, only not as cheap as it may be.
    last_simplify_hit_limit = true;
    message_once(769, static_cast<int>(SIMPLIFY_ROUNDS));
  }
  if (pending_message && !library_function()) message_once(pending_message);
  if (tree && tree->op == OP_JUMP_IF && is_int_const(tree->left)) {
    if (!(tree->flags & NF_QUIET) && !library_function()) message_once(757);
    if (tree->left->value == 0) {
      tree = take_left(tree);
    } else {
      tree->op = OP_JUMP;
      free_tree(tree->left);
      tree->left = tree->right;
      tree->right = nullptr;
    }
  }
  if (tree && tree->op == OP_SWITCH && is_int_const(tree->left)) tree = constant_switch(tree);
  if (tree && tree->op == OP_ASSIGN && tree->left->op == OP_BITFIELD && is_int_const(tree->right)) {
    uint32_t mask = bitfield_mask(tree->left, false);
    if (static_cast<uint32_t>(tree->right->value) == mask) tree->op = OP_ASG_OR;
    else if (tree->right->value == 0) tree->op = OP_ASG_AND;
  }
  if (tree && !comment.empty()) tree->comment = comment + tree->comment;
  return tree;
}
