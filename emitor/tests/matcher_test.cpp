// The tree matcher on trees from real C (through parsel and the reader), with the
// generated rule table and with a small table of its own.
#include "build.h"
#include "c_sources.h"
#include "callgraph.h"
#include "lower.h"
#include "matcher.h"
#include "reader.h"
#include "settings.h"
#include "target.h"
#include "test_support.h"

namespace test_rules {
extern const cg_rule cg_rules[];
extern const uint32_t cg_rule_count;
extern const rule_origin cg_rule_origins[];
extern const int16_t state_hash[STATE_HASH_SIZE][3];
extern const int16_t rule_lists[];
}  // namespace test_rules

namespace {

const uint32_t FAMILY_14 = 0x5a00, FAMILY_14E = 0x1e00;

class matcher_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    set_message_formats("%n:%l", "%n:%l", "%n:%l");
    printf_scan_mode = true;
    saved_flags = cg_flags;
    cg_flags = FAMILY_14;
    active_rules = rule_table{cg_rules, cg_rule_count, state_hash, rule_lists};
  }
  void TearDown() override {
    set_message_formats("%n", "%n", "%n");
    printf_scan_mode = false;
    cg_flags = saved_flags;
    active_rules = rule_table{cg_rules, cg_rule_count, state_hash, rule_lists};
    model_test::TearDown();
  }
  void use_test_rules() {
    active_rules = rule_table{test_rules::cg_rules, test_rules::cg_rule_count, test_rules::state_hash,
                              test_rules::rule_lists};
  }
  uint32_t test_rule(const char *name) {
    for (uint32_t r = 1; r < test_rules::cg_rule_count; r++)
      if (test_rules::cg_rule_origins[r].name && std::string(test_rules::cg_rule_origins[r].name) == name) return r;
    ADD_FAILURE() << "no test rule " << name;
    return 0;
  }

  // The statement trees of the function @F of a C source (named afresh for every read,
  // since all reads define into one program), as the reader builds them.
  std::vector<cg_node *> statements(std::string source) {
    static int count = 0;
    std::string name = "mt" + std::to_string(++count);
    for (size_t at; (at = source.find("@F")) != std::string::npos;) source.replace(at, 2, name);
    std::string key = "_" + name;
    const char *function = key.c_str();
    sources.read(source);
    cg_symbol *f = cg_find_key(function);
    std::vector<cg_node *> trees;
    if (!f || !f->fn().func) {
      ADD_FAILURE() << "no function " << function;
      return trees;
    }
    for (const node_seq &seq : f->fn().func->sequences)
      if (cg_node *t = read_node_seq(seq)) trees.push_back(t);
    return trees;
  }
  // The statement of the function that is an assignment to the object (or the n-th
  // statement of that operator).
  static cg_node *find(const std::vector<cg_node *> &trees, int32_t op, int nth = 0) {
    for (cg_node *t : trees)
      if (t->op == op && nth-- == 0) return t;
    return nullptr;
  }
  c_sources sources;
  uint32_t saved_flags = 0;
};

const regset *minus_wreg() {
  bitset *s = bitset_minus_copy(regset_of_reg(REG_ALLREG), regset_of_reg(REG_WREG));
  const regset *r = regset_intern(s);
  bitset_free(s);
  return r;
}

bool chain_has(const cg_node *n, uint32_t rule) {
  for (int i = 0; i < n->choice->length; i++)
    if (n->choice->rules[i] == rule) return true;
  return false;
}

const char *const declarations = "unsigned char u, v, *p; int a, b; unsigned int w; char c; float fl, fm;\n"
                                 "int f(int x, char y);\nvoid h(char z);\n";

