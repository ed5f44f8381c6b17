// Regions cut around absolute objects, and variables placed by weight and bank qualifier.
#include "test_support.h"
#include "banksel.h"
#include "lists.h"
#include "placement.h"
#include "regions.h"

namespace {

class placement_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved_all = all_regions, saved_stack = stack_regions, saved_bit = bit_regions;
    saved_union = bank_mask_union;
    saved_chip = chip_params;
    saved_mode = addrqual_mode;
    all_regions.clear(), stack_regions.clear(), bit_regions.clear();
    chip_params.family = FAMILY_QEL14;
    chip_params.banks = 4;
    bank_mask_union = 0;
    saved_abs = region_abs;
    region_abs = new cg_region;
    region_abs->name = "ABS";
    region_abs->space = 1;
  }
  void TearDown() override {
    all_regions = saved_all, stack_regions = saved_stack, bit_regions = saved_bit;
    bank_mask_union = saved_union;
    chip_params = saved_chip;
    addrqual_mode = saved_mode;
    delete region_abs;
    region_abs = saved_abs;
    model_test::TearDown();
  }
  cg_region *bank(const char *name, int32_t b, uint32_t low, uint32_t size) {
    cg_region *r = region_new(name, 8, nullptr, 1);
    r->bank = b;
    r->low = low;
    r->size = size;
    r->preference = b < 0 ? 0 : b + 1;
    r->bank_class = b < 0 ? 8 : 512u << b;
    bank_mask_union |= r->bank_class;
    const char *prefixes[PS_COUNT] = {"cstack", "bss", "data", "idata", "nv"};
    for (int i = 0; i < PS_COUNT; i++)
      r->psects[i] = new cg_psect{prefixes[i] + r->name, 13 + i,
                                  i == PS_IDATA ? "class=CODE,space=0,delta=2" : "class=" + r->name + ",space=1", r};
    r->flags |= RF_STACK;
    stack_regions.push_back(r);
    return r;
  }
  cg_symbol *var(const char *type, uint32_t refs = 1) {
    cg_symbol *s = object(type);
    s->ref_count = refs;
    return s;
  }
  // "[n]t": an array of n elements of t.
  cg_symbol *var_array(uint32_t n, const char *type, uint32_t refs = 1) {
    cg_symbol *s = var(type, refs);
    s->type = array_of(s->type, n);
    return s;
  }
  cg_symbol *absolute(const char *type, uint32_t address) {
    cg_symbol *s = type[0] == '[' ? var_array(static_cast<uint32_t>(atoi(type + 1)), strchr(type, ']') + 1) : var(type);
    s->flags |= SF_ABSOLUTE;
    s->address = address;
    return s;
  }
  std::vector<cg_region *> saved_all, saved_stack, saved_bit;
  uint32_t saved_union = 0;
  chip_params_t saved_chip;
  int32_t saved_mode = 0;
  cg_region *saved_abs = nullptr;
};

std::vector<std::string> names(const std::vector<cg_region *> &list) {
  std::vector<std::string> out;
  for (const cg_region *r : list) out.push_back(r->name + ":" + std::to_string(r->low) + "+" + std::to_string(r->size));
  return out;
}

void check_split();

struct cut_case {
  uint32_t address;
  const char *type;
  std::vector<std::string> regions;
  const char *home;
};

TEST_F(placement_test, absolute_objects_cut_the_regions_they_overlap) {
  const cut_case cases[] = {
      // Strictly inside: split into a lower and an upper part.
      {0x40, "ui", {"BANK0l:32+32", "BANK0h:66+46", "BANK1:160+80"}, "BANK0l"},
      // At the low end: shortened from below; at the high end: from above.
      {0x20, "ui", {"BANK0:34+78", "BANK1:160+80"}, "BANK0"},
      {0x6F, "uc", {"BANK0:32+79", "BANK1:160+80"}, "BANK0"},
      // Covering a region wholly: the region goes.
      {0x9F, "[82]uc", {"BANK0:32+80"}, "ABS"},
      // A bit object by its byte.
      {0x30 * 8 + 3, "b", {"BANK0l:32+16", "BANK0h:49+63", "BANK1:160+80"}, "BANK0l"},
      // Outside every region: ABS.
      {0x190, "uc", {"BANK0:32+80", "BANK1:160+80"}, "ABS"},
  };
  for (const cut_case &c : cases) {
    all_regions.clear(), stack_regions.clear();
    bank("BANK0", 0, 0x20, 0x50);
    bank("BANK1", 1, 0xA0, 0x50);
    std::vector<cg_region *> before = all_regions;
    cg_symbol *s = absolute(c.type, c.address);
    cut_regions_around({s});
    EXPECT_EQ(names(all_regions), c.regions) << c.address;
    EXPECT_EQ(s->region ? s->region->name : "", c.home) << c.address;
    if (c.address == 0x40) check_split();
  }
}

