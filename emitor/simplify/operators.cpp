// The rules of single operators, the last step of every visit of the simplifier.
#include <algorithm>
#include <iterator>
#include <utility>

#include "alert.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "regions.h"
#include "settings.h"
#include "simplify_parts.h"

namespace {

bool is_bit(const cg_node *n) { return type_arith(n->type) == AC_BIT; }

// A conversion of a bit value.
bool widened_bit(const cg_node *n) { return n->op == OP_CONV && is_bit(n->left); }

int64_t mask_of(const cg_node *n) { return static_cast<int64_t>(node_mask(n)); }

// Bits of the node's value (the bit type has one).
int64_t width_of(const cg_node *n) { return is_bit(n) ? 1 : 8 * node_size(n); }

// x's constant operand read in x's width.
bool right_const(const cg_node *n, int64_t *k) { return const_in_type(n->right, n->left->type, k); }

cg_node *become(cg_node *n, int32_t op) {
  n->op = op;
  tree_changed = true;
  return n;
}

void set_right_const(cg_node *n, int64_t v, cg_type *t) {
  free_tree(n->right);
  n->right = typed_const(v, t);
  tree_changed = true;
}

// ---- comparisons ----

cg_node *swap_to(cg_node *n, int32_t op) {
  std::swap(n->left, n->right);
  return become(n, op);
}

// The known outcome of a test against the end of the operand's range.
cg_node *known_test(cg_node *n, bool value, int32_t pending) {
  if (may_warn(n)) pending_message = pending;
  cg_node *c = replace_by_const(n, value);
  c->flags |= NF_QUIET;
  return c;
}

bool range_of(const cg_node *x, int64_t *min, int64_t *max) {
  if (is_pointer_type(x->type)) {
    *min = 0;
    *max = static_cast<int64_t>(node_mask(x));
    return true;
  }
  return is_integer_node(x) && type_range(x->type, min, max);
}

bool is_enum_node(const cg_node *x) {
  cg_type *t = strip_qualifiers(x->type);
  return t && t->kind == TK_ENUM;
}

int32_t range_message(const cg_node *x) { return type_arith(x->type) == AC_SIGNED ? 766 : 765; }

// "<" and ">=": constants on the right, and the ends of the operand's range.
// Pointers compared have one size, as the rules take them. A RAM object's address (&x,
// &x + k) compared with a data pointer of another size takes the pointer's size, as it
// does when it is assigned to it: the pointer holds such addresses in its own form.
static bool is_object_address(const cg_node *a) {
  if (a->op == OP_ADD && is_int_const(a->right) && !is_pointer_type(a->right->type)) a = a->left;
  return a->op == OP_ADDR && a->left && a->left->op == OP_ID && a->left->sym;
}

static bool is_ram_address(const cg_node *a) {
  if (!is_object_address(a)) return false;
  if (a->op == OP_ADD) a = a->left;
  const cg_type *t = a->left->sym->type;
  return !is_function_type(t) && !(type_qualifiers(t) & Q_CONST);
}

// A cast from one data pointer type to another: what it points to means nothing to a
// comparison of addresses, but the cast's declared width would hide the pointer's own.
static bool data_pointer_cast(const cg_node *c) {
  return c && c->op == OP_CONV && c->left && is_pointer_type(c->type) && is_pointer_type(c->left->type) &&
         !is_function_type(strip_qualifiers(type_target(c->type))) &&
         !is_function_type(strip_qualifiers(type_target(c->left->type)));
}

static void compare_at_pointer_size(cg_node *n) {
  if (!n->left || !n->right || !is_pointer_type(n->left->type) || !is_pointer_type(n->right->type)) return;
  // Casts go where the operands then have one width, or where one of them is a RAM
  // address, which takes the other's (not where a conversion would be made again).
  cg_node *bare[2] = {n->left, n->right};
  for (cg_node *&b : bare)
    while (data_pointer_cast(b)) b = b->left;
  if ((bare[0] != n->left || bare[1] != n->right) &&
      (node_size(bare[0]) == node_size(bare[1]) || is_ram_address(bare[0]) || is_ram_address(bare[1]))) {
    for (cg_node **side : {&n->left, &n->right})
      while (data_pointer_cast(*side)) *side = take_left(*side);
    tree_changed = true;
  }
  cg_node *l = n->left, *r = n->right;
  if (node_size(l) == node_size(r)) return;
  cg_node *a = is_ram_address(l) ? l : is_ram_address(r) ? r : nullptr;
  cg_node *p = a == l ? r : l;
  if (a && !is_ram_address(p)) {
    a->type = p->type;
    if (a->op == OP_ADD) a->left->type = p->type;
  } else if (is_object_address(l) || is_object_address(r)) {
    return;  // a constant table's address: the rules take it against its pointers
  } else if (node_size(l) < node_size(r)) {
    // two pointer values (a RAM pointer against one that may reach program memory):
    // the narrower one converted to the wider form, as an assignment would
    n->left = convert_to_type(l, r->type);
  } else {
    n->right = convert_to_type(r, l->type);
  }
  tree_changed = true;
}

// An object's address below a pointer's value, A < p, is p >= A + 1 (and A >= p is
// p < A + 1): the rules of words read the value from memory on the left and take an
// address on the right as a constant. The address is the object's or one past it, so
// A + 1 does not wrap round.
static cg_node *address_to_the_right(cg_node *n, bool lt) {
  cg_node *a = n->left;
  n->left = n->right;
  if (a->op == OP_ADD) {
    set_right_const(a, const_of(a->right) + 1, a->right->type);
  } else {
    cg_type *t = a->type;
    a = make_binary(OP_ADD, a, typed_const(1, type_offset));
    a->type = t;
  }
  n->right = a;
  return become(n, lt ? OP_GE : OP_LT);
}

static bool address_below_pointer_word(const cg_node *n) {
  return is_pointer_type(n->left->type) && is_object_address(n->left) && node_size(n->left) >= 2 &&
         !is_object_address(n->right) && !is_int_const(n->right);
}

cg_node *less_rules(cg_node *n) {
  bool lt = n->op == OP_LT;
  compare_at_pointer_size(n);
  if (address_below_pointer_word(n)) return address_to_the_right(n, lt);
  if (is_int_const(n->left) && !is_int_const(n->right)) {
    int64_t k, min, max;
    cg_node *x = n->right;
    if (!range_of(x, &min, &max) || !const_in_type(n->left, x->type, &k)) return n;
    // k < x is x >= k+1 only while k+1 is a value of x's type; at the maximum it is never true.
    if (k == max) {
      std::swap(n->left, n->right);
      return known_test(n, !lt, range_message(x));
    }
    free_tree(n->left);
    n->left = x;
    n->right = typed_const(k + 1, x->type);
    return become(n, lt ? OP_GE : OP_LT);
  }
  cg_node *x = n->left;
  int64_t k, min, max;
  if (!range_of(x, &min, &max) || !right_const(n, &k)) return n;
  bool unsigned_x = min == 0;
  if (unsigned_x) {
    if (k == 0) {
      if (may_warn(n) && !is_enum_node(x) && n->right->type == x->type) pending_message = 765;
      cg_node *c = replace_by_const(n, !lt);
      c->flags |= NF_QUIET;
      return c;
    }
    if (k == max) return become(n, lt ? OP_NE : OP_EQ);
    if (k == 1) {
      set_right_const(n, 0, x->type);
      return become(n, lt ? OP_EQ : OP_NE);
    }
    return n;
  }
  if (k == min) return known_test(n, !lt, 766);
  if (k == max) return become(n, lt ? OP_NE : OP_EQ);
  return n;
}

// "<=" and ">" go: into "<" and ">=" with the bound moved by one where the bound is not
// an end of the range, and into a known result or an equality test where it is.
cg_node *less_equal_rules(cg_node *n) {
  bool le = n->op == OP_LE;
  compare_at_pointer_size(n);
  if (is_int_const(n->left) && !is_int_const(n->right)) return swap_to(n, le ? OP_GE : OP_LT);
  if (!is_int_const(n->right)) return swap_to(n, le ? OP_GE : OP_LT);
  cg_node *x = n->left;
  int64_t k, min, max;
  if (!range_of(x, &min, &max) || !right_const(n, &k)) return n;
  if (k == max) {
    if (min == 0 && k == 0) return become(n, le ? OP_EQ : OP_NE);  // a bit value against 0
    return known_test(n, le, range_message(x));
  }
  if (k == min) return become(n, le ? OP_EQ : OP_NE);
  set_right_const(n, k + 1, x->type);
  return become(n, le ? OP_LT : OP_GE);
}

bool is_address_of_object(const cg_node *n) { return n->op == OP_ADDR && n->left && n->left->op == OP_ID; }

// An object's address, moved by a constant within it or cast to another pointer type:
// the object and the offset.
bool place_in_object(const cg_node *n, const cg_symbol **object, int64_t *offset) {
  while (n->op == OP_CONV && n->left && is_pointer_type(n->type) && is_pointer_type(n->left->type)) n = n->left;
  *offset = 0;
  if (n->op == OP_ADD && n->right && is_int_const(n->right) && is_pointer_type(n->type)) {
    *offset = const_of(n->right);
    n = n->left;
  }
  if (!is_address_of_object(n)) return false;
  *object = n->left->sym;
  return true;
}

cg_node *equality_rules(cg_node *n) {
  bool eq = n->op == OP_EQ;
  compare_at_pointer_size(n);
  // A truth against a number that is not a constant (a held value): the truth is made
  // a number of that width, as C compares them.
  for (cg_node **side : {&n->left, &n->right}) {
    cg_node *other = side == &n->left ? n->right : n->left;
    if (is_bit(*side) && is_integer_node(other) && !is_bit(other) && !is_int_const(other) && node_size(other) >= 1) {
      *side = convert_to_type(*side, other->type);
      tree_changed = true;
    }
  }
  cg_node *l = n->left, *r = n->right;
  if (is_int_const(l) && is_address_of_object(r)) {
    std::swap(n->left, n->right);
    std::swap(l, r);
  }
  // an address against a pointer's value: the value goes left, where the rules of words
  // read it from memory, as a number goes right
  if (is_pointer_type(l->type) && is_object_address(l) && !is_object_address(r) && !is_int_const(r)) {
    std::swap(n->left, n->right);
    std::swap(l, r);
    tree_changed = true;
  }
  if (is_int_const(r) && r->value == 0) {
    // an object's address, moved within it or cast to another pointer type, is null only
    // for an object placed at 0 itself
    const cg_node *a = l;
    while (a->op == OP_CONV && a->left && is_pointer_type(a->type) && is_pointer_type(a->left->type)) a = a->left;
    int64_t offset = 0;
    if (a->op == OP_ADD && is_int_const(a->right) && is_pointer_type(a->type)) offset = const_of(a->right), a = a->left;
    if (a->op == OP_ADDR && a->left && a->left->op == OP_ID && offset >= 0) {
      cg_symbol *s = a->left->sym;
      bool at_zero = (s->flags & SF_ABSOLUTE) && s->address == 0 && offset == 0;
      return replace_by_const(n, eq == at_zero);
    }
  }
  // Two objects of the program's own lie apart; one object is at one address. A place
  // just past an object's end may be where another begins: that one stays a comparison.
  const cg_symbol *a, *b;
  int64_t at_a, at_b;
  if (place_in_object(l, &a, &at_a) && place_in_object(r, &b, &at_b) && !has_side_effects(n)) {
    if (a == b) return replace_by_const(n, eq == (at_a == at_b));
    bool inside = at_a >= 0 && at_a < type_size(a->type) && at_b >= 0 && at_b < type_size(b->type);
    if (inside && !(a->flags & SF_ABSOLUTE) && !(b->flags & SF_ABSOLUTE)) return replace_by_const(n, !eq);
  }
  if (l->op == OP_COMPL && is_int_const(r) && is_integer_node(l) && node_size(l) == node_size(r)) {
    n->left = take_left_as_node(l);
    r->value = ~r->value;
    r->value = stored_value(reduce_to_type(r->value, r->type));
    tree_changed = true;
    return n;
  }
  if (is_bit(l) && is_int_const(r)) {
    int32_t k = r->value;
    if (k != 0 && k != 1) {
      if (may_warn(n)) pending_message = 765;
      return replace_by_const(n, !eq);
    }
    cg_node *b = take_left(n);
    tree_changed = true;
    return (k == 1) == eq ? b : build(OP_NOT, b);
  }
  if (l->op == OP_BITFIELD && l->member && l->member->rare().bit_width == 1 && is_int_const(r)) {
    if (r->value > 1) {
      message_once(754);
      return replace_by_const(n, !eq);
    }
    if (r->value == 1) {
      r->value = 0;
      return become(n, eq ? OP_NE : OP_EQ);
    }
  }
  if (l->op == OP_AND && is_int_const(l->right) && is_int_const(r) && r->value == l->right->value &&
      is_single_bit(static_cast<uint32_t>(r->value) & node_mask(l))) {
    r->value = 0;
    return become(n, eq ? OP_NE : OP_EQ);
  }
  return n;
}

// ---- arithmetic ----

// "&", and the zero and mask cases of the operators that share them.
// "(T)a op (T)b" over two widened bits becomes "(T)(a logical b)": the bit operation
// on the bits themselves, widened once. The program wrote a bitwise operator: a constant
// operand of the logical one it becomes is no reason for message 750 (b = k >> 1 & 1
// with a bit b narrows "& 1" to a bit "&& 1").
static cg_node *logical_of_bits(cg_node *n, int32_t logical) {
  cg_type *t = n->type;
  cg_node *a = take_left(n->left), *b = take_left(n->right);
  n->left = n->right = nullptr;
  move_comment(a, n);
  free_node(n);
  cg_node *x = build(logical, a, b);
  if (x->op == logical) x->flags |= NF_QUIET;
  return build(OP_CONV, x, make_type_leaf(t));
}

static cg_node *logical_of_bitwise(cg_node *n, int32_t logical) {
  n->flags |= NF_QUIET;
  return become(n, logical);
}

cg_node *and_rules(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  if (has_side_effects(r)) return n;
  if (n->op == OP_AND && is_bit(n) && is_bit(l) && is_bit(r)) return logical_of_bitwise(n, OP_LAND);
  if (n->op == OP_AND && widened_bit(l) && widened_bit(r)) return logical_of_bits(n, OP_LAND);
  if (!is_int_const(r) || !is_integer_node(l)) return n;
  if (r->value == 0) {
    switch (n->op) {
      case OP_MOD: case OP_DIV: case OP_ASG_MOD: case OP_ASG_DIV:
        message_once(755);
        return n;
      case OP_AND:
        return replace_by_const(n, 0);
      case OP_ASG_AND: case OP_ASG_MUL:
        return become(n, OP_ASSIGN);
      default:
        return n;
    }
  }
  if (n->op != OP_AND && n->op != OP_ASG_AND) return n;
  uint32_t mask = node_mask(l), v = static_cast<uint32_t>(r->value);
  if (v & ~mask & (node_size(r) >= 4 ? ~0u : node_mask(r))) {
    r->value = stored_value(reduce_to_type(v & mask, r->type));
    tree_changed = true;
  }
  if ((static_cast<uint32_t>(r->value) & mask) == mask && node_size(l) == node_size(n))
    return n->op == OP_AND ? take_left_as_node(n) : n;
  if (n->op == OP_AND && widened_bit(l) && (r->value & 1) == 0) return replace_by_const(n, 0);
  return n;
}

cg_node *remainder_rules(cg_node *n) {
  cg_node *r = strength_reduce(n);
  return and_rules(r);
}

cg_node *divide_rules(cg_node *n) {
  int64_t k;
  if (is_integer_node(n->left) && right_const(n, &k) && k == 1) {
    if (n->op == OP_DIV) return drop_operation(n);
    cg_node *x = copy_tree(n->left);
    free_tree(n);
    return x;
  }
  strength_reduce(n);
  return and_rules(n);
}

cg_node *multiply_rules(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  if (n->op == OP_ASG_MUL) {
    int64_t k;
    if (is_integer_node(l) && right_const(n, &k) && k == 1) {
      cg_node *x = copy_tree(l);
      free_tree(n);
      return x;
    }
    strength_reduce(n);
    return n->op == OP_ASG_MUL ? and_rules(n) : n;
  }
  if (!is_integer_node(n)) return n;
  if (type_arith(n->type) == AC_UNSIGNED && node_size(n) > 2 && l->op == OP_CONV && r->op == OP_CONV &&
      node_size(l->left) == 1 && node_size(r->left) == 1 && type_arith(l->left->type) == AC_UNSIGNED &&
      type_arith(r->left->type) == AC_UNSIGNED) {
    // The product of two bytes fits two bytes.
    cg_type *t = n->type;
    cg_node *a = convert_to_type(take_left(l), type_uint), *b = convert_to_type(take_left(r), type_uint);
    n->left = n->right = nullptr;
    move_comment(a, n);
    free_node(n);
    return build(OP_CONV, build(OP_MUL, a, b), make_type_leaf(t));
  }
  if (is_int_const(r)) {
    int64_t k = const_of(r);
    if (k < 0 && k != INT32_MIN && is_single_bit(static_cast<uint32_t>(-k)) && type_arith(n->type) == AC_SIGNED) {
      cg_type *t = n->type;
      int32_t p = ilog2(static_cast<uint32_t>(-k));
      cg_node *x = take_left(n);
      cg_node *shifted = build(OP_SHL, x, typed_const(p, type_uchar));
      shifted->type = t;
      cg_node *neg = build(OP_NEG, shifted);
      neg->type = t;
      return neg;
    }
    strength_reduce(n);
    if (n->op == OP_MUL) return and_rules(n);
  }
  return n;
}

// The address of a constant table (in program memory unless a register holds it).
static bool constant_table_address(const cg_node *a) {
  const cg_node *x = a->left;
  return x && x->op == OP_ID && x->sym && in_program_memory(x->sym);
}

// A pointer (not an address) that may reach program memory, on the families that read
// a table through an index in W.
static bool reads_tables_by_index(const cg_node *q) {
  return chip_params.family != FAMILY_QEL14E && q->op != OP_ADDR && is_pointer_node(q) && q->ptr &&
         (q->ptr->flags & PC_ROM);
}

// The 14-bit families read a byte of a two-dimensional constant table at a row and a
// byte column by rules of their own, in fewer words than through one index.
static bool byte_cell_rules_fit(const cg_node *n, const cg_node *column) {
  return chip_params.family != FAMILY_QEL12 && type_size(strip_qualifiers(n->type)->target) == 1 &&
         column->op == OP_CONV && column->left && node_size(column->left) == 1;
}

// n = (x + i) + y becomes x + (i + y), the sum as wide as i: y, or in its place the
// given addend (n's right operand is then freed).
static cg_node *into_index(cg_node *n, cg_node *addend) {
  cg_node *l = n->left;
  if (addend) {
    free_tree(n->right);
    n->right = addend;
  }
  cg_node *index = build(OP_ADD, l->right, n->right);
  index->type = l->right->type;
  l->right = nullptr;
  n->left = take_left(l);
  n->right = index;
  tree_changed = true;
  return n;
}

// -(a + b) in n's type, in place of n (whose operands a and b were taken).
static cg_node *negated_sum(cg_node *n, cg_node *a, cg_node *b) {
  cg_type *t = n->type;
  n->left = n->right = nullptr;
  move_comment(a, n);
  free_node(n);
  cg_node *neg = build(OP_NEG, build(OP_ADD, a, b));
  neg->type = t;
  return neg;
}

cg_node *add_rules(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  if (is_bit(n) && is_bit(l) && is_bit(r)) return become(n, OP_XOR);
  if (is_integer_node(n) && l->op == OP_ID && r->op == OP_ID && l->sym == r->sym && node_size(l) == node_size(n) &&
      node_size(r) == node_size(n)) {
    free_tree(n->right);
    n->right = typed_const(2, n->type);
    n->op = OP_MUL;
    tree_changed = true;
    return strength_reduce(n);
  }
  if (is_integer_node(n) && l->op == OP_NEG && is_int_const(r) && node_size(l) == node_size(n) &&
      (static_cast<uint32_t>(r->value) & node_mask(n)) == node_mask(n)) {
    // -x + all ones is ~x
    cg_node *x = take_left(l);
    n->left = nullptr;
    cg_type *t = n->type;
    free_tree(n);
    cg_node *c = build(OP_COMPL, x);
    c->type = t;
    return c;
  }
  if (is_pointer_type(n->type) && l->op == OP_ADD && is_pointer_type(l->type) && is_int_const(l->right) &&
      is_int_const(r) && node_size(l) <= node_size(n) && !is_pointer_type(l->right->type) &&
      !is_pointer_type(r->type)) {
    // (p + c1) + c2 is p + (c1 + c2): a member of a nested structure reached through a
    // pointer (s->data.stamp) gives one offset, as the rules of pointer plus constant take it;
    // the address of an array member may be wider than the structure's one-byte pointer,
    // and the offset stays within the structure
    int64_t sum = const_of(l->right) + const_of(r);
    cg_type *t = node_size(l->right) > node_size(r) ? l->right->type : r->type;
    if (reduce_to_type(sum, t) == sum) {
      n->left = take_left(l);
      free_tree(r);
      n->right = typed_const(sum, t);
      tree_changed = true;
      return n;
    }
  }
  if (is_pointer_type(n->type) && l->op == OP_ADD && is_pointer_type(l->type) && is_int_const(l->right) &&
      const_of(l->right) > 0 && l->left->op != OP_ADDR && !is_int_const(l->left) && is_integer_node(r) &&
      !is_int_const(r) && !has_side_effects(r) && node_size(r) >= node_size(n)) {
    // (p + c) + i is p + (i + c): an element of an array member at a variable index
    // through a pointer to the structure (s->cal.trim[k]) is the pointer plus one index,
    // as the rules of pointer plus index take it; the element lies within the structure.
    // The index is as wide as the pointer, so that adding c to it first wraps as the
    // address would.
    cg_node *c = l->right;
    l->right = nullptr;
    n->left = take_left(l);
    cg_node *index = build(OP_ADD, r, typed_const(const_of(c), r->type));
    index->type = r->type;
    free_tree(c);
    n->right = index;
    tree_changed = true;
    return n;
  }
  if (is_pointer_type(n->type) && l->op == OP_ADD && l->left->op == OP_ADDR && constant_table_address(l->left) &&
      is_integer_node(l->right) && !is_int_const(l->right) && node_size(l->right) >= node_size(n) &&
      is_int_const(r) && const_of(r) > 0) {
    // (&t + i) + c is &t + (i + c): a member of an element of a constant table of
    // structures at a variable index (t[i].name) is the table plus one index, as the
    // rules of program memory reads take it.
    return into_index(n, typed_const(const_of(r), l->right->type));
  }
  if (is_pointer_type(n->type) && l->op == OP_ADD && l->left->op == OP_ADDR && constant_table_address(l->left) &&
      is_integer_node(l->right) && !is_int_const(l->right) && node_size(l->right) >= node_size(n) &&
      is_integer_node(r) && !is_int_const(r) && !has_side_effects(r) && node_size(r) == node_size(l->right) &&
      !byte_cell_rules_fit(n, r)) {
    // (&t + i) + j is &t + (i + j): an element of a two-dimensional constant table at a
    // variable row and column (t[i][j]) is the table plus one index, as above.
    return into_index(n, nullptr);
  }
  if (is_pointer_type(n->type) && l->op == OP_ADD && reads_tables_by_index(l->left) && is_integer_node(l->right) &&
      !is_int_const(l->right) && node_size(l->right) >= node_size(n) && is_int_const(r)) {
    // (q + i) + c is q + (i + c) for a pointer variable into program memory (*(s + k + 1)),
    // as for a table's address above: the rules of table reads take one index. The
    // enhanced family adds c to FSR0 itself.
    return into_index(n, typed_const(const_of(r), l->right->type));
  }
  if (l->op == OP_NEG && r->op == OP_NEG && is_integer_node(n))
    // -a + -b is -(a + b)
    return negated_sum(n, take_left(l), take_left(r));
  return n;
}

// p - i is p + (-i): the rules take a pointer plus an offset in all its forms (a constant,
// a byte or a word, into data or program memory), and the address wraps as it would.
static cg_node *pointer_minus_offset(cg_node *n) {
  cg_node *r = n->right;
  if (is_int_const(r)) {
    set_right_const(n, -const_of(r), r->type);
    return become(n, OP_ADD);
  }
  cg_node *negated = build(OP_NEG, r);
  negated->type = r->type;
  n->right = negated;
  return become(n, OP_ADD);
}

cg_node *subtract_rules(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  if (is_pointer_node(n) && is_pointer_node(l) && is_integer_node(r)) return pointer_minus_offset(n);
  if (!is_integer_node(n) || !is_integer_node(l) || !is_integer_node(r)) return n;
  if (is_bit(n) && is_bit(l) && is_bit(r)) return become(n, OP_XOR);
  if (r->op == OP_ADD && node_size(r) == node_size(n)) {
    // a - (b + c) is (a - b) - c
    cg_node *b = r->left, *c = r->right;
    r->left = r->right = nullptr;
    free_node(r);
    n->left = build(OP_SUB, l, b);
    n->right = c;
    tree_changed = true;
    return n;
  }
  if (l->op == OP_NEG && node_size(l) == node_size(n))
    // -a - b is -(a + b)
    return negated_sum(n, take_left(l), r);
  if (r->op == OP_NEG) {
    n->right = take_left(r);
    return become(n, OP_ADD);
  }
  int64_t k;
  if (is_int_const(l) && const_in_type(l, n->type, &k) && (reduce_to_type(k, n->type) & mask_of(n)) == mask_of(n) &&
      node_size(r) == node_size(n)) {
    // all ones - x is ~x
    cg_type *t = n->type;
    cg_node *x = take_right(n);
    cg_node *c = build(OP_COMPL, x);
    c->type = t;
    return c;
  }
  if (is_int_const(r) && type_arith(n->type) == AC_SIGNED && const_in_type(r, n->type, &k)) {
    set_right_const(n, -k, n->type);
    return become(n, OP_ADD);
  }
  return n;
}

cg_node *subtract_assign_rules(cg_node *n) {
  if (n->right && n->right->op == OP_FCONST && type_arith(n->type) == AC_FLOAT) {
    // x -= c is x += -c, exactly, and one helper fewer where x also grows
    n->right->fvalue = -n->right->fvalue;
    return become(n, OP_ASG_ADD);
  }
  int64_t k;
  if (is_int_const(n->right) && type_arith(n->type) == AC_SIGNED && const_in_type(n->right, n->type, &k)) {
    set_right_const(n, -k, n->type);
    return become(n, OP_ASG_ADD);
  }
  return n;
}

cg_node *xor_rules(cg_node *n) {
  if (n->op == OP_XOR && is_bit(n) && is_bit(n->left) && is_bit(n->right)) return become(n, OP_NE);
  cg_node *target = n->left;
  int64_t k;
  if (!is_integer_node(target) || !is_int_const(n->right)) return n;
  k = static_cast<uint32_t>(n->right->value) & node_mask(n->op == OP_XOR ? n : target);
  if (k == 0) {
    if (n->op == OP_XOR) return take_left_as_node(n);
    cg_node *x = copy_tree(target);
    free_tree(n);
    return x;
  }
  if (n->op == OP_XOR && k == mask_of(n) && node_size(target) == node_size(n)) {
    cg_type *t = n->type;
    cg_node *x = take_left(n);
    cg_node *c = build(OP_COMPL, x);
    c->type = t;
    return c;
  }
  return n;
}

cg_node *or_rules(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  if (n->op == OP_OR && !has_side_effects(r)) {
    if (is_bit(n) && is_bit(l) && is_bit(r)) return logical_of_bitwise(n, OP_LOR);
    if (widened_bit(l) && widened_bit(r)) return logical_of_bits(n, OP_LOR);
  }
  if (!is_integer_node(l) || !is_int_const(r)) return n;
  uint32_t mask = node_mask(n->op == OP_OR ? n : l);
  uint32_t v = static_cast<uint32_t>(r->value) & mask;
  if (v == 0) {
    if (n->op == OP_OR) return take_left_as_node(n);
    cg_node *x = copy_tree(l);
    free_tree(n);
    return x;
  }
  if (v == mask && node_size(l) == node_size(n)) {
    if (n->op == OP_ASG_OR) return become(n, OP_ASSIGN);
    return replace_by_const(n, reduce_to_type(r->value, n->type));
  }
  return n;
}

// A value that must read 0 or 1, of the type that the replaced node had (a conversion
// may have given a logical operator a wider type).
cg_node *as_truth(cg_node *x, cg_type *t) {
  if (!is_bit(x) && (dope[x->op] & (D_TRUTH | D_CONST_LEAF)) != D_TRUTH) x = build(OP_NE, x, typed_const(0, x->type));
  if (type_size(x->type) != type_size(t) || type_arith(x->type) != type_arith(t)) x = convert_to_type(x, t);
  return x;
}

cg_node *logical_rules(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  bool land = n->op == OP_LAND;
  if (!is_int_const(l) && !is_int_const(r)) return n;
  if (!(l->flags & NF_QUIET) && !(r->flags & NF_QUIET) && !(n->flags & NF_QUIET) && may_warn(n))
    message_once(750);
  if (is_int_const(l)) {
    bool t = l->value != 0;
    if (t == land) {  // true && x, false || x
      cg_type *type = n->type;
      return as_truth(take_right(n), type);
    }
    return replace_by_const(n, t);
  }
  bool t = r->value != 0;
  cg_type *type = n->type;
  if (t == land) return as_truth(take_left(n), type);  // x && true, x || false
  cg_node *x = take_left(n);
  return build(OP_SEQ, x, typed_const(t, type));
}

cg_node *shift_left_rules(cg_node *n) {
  cg_node *l = n->left;
  if (!is_int_const(n->right) || !is_integer_node(n)) return n;
  int64_t count = const_of(n->right);
  if (count >= width_of(n) && (n->op == OP_SHL || type_arith(n->type) == AC_UNSIGNED))
    return replace_by_const(n, 0);
  if (n->op != OP_SHL) return n;
  if ((l->op == OP_ADD || l->op == OP_XOR || l->op == OP_OR) && is_int_const(l->right) &&
      node_size(l) == node_size(n) && count >= 0 && count < width_of(n)) {
    // (a op c) << n is (a << n) op (c << n)
    cg_node *a = l->left, *c = l->right;
    l->left = l->right = nullptr;
    int32_t op = l->op;
    free_node(l);
    cg_node *cn = n->right;
    n->right = nullptr;
    cg_type *t = n->type;
    move_comment(a, n);
    free_node(n);
    cg_node *sa = build(OP_SHL, a, cn);
    cg_node *sc = build(OP_SHL, c, copy_tree(cn));
    cg_node *r = build(op, sa, fold_tree(sc));
    r->type = t;
    return r;
  }
  return n;
}

cg_node *shift_right_rules(cg_node *n) {
  cg_node *l = n->left;
  if (!is_int_const(n->right) || !is_integer_node(n)) return n;
  int64_t count = const_of(n->right);
  int64_t bits = width_of(n);
  if (count < 0 || count >= bits) return shift_left_rules(n);
  if (l->op == OP_AND && is_int_const(l->right) && const_of(l->right) >= 0 && node_size(l) == node_size(n) &&
      type_arith(l->type) == type_arith(n->type)) {
    // (x & m) >> n is (x >> n) & (m >> n)
    cg_node *x = l->left, *m = l->right;
    l->left = l->right = nullptr;
    free_node(l);
    int64_t mv = const_of(m) >> count;
    cg_type *mt = m->type;
    free_node(m);
    n->left = x;
    cg_type *t = n->type;
    cg_node *r = build(OP_AND, n, typed_const(mv, mt));
    r->type = t;
    tree_changed = true;
    return r;
  }
  if (type_arith(n->type) == AC_UNSIGNED && l->op == OP_SHL && is_int_const(l->right) &&
      node_size(l) == node_size(n) && type_arith(l->type) == AC_UNSIGNED && node_size(l->left) == node_size(n) &&
      type_arith(l->left->type) == AC_UNSIGNED) {
    int64_t a = const_of(l->right);
    if (a >= 0 && a < bits) {
      uint64_t all = (bits >= 64 ? ~0ull : (1ull << bits) - 1);
      int64_t m = static_cast<int64_t>(all >> count);
      cg_type *t = n->type;
      cg_node *x = l->left;
      l->left = nullptr;
      free_tree(n);
      cg_node *s = a > count ? build(OP_SHL, x, typed_const(a - count, type_uchar))
                             : build(OP_SHR, x, typed_const(count - a, type_uchar));
      cg_node *r = build(OP_AND, s, typed_const(m, t));
      r->type = t;
      return r;
    }
  }
  return type_arith(n->type) == AC_UNSIGNED ? shift_left_rules(n) : n;
}

cg_node *shift_assign_rules(cg_node *n) {
  if (!is_int_const(n->right) || !is_integer_node(n->left)) return n;
  if (n->op == OP_ASG_SHR && type_arith(n->type) != AC_UNSIGNED) return n;
  if (const_of(n->right) >= width_of(n->left)) {
    set_right_const(n, 0, n->left->type);
    return become(n, OP_ASSIGN);
  }
  return n;
}

cg_node *cond_rules(cg_node *n) {
  cg_node *c = n->left, *arms = n->right;
  if (arms->op != OP_COLON) return n;
  if (is_int_const(c)) {
    if (warning_level < 0 && may_warn(c)) pending_message = 763;
    cg_node *chosen = c->value ? arms->left : arms->right;
    if (chosen == arms->left) arms->left = nullptr; else arms->right = nullptr;
    chosen->partner = nullptr;
    move_comment(chosen, n);
    free_tree(n);
    return chosen;
  }
  cg_node *a = arms->left, *b = arms->right;
  if (is_int_const(a) && is_int_const(b) && is_integer_node(n)) {
    // c ? 1 : 0 is c only when c is itself 0 or 1
    bool one_zero = a->value == 1 && b->value == 0 && type_arith(c->type) == AC_BIT;
    bool zero_one = a->value == 0 && b->value == 1;
    if (one_zero || zero_one) {
      cg_type *t = n->type;
      cg_node *cond = take_left(n);
      if (zero_one) cond = build(OP_NOT, cond);
      return fold_tree(convert_to_type(cond, t));
    }
  }
  if (a->op == OP_DEREF && b->op == OP_DEREF && node_size(a->left) == node_size(b->left) &&
      type_qualifiers(a->left->type) == type_qualifiers(b->left->type) && types_match(a->type, b->type)) {
    // the value read keeps the arms' type: an address moved to a member keeps the
    // structure's pointer type, whose target is the whole structure
    cg_type *t = a->type;
    cg_node *pa = take_left(a), *pb = take_left(b);
    arms->left = arms->right = nullptr;
    free_node(arms);
    n->right = nullptr;
    cg_node *cond = n->left;
    n->left = nullptr;
    move_comment(cond, n);
    free_node(n);
    cg_node *read = build(OP_DEREF, build(OP_COND, cond, build(OP_COLON, pa, pb)));
    read->type = t;
    return read;
  }
  return n;
}

// ";": of a left operand without effect only its effects stay.
cg_node *sequence_rules(cg_node *n) {
  // Each pass takes a node off the left operand, so the loop ends.
  for (;;) {
    cg_node *l = n->left;
    if (!has_side_effects(l)) {
      cg_node *r = take_right(n);
      tree_changed = true;
      return r;
    }
    uint32_t d = dope[l->op];
    if ((d & (D_SIDE_EFFECT | D_CONTROL | D_SEQUENCE)) || (type_qualifiers(l->type) & Q_VOLATILE)) break;
    uint32_t k = d & D_ARITY;
    if (k == D_UNARY) n->left = take_left(l);
    else if (k == D_BINARY && !has_side_effects(l->right)) n->left = take_left(l);
    else if (k == D_BINARY && !has_side_effects(l->left)) n->left = take_right(l);
    else break;
    tree_changed = true;
  }
  if (n->left->op == OP_POSTINC) n->left->op = OP_ASG_ADD, tree_changed = true;
  else if (n->left->op == OP_POSTDEC) n->left->op = OP_ASG_SUB, tree_changed = true;
  return n;
}

// $((x = e) op k, L) is x = e ; $(x op k, L): the value of the assignment is the
// variable's new value, and the rules test a variable (while ((c = *s++) != 0)). A
// constant e is left to the statement splitter, which folds the test and warns (758).
static bool assigned_then_tested(const cg_node *c) {
  static const int32_t tests[] = {OP_EQ, OP_NE, OP_LT, OP_GE, OP_LE, OP_GT};
  if (std::find(std::begin(tests), std::end(tests), c->op) == std::end(tests)) return false;
  const cg_node *a = c->left;
  return a && a->op == OP_ASSIGN && a->left && a->left->op == OP_ID && is_int_const(c->right) &&
         a->right && !is_int_const(a->right) &&
         is_integer_node(a->left) && node_size(a) == node_size(a->left) &&
         !(type_qualifiers(a->left->type) & Q_VOLATILE);
}

cg_node *jump_rules(cg_node *n) {
  cg_node *c = n->left;
  if (c && assigned_then_tested(c)) {
    cg_node *assignment = c->left;
    c->left = copy_tree(assignment->left);
    tree_changed = true;
    return build(OP_SEQ, assignment, n);
  }
  if (c->op != OP_SEQ) return n;
  // $(a ; b, L) is a ; $(b, L)
  cg_node *a = c->left, *b = c->right;
  c->left = c->right = nullptr;
  free_node(c);
  n->left = b;
  tree_changed = true;
  return build(OP_SEQ, a, n);
}

cg_node *sizeof_rules(cg_node *n) {
  cg_node *x = n->left;
  int64_t size = node_size(x);
  if (x->op != OP_TYPE && !x->type) return n;
  if (size == 0) message_once(761);
  cg_type *t = n->type;
  free_tree(n);
  tree_changed = true;
  return typed_const(size, t);
}

cg_node *argument_rules(cg_node *n) {
  if (n->left->op != OP_EMPTY) return n;
  return take_left(n);
}

cg_node *return_rules(cg_node *n) {
  cg_node *v = n->left;
  if (v->op == OP_CONV && node_size(v) == node_size(v->left) && is_integer_node(v) && is_integer_node(v->left)) {
    cg_type *t = v->type;
    n->left = take_left(v);
    n->left->type = t == n->left->type ? t : n->left->type;
    tree_changed = true;
  }
  return n;
}

cg_node *unary_plus_rules(cg_node *n) { return take_left(n); }

cg_node *complement_rules(cg_node *n) {
  if (is_bit(n->left) && is_bit(n)) return become(n, OP_NOT);
  return n;
}

cg_node *bitfield_add_rules(cg_node *n) {
  if (n->left->op == OP_BITFIELD && n->left->member && n->left->member->rare().bit_width == 1) return become(n, OP_ASG_XOR);
  return n;
}

cg_node *add_assign_rules(cg_node *n) {
  if (is_int_const(n->right) && n->right->value == 0) {
    cg_node *x = copy_tree(n->left);
    free_tree(n);
    return x;
  }
  return bitfield_add_rules(n);
}

struct rule_row {
  int32_t op;
  operator_rule rule;
};

const rule_row rule_table[] = {
    {OP_EQ, equality_rules},       {OP_NE, equality_rules},        {OP_SIZEOF, sizeof_rules},
    {OP_JUMP_IF, jump_rules},      {OP_JUMP, jump_rules},          {OP_MOD, remainder_rules},
    {OP_ASG_MOD, remainder_rules}, {OP_AND, and_rules},            {OP_ASG_AND, and_rules},
    {OP_LAND, logical_rules},      {OP_LOR, logical_rules},        {OP_ARG1, argument_rules},
    {OP_ARG2, argument_rules},     {OP_ARG3, argument_rules},      {OP_ARG4, argument_rules},
    {OP_RETURN, return_rules},     {OP_MUL, multiply_rules},       {OP_ASG_MUL, multiply_rules},
    {OP_ADD, add_rules},           {OP_UPLUS, unary_plus_rules},   {OP_SUB, subtract_rules},
    {OP_ASG_SUB, subtract_assign_rules}, {OP_DIV, divide_rules},   {OP_ASG_DIV, divide_rules},
    {OP_ASG_ADD, add_assign_rules}, {OP_SEQ, sequence_rules},      {OP_ARGSEQ, sequence_rules},
    {OP_LT, less_rules},           {OP_GE, less_rules},            {OP_LE, less_equal_rules},
    {OP_GT, less_equal_rules},     {OP_ASSIGN, simplify_assignment}, {OP_ASG_SHL, shift_assign_rules},
    {OP_ASG_SHR, shift_assign_rules}, {OP_SHR, shift_right_rules}, {OP_SHL, shift_left_rules},
    {OP_COND, cond_rules},         {OP_XOR, xor_rules},            {OP_ASG_XOR, xor_rules},
    {OP_OR, or_rules},             {OP_ASG_OR, or_rules},          {OP_COMPL, complement_rules},
    {OP_NOT, simplify_not},
};

operator_rule rule_of(int32_t op) {
  static operator_rule by_op[OP_COUNT];
  static bool ready = false;
  if (!ready) {
    for (const rule_row &r : rule_table) by_op[r.op] = r.rule;
    ready = true;
  }
  return by_op[op];
}

// Operations by a constant 0 that are left after the rules do nothing.
cg_node *after_rules(cg_node *n) {
  switch (n->op) {
    case OP_ADD: case OP_SUB: case OP_SHL: case OP_SHR:
      if (is_int_const(n->right) && n->right->value == 0 && !is_pointer_type(n->right->type)) return drop_operation(n);
      return n;
    case OP_ASG_ADD: case OP_ASG_SUB: case OP_ASG_SHL: case OP_ASG_SHR:
      if (is_int_const(n->right) && n->right->value == 0) {
        cg_node *x = copy_tree(n->left);
        free_tree(n);
        return x;
      }
      if (n->op == OP_ASG_ADD || n->op == OP_ASG_SUB) return bitfield_add_rules(n);
      return n;
    default:
      return n;
  }
}

}  // namespace

cg_node *apply_operator_rules(cg_node *n) {
  // A bitwise operation on truths whose operand was since held in a byte (a temporary
  // for "a || f()"): the byte holds 0 or 1 and is read as the truth it holds.
  if ((n->op == OP_AND || n->op == OP_OR || n->op == OP_XOR) && is_bit(n))
    for (cg_node **side : {&n->left, &n->right})
      if (*side && is_integer_node(*side) && !is_bit(*side) && !is_int_const(*side)) {
        *side = convert_to_type(*side, n->type);
        tree_changed = true;
      }
  operator_rule rule = rule_of(n->op);
  if (!rule) return after_rules(n);
  cg_node *r = rule(n);
  if (r != n) return r;
  return after_rules(n);
}
