// Unit tests of romwrit's paged image, record cutting, checksum specifications, number
// reading and block-record CRC.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "../../common/tests/test_util.h"
#include "alert.h"
#include "blockrec.h"
#include "checksum.h"
#include "image.h"
#include "imgwrite.h"
#include "romwrit.h"

namespace {


struct Romwrit : ::testing::Test {
  scratch_dir dir;
  scoped_env temp{"TEMP", dir.path.c_str()};
  message_capture messages{true};
  void SetUp() override { opt = romwrit_options(); }
  static int count(int n) {
    std::string key = "(" + std::to_string(n) + ")";
    int c = 0;
    for (size_t at = captured_lines.find(key); at != std::string::npos; at = captured_lines.find(key, at + 1)) c++;
    return c;
  }
};

// Reads a byte back as the writers see it.
uint8_t byte_at(page_image &image, uint32_t address) {
  if (!image.has_page(address / PAGE_SIZE)) return image.fill_byte(address);
  page_image::view v = image.page(address / PAGE_SIZE);
  return v.data[address - v.base];
}

TEST_F(Romwrit, PagesSwappedOutComeBackWithTheirBytesAndWrittenMaps) {
  page_image image(3);  // three buffers for forty pages
  image.set_fill(0xA5, byte_order_map());
  std::map<uint32_t, uint8_t> reference;
  std::mt19937 rng(11);
  for (int piece = 0; piece < 400; piece++) {
    uint32_t address = static_cast<uint32_t>(rng() % (40 * PAGE_SIZE));
    std::vector<uint8_t> bytes(1 + rng() % 40);
    for (uint8_t &b : bytes) b = static_cast<uint8_t>(rng());
    for (size_t i = 0; i < bytes.size(); i++) reference[static_cast<uint32_t>(address + i)] = bytes[i];
    image.put_bytes(address, bytes.data(), bytes.size());
  }
  EXPECT_TRUE(image.swapping());
  EXPECT_EQ(image.lowest_written(), reference.begin()->first);
  EXPECT_EQ(image.end_written(), reference.rbegin()->first + 1u);
  for (uint32_t number : image.page_numbers()) {
    page_image::view v = image.page(number);
    for (uint32_t i = 0; i < PAGE_SIZE; i++) {
      auto r = reference.find(v.base + i);
      ASSERT_EQ(v.written[i] != 0, r != reference.end()) << v.base + i;
      ASSERT_EQ(v.data[i], r != reference.end() ? r->second : 0xA5) << v.base + i;
    }
  }
}

TEST_F(Romwrit, FillIsLaidOutInUnitsOfTheValueInTheTargetByteOrder) {
  byte_order_map big;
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
  image.put_bytes(0x3FF, same, 2);
  EXPECT_EQ(count(1343), 0);
  image.put_bytes(0x3FE, other, 4);  // two pieces, both differ
  EXPECT_EQ(count(1343), 2);
  EXPECT_EQ(byte_at(image, 0x3FE), 9);
  EXPECT_EQ(byte_at(image, 0x401), 9);
}

TEST_F(Romwrit, BytesPastTheAddressSpaceAreReportedNotWrapped) {
  page_image image;
  const uint8_t bytes[] = {1, 2, 3, 4};
  EXPECT_FALSE(image.put_bytes(0xFFFFFFFE, bytes, 4));
  EXPECT_EQ(count(418), 1);
  EXPECT_EQ(byte_at(image, 0xFFFFFFFF), 2);
  EXPECT_FALSE(image.has_page(0));
  EXPECT_EQ(image.end_written(), 0x100000000ull);
}

TEST_F(Romwrit, ThePageLimitIsReportedNotPassed) {
  page_image image(2);
  uint8_t b = 1;
  for (uint32_t p = 0; p < PAGE_LIMIT; p++) ASSERT_TRUE(image.put_bytes(p * PAGE_SIZE, &b, 1));
  EXPECT_FALSE(image.put_bytes(PAGE_LIMIT * PAGE_SIZE, &b, 1));
  EXPECT_EQ(count(418), 1);
  EXPECT_EQ(image.pages_in_use(), PAGE_LIMIT);
}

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
    cut_records(image, c.max_length, c.unit, [&](uint32_t a, const uint8_t *, size_t n) { got.push_back({a, n}); });
    EXPECT_EQ(got, c.records) << "first run at " << c.runs[0].address << ", length " << c.max_length << ", unit "
                              << c.unit;
  }
}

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
  EXPECT_EQ(specs[2].end, 0x2Fu);
  EXPECT_EQ(specs[2].destination, 0x404u);
  EXPECT_EQ(count(427), 0);

  // Rows run on across lines, as numbers are read one after another: "4 - 7 8" is a row.
  specs = parse_checksum_specs("0 - 3 10\n4 - 7\n8 - F 20\n", "sums");
  EXPECT_EQ(specs.size(), 2u);  // the reading ends at the incomplete row "- F 20"
  EXPECT_EQ(count(427), 1);
}

TEST_F(Romwrit, SumsCountUnwrittenBytesWithTheirFill) {
  page_image image;
  image.set_fill(1, byte_order_map());
  const uint8_t bytes[] = {0x10, 0x20};
  image.put_bytes(0x801, bytes, 2);
  EXPECT_EQ(image_sum(image, 0, 0xFFFFF), 0x100000u - 2 + 0x30);
  EXPECT_EQ(image_sum(image, 0x802, 0x802), 0x20u);
  EXPECT_EQ(image_sum(image, 5, 4), 0u);
}

TEST_F(Romwrit, BlockRecordCrcIsTheBitReversedArcCrc) {
  // CRC-16/ARC of "123456789" is BB3D; fed least significant bit first into a register
  // that shifts left, the same polynomial gives its bit reversal.
  uint16_t crc = 0;
  for (char c : std::string("123456789")) crc = crc16_update(crc, static_cast<uint8_t>(c));
  EXPECT_EQ(crc, 0xBCDD);
}

}  // namespace
