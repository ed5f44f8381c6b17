// The type table: type strings, derived types, basic types by size, common types,
// type comparison, struct/union/enum layouts and assignment compatibility.
#include <cstring>

#include "pointers.h"
#include "signature.h"
#include "test_support.h"

namespace {

class types : public model_test {};

// Parses a type string. A malformed string gives null and message 1097.
cg_type *T(const char *text) { return parse_type_string(text); }

// A struct or union type with the given members (type string, bit-field width or -1).
struct member_def {
  const char *type;
  int width;
};
// Builds and lays out a struct, or a union when is_union is set, under a fresh name, so two calls
// with the same members give distinct objects that only types_match can equate. A width of -1
// makes a plain member, and 0 or more makes a bit-field of that width.
cg_type *aggregate(std::initializer_list<member_def> members, bool is_union = false) {
  static int count = 0;
  cg_type *t = new_type(TK_STRUCT);
  t->name = "S_test" + std::to_string(++count);
  if (is_union) t->flags |= TF_UNION;
  int index = 0;
  for (const member_def &m : members) {
    cg_symbol *s = cg_new_symbol();
    s->name = s->key_name = t->name + "$" + std::to_string(index++);
    s->type = T(m.type);
    s->bitfield = m.width >= 0;
    s->make_rare().bit_width = m.width;
    t->members.push_back(s);
  }
  layout_struct(t);
  return t;
}

// finish_enum_type picks the signedness and size from the values alone. Each call makes a new
// type, though every one shares one name.
cg_type *enumeration(std::initializer_list<int32_t> values) {
  cg_type *t = new_type(TK_ENUM);
  t->name = "E_test";
  for (int32_t v : values) {
    cg_symbol *c = cg_new_symbol();
    c->make_rare().value = v;
    t->members.push_back(c);
  }
  finish_enum_type(t);
  return t;
}

}  // namespace

