#include "fold.h"

#include <climits>
#include <cmath>

#include "alert.h"
#include "build.h"
#include "floatpat.h"
#include "pointers.h"
#include "settings.h"
#include "treeedit.h"

using namespace tree_edit;

int32_t pending_message = 0;

// ---- constant folding ----

namespace {

bool ends_in_constant_or_address(const cg_node *x) {
  for (int guard = 0; x && guard < 10000; guard++) {
    if (x->op == OP_ADD && x->right && x->right->op == OP_CONST) x = x->left;
    else if (x->op == OP_ASSIGN || x->op == OP_SEQ || x->op == OP_ARGSEQ) x = x->right;
    else break;
  }
  return x && (is_const_leaf(x) || (x->op == OP_ADDR && x->left && x->left->op == OP_ID));
}

enum fold_kind { NO_FOLD, INT_RESULT, FLOAT_RESULT };
struct fold_result {
  fold_kind kind = NO_FOLD;
  int32_t i = 0;
  double f = 0;
};

fold_result int_result(uint32_t v) { return {INT_RESULT, static_cast<int32_t>(v), 0}; }

// A floating constant of type t holds what t's format holds: C computes a float's
// operations in float, so a folded one is rounded as the run-time code would round it.
double in_format(double v, const cg_type *t) {
  int64_t size = type_size(t);
  return size == 3 || size == 4 ? float_format_value(v, size) : v;
}

fold_result float_result(double v) { return {FLOAT_RESULT, 0, v}; }

void constant_comparison(const cg_node *n) {
  if (warning_level < 0 && !(n->flags & NF_QUIET)) pending_message = 768;
}

// A constant division that C leaves undefined is reported and not folded.
bool division_faults(int32_t op, int64_t dividend, int64_t divisor, bool is_signed) {
  if (op != OP_DIV && op != OP_MOD) return false;
  if (divisor == 0) {
    message_once(743);
    return true;
  }
  if (is_signed && dividend == INT32_MIN && divisor == -1) {
    message_once(744);
    return true;
  }
  return false;
}

fold_result fold_floating(const cg_node *n, const cg_node *l, const cg_node *r) {
  if (l->op != OP_FCONST) return {};
  double a = l->fvalue;
  double b = !r ? 0 : r->op == OP_FCONST ? r->fvalue : static_cast<double>(const_value(r));
  switch (n->op) {
    case OP_NE: constant_comparison(n); return int_result(a != b);
    case OP_LT: constant_comparison(n); return int_result(a < b);
    case OP_LE: constant_comparison(n); return int_result(a <= b);
    case OP_EQ: constant_comparison(n); return int_result(a == b);
    case OP_GT: constant_comparison(n); return int_result(a > b);
    case OP_GE: constant_comparison(n); return int_result(a >= b);
    case OP_MUL: return float_result(a * b);
    case OP_ADD: return float_result(a + b);
    case OP_SUB: return float_result(a - b);
    case OP_DIV:
      if (b == 0.0) {
        message_once(743);
        return {};
      }
      return float_result(a / b);
    case OP_NEG: return float_result(-a);
    default: return {};
  }
}

fold_result fold_signed(const cg_node *n, const cg_node *l, const cg_node *r) {
  int32_t a = l->value, b = r ? r->value : 0;
  uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  if (division_faults(n->op, a, b, true)) return {};
  switch (n->op) {
    case OP_NOT: return int_result(!a);
    case OP_NE: constant_comparison(n); return int_result(a != b);
    case OP_MOD: return int_result(static_cast<uint32_t>(a % b));
    case OP_DIV: return int_result(static_cast<uint32_t>(a / b));
    case OP_AND: return int_result(ua & ub);
    case OP_LAND: return int_result(a && b);
    case OP_MUL: return int_result(ua * ub);
    case OP_ADD: return int_result(ua + ub);
    case OP_SUB: return int_result(ua - ub);
    case OP_LT: constant_comparison(n); return int_result(a < b);
    case OP_SHL: return int_result(ua << (ub & 31));
    case OP_SHR: return int_result(static_cast<uint32_t>(a >> (ub & 31)));
    case OP_LE: constant_comparison(n); return int_result(a <= b);
    case OP_EQ: constant_comparison(n); return int_result(a == b);
    case OP_GT: constant_comparison(n); return int_result(a > b);
    case OP_GE: constant_comparison(n); return int_result(a >= b);
    case OP_XOR: return int_result(ua ^ ub);
    case OP_OR: return int_result(ua | ub);
    case OP_LOR: return int_result(a || b);
    case OP_NEG: return int_result(0u - ua);
    case OP_COMPL: return int_result(~ua);
    default: return {};
  }
}

fold_result fold_unsigned(const cg_node *n, const cg_node *l, const cg_node *r) {
  uint32_t a = static_cast<uint32_t>(l->value), b = r ? static_cast<uint32_t>(r->value) : 0;
  switch (n->op) {
    case OP_LT: constant_comparison(n); return int_result(a < b);
    case OP_LE: constant_comparison(n); return int_result(a <= b);
    case OP_GT: constant_comparison(n); return int_result(a > b);
    case OP_GE: constant_comparison(n); return int_result(a >= b);
    case OP_MOD:
    case OP_DIV:
      if (division_faults(n->op, a, b, false)) return {};
      return int_result(n->op == OP_DIV ? a / b : a % b);
    case OP_SHR: {
      int64_t size = node_size(l);
      uint32_t bits = size <= 0 ? 1 : size < 4 ? static_cast<uint32_t>(8 * size) : 32;
      uint32_t count = b & 31;
      uint32_t v = a & width_mask(bits);
      if (!is_unsigned(n->type) && count && (v >> (bits - 1)) & 1)
        return int_result(static_cast<uint32_t>(sign_extend(v, bits) >> count));
      return int_result(v >> count);
    }
    default:
      return fold_signed(n, l, r);
  }
}

fold_result fold_constants(const cg_node *n) {
  uint32_t k = arity(n->op);
  if (k != D_UNARY && k != D_BINARY) return {};
  const cg_node *l = n->left, *r = k == D_BINARY ? n->right : nullptr;
  if (!is_const_leaf(l) || (k == D_BINARY && !is_const_leaf(r))) return {};
  switch (type_arith(l->type)) {
    case AC_FLOAT:
      return fold_floating(n, l, r);
    case AC_UNSIGNED:
      if (l->op != OP_CONST || (r && r->op != OP_CONST)) return {};
      return fold_unsigned(n, l, r);
    case AC_SIGNED:
    case AC_BIT:
      if (l->op != OP_CONST || (r && r->op != OP_CONST)) return {};
      return fold_signed(n, l, r);
    default:
      return {};
  }
}

cg_node *fold_cb(void *, cg_node *n, bool, bool, bool) {
  if (n->op == OP_CONV && n->left && !is_pointer_type(n->type) && !is_pointer_type(n->left->type))
    return fold_conversion(n);
  // a + (-b) is a - b; a pointer keeps p + (-i), the form that the rules take
  if (n->op == OP_ADD && n->right && n->right->op == OP_NEG && !is_pointer_node(n)) {
    cg_node *neg = n->right;
    n->op = OP_SUB;
    n->right = neg->left;
    neg->left = nullptr;
    free_node(neg);
  } else if (n->op == OP_ADD && n->left && n->left->op == OP_NEG) {  // (-a) + b is b - a
    cg_node *neg = n->left;
    n->op = OP_SUB;
    n->left = n->right;
    n->right = neg->left;
    neg->left = nullptr;
    free_node(neg);
  }
  if (n->op == OP_CONV && n->left && n->left->op == OP_FCONST && is_floating(n->type)) {
    n->left->fvalue = in_format(n->left->fvalue, n->type);
    n->left->type = n->type;
    return unwrap(n);
  }
  if (warning_level < 0 && (n->op == OP_EQ || n->op == OP_NE) && is_zero_const(n->right) &&
      !(n->left->flags & NF_QUIET) && ends_in_constant_or_address(n->left))
    pending_message = 768;

  fold_result f = fold_constants(n);
  if (f.kind == NO_FOLD) return n;
  cg_node *result = n->left;
  cg_node *right = arity(n->op) == D_BINARY ? n->right : nullptr;
  if (f.kind == FLOAT_RESULT) {
    result->fvalue = in_format(f.f, n->type);
    result->type = n->type;
  } else {
    result->op = OP_CONST;
    result->fvalue = 0;
    result->value = f.i;
    result->value_high = 0;
    if (right && is_pointer_type(right->type) && !is_pointer_type(result->type)) result->type = right->type;
    else fit_const_to_type(n, result);
  }
  if (!result->ptr) set_targets(result, n->ptr, n->level);
  take_comment(result, n);
  n->left = n->right = nullptr;
  free_tree(right);
  free_node(n);
  return result;
}

}  // namespace

