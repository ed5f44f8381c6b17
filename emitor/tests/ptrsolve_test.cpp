// The pointer target solver on small programs, and pointer classes and sizes per family.
#include "test_support.h"
#include "banksel.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "reg.h"
#include "regions.h"

namespace {

class ptrsolve_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved_chip = chip_params;
    saved_complete = ptr_graph_complete;
    saved_strings = string_pointers_one_byte;
    ptr_graph_complete = false;
  }
  void TearDown() override {
    chip_params = saved_chip;
    ptr_graph_complete = saved_complete;
    string_pointers_one_byte = saved_strings;
    model_test::TearDown();
  }
  static bool targets(cg_symbol *p, std::vector<cg_symbol *> expected) {
    std::vector<cg_symbol *> got = symbol_ptr_info(p)->target_list;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    return got == expected;
  }
  static void assign(cg_symbol *t, int32_t td, cg_symbol *s, int32_t sd) {
    record_ptr_assign(symbol_ptr_info(t), td, symbol_ptr_info(s), sd);
  }
  chip_params_t saved_chip;
  bool saved_complete = false, saved_strings = false;
};

TEST_F(ptrsolve_test, copies_of_an_address_reach_through_one_pass) {
  cg_symbol *p = named("_ps_p", "*i"), *q = named("_ps_q", "*i"), *x = named("_ps_x", "i");
  free_tree(expr("= _ps_q _ps_p"));  // the copy comes first: the fixed point still finds x
  free_tree(expr("= _ps_p &U _ps_x"));
  EXPECT_TRUE(solve_pointer_targets());
  EXPECT_TRUE(targets(p, {x}));
  EXPECT_TRUE(targets(q, {x}));
  EXPECT_TRUE(x->flags2 & S2_PTR_TARGET);
  EXPECT_EQ(symbol_ptr_info(q)->size, 2);
  EXPECT_LE(ptr_solve_rounds, ptr_solve_bound);
  EXPECT_FALSE(solve_pointer_targets());  // nothing grows a second time
}

TEST_F(ptrsolve_test, stores_and_loads_through_pointers) {
  cg_symbol *p = named("_ps2_p", "*i"), *pp = named("_ps2_pp", "**i"), *r = named("_ps2_r", "*i");
  cg_symbol *y = named("_ps2_y", "i");
  free_tree(expr("= _ps2_pp &U _ps2_p"));
  free_tree(expr("= *U _ps2_pp &U _ps2_y"));  // *pp = &y
  free_tree(expr("= _ps2_r *U _ps2_pp"));     // r = *pp
  solve_pointer_targets();
  EXPECT_TRUE(targets(pp, {p}));
  EXPECT_TRUE(targets(p, {y}));
  EXPECT_TRUE(targets(r, {y}));
}

TEST_F(ptrsolve_test, function_pointers_their_arguments_and_returned_pointers) {
  cg_symbol *f = named("_ps3_f", "(v"), *g = named("_ps3_g", "(v"), *fp = named("_ps3_fp", "*(v");
  cg_symbol *fq = named("_ps3_fq", "*(v"), *x = named("_ps3_x", "i");
  cg_symbol *fa = named("_ps3_fa", "*i"), *ga = named("_ps3_ga", "*i"), *proxy = named("_ps3_fp0", "*i");
  f->make_fn().params = {fa}, g->make_fn().params = {ga}, fp->make_fn().params = {proxy};
  assign(fp, 1, f, 0);   // fp = f
  assign(fp, 1, g, 0);   // fp = g
  assign(fq, 1, fp, 1);  // fq = fp
  assign(proxy, 1, x, 0);  // fp(&x)
  // A function returning a pointer: h returns &x; r = h().
  cg_symbol *h = named("_ps3_h", "(*i"), *r = named("_ps3_r", "*i");
  assign(h, 1, x, 0);
  assign(r, 1, h, 1);
  solve_pointer_targets();
  EXPECT_TRUE(targets(fq, {f, g}));
  EXPECT_TRUE(targets(fa, {x}));
  EXPECT_TRUE(targets(ga, {x}));
  EXPECT_TRUE(targets(r, {x}));
  EXPECT_EQ(pointer_class(symbol_ptr_info(fp)), 1);
}