void check_split() {
  cg_region *lower = find_region("BANK0l"), *upper = find_region("BANK0h");
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(lower->psects[PS_BSS]->name, "bssBANK0l");
  EXPECT_EQ(upper->psects[PS_BSS]->name, "bssBANK0h");
  EXPECT_EQ(upper->psects[PS_BSS]->region, upper);
  EXPECT_TRUE((lower->flags & RF_CUT) && (upper->flags & RF_CUT));
  // Each piece is a linker class of its own; the initial values stay in program memory.
  EXPECT_EQ(lower->psects[PS_BSS]->flags, "class=BANK0l,space=1");
  EXPECT_EQ(upper->psects[PS_CSTACK]->flags, "class=BANK0h,space=1");
  EXPECT_EQ(upper->psects[PS_NV]->flags, "class=BANK0h,space=1");
  EXPECT_EQ(upper->psects[PS_IDATA]->flags, "class=CODE,space=0,delta=2");
  EXPECT_TRUE((lower->flags & RF_PIECE) && (upper->flags & RF_PIECE));
  EXPECT_NE(std::find(stack_regions.begin(), stack_regions.end(), upper), stack_regions.end());
}

TEST_F(placement_test, a_const_absolute_object_goes_to_code) {
  bank("BANK0", 0, 0x20, 0x50);
  cg_symbol *s = absolute("DCuc", 0x40);
  cut_regions_around({s});
  EXPECT_EQ(s->region, region_code);
  EXPECT_EQ(all_regions.size(), 1u);
}

TEST_F(placement_test, heavier_variables_are_placed_first) {
  cg_region *b0 = bank("BANK0", 0, 0x20, 4), *b1 = bank("BANK1", 1, 0xA0, 0x50);
  cg_symbol *rare = var("ui", 1), *often = var("ui", 9), *volatile_one = var("Vui", 5);
  std::vector<cg_symbol *> changed;
  EXPECT_TRUE(place_symbols({{rare, false, false}, {often, false, false}, {volatile_one, false, false}}, changed));
  EXPECT_EQ(often->region, b0);
  EXPECT_EQ(volatile_one->region, b0);
  EXPECT_EQ(rare->region, b1);
  EXPECT_EQ(region_used_size(b0), 4u);
  EXPECT_GT(placement_weight(often, false), placement_weight(rare, false));
  EXPECT_EQ(placement_weight(absolute("ui", 0x30), false), 0u);
}

TEST_F(placement_test, objects_that_find_no_room_by_weight_are_packed_largest_first) {
  cg_region *b0 = bank("BANK0", 0, 0x20, 16), *b1 = bank("BANK1", 1, 0xA0, 16);
  // by weight the words go first into bank 0, and the second array finds no bank
  cg_symbol *l1 = var("ui", 50), *l2 = var("ui", 40), *a = var_array(14, "uc"), *b = var_array(14, "uc");
  std::vector<cg_symbol *> changed;
  EXPECT_TRUE(place_symbols({{l1, false, false}, {l2, false, false}, {a, false, false}, {b, false, false}}, changed));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  EXPECT_EQ(a->region, b0);
  EXPECT_EQ(b->region, b1);
  EXPECT_NE(l1->region, nullptr);
  EXPECT_NE(l2->region, nullptr);
  EXPECT_EQ(region_used_size(b0) + region_used_size(b1), 32u);
  EXPECT_EQ(changed.size(), 4u);
}

