// Type signature texts and symbol class words for a table of declarations.
#include <cstring>

#include "signature.h"
#include "test_support.h"

namespace {

// ClassWords sets the global cg_flags, so each test clears it afterwards.
class signatures : public model_test {
 protected:
  void TearDown() override { cg_flags = 0; }
};

// Builds a function type by prefixing ( to the result's type string, then appends each parameter's
// type in order; variadic adds TF_VARIADIC. For example, result i with parameter *Cc, variadic,
// reads as FTN(PTR const char ,...)int .
cg_type *function_of(const char *result, std::initializer_list<const char *> params, bool variadic = false) {
  cg_type *f = parse_type_string((std::string("(") + result).c_str());
  for (const char *p : params) f->params.push_back(parse_type_string(p));
  if (variadic) f->flags |= TF_VARIADIC;
  return f;
}

}  // namespace

// Each parameter is followed by a comma, and a variadic list ends with the ellipsis. A tagged
// struct is named by its tag's source name, an anonymous one by its type name, and a null type and
// a TK_NONE one both read (NOTYPE). The outer array's dimension is written last, so two arrays of
// three ints read int [3][2].
TEST_F(signatures, Declarations) {
  cg_type *tagged = new_type(TK_STRUCT);
  tagged->name = "S12";
  tagged->tag = cg_new_symbol();
  tagged->tag->name = "S12";
  tagged->tag->c_name = "point";
  cg_type *anonymous = new_type(TK_STRUCT);
  anonymous->name = "S13";
  cg_type *e = new_type(TK_ENUM);
  e->name = "E4";
  struct {
    cg_type *type;
    const char *text;
  } cases[] = {
      // unsigned long (*)(int, char)
      {derive_type(function_of("ul", {"i", "c"}), TK_POINTER), "PTR FTN(int ,char ,)unsigned long "},
      {function_of("v", {}), "FTN()void "},
      {function_of("i", {"*Cc"}, true), "FTN(PTR const char ,...)int "},
      {array_of(parse_type_string("*c"), 10), "PTR char [10]"},
      {array_of(array_of(type_int, 3), 2), "int [3][2]"},
      {array_of(parse_type_string("Cuc"), 0), "const unsigned char [0]"},
      {tagged, "struct point"},
      {anonymous, "struct S13"},
      {derive_type(e, TK_POINTER), "PTR enum E4"},
      {parse_type_string("m"), "m"},
      {parse_type_string("um"), "unsigned um"},
      {parse_type_string("unx"), "unsigned unx"},
      {parse_type_string("*NVl"), "PTR volatile near long "},
      {nullptr, "(NOTYPE)"},
      {new_type(TK_NONE), "(NOTYPE)"},
  };
  for (const auto &c : cases) EXPECT_STREQ(type_signature(c.type), c.text) << c.text;
}

// The text is at most 1023 characters and is cut only between pieces. Three hundred pointers and
// char would need 1205, so at most 255 whole PTR pieces, 1020 characters, remain.
TEST_F(signatures, LongSignaturesEndBetweenPieces) {
  cg_type *t = type_char;
  for (int i = 0; i < 300; i++) t = derive_type(t, TK_POINTER);  // 300 "PTR " pieces, then "char "
  const char *text = type_signature(t);
  size_t length = strlen(text);
  EXPECT_LE(length, 1023u);
  EXPECT_EQ(length % 4, 0u);  // only whole "PTR " pieces; "char " no longer fitted
  EXPECT_EQ(std::string(text, 4), "PTR ");
  EXPECT_EQ(std::string(text + length - 4), "PTR ");

  cg_type *f = function_of("i", {});
  // Two hundred six-character long , pieces need 1200 characters, again past the limit.
  for (int i = 0; i < 200; i++) f->params.push_back(type_long);  // "long ," pieces
  std::string s = type_signature(f);
  EXPECT_LE(s.size(), 1023u);
  EXPECT_EQ(s.substr(0, 4), "FTN(");
  EXPECT_EQ(s.find("lo,"), std::string::npos);  // no piece is ever cut
  EXPECT_STREQ(type_signature(type_int), "int ");  // each call starts afresh
}

// From the table: N adds 0x80, F adds 0x100, C and W add 0x400, and V adds nothing. Register 1
// adds 0x1000 and has_reg, 0x12 adds 0x2000, and SF_PARAM adds 0x20 more. A function takes its
// result's bits, plus 0x40 under CGF_AUTOSTATIC and 0x200 more when it is also variadic.
TEST_F(signatures, ClassWords) {
  struct {
    const char *type;
    int32_t reg;
    uint32_t flags;
    uint32_t cg;
    uint16_t word;
    bool has_reg;
  } cases[] = {
      {"uc", 0, 0, 0, 0x09, false},
      {"c", 0, 0, 0, 0x01, false},
      {"i", 0, 0, 0, 0x02, false},
      {"ul", 0, 0, 0, 0x0C, false},
      {"f", 0, 0, 0, 0x13, false},
      {"b", 0, 0, 0, 0x18, false},
      {"v", 0, 0, 0, 0x18, false},
      {"*c", 0, 0, 0, 0x0A, false},
      {"(i", 0, 0, 0, 0x02, false},   // a function: how its result is passed
      {"(v", 0, 0, 0, 0x18, false},
      {"Nuc", 0, 0, 0, 0x89, false},
      {"Fuc", 0, 0, 0, 0x109, false},
      {"Cuc", 0, 0, 0, 0x409, false},
      {"Wuc", 0, 0, 0, 0x409, false},
      {"Vuc", 0, 0, 0, 0x09, false},
      {"uc", 1, 0, 0, 0x1009, true},
      {"uc", 1, SF_PARAM, 0, 0x1029, true},
      {"uc", 0x12, SF_PARAM, 0, 0x2029, true},
      {"(i", 0, 0, CGF_AUTOSTATIC, 0x42, false},
      {"(i", 0, SF_VARIADIC, CGF_AUTOSTATIC, 0x242, false},
      {"(i", 0, SF_VARIADIC, 0, 0x02, false},
  };
  for (const auto &c : cases) {
    cg_symbol *s = object(c.type);
    s->reg = c.reg;
    s->flags |= c.flags;
    cg_flags = c.cg;
    class_word w = symbol_class_bits(s);
    EXPECT_EQ(w.bits, c.word) << c.type << " reg " << c.reg;
    EXPECT_EQ(w.has_reg, c.has_reg) << c.type;
  }
  cg_symbol *big = object("uc");
  big->type = array_of(type_uchar, 20);  // sizes above 7 count as 7
  EXPECT_EQ(symbol_class_bits(big).bits, 0x1F);
}