TEST_F(ptrsolve_test, pointers_in_structs_and_arrays) {
  cg_symbol *arr = named("_ps4_arr", "*i"), *q = named("_ps4_q", "*i");
  arr->type = array_of(arr->type, 2);
  cg_symbol *x = named("_ps4_x", "i"), *y = named("_ps4_y", "i");
  cg_symbol *member = named("_ps4_s.m", "*i"), *t = named("_ps4_t", "*i");
  assign(arr, 1, x, 0);  // arr[0] = &x
  assign(arr, 1, y, 0);  // arr[1] = &y
  assign(q, 1, arr, 1);  // q = arr[i]
  assign(member, 1, y, 0);  // s.m = &y
  assign(t, 1, member, 1);  // t = s.m
  solve_pointer_targets();
  EXPECT_TRUE(targets(q, {x, y}));
  EXPECT_TRUE(targets(t, {y}));
}

TEST_F(ptrsolve_test, a_long_chain_settles_within_the_bound) {
  // Recorded backwards: each round moves the target one link further.
  std::vector<cg_symbol *> chain;
  for (int i = 0; i < 12; i++) chain.push_back(named("_ps5_" + std::to_string(i), "*i"));
  cg_symbol *x = named("_ps5_x", "i");
  for (int i = 11; i > 0; i--) assign(chain[i], 1, chain[i - 1], 1);
  assign(chain[0], 1, x, 0);
  solve_pointer_targets();
  EXPECT_TRUE(targets(chain[11], {x}));
  EXPECT_GE(ptr_solve_rounds, 11u);
  EXPECT_LT(ptr_solve_rounds, ptr_solve_bound);
  EXPECT_TRUE(taken_messages().empty());
}

// An assignment is recorded once, however many were recorded between (the table that
// finds them grows on the way), and numbered in the order of recording.
TEST_F(ptrsolve_test, assignments_are_recorded_once_each) {
  const size_t before = ptr_assignments().size();
  std::vector<cg_symbol *> p;
  for (int i = 0; i < 300; i++) p.push_back(named("_ps7_" + std::to_string(i), "*i"));
  for (int i = 1; i < 300; i++) {
    EXPECT_TRUE(record_ptr_assign(symbol_ptr_info(p[i]), 1, symbol_ptr_info(p[i - 1]), 1));
    EXPECT_TRUE(record_ptr_assign(symbol_ptr_info(p[i]), 1, symbol_ptr_info(p[i - 1]), 0));
  }
  for (int i = 1; i < 300; i++) {
    EXPECT_FALSE(record_ptr_assign(symbol_ptr_info(p[i]), 1, symbol_ptr_info(p[i - 1]), 1));
    EXPECT_FALSE(record_ptr_assign(symbol_ptr_info(p[i]), 1, symbol_ptr_info(p[i - 1]), 0));
  }
  const std::vector<ptr_assign> &all = ptr_assignments();
  ASSERT_EQ(all.size(), before + 2 * 299);
  for (size_t i = 0; i < all.size(); i++) EXPECT_EQ(all[i].number, i + 1);
  EXPECT_EQ(all[before].source_depth, 1);
  EXPECT_EQ(all[before + 1].source_depth, 0);
}

TEST_F(ptrsolve_test, a_bound_reached_is_reported) {
  std::vector<cg_symbol *> chain;
  for (int i = 0; i < 6; i++) chain.push_back(named("_ps6_" + std::to_string(i), "*i"));
  cg_symbol *x = named("_ps6_x", "i");
  for (int i = 5; i > 0; i--) assign(chain[i], 1, chain[i - 1], 1);
  assign(chain[0], 1, x, 0);
  ptr_solve_bound_cap = 3;
  solve_pointer_targets();
  ptr_solve_bound_cap = 0;
  EXPECT_EQ(ptr_solve_rounds, 3u);
  EXPECT_EQ(taken_messages(), std::vector<int>{1660});
  EXPECT_TRUE(targets(chain[5], {}));  // cut short: the sets found so far stay
  // Solved again without the cap, the chain settles.
  solve_pointer_targets();
  EXPECT_TRUE(targets(chain[5], {x}));
  EXPECT_TRUE(taken_messages().empty());
}

