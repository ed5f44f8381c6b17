// Simplification of trees given as prefix text, compared with the expected trees: the
// normal forms of comparisons with their range ends, masks and shifts for powers of two,
// the high-byte comparison, rotations, shift counts out of range and the round limit.
#include "simplify.h"

#include <algorithm>
#include "test_support.h"
#include "tree_text.h"

namespace {

class simplify_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    declare_objects(variables);
  }
  // The simplified tree of a text, as text. The constants are folded first, as the trees
  // of the intermediate code are; each tree has a source line of its own, so that
  // messages given once per place show for each.
  std::string simplified(const char *text) {
    cur_line++;
    cg_node *t = simplify_tree(fold_tree(expr(text)));
    std::string out = tree_text(t);
    free_tree(t);
    return out;
  }
  const std::vector<std::pair<const char *, const char *>> variables = {
      {"_u1", "uc"}, {"_s1", "c"}, {"_w1", "c"}, {"_u2", "ui"}, {"_s2", "i"}, {"_u4", "ul"}, {"_s4", "l"}, {"_u3", "um"}, {"_b", "b"}, {"_v2", "ui"}, {"_v1", "uc"},
      {"_pp", "*uc"}};
};

struct text_case {
  const char *in;
  const char *out;
};

TEST_F(simplify_test, comparisons_take_their_normal_forms) {
  const text_case cases[] = {
      // Only "<" and ">=" stay; a low byte of zero compares the high byte alone.
      {"< _u2 -> 4608 `ui", "< -> >> _u2 8 `uc 18"},
      {">= _u2 -> 4608 `ui", ">= -> >> _u2 8 `uc 18"},
      {"<= _u2 -> 4608 `ui", "< _u2 4609"},
      {"<= _u2 -> 4607 `ui", "< -> >> _u2 8 `uc 18"},
      {"> _u2 -> 4608 `ui", ">= _u2 4609"},
      {"< _s2 -> 512 `i", "< -> >> _s2 8 `c 2"},
      {"< _s4 -> 256 `l", "< -> >> _s4 8 `m 1"},
      // The rules take a long's upper bytes only against two bytes, and a 3-byte
      // value's not at all: those comparisons stay whole.
      {"< _u4 -> 977272832 `ul", "< _u4 977272832"},
      {">= _s4 -> 977272832 `l", ">= _s4 977272832"},
      {"< _u3 -> 1024 `um", "< _u3 1024"},
      {"< -> _u3 `l -> 3817472 `l", "< _u3 3817472"},
      // A constant on the left moves right, its bound moved by one ...
      {"< -> 100 `i _s2", ">= _s2 101"},
      {">= -> 100 `i _s2", "< _s2 101"},
      {"<= -> 100 `i _s2", ">= _s2 100"},
      // ... except at the type's largest value, where no value lies beyond.
      {"< -> 32767 `i _s2", "0"},
      {">= -> 32767 `i _s2", "1"},
      {"< -> 65535 `ui _u2", "0"},
      {"> _s2 -> 32767 `i", "0"},
      {"<= _s2 -> 32767 `i", "1"},
      {"> _s2 -> -32768 `i", "!= _s2 -32768"},
      {"<= _u1 -> 0 `uc", "== _u1 0"},
      {"> _u1 -> 0 `uc", "!= _u1 0"},
      {"< _u1 -> 1 `uc", "== _u1 0"},
      {">= _u1 -> 1 `uc", "!= _u1 0"},
      {">= _u1 -> 255 `uc", "== _u1 255"},
      {"< _s1 -> 127 `c", "!= _s1 127"},
      {"<= _s2 _v2", ">= _v2 _s2"},
      // Widened values against constants outside and inside their range.
      {"< -> _u1 `i -> 300 `i", "1"},
      {"== -> _u1 `i -> -1 `i", "0"},
      {"< -> _u1 `i -> 200 `i", "< _u1 200"},
      // A bit value against 0 and 1.
      {"== _b -> 1 `b", "_b"},
      {"== _b -> 0 `b", "! _b"},
      {"! < _s2 _v2", ">= _s2 _v2"},
  };
  for (const text_case &c : cases) EXPECT_EQ(simplified(c.in), c.out) << c.in;
}

TEST_F(simplify_test, unsigned_below_zero_is_reported_once_at_the_end) {
  EXPECT_EQ(simplified("< _u2 -> 0 `ui"), "0");
  EXPECT_EQ(taken_messages(), std::vector<int>{765});
  EXPECT_EQ(simplified(">= _s2 -> -32768 `i"), "1");
  EXPECT_EQ(taken_messages(), std::vector<int>{766});
}

