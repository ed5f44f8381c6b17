// The function table's reach: a function pointer holds the low byte of its function's
// entry, so every entry must start within the table's first 256 words. Each entry is an
// ljmp (as long as the chip's page selection makes it) or, for a function without code,
// one retlw; offset 0 is fpcall.
#include <string>

#include <gtest/gtest.h>

#include "callgraph.h"
#include "flags.h"
#include "progmodel.h"
#include "settings.h"
#include "test_support.h"
#include "writer.h"

namespace {

class function_table_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved_chip = chip_params;
    saved_list = function_list;
  }
  void TearDown() override {
    chip_params = saved_chip;
    function_list = saved_list;
    model_test::TearDown();
  }
  void add_targets(int n, bool emitted) {
    for (int i = 0; i < n; i++) {
      cg_symbol *f = named("_ft_" + std::to_string(serial++), "(v");
      new_func(f);
      f->flags2 |= S2_PTR_TARGET;
      if (!emitted) f->flags2 |= S2_NOT_EMITTED;
      function_list.push_back(f);
    }
  }
  chip_params_t saved_chip;
  std::vector<cg_symbol *> saved_list;
  int serial = 0;
};

TEST_F(function_table_test, every_entry_starts_within_256_words) {
  struct row {
    int family;
    uint32_t rom_size;
    int fit;  // ljmp entries that fit after fpcall
  };
  const row rows[] = {
      {FAMILY_QEL14, 0x2000, 85},   // two page bits and goto: entries at 1, 4, ... 253
      {FAMILY_QEL14, 0x800, 255},   // one page: the ljmp is a goto
      {FAMILY_QEL14E, 0x2000, 128}, // movlp and goto
      {FAMILY_QEL12, 0x800, 85},    // two page bits of STATUS and goto
  };
  for (const row &r : rows) {
    chip_params.family = r.family;
    chip_params.rom_size = r.rom_size;
    function_list.clear();
    add_targets(r.fit, true);
    EXPECT_TRUE(check_function_table()) << r.family << " " << r.rom_size;
    EXPECT_TRUE(taken_messages().empty());
    add_targets(1, true);
    EXPECT_FALSE(check_function_table()) << r.family << " " << r.rom_size;
    EXPECT_EQ(taken_messages(), std::vector<int>{1663});
  }
  // A function without code takes one word (retlw 0).
  chip_params.family = FAMILY_QEL14;
  chip_params.rom_size = 0x2000;
  function_list.clear();
  add_targets(84, true);
  add_targets(3, false);  // at 253, 254, 255
  EXPECT_TRUE(check_function_table());
  add_targets(1, false);
  EXPECT_FALSE(check_function_table());
  EXPECT_EQ(taken_messages(), std::vector<int>{1663});
}

}  // namespace
