// The template expander's texts: byte selection among several results, the byte test
// Z=n, label lines written without their tab, literal operands told by their rules.
#include "asmout.h"
#include "expand.h"
#include "rules.h"
#include "settings.h"
#include "test_support.h"

namespace {

const char *const two_results[] = {"lo:SN", "Z=0Nhi:SN"};
const cg_rule texts_rules[] = {
    {},
    // a 4-byte operand whose rule names its value by two results
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_ID, 0, 0, nullptr, nullptr, 2, {.many = two_results}, RK_NONE},
    // a parent whose template is a label line and a jump to it
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_NEG, 0, 0, "goto uNN0\n\buNN0:\n", nullptr, 0, {}, RK_NONE},
};

class expand_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved = active_rules;
    active_rules = rule_table{texts_rules, 3, state_hash, rule_lists};
    reset_expander();
    reset_node_label_counter();
    declare_objects({{"_lx", "ul"}});
    leaf = make_ident(cg_find_key("_lx"));
    leaf->choice->length = 1;
    leaf->choice->rules[0] = 1;
    parent = new_node(OP_NEG);
    parent->left = leaf;
    parent->type = leaf->type;
    parent->choice->length = 1;
    parent->choice->rules[0] = 2;
    sink_saved = asm_line_sink;
    asm_line_sink = [](const char *text) { lines += text; };
    lines.clear();
  }
  void TearDown() override {
    active_rules = saved;
    asm_line_sink = sink_saved;
    free_tree(parent);
  }
  std::string expand(const char *text) {
    expand_template(parent, text, 0);
    return out_take_partial();
  }
  rule_table saved;
  cg_node *leaf = nullptr, *parent = nullptr;
  void (*sink_saved)(const char *) = nullptr;
  static std::string lines;
};
std::string expand_test::lines;

TEST_F(expand_test, byte_selection_picks_the_result_and_the_byte_within_it) {
  struct row {
    const char *text, *written;
  } rows[] = {
      {"~0/2L", "lo:_lx"},      // the first result, byte offset 0
      {"~1/2L", "hi:_lx"},      // the second result with a byte offset of 0
      {"~2/4L", "hi:_lx"},      // the second result, offset 0
      {"~1/4L", "lo:_lx+2"},    // the first result's second half: offset 1 of 2
      {"~0/1L", "lo:_lx"},      // n below the count: result 0
      {"~~", "~"},
  };
  for (const row &r : rows) EXPECT_EQ(expand(r.text), r.written) << r.text;
  // ~3/4L: the second result with offset 1, where Z=0 drops the rest of that result's
  // line; the outer template goes on
  EXPECT_EQ(expand("~3/4L,7\nnext"), "\tnext");
  EXPECT_EQ(lines, ",7\n");
  EXPECT_EQ(expand("~3/4L"), "");
  EXPECT_EQ(expand("~1/2L tail"), "hi:_lx\ttail");
}

TEST_F(expand_test, label_lines_are_written_without_their_tab) {
  gen_tree_code(parent);
  EXPECT_EQ(lines, "\tgoto\tu10\nu10:\n");
}

// The source file is named where it changes, so that the assembler records it with the
// lines that follow (a name of its own here: earlier statements may have named another).
TEST_F(expand_test, a_statement_starts_with_its_line_directive_and_inline_text) {
  bool saved_directives = line_directives;
  line_directives = true;
  parent->comment = "; inline";
  parent->file = "directive_test.c";
  write_statement(parent, 42);
  EXPECT_EQ(lines, "\tfile\t\"directive_test.c\"\n\tline\t42\n; inline\n\tgoto\tu10\nu10:\n");
  lines.clear();
  parent->comment.clear();
  write_statement(parent, 43);
  line_directives = saved_directives;
  EXPECT_EQ(lines, "\tline\t43\n\tgoto\tu10\nu10:\n");
}

TEST_F(expand_test, an_unknown_escape_is_679) {
  EXPECT_EQ(expand("E2N"), "");
  EXPECT_EQ(taken_messages(), std::vector<int>{679});
  EXPECT_EQ(expand("E33N"), "f");
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

}  // namespace

namespace {

// An address with a constant offset, as one rule names it (a literal) and as another
// computes it into a temporary first.
const cg_rule literal_rules[] = {
    {},
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_CONV, 0, 0, nullptr, nullptr, 1, {.one = "low(_la+2)"}, RK_NONE},
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_CONV, 0, 0, "movlw low(_la+2)\nmovwf btemp", nullptr, 1,
     {.one = "btemp"}, RK_CHOSEN},
    // a chain rule that passes the temporary on
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_CONV, 0, 0, nullptr, nullptr, 1, {.one = "L"}, RK_LEFT},
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_NEG, 0, 0, "movE33L LE34L", nullptr, 0, {}, RK_NONE},
};

class literal_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved = active_rules;
    active_rules = rule_table{literal_rules, 5, state_hash, rule_lists};
    reset_expander();
    declare_objects({{"_la", "uc"}});
    cg_node *address = new_node(OP_ADD);
    address->left = new_node(OP_ADDR);
    address->left->left = make_ident(cg_find_key("_la"));
    address->right = make_const(2);
    value = new_node(OP_CONV);
    value->left = address;
    value->type = address->left->left->type;
    parent = new_node(OP_NEG);
    parent->left = value;
    parent->type = value->type;
    parent->choice->length = 1;
    parent->choice->rules[0] = 4;
  }
  void TearDown() override {
    active_rules = saved;
    free_tree(parent);
  }
  std::string load(std::initializer_list<uint16_t> chain) {
    value->choice->length = 0;
    for (uint16_t r : chain) value->choice->rules[value->choice->length++] = r;
    reset_expander();
    expand_template(parent, literal_rules[4].insn_template, 0);
    return out_take_partial();
  }
  rule_table saved;
  cg_node *value = nullptr, *parent = nullptr;
};