TEST_F(placement_test, packing_largest_first_stands_only_where_it_places_more) {
  bank("BANK0", 0, 0x20, 16), bank("BANK1", 1, 0xA0, 16);
  // by weight one object finds no bank, largest first two would: the weights' choice stands
  const uint32_t sizes[] = {6, 2, 8, 10, 12, 3}, refs[] = {600, 190, 700, 800, 900, 200};
  std::vector<placement_var> vars;
  for (size_t k = 0; k < 6; k++) vars.push_back({var_array(sizes[k], "uc", refs[k]), false, false});
  std::vector<cg_symbol *> changed;
  place_symbols(vars, changed);
  EXPECT_EQ(taken_messages(), std::vector<int>{1250});
  for (size_t k = 0; k < 6; k++) EXPECT_EQ(vars[k].symbol->region == nullptr, sizes[k] == 12) << sizes[k];
  EXPECT_EQ(changed.size(), 5u);
}

TEST_F(placement_test, room_kept_for_the_frames_stays_free_where_the_objects_fit_around_it) {
  cg_region *b0 = bank("BANK0", 0, 0x20, 16), *b1 = bank("BANK1", 1, 0xA0, 16);
  cg_symbol *heavy = var_array(6, "uc", 90), *light = var_array(8, "uc", 1);
  std::vector<cg_symbol *> changed;
  place_symbols({{heavy, false, false}, {light, false, false}}, changed);
  EXPECT_EQ(heavy->region, b0);
  EXPECT_EQ(light->region, b0);
  // 10 bytes of bank 0 and 8 of bank 1 for the frames: the larger array goes to bank 1,
  // the smaller one beside the frames' bytes in bank 0, each chosen afresh
  keep_room_for_frames({{b0, 10}, {b1, 8}});
  place_symbols({{heavy, false, false}, {light, false, false}}, changed);
  EXPECT_EQ(light->region, b1);
  EXPECT_EQ(heavy->region, b0);
  // an object that fits nowhere around that room still takes a bank
  cg_symbol *more = var_array(2, "uc", 1);
  place_symbols({{heavy, false, false}, {light, false, false}, {more, false, false}}, changed);
  EXPECT_NE(more->region, nullptr);
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  keep_room_for_frames({});
}

TEST_F(placement_test, bank_qualifiers_under_each_addrqual_mode) {
  struct row {
    int32_t mode;
    const char *region;  // of a bank1 variable that does not fit in bank 1
    std::vector<int> messages;
  };
  const row rows[] = {{0, "BANK0", {}}, {1, "BANK0", {}}, {2, "", {1250}}};
  for (const row &r : rows) {
    all_regions.clear(), stack_regions.clear();
    bank("BANK0", 0, 0x20, 0x50);
    bank("BANK1", 1, 0xA0, 2);
    addrqual_mode = r.mode;
    cg_symbol *s = var_array(4, "uc");  // bank1-qualified, 4 bytes
    s->type = qualify_type(s->type, Q_BANK1);
    std::vector<cg_symbol *> changed;
    place_symbols({{s, false, false}}, changed);
    EXPECT_EQ(s->region ? s->region->name : "", r.region) << r.mode;
    EXPECT_EQ(taken_messages(), r.messages) << r.mode;
  }
  // A bank1 variable that fits goes to bank 1 ahead of bank 0 when the qualifier counts.
  all_regions.clear(), stack_regions.clear();
  bank("BANK0", 0, 0x20, 0x50);
  cg_region *b1 = bank("BANK1", 1, 0xA0, 0x50);
  addrqual_mode = 1;
  cg_symbol *s = var("uc");
  s->type = qualify_type(s->type, Q_BANK1);
  std::vector<cg_symbol *> changed;
  place_symbols({{s, false, false}}, changed);
  EXPECT_EQ(s->region, b1);
}

TEST_F(placement_test, placement_settles_and_the_round_bound_holds) {
  bank("BANK0", 0, 0x20, 3);
  cg_symbol *a = var("ui", 3), *b = var("ui", 2), *big = var_array(200, "uc");
  EXPECT_EQ(place_until_stable({{a, false, false}, {b, false, false}, {big, false, false}}), 2);
  // each object that finds no region is named once, not once per round
  EXPECT_EQ(taken_messages(), (std::vector<int>{1250, 1250}));
  EXPECT_NE(a->region, nullptr);
  EXPECT_EQ(b->region, nullptr);
  EXPECT_EQ(big->region, nullptr);
}

TEST_F(placement_test, a_round_limit_reached_leaves_the_placement_unsettled) {
  bank("BANK0", 0, 0x20, 3);
  cg_symbol *a = var("ui", 3), *b = var("ui", 2);
  int saved_limit = placement_round_limit;
  placement_round_limit = 1;
  EXPECT_EQ(place_until_stable({{a, false, false}, {b, false, false}}), 0);
  placement_round_limit = saved_limit;
  EXPECT_EQ(taken_messages(), (std::vector<int>{1250}));
  EXPECT_NE(a->region, nullptr);
}