cg_node *fold_tree(cg_node *tree) { return walk_tree(WALK_POST, nullptr, tree, fold_cb, false, false, true); }

static cg_node *conv_to(cg_node *x, cg_type *t) { return fold_conversion(make_binary(OP_CONV, x, make_type_leaf(t))); }

// An operand of an operation whose result is narrowed to T: the operation's low bits are
// its operands', so a constant keeps its low bits. No constant of the source is
// truncated there (751 is for those).
static cg_node *narrowed_operand(cg_node *x, cg_type *T) {
  arith_class cls = type_arith(T);
  if (x->op != OP_CONST || is_pointer_type(T) || (cls != AC_SIGNED && cls != AC_UNSIGNED)) return conv_to(x, T);
  cg_node *like = make_type_leaf(T);
  fit_const_to_type(like, x, false);
  free_node(like);
  return x;
}

// (T)(U)a, where the inner conversion n->left does not decide the value: (T)a.
static cg_node *reconvert_inner(cg_node *n, cg_type *T) {
  cg_node *x = n->left, *a = x->left;
  x->left = nullptr;
  n->left = nullptr;
  take_comment(a, n);
  free_tree(x);
  free_tree(n);
  return conv_to(a, T);
}

// (T)(c ? a : b) becomes c ? (T)a : (T)b, with a and b the arms as they are to be converted.
static cg_node *convert_arms(cg_node *n, cg_node *a, cg_node *b) {
  cg_type *T = n->type;
  cg_node *x = n->left, *arms = x->right;
  arms->left = conv_to(a, T);
  arms->right = conv_to(b, T);
  arms->left->partner = arms->right;
  arms->right->partner = arms->left;
  arms->type = x->type = T;
  return unwrap(n);
}