// An address plus a constant is a literal only where its rule names it: computed into a
// temporary, the instruction reads the temporary.
TEST_F(literal_test, an_address_with_an_offset_is_a_literal_only_as_its_rule_names_it) {
  EXPECT_EQ(load({1}), "movlw\tlow(_la+2)");
  EXPECT_EQ(load({2}), "movf\tbtemp,w");
  EXPECT_EQ(load({2, 3}), "movf\tbtemp,w");
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

}  // namespace

namespace {

// K~i/nX keeps its line only where the selected byte of X is not a constant zero, K!~i/nX
// only where it is: a constant's bytes as the reference writes them, and never for an
// operand of another shape (whose reference is not written at all by the test).
const cg_rule zero_byte_rules[] = {
    {},
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_CONST, 0, 0, nullptr, nullptr, 1, {.one = "VN"}, RK_NONE},
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, OP_ID, 0, 0, nullptr, nullptr, 1, {.one = "E40NSN"}, RK_NONE},
};

class zero_byte_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved = active_rules;
    active_rules = rule_table{zero_byte_rules, 3, state_hash, rule_lists};
    reset_expander();
    declare_objects({{"_lz", "ul"}});
    parent = new_node(OP_NEG);
  }
  void TearDown() override {
    active_rules = saved;
    free_tree(parent);
  }
  std::string bytes(cg_node *operand, uint16_t rule) {
    if (parent->left) free_tree(parent->left);
    parent->left = operand;
    parent->type = operand->type;
    operand->choice->length = 1;
    operand->choice->rules[0] = rule;
    parent->choice->length = 0;
    std::string out;
    for (int i = 0; i < 4; i++) {
      reset_expander();
      expand_template(parent, ("K~" + std::to_string(i) + "/4Lload").c_str(), 0);
      std::string kept = out_take_partial();
      expand_template(parent, ("K!~" + std::to_string(i) + "/4Lclear").c_str(), 0);
      std::string cleared = out_take_partial();
      out += kept.empty() == cleared.empty() ? "?" : kept.empty() ? "0" : "x";
    }
    return out;
  }
  rule_table saved;
  cg_node *parent = nullptr;
};

TEST_F(zero_byte_test, a_line_is_kept_by_whether_the_constant_byte_is_zero) {
  struct row {
    int32_t value;
    const char *type, *bytes;  // from the low byte up: 0 a zero byte, x another
  } rows[] = {
      {0x40000000, "ul", "000x"}, {0x00FF0000, "ul", "00x0"}, {0x01000100, "ul", "0x0x"},
      {-65536, "l", "00xx"},      {-1, "l", "xxxx"},          {0, "l", "0000"},
      {0x0100, "ui", "0x00"},     {-256, "i", "0xxx"},
  };
  for (const row &r : rows) {
    cg_node *c = make_const(r.value);
    c->type = parse_type_string(r.type);
    EXPECT_EQ(bytes(c, 1), r.bytes) << r.value << " " << r.type;
  }
  EXPECT_EQ(bytes(make_ident(cg_find_key("_lz")), 2), "xxxx");
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

}  // namespace

// QEL12's writer folds a constant load and a constant xor after it into one load, but
// keeps the pair where the next line tests Z (which only the xor sets) and leaves loads
// that are not plain numbers, or that an xor does not follow, as they are.
TEST(qel12_writer, a_constant_load_and_xor_fold_unless_z_is_tested_next) {
  struct row {
    const char *in, *out;
  } rows[] = {
      {"\tmovlw\t0\n\txorlw\t255\n\tmovwf\tlittemp\n", "\tmovlw\t0FFh\n\tmovwf\tlittemp\n"},
      {"\tmovlw\t01h\n\txorlw\t255\n\taddwf\t_x,f\n", "\tmovlw\t0FEh\n\taddwf\t_x,f\n"},
      {"\tmovlw\t0\n\txorlw\t255\n\tskipnz\n\tgoto\tl1\n", "\tmovlw\t0\n\txorlw\t255\n\tskipnz\n\tgoto\tl1\n"},
      {"\tmovlw\t5\n\txorlw\t5\n\tbtfss\tstatus,2\n\tgoto\tl1\n",
       "\tmovlw\t5\n\txorlw\t5\n\tbtfss\tstatus,2\n\tgoto\tl1\n"},
      {"\tmovlw\tlow(_x)\n\txorlw\t255\n\tmovwf\t_y\n", "\tmovlw\tlow(_x)\n\txorlw\t255\n\tmovwf\t_y\n"},
      {"\tmovlw\t3\nl2:\n\txorlw\t255\n\tmovwf\t_y\n", "\tmovlw\t3\nl2:\n\txorlw\t255\n\tmovwf\t_y\n"},
      {"\tmovlw\t3\n\tmovwf\t_y\n", "\tmovlw\t3\n\tmovwf\t_y\n"},
      {"\tmovlw\t0\n\txorlw\t255\n", "\tmovlw\t0FFh\n"},  // the end of the output releases the pair
  };
  int32_t saved_family = chip_params.family;
  void (*saved_sink)(const char *) = asm_line_sink;
  static std::string written;
  asm_line_sink = [](const char *text) { written += text; };
  chip_params.family = FAMILY_QEL12;
  for (const row &r : rows) {
    reset_asm_output();
    written.clear();
    out_text(r.in);
    out_flush();
    EXPECT_EQ(written, r.out) << r.in;
  }
  chip_params.family = saved_family;
  asm_line_sink = saved_sink;
  reset_asm_output();
}
