// The allocation loop of the whole-program stage: it ends when an iteration changes
// nothing, and a program whose placements never settle stops with exit status 1 after
// nine complete iterations.
#include "wholeprog.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace {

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
