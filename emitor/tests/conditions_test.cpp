// The rule conditions, each on small trees built by hand (types set as the rule sees
// them, no folding in between).
#include <functional>

#include "conditions.h"
#include "expand.h"
#include "lists.h"
#include "nodes.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "reader.h"
#include "reg.h"
#include "regions.h"
#include "settings.h"
#include "test_support.h"

namespace {

// Parses a type in the reader's type-string notation, as the symbols of the fixture are declared.
cg_type *ty(const char *text) { return parse_type_string(text); }
// A four-byte float type, built on first use and then reused. It lets the conditions tell a float
// from the four-byte long it shares its size with.
cg_type *float4() {
  static cg_type *t = nullptr;
  if (!t) {
    t = new_type(TK_BASIC);
    t->name = "f4";
    t->size = 4;
    t->arith = AC_FLOAT;
  }
  return t;
}

// A leaf naming the symbol, typed as the symbol so the conditions see the declared type.
cg_node *id(cg_symbol *s) {
  cg_node *n = new_node(OP_ID);
  n->sym = s;
  n->type = s->type;
  return n;
}
// The constant keeps make_const's own type unless a type is given.
cg_node *cst(int32_t v, cg_type *t = nullptr) {
  cg_node *n = make_const(v);
  if (t) n->type = t;
  return n;
}
// Unary and binary nodes take their type from the caller; nothing is folded or retyped, so each
// condition sees the tree exactly as built.
cg_node *un(int32_t op, cg_node *l, cg_type *t) {
  cg_node *n = new_node(op);
  n->left = l;
  n->type = t;
  return n;
}
cg_node *bin(int32_t op, cg_node *l, cg_node *r, cg_type *t) {
  cg_node *n = new_node(op);
  n->left = l;
  n->right = r;
  n->type = t;
  return n;
}

// Condition numbers are 1-based: entry i of condition_names is number i + 1. An unknown name
// records a test failure and returns 0, which eval_condition treats as unknown.
uint32_t number_of(const char *name) {
  for (uint32_t i = 0; i < CONDITION_COUNT; i++)
    if (std::string(condition_names[i]) == name) return i + 1;
  ADD_FAILURE() << "no condition " << name;
  return 0;
}

// Declares one symbol per basic type the conditions tell apart, and saves the chip family and
// flags, which several tests change.
class conditions_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    c = named("_cnd_c", "c");
    uc = named("_cnd_uc", "uc");
    i = named("_cnd_i", "i");
    ui = named("_cnd_ui", "ui");
    l = named("_cnd_l", "l");
    ul = named("_cnd_ul", "ul");
    m = named("_cnd_m", "m");
    um = named("_cnd_um", "um");
    f3 = named("_cnd_f", "f");
    vuc = named("_cnd_vuc", "Vuc");
    p = named("_cnd_p", "*uc");
    fn = named("_cnd_fn", "(i");
    big = named("_cnd_big", "S1");
    big->type = new_type(TK_STRUCT);
    big->type->size = 6;
    // f4 is declared as a long and then given the float type, so it has the size of l but float
    // arithmetic.
    f4 = named("_cnd_f4", "l");
    f4->type = float4();
    saved_family = chip_params.family;
    saved_flags = chip_params.flags;
  }
  void TearDown() override {
    chip_params.family = saved_family;
    chip_params.flags = saved_flags;
    model_test::TearDown();
  }
  // Evaluates the named condition and frees the tree afterwards, so every call needs a freshly
  // built tree.
  bool holds(const char *name, cg_node *n) {
    bool v = eval_condition(number_of(name), n);
    free_tree(n);
    return v;
  }
  cg_symbol *c, *uc, *i, *ui, *l, *ul, *m, *um, *f3, *vuc, *p, *fn, *big, *f4;
  int32_t saved_family = 0, saved_flags = 0;
};

// The tree is built by a function rather than stored, so each evaluation gets its own tree for
// holds to free.
struct row {
  const char *name;
  std::function<cg_node *()> tree;
  bool expected;
};

