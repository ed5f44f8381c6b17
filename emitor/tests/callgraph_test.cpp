// The call graph: call edges between functions and the call closure of each function.
#include "callgraph.h"

#include <algorithm>
#include <functional>

#include "asmout.h"
#include "conditions.h"
#include "dag.h"
#include "funcpass.h"
#include "test_support.h"

namespace {

// The symbol tables live for the whole test program: each test starts from a graph
// without edges and without interrupt levels, as each iteration of the stage does.
class callgraph_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    dag_clear_edges(callgraph_universe());
    interrupt_levels.clear();
  }
};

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
  EXPECT_EQ(main->fn().call->flags, CN_FUNCTION);
}

TEST_F(callgraph_test, a_call_through_a_pointer_marks_the_callee) {
  cg_symbol *main = function(), *pointer = object("*(v"), *target = function();
  callgraph_node(pointer);
  EXPECT_TRUE(add_call(main, pointer));
  EXPECT_TRUE(add_call(pointer, target, true));
  EXPECT_EQ(pointer->fn().call->flags, CN_POINTER);
  EXPECT_NE(target->flags & SF_CALLED_BY_PTR, 0u);
  EXPECT_NE(target->fn().call->flags & CN_PTR_CALLED, 0u);
  cg_symbol *bodyless = object("(v");
  EXPECT_FALSE(add_call(main, bodyless));  // no call_node: nothing is entered
}

// The frames of the functions behind a pointer lie below the caller's: the caller sees
// them among its callees, as it sees those it calls by name; a pointer itself is none.
TEST_F(callgraph_test, the_functions_behind_a_pointer_count_among_the_callers_callees) {
  cg_symbol *main = function(), *pointer = object("*(v"), *f = function(), *g = function(), *h = function();
  callgraph_node(pointer);
  EXPECT_TRUE(add_call(main, pointer));
  EXPECT_TRUE(add_call(pointer, f, true));
  EXPECT_TRUE(add_call(pointer, g, true));
  EXPECT_TRUE(add_call(main, h));
  EXPECT_TRUE(add_call(main, f));  // also called by name: listed once
  EXPECT_EQ(callees_of(main), (std::vector<cg_symbol *>{f, g, h}));
  EXPECT_TRUE(callees_of(f).empty());
  EXPECT_TRUE(param_group_of(h).empty());  // called through no pointer's call
}

struct walk_log {
  std::string text;
};
void log_node(void *context, cg_symbol *s, int32_t depth) {
  static_cast<walk_log *>(context)->text +=
      s->key_name + ":" + std::to_string(depth) + "@" + std::to_string(cur_level_mask) + " ";
}

cg_symbol *named_function(const char *name) {
  cg_symbol *f = cg_lookup_symbol(name);
  f->type = object("(v")->type;
  new_func(f);
  return f;
}

TEST_F(callgraph_test, walks_run_in_depth_order_from_main_and_every_interrupt_root) {
  cg_symbol *main = named_function("_main"), *f = named_function("_cgw_f"), *g = named_function("_cgw_g");
  cg_symbol *isr = named_function("_cgw_isr");
  add_call(main, f);
  add_call(main, g);
  add_call(f, g);
  add_call(isr, g);
  cur_level_mask = 1;
  set_interrupt_level(isr);  // mask 1 becomes level 1
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  walk_log root_first, deepest;
  walk_all_roots(log_node, &root_first, WALK_FUNCTIONS, true);
  EXPECT_EQ(root_first.text, "_main:0@1 _cgw_f:1@1 _cgw_g:2@1 _cgw_isr:0@2 _cgw_g:1@2 ");
  walk_all_roots(log_node, &deepest, WALK_FUNCTIONS | WALK_DEEPEST_FIRST, true);
  EXPECT_EQ(deepest.text, "_cgw_g:2@1 _cgw_f:1@1 _main:0@1 _cgw_g:1@2 _cgw_isr:0@2 ");
  walk_log roots;
  for_each_root(log_node, &roots);
  EXPECT_EQ(roots.text, "_main:0@1 _cgw_isr:0@2 ");
  EXPECT_EQ(cur_level_mask, 1);
  // Levels other than one: two levels at once, and a level above 2.
  cur_level_mask = 6;
  set_interrupt_level(named_function("_cgw_two"));
  cur_level_mask = 8;
  set_interrupt_level(named_function("_cgw_three"));
  cur_level_mask = 1;
  EXPECT_EQ(taken_messages(), (std::vector<int>{692, 1179}));
  interrupt_levels.clear();
}

