// Unit tests of the class ranges, the cutting of ranges, placement into ranges and the
// relocation expression evaluator.
#include <gtest/gtest.h>

#include "options.h"
#include "placement.h"
#include "psect.h"
#include "reloc.h"
#include "symtab.h"

namespace {

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    forget_psects();
    opt = link_options();
    symtab = symbol_table_state();
    symtab_init();
    placement = placement_state();
    enter_abs_psect();
  }
  std::vector<class_range> ranges_of(const char *cls) { return psect_of(global_find(cls, NS_CLASS))->ranges; }
  link_psect *psect(const char *name, const char *cls, uint32_t size, uint32_t delta = 1) {
    link_psect *p = psect_of(link_lookup_symbol(name, NS_PSECT | LS_GLOBAL));
    p->cls = link_lookup_symbol(cls, NS_CLASS);
    p->size = size, p->delta = delta;
    return p;
  }
};

struct range_text {
  uint32_t link, size, load, extension;
};

void expect_ranges(const std::vector<class_range> &got, std::vector<range_text> want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(got[i].link, want[i].link) << i;
    EXPECT_EQ(got[i].size, want[i].size) << i;
    EXPECT_EQ(got[i].load, want[i].load) << i;
    EXPECT_EQ(got[i].extension, want[i].extension) << i;
  }
}

TEST_F(Placement, ClassRangeOptions) {
  opt.class_ranges = {"CODE=0-7FFh*4", "BANK=0-1Fh/100h*2", "TOPPED=0-0FFh-1FFh", "MIXED=10h-1Fh,0x40-4Fhx2"};
  enter_class_options();
  expect_ranges(ranges_of("CODE"), {{0, 0x800, 0, 0}, {0x800, 0x800, 0x800, 0}, {0x1000, 0x800, 0x1000, 0},
                                    {0x1800, 0x800, 0x1800, 0}});
  // With a load address only the load address moves from one range to the next.
  expect_ranges(ranges_of("BANK"), {{0, 0x20, 0x100, 0}, {0, 0x20, 0x120, 0}});
  expect_ranges(ranges_of("TOPPED"), {{0, 0x100, 0, 0x100}});
  expect_ranges(ranges_of("MIXED"), {{0x10, 0x10, 0x10, 0}, {0x40, 0x10, 0x40, 0}, {0x50, 0x10, 0x50, 0}});
  EXPECT_EQ(placement.classes.size(), 4u);
}

TEST_F(Placement, CuttingRanges) {
  link_symbol *cls = link_lookup_symbol("C", NS_CLASS);
  auto list = [&] { return std::vector<class_range>{{0x100, 0x100, 0x100, 0x10, cls, 0}}; };
  struct {
    uint32_t low, high;
    std::vector<range_text> left;
  } cases[] = {
      {0x180, 0x190, {{0x190, 0x70, 0x190, 0x10}, {0x100, 0x80, 0x100, 0}}},  // inside: split, upper first
      {0x0F0, 0x110, {{0x110, 0xF0, 0x110, 0x10}}},                           // over the start
      {0x1F0, 0x300, {{0x100, 0xF0, 0x100, 0}}},                              // over the end: no extension
      {0x208, 0x300, {{0x100, 0x100, 0x100, 8}}},                             // in the extension only
      {0x100, 0x200, {{0x200, 0, 0x200, 0}}},                                 // the whole range: left at its end
      {0x300, 0x400, {{0x100, 0x100, 0x100, 0x10}}},                          // elsewhere
  };
  for (const auto &c : cases) {
    std::vector<class_range> l = list();
    cut_addresses(l, 0, c.low, c.high);
    expect_ranges(l, c.left);
  }
}

TEST_F(Placement, BottomTopAndBoundaries) {
  link_symbol *code = link_lookup_symbol("CODE", NS_CLASS);
  std::vector<class_range> list = {{0x10, 0x40, 0x10, 0, code, 0}};
  // From the bottom, a 20h boundary moves the psect up to 20h; units are addresses
  // times the delta.
  link_psect *a = psect("a", "CODE", 8, 2);
  a->boundary = 0x20;
  ASSERT_TRUE(place_psect(a, code, list, 0, -1, false, 0));
  EXPECT_EQ(a->link, 0x40u);
  EXPECT_EQ(a->load, 0x40u);
  // From the top when forced: it ends at the range's end.
  link_psect *b = psect("b", "CODE", 6, 2);
  ASSERT_TRUE(place_psect(b, code, list, 0, -1, true, 0));
  EXPECT_EQ(b->load, 2 * (0x50u - 3));
  // A bit psect: 12 bits take two addresses; its link address counts bits. Cutting a out
  // of 10h-4Fh left 24h-4Fh in front of 10h-1Fh, so the bits go to 24h.
  link_psect *bits = psect("bits", "CODE", 12);
  bits->scale = 8;
  ASSERT_TRUE(place_psect(bits, code, list, 0, -1, false, 0));
  EXPECT_EQ(bits->load, 0x24u);
  EXPECT_EQ(bits->link, 0x120u);
  // What is left: 26h-4Ch and 10h-1Fh: nothing holds 30h addresses.
  link_psect *big = psect("big", "CODE", 0x60, 2);
  uint32_t largest = 0;
  EXPECT_FALSE(place_psect(big, code, list, 0, -1, false, 0, &largest));
  EXPECT_EQ(largest, 0x27u);
  EXPECT_EQ(big->state, PLACE_NONE);
}

