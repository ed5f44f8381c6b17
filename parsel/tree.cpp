// Building checked and typed trees: make_tree with the operand rules of the operator
// table, the conversions of C, indexing and member access.
#include <cstring>

#include "alert.h"
#include "decl.h"
#include "expr.h"
#include "expr_internal.h"
#include "optab.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

// Operand-rule bits of the operator table.
enum operand_rule : uint16_t {
  R_RIGHT_COND = 0x0001,
  R_LEFT_COND = 0x0002,
  R_SCALE = 0x0004,       // pointer and integer: the integer is scaled
  R_POINTERS = 0x0008,    // two pointers
  R_ARITH = 0x0010,
  R_INTEGER = 0x0020,
  R_USUAL = 0x0040,       // the usual arithmetic conversions
  R_SCALAR = 0x0080,      // void and aggregate operands are refused
  R_LEFT_KEEP = 0x0100,   // the left operand is not decayed
  R_ANY = 0x0200,
  R_ASSIGN = 0x0400,      // the right operand takes the left operand's type
  R_RIGHT_KEEP = 0x0800,  // the right operand is not decayed
  R_COMPATIBLE = 0x1000,
  R_LVALUE = 0x2000,
  R_POINTER = 0x3000,     // both bits: the operand must be a pointer
  R_PROMOTE = 0x4000,     // only the left operand is promoted
  R_NULL = 0x8000,        // a pointer may meet the constant 0
};

namespace {

bool is_bit(const type_desc &t) { return is_basic(t, TY_BIT); }

}  // namespace

bool is_truth_value(const expr_node *e) {
  if (!e || !is_bit(e->type)) return false;
  switch (e->op) {
    case T_NOT: case T_LT: case T_GT: case T_LE: case T_GE: case T_EQ: case T_NE: case T_ANDAND: case T_OROR:
      return true;
    case T_QUEST:
      return e->right && e->right->op == T_COLON && is_truth_value(e->right->left) && is_truth_value(e->right->right);
    case T_SEQ:
      return is_truth_value(e->right);
    case T_AMP: case T_OR: case T_XOR:
      return is_truth_value(e->left) && is_truth_value(e->right);
  }
  return false;
}