// A string reads from left to right: qualifier letters, '*' for a pointer, '(' for a function
// returning what follows, and a basic type code last. The signature spells the levels in the same
// order.
TEST_F(types, TypeStringsReadBackAsSignatures) {
  struct {
    const char *text, *signature;
  } cases[] = {
      {"c", "char "},
      {"uc", "unsigned char "},
      {"i", "int "},
      {"ui", "unsigned int "},
      {"s", "short "},
      {"us", "unsigned short "},
      {"l", "long "},
      {"ul", "unsigned long "},
      {"f", "float "},
      {"d", "double "},
      {"b", "bit "},
      {"v", "void "},
      {"x", "x"},
      {"ux", "unsigned ux"},
      {"*c", "PTR char "},
      {"*Cc", "PTR const char "},
      {"*Dc", "PTR const char "},
      {"C*c", "const PTR char "},
      {"V*Cc", "volatile PTR const char "},
      {"**v", "PTR PTR void "},
      {"(i", "FTN()int "},
      {"(*c", "FTN()PTR char "},
      {"*(uc", "PTR FTN()unsigned char "},
      {"FNc", "far near char "},
      {"CVFNIc", "const volatile far near interrupt char "},
      {"WPc", "Q_01400 char "},
      {"ITc", "interrupt Q_020000 char "},
  };
  for (const auto &c : cases) {
    cg_type *t = T(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_STREQ(type_signature(t), c.signature) << c.text;
  }
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

// A qualifier letter after '*' wraps the target, and one before '*' wraps the pointer itself. A
// data pointer is 2 bytes with pointer class 2, and the wrapper passes its size and arithmetic
// class through.
TEST_F(types, QualifiersStayAtTheirLevel) {
  cg_type *p = T("*Cc");
  ASSERT_EQ(p->kind, TK_POINTER);
  EXPECT_EQ(p->target->kind, TK_QUALIFIED);
  EXPECT_EQ(p->target->quals, Q_CONST);
  EXPECT_EQ(p->target->target, type_char);
  EXPECT_EQ(p->size, 2);
  EXPECT_EQ(p->ptr_class, 2);

  cg_type *q = T("C*c");
  ASSERT_EQ(q->kind, TK_QUALIFIED);
  EXPECT_EQ(q->target->kind, TK_POINTER);
  EXPECT_EQ(q->target->target, type_char);
  EXPECT_EQ(type_size(q), 2);
  EXPECT_EQ(type_arith(q), AC_UNSIGNED);

  cg_type *f = T("*(c");  // function pointers are one byte
  EXPECT_EQ(f->size, 1);
  EXPECT_TRUE(f->flags & TF_REACHES_FUNC);
}

TEST_F(types, NamesInTypeStrings) {
  // Once a depth-0 CL_TYPENAME symbol has a type, its name in a type string stands for that type.
  cg_symbol *td = cg_lookup_at_depth("_byte_t", CL_TYPENAME, 0);
  td->type = type_uchar;
  EXPECT_EQ(T("_byte_t"), type_uchar);
  EXPECT_EQ(T("*_byte_t")->target, type_uchar);

  cg_type *s = T("S9901");  // a struct tag met first in a type string
  ASSERT_EQ(s->kind, TK_STRUCT);
  EXPECT_EQ(s->tag->cls, CL_STRUCT);
  EXPECT_EQ(T("S9901"), s);
  cg_type *cs = T("CS9901");  // an upper-case letter before a digit starts a name
  EXPECT_EQ(cs->kind, TK_QUALIFIED);
  EXPECT_EQ(cs->target, s);
  EXPECT_STREQ(type_signature(T("*S9901")), "PTR struct S9901");
}

TEST_F(types, BadTypeStringsGiveNoType) {
  // Each iteration expects exactly one 1097, so taken_messages returns only the messages raised
  // since its previous call.
  for (const char *text : {"", "3c", "*", "(*", "C", "*%"}) {
    EXPECT_EQ(T(text), nullptr) << text;
    EXPECT_EQ(taken_messages(), std::vector<int>{1097}) << text;
  }
}

TEST_F(types, DerivedTypes) {
  cg_type *a = array_of(T("Cc"), 4);  // qualifiers move outside the array
  ASSERT_EQ(a->kind, TK_QUALIFIED);
  EXPECT_EQ(a->quals, Q_CONST);
  ASSERT_EQ(a->target->kind, TK_ARRAY);
  EXPECT_EQ(a->target->target, type_char);
  EXPECT_EQ(type_size(a), 4);
  EXPECT_STREQ(type_signature(a), "const char [4]");
  EXPECT_STREQ(type_signature(array_of(T("*c"), 10)), "PTR char [10]");
  // Sizes multiply through the levels: 5 rows of 3 two-byte ints make 30 bytes.
  EXPECT_EQ(type_size(array_of(array_of(type_int, 3), 5)), 30);

  cg_type *cv = qualify_type(T("Cc"), Q_VOLATILE);
  EXPECT_EQ(cv->quals, Q_CONST | Q_VOLATILE);
  EXPECT_EQ(cv->target, type_char);
  // Adding a qualifier that is already present returns the same object, and so does adding no
  // qualifier.
  EXPECT_EQ(qualify_type(cv, Q_CONST), cv);
  EXPECT_EQ(qualify_type(type_char, 0), type_char);
  EXPECT_EQ(remove_qualifiers(cv, Q_CONST | Q_VOLATILE), type_char);
  EXPECT_EQ(remove_qualifiers(cv, Q_FAR), cv);
  cg_type *v = remove_qualifiers(cv, Q_CONST);
  EXPECT_EQ(v->quals, Q_VOLATILE);
  EXPECT_EQ(v->target, type_char);

  cg_type *chain = T("**i");
  cg_type *copy = copy_type_chain(chain);
  EXPECT_NE(copy, chain);
  EXPECT_NE(copy->target, chain->target);
  EXPECT_EQ(copy->target->target, type_int);  // the base is shared
  EXPECT_TRUE(types_match(copy, chain));

  // type_base passes through array and function levels, and strip_pointers also passes through
  // qualifiers between pointer levels.
  EXPECT_EQ(type_base(array_of(T("(l"), 2)), type_long);
  EXPECT_EQ(strip_pointers(T("**C*uc")), type_uchar);
  EXPECT_TRUE(reaches_function(array_of(T("*(i"), 3)));
  EXPECT_FALSE(reaches_function(T("**i")));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

// The trees of every rewrite round take the pointer type of an address from one made
// before, while its fields are still what a new one would have.
TEST_F(types, PointerTypesOfAddressesAreMadeOnce) {
  // The global switch is restored at the end, so other tests keep their setting.
  const bool analysis = ptr_analysis_on;
  ptr_analysis_on = false;
  // The same pointer type is handed out again for the same target, with the size a freshly derived
  // pointer has.
  cg_type *p = pointer_type_to(type_long);
  EXPECT_EQ(pointer_type_to(type_long), p);
  EXPECT_EQ(p->target, type_long);
  EXPECT_EQ(p->size, derive_type(type_long, TK_POINTER)->size);
  EXPECT_NE(pointer_type_to(type_char), p);
  EXPECT_FALSE(reaches_function(p));  // the cached answer does not make it differ
  EXPECT_EQ(pointer_type_to(type_long), p);
  ptr_analysis_on = true;  // new pointers start at one byte from here
  // Pointers made after the switch are kept apart from earlier ones: the old pointer keeps 2
  // bytes, and the new 1-byte one is handed out from now on.
  cg_type *q = pointer_type_to(type_long);
  EXPECT_NE(q, p);
  EXPECT_EQ(q->size, 1);
  EXPECT_EQ(p->size, 2);
  EXPECT_EQ(pointer_type_to(type_long), q);
  ptr_analysis_on = analysis;
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

// Each misuse gives a neutral value plus its own message, checked one call at a time: 1104 from
// type_size on a nested wrapper and from type_ptr_class on int, 1096 from type_arith, 1095 from
// type_target, and 1094 from deriving a basic type.
TEST_F(types, MisusedTypesGiveNeutralResults) {
  cg_type *nested = derive_type(T("Cc"), TK_QUALIFIED);  // a wrapper around a wrapper
  EXPECT_EQ(type_size(nested), 0);
  EXPECT_EQ(taken_messages(), std::vector<int>{1104});
  EXPECT_EQ(type_arith(nested), AC_NONE);
  EXPECT_EQ(taken_messages(), std::vector<int>{1096});
  EXPECT_EQ(type_target(type_int), type_void);
  EXPECT_EQ(taken_messages(), std::vector<int>{1095});
  EXPECT_EQ(derive_type(type_int, TK_BASIC), type_int);
  EXPECT_EQ(taken_messages(), std::vector<int>{1094});
  EXPECT_EQ(type_ptr_class(type_int), 0);
  EXPECT_EQ(taken_messages(), std::vector<int>{1104});
  cg_type *fp = T("(*i");
  set_type_ptr_class(fp, 5);  // through the function level to its pointer result
  EXPECT_EQ(type_ptr_class(fp), 5);
  EXPECT_EQ(type_size(nullptr), 0);
  EXPECT_EQ(type_arith(nullptr), AC_NONE);
}

// The first table row with the size and class asked for wins, so signed 2 bytes gives i rather
// than s, and a 3-byte float gives f rather than d.
TEST_F(types, BasicTypeBySizeTakesTheFirstRow) {
  struct {
    int size, arith;
    const char *name;
  } cases[] = {
      {2, AC_SIGNED, "i"},   {1, AC_SIGNED, "c"}, {4, AC_SIGNED, "l"},   {3, AC_SIGNED, "m"},
      {2, AC_UNSIGNED, "ui"}, {1, AC_UNSIGNED, "uc"}, {4, AC_UNSIGNED, "ul"}, {3, AC_UNSIGNED, "um"},
      {3, AC_FLOAT, "f"},    {0, AC_BIT, "b"},     {0, AC_NONE, "v"},
  };
  for (const auto &c : cases) {
    cg_type *t = basic_type_by_size(c.size, c.arith);
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(t->name, c.name);
  }
  // A size that no row has gives null, and the request is printed to standard error, which is
  // captured to check its exact text.
  testing::internal::CaptureStderr();
  EXPECT_EQ(basic_type_by_size(5, AC_SIGNED), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "No type match: size 5, arith 1\n");

  // IEEE formats make f and d 4 bytes: no 3-byte floating type is left.
  basic_type_named("f")->size = 4;
  basic_type_named("d")->size = 4;
  testing::internal::CaptureStderr();
  EXPECT_EQ(basic_type_by_size(3, AC_FLOAT), nullptr);
  EXPECT_EQ(basic_type_by_size(4, AC_FLOAT), basic_type_named("f"));
  testing::internal::GetCapturedStderr();
  // The sizes are put back so that later tests see the table unchanged.
  basic_type_named("f")->size = 3;
  basic_type_named("d")->size = 3;

  // A made type is named by a class letter and its size: u3, b1, and v2 for the float request.
  cg_type *u3 = make_sized_basic_type(3, AC_UNSIGNED);
  EXPECT_EQ(u3->name, "u3");
  EXPECT_EQ(make_sized_basic_type(1, AC_BIT)->name, "b1");
  EXPECT_EQ(make_sized_basic_type(2, AC_FLOAT)->name, "v2");
  EXPECT_EQ(basic_align_of_size(2), 0);
  // The fewest bytes holding a number: 255 fits 1 and 256 needs 2, -128 fits 1 and -129 needs 2,
  // 2^24 needs 4, and 2^32 fits none and gives 0.
  struct {
    int64_t n;
    int32_t size;
  } holding[] = {{0, 1}, {255, 1}, {256, 2}, {65535, 2}, {65536, 3}, {16777216, 4}, {-128, 1}, {-129, 2},
                 {int64_t{1} << 32, 0}};
  for (const auto &h : holding) EXPECT_EQ(smallest_size_holding(h.n), h.size) << h.n;
}

// Chars of differing signedness meet in i, and equal types stay as they are. A 2-byte ui with i
// meets in l, and a pointer with i also gives l.
TEST_F(types, CommonTypes) {
  struct {
    const char *a, *b, *common;
  } cases[] = {
      {"uc", "c", "i"},  {"c", "uc", "i"},  {"ui", "l", "l"},  {"l", "ui", "l"},  {"c", "c", "c"},
      {"uc", "uc", "uc"}, {"i", "ui", "l"}, {"c", "i", "i"},   {"uc", "i", "i"},  {"c", "ui", "l"},
      {"ul", "l", "l"},  {"b", "b", "uc"}, {"b", "c", "c"},   {"f", "d", "f"},   {"*c", "i", "l"},
      {"m", "um", "l"},  {"uc", "ul", "ul"}, {"d", "uc", "f"}, {"d", "c", "l"},
  };
  for (const auto &c : cases) {
    cg_type *t = common_type(T(c.a), T(c.b));
    ASSERT_TRUE(t) << c.a << " " << c.b;
    EXPECT_EQ(t->name, c.common) << c.a << " " << c.b;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(common_type(T("v"), T("v")), nullptr);  // no 1-byte row of class none
  EXPECT_NE(testing::internal::GetCapturedStderr().find("No type match"), std::string::npos);
}

// Types match by size and class, not by name, so i matches s but not ui. Qualifiers count at the
// pointer level, where C and D are both const.
TEST_F(types, TypesMatch) {
  struct {
    const char *a, *b;
    bool match;
  } cases[] = {
      {"i", "i", true},    {"i", "s", true},      {"i", "x", true},    {"i", "ui", false},
      {"*c", "*c", true},  {"*c", "*uc", false},  {"C*c", "*c", false}, {"*Cc", "*Dc", true},
      {"*Cc", "*Vc", false}, {"(i", "(i", true},  {"(i", "(c", false},  {"*(*c", "*(*c", true},
      {"f", "d", true},    {"c", "b", false},
  };
  for (const auto &c : cases) EXPECT_EQ(types_match(T(c.a), T(c.b)), c.match) << c.a << " " << c.b;

  // An array of size 0 matches any length, but two known lengths must agree.
  EXPECT_TRUE(types_match(array_of(type_int, 10), array_of(type_int, 0)));
  EXPECT_FALSE(types_match(array_of(type_int, 10), array_of(type_int, 12)));

  // The first function's list must be empty or a prefix of the second's, so the check is
  // one-sided: f1 against f2 holds, and f2 against f1 fails.
  cg_type *f0 = T("(i"), *f1 = T("(i"), *f2 = T("(i");
  f1->params = {type_int};
  f2->params = {type_int, type_char};
  EXPECT_TRUE(types_match(f0, f2));  // no parameter list matches any
  EXPECT_TRUE(types_match(f1, f2));
  EXPECT_FALSE(types_match(f2, f1));
  EXPECT_FALSE(types_match(f2, f0));
}

TEST_F(types, RecursiveStructsCompareByLayout) {
  // struct a { struct b *p; char c; } and struct b { struct a *p; char c; }
  cg_type *a = aggregate({{"c", -1}}), *b = aggregate({{"c", -1}});
  // Puts a pointer member first and lays the struct out again, which closes the cycle between a
  // and b.
  auto add_pointer = [](cg_type *s, cg_type *to) {
    cg_symbol *m = cg_new_symbol();
    m->type = derive_type(to, TK_POINTER);
    s->members.insert(s->members.begin(), m);
    layout_struct(s);
  };
  add_pointer(a, b);
  add_pointer(b, a);
  // The comparison follows each pointer into the other struct, and the flag that stops this
  // recursion is cleared again afterwards.
  EXPECT_TRUE(types_match(a, b));
  EXPECT_FALSE(a->flags & TF_COMPARING);

  // Structs differ on a bit width, a full-byte bit-field against a plain member, two chars against
  // an int of the same size, and a union against a struct.
  EXPECT_FALSE(types_match(aggregate({{"uc", 3}}), aggregate({{"uc", 4}})));
  EXPECT_FALSE(types_match(aggregate({{"uc", 8}}), aggregate({{"uc", -1}})));
  EXPECT_FALSE(types_match(aggregate({{"c", -1}, {"c", -1}}), aggregate({{"i", -1}})));
  EXPECT_FALSE(types_match(aggregate({{"c", -1}}, true), aggregate({{"c", -1}})));
  EXPECT_TRUE(types_match(aggregate({{"*c", -1}, {"uc", 2}}), aggregate({{"*c", -1}, {"uc", 2}})));

  EXPECT_TRUE(types_match(enumeration({0, 1, 2}), enumeration({0, 1, 2})));
  EXPECT_FALSE(types_match(enumeration({0, 1, 2}), enumeration({0, 2, 1})));
  EXPECT_FALSE(types_match(enumeration({0, 1}), enumeration({0, 1, 2})));
}

// Members are placed without padding: c, i and l land at 0, 1 and 3, for 7 bytes. Bit-fields fill
// a byte from bit 0 and move to the next byte when they do not fit: 3 plus 5 fill byte 0, while 5
// then 4 take a byte each. A zero width closes the byte and does nothing at the start. ui fields
// pack into bytes like uc ones.
TEST_F(types, StructLayouts) {
  struct placed {
    int offset, bit;
  };
  struct {
    std::initializer_list<member_def> members;
    std::vector<placed> places;
    int size;
  } cases[] = {
      {{{"c", -1}, {"i", -1}, {"l", -1}}, {{0, 0}, {1, 0}, {3, 0}}, 7},
      {{{"uc", 3}, {"uc", 5}, {"uc", 1}}, {{0, 0}, {0, 3}, {1, 0}}, 2},
      {{{"uc", 3}, {"c", -1}, {"uc", 2}}, {{0, 0}, {1, 0}, {2, 0}}, 3},
      {{{"uc", 5}, {"uc", 4}}, {{0, 0}, {1, 0}}, 2},
      {{{"uc", 3}, {"uc", 0}, {"uc", 2}}, {{0, 0}, {1, 0}, {1, 0}}, 2},
      {{{"uc", 0}, {"uc", 2}}, {{0, 0}, {0, 0}}, 1},
      {{{"uc", 8}, {"uc", 1}}, {{0, 0}, {1, 0}}, 2},
      {{{"c", -1}, {"uc", 1}}, {{0, 0}, {1, 0}}, 2},
      {{{"ui", 2}, {"ui", 2}, {"ui", 2}, {"ui", 2}, {"c", -1}}, {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {1, 0}}, 2},
      {{}, {}, 0},
  };
  for (const auto &c : cases) {
    cg_type *t = aggregate(c.members);
    EXPECT_EQ(t->size, c.size);
    for (size_t i = 0; i < c.places.size(); i++) {
      EXPECT_EQ(t->members[i]->offset, c.places[i].offset) << "member " << i << " of size " << c.size;
      EXPECT_EQ(t->members[i]->rare().bit_offset, c.places[i].bit) << "member " << i << " of size " << c.size;
    }
    EXPECT_FALSE(layout_struct(t));  // a second layout changes nothing
  }
  // In a union, every member sits at offset 0, and the size is the largest member's, the 4-byte
  // long.
  cg_type *u = aggregate({{"c", -1}, {"l", -1}, {"uc", 3}, {"S_none", -1}}, true);
  EXPECT_EQ(u->size, 4);
  for (cg_symbol *m : u->members) EXPECT_EQ(m->offset, 0);
  EXPECT_EQ(taken_messages(), std::vector<int>{});

  // A bit-field wider than a byte starts a byte and runs on into the next, where the
  // fields after it go on; one of 16 bits fills its two bytes.
  cg_type *wide = aggregate({{"uc", 3}, {"ui", 12}, {"uc", 1}, {"ui", 16}, {"uc", 2}});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  // Traced: 3 bits at byte 0; 12 bits take all of byte 1 and 4 bits of byte 2; 1 bit follows at
  // byte 2 bit 4; 16 bits fill bytes 3 and 4; the last field starts byte 5, for 6 bytes in all.
  std::vector<placed> wide_places{{0, 0}, {1, 0}, {2, 4}, {3, 0}, {5, 0}};
  for (size_t i = 0; i < wide_places.size(); i++) {
    EXPECT_EQ(wide->members[i]->offset, wide_places[i].offset) << "wide member " << i;
    EXPECT_EQ(wide->members[i]->rare().bit_offset, wide_places[i].bit) << "wide member " << i;
  }
  EXPECT_EQ(wide->size, 6);
  // One wider than its type is reported and kept within the type.
  cg_type *too_wide = aggregate({{"uc", 12}, {"uc", 1}});
  // The 12-bit field at a 1-byte type raises 741 and is cut to 8 bits, so the next field starts at
  // byte 1.
  EXPECT_EQ(taken_messages(), std::vector<int>{741});
  EXPECT_EQ(too_wide->members[0]->rare().bit_width, 8);
  EXPECT_EQ(too_wide->members[1]->offset, 1);
  EXPECT_EQ(too_wide->size, 2);

  cg_type *grown = aggregate({{"c", -1}});
  // After a member's type changes, a new layout reports a change, and the size follows the new
  // type.
  grown->members[0]->type = type_long;
  EXPECT_TRUE(layout_struct(grown));
  EXPECT_EQ(grown->size, 4);
}

// An enum is unsigned only when no value is negative. It takes the smaller of 1 or 2 bytes that
// holds every value. Anything needing more stays at 2 bytes and raises 700, as -1 with 40000 does.
// An enum with no values is one unsigned byte.
TEST_F(types, EnumWidths) {
  struct {
    std::initializer_list<int32_t> values;
    arith_class arith;
    int size;
    bool reported;
  } cases[] = {
      {{0, 255}, AC_UNSIGNED, 1, false},   {{0, 256}, AC_UNSIGNED, 2, false},
      {{-1, 127}, AC_SIGNED, 1, false},    {{-1, 128}, AC_SIGNED, 2, false},
      {{-128, 0}, AC_SIGNED, 1, false},    {{-129}, AC_SIGNED, 2, false},
      {{65535}, AC_UNSIGNED, 2, false},    {{65536}, AC_UNSIGNED, 2, true},
      {{70000}, AC_UNSIGNED, 2, true},     {{-32768, 32767}, AC_SIGNED, 2, false},
      {{-32769}, AC_SIGNED, 2, true},      {{-1, 40000}, AC_SIGNED, 2, true},
      {{}, AC_UNSIGNED, 1, false},
  };
  for (const auto &c : cases) {
    cg_type *t = enumeration(c.values);
    EXPECT_EQ(t->arith, c.arith);
    EXPECT_EQ(t->size, c.size);
    EXPECT_EQ(taken_messages(), c.reported ? std::vector<int>{700} : std::vector<int>{});
  }
}

// Pointed-to types must agree, except that a qualifier under a second pointer level and a
// different function result are accepted. Each refusal raises 1264.
TEST_F(types, AssignmentCompatibility) {
  struct {
    const char *target, *source;
    bool compatible;
  } cases[] = {
      {"*c", "*c", true},   {"*c", "*uc", false}, {"**c", "**Cc", true}, {"*i", "*l", false},
      {"i", "x", true},     {"i", "ui", false},   {"*(i", "*(c", true},  {"*i", "i", false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(check_assign_compat(T(c.target), T(c.source)), c.compatible) << c.target << " " << c.source;
    EXPECT_EQ(taken_messages(), c.compatible ? std::vector<int>{} : std::vector<int>{1264});
  }
  cg_type *a = aggregate({{"*c", -1}, {"i", -1}}), *b = aggregate({{"*c", -1}, {"x", -1}});
  size_t before = ptr_assignments().size();
  EXPECT_TRUE(check_assign_compat(a, b));
  EXPECT_EQ(ptr_assignments().size(), before);  // the check records nothing
  record_struct_assign(a, b);
  EXPECT_EQ(ptr_assignments().size(), before + 1);  // the pointer members are linked
  EXPECT_FALSE(check_assign_compat(a, type_int));
  EXPECT_FALSE(check_assign_compat(a, aggregate({{"*c", -1}})));
  EXPECT_EQ(taken_messages(), (std::vector<int>{1264, 1264}));
}

// C and D both read as const, but const writes back as D, and Q reads as no qualifier. Two bits
// together have no single letter, so the result is 0.
TEST_F(types, QualifierTable) {
  EXPECT_EQ(qualifier_bit('C'), Q_CONST);
  EXPECT_EQ(qualifier_bit('D'), Q_CONST);
  EXPECT_EQ(qualifier_bit('Z'), Q_BANK3);
  EXPECT_EQ(qualifier_bit('Q'), 0u);
  EXPECT_EQ(qualifier_letter(Q_CONST), 'D');
  EXPECT_EQ(qualifier_letter(Q_FASTCALL), 'T');
  EXPECT_EQ(qualifier_letter(Q_CONST | Q_VOLATILE), 0);
}