// Targets placed in regions of a given bank give the class bits and size of a pointer.
struct class_case {
  int32_t family;
  std::vector<int32_t> banks;  // -1 common, -5 program memory (a const string)
  bool complete;
  uint32_t bits;
  int32_t size;
};

TEST_F(ptrsolve_test, pointer_classes_and_sizes) {
  cg_region *ram[4], *common = region_new("PC_COMMON", 8, nullptr, 1), *code = region_new("PC_CODE", 8, nullptr, 0);
  common->bank = -1;
  for (int b = 0; b < 4; b++) ram[b] = region_new("PC_BANK" + std::to_string(b), 8, nullptr, 1), ram[b]->bank = b;
  string_pointers_one_byte = true;
  const class_case cases[] = {
      {FAMILY_QEL14, {0}, true, 0x1, 1},         // RAM-only, one bank pair
      {FAMILY_QEL14, {0, 1}, true, 0x1, 1},      // banks 0 and 1 share a pair: 1 byte
      {FAMILY_QEL14, {1, 2}, true, 0x3, 2},      // banks 1 and 2: two pairs, 2 bytes
      {FAMILY_QEL12, {1, 2}, true, 0x3, 1},      // the 12-bit family: always 1 byte
      {FAMILY_QEL14, {-1}, true, 0x20000, 1},    // common memory only
      {FAMILY_QEL14, {-5}, true, 0x40000, 1},    // ROM-only: string pointers of one byte
      {FAMILY_QEL14, {-5, 0}, true, 0x40001, 2}, // mixed ROM and RAM
      {FAMILY_QEL14E, {0, 1}, true, 0x1, 1},     // enhanced: FSR0 high byte 0 reaches banks 0 and 1
      {FAMILY_QEL14E, {3}, true, 0x2, 2},        // but not banks 2 and 3 (no IRP): 2 bytes
      {FAMILY_QEL14E, {0, 3}, true, 0x3, 2},
      {FAMILY_QEL14E, {-1}, true, 0x20000, 1},   // common memory, in every bank
      {FAMILY_QEL14, {}, false, 0, 2},           // no targets before the graph is complete
      {FAMILY_QEL14, {}, true, 0, 1},            // and after
  };
  int n = 0;
  for (const class_case &c : cases) {
    chip_params.family = c.family;
    ptr_graph_complete = c.complete;
    cg_symbol *p = named("_pc_p" + std::to_string(n++), "*c");
    for (int32_t b : c.banks) {
      cg_symbol *t = object(b == -5 ? "DCc" : "c");
      t->region = b == -5 ? code : b == -1 ? common : ram[b];
      add_ptr_target(symbol_ptr_info(p), t);
    }
    EXPECT_EQ(pointer_class(symbol_ptr_info(p)), c.size) << n;
    EXPECT_EQ(symbol_ptr_info(p)->flags & 0x7FFFFF, c.bits) << n;
  }
  // Declared but not defined: always 2 bytes; no record: by the graph state.
  cg_symbol *ext = named("_pc_ext", "*c");
  ext->flags |= SF_UNDEFINED;
  add_ptr_target(symbol_ptr_info(ext), object("c"));
  EXPECT_EQ(pointer_class(symbol_ptr_info(ext)), 2);
  ptr_graph_complete = false;
  EXPECT_EQ(pointer_class(nullptr), 2);
  ptr_graph_complete = true;
  EXPECT_EQ(pointer_class(nullptr), 1);
  // A target without a region may lie in any bank.
  cg_symbol *any = named("_pc_any", "*c");
  add_ptr_target(symbol_ptr_info(any), object("c"));
  chip_params.family = FAMILY_QEL14;
  EXPECT_EQ(pointer_class(symbol_ptr_info(any)), 2);
  EXPECT_EQ(symbol_ptr_info(any)->flags & 0xFFFF, 0xFFFFu);
  // Numbers made pointers: a pointer reaches the bank of each number; one known only at
  // run time may lie in any bank; a null pointer reaches none.
  struct number_case {
    int32_t family;
    std::vector<int32_t> banks;  // BANK_UNKNOWN: a number known at run time
    uint32_t bits;
    int32_t size;
  };
  const number_case numbers[] = {
      {FAMILY_QEL14, {3}, 0x2, 1},              // banks 2 and 3 through IRP
      {FAMILY_QEL14, {0, 3}, 0x3, 2},
      {FAMILY_QEL14E, {3}, 0x2, 2},             // no IRP on the enhanced family
      {FAMILY_QEL14, {BANK_UNKNOWN}, 0xFFFF, 2},
  };
  for (const number_case &c : numbers) {
    chip_params.family = c.family;
    cg_symbol *p = named("_pc_p" + std::to_string(n++), "*c");
    for (int32_t b : c.banks) add_ptr_target(symbol_ptr_info(p), ram_bank_symbol(b));
    add_ptr_target(symbol_ptr_info(p), memory_space_symbol(false));
    EXPECT_EQ(pointer_class(symbol_ptr_info(p)), c.size) << n;
    EXPECT_EQ(symbol_ptr_info(p)->flags & 0xFFFF, c.bits) << n;
  }
  for (cg_region *r : {common, code, ram[0], ram[1], ram[2], ram[3]})
    all_regions.erase(std::remove(all_regions.begin(), all_regions.end(), r), all_regions.end());
}

