// The whole-program stage's own decisions: the allocation loop ends when an iteration
// changes nothing, and a program whose placements never settle stops with exit status 1
// after nine complete iterations; a function without a body that returns a pointer may
// return one anywhere in its target's memory space (a pointer to const data anywhere in
// program memory or RAM).
#include "wholeprog.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "banksel.h"
#include "callgraph.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "test_support.h"

namespace {

class bodiless_results : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved_complete = ptr_graph_complete;
    ptr_graph_complete = false;
  }
  void TearDown() override {
    ptr_graph_complete = saved_complete;
    model_test::TearDown();
  }
  bool saved_complete = false;
};

TEST_F(bodiless_results, pointer_results_reach_their_whole_memory_space) {
  cg_symbol *ram = named("_wp_ram", "(*uc"), *rom = named("_wp_rom", "(*DCuc");
  cg_symbol *plain = named("_wp_plain", "(uc"), *with_body = named("_wp_body", "(*uc");
  new_func(with_body);
  cg_symbol *copy = named("_wp_copy", "*uc");
  assume_bodiless_pointer_results({ram, rom, plain, with_body, copy});
  solve_pointer_targets();
  // a pointer into RAM from elsewhere may reach any bank, one that no number names too
  const auto &reached = symbol_ptr_info(ram)->target_list;
  EXPECT_EQ(std::vector<cg_symbol *>(reached.begin(), reached.end()),
            (std::vector<cg_symbol *>{memory_space_symbol(false), ram_bank_symbol(BANK_UNKNOWN)}));
  // a pointer to const data may hold a data address as well: it reaches both memories
  const auto &both = symbol_ptr_info(rom)->target_list;
  EXPECT_EQ(std::vector<cg_symbol *>(both.begin(), both.end()),
            (std::vector<cg_symbol *>{memory_space_symbol(true), memory_space_symbol(false),
                                      ram_bank_symbol(BANK_UNKNOWN)}));
  EXPECT_TRUE(symbol_ptr_info(with_body)->target_list.empty());  // its returns say where
  EXPECT_TRUE(symbol_ptr_info(copy)->target_list.empty());       // an object, not a function
  EXPECT_EQ(plain->ptr, nullptr);
}

TEST(alloc_globals, runs_until_an_iteration_changes_nothing) {
  std::vector<uint32_t> seen;
  alloc_globals([&](uint32_t n) {
    seen.push_back(n);
    return n < 3;
  });
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3}));
}

TEST(alloc_globals, one_iteration_when_nothing_moves) {
  uint32_t calls = 0;
  alloc_globals([&](uint32_t) {
    calls++;
    return false;
  });
  EXPECT_EQ(calls, 1u);
}

TEST(alloc_globals, placements_that_keep_changing_stop_after_nine_iterations) {
  EXPECT_EXIT(alloc_globals([](uint32_t n) {
                fprintf(stderr, "iteration %u\n", n);
                return true;
              }),
              testing::ExitedWithCode(1), "iteration 9\nLooping around allocGlobals\\(\\)\n$");
}

}  // namespace
