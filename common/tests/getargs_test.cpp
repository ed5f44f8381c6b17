/*
 * Tests splitting text into program arguments. Slot 0 is left empty for the program, quotes group
 * words and are dropped, and argv() ends with a null pointer. The start-up rule reads arguments
 * from an @file, and overlong words are cut.
 */
#include "getargs.h"

#include <gtest/gtest.h>

#include "test_util.h"

static std::vector<std::string> args_of(const arg_vector &v) {
  // Skips slot 0, the empty program entry.
  return std::vector<std::string>(v.args.begin() + 1, v.args.end());
}

TEST(ReadArgs, QuotesGroupWordsAndAreDropped) {
  // Quotes in mid-word join with the letters around them, so d'e f'g is one word, and trailing
  // spaces add no word.
  std::string text = "a 'b c' d'e f'g  ";
  arg_vector v = read_args(text.c_str(), "T");
  EXPECT_EQ(v.count(), 4);
  EXPECT_EQ(v.args[0], "");
  EXPECT_EQ(args_of(v), (std::vector<std::string>{"a", "b c", "de fg"}));
  EXPECT_EQ(v.argv()[4], nullptr);
  // Each kind of quote carries the other kind through unchanged.
  v = read_args("x \"it's\" 'say \"hi\"'", "T");
  EXPECT_EQ(args_of(v), (std::vector<std::string>{"x", "it's", "say \"hi\""}));
}

TEST(ReadArgs, EmptyTextGivesOnlyTheProgramEntry) {
  arg_vector v = read_args("", "T");
  EXPECT_EQ(v.count(), 1);
  EXPECT_EQ(v.argv()[1], nullptr);
}

TEST(ReadArgs, ManyArgumentsAreAllKept) {
  std::string text;
  // 150 words plus slot 0 must all be kept.
  for (int i = 0; i < 150; i++) text += "a" + std::to_string(i) + " ";
  arg_vector v = read_args(text.c_str(), "T");
  ASSERT_EQ(v.count(), 151);
  EXPECT_EQ(v.args[150], "a149");
}

// Runs the start-up rule on "prog <arg>" and prints the resulting arguments.
static void start_with(const std::string &arg) {
  // argv needs writable strings, so the argument is copied. program_args may replace argc and
  // argv, and the exit code reports the final count while stderr shows the words.
  std::string a = arg;
  char prog[] = "prog";
  char *argv0[] = {prog, a.data(), nullptr};
  char **argv = argv0;
  int argc = 2;
  arg_vector storage;
  program_args(argc, argv, "T", storage);
  for (int i = 1; i < argc; i++) fprintf(stderr, "[%s]", argv[i]);
  exit(argc);
}

TEST(ReadArgs, LinesOfAFileOrPipeAreReadToTheEnd) {
  scratch_dir d;
  // A backslash before a newline continues the line, giving four words plus the program, hence
  // exit code 5.
  write_file(d.file("args"), "a \\\n  b\nc 'd e'\n");
  EXPECT_EXIT(start_with("@" + d.file("args")), testing::ExitedWithCode(5), "^\\[a\\]\\[b\\]\\[c\\]\\[d e\\]$");
}

TEST(ReadArgs, AnUnopenableArgumentFileIsMessage141) {
  EXPECT_EXIT(start_with("@/nonexistent/args"), testing::ExitedWithCode(1),
              "\\(141\\) can't open command file \"/nonexistent/args\"");
}

TEST(ReadArgs, AnOverlongArgumentIsReportedAndCut) {
  // The 300-character word is cut to 255 with message 917, and the word after it is kept.
  std::string text = std::string(300, 'x') + " y";
  testing::internal::CaptureStderr();
  arg_vector v = read_args(text.c_str(), "T");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("(917)"), std::string::npos) << err;
  ASSERT_EQ(v.count(), 3);
  EXPECT_EQ(v.args[1].size(), 255u);
  EXPECT_EQ(v.args[2], "y");
}
