// The register model: names, classes, pseudo registers, interned sets, register lists.
#include <cstring>

#include "reg.h"
#include "test_support.h"

namespace {

class reg_test : public model_test {};

// Adds each register to a scratch bitset, where a register with components adds its primitive
// parts, and returns the interned set. Because equal sets intern to the same pointer, the tests
// compare sets with EXPECT_EQ on pointers. The scratch bitset is freed once interned, and only the
// interned pointer is kept.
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
  // A register is named whole only when all its parts are present. Otherwise parts are joined by
  // '+', and consecutive registers collapse to a run with '-'. For example, wreg, fsr0l, fsr0h and
  // fsr1l give "[wreg-fsr1l]". Pseudo registers print as T plus offset, and numbers past the named
  // ones print as U plus hex.
  for (const row &r : rows) EXPECT_STREQ(regset_text(set_of(r.regs)), r.text);
}

TEST_F(reg_test, regset_text_of_a_long_set_is_cut) {
  bitset *s = bitset_new();
  // One hundred pseudo registers at even offsets from 100. No two are adjacent, so no run can
  // shorten the text.
  for (int32_t r = 0; r < 200; r += 2) bitset_add(s, static_cast<uint32_t>(REG_PSEUDO + 100 + r));
  std::string text = regset_text(s);
  bitset_free(s);
  // Text that is too long is cut: it ends in "+more..." with no closing bracket, and its length
  // stays bounded.
  ASSERT_GT(text.size(), 8u);
  EXPECT_EQ(text.substr(text.size() - 8), "+more...");
  EXPECT_EQ(text.find(']'), std::string::npos);
  EXPECT_LE(text.size(), 254u + 10u);
}

// Names may be separated by commas, spaces, tabs or newlines, and case does not matter. Unknown
// names, and names such as allreg, cstack, wregfsr0 and wregbtemp1, each raise message 749 and are
// skipped. A list that ends up empty yields null.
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
    // parse_reg_list takes a writable char buffer, so each row's literal is copied first.
    std::string copy = r.text;
    regset *got = parse_reg_list(copy.data());
    if (r.regs.size() == 0) { EXPECT_EQ(got, nullptr) << r.text; }
    else EXPECT_EQ(got, set_of(r.regs)) << r.text;
    // The message numbers reported during this parse must match the row's list, in order.
    EXPECT_EQ(taken_messages(), r.messages) << r.text;
  }
}

TEST_F(reg_test, sets_are_interned_and_registers_expand_to_primitives) {
  // Interning is by content, so a composite and its expansion give one pointer. A class's set is
  // its members' primitives together.
  EXPECT_EQ(set_of({REG_WREG, REG_FSR0}), set_of({REG_WREGFSR0}));
  EXPECT_EQ(regset_of_reg(REG_LTEMP0), regset_of_reg(CLASS_BYTE_TEMP));
  EXPECT_EQ(regset_of_reg(CLASS_FSR), set_of({REG_FSR0, REG_FSR1}));
  EXPECT_TRUE(regset_has_reg(regset_of_reg(REG_WREGFSR0), REG_FSR0));
  // Containment is by primitives: wregfsr0 holds fsr0, but fsr0 lacks wreg and so does not hold
  // wregfsr0.
  EXPECT_FALSE(regset_has_reg(regset_of_reg(REG_FSR0), REG_WREGFSR0));
  EXPECT_TRUE(regset_has_reg(set_of({REG_PSEUDO + 4}), REG_PSEUDO + 4));
  // allreg covers everything but pc
  EXPECT_FALSE(regset_has_reg(regset_of_reg(REG_ALLREG), REG_PC));
  EXPECT_TRUE(regset_has_reg(regset_of_reg(REG_ALLREG), REG_CSTACK));
  // 0x37ff covers the eleven bits 0x1 to 0x400 plus pclath 0x1000 and cstack 0x2000, which makes
  // 13 primitives; pc (0x800) is left out.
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
  // Classes print as their members in parentheses joined by '|'. Pseudo registers print as TEMPREG
  // plus offset. Small unnamed numbers print in plain hex, so 26 gives "1A".
  for (const row &r : rows) EXPECT_STREQ(reg_name(r.r), r.name) << r.r;
  std::string b;
  append_reg_name(b, "+", CLASS_FSR);
  append_reg_name(b, "", REG_PSEUDO);
  append_reg_name(b, "+", REG_PSEUDO + 7);
  append_reg_name(b, "+", REG_BTEMP2);
  // append_reg_name writes the separator and then the short form: T for offset zero, T7, or the
  // register's own name.
  EXPECT_EQ(b, "+T+T7+btemp+2");
}

