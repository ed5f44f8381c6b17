/*
 * Tests the memory-map helpers: sorted lists of address ranges, and the spaces, classes and psects
 * built on them. A mem_space holds a chain of mem_class entries, and each class keeps range lists
 * indexed by CLASS_RANGES, CLASS_USED and CLASS_RESERVED plus a psect chain. The memory fixture
 * owns the space list and frees it at scope end. Class texts of the form NAME=low-high,... are
 * parsed into those lists, written back as linker options, queried for free space and used for
 * allocation. Error cases are checked by the message numbers they print and the exit status of a
 * child process.
 */
#include "lists.h"

#include "alert.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// "10-1E,30-3F": a range list in hexadecimal.
std::string text_of(const range_node *n) {
  std::string out;
  for (; n; n = n->next) {
    char buf[40];
    // Each node prints as LOW-HIGH in uppercase hex, with a comma before every node except the
    // first.
    snprintf(buf, sizeof buf, "%s%X-%X", out.empty() ? "" : ",", n->low, n->high);
    out += buf;
  }
  return out;
}

struct memory {
  mem_space *spaces = nullptr;
  ~memory() { space_list_free(spaces); }
  // find_space returns the space with that name, adding it to the list when none exists; the last
  // argument becomes the space's flag.
  mem_space *space(const char *name = "data", int32_t number = 1) { return find_space(&spaces, number, name, "Data space", 2); }
  // A class of the data space with the ranges of a class range text.
  mem_class *cls(const char *text, const char *space_name = "data") {
    // The class name is the text before the first '=', or the whole text when there is none.
    std::string name(text, strcspn(text, "="));
    mem_class *c = find_class(space(space_name), name.c_str());
    EXPECT_TRUE(parse_class_ranges(c, text)) << text;
    return c;
  }
};
}  // namespace

TEST(RangeList, OverlapsJoinAndMergeJoinsNeighbours) {
  range_node *list = nullptr;
  // range_update takes low, high, a piece size and a merge flag; with size 0 the span is one node,
  // and nodes stay sorted by address.
  range_update(&list, 0x10, 0x20, 0, false);
  range_update(&list, 0x15, 0x30, 0, false);
  EXPECT_EQ(text_of(list), "10-30");
  // 31 follows 30 directly, but without merge the new node stays separate.
  range_update(&list, 0x31, 0x40, 0, false);
  EXPECT_EQ(text_of(list), "10-30,31-40");
  range_update(&list, 0x12, 0x18, 0, true);  // already covered
  EXPECT_EQ(text_of(list), "10-30,31-40");
  range_update(&list, 0x80, 0x8F, 0, true);
  range_update(&list, 0x0, 0x1, 0, true);
  EXPECT_EQ(text_of(list), "0-1,10-30,31-40,80-8F");
  range_update(&list, 0x41, 0x7F, 0, true);  // touches 31-40 and 80-8F; grown, it touches 10-30
  EXPECT_EQ(text_of(list), "0-1,10-8F");
  range_update(&list, 0x5, 0x4, 0, true);  // empty: nothing
  EXPECT_EQ(text_of(list), "0-1,10-8F");
  range_update(&list, 0x20, 0x3F, 0x10, false);  // covered piece by piece
  EXPECT_EQ(text_of(list), "0-1,10-8F");
  // Filling 2-F with merge joins 0-1 on its left and 10-8F on its right, leaving one node.
  range_update(&list, 0x2, 0xF, 0, true);
  EXPECT_EQ(text_of(list), "0-8F");
  // Spans at the very top of the 32-bit range are added without wrapping, and the lower one then
  // joins the node above it.
  range_update(&list, 0xFFFFFFF0u, 0xFFFFFFFFu, 0, true);
  range_update(&list, 0xFFFFFFE0u, 0xFFFFFFEFu, 0, true);
  EXPECT_EQ(text_of(list), "0-8F,FFFFFFE0-FFFFFFFF");
  // The sum counts high-low+1 for each node: 0x90 for 0-8F plus 0x20 for the top block.
  EXPECT_EQ(range_list_free_size(list), 0x90u + 0x20u);
}