TEST_F(callgraph_test, references_count_root_walks_and_recursion_is_reported) {
  cg_symbol *main = named_function("_main"), *f = named_function("_cgr_f"), *g = named_function("_cgr_g");
  cg_symbol *never = named_function("_cgr_never"), *pointer = object("*(v"), *target = named_function("_cgr_t");
  callgraph_node(pointer);
  add_call(main, f);
  add_call(f, g);
  add_call(main, pointer);
  add_call(pointer, target, true);
  count_references({main, f, g, never, target});
  EXPECT_EQ(f->ref_count, 1u);
  EXPECT_EQ(g->ref_count, 1u);
  EXPECT_EQ(target->ref_count, 1u);
  EXPECT_EQ(never->ref_count, 0u);  // the stage reports 520 for it
  EXPECT_NE(never->flags2 & S2_UNUSED, 0u);
  EXPECT_EQ(g->flags2 & S2_UNUSED, 0u);
  EXPECT_FALSE(report_recursion());
  f->line = 10, g->line = 20;  // the message comes once per place
  add_call(g, f);  // f -> g -> f
  EXPECT_TRUE(report_recursion());
  EXPECT_EQ(taken_messages(), (std::vector<int>{1089, 1089}));
  interrupt_levels.clear();
}

TEST_F(callgraph_test, stack_depth_counts_the_interrupt_on_top_of_main) {
  // _main -> a -> b (depth 2); the interrupt root -> c (its level takes 2 levels).
  cg_symbol *main = named_function("_main"), *a = named_function("_cgd_a"), *b = named_function("_cgd_b");
  cg_symbol *isr = named_function("_cgd_isr"), *c = named_function("_cgd_c");
  a->line = 1, b->line = 2, isr->line = 3, c->line = 4;
  add_call(main, a);
  add_call(a, b);
  add_call(isr, c);
  cur_level_mask = 1;
  set_interrupt_level(isr);
  std::vector<cg_symbol *> all{main, a, b, isr, c};
  compute_call_depths(all);
  EXPECT_EQ(main_max_depth, 2);
  EXPECT_EQ(interrupt_depth, 2);
  EXPECT_EQ(b->fn().func->main_depth, 2);
  EXPECT_EQ(c->fn().func->int_depth, 1);
  EXPECT_EQ(c->fn().func->main_depth, -1);
  int32_t saved = chip_params.stack_depth;
  struct {
    int32_t depth;
    std::vector<int> messages;
  } cases[] = {{0, {}}, {4, {}}, {3, {1258, 1258}}};  // at 3: b (2 + 2) and c (2 + 1 + 1)
  for (const auto &k : cases) {
    chip_params.stack_depth = k.depth;
    EXPECT_EQ(check_stack_depth(all), !k.messages.empty()) << k.depth;
    EXPECT_EQ(taken_messages(), k.messages) << k.depth;
  }
  chip_params.stack_depth = saved;
  interrupt_levels.clear();
}