namespace {


// "i += f" and "f += d" (a wider floating type on the right) compute in the right
// operand's type and convert the result: the right operand converted to the left's
// type first would lose its fraction or its precision (i += 0.5 would add 0). The code
// generator makes the assignment of the converted result.
bool computes_in_right_type(uint32_t op, const type_desc &l, const type_desc &r) {
  if (op == T_ASSIGN || op == T_AT || op == T_COPY || !is_floating(r)) return false;
  return !is_floating(l) || type_sizeof(l) < type_sizeof(r);
}

// The lvalue bit alone: together with the compatibility bit it asks for a pointer, whose
// operand decays like any other.
bool wants_lvalue(uint16_t rule) { return (rule & R_POINTER) == R_LVALUE; }

uint32_t code_of(const type_desc &t) { return type_resolve(&t)->code; }

// An operand's type code as the promotions see it: an unsigned int bit-field narrower
// than int holds only values that int holds, and is promoted to int. So is the value of
// an assignment to one (also compound, ++ and --): the field's value, and a comma
// expression whose right operand is one of these.
uint32_t promotion_code(const expr_node *e) {
  uint32_t code = code_of(e->type);
  while (e->op == T_SEQ && e->right) e = e->right;
  const expr_node *field = e->op >= T_ASSIGN && e->op <= T_OR_ASSIGN ? e->left : e;
  const sym_entry *member = field && field->op == T_DOT && field->right ? field->right->sym : nullptr;
  if (code == TY_UINT && member && (member->flags & SF_BITFIELD) && member->width < 8 * type_code_size(TY_INT))
    return TY_INT;
  return code;
}

bool is_null_constant(const expr_node *e) {
  int32_t v;
  return e && is_integral(e->type) && const_value(e, &v) && v == 0;
}

bool retypes(const expr_node *e, const type_desc &to) {
  if (e->op == T_ICONST && is_integral(e->type)) return is_integral(to) || is_pointer(to);
  if (e->op == T_FCONST) return is_floating(to);
  return e->op == T_SIZEOF && is_integral(to);
}

// A constant that does not fit the integer type it is converted to: 355 when it is lost,
// 373 when it only changes its sign.
void check_constant_range(const expr_node *e, uint32_t code) {
  if (e->op != T_ICONST || code == TY_BIT || !is_integral(basic_type(code))) return;
  uint32_t size = type_code_size(code);
  if (size == 0 || size >= 4) return;
  int64_t v = e->value, max = type_code_max(code);
  if (code == TY_ENUM) code = TY_INT;
  bool unsigned_target = code & 1;
  bool fits = unsigned_target ? v >= 0 && v <= 2 * max + 1 : v >= -max - 1 && v <= max;
  if (fits) return;
  message(v >= -max - 1 && v <= 2 * max + 1 ? 373 : 355);
}

// The integer type that combines with pointers of this type.
type_desc index_type(const type_desc &pointer, bool unsigned_type) {
  uint32_t code = TY_INDEX;
  if (pointer_depth(pointer.ptr_levels) == 1) {
    for (int i = 0; i < qualifier_count(); i++) {
      const qualifier_def &q = qualifier_row(i);
      if (!(pointer.quals & q.bit) || !q.number) continue;
      static const uint32_t candidates[] = {TY_CHAR, TY_SHORT, TY_INT, TY_LONG};
      code = 0;
      for (uint32_t c : candidates)
        if (type_code_size(c) == q.number) {
          code = c;
          break;
        }
      if (!code) {
        message(293);
        code = TY_INDEX;
      }
      break;
    }
  }
  return basic_type(unsigned_type ? code | 1 : code);
}

// Bits of the operands: converted to int except where the operator keeps them.
void widen_bits(uint32_t op, uint16_t rule, expr_node **l, expr_node **r) {
  uint8_t flags = op_info(op).flags;
  bool keep_left = (rule & R_LVALUE) || op == T_AT || op == T_SIZEOF || op == T_ITTYPE, keep_right = false;
  if (settings.bit_keyword && (flags & OF_KEEP_BIT)) {
    bool both = is_bit((*l)->type) && r && *r && is_bit((*r)->type);
    keep_right = both;
    keep_left = keep_left || both || ((flags & OF_BIT_TO_INT) && is_bit((*l)->type));
  }
  if (!(rule & R_LEFT_COND) && !keep_left && is_bit((*l)->type)) {
    // a comparison's value is C's int already: only a bit object is widened by surprise
    if ((flags & OF_BIT_TO_INT) && op != T_COLON && !is_truth_value(*l)) message(203);
    *l = make_conversion(*l, basic_type(TY_INT));
  }
  if (r && *r && !(rule & R_RIGHT_COND) && !keep_right && is_bit((*r)->type) && op != T_ASSIGN && op != T_AT)
    *r = make_conversion(*r, basic_type(TY_INT));
}

bool read_only_check(const expr_node *e) {
  bool shown = false;
  const type_desc *t = &e->type;
  uint32_t quals = t->ptr_levels ? 0 : t->quals;
  for (const type_desc *r = t; r->code == TY_TYPEDEF && r->base && !r->ptr_levels && r->kind == KIND_PLAIN;) {
    r = &r->base->type;
    if (!r->ptr_levels) quals |= r->quals;
    if (r->ptr_levels || r->kind != KIND_PLAIN) break;
  }
  for (int i = 0; i < qualifier_count(); i++) {
    const qualifier_def &q = qualifier_row(i);
    if ((q.flags & QF_READ_ONLY) && (quals & q.bit)) {
      message(364, q.name);
      shown = true;
    }
  }
  return shown;
}

// The lvalue rule of step 5; the tree to go on with, or null (the operand is freed then).
// "&" of an array gives the address of its first element, marked (in the node's value)
// so that "*" of it gives the array again: *&a is a, and **&a its first element.
enum { WHOLE_ARRAY_ADDRESS = 1 };

expr_node *lvalue_check(uint32_t op, expr_node *l, bool initialising) {
  if (op == T_ADDR && is_array(l->type)) {
    // The address is the first element's, but its type points to the whole array:
    // &g[1] of int g[3][3] is what an int (*)[3] holds.
    message(362);
    type_desc whole = pointer_type(l->type);
    expr_node *address = decay(l);
    address->type = whole;
    address->value = WHOLE_ARRAY_ADDRESS;
    return address;
  }
  if (op == T_ADDR && is_function(l->type)) return message(363), decay(l);
  if (!is_lvalue(l) || (op != T_ADDR && is_array(l->type))) {
    message(op == T_ADDR ? 201 : 202);
    free_tree(l);
    return nullptr;
  }
  if (op != T_ADDR && !initialising) read_only_check(l);
  return l;
}

// Pointer and integer: the integer becomes the pointer's index type times the size.
expr_node *scale(const expr_node *pointer, expr_node *integer) {
  type_desc index = index_type(pointer->type, false);
  integer = convert_to_code(integer, index.code, false);
  expr_node *size = make_conversion(size_expr(pointer, false), index);
  expr_node *n = make_node(T_STAR, integer, size);
  n->type = index;
  return n;
}

bool pointers_compatible(const type_desc &a, const type_desc &b) {
  return type_assignable(a, b) || type_assignable(b, a) || is_void_pointer(a) || is_void_pointer(b);
}

// The common type of the two arms of a conditional.
type_desc common_type(const expr_node *l, const expr_node *r) {
  if (is_arith(l->type) && is_arith(r->type)) return l->type;
  if (is_pointer(l->type) && !is_pointer(r->type)) return l->type;
  if (is_pointer(r->type) && !is_pointer(l->type)) return r->type;
  if (is_void_pointer(r->type)) return r->type;
  return l->type;
}

struct operands {
  expr_node *l, *r;
  bool ok = true;
  expr_node *result = nullptr;  // a tree the checks built whole
};

// Steps 10 to 14 for two operands.
void check_binary(uint32_t op, uint16_t rule, operands *o) {
  expr_node *&l = o->l, *&r = o->r;
  bool lp = is_pointer(l->type), rp = is_pointer(r->type);
  bool la = is_arith(l->type), ra = is_arith(r->type);
  if (op == T_PLUS && is_integral(l->type) && rp) {
    std::swap(l, r);
    std::swap(lp, rp);
    std::swap(la, ra);
  }
  if ((rule & R_SCALE) && lp && is_integral(r->type)) {
    r = scale(l, r);
    return;
  }
  if ((rule & R_NULL) && lp && !rp && is_null_constant(r)) {
    r = make_conversion(r, l->type);
    return;
  }
  if ((rule & R_NULL) && rp && !lp && is_null_constant(l)) {
    l = make_conversion(l, r->type);
    return;
  }
  if ((rule & R_POINTERS) && lp && rp) {
    if (!pointers_compatible(l->type, r->type)) message(rule & R_COMPATIBLE ? 208 : 366);
    if (op == T_MINUS) {
      expr_node *size = size_expr(l, false);
      type_desc x = basic_type(TY_INDEX);
      expr_node *diff = make_node(T_MINUS, make_conversion(l, x), make_conversion(r, x));
      diff->type = x;
      o->result = make_node(T_SLASH, diff, make_conversion(size, x));
      o->result->type = x;
      return;
    }
    if ((rule & R_COMPATIBLE) && !type_same(l->type, r->type, true)) r = make_conversion(r, l->type);
    return;
  }
  if ((rule & (R_ARITH | R_INTEGER)) && la && ra) {
    if (!(rule & R_ARITH) && (!is_integral(l->type) || !is_integral(r->type))) message(205);
    if (rule & R_USUAL) {
      uint32_t code = usual_conversions(promotion_code(l), promotion_code(r));
      l = convert_to_code(l, code, true);
      r = convert_to_code(r, code, true);
    } else if (rule & R_PROMOTE) {
      if (!(rule & R_LVALUE)) l = convert_to_code(l, integer_promotion(promotion_code(l)), true);
    }
    if (op_info(op).flags & OF_RIGHT_INT) r = convert_to_code(r, TY_INT, true);
    return;
  }
  if (rule & R_ANY) return;
  if (rule & R_SCALAR) {
    bool void_operand = is_basic(l->type, TY_VOID) || is_basic(r->type, TY_VOID);
    if (void_operand || !is_scalar(l->type) || !is_scalar(r->type)) {
      if (void_operand)
        message(206);
      else
        message(207, op_info(op).spelling);
      o->ok = false;
    }
    return;
  }
  message(209, op_info(op).spelling);
  o->ok = false;
}

// Steps 10 to 14 for one operand; false after a message.
bool check_unary(uint32_t op, uint16_t rule, expr_node **l) {
  if (rule & R_ANY) return true;
  if (!is_arith((*l)->type)) {
    message(209, op_info(op).spelling);
    return false;
  }
  if (!(rule & R_ARITH) && !is_integral((*l)->type)) {
    message(205);
    return false;
  }
  if (rule & R_PROMOTE) *l = convert_to_code(*l, integer_promotion(promotion_code(*l)), true);
  return true;
}

type_desc result_type(uint32_t op, const expr_node *l, const expr_node *r) {
  switch (op_info(op).result_rule) {
    case 1: return l->type;
    case 2: return r ? r->type : l->type;
    case 3:
      if (is_function(l->type)) return type_deref(*type_resolve(&l->type));
      return type_deref(l->type);
    case 4: return pointer_type(l->type);
    case 5: return basic_type(TY_INT);
    case 6: return basic_type(TY_BIT);
    case 8: return size_type();
    case 9: return common_type(l, r);
  }
  return basic_type(TY_VOID);
}

bool returns_auto_address(const expr_node *e) {
  while (e && e->op == T_CONVERT) e = e->left;
  if (!e || e->op != T_ADDR) return false;
  const expr_node *o = e->left;
  while (o && (o->op == T_DOT || o->op == T_DEREF)) {
    if (o->op == T_DEREF) return false;
    o = o->left;
  }
  return o && o->op == T_IDENT && o->sym && (o->sym->sclass == C_AUTO || o->sym->sclass == C_PARAM);
}

expr_node *build(uint32_t op, expr_node *l, expr_node *r, bool initialising);

}  // namespace

