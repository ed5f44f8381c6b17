// The register model: names, classes, pseudo registers, interned sets, register lists.
#include <cstring>

#include "reg.h"
#include "test_support.h"

namespace {

class reg_test : public model_test {};

regset *set_of(std::initializer_list<int32_t> regs) {
  bitset *s = bitset_new();
  for (int32_t r : regs) regset_add_reg(s, r);
  regset *i = regset_intern(s);
  bitset_free(s);
  return i;
}

TEST_F(reg_test, regset_text_names_whole_registers_and_runs) {
  struct row {
    std::initializer_list<int32_t> regs;
    const char *text;
  } rows[] = {
      {{}, "[]"},
      {{REG_WREG, REG_FSR0L, REG_FSR0H}, "[wregfsr0]"},
      {{REG_WREG, REG_FSR0L}, "[wreg+fsr0l]"},
      {{REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3}, "[ltemp0]"},
      {{REG_WREG, REG_FSR1L, REG_FSR1H}, "[wregfsr1]"},
      {{REG_WREG, REG_FSR0L, REG_FSR0H, REG_FSR1L}, "[wreg-fsr1l]"},
      {{REG_WREG, REG_STATUS_Z, REG_STATUS_C}, "[wreg+status,2+status,0]"},
      {{REG_ALLREG}, "[allreg]"},
      {{REG_STATUS}, "[status]"},
      {{REG_PC}, "[pc]"},
      {{REG_WREG, REG_PSEUDO, REG_PSEUDO + 3}, "[wreg+T+T3]"},
      {{REG_PSEUDO + 1, REG_PSEUDO + 2, REG_PSEUDO + 3}, "[T1-T3]"},
      {{REG_WREG, 0x10001}, "[wreg+U10001]"},
  };
  for (const row &r : rows) EXPECT_STREQ(regset_text(set_of(r.regs)), r.text);
}

TEST_F(reg_test, regset_text_of_a_long_set_is_cut) {
  bitset *s = bitset_new();
  for (int32_t r = 0; r < 200; r += 2) bitset_add(s, static_cast<uint32_t>(REG_PSEUDO + 100 + r));
  std::string text = regset_text(s);
  bitset_free(s);
  ASSERT_GT(text.size(), 8u);
  EXPECT_EQ(text.substr(text.size() - 8), "+more...");
  EXPECT_EQ(text.find(']'), std::string::npos);
  EXPECT_LE(text.size(), 254u + 10u);
}

TEST_F(reg_test, parse_reg_list_accepts_list_names_only) {
  struct row {
    const char *text;
    std::initializer_list<int32_t> regs;  // empty: null
    std::vector<int> messages;
  } rows[] = {
      {"wreg, fsr0", {REG_WREG, REG_FSR0L, REG_FSR0H}, {}},
      {"allreg", {}, {749}},
      {"WREG\tBtemp+1", {REG_WREG, REG_BTEMP1}, {}},
      {"wreg bogus fsr1", {REG_WREG, REG_FSR1L, REG_FSR1H}, {749}},
      {"ltemp0\nstatus", {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3, REG_STATUS_C, REG_STATUS_Z}, {}},
      {"wregfsr0,cstack,wregbtemp1", {}, {749, 749, 749}},
      {"", {}, {}},
  };
  for (const row &r : rows) {
    std::string copy = r.text;
    regset *got = parse_reg_list(copy.data());
    if (r.regs.size() == 0) EXPECT_EQ(got, nullptr) << r.text;
    else EXPECT_EQ(got, set_of(r.regs)) << r.text;
    EXPECT_EQ(taken_messages(), r.messages) << r.text;
  }
}

TEST_F(reg_test, sets_are_interned_and_registers_expand_to_primitives) {
  EXPECT_EQ(set_of({REG_WREG, REG_FSR0}), set_of({REG_WREGFSR0}));
  EXPECT_EQ(regset_of_reg(REG_LTEMP0), regset_of_reg(CLASS_BYTE_TEMP));
  EXPECT_EQ(regset_of_reg(CLASS_FSR), set_of({REG_FSR0, REG_FSR1}));
  EXPECT_TRUE(regset_has_reg(regset_of_reg(REG_WREGFSR0), REG_FSR0));
  EXPECT_FALSE(regset_has_reg(regset_of_reg(REG_FSR0), REG_WREGFSR0));
  EXPECT_TRUE(regset_has_reg(set_of({REG_PSEUDO + 4}), REG_PSEUDO + 4));
  // allreg covers everything but pc
  EXPECT_FALSE(regset_has_reg(regset_of_reg(REG_ALLREG), REG_PC));
  EXPECT_TRUE(regset_has_reg(regset_of_reg(REG_ALLREG), REG_CSTACK));
  EXPECT_EQ(bitset_size(regset_of_reg(REG_ALLREG)), 13u);
}

TEST_F(reg_test, names_of_registers_classes_and_pseudo_registers) {
  struct row {
    int32_t r;
    const char *name;
  } rows[] = {{REG_WREG, "wreg"},          {REG_STATUS_Z, "status,2"}, {REG_ALLREG, "allreg"},
              {CLASS_FSR, "(fsr0|fsr1)"},  {CLASS_WORD_TEMP, "(wtemp0|wtemp1)"},
              {CLASS_WREG_FSR, "(wregfsr0|wregfsr1)"},
              {REG_PSEUDO, "TEMPREG"},     {REG_PSEUDO + 12, "TEMPREG12"}, {0x10000, "U10000"},
              {26, "1A"},                  {0, "0"}};
  for (const row &r : rows) EXPECT_STREQ(reg_name(r.r), r.name) << r.r;
  std::string b;
  append_reg_name(b, "+", CLASS_FSR);
  append_reg_name(b, "", REG_PSEUDO);
  append_reg_name(b, "+", REG_PSEUDO + 7);
  append_reg_name(b, "+", REG_BTEMP2);
  EXPECT_EQ(b, "+T+T7+btemp+2");
}

TEST_F(reg_test, classes_pick_members_by_size_then_by_earlier_use) {
  EXPECT_TRUE(class_has_member(CLASS_FSR, REG_FSR1));
  EXPECT_FALSE(class_has_member(CLASS_FSR0, REG_FSR1));
  EXPECT_FALSE(class_has_member(CLASS_FSR, 0));
  const regset *all = regset_of_reg(REG_ALLREG);
  regs_already_used = nullptr;
  EXPECT_EQ(pick_reg(all, CLASS_FSR), REG_FSR0);
  regs_already_used = regset_of_reg(REG_FSR1);
  EXPECT_EQ(pick_reg(all, CLASS_FSR), REG_FSR1);
  regs_already_used = set_of({REG_FSR0, REG_FSR1});
  EXPECT_EQ(pick_reg(all, CLASS_FSR), REG_FSR0);
  regs_already_used = nullptr;
  EXPECT_EQ(pick_reg(set_of({REG_BTEMP2, REG_BTEMP3}), CLASS_WORD_TEMP), REG_WTEMP1);
  EXPECT_EQ(pick_reg(set_of({REG_BTEMP1, REG_BTEMP2}), CLASS_WORD_TEMP), 0);
  EXPECT_EQ(pick_reg(set_of({REG_WREG}), REG_FSR0), 0);
  EXPECT_EQ(pick_reg(set_of({}), REG_PSEUDO + 2), REG_PSEUDO + 2);
  EXPECT_EQ(pick_arg_reg(CLASS_BYTE_TEMP, set_of({REG_BTEMP0})), REG_BTEMP1);
  EXPECT_EQ(pick_arg_reg(CLASS_WORD_TEMP, set_of({REG_BTEMP1})), REG_WTEMP1);
  EXPECT_EQ(pick_arg_reg(CLASS_LONG_TEMP, set_of({REG_BTEMP3})), 0);
  // a preferred set is met at once; a required set limits the members
  EXPECT_EQ(choose_reg(all, regset_of_reg(REG_FSR1), nullptr, CLASS_FSR, false), REG_FSR1);
  EXPECT_EQ(choose_reg(all, nullptr, regset_of_reg(REG_FSR1), CLASS_FSR, false), REG_FSR1);
  EXPECT_EQ(choose_reg_meeting(all, CLASS_FSR, regset_of_reg(REG_FSR1H)), REG_FSR1);
  EXPECT_EQ(choose_reg_meeting(all, REG_FSR0, regset_of_reg(REG_WREG)), 0);
  // a register that is not available is wanted for a retry
  bitset_clear(wanted_registers());
  EXPECT_EQ(choose_reg(set_of({REG_WREG}), nullptr, nullptr, REG_FSR0, false), 0);
  EXPECT_TRUE(regset_has_reg(wanted_registers(), REG_FSR0));
}

TEST_F(reg_test, pseudo_registers_follow_the_temporary_area) {
  reset_pseudo_regs();
  cg_node *word = make_const(0);  // an int: 2 bytes
  cg_node *bit = make_const(0);
  bit->type = type_bit;  // size 0 counts as one byte
  EXPECT_EQ(new_pseudo_reg(word, REG_PSEUDO), REG_PSEUDO);
  EXPECT_EQ(new_pseudo_reg(bit, REG_PSEUDO), REG_PSEUDO + 2);
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 4), REG_PSEUDO + 3);
  EXPECT_EQ(pseudo_reg_counter, 7);
  reset_pseudo_regs();
  EXPECT_EQ(new_pseudo_reg(word, REG_PSEUDO), REG_PSEUDO);
  free_tree(word);
  free_tree(bit);
}

}  // namespace