// Each row is one condition on one shape, true or false. Many come in pairs that differ in a
// single type or operand.
TEST_F(conditions_test, sizes_classes_and_conversions) {
  cg_type *tc = ty("c"), *tuc = ty("uc"), *ti = ty("i"), *tui = ty("ui"), *tl = ty("l"), *tul = ty("ul"),
          *tm = ty("m"), *tum = ty("um"), *tf = ty("f");
  row rows[] = {
      {"ISBYTE", [&] { return id(c); }, true},
      {"ISBYTE", [&] { return id(i); }, false},
      {"WORD", [&] { return id(ui); }, true},
      {"SHLONG", [&] { return id(m); }, true},
      {"SHLONG", [&] { return id(f3); }, false},
      {"LONG", [&] { return id(l); }, true},
      {"LONG", [&] { return id(f4); }, false},
      {"LISBYTE", [&] { return bin(OP_EQ, id(c), id(uc), tc); }, true},
      {"LISBYTE", [&] { return id(c); }, false},  // no left operand
      {"ISQBIT", [&] { return cst(1, type_bit); }, true},
      {"ISQBIT", [&] { return id(uc); }, false},
      {"BIG_OBJ", [&] { return id(big); }, true},
      {"BIG_OBJ", [&] { return id(l); }, false},
      {"WORD_OR_MORE", [&] { return id(i); }, true},
      {"WORD_OR_MORE", [&] { return id(uc); }, false},
      {"SAMESAME", [&] { return un(OP_CONV, id(uc), tc); }, true},
      {"SAMESAME", [&] { return un(OP_CONV, id(uc), ti); }, false},
      {"SAMESAME", [&] { return un(OP_CONV, id(f3), tm); }, false},
      {"TRIWORD", [&] { return id(um); }, true},
      {"DWORD", [&] { return id(f4); }, true},
      {"NOTFLOAT", [&] { return id(f3); }, false},
      {"NOTFLOAT", [&] { return id(l); }, true},
      {"WORD_TO_BYTE", [&] { return un(OP_CONV, id(i), tuc); }, true},
      {"WORD_TO_BYTE", [&] { return un(OP_CONV, id(l), tuc); }, false},
      {"ISLOGICAL", [&] { return cst(0, type_bit); }, true},
      {"ISSIGNBYTE", [&] { return id(c); }, true},
      {"ISSIGNBYTE", [&] { return id(uc); }, false},
      {"ISFTN", [&] { return id(fn); }, true},
      {"ISFTN", [&] { return id(i); }, false},
      {"ISDOUBLE", [&] { return id(f4); }, true},
      {"TRIFLOAT", [&] { return id(f3); }, true},
      {"TRIFLOAT", [&] { return id(m); }, false},
      {"LSIGNBYTE", [&] { return bin(OP_LT, id(c), id(c), type_bit); }, true},
      {"LSIGNBYTE", [&] { return bin(OP_LT, id(uc), id(uc), type_bit); }, false},
      {"LSIGNWORD", [&] { return bin(OP_LT, id(i), id(i), type_bit); }, true},
      {"LSIGNSHLONG", [&] { return bin(OP_LT, id(m), id(m), type_bit); }, true},
      {"LUNSBYTE", [&] { return bin(OP_LT, id(uc), id(uc), type_bit); }, true},
      {"LUNSWORD", [&] { return bin(OP_LT, id(ui), id(ui), type_bit); }, true},
      {"LUNSWORD", [&] { return bin(OP_LT, id(i), id(i), type_bit); }, false},
      {"LUNSSHLONG", [&] { return bin(OP_LT, id(um), id(um), type_bit); }, true},
      {"LWORD", [&] { return un(OP_CONV, id(ui), tl); }, true},
      {"LTRIWORD", [&] { return un(OP_CONV, id(m), tl); }, true},
      {"LLONG", [&] { return un(OP_CONV, id(ul), ti); }, true},
      {"LSHLONG", [&] { return un(OP_CONV, id(um), ti); }, true},
      {"LUNSLONG", [&] { return un(OP_CONV, id(ul), ti); }, true},
      {"LUNSLONG", [&] { return un(OP_CONV, id(l), ti); }, false},
      {"LDWORD", [&] { return un(OP_CONV, id(f4), ti); }, true},
      {"LTRIFLOAT", [&] { return un(OP_CONV, id(f3), ti); }, true},
      {"LTRIFLOAT", [&] { return un(OP_CONV, id(m), ti); }, false},
      {"BYTESTRUCT", [&] { return id(uc); }, true},
      {"UNSLONG", [&] { return id(ul); }, true},
      {"SIGNLONG", [&] { return id(l); }, true},
      {"SIGNLONG", [&] { return id(ul); }, false},
      {"SIGNBYTE_TO_LONG", [&] { return un(OP_CONV, id(c), tl); }, true},
      {"SIGNBYTE_TO_LONG", [&] { return un(OP_CONV, id(uc), tl); }, false},
      {"SIGNSHLONG_TO_LONG", [&] { return un(OP_CONV, id(m), tl); }, true},
      {"SIGNWORD_TO_LONG", [&] { return un(OP_CONV, id(i), tul); }, true},
      {"SIGNWORD_TO_LONG", [&] { return un(OP_CONV, id(i), float4()); }, false},
      {"UNSWORD_TO_LONG", [&] { return un(OP_CONV, id(ui), tl); }, true},
      {"UNSSHLONG_TO_LONG", [&] { return un(OP_CONV, id(um), tl); }, true},
      {"TRI_TO_DOUBLE", [&] { return un(OP_CONV, id(f3), float4()); }, true},
      {"TRI_TO_DOUBLE", [&] { return un(OP_CONV, id(m), float4()); }, false},
      {"UNSSHLONG", [&] { return id(um); }, true},
      {"SIGNSHLONG", [&] { return id(m); }, true},
      {"SIGNBYTE_TO_SHLONG", [&] { return un(OP_CONV, id(c), tm); }, true},
      {"SIGNWORD_TO_SHLONG", [&] { return un(OP_CONV, id(i), tum); }, true},
      {"UNSWORD_TO_SHLONG", [&] { return un(OP_CONV, id(ui), tm); }, true},
      {"UNSWORD_TO_SHLONG", [&] { return un(OP_CONV, id(i), tm); }, false},
      {"WORD_TO_TRI", [&] {
         cg_node *n = un(OP_CONV, id(f3), tf);
         n->left->type = tf;
         // The operand is retyped to a two-byte float, so the conversion goes from two bytes to
         // the three-byte float f.
         cg_type *half = new_type(TK_BASIC);
         half->size = 2, half->arith = AC_FLOAT;
         n->left->type = half;
         return n;
       }, true},
      {"DOUBLE_TO_TRI", [&] { return un(OP_CONV, id(f4), tf); }, true},
      {"LONG_TO_SHLONG", [&] { return un(OP_CONV, id(l), tm); }, true},
      {"LONG_TO_SHLONG", [&] { return un(OP_CONV, id(f4), tm); }, false},
      {"LONG_TO_WORD", [&] { return un(OP_CONV, id(ul), ti); }, true},
      {"LONG_TO_BYTE", [&] { return un(OP_CONV, id(l), tuc); }, true},
      {"SHLONG_TO_WORD", [&] { return un(OP_CONV, id(m), tui); }, true},
      {"SHLONG_TO_BYTE", [&] { return un(OP_CONV, id(um), tc); }, true},
      {"SHLONG_TO_BYTE", [&] { return un(OP_CONV, id(f3), tc); }, false},
      {"NON_VOLATILE", [&] { return id(vuc); }, false},
      {"NON_VOLATILE", [&] { return id(uc); }, true},
      {"BYTE_VOLATILE", [&] { return id(vuc); }, true},
      {"BYTE_VOLATILE", [&] { return id(uc); }, false},
      {"OPTIM_OR_QEL12", [&] { return id(uc); }, true},
      {"WORD_NONVOL", [&] { return id(i); }, true},
      {"SHLONG_NONVOL", [&] { return id(m); }, true},
      {"LONG_NONVOL", [&] { return id(l); }, true},
      {"SIGNCONV", [&] { return un(OP_CONV, id(c), ti); }, true},
      {"SIGNCONV", [&] { return un(OP_CONV, id(uc), ti); }, false},
      {"ISUNSBYTE", [&] { return id(uc); }, true},
      {"UNSWORD", [&] { return id(ui); }, true},
      {"SIGNWORD", [&] { return id(i); }, true},
      {"SIGNWORD", [&] { return id(ui); }, false},
      {"LPTR", [&] { return un(OP_DEREF, id(p), tuc); }, true},
      {"LPTR", [&] { return un(OP_CONV, id(i), tuc); }, false},
      {"STRUCT2", [&] { return id(i); }, true},
      {"STRUCT3", [&] { return id(m); }, true},
      {"STRUCT4", [&] { return id(l); }, true},
      {"STRUCT6", [&] { return id(big); }, true},
      {"STRUCT5", [&] { return id(big); }, false},
      {"BYTEPTR", [&] { return id(p); }, false},  // pointers are two bytes before the analysis
      {"UNSCONV", [&] { return un(OP_CONV, id(uc), ti); }, true},
      {"UNSCONV", [&] { return un(OP_CONV, id(uc), tf); }, false},
      {"UNSCONV_NOT_PTR", [&] { return un(OP_CONV, id(uc), ti); }, true},
      {"UNSCONV_NOT_PTR", [&] { return un(OP_CONV, id(uc), ty("*c")); }, false},
      {"LISFLOAT", [&] { return un(OP_CONV, id(f3), ti); }, true},
      {"LISFLOAT", [&] { return un(OP_CONV, id(i), tf); }, false},
      {"EXTERNID", [&] { return id(i); }, true},
      {"NOT_VA_START", [&] { return id(i); }, true},
      {"CONST_BIG_OBJ", [&] {
         // A const-qualified copy of the six-byte struct type: CONST_BIG_OBJ holds for it, while
         // BIG_OBJ (the next row) does not.
         cg_node *n = id(big);
         n->type = qualify_type(big->type, Q_CONST);
         return n;
       }, true},
      {"BIG_OBJ", [&] {
         cg_node *n = id(big);
         n->type = qualify_type(big->type, Q_CONST);
         return n;
       }, false},
  };
  // The row's name is printed with any mismatch, since many rows share a condition.
  for (const row &r : rows) EXPECT_EQ(holds(r.name, r.tree()), r.expected) << r.name;
}

