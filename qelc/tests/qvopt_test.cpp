// The option engine over a table of its own: one row of every kind, steps of negative
// and equal order, and a stopping row. Each case runs the engine on the words of the
// environment, the options file and the command line, and checks the resulting state.
#include "qvopt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../common/tests/test_util.h"
#include "alloc.h"
#include "driver.h"
#include "options.h"

namespace {

uint32_t v_set, v_one, v_exact, v_flag, v_count, v_dec;
char extra[8];
std::vector<std::string> calls, steps, files;

void log_call(option_row *row, const char *arg) {
  calls.push_back(std::string(row->name) + ":" + (arg ? arg : "(none)"));
}
void log_step(option_row *row, const char *) { steps.push_back(std::to_string(row->id)); }
void log_hex(option_row *, uint32_t v) { calls.push_back("hex:" + str_format("%X", v)); }
void log_add(option_row *, uint32_t lo, uint32_t hi) { calls.push_back(str_format("add:%X-%X", lo, hi)); }
void log_reserve(option_row *, uint32_t lo, uint32_t hi) { calls.push_back(str_format("res:%X-%X", lo, hi)); }
void log_file(const char *f) { files.push_back(f); }
void log_help(option_row *, const char *arg) { calls.push_back(std::string("help:") + arg); }

const option_keyword pristine_set[] = {
    {1, "a;alpha", "", nullptr, KEYWORD_DEFAULT, 0}, {2, "b", "", nullptr, 0, 0},
    {4, "c", "", extra, 0, sizeof extra},              {8, "d", "", nullptr, KEYWORD_DEFAULT, 0},
    {0, nullptr, nullptr, nullptr, 0, 0}};
const option_keyword pristine_one[] = {
    {5, "five", "", nullptr, 0, 0}, {7, "seven", "", nullptr, KEYWORD_DEFAULT, 0}, {0, nullptr, nullptr, nullptr, 0, 0}};
option_keyword set_kw[5], one_kw[3];

option_row row(int32_t id, const char *name, int32_t order, uint32_t flags, option_kind kind) {
  option_row r{};
  r.id = id, r.name = name, r.order = static_cast<uint32_t>(order), r.flags = flags, r.kind = kind;
  return r;
}

std::vector<option_row> make_table() {
  std::vector<option_row> t;
  auto add = [&](option_row r) { t.push_back(r); return &t.back(); };
  t.reserve(32);
  add(row(1, "set", 100, OPT_ARG_OPTIONAL, KIND_KEYWORD_SET))->value = &v_set;
  t.back().keywords = set_kw;
  add(row(2, "one", 100, OPT_ARG_OPTIONAL, KIND_KEYWORD_ONE))->value = &v_one;
  t.back().keywords = one_kw;
  add(row(3, "exact", 100, OPT_ARG_REQUIRED, KIND_KEYWORD_EXACT))->value = &v_exact;
  t.back().keywords = one_kw;
  add(row(4, "f", 90, 0, KIND_SET_ONE))->value = &v_flag;
  add(row(5, "n", 90, 0, KIND_COUNT))->value = &v_count;
  add(row(6, "dec", 90, OPT_ARG_REQUIRED, KIND_DECIMAL))->value = &v_dec;
  add(row(7, "hex", 80, OPT_ARG_REQUIRED, KIND_HEX))->hex_handler = log_hex;
  add(row(8, "ranges", 80, OPT_ARG_REQUIRED, KIND_HEX_RANGES))->add_ranges = log_add;
  add(row(9, "list", 80, OPT_ARG_REQUIRED, KIND_RANGE_LIST))->add_ranges = log_add;
  t.back().reserve_ranges = log_reserve;
  add(row(10, "once", 70, OPT_ARG_REQUIRED | OPT_ONCE, KIND_HANDLER))->handler = log_call;
  add(row(11, "D", 70, OPT_ARG_REQUIRED, KIND_HANDLER))->handler = log_call;
  // Steps (their ids only tell them apart here): two of equal order, the later id first.
  add(row(103, nullptr, 50, 0, KIND_HANDLER))->handler = log_step;
  add(row(101, nullptr, 65, 0, KIND_HANDLER))->handler = log_step;
  add(row(12, "stop", 60, OPT_STOP, KIND_HANDLER))->handler = log_call;
  add(row(100, nullptr, -3, 0, KIND_HANDLER))->handler = log_step;
  add(row(102, nullptr, 50, 0, KIND_HANDLER))->handler = log_step;
  add(row(13, "late", 10, OPT_ARG_OPTIONAL, KIND_HANDLER))->handler = log_call;
  t.push_back(option_row{});
  return t;
}

struct engine_case {
  const char *env;        // QTEST_OPTIONS, or null
  const char *file;       // .QTEST_OPTIONS, or null
  const char *command;    // the command line after the program name
  const char *expected;   // key=value pairs separated by "; "
};

// Keys: rc, set, one, exact, flag, count, dec (hexadecimal), extra, calls, steps, files,
// msgs (message numbers in order).
const engine_case cases[] = {
    // Keyword sets: the first occurrence replaces the default unless it begins with +, - or ,.
    {nullptr, nullptr, "--set=b x.c", "set=2; files=x.c"},
    {nullptr, nullptr, "--set=+b", "set=B"},
    {nullptr, nullptr, "--set=-a", "set=8"},
    {nullptr, nullptr, "--set=,b", "set=B"},
    {nullptr, nullptr, "--set=all", "set=FFFFFFFF"},
    {nullptr, nullptr, "--set=none", "set=0"},
    {nullptr, nullptr, "--set=b --set=default", "set=B"},
    {nullptr, nullptr, "--set=b --set=c", "set=6"},
    {nullptr, nullptr, "--set=b,c,-b", "set=4"},
    {nullptr, nullptr, "--set=all,-c", "set=FFFFFFFB"},
    {nullptr, nullptr, "--set", "set=0; msgs="},
    {nullptr, nullptr, "--set=", "set=0"},
    {nullptr, nullptr, "--SET=Alpha", "set=1"},
    {nullptr, nullptr, "--set=zz", "set=0; msgs=923"},
    {nullptr, nullptr, "--set=c:40", "set=4; extra=40"},
    {nullptr, nullptr, "--set=c:123456789", "set=4; extra=1234567"},
    {nullptr, nullptr, "--set=b:1", "set=2; msgs=1313"},
    // One keyword of a list: only the first token counts; all and none are not keywords.
    {nullptr, nullptr, "--one=five", "one=5"},
    {nullptr, nullptr, "--one=five,seven", "one=5"},
    {nullptr, nullptr, "--one=default", "one=7"},
    {nullptr, nullptr, "--one=none", "one=0; msgs=923"},
    {nullptr, nullptr, "--one=nine", "one=0; msgs=923"},
    {nullptr, nullptr, "", "one=7; set=9; msgs=; rc=0"},
    // Exactly one keyword.
    {nullptr, nullptr, "--exact=SEVEN", "exact=7"},
    {nullptr, nullptr, "--exact=bad", "exact=0; msgs=923"},
    {nullptr, nullptr, "--exact", "exact=0; msgs=924"},
    // Flags, counts and decimal numbers.
    {nullptr, nullptr, "-f", "flag=1; msgs="},
    {nullptr, nullptr, "-Fx", "flag=1; msgs=925"},
    {nullptr, nullptr, "-n -N -n", "count=3"},
    {nullptr, nullptr, "--dec=-12x", "dec=FFFFFFF4"},
    {nullptr, nullptr, "--dec=abc", "dec=0; msgs="},
    {nullptr, nullptr, "--dec=4294967297", "dec=1"},
    // Hexadecimal values and ranges.
    {nullptr, nullptr, "--hex=1F", "calls=hex:1F"},
    {nullptr, nullptr, "--hex=zz", "calls=hex:0; msgs=928"},
    {nullptr, nullptr, "--hex", "calls=; msgs=924"},
    {nullptr, nullptr, "--ranges=10-1F,30-3F", "calls=add:10-1F add:30-3F"},
    {nullptr, nullptr, "--ranges=20-10", "calls=; msgs=929"},
    {nullptr, nullptr, "--ranges=1-2,x-3", "calls=add:1-2; msgs=929"},
    {nullptr, nullptr, "--ranges==", "calls=; msgs="},
    {nullptr, nullptr, "--list=1000-1FFF,-7F0-7FF,800-8FF", "calls=add:1000-1FFF res:7F0-7FF res:800-8FF"},
    {nullptr, nullptr, "--list=-1-2,+3-4", "calls=res:1-2 add:3-4"},
    {nullptr, nullptr, "--list=1-2,3", "calls=add:1-2; msgs=930"},
    {nullptr, nullptr, "--list=5-4", "calls=; msgs=930"},
    // At most once: reported, applied all the same.
    {nullptr, nullptr, "--once=a --once=b", "calls=once:a once:b; msgs=926"},
    // Words: one letter against any case, the rest its argument; long names up to '='.
    {nullptr, nullptr, "-dfoo -D", "calls=D:foo D:(none); msgs=924"},
    {nullptr, nullptr, "- -- --bogus -q", "msgs=168 168"},
    {nullptr, nullptr, "--late= --late=1 --late=2", "calls=late:(none) late:1 late:2"},
    // Rows in order: higher first, negative before all, equal orders as in the table.
    {nullptr, nullptr, "--late=x --once=y", "calls=once:y late:x; steps=100 101 103 102"},
    // A stopping row ends everything: later rows, leftover words, the files.
    {nullptr, nullptr, "x.c --stop --late=x --bogus", "rc=1; calls=stop:(none); files=; msgs="},
    // --X=help as the first word left after the files are taken out.
    {nullptr, nullptr, "--one=help", "rc=1; calls=help:--one=help; steps=; one=7"},
    {nullptr, nullptr, "x.c --ONE=Help", "rc=1; calls=help:--ONE=Help; files="},
    {nullptr, nullptr, "-f --one=help", "rc=0; one=0; msgs=923; flag=1"},
    // Files: moved out in order; the same last component twice is reported.
    {nullptr, nullptr, "a/x.c b\\X.C c:x.c", "files=a/x.c b\\X.C c:x.c; msgs=1296"},
    // Once per name however often it comes back.
    {nullptr, nullptr, "x.c y.c x.c y.c x.c X.c", "files=x.c y.c x.c y.c x.c X.c; msgs=1296 1296"},
    {nullptr, nullptr, "a/x.c a/y.c", "files=a/x.c a/y.c; msgs="},
    // The sources in order: the environment, the options file, the command line.
    {"-Denv1 '-Denv 2'", "-Dfile1\r\n-Dfile2\n", "-Dcmd", "calls=D:env1 D:env 2 D:file1 D:file2 D:cmd"},
    // An @file replaces the whole command line, the other two sources stay.
    {"-Denv", "-Dfile", "x.c -Dbefore @words.txt -Dafter", "calls=D:env D:file D:atfile; files=y.c"},
    {nullptr, nullptr, "@ --one=five", "one=5; msgs=931"},
    {nullptr, nullptr, "--one=five @missing.txt", "one=7; msgs=141"},
};

std::string joined(const std::vector<std::string> &v) {
  std::string s;
  for (const std::string &x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

class EngineTest : public ::testing::Test {
 protected:
  scratch_dir dir;
  std::string old_cwd;
  void SetUp() override {
    char buf[4096];
    old_cwd = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    write_file(dir.file("words.txt"), "-Datfile y.c\n");
  }
  void TearDown() override { ASSERT_EQ(chdir(old_cwd.c_str()), 0); }
};

std::map<std::string, std::string> run_case(const engine_case &c) {
  memcpy(set_kw, pristine_set, sizeof set_kw);
  memcpy(one_kw, pristine_one, sizeof one_kw);
  v_one = v_exact = v_flag = v_count = v_dec = 0;
  memset(extra, 0, sizeof extra);
  calls.clear(), steps.clear(), files.clear();
  std::vector<option_row> table = make_table();
  option_reset_default(&table[0]);
  option_reset_default(&table[1]);
  if (c.file)
    write_file(".QTEST_OPTIONS", c.file);
  else
    unlink(".QTEST_OPTIONS");
  scoped_env env("QTEST_OPTIONS", c.env);

  std::vector<std::string> words = {"qelc"};
  std::istringstream in(c.command);
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (words.size() == 1) argv.insert(argv.begin() + 1, const_cast<char *>("--"));  // not from standard input

  message_capture capture(true);
  option_help_printer = log_help;
  int rc = qelc_parse_options(table.data(), static_cast<int>(argv.size()) - 1, argv.data(), log_file, "QTEST");
  option_help_printer = nullptr;
  return {{"rc", std::to_string(rc)}, {"set", str_format("%X", v_set)}, {"one", str_format("%X", v_one)},
          {"exact", str_format("%X", v_exact)}, {"flag", str_format("%X", v_flag)},
          {"count", str_format("%X", v_count)}, {"dec", str_format("%X", v_dec)}, {"extra", extra},
          {"calls", joined(calls)}, {"steps", joined(steps)}, {"files", joined(files)}, {"msgs", message_numbers()}};
}

TEST_F(EngineTest, CasesTable) {
  for (const engine_case &c : cases) {
    std::map<std::string, std::string> got = run_case(c);
    std::string expected = c.expected;
    for (size_t at = 0; at < expected.size();) {
      size_t end = expected.find("; ", at);
      std::string pair = expected.substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? expected.size() : end + 2;
      size_t eq = pair.find('=');
      std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
      ASSERT_TRUE(got.count(key)) << key;
      EXPECT_EQ(got[key], value) << "key " << key << " of: " << c.command << "\n" << captured_lines;
    }
  }
}

TEST(EngineRows, SetBitsMarksTheDefaultsThatHelpShows) {
  memcpy(set_kw, pristine_set, sizeof set_kw);
  option_row r = row(1, "set", 1, 0, KIND_KEYWORD_SET);
  r.value = &v_set, r.keywords = set_kw;
  option_set_bits(&r, 0x16);
  EXPECT_EQ(v_set, 0x16u);
  EXPECT_EQ(option_keyword_defaults(set_kw), 0x6u);  // the bit 0x10 has no keyword
  option_reset_default(&r);
  EXPECT_EQ(v_set, 0x6u);
  EXPECT_STREQ(option_display_name(&r), "--set");
  r.name = "D";
  EXPECT_STREQ(option_display_name(&r), "-D");
  EXPECT_TRUE(option_alias_match("intel;inhx32", "INHX32"));
  EXPECT_FALSE(option_alias_match("intel;inhx32", "inhx"));
}

// The driver's own table: every keyword row starts from the defaults it marks, and the
// rows keep the documented processing order.
TEST(DriverTable, DefaultsAndOrder) {
  set_option_defaults();
  struct { int32_t id; uint32_t value; } defaults[] = {
      {ID_RUNTIME, 0xFFB9FFDF}, {ID_SUMMARY, 2}, {ID_OPT, 0x50001}, {ID_DOUBLE, 1}, {ID_OUTPUT, 0x1000},
      {ID_DEBUGGER, 1}, {ID_ADDRQUAL, 1}, {ID_WARN, 0}, {ID_CHAR, 0}, {ID_FLOAT, 0}};
  for (const auto &d : defaults) {
    option_row *r = option_find(option_table, d.id);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r->value, d.value) << option_display_name(r);
  }
  // Every one-bit keyword is marked exactly when the default holds its bit.
  for (option_row *r = option_table; r->order; r++) {
    if (r->kind != KIND_KEYWORD_SET) continue;
    for (option_keyword *k = r->keywords; k->aliases; k++)
      if (k->value && !(k->value & (k->value - 1))) {
        EXPECT_EQ((k->flags & KEYWORD_DEFAULT) != 0, (*r->value & k->value) != 0) << k->aliases;
      }
  }
  option_sort_table(option_table);
  std::vector<std::string> first;
  for (option_row *r = option_table; r->order && first.size() < 6; r++) first.push_back(r->name ? r->name : "step");
  EXPECT_EQ(first, (std::vector<std::string>{"lang", "setup", "step", "ide", "debugger", "step"}));
  for (option_row *r = option_table; r[1].order; r++) EXPECT_GE(r->order + 0u, r[1].order + 0u);
}

TEST(DriverTable, Usages) {
  auto usage = [](const char *name) { return std::string(option_usage(option_find_by_name(option_table, name))); };
  EXPECT_EQ(usage("chip"), "--chip=argument");
  EXPECT_EQ(usage("opt"), "--opt<=argument>");
  EXPECT_EQ(usage("D"), "-Dargument");
  EXPECT_EQ(usage("G"), "-G<argument>");
  EXPECT_EQ(usage("N"), "-Nnumber");
  EXPECT_EQ(usage("codeoffset"), "--codeoffset=value");
  EXPECT_EQ(usage("Q"), "-Q");
}

}  // namespace
