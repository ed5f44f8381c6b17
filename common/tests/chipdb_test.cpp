// The chip database on small ini fixtures, and the four model chips of data/qelc.ini.
#include "chipdb.h"

#include <gtest/gtest.h>

#include "alert.h"
#include "test_util.h"

namespace {


// Each test writes its ini text to the same chips.ini in a scratch directory, so every call to ini
// overwrites the previous file. reported looks for a message number in parentheses, the form
// numbered messages take in the captured output.
struct ChipDb : ::testing::Test {
  scratch_dir dir;
  message_capture messages;
  std::string ini(const std::string &text) {
    std::string p = dir.file("chips.ini");
    write_file(p, text);
    return p;
  }
  bool reported(int n) { return captured_lines.find("(" + std::to_string(n) + ")") != std::string::npos; }
};

// These are the keys the cases below need to avoid messages; values are hexadecimal, so
// ROMSIZE=800 reads as 0x800.
const char *const base_keys = "ROMSIZE=800\nBANKS=2\nRAMBANK=20-6F,A0-EF\n";

TEST_F(ChipDb, SuffixMatchFindsTheSingleSectionEndingWithTheName) {
  std::string p = ini(std::string("[QQ14X]\nARCH=QEL14\n") + base_keys + "[OTHER]\nARCH=QEL12\n" + base_keys);
  // The match ignores case, so "14x" finds QQ14X because it is the only section ending in those
  // letters.
  chip_record *r = chip_find(p, "14x");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->name, "QQ14X");
  EXPECT_EQ(r->arch, ARCH_QEL14);
  EXPECT_EQ(r->romsize, 0x800u);
  chip_record_free(r);
  EXPECT_EQ(captured_lines, "");
}

TEST_F(ChipDb, TwoSuffixMatchesAreAmbiguousButAnExactNameWinsAnywhere) {
  std::string two = std::string("[AQ1]\nARCH=QEL14\n") + base_keys + "[BQ1]\nARCH=QEL14\n" + base_keys;
  // Two sections ending in Q1 give no record and message 922.
  EXPECT_EQ(chip_find(ini(two), "Q1"), nullptr);
  EXPECT_TRUE(reported(922));
  // A section named exactly Q1, in any case and placed after the suffix matches, is taken over
  // them.
  chip_record *r = chip_find(ini(two + "[q1]\nARCH=QEL12\n" + base_keys), "Q1");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->name, "q1");
  EXPECT_EQ(r->arch, ARCH_QEL12);
  chip_record_free(r);
}

TEST_F(ChipDb, MissingArchIsReportedAndLeavesArchitectureZero) {
  // A section without ARCH is still returned, with ARCH_UNKNOWN and message 1026.
  chip_record *r = chip_find(ini(std::string("[NOARCH]\n") + base_keys), "NOARCH");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->arch, ARCH_UNKNOWN);
  EXPECT_TRUE(reported(1026));
  chip_record_free(r);
  captured_lines.clear();
  // An ARCH among the defaults serves every chip.
  r = chip_find(ini(std::string("ARCH=QEL14E\n[DEF]\n") + base_keys), "DEF");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->arch, ARCH_QEL14E);
  EXPECT_FALSE(reported(1026));
  chip_record_free(r);
}