// A constant's value as the integer type holds it: cut to its size and extended by its
// sign.
int32_t fit_constant(int32_t value, const type_desc &t) {
  if (!is_integral(t)) return value;
  uint32_t code = type_resolve(&t)->code;
  if (code == TY_ENUM) code = TY_INT;
  uint32_t size = code == TY_BIT ? 0 : type_code_size(code);
  if (code == TY_BIT) return value != 0;
  if (size == 0 || size >= 4) return value;
  uint32_t bits = 8 * size, mask = (1u << bits) - 1, v = static_cast<uint32_t>(value) & mask;
  if (!(code & 1) && (v & (1u << (bits - 1)))) v |= ~mask;
  return static_cast<int32_t>(v);
}

// ---- conversions ----

uint32_t integer_promotion(uint32_t code) {
  if (code > 22) return code;
  if (code == TY_CHAR || code == TY_SHORT || code == TY_ENUM) return TY_INT;
  if (code == TY_UCHAR || code == TY_USHORT)
    return type_code_size(code) != type_code_size(TY_INT) ? TY_INT : TY_UINT;
  return code;
}

namespace {

bool is_index_code(uint32_t code) { return code == TY_INDEX || code == TY_UINDEX; }

// The pointer-sized integer (a pointer difference) stands for the integer of its size:
// a wider operand decides the type, and one as wide and unsigned makes it unsigned.
uint32_t with_index(uint32_t a, uint32_t b) {
  uint32_t index = is_index_code(a) ? a : b, other = is_index_code(a) ? b : a;
  if (is_index_code(other)) return TY_UINDEX;
  uint32_t index_size = type_code_size(index), other_size = type_code_size(other);
  if (other_size > index_size || (other_size == index_size && (other & 1))) return other;
  return index;
}

}  // namespace

