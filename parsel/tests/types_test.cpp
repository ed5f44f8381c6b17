// Type descriptors: sizes, equality, assignment compatibility and the message texts.
#include "parsel_test.h"

namespace {

using types = parsel_test;

// Sends type_to_text to a temporary file and reads the text back, because type_to_text writes only
// to a FILE.
std::string text_of(const type_desc &t) {
  FILE *f = tmpfile();
  type_to_text(t, f);
  std::string s = file_text(f);
  fclose(f);
  return s;
}

TEST_F(types, sizes_follow_the_table_and_the_z_option) {
  type_desc i = basic_type(TY_INT), c = basic_type(TY_CHAR), l = basic_type(TY_LONG);
  sym_entry *s = aggregate("s", C_STRUCT, {{"a", c}, {"b", l}});
  sym_entry *u = aggregate("u", C_UNION, {{"a", c}, {"b", l}});
  // A typedef of int[10]; ref_t refers to it by pointing base at the typedef's symbol.
  declare("T", C_TYPEDEF, array_of(i, 10));
  type_desc ref_t = basic_type(TY_TYPEDEF);
  ref_t.base = sym_find_symbol("T");
  type_desc enum_t = basic_type(TY_ENUM);

  struct row {
    const char *what;
    type_desc t;
    uint32_t size;
  } rows[] = {
      {"char", c, 1},
      {"int", i, 2},
      {"long", l, 4},
      {"long long", basic_type(TY_LLONG), 4},
      {"float", basic_type(TY_FLOAT), 4},
      {"double", basic_type(TY_DOUBLE), 8},
      {"24-bit", basic_type(TY_UINT24), 3},
      {"enum", enum_t, 2},
      {"pointer", pointer_to(l), 2},
      {"int[10]", array_of(i, 10), 20},
      {"array of 3 pointers", array_of(pointer_to(c), 3), 6},
      {"array of 3 of a typedef of int[10]", array_of(ref_t, 3), 60},
      {"struct of char and long", tag_type(s, TY_STRUCT), 5},
      {"union of char and long", tag_type(u, TY_UNION), 4},
  };
  // With the default table, char is 1, int 2, long 4 and a pointer 2. A struct adds up its members
  // with no padding (1 + 4 = 5), a union takes its largest member (4), and an array multiplies, so
  // three of the 20-byte typedef make 60.
  for (const row &r : rows) EXPECT_EQ(type_sizeof(r.t), r.size) << r.what;

  // With settings.long_long set, long long grows from 4 to 8 bytes.
  settings.long_long = true;
  EXPECT_EQ(type_sizeof(basic_type(TY_LLONG)), 8u);
  set_type_size(2, 4);  // int
  set_type_size(5, 3);  // index, and so pointers
  // Once int is 4 bytes, int[10] is 40, an enum follows int to 4, and int's maximum becomes
  // 2147483647.
  EXPECT_EQ(type_sizeof(array_of(i, 10)), 40u);
  EXPECT_EQ(type_sizeof(enum_t), 4u);
  EXPECT_EQ(type_code_max(TY_INT), 2147483647u);
  // A pointer follows the 3-byte index size until set_pointer_size fixes it at 4.
  EXPECT_EQ(type_sizeof(pointer_to(c)), 3u);
  set_pointer_size(4);
  EXPECT_EQ(type_sizeof(pointer_to(c)), 4u);
  EXPECT_TRUE(reported().empty());

  // TY_BIT has no byte size: type_sizeof gives 0 and raises 211.
  EXPECT_EQ(type_sizeof(basic_type(TY_BIT)), 0u);
  EXPECT_EQ(reported(), std::vector<int>{211});
}

// Sizes as the code generator lays the objects out: bit-fields share bytes while they fit,
// and an enum is a byte while its constants fit one.
TEST_F(types, bit_fields_pack_and_enums_narrow_as_laid_out) {
  type_desc uc = basic_type(TY_UCHAR), ui = basic_type(TY_UINT), l = basic_type(TY_LONG);
  sym_entry *s = aggregate("bits", C_STRUCT, {{"a", uc}, {"b", uc}, {"c", ui}, {"d", l}, {"e", uc}});
  // The widths for a, b and c; a width of 0 leaves d and e as whole members.
  uint16_t widths[] = {3, 4, 10, 0, 0};
  int k = 0;
  for (sym_entry *m = s->next; m != s; m = m->next, k++)
    if (widths[k]) m->flags |= SF_BITFIELD, m->width = widths[k];
  EXPECT_EQ(type_sizeof(tag_type(s, TY_STRUCT)), 8u);  // a,b in byte 0; c in 1-2; d at 3; e at 7
  // a and b both start at byte 0 because 3 + 4 bits fit in one byte. c's 10 bits do not fit in the
  // one bit left, so c starts at byte 1 and takes two bytes. The long d then sits at 3 to 6, and e
  // at 7.
  uint32_t offsets[] = {0, 0, 1, 3, 7};
  k = 0;
  for (sym_entry *m = s->next; m != s; m = m->next, k++) EXPECT_EQ(member_offset(m), offsets[k]) << k;

  sym_entry *small = aggregate("small", C_ENUM, {});
  sym_entry *c0 = declare("C0", C_ENUM_CONST, basic_type(TY_ENUM), small);
  sym_entry *c1 = declare("C1", C_ENUM_CONST, basic_type(TY_ENUM), small);
  c0->value = -3, c1->value = 100;
  // The constants are linked by hand into the tag's ring, which is where sizing reads their
  // values.
  small->next = c0, c0->next = c1, c1->next = small;
  // -3 and 100 both fit in one byte; 300 does not, so the enum widens to 2 bytes.
  EXPECT_EQ(type_sizeof(tag_type(small, TY_ENUM)), 1u);
  c1->value = 300;
  EXPECT_EQ(type_sizeof(tag_type(small, TY_ENUM)), 2u);
}

TEST_F(types, pointer_levels_derive_and_dereference) {
  type_desc p = pointer_to(pointer_to(basic_type(TY_CHAR)));
  // ptr_levels holds one bit for each pointer level: two levels give 0b11, and each type_deref
  // removes one.
  EXPECT_EQ(p.ptr_levels, 0b11);
  EXPECT_EQ(type_deref(p).ptr_levels, 0b1);
  EXPECT_EQ(type_deref(type_deref(p)).ptr_levels, 0);
  EXPECT_TRUE(reported().empty());

  type_desc deep = basic_type(TY_INT);
  for (int i = 0; i < 16; i++) type_add_pointer(&deep);
  EXPECT_TRUE(reported().empty());
  // Sixteen levels fit. A seventeenth raises 256 and leaves the depth at 16.
  type_add_pointer(&deep);
  EXPECT_EQ(reported(), std::vector<int>{256});
  EXPECT_EQ(pointer_depth(deep.ptr_levels), 16);

  reported().clear();
  // Dereferencing a type with no pointer level raises 981.
  type_deref(basic_type(TY_INT));
  EXPECT_EQ(reported(), std::vector<int>{981});

  // A function dereferences to its result; a typedef of a pointer to its target.
  type_desc f = function_of(pointer_to(basic_type(TY_LONG)), {basic_type(TY_INT)});
  type_desc r = type_deref(f);
  EXPECT_EQ(r.kind, KIND_PLAIN);
  EXPECT_TRUE(is_pointer(r));
  declare("PL", C_TYPEDEF, pointer_to(basic_type(TY_LONG)));
  type_desc ref = basic_type(TY_TYPEDEF);
  ref.base = sym_find_symbol("PL");
  // Dereferencing a typedef of long * goes through the typedef and gives a plain long.
  EXPECT_TRUE(is_basic(type_deref(ref), TY_LONG));
  // trim_pointer_bits turns 0b1100 into 0b11.
  EXPECT_EQ(trim_pointer_bits(0b1100), 0b11);
}

TEST_F(types, typedefs_merge_into_the_declared_type) {
  declare("P", C_TYPEDEF, pointer_to(basic_type(TY_CHAR)));
  type_desc q = basic_type(TY_TYPEDEF);
  q.base = sym_find_symbol("P");
  type_add_pointer(&q);  // P *q
  // expand_typedef folds P's own level into q: char * with one more level gives char with levels
  // 0b11.
  expand_typedef(&q);
  EXPECT_EQ(q.code, TY_CHAR);
  EXPECT_EQ(q.ptr_levels, 0b11);

  // A const-qualified reference to a plain typedef takes the typedef's type.
  declare("I", C_TYPEDEF, basic_type(TY_INT));
  type_desc ci = basic_type(TY_TYPEDEF);
  ci.base = sym_find_symbol("I");
  ci.quals = const_bit();
  expand_typedef(&ci);
  EXPECT_EQ(ci.code, TY_TYPEDEF) << "a qualified reference to a plain typedef stays";
  EXPECT_TRUE(is_basic(ci, TY_INT));
}

TEST_F(types, equality_compares_kind_code_levels_tags_and_lists) {
  sym_entry *a = aggregate("a", C_STRUCT, {{"x", basic_type(TY_INT)}});
  sym_entry *b = aggregate("b", C_STRUCT, {{"x", basic_type(TY_INT)}});
  type_desc i = basic_type(TY_INT), c = basic_type(TY_CHAR);
  // The false third argument builds f() with no parameter list.
  type_desc f_ii = function_of(i, {i, i}), f_ic = function_of(i, {i, c}), f_none = function_of(i, {}, false);

  struct row {
    const char *what;
    type_desc x, y;
    bool loose, same;
  } rows[] = {
      {"int, int", i, i, false, true},
      {"int, char", i, c, false, false},
      {"int, unsigned int", i, basic_type(TY_UINT), false, false},
      {"int *, int", pointer_to(i), i, false, false},
      {"const int *, int *", pointer_to(i, const_bit()), pointer_to(i), false, false},
      {"const int, int (plain levels ignore qualifiers)", [&] { type_desc t = i; t.quals = const_bit(); return t; }(), i,
       false, true},
      {"struct a, struct a", tag_type(a, TY_STRUCT), tag_type(a, TY_STRUCT), false, true},
      {"struct a, struct b", tag_type(a, TY_STRUCT), tag_type(b, TY_STRUCT), false, false},
      {"f(int, int), f(int, int)", f_ii, function_of(i, {i, i}), false, true},
      {"f(int, int), f(int, char)", f_ii, f_ic, false, false},
      {"f(int), f(int, int)", function_of(i, {i}), f_ii, false, false},
      {"f(int, int), f() strict", f_ii, f_none, false, false},
      {"f(int, int), f() loose", f_ii, f_none, true, true},
      {"int[10], int[5]", array_of(i, 10), array_of(i, 5), false, true},
  };
  // The rows show what type_same compares. In loose mode an f() with no list matches any list;
  // array bounds are not compared; and const differs only where it sits under a pointer level.
  for (const row &r : rows) EXPECT_EQ(type_same(r.x, r.y, r.loose), r.same) << r.what;
}

TEST_F(types, assignment_follows_the_qualifier_rules) {
  // The code strings decide the rows below: far carries the number 2, bank1 has an "i" row and
  // bank2 a "u" row.
  define_qualifier("far", "F2");
  define_qualifier("near", "N");
  define_qualifier("bank1", "Xi");
  define_qualifier("bank2", "Yu");
  define_qualifier("interrupt", "I");
  uint32_t C = const_bit(), V = volatile_bit(), FAR = special.far, NEAR = special.near;
  uint32_t B1 = qualifier_word_bit("bank1"), B2 = qualifier_word_bit("bank2"), INT = special.interrupt;
  type_desc c = basic_type(TY_CHAR);

  struct row {
    const char *what;
    uint32_t dst, src;
    bool ok;
  } rows[] = {
      {"const char * from char *", C, 0, true},
      {"char * from const char *", 0, C, false},
      {"char * from volatile char *", 0, V, false},
      {"volatile const from const", C | V, C, true},
      {"plain from far with pointer size 2 == far's number", 0, FAR, true},
      {"near from plain", NEAR, 0, false},
      {"'i' row: destination has it, source not", B1, 0, false},
      {"'i' row: source has it, destination not", 0, B1, false},
      {"'i' mismatch forgiven by a 'u' row on the destination", B2, B1, true},
      {"interrupt must agree", INT, 0, false},
  };
  // Each row compares two char pointers that differ only in their qualifier bits, destination
  // first.
  for (const row &r : rows)
    EXPECT_EQ(type_assignable(pointer_to(c, r.dst), pointer_to(c, r.src)), r.ok) << r.what;

  set_pointer_size(3);
  // Now that pointers are 3 bytes, a far pointer is no longer the size that converts to a plain
  // one.
  EXPECT_FALSE(type_assignable(pointer_to(c), pointer_to(c, FAR))) << "far converts only at its own size";
  EXPECT_FALSE(type_assignable(pointer_to(c), pointer_to(basic_type(TY_INT)))) << "char * from int *";
  EXPECT_FALSE(type_assignable(pointer_to(pointer_to(c)), pointer_to(c))) << "levels differ";
  EXPECT_TRUE(reported().empty());
}

TEST_F(types, qualifiers_added_twice_or_far_with_near_are_reported) {
  define_qualifier("far", "F");
  define_qualifier("near", "N");
  type_desc t = basic_type(TY_INT);
  type_add_qualifiers(&t, const_bit());
  type_add_qualifiers(&t, const_bit());
  type_add_qualifiers(&t, special.far);
  type_add_qualifiers(&t, special.near);
  // const added twice raises 258, and near added to a far type raises 259.
  EXPECT_EQ(reported(), (std::vector<int>{258, 259}));
}

TEST_F(types, message_texts_name_every_level) {
  // far is defined here so that its name can appear in the text.
  define_qualifier("far", "F");
  type_desc f = function_of(basic_type(TY_UINT), {basic_type(TY_FLOAT), pointer_to(basic_type(TY_CHAR), const_bit())});
  sym_entry *s = aggregate("pt", C_STRUCT, {{"x", basic_type(TY_INT)}});
  struct row {
    type_desc t;
    const char *text;
  } rows[] = {
      {pointer_to(basic_type(TY_CHAR), const_bit() | special.far), "pointer to const far char"},
      {f, "function with arguments(float, pointer to const char) returning unsigned int"},
      {function_of(basic_type(TY_VOID), {basic_type(TY_VOID)}), "function with no arguments returning void"},
      {array_of(basic_type(TY_LONG), 4), "array[4] of long"},
      {tag_type(s, TY_STRUCT), "struct pt"},
      {basic_type(TY_BIT), "boolean"},
  };
  // Qualifiers come before the pointed-to type, arguments are listed in order, a (void) list reads
  // as no arguments, and TY_BIT is spelled boolean.
  for (const row &r : rows) EXPECT_EQ(text_of(r.t), r.text);
}

TEST_F(types, predicates_classify_types) {
  type_desc i = basic_type(TY_INT), v = pointer_to(basic_type(TY_VOID));
  EXPECT_TRUE(is_scalar(i) && is_arith(i) && is_integral(i) && !is_floating(i));
  EXPECT_TRUE(is_integral(basic_type(TY_ENUM)) && is_arith(basic_type(TY_ENUM)));
  EXPECT_TRUE(is_floating(basic_type(TY_DOUBLE)) && !is_integral(basic_type(TY_FLOAT)));
  // A void pointer counts as scalar but not arithmetic, and an array is not scalar.
  EXPECT_TRUE(is_void_pointer(v) && is_pointer(v) && is_scalar(v) && !is_arith(v));
  EXPECT_TRUE(is_array(array_of(i, 2)) && !is_scalar(array_of(i, 2)));
  // A function type is not a pointer, even though it decays to one in an expression.
  EXPECT_TRUE(is_function(function_of(i, {})) && !is_pointer(function_of(i, {})));
}

}  // namespace