TEST_F(callgraph_test, calls_below_the_stacks_reach_go_without_it) {
  // _main -> a -> b -> c -> d, b -> v, and b calls q through a pointer; a return stack of
  // two levels. The call through the pointer keeps the stack, so b leaves it (q then runs
  // at the second level), c takes the second level, and d leaves it. When v reads a table
  // (a level of its own) it leaves the stack too. When q reads one as well, a and b leave
  // it, so that q runs at the first level and its read takes the second.
  cg_symbol *main = named_function("_main"), *a = named_function("_cgs_a"), *b = named_function("_cgs_b");
  cg_symbol *c = named_function("_cgs_c"), *d = named_function("_cgs_d"), *v = named_function("_cgs_v");
  cg_symbol *pointer = object("*(v"), *q = named_function("_cgs_q");
  callgraph_node(pointer);
  add_call(main, a);
  add_call(a, b);
  add_call(b, c);
  add_call(c, d);
  add_call(b, v);
  add_call(b, pointer);
  add_call(pointer, q, true);
  a->line = 1, b->line = 2, c->line = 3, d->line = 4, v->line = 5, q->line = 6;
  std::vector<cg_symbol *> all{main, a, b, c, d, v, q};
  int32_t saved = chip_params.stack_depth;
  chip_params.stack_depth = 2;
  struct {
    std::vector<const cg_symbol *> readers;  // of tables
    std::vector<const cg_symbol *> without_stack;
    std::vector<int32_t> levels;  // in use while a, b, c, d, v, q run
    std::vector<int> messages;
  } cases[] = {{{}, {b, d}, {1, 1, 2, 2, 2, 2}, {}},
               {{v}, {b, d, v}, {1, 1, 2, 2, 1, 2}, {}},
               {{v, q}, {a, b}, {0, 0, 1, 2, 1, 1}, {}}};
  for (const auto &k : cases) {
    std::function<int32_t(const cg_symbol *)> reads = [&k](const cg_symbol *f) {
      return std::count(k.readers.begin(), k.readers.end(), f) ? 1 : 0;
    };
    choose_stackless_calls(all, reads);
    std::vector<const cg_symbol *> chosen;
    std::vector<int32_t> levels;
    for (cg_symbol *f : {a, b, c, d, v, q}) {
      if (nostack_functions.count(f)) chosen.push_back(f);
      levels.push_back(f->fn().func->main_depth);
      EXPECT_EQ(f->fn().save_size, nostack_functions.count(f) ? 1 : 0) << f->name;  // the return slot
    }
    EXPECT_EQ(chosen, k.without_stack) << k.readers.size();
    EXPECT_EQ(levels, k.levels) << k.readers.size();
    check_stack_depth(all);
    check_stack_depth(all, reads);
    EXPECT_EQ(taken_messages(), k.messages) << k.readers.size();
  }
  nostack_functions.clear();
  chip_params.stack_depth = saved;
}

TEST_F(callgraph_test, level_masks_tell_which_functions_would_share_a_frame_across_levels) {
  // main -> g -> k, main -> only, main -> s; isr1 (level 1) -> g, isr1 -> m; isr2 (level
  // 2) -> m, isr2 -> s. s carries the pragma that shares it between main and level 2.
  cg_symbol *main = named_function("_main"), *g = named_function("_cgl_g"), *k = named_function("_cgl_k");
  cg_symbol *only = named_function("_cgl_only"), *s = named_function("_cgl_s"), *m = named_function("_cgl_m");
  cg_symbol *isr1 = named_function("_cgl_isr1"), *isr2 = named_function("_cgl_isr2");
  add_call(main, g);
  add_call(g, k);
  add_call(main, only);
  add_call(main, s);
  add_call(isr1, g);
  add_call(isr1, m);
  add_call(isr2, m);
  add_call(isr2, s);
  s->fn().func->shared_mask = 5;
  cur_level_mask = 2;
  set_interrupt_level(isr1);
  cur_level_mask = 4;
  set_interrupt_level(isr2);
  cur_level_mask = 1;
  compute_level_masks();
  struct {
    cg_symbol *f;
    uint16_t levels, unshared;
  } cases[] = {
      {g, 3, 2}, {k, 3, 2},  // main and level 1: level 1 would need a frame of its own
      {only, 1, 0}, {isr1, 2, 0},
      {m, 6, 4},  // levels 1 and 2: the pragma shares only with main
      {s, 5, 0},  // main and level 2, shared by the pragma
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.f->fn().func->level_mask, c.levels) << c.f->name;
    EXPECT_EQ(unshared_levels(c.f), c.unshared) << c.f->name;
  }
  s->fn().func->shared_mask = 1;
  compute_level_masks();
  EXPECT_EQ(unshared_levels(s), 4);
  // The copies then: g and k for level 1; s, shared no longer, for level 2; m keeps its
  // own name at level 1, its lowest, and gets a copy for level 2.
  std::vector<std::string> names;
  for (cg_symbol *c : split_interrupt_functions({main, g, k, only, s, m, isr1, isr2})) names.push_back(c->name);
  EXPECT_EQ(names, (std::vector<std::string>{"i1_cgl_g", "i1_cgl_k", "i2_cgl_s", "i2_cgl_m"}));
  EXPECT_EQ(level_copy(m, 1), m);
  EXPECT_EQ(level_copy(m, 2)->fn().func->level_mask, 4);
  EXPECT_EQ(m->fn().func->level_mask, 2);
  EXPECT_EQ(code_level_of(m), 1);
  interrupt_levels.clear();
}

