// The generated rule table as the matcher reads it: every rule is found through the
// lookup of its goal and operator, lists end with a negated entry, rule 0 is never named,
// and the generator's register names agree with the register model.
#include <algorithm>
#include <cstring>
#include <vector>

#include "reg.h"
#include "rules.h"
#include "test_support.h"

namespace {

using rule_table_test = model_test;

TEST_F(rule_table_test, every_rule_is_a_candidate_of_its_goal_and_operator) {
  ASSERT_GT(cg_rule_count, 100u);
  for (uint32_t r = 1; r < cg_rule_count; r++) {
    const cg_rule &rule = cg_rules[r];
    if (rule.op > OPERATOR_LIMIT) continue;  // a chain rule stands in the lists of its inner goal's operators
    bool found = false;
    for (uint32_t g = GOAL_STATEMENT; g <= GOAL_LAST && !found; g++) {
      int32_t start = state_lookup(g, rule.op);
      if (start <= 0) continue;
      for (int32_t i = start;; i++) {
        int32_t e = rule_lists[i];
        EXPECT_NE(e, 0) << "a list names rule 0";
        if ((e < 0 ? -e : e) == static_cast<int32_t>(r)) found = true;
        if (e < 0) break;
      }
    }
    EXPECT_TRUE(found) << cg_rule_origins[r].file << ":" << cg_rule_origins[r].line;
  }
  EXPECT_EQ(rule_lists[0], 0);
  EXPECT_EQ(cg_rules[0].op, 0u);
  EXPECT_EQ(cg_rules[0].insn_template, nullptr);
}

TEST_F(rule_table_test, a_goal_above_the_goals_is_one_rule) {
  uint32_t r = rule_named("assign_byte");
  ASSERT_NE(r, 0u);
  EXPECT_EQ(state_lookup(GOAL_SINGLE_RULE + r, OP_ASSIGN), -static_cast<int32_t>(r));
  EXPECT_EQ(state_lookup(GOAL_SINGLE_RULE + r, OP_ADD), 0);
  EXPECT_EQ(state_lookup(GOAL_SINGLE_RULE + cg_rule_count, OP_ASSIGN), 0);
  EXPECT_STREQ(goal_name(GOAL_STATEMENT), "stmt");
  EXPECT_STREQ(goal_name(GOAL_REWRITE), "rewrite");
}

TEST_F(rule_table_test, the_generator_knows_the_registers_of_the_model) {
  int count = 0;
  for (const rule_register_use *u = rule_registers_named; u->name; u++, count++) {
    EXPECT_STREQ(reg_name(u->number), u->name);
    EXPECT_EQ(reg_table[u->number].mask, u->mask) << u->name;
  }
  EXPECT_EQ(count, REG_LAST_NAMED);
}

// QEL12 holds autos in the temporaries only where no code touches them: every call may
// change them (the callee's code and the run-time helpers use them freely), so every rule
// that makes a call must say so. The delay builtin's rules (conditions NOLOOP, ONELOOP,
// TWOLOOP: 13 to 15) call nothing.
bool delay_rule(const cg_rule &rule) {
  for (uint32_t c : rule.conditions)
    if (c >= 13 && c <= 15) return true;
  return false;
}

TEST_F(rule_table_test, every_call_clobbers_the_temporaries) {
  const uint32_t temporaries = reg_table[REG_LTEMP0].mask;
  std::vector<uint32_t> rewrites;
  if (int32_t start = state_lookup(GOAL_REWRITE, OP_CALL); start > 0)
    for (int32_t i = start;; i++) {
      int32_t e = rule_lists[i];
      rewrites.push_back(static_cast<uint32_t>(e < 0 ? -e : e));
      if (e < 0) break;
    }
  int calls = 0;
  for (uint32_t r = 1; r < cg_rule_count; r++) {
    const cg_rule &rule = cg_rules[r];
    if (rule.op != OP_CALL || std::find(rewrites.begin(), rewrites.end(), r) != rewrites.end() || delay_rule(rule))
      continue;
    calls++;
    EXPECT_EQ(rule.clobbers & temporaries, temporaries) << cg_rule_origins[r].file << ":" << cg_rule_origins[r].line;
  }
  EXPECT_GT(calls, 10);
}

TEST_F(rule_table_test, cheap_special_cases_come_before_the_general_rule) {
  // the first candidate for a byte store is clrf of a zero, the general movwf later (the
  // enhanced family's and QEL12's own stores through FSR come before both)
  int32_t start = state_lookup(GOAL_STATEMENT, OP_ASSIGN);
  ASSERT_GT(start, 0);
  int32_t first = start;
  while (rule_lists[first] > 0 && (cg_rules[rule_lists[first]].required_flags & (RULE_QEL14E | RULE_QEL12))) first++;
  EXPECT_EQ(rule_lists[first], static_cast<int16_t>(rule_named("clear_byte")));
  int32_t at_general = 0, at_one = 0;
  for (int32_t i = start;; i++) {
    int32_t e = rule_lists[i] < 0 ? -rule_lists[i] : rule_lists[i];
    if (e == static_cast<int32_t>(rule_named("assign_byte"))) at_general = i;
    if (e == static_cast<int32_t>(rule_named("set_byte_one"))) at_one = i;
    if (rule_lists[i] < 0) break;
  }
  EXPECT_GT(at_general, at_one);
  EXPECT_GT(at_one, 0);
}

TEST_F(rule_table_test, the_enhanced_familys_rules_fit_that_family_alone) {
  // they shadow 14-bit rules of the same shapes, which the enhanced family also fits
  int count = 0;
  for (uint32_t r = 1; r < cg_rule_count; r++) {
    const char *file = cg_rule_origins[r].file;
    if (!file || !strstr(file, "enhanced.rules")) continue;
    count++;
    EXPECT_TRUE(cg_rules[r].required_flags & RULE_QEL14E) << file << ":" << cg_rule_origins[r].line;
    EXPECT_LT(r, rule_named("clear_byte")) << "the enhanced family's rules are read first";
  }
  EXPECT_GT(count, 0);
}

}  // namespace