// Conditions on the value of a constant, each checked at and just past its bounds.
TEST_F(conditions_test, constant_values) {
  cg_type *tc = ty("c"), *tuc = ty("uc"), *ti = ty("i");
  // A null type leaves the constant with make_const's default type; ONEBITCOMP rows give a type
  // because its answer depends on the width.
  struct vrow {
    const char *name;
    int32_t value;
    cg_type *type;
    bool expected;
  } rows[] = {
      {"ZERO_TO_SEVEN", 7, nullptr, true},        {"ZERO_TO_SEVEN", 8, nullptr, false},
      {"ZERO_TO_SEVEN", -1, nullptr, false},      {"SMALLCONST", 0, nullptr, false},
      {"SMALLCONST", 1, nullptr, true},           {"SMALLCONST", 255, nullptr, true},
      {"SMALLCONST", 256, nullptr, false},        {"SECONDBYTE", 0x1200, nullptr, true},
      {"SECONDBYTE", 0x1201, nullptr, false},     {"THIRDBYTE", 0x340000, nullptr, true},
      {"THIRDBYTE", 0x1340000, nullptr, false},   {"FOURTHBYTE", 0, nullptr, true},
      {"FOURTHBYTE", 0x12000000, nullptr, true},  {"FOURTHBYTE", 0x12000001, nullptr, false},
      {"BYTE256", 256, nullptr, true},            {"BYTE256", 255, nullptr, false},
      {"BYTE65536", 65536, nullptr, true},        {"BYTE16777216", 16777216, nullptr, true},
      {"SMALLNEG", -256, nullptr, true},          {"SMALLNEG", -1, nullptr, true},
      {"SMALLNEG", 0, nullptr, false},            {"SMALLNEG", -257, nullptr, false},
      {"ONEBIT_IN_2ND", 0x400, nullptr, true},    {"ONEBIT_IN_2ND", 0x4, nullptr, false},
      {"ONEBIT_IN_2ND", 0x500, nullptr, false},   {"ONEBIT", 0x80, nullptr, true},
      {"ONEBIT", 0, nullptr, false},              {"ONEBIT", 3, nullptr, false},
      {"ONEBITCOMP", 0xFE, tuc, true},            {"ONEBITCOMP", 0xFE, ti, false},
      {"ONEBITCOMP", 0xFEFF, ti, true},           {"ONEBITCOMP", -2, tc, true},
      {"NIBBLE", 15, nullptr, true},              {"NIBBLE", 16, nullptr, false},
      {"ISZERO", 0, nullptr, true},               {"ISZERO", 1, nullptr, false},
      {"INDEXED", -32, nullptr, true},            {"INDEXED", 31, nullptr, true},
      {"INDEXED", 32, nullptr, false},            {"INDEXED", -33, nullptr, false},
  };
  // SMALLCONST holds for 1..255 but not 0 or 256, and INDEXED for -32..31. ONEBITCOMP depends on
  // the width: 0xFE as an unsigned char clears one bit, but as an int it is 0x00FE with nine clear
  // bits. 0xFEFF as an int clears one bit again.
  for (const vrow &r : rows) EXPECT_EQ(holds(r.name, cst(r.value, r.type)), r.expected) << r.name << " " << r.value;
  // value tests ask for a constant
  EXPECT_FALSE(holds("ISZERO", id(i)));
  // A floating constant of 0.0 also counts as zero, and 0.5 does not.
  EXPECT_TRUE(holds("ISZERO", make_fconst(0.0)));
  EXPECT_FALSE(holds("ISZERO", make_fconst(0.5)));
}

