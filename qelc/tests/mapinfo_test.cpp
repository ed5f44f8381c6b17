// The memory usage summaries over hand-written map files and usage logs: the reading of
// the class totals with their unit conversions, the reports' layout and widths, the
// messages for lines that do not fit, and the hex usage copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../common/tests/test_util.h"
#include "driver.h"
#include "mapinfo.h"

namespace {

// Writes the text to an anonymous temporary file and rewinds it, so the reader starts at the first
// line; the caller must close it.
FILE *text_file(const std::string &text) {
  FILE *f = tmpfile();
  fputs(text.c_str(), f);
  rewind(f);
  return f;
}

// Gives the writer a fresh temporary file, then rewinds and reads back every byte written; the
// file is closed here, so the writer must not close it.
std::string written(const std::function<void(FILE *)> &write) {
  FILE *f = tmpfile();
  write(f);
  rewind(f);
  std::string text;
  for (int c; (c = fgetc(f)) != EOF;) text += static_cast<char>(c);
  fclose(f);
  return text;
}

// The smallest head the reader accepts: class lines are only read after the TOTAL header line, and
// a file without it yields no psects, as a test below shows.
const char *const map_head =
    "Linker command line:\n\n  -ACODE=0-7FFh\n\n"
    "                Name          Link     Load   Length Selector   Space       Scale\n"
    "x.obj           text            10       10        4      20     0\n\n\n"
    "TOTAL           Name          Link     Load   Length     Space\n";

// A code space of words and a data space of bytes, as the driver makes them.
struct memory {
  // The list of spaces is owned by this struct and freed in its destructor; code and bank0 point
  // into it.
  mem_space *spaces = nullptr;
  mem_class *code, *bank0;
  memory() {
    // The last argument is the space's unit kind: 3 prints as words and 2 as bytes in the class
    // usage report.
    mem_space *c = find_space(&spaces, 0, "code", "Program space", 3);
    mem_space *d = find_space(&spaces, 1, "data", "Data space", 2);
    code = find_class(c, "CODE");
    // CODE spans 0 to 7FFh, so its capacity is 800h words, the figure the summaries print.
    class_add_range(code, CLASS_RANGES, 0, 0x7FF, 0);
    bank0 = find_class(d, "BANK0");
    // BANK0 spans 20h to 6Fh, a capacity of 50h bytes.
    class_add_range(bank0, CLASS_RANGES, 0x20, 0x6F, 0);
  }
  ~memory() { space_list_free(spaces); }
  // Wraps the given class lines between the map head and a SEGMENTS line, which ends the reading.
  void read(const std::string &classes) {
    FILE *f = text_file(std::string(map_head) + classes + "\n\nSEGMENTS        Name\n");
    read_map_file(f, &spaces);
    fclose(f);
  }
};

// Each row gives a class, an optional psect described beforehand with its kind, the psect named in
// the map, its length there, and the size and kind expected after conversion into the class's
// unit, such as 9 bits becoming 2 bytes.
TEST(MapFile, LengthsAreConvertedToTheClassUnitByThePsectKind) {
  struct row {
    const char *class_name, *described, *psect;
    int described_kind;
    uint32_t length, size;
    int kind;
  };
  const row rows[] = {
      {"BANK0", "bitv", "bitv", 1, 9, 2, 1},           // bits in a byte class
      {"CODE", "bytes", "bytes", 2, 3, 2, 2},          // bytes in a word class
      {"CODE", "bitc", "bitc_1", 1, 17, 2, 1},         // bits in a word class, by a prefix
      {"CODE", "wordy", "wordy", 3, 5, 5, 3},          // the class's own unit
      {"CODE", nullptr, "plain", 0, 5, 5, 3},          // no description: the class's kind
      {"BANK0", nullptr, "plainb", 0, 9, 9, 2},
  };
  for (const row &r : rows) {
    memory m;
    mem_class *c = r.class_name == std::string("CODE") ? m.code : m.bank0;
    // Rows without a description leave the psect to take the kind of its class's space.
    if (r.described) class_add_psect(c, r.described, r.described_kind, "described", 0, 0, 0);
    char line[200];
    // The map's length column is hexadecimal, so the length 17 is written as 11; the link and load
    // address 100 reads back as 100h.
    snprintf(line, sizeof line, "        CLASS   %s\n                %s   100  100  %X  0\n", r.class_name, r.psect,
             r.length);
    m.read(line);
    const psect_entry *p = class_find_psect(c, r.psect);
    ASSERT_NE(p, nullptr) << r.psect;
    EXPECT_EQ(p->size, r.size) << r.psect;
    EXPECT_EQ(p->kind, r.kind) << r.psect;
    EXPECT_EQ(p->link, 0x100u) << r.psect;
  }
}

// A class that no known space holds is put in a space named OTHER with number -1.
TEST(MapFile, AClassNoSpaceKnowsGoesToOtherAndIsListedAsExtraSpace) {
  memory m;
  m.read("        CLASS   CODE\n                text  10  10  4  0\n\n"
         "        CLASS   MYSTERY\n                odd  200  200  3  0\n");
  mem_space *other = space_by_name(m.spaces, "OTHER");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->number, -1);
  mem_class *c = find_class_in_spaces(m.spaces, "MYSTERY");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->space, other);
  EXPECT_EQ(class_find_psect(c, "odd")->size, 3u);
  std::string text = written([&](FILE *f) { print_class_usage(f, m.spaces); });
  // With no ranges its capacity prints as 1h unit, so the three units used read as 300.0%.
  EXPECT_NE(text.find("Extra space:\n    MYSTERY              used     3h (     3) of     1h unit    (300.0%)"),
            std::string::npos)
      << text;
}