TEST_F(Placement, PsectsWithoutLengthAlwaysPlace) {
  link_symbol *cls = link_lookup_symbol("COMMON", NS_CLASS);
  std::vector<class_range> list = {{0x70, 0x10, 0x70, 0, cls, 0}, {0x90, 4, 0x90, 0, cls, 0}};
  // 70h-7Fh filled exactly: the range is used up and stays at its end.
  link_psect *fill = psect("fill", "COMMON", 0x10);
  ASSERT_TRUE(place_psect(fill, cls, list, 0, -1, false, 0));
  EXPECT_EQ(fill->load, 0x70u);
  EXPECT_EQ(list[0].size, 0u);
  EXPECT_EQ(list[0].load, 0x80u);
  // A psect without length goes where there is room still, before a used-up range...
  link_psect *empty = psect("empty", "COMMON", 0);
  ASSERT_TRUE(place_psect(empty, cls, list, 0, -1, false, 0));
  EXPECT_EQ(empty->load, 0x90u);
  // ...and when the class is full, to the end of a used-up range; a byte more does not fit.
  link_psect *rest = psect("rest", "COMMON", 4);
  ASSERT_TRUE(place_psect(rest, cls, list, 0, -1, false, 0));
  link_psect *more = psect("more", "COMMON", 1);
  uint32_t largest = 0;
  EXPECT_FALSE(place_psect(more, cls, list, 0, -1, false, 0, &largest));
  EXPECT_EQ(largest, 0u);
  link_psect *last = psect("last", "COMMON", 0);
  ASSERT_TRUE(place_psect(last, cls, list, 0, -1, false, 0));
  EXPECT_EQ(last->load, 0x80u);
}

TEST_F(Placement, ChainedPsectsShareTheHeadsPage) {
  link_symbol *code = link_lookup_symbol("CODE", NS_CLASS);
  std::vector<class_range> list = {{8, 8, 8, 0, code, 0}, {0x10, 0x10, 0x10, 0, code, 0}};
  link_psect *head = psect("head", "CODE", 4);
  link_psect *member = psect("member", "CODE", 6);
  head->max_size = 0x10;  // the page
  head->chain.push_back(member->sym);
  // At 8h the member finds no room beside the head in the page 0-Fh: the chain is undone
  // and both go to the next page.
  ASSERT_TRUE(place_psect(head, code, list, 0, -1, false, 0));
  EXPECT_EQ(head->load, 0x10u);
  EXPECT_EQ(member->load, 0x14u);
  EXPECT_EQ(head->state, PLACE_DONE);
  EXPECT_EQ(member->state, PLACE_DONE);
}

TEST_F(Placement, OfTwoTheSameLengthTheBoundPsectGoesFirst) {
  // A constant table that must start on 20h and initial data of the same length, in a
  // class of one range from 20h: placed in psect order, the data would take 20h and the
  // table would find no start.
  opt.class_ranges = {"ENTRY=20h-2Fh"};
  enter_class_options();
  link_psect *data = psect("idata", "ENTRY", 2);
  link_psect *table = psect("strings", "ENTRY", 2);
  table->boundary = 0x20;
  place_psects();
  EXPECT_EQ(table->load, 0x20u);
  EXPECT_EQ(data->load, 0x22u);
  EXPECT_FALSE(table->sym->state & ST_TOO_BIG);
  EXPECT_FALSE(data->sym->state & ST_TOO_BIG);
}

std::vector<uint8_t> expr(std::initializer_list<uint32_t> items) {
  std::vector<uint8_t> e;
  for (uint32_t i : items) {
    if (i >= 0x100) {  // a constant
      e.push_back(EXPR_CONST);
      uint32_t v = i - 0x100;
      for (int b = 0; b < 4; b++) e.push_back(static_cast<uint8_t>(v >> (8 * b)));
    } else {
      e.push_back(static_cast<uint8_t>(i));
    }
  }
  e.push_back(EXPR_END);
  return e;
}
constexpr uint32_t C(uint32_t v) { return v + 0x100; }  // constants above FFFFFEFFh are not needed

TEST_F(Placement, ExpressionOperators) {
  struct {
    std::vector<uint8_t> e;
    uint32_t result;
  } cases[] = {
      {expr({C(0x3FC00), EXPR_PACK}), 0xBFF},          // even count of trailing zeros
      {expr({C(0x1FE00), EXPR_PACK}), 0xCFF},          // odd: shifted once more, all ones
      {expr({C(0x7F), EXPR_PACK}), 0x7F},              // below 256
      {expr({C(0x301), EXPR_PACK}), 0xFFFF},           // bits outside FFh << z
      {expr({C(33), C(1), EXPR_SHL}), 0},              // a shift of 32 or more
      {expr({C(4), C(0x80), EXPR_SHR}), 0x8},
      {expr({C(0x10004), C(0x70), EXPR_BITFIELD}), 0x5},  // 70h >> 4, bit 1 cleared
      {expr({C(5), C(3), EXPR_SUB}), 0xFFFFFFFE},      // left is the top of the stack
      {expr({C(3), EXPR_NEG, EXPR_ABS}), 3},
      {expr({C(1), C(0x80), EXPR_NEG, EXPR_ASR}), 0xFFFFFFC0},
      {expr({C(7), C(100), EXPR_MOD}), 2},
  };
  for (const auto &c : cases) {
    uint32_t v = 0;
    ASSERT_TRUE(eval_expression(c.e, 0x34, 0, v));
    EXPECT_EQ(v, c.result);
  }
  uint32_t v = 0;
  EXPECT_FALSE(eval_expression(expr({C(0), C(4), EXPR_DIV}), 0x34, 0, v));  // reported, not computed
  EXPECT_FALSE(eval_expression(expr({C(1), EXPR_ADD}), 0x34, 0, v));         // short of operands
}

}  // namespace