TEST_F(reg_test, classes_pick_members_by_size_then_by_earlier_use) {
  EXPECT_TRUE(class_has_member(CLASS_FSR, REG_FSR1));
  EXPECT_FALSE(class_has_member(CLASS_FSR0, REG_FSR1));
  EXPECT_FALSE(class_has_member(CLASS_FSR, 0));
  const regset *all = regset_of_reg(REG_ALLREG);
  regs_already_used = nullptr;
  // With no earlier use, the first member in class order that fits the available set wins. A
  // member already used is preferred, and if several are used, class order decides again.
  EXPECT_EQ(pick_reg(all, CLASS_FSR), REG_FSR0);
  regs_already_used = regset_of_reg(REG_FSR1);
  EXPECT_EQ(pick_reg(all, CLASS_FSR), REG_FSR1);
  regs_already_used = set_of({REG_FSR0, REG_FSR1});
  EXPECT_EQ(pick_reg(all, CLASS_FSR), REG_FSR0);
  regs_already_used = nullptr;
  // Only bytes 2 and 3 are available, so only wtemp1 fits. With bytes 1 and 2, neither word
  // temporary fits whole, so the result is 0.
  EXPECT_EQ(pick_reg(set_of({REG_BTEMP2, REG_BTEMP3}), CLASS_WORD_TEMP), REG_WTEMP1);
  EXPECT_EQ(pick_reg(set_of({REG_BTEMP1, REG_BTEMP2}), CLASS_WORD_TEMP), 0);
  EXPECT_EQ(pick_reg(set_of({REG_WREG}), REG_FSR0), 0);
  // A pseudo register is returned as it is, even from an empty set.
  EXPECT_EQ(pick_reg(set_of({}), REG_PSEUDO + 2), REG_PSEUDO + 2);
  // The set names registers in use: the first member that shares no byte with it is chosen. For
  // example, btemp+1 rules out wtemp0, so wtemp1 is chosen, while btemp+3 overlaps ltemp0, so the
  // result is 0.
  EXPECT_EQ(pick_arg_reg(CLASS_BYTE_TEMP, set_of({REG_BTEMP0})), REG_BTEMP1);
  EXPECT_EQ(pick_arg_reg(CLASS_WORD_TEMP, set_of({REG_BTEMP1})), REG_WTEMP1);
  EXPECT_EQ(pick_arg_reg(CLASS_LONG_TEMP, set_of({REG_BTEMP3})), 0);
  // a preferred set is met at once; a required set limits the members
  EXPECT_EQ(choose_reg(all, regset_of_reg(REG_FSR1), nullptr, CLASS_FSR, false), REG_FSR1);
  EXPECT_EQ(choose_reg(all, nullptr, regset_of_reg(REG_FSR1), CLASS_FSR, false), REG_FSR1);
  // choose_reg_meeting returns a member that overlaps the given set, so fsr1h selects fsr1.
  EXPECT_EQ(choose_reg_meeting(all, CLASS_FSR, regset_of_reg(REG_FSR1H)), REG_FSR1);
  EXPECT_EQ(choose_reg_meeting(all, REG_FSR0, regset_of_reg(REG_WREG)), 0);
  // a register that is not available is wanted for a retry
  bitset_clear(wanted_registers());
  EXPECT_EQ(choose_reg(set_of({REG_WREG}), nullptr, nullptr, REG_FSR0, false), 0);
  EXPECT_TRUE(regset_has_reg(wanted_registers(), REG_FSR0));
}