TEST_F(matcher_test, byte_assignment_takes_the_enhanced_rule_only_on_that_family) {
  std::vector<cg_node *> trees = statements(std::string(declarations) + "void @F(void) { u = *p; }\n");
  cg_node *store = find(trees, OP_ASSIGN);
  ASSERT_NE(store, nullptr);
  symbol_ptr_info(cg_find_key("_p"))->flags = 0x1;  // the pointer analysis found banks 0 and 1
  // a pointer is two bytes until the pointer analysis has sized it
  uint32_t enhanced = rule_named("read_through_word_pointer_e"), plain = rule_named("read_through_word_pointer");
  ASSERT_NE(enhanced, 0u);
  ASSERT_NE(plain, 0u);
  EXPECT_NE(cg_rules[enhanced].required_flags & RULE_QEL14E, 0u);

  cg_flags = FAMILY_14;
  ASSERT_EQ(match_tree(store, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  EXPECT_TRUE(chain_has(store->right, plain));
  EXPECT_FALSE(chain_has(store->right, enhanced));
  EXPECT_TRUE(chain_has(store, rule_named("assign_byte")));

  cg_flags = FAMILY_14E;
  ASSERT_EQ(match_tree(store, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  EXPECT_TRUE(chain_has(store->right, enhanced));
  EXPECT_FALSE(chain_has(store->right, plain));
}

// The family bits of every rule in the chains of a labelled tree.
void chain_families(const cg_node *n, uint32_t *all) {
  if (!n) return;
  for (int i = 0; i < n->choice->length; i++) *all |= cg_rules[n->choice->rules[i]].required_flags;
  for (const cg_node *a : n->args) chain_families(a, all);
  if (arity(n->op) != 0) chain_families(n->left, all);
  if (arity(n->op) == D_BINARY) chain_families(n->right, all);
}

TEST_F(matcher_test, byte_stores_take_enhanced_rules_on_that_family_alone) {
  std::vector<cg_node *> trees = statements(std::string(declarations) +
                                            "unsigned char arr[8];\n"
                                            "void @F(void) {\n"
                                            "  u = arr[v];\n"
                                            "  arr[v] = u;\n"
                                            "  arr[u] = 0;\n"
                                            "  u = *p;\n"
                                            "  *p = u;\n"
                                            "}\n");
  symbol_ptr_info(cg_find_key("_p"))->flags = 0x1;
  int stores = 0;
  // lowered as the whole-program stage lowers them (an index scaled by its element size)
  cg_node *(*saved_hook)(cg_node *) = lower_tree_hook;
  lower_tree_hook = lower_tree;
  for (cg_node *t : trees) {
    if (t->op != OP_ASSIGN) continue;
    stores++;
    cg_node *tree = rewrite_to_fixpoint(t);
    uint32_t families = 0;
    cg_flags = FAMILY_14;
    ASSERT_EQ(match_tree(tree, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK) << "line " << tree->line;
    chain_families(tree, &families);
    EXPECT_EQ(families & (RULE_QEL14E | RULE_QEL12), 0u) << "line " << tree->line;
    families = 0;
    cg_flags = FAMILY_14E;
    ASSERT_EQ(match_tree(tree, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK) << "line " << tree->line;
    chain_families(tree, &families);
    EXPECT_NE(families & RULE_QEL14E, 0u) << "line " << tree->line;
    EXPECT_EQ(families & RULE_QEL12, 0u) << "line " << tree->line;
  }
  lower_tree_hook = saved_hook;
  EXPECT_EQ(stores, 5);
}

// The first rule that fits wins, so the one-instruction forms stand before the general
// load and store: each byte statement of real C takes the template beside it.
TEST_F(matcher_test, byte_statements_take_their_cheapest_forms) {
  struct row {
    const char *statement;
    const char *code;
  } rows[] = {
      {"u = 0;", "clrf L\n"},        {"u = 1;", "clrf L\nincf L,f\n"}, {"u = u + 1;", "incf L,f\n"},
      {"u |= 4;", "bsf L,TR\n"},     {"u &= ~0x10;", "bcf L,TR\n"},    {"u += v;", "addwf L,f\n"},
      {"u = v;", "movwf L\n"},
  };
  std::string body;
  for (const row &r : rows) body += std::string("  ") + r.statement + "\n";
  std::vector<cg_node *> trees = statements(std::string(declarations) + "void @F(void) {\n" + body + "}\n");
  cg_node *(*saved_hook)(cg_node *) = lower_tree_hook;
  lower_tree_hook = lower_tree;
  for (size_t k = 0; k < sizeof rows / sizeof *rows; k++) {
    // the statements stand on the lines after the declarations and the function's head
    cg_node *found = nullptr;
    for (cg_node *t : trees)
      if (!found && t->line == static_cast<int32_t>(5 + k)) found = t;
    ASSERT_NE(found, nullptr) << rows[k].statement;
    cg_node *tree = rewrite_to_fixpoint(found);
    ASSERT_EQ(match_tree(tree, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK) << rows[k].statement;
    ASSERT_GT(tree->choice->length, 0) << rows[k].statement;
    const char *code = cg_rules[tree->choice->rules[tree->choice->length - 1]].insn_template;
    EXPECT_STREQ(code ? code : "", rows[k].code) << rows[k].statement;
  }
  lower_tree_hook = saved_hook;
}

TEST_F(matcher_test, a_constant_range_takes_exactly_its_values) {
  use_test_rules();
  std::vector<cg_node *> trees =
      statements(std::string(declarations) + "void @F(void) { u = 1; u = 2; u = 3; u = 0; u = 255; }\n");
  uint32_t in_range = test_rule("conv_pair"), outside = test_rule("conv_other");
  int expected_in[] = {1, 1, 0, 0, 0};
  for (int k = 0; k < 5; k++) {
    cg_node *store = find(trees, OP_ASSIGN, k);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(match_tree(store, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK) << k;
    EXPECT_EQ(chain_has(store->right, in_range), expected_in[k] == 1) << k;
    EXPECT_EQ(chain_has(store->right, outside), expected_in[k] == 0) << k;
  }
  // the range test itself: CONST 1 and 2 and no other node
  const cg_rule *pair = nullptr;
  for (uint32_t r = 1; r < test_rules::cg_rule_count; r++)
    if (test_rules::cg_rules[r].rule_flags & RF_CONST_RANGE) pair = &test_rules::cg_rules[r];
  ASSERT_NE(pair, nullptr);
  struct row {
    cg_node *node;
    bool fits;
  } rows[] = {{make_const(1), true}, {make_const(2), true},  {make_const(0), false},
              {make_const(3), false}, {make_const(-1), false}, {make_ident(cg_find_key("_u")), false}};
  for (row &r : rows) {
    EXPECT_EQ(rule_applies(pair, r.node), r.fits) << r.node->value;
    free_tree(r.node);
  }
}

TEST_F(matcher_test, signed_word_division_becomes_a_call_of_its_helper) {
  std::vector<cg_node *> trees = statements(std::string(declarations) + "void @F(void) { a = a / b; }\n");
  cg_node *store = find(trees, OP_ASSIGN);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->right->op, OP_DIV);
  cg_node *tree = rewrite_to_fixpoint(store);
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  ASSERT_EQ(tree->op, OP_ASSIGN);
  cg_node *call = tree->right;
  ASSERT_EQ(call->op, OP_CALL);
  ASSERT_EQ(call->left->op, OP_ID);
  EXPECT_EQ(call->left->sym->name, "___awdiv");
  // the helper is declared as a function of two ints returning int
  cg_symbol *helper = cg_find_key("___awdiv");
  ASSERT_NE(helper, nullptr);
  EXPECT_TRUE(is_function_type(helper->type));
  EXPECT_EQ(type_size(call->type), 2);
  // its two arguments are the operands
  cg_node *list = call->right;
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->op, OP_ARG2);
  ASSERT_EQ(list->left->op, OP_COMMA);
  EXPECT_EQ(list->left->left->sym, cg_find_key("_a"));
  EXPECT_EQ(list->left->right->sym, cg_find_key("_b"));
  // an unsigned division takes the unsigned helper; a sum needs no helper
  trees = statements(std::string(declarations) + "void @F(void) { w = w / w; a = a + b; }\n");
  cg_node *unsigned_div = rewrite_to_fixpoint(find(trees, OP_ASSIGN, 0));
  EXPECT_EQ(unsigned_div->right->left->sym->name, "___lwdiv");
  cg_node *sum = find(trees, OP_ASSIGN, 1);
  EXPECT_EQ(rewrite_to_fixpoint(sum), sum);
  EXPECT_EQ(sum->right->op, OP_ADD);
}

TEST_F(matcher_test, rewriting_that_never_settles_stops_after_twenty_rounds) {
  use_test_rules();
  std::vector<cg_node *> trees = statements(std::string(declarations) + "void @F(void) {\n  a = ~b;\n}\n");
  cg_node *store = find(trees, OP_ASSIGN);
  ASSERT_NE(store, nullptr);
  uint32_t before = match_call_count();
  cg_node *tree = rewrite_to_fixpoint(store);
  std::vector<std::string> lines = taken_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "1059:5\n");  // the line of the statement
  // twenty rewrites of ~ and -U: the tree as it stands, back at ~
  ASSERT_EQ(tree->op, OP_ASSIGN);
  EXPECT_EQ(tree->right->op, OP_COMPL);
  EXPECT_GE(match_call_count() - before, 20u);
}

// A floating operation has no code rule of its own: rewriting makes it a helper call.
TEST_F(matcher_test, a_statement_without_rule_is_712_with_its_line) {
  std::vector<cg_node *> trees =
      statements(std::string(declarations) + "void @F(void) {\n  u = v;\n  fl = fl * fm;\n}\n");
  cg_node *byte = find(trees, OP_ASSIGN, 0), *floating = find(trees, OP_ASSIGN, 1);
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(gen_statement(byte, byte->line));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  EXPECT_FALSE(gen_statement(floating, floating->line));
  EXPECT_EQ(taken_lines(), std::vector<std::string>{"712:6\n"});
  EXPECT_EQ(floating->line, 6);
}

// A match that would nest too deep fails quietly (the caller splits the statement through
// temporaries); a statement still too deep when it is written gives 701.
TEST_F(matcher_test, matching_deeper_than_the_limit_stops_and_its_statement_gives_701) {
  std::vector<cg_node *> trees = statements(std::string(declarations) + "void @F(void) { a = b; }\n");
  std::string text = "= _a ";
  for (int k = 0; k < 2000; k++) text += "+ ";
  text += "_b";
  for (int k = 0; k < 2000; k++) text += " _b";
  cg_node *deep = expr(text.c_str());
  ASSERT_NE(deep, nullptr);
  EXPECT_NE(match_tree(deep, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  EXPECT_TRUE(match_too_deep());
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  EXPECT_FALSE(gen_statement(deep, deep->line));
  EXPECT_EQ(taken_messages(), std::vector<int>{701});
  free_tree(deep);
  // the next match starts afresh
  EXPECT_EQ(match_tree(find(trees, OP_ASSIGN), GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  EXPECT_FALSE(match_too_deep());
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

TEST_F(matcher_test, words_add_compare_and_jump) {
  std::vector<cg_node *> trees = statements(std::string(declarations) +
                                                "void @F(void) {\n"
                                                "  a = a + b; a = b - a; w = w & 255; w = w | 0x100; a = a ^ b;\n"
                                                "  a = ~b; a = -b; a = 0; a = b;\n"
                                                "  if (a < b) a = 3;\n"
                                                "  if (w >= 7) w = 1;\n"
                                                "  if (a != b) goto out;\n"
                                                "  if (u) u = 0;\n"
                                                "  u++; u = v; u = 1;\n"
                                                "out: ;\n"
                                                "}\n");
  int matched = 0;
  for (cg_node *t : trees) {
    cg_node *tree = fold_tree(t);
    EXPECT_EQ(match_tree(tree, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK) << lextab[tree->op] << " line "
                                                                                    << tree->line;
    matched++;
  }
  EXPECT_GE(matched, 20);
}

// Byte operations as the simplifier leaves them: narrowed to the bytes' own type, the
// heavier operand of a commutative operator on the left.
cg_node *narrowed(const char *text) {
  cg_node *t = expr(text);
  struct fix {
    static void types(cg_node *n) {
      if (!n || arity(n->op) == 0) return;
      types(n->left);
      if (arity(n->op) == D_BINARY) types(n->right);
      if ((dope[n->op] & D_COMMUTATIVE) && n->right && operand_weight(n->left) < operand_weight(n->right))
        std::swap(n->left, n->right);
      if (n->left && !is_relational(n->op) && n->op != OP_JUMP_IF && n->op != OP_NOT) n->type = n->left->type;
      if (n->right && n->right->op == OP_CONST && n->op != OP_JUMP_IF) n->right->type = n->left->type;
    }
  };
  fix::types(t);
  return t;
}

TEST_F(matcher_test, bytes_compute_in_w_compare_and_jump) {
  statements(std::string(declarations) + "char d; void @F(void) { u = v; c = d; }\n");
  const char *texts[] = {
      "= _u + _u _v", "= _u - _u _v", "= _u & _u 15", "= _u | _v _u", "= _u ^ _u _v", "= _u ~ _v",
      "= _u -U _v", "= _u + _v 1", "= _u + + _u _v ^ _u _v", "= _c + _c _d", "= _u ~ _u",
      "=+ _u _v", "=| _u 4", "=& _u 251", "=^ _u _v", "=- _u 1", "= _u 0", "= _u 1", "= _u 77",
      "$ < _u _v 3", "$ >= _u 5 3", "$ < _c _d 3", "$ > _c _d 3", "$ <= _c 4 3", "$ > _u _v 3",
      "$ == _u _v 3", "$ != _u 0 3", "$ ! == _u _v 3", "$ ! < _c _d 3", "$U 3", ":U 3",
  };
  for (const char *text : texts) {
    cg_node *t = narrowed(text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(match_tree(t, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK) << text;
    free_tree(t);
  }
  cg_node *inc = narrowed("= _u + _u 1");
  ASSERT_EQ(match_tree(inc, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  EXPECT_TRUE(chain_has(inc, rule_named("inc_byte_in_place")));
  free_tree(inc);
  // both operands computed: one waits in a temporary while the other is built in W
  cg_node *both = narrowed("= _u & + _u _v ^ _u _v");
  ASSERT_EQ(match_tree(both, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  cg_node *op = both->right;
  EXPECT_TRUE(regset_has_reg(op->regs[NODE_RESULTS], REG_WREG));
  cg_node *first = op->choice->left_first ? op->left : op->right, *second = op->choice->left_first ? op->right : op->left;
  EXPECT_TRUE(bitset_is_empty(first->regs[NODE_RESULTS])) << "the operand computed first waits in memory";
  EXPECT_TRUE(regset_has_reg(second->regs[NODE_RESULTS], REG_WREG));
  free_tree(both);
  // no W: no byte arithmetic
  cg_node *sum = narrowed("= _u + _u _v");
  EXPECT_EQ(match_tree(sum, GOAL_STATEMENT, minus_wreg()), MATCH_REGISTERS);
  EXPECT_TRUE(regset_has_reg(match_conflicts(), REG_WREG));
  free_tree(sum);
}

TEST_F(matcher_test, calls_store_their_arguments_and_keep_w_for_last) {
  std::vector<cg_node *> trees = statements(std::string(declarations) + "void @F(void) { a = f(b, c); }\n");
  ASSERT_NE(cg_find_key("_f"), nullptr);
  cg_symbol *x = cg_find_key("_a"), *y = cg_find_key("_c"), *callee = cg_find_key("_f");
  auto store = [](cg_node *dest, cg_node *value) {
    cg_node *n = new_node(OP_ASSIGN);
    n->left = dest, n->right = value, n->type = dest->type;
    return n;
  };
  // f(a, c) with c travelling in W, its store listed first
  cg_node *w = make_reg_node(y, REG_WREG);
  cg_node *args = new_node(OP_CALLARGS);
  args->left = new_node(OP_EMPTY);
  args->args.push_back(store(w, make_ident(y)));
  args->args.push_back(store(make_ident(cg_find_key("_b")), make_ident(x)));
  cg_node *call = new_node(OP_CALL);
  call->left = make_ident(callee);
  call->right = args;
  call->type = type_int;
  cg_node *statement = store(make_ident(x), call);
  ASSERT_EQ(match_tree(statement, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  // the argument in W moved behind the store that needs W
  ASSERT_EQ(args->args.size(), 2u);
  EXPECT_EQ(args->args[1]->left->op, OP_REG);
  EXPECT_TRUE(regset_has_reg(args->regs[NODE_RESULTS], REG_WREG));
  // as a statement of its own
  cg_node *alone = copy_tree(call);
  EXPECT_EQ(match_tree(alone, GOAL_STATEMENT, regset_of_reg(REG_ALLREG)), MATCH_OK);
  EXPECT_TRUE(chain_has(alone, rule_named("call_statement")));
  // without W to spare the argument cannot be passed
  EXPECT_NE(match_tree(alone, GOAL_STATEMENT, minus_wreg()), MATCH_OK);
  free_tree(statement);
  free_tree(alone);
}

}  // namespace