TEST(RangeList, PiecesStaySeparate) {
  range_node *list = nullptr;
  // A non-zero size cuts the span into pieces of that many addresses: 0x200 addresses in pieces of
  // 0x80 give four nodes.
  range_update(&list, 0x0, 0x1FF, 0x80, false);
  EXPECT_EQ(text_of(list), "0-7F,80-FF,100-17F,180-1FF");
  range_update(&list, 0x300, 0x30F, 0, false);
  range_update(&list, 0x310, 0x31F, 0, false);  // adjacent: joins only with merge
  EXPECT_EQ(text_of(list), "0-7F,80-FF,100-17F,180-1FF,300-30F,310-31F");
  range_update(&list, 0x320, 0x32F, 0, true);   // and then joins every neighbour it meets
  EXPECT_EQ(text_of(list), "0-7F,80-FF,100-17F,180-1FF,300-32F");
  range_list_free(list);
  list = nullptr;
  range_update(&list, 0x0, 0x8F, 0x40, false);
  EXPECT_EQ(text_of(list), "0-3F,40-7F,80-8F");  // the last piece is shorter
  range_update(&list, 0x30, 0x4F, 0, false);     // overlapping joins, whatever merge says
  EXPECT_EQ(text_of(list), "0-7F,80-8F");
  range_list_free(list);
}

TEST(RangeList, BrokenPreconditionsAreAssertions) {
  range_node *list = nullptr;
  // A high below low fails the size assertion, and a null list pointer fails the one on mrp; each
  // exits with status 1.
  EXPECT_EXIT(range_update(&list, 0x10, 0x0E, 0, false), testing::ExitedWithCode(1), "\\(long\\)size >= 0");
  EXPECT_EXIT(range_update(nullptr, 0, 1, 0, false), testing::ExitedWithCode(1), "mrp");
}

TEST(RangeList, IntersectMinusAndCopy) {
  range_node *a = nullptr, *b = nullptr;
  for (auto [lo, hi] : {std::pair{0x00u, 0x7Fu}, {0x80u, 0xFFu}, {0x200u, 0x2FFu}}) range_update(&a, lo, hi, 0, false);
  for (auto [lo, hi] : {std::pair{0x70u, 0x8Fu}, {0xF0u, 0x20Fu}, {0x280u, 0x280u}}) range_update(&b, lo, hi, 0, false);
  range_node *i = range_list_intersect(a, b);
  // Pieces are intersected node against node, so b's 70-8F yields 70-7F and 80-8F separately,
  // following a's nodes.
  EXPECT_EQ(text_of(i), "70-7F,80-8F,F0-FF,200-20F,280-280");
  range_node *m = range_list_minus(a, b);
  // The difference keeps what b leaves of each node of a: the single address 280 splits 200-2FF
  // into 210-27F and 281-2FF.
  EXPECT_EQ(text_of(m), "0-6F,90-EF,210-27F,281-2FF");
  range_node *c = range_list_copy(a);
  EXPECT_EQ(text_of(c), text_of(a));
  // The copy has its own nodes.
  EXPECT_NE(c, a);
  range_node *none = range_list_minus(b, b);
  // A list minus itself is empty, which comes back as a null list.
  EXPECT_EQ(none, nullptr);
  // The size counts addresses across the nodes: 0x80 + 0x80 + 0x100.
  EXPECT_EQ(range_list_size(a), 0x200u);
  for (range_node *l : {a, b, i, m, c}) range_list_free(l);
}

TEST(ClassRanges, TextFormsAreRead) {
  struct {
    const char *text, *ranges;
    uint32_t top, address;
  } cases[] = {
      {"RAM=20h-7Fh,0A0h-0EFh", "20-7F,A0-EF", 0, 0},
      {"BANK=0-7Fhx4", "0-7F,80-FF,100-17F,180-1FF", 0, 0},
      {"B=0-0Fh*2", "0-F,10-1F", 0, 0},
      {"B=0-0FhX3", "0-F,10-1F,20-2F", 0, 0},
      {"B=0-0Fhx1", "0-F", 0, 0},
      {"C=0x10-0X1F", "10-1F", 0, 0},
      {"D=17o-17q,20d-30D,100-255", "F-F,14-1E,64-FF", 0, 0},
      {"E=0-0FFh-10h", "0-FF", 0x10, 0},
      {"EE=0-0FFh/2100h", "0-FF", 0, 0x2100},
      {"F=0-0FFFFFFFFh", "0-FFFFFFFF", 0, 0},
      {"G=10-10", "A-A", 0, 0},
  };
  // Numbers take an h, o, q or d suffix or a 0x prefix, and are decimal without one, so 10-10 is
  // A-A. xN, XN or *N repeats a range N times, each copy right after the last. A trailing -n sets
  // top and /n sets address.
  for (auto &t : cases) {
    memory m;
    mem_class *c = m.cls(t.text);
    EXPECT_EQ(text_of(c->lists[CLASS_RANGES]), t.ranges) << t.text;
    EXPECT_EQ(c->top, t.top) << t.text;
    EXPECT_EQ(c->address, t.address) << t.text;
  }
}

