// Unit tests of blendor's option forms, merged image, fill and HEX writer.
#include <gtest/gtest.h>

#include "../../common/tests/test_util.h"
#include "alert.h"
#include "blendor.h"
#include "ihex.h"

namespace {


// The functions under test read the global opt, so each test starts from default options; messages
// are captured for checking.
struct Blendor : ::testing::Test {
  message_capture messages{true};
  void SetUp() override { opt = blendor_options(); }
};

// Writes through a file in a scratch directory, because write_hex_file takes a FILE*. Empty extras
// give no start record and an end record with address 0.
std::string hex_text(const hex_map &map, bool extended_zero) {
  scratch_dir dir;
  std::string name = dir.file("out.hex");
  FILE *f = fopen(name.c_str(), "w");
  write_hex_file(f, map, hex_file_extras(), extended_zero);
  fclose(f);
  return read_file(name);
}

TEST_F(Blendor, FillSerialAndChecksumOptionForms) {
  fill_spec f;
  ASSERT_TRUE(parse_fill("FF3F@0-7FF,1000-1FFF,data", f));
  EXPECT_EQ(f.code, (std::vector<uint8_t>{0xFF, 0x3F}));
  EXPECT_EQ(f.ranges, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0x7FF}, {0x1000, 0x1FFF}}));
  // These fail, in turn, for no @, no range, low above high, a trailing comma, a non-hex code, a
  // range after data, and an empty code.
  for (const char *bad : {"FF3F", "FF3F@", "FF3F@7-0", "FF3F@0-7,", "XY@0-7", "FF@0-7,data,1-2", "@0-7"}) {
    fill_spec g;
    EXPECT_FALSE(parse_fill(bad, g)) << bad;
  }

  serial_spec s;
  ASSERT_TRUE(parse_serial("ABC@7FE", s));
  EXPECT_EQ(s.code, (std::vector<uint8_t>{0x0A, 0xBC}));  // an odd count takes a leading 0
  EXPECT_EQ(s.address, 0x7FEu);
  EXPECT_FALSE(parse_serial("0123456789ABCDEF01@0", s));  // more than 8 bytes
  EXPECT_FALSE(parse_serial("12@", s));

  checksum_spec c;
  // g-1 is the negated byte sum; t34 puts 0x34 after each result byte.
  ASSERT_TRUE(parse_checksum("0-7FF@800+1Aw-4t34g-1", c));
  EXPECT_EQ(c.end, 0x7FFu);
  EXPECT_EQ(c.destination, 0x800u);
  EXPECT_EQ(c.offset, 0x1Au);
  EXPECT_EQ(c.width, -4);
  EXPECT_EQ(c.code, 0x34);
  EXPECT_EQ(c.algorithm, -1);
  checksum_spec d;
  ASSERT_TRUE(parse_checksum("10-20@30", d));
  EXPECT_EQ(d.width, -2);
  EXPECT_EQ(d.algorithm, 2);
  // These fail for a reversed range, no @, an empty destination, w without a number, width 9,
  // algorithm 0, a code over a byte, and an unknown letter.
  for (const char *bad : {"20-10@30", "0-1", "0-1@", "0-1@2w", "0-1@2w9", "0-1@2g0", "0-1@2t100", "0-1@2x"}) {
    checksum_spec e;
    EXPECT_FALSE(parse_checksum(bad, e)) << bad;
  }
}

TEST_F(Blendor, TheFirstValueStaysAndAClashIsReportedOncePerStore) {
  hex_map map;
  const uint8_t a[] = {1, 2, 3, 4}, b[] = {2, 9, 9};
  EXPECT_TRUE(map.put(0x10, a, 4, 1));
  // b agrees at 0x11 and differs at 0x12 and 0x13. The call fails, one report is expected, and the
  // old bytes stay.
  EXPECT_FALSE(map.put(0x11, b, 3, 2));
  EXPECT_NE(captured_lines.find("error (1343)"), std::string::npos);
  EXPECT_EQ(captured_lines.find("error (1343)"), captured_lines.rfind("error (1343)"));
  EXPECT_EQ(map.value(0x12), 3);
  EXPECT_EQ(map.origin(0x12), 1);
  EXPECT_EQ(map.origin(0x14), ORIGIN_NONE);
}

TEST_F(Blendor, FillTakesUnusedWordsButLeavesChecksumDestinationsFree) {
  opt.addressing = 2;
  fill_spec f;
  ASSERT_TRUE(parse_fill("FF3F@0-7", f));
  opt.fills.push_back(f);
  checksum_spec c;
  ASSERT_TRUE(parse_checksum("0-5@6w-2t34", c));
  opt.checksums.push_back(c);
  hex_map map;
  const uint8_t word[] = {0x12, 0x30};
  map.put(2, word, 2, 1);
  apply_fills(map);
  store_checksums(map);
  std::string hex = hex_text(map, false);
  // Words 0 and 2-5 filled, word 1 kept, the sum of words 0-5 at words 6 and 7.
  uint32_t sum = 5 * 0x3FFF + 0x3012;
  EXPECT_EQ(opt.checksums[0].result, sum & 0xFFFF);
  // Bytes 12-15, left free by the fill, hold 0D 34 70 34: the low result byte, then the high one,
  // each followed by the code.
  std::vector<uint8_t> expected = {0xFF, 0x3F, 0x12, 0x30, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F,
                                   static_cast<uint8_t>(sum), 0x34, static_cast<uint8_t>(sum >> 8), 0x34};
  EXPECT_EQ(hex, ihex_line({IHEX_DATA, 0, expected}) + ":00000001FF\n");
  // No message is expected, since the fill and the checksum touched only unused bytes.
  EXPECT_EQ(captured_lines, "");
}

TEST_F(Blendor, RecordsStopAtSixteenByteBoundariesAndHighAddressesGetTypeFourRecords) {
  hex_map map;
  std::vector<uint8_t> bytes(20, 0xAB);
  // The 20 bytes cross 0x10000: 8 end the first record, then come a type-04 record for 0001 and 12
  // bytes at 0.
  map.put(0xFFF8, bytes.data(), bytes.size(), 1);
  std::string expected = ihex_line({IHEX_LINEAR, 0, {0, 0}}) + ihex_line({IHEX_DATA, 0xFFF8, std::vector<uint8_t>(8, 0xAB)}) +
                         ihex_line({IHEX_LINEAR, 0, {0, 1}}) + ihex_line({IHEX_DATA, 0, std::vector<uint8_t>(12, 0xAB)}) +
                         ":00000001FF\n";
  EXPECT_EQ(hex_text(map, true), expected);
  // Without extended_zero, only the leading type-04 record for 0000 is missing.
  EXPECT_EQ(hex_text(map, false), expected.substr(expected.find('\n') + 1));
}

}  // namespace
