// Lowering and statement splitting of trees given as prefix text: the jump chains of
// "&&", "||" and "?" with their label bands, logical and conditional values, calls with
// their argument stores, post-increments moved after their statement (or, where it
// cannot follow, before it), the variable
// argument builtins; and the round limit of the simplifier.
#include "lower.h"
#include "simplify.h"
#include "test_support.h"
#include "tree_text.h"

namespace {

class lower_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    declare_objects(variables);
    function = cg_lookup_symbol("_lfunction");
    function->type = parse_type_string("(v");
    function->storage = SK_EXTERN;
    function->cls = CL_OBJECT;
    cur_function = function;
  }
  void TearDown() override { cur_function = nullptr; }

  // The statements that one tree becomes, one text each. Label numbers made here read as
  // "L<band digit>.<n>", n counting the labels of this tree from 1.
  std::vector<std::string> split(const char *text) {
    cur_line++;
    first_label = label_counter;
    statement_list list;
    add_statement(lower_tree(fold_tree(expr(text))), list);
    std::vector<std::string> out;
    for (cg_node *n : list) {
      out.push_back(with_label_names(tree_text(n)));
      free_tree(n);
    }
    return out;
  }
  std::string with_label_names(const std::string &text) {
    std::string out, word;
    for (size_t i = 0; i <= text.size(); i++) {
      if (i < text.size() && text[i] != ' ') {
        word += text[i];
        continue;
      }
      long v = word.empty() || !isdigit(static_cast<unsigned char>(word[0])) ? 0 : atol(word.c_str());
      if (v >= 100000000) word = "L" + std::to_string(v / 100000000) + "." + std::to_string(v % 100000000 - first_label);
      out += (out.empty() ? "" : " ") + word;
      word.clear();
    }
    return out;
  }
  typedef std::vector<std::string> texts;
  const std::vector<std::pair<const char *, const char *>> variables = {
      {"_lx", "i"}, {"_la", "i"}, {"_lb", "i"}, {"_lc", "i"}, {"_li", "i"}, {"_lu", "ui"}, {"_lap", "*uc"}, {"_lk", "uc"}, {"_lm", "uc"}};
  cg_symbol *function = nullptr;
  uint32_t first_label = 0;
};

TEST_F(lower_test, conditions_become_jump_chains_with_their_bands) {
  EXPECT_EQ(split("$ && _la _lb 7"), (texts{"$ ! _la L6.1", "$ _lb 7", ":U L6.1"}));
  EXPECT_EQ(split("$ || _la _lb 7"), (texts{"$ _la 7", "$ _lb 7"}));
  EXPECT_EQ(split("$ && < _la _lb || < _lb _lc == _la _lc 7"),
            (texts{"$ >= _la _lb L6.1", "$ < _lb _lc 7", "$ == _la _lc 7", ":U L6.1"}));
  EXPECT_EQ(split("&& < _la _lb = _lx _lc"), (texts{"$ >= _la _lb L7.1", "= _lx _lc", ":U L7.1"}));
  EXPECT_EQ(split("|| < _la _lb = _lx _lc"), (texts{"$ < _la _lb L8.1", "= _lx _lc", ":U L8.1"}));
  EXPECT_EQ(split("? < _la _lb : = _lx _la = _lx _lb"),
            (texts{"$ >= _la _lb L9.1", "= _lx _la", "$U L9.2", ":U L9.1", "= _lx _lb", ":U L9.2"}));
}

TEST_F(lower_test, logical_and_conditional_values_become_jumps_around_stores) {
  // x not used in the operands: the one value first, the other over it.
  EXPECT_EQ(split("= _lx || < _la _lb < _lb _lc"),
            (texts{"= _lx 1", "$ < _la _lb L3.1", "$ < _lb _lc L3.1", "= _lx 0", ":U L3.1"}));
  // x used in them: both stores behind the jumps.
  EXPECT_EQ(split("= _lx && < _la _lx < _lb _lc"),
            (texts{"$ >= _la _lx L1.1", "$ >= _lb _lc L1.1", "= _lx 1", "$U L2.2", ":U L1.1", "= _lx 0", ":U L2.2"}));
  EXPECT_EQ(split("= _lx ? < _la _lb : _la _lb"), (texts{"= _lx _lb", "$ >= _la _lb L5.1", "= _lx _la", ":U L5.1"}));
  // The first arm reads x: storing the second arm first would change it.
  EXPECT_EQ(split("= _lx ? < _la _lb : + _lx _la _lb"),
            (texts{"$ < _la _lb L4.1", "= _lx _lb", "$U L4.2", ":U L4.1", "=+ _lx _la", ":U L4.2"}));
}

TEST_F(lower_test, increments_follow_their_statement_and_statements_without_effect_go) {
  EXPECT_EQ(split("= _lx + ++ _li -> 1 `i _la"), (texts{"= _lx + _li _la", "=+ _li 1"}));
  EXPECT_EQ(split("++ _li -> 1 `i"), (texts{"=+ _li 1"}));
  EXPECT_EQ(split("+ _la _lb"), texts{});
  EXPECT_EQ(split("+ = _la _lb _lc"), (texts{"= _la _lb"}));
}

