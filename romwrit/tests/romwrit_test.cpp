// Unit tests of romwrit's paged image, record cutting, checksum specifications, number
// reading and block-record CRC.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "../../common/tests/test_util.h"
#include "alert.h"
#include "blockrec.h"
#include "checksum.h"
#include "exehdr.h"
#include "image.h"
#include "imgwrite.h"
#include "romwrit.h"

namespace {


// Fixture for every test: TEMP points at a fresh scratch directory, messages are captured, and
// SetUp resets the global options so one test's settings do not reach the next.
struct Romwrit : ::testing::Test {
  scratch_dir dir;
  scoped_env temp{"TEMP", dir.path.c_str()};
  message_capture messages{true};
  void SetUp() override { opt = romwrit_options(); }
  // Counts how often "(n)" appears in the captured lines. Searching on from at + 1 finds every
  // occurrence, and the parentheses keep "(13)" from matching inside "(1343)".
  static int count(int n) {
    std::string key = "(" + std::to_string(n) + ")";
    int c = 0;
    for (size_t at = captured_lines.find(key); at != std::string::npos; at = captured_lines.find(key, at + 1)) c++;
    return c;
  }
};

// Reads a byte back as the writers see it.
uint8_t byte_at(page_image &image, uint32_t address) {
  // An address whose page was never created reads as the fill for that address. Otherwise the byte
  // comes from the page view, indexed by its offset from the view's base.
  if (!image.has_page(address / PAGE_SIZE)) return image.fill_byte(address);
  page_image::view v = image.page(address / PAGE_SIZE);
  return v.data[address - v.base];
}

// Four hundred writes of 1 to 40 random bytes over forty pages, with only three buffers, force
// pages out and back in. The map keeps the last byte written at each address, so bytes written
// over earlier ones are what the image must return.
TEST_F(Romwrit, PagesSwappedOutComeBackWithTheirBytesAndWrittenMaps) {
  page_image image(3);  // three buffers for forty pages
  image.set_fill(0xA5, byte_order_map());
  std::map<uint32_t, uint8_t> reference;
  std::mt19937 rng(11);
  for (int piece = 0; piece < 400; piece++) {
    // A piece starting near the end of page 39 can run up to 39 bytes into page 40. The check
    // below walks page_numbers(), so such a page is still covered.
    uint32_t address = static_cast<uint32_t>(rng() % (40 * PAGE_SIZE));
    std::vector<uint8_t> bytes(1 + rng() % 40);
    for (uint8_t &b : bytes) b = static_cast<uint8_t>(rng());
    for (size_t i = 0; i < bytes.size(); i++) reference[static_cast<uint32_t>(address + i)] = bytes[i];
    image.put_bytes(address, bytes.data(), bytes.size());
  }
  // swapping() confirms that three buffers were too few for the pages touched.
  EXPECT_TRUE(image.swapping());
  // The map is ordered, so its first and last keys give the lowest written address and, plus one,
  // the end of the written range.
  EXPECT_EQ(image.lowest_written(), reference.begin()->first);
  EXPECT_EQ(image.end_written(), reference.rbegin()->first + 1u);
  // Every byte of every page must agree with the map twice: its written flag is set exactly where
  // a byte was put, and its data is that byte or the 0xA5 fill.
  for (uint32_t number : image.page_numbers()) {
    page_image::view v = image.page(number);
    for (uint32_t i = 0; i < PAGE_SIZE; i++) {
      auto r = reference.find(v.base + i);
      ASSERT_EQ(v.written[i] != 0, r != reference.end()) << v.base + i;
      ASSERT_EQ(v.data[i], r != reference.end() ? r->second : 0xA5) << v.base + i;
    }
  }
}

// The fill is repeated in units as wide as its value needs. 0xFF fills single bytes. 0x3FFF fills
// 2-byte units, giving FF 3F, or 3F FF with the big map. 0x11223344 fills 4-byte units.
TEST_F(Romwrit, FillIsLaidOutInUnitsOfTheValueInTheTargetByteOrder) {
  byte_order_map big;
  // The big-endian map reverses byte positions within 4-byte and 2-byte units; the default map
  // leaves them in order.
  big.m4[0] = 3, big.m4[1] = 2, big.m4[2] = 1, big.m4[3] = 0;
  big.m2[0] = 1, big.m2[1] = 0;
  const struct {
    uint32_t value;
    bool big_endian;
    std::vector<uint8_t> bytes;  // from an address that is a multiple of 4
  } cases[] = {
      {0xFF, false, {0xFF, 0xFF, 0xFF, 0xFF}},
      {0x3FFF, false, {0xFF, 0x3F, 0xFF, 0x3F}},
      {0x3FFF, true, {0x3F, 0xFF, 0x3F, 0xFF}},
      {0x11223344, false, {0x44, 0x33, 0x22, 0x11}},
      {0x11223344, true, {0x11, 0x22, 0x33, 0x44}},
  };
  // Each case reads four bytes inside a created page (0x404, after the one byte put at 0x400) and
  // four in a page never created (0x8000). Page contents and fill_byte must follow the same
  // pattern.
  for (const auto &c : cases) {
    page_image image;
    image.set_fill(c.value, c.big_endian ? big : byte_order_map());
    uint8_t one = 0;
    image.put_bytes(0x400, &one, 1);  // a page, whose other bytes hold the fill
    for (uint32_t i = 0; i < 4; i++) {
      EXPECT_EQ(byte_at(image, 0x404 + i), c.bytes[i]) << std::hex << c.value << " page byte " << i;
      EXPECT_EQ(byte_at(image, 0x8000 + i), c.bytes[i]) << std::hex << c.value << " unpaged byte " << i;
    }
  }
}

TEST_F(Romwrit, ADifferentValueIsReportedOncePerPagePieceAndTakesThePlace) {
  page_image image;
  const uint8_t first[] = {1, 2, 3, 4}, same[] = {2, 3}, other[] = {9, 9, 9, 9};
  image.put_bytes(0x3FE, first, 4);
  // {2, 3} at 0x3FF equals the bytes already at 0x3FF and 0x400, so rewriting them is not
  // reported.
  image.put_bytes(0x3FF, same, 2);
  EXPECT_EQ(count(1343), 0);
  image.put_bytes(0x3FE, other, 4);  // two pieces, both differ
  EXPECT_EQ(count(1343), 2);
  // The page boundary at 0x400 splits the write into 0x3FE–0x3FF and 0x400–0x401. The new bytes
  // replace the old ones in both pieces.
  EXPECT_EQ(byte_at(image, 0x3FE), 9);
  EXPECT_EQ(byte_at(image, 0x401), 9);
}

// Of four bytes at 0xFFFFFFFE, only two fit below 2^32. put_bytes returns false and reports once,
// and it keeps the two that fit rather than wrapping the rest onto page 0.
TEST_F(Romwrit, BytesPastTheAddressSpaceAreReportedNotWrapped) {
  page_image image;
  const uint8_t bytes[] = {1, 2, 3, 4};
  EXPECT_FALSE(image.put_bytes(0xFFFFFFFE, bytes, 4));
  EXPECT_EQ(count(418), 1);
  // The second byte, 2, lands at the last address 0xFFFFFFFF.
  EXPECT_EQ(byte_at(image, 0xFFFFFFFF), 2);
  EXPECT_FALSE(image.has_page(0));
  // end_written is one past the last written byte, so it needs more than 32 bits here.
  EXPECT_EQ(image.end_written(), 0x100000000ull);
}

// Only two buffers, yet PAGE_LIMIT pages can each be created through swapping. The first page
// beyond the limit is refused with one report, and the number of pages in use stays at the limit.
TEST_F(Romwrit, ThePageLimitIsReportedNotPassed) {
  page_image image(2);
  uint8_t b = 1;
  for (uint32_t p = 0; p < PAGE_LIMIT; p++) ASSERT_TRUE(image.put_bytes(p * PAGE_SIZE, &b, 1));
  EXPECT_FALSE(image.put_bytes(PAGE_LIMIT * PAGE_SIZE, &b, 1));
  EXPECT_EQ(count(418), 1);
  EXPECT_EQ(image.pages_in_use(), PAGE_LIMIT);
}

// Worked cases. A run at 3 of 5 bytes with unit 2 starts at 2 and ends at 8, so the record is 6
// bytes; with unit 16 it covers 0–15. A length of 7 with unit 2 shrinks to 6, so 40 bytes give six
// records of 6 and one of 4. The runs {1,2} and {5,1} with unit 4 give 0–3 and 4–7. 8 bytes at
// 0x3FC split at 0x400. Runs at 0x10 and 0x20 stay apart, although 32 bytes would cover both.
TEST_F(Romwrit, RecordsFollowRunsStartOnUnitsAndStayInTheirPage) {
  struct run {
    uint32_t address, count;
  };
  struct record {
    uint32_t address;
    size_t count;
    bool operator==(const record &) const = default;
  };
  const struct {
    std::vector<run> runs;
    unsigned max_length, unit;
    std::vector<record> records;
  } cases[] = {
      {{{3, 5}}, 16, 1, {{3, 5}}},
      {{{3, 5}}, 16, 2, {{2, 6}}},
      {{{3, 5}}, 16, 16, {{0, 16}}},
      {{{0, 40}}, 16, 1, {{0, 16}, {16, 16}, {32, 8}}},
      {{{0, 40}}, 7, 2, {{0, 6}, {6, 6}, {12, 6}, {18, 6}, {24, 6}, {30, 6}, {36, 4}}},
      {{{1, 2}, {5, 1}}, 16, 4, {{0, 4}, {4, 4}}},
      {{{0x3FC, 8}}, 16, 1, {{0x3FC, 4}, {0x400, 4}}},
      {{{0x10, 3}, {0x20, 1}}, 32, 1, {{0x10, 3}, {0x20, 1}}},
  };
  for (const auto &c : cases) {
    page_image image;
    for (const run &r : c.runs) {
      std::vector<uint8_t> bytes(r.count, 0x55);
      image.put_bytes(r.address, bytes.data(), bytes.size());
    }
    std::vector<record> got;
    // Only each record's address and length are kept; the data pointer is not looked at.
    cut_records(image, c.max_length, c.unit, [&](uint32_t a, const uint8_t *, size_t n) { got.push_back({a, n}); });
    EXPECT_EQ(got, c.records) << "first run at " << c.runs[0].address << ", length " << c.max_length << ", unit "
                              << c.unit;
  }
}

// Plain digits are decimal. A suffix h is hexadecimal, o or Q octal, d decimal, and a 0x prefix
// hexadecimal. Digits outside the base fail, as in "18o" or an unsuffixed "1F", and so do an empty
// text, a lone suffix or prefix, and a value over 32 bits.
TEST_F(Romwrit, NumbersTakeTheirBaseFromAPrefixOrASuffix) {
  const struct {
    const char *text;
    bool ok;
    uint32_t value;
  } cases[] = {
      {"100", true, 100},    {"100h", true, 0x100}, {"0x1F", true, 0x1F}, {"0FFFh", true, 0xFFF},
      {"17o", true, 15},     {"17Q", true, 15},     {"19d", true, 19},    {"18o", false, 0},
      {"1F", false, 0},      {"", false, 0},        {"h", false, 0},      {"0x", false, 0},
      {"FFFFFFFFh", true, 0xFFFFFFFF}, {"100000000h", false, 0},
  };
  for (const auto &c : cases) {
    uint32_t v = 0;
    EXPECT_EQ(read_number(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST_F(Romwrit, ChecksumRowsSkipCommentsAndTakeOptionalParts) {
  std::vector<checksum_spec> specs = parse_checksum_specs(
      "/* one */ 0 - 3FF 400\n// two\n10-1f 402 - 403 + 0x1000\n20 -\n 2F\n  404\n", "sums");
  ASSERT_EQ(specs.size(), 3u);
  EXPECT_EQ(specs[0].end, 0x3FFu);
  EXPECT_EQ(specs[0].destination_end, 0x400u);
  EXPECT_EQ(specs[1].start, 0x10u);
  EXPECT_EQ(specs[1].destination_end, 0x403u);
  EXPECT_EQ(specs[1].initial, 0x1000u);
  // The third row is spread over three lines ("20 -", "2F", "404") and still reads as one row.
  EXPECT_EQ(specs[2].end, 0x2Fu);
  EXPECT_EQ(specs[2].destination, 0x404u);
  // Well-formed rows raise no report.
  EXPECT_EQ(count(427), 0);

  // Rows run on across lines, as numbers are read one after another: "4 - 7 8" is a row.
  specs = parse_checksum_specs("0 - 3 10\n4 - 7\n8 - F 20\n", "sums");
  EXPECT_EQ(specs.size(), 2u);  // the reading ends at the incomplete row "- F 20"
  // The incomplete row is reported once, and the rows before it are kept.
  EXPECT_EQ(count(427), 1);
}

// With fill 1, every unwritten byte in a range adds 1 to the sum.
TEST_F(Romwrit, SumsCountUnwrittenBytesWithTheirFill) {
  page_image image;
  image.set_fill(1, byte_order_map());
  const uint8_t bytes[] = {0x10, 0x20};
  image.put_bytes(0x801, bytes, 2);
  // 0 to 0xFFFFF inclusive is 0x100000 bytes. The two written bytes replace two fills: 0x100000 -
  // 2 + 0x10 + 0x20.
  EXPECT_EQ(image_sum(image, 0, 0xFFFFF), 0x100000u - 2 + 0x30);
  EXPECT_EQ(image_sum(image, 0x802, 0x802), 0x20u);
  // A start above the end sums no bytes and gives 0.
  EXPECT_EQ(image_sum(image, 5, 4), 0u);
}

TEST_F(Romwrit, BlockRecordCrcIsTheBitReversedArcCrc) {
  // CRC-16/ARC of "123456789" is BB3D; fed least significant bit first into a register
  // that shifts left, the same polynomial gives its bit reversal.
  uint16_t crc = 0;
  // The register starts at zero and takes one byte per call, in order.
  for (char c : std::string("123456789")) crc = crc16_update(crc, static_cast<uint8_t>(c));
  EXPECT_EQ(crc, 0xBCDD);
}

}  // namespace

// ---- executable headers ------------------------------------------------------------------

struct Headers : Romwrit {
  // A fresh linked_object after the options drops the symbols, relocations and segments set by
  // earlier tests.
  void SetUp() override {
    Romwrit::SetUp();
    object = linked_object();
  }
  // Copies count bytes from offset from; from + count must lie within bytes.
  static std::vector<uint8_t> at(const std::vector<uint8_t> &bytes, size_t from, size_t count) {
    return std::vector<uint8_t>(bytes.begin() + static_cast<ptrdiff_t>(from),
                                bytes.begin() + static_cast<ptrdiff_t>(from + count));
  }
  // Appends count relocations at 0, step, 2 * step and so on, each with 1 as its second field.
  static void relocs(size_t count, uint32_t step = 2) {
    for (size_t i = 0; i < count; i++) object.relocs.push_back({static_cast<uint32_t>(i * step), 1});
  }
};

TEST_F(Headers, MzHeaderFieldsFromTheSymbols) {
  object.sym.Htext = 0x100, object.sym.Hdata = 0x180, object.sym.Ldata = 0x100, object.sym.Bdata = 0x100;
  object.sym.Hbss = 0x200;
  // The third argument adds to the 256-byte header in the file length (256 + 0x180 = 0x280). The
  // 0x12 shows up at offset 20.
  mz_layout mz = mz_header(0x12, false, 0x180);
  std::vector<uint8_t> expected = {
      0x4D, 0x5A,  // MZ
      0x80, 0x00,  // L = 256 + 0x180 = 0x280: 0x80 in the last page
      0x02, 0x00,  // two pages
      0x00, 0x00,  // no relocations
      0x10, 0x00,  // 16 header paragraphs
      0x08, 0x01,  // minimum (0x200 - 0x180 + 4096) / 16 = 0x108
      0xEA, 0x0F,  // maximum (0x10000 - 0x180 + 15) / 16 + 2 = 0xFEA
      0x10, 0x00,  // ss: __Bdata / 16 without __Bstack
      0x00, 0x0A,  // sp: __Hbss + 2048
      0x00, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00};
  // The header is 64 bytes, and everything past the fields listed is zero.
  expected.resize(64);
  EXPECT_EQ(mz.header, expected);
  EXPECT_EQ(mz.header_size, 256u);
  EXPECT_EQ(mz.file_length, 0x280);
}

// The table starts at offset 64 with 4 bytes per relocation. The header size is 64 + 4n rounded up
// to 16, but never under 256. 48 entries fill exactly 256; 49 need 260, so 272; 52 fit 272; 53
// need 276, so 288.
TEST_F(Headers, MzHeaderGrowsWithItsRelocationTable) {
  opt.relocs_long = true;
  const struct {
    size_t relocs;
    uint32_t header;
  } cases[] = {{0, 256}, {48, 256}, {49, 272}, {52, 272}, {53, 288}};
  for (const auto &c : cases) {
    object.relocs.clear();
    relocs(c.relocs, 0x11);
    // Offset 6 holds the relocation count and offset 8 the header size in 16-byte paragraphs.
    mz_layout mz = mz_header(0, true, 0);
    EXPECT_EQ(mz.header_size, c.header) << c.relocs;
    EXPECT_EQ(get_u16(&mz.header[6], byte_order_map()), c.relocs);
    EXPECT_EQ(get_u16(&mz.header[8], byte_order_map()), c.header / 16);
    EXPECT_EQ(get_u16(&mz.header[24], byte_order_map()), 64);
    EXPECT_EQ(mz.table.size(), 4 * c.relocs);
  }
  // Each entry: the address modulo 16, then the address divided by 16.
  object.relocs = {{0x12345, 0}};
  EXPECT_EQ(mz_header(0, true, 0).table, (std::vector<uint8_t>{0x05, 0x00, 0x34, 0x12}));
  // 0x100000 / 16 = 0x10000 does not fit the 16-bit segment half, so it is reported.
  object.relocs = {{0x100000, 0}};
  mz_header(0, true, 0);
  EXPECT_EQ(count(1578), 1);
}

// With no header number, the maximum counts paragraphs from __Hdata up to 0x10000. With a number
// t, it counts up to t + __Hbss, held at 0xFFFF0. Two more paragraphs are added in each case. The
// minimum is (__Hbss - __Hdata + 4096) / 16, but never more than the maximum.
TEST_F(Headers, MzMaximumParagraphsTakeTheHeaderNumberUpToTheMegabyte) {
  object.sym.Hdata = 0x100, object.sym.Hbss = 0x300;
  const struct {
    bool given;
    uint32_t number;
    int64_t maximum, minimum;
  } cases[] = {
      {false, 0, (0x10000 - 0x100 + 15) / 16 + 2, (0x200 + 4096) / 16},
      {true, 0x1000, (0x1300 - 0x100 + 15) / 16 + 2, (0x200 + 4096) / 16},
      {true, 0x100, (0x400 - 0x100 + 15) / 16 + 2, (0x400 - 0x100 + 15) / 16 + 2},  // the minimum is held down
      {true, 0xFFFFF, (0xFFFF0 - 0x100 + 15) / 16 + 2, (0x200 + 4096) / 16},      // t above 0xFFFFF
  };
  // Both results come back through the reference parameters for the current options.
  for (const auto &c : cases) {
    opt.have_header_number = c.given, opt.header_number = c.number;
    int64_t minimum, maximum;
    extra_paragraphs(minimum, maximum);
    EXPECT_EQ(maximum, c.maximum) << c.number;
    EXPECT_EQ(minimum, c.minimum) << c.number;
  }
}

// Each case sets one symbol so that a header field overflows 16 bits or a size would go negative.
// That field is reported (1577) and written as zero rather than truncated.
TEST_F(Headers, FieldsALargeImageOverflowsAreReportedNotWrapped) {
  const struct {
    uint32_t special_symbols::*member;
    uint32_t value;
    std::function<std::vector<uint8_t>()> make;
    size_t offset;
  } cases[] = {
      {&special_symbols::Bstack, 0x100000, [] { return mz_header(0, false, 0).header; }, 14},
      {&special_symbols::Hbss, 0xFFFFF000, [] { return mz_header(0, false, 0).header; }, 16},  // __Hbss + 2048
      {&special_symbols::Bdata, 0x100000, [] { return command_header(); }, 1},
      {&special_symbols::Htext, 0x100, [] { return program28_header(0); }, 6},  // __Lbss below __Htext
      {&special_symbols::Ldata, 0x100, [] { return program32_header(); }, 12},  // __Hdata below __Ldata
  };
  for (const auto &c : cases) {
    object = linked_object();
    // Clearing the captured lines lets count see only this case's reports.
    captured_lines.clear();
    // The member pointer selects which symbol of the fresh object this case changes.
    object.sym.*c.member = c.value;
    std::vector<uint8_t> header = c.make();
    EXPECT_GE(count(1577), 1) << c.offset;
    EXPECT_EQ(header[c.offset], 0) << c.offset;
    EXPECT_EQ(header[c.offset + 1], 0) << c.offset;
  }
  object = linked_object();
  captured_lines.clear();
  // A start address of 0x10000 does not fit the 16-bit IP field.
  mz_header(0x10000, false, 0);
  EXPECT_EQ(count(431), 1);  // the start address beyond IP
}

// Relocations are grouped by their second field, group 1 first. Each group is a count followed by
// its entries sorted by address, and each entry is the address modulo 16 and the address divided
// by 16. For example, 0x12345 becomes 5, 0, 0x34, 0x12.
TEST_F(Headers, CommandFileHeaderAndRelocationGroups) {
  object.sym.Bdata = 0x123, object.sym.Bbss = 0x200;
  object.relocs = {{0x30, 2}, {0x10, 1}, {0x12345, 1}, {0x8, 2}};
  std::vector<uint8_t> h = command_header();
  int64_t minimum, maximum;
  extra_paragraphs(minimum, maximum);
  // The space from __Bdata to __Bbss, plus 4 bytes per relocation, rounded up to paragraphs: (0xDD
  // + 16 + 19) / 16 = 16.
  int64_t data = (0x200 - 0x123 + 4 * 4 + 19) / 16;
  // The 0x13 fields equal __Bdata = 0x123 in paragraphs, rounded up.
  EXPECT_EQ(at(h, 0, 9), (std::vector<uint8_t>{1, 0x13, 0, 0, 0, 0x13, 0, 0x13, 0}));
  EXPECT_EQ(h[9], 2);
  EXPECT_EQ(get_u16(&h[10], byte_order_map()), data);
  EXPECT_EQ(get_u16(&h[14], byte_order_map()), data + minimum);
  EXPECT_EQ(get_u16(&h[16], byte_order_map()), data + maximum);
  EXPECT_EQ(h.size(), 128u);
  // Group 1 holds 0x10 and 0x12345; group 2 holds 0x8 and 0x30, each sorted although given out of
  // order.
  EXPECT_EQ(command_reloc_table(), (std::vector<uint8_t>{2, 0,                          // group 1
                                                        0, 0, 1, 0, 5, 0, 0x34, 0x12,  // 0x10, 0x12345
                                                        2, 0,                          // group 2
                                                        8, 0, 0, 0, 0, 0, 3, 0}));     // 0x8, 0x30
  // On each fault the table comes back empty, with one report: a group other than 1 sorting first
  // gives 429, and 7501 entries give 428.
  const struct {
    std::vector<reloc_entry> relocs;
    int message;
  } faults[] = {
      {{{0x10, 2}}, 429},            // no group-1 entry first
      {{{0x10, 1}, {0x20, 0}}, 429},  // group 0 sorts first
      {std::vector<reloc_entry>(7501, reloc_entry{0x10, 1}), 428},
  };
  for (const auto &f : faults) {
    captured_lines.clear();
    object.relocs = f.relocs;
    EXPECT_TRUE(command_reloc_table().empty());
    EXPECT_EQ(count(f.message), 1);
  }
}

TEST_F(Headers, ProgramHeaders) {
  object.sym.Htext = 0x100, object.sym.Lbss = 0x180, object.sym.Hbss = 0x200;
  object.sym.Hdata = 0x180, object.sym.Ldata = 0x100;
  EXPECT_EQ(program28_header(3), (std::vector<uint8_t>{0x1A, 0x60, 0, 1, 0, 0, 0x80, 0, 0, 0, 0x80, 0, 0, 0,
                                                      42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(program32_header(), (std::vector<uint8_t>{1, 3, 0x10, 4, 32, 0, 0, 0, 0, 1, 0, 0, 0x80, 0, 0, 0,
                                                     0x80, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0}));
  opt.have_header_number = true, opt.header_number = 0x1000;
  object.sym.Hbss = 0;  // the bss size then counts from __Hdata to itself
  std::vector<uint8_t> n = program32_header();
  // The bss size field at offset 16 is zero, and the header number lands at offset 24.
  EXPECT_EQ(get_u32(&n[16], byte_order_map()), 0u);
  EXPECT_EQ(get_u32(&n[24], byte_order_map()), 0x1000u);
  opt.reverse_order = true;  // -V: the 68000 order
  // With reverse_order, fields are written most significant byte first. The first word's bytes
  // swap, and the text size 0x100 becomes 00 00 01 00 instead of 00 01 00 00.
  EXPECT_EQ(at(program28_header(0), 0, 6), (std::vector<uint8_t>{0x60, 0x1A, 0, 0, 1, 0}));
}

// Each 14-byte entry is the name cut to 8 bytes ("_main_ro"), a 16-bit type at offset 8, then a
// 32-bit value. "text" and "_TEXT" give 0xA200, "bss" 0xA100, "data" 0xA400, and an empty section
// 0.
TEST_F(Headers, ProgramSymbolsAreFourteenBytes) {
  object.symbols = {{0x1234, 0, "text", "_main_routine"}, {5, 0, "bss", "_b"}, {6, 0, "data", "_d"},
                    {7, 0, "", "abs"}, {8, 0, "_TEXT", "_t"}};
  std::vector<uint8_t> t = program28_symbols();
  ASSERT_EQ(t.size(), 5 * 14u);
  EXPECT_EQ(at(t, 0, 14), (std::vector<uint8_t>{'_', 'm', 'a', 'i', 'n', '_', 'r', 'o', 0, 0xA2, 0x34, 0x12, 0, 0}));
  const uint16_t types[] = {0xA200, 0xA100, 0xA400, 0, 0xA200};
  for (size_t i = 0; i < 5; i++) EXPECT_EQ(get_u16(&t[14 * i + 8], byte_order_map()), types[i]) << i;
}

// The first sorted address is written in 4 bytes, then each gap as one byte. A gap over 254 is
// written as 1s of 254 each, followed by the remainder, so 0x200 becomes 1, 1, 4. A zero byte ends
// the list, and one more zero pads it to even length: {0, 10, 20} gives 7 bytes, padded to 8.
TEST_F(Headers, ProgramRelocationListSteps) {
  const struct {
    std::vector<uint32_t> addresses;
    std::vector<uint8_t> list;
  } cases[] = {
      {{}, {}},
      {{0x300, 0x100}, {0, 1, 0, 0, 1, 1, 4, 0}},  // sorted; 0x200 apart: 254, 254, 4
      {{0x40}, {0x40, 0, 0, 0, 0, 0}},           // the end byte and one padding zero
      {{0, 254}, {0, 0, 0, 0, 254, 0}},
      {{0, 10, 20}, {0, 0, 0, 0, 10, 10, 0, 0}},
  };
  // None of the well-formed lists raises a report.
  for (const auto &c : cases) EXPECT_EQ(program_reloc_table(c.addresses), c.list);
  EXPECT_EQ(count(1578) + count(1579), 0);
  // 255 apart gives 1 and 1, which a reader takes for 508: reported.
  EXPECT_EQ(program_reloc_table({0, 255}), (std::vector<uint8_t>{0, 0, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(count(1578), 1);
  // Two at one address would end the list early: reported, and the second left out.
  EXPECT_EQ(program_reloc_table({8, 8, 16}), (std::vector<uint8_t>{8, 0, 0, 0, 8, 0}));
  EXPECT_EQ(count(1579), 1);
}

// A 16-bit count, then each address's low 16 bits. 0x56789A becomes 9A 78, with its high bits
// dropped.
TEST_F(Headers, ImageTableHoldsLowWordsAndWithLTheHighWords) {
  object.relocs = {{0x1234, 0}, {0x56789A, 0}};
  opt.relocs_short = true;
  EXPECT_EQ(image_reloc_table(), (std::vector<uint8_t>{2, 0, 0x34, 0x12, 0x9A, 0x78}));
  opt.relocs_long = true;
  // With relocs_long also set, entries widen to 32 bits: 0x56789A becomes 9A 78 56 00, and the
  // count stays 2.
  EXPECT_EQ(image_reloc_table(), (std::vector<uint8_t>{2, 0, 0x34, 0x12, 0, 0, 0x9A, 0x78, 0x56, 0}));
}

TEST_F(Headers, CoffHeaderAndSymbols) {
  object.sym.Ltext = 0x10, object.sym.Htext = 0x1F, object.sym.Ldata = 0x40, object.sym.Hdata = 0x46;
  object.sym.Bdata = 0x20, object.sym.Lbss = 0x46, object.sym.Hbss = 0x50;
  object.symbols = {{0x10, 0, "text", "start"}, {0x40, 0, "data", "d"}, {0x46, 0, "bss", "b"},
                    {0, 6, "", "ext"}, {5, 0, "", "abs"}};
  // 168 is the offset of the text data in the file, and 0x01020304 is copied unchanged to offset
  // 4.
  std::vector<uint8_t> h = coff_header(0x10, 168, 0x01020304);
  auto u32 = [&](size_t o) { return get_u32(&h[o], byte_order_map()); };
  auto u16 = [&](size_t o) { return get_u16(&h[o], byte_order_map()); };
  EXPECT_EQ(u16(0), 336); EXPECT_EQ(u16(2), 3); EXPECT_EQ(u32(4), 0x01020304u);
  EXPECT_EQ(u32(8), 168u + 0x20 + 8);  // a + __Bdata + data size
  // Section sizes are the symbol differences rounded up to 4: text 0x1F - 0x10 = 0xF gives 0x10,
  // data 6 gives 8, bss 0xA gives 0xC.
  EXPECT_EQ(u32(12), 5u); EXPECT_EQ(u16(16), 28); EXPECT_EQ(u16(18), 0x207); EXPECT_EQ(u16(20), 267);
  EXPECT_EQ(u32(24), 0x10u); EXPECT_EQ(u32(28), 8u); EXPECT_EQ(u32(32), 0xCu);
  EXPECT_EQ(u32(36), 0x10u); EXPECT_EQ(u32(40), 0x10u); EXPECT_EQ(u32(44), 0x40u);
  const struct {
    size_t at;
    const char *name;
    uint32_t address, size, data, flags;
  } sections[] = {{48, ".text", 0x10, 0x10, 168, 0x20},
                  {88, ".data", 0x40, 8, 168 + 0x20, 0x40},
                  {128, ".bss", 0x46, 0xC, 0, 0x80}};
  for (const auto &s : sections) {
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&h[s.at])), s.name);
    EXPECT_EQ(u32(s.at + 8), s.address); EXPECT_EQ(u32(s.at + 12), s.address);
    EXPECT_EQ(u32(s.at + 16), s.size); EXPECT_EQ(u32(s.at + 20), s.data); EXPECT_EQ(u32(s.at + 36), s.flags);
  }
  opt.coff_t = true, opt.coff_magic = 408;
  object.sym.Bdata = 0;  // -UT: __Bdata becomes __Htext
  h = coff_header(0, 168, 0);
  EXPECT_EQ(u16(0), 408); EXPECT_EQ(u16(20), 263); EXPECT_EQ(u32(8), 168u + 0x1F + 8);
  // Symbol entries are 18 bytes each, followed by a string table that starts with its 32-bit
  // length.
  std::vector<uint8_t> t = coff_symbols();
  ASSERT_EQ(t.size(), 5 * 18u + 4 + 6 + 2 + 2 + 4 + 4);
  // Text, data and bss symbols get sections 1 to 3, the one with size 6 gets 0, and the absolute
  // one 0xFFFF.
  const uint16_t sections_of[] = {1, 2, 3, 0, 0xFFFF};
  // The first four name bytes of each entry are zero, and the next four give an offset into the
  // string table. The names start at 4 and take their length plus a terminator: "start" 6, "d" 2,
  // "b" 2, "ext" 4, "abs" 4.
  const uint32_t names[] = {4, 10, 12, 14, 18};
  for (size_t i = 0; i < 5; i++) {
    EXPECT_EQ(get_u32(&t[18 * i], byte_order_map()), 0u);
    EXPECT_EQ(get_u32(&t[18 * i + 4], byte_order_map()), names[i]);
    EXPECT_EQ(get_u16(&t[18 * i + 12], byte_order_map()), sections_of[i]) << i;
    EXPECT_EQ(t[18 * i + 16], 2);
  }
  // The table length is 4 plus the 18 name bytes, and the first name follows it.
  EXPECT_EQ(get_u32(&t[90], byte_order_map()), 4u + 18);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(&t[94])), "start");
}

TEST_F(Headers, XHeaderAndSegmentTable) {
  opt.processor_word = "l386";
  segment_row code, data, stack;
  code.length = 0x21, code.load = 0, code.selector = 7, code.kind = SEGMENT_CODE, code.flags = 0x8008;
  data.length = 0x30, data.load = 0x40, data.link = 0x1000, data.selector = 9, data.flags = 0x8000;
  stack.length = 0x10, stack.load = 0, stack.selector = 11, stack.flags = 0x8010;
  object.segments = {code, data, stack};
  object.segment_symbols = {{2, 7, 0x10, "main"}};
  xheader_layout x = xheader(0x50);
  std::vector<uint8_t> &h = x.header;
  auto u32 = [&](size_t o) { return get_u32(&h[o], byte_order_map()); };
  auto u16 = [&](size_t o) { return get_u16(&h[o], byte_order_map()); };
  // A 96-byte header, then one 32-byte row for each of the three segments and one for the symbols.
  ASSERT_EQ(h.size(), 96u + 4 * 32);
  EXPECT_EQ(u16(0), 0x0206); EXPECT_EQ(u16(2), 44);
  EXPECT_EQ(u32(4), 0x30u);                          // code rounded to 0x30
  EXPECT_EQ(u32(8), 0x10u); EXPECT_EQ(u32(12), 0x20u);  // data: 0x10 below the image end
  EXPECT_EQ(u32(16), 8u + 5);
  EXPECT_EQ(h[28], 'i'); EXPECT_EQ(h[29], 'd'); EXPECT_EQ(u16(30), 0xD807 + 0x40);
  // The rows start at 96, and the row size, 32, is given alongside the row table's length.
  EXPECT_EQ(u32(52), 96u); EXPECT_EQ(u32(56), 32u * 3 + 32); EXPECT_EQ(h[70], 1); EXPECT_EQ(h[71], 2);
  EXPECT_EQ(u16(72), 7);
  const struct {
    uint16_t kind, flags, selector;
    uint32_t position, initialised, length, link;
  } rows[] = {{1, 0x8008, 7, 128 + 96, 0x30, 0x30, 0},
              {2, 0x8004, 9, 128 + 96 + 0x40, 0x10, 0x30, 0x1000},
              {2, 0x8010, 11, 128 + 96 + 0x40, 0x10, 0x10, 0},  // load 0 repeats the position before
              {3, 1, 0, 0x130, 13, 0, 0}};                       // 0x120 + 0x10 rounded up
  // Code starts right after the 96 + 128 header bytes, and data sits at its load 0x40 past that.
  // The symbol row follows the image, rounded up.
  for (size_t i = 0; i < 4; i++) {
    size_t at = 96 + 32 * i;
    EXPECT_EQ(u16(at), rows[i].kind) << i;
    EXPECT_EQ(u16(at + 2), rows[i].flags) << i;
    EXPECT_EQ(u16(at + 4), rows[i].selector) << i;
    EXPECT_EQ(u32(at + 8), rows[i].position) << i;
    EXPECT_EQ(u32(at + 12), rows[i].initialised) << i;
    EXPECT_EQ(u32(at + 16), rows[i].length) << i;
    EXPECT_EQ(u32(at + 20), rows[i].link) << i;
  }
  EXPECT_EQ(x.symbols_at, 0x130u);
  // Each symbol is a 16-bit kind, a 16-bit selector, a 32-bit value and a terminated name: 13
  // bytes, the length in the last row.
  EXPECT_EQ(x.symbols, (std::vector<uint8_t>{2, 0, 7, 0, 0x10, 0, 0, 0, 'm', 'a', 'i', 'n', 0}));
  object.segments = {data};  // no code row: a zero entry selector
  opt.processor_word = "3l";
  h = xheader(0).header;
  // The entry selector comes from the code row, here 7. With no code row it is 0, and the
  // processor word changes bytes 28 and 30.
  EXPECT_EQ(u16(72), 0); EXPECT_EQ(h[28], 'J'); EXPECT_EQ(u16(30), 0xD807 + 0x20);
}

// The header is "HLH9.00" and a terminator, 32 at offset 8, and the image end at offset 12. The
// machine name follows at offset 16.
TEST_F(Headers, HlHeaderTakesTheLargerOfImageEndAndFillLimit) {
  object.machine = "QEL14-MACHINE-NAME";
  std::vector<uint8_t> h = hl_header(0x1234);
  EXPECT_EQ(at(h, 0, 16), (std::vector<uint8_t>{'H', 'L', 'H', '9', '.', '0', '0', 0, 32, 0, 0, 0, 0x34, 0x12, 0, 0}));
  // The name is cut to 15 characters so that its terminator fits.
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(&h[16])), "QEL14-MACHINE-N");
  opt.have_fill_limit = true, opt.fill_limit = 0x8000;
  // A fill limit replaces the image end at offset 12 only when it is larger: 0x8000 wins over
  // 0x1234, but 0x1000 does not.
  EXPECT_EQ(get_u32(&hl_header(0x1234)[12], byte_order_map()), 0x8000u);
  opt.fill_limit = 0x1000;
  EXPECT_EQ(get_u32(&hl_header(0x1234)[12], byte_order_map()), 0x1234u);
}