// Each of the three lines stops the reading, so the BANK0 psect after it is never recorded while
// CODE's text still is.
TEST(MapFile, ReadingEndsAtSegmentsABlankLineOrNonClassed) {
  for (const char *end : {"SEGMENTS        Name\n", "\n", "        NON-CLASSED\n"}) {
    memory m;
    m.read(std::string("        CLASS   CODE\n                text  10  10  4  0\n\n") + end +
           "        CLASS   BANK0\n                bss  20  20  2  1\n");
    EXPECT_EQ(class_find_psect(m.code, "text")->size, 4u);
    EXPECT_EQ(class_find_psect(m.bank0, "bss"), nullptr) << end;
  }
}

// Without the TOTAL header line the class lines are not read at all.
TEST(MapFile, AFileWithoutTheTotalHeaderGivesNothing) {
  memory m;
  FILE *f = text_file("        CLASS   CODE\n                text  10  10  4  0\n");
  read_map_file(f, &m.spaces);
  fclose(f);
  EXPECT_EQ(m.code->psects, nullptr);
}

TEST(MapFile, LinesThatDoNotFitAreReportedAndSkipped) {
  message_capture capture(true);
  memory m;
  // Each bad line gives message 162 followed by its own number; after 1287 ends the class, the
  // next psect line is taken as a class line and fails as one.
  m.read("        garbage here\n"                                    // 162 1284
         "        CLASS   CODE\n"
         "                onlyname\n"                                 // 162 1286, skipped
         "                good  10  10  4  0\n"
         "                noload 20\n"                                // 162 1287, ends the class
         "                after  30  30  2  0\n"                      // read as a class line: 162 1284
         "\n");
  EXPECT_EQ(message_numbers(), "162 1284 162 1286 162 1287 162 1284");
  EXPECT_EQ(class_find_psect(m.code, "good")->size, 4u);
  EXPECT_EQ(class_find_psect(m.code, "onlyname"), nullptr);
  EXPECT_EQ(class_find_psect(m.code, "after"), nullptr);
}

TEST(MapFile, AMissingLengthEndsTheClass) {
  message_capture capture(true);
  memory m;
  // A psect line with addresses but no length gives 1288 and ends the class, so the following
  // psect line is read as a class line and gives 1284.
  m.read("        CLASS   CODE\n                nolength  20  20\n                text  10  10  4  0\n");
  EXPECT_EQ(message_numbers(), "162 1288 162 1284");
}

