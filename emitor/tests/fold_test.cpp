// Constant folding: every operator on every basic type against a reference model of
// C arithmetic at the target's widths, the faults that are reported instead of folded,
// and the folding of conversions.
#include <cmath>
#include <cstring>

#include "floatpat.h"
#include "test_support.h"

namespace {

// The fixture adds nothing to model_test, which supplies the type and expression helpers.
class fold : public model_test {};

// One basic type: its type string, its width and signedness for the reference model, and sample
// values to combine.
struct basic_case {
  const char *type;
  int bits;  // 1 for the bit type
  bool is_signed;
  std::vector<int64_t> values;
};

// The values reach each width's extremes, so sums, products and shifts overflow; the bit type has
// only 0 and 1.
const basic_case basic_cases[] = {
    {"c", 8, true, {0, 1, -1, 2, 7, -8, 100, -100, 127, -128}},
    {"uc", 8, false, {0, 1, 2, 7, 100, 200, 255}},
    {"i", 16, true, {0, 1, -1, 2, 7, 300, -300, 32767, -32768, 0x1234}},
    {"ui", 16, false, {0, 1, 2, 7, 300, 40000, 65535}},
    {"m", 24, true, {0, 1, -1, 7, 100000, -100000, 0x7FFFFF, -0x800000}},
    {"um", 24, false, {0, 1, 7, 100000, 0xFFFFFF}},
    {"l", 32, true, {0, 1, -1, 7, 100000, -100000, INT32_MAX, INT32_MIN}},
    {"ul", 32, false, {0, 1, 7, 100000, 0x80000000, 0xFFFFFFFF}},
    {"b", 1, false, {0, 1}},
};

// A value of the exact result reduced to the type: the low bits, sign-extended for
// signed types (the representation the folder keeps in a constant).
int64_t wrap(int64_t v, int bits, bool is_signed) {
  // The 64-bit branch avoids shifting by 64; at 8 bits the mask is 0xFF.
  uint64_t mask = bits >= 64 ? ~0ull : (1ull << bits) - 1;
  uint64_t low = static_cast<uint64_t>(v) & mask;
  // Sign-extends when the top kept bit is set: 200 at 8 signed bits is 0xC8, giving -56; the 1-bit
  // type is never extended, so it stays 0 or 1.
  if (is_signed && bits > 1 && (low >> (bits - 1)) & 1) return static_cast<int64_t>(low | ~mask);
  return static_cast<int64_t>(low);
}

// What the constant field holds for a value of the type.
int32_t stored(int64_t v, const basic_case &t) { return static_cast<int32_t>(static_cast<uint32_t>(wrap(v, t.bits, t.is_signed))); }

// The value's low 32 bits go into the constant field, e.g. 0xFFFFFFFF as -1, and the node takes
// the given type.
cg_node *typed_const(int64_t v, cg_type *t) {
  cg_node *n = make_const(static_cast<int32_t>(static_cast<uint32_t>(v)));
  n->type = t;
  return n;
}

// Reference semantics: C on values already of the type, computed exactly and reduced
// to the type's width. Shift counts are taken modulo 32 as the folder does.
bool reference(int32_t op, const basic_case &t, int64_t a, int64_t b, int64_t *result, bool *truth) {
  *truth = false;
  // Only the low five bits of b count: 33 gives 1, -1 gives 31.
  int64_t count = static_cast<uint32_t>(b) & 31;
  int64_t v;
  switch (op) {
    case OP_ADD: v = a + b; break;
    case OP_SUB: v = a - b; break;
    // Multiplying as unsigned 64-bit keeps the host free of signed overflow, e.g. INT32_MIN *
    // INT32_MIN; wrap then takes the low bits.
    case OP_MUL: v = static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); break;
    case OP_DIV:
      // Division by zero has no reference value; the test skips it here and checks it in
      // UndefinedDivisionsAreReportedNotFolded.
      if (b == 0) return false;
      v = a / b;
      break;
    case OP_MOD:
      if (b == 0) return false;
      v = a % b;
      break;
    case OP_AND: v = a & b; break;
    case OP_OR: v = a | b; break;
    case OP_XOR: v = a ^ b; break;
    // Shifting as unsigned gives defined results when bits pass the sign.
    case OP_SHL: v = static_cast<int64_t>(static_cast<uint64_t>(a) << count); break;
    case OP_SHR: v = a >> count; break;  // arithmetic for signed values, logical for the others
    case OP_NEG: v = -a; break;
    case OP_COMPL: v = ~a; break;
    // Comparisons and logical operators give a truth value, which is not reduced to the operand
    // type.
    default:
      *truth = true;
      switch (op) {
        case OP_LT: v = a < b; break;
        case OP_LE: v = a <= b; break;
        case OP_GT: v = a > b; break;
        case OP_GE: v = a >= b; break;
        case OP_EQ: v = a == b; break;
        case OP_NE: v = a != b; break;
        case OP_LAND: v = a && b; break;
        case OP_LOR: v = a || b; break;
        case OP_NOT: v = !a; break;
        // An operator not listed has no reference value.
        default: return false;
      }
  }
  *result = *truth ? v : wrap(v, t.bits, t.is_signed);
  return true;
}

}  // namespace

