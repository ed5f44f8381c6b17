// The per-function pass over statements given as prefix text: blocks and their flow
// graph, constants carried to later reads, dead stores dropped, message 748; and what the
// pass leaves alone (globals, volatile and address-taken autos, inline assembly). Then the
// webs of QEL12's register allocation: where a variable is held in its register, and the
// loads and stores its memory home needs around the statements that take the register.
#include <algorithm>

#include "blocks.h"
#include "webs.h"
#include "fold.h"
#include "lower.h"
#include "simplify.h"
#include "test_support.h"
#include "tree_text.h"

namespace {

class blocks_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    declare_objects({{"_bg", "i"}});
    function = cg_lookup_symbol("_bfunction");
    function->type = parse_type_string("(v");
    function->storage = SK_EXTERN;
    function->cls = CL_OBJECT;
    for (const char *name : {"_bx", "_by", "_bz"}) auto_of(name, "i");
    auto_of("_bv", "Vi");
    auto_of("_bp", "*i", SK_AUTO);
    cur_function = function;
  }
  void TearDown() override {
    cur_function = nullptr;
    opt_word = 0;
  }
  void auto_of(const char *name, const char *type, storage_kind storage = SK_AUTO) {
    cg_symbol *s = cg_lookup_symbol(name);
    s->type = parse_type_string(type);
    s->storage = storage;
    s->cls = CL_OBJECT;
    s->owner = function;
    // the symbols outlive a test: each auto is listed once
    if (std::find(function->fn().autos.begin(), function->fn().autos.end(), s) == function->fn().autos.end())
      function->make_fn().autos.push_back(s);
  }
  std::vector<std::string> optimise(const std::vector<const char *> &texts) {
    statement_list list;
    for (const char *t : texts) {
      cur_line++;
      add_statement(lower_tree(fold_tree(expr(t))), list);
    }
    optimise_function_statements(function, list, false);
    std::vector<std::string> out;
    for (cg_node *n : list) {
      out.push_back(tree_text(n));
      free_tree(n);
    }
    return out;
  }
  // The statements' blocks, flow graph, candidates, block uses and lives, as the
  // register allocation sees them; false when the blocks cannot be made.
  bool analyse(const std::vector<const char *> &texts, statement_list &list, function_blocks &fb,
               variable_lives &lives) {
    for (const char *t : texts) list.push_back(expr(t));
    if (!make_blocks(list, fb)) return false;
    link_blocks(list, fb);
    build_flow_graph(list, fb);
    choose_variables(function, list, fb);
    compute_block_uses(list, fb);
    lives = statement_lives(list, fb);
    return true;
  }
  cg_symbol *function = nullptr;
};

struct pass_case {
  const char *what;
  std::vector<const char *> in;
  std::vector<std::string> out;
  std::vector<int> messages;
};

TEST_F(blocks_test, constants_and_dead_stores) {
  const pass_case cases[] = {
      {"a store read later becomes a constant; the dead store goes",
       {"= _bx -> 5 `i", "= _bg + _bx -> 1 `i"},
       {"= _bg 6"},
       {}},
      {"a compound assignment of a known value becomes a plain one",
       {"= _bx -> 5 `i", "=+ _bx _bg", "= _bg _bx"},
       {"= _bx + _bg 5", "= _bg _bx"},
       {}},
      {"a value that differs on two paths stays a read",
       {"= _bx -> 1 `i", "$ _bg 7", "= _bx -> 2 `i", ":U 7", "= _bg _bx"},
       {"= _bx 1", "$ _bg 7", "= _bx 2", ":U 7", "= _bg _bx"},
       {}},
      {"the same value on both paths is known at the join",
       {"= _bx -> 3 `i", "$ _bg 7", "= _bx -> 3 `i", ":U 7", "= _bg _bx"},
       {"$ _bg 7", ":U 7", "= _bg 3"},
       {}},
      {"a loop that changes the variable keeps it in memory",
       {"= _bx -> 0 `i", ":U 8", "=+ _bx -> 1 `i", "$ < _bx -> 9 `i 8", "= _bg _bx"},
       {"= _bx 0", ":U 8", "=+ _bx 1", "$ < _bx 9 8", "= _bg _bx"},
       {}},
      {"globals are never taken for constants",
       {"= _bg -> 4 `i", "= _bx _bg", "= _bg + _bx _bx"},
       {"= _bg 4", "= _bx _bg", "= _bg << _bx 1"},
       {}},
      {"volatile autos and autos whose address is taken stay reads and stores",
       {"= _bv -> 4 `i", "= _by -> 2 `i", "= _bp &U _by", "= *U _bp -> 7 `i", "= _bg + _bv _by"},
       {"= _bv 4", "= _by 2", "= _bp &U _by", "= *U _bp 7", "= _bg + _bv _by"},
       {}},
      {"a function with inline assembly is left as it is",
       {"= _bx -> 5 `i", "[; nop", "= _bg _bx"},
       {"= _bx 5", "[;", "= _bg _bx"},
       {}},
      {"a read before any store is reported",
       {"= _bg _by", "= _by -> 1 `i"},
       {"= _bg _by"},
       {748}},
      {"a store inside a value sets the variable: nothing is read before it",
       {"= _bg + = _by _bg -> 1 `i", "= _bg _by"},
       {"= _bg + = _by _bg 1", "= _bg _by"},
       {}},
  };
  for (const pass_case &c : cases) {
    EXPECT_EQ(optimise(c.in), c.out) << c.what;
    EXPECT_EQ(taken_messages(), c.messages) << c.what;
  }
}

