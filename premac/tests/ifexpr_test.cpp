// The #if evaluator on expressions read from pushed text: values, signedness, precedence,
// the skipped parts of && || ?:, sizeof, and the message of each bad expression.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "alert.h"
#include "ifexpr.h"
#include "macro.h"
#include "scanner.h"

namespace {

// Filled by collect_message and cleared by evaluate; each entry is the number at the start of one
// message line.
std::vector<int> reported;

// Installed as the message sink; with the message formats set to "%n", atoi reads the message
// number from each line.
int collect_message(const char *line) {
  reported.push_back(atoi(line));
  return 0;
}

struct outcome {
  uint32_t value;
  std::vector<int> messages;
};

// Evaluates one expression from pushed text and checks that the trailing newline is left unread.
// It then pops every stream so the next case starts with no input.
outcome evaluate(const std::string &expression) {
  reported.clear();
  push_text(widen(expression + "\n"));
  uint32_t value = eval_if_expression();
  EXPECT_EQ(next_input_char(), u'\n') << "the newline stays for the directive: " << expression;
  while (current_stream) pop_stream();
  return {value, reported};
}

class IfExpr : public testing::Test {
 protected:
  // Runs once for the suite. It reduces the message formats to the number and sets an error limit
  // high enough that no case stops the messages. It defines no built-in macros, only TWO and
  // SQUARE_OF_TWO for the name cases.
  static void SetUpTestSuite() {
    setenv("QVR_ERR_FORMAT", "%n", 1);
    setenv("QVR_WARN_FORMAT", "%n", 1);
    setenv("QVR_MSG_FORMAT", "%n", 1);
    set_message_formats(nullptr, nullptr, nullptr);
    use_message_templates(1);
    set_message_sink(collect_message);
    set_error_limit(1000000);
    define_builtin_macros(0);
    define_option("TWO=2");
    define_option("SQUARE_OF_TWO=TWO*TWO");
  }
  // SizeTableFromOptions changes the sizeof table, so each test starts from the default one.
  void SetUp() override { reset_sizeof_table(); }
};

struct value_case {
  const char *expression;
  uint32_t value;
};

TEST_F(IfExpr, Values) {
  // Each value is the 32-bit unsigned result: "4294967296" wraps to 0 without a message, "-1 >>
  // 28" shifts in zeros to give 0xF, and "7 / -2" is -3 read as 0xFFFFFFFD.
  const value_case cases[] = {
      // precedence and grouping
      {"1 | 1 ^ 1", 1}, {"2 * 3 + 4 * 5", 26}, {"(2 + 3) * 4", 20}, {"10 - 3 - 2", 5},
      {"100 / 10 / 5", 2}, {"5 & 3 | 8", 9}, {"6 ^ 3", 5}, {"1 + 2 == 3 && 4 > 3", 1},
      {"3 > 2 > 1", 0}, {"1 << 2 + 1", 8}, {"2 + 3 << 1", 10},
      // unary operators
      {"!!1", 1}, {"- -1 == 1", 1}, {"-+-+1", 1}, {"~0", 0xFFFFFFFFu}, {"~1", 0xFFFFFFFEu}, {"!5", 0},
      // the conditional groups right to left
      {"1 ? 2 : 0 ? 3 : 4", 2}, {"0 ? 2 : 0 ? 3 : 4", 4}, {"1 ? 2 ? 3 : 4 : 5", 3},
      {"0 ? 1 : 2 + 3", 5},
      // signed and unsigned
      {"-1 < 0u", 0}, {"-1 < 0", 1}, {"0x80000000 > 0", 1}, {"2147483647 > 0", 1},
      {"-1 > 0x7FFFFFFF", 0}, {"4294967295 == -1", 1}, {"4294967296", 0},
      {"7 / -2", 0xFFFFFFFDu}, {"7 % -2", 1}, {"-7 / 2", 0xFFFFFFFDu}, {"0xFFFFFFFE / 2", 0x7FFFFFFFu},
      {"0x80000000u / -1", 0},
      // shifts use the low five bits of the count and shift in zeros
      {"1 << 33", 2}, {"-1 >> 28", 0xF}, {"1 << 31", 0x80000000u},
      // numbers and character constants
      {"010", 8}, {"0x1F", 31}, {"0X1f", 31}, {"10u", 10}, {"10UL", 10}, {"0", 0},
      {"'a'", 97}, {"'\\n'", 10}, {"'\\t'", 9}, {"'\\x41'", 0x41}, {"'\\101'", 65},
      {"'\\''", 39}, {"'\\\\'", 92}, {"''", 0}, {"'\\0'", 0},
      // names
      {"UNDEFINED_NAME", 0}, {"defined TWO", 1}, {"defined(TWO)", 1}, {"defined ( NOPE )", 0},
      {"!defined NOPE", 1}, {"TWO * TWO", 4}, {"SQUARE_OF_TWO + 1", 5}, {"defined X && X", 0},
      // sizeof with the default table
      {"sizeof(char)", 1}, {"sizeof(short)", 2}, {"sizeof(int)", 4}, {"sizeof(unsigned char)", 1},
      {"sizeof(long int)", 4}, {"sizeof(short long)", 4}, {"sizeof(double)", 8},
      {"sizeof(char *)", 4}, {"sizeof(int (*)())", 4}, {"sizeof(int(*))", 4},
  };
  for (const value_case &c : cases) {
    outcome r = evaluate(c.expression);
    EXPECT_EQ(r.value, c.value) << c.expression;
    // A valid expression must give no message at all.
    EXPECT_TRUE(r.messages.empty()) << c.expression << ": message " << r.messages.front();
  }
}

TEST_F(IfExpr, SkippedPartsReportNothing) {
  // Each operand skipped by &&, || or ?: holds an error, such as 1/0 or the multi-character 'ab',
  // that would otherwise give a message.
  const value_case cases[] = {
      {"0 && 1/0", 0}, {"1 || 1/0", 1}, {"1 ? 5 : 1/0", 5}, {"0 ? 1%0 : 6", 6},
      {"0 && 'ab'", 0}, {"0 && (1/0 || 2)", 0},
  };
  for (const value_case &c : cases) {
    outcome r = evaluate(c.expression);
    EXPECT_EQ(r.value, c.value) << c.expression;
    EXPECT_TRUE(r.messages.empty()) << c.expression;
  }
}

struct message_case {
  const char *expression;
  uint32_t value;
  std::vector<int> messages;
};

TEST_F(IfExpr, Messages) {
  // Division by zero gives the value 0: 1/0 reports 175 and 990, while 1%0 reports only 990. The
  // overflowing quotient of the lowest int by -1 reports 176. A multi-character constant keeps its
  // bytes, so 'ab' gives 0x6162 with message 174.
  const message_case cases[] = {
      // division: zero divisors and the one quotient that overflows give 0, never a trap
      {"1/0", 0, {175, 990}}, {"1%0", 0, {990}}, {"1/0 == 0", 1, {175, 990}},
      {"(-2147483647 - 1) / -1", 0, {176}}, {"(-2147483647 - 1) % -1", 0, {176}},
      {"'ab'", 0x6162, {174}}, {"'abc'", 0x616263, {174}},
      // a bad expression gives its message and the value 1
      {"1 +", 1, {120}}, {"* 2", 1, {120}}, {"1 2", 1, {117}}, {"1 (2)", 1, {120}}, {"(1", 1, {122}},
      {"1)", 1, {122}}, {"1 : 2", 1, {123}}, {"1 ? 2", 1, {120}}, {"1 , 2", 1, {124}},
      {"1 # 2", 1, {124}}, {"1 \x01 2", 1, {125}}, {"\"s\"", 1, {126}}, {"defined", 1, {127}},
      {"defined(TWO", 1, {127}}, {"defined 3", 1, {127}}, {"1 = 1", 1, {128}}, {"1 \\ 2", 1, {129}},
      {"sizeof(void)", 1, {130}}, {"sizeof(long long)", 1, {131}}, {"sizeof(char int)", 1, {131}},
      {"sizeof(float double)", 1, {131}}, {"sizeof(unsigned)", 1, {132}}, {"sizeof(signed *)", 1, {132}},
      {"sizeof int", 1, {134}}, {"sizeof(int 2)", 1, {134}},
  };
  // Both the value and the exact list of message numbers, in order, must match.
  for (const message_case &c : cases) {
    outcome r = evaluate(c.expression);
    EXPECT_EQ(r.value, c.value) << c.expression;
    EXPECT_EQ(r.messages, c.messages) << c.expression;
  }
}

// 200 nested parentheses report 121 and 100 chained conditionals report 118, while 100 parentheses
// still evaluate, so the limits lie between these counts.
TEST_F(IfExpr, StackLimitsAreReported) {
  std::string parens(200, '(');
  EXPECT_EQ(evaluate(parens + "1" + std::string(200, ')')).messages, std::vector<int>{121});
  std::string conditionals;
  for (int i = 0; i < 100; i++) conditionals += "1 ? 1 : ";
  EXPECT_EQ(evaluate(conditionals + "1").messages, std::vector<int>{118});
  // Within the limits the same forms evaluate.
  EXPECT_EQ(evaluate(std::string(100, '(') + "7" + std::string(100, ')')).value, 7u);
}

TEST_F(IfExpr, SizeTableFromOptions) {
  // The driver's forms: seven sizes (row "short long" included) and eight pointer sizes.
  set_sizeof_table("-S1,2,2,3,4,3,4");
  // Seven sizes are read as char, short, int, short long, long, float and double, so this table
  // gives int 2, short long 3 and float 3. -SP sets the eight pointer sizes, here all 1.
  set_sizeof_table("-SP1,1,1,1,1,1,1,1");
  EXPECT_EQ(evaluate("sizeof(int)").value, 2u);
  EXPECT_EQ(evaluate("sizeof(short long)").value, 3u);
  EXPECT_EQ(evaluate("sizeof(float)").value, 3u);
  EXPECT_EQ(evaluate("sizeof(char *)").value, 1u);
  // Six sizes pass over the "short long" row.
  reset_sizeof_table();
  // With six sizes the short long row is passed over: char 1, short 2, int 2, long 4, float 4,
  // double 8, while short long keeps 4.
  set_sizeof_table("-S1,2,2,4,4,8");
  EXPECT_EQ(evaluate("sizeof(long)").value, 4u);
  EXPECT_EQ(evaluate("sizeof(short long)").value, 4u);
  EXPECT_EQ(evaluate("sizeof(double)").value, 8u);

  // Too few sizes report 166. Too many sizes, or a trailing character that is not a size, report
  // 167.
  reported.clear();
  set_sizeof_table("-S1,2");
  EXPECT_EQ(reported, std::vector<int>{166});
  reported.clear();
  set_sizeof_table("-S1,2,2,3,4,3,4,9");
  EXPECT_EQ(reported, std::vector<int>{167});
  reported.clear();
  set_sizeof_table("-S*1,2,2,2,2,2,2,2x");
  EXPECT_EQ(reported, std::vector<int>{167});
}

}  // namespace