static bool is_special_int(const cg_type *t) {
  const cg_type *s = strip_qualifiers(const_cast<cg_type *>(t));
  return s == type_size_t || s == type_offset;
}

static bool same_type_for_conversion(cg_type *t, cg_type *x) {
  if (is_pointer_type(t) || is_pointer_type(x)) return types_match(t, x);
  return type_size(t) == type_size(x) && type_arith(t) == type_arith(x);
}

static bool fold_float_to_int(cg_node *n, cg_node *x) {
  arith_class cls = type_arith(n->type);
  if (cls != AC_SIGNED && cls != AC_UNSIGNED && cls != AC_BIT) return false;
  double d = std::isnan(x->fvalue) ? 0 : std::trunc(x->fvalue);
  if (d < static_cast<double>(INT32_MIN) || d > static_cast<double>(UINT32_MAX)) {
    message(751);
    d = d < 0 ? static_cast<double>(INT32_MIN) : static_cast<double>(UINT32_MAX);
  }
  x->op = OP_CONST;
  x->fvalue = 0;
  x->value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(d)));
  x->value_high = 0;
  x->type = is_unsigned(n->type) && type_size(n->type) >= 4 ? n->type : type_long;
  fit_const_to_type(n, x);
  return true;
}

static cg_node *narrow_conversion(cg_node *n) {
  cg_node *x = n->left;
  cg_type *T = n->type;
  int64_t sT = type_size(T);
  if (sT < node_size(x) && !library_function() && !is_special_int(x->type)) message(752);
  if (arity(x->op) == 0 || (is_pointer_type(T) && sT != type_size(type_size_t))) return n;
  if (x->op == OP_CONV) {
    cg_node *a = x->left;
    bool needs_one_class = type_size(a->type) < sT || is_floating(T) || is_floating(x->type) || is_floating(a->type);
    // An integer widened to x extends by its own sign whatever x's class is: the bytes of
    // T, which x holds, are those of the integer widened to T ((int)(unsigned long)c is
    // (int)c).
    bool integers = is_integral(T) && is_integral(x->type) && is_integral(a->type);
    if (!needs_one_class || integers ||
        (type_arith(T) == type_arith(x->type) && type_arith(x->type) == type_arith(a->type))) {
      return reconvert_inner(n, T);
    }
    return n;
  }
  if (x->op == OP_COND && x->right && x->right->op == OP_COLON) {
    cg_node *arms = x->right;
    cg_node *a = arms->left, *b = arms->right;
    if (a->op == OP_CONV && b->op == OP_CONV && !is_floating(a->type) && !is_floating(b->type)) {
      return convert_arms(n, unwrap(a), unwrap(b));
    }
    return n;
  }
  uint32_t d = dope[x->op];
  if ((d & D_LOW_BITS) && !(d & D_SIDE_EFFECT)) {
    bool binary = arity(x->op) == D_BINARY;
    if (is_pointer_type(T) && is_pointer_type(x->type) && !types_match(T, x->type)) return n;
    if (binary && node_size(x->right) < sT) return n;
    // "(char *)(n | 1)" stays a number made a pointer, which reaches what the
    // conversion reaches: no rule takes "|" of a pointer, and the "|" would keep the
    // targets of the integers it was computed from. A sum is a pointer moved.
    if (is_pointer_type(T) && !is_pointer_type(x->type) && x->op != OP_ADD && x->op != OP_SUB) return n;
    x->left = narrowed_operand(x->left, T);
    if (binary && !(d & D_SHIFT) && !is_pointer_type(T)) x->right = narrowed_operand(x->right, T);
    // a number wider than the pointer moves it by its low bytes, the only ones of the
    // sum that the address keeps ("(struct s *)(addr + 2 * k)" with a long addr): no
    // rule adds an offset wider than a pointer
    if (binary && is_pointer_type(T) && is_integral(x->right->type) && !is_pointer_type(x->right->type) &&
        node_size(x->right) > sT)
      if (cg_type *o = basic_type_by_size(sT, AC_UNSIGNED)) x->right = narrowed_operand(x->right, o);
    x->type = T;
    return unwrap(n);
  }
  return n;
}