TEST(ClassRanges, NumbersInEveryBase) {
  struct {
    const char *text;
    int fails;
    uint32_t value;
    const char *rest;
  } cases[] = {
      {"123", 0, 123, ""},         {"7Fh-", 0, 0x7F, "-"},   {"0x7f,", 0, 0x7F, ","},  {"17o", 0, 15, ""},
      {"17Q", 0, 15, ""},          {"12d", 0, 12, ""},       {"0ABCDEFh", 0, 0xABCDEF, ""},
      {"12x4", 0, 12, "x4"},       {"", 1, 0, ""},           {"h", 1, 0, ""},          {"1F", 1, 0, ""},
      {"8o", 1, 0, ""},            {"1Fd", 1, 0, ""},        {"4294967295", 0, 0xFFFFFFFFu, ""},
      {"4294967296", 1, 0, ""},    {"100000000h", 1, 0, ""}, {"0x", 0, 0, "x"},
  };
  // A non-zero result means failure; on success the pointer is left after the number. Hex needs an
  // h suffix or 0x prefix, and values above 32 bits fail. A bare "0x" reads as 0 and leaves "x".
  for (auto &t : cases) {
    const char *p = t.text;
    uint32_t v = 0;
    EXPECT_EQ(parse_range_number(&p, &v) != 0, t.fails != 0) << t.text;
    if (!t.fails) {
      EXPECT_EQ(v, t.value) << t.text;
      EXPECT_STREQ(p, t.rest) << t.text;
    }
  }
}

// Each malformed text reports its message and adds nothing of the faulty range; 442 stops
// the program (it is fatal in the message file).
TEST(ClassRanges, MalformedTextsAreReported) {
  struct {
    const char *text;
    int status;  // 1: stopped by a fatal message; 3: parse returned false
    const char *expected;
  } cases[] = {
      {"RAM 20h-7Fh", 1, "\\(442\\).*RAM 20h-7Fh"},
      {"RAM=", 1, "\\(442\\)"},
      {"RAM=20h-7Fh,", 1, "\\(442\\)"},
      {"RAM=1-2/zz", 1, "\\(442\\)"},
      {"RAM=zz-7Fh", 3, "\\(443\\).*RAM=zz-7Fh"},
      {"RAM=20h", 3, "\\(444\\)"},
      {"RAM=20h+7Fh", 3, "\\(444\\)"},
      {"RAM=20h-", 3, "\\(445\\)"},
      {"RAM=20h-1Fd", 3, "\\(445\\)"},
      {"RAM=7Fh-20h", 3, "\\(445\\)"},
      {"RAM=0-100000000h", 3, "\\(445\\)"},
      {"RAM=20h-7Fh-", 3, "\\(448\\)"},
      {"RAM=20h-7Fhx", 3, "\\(448\\)"},
      {"RAM=20h-7Fhx0", 3, "\\(448\\)"},
      {"RAM=0-7FFFFFFFhx3", 3, "\\(448\\)"},
      {"RAM=20h-7Fh;", 3, "\\(449\\).*\";\""},
      {"RAM=20h-7Fh/10h junk", 3, "\\(449\\).*\" junk\""},
  };
  // Each case runs in a child process; when no fatal message stops it, the child exits 3 if
  // parsing returned false and 2 if it succeeded, which no case expects.
  for (auto &t : cases) {
    EXPECT_EXIT(
        {
          memory m;
          mem_class *c = find_class(m.space(), "RAM");
          bool ok = parse_class_ranges(c, t.text);
          fprintf(stderr, "ranges %s\n", text_of(c->lists[CLASS_RANGES]).c_str());
          exit(ok ? 2 : 3);
        },
        testing::ExitedWithCode(t.status), t.expected)
        << t.text;
  }
}