TEST_F(blocks_test, off_without_an_optimisation_level) {
  opt_word |= OPTW_PLAIN;
  std::vector<std::string> same = {"= _bx 5", "= _bg + _bx 1"};
  EXPECT_EQ(optimise({"= _bx -> 5 `i", "= _bg + _bx -> 1 `i"}), same);
  EXPECT_EQ(optimise({"= _bg _bz"}), std::vector<std::string>{"= _bg _bz"});
  EXPECT_EQ(taken_messages(), std::vector<int>{748});
}

TEST_F(blocks_test, blocks_and_flow_graph) {
  statement_list list;
  for (const char *t : {"= _bx -> 1 `i", "$ _bg 7", "= _by -> 2 `i", "$U 8", ":U 7", "= _bz -> 3 `i", ":U 8",
                        "= _bg _bx", "$U 8", ":U 9", "= _bg -> 0 `i"})
    list.push_back(expr(t));
  function_blocks fb;
  ASSERT_TRUE(make_blocks(list, fb));
  link_blocks(list, fb);
  build_flow_graph(list, fb);
  ASSERT_EQ(fb.blocks.size(), 5u);
  // [x=1; if g goto 7] [y=2; goto 8] [7: z=3] [8: g=x; goto 8] [9: g=0]
  EXPECT_EQ(fb.blocks[0]->succs, (std::vector<cg_block *>{fb.blocks[1], fb.blocks[2]}));
  EXPECT_EQ(fb.blocks[1]->successor, fb.blocks[3]);
  EXPECT_EQ(fb.blocks[2]->successor, fb.blocks[3]);
  EXPECT_EQ(fb.blocks[3]->successor, fb.blocks[3]);
  EXPECT_EQ(fb.blocks[3]->preds.size(), 3u);
  EXPECT_TRUE(fb.blocks[3]->reached);
  EXPECT_FALSE(fb.blocks[4]->reached);
  choose_variables(function, list, fb);
  compute_block_uses(list, fb);
  cg_symbol *x = cg_lookup_symbol("_bx");
  EXPECT_EQ(fb.blocks[0]->vars[x].flags & (BV_WRITTEN | BV_READ), uint32_t{BV_WRITTEN});
  EXPECT_TRUE(fb.blocks[0]->vars[x].flags2 & BV2_LIVE_OUT);
  EXPECT_TRUE(fb.blocks[3]->vars[x].flags2 & BV2_LIVE_IN);
  EXPECT_EQ(fb.blocks[3]->vars[x].flags & (BV_READ | BV_READ_FIRST), uint32_t{BV_READ | BV_READ_FIRST});
  for (cg_node *n : list) free_tree(n);
  // A jump to a label the function does not define: no blocks.
  statement_list stray = {expr("$U 12")};
  function_blocks none;
  EXPECT_FALSE(make_blocks(stray, none));
  free_tree(stray[0]);
}