// The register table as the code rules and the listings rely on it: every named register
// with its mask, attribute and components, every class with its members in preference
// order; a register's mask is its components' masks together, a class's its members'.
TEST_F(reg_test, named_registers_and_classes_of_the_model) {
  struct row {
    int32_t r;
    const char *name;
    uint32_t mask;
    uint8_t attr;
    std::vector<int32_t> members;
  } rows[] = {
      {REG_WREG, "wreg", 0x1, 0, {}},
      {REG_FSR0L, "fsr0l", 0x2, 0, {}},
      {REG_FSR0H, "fsr0h", 0x4, 0, {}},
      {REG_FSR1L, "fsr1l", 0x8, 0, {}},
      {REG_FSR1H, "fsr1h", 0x10, 0, {}},
      {REG_STATUS_Z, "status,2", 0x20, 0, {}},
      {REG_STATUS_C, "status,0", 0x40, 0, {}},
      {REG_BTEMP0, "btemp+0", 0x80, 1, {}},
      {REG_BTEMP1, "btemp+1", 0x100, 1, {}},
      {REG_BTEMP2, "btemp+2", 0x200, 1, {}},
      {REG_BTEMP3, "btemp+3", 0x400, 1, {}},
      {REG_PC, "pc", 0x800, 0, {}},
      {REG_PCLATH, "pclath", 0x1000, 0, {}},
      {REG_STATUS, "status", 0x60, 0, {REG_STATUS_C, REG_STATUS_Z}},
      {REG_WTEMP0, "wtemp0", 0x180, 2, {REG_BTEMP0, REG_BTEMP1}},
      {REG_WTEMP1, "wtemp1", 0x600, 2, {REG_BTEMP2, REG_BTEMP3}},
      {REG_TTEMP0, "ttemp0", 0x380, 3, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2}},
      {REG_LTEMP0, "ltemp0", 0x780, 4, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3}},
      {REG_FSR0, "fsr0", 0x6, 0, {REG_FSR0L, REG_FSR0H}},
      {REG_FSR1, "fsr1", 0x18, 0, {REG_FSR1L, REG_FSR1H}},
      {REG_WREGFSR0, "wregfsr0", 0x7, 0x80, {REG_WREG, REG_FSR0}},
      {REG_WREGFSR1, "wregfsr1", 0x19, 0x80, {REG_WREG, REG_FSR1}},
      {REG_WREGBTEMP1, "wregbtemp1", 0x101, 0x81, {REG_WREG, REG_BTEMP1}},
      {REG_CSTACK, "cstack", 0x2000, 0x80, {}},
      {REG_ALLREG, "allreg", 0x37ff, 0x84,
       {REG_WREG, REG_FSR0, REG_FSR1, REG_STATUS, REG_PCLATH, REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3,
        REG_CSTACK}},
      {CLASS_BYTE_TEMP, "(btemp+0|btemp+1|btemp+2|btemp+3)", 0x780, 0,
       {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3}},
      {CLASS_WORD_TEMP, "(wtemp0|wtemp1)", 0x780, 0, {REG_WTEMP0, REG_WTEMP1}},
      {CLASS_TRI_TEMP, "(ttemp0)", 0x380, 0, {REG_TTEMP0}},
      {CLASS_LONG_TEMP, "(ltemp0)", 0x780, 0, {REG_LTEMP0}},
      {CLASS_FSR0, "(fsr0)", 0x6, 0, {REG_FSR0}},
      {CLASS_FSR, "(fsr0|fsr1)", 0x1e, 0, {REG_FSR0, REG_FSR1}},
      {CLASS_FSR_HIGH_FIRST, "(fsr1|fsr0)", 0x1e, 0, {REG_FSR1, REG_FSR0}},
      {CLASS_WREG_FSR, "(wregfsr0|wregfsr1)", 0x1f, 0, {REG_WREGFSR0, REG_WREGFSR1}},
  };
  for (const row &r : rows) {
    // Each row checks the table entry, then rebuilds the mask and set from the members.
    const reg_def &d = reg_table[r.r];
    EXPECT_STREQ(reg_name(r.r), r.name) << r.r;
    EXPECT_EQ(d.mask, r.mask) << r.name;
    EXPECT_EQ(d.attr, r.attr) << r.name;
    std::vector<int32_t> members;
    // A member list ends at a zero entry.
    for (const int32_t *m = d.members; *m; m++) members.push_back(*m);
    EXPECT_EQ(members, r.members) << r.name;
    // the mask is the members' masks together, and the register's set is the primitive
    // registers under the mask
    uint32_t joined = 0;
    bitset *prims = bitset_new();
    for (int32_t m : r.members) joined |= reg_table[m].mask, regset_add_reg(prims, m);
    if (!r.members.empty()) { EXPECT_EQ(joined, r.mask) << r.name; }
    // A register without components is its own single primitive.
    if (r.members.empty()) regset_add_reg(prims, r.r);
    EXPECT_TRUE(bitset_equal(regset_of_mask(r.mask), prims)) << r.name;
    // allreg's own set is the available set, which function entry changes in place
    if (r.r != REG_ALLREG) { EXPECT_EQ(regset_of_reg(r.r), regset_intern(prims)) << r.name; }
    bitset_free(prims);
    for (int32_t m : r.members) {
      EXPECT_TRUE(regset_has_reg(regset_of_reg(r.r), m)) << r.name << " holds " << reg_name(m);
      if (is_reg_class(r.r)) { EXPECT_TRUE(class_has_member(r.r, m)) << r.name; }
    }
    // Only classes have members in class_has_member's sense; a composite register does not, even
    // for its own first component.
    if (!is_reg_class(r.r)) { EXPECT_FALSE(class_has_member(r.r, r.members.empty() ? REG_WREG : r.members[0])); }
  }
  // the sets of the masks that the rules' clobber words name
  EXPECT_EQ(regset_of_mask(0x61), set_of({REG_WREG, REG_STATUS}));
  EXPECT_EQ(regset_of_mask(0), set_of({}));
  EXPECT_EQ(regset_of_mask(0x37ff), set_of({REG_ALLREG}));
}

