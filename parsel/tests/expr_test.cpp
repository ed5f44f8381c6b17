// Conversions, constant evaluation and type names, parsed from source text.
#include <cstdio>
#include <unistd.h>

#include "decl.h"
#include "parsel_test.h"
#include "tokens.h"

namespace {

// Feeds source text to the lexer through stdin, then parses a type name or an integer constant
// from it.
struct expressions : parsel_test {
  FILE *source = nullptr;
  void TearDown() override {
    parsel_test::TearDown();
    if (source) fclose(source);
  }
  // The lexer reads the text as its input.
  void input(const std::string &text) {
    if (source) fclose(source);
    source = tmpfile();
    fputs(text.c_str(), source);
    rewind(source);
    ASSERT_NE(freopen(nullptr, "r", stdin), nullptr);
    // stdin is reopened for reading, then its descriptor is replaced by the temporary file's, so
    // the lexer reads the new text from its start.
    dup2(fileno(source), fileno(stdin));
    // clearerr drops any end-of-file state left by the previous input.
    clearerr(stdin);
    // The lexer and expression parser are reset for each new input.
    lex_init();
    expr_init();
  }
  std::string type_of(const std::string &text) {
    input(text);
    type_desc t = parse_type_name();
    FILE *out = tmpfile();
    emit_type(t, out);
    std::string s = file_text(out);
    fclose(out);
    return s;
  }
  bool value_of(const std::string &text, int32_t *value) {
    input(text);
    // 188 is the message number passed for a non-constant expression, which the failing constant
    // test expects after x + 1.
    return parse_int_constant(value, 188);
  }
};

TEST_F(expressions, promotions_and_usual_conversions_follow_the_type_codes) {
  EXPECT_EQ(integer_promotion(TY_CHAR), TY_INT);
  EXPECT_EQ(integer_promotion(TY_ENUM), TY_INT);
  EXPECT_EQ(integer_promotion(TY_UCHAR), TY_INT);     // 1 byte differs from int's 2
  EXPECT_EQ(integer_promotion(TY_USHORT), TY_UINT);   // 2 bytes like int
  EXPECT_EQ(integer_promotion(TY_LONG), TY_LONG);
  const struct { uint32_t a, b, common; } rows[] = {
      {TY_INT, TY_DOUBLE, TY_DOUBLE}, {TY_FLOAT, TY_LONG, TY_FLOAT}, {TY_CHAR, TY_UCHAR, TY_INT},
      {TY_INT, TY_UINT, TY_UINT},     {TY_UINT, TY_LONG, TY_LONG},  {TY_ULONG, TY_INT, TY_ULONG},
      {TY_SHORT, TY_LONG, TY_LONG},
  };
  for (const auto &r : rows) {
    // Each pair is checked both ways round, since the common type must not depend on operand
    // order.
    EXPECT_EQ(usual_conversions(r.a, r.b), r.common) << r.a << " " << r.b;
    EXPECT_EQ(usual_conversions(r.b, r.a), r.common) << r.b << " " << r.a;
  }
}

TEST_F(expressions, constant_expressions_evaluate_in_32_bits) {
  // Results wrap at 32 bits: 2147483647 + 1 gives INT32_MIN and 1 << 33 gives 2; casts truncate,
  // 300 as char becoming 44.
  const struct { const char *text; int32_t value; } rows[] = {
      {"3 * 4 + 1;", 13}, {"-8 >> 1;", -4}, {"17 % 5;", 2}, {"~0 ^ 5;", -6},
      {"1 << 33;", 2},     {"2147483647 + 1;", INT32_MIN}, {"3 > 2 && 1;", 1}, {"0 ? 10 : 20;", 20},
      {"sizeof(long);", 4}, {"sizeof(char *);", 2}, {"(char)300;", 44}, {"(unsigned char)-1;", 255},
  };
  for (const auto &r : rows) {
    int32_t v = 0;
    EXPECT_TRUE(value_of(r.text, &v)) << r.text;
    EXPECT_EQ(v, r.value) << r.text;
  }
  EXPECT_TRUE(reported().empty());
}

TEST_F(expressions, faulty_constant_divisions_are_reported_not_evaluated) {
  int32_t v = 7;
  EXPECT_FALSE(value_of("1 / 0;", &v));
  EXPECT_FALSE(value_of("5 % (2 - 2);", &v));
  EXPECT_FALSE(value_of("(-2147483647 - 1) / -1;", &v));
  EXPECT_FALSE(value_of("x + 1;", &v));
  // Each division by zero reports 1508, INT32_MIN / -1 reports 1393 and the unknown x reports 192
  // then 188; v keeps its 7 throughout.
  EXPECT_EQ(reported(), (std::vector<int>{1508, 1508, 1393, 192, 188}));
  EXPECT_EQ(v, 7);
}

TEST_F(expressions, type_names_chain_their_derivations_through_typedefs) {
  // Each text ends with the ) that closes the type name.
  EXPECT_EQ(type_of("unsigned long)"), "`ul");
  EXPECT_EQ(type_of("const char *)"), "`*Cc");
  EXPECT_EQ(type_of("char *const)"), "`C*c");
  EXPECT_EQ(type_of("int **)"), "`**i");
  // Pointers to functions and to arrays name the anonymous typedef that holds the
  // derived type when it is prototyped or an array.
  std::string fn = type_of("int (*)(int, char))");
  EXPECT_EQ(fn.substr(0, 3), "`*F");
  std::string arr = type_of("int (*)[3])");
  EXPECT_EQ(arr.substr(0, 3), "`*F");
  // Without a prototype the function is written in place.
  EXPECT_EQ(type_of("long (*)())"), "`*(l");
  EXPECT_TRUE(reported().empty());
}

}  // namespace