// Every unary and binary operator over every pair of sample values of each type must fold to a
// constant equal to the reference model, with the operand type, or the bit type for truth results.
TEST_F(fold, EveryOperatorOnEveryBasicType) {
  const int32_t binary[] = {OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_MOD, OP_AND, OP_OR, OP_XOR, OP_SHL, OP_SHR,
                            OP_LT,  OP_LE,  OP_GT,  OP_GE,  OP_EQ,  OP_NE,  OP_LAND, OP_LOR};
  const int32_t unary[] = {OP_NEG, OP_COMPL, OP_NOT};
  // Counts the folds checked, to prove the loops ran.
  int checked = 0;
  for (const basic_case &t : basic_cases) {
    cg_type *type = parse_type_string(t.type);
    for (int64_t a : t.values) {
      for (int32_t op : unary) {
        int64_t expected;
        bool truth;
        // The unary operators take only a, so b is passed as 0.
        ASSERT_TRUE(reference(op, t, a, 0, &expected, &truth));
        // make_binary with one operand builds the unary node.
        cg_node *n = fold_tree(make_binary(op, typed_const(a, type)));
        ASSERT_EQ(n->op, OP_CONST) << lextab[op] << " " << a << " " << t.type;
        // Truth values are compared as they are; other results as the constant field stores them,
        // e.g. 200 in uc as 200 and -56 in c as -56.
        EXPECT_EQ(n->value, truth ? expected : stored(expected, t)) << lextab[op] << " " << a << " " << t.type;
        EXPECT_EQ(n->type, truth ? type_bit : type) << lextab[op] << " " << t.type;
        free_tree(n);
        checked++;
      }
      for (int64_t b : t.values) {
        for (int32_t op : binary) {
          int64_t expected;
          bool truth;
          // False only for division or remainder by zero.
          if (!reference(op, t, a, b, &expected, &truth)) continue;  // division by zero: below
          // INT32_MIN divided by -1 is reported rather than folded, as
          // UndefinedDivisionsAreReportedNotFolded checks.
          if ((op == OP_DIV || op == OP_MOD) && t.bits == 32 && a == INT32_MIN && b == -1) continue;
          cg_node *n = fold_tree(make_binary(op, typed_const(a, type), typed_const(b, type)));
          ASSERT_EQ(n->op, OP_CONST) << a << " " << lextab[op] << " " << b << " " << t.type;
          EXPECT_EQ(n->value, truth ? expected : stored(expected, t))
              << a << " " << lextab[op] << " " << b << " " << t.type;
          EXPECT_EQ(n->type, truth ? type_bit : type) << lextab[op] << " " << t.type;
          free_tree(n);
          checked++;
        }
      }
    }
  }
  // With nine types and up to ten values each, the full loops run well over 5000 folds.
  EXPECT_GT(checked, 5000);
  // The overflows of the sample values give messages not checked here; draining them keeps later
  // checks clean.
  taken_messages();
}