TEST_F(ChipDb, KeyCounts) {
  struct {
    const char *text;
    std::vector<int> messages;
  } cases[] = {
      {"[C]\nARCH=QEL14\nBANKS=2\nRAMBANK=20-6F\n", {1015}},                          // no ROMSIZE
      {"[C]\nARCH=QEL14\nROMSIZE=800\nBANKS=2\nBANKS=4\nRAMBANK=20-6F\n", {1019, 1018}},  // two BANKS
      {"[C]\nARCH=QEL14\nROMSIZE=800\nBANKS=2\nCOMMON=\nRAMBANK=20-6F\n", {1016, 1018}},  // no value
      {"[C]\nARCH=QEL14\nROMSIZE=800\nBANKS=2\nRAMBANK=20-6F\nRAMBANK=A0-EF\n", {}},      // any number
      {"[C]\nARCH=QEL14\nARCH=QEL12\nROMSIZE=800\nBANKS=2\nRAMBANK=20-6F\n", {816}},
      {"[C]\nARCH=QEL99\nROMSIZE=800\nBANKS=2\nRAMBANK=20-6F\n", {1025}},
      {"[C]\nARCH=QEL14\nROMSIZE=80G\nBANKS=2\nRAMBANK=20-6F\nWHATEVER=1\n", {1021, 1020}},
      {"[C]\nARCH=QEL14\nROMSIZE=800\nBANKS=2\nRAMBANK=6F-20\n", {1022}},
  };
  for (const auto &c : cases) {
    captured_lines.clear();
    chip_record *r = chip_find(ini(c.text), "C");
    ASSERT_NE(r, nullptr) << c.text;
    // Each listed number must appear, though others may too; only an empty list demands no output
    // at all.
    for (int n : c.messages) EXPECT_TRUE(reported(n)) << c.text << " wants " << n << "\n" << captured_lines;
    if (c.messages.empty()) {
      EXPECT_EQ(captured_lines, "") << c.text;
    }
    chip_record_free(r);
  }
}

TEST_F(ChipDb, RangeLimitsAndDerivedValues) {
  std::string text = "[E]\nARCH=QEL14E\nROMSIZE=800\nBANKS=1\nRAMBANK=20-6F\nFLASH_WRITE=40\n"
                     "ZEDO2ROM=1-2,3-4,5-6,7-8,9-A\nMIRROR=1-1\n"
                     "[F]\nARCH=QEL14\nROMSIZE=800\nBANKS=1\nRAMBANK=20-6F\nMIRROR=0-1\n";
  std::string p = ini(text);
  chip_record *r = chip_find(p, "E");
  ASSERT_NE(r, nullptr);
  // FLASH_WRITE=40 sets flash_erase to 0x40.
  EXPECT_EQ(r->flash_erase, 0x40u);
  EXPECT_EQ(r->eepromaddr, 0xF000u);
  // Five ZEDO2ROM ranges draw the "too many" message, yet the fourth range, 7-8, is still kept.
  EXPECT_EQ(r->zedo[3][3].low, 7u);
  EXPECT_NE(captured_lines.find("Too many rom ranges specified for zedo2 for chip E"), std::string::npos) << captured_lines;
  EXPECT_NE(captured_lines.find("Mirror bank definition"), std::string::npos);
  chip_record_free(r);
  r = chip_find(p, "F");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->eepromaddr, 0x2100u);
  // MIRROR=0-1 stores 1 in mirror[0], while MIRROR=1-1 in E draws the mirror message.
  EXPECT_EQ(r->mirror[0], 1);
  // F sets no stack depth or page size, so these values are what its other keys yield.
  EXPECT_EQ(r->stackdepth, 7u);
  EXPECT_EQ(r->page_size, 2048u);
  chip_record_free(r);
}

int collect(void *context, chip_record *r) {
  // Each record is kept as its name and its decimal ROM size.
  static_cast<std::vector<std::string> *>(context)->push_back(r->name + ":" + std::to_string(r->romsize));
  return 0;
}

TEST_F(ChipDb, EnumerationVisitsEverySectionWithTheDefaults) {
  std::vector<std::string> seen;
  chipdb_enumerate(ini("ROMSIZE=400\nARCH=QEL12\n[ONE]\nBANKS=1\nRAMBANK=10-1F\n[TWO]\nROMSIZE=200\nBANKS=1\n"
                       "RAMBANK=10-1F\n"),
                   &seen, collect);
  // ONE takes the default ROMSIZE=400 (1024), and TWO overrides it with 200 (512).
  EXPECT_EQ(seen, (std::vector<std::string>{"ONE:1024", "TWO:512"}));
  EXPECT_EQ(captured_lines, "");
  // A file that cannot be opened gives message 141; an empty file gives 920.
  EXPECT_EQ(chip_find(dir.file("missing.ini"), "X"), nullptr);
  EXPECT_TRUE(reported(141));
  EXPECT_EQ(chip_find(ini(""), "X"), nullptr);
  EXPECT_TRUE(reported(920));
}