// Delay conditions by cycle count: NOLOOP holds up to 6, ONELOOP up to 1792, TWOLOOP up to 197120,
// each failing one past its limit.
TEST_F(conditions_test, delays_within_what_the_delay_code_can_do) {
  cg_symbol *delay = named("__delay", "(v");
  // A call of __delay with a constant cycle count as its right operand.
  auto call = [&](int32_t count) { return bin(OP_CALL, id(delay), cst(count), type_void); };
  EXPECT_TRUE(holds("DELAY", id(delay)));
  EXPECT_FALSE(holds("DELAY", id(fn)));
  EXPECT_TRUE(holds("NOLOOP", call(6)));
  EXPECT_FALSE(holds("NOLOOP", call(7)));
  EXPECT_TRUE(holds("ONELOOP", call(1792)));
  EXPECT_FALSE(holds("ONELOOP", call(1793)));
  EXPECT_FALSE(holds("ONELOOP", call(-1)));  // a negative count is a huge one
  // Drains the messages gathered so far, so the next check sees only its own.
  taken_messages();
  EXPECT_TRUE(holds("TWOLOOP", call(197120)));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  // what the two loops cannot reach is refused here, not left to the delay code
  EXPECT_FALSE(holds("TWOLOOP", call(197121)));
  // 197121 is beyond two loops: TWOLOOP is false and message 1355 is recorded.
  EXPECT_EQ(taken_messages(), std::vector<int>{1355});
  EXPECT_FALSE(holds("TWOLOOP", call(197377)));
  EXPECT_EQ(taken_messages(), std::vector<int>{});  // once per place: the matcher asks again on retries
  // Moving to another line makes it a new place, so the same refusal records 1355 again.
  cur_line++;
  EXPECT_FALSE(holds("TWOLOOP", call(197377)));
  EXPECT_EQ(taken_messages(), std::vector<int>{1355});
  // the limits are the delay code's own: it writes no loop up to 8 cycles, one loop up to
  // 1792, two loops up to its bound, so a rule that a condition admits is never refused
  // there with 1274
  EXPECT_EQ(static_cast<int64_t>(DELAY_TWOLOOP_MAX), static_cast<int64_t>(DELAY_MAX_CYCLES));
  // The condition limits must agree with the delay code's: NOLOOP at most 8, ONELOOP exactly 1792,
  // TWOLOOP exactly the maximum cycles.
  EXPECT_LE(DELAY_NOLOOP_MAX, 8u);
  EXPECT_EQ(DELAY_ONELOOP_MAX, 1792u);
  // no count: not a delay of a known length
  EXPECT_FALSE(holds("NOLOOP", bin(OP_CALL, id(delay), id(uc), type_void)));
  EXPECT_FALSE(holds("TWOLOOP", bin(OP_CALL, id(delay), id(uc), type_void)));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

// Bit-field conditions read the member's width and offset; operand-shape conditions compare the
// symbols on either side of an assignment.
TEST_F(conditions_test, bit_fields_and_operand_shapes) {
  cg_type *tuc = ty("uc");
  cg_symbol *field = named("_cnd_field", "uc");
  // The bit width and offset live in the symbol's rare record, which make_rare gives access to.
  field->make_rare().bit_width = 1;
  field->make_rare().bit_offset = 3;
  auto bf = [&] {
    cg_node *n = un(OP_BITFIELD, id(uc), tuc);
    n->member = field;
    return n;
  };
  EXPECT_TRUE(holds("ONEBITF", bf()));
  EXPECT_TRUE(holds("BITOFF_3", bf()));
  EXPECT_FALSE(holds("BITOFF_2", bf()));
  EXPECT_TRUE(holds("BITOFF_3", un(OP_CONV, bf(), ty("i"))));  // through a unary operator
  // For each offset k of 0..7, exactly one of BITOFF_0..BITOFF_7 holds: all 64 pairs are checked.
  for (int k = 0; k < 8; k++) {
    field->make_rare().bit_offset = k;
    for (int j = 0; j < 8; j++)
      EXPECT_EQ(holds(("BITOFF_" + std::to_string(j)).c_str(), bf()), j == k) << k << " " << j;
  }
  // A two-bit field is no longer a single bit.
  field->make_rare().bit_width = 2;
  EXPECT_FALSE(holds("ONEBITF", bf()));
  // x = x | 1 and x = x & 128 on the same byte
  EXPECT_TRUE(holds("BSF_SHIFT", bin(OP_ASSIGN, id(uc), bin(OP_OR, id(uc), cst(1), tuc), tuc)));
  EXPECT_TRUE(holds("BSF_SHIFT", bin(OP_ASSIGN, id(uc), bin(OP_AND, id(uc), cst(128), tuc), tuc)));
  EXPECT_FALSE(holds("BSF_SHIFT", bin(OP_ASSIGN, id(uc), bin(OP_OR, id(uc), cst(2), tuc), tuc)));
  // The right side reads c, not the target uc, so it is not a read-modify-write of one byte.
  EXPECT_FALSE(holds("BSF_SHIFT", bin(OP_ASSIGN, id(uc), bin(OP_OR, id(c), cst(1), tuc), tuc)));
  // SAMEID holds when the assignment's target and the sum's left operand are the same symbol. The
  // line below with c in place of uc is false.
  EXPECT_TRUE(holds("SAMEID", bin(OP_ASSIGN, id(uc), bin(OP_ADD, id(uc), cst(1), tuc), tuc)));
  // an address plus an index: an unsigned int counts whole, a widened byte does not
  EXPECT_TRUE(holds("WORD_INDEX", bin(OP_ADD, id(p), id(ui), ty("*uc"))));
  EXPECT_FALSE(holds("WORD_INDEX", bin(OP_ADD, id(p), un(OP_CONV, id(uc), ty("i")), ty("*uc"))));
  EXPECT_FALSE(holds("WORD_INDEX", bin(OP_ADD, id(p), id(uc), ty("*uc"))));
  // VAR_INDEX wants an index that is not a constant; the byte uc qualifies, the constant 4 does
  // not.
  EXPECT_TRUE(holds("VAR_INDEX", bin(OP_ADD, id(p), id(uc), ty("*uc"))));
  EXPECT_FALSE(holds("VAR_INDEX", bin(OP_ADD, id(p), cst(4), ty("*uc"))));
  EXPECT_FALSE(holds("SAMEID", bin(OP_ASSIGN, id(uc), bin(OP_ADD, id(c), cst(1), tuc), tuc)));
  // NOVERLAP_NONVOL is the opposite case: it holds when the target and the operand are different
  // objects.
  EXPECT_TRUE(holds("NOVERLAP_NONVOL", bin(OP_ASSIGN, id(uc), bin(OP_ADD, id(c), cst(1), tuc), tuc)));
  EXPECT_FALSE(holds("NOVERLAP_NONVOL", bin(OP_ASSIGN, id(uc), bin(OP_ADD, id(uc), cst(1), tuc), tuc)));
  EXPECT_TRUE(holds("WORD_NOVERLAP", bin(OP_ASSIGN, id(i), id(ui), ty("i"))));
  EXPECT_TRUE(holds("SAME_UQREG", bin(OP_ASSIGN, id(l), id(ul), ty("l"))));
  EXPECT_FALSE(holds("LONG_NOVERVOL", bin(OP_ASSIGN, id(l), id(l), ty("l"))));
}

// USE_SWAPF recognises a nibble swap written as two shifts by 4 of one unsigned byte, combined
// with OR and stored back into the same byte.
TEST_F(conditions_test, nibble_swap_of_one_unsigned_byte) {
  cg_type *tuc = ty("uc"), *ti = ty("i");
  // Builds x = (type of x)(((int)x << shift) | ((int)y >> shift)) with the two halves on either
  // side of the OR.
  auto swap = [&](cg_symbol *x, cg_symbol *y, int32_t shift) {
    cg_node *value = bin(OP_OR, bin(OP_SHL, un(OP_CONV, id(x), ti), cst(shift), ti),
                         bin(OP_SHR, un(OP_CONV, id(y), ti), cst(shift), ti), ti);
    return bin(OP_ASSIGN, id(x), un(OP_CONV, value, x->type), x->type);
  };
  EXPECT_TRUE(holds("USE_SWAPF", swap(uc, uc, 4)));
  EXPECT_FALSE(holds("USE_SWAPF", swap(uc, uc, 3)));
  cg_symbol *other = named("_cnd_uc2", "uc");
  EXPECT_FALSE(holds("USE_SWAPF", swap(uc, other, 4)));
  EXPECT_FALSE(holds("USE_SWAPF", swap(c, c, 4)));  // a signed byte shifts its sign in
  // the halves in either order; both shifts by 4, one left and one right
  auto halves = [&](int32_t first, int32_t second, int32_t first_count, int32_t second_count) {
    cg_node *value = bin(OP_OR, bin(first, un(OP_CONV, id(uc), ti), cst(first_count), ti),
                         bin(second, un(OP_CONV, id(uc), ti), cst(second_count), ti), ti);
    return bin(OP_ASSIGN, id(uc), un(OP_CONV, value, tuc), tuc);
  };
  EXPECT_TRUE(holds("USE_SWAPF", halves(OP_SHR, OP_SHL, 4, 4)));
  EXPECT_FALSE(holds("USE_SWAPF", halves(OP_SHL, OP_SHL, 4, 4)));
  EXPECT_FALSE(holds("USE_SWAPF", halves(OP_SHL, OP_SHR, 4, 3)));
  // only a store of one byte into a named object: not a word, not through a pointer
  cg_node *word = swap(uc, uc, 4);
  // Retyping the assignment to int turns the store into a word store.
  word->type = ti;
  EXPECT_FALSE(holds("USE_SWAPF", word));
  cg_node *through = swap(uc, uc, 4);
  // The original target is detached and freed before the dereference replaces it, since holds
  // frees only what is still in the tree.
  cg_node *target = through->left;
  through->left = un(OP_DEREF, id(p), tuc);
  free_tree(target);
  EXPECT_FALSE(holds("USE_SWAPF", through));
}

// Conditions on where an object lives (program memory, banks, control registers, direct
// addressing) and on the kinds of object an assignment copies.
TEST_F(conditions_test, objects_and_where_they_live) {
  cg_type *tuc = ty("uc");
  // program memory: a const object not held in a register
  cg_symbol *table = named("_cnd_table", "Duc");
  EXPECT_TRUE(holds("ISCODE", id(table)));
  // Once the const object is held in a register, it no longer counts as program memory.
  table->reg = REG_BTEMP0;
  EXPECT_FALSE(holds("ISCODE", id(table)));
  EXPECT_FALSE(holds("ISCODE", id(uc)));
  EXPECT_FALSE(holds("ISCODE", id(fn)));
  // through a pointer whose targets are program memory only
  cg_node *through = un(OP_DEREF, id(p), tuc);
  // The pointer's target classes are set by hand on the pointer operand, as the pointer analysis
  // would record them.
  through->left->ptr = new_ptr_info();
  through->left->ptr->flags = 0x40000;
  EXPECT_TRUE(holds("ISCODE", through));
  EXPECT_FALSE(holds("ISEEPROM", id(uc)));  // no qualifier marks EEPROM objects

  // A pointer leaf with the given target-class flags. As the rows below show, CONSTPTR wants
  // 0x40000 alone, while PTR_TO_CONST also holds with 0x1 added.
  auto ptr_with = [&](uint32_t classes) {
    cg_node *n = id(p);
    n->ptr = new_ptr_info();
    n->ptr->flags = classes;
    return n;
  };
  EXPECT_TRUE(holds("ISBANKPTR", ptr_with(0x3)));
  EXPECT_FALSE(holds("ISBANKPTR", ptr_with(0x40001)));
  EXPECT_TRUE(holds("CONSTPTR", ptr_with(0x40000)));
  EXPECT_FALSE(holds("CONSTPTR", ptr_with(0x40001)));
  EXPECT_TRUE(holds("PTR_TO_CONST", ptr_with(0x40001)));
  // DIRECT_PTR holds for 0x2 alone: adding 0x1 or 0x20000 makes it false.
  EXPECT_TRUE(holds("DIRECT_PTR", ptr_with(0x2)));
  EXPECT_FALSE(holds("DIRECT_PTR", ptr_with(0x3)));
  EXPECT_FALSE(holds("DIRECT_PTR", ptr_with(0x20002)));

  // control objects: at address 0 the option register
  cg_symbol *ctrl = named("_cnd_ctrl", "Wuc");
  // An absolute control object at address 6 is a control object but not the option register.
  ctrl->flags |= SF_ABSOLUTE;
  ctrl->address = 6;
  EXPECT_TRUE(holds("IS_CTRL", id(ctrl)));
  EXPECT_FALSE(holds("IS_OPTION", id(ctrl)));
  ctrl->address = 0;
  EXPECT_TRUE(holds("IS_OPTION", id(ctrl)));

  // direct addressing
  chip_params.family = FAMILY_QEL14;
  // On QEL14 a named object is directly addressable whether static or automatic; a constant is
  // not.
  EXPECT_TRUE(holds("DIRECT_ADDR", id(uc)));
  EXPECT_TRUE(holds("DIRECT_ADDR", id(named("_cnd_auto", "uc", SK_AUTO))));
  EXPECT_FALSE(holds("DIRECT_ADDR", cst(1)));
  // On QEL12 the control object is not directly addressable.
  chip_params.family = FAMILY_QEL12;
  EXPECT_FALSE(holds("DIRECT_ADDR", id(ctrl)));
  chip_params.family = FAMILY_QEL14;
  cg_symbol *sfr = named("_cnd_sfr", "uc");
  sfr->flags |= SF_ABSOLUTE;
  // On QEL14 the SFR at 0x86 is directly addressable but 0xA5 and 0x1FF are not. On QEL14E, 0x1FF
  // is, as the lines below show.
  sfr->address = 0x86;
  EXPECT_TRUE(holds("DIRECT_SFR_ADDR", id(sfr)));
  sfr->address = 0xA5;
  EXPECT_FALSE(holds("DIRECT_SFR_ADDR", id(sfr)));
  sfr->address = 0x1FF;
  EXPECT_FALSE(holds("DIRECT_SFR_ADDR", id(sfr)));
  chip_params.family = FAMILY_QEL14E;
  EXPECT_TRUE(holds("DIRECT_SFR_ADDR", id(sfr)));
  EXPECT_FALSE(holds("DIRECT_SFR_ADDR", cst(3)));

  // the same bank for both sides of a long copy
  cg_symbol *x = named("_cnd_lx", "l"), *y = named("_cnd_ly", "l");
  x->flags |= SF_ABSOLUTE, y->flags |= SF_ABSOLUTE;
  // At 0x20 and 0x30 both longs share a bank; moving y to 0xA0 puts it in another.
  x->address = 0x20, y->address = 0x30;
  EXPECT_TRUE(holds("LONG_SAME_BANK", bin(OP_ASSIGN, id(x), id(y), x->type)));
  y->address = 0xA0;
  EXPECT_FALSE(holds("LONG_SAME_BANK", bin(OP_ASSIGN, id(x), id(y), x->type)));
  EXPECT_FALSE(holds("LONG_SAME_BANK", bin(OP_ASSIGN, id(l), id(ul), x->type)));  // banks not known
  // The three-byte longs at 0x120 and 0x140 share a bank as well.
  cg_symbol *mx = named("_cnd_mx", "m"), *my = named("_cnd_my", "m");
  mx->flags |= SF_ABSOLUTE, my->flags |= SF_ABSOLUTE;
  mx->address = 0x120, my->address = 0x140;
  EXPECT_TRUE(holds("SHLONG_SAME_BANK", bin(OP_ASSIGN, id(mx), id(my), mx->type)));

  // return values: both sides are functions' parameter areas (or calls)
  cg_symbol *ra = named("_cnd_ra", "i", SK_PARAM), *rb = named("_cnd_rb", "i", SK_PARAM);
  // Both sides are parameters flagged as frame areas, which is what RETCOPY looks for.
  ra->flags |= SF_FRAME_AREA, rb->flags |= SF_FRAME_AREA;
  EXPECT_TRUE(holds("RETCOPY", bin(OP_ASSIGN, id(ra), id(rb), ra->type)));
  // A call on the right side also counts; an ordinary global (i) does not.
  EXPECT_TRUE(holds("RETCOPY", bin(OP_ASSIGN, id(ra), bin(OP_CALL, id(fn), cst(0), ty("i")), ra->type)));
  EXPECT_FALSE(holds("RETCOPY", bin(OP_ASSIGN, id(ra), id(i), ra->type)));

  // The remaining checks go by the function's name (___bmul, ___va_start) and by the big struct's
  // size.
  EXPECT_TRUE(holds("BMULOP", id(named("___bmul", "(uc"))));
  EXPECT_FALSE(holds("NOT_VA_START", id(named("___va_start", "(v"))));
  EXPECT_TRUE(holds("BIG_OBJ_LIN_ID", id(big)));
  EXPECT_FALSE(holds("BIG_OBJ_LIN_ID", id(uc)));
}

// Register conditions look at the node itself and at the registers its operands' code was recorded
// as using.
TEST_F(conditions_test, registers_of_a_node_and_its_operands) {
  cg_type *tuc = ty("uc");
  // A register leaf whose value field holds the register number.
  auto reg = [&](int32_t r) {
    cg_node *n = new_node(OP_REG);
    n->value = r;
    n->type = tuc;
    return n;
  };
  EXPECT_TRUE(holds("HASWREG", reg(REG_WREG)));
  EXPECT_FALSE(holds("HASWREG", reg(REG_FSR0)));
  EXPECT_TRUE(holds("HASMREG", reg(REG_FSR1)));
  EXPECT_TRUE(holds("HASBTEMP", reg(REG_BTEMP2)));
  EXPECT_TRUE(holds("HASWTEMP", reg(REG_WTEMP1)));
  EXPECT_TRUE(holds("HASTTEMP", reg(REG_TTEMP0)));
  EXPECT_TRUE(holds("HASLTEMP", reg(REG_LTEMP0)));
  EXPECT_TRUE(holds("HASWREG", bin(OP_ASSIGN, id(uc), reg(REG_WREG), tuc)));
  // an operand whose code uses the register (as the matcher recorded it)
  cg_node *n = bin(OP_ADD, id(uc), id(c), tuc);
  // Marking FSR0 as used by the right operand is enough for HASMREG, just as FSR1 as the node
  // itself is.
  regset_add_reg(n->right->regs[NODE_USED], REG_FSR0);
  EXPECT_TRUE(holds("HASMREG", n));
}

// NOSTACK and LNOSTACK depend both on chip_params.flags and on the function's membership in
// nostack_functions.
TEST_F(conditions_test, stack_string_and_eeprom_settings) {
  cur_function = fn;
  // With flags 0 the current function is not treated as stackless, even when it is in
  // nostack_functions; with flags 2 it is.
  chip_params.flags = 0;
  nostack_functions.insert(fn);
  EXPECT_FALSE(holds("NOSTACK", id(uc)));
  chip_params.flags = 2;
  EXPECT_TRUE(holds("NOSTACK", id(uc)));
  cg_node *call = bin(OP_CALL, id(fn), cst(0), ty("i"));
  EXPECT_TRUE(holds("LNOSTACK", call));
  chip_params.flags = 0;  // without the option nothing is called without the stack
  EXPECT_FALSE(holds("LNOSTACK", bin(OP_CALL, id(fn), cst(0), ty("i"))));
  chip_params.flags = 2;
  // A function missing from nostack_functions is not called without the stack.
  EXPECT_FALSE(holds("LNOSTACK", bin(OP_CALL, id(named("_cnd_other_fn", "(i")), cst(0), ty("i"))));
  nostack_functions.clear();
  EXPECT_FALSE(holds("NOSTACK", id(uc)));
  EXPECT_FALSE(holds("LNOSTACK", bin(OP_CALL, id(fn), cst(0), ty("i"))));
  cur_function = nullptr;

  // string_pointers_are_bytes weighs string and const bytes against a per-family limit. The
  // storage lists are reset before and after so no other test sees these numbers.
  storage = storage_lists{};
  EXPECT_FALSE(string_pointers_are_bytes());  // nothing at all: two-byte pointers
  // On QEL14, 100 string bytes with 140 const bytes pass and 141 do not; strings alone pass at 239
  // but not 240. QEL12 passes only from 236 down.
  storage.string_bytes = 100;
  chip_params.family = FAMILY_QEL14;
  EXPECT_TRUE(string_pointers_are_bytes());
  storage.bytes[SL_CONST] = 141;  // 241 is not below 241
  EXPECT_FALSE(string_pointers_are_bytes());
  storage.bytes[SL_CONST] = 140;
  EXPECT_TRUE(string_pointers_are_bytes());
  storage.bytes[SL_CONST] = 0;
  storage.string_bytes = 240;  // the strings alone below 254 - 14
  EXPECT_FALSE(string_pointers_are_bytes());
  storage.string_bytes = 239;
  EXPECT_TRUE(string_pointers_are_bytes());
  chip_params.family = FAMILY_QEL12;  // 17 bytes of overhead
  EXPECT_FALSE(string_pointers_are_bytes());
  storage.string_bytes = 236;
  EXPECT_TRUE(string_pointers_are_bytes());
  // SMALL_CONST_DATA is the program's decision, which the pointers' sizes follow: small
  // strings alone do not make the pointers one byte (QEL12, say, keeps them at two)
  bool saved_decision = string_pointers_one_byte;
  string_pointers_one_byte = false;
  EXPECT_FALSE(holds("SMALL_CONST_DATA", id(uc)));
  string_pointers_one_byte = true;
  EXPECT_TRUE(holds("SMALL_CONST_DATA", id(uc)));
  string_pointers_one_byte = saved_decision;
  storage = storage_lists{};

  EXPECT_FALSE(holds("EEPROM_BYTE", id(uc)));
  // The chip's memory spaces are replaced by a local space whose one class is EEDATA. With it, the
  // EEPROM size conditions hold by object size.
  mem_space *saved = chip_spaces;
  mem_space eeprom_space;
  mem_class eedata;
  eedata.name = "EEDATA";
  eeprom_space.classes = &eedata;
  chip_spaces = &eeprom_space;
  EXPECT_TRUE(holds("EEPROM_BYTE", id(uc)));
  EXPECT_TRUE(holds("EEPROM_WORD", id(i)));
  EXPECT_TRUE(holds("EEPROM_TRIWORD", id(m)));
  EXPECT_TRUE(holds("EEPROM_DWORD", id(l)));
  EXPECT_FALSE(holds("EEPROM_WORD", id(uc)));
  // No qualifier of the type model marks an EEPROM object (EEPROM data are reached
  // through the chip's registers), so ISEEPROM holds for none, even on a chip with EEPROM.
  for (uint32_t q : {0u, static_cast<uint32_t>(Q_CONST), static_cast<uint32_t>(Q_VOLATILE),
                     static_cast<uint32_t>(Q_FAR), static_cast<uint32_t>(Q_NEAR), static_cast<uint32_t>(Q_PERSISTENT),
                     static_cast<uint32_t>(Q_CONTROL)}) {
    // Each qualifier in turn is put on the byte's type, and ISEEPROM stays false for all of them.
    cg_node *n = id(uc);
    if (q) n->type = qualify_type(uc->type, q);
    EXPECT_FALSE(holds("ISEEPROM", n)) << q;
  }
  // The chip's spaces are restored and the local space's class link cleared before the locals go
  // out of scope.
  chip_spaces = saved;
  eeprom_space.classes = nullptr;
}

// The numbers the rule table stores are the places of the names: a name out of place
// would make every rule after it ask another question.
TEST_F(conditions_test, names_stand_at_their_numbers) {
  // Pins names to numbers across the whole range, including the last entries.
  struct row {
    uint32_t number;
    const char *name;
  } rows[] = {{1, "ISBYTE"},          {6, "NOSTACK"},        {10, "SMALL_CONST_DATA"}, {15, "TWOLOOP"},
              {22, "RETCOPY"},        {24, "ISCODE"},        {25, "ISEEPROM"},         {33, "BITOFF_0"},
              {40, "BITOFF_7"},       {45, "SMALLCONST"},    {55, "LSIGNBYTE"},        {60, "LUNSSHLONG"},
              {69, "LNOSTACK"},       {76, "SIGNBYTE_TO_LONG"}, {80, "UNSSHLONG_TO_LONG"}, {84, "SIGNBYTE_TO_SHLONG"},
              {95, "USE_SWAPF"},      {100, "OPTIM_OR_QEL12"}, {110, "SMALLNEG"},      {118, "HASWREG"},
              {123, "HASLTEMP"},      {126, "STRUCT2"},      {130, "STRUCT6"},         {131, "BYTEPTR"},
              {136, "ISZERO"},        {137, "INDEXED"},      {138, "LISFLOAT"},
              {139, "LINEAR_ID"},     {140, "WORD_INDEX"},   {141, "VAR_INDEX"},
              {142, "FARTAB"},      {143, "SAME_SIZE_RIGHT"}};
  // The table is 0-based, so number n is checked against entry n - 1.
  for (const row &r : rows) EXPECT_STREQ(condition_names[r.number - 1], r.name) << r.number;
  // Every pair of names is compared, so no name appears twice and each lookup by name is
  // unambiguous.
  for (uint32_t i = 0; i < CONDITION_COUNT; i++)
    for (uint32_t j = i + 1; j < CONDITION_COUNT; j++) EXPECT_STRNE(condition_names[i], condition_names[j]);
}

// Number 0 and one past the count are unknown: both evaluate to false and each records message
// 689.
TEST_F(conditions_test, unknown_numbers_are_false_with_689) {
  cg_node *n = id(uc);
  EXPECT_FALSE(eval_condition(0, n));
  EXPECT_FALSE(eval_condition(CONDITION_COUNT + 1, n));
  EXPECT_EQ(taken_messages(), (std::vector<int>{689, 689}));
  cg_node *k = cst(0);
  // Number 100 is OPTIM_OR_QEL12, which holds here for a constant.
  EXPECT_TRUE(eval_condition(100, k));
  EXPECT_FALSE(eval_condition(CONDITION_COUNT, k));  // the last one is known: no message
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  free_tree(k);
  free_tree(n);
}

}  // namespace
