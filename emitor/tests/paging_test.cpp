// Page groups and the page bookkeeping of a function's lines.
#include <set>

#include "asmout.h"
#include "callgraph.h"
#include "paging.h"
#include "test_support.h"

namespace {

class paging_test : public model_test {
 protected:
  chip_params_t saved;
  std::vector<cg_symbol *> functions;
  void SetUp() override {
    model_test::SetUp();
    saved = chip_params;
    chip_params.family = FAMILY_QEL14;
    chip_params.rom_size = 0x2000;
    chip_params.banks = 4;
    reset_paging();
  }
  void TearDown() override {
    reset_paging();
    output_suppressed = false;
    chip_params = saved;
    for (cg_symbol *f : functions) delete f->fn().func;
    model_test::TearDown();
  }
  cg_symbol *function(const char *name) {
    cg_symbol *f = cg_new_symbol();
    f->name = name;
    f->make_fn().func = new func_info();
    functions.push_back(f);
    return f;
  }
  // The measuring pass over a function: `words` one-word lines and a call of each callee.
  void measure(cg_symbol *f, int words, const std::vector<const char *> &callees) {
    output_suppressed = true;
    page_function_begin(f);
    std::string before;
    for (int i = 0; i < words; i++) {
      std::string line = "\tmovlw\t1\n";
      page_line(line, false, before);
    }
    for (const char *c : callees) {
      std::string line = std::string("\tfcall\t") + c + "\n";
      page_line(line, false, before);
    }
    output_suppressed = false;
  }
  struct step {
    const char *line;
    bool guarded;
    const char *written;  // the line as written
    const char *before;   // what goes in front of it
  };
  void follow(cg_symbol *f, const std::vector<step> &steps) {
    page_function_begin(f);
    for (const step &s : steps) {
      std::string line = s.line, before;
      page_line(line, s.guarded, before);
      EXPECT_EQ(line, s.written) << s.line;
      EXPECT_EQ(before, s.before) << s.line;
    }
  }
};

const char *const RESTORE = "\tpagesel\t$\n";

TEST_F(paging_test, measured_words_count_instructions_and_selections) {
  cg_symbol *f = function("_f");
  output_suppressed = true;
  page_function_begin(f);
  std::string before;
  for (const char *text : {"_f:\n", "\tmovlw\t1\n", "\tglobal\tx\n", "\tbanksel\t_x\n", "\tpagesel\t$\n",
                           "l1:\tgoto\tl1\n", "\topt stack 0\n", "\tfcall\t_g\n", "; comment\n"}) {
    std::string line = text;
    page_line(line, false, before);
  }
  output_suppressed = false;
  // movlw, banksel (RP0 and RP1), pagesel (PCLATH bits 3 and 4), goto, fcall's call
  EXPECT_EQ(measured_words(f), 1u + 2 + 2 + 1 + 1);
}

// A long jump and a page selection grow with the page bits the program memory needs;
// the enhanced family always writes its movlp in front of the goto.
TEST_F(paging_test, long_jumps_and_page_selections_follow_the_page_bits) {
  struct {
    int32_t family;
    uint32_t rom, jump, select;
  } cases[] = {{FAMILY_QEL12, 0x200, 1, 0},  {FAMILY_QEL12, 0x400, 2, 1},  {FAMILY_QEL12, 0x800, 3, 2},
               {FAMILY_QEL12, 0x1000, 4, 3}, {FAMILY_QEL14, 0x800, 1, 0},  {FAMILY_QEL14, 0x1000, 2, 1},
               {FAMILY_QEL14, 0x2000, 3, 2}, {FAMILY_QEL14E, 0x800, 2, 0}, {FAMILY_QEL14E, 0x8000, 2, 1}};
  for (const auto &c : cases) {
    chip_params.family = c.family;
    chip_params.rom_size = c.rom;
    EXPECT_EQ(long_jump_words(), c.jump) << c.family << " " << c.rom;
    cg_symbol *f = function("_f");
    output_suppressed = true;
    page_function_begin(f);
    std::string line = "\tpagesel\t$\n", before;
    page_line(line, false, before);
    output_suppressed = false;
    EXPECT_EQ(measured_words(f), c.select) << c.family << " " << c.rom;
    reset_paging();
  }
}

TEST_F(paging_test, a_program_of_one_page_is_one_group_of_plain_calls) {
  cg_symbol *f = function("_f"), *g = function("_g");
  measure(f, 300, {"_g"});
  measure(g, 300, {});
  assign_page_groups({f, g}, 100);
  EXPECT_EQ(page_group_of(f), 0);
  EXPECT_EQ(page_group_of(g), 0);
  // The string psect, opened first, leads the group; the functions follow it.
  EXPECT_EQ(page_psect_flags(PSK_STRINGS, "strings", nullptr), ",size=0800h");
  EXPECT_EQ(page_psect_flags(PSK_TEXT, "text0", f), ",with=strings");
  EXPECT_EQ(page_psect_flags(PSK_MAINTEXT, "maintext", g), ",with=strings");
  follow(f, {{"\tfcall\t_g\n", false, "\tcall\t_g\n", ""},
             {"\tgoto\tl1\n", false, "\tgoto\tl1\n", ""},
             {"\tcall\tstringtab\n", false, "\tcall\tstringtab\n", ""},
             {"\treturn\n", false, "\treturn\n", ""}});
}

// A call within a group selects no page: a callee joins its caller's group when the
// page selections of the calls it saves make the room (f alone counts 1000 words and 100
// calls of 4 words; with g they are plain calls).
TEST_F(paging_test, calls_within_a_group_count_no_page_selection) {
  cg_symbol *f = function("_f"), *g = function("_g"), *h = function("_h");
  measure(f, 1000, std::vector<const char *>(100, "_g"));
  measure(g, 800, {});
  measure(h, 500, {});
  assign_page_groups({f, g, h}, 0);
  EXPECT_EQ(page_group_of(f), 0);
  EXPECT_EQ(page_group_of(g), 0);
  EXPECT_EQ(page_group_of(h), 1);
  follow(f, {{"\tfcall\t_g\n", false, "\tcall\t_g\n", ""}});
}

TEST_F(paging_test, calls_between_groups_select_and_restore_the_page) {
  cg_symbol *f = function("_f"), *g = function("_g");
  measure(f, 1500, {"_g"});
  measure(g, 1500, {});
  assign_page_groups({f, g}, 0);
  EXPECT_EQ(page_group_of(f), 0);
  EXPECT_EQ(page_group_of(g), 1);
  EXPECT_EQ(page_psect_flags(PSK_TEXT, "text0", f), ",size=0800h");
  EXPECT_EQ(page_psect_flags(PSK_TEXT, "text1", g), ",size=0800h");
  follow(f, {
                {"\tfcall\t_g\n", false, "\tfcall\t_g\n", ""},
                {"\tmovwf\t_x\n", false, "\tmovwf\t_x\n", ""},
                // the skip waits: the page goes back in front of it
                {"\tgoto\tl1\n", true, "\tgoto\tl1\n", RESTORE},
                {"\tcall\t_g\n", false, "\tfcall\t_g\n", ""},
                {"\tgoto\tl2\n", false, "\tgoto\tl2\n", RESTORE},
                // after an unconditional jump only a label reaches the code
                {"l1:\n", false, "l1:\n", ""},
                {"\tcall\tstringtab\n", false, "\tcall\tstringtab&07FFh\n", ""},
                {"l2:\n", false, "l2:\n", RESTORE},
                {"\tmovwf\tpclath\n", false, "\tmovwf\tpclath\n", ""},
                {"\treturn\n", true, "\treturn\n", RESTORE},
                {"\tfcall\t_g\n", false, "\tfcall\t_g\n", ""},
                {"\tgoto\t_g\n", false, "\tljmp\t_g\n", ""},
                {"\tfcall\t_g\n", false, "\tfcall\t_g\n", ""},
                {"\tretfie\n", false, "\tretfie\n", ""},
                {"\tfcall\t_g\n", false, "\tfcall\t_g\n", ""},
                {"__end_of_f:\n", false, "__end_of_f:\n", ""},
            });
}

// Three tables of 1301 words laid apart beside five functions of 600: groups of three and
// two functions would take two pages whole and leave the third table none; the groups
// fill the room beside the tables first (one function beside each table, two in the last
// page). Groups that fit whole pages beside the tables stay as they are.
TEST_F(paging_test, groups_fill_the_room_that_tables_laid_apart_leave) {
  struct row {
    std::vector<uint32_t> tables;
    size_t groups;
  } rows[] = {{{1301, 1301, 1301}, 4}, {{1301}, 2}};
  for (const row &r : rows) {
    std::vector<cg_symbol *> fs;
    for (const char *name : {"_a", "_b", "_c", "_d", "_e"}) {
      fs.push_back(function(name));
      measure(fs.back(), 600, {});
    }
    assign_page_groups(fs, 0, {r.tables, 0});
    std::set<int> groups;
    for (const cg_symbol *f : fs) groups.insert(page_group_of(f));
    EXPECT_EQ(groups.size(), r.groups) << r.tables.size();
    EXPECT_LT(*groups.rbegin(), 4) << r.tables.size();
    reset_paging();
  }
}

// Beside a function laid over pages (3000 words in two parts) five functions of 150 words
// that call each other in a row make one group in the page that the last part leaves,
// where the code counted as written fits; a function written far larger than measured
// leaves the groups of an eighth of a page, one function each.
TEST_F(paging_test, groups_beside_a_function_laid_over_pages_fill_its_last_page) {
  for (int grown : {150, 1900}) {
    std::vector<cg_symbol *> fs = {function("_long")};
    measure(fs[0], 3000, {"_a"});
    const char *names[] = {"_a", "_b", "_c", "_d", "_e"};
    for (int i = 0; i < 5; i++) {
      fs.push_back(function(names[i]));
      measure(fs.back(), 150, i < 4 ? std::vector<const char *>{names[i + 1]} : std::vector<const char *>{});
    }
    assign_page_groups(fs, 0);
    EXPECT_TRUE(laid_over_pages(fs[0]));
    std::set<int> groups;
    for (size_t i = 1; i < fs.size(); i++) groups.insert(page_group_of(fs[i]));
    EXPECT_EQ(groups.size(), 1u);
    ASSERT_TRUE(page_groups_on_trial());
    // the code once more, with the groups: _a as written grows past what a page holds
    measure(fs[0], 3000, {"_a"});
    for (int i = 0; i < 5; i++)
      measure(fs[i + 1], i == 0 ? grown : 150, i < 4 ? std::vector<const char *>{names[i + 1]} : std::vector<const char *>{});
    settle_page_groups();
    groups.clear();
    for (size_t i = 1; i < fs.size(); i++) groups.insert(page_group_of(fs[i]));
    EXPECT_EQ(groups.size(), grown == 150 ? 1u : 5u) << grown;
    reset_paging();
  }
}

// The last part of a function laid over pages shares its page with the group that the
// plan puts there: its psect joins the group's, and its call of a member is a plain call.
// Where the groups as written do not fit and the first plan stands, the part lies in a
// page of its own and the call selects the callee's page.
TEST_F(paging_test, the_last_part_of_a_function_laid_over_pages_calls_the_group_of_its_page_plainly) {
  const char *names[] = {"_a", "_b", "_c", "_d", "_e"};
  auto measure_all = [&](const std::vector<cg_symbol *> &fs, int grown) {
    measure(fs[0], 3000, {"_a"});
    for (int i = 0; i < 5; i++)
      measure(fs[i + 1], i == 0 ? grown : 150, i < 4 ? std::vector<const char *>{names[i + 1]} : std::vector<const char *>{});
  };
  struct row {
    int grown;
    const char *last_part_flags, *call;
  } rows[] = {{150, ",with=text1", "\tcall\t_a\n"}, {1900, ",size=0800h", "\tfcall\t_a\n"}};
  for (const row &r : rows) {
    std::vector<cg_symbol *> fs = {function("_long")};
    for (const char *name : names) fs.push_back(function(name));
    measure_all(fs, 150);
    assign_page_groups(fs, 0);
    ASSERT_TRUE(page_groups_on_trial());
    measure_all(fs, r.grown);
    settle_page_groups();
    EXPECT_EQ(page_psect_flags(PSK_TEXT, "text1", fs[1]), ",size=0800h");
    page_function_begin(fs[0]);
    EXPECT_EQ(page_psect_flags(PSK_TEXT, "text0", fs[0]), ",size=0800h");
    std::vector<std::string> part_flags;
    std::string closing, lead, before;
    for (int i = 0; i < 3000; i++) {
      std::string line = "\tmovlw\t1\n";
      page_line(line, false, before);
      if (page_part_begins(closing, lead)) part_flags.push_back(page_psect_flags(PSK_TEXT, "text9", fs[0]));
    }
    std::string call = "\tfcall\t_a\n";
    page_line(call, false, before);
    ASSERT_EQ(part_flags.size(), 1u) << r.grown;
    EXPECT_EQ(part_flags[0], r.last_part_flags) << r.grown;
    EXPECT_EQ(call, r.call) << r.grown;
    reset_paging();
  }
}

// A rule's code that writes PCLATH once and reads a table twice through it, 56 words
// apart: no part of a function laid over pages ends between the reads (the long jump to
// the next part would leave PCLATH there); where such code begins close to the end of a
// part, the part ends in front of it. `filled` one-word lines come first, then the
// rule's code; the result is the line of the rule in front of which the new part begins
// (the rule's length: the line after it; -1: none).
TEST_F(paging_test, no_part_ends_within_a_rule_that_reads_a_table_through_pclath) {
  std::vector<std::string> rule = {"\tmovlw\thigh(__stringbase)\n", "\tmovwf\tpclath\n", "\tmovwf\tbtemp+0\n",
                                   "\tcall\tstringdir\n"};
  rule.insert(rule.end(), 56, "\tmovwf\t_x\n");
  for (const char *text : {"\tincf\tbtemp+0,w\n", "\tcall\tstringdir\n", "\tmovwf\t_x+1\n"}) rule.push_back(text);
  const int rule_lines = static_cast<int>(rule.size());
  struct row {
    int filled, part_begins;
  } rows[] = {
      {1990, 1},           // within 64 words of the end: the part ends in front of the write to PCLATH
      {1960, rule_lines},  // past the end's margin between the reads: the part ends after the rule
      {1800, -1},          // not full yet
  };
  for (const row &r : rows) {
    cg_symbol *f = function("_f");
    measure(f, 3000, {});
    assign_page_groups({f}, 0);
    ASSERT_TRUE(laid_over_pages(f));
    page_function_begin(f);
    std::string closing, lead;
    for (int i = 0; i < r.filled; i++) {
      std::string line = "\tmovf\t_y,w\n", before;
      page_line(line, false, before);
      page_part_begins(closing, lead);
    }
    int begins = -1;
    page_rule_code(true);
    for (int i = 0; i <= rule_lines; i++) {
      if (i == rule_lines) page_rule_code(false);
      std::string line = i < rule_lines ? rule[i] : "\tmovf\t_y,w\n", before;
      page_line(line, false, before);
      if (page_part_begins(closing, lead) && begins < 0) begins = i;
    }
    EXPECT_EQ(begins, r.part_begins) << r.filled;
    reset_paging();
  }
}

TEST_F(paging_test, nothing_is_grouped_on_a_chip_of_one_page) {
  chip_params.rom_size = 0x800;
  cg_symbol *f = function("_f"), *g = function("_g");
  measure(f, 100, {"_g"});
  measure(g, 100, {});
  assign_page_groups({f, g}, 0);
  EXPECT_EQ(page_group_of(f), -1);
  EXPECT_EQ(page_psect_flags(PSK_TEXT, "text0", f), "");
  follow(f, {{"\tfcall\t_g\n", false, "\tfcall\t_g\n", ""}, {"\tgoto\tl1\n", false, "\tgoto\tl1\n", ""}});
}

}  // namespace