TEST(ClassRanges, LinkerTextOfTheFreeRanges) {
  struct {
    const char *text;
    uint32_t used_low, used_high;  // marked used first when not equal
    const char *expected;
  } cases[] = {
      {"BANK=0-7Fhx4", 0, 0, "-ABANK=00h-07Fhx4"},
      {"RAM=20h-7Fh,0A0h-0EFh", 0x20, 0x2F, "-ARAM=030h-07Fh,0A0h-0EFh"},
      {"RAM=20h-7Fh,0A0h-0EFh", 0x20, 0x7F, "-ARAM=0A0h-0EFh"},
      {"X=0-0Fhx2,30h-3Fh", 0, 0, "-AX=00h-0Fhx2,030h-03Fh"},
      {"X=0-0Fh,10h-2Fh,30h-3Fh", 0, 0, "-AX=00h-0Fh,010h-02Fh,030h-03Fh"},  // adjacent, not one size
      {"X=0-0Fh,20h-2Fh", 0, 0, "-AX=00h-0Fh,020h-02Fh"},                   // one size, not adjacent
      {"E=0-0FFh-10h,100h-1FFh-10h", 0, 0, "-AE=00h-0Fh-0FFh,0100h-010Fh-01FFh"},  // no runs with "-n"
      {"EE=0-0FFh/2100h", 0, 0, "-AEE=00h-0FFh/02100h"},
      {"B=0-7Fhx2/1000h", 0, 0, "-AB=00h-07Fh/01000hx2"},
      {"B=0-7Fhx2,180h-1FFh/1000h", 0, 0, "-AB=00h-07Fh/01000hx2,0180h-01FFh/01180h"},
      {"R=0-0Fh", 0, 0xF, ""},
  };
  // The text lists the free part of each range, that is the ranges minus the used list, after the
  // prefix and name, with each number written in hex with a leading 0 and an h suffix. Pieces fold
  // back into xN only when they are both adjacent and of one size. With /1000h, the piece at 180h
  // is written /01180h, the class address plus the piece's low end. A fully used class gives an
  // empty text.
  for (auto &t : cases) {
    memory m;
    mem_class *c = m.cls(t.text);
    if (t.used_low != t.used_high) class_add_range(c, CLASS_USED, t.used_low, t.used_high, 0);
    EXPECT_EQ(class_range_text(c, "-A", c->name.c_str()), t.expected) << t.text;
  }
  memory m;
  // A class with no ranges gives an empty text as well.
  EXPECT_EQ(class_range_text(find_class(m.space(), "EMPTY"), "-A", "EMPTY"), "");
}

// Whatever the linker text of a class holds reads back into the same ranges.
TEST(ClassRanges, LinkerTextReadsBackToTheSameRanges) {
  for (const char *text : {"BANK=0-7Fhx4", "RAM=20h-7Fh,0A0h-0EFh,120h-16Fh", "X=0-0Fhx2,30h-3Fh,40h-4Fhx3",
                           "EE=0-0FFh/2100h", "F=0-0FFFFFFFFh"}) {
    memory m;
    mem_class *c = m.cls(text);
    mem_class *back = find_class(m.space("other", 9), c->name.c_str());
    // An empty prefix makes the text parse as NAME=..., and a class of the same name in another
    // space keeps the two lists apart.
    ASSERT_TRUE(parse_class_ranges(back, class_range_text(c, "", c->name.c_str()).c_str())) << text;
    EXPECT_EQ(text_of(back->lists[CLASS_RANGES]), text_of(c->lists[CLASS_RANGES])) << text;
    EXPECT_EQ(back->address, c->address) << text;
  }
}

TEST(ClassRanges, FreeSpaceQuestions) {
  memory m;
  mem_class *ram = m.cls("RAM=20h-7Fh,0A0h-0EFh");
  mem_class *common = m.cls("COMMON=70h-7Fh");
  // Free means in the class ranges and not in the used list: low and high are the ends of the free
  // addresses, and size is their count, 0x60 for 20-7F plus 0x50 for A0-EF.
  EXPECT_EQ(class_free_low(ram), 0x20u);
  EXPECT_EQ(class_free_high(ram), 0xEFu);
  EXPECT_EQ(class_free_size(ram), 0x60u + 0x50u);
  class_add_range(ram, CLASS_USED, 0x20, 0x2F, 0);
  class_add_range(ram, CLASS_USED, 0xE0, 0xEF, 0);
  class_add_range(ram, CLASS_RESERVED, 0x30, 0x3F, 0);  // reserved still counts as free here
  EXPECT_EQ(class_free_low(ram), 0x30u);
  EXPECT_EQ(class_free_high(ram), 0xDFu);
  EXPECT_EQ(class_free_size(ram), 0x50u + 0x40u);
  // The space total adds each class's free size, RAM's 0x90 and COMMON's 0x10, even though
  // COMMON's addresses lie inside RAM's.
  EXPECT_EQ(space_free_size(m.space()), 0x90u + 0x10u);
  EXPECT_EQ(space_free_size(nullptr), 0u);
  // A range is free only if it lies wholly inside one free block: 2F is used, and 70-A0 crosses
  // the gap after 7F.
  EXPECT_TRUE(class_range_is_free({0x30, 0x7F}, ram));
  EXPECT_FALSE(class_range_is_free({0x2F, 0x40}, ram));
  EXPECT_FALSE(class_range_is_free({0x70, 0xA0}, ram));  // two blocks
  EXPECT_EQ(class_range_high(ram), 0xEFu);

  class_add_range(common, CLASS_USED, 0x70, 0x7F, 0);
  // With nothing free, the low end is the all-ones value and the high end is 0.
  EXPECT_EQ(class_free_low(common), 0xFFFFFFFFu);
  EXPECT_EQ(class_free_high(common), 0u);
  EXPECT_EQ(class_free_size(common), 0u);

  EXPECT_TRUE(class_has_address(0x25, ram));  // used addresses still lie in the class
  EXPECT_FALSE(class_has_address(0x80, ram));
  mem_class *code = m.cls("CODE=0-7FFh", "code");
  // The code space is renumbered to 0 so it can be picked by number: -1 searches every space, and
  // another number searches only the space with that number.
  m.space("code")->number = 0;
  EXPECT_TRUE(space_has_address(0x75, m.space()));
  EXPECT_TRUE(spaces_have_address(0x400, m.spaces, -1));
  EXPECT_TRUE(spaces_have_address(0x400, m.spaces, 0));
  EXPECT_FALSE(spaces_have_address(0x400, m.spaces, 1));
  EXPECT_TRUE(class_has_address(0, code));
}