TEST_F(simplify_test, powers_of_two_become_masks_and_shifts_where_that_keeps_the_value) {
  const text_case cases[] = {
      {"% _u2 -> 8 `ui", "& _u2 7"},
      {"% _s2 -> 8 `i", "% _s2 8"},  // -1 % 8 is -1
      {"=% _u1 -> 16 `uc", "=& _u1 15"},
      {"=% _s1 -> 16 `c", "=% _s1 16"},
      {"/ _u2 -> 8 `ui", ">> _u2 3"},
      {"/ _s2 -> 8 `i", "/ _s2 8"},
      {"=/ _u4 -> 4 `ul", "=>> _u4 2"},
      {"* _s2 -> 8 `i", "<< _s2 3"},
      {"* _s2 -> -4 `i", "-U << _s2 2"},
      {"=* _s2 -> 2 `i", "=<< _s2 1"},
      {"/ _s2 -> 1 `i", "_s2"},
      {"& _u1 -> 255 `uc", "_u1"},
      {"| _u2 -> 0 `ui", "_u2"},
      {"^ _u2 -> 65535 `ui", "~ _u2"},
      {"- -> 65535 `ui _u2", "~ _u2"},
  };
  for (const text_case &c : cases) EXPECT_EQ(simplified(c.in), c.out) << c.in;
}

TEST_F(simplify_test, arithmetic_is_narrowed_where_the_narrow_width_gives_the_same_value) {
  const text_case cases[] = {
      {"& -> _u1 `i -> 15 `i", "-> & _u1 15 `i"},
      {"| -> _s1 `ui -> -2 `ui", "| -> _s1 `ui 65534"},  // -2 is no value of the narrow type
      {"| -> _s1 `i -> -2 `i", "-> | _s1 -2 `i"},
      {"^ -> _u1 `ui -> _u1 `ui", "-> ^ _u1 _u1 `ui"},
      {"/ -> _u1 `i -> _v1 `i", "-> / _u1 _v1 `i"},
      {"/ -> _s1 `i -> _s1 `i", "/ -> _s1 `i -> _s1 `i"},
      {"& -> _u1 `i -> _v1 `i", "-> & _u1 _v1 `i"},
      {"! -> _u1 `i", "! _u1"},
      {">> -> _s1 `i -> 3 `uc", "-> >> _s1 3 `i"},
      // A signed value shifted as an unsigned one takes in ones; the narrow shift would not.
      {">> -> _s1 `ui -> 3 `uc", ">> -> _s1 `ui 3"},
      // The most negative byte divided by -1 does not fit a byte.
      {"/ -> _s1 `i -> -1 `i", "/ -> _s1 `i -1"},
      {"/ -> _u1 `i -> 3 `i", "-> / _u1 3 `i"},
  };
  for (const text_case &c : cases) EXPECT_EQ(simplified(c.in), c.out) << c.in;
}

// Trees that the differential test found made into another value: each rewrite must keep
// the class in which the operator computes.
TEST_F(simplify_test, rewrites_keep_the_class_that_decides_the_value) {
  const text_case cases[] = {
      // Signed bytes widened to an unsigned type compare in the unsigned order: -1 is above 0.
      {">= -> _s1 `ul -> _w1 `ul", ">= -> _s1 `ul -> _w1 `ul"},
      {"< -> _s1 `ui -> _w1 `ui", "< -> _s1 `ui -> _w1 `ui"},
      {"< -> _s1 `i -> _w1 `i", "< _s1 _w1"},
      {"< -> _u1 `ul -> _v1 `ul", "< _u1 _v1"},
      {"< & -> _s1 `i -> 511 `i -> _w1 `i", "< & -> _s1 `i 511 -> _w1 `i"},
      // A sum that keeps one term of another class converts it: a signed remainder of a
      // negative value is not the unsigned remainder of its bits.
      {"+ + -> 1 `ui % _s2 -> -3 `i -> 65535 `ui", "-> % _s2 -3 `ui"},
      {"+ + -> 1 `ui >> _s2 -> 3 `uc -> 65535 `ui", "-> >> _s2 3 `ui"},
  };
  for (const text_case &c : cases) EXPECT_EQ(simplified(c.in), c.out) << c.in;
}

