// The qualifier table, user qualifiers and the printf format checker.
#include <unistd.h>

#include "parsel_test.h"
#include "tokens.h"

namespace {

using qualifiers = parsel_test;

TEST_F(qualifiers, rows_take_bits_by_place_or_share_them_by_letter) {
  define_qualifier("far", "B");
  define_qualifier("near", "N");
  // bank1 reuses the letter B, so it shares far's bit 4 while still taking a row of its own.
  define_qualifier("bank1", "B");
  // Five rows: const and volatile are there from the start, then the three defined here.
  ASSERT_EQ(qualifier_count(), 5);
  struct row {
    int place;
    const char *name;
    char letter;
    uint32_t bit;
  } rows[] = {
      {0, "const", 'C', 1}, {1, "volatile", 'V', 2}, {2, "far", 'B', 4}, {3, "near", 'N', 8}, {4, "bank1", 'B', 4},
  };
  for (const row &r : rows) {
    EXPECT_EQ(qualifier_row(r.place).name, r.name);
    EXPECT_EQ(qualifier_row(r.place).letter, r.letter);
    EXPECT_EQ(qualifier_row(r.place).bit, r.bit) << r.name;
  }
  EXPECT_EQ(qualifier_word_bit("bank1"), 4u);
  EXPECT_EQ(special.far, 4u);
  EXPECT_EQ(special.near, 8u);
  EXPECT_EQ(special.bank1, 4u);
  EXPECT_EQ(special.far_row, 2);
  // A word never defined has no bit.
  EXPECT_EQ(qualifier_word_bit("bank2"), 0u);
}

TEST_F(qualifiers, the_driver_list_redefines_const_in_place) {
  // The driver's own list, as every parser run gets it.
  const char *list[][2] = {{"bank0", "P"}, {"bank1", "X"},     {"bank2", "Y"},      {"bank3", "Z"},    {"far", "F"},
                           {"near", "N"},  {"interrupt", "I"}, {"persistent", "S"}, {"const", "Cu"}};
  for (auto &q : list) define_qualifier(q[0], q[1]);
  EXPECT_EQ(qualifier_count(), 10);
  EXPECT_EQ(qualifier_row(0).flags, QF_READ_ONLY | QF_FORGIVE) << "const keeps read-only and gains 'u'";
  // Bits go by row: const 1, volatile 2, bank0 to near 4 through 128, so interrupt gets 1 << 8 and
  // persistent 1 << 9; const is redefined in its own row, leaving 10 rows.
  EXPECT_EQ(special.interrupt, 1u << 8);
  EXPECT_EQ(special.persistent, 1u << 9);
  FILE *f = tmpfile();
  // Letters come out in row order, giving C, F, S.
  emit_qualifier_letters(const_bit() | special.far | special.persistent, f);
  EXPECT_EQ(file_text(f), "CFS");
  fclose(f);
}

TEST_F(qualifiers, a_full_table_refuses_more_rows) {
  // Starting at 2 fills the rows after const and volatile, each sharing the letter A, so only one
  // new bit is taken.
  for (int i = 2; i < MAX_QUALIFIERS; i++) define_qualifier(("q" + std::to_string(i)).c_str(), "A");
  EXPECT_EQ(qualifier_count(), MAX_QUALIFIERS);
  EXPECT_TRUE(reported().empty()) << "rows with a shared letter borrow a bit but still take a row";
  define_qualifier("one_more", "Z");
  // A full table reports 307, and the refused word gets no bit.
  EXPECT_EQ(reported(), std::vector<int>{307});
  EXPECT_EQ(qualifier_word_bit("one_more"), 0u);
}

TEST_F(qualifiers, numbers_and_flags_come_from_the_letters) {
  // The letters after F give the number 24 and the three flags checked below.
  define_qualifier("far", "Fiu24m");
  const qualifier_def &far = qualifier_row(2);
  EXPECT_EQ(far.number, 24);
  EXPECT_EQ(far.flags, QF_AGREE | QF_FORGIVE | QF_READ_ONLY);
}

TEST_F(qualifiers, strict_mode_wants_two_underscores) {
  settings.strict = true;
  define_qualifier("far", "F");
  define_qualifier("__near", "N");
  // In strict mode a defined word is found only with two leading underscores; const and volatile
  // are the exceptions.
  EXPECT_EQ(qualifier_word_bit("far"), 0u);
  EXPECT_EQ(qualifier_word_bit("__far"), 4u);
  EXPECT_EQ(qualifier_word_bit("__near"), 8u);
  EXPECT_EQ(qualifier_word_bit("const"), 1u) << "const and volatile keep their plain names";
}

TEST_F(qualifiers, persistent_brings_far_under_the_f_option) {
  define_qualifier("far", "F");
  define_qualifier("persistent", "S");
  EXPECT_EQ(qualifier_word_bit("persistent"), special.persistent);
  settings.persistent_far = true;
  // With persistent_far set, persistent also brings far's bit.
  EXPECT_EQ(qualifier_word_bit("persistent"), special.persistent | special.far);
  define_qualifier("inline", "L");
  EXPECT_EQ(qualifier_word_bit("inline"), special.inline_);
  // Defining inline reports 1324 yet still gives it a bit.
  EXPECT_EQ(reported(), std::vector<int>{1324});
}

TEST_F(qualifiers, user_qualifiers_stand_for_qualifier_bits) {
  define_qualifier("far", "F");
  define_qualifier("near", "N");
  // A name comes first, then Q-prefixed qualifier words whose bits the name stands for.
  add_user_qualifiers("fast,Qfar,Qnear");
  add_user_qualifiers("plain");
  uint32_t bits = 0;
  EXPECT_TRUE(lookup_user_qualifier("fast", &bits));
  EXPECT_EQ(bits, special.far | special.near);
  bits = const_bit();
  // The found bits are ORed into the value passed in, so const stays set.
  EXPECT_TRUE(lookup_user_qualifier("__fast__", &bits)) << "the __name__ form";
  EXPECT_EQ(bits, const_bit() | special.far | special.near);
  EXPECT_FALSE(lookup_user_qualifier("slow", &bits));
  EXPECT_TRUE(reported().empty());

  bits = 0;
  EXPECT_TRUE(lookup_user_qualifier("plain", &bits));
  add_user_qualifiers("fast");
  add_user_qualifiers(",Qfar");
  add_user_qualifiers("odd,Qnowhere");
  // The three bad lists report four messages in all, and odd is not kept after naming an unknown
  // qualifier.
  EXPECT_EQ(reported(), (std::vector<int>{1316, 1320, 1321, 1322}));
  EXPECT_FALSE(is_user_qualifier("odd"));
}

TEST_F(qualifiers, the_list_of_user_qualifiers_has_a_limit) {
  for (int i = 0; i < MAX_USER_QUALIFIERS; i++) add_user_qualifiers(("u" + std::to_string(i)).c_str());
  EXPECT_TRUE(reported().empty());
  // One past MAX_USER_QUALIFIERS reports 307, the same number as a full qualifier table.
  add_user_qualifiers("too_many");
  EXPECT_EQ(reported(), std::vector<int>{307});
  EXPECT_FALSE(is_user_qualifier("too_many"));
}

// Arguments of a user qualifier come from the token stream.
TEST_F(qualifiers, user_qualifier_arguments_follow_their_pattern) {
  // The lexer reads stdin, so the argument text is written to a temporary file that is then
  // reopened as stdin.
  char name[] = "/tmp/parsel-qual.XXXXXX";
  int fd = mkstemp(name);
  const char source[] = "(5, \"s\") (7) (8,) ) (9)\n";
  ASSERT_EQ(write(fd, source, sizeof source - 1), static_cast<ssize_t>(sizeof source - 1));
  close(fd);
  ASSERT_TRUE(freopen(name, "r", stdin));
  lex_init();
  define_qualifier("far", "F");
  // sect's pattern i, s makes it take an integer then a string in parentheses, as in (5, "s").
  add_user_qualifiers("sect,Qfar,i,s");
  add_user_qualifiers("opt,Qfar,.,v");
  uint32_t bits = 0;
  EXPECT_TRUE(lookup_user_qualifier("sect", &bits));
  EXPECT_TRUE(reported().empty());
  EXPECT_TRUE(lookup_user_qualifier("sect", &bits));  // "(7)": a "," was due
  EXPECT_EQ(reported(), std::vector<int>{1318});
  reported().clear();
  EXPECT_TRUE(lookup_user_qualifier("sect", &bits));  // "(8,)": too few
  EXPECT_EQ(reported(), std::vector<int>{1317});
  reported().clear();
  // pending_qualifier_value is cleared first to show that a following ) leaves it untouched.
  pending_qualifier_value = 0;
  EXPECT_TRUE(lookup_user_qualifier("opt", &bits));  // ")" follows: no arguments
  EXPECT_EQ(pending_qualifier_value, 0);
  // The ) that ended opt's lookup was left in the token stream.
  EXPECT_EQ(lex_token(), T_RPAREN);
  EXPECT_TRUE(lookup_user_qualifier("opt", &bits));  // "(9)"
  EXPECT_EQ(pending_qualifier_value, 9);
  EXPECT_EQ(bits, special.far);
  EXPECT_TRUE(reported().empty());
  unlink(name);
}

struct format_case {
  const char *format;
  std::vector<int> results;  // one per call, the first call with the format
  std::vector<int> messages;
  // The printf_feature_mask expected after all calls for the format.
  uint32_t features;
};

TEST_F(qualifiers, printf_formats_give_the_argument_types) {
  // Each row's results end with 0 after the last conversion, or with FORMAT_STOP when the format
  // is rejected along with a message; 128 added to a type marks a pointer to it, as %s and %n
  // take.
  const format_case cases[] = {
      {"%5.2f", {TY_DOUBLE, 0}, {}, 0x8000 | 0x10000 | 0x2000},
      {"100%%", {0}, {}, 0x100000},
      {"%ld", {TY_LONG, 0}, {}, 0x80 | 0x10},
      {"%hhx", {TY_CHAR, 0}, {}, 0x400000},
      {"%hd %llu", {TY_SHORT, TY_LLONG, 0}, {}, 0x80 | 0x400 | 0x10},
      {"%s=%c %p", {128 + TY_CHAR, TY_INT, TY_POINTER_SIZE, 0}, {}, 0x40000 | 0x80000 | 0x4000},
      {"%n %ln", {128 + TY_INT, 128 + TY_LONG, 0}, {}, 0x200 | 0x10},
      {"%*.*d", {TY_INT, TY_INT, TY_INT, 0}, {}, 0x20000 | 0x8000 | 0x10000 | 0x80},
      {"%-+ #05X", {TY_INT, 0}, {}, 0x8 | 0x2 | 0x1 | 0x20 | 0x4 | 0x8000 | 0x200000},
      {"%G %E", {TY_DOUBLE, TY_DOUBLE, 0}, {}, 0x1040 | 0x840},
      {"%q", {FORMAT_STOP}, {975}, 0},
      {"%", {FORMAT_STOP}, {969}, 0},
      {"%5%", {FORMAT_STOP}, {970}, 0x8000},
      {"%hld", {FORMAT_STOP}, {974}, 0x10},
      {"%hs", {FORMAT_STOP}, {971}, 0x40000},
      {"%lf", {FORMAT_STOP}, {971}, 0x10 | 0x2000},
      {"%hn", {FORMAT_STOP}, {973}, 0x200},
      {"%5+d", {FORMAT_STOP}, {970}, 0x8000},
      {"%bx", {TY_CHAR, 0}, {1299}, 0x2000000 | 0x400000},
      {"%p and %d", {TY_POINTER_SIZE, TY_INT, 0}, {}, 0x4000 | 0x80},
  };
  for (const format_case &c : cases) {
    reported().clear();
    // The mask is cleared for each format so it gathers only that format's features.
    printf_feature_mask = 0;
    std::vector<int> results;
    // Only the first call passes the format; later calls pass nullptr to go on from the previous
    // conversion.
    for (size_t i = 0; i < c.results.size(); i++) results.push_back(printf_check_next(i ? nullptr : c.format));
    EXPECT_EQ(results, c.results) << c.format;
    EXPECT_EQ(reported(), c.messages) << c.format;
    EXPECT_EQ(printf_feature_mask, c.features) << c.format;
  }
}

}  // namespace