// Where a register holding a variable is the variable's: the statements that name it and
// those its value lives across (stored before, read after), back edges included; its uses
// are its reads and writes.
TEST_F(blocks_test, statement_lives_follow_the_values) {
  struct busy_case {
    const char *what;
    std::vector<const char *> in;
    std::string x, y;  // per statement: 'b' busy, '.' not
    uint32_t x_uses, y_uses;
  };
  const busy_case cases[] = {
      {"a value lives across a statement that does not name it",
       {"= _bx -> 1 `i", "= _bg _bg", "= _bg _bx", "= _bg -> 2 `i"}, "bbb.", "....", 2, 0},
      {"two short lives meet only where one ends and the other begins",
       {"= _bx _bg", "= _by + _bx -> 1 `i", "= _bg _by"}, "bb.", ".bb", 2, 2},
      {"a loop keeps a value read on the next pass busy around the back edge",
       {"= _bx _bg", ":U 7", "= _bg + _bg _bx", "= _by _bg", "$ _bg 7", "= _bg _by"}, "bbbbb.", "...bbb", 2, 2},
      {"a compound assignment reads and writes: two uses in one statement",
       {"= _bx _bg", "=+ _bx _bg", "= _bg _bx"}, "bbb", "...", 4, 0},
  };
  for (const busy_case &c : cases) {
    statement_list list;
    function_blocks fb;
    variable_lives lives;
    ASSERT_TRUE(analyse(c.in, list, fb, lives)) << c.what;
    auto column = [&](const char *name, uint32_t &count) {
      const cg_symbol *v = cg_lookup_symbol(name);
      size_t j = std::find(fb.candidates.begin(), fb.candidates.end(), v) - fb.candidates.begin();
      std::string text;
      count = 0;
      for (size_t i = 0; i < list.size(); i++) {
        text += j < fb.candidates.size() && lives.busy(i, j) ? 'b' : '.';
        if (j < fb.candidates.size()) count += lives.uses[i][j];
      }
      return text;
    };
    uint32_t x_uses = 0, y_uses = 0;
    EXPECT_EQ(column("_bx", x_uses), c.x) << c.what;
    EXPECT_EQ(column("_by", y_uses), c.y) << c.what;
    EXPECT_EQ(x_uses, c.x_uses) << c.what;
    EXPECT_EQ(y_uses, c.y_uses) << c.what;
    for (cg_node *n : list) free_tree(n);
  }
}

// A web given the statements where the register is free ('-' marks one whose code takes
// it, a call): 'r' where the variable is held in the register, and where loads and stores
// go (by statement: L before, S before a jump, A after).
TEST_F(blocks_test, webs_load_and_store_between_statements) {
  struct web_case {
    const char *what;
    std::vector<const char *> in;
    std::string free;  // per statement
    std::string held;
    std::string moves;  // per statement: L, S, A or '.'
    bool whole;
    int64_t weight;
  };
  const web_case cases[] = {
      {"free wherever the value lives: held its whole life, no moves",
       {"= _bx -> 1 `i", "= _bg _bx", "= _bg -> 0 `i", "= _bg + _bx _bg"}, "++++", "rrrr", "....", true, 6},
      {"a call across the value: stored after its last change before it, loaded after it",
       {"= _bx -> 1 `i", "= _bg _bx", "= _bg -> 0 `i", "= _bg + _bx _bg"}, "++-+", "rr.r", ".A.L", false, 2},
      {"unchanged since loaded: no store before the next call",
       {"= _bx _bg", "= _bg -> 0 `i", "= _bg + _bx _bg", "= _bg _bx", "= _bg -> 0 `i", "= _bg _bx"},
       "+-++-+", "r.rr.r", "A.L..L", false, 2},
      {"a loop whose body calls: the label joins inside the web, the body's rest is loaded",
       {"= _bx -> 0 `i", ":U 8", "= _bg _bx", "=+ _bx -> 1 `i", "$ < _bx -> 9 `i 8", "= _bg -> 0 `i"},
       "++-+++", "rr.rr.", ".A.L..", false, 4},
      {"a jump that changes the value and leaves the web is left out, and so is a label reached from outside",
       {"= _bx _bg", "$ =- _bx -> 1 `i 8", "= _bg -> 0 `i", ":U 8", "= _bg _bx"}, "++-++", "r...r", "A...L", false, 0},
      {"a jump leaving the web with the value changed stores before it",
       {"= _bx _bg", "=+ _bx -> 1 `i", "$ _bg 8", "= _bg -> 0 `i", ":U 8", "= _bg _bx"}, "+++-++", "rrr..r",
       "..S..L", false, 4},
  };
  for (const web_case &c : cases) {
    statement_list list;
    function_blocks fb;
    variable_lives lives;
    ASSERT_TRUE(analyse(c.in, list, fb, lives)) << c.what;
    statement_flow flow = make_statement_flow(list, fb);
    const cg_symbol *x = cg_lookup_symbol("_bx");
    size_t j = std::find(fb.candidates.begin(), fb.candidates.end(), x) - fb.candidates.begin();
    ASSERT_LT(j, fb.candidates.size()) << c.what;
    std::vector<uint8_t> free;
    for (char f : c.free) free.push_back(f == '+');
    web_plan web = plan_web(flow, lives, j, free);
    std::string held, moves(list.size(), '.');
    for (uint8_t h : web.held) held += h ? 'r' : '.';
    for (size_t i : web.loads) moves[i] = 'L';
    for (size_t i : web.stores_before) moves[i] = 'S';
    for (size_t i : web.stores_after) moves[i] = 'A';
    EXPECT_EQ(held, c.held) << c.what;
    EXPECT_EQ(moves, c.moves) << c.what;
    EXPECT_EQ(web.whole, c.whole) << c.what;
    EXPECT_EQ(web_weight(web, 2), c.weight) << c.what;
    for (cg_node *n : list) free_tree(n);
  }
}

}  // namespace