TEST_F(ptrsolve_test, joins_made_once_the_graph_is_complete_hold_both_sets_and_are_shared) {
  cg_symbol *a = named("_pj_a", "c"), *b = named("_pj_b", "c"), *p = named("_pj_p", "*c");
  add_ptr_target(symbol_ptr_info(p), a);
  ptr_graph_complete = true;
  int32_t level = 0, level2 = 0;
  // c ? &b : p -- the address of b (level 0) and what p holds (level 1)
  pointer_info *j = join_ptr_targets(symbol_ptr_info(b), 0, symbol_ptr_info(p), 1, &level);
  pointer_info *k = join_ptr_targets(symbol_ptr_info(p), 1, symbol_ptr_info(b), 0, &level2);
  EXPECT_EQ(level, 1);
  std::vector<cg_symbol *> got = j->target_list;
  std::sort(got.begin(), got.end());
  std::vector<cg_symbol *> expected{a, b};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
  EXPECT_EQ(k, j);  // equal sets: one record
  EXPECT_EQ(intern_ptr_info(j), j);
}

TEST_F(ptrsolve_test, unaddressable_targets_are_pruned_and_registers_follow_the_targets) {
  cg_symbol *p = named("_pp_p", "*c"), *x = named("_pp_x", "c"), *gone = named("_pp_gone", "c");
  cg_symbol *held = named("_pp_held", "c");
  assign(p, 1, x, 0);
  assign(p, 1, gone, 0);
  assign(p, 1, held, 0);
  gone->flags |= SF_UNADDRESSABLE;
  held->reg = REG_BTEMP1;
  held->flags2 |= S2_IN_REG;
  solve_pointer_targets();
  EXPECT_TRUE(targets(p, {x, gone, held}));
  EXPECT_TRUE(prune_ptr_targets());
  EXPECT_TRUE(targets(p, {x, held}));
  EXPECT_FALSE(bitset_has(symbol_ptr_info(p)->targets, gone->serial));
  EXPECT_FALSE(prune_ptr_targets());
  // While the graph may grow every register may be touched; then only the targets' own.
  cg_node *value = make_ident(p);
  EXPECT_TRUE(bitset_equal(ptr_target_regs(value), regset_of_reg(REG_ALLREG)));
  ptr_graph_complete = true;
  EXPECT_TRUE(bitset_equal(ptr_target_regs(value), regset_of_reg(REG_BTEMP1)));
  held->reg = 0;
  solve_pointer_targets();
  EXPECT_TRUE(bitset_is_empty(ptr_target_regs(value)));
  free_tree(value);
}

}  // namespace
