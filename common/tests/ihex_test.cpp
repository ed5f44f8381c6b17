// Intel HEX record lines: writing, and parsing back every kind of damage.
#include "ihex.h"

#include <gtest/gtest.h>

TEST(IntelHex, LinesCarryTheChecksumThatZeroesTheRecord) {
  // The last byte makes all bytes sum to 0 modulo 256: 02+00+00+00+10+28 is 0x3A, and 0x100-0x3A
  // is 0xC6.
  EXPECT_EQ(ihex_line({IHEX_DATA, 0x0000, {0x10, 0x28}}), ":020000001028C6\n");
  EXPECT_EQ(ihex_line({IHEX_LINEAR, 0, {0x00, 0x01}}), ":020000040001F9\n");
  EXPECT_EQ(ihex_line({IHEX_EOF, 0, {}}), ":00000001FF\n");
  ihex_record r;
  // Parsing accepts a trailing CR LF; writing back ends the line with LF only.
  ASSERT_EQ(ihex_parse(":08FFF8000102030405060708DD\r\n", r), IHEX_OK);
  EXPECT_EQ(r.type, IHEX_DATA);
  EXPECT_EQ(r.address, 0xFFF8);
  EXPECT_EQ(r.data, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ihex_line(r), ":08FFF8000102030405060708DD\n");
}

TEST(IntelHex, DamagedLinesAreToldApart) {
  const struct {
    const char *line;
    ihex_parse_status status;
  } cases[] = {
      {"020000001028C6", IHEX_NO_COLON},  {"", IHEX_NO_COLON},
      {":020000001028C7", IHEX_BAD_CHECKSUM}, {":020000001028C", IHEX_MALFORMED},
      {":030000001028C6", IHEX_MALFORMED}, {":0200000010G8C6", IHEX_MALFORMED},
      {":00000001", IHEX_MALFORMED},       {":00000001ff", IHEX_OK},
  };
  // Lowercase checksum digits are accepted. A missing colon, even on an empty line, is its own
  // status. A byte count that disagrees with the data, an odd digit count or a missing checksum is
  // malformed.
  for (const auto &c : cases) {
    ihex_record r;
    EXPECT_EQ(ihex_parse(c.line, r), c.status) << c.line;
  }
}