TEST_F(callgraph_test, fncall_lines_hand_the_graph_to_the_linker) {
  // main -> f, main -> g, f -> g, isr -> g; h is never called.
  cg_symbol *main = named_function("_main"), *f = named_function("_cgf_f"), *g = named_function("_cgf_g");
  cg_symbol *isr = named_function("_cgf_isr"), *h = named_function("_cgf_h");
  add_call(main, f);
  add_call(main, g);
  add_call(f, g);
  add_call(isr, g);
  add_call(h, g);
  cur_level_mask = 1;
  set_interrupt_level(isr);
  count_references({main, f, g, isr, h});
  make_frame_symbols(f);
  std::vector<cg_symbol *> vars;
  testing::internal::CaptureStdout();
  emit_call_graph(vars);
  out_flush();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\tFNCALL\t_main,_cgf_f\n\tFNCALL\t_main,_cgf_g\n\tFNCALL\t_cgf_f,_cgf_g\n\tFNROOT\t_main\n"
            "\tFNCALL\t_cgf_isr,_cgf_g\n\tFNCALL\tintlevel1,_cgf_isr\n\tglobal\tintlevel1\n\tFNROOT\tintlevel1\n");
  EXPECT_NE(std::find(vars.begin(), vars.end(), f->fn().param_area), vars.end());
  EXPECT_NE(std::find(vars.begin(), vars.end(), f->fn().auto_area), vars.end());
  interrupt_levels.clear();
}