TEST_F(fold, OverflowAtTheTargetWidthIsReported) {
  struct {
    const char *text;
    int32_t value;
    bool reported;
  } cases[] = {
      {"-> 300 `uc", 44, true},
      {"-> 200 `c", -56, true},
      {"-> -1 `uc", 255, false},
      {"-> -129 `c", 127, true},
      {"-> 65535 `i", -1, true},
      {"-> -32768 `i", -32768, false},
      {"-> -65536 `ui", 0, false},  // an unsigned width accepts down to minus its range
      {"-> 65536 `ui", 0, true},
      {"-> 70000 `ux", 4464, false},  // the size type is never reported
      {"+ -> 100 `c -> 100 `c", -56, true},
      {"* -> 300 `i -> 300 `i", 24464, true},
      {"+ -> 2147483647 `l 1", INT32_MIN, false},  // 4-byte values wrap silently
      {"-> 3 `b", 1, false},
  };
  // Each conversion or operation folds to the wrapped value, and 751 is given exactly where the
  // case says: 300 in uc becomes 44 and is reported, -1 in uc becomes 255 and is not.
  for (const auto &c : cases) {
    cg_node *n = fold_tree(expr(c.text));
    ASSERT_EQ(n->op, OP_CONST) << c.text;
    EXPECT_EQ(n->value, c.value) << c.text;
    EXPECT_EQ(taken_messages(), c.reported ? std::vector<int>{751} : std::vector<int>{}) << c.text;
    free_tree(n);
  }
}

TEST_F(fold, UndefinedDivisionsAreReportedNotFolded) {
  struct {
    const char *text;
    int message;
  } cases[] = {
      {"/ 5 0", 743},
      {"% 5 0", 743},
      {"/ -> 5 `ui -> 0 `ui", 743},
      {"% -> 5 `ul -> 0 `ul", 743},
      {"/ .5.0 .0.0", 743},
      {"/ -> -2147483648 `l -> -1 `l", 744},
      {"% -> -2147483648 `l -> -1 `l", 744},
  };
  // The division by zero expects message 743, INT32_MIN by -1 expects 744, and the node stays a
  // division or remainder.
  for (const auto &c : cases) {
    cur_line++;  // a place of its own: these messages are given once per place
    cg_node *n = fold_tree(expr(c.text));
    EXPECT_TRUE(n->op == OP_DIV || n->op == OP_MOD) << c.text;  // the division stays for run time
    EXPECT_EQ(taken_messages(), std::vector<int>{c.message}) << c.text;
    free_tree(n);
  }
  // The same place reports once, however often the tree is folded again.
  cur_line++;
  // Folding the same tree again on the same line gives no second 743.
  cg_node *n = fold_tree(expr("/ 7 0"));
  n = fold_tree(n);
  EXPECT_EQ(taken_messages(), std::vector<int>{743});
  free_tree(n);
  // -32768 / -1 in 2 bytes is computed in 32 bits and wraps like any 2-byte overflow.
  n = fold_tree(expr("/ -> -32768 `i -> -1 `i"));
  EXPECT_EQ(n->op, OP_CONST);
  EXPECT_EQ(n->value, -32768);
  EXPECT_EQ(taken_messages(), std::vector<int>{751});
  free_tree(n);
}

TEST_F(fold, ShiftsAndSigns) {
  struct {
    const char *text;
    int32_t value;
  } cases[] = {
      {">> -> -8 `i 1", -4},
      {">> -> -8 `ui 1", 0x7FFC},
      {">> -> -8 `l 1", -4},
      {">> -> -8 `ul 1", 0x7FFFFFFC},
      {">> -> 128 `uc 7", 1},
      {"<< -> 1 `l 33", 2},  // counts are taken modulo 32
      {">> -> -1 `l 32", -1},
      {"<< -> 1 `i 16", 0},
      {"-U -> 1 `uc", 255},
      {"~ -> 0 `ui", 0xFFFF},
      {"! -> 0 `ul", 1},
      {"< -> -1 `ul 1", 0},  // unsigned comparison of 0xFFFFFFFF
      {"< -> -1 `l 1", 1},
      {">= -> 65535 `ui -> 1 `ui", 1},
  };
  // Each case must fold to the given value: signed right shifts fill with ones, unsigned ones with
  // zeros, and comparisons of ul values are unsigned.
  for (const auto &c : cases) {
    cg_node *n = fold_tree(expr(c.text));
    ASSERT_EQ(n->op, OP_CONST) << c.text;
    EXPECT_EQ(n->value, c.value) << c.text;
    free_tree(n);
  }
  // A right shift of an unsigned operand whose node is signed fills with ones.
  cg_node *shift = make_binary(OP_SHR, expr("-> 32768 `ui"), make_const(1));
  shift->left = fold_tree(shift->left);
  shift->type = type_int;
  shift = fold_tree(shift);
  EXPECT_EQ(shift->value, -16384);
  free_tree(shift);
  taken_messages();
}