// A psect name shorter than five characters is padded to the five-character column; the
// description is cut to the 34 characters its column holds, and a one-unit size uses the singular.
TEST(PsectUsage, NarrowNamesGetFiveColumnsAndLongDescriptionsAreCut) {
  memory m;
  class_add_psect(m.code, "abc", 3, "a description of forty characters, long.", 0, 0, 0);
  m.read("        CLASS   CODE\n                abc  10  10  4  0\n\n"
         "        CLASS   BANK0\n                bss  20  20  2  1\n                bss2  24  24  1  1\n");
  std::string text = written([&](FILE *f) { print_psect_usage(f, m.spaces); });
  // A ruled line separates the classes, and each range runs from the link address to link plus
  // length minus one, as in 0010h - 0013h for 4 words.
  EXPECT_EQ(text,
            "\nPsect Usage Map:\n\n"
            " Psect | Contents                           | Memory Range  | Size\n"
            "-------|------------------------------------|---------------|-----------\n"
            " abc   | a description of forty characters, | 0010h - 0013h | 4 words  \n"
            "-------|------------------------------------|---------------|-----------\n"
            " bss   |                                    | 0020h - 0021h | 2 bytes  \n"
            " bss2  |                                    | 0024h - 0024h | 1 byte   \n"
            "-------|------------------------------------|---------------|-----------\n"
            "\n");
}

// BANK1 shares BANK0's space, so its psects come after an empty-columned separator row, and within
// a class psects are ordered by address, not by their order in the map.
TEST(PsectUsage, ClassesAfterTheFirstOfASpaceAreSetApartAndPsectsSortedByAddress) {
  memory m;
  mem_class *bank1 = find_class(m.bank0->space, "BANK1");
  class_add_range(bank1, CLASS_RANGES, 0xA0, 0xEF, 0);
  m.read("        CLASS   BANK0\n                late  30  30  2  1\n                early  20  20  1  1\n\n"
         "        CLASS   BANK1\n                bank1v  A0  A0  3  1\n");
  std::string text = written([&](FILE *f) { print_psect_usage(f, m.spaces); });
  size_t early = text.find(" early "), late = text.find(" late "), gap = text.find("       |          |");
  EXPECT_LT(early, late);
  EXPECT_LT(late, gap);
  EXPECT_LT(gap, text.find(" bank1v "));
}

// 1Bh is 27 of 800h (2048) words, 1.3%; 5 of 50h (80) bytes is 6.25%, printed as 6.2%.
TEST(MemorySummary, ClassUsageAndTotals) {
  memory m;
  m.read("        CLASS   CODE\n                text  10  10  1B  0\n\n"
         "        CLASS   BANK0\n                bss  20  20  5  1\n");
  EXPECT_EQ(written([&](FILE *f) { print_class_usage(f, m.spaces); }),
            "\nMemory Class Usage:\n\n"
            "Program space:\n"
            "    CODE                 used    1Bh (    27) of   800h words   (  1.3%)\n\n"
            "Data space:\n"
            "    BANK0                used     5h (     5) of    50h bytes   (  6.2%)\n\n");
  // drv is global state shared with other tests, so the ide setting is set explicitly here and put
  // back to zero at the end.
  drv.ide = 0;
  EXPECT_EQ(written([&](FILE *f) { print_summary_totals(f, m.spaces); }),
            "\nMemory Summary:\n"
            "    Program space        used    1Bh (    27) of   800h words   (  1.3%)\n"
            "    Data space           used     5h (     5) of    50h bytes   (  6.2%)\n\n");
  // Printing the totals also stores each space's used amount, here 1Bh for the code space.
  EXPECT_EQ(m.spaces->used_total, 0x1Bu);
  drv.ide = IDE_CORVIDE;
  // With the Corvide ide setting the heading becomes Summary: instead of Memory Summary:.
  EXPECT_EQ(written([&](FILE *f) { print_summary_totals(f, m.spaces); }).substr(0, 10), "\nSummary:\n");
  drv.ide = 0;
}

// A space with no classes prints None available; CONFIG covers the single address 2007h, so its
// capacity is 1h, and the space's kind 0 prints as unit.
TEST(MemorySummary, SpacesWithoutClassesOrAddresses) {
  mem_space *spaces = nullptr;
  find_space(&spaces, 2, "eedata", "EEPROM space", 2);
  mem_space *cfg = find_space(&spaces, 3, "config", "Configuration bits", 0);
  class_add_range(find_class(cfg, "CONFIG"), CLASS_RANGES, 0x2007, 0x2007, 0);
  EXPECT_EQ(written([&](FILE *f) { print_class_usage(f, spaces); }),
            "\nMemory Class Usage:\n\n"
            "EEPROM space:\n                         None available\n\n"
            "Configuration bits:\n"
            "    CONFIG               used     0h (     0) of     1h unit    (  0.0%)\n\n");
  EXPECT_EQ(written([&](FILE *f) { print_summary_totals(f, spaces); }),
            "\nMemory Summary:\n"
            "    EEPROM space         None available\n"
            "    Configuration bits   used     0h (     0) of     1h unit    (  0.0%)\n\n");
  space_list_free(spaces);
}