TEST_F(callgraph_test, each_further_level_gets_a_copy_with_locals_of_its_own) {
  // main -> g -> k, main -> s, main -> a; the interrupt (level 1) -> g, s and a. g has a
  // parameter and an auto; s is shared with level 1 by its pragma; a's inline assembly
  // names a symbol, so it cannot be copied (message 1361 is the layout's).
  cg_symbol *main = named_function("_main"), *g = named_function("_cgs_g"), *k = named_function("_cgs_k");
  cg_symbol *s = named_function("_cgs_s"), *a = named_function("_cgs_a"), *isr = named_function("_cgs_isr");
  cg_symbol *p = object("i", SK_PARAM), *x = object("i", SK_AUTO);
  p->owner = x->owner = g;
  g->make_fn().params.push_back(p);
  g->make_fn().autos.push_back(x);
  cg_node *line = new_node(OP_ASM);
  line->text = "movf _r,w";
  a->fn().func->sequences.push_back(stored_sequence({line}));
  free_node(line);
  s->fn().func->shared_mask = 3;
  for (auto [from, to] : std::vector<std::pair<cg_symbol *, cg_symbol *>>{
           {main, g}, {g, k}, {main, s}, {main, a}, {isr, g}, {isr, s}, {isr, a}})
    add_call(from, to);
  cur_level_mask = 1;
  set_interrupt_level(isr);
  std::vector<cg_symbol *> all{main, g, k, s, a, isr};
  std::vector<cg_symbol *> made = split_interrupt_functions(all);
  ASSERT_EQ(made.size(), 2u);
  cg_symbol *g1 = made[0], *k1 = made[1];
  EXPECT_EQ(g1->name, "i1_cgs_g");
  EXPECT_EQ(k1->name, "i1_cgs_k");
  EXPECT_EQ(g1->fn().func->copy_of, g);
  EXPECT_EQ(g1->fn().func->level_mask, 2);
  EXPECT_EQ(g->fn().func->level_mask, 1);  // the source keeps main's level
  ASSERT_EQ(g1->fn().params.size(), 1u);
  ASSERT_EQ(g1->fn().autos.size(), 1u);
  EXPECT_EQ(g1->fn().params[0]->name, "i1" + p->name);
  EXPECT_EQ(g1->fn().params[0]->owner, g1);
  EXPECT_EQ(g1->fn().autos[0]->name, "i1" + x->name);
  EXPECT_EQ(func_param_symbol(g1)->name, "?i1_cgs_g");
  EXPECT_EQ(func_auto_symbol(g1)->name, "??i1_cgs_g");
  EXPECT_EQ(level_copy(g, 1), g1);
  EXPECT_EQ(level_copy(g, 0), g);
  EXPECT_EQ(level_copy(g1, 0), g);
  EXPECT_EQ(level_copy(p, 1), g1->fn().params[0]);
  EXPECT_EQ(level_copy(x, 1), g1->fn().autos[0]);
  EXPECT_EQ(s->rare().level_copies, nullptr);
  EXPECT_EQ(a->rare().level_copies, nullptr);
  // Code made for level 1 names the level's copies; main's code the sources.
  EXPECT_EQ(code_level_of(isr), 1);
  EXPECT_EQ(code_level_of(g), 0);
  cur_code_level = 1;
  cg_node *n = make_ident(g), *m = make_ident(x), *t = make_ident(s);
  EXPECT_EQ(n->sym, g1);
  EXPECT_EQ(m->sym, g1->fn().autos[0]);
  EXPECT_EQ(t->sym, s);
  cur_code_level = 0;
  cg_node *o = make_ident(g);
  EXPECT_EQ(o->sym, g);
  for (cg_node *f : {n, m, t, o}) free_node(f);
  // A walk of level 1 over edges that still name the source meets the copies.
  struct seen {
    std::vector<cg_symbol *> at_level1;
  } log;
  walk_all_roots([](void *c, cg_symbol *f, int32_t) {
    if (cur_level_mask == 2) static_cast<seen *>(c)->at_level1.push_back(f);
  }, &log, WALK_FUNCTIONS, true);
  for (cg_symbol *f : {g1, k1, s, a, isr})
    EXPECT_NE(std::find(log.at_level1.begin(), log.at_level1.end(), f), log.at_level1.end()) << f->name;
  for (cg_symbol *f : {g, k})
    EXPECT_EQ(std::find(log.at_level1.begin(), log.at_level1.end(), f), log.at_level1.end()) << f->name;
  // A later rewrite reuses the copies.
  all.insert(all.end(), made.begin(), made.end());
  EXPECT_TRUE(split_interrupt_functions(all).empty());
  interrupt_levels.clear();
}

// A call of f with one argument, as the statements hold it.
cg_node *call_of(cg_symbol *f, cg_node *argument) {
  cg_node *n = new_node(OP_CALL);
  n->left = make_ident(f);
  n->right = argument;
  n->type = type_void;
  return n;
}

// side() + 1: an argument that computes with a call's result.
cg_node *sum_with_call(cg_symbol *f) {
  cg_node *n = new_node(OP_ADD);
  n->left = call_of(f, nullptr);
  n->right = make_const(1);
  n->type = type_int;
  return n;
}