TEST(ClassRanges, LargestFreeBlockLeavesOutUsedAndReserved) {
  memory m;
  mem_class *c = m.cls("RAM=0-0Fh,20h-3Fh,50h-6Fh,80h-83h");
  EXPECT_EQ(class_largest_free(c), (address_range{0x20, 0x3F}));  // the first of two equal ones
  // A null name writes the class's own name after the prefix, in the same form as the linker text.
  EXPECT_EQ(class_largest_free(c, "", nullptr), "RAM=020h-03Fh");
  // Reserved addresses are left out too, so 20-3F shrinks to 22-3F and 50-6F becomes the largest.
  class_add_range(c, CLASS_RESERVED, 0x20, 0x21, 0);
  EXPECT_EQ(class_largest_free(c), (address_range{0x50, 0x6F}));
  class_add_range(c, CLASS_USED, 0x50, 0x6F, 0);
  EXPECT_EQ(class_largest_free(c, "-PMS", "BANK"), "-PMSBANK=022h-03Fh");
  class_add_range(c, CLASS_USED, 0, 0xFF, 0);
  // When no address is free, the range form gives nullopt and the text form gives an empty string.
  EXPECT_EQ(class_largest_free(c), std::nullopt);
  EXPECT_EQ(class_largest_free(c, "", nullptr), "");
}

TEST(ClassRanges, AllocationTakesTheFirstFittingBlock) {
  memory m;
  mem_class *ram = m.cls("RAM=0-7,20h-3Fh,40h-4Fh");
  mem_class *bank = m.cls("BANK0=0-0FFh");
  // 16 addresses: block 40-4F fits exactly and wins over the larger 20-3F.
  EXPECT_EQ(class_allocate(m.space(), ram, 16, 3, false), (address_range{0x40, 0x4F}));
  EXPECT_EQ(class_allocate(m.space(), ram, 17, 3, false), (address_range{0x20, 0x3F}));  // mode 3: whole block
  // Neither mode-3 call marked any address used.
  EXPECT_EQ(text_of(ram->lists[CLASS_USED]), "");
  // Mode 1 takes the first block that fits, here 20-3F although 40-4F is tighter; with the last
  // argument true it takes the high end of the block instead.
  EXPECT_EQ(class_allocate(m.space(), ram, 12, 1, false), (address_range{0x20, 0x2B}));
  EXPECT_EQ(class_allocate(m.space(), ram, 12, 1, true), (address_range{0x34, 0x3F}));  // top of 2C-3F
  // Mode 1 marks every class of the space.
  EXPECT_EQ(text_of(ram->lists[CLASS_USED]), "20-2B,34-3F");
  EXPECT_EQ(text_of(bank->lists[CLASS_USED]), "20-2B,34-3F");
  // With a null space the class's own space is used, and mode 2 records the block as reserved,
  // which bank's list shows.
  EXPECT_EQ(class_allocate_low(nullptr, ram, 8, 2), (address_range{0, 7}));  // the class's own space
  EXPECT_EQ(text_of(bank->lists[CLASS_RESERVED]), "0-7");
  // 0-7 is now reserved, so 8 addresses come from 2C-33, the gap left between the two mode-1
  // blocks.
  EXPECT_EQ(class_allocate(m.space(), ram, 8, 1, false), (address_range{0x2C, 0x33}));  // reserved is not free
  EXPECT_EQ(class_allocate(m.space(), ram, 100, 1, false), std::nullopt);
  // A request larger than every block, or of size 0, gives nullopt.
  EXPECT_EQ(class_allocate(m.space(), ram, 0, 1, false), std::nullopt);

  // Committing adds each reserved list to the used list and empties it; bank's used pieces then
  // read 0-7 and 20-3F.
  space_commit_reserved(m.space());
  EXPECT_EQ(text_of(bank->lists[CLASS_USED]), "0-7,20-3F");
  EXPECT_EQ(ram->lists[CLASS_RESERVED], nullptr);
  class_add_range(ram, CLASS_RESERVED, 0x34, 0x35, 0);
  // Dropping empties the reserved lists without marking anything used.
  space_drop_reserved(m.space());
  EXPECT_EQ(ram->lists[CLASS_RESERVED], nullptr);
  EXPECT_EQ(text_of(ram->lists[CLASS_USED]), "0-7,20-3F");

  // With mode 4 the call reports message 1314 naming the 4 and leaves have_errors true instead of
  // exiting, so the child exits 3.
  EXPECT_EXIT(
      {
        class_allocate(m.space(), ram, 4, 4, false);
        exit(have_errors() ? 3 : 0);
      },
      testing::ExitedWithCode(3), "\\(1314\\).*4");
}

