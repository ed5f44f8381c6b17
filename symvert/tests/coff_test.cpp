// Unit tests of the COFF family: probes, the choice of the plain COFF row, the processor
// figures of the default debug file, the time stamp and the ICOFF section number.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alert.h"
#include "run_support.h"
#include "codecs.h"
#include "coff.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

void fresh() { fresh_symvert_run(); }

FILE *bytes_of(const std::vector<uint8_t> &b) { return stream_of(std::string(b.begin(), b.end())); }

// Builds a 20-byte header of zeros with two magic bytes and a section count in the chosen byte
// order. For example, 1000 in little-endian puts E8 at byte 2 and 03 at byte 3.
std::vector<uint8_t> header(uint8_t m0, uint8_t m1, uint16_t sections, bool big) {
  std::vector<uint8_t> h(20, 0);
  h[0] = m0, h[1] = m1;
  h[big ? 3 : 2] = static_cast<uint8_t>(sections & 0xFF);
  h[big ? 2 : 3] = static_cast<uint8_t>(sections >> 8);
  return h;
}

// The section count is limited for ncoff and icoff: 1000 passes and 1001 fails. Four bytes are too
// short for any header.
TEST(Coff, ProbesByMagicAndSectionCount) {
  fresh();
  struct {
    std::vector<uint8_t> bytes;
    bool (*probe)(FILE *);
    bool yes;
  } cases[] = {
      {header(0x40, 0x12, 1000, false), ncoff_probe, true},
      {header(0x40, 0x12, 1001, false), ncoff_probe, false},
      {header(0x34, 0x12, 1, false), coff_probe, true},
      {header(0x00, 0x00, 1, false), coff_probe, false},
      {header(0x83, 0x00, 1, true), coff_probe, true},
      {header(0x01, 0x81, 1, true), icoff_probe, true},
      {header(0x01, 0x81, 1001, true), icoff_probe, false},
      {{0x40, 0x12, 0, 0}, ncoff_probe, false},  // short
  };
  for (auto &c : cases) {
    FILE *f = bytes_of(c.bytes);
    EXPECT_EQ(c.probe(f), c.yes);
    fclose(f);
    // Byte order is reset after each case, as probe_input does before each probe.
    reset_byte_order();
  }
}

// Matching ignores case, QEL14E falls on the QEL14 row, and an unknown or empty word gives row 0.
TEST(Coff, VariantRowByProcessorWord) {
  struct {
    const char *word;
    int row;
  } cases[] = {{"h8/300", 3}, {"H8/300H", 4}, {"QEL12", 8}, {"QEL14", 9}, {"QEL14E", 9},
               {"qel30", 6}, {"Tower", 2}, {"Z80", 0}, {"", 0}};
  for (auto &c : cases) EXPECT_EQ(coff_variant_for_word(c.word), c.row) << c.word;
}

// A numeric SOURCE_DATE_EPOCH is taken as the time stamp. Text that is not a number falls back to
// the clock, which is checked only against a fixed lower bound.
TEST(Coff, TimeStampFixedByEnvironment) {
  setenv("SOURCE_DATE_EPOCH", "1234567", 1);
  EXPECT_EQ(coff_time_stamp(), 1234567u);
  setenv("SOURCE_DATE_EPOCH", "12x", 1);  // not a number: the clock
  EXPECT_GT(coff_time_stamp(), 1600000000u);
  unsetenv("SOURCE_DATE_EPOCH");
}

// A failed write counts as no bytes.
std::vector<uint8_t> written(bool (*write)(FILE *, const char *)) {
  bool ok = false;
  std::string bytes = written_by(write, &ok);
  return ok ? std::vector<uint8_t>(bytes.begin(), bytes.end()) : std::vector<uint8_t>();
}

// Word 0 of -p is a hex processor number (empty for 0) and word 1 is the part. Both figures are
// read as 32-bit little-endian values 6 and 10 bytes past the 20-byte header. QEL13, or the
// non-hex word "zz", fails the write.
TEST(Coff, DefaultFileProcessorFigures) {
  struct {
    std::vector<std::string> words;
    bool ok;
    uint32_t rom, processor;
  } cases[] = {
      {{"", "QEL14"}, true, 14, 0},  {{"1A", "QEL12"}, true, 12, 0x1A}, {{"", "QEL14E"}, true, 14, 0},
      {{"", "QEL18"}, true, 8, 0},   {{"", "QEL13"}, false, 0, 0},      {{"zz", "QEL14"}, false, 0, 0},
  };
  for (auto &c : cases) {
    fresh();
    run.processor = "Q14A";
    run.processor_words = c.words;
    run.code_classes = {"CODE"};
    std::vector<uint8_t> b = written(ncoff_write);
    ASSERT_EQ(!b.empty(), c.ok) << c.words[1];
    if (!c.ok) continue;
    EXPECT_EQ(b[0], 0x40);
    EXPECT_EQ(b[1], 0x12);
    EXPECT_EQ(read_u32_le(&b[20 + 6]), c.processor);
    EXPECT_EQ(read_u32_le(&b[20 + 10]), c.rom);
    EXPECT_EQ(read_u16_le(&b[38]), 'A' | 'B' << 8);  // the "ABS" section comes first
  }
}

// Even with -b set and the byte order reset from it, the two 16-bit fields at bytes 16 and 20
// still read as little-endian.
TEST(Coff, DefaultFileIsLittleEndianWhateverBSays) {
  fresh();
  big_endian_option = true;
  reset_byte_order();
  run.processor = "Q14A";
  run.processor_words = {"", "QEL14"};
  run.code_classes = {"CODE"};
  std::vector<uint8_t> b = written(ncoff_write);
  ASSERT_GE(b.size(), 38u);
  EXPECT_EQ(read_u16_le(&b[16]), 18u);
  EXPECT_EQ(read_u16_le(&b[20]), 5000u);
}

// Segment 300 is more than one byte can number, yet after writing and reading back the symbol
// still lies in "s299", the 300th segment. The absolute symbol stays in segment 0.
TEST(Coff, IcoffKeepsSectionNumbersThroughARoundTrip) {
  fresh();
  int file = add_file("m.c");
  for (int i = 0; i < 300; i++) add_segment("s" + std::to_string(i), 0, 0, 0, 0);
  add_symbol("_far", 0x1234, 300, file, 0);
  add_symbol("_abs", 7, 0, file, SYMF_ABSOLUTE);
  complete_model();
  std::vector<uint8_t> b = written(icoff_write);
  ASSERT_FALSE(b.empty());
  fresh();
  FILE *f = bytes_of(b);
  ASSERT_TRUE(icoff_probe(f));
  rewind(f);
  ASSERT_TRUE(icoff_read(f, "in"));
  fclose(f);
  sym_symbol *s = symvert_find_symbol("_far");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->value, 0x1234u);
  ASSERT_TRUE(segment_at(s->segment));
  EXPECT_EQ(segment_at(s->segment)->name, "s299");
  EXPECT_EQ(symvert_find_symbol("_abs")->segment, 0);
}

// find and rfind agree only when "_x" occurs once in the whole output, so both symbols share one
// string.
TEST(Coff, IcoffTwoSymbolsOfOneNameShareAString) {
  fresh();
  int a = add_file("a.c"), b = add_file("b.c");
  add_symbol("_x", 1, 0, a, 0);
  add_symbol("_x", 2, 0, b, 0);
  complete_model();
  std::vector<uint8_t> out = written(icoff_write);
  std::string all(out.begin(), out.end());
  EXPECT_EQ(all.find("_x"), all.rfind("_x"));
}

}  // namespace