TEST_F(placement_test, an_absolute_object_outside_every_ram_region_is_reported) {
  // Special function registers at 0x80-0x9F, linear memory at 0x2000-0x209F.
  mem_space *saved = chip_spaces;
  mem_space data;
  data.number = 1;
  mem_class sfr, linear, common;
  sfr.name = "SFR1", linear.name = "BIGRAM", common.name = "COMMON";
  sfr.next = &linear;
  linear.next = &common;
  class_add_range(&common, CLASS_RANGES, 0x70, 0x7F, 0);
  data.classes = &sfr;
  class_add_range(&sfr, CLASS_RANGES, 0x80, 0x9F, 0);
  class_add_range(&linear, CLASS_RANGES, 0x2000, 0x209F, 0);
  chip_spaces = &data;
  struct row {
    uint32_t address;
    const char *type;
    std::vector<int> messages;
  };
  const row rows[] = {
      {0x30, "uc", {}},          // in a bank
      {0x85, "uc", {}},          // a special function register
      {0x2010, "[40]uc", {}},    // linear memory
      {0x1E0, "uc", {1262}},     // no memory the chip has
      {0x100, "[16]uc", {1262}}, // between the banks
      {0x20, "[80]uc", {}},      // covers its bank whole: still in RAM
      {0x1F2, "uc", {}},         // common memory seen from bank 3
      {0x272, "uc", {1262}},     // past the last bank
  };
  for (const row &r : rows) {
    all_regions.clear(), stack_regions.clear();
    bank("BANK0", 0, 0x20, 0x50);
    bank("BANK1", 1, 0xA0, 0x50);
    cut_regions_around({absolute(r.type, r.address)});
    EXPECT_EQ(taken_messages(), r.messages) << r.address;
  }
  chip_spaces = saved;
  class_free_ranges(&sfr);
  class_free_ranges(&linear);
  class_free_ranges(&common);
  data.classes = nullptr;
}

TEST_F(placement_test, an_absolute_object_larger_than_a_bank_lies_in_linear_memory) {
  std::vector<cg_region *> saved_linear = linear_regions;
  uint32_t saved_largest = largest_bank_region;
  chip_params.family = FAMILY_QEL14E;
  largest_bank_region = 0x50;
  cg_region linear;
  linear.name = "BIGRAM", linear.space = 1, linear.low = 0x2000, linear.size = 0x3F0, linear.flags = RF_ANY_SIZE;
  linear_regions = {&linear};
  struct row {
    uint32_t address;
    const char *type;
    uint32_t linear;  // its address afterwards
    std::vector<std::string> regions;
    std::vector<int> messages;
  };
  const row rows[] = {
      // by its banked address: bank 0 whole and the start of bank 1
      {0x20, "[120]uc", 0x2000, {"BANK1:200+40", "BANK2:288+80"}, {}},
      // by its linear address, from the middle of bank 1 into bank 2
      {0x2070, "[60]ui", 0x2070, {"BANK0:32+80", "BANK1:160+32", "BANK2:360+8"}, {}},
      // past the end of linear memory
      {0x2300, "[300]uc", 0x2300, {"BANK0:32+80", "BANK1:160+80", "BANK2:288+80"}, {1262}},
  };
  for (const row &r : rows) {
    all_regions.clear(), stack_regions.clear();
    bank("BANK0", 0, 0x20, 0x50);
    bank("BANK1", 1, 0xA0, 0x50);
    bank("BANK2", 2, 0x120, 0x50);
    cg_symbol *s = absolute(r.type, r.address);
    cut_regions_around({s});
    EXPECT_EQ(s->address, r.linear) << r.address;
    EXPECT_EQ(names(all_regions), r.regions) << r.address;
    EXPECT_EQ(s->region, r.messages.empty() ? &linear : region_abs) << r.address;
    EXPECT_EQ(taken_messages(), r.messages) << r.address;
  }
  linear_regions = saved_linear;
  largest_bank_region = saved_largest;
}

class nesting_test : public placement_test {
 protected:
  void SetUp() override {
    placement_test::SetUp();
    saved_data = region_data;
    region_data = new cg_region;
    region_data->name = "DATA";
    region_data->space = 1;
    region_data->size = 0x100;
  }
  void TearDown() override {
    delete region_data;
    region_data = saved_data;
    placement_test::TearDown();
  }
  cg_region *saved_data = nullptr;
};

