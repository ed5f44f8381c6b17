/*
 * Tests the platform layer. It covers path joining and normalizing, paths relative to the working
 * directory, file and directory checks, temporary file names and their removal at exit, running
 * child programs, string and digit helpers, language ids, and the sort and search routines
 * compared with the standard library. Some tests change the working directory or environment
 * variables and put them back before ending.
 */
#include "osdep.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "alloc.h"
#include "test_util.h"

TEST(Paths, JoinNormalizeTailDir) {
  // The doubled slash between the parts is reduced to one.
  EXPECT_EQ(path_join("a/", "/b"), "a/b");
  EXPECT_EQ(path_join("a", "b"), "a/b");
  EXPECT_EQ(path_join("/", "b"), "/b");
  // An empty directory part gives an empty result, not "b".
  EXPECT_EQ(path_join("", "b"), "");
  // Empty and "." components are dropped, ".." removes the one before it, and the trailing slash
  // goes.
  EXPECT_EQ(path_normalize("a//b/./c/../d/"), "a/b/d");
  EXPECT_EQ(path_normalize("/"), "/");
  // Backslashes count as separators and come out as slashes.
  EXPECT_EQ(path_normalize("a\\b\\..\\c"), "a/c");
  EXPECT_STREQ(path_tail("x/y\\z.c"), "z.c");
  EXPECT_STREQ(path_tail("z.c"), "z.c");
  EXPECT_EQ(path_dir("x/y/z.c"), "x/y");
  // A file at the root keeps "/" as its directory; a bare name has an empty one.
  EXPECT_EQ(path_dir("/z.c"), "/");
  EXPECT_EQ(path_dir("z.c"), "");
  EXPECT_TRUE(is_absolute_path("/a"));
  EXPECT_FALSE(is_absolute_path("a/b"));
}

TEST(Paths, RelativeStripsTheCurrentDirectoryOnlyAtAComponentBoundary) {
  scratch_dir d;
  make_directory(d.file("b"));
  make_directory(d.file("bc"));
  char old[4096];
  ASSERT_TRUE(getcwd(old, sizeof old));
  // The working directory becomes .../b, a string prefix of the sibling .../bc.
  ASSERT_EQ(chdir(d.file("b").c_str()), 0);
  std::string cwd = absolute_path(".");
  EXPECT_EQ(relative_path("."), ".");
  EXPECT_EQ(relative_path(cwd + "/x.c"), "x.c");
  // The relative form is also normalized, so "sub/.." disappears.
  EXPECT_EQ(relative_path("sub/../y.c"), "y.c");
  // .../bc/z.c starts with the text of the working directory but is not inside it, so it comes
  // back absolute.
  EXPECT_EQ(relative_path(d.file("bc") + "/z.c"), absolute_path(d.file("bc") + "/z.c"));
  ASSERT_EQ(chdir(old), 0);
}

TEST(Files, ExistenceDirectoriesAndCase) {
  scratch_dir d;
  write_file(d.file("Main.c"), "x");
  EXPECT_TRUE(file_exists(d.file("Main.c")));
  EXPECT_TRUE(file_exists_exact_case(d.file("Main.c")));
  // Only the name with the exact letter case matches.
  EXPECT_FALSE(file_exists_exact_case(d.file("main.c")));
  EXPECT_EQ(make_directory(d.file("sub")), 0);
  // An existing directory gives 1; a new one, and a path already taken by a file, both give 0.
  EXPECT_EQ(make_directory(d.file("sub")), 1);
  EXPECT_EQ(make_directory(d.file("Main.c")), 0);
  EXPECT_TRUE(is_directory(d.file("sub")));
  EXPECT_FALSE(is_directory(d.file("Main.c")));
}

TEST(TempFiles, NamedInTempThenTmpThenHere) {
  scratch_dir a, b;
  {
    // TEMP is unset, so TMP is used; its trailing slash must not produce "//" before the "qv"
    // prefix.
    scoped_env t("TEMP", nullptr), u("TMP", (b.path + "/").c_str());
    std::string name = make_temp_name();
    EXPECT_EQ(name.rfind(b.path + "/qv", 0), 0u) << name;
    EXPECT_EQ(name.find("//"), std::string::npos);
  }
  {
    // When TEMP is set, it is chosen over TMP.
    scoped_env t("TEMP", a.path.c_str());
    EXPECT_EQ(make_temp_name().rfind(a.path + "/", 0), 0u);
  }
  {
    // An empty TEMP with no TMP falls back to the current directory; the file is removed here
    // because no scratch folder holds it.
    scoped_env t("TEMP", ""), u("TMP", nullptr);
    std::string name = make_temp_name();
    EXPECT_EQ(name.rfind("./qv", 0), 0u) << name;
    unlink(name.c_str());
  }
}

static int count_files(const std::string &dir) {
  int n = 0;
  DIR *d = opendir(dir.c_str());
  while (struct dirent *e = readdir(d)) n += e->d_name[0] != '.';
  closedir(d);
  return n;
}