TEST(ClassRanges, EightAndThirtyTwoBlocks) {
  memory m;
  mem_class *c = m.cls("RAM=0-7,20h-3Fh");
  // Mode 3 returns the whole fitting block, while mode 2 returns just 16 addresses of it and
  // reserves them; once the reservation is dropped, the high-end request gets 30-3F.
  EXPECT_EQ(class_allocate(m.space(), c, 16, 3, false), (address_range{0x20, 0x3F}));
  EXPECT_EQ(class_allocate(m.space(), c, 16, 2, false), (address_range{0x20, 0x2F}));
  space_drop_reserved(m.space());
  EXPECT_EQ(class_allocate(m.space(), c, 16, 2, true), (address_range{0x30, 0x3F}));
}

TEST(ClassRanges, RepeatedRangesUpToTheTopOfTheClass) {
  memory m;
  mem_class *ram = m.cls("RAM=0-1FFh");
  // The range is added and then again each step higher, while a copy still ends within the class:
  // 70-7F every 0x80 up to 1FF gives four copies.
  class_add_range_repeat(ram, CLASS_USED, 0x70, 0x7F, 0x80);
  EXPECT_EQ(text_of(ram->lists[CLASS_USED]), "70-7F,F0-FF,170-17F,1F0-1FF");
  class_add_range_repeat(ram, CLASS_RESERVED, 0x10, 0x11, 0);  // a step of 0 adds once
  EXPECT_EQ(text_of(ram->lists[CLASS_RESERVED]), "10-11");
  class_add_range_repeat(ram, CLASS_RANGES, 0x100, 0x2FF, 0x100);  // extending the class itself ends
  EXPECT_EQ(text_of(ram->lists[CLASS_RANGES]), "0-2FF");
  mem_class *fresh = find_class(m.space(), "NEW");
  // A class with no ranges yet gets only the first copy.
  class_add_range_repeat(fresh, CLASS_RANGES, 0x10, 0x1F, 0x20);
  EXPECT_EQ(text_of(fresh->lists[CLASS_RANGES]), "10-1F");
}

TEST(ClassRanges, BankSpaceIntersectsTheClass) {
  memory m;
  mem_class *ram = m.cls("RAM=20h-7Fh,0A0h-0EFh,120h-16Fh");
  class_add_range(ram, CLASS_USED, 0xA0, 0xAF, 0);
  // The text covers the free part of the class inside the window. In 80-FF the class has A0-EF,
  // and A0-AF is used, which leaves B0-EF. A window holding no class addresses gives an empty
  // text.
  EXPECT_EQ(make_bank_space(ram, "-A", "BANK1", 0x80, 0xFF), "-ABANK1=0B0h-0EFh");
  EXPECT_EQ(make_bank_space(ram, "-A", "BANK3", 0x180, 0x1FF), "");
  // The class keeps its own lists.
  EXPECT_EQ(text_of(ram->lists[CLASS_USED]), "A0-AF");

  mem_class *a = m.cls("A=0-0FFh"), *b = m.cls("B=80h-17Fh"), *none = find_class(m.space(), "NONE");
  class_add_range(b, CLASS_USED, 0x90, 0x91, 0);
  // Intersecting with a class that has no ranges leaves a's ranges unchanged.
  class_intersect_ranges(a, none, true);
  EXPECT_EQ(text_of(a->lists[CLASS_RANGES]), "0-FF");
  // The last argument decides whether the other class's used list comes across; it arrives as a
  // list of its own.
  class_intersect_ranges(a, b, false);
  EXPECT_EQ(text_of(a->lists[CLASS_RANGES]), "80-FF");
  EXPECT_EQ(a->lists[CLASS_USED], nullptr);
  class_intersect_ranges(a, b, true);
  EXPECT_EQ(text_of(a->lists[CLASS_USED]), "90-91");
  EXPECT_NE(a->lists[CLASS_USED], b->lists[CLASS_USED]);
}

