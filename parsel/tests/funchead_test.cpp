// The type words of prototypes: each type written in C syntax, the parentheses and
// suffixes of pointers to functions and to arrays included.
#include "decl.h"
#include "funchead.h"
#include "parsel_test.h"

namespace {

using type_words = parsel_test;

// Returns what write_param_type writes for one type, read back through a temporary file.
std::string words_of(const type_desc &t) {
  FILE *f = tmpfile();
  write_param_type(t, f);
  std::string text = file_text(f);
  fclose(f);
  return text;
}

// reference_to holds t with the given qualifiers, and one pointer level is added on top unless
// pointer is false, giving the (*) forms below.
type_desc pointer_to_holder(const type_desc &t, uint32_t quals = 0, bool pointer = true) {
  type_desc r = reference_to(t, quals);
  if (pointer) type_add_pointer(&r);
  return r;
}

TEST_F(type_words, basic_and_tagged_types) {
  sym_entry *pt = aggregate("pt", C_STRUCT, {{"x", basic_type(TY_INT)}});
  // The anonymous union is written under its generated name, S2 here, since pt was made first.
  sym_entry *anonymous = aggregate("", C_UNION, {{"b", basic_type(TY_CHAR)}});
  tag_mode = true;
  sym_entry *colour = sym_declare(sym_lookup("colour"), C_ENUM, nullptr, nullptr);
  tag_mode = false;
  // const is written after the base type, as in signed char const *.
  type_desc const_char = basic_type(TY_CHAR);
  const_char.quals = const_bit();
  struct row {
    type_desc type;
    const char *text;
  } rows[] = {
      {basic_type(TY_INT), "signed int"},
      {basic_type(TY_UCHAR), "unsigned char"},
      {basic_type(TY_ULONG), "unsigned long"},
      {basic_type(TY_VOID), "void"},
      {basic_type(TY_DOUBLE), "double"},
      {basic_type(TY_BIT), "boolean"},
      {basic_type(TY_INDEX), "index"},
      {pointer_to(basic_type(TY_INT)), "signed int *"},
      {pointer_to(pointer_to(basic_type(TY_SHORT))), "signed short **"},
      {pointer_to(const_char), "signed char const *"},
      {tag_type(pt, TY_STRUCT), "struct pt"},
      {pointer_to(tag_type(anonymous, TY_UNION)), "union S2 *"},
      {tag_type(colour, TY_ENUM), "enum colour"},
  };
  // Plain integer types are written with signed, while TY_BIT and TY_INDEX become boolean and
  // index.
  for (const row &r : rows) EXPECT_EQ(words_of(r.type), r.text);
}

TEST_F(type_words, pointers_to_functions_and_arrays) {
  type_desc const_char = basic_type(TY_CHAR);
  const_char.quals = const_bit();
  type_desc variadic = function_of(basic_type(TY_INT), {pointer_to(const_char), basic_type(TY_ELLIPSIS)});
  struct row {
    type_desc type;
    const char *text;
  } rows[] = {
      {pointer_to_holder(function_of(basic_type(TY_VOID), {basic_type(TY_INT)})), "void (*)(signed int)"},
      {pointer_to_holder(function_of(basic_type(TY_VOID), {basic_type(TY_VOID)})), "void (*)(void)"},
      {pointer_to_holder(function_of(basic_type(TY_INT), {}, false)), "signed int (*)()"},
      {pointer_to_holder(variadic), "signed int (*)(signed char const *, ...)"},
      {pointer_to_holder(array_of(basic_type(TY_INT), 3)), "signed int (*)[3]"},
      // A constant pointer: the qualifier stands after the star.
      {pointer_to_holder(pointer_to(basic_type(TY_CHAR)), const_bit(), false), "signed char * const"},
      // A pointer to a function that returns a pointer to a function.
      {pointer_to_holder(function_of(pointer_to_holder(function_of(basic_type(TY_LONG), {basic_type(TY_CHAR)})),
                                     {basic_type(TY_INT)})),
       "signed long (* (*)(signed int))(signed char)"},
  };
  // Nested derivations come out inside out: the outer (*)(signed int) sits inside the parentheses
  // of the returned function's pointer.
  for (const row &r : rows) EXPECT_EQ(words_of(r.type), r.text);
}

}  // namespace