uint32_t usual_conversions(uint32_t a, uint32_t b) {
  if (a == TY_DOUBLE || b == TY_DOUBLE) return TY_DOUBLE;
  if (a == TY_FLOAT || b == TY_FLOAT) return TY_FLOAT;
  a = integer_promotion(a);
  b = integer_promotion(b);
  if (a == b) return a;
  if (is_index_code(a) || is_index_code(b)) return with_index(a, b);
  if ((a & 1) == (b & 1)) return a > b ? a : b;
  uint32_t u = a & 1 ? a : b, s = a & 1 ? b : a;
  return u >= s ? u : s;
}

type_desc size_type() {
  static uint32_t code = 0;
  if (!code) {
    uint32_t largest = 0;
    for (int i = 0; i < qualifier_count(); i++)
      if (qualifier_row(i).number > largest) largest = qualifier_row(i).number;
    code = largest && largest == type_code_size(TY_LONG) ? TY_ULONG : TY_UINT;
  }
  return basic_type(code);
}

type_desc pointer_type(const type_desc &t) {
  if (t.kind != KIND_PLAIN) {
    type_desc p = reference_to(t, 0);
    type_add_pointer(&p);
    return p;
  }
  type_desc p = t;
  type_add_pointer(&p);
  return p;
}

expr_node *make_conversion(expr_node *tree, const type_desc &type) {
  if (!tree) return nullptr;
  if (type_same(tree->type, type, false) && tree->type.quals == type.quals) return tree;
  if (retypes(tree, type)) {
    tree->type = type;
    if (tree->op == T_ICONST) tree->value = fit_constant(tree->value, type);
    return tree;
  }
  expr_node *n = make_node(T_CONVERT, tree, make_type_node(type));
  n->type = type;
  return n;
}

expr_node *convert_to_code(expr_node *tree, uint32_t code, bool quiet) {
  if (!tree) return nullptr;
  if (is_basic(tree->type, code)) return tree;
  if (!quiet) check_constant_range(tree, code);
  return make_conversion(tree, basic_type(code));
}