TEST(ClassRanges, BoundsAsAssemblerLines) {
  memory m;
  mem_class *c = m.cls("RAM=20h-7Fh,0A0h-0EFh");
  testing::internal::CaptureStdout();
  // Range number i gets a global __L symbol equal to its low address and an __H symbol equal to
  // its high address plus one, both in decimal, so 7F is written as 128.
  emit_class_bounds(c->lists[CLASS_RANGES], "RAM");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\tGLOBAL\t__LRAM0\n__LRAM0\tEQU\t32\n\tGLOBAL\t__HRAM0\n__HRAM0\tEQU\t128\n"
            "\tGLOBAL\t__LRAM1\n__LRAM1\tEQU\t160\n\tGLOBAL\t__HRAM1\n__HRAM1\tEQU\t240\n");
}

TEST(Spaces, FindByNameAndChangeTheList) {
  memory m;
  mem_space *code = find_space(&m.spaces, 0, "code", "Program space", 3);
  mem_space *data = find_space(&m.spaces, 1, "data", "Data space", 2);
  mem_space *ee = find_space(&m.spaces, 2, "eedata", "EEPROM space");
  // An existing name is returned as found; the new number and description are ignored.
  EXPECT_EQ(find_space(&m.spaces, 7, "code", "x"), code);
  EXPECT_EQ(find_space(&m.spaces, 7, "eedata", "x"), ee);  // the last one too
  EXPECT_EQ(ee->description, "EEPROM space");
  EXPECT_EQ(data->flag, 2);
  // Space names match regardless of case, while class names do not.
  EXPECT_EQ(space_by_name(m.spaces, "DATA"), data);
  EXPECT_EQ(space_by_name(m.spaces, "bss"), nullptr);

  // The first extra argument is the class flag; finding an existing class later with another flag
  // leaves its flag as it was.
  mem_class *bank0 = find_class(data, "BANK0", 0, 0, 0);
  mem_class *bank1 = find_class(data, "BANK1");
  mem_class *codec = find_class(code, "CODE", 0x100, 0, 0);
  EXPECT_EQ(find_class(data, "BANK1", 5), bank1);
  EXPECT_EQ(bank1->flag, 0u);
  EXPECT_EQ(codec->flag, 0x100u);
  EXPECT_EQ(codec->kind, 3);  // the space's memory kind
  EXPECT_EQ(bank1->space, data);
  EXPECT_EQ(find_class_in_spaces(m.spaces, "BANK1"), bank1);
  EXPECT_EQ(find_class_in_spaces(m.spaces, "bank1"), nullptr);

  // Unlinking only takes the class out of the chain, so it still has to be freed.
  space_unlink_class(data, bank0);
  EXPECT_EQ(data->classes, bank1);
  EXPECT_EQ(find_class_in_spaces(m.spaces, "BANK0"), nullptr);
  class_list_free(bank0);

  class_add_range(bank1, CLASS_RANGES, 0x80, 0xFF, 0);
  class_add_range(bank1, CLASS_USED, 0x80, 0x8F, 0);
  // Every list of each class is emptied, but the classes themselves stay in the space.
  space_clear_ranges(data);
  EXPECT_EQ(bank1->lists[CLASS_RANGES], nullptr);
  EXPECT_EQ(bank1->lists[CLASS_USED], nullptr);
  EXPECT_TRUE(data->cleared);

  mem_space *other = nullptr;
  mem_space *fresh = find_space(&other, 1, "data2", "New data", 2);
  space_replace(&m.spaces, data, fresh);  // data is freed; its classes are the caller's
  class_list_free(bank1);
  EXPECT_EQ(code->next, fresh);
  EXPECT_EQ(fresh->next, ee);
  // The rest keep their order; the removed space's classes are left to the caller.
  space_remove(&m.spaces, ee);
  EXPECT_EQ(fresh->next, nullptr);
  class_list_free(code->classes);  // a removed space leaves its classes to the caller
  space_remove(&m.spaces, code);
  EXPECT_EQ(m.spaces, fresh);
}

TEST(Spaces, CopiesShareNothing) {
  memory m;
  mem_class *ram = m.cls("RAM=20h-7Fh");
  class_add_range(ram, CLASS_USED, 0x20, 0x2F, 0);
  class_add_range(ram, CLASS_RESERVED, 0x30, 0x3F, 0);
  class_add_psect(ram, "bss", 2, "RAM variables", 0, 0, 0);
  // The class copy gets new range lists but keeps the same space pointer.
  mem_class *alone = class_list_copy(ram);
  EXPECT_EQ(alone->space, ram->space);
  EXPECT_EQ(text_of(alone->lists[CLASS_USED]), "20-2F");
  EXPECT_NE(alone->lists[CLASS_USED], ram->lists[CLASS_USED]);
  class_list_free(alone);
  // The whole tree is copied, with each copied class pointing at its copied space; the changes
  // made to the copy below leave the original untouched.
  mem_space *copy = space_list_copy(m.spaces);
  mem_class *cram = copy->classes;
  EXPECT_EQ(cram->name, "RAM");
  EXPECT_EQ(cram->space, copy);
  EXPECT_EQ(text_of(cram->lists[CLASS_RESERVED]), "30-3F");
  EXPECT_EQ(class_find_psect(cram, "bss")->description, "RAM variables");
  class_add_range(cram, CLASS_USED, 0x40, 0x4F, 0);
  space_drop_reserved(copy);
  class_add_psect(cram, "data", 2, "RAM initialized data", 0, 0, 0);
  EXPECT_EQ(text_of(ram->lists[CLASS_USED]), "20-2F");
  EXPECT_EQ(text_of(ram->lists[CLASS_RESERVED]), "30-3F");
  EXPECT_EQ(class_find_psect(ram, "data"), nullptr);
  space_list_free(copy);
}