TEST_F(callgraph_test, a_chain_of_twenty_thousand_calls_is_entered_closed_and_walked) {
  // main -> c0 -> c1 -> ... -> c19999; every thousandth function passes the result of
  // side() to its callee, and an interrupt function calls into the middle of the chain.
  // Sets of reached functions per function would take 20000^2 bits and as many steps;
  // recursion in a walk would take 20000 frames of the program's stack.
  const int n = 20000;
  cg_symbol *main = named_function("_main"), *side = named_function("_cgc_side"), *isr = named_function("_cgc_isr");
  std::vector<cg_symbol *> chain, all{main, side, isr};
  for (int i = 0; i < n; i++) chain.push_back(named_function(("_cgc_" + std::to_string(i)).c_str()));
  all.insert(all.end(), chain.begin(), chain.end());
  std::vector<std::vector<cg_node *>> statements(all.size());
  statements[0].push_back(call_of(chain[0], nullptr));
  statements[2].push_back(call_of(chain[n / 2], nullptr));
  for (int i = 0; i + 1 < n; i++)
    statements[3 + i].push_back(call_of(chain[i + 1], i % 1000 == 0 ? sum_with_call(side) : nullptr));
  for (size_t i = 0; i < all.size(); i++) rebuild_calls(all[i], statements[i]);
  compute_call_closure(all);
  EXPECT_TRUE(closure_holds(main, chain.back()));
  EXPECT_TRUE(closure_holds(chain[1], side));
  EXPECT_FALSE(closure_holds(chain.back(), chain[0]));
  EXPECT_FALSE(closure_holds(side, chain[0]));
  for (int i = 0; i < n; i += 7) {
    EXPECT_TRUE(closure_holds(chain[i], chain[n - 1 - (n - 1 - i) / 3]));
    if (i > 0) { EXPECT_FALSE(closure_holds(chain[i], chain[i - 1])); }
  }
  // The argument edge c(i+1) -> side is needed only where no chain of calls from c(i+1)
  // reaches side already: after the last function that calls it.
  int argument_edges = 0;
  for (cg_symbol *c : chain)
    for (uint32_t j = 0; j < vector_count(c->fn().call->node->edges); j++)
      if (vector_at<dag_edge>(c->fn().call->node->edges, j)->mask & EDGE_ARGUMENT) {
        argument_edges++;
        EXPECT_EQ(c, chain[19001]);
      }
  EXPECT_EQ(argument_edges, 1);
  EXPECT_FALSE(report_recursion());
  cur_level_mask = 1;
  set_interrupt_level(isr);
  count_references(all);
  EXPECT_EQ(chain.back()->ref_count, 2u);  // from main and from the interrupt
  compute_level_masks();
  EXPECT_EQ(chain[n / 2 - 1]->fn().func->level_mask, 1);
  EXPECT_EQ(chain[n / 2]->fn().func->level_mask, 3);
  compute_call_depths(all);
  EXPECT_EQ(main_max_depth, n);
  EXPECT_EQ(chain.back()->fn().func->int_depth, n / 2);
  std::vector<cg_symbol *> vars;
  testing::internal::CaptureStdout();
  emit_call_graph(vars);
  out_flush();
  std::string lines = testing::internal::GetCapturedStdout();
  // From main: n calls along the chain and 20 of side, FNROOT; from the interrupt: its
  // call, the chain's second half with 10 calls of side, and the level's three lines.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), (n + 20 + 1) + (1 + (n / 2 - 1) + 10 + 3));
  std::vector<cg_symbol *> order = callees_first(all, [](cg_symbol *f) { return callees_of(f); });
  ASSERT_EQ(order.size(), all.size());
  EXPECT_EQ(order.front(), chain.back());
  EXPECT_EQ(order[n + 1], main);  // the chain and side below main
  EXPECT_EQ(order.back(), isr);
  interrupt_levels.clear();
}

}  // namespace

// The functions that f's argument edges lead to.
std::vector<cg_symbol *> argument_targets(const cg_symbol *f) {
  std::vector<cg_symbol *> out;
  for (uint32_t j = 0; j < vector_count(f->fn().call->node->edges); j++) {
    dag_edge *e = vector_at<dag_edge>(f->fn().call->node->edges, j);
    if (e->mask & EDGE_ARGUMENT) out.push_back(static_cast<call_node *>(e->to->data)->sym);
  }
  return out;
}