// A scalar stored in a _Bool is its truth value (a constant's at once).
static expr_node *truth_for_boolean(expr_node *tree) {
  int32_t v;
  if (is_integral(tree->type) && const_value(tree, &v)) {
    free_tree(tree);
    return make_int_leaf(v != 0, TY_INT);
  }
  return make_condition(tree);
}

expr_node *assign_conversion(expr_node *tree, const type_desc &target, bool check) {
  if (!tree) return nullptr;
  tree = decay(tree);
  if (is_boolean(target) && !is_boolean(tree->type) && is_scalar(tree->type) && !is_bit(tree->type)) {
    tree = truth_for_boolean(tree);
    if (!tree) return nullptr;
  }
  const type_desc &t = tree->type;
  if (type_same(t, target, false)) return tree;
  bool target_arith = is_arith(target) || is_bit(target), value_arith = is_arith(t) || is_bit(t);
  if (target_arith && value_arith) {
    if (is_floating(t) && is_integral(target)) message(356);
    uint32_t code = code_of(target);
    if (code == TY_ENUM) return make_conversion(tree, target);
    return convert_to_code(tree, code, false);
  }
  if (is_pointer(target) && is_integral(t)) {
    uint32_t code = code_of(t);
    if (check && code != TY_INDEX && code != TY_UINDEX && !is_null_constant(tree)) message(357);
  } else if (is_integral(target) && is_pointer(t)) {
    message(358);
  } else if (is_pointer(target) && is_pointer(t)) {
    if (!type_assignable(target, t) && !is_void_pointer(target) && !is_void_pointer(t)) {
      message(359);
      if (settings.warning_level < 0) type_pair_text(t, target, " -> ");
    }
  } else if (!type_same(t, target, true)) {
    message(182);
    if (settings.warning_level < 0) type_pair_text(t, target, " -> ");
    return tree;
  }
  return make_conversion(tree, target);
}

expr_node *convert_for_init(expr_node *value, const type_desc &target) {
  expr_node *n = make_tree(T_AT, make_type_node(target), value);
  if (!n) return nullptr;
  expr_node *converted = n->right;
  n->right = nullptr;
  free_tree(n);
  return converted;
}

expr_node *make_assignment(expr_node *object, expr_node *value, bool initialising) {
  return build(T_ASSIGN, object, value, initialising);
}

expr_node *decay(expr_node *e) {
  if (!e) return nullptr;
  if (is_array(e->type) && e->op != T_TYPE) {
    type_desc element = type_deref(*type_resolve(&e->type));
    expr_node *n = make_node(T_ADDR, e, nullptr);
    n->type = pointer_type(element);
    return n;
  }
  if (is_function(e->type) && e->op != T_TYPE) {
    expr_node *n = make_node(T_ADDR, e, nullptr);
    n->type = pointer_type(e->type);
    return n;
  }
  return e;
}

bool is_lvalue(const expr_node *e) {
  if (!e) return false;
  switch (e->op) {
    case T_IDENT:
      return e->sym && e->sym->sclass != C_ENUM_CONST && !is_function(e->type);
    case T_DEREF:
      return !is_function(e->type);
    case T_DOT:
      return is_lvalue(e->left);
  }
  return false;
}

expr_node *make_condition(expr_node *e) {
  if (!e) return nullptr;
  e = decay(e);
  if (is_bit(e->type)) return e;
  if (!is_scalar(e->type)) {
    message(199);
    free_tree(e);
    return nullptr;
  }
  expr_node *zero = make_conversion(make_int_leaf(0, TY_INT), e->type);
  expr_node *n = make_node(T_NE, e, zero);
  n->type = basic_type(TY_BIT);
  return n;
}

// True when the tree has more nodes than the limit.
bool tree_larger_than(const expr_node *e, int *budget) {
  for (; e; e = op_is_leaf(e->op) ? nullptr : e->left) {
    if (--*budget < 0) return true;
    if (!op_is_leaf(e->op) && op_is_binary(e->op) && tree_larger_than(e->right, budget)) return true;
  }
  return false;
}

expr_node *size_expr(const expr_node *pointer, bool keep_unsigned) {
  type_desc element = type_deref(pointer->type);
  expr_node *operand;
  // The size of a large pointer expression is taken from its type: a copy of it each time
  // a sum like "p + 1 + 1 + ..." scales its right operand would double the tree each step.
  int budget = 32;
  if (is_array(element) || tree_larger_than(pointer, &budget)) {
    operand = make_type_node(element);
  } else {
    operand = make_node(T_DEREF, copy_tree(pointer), nullptr);
    operand->type = element;
  }
  expr_node *n = make_node(T_SIZEOF, operand, nullptr);
  n->type = size_type();
  if (!keep_unsigned) n->type.code &= ~1u;
  return n;
}