cg_node *fold_conversion(cg_node *n) {
  if (!n || n->op != OP_CONV || !n->left || !n->right) return n;
  cg_node *x = n->left;
  cg_type *T = n->type;
  bool Tf = is_floating(T), xf = is_floating(x->type);
  int64_t sT = type_size(T), sx = node_size(x);

  if (Tf && x->op == OP_CONST) {
    x->fvalue = in_format(static_cast<double>(const_value(x)), T);
    x->op = OP_FCONST;
    x->value = x->value_high = 0;
    x->type = T;
    return unwrap(n);
  }
  if (x->op == OP_FCONST) {
    if (Tf) {
      x->fvalue = in_format(x->fvalue, T);
      x->type = T;
      return unwrap(n);
    }
    if (fold_float_to_int(n, x)) return unwrap(n);
  }
  if (x->op == OP_CONST) {
    arith_class cls = type_arith(T);
    if (cls == AC_BIT) {
      x->value &= 1;
      x->type = T;
      return unwrap(n);
    }
    if (cls == AC_SIGNED || cls == AC_UNSIGNED) {
      fit_const_to_type(n, x);
      if (is_pointer_type(T)) set_targets(x, n->ptr, n->level);
      return unwrap(n);
    }
  }
  if (x->op == OP_COND && x->right && x->right->op == OP_COLON && narrowable_operand(x->right->left, sT) &&
      narrowable_operand(x->right->right, sT)) {
    cg_node *arms = x->right;
    return convert_arms(n, arms->left, arms->right);
  }
  // A number made a pointer reaches what the conversion reaches (the RAM of its bank),
  // not the targets of the integer object that holds it: the conversion stays.
  const bool made_pointer = is_pointer_type(T) && !is_pointer_type(x->type) && x->op != OP_CONST;
  if ((narrowable_operand(x, sT) || (x->op == OP_REG && sx == sT)) && !Tf && !xf && !made_pointer) {
    if (sT < sx && !library_function()) message(752);
    // Through a sequence the value is its right operand's: that one takes the type too.
    for (cg_node *y = x; y; y = y->op == OP_SEQ ? y->right : nullptr) {
      if (y->op == OP_CONST) fit_const_to_type(n, y);
      y->type = qualify_type(T, type_qualifiers(y->type));
    }
    return unwrap(n);
  }
  // A call's pointer narrowed to a pointer sized by its targets keeps the conversion:
  // its value is the function's declared width, which no place of the narrower width
  // takes as it stands.
  bool narrowed_call = x->op == OP_CALL && is_pointer_type(T) && is_pointer_type(x->type) && sT < sx;
  if (same_type_for_conversion(T, x->type) && !narrowed_call && !(n->flags & NF_PLACE_WIDTH)) return unwrap(n);
  if (x->op == OP_SEQ) {
    x->right = conv_to(x->right, T);
    x->type = T;
    set_targets(x, x->right->ptr, x->right->level);
    return unwrap(n);
  }
  // Only a left shift keeps its low bits from the low bits of its operand: narrowing the
  // operand of a right shift would lose the bits that the shift brings down.
  if (x->op == OP_SHL && sx >= sT && !Tf && !made_pointer) {
    x->left = conv_to(x->left, T);
    x->type = T;
    return unwrap(n);
  }
  if (x->op == OP_CONV && x->left && !Tf && !is_pointer_type(x->type)) {
    cg_node *a = x->left;
    arith_class ac = type_arith(a->type);
    if ((ac == AC_UNSIGNED || ac == AC_BIT) && node_size(a) < sx) {
      return reconvert_inner(n, T);
    }
    // A signed value widened and then given the other sign at the same width has the
    // bits of its own widening to T: (unsigned long)(long)s is (unsigned long)s, which
    // the rules know (a helper's unsigned operand made of a signed sum takes this form).
    if (ac == AC_SIGNED && node_size(a) < sx && sx == sT && is_integral(T) && !is_pointer_type(T) &&
        is_integral(x->type) && !is_pointer_type(a->type)) {
      return reconvert_inner(n, T);
    }
  }
  if (sx < sT || Tf || xf) return n;
  return narrow_conversion(n);
}