TEST_F(simplify_test, rotations_are_recognised) {
  EXPECT_EQ(simplified("= _u2 | << _u2 -> 3 `uc >> _u2 -> 13 `uc"), "<<>= _u2 3");
  EXPECT_EQ(simplified("= _u2 | >> _u2 -> 3 `uc << _u2 -> 13 `uc"), ">><= _u2 3");
  EXPECT_EQ(simplified("= _u1 + << _u1 -> 1 `uc >> _u1 -> 7 `uc"), "<<>= _u1 1");
  // A signed value, counts that do not add up, or another variable: no rotation.
  EXPECT_EQ(simplified("= _s2 | << _s2 -> 3 `uc >> _s2 -> 13 `uc"), "= _s2 | << _s2 3 >> _s2 13");
  EXPECT_EQ(simplified("= _u2 | << _u2 -> 3 `uc >> _u2 -> 12 `uc"), "= _u2 | << _u2 3 >> _u2 12");
  EXPECT_EQ(simplified("= _u2 | << _v2 -> 3 `uc >> _v2 -> 13 `uc"), "= _u2 | << _v2 3 >> _v2 13");
}

TEST_F(simplify_test, shift_counts_out_of_range_are_reported_with_a_defined_result) {
  // "<<" and an unsigned ">>" shift every bit out; a signed ">>" keeps the sign.
  EXPECT_EQ(simplified("<< _s2 -> 16 `uc"), "0");
  EXPECT_EQ(taken_messages(), std::vector<int>{753});
  EXPECT_EQ(simplified(">> _u2 -> 20 `uc"), "0");
  EXPECT_EQ(taken_messages(), std::vector<int>{753});
  EXPECT_EQ(simplified(">> _s2 -> 16 `uc"), ">> _s2 15");
  EXPECT_EQ(taken_messages(), std::vector<int>{753});
  EXPECT_EQ(simplified("=<< _u4 -> 300 `i"), "= _u4 0");
  EXPECT_EQ(taken_messages(), std::vector<int>{753});
  // A byte is shifted as a promoted value: no report, and the value is still 0.
  EXPECT_EQ(simplified("<< _u1 -> 9 `uc"), "0");
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  // Merging two shifts never makes a count out of range.
  EXPECT_EQ(simplified("<< << _u2 -> 9 `uc -> 9 `uc"), "<< << _u2 9 9");
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  EXPECT_EQ(simplified("<< << _u2 -> 3 `uc -> 4 `uc"), "<< _u2 7");
}

TEST_F(simplify_test, sums_gather_their_terms) {
  const text_case cases[] = {
      {"+ + _s2 -> 3 `i + _s2 -> 4 `i", "+ << _s2 1 7"},
      {"- + _s2 _v2 _s2", "_v2"},
      {"+ + _u2 -> 1 `ui -> 65535 `ui", "_u2"},
  };
  for (const text_case &c : cases) EXPECT_EQ(simplified(c.in), c.out) << c.in;
}

// A pointer minus a number is the pointer plus its negation, and stays so.
TEST_F(simplify_test, pointer_minus_a_number_is_plus_its_negation) {
  const text_case cases[] = {
      {"- _pp -> _u1 `i", "+ _pp -U -> _u1 `i"},
      {"- _pp _v2", "+ _pp -U _v2"},
      {"- _pp 3", "+ _pp -3"},
  };
  for (const text_case &c : cases) EXPECT_EQ(simplified(c.in), c.out) << c.in;
}

// A bitwise operator over bits becomes the logical one; its constant operand is the
// program's mask, not a constant logical operand: no message 750.
TEST_F(simplify_test, bitwise_operators_of_bits_give_no_constant_operand_report) {
  const char *cases[] = {
      "-> & >> -> _u1 `i -> 1 `i -> 1 `i `b",  // b = k >> 1 & 1
      "-> | >> -> _u1 `i -> 2 `i -> 0 `i `b",  // b = k >> 2 | 0
      "& _b -> 1 `b",
      "| _b -> 0 `b",
  };
  for (const char *c : cases) {
    simplified(c);
    // (the narrowing to a bit is message 752's business)
    std::vector<int> taken = taken_messages();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), 750), 0) << c;
  }
  // the program's own logical operator with a constant operand still reports
  simplified("&& _b -> 1 `b");
  EXPECT_EQ(taken_messages(), std::vector<int>{750});
}

TEST_F(simplify_test, constant_logical_operands_and_conditions) {
  EXPECT_EQ(simplified("&& _b -> 0 `b"), "0");
  EXPECT_EQ(taken_messages(), std::vector<int>{750});
  EXPECT_EQ(simplified("|| -> 0 `b _s2"), "!= _s2 0");
  taken_messages();
  // A conditional jump on a constant: kept as a jump when true, gone when false.
  EXPECT_EQ(simplified("$ -> 1 `i 7"), "$U 7");
  EXPECT_EQ(taken_messages(), std::vector<int>{757});
  EXPECT_EQ(simplified("$ -> 0 `i 7"), "0");
  EXPECT_EQ(taken_messages(), std::vector<int>{757});
}

}  // namespace