TEST_F(lower_test, calls_store_their_arguments_in_the_parameter_area) {
  cg_symbol *f = cg_lookup_symbol("_lcallee");
  f->type = parse_type_string("(v");
  f->storage = SK_EXTERN;
  f->cls = CL_OBJECT;
  // A local that no pointer reaches: the increment follows the call.
  cg_symbol *local = cg_lookup_symbol("_llocal");
  local->type = parse_type_string("i");
  local->storage = SK_AUTO;
  local->cls = CL_OBJECT;
  local->owner = function;
  EXPECT_EQ(split("( _lcallee (2 , ++ _llocal -> 1 `i _la"),
            (texts{"( _lcallee CALLARGS { = *U &U ?_lcallee _llocal = *U + &U ?_lcallee 2 _la } ..", "=+ _llocal 1"}));
  // A global may be read by the callee, which must find it incremented: the old value
  // goes into a temporary, and the increment in front of the call.
  texts global = split("( _lcallee (2 , ++ _li -> 1 `i _la");
  ASSERT_EQ(global.size(), 3u);
  std::string temp = global[0].substr(2, global[0].find(' ', 2) - 2);
  EXPECT_EQ(global[0], "= " + temp + " _li");
  EXPECT_NE(temp, "_li");
  EXPECT_EQ(global[1], "=+ _li 1");
  EXPECT_EQ(global[2], "( _lcallee CALLARGS { = *U &U ?_lcallee " + temp + " = *U + &U ?_lcallee 2 _la } ..");
}

TEST_F(lower_test, increments_of_pointer_targets_and_in_returns_come_before_their_statement) {
  // The old value of a target goes into a temporary, then the target changes.
  texts post = split("= _lx + ++ *U _lap -> 1 `uc _la");
  ASSERT_EQ(post.size(), 3u);
  std::string temp = post[0].substr(2, post[0].find(' ', 2) - 2);
  EXPECT_EQ(post[0], "= " + temp + " *U _lap");
  EXPECT_EQ(post[1], "=+ *U _lap 1");
  EXPECT_EQ(post[2].find("= _lx + "), 0u);
  EXPECT_NE(post[2].find(temp), std::string::npos);
  // ++*p: the change, then the target is read.
  EXPECT_EQ(split(") =+ *U _lap -> 1 `uc"), (texts{"=+ *U _lap 1", ") *U _lap"}));
  // Nothing of a return follows it: a variable's old value is kept as well.
  texts ret = split(") -- _lk -> 1 `uc");
  ASSERT_EQ(ret.size(), 3u);
  temp = ret[0].substr(2, ret[0].find(' ', 2) - 2);
  EXPECT_EQ(ret[0], "= " + temp + " _lk");
  EXPECT_EQ(ret[1], "=- _lk 1");
  EXPECT_EQ(ret[2], ") " + temp);
}

TEST_F(lower_test, va_arg_is_a_post_increment_of_the_argument_pointer) {
  cg_symbol *va = cg_lookup_symbol("___va_arg");
  va->type = parse_type_string("(*uc");
  va->storage = SK_EXTERN;
  va->cls = CL_OBJECT;
  va->flags2 |= S2_INLINE;
  cg_node *t = lower_tree(fold_tree(expr("( ___va_arg (2 , _lap -> 0 `i")));
  EXPECT_EQ(tree_text(t), "++ _lap 2");
  free_tree(t);
}

TEST_F(lower_test, a_tree_still_changing_after_the_last_round_is_reported_and_kept) {
  // Each round moves one more of the nested sequences out in front of the addition.
  std::string text = "+ _la";
  for (int i = 0; i < 12; i++) text += " ; = _lb -> " + std::to_string(i) + " `i";
  text += " _lc";
  cur_line++;
  cg_node *t = simplify_tree(fold_tree(expr(text.c_str())));
  EXPECT_TRUE(last_simplify_hit_limit);
  EXPECT_EQ(last_simplify_rounds, SIMPLIFY_ROUNDS);
  EXPECT_EQ(taken_messages(), std::vector<int>{769});
  free_tree(t);
  // A tree that settles takes a round to see that nothing changes any more.
  t = simplify_tree(fold_tree(expr("+ _la ; = _lb -> 1 `i _lc")));
  EXPECT_FALSE(last_simplify_hit_limit);
  EXPECT_EQ(last_simplify_rounds, 2);
  EXPECT_EQ(tree_text(t), "; = _lb 1 + _la _lc");
  free_tree(t);
}

TEST_F(lower_test, a_byte_sum_condition_left_as_it_is_settles) {
  // k < (m & 3) + 1 of unsigned bytes: the sum's operand is not a plain byte, so the
  // condition stays as it is; nothing of it may count as a change of the tree.
  cur_line++;
  cg_node *t = simplify_tree(fold_tree(expr("$ < -> _lk `i + -> & _lm -> 3 `uc `i -> 1 `i 2")));
  EXPECT_FALSE(last_simplify_hit_limit);
  EXPECT_EQ(last_simplify_rounds, 1);
  EXPECT_TRUE(taken_messages().empty());
  EXPECT_EQ(tree_text(t), "$ < -> _lk `i + -> & _lm 3 `i 1 2");
  free_tree(t);
}

}  // namespace