// ---- tests used by folding and simplification ----

bool narrowable_operand(const cg_node *n, int64_t size) {
  while (n && n->op == OP_SEQ) n = n->right;
  if (!n) return false;
  switch (n->op) {
    case OP_LAND:
    case OP_LOR:
    case OP_CONST:
    case OP_SIZEOF:
    case OP_SIZEOF_TYPE:
      return true;
    default:
      break;
  }
  int64_t s = type_size(array_stripped(n->type));
  if (!(s >= size && size > 0)) return false;
  switch (n->op) {
    case OP_ADDR:
    case OP_DEREF:
    case OP_BITFIELD:
    case OP_ID:
      return true;
    case OP_CALL:
      return s == size;
    default:
      return false;
  }
}

bool const_fits_type(const cg_node *c, const cg_node *typed) {
  int64_t v = const_value(c);
  const cg_type *t = typed->type;
  int64_t size = type_size(t);
  arith_class cls = type_arith(t);
  if (cls == AC_BIT || size == 0) return v == 0 || v == 1;
  if (size >= 4) return !(cls == AC_UNSIGNED && v < 0);
  int64_t bits = 8 * size;
  if (cls == AC_SIGNED) return v >= -(int64_t{1} << (bits - 1)) && v <= (int64_t{1} << (bits - 1)) - 1;
  return v >= 0 && v <= (int64_t{1} << bits) - 1;
}