// The argument and temporary classes give one member per size; the class of a size
// takes the member with the smallest size value that the set holds.
TEST_F(reg_test, classes_by_size_pick_from_what_is_free) {
  struct row {
    int32_t cls;
    std::initializer_list<int32_t> free;
    int32_t picked;
  } rows[] = {
      {CLASS_BYTE_TEMP, {REG_LTEMP0}, REG_BTEMP0},
      {CLASS_BYTE_TEMP, {REG_BTEMP3}, REG_BTEMP3},
      {CLASS_BYTE_TEMP, {REG_WREG}, 0},
      {CLASS_WORD_TEMP, {REG_LTEMP0}, REG_WTEMP0},
      {CLASS_WORD_TEMP, {REG_BTEMP1, REG_BTEMP2, REG_BTEMP3}, REG_WTEMP1},
      {CLASS_TRI_TEMP, {REG_LTEMP0}, REG_TTEMP0},
      {CLASS_TRI_TEMP, {REG_BTEMP1, REG_BTEMP2, REG_BTEMP3}, 0},
      {CLASS_LONG_TEMP, {REG_LTEMP0}, REG_LTEMP0},
      {CLASS_LONG_TEMP, {REG_WTEMP0}, 0},
      {CLASS_FSR0, {REG_FSR0, REG_FSR1}, REG_FSR0},
      {CLASS_FSR0, {REG_FSR1}, 0},
      {CLASS_FSR_HIGH_FIRST, {REG_FSR0, REG_FSR1}, REG_FSR1},
      {CLASS_FSR_HIGH_FIRST, {REG_FSR0}, REG_FSR0},
      {CLASS_WREG_FSR, {REG_WREG, REG_FSR1}, REG_WREGFSR1},
      {CLASS_WREG_FSR, {REG_FSR0, REG_FSR1}, 0},
  };
  // With no earlier use recorded, ties go to class order. For example, the high-first FSR class
  // picks fsr1 when both are free.
  regs_already_used = nullptr;
  for (const row &r : rows) EXPECT_EQ(pick_reg(set_of(r.free), r.cls), r.picked) << reg_name(r.cls);
}