// Many spaces make summary lines past the buffer: what does not fit is left out.
TEST(MemorySummary, TheSummaryBufferIsALimit) {
  mem_space *spaces = nullptr;
  for (int i = 0; i < 200; i++) {
    mem_space *s = find_space(&spaces, i, ("s" + std::to_string(i)).c_str(), ("space " + std::to_string(i)).c_str(), 2);
    class_add_range(find_class(s, "C"), CLASS_RANGES, 0, 0xFF, 0);
  }
  std::string text = written([&](FILE *f) { print_summary_totals(f, spaces); });
  EXPECT_LT(text.size(), 7680u + 40);
  EXPECT_NE(text.find("space 0 "), std::string::npos);
  EXPECT_EQ(text.find("space 199 "), std::string::npos);
  space_list_free(spaces);
}

// The first argument is the unit kind and the second the count: only a count of one is singular,
// kinds 0 and below print as unit, and an unknown kind such as 9 prints as units.
TEST(UnitWord, PluralUnlessOne) {
  EXPECT_EQ(unit_word(3, 1), "word");
  EXPECT_EQ(unit_word(3, 0), "words");
  EXPECT_EQ(unit_word(1, 2), "bits");
  EXPECT_EQ(unit_word(4, 2), "bytes");
  EXPECT_EQ(unit_word(0, 1), "unit");
  EXPECT_EQ(unit_word(-1, 1), "unit");
  EXPECT_EQ(unit_word(9, 5), "units");
}

// The heading is written first, then the lines from the Legend line up to the first blank line; a
// null log, or one with no Legend line, writes nothing at all.
TEST(HexUsage, CopiesFromTheLegendToAnEmptyLine) {
  FILE *log = text_file("Hex file usage of x.hex\n\nInput files:\n     1  x.hex\n\n"
                        " Legend: 1 data\n Address  +0\n 000000   11..\n Total: 2 words\n\nafter the end\n");
  EXPECT_EQ(written([&](FILE *f) { print_hex_usage(f, log); }),
            "HEX File Usage Map:\n Legend: 1 data\n Address  +0\n 000000   11..\n Total: 2 words\n");
  fclose(log);
  EXPECT_EQ(written([&](FILE *f) { print_hex_usage(f, nullptr); }), "");
  FILE *none = text_file("no legend here\n");
  EXPECT_EQ(written([&](FILE *f) { print_hex_usage(f, none); }), "");
  fclose(none);
}

// A line matches when, after leading blanks or tabs, it starts with the prefix and the word
// appears anywhere later, so "x TOTAL Name" does not match.
TEST(FindMapLine, PrefixAfterBlanksAndAWordAnywhere) {
  FILE *f = text_file("x TOTAL Name\n\t  TOTAL  no\n   TOTAL   Name  Link\n");
  const char *line = find_map_line(f, "TOTAL", "Name");
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "   TOTAL   Name  Link\n");
  // The second call finds the earlier tab-indented line, so each search starts again from the top
  // of the file.
  EXPECT_STREQ(find_map_line(f, "TOTAL", nullptr), "\t  TOTAL  no\n");
  EXPECT_EQ(find_map_line(f, "SEGMENTS", nullptr), nullptr);
  fclose(f);
}

// Each width gives that many fill characters and the separators go between columns; the last case
// shows the cut: 5000 plus the separator plus 3187 makes 8188.
TEST(RuleLine, WidthsJoinedBySeparators) {
  EXPECT_EQ(written([](FILE *f) { print_rule_line(f, '-', '|', {2, 3, 1}); }), "--|---|-\n");
  EXPECT_EQ(written([](FILE *f) { print_rule_line(f, ' ', '|', {1, 1}); }), " | \n");
  // The line is cut at 8188 characters, however wide the columns.
  EXPECT_EQ(written([](FILE *f) { print_rule_line(f, '-', '|', {5000, 5000}); }), std::string(5000, '-') + "|" + std::string(3187, '-') + "\n");
}

}  // namespace