// Floating constants fold to values as the target's double holds them; comparisons give bit
// constants.
TEST_F(fold, FloatingConstants) {
  // 0.0 is among the divisors; its divisions are skipped below.
  const double values[] = {0.5, -2.0, 3.0, 1e10, 0.0};
  for (double a : values) {
    for (double b : values) {
      struct {
        int32_t op;
        double expected;
        bool truth;
      } ops[] = {{OP_ADD, a + b, false}, {OP_SUB, a - b, false}, {OP_MUL, a * b, false},
                 {OP_DIV, b ? a / b : 0, false}, {OP_LT, double(a < b), true}, {OP_LE, double(a <= b), true},
                 {OP_GT, double(a > b), true},   {OP_GE, double(a >= b), true}, {OP_EQ, double(a == b), true},
                 {OP_NE, double(a != b), true}};
      for (const auto &o : ops) {
        if (o.op == OP_DIV && b == 0) continue;
        cg_node *n = fold_tree(make_binary(o.op, make_fconst(a), make_fconst(b)));
        if (o.truth) {
          ASSERT_EQ(n->op, OP_CONST);
          // Truth results are integer constants 0 or 1.
          EXPECT_EQ(n->value, static_cast<int32_t>(o.expected)) << a << lextab[o.op] << b;
          EXPECT_EQ(n->type, type_bit);
        } else {
          ASSERT_EQ(n->op, OP_FCONST);
          // the result as the target's double holds it
          EXPECT_EQ(n->fvalue, float_format_value(o.expected, type_size(type_double))) << a << lextab[o.op] << b;
          EXPECT_EQ(n->type, type_double);
        }
        free_tree(n);
      }
    }
    // Negation must flip the sign bit too, so 0.0 becomes -0.0.
    cg_node *neg = fold_tree(make_binary(OP_NEG, make_fconst(a)));
    EXPECT_EQ(neg->fvalue, float_format_value(-a, type_size(type_double)));
    EXPECT_EQ(std::signbit(neg->fvalue), !std::signbit(a));
    free_tree(neg);
  }
  for (int32_t op : {OP_MOD, OP_AND, OP_SHL, OP_LAND}) {  // not folded on floating values
    cg_node *n = fold_tree(make_binary(op, make_fconst(1.0), make_fconst(2.0)));
    EXPECT_EQ(n->op, op);
    free_tree(n);
  }
  // Logical not of a floating constant is left unfolded.
  cg_node *not_f = fold_tree(make_binary(OP_NOT, make_fconst(1.0)));
  EXPECT_EQ(not_f->op, OP_NOT);
  free_tree(not_f);
  // No floating fold gives a message.
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

// Comparisons with constant outcomes note 768 at warning level -1 and nothing at level 0,
// including those against an object's address or a comma expression; a comparison of a variable
// with 0 is not noted.
TEST_F(fold, ConstantComparisonsAreNoted) {
  struct {
    const char *text;
    int level;
    bool noted;
  } cases[] = {
      {"< 1 2", -1, true},          {"< 1 2", 0, false},          {"== &U _cmp_x 0", -1, true},
      {"!= + &U _cmp_x 2 0", -1, true}, {"== ; _cmp_y 5 0", -1, true}, {"== _cmp_y 0", -1, false},
      {"< -> 1 `ui -> 2 `ui", -1, true}, {"< .1.0 .2.0", -1, true},
  };
  for (const auto &c : cases) {
    warning_level = static_cast<int8_t>(c.level);
    // pending_message is cleared for each case so only that fold's note is seen.
    pending_message = 0;
    free_tree(fold_tree(expr(c.text)));
    EXPECT_EQ(pending_message, c.noted ? 768 : 0) << c.text << " at level " << c.level;
  }
  // A quiet node is not noted.
  warning_level = -1;
  pending_message = 0;
  cg_node *quiet = expr("< 1 2");
  // NF_QUIET keeps the same comparison from being noted at level -1.
  quiet->flags |= NF_QUIET;
  free_tree(fold_tree(quiet));
  EXPECT_EQ(pending_message, 0);
}

TEST_F(fold, NegationsBecomeSubtractions) {
  // Two distinct int objects, so the operands are told apart by symbol.
  cg_symbol *a = object("i"), *b = object("i");
  // a + -b becomes a - b.
  cg_node *n = fold_tree(make_binary(OP_ADD, make_ident(a), make_binary(OP_NEG, make_ident(b))));
  EXPECT_EQ(n->op, OP_SUB);
  EXPECT_EQ(n->left->sym, a);
  EXPECT_EQ(n->right->sym, b);
  free_tree(n);
  // -a + b becomes b - a: the operands swap so the negated one is subtracted.
  n = fold_tree(make_binary(OP_ADD, make_binary(OP_NEG, make_ident(a)), make_ident(b)));
  EXPECT_EQ(n->op, OP_SUB);
  EXPECT_EQ(n->left->sym, b);
  EXPECT_EQ(n->right->sym, a);
  free_tree(n);
  n = make_binary(OP_SUB, make_ident(a), make_binary(OP_NEG, make_ident(b)));  // built as a + b
  EXPECT_EQ(n->op, OP_ADD);
  EXPECT_EQ(n->right->sym, b);
  free_tree(n);
}

TEST_F(fold, PointerOperandsLendTheirType) {
  // The address 16 converted to a pointer to c folds to a constant of that pointer type.
  cg_node *address = fold_conversion(expr("-> 16 `*c"));
  ASSERT_EQ(address->op, OP_CONST);
  // An integer plus a pointer constant folds to 17 and takes the pointer's type, though the
  // pointer is the right operand.
  cg_node *n = fold_tree(make_binary(OP_ADD, make_const(1), address));
  ASSERT_EQ(n->op, OP_CONST);
  EXPECT_EQ(n->value, 17);
  EXPECT_TRUE(is_pointer_type(n->type));
  free_tree(n);
}

TEST_F(fold, ConversionsOfConstants) {
  struct {
    const char *text;
    int32_t op;
    double value;
    const char *type;
  } cases[] = {
      {"-> -> -1 `ul `d", OP_FCONST, 4294967296.0, "d"},  // 2^32 - 1 rounded as the format holds it
      {"-> -> -1 `l `d", OP_FCONST, -1.0, "d"},
      {"-> -> 40000 `ui `f", OP_FCONST, 40000.0, "f"},
      {"-> .3.7 `l", OP_CONST, 3, "l"},
      {"-> .-3.7 `i", OP_CONST, -3, "i"},
      {"-> .4e9 `ul", OP_CONST, static_cast<int32_t>(4000000000u), "ul"},
      {"-> .0.7 `b", OP_CONST, 0, "b"},
      {"-> .2.5 `f", OP_FCONST, 2.5, "f"},
      {"-> 6 `b", OP_CONST, 0, "b"},
  };
  // Each conversion folds to the given node kind, value and type name, with no messages.
  for (const auto &c : cases) {
    cg_node *n = fold_tree(expr(c.text));
    ASSERT_EQ(n->op, c.op) << c.text;
    EXPECT_EQ(c.op == OP_FCONST ? n->fvalue : n->value, c.value) << c.text;
    EXPECT_EQ(strip_qualifiers(n->type)->name, c.type) << c.text;
    free_tree(n);
  }
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  // 300.0 converted to uc wraps to 44, as the integer 300 does, and is reported as 751.
  cg_node *n = fold_tree(expr("-> .300.0 `uc"));
  EXPECT_EQ(n->value, 44);
  EXPECT_EQ(taken_messages(), std::vector<int>{751});
  free_tree(n);
  n = fold_tree(expr("-> .1e12 `l"));  // far out of range: reported, never undefined behaviour
  EXPECT_EQ(n->op, OP_CONST);
  EXPECT_EQ(taken_messages(), std::vector<int>{751});
  free_tree(n);
}