// ---- make_tree ----

namespace {

// The operator that a compound assignment applies (0 for any other operator).
uint32_t compound_operator(uint32_t op) {
  switch (op) {
    case T_ADD_ASSIGN: return T_PLUS;
    case T_SUB_ASSIGN: return T_MINUS;
    case T_MUL_ASSIGN: return T_STAR;
    case T_DIV_ASSIGN: return T_SLASH;
    case T_MOD_ASSIGN: return T_PERCENT;
    case T_SHR_ASSIGN: return T_SHR;
    case T_SHL_ASSIGN: return T_SHL;
    case T_AND_ASSIGN: return T_AMP;
    case T_XOR_ASSIGN: return T_XOR;
    case T_OR_ASSIGN: return T_OR;
  }
  return 0;
}

// An expression that may be evaluated twice: no calls, assignments or volatile reads.
bool repeatable(const expr_node *e) {
  if (!e) return true;
  if (e->op == T_IDENT) return !(e->type.quals & volatile_bit());
  if (op_is_leaf(e->op)) return true;
  switch (e->op) {
    case T_DEREF: case T_ADDR: case T_DOT: case T_CONVERT: case T_NEG: case T_PLUS_U: case T_TILDE:
    case T_STAR: case T_PLUS: case T_MINUS: case T_SIZEOF:
      return repeatable(e->left) && (!op_is_binary(e->op) || repeatable(e->right));
  }
  return false;
}

expr_node *build(uint32_t op, expr_node *l, expr_node *r, bool initialising);

// b op= v on a _Bool is b = b op v, whose value is stored as 0 or 1.
expr_node *boolean_compound(uint32_t op, expr_node *l, expr_node *r, bool initialising) {
  expr_node *value = build(compound_operator(op), copy_tree(l), r, false);
  return build(T_ASSIGN, l, value, initialising);
}

// b++ and b-- on a _Bool give the old 0 or 1 and store the truth value of b + 1 (always 1)
// or b - 1 (the other one); an unsigned char's increment would store 2 or 255.
static expr_node *boolean_postfix(uint32_t op, expr_node *l, expr_node *r) {
  free_tree(r);
  type_desc type = l->type;
  type.quals = 0;
  expr_node *value;
  if (op == T_INC) {
    expr_node *set = build(T_SEQ, build(T_ASSIGN, copy_tree(l), make_int_leaf(1, TY_INT), false),
                           make_int_leaf(0, TY_INT), false);
    value = build(T_OROR, l, set, false);
  } else {
    value = build(T_XOR, build(T_XOR_ASSIGN, l, make_int_leaf(1, TY_INT), false), make_int_leaf(1, TY_INT), false);
  }
  return value ? assign_conversion(value, type) : nullptr;
}

static bool bytewise_boolean = false;

// The truth of b op c for b 0 or 1 and an int constant c (false when C leaves it undefined).
static bool boolean_step(uint32_t op, int64_t b, int64_t c, bool *truth) {
  int64_t v;
  switch (op) {
    case T_PLUS: v = b + c; break;
    case T_MINUS: v = b - c; break;
    case T_STAR: v = b * c; break;
    case T_SLASH: if (!c) return false; v = b / c; break;
    case T_PERCENT: if (!c) return false; v = b % c; break;
    case T_SHL: if (c < 0 || c > 15) return false; v = b << c; break;
    case T_SHR: if (c < 0 || c > 15) return false; v = b >> c; break;
    case T_AMP: v = b & c; break;
    case T_OR: v = b | c; break;
    case T_XOR: v = b ^ c; break;
    default: return false;
  }
  *truth = (v & 0xFFFF) != 0;
  return true;
}

// b op= c on a _Bool whose place may not be evaluated twice (a[i++] += 1) with an int
// constant c: what it stores is a function of b's 0 or 1, which one byte operation on
// the place gives as well (set, clear, flip or keep). False when c is not such a constant;
// else *made is the tree (null after an error, which has taken l and r).
static bool boolean_compound_in_place(uint32_t op, expr_node *l, expr_node *r, bool initialising, expr_node **made) {
  int32_t c;
  bool if0, if1;
  if (!is_basic(r->type, TY_INT) || !const_value(r, &c) || !boolean_step(compound_operator(op), 0, c, &if0) ||
      !boolean_step(compound_operator(op), 1, c, &if1))
    return false;
  free_tree(r);
  // the byte operation already stores 0 or 1: it must not come back here
  bytewise_boolean = true;
  uint32_t byte_op = if0 == if1 ? (if0 ? T_OR_ASSIGN : T_AND_ASSIGN) : (if0 ? T_XOR_ASSIGN : T_AND_ASSIGN);
  int32_t operand = if0 == if1 ? (if0 ? 1 : 0) : 1;
  *made = build(byte_op, l, make_int_leaf(operand, TY_INT), initialising);
  bytewise_boolean = false;
  return true;
}

// b |= v, b &= v and b *= v on a _Bool whose place may not be evaluated twice, with an
// integer v: one byte operation by a 0 or 1 made from v alone stores what C stores.
static expr_node *boolean_compound_by_value(uint32_t op, expr_node *l, expr_node *r, bool initialising) {
  uint32_t byte_op;
  expr_node *operand;
  switch (op) {
    case T_OR_ASSIGN: byte_op = T_OR_ASSIGN; operand = build(T_NE, r, make_int_leaf(0, TY_INT), false); break;
    case T_MUL_ASSIGN: byte_op = T_AND_ASSIGN; operand = build(T_NE, r, make_int_leaf(0, TY_INT), false); break;
    case T_AND_ASSIGN: byte_op = T_AND_ASSIGN; operand = build(T_AMP, r, make_int_leaf(1, TY_INT), false); break;
    default: return nullptr;
  }
  if (!operand) {
    free_tree(l);
    return nullptr;
  }
  bytewise_boolean = true;
  expr_node *n = build(byte_op, l, operand, initialising);
  bytewise_boolean = false;
  return n;
}

// What is left of b op= v and b++ on a _Bool whose place may not be evaluated twice would
// need the place's address kept; refused rather than done as an unsigned char would.
static expr_node *refuse_boolean_place(uint32_t op, expr_node *l, expr_node *r) {
  message(209, op_info(op).spelling);
  free_tree(l);
  free_tree(r);
  return nullptr;
}

expr_node *build(uint32_t op, expr_node *l, expr_node *r, bool initialising) {
  bool binary = op_is_binary(op);
  if (!l || (binary && !r)) {
    free_tree(l);
    free_tree(r);
    return nullptr;
  }
  if (compound_operator(op) && is_boolean(l->type) && !bytewise_boolean) {
    if (repeatable(l)) return boolean_compound(op, l, r, initialising);
    if (expr_node *in_place; boolean_compound_in_place(op, l, r, initialising, &in_place)) return in_place;
    bool by_value = op == T_OR_ASSIGN || op == T_AND_ASSIGN || op == T_MUL_ASSIGN;
    if (by_value && is_integral(r->type) && !is_bit(r->type))
      return boolean_compound_by_value(op, l, r, initialising);
    return refuse_boolean_place(op, l, r);
  }
  // A narrow unsigned int bit-field is promoted to int: its compound division computes in
  // int (or wider), where the quotient of a negative divisor keeps its sign, not in the
  // field's unsigned type. Made f = f op r where f may be read twice.
  if ((op == T_DIV_ASSIGN || op == T_MOD_ASSIGN) && promotion_code(l) != code_of(l->type) && repeatable(l))
    return build(T_ASSIGN, l, build(compound_operator(op), copy_tree(l), r, false), initialising);
  // b-- flips b wherever it is; b++ needs b read twice.
  if (op == T_INC && is_boolean(l->type) && !repeatable(l)) return refuse_boolean_place(op, l, r);
  if ((op == T_INC && is_boolean(l->type)) || (op == T_DEC && is_boolean(l->type)))
    return boolean_postfix(op, l, r);
  // "~" of a bit object is its inverse; of a truth value it is C's "~" of the int 0 or 1
  if (op == T_TILDE && settings.bit_keyword && is_bit(l->type) && !is_truth_value(l)) op = T_NOT;
  uint16_t rule = op_info(op).operand_rule;
  if (op == T_ADDR && l->op == T_IDENT && l->sym && (l->sym->flags & SF_REGISTER_KW)) message(200);
  if (op == T_DEREF && l->op == T_ADDR && l->value == WHOLE_ARRAY_ADDRESS && l->left && is_array(l->left->type)) {
    expr_node *array = l->left;
    l->left = nullptr;
    free_tree(l);
    return array;
  }

  // Decay, except where the operator wants the operand itself.
  if (op == T_LPAREN) {
    if (!is_function(l->type) && pointer_to_function_typedef(&l->type)) l = make_tree(T_DEREF, l, nullptr);
  } else if (!(rule & R_LEFT_KEEP) && op != T_ADDR && !(wants_lvalue(rule) && is_array(l->type))) {
    l = decay(l);
  }
  if (binary && !(rule & R_RIGHT_KEEP)) r = decay(r);

  if ((rule & R_POINTER) == R_POINTER) {
    if (!is_pointer(l->type)) {
      message(981);
      free_tree(l);
      return nullptr;
    }
  } else if (rule & R_LVALUE) {
    bool was_designator = is_array(l->type) || is_function(l->type);
    l = lvalue_check(op, l, initialising);
    if (!l) return free_tree(r), nullptr;
    if (op == T_ADDR && was_designator) return l;
  }
  widen_bits(op, rule, &l, binary ? &r : nullptr);

  if (op == T_RETURN) return l;  // statements convert the value themselves
  if (rule & R_LEFT_COND) l = make_condition(l);
  if (binary && (rule & R_RIGHT_COND)) r = make_condition(r);
  if (!l || (binary && !r)) {
    free_tree(l);
    free_tree(r);
    return nullptr;
  }

  if (binary) {
    operands o{l, r};
    if (!(rule & (R_LEFT_COND | R_RIGHT_COND))) check_binary(op, rule, &o);
    if (o.result) return o.result;
    l = o.l, r = o.r;
    if (!o.ok) {
      free_tree(l);
      free_tree(r);
      return nullptr;
    }
    if ((rule & R_ASSIGN) && !(is_pointer(l->type) && (rule & R_SCALE) && is_integral(r->type)) &&
        (op == T_ASSIGN || op == T_AT || op == T_COPY || (is_arith(l->type) && is_arith(r->type))) &&
        !computes_in_right_type(op, l->type, r->type))
      r = assign_conversion(r, l->type);
  } else if (!(rule & (R_LEFT_COND | R_POINTER)) && !(rule & R_LVALUE) && op != T_SIZEOF && op != T_ITTYPE) {
    if (!check_unary(op, rule, &l)) {
      free_tree(l);
      return nullptr;
    }
  }
  expr_node *n = make_node(op, l, binary ? r : nullptr);
  n->type = result_type(op, l, r);
  return n;
}

}  // namespace