bool const_fits_operand(const cg_node *narrow, const cg_node *c, int32_t op) {
  int64_t cs = node_size(c);
  int64_t v;
  if (cs > 0 && cs < 4) {
    uint32_t bits = static_cast<uint32_t>(8 * cs);
    uint32_t raw = static_cast<uint32_t>(c->value) & width_mask(bits);
    v = type_arith(c->type) == AC_SIGNED ? sign_extend(raw, bits) : static_cast<int64_t>(raw);
  } else {
    v = const_value(c);
  }
  const cg_type *t = narrow->type;
  for (const cg_node *x = narrow; x; x = x->op == OP_CONV ? x->left : nullptr) {
    bool x_bit = type_arith(x->type) == AC_BIT;
    bool t_bit = type_arith(t) == AC_BIT;
    if (!t_bit && (x_bit || type_size(x->type) < type_size(t))) t = x->type;
  }
  int64_t min, max;
  int64_t size = type_size(t);
  arith_class cls = type_arith(t);
  if (cls == AC_BIT) {
    min = 0, max = 1;
  } else if (size > 3 || cls == AC_FLOAT) {
    return true;
  } else if (cls == AC_SIGNED) {
    min = -(int64_t{1} << (8 * size - 1)), max = (int64_t{1} << (8 * size - 1)) - 1;
  } else {
    min = 0, max = (int64_t{1} << (8 * size)) - 1;
  }
  if (v < min || v > max) return false;
  if (op == OP_LT && !(v > min)) return false;
  if (op == OP_GT && !(v < max)) return false;
  return true;
}

// Each class is claimed only where the node's value, as its own type reads it, lies in
// that byte range: a signed byte widened to an unsigned type is no longer in -128..127,
// and a signed byte masked by a wider value is in neither range.
static int byte_range_class_of(const cg_node *n) {
  switch (n->op) {
    case OP_AND: {
      int a = byte_range_class(n->left), b = byte_range_class(n->right);
      if (a == AC_UNSIGNED || b == AC_UNSIGNED) return AC_UNSIGNED;
      return a == AC_SIGNED && b == AC_SIGNED ? AC_SIGNED : 0;
    }
    case OP_CONV:
      if (node_size(n->left) == 1 || type_arith(n->left->type) == AC_BIT) {
        int c = type_arith(n->left->type);
        if (c == AC_BIT || c == AC_UNSIGNED) return AC_UNSIGNED;
        return c == AC_SIGNED && type_arith(n->type) == AC_SIGNED ? AC_SIGNED : 0;
      }
      return 0;
    case OP_SHR:
      if (n->right->op == OP_CONST && n->right->value >= 8 * (node_size(n) - 1)) {
        int c = type_arith(n->type);
        return c == AC_SIGNED || c == AC_UNSIGNED ? c : 0;
      }
      return 0;
    case OP_OR: {
      int a = byte_range_class(n->left), b = byte_range_class(n->right);
      return a == b ? a : 0;
    }
    case OP_CONST: {
      int64_t v = const_value(n);
      if (v >= 0 && v < 256) return AC_UNSIGNED;
      if (v < 0 && v > -129 && type_arith(n->type) == AC_SIGNED) return AC_SIGNED;
      return 0;
    }
    default:
      return 0;
  }
}

int byte_range_class(const cg_node *n) {
  if (!n || node_size(n) < 2) return 0;
  int c = byte_range_class_of(n);
  // No value of an unsigned type or a pointer is negative.
  if (c == AC_SIGNED && (is_pointer_type(n->type) || type_arith(n->type) != AC_SIGNED)) return 0;
  return c;
}