TEST_F(ChipDb, TheModelChips) {
  std::string p = std::string(QELC_SOURCE_DIR) + "/data/qelc.ini";
  struct {
    const char *name;
    chip_arch arch;
    uint32_t romsize;
    unsigned banks, rambanks;
    uint32_t common_low, eeprom;
    int32_t strategy;
  } chips[] = {{"Q12A", ARCH_QEL12, 0x400, 4, 4, 0x08, 0, 0},
               {"Q14A", ARCH_QEL14, 0x2000, 4, 4, 0x70, 0x100, 3},
               {"Q14B", ARCH_QEL14, 0x400, 2, 1, 0x0C, 0x40, 1},
               {"Q14EA", ARCH_QEL14E, 0x2000, 13, 13, 0x70, 0x100, 3}};
  for (const auto &c : chips) {
    chip_record *r = chip_find(p, c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->arch, c.arch) << c.name;
    EXPECT_EQ(r->romsize, c.romsize) << c.name;
    EXPECT_EQ(r->banks, c.banks) << c.name;
    EXPECT_EQ(r->rambank_count, c.rambanks) << c.name;
    // The common range is compared only when the chip has one, and as 0 otherwise.
    EXPECT_EQ(r->has_common ? r->common.low : 0, c.common_low) << c.name;
    EXPECT_EQ(r->eepromsize, c.eeprom) << c.name;
    EXPECT_EQ(r->interrupt_strategy, c.strategy) << c.name;
    EXPECT_TRUE(r->has_config && r->has_idloc) << c.name;
    chip_record_free(r);
  }
  EXPECT_EQ(captured_lines, "");
}

TEST(ChipDbParse, HexValuesAndRanges) {
  uint32_t v, lo, hi;
  // A leading '=' with spaces and a 0x prefix are both accepted.
  EXPECT_TRUE(parse_hex_value("= 0x1F", &v));
  EXPECT_EQ(v, 0x1Fu);
  EXPECT_FALSE(parse_hex_value("zz", &v));
  // Each call reads one range and steps the cursor past it and its comma; once the list is used
  // up, the cursor becomes null.
  const char *cur = "20-6F, A0-EF";
  EXPECT_TRUE(parse_hex_range(&cur, &lo, &hi));
  EXPECT_EQ(lo, 0x20u);
  EXPECT_TRUE(parse_hex_range(&cur, &lo, &hi));
  EXPECT_EQ(hi, 0xEFu);
  EXPECT_EQ(cur, nullptr);
  std::vector<std::string> ops;
  auto add = [](void *c, uint32_t a, uint32_t b) { static_cast<std::vector<std::string> *>(c)->push_back("+" + std::to_string(a) + "-" + std::to_string(b)); };
  auto rem = [](void *c, uint32_t a, uint32_t b) { static_cast<std::vector<std::string> *>(c)->push_back("-" + std::to_string(a) + "-" + std::to_string(b)); };
  // A leading '-' calls the remove callback and '+' or no sign calls add, so the output lists the
  // ranges in decimal.
  EXPECT_TRUE(parse_range_list("10-1F,-12-13,+20-2F", &ops, add, rem));
  EXPECT_EQ(ops, (std::vector<std::string>{"+16-31", "-18-19", "+32-47"}));
  // A lone value with no second bound fails, as does a range whose low end exceeds its high end.
  EXPECT_FALSE(parse_range_list("10-1F,30", &ops, add, rem));
  EXPECT_FALSE(parse_range_list("1F-10", &ops, add, rem));
}

}  // namespace