expr_node *make_tree(uint32_t op, expr_node *l, expr_node *r) { return build(op, l, r, false); }

// ---- indexing, members, returns ----

expr_node *make_index(expr_node *a, expr_node *i, bool address_taken) {
  if (!a || !i) {
    free_tree(a);
    free_tree(i);
    return nullptr;
  }
  if (!is_array(a->type) && !is_pointer(a->type) && (is_array(i->type) || is_pointer(i->type))) std::swap(a, i);
  if (!is_integral(i->type)) {
    message(190);
    if (settings.warning_level < 0) type_not_text(i->type);
  }
  int32_t index;
  const type_desc *r = type_resolve(&a->type);
  if (r->kind == KIND_ARRAY && r->count && const_value(i, &index)) {
    int64_t count = r->count;
    if (index < 0 || index > count || (index == count && !address_taken)) message(360);
  }
  return make_tree(T_DEREF, make_tree(T_PLUS, a, i), nullptr);
}

expr_node *make_member(expr_node *left, const char *name) {
  if (!left) return nullptr;
  const type_desc *t = type_resolve(&left->type);
  uint32_t code = t->code;
  if ((code != TY_STRUCT && code != TY_UNION) || t->ptr_levels || t->kind != KIND_PLAIN) {
    message(196);
    free_tree(left);
    return nullptr;
  }
  sym_entry *tag = t->base;
  if (!tag || !(tag->flags & SF_DEFINED)) {
    message(198, tag ? tag->name : "");
    free_tree(left);
    return nullptr;
  }
  sym_entry *m = member_find(tag, name);
  if (!m) {
    free_tree(left);
    return nullptr;
  }
  expr_node *n = make_member_of(left, m);
  // A member of an unnamed member stands for that member's own member.
  if ((m->flags & SF_UNNAMED_MEMBER) && strcmp(m->name, name) != 0) return make_member(n, name);
  return n;
}

expr_node *make_member_of(expr_node *left, sym_entry *m) {
  expr_node *number = make_leaf(T_NUMBER);
  number->value = m->position;
  number->type = m->type;
  number->sym = m;  // the member, for the promotion of a bit-field
  expr_node *n = make_node(T_DOT, left, number);
  n->type = m->type;
  return n;
}

expr_node *make_return(expr_node *value, const type_desc &result) {
  if (!value) return nullptr;
  if (returns_auto_address(value)) message(365);
  if (is_basic(result, TY_VOID)) {
    message(204);
    return make_node(T_RETURN, value, nullptr);
  }
  value = assign_conversion(value, result);
  expr_node *n = make_node(T_RETURN, value, nullptr);
  n->type = basic_type(TY_VOID);
  return n;
}