TEST(TempFiles, RemovedAtExitUnlessKept) {
  scratch_dir d;
  scoped_env t("TEMP", d.path.c_str());
  // Inside the child, two calls leave two files, which shows that make_temp_name creates them; the
  // parent then sees both removed at the child's exit.
  EXPECT_EXIT(
      {
        make_temp_name();
        make_temp_name();
        fprintf(stderr, "%d", count_files(d.path));
        exit(0);
      },
      testing::ExitedWithCode(0), "^2$");
  EXPECT_EQ(count_files(d.path), 0);
  // After keep_temp_files(true), the one file made here survives the child's exit.
  EXPECT_EXIT(
      {
        make_temp_name();
        keep_temp_files(true);
        exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(count_files(d.path), 1);
}

TEST(Processes, RunProgramGivesTheExitStatusOrMinusOne) {
  char sh[] = "/bin/sh", c[] = "-c", cmd[] = "exit 3";
  char *argv[] = {sh, c, cmd, nullptr};
  EXPECT_EQ(run_program("/bin/sh", argv), 3);
  char missing[] = "/nonexistent/program";
  char *argv2[] = {missing, nullptr};
  // A program that cannot be started gives -1 instead of an exit status.
  EXPECT_EQ(run_program(missing, argv2), -1);
}

TEST(Strings, QuoteCaseAndWide) {
  // Only an argument that needs quoting, here one with a space, is wrapped in double quotes.
  EXPECT_EQ(quote_arg("my file.c"), "\"my file.c\"");
  EXPECT_EQ(quote_arg("main.c"), "main.c");
  char s[] = "MiXeD1";
  EXPECT_STREQ(str_to_lower(s), "mixed1");
  EXPECT_STREQ(str_to_upper(s), "MIXED1");
  char16_t *w = wstr_dup(u"abc");
  EXPECT_EQ(wstr_len(w), 3u);
  EXPECT_EQ(wstr_compare(w, u"abc"), 0);
  EXPECT_EQ(wstr_compare(w, u"abd"), -1);
  // 0xFF01 is above 'a' because units compare as unsigned.
  EXPECT_EQ(wstr_compare(u"\xff01", w), 1);  // by unsigned unit
  // Each unit keeps only its low byte, so 0x0162 becomes 'b'.
  EXPECT_EQ(wstr_narrow(u"a\x0162"), "ab");
  free(w);
  EXPECT_EQ(str_format("%d-%s", 4, "x"), "4-x");
  EXPECT_EQ(split_commas("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  // Empty fields are kept; an empty string gives one empty field.
  EXPECT_EQ(split_commas(""), (std::vector<std::string>{""}));
}

// Every number reader of the options and of Intel HEX lines takes its digits here: a
// character outside 0-9, A-F, a-f must stay above every base up to 16.
TEST(Strings, DigitValuesOfEitherCaseAndNoneBeyondF) {
  EXPECT_EQ(digit_value('0'), 0);
  EXPECT_EQ(digit_value('9'), 9);
  EXPECT_EQ(digit_value('a'), 10);
  EXPECT_EQ(digit_value('F'), 15);
  for (char c : {'G', 'g', 'z', 'Z', ' ', '/', ':', '@', '`', '\0', '\xff'}) {
    // '\xff' is a negative char and must still give 16 or more.
    EXPECT_GE(digit_value(c), 16) << static_cast<int>(c);
    EXPECT_FALSE(is_hex_digit(c)) << static_cast<int>(c);
  }
  EXPECT_TRUE(is_hex_digit('7') && is_hex_digit('c') && is_hex_digit('E'));
}

TEST(Strings, FormatCutsAt4095WithANote) {
  std::string big(5000, 'x');
  testing::internal::CaptureStderr();
  std::string s = str_format("%s", big.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "buffer overflow in vsnprintf");
  EXPECT_EQ(s.size(), 4095u);
}

TEST(Languages, IdsAndCodes) {
  // A language is found by its code or by either name, in any letter case.
  for (const char *t : {"DE", "deutsch", "German", "GERMAN"}) EXPECT_EQ(language_id(t), 7) << t;
  EXPECT_EQ(language_id("fr"), 12);
  EXPECT_EQ(language_id("xx"), 255);
  // Ids without a known language, such as 255 and 3, give "en".
  EXPECT_STREQ(language_code(255), "en");
  EXPECT_STREQ(language_code(3), "en");
  EXPECT_STREQ(language_code(7), "de");
  EXPECT_EQ(default_language_id(), 9);
  // zalloc(0) still returns a pointer that free accepts.
  void *z = zalloc(0);
  EXPECT_NE(z, nullptr);
  free(z);
}

static int compare_ints(const void *a, const void *b) {
  int x = *static_cast<const int *>(a), y = *static_cast<const int *>(b);
  // Compares without subtracting, so extreme values cannot overflow the result.
  return x < y ? -1 : x > y;
}

TEST(Sorting, QuicksortAndBinarySearchAgreeWithTheLibrary) {
  std::mt19937 rng(7);
  // The sizes include 0 and 1; values below 50 give many duplicates in the larger runs.
  for (int n : {0, 1, 2, 3, 10, 1000}) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int &x : v) x = static_cast<int>(rng() % 50);
    std::vector<int> expected = v;
    std::sort(expected.begin(), expected.end());
    sort_items(v.data(), v.size(), sizeof(int), compare_ints);
    EXPECT_EQ(v, expected);
    if (n) {
      int key = v[v.size() / 2];
      int *found = static_cast<int *>(search_sorted(&key, v.data(), v.size(), sizeof(int), compare_ints));
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(*found, key);
      // 99 is never present because every value is below 50.
      int absent = 99;
      EXPECT_EQ(search_sorted(&absent, v.data(), v.size(), sizeof(int), compare_ints), nullptr);
    }
  }
}