TEST(Psects, DescriptionsAreAddedAndUpdated) {
  memory m;
  mem_class *c = find_class(m.space(), "CODE");
  class_add_psect(c, "text", 3, "Program and library code", 0, 0, 0);
  class_add_psect(c, "maintext", 3, "Program code for main() function", 0, 0, 0);
  class_add_psect(c, "intsave", 2, "Registers saved on interrupt", 0, 0, 0);
  // The linker's map: a size arrives for a described psect, which is updated in place.
  class_add_psect(c, "text", 0, nullptr, 0x100, 0x100, 0x40);
  psect_entry *text = class_find_psect(c, "text");
  EXPECT_EQ(text->kind, 3);
  EXPECT_EQ(text->description, "Program and library code");
  EXPECT_EQ(text->size, 0x40u);
  EXPECT_EQ(text->link, 0x100u);
  // A second sized entry of one name is a new entry right after the first.
  class_add_psect(c, "text", 3, nullptr, 0x20, 0x20, 0x10);
  EXPECT_EQ(text->next->name, "text");
  EXPECT_EQ(text->next->size, 0x10u);
  EXPECT_EQ(text->next->description, "Program and library code");
  EXPECT_EQ(text->next->next->name, "maintext");
  // A family: trailing digits are cut unless an underscore stands before them.
  class_add_psect(c, "text12", 0, nullptr, 0, 0, 2);
  // text12 has no entry of its own name, so it takes the description of the family text.
  EXPECT_EQ(class_find_psect(c, "text12")->description, "Program and library code");
  class_add_psect(c, "intsave_1", 2, nullptr, 0, 0, 0);
  // intsave_1 keeps its digits, so no family matches and its description stays empty.
  EXPECT_EQ(class_find_psect(c, "intsave_1")->description, "");
  EXPECT_STREQ(psect_family_description(c->psects, "maintext7"), "Program code for main() function");
  EXPECT_EQ(psect_family_description(c->psects, "bss0"), nullptr);
  // Without a size, an entry keeps its numbers; its kind is set only while it is 0.
  class_add_psect(c, "text12", 1, "Odd code", 5, 5, 0);
  psect_entry *t12 = class_find_psect(c, "text12");
  EXPECT_EQ(t12->kind, 1);
  EXPECT_EQ(t12->description, "Odd code");
  EXPECT_EQ(t12->size, 2u);
  EXPECT_EQ(t12->link, 0u);
  class_add_psect(c, "text12", 2, nullptr, 0, 0, 0);
  EXPECT_EQ(t12->kind, 1);

  EXPECT_EQ(class_psect_kind(c, "maintext_x"), 3);
  EXPECT_EQ(class_psect_kind(c, "intsave_1"), 2);
  // A name with no entry and no family gives kind 0.
  EXPECT_EQ(class_psect_kind(c, "bss"), 0);
  // The sizes of all entries add up: 0x40 and 0x10 for the two text entries and 2 for text12.
  EXPECT_EQ(class_psect_total(c), 0x40u + 0x10u + 2u);

  // Entries are ordered by link address, and those with equal links keep their list order: the
  // four at 0 stay as they were, then text at 0x20 before text at 0x100.
  class_sort_psects(c);
  std::string order;
  for (psect_entry *p = c->psects; p; p = p->next) order += p->name + "@" + std::to_string(p->link) + " ";
  EXPECT_EQ(order, "maintext@0 intsave@0 text12@0 intsave_1@0 text@32 text@256 ");
}

TEST(Psects, PercentOf) {
  EXPECT_DOUBLE_EQ(percent_of(1, 4), 25.0);
  // A zero total gives 0 rather than a division by zero.
  EXPECT_DOUBLE_EQ(percent_of(5, 0), 0.0);
  EXPECT_DOUBLE_EQ(percent_of(0x30, 0x30), 100.0);
}
