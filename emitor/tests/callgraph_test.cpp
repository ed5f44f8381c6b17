// The call graph: call edges between functions and the call closure of each function.
#include "callgraph.h"

#include "test_support.h"

namespace {

class callgraph_test : public model_test {};

cg_symbol *function(const char *type = "(v") {
  cg_symbol *f = object(type);
  new_func(f);
  return f;
}

TEST_F(callgraph_test, calls_are_entered_once_and_closures_follow_them) {
  cg_symbol *main = function(), *f = function(), *g = function(), *lone = function();
  EXPECT_TRUE(add_call(main, f));
  EXPECT_TRUE(add_call(main, g));
  EXPECT_TRUE(add_call(f, g));
  EXPECT_FALSE(add_call(f, g));  // the edge is there already
  EXPECT_EQ(g->ref_count, 3u);
  compute_call_closure({main, f, g, lone});
  EXPECT_TRUE(closure_holds(main, g));
  EXPECT_TRUE(closure_holds(f, f));  // a function reaches itself
  EXPECT_FALSE(closure_holds(g, f));
  EXPECT_FALSE(closure_holds(lone, main));
  EXPECT_EQ(main->call->flags, CN_FUNCTION);
}

TEST_F(callgraph_test, a_call_through_a_pointer_marks_the_callee) {
  cg_symbol *main = function(), *pointer = object("*(v"), *target = function();
  callgraph_node(pointer);
  EXPECT_TRUE(add_call(main, pointer));
  EXPECT_TRUE(add_call(pointer, target, true));
  EXPECT_EQ(pointer->call->flags, CN_POINTER);
  EXPECT_NE(target->flags & SF_CALLED_BY_PTR, 0u);
  EXPECT_NE(target->call->flags & CN_PTR_CALLED, 0u);
  cg_symbol *bodyless = object("(v");
  EXPECT_FALSE(add_call(main, bodyless));  // no call_node: nothing is entered
}

}  // namespace