std::string parent_of(const cg_region *r) { return r->parent ? r->parent->name : "-"; }

TEST_F(nesting_test, regions_nest_in_the_largest_region_that_holds_them) {
  cg_region *b0 = bank("BANK0", 0, 0x20, 0x50), *b1 = bank("BANK1", 1, 0xA0, 0x50);
  cg_region *common = bank("COMMON", -1, 0x70, 0x10);
  cg_region *inner = bank("INNER", 0, 0x30, 0x10);
  inner->preference = 7;
  cg_region *bits = region_new("BITBANK0", 1, nullptr, 1);
  bits->low = 0x20, bits->size = 0x50, bits->flags |= RF_BIT, bits->preference = 1;
  bit_regions.push_back(bits);
  cg_region *linear = region_new("BIGRAM", 8, nullptr, 1);
  linear->low = 0x20, linear->size = 0x200, linear->flags |= RF_ANY_SIZE, linear->preference = 4000;
  all_regions.push_back(region_data);
  nest_regions();
  EXPECT_EQ(parent_of(inner), "BANK0");
  EXPECT_EQ(parent_of(bits), "BANK0");  // a bit region nests in a byte region
  EXPECT_EQ(parent_of(b0), "DATA");
  EXPECT_EQ(parent_of(b1), "DATA");
  EXPECT_EQ(parent_of(common), "DATA");
  EXPECT_EQ(parent_of(linear), "DATA");  // linear memory holds no bank, and no bank holds it
  EXPECT_EQ(region_data->size, 0u);
  // Children first, then by preference; numbered from 1 in that order.
  std::vector<std::string> order;
  for (const cg_region *r : all_regions) order.push_back(r->name + ":" + std::to_string(r->preference));
  EXPECT_EQ(order, (std::vector<std::string>{"BITBANK0:1", "INNER:2", "COMMON:3", "BANK0:4", "BANK1:5",
                                             "BIGRAM:6", "DATA:7"}));
  EXPECT_EQ(b0->members, (std::vector<cg_region *>{bits, inner}));

  // What is placed in a nested region counts in every region around it.
  cg_symbol *a = var_array(8, "uc", 50), *b = var("b", 1);
  addrqual_mode = 0;
  std::vector<cg_symbol *> changed;
  place_symbols({{a, false, false}, {b, false, false}}, changed);
  EXPECT_EQ(a->region, inner);
  EXPECT_EQ(b->region, bits);
  EXPECT_EQ(inner->placed, 8u);
  EXPECT_EQ(b0->placed, 9u);
  EXPECT_EQ(region_data->placed, 9u);
  all_regions.erase(std::find(all_regions.begin(), all_regions.end(), region_data));
}

TEST_F(nesting_test, a_nested_region_takes_no_more_than_the_region_around_it_holds) {
  cg_region *b0 = bank("BANK0", 0, 0x20, 0x10), *inner = bank("INNER", 0, 0x20, 0x8);
  inner->preference = 0;
  cg_region *b1 = bank("BANK1", 1, 0xA0, 0x50);
  all_regions.push_back(region_data);
  nest_regions();
  ASSERT_EQ(inner->parent, b0);
  // Bank 0 is filled first (its own objects), then the inner region has room of its own
  // but none is left around it: the next object goes to bank 1.
  cg_symbol *fill = var_array(12, "uc", 40), *small = var_array(6, "uc", 10);
  std::vector<cg_symbol *> changed;
  place_symbols({{fill, false, false}, {small, false, false}}, changed);
  EXPECT_EQ(fill->region, b0);
  EXPECT_EQ(small->region, b1);
  EXPECT_LE(b0->placed, b0->size);
  // The other way round: what the inner region holds is not given again by bank 0.
  cg_symbol *fill2 = var_array(12, "uc", 40), *small2 = var_array(6, "uc", 400);
  changed.clear();
  place_symbols({{fill2, false, false}, {small2, false, false}}, changed);
  EXPECT_EQ(small2->region, inner);
  EXPECT_EQ(fill2->region, b1);
  EXPECT_LE(b0->placed, b0->size);
  all_regions.erase(std::find(all_regions.begin(), all_regions.end(), region_data));
}

}  // namespace