TEST_F(reg_test, pseudo_registers_follow_the_temporary_area) {
  reset_pseudo_regs();
  cg_node *word = make_const(0);  // an int: 2 bytes
  cg_node *bit = make_const(0);
  bit->type = type_bit;  // size 0 counts as one byte
  // With a node, the size comes from its type: the int takes offsets 0–1 and the bit takes the
  // byte at 2. Without a node, the offset in the second argument gives the size, so four bytes
  // start at 3 and the counter ends at 3+4 = 7.
  EXPECT_EQ(new_pseudo_reg(word, REG_PSEUDO), REG_PSEUDO);
  EXPECT_EQ(new_pseudo_reg(bit, REG_PSEUDO), REG_PSEUDO + 2);
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 4), REG_PSEUDO + 3);
  EXPECT_EQ(pseudo_reg_counter, 7);
  reset_pseudo_regs();
  EXPECT_EQ(new_pseudo_reg(word, REG_PSEUDO), REG_PSEUDO);
  free_tree(word);
  free_tree(bit);
}

// Bytes given back go to the next temporary that fits them, the lowest first; the area's
// size is the most ever held.
TEST_F(reg_test, pseudo_registers_take_bytes_given_back) {
  reset_pseudo_regs();
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 2), REG_PSEUDO + 0);
  pseudo_reg_bytes before = pseudo_regs_held();
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 4), REG_PSEUDO + 2);
  pseudo_reg_bytes operand = pseudo_regs_taken_since(before);
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 1), REG_PSEUDO + 6);
  // The byte at 6 is still held, so the counter stays at 7.
  release_pseudo_reg_bytes(operand);  // a hole of four bytes at 2
  EXPECT_EQ(pseudo_reg_counter, 7);
  struct row {
    int32_t size, at;
  };
  // Two bytes fill the lowest hole at 2. Four bytes do not fit the remaining two bytes at 4, so
  // they go to 7. Two bytes then take 4, and one byte takes 11, which brings the area to 12.
  const row rows[] = {{2, 2}, {4, 7}, {2, 4}, {1, 11}};
  for (const row &r : rows) EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + r.size), REG_PSEUDO + r.at) << r.size;
  EXPECT_EQ(pseudo_regs_reached(), 12);
  // Giving back everything taken since the snapshot returns the counter to 2, the size before it.
  // The most ever held stays at 12.
  release_pseudo_reg_bytes(pseudo_regs_taken_since(before));
  EXPECT_EQ(pseudo_reg_counter, 2);
  EXPECT_EQ(pseudo_regs_reached(), 12);
  // After the statement boundary, the bytes at 0 are free too, so four bytes start at 0.
  next_statement_pseudo_regs();
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 4), REG_PSEUDO + 0);
  reset_pseudo_regs();
}

// Where the layout cut the block in pieces (bytes 3 and 8 start pieces in other banks), a
// temporary that would span a cut starts at the cut; the boundaries inside the
// temporaries taken are where no piece may start.
TEST_F(reg_test, pseudo_registers_keep_within_pieces) {
  reset_pseudo_regs({3, 8});
  struct row {
    int32_t size, at;
  };
  // Two bytes at 0. Two bytes at 2 would span the cut at 3, so they start at 3. One byte fills 2.
  // Four bytes at 5 would span the cut at 8, so they start at 8. Two bytes then take 5, and one
  // byte takes 7.
  const row rows[] = {{2, 0}, {2, 3}, {1, 2}, {4, 8}, {2, 5}, {1, 7}};
  for (const row &r : rows) EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + r.size), REG_PSEUDO + r.at) << r.size;
  const std::vector<bool> joins = pseudo_reg_joins();
  // An entry is true where the byte continues the temporary before it: bytes 1, 4, 6, and 9 to 11.
  const std::vector<bool> expected{false, true, false, false, true, false, true, false, false, true, true, true};
  EXPECT_EQ(joins, expected);
  reset_pseudo_regs();
  // A reset without cuts leaves no join record.
  EXPECT_TRUE(pseudo_reg_joins().empty());
  EXPECT_EQ(new_pseudo_reg(nullptr, REG_PSEUDO + 4), REG_PSEUDO + 0);
  reset_pseudo_regs();
}

}  // namespace