TEST_F(callgraph_test, helpers_nested_both_ways_round_keep_the_graph_acyclic_and_their_frames_apart) {
  // other: ldiv(lmod() + 1); main: lmod(ldiv() + 1). The first nesting puts lmod below
  // ldiv; the second cannot put ldiv below lmod without a cycle, so what ldiv calls goes
  // below lmod, away from lmod's waiting arguments.
  cg_symbol *main = named_function("_main"), *other = named_function("_cgn_other");
  cg_symbol *lmod = named_function("_cgn_mod"), *ldiv = named_function("_cgn_div");
  cg_symbol *mod_leaf = named_function("_cgn_mod_leaf"), *div_leaf = named_function("_cgn_div_leaf");
  std::vector<cg_symbol *> all{main, other, lmod, ldiv, mod_leaf, div_leaf};
  std::vector<std::vector<cg_node *>> statements(all.size());
  statements[0] = {call_of(other, nullptr), call_of(lmod, sum_with_call(ldiv))};
  statements[1] = {call_of(ldiv, sum_with_call(lmod))};
  statements[2] = {call_of(mod_leaf, nullptr)};
  statements[3] = {call_of(div_leaf, nullptr)};
  for (size_t i : {1u, 0u, 2u, 3u, 4u, 5u}) rebuild_calls(all[i], statements[i]);
  compute_call_closure(all);
  EXPECT_EQ(argument_targets(ldiv), (std::vector<cg_symbol *>{lmod}));
  EXPECT_EQ(argument_targets(lmod), (std::vector<cg_symbol *>{div_leaf}));
  EXPECT_FALSE(report_recursion());
  interrupt_levels.clear();
}

namespace {

// The functions that f's edges of the mask lead to.
std::vector<cg_symbol *> edge_targets(const cg_symbol *f, uint32_t mask) {
  std::vector<cg_symbol *> out;
  for (uint32_t j = 0; j < vector_count(f->fn().call->node->edges); j++) {
    dag_edge *e = vector_at<dag_edge>(f->fn().call->node->edges, j);
    if (e->mask & mask) out.push_back(static_cast<call_node *>(e->to->data)->sym);
  }
  return out;
}

// A call of f whose arguments are stores of the values, in their order, as lowering
// leaves them.
cg_node *call_storing(cg_symbol *f, const std::vector<cg_node *> &values) {
  static cg_symbol *param = named_function("_cgs_param");
  cg_node *block = new_node(OP_CALLARGS);
  block->left = new_node(OP_EMPTY);
  for (cg_node *v : values) {
    cg_node *store = new_node(OP_ASSIGN);
    store->left = make_ident(param);
    store->right = v;
    block->args.push_back(store);
  }
  return call_of(f, block);
}

}  // namespace

TEST_F(callgraph_test, a_call_whose_value_is_stored_first_orders_only_its_result) {
  // main: f(g(h()), k()), g's value stored first. g and h return before any of f's
  // parameters is stored: f's block waits on g's result alone, and on nothing of h. k
  // runs while g's value waits in f's block.
  cg_symbol *main = named_function("_main"), *f = named_function("_cgs_f"), *g = named_function("_cgs_g");
  cg_symbol *h = named_function("_cgs_h"), *k = named_function("_cgs_k");
  std::vector<cg_symbol *> all{main, f, g, h, k};
  std::vector<std::vector<cg_node *>> statements(all.size());
  statements[0] = {call_storing(f, {call_storing(g, {call_of(h, nullptr)}), call_of(k, nullptr)})};
  for (size_t i = 0; i < all.size(); i++) rebuild_calls(all[i], statements[i]);
  compute_call_closure(all);
  EXPECT_EQ(edge_targets(f, EDGE_RESULT), (std::vector<cg_symbol *>{g}));
  EXPECT_EQ(edge_targets(f, EDGE_ARGUMENT), (std::vector<cg_symbol *>{k}));
  EXPECT_EQ(edge_targets(g, EDGE_RESULT), (std::vector<cg_symbol *>{h}));
  EXPECT_EQ(callees_of(f, EDGE_CALL), (std::vector<cg_symbol *>{}));
  // f(k() + 1, g()) in a later statement: a first value that only starts with a call,
  // and g's call after it is stored, give argument edges
  statements[0].push_back(call_storing(f, {sum_with_call(k), call_of(g, nullptr)}));
  for (size_t i = 0; i < all.size(); i++) rebuild_calls(all[i], statements[i]);
  compute_call_closure(all);
  EXPECT_EQ(edge_targets(f, EDGE_RESULT), (std::vector<cg_symbol *>{g}));
  EXPECT_EQ(edge_targets(f, EDGE_ARGUMENT), (std::vector<cg_symbol *>{k, g}));
  EXPECT_FALSE(report_recursion());
  interrupt_levels.clear();
}
