// Unit tests of the formats that symvert writes beside its own: TI-TXT, P&E, .COD,
// OMF-51 and its Keil extension, Holtek DBG and TSK, and the UBROF dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "alert.h"
#include "codfile.h"
#include "codecs.h"
#include "eomf51.h"
#include "holtek.h"
#include "model.h"
#include "omf51.h"
#include "pemap.h"
#include "sdbread.h"
#include "run_support.h"
#include "symvert.h"
#include "titxt.h"
#include "ubrof.h"

namespace {

// Message lines caught since the last fresh(), in the order they came.
std::vector<std::string> seen;

void fresh() {
  fresh_symvert_run();
  seen.clear();
  // The sink stores each message line in seen, and numbers_seen reads them back.
  set_message_sink([](const char *line) {
    seen.push_back(line);
    return 0;
  });
}

// The message numbers reported since fresh(), in order.
std::vector<int> numbers_seen() {
  // The number is read just after the first '(' of each line, so "(1037)" gives 1037. A line
  // without '(' adds nothing.
  std::vector<int> numbers;
  for (const std::string &line : seen) {
    size_t open = line.find('(');
    if (open != std::string::npos) numbers.push_back(atoi(line.c_str() + open + 1));
  }
  return numbers;
}

using bytes_t = std::string;


bytes_t written(bool (*write)(FILE *, const char *)) { return written_by(write); }

bool read_bytes(bool (*read)(FILE *, const char *), const bytes_t &bytes) {
  // The reader gets the name "in", which is what its messages carry.
  FILE *f = stream_of(bytes);
  bool ok = read(f, "in");
  fclose(f);
  return ok;
}

bool probe_bytes(bool (*probe)(FILE *), const bytes_t &bytes) {
  FILE *f = stream_of(bytes);
  bool yes = probe(f);
  fclose(f);
  return yes;
}

// What a dump prints on standard output.
bytes_t dumped(bool (*dump)(FILE *), const bytes_t &bytes, bool *result = nullptr) {
  // Standard output is moved onto a temporary file at descriptor level with dup and dup2, so
  // whatever the dump prints lands there. Flushing before and after keeps buffered text on the
  // right side of the switch. The original descriptor is restored before the text is read back.
  FILE *in = stream_of(bytes);
  fflush(stdout);
  FILE *out = tmpfile();
  int saved = dup(fileno(stdout));
  dup2(fileno(out), fileno(stdout));
  bool ok = dump(in);
  fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);
  if (result) *result = ok;
  rewind(out);
  bytes_t text;
  for (int c; (c = getc(out)) != EOF;) text += static_cast<char>(c);
  fclose(out);
  fclose(in);
  return text;
}

// Fills with first, first+1 and so on, wrapping past 255. For example, block(0x10, 2, 1) puts the
// bytes 00 01 at 0x10 in segment 1.
void block(uint32_t address, size_t length, int segment = 0, uint8_t first = 0) {
  std::vector<uint8_t> data(length);
  for (size_t i = 0; i < length; i++) data[i] = static_cast<uint8_t>(first + i);
  add_data_block(address, data.data(), data.size(), segment);
}

// ---- TI-TXT ----

TEST(TiTxt, WriterLines) {
  // Each data line holds at most 16 bytes, each followed by a space, and the output ends with "q"
  // and an empty line. A block continues the previous "@" line when it starts where that block
  // ended (0x200 + 16 = 0x210), even across segments. Two blocks at one address each get their own
  // "@" line. Addresses take at least four hex digits and five above 0xFFFF.
  struct {
    const char *what;
    void (*fill)();
    const char *text;
  } const cases[] = {
      {"20 bytes at 0x8000", [] { block(0x8000, 20); },
       "@8000\n00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n10 11 12 13 \nq\n\n"},
      {"two segments at one address",
       [] {
         block(0x10, 2, 1);
         block(0x10, 1, 2, 0xAA);
       },
       "@0010\n00 01 \n@0010\nAA \nq\n\n"},
      {"adjacent blocks of two segments",
       [] {
         block(0x200, 16, 1);
         block(0x210, 16, 2);
       },
       "@0200\n00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n"
       "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \nq\n\n"},
      {"no data", [] {}, "q\n\n"},
      {"above 64K", [] { block(0x12345, 1); }, "@12345\n00 \nq\n\n"},
  };
  for (const auto &c : cases) {
    fresh();
    c.fill();
    EXPECT_EQ(written(titxt_write), c.text) << c.what;
  }
}

// Only the first line decides. It must be "@" with four hex digits, or hex pairs each followed by
// one space or the line end. "q" needs its newline and "@80" is too short. Colon records,
// S-records and empty input are refused.
TEST(TiTxt, Probe) {
  struct {
    const char *text;
    bool yes;
  } const cases[] = {
      {"@8000\n", true}, {"@0010\r\n", true}, {"q\n", true}, {"q", false}, {"0A 1B 2C\n", true},
      {"0A 1B 2C \n", true}, {"0A1B\n", false}, {"0A 1\n", false}, {"@80\n", false}, {":00000001FF\n", false},
      {"", false}, {"S1130000\n", false},
  };
  for (const auto &c : cases) {
    fresh();
    EXPECT_EQ(probe_bytes(titxt_probe, c.text), c.yes) << c.text;
  }
}

TEST(TiTxt, DumpFollowsTheAddressLines) {
  fresh();
  bool ok = false;
  // A dumped data line ends at the first pair that is not hex, so "zz" drops 05 as well, and the
  // next address follows on (0x0100 + 3 = 0x0103). Nothing after "q" appears in the text.
  bytes_t text = dumped(titxt_dump, "@0100\n01 02 03\n04 zz 05\n@12345\nFF\nq\n@0000\n11\n", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, "TI-.txt file dump:\n\n 0100 :  01 02 03\n 0103 :  04\n 12345 :  FF\n");
}

TEST(TiTxt, ReadAddsNothing) {
  fresh();
  // The read succeeds, but the model gets no data blocks.
  EXPECT_TRUE(read_bytes(titxt_read, "@0000\n01 02\nq\n"));
  EXPECT_TRUE(model.blocks.empty());
}

// ---- P&E ----

const bytes_t pe_head("P&E Microcomputer Map File\x1A", 27);

TEST(PeMap, OneFileOneEntry) {
  fresh();
  int f = add_file("main.c");
  add_line(10, 0x200, 0, f, 2);
  add_symbol("_main", 0x200, 0, f, 0);
  add_file("unused.c");
  complete_model();
  bytes_t expected = pe_head + bytes_t("\x00\x01\x01MAIN.C\x00", 10) + bytes_t("\x00\x02\x00\x00\x01\x00\x0A_MAIN\x00", 13);
  EXPECT_EQ(written(pe_write), expected);
}

// Entries follow model file order, with a symbol that has no file first, then go by address within
// each file. A symbol without a line record carries file number 0, even though its model file is
// a.c.
TEST(PeMap, EntryOrderAndSharing) {
  fresh();
  int a = add_file("a.c");
  int b = add_file("b.c");
  add_symbol("lonely", 0x50, 0, a, 0);    // no line record: file number 0
  add_line(3, 0x40, 0, b, 2);
  add_line(1, 0x10, 0, a, 2);
  add_symbol("_f", 0x10, 0, a, 0);        // shares the entry of line 1
  add_symbol("_g", 0x40, 0, 0, 0);        // no file: before every file
  complete_model();
  bytes_t text = written(pe_write);
  bytes_t expected = pe_head + bytes_t("\x00\x04\x02" "A.C\0B.C\0", 11) +
                     bytes_t("\x40\x00\x00\x00\x00\x00\x00_G\0", 10) +
                     bytes_t("\x10\x00\x00\x00\x01\x00\x01_F\0", 10) +
                     bytes_t("\x50\x00\x00\x00\x00\x00\x00LONELY\0", 14) +
                     bytes_t("\x40\x00\x00\x00\x02\x00\x03\0", 8);
  EXPECT_EQ(text, expected);
  // Read back: the entries become symbols and line records of the named files.
  fresh();
  EXPECT_TRUE(read_bytes(pe_read, text));
  // Names stay upper-case. _F gets file 1 from its shared line entry, LONELY gets file 0, and the
  // b.c line gets file 2.
  ASSERT_EQ(model.files.size(), 2u);
  EXPECT_EQ(model.files[0]->name, "A.C");
  ASSERT_EQ(model.symbols.size(), 3u);
  EXPECT_EQ(model.symbols[1]->name, "_F");
  EXPECT_EQ(model.symbols[1]->file, 1);
  EXPECT_EQ(model.symbols[2]->file, 0);
  ASSERT_EQ(model.lines.size(), 2u);
  EXPECT_EQ(model.lines[1]->file, 2);
  EXPECT_EQ(model.lines[1]->line, 3u);
  EXPECT_TRUE(numbers_seen().empty());
}

// An empty entry adds nothing. A file number past the list is reported as 1066, and the entry is
// kept without a file. A cut inside the names or an entry, or a body with no counts, gives 1037
// and fails, keeping the entries read before the cut.
TEST(PeMap, ReaderChecksWhatTheFileSays) {
  struct {
    const char *what;
    bytes_t body;
    size_t symbols, lines;
    std::vector<int> numbers;
  } const cases[] = {
      {"empty entry adds nothing", bytes_t("\x00\x01\x00" "\x01\x00\x00\x00\x00\x00\x00\x00", 11), 0, 0, {}},
      {"file number beyond the list", bytes_t("\x00\x01\x01" "A\0" "\x01\x00\x00\x00\x07\x00\x05S\0", 15), 1, 1,
       {1066}},
      {"cut inside the names", bytes_t("\x00\x01\x01" "ABC", 6), 0, 0, {1037}},
      {"cut inside an entry", bytes_t("\x00\x02\x00" "\x01\x00\x00\x00\x00\x00\x05X\0" "\x01\x00", 15), 1, 1,
       {1037}},
      {"no counts", bytes_t(), 0, 0, {1037}},
  };
  for (const auto &c : cases) {
    fresh();
    bool ok = read_bytes(pe_read, pe_head + c.body);
    // A cut file fails the read; a bad number is reported and the entry kept without a file.
    EXPECT_EQ(ok, c.numbers.empty() || c.numbers[0] != 1037) << c.what;
    EXPECT_EQ(model.symbols.size(), c.symbols) << c.what;
    EXPECT_EQ(model.lines.size(), c.lines) << c.what;
    EXPECT_EQ(numbers_seen(), c.numbers) << c.what;
    // None of these bodies gives a symbol a file number within the list.
    for (auto &s : model.symbols) EXPECT_EQ(s->file, 0) << c.what;
  }
}

// The probe needs all 27 bytes of the head, the final 0x1A included; 26 bytes, or a newline in
// place of 0x1A, is refused.
TEST(PeMap, Probe) {
  fresh();
  EXPECT_TRUE(probe_bytes(pe_probe, pe_head + bytes_t("\0\0\0", 3)));
  EXPECT_FALSE(probe_bytes(pe_probe, pe_head.substr(0, 26)));
  EXPECT_FALSE(probe_bytes(pe_probe, "P&E Microcomputer Map File\n"));
}

// ---- .COD ----

uint32_t u16_at(const bytes_t &b, size_t at) {
  // Returns a little-endian 16-bit word at a byte offset, so the bytes 03 01 give 0x103.
  return static_cast<uint8_t>(b[at]) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}

// Spot checks across the name table; code 184 lies past the table and gives "?".
TEST(Cod, TypeNames) {
  struct {
    unsigned code;
    const char *name;
  } const cases[] = {{0, "a_reg"},          {15, "u_word_array"},   {16, "func_void_none"}, {20, "func_void_undef"},
                     {21, "func_int_none"}, {30, "func_long_undef"}, {31, "pfun_void_none"}, {45, "pfun_long_undef"},
                     {46, "address"},       {94, "cc_reg"},          {95, "PtrF_void_none"}, {110, "PfAR_void_none"},
                     {124, "PfAR_long_undef"}, {125, "FWDlit"},      {139, "unknown"},       {145, "bit_0"},
                     {152, "bit_7"},        {167, "float32"},        {183, "p_float24"},     {184, "?"}};
  for (const auto &c : cases) EXPECT_STREQ(cod_type_name(c.code), c.name) << c.code;
}

// When the second argument is true, only "(i", "*(v" and "*uc" keep their codes, and every other
// type here gives 139, which cod_type_name names "unknown". "[2][3]i" gives the same code as
// "[4]c", and "Vi" the same as "i".
TEST(Cod, TypeCodes) {
  fresh();
  run.processor = "Q14A";
  ASSERT_TRUE(set_machine(""));
  struct {
    const char *type;
    unsigned code, faked;
  } const cases[] = {
      {"v", 67, 139},     {"c", 2, 139},      {"i", 3, 139},        {"l", 160, 139},    {"uc", 4, 139},
      {"ui", 5, 139},     {"ul", 159, 139},   {"m", 0, 139},        {"f", 166, 139},    {"d", 167, 139},
      {"b", 145, 139},    {"(i", 16, 16},     {"*(v", 31, 31},      {"*uc", 6, 6},      {"[4]i", 14, 139},
      {"[4]uc", 13, 139}, {"[4]ui", 15, 139}, {"[4]c", 12, 139},    {"[2][3]i", 12, 139}, {"Vi", 3, 139},
      {"S1", 77, 139},    {"E1", 0, 139},
  };
  for (const auto &c : cases) {
    auto t = parse_type_string(c.type);
    ASSERT_TRUE(t) << c.type;
    EXPECT_EQ(cod_type_code(t.get(), false), c.code) << c.type;
    EXPECT_EQ(cod_type_code(t.get(), true), c.faked) << c.type;
  }
}

TEST(Cod, OwnOutputPassesTheProbe) {
  for (int month = 0; month < 12; month++)
    for (int day : {1, 9, 10, 31}) {
      fresh();
      // Days 1, 9, 10 and 31 in every month check that the date text stays seven characters. The
      // probe accepts a 512-byte block with 7 at byte 320 and that text right after it.
      std::string date = cod_date_text(day, month, 2000 + month);
      ASSERT_EQ(date.size(), 7u) << date;
      bytes_t dir(512, '\0');
      dir[320] = 7;
      dir.replace(321, 7, date);
      EXPECT_TRUE(probe_bytes(cod_probe, dir)) << date;
    }
  // The month argument counts from 0, so 2 is March, and only the last two digits of the year are
  // shown.
  EXPECT_EQ(cod_date_text(5, 2, 2024), "05Mar24");
  fresh();
  bytes_t text = written(cod_write);
  // The output is made of whole 512-byte blocks. 511 bytes, or one block of zeros, fails the
  // probe.
  EXPECT_EQ(text.size() % 512, 0u);
  EXPECT_TRUE(probe_bytes(cod_probe, text));
  EXPECT_FALSE(probe_bytes(cod_probe, text.substr(0, 511)));
  bytes_t zeros(512, '\0');
  EXPECT_FALSE(probe_bytes(cod_probe, zeros));
}

TEST(Cod, DirectoryAndBlocks) {
  fresh();
  bytes_t empty = written(cod_write);
  // With an empty model the words at 443, 445 and 0 are 0, the word at 451 is 1, and byte 350
  // starts an 8-character length-prefixed name.
  EXPECT_EQ(u16_at(empty, 443), 0u);  // no memory map
  EXPECT_EQ(u16_at(empty, 445), 0u);
  EXPECT_EQ(u16_at(empty, 0), 0u);
  EXPECT_EQ(u16_at(empty, 451), 1u);
  EXPECT_EQ(empty.substr(350, 9), bytes_t("\x08Quorvane", 9));

  fresh();
  run.processor = "Q14A";
  // Five 4-byte blocks at 0x000 to 0x400, filled starting from 0 to 4, plus two bytes at 0x10000.
  for (uint32_t i = 0; i < 5; i++) block(0x100 * i, 4, 0, static_cast<uint8_t>(i));
  block(0x10000, 2, 0, 0x55);  // page 128: written, not indexed
  bytes_t text = written(cod_write);
  EXPECT_EQ(u16_at(text, 443), 1u);  // six ranges: one memory-map block holds them all
  EXPECT_EQ(u16_at(text, 445), 1u);
  // Each range is a start and an inclusive end, four bytes per range from byte 512, so the fourth
  // range, at 512 + 12, reads 0x300 to 0x303.
  EXPECT_EQ(u16_at(text, 512 + 12), 0x300u);  // the fourth range
  EXPECT_EQ(u16_at(text, 512 + 14), 0x303u);
  EXPECT_EQ(u16_at(text, 512 + 16), 0x400u);  // the fifth
  EXPECT_EQ(u16_at(text, 512 + 20), 0x0000u);  // the sixth (0x10000) keeps the low 16 bits
  // Pages 0, 1 and 2 follow the memory-map block; page 128 comes last, unindexed.
  EXPECT_EQ(u16_at(text, 0), 2u);
  EXPECT_EQ(u16_at(text, 2), 3u);
  EXPECT_EQ(u16_at(text, 4), 4u);
  EXPECT_EQ(text.size(), 6u * 512);
  // Page n covers addresses n * 512 onward. The block at 0x100 lands at offset 0x100 of file block
  // 2, the one at 0x300 at offset 0x100 of block 3, and 0x10000 / 512 = 128.
  EXPECT_EQ(static_cast<uint8_t>(text[2 * 512 + 0x100]), 1u);
  EXPECT_EQ(static_cast<uint8_t>(text[3 * 512 + 0x100]), 3u);
  EXPECT_EQ(static_cast<uint8_t>(text[4 * 512]), 4u);
  EXPECT_EQ(static_cast<uint8_t>(text[5 * 512]), 0x55u);
  // Index words 3 to 127 stay 0, because those pages hold no data.
  for (uint32_t p = 3; p < 128; p++) EXPECT_EQ(u16_at(text, p * 2), 0u) << p;
  // The processor name is stored at byte 453 as a length byte followed by its text.
  EXPECT_EQ(text.substr(453, 5), bytes_t("\x04Q14A", 5));
}

// A program with one function whose lines and locals the writer can place.
const char *const cod_sdb =
    "[p QEL14 ]\n"
    "\"1 m.c\n"
    "[v _g `i 1 e 2 0 ]\n"
    "[v _f `(v 1 e 0 0 ]\n"
    "{\n"
    "\"3\n"
    "[v f@k `uc 1 a 1 0 ]\n"
    "\"5\n"
    "} 0 0 0 0\n";

void cod_model() {
  // lab is local and sits at 0x300, well past the last line record.
  int code = add_segment("CODE", 0, 0x800, 0, 1);
  int bank = add_segment("BANK0", 0, 0x80, 0, 2);
  int eeprom = add_segment("EEDATA", 0, 0x100, 0, 3);
  int m = add_file("m.c");
  add_symbol("_g", 0x20, bank, m, 0);
  add_symbol("_f", 0x100, code, m, 0);
  add_symbol("f@k", 0x22, bank, m, 0);
  add_symbol("lab", 0x300, 0, m, SYMF_LOCAL);
  add_line(3, 0x100, code, m, 2);
  add_line(5, 0x104, code, m, 2);
  add_line(6, 0x107, code, m, 2);  // 0x300 is too far on: one address
  add_line(7, 0x10, eeprom, m, 2);  // not in CODE: only the gap before it
}

TEST(Cod, TablesOfAProgram) {
  fresh();
  run.processor = "Q14A";
  // The .sdb text is written under the stem that read_sdb_file then receives with ".obj", and it
  // is removed once read.
  FILE *sdb = fopen("cod_test_m.sdb", "w");
  fputs(cod_sdb, sdb);
  fclose(sdb);
  cod_model();
  ASSERT_TRUE(read_sdb_file("cod_test_m.obj"));
  remove("cod_test_m.sdb");
  complete_model();
  bytes_t text = written(cod_write);
  bool ok = false;
  bytes_t dump = dumped(cod_dump, text, &ok);
  EXPECT_TRUE(ok);
  size_t symbols = dump.find("Symbols:\n"), locals = dump.find("Locals:\n"), files = dump.find("Files:\n");
  ASSERT_NE(files, bytes_t::npos);
  // f@k shows as c_byte among the symbols but as c_ubyte among the function's locals.
  EXPECT_EQ(dump.substr(symbols, locals - symbols),
            "Symbols:\n"
            "\t_g            c_int            0020\n"
            "\t_f            func_void_none   0100\n"
            "\tf@k           c_byte           0022\n");
  EXPECT_EQ(dump.substr(locals, files - locals),
            "Locals:\n"
            "Block: 0x200-0x208\n"
            "\t_f            func_void_none   0100\n"
            "\tf@k           c_ubyte          0022\n");
  EXPECT_EQ(dump.substr(files),
            "Files:\n\tm.c" + bytes_t(60, ' ') + "\n"
            "Line numbers:\nLine number block 1\n"
            "\t    0 FF 0000 m.c\n"
            "\t    1 90 0000 m.c\n\t    2 90 0000 m.c\n"
            "\t    3 80 0100 m.c\n"  // the symbol _f at the same address ends it
            "\t    4 90 0000 m.c\n"
            "\t    5 80 0104 m.c\n\t    5 00 0105 m.c\n\t    5 00 0106 m.c\n"
            "\t    6 80 0107 m.c\n");  // line 7 of EEDATA: no entry of its own
  // -m keeps the local label and strips the locals' underscore.
  run.strip_underscore = true;
  // Only -m changes between the two writes.
  dump = dumped(cod_dump, written(cod_write));
  EXPECT_NE(dump.find("\tlab           unknown          0300\n"), bytes_t::npos);
  EXPECT_NE(dump.find("\tf             func_void_none   0100\n"), bytes_t::npos);
}

TEST(Cod, DumpOfACutFileIsReported) {
  fresh();
  cod_model();
  complete_model();
  block(0, 8);
  bytes_t text = written(cod_write);
  // Cutting one byte, a whole 512-byte block, or everything from byte 600 fails the dump, with
  // 1037 reported first.
  for (size_t cut : {text.size() - 1, text.size() - 512, size_t{600}}) {
    fresh();
    bool ok = true;
    dumped(cod_dump, text.substr(0, cut), &ok);
    EXPECT_FALSE(ok) << cut;
    ASSERT_FALSE(numbers_seen().empty()) << cut;
    EXPECT_EQ(numbers_seen()[0], 1037) << cut;
  }
}

// ---- OMF-51 ----

// A record with its length and checksum.
bytes_t record(uint8_t type, const bytes_t &content) {
  // Builds the type, a 16-bit little-endian length counting content plus checksum, the content,
  // and a checksum that brings the byte sum to 0 modulo 256. A 4-byte content gives length 5.
  size_t length = content.size() + 1;
  bytes_t r;
  r += static_cast<char>(type);
  r += static_cast<char>(length & 0xFF);
  r += static_cast<char>(length >> 8);
  r += content;
  unsigned sum = 0;
  for (unsigned char c : r) sum += c;
  r += static_cast<char>(-sum & 0xFF);
  return r;
}

// The records of a file: type and content, checksums checked.
std::vector<std::pair<int, bytes_t>> records_of(const bytes_t &file, size_t skip_after_first = 0) {
  // Walks the records by their lengths and checks each sum. It keeps the content without the
  // checksum and expects to end exactly at the end of the file. skip_after_first jumps that many
  // bytes after the first record.
  std::vector<std::pair<int, bytes_t>> out;
  size_t at = 0;
  while (at + 3 <= file.size()) {
    size_t length = static_cast<uint8_t>(file[at + 1]) | static_cast<size_t>(static_cast<uint8_t>(file[at + 2])) << 8;
    unsigned sum = 0;
    for (size_t i = at; i < at + 3 + length; i++) sum += static_cast<uint8_t>(file[i]);
    EXPECT_EQ(sum & 0xFF, 0u) << "record at " << at;
    out.push_back({static_cast<uint8_t>(file[at]), file.substr(at + 3, length - 1)});
    at += 3 + length;
    if (out.size() == 1) at += skip_after_first;
  }
  EXPECT_EQ(at, file.size());
  return out;
}

// Only a module header with a correct checksum passes. A flipped checksum bit, a first record of
// type 0x04, or a header cut to 5 bytes is refused.
TEST(Omf51, Probe) {
  fresh();
  bytes_t header = record(0x02, bytes_t("\x01X\xFF\x00", 4));
  EXPECT_TRUE(probe_bytes(omf51_probe, header));
  bytes_t bad = header;
  bad.back() ^= 1;
  EXPECT_FALSE(probe_bytes(omf51_probe, bad));
  EXPECT_FALSE(probe_bytes(omf51_probe, record(0x04, bytes_t("\x01X", 2))));
  EXPECT_FALSE(probe_bytes(omf51_probe, header.substr(0, 5)));
}

TEST(Omf51, RecordsOfAModel) {
  fresh();
  int code = add_segment("CODE", 0, 0, 0, 1);
  int xdata = add_segment("xdata", 0, 0, 0, 2);
  int m = add_file("m.c");
  add_symbol("_main", 0x100, code, m, 0);
  add_symbol("_buf", 0x2000, xdata, m, 0);
  add_symbol("tmp", 0x30, xdata, m, SYMF_LOCAL);
  add_line(7, 0x100, code, m, 2);
  block(0x100, 3, 0, 0xA0);
  complete_model();
  auto r = records_of(written(omf51_write));
  // The module is named "M": the file name upper-cased and without ".c".
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], (std::pair<int, bytes_t>{0x02, bytes_t("\x01M\xFF\x00", 4)}));
  EXPECT_EQ(r[1], (std::pair<int, bytes_t>{0x10, bytes_t("\x00\x01M", 3)}));
  // Public symbols: CODE is type 0 without the variable bit, xdata type 1 with it.
  EXPECT_EQ(r[2].second, bytes_t("\x01" "\x00\x00\x00\x01\x00\x05_MAIN" "\x00\x41\x00\x20\x00\x04_BUF", 22));
  // The local starts a record of its own.
  EXPECT_EQ(r[3].second, bytes_t("\x00" "\x00\x41\x30\x00\x00\x03TMP", 10));
  EXPECT_EQ(r[4].second, bytes_t("\x03" "\x00\x00\x01\x07\x00", 6));
  EXPECT_EQ(r[5], (std::pair<int, bytes_t>{0x10, bytes_t("\x03\x01M", 3)}));
  // The content is segment 0, address 0x100 in little-endian, then A0 A1 A2.
  EXPECT_EQ(r[6], (std::pair<int, bytes_t>{0x06, bytes_t("\x00\x00\x01\xA0\xA1\xA2", 6)}));
  EXPECT_EQ(r[7].first, 0x04);
  EXPECT_EQ(r[7].second, bytes_t("\x01M\x00\x00\x0F\x00", 6));
}

TEST(Omf51, LongDebugItemsAreSplit) {
  fresh();
  int m = add_file("m.c");
  // The items come to 600 bytes, more than one record's 501 content bytes, so they fill two debug
  // records. Each starts with the same kind byte 1 as the public symbols record above.
  for (int i = 0; i < 40; i++) add_symbol("SYMBOL_" + std::to_string(100 + i), i, 0, m, 0);  // 40 x 15 bytes
  complete_model();
  auto r = records_of(written(omf51_write));
  int items = 0;
  for (auto &x : r)
    if (x.first == 0x12) {
      items++;
      EXPECT_LE(x.second.size(), 501u);
      EXPECT_EQ(x.second[0], 1);
    }
  EXPECT_EQ(items, 2);
}

TEST(Omf51, RoundTripKeepsLocalsAndLines) {
  fresh();
  int code = add_segment("CODE", 0, 0, 0, 1);
  int data = add_segment("DATA", 0, 0, 0, 2);
  int m = add_file("m.c");
  add_symbol("PUB", 0x10, code, m, 0);
  add_symbol("LOC", 0x20, data, m, SYMF_LOCAL);
  add_line(3, 0x10, code, m, 2);
  add_line(4, 0x12, code, m, 2);
  int n = add_file("n.c");
  add_symbol("NLOC", 0x30, data, n, SYMF_LOCAL);
  block(0x10, 4);
  complete_model();
  bytes_t first = written(omf51_write);
  fresh();
  // The file comes back as "M", upper-case, as the writer stored it.
  ASSERT_TRUE(read_bytes(omf51_read, first));
  EXPECT_TRUE(numbers_seen().empty());
  ASSERT_EQ(model.files.size(), 2u);
  EXPECT_EQ(model.files[0]->name, "M");
  ASSERT_EQ(model.symbols.size(), 3u);
  struct {
    const char *name;
    uint32_t value;
    const char *segment;
    int file;
    uint32_t flags;
  } const symbols[] = {{"PUB", 0x10, "CODE", 1, 4}, {"LOC", 0x20, "DATA", 1, SYMF_LOCAL}, {"NLOC", 0x30, "DATA", 2, SYMF_LOCAL}};
  for (size_t i = 0; i < 3; i++) {
    EXPECT_EQ(model.symbols[i]->name, symbols[i].name);
    EXPECT_EQ(model.symbols[i]->value, symbols[i].value);
    EXPECT_EQ(segment_at(model.symbols[i]->segment)->name, symbols[i].segment);
    EXPECT_EQ(model.symbols[i]->file, symbols[i].file);
    EXPECT_EQ(model.symbols[i]->flags, symbols[i].flags) << symbols[i].name;
  }
  ASSERT_EQ(model.lines.size(), 2u);
  EXPECT_EQ(model.lines[1]->line, 4u);
  EXPECT_EQ(model.lines[1]->address, 0x12u);
  EXPECT_EQ(model.lines[1]->file, 1);
  ASSERT_EQ(model.blocks.size(), 1u);
  // Writing the read-back model and reading it again must give identical bytes, so after one pass
  // the output reproduces itself.
  complete_model();
  bytes_t second = written(omf51_write);
  fresh();
  ASSERT_TRUE(read_bytes(omf51_read, second));
  complete_model();
  EXPECT_EQ(written(omf51_write), second);
}

TEST(Omf51, ImageWithoutFilesIsKept) {
  fresh();
  // Without files the module is named "OUT". The 300 bytes are split into content records of up to
  // 256 data bytes: the first, at 0x20, has 3 + 256 = 259 content bytes, and the second starts at
  // 0x120.
  block(0x20, 300);
  block(0xFFFF, 2);  // the second byte lies above 64K
  complete_model();
  auto r = records_of(written(omf51_write));
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].second.substr(0, 4), "\x03OUT");
  EXPECT_EQ(r[1].second.substr(0, 3), bytes_t("\x00\x20\x00", 3));
  EXPECT_EQ(r[1].second.size(), 259u);
  EXPECT_EQ(r[2].second.substr(0, 3), bytes_t("\x00\x20\x01", 3));
  // Of the block at 0xFFFF only its first byte, 00, is written, and 1067 is reported once.
  EXPECT_EQ(r[3].second, bytes_t("\x00\xFF\xFF\x00", 4));
  EXPECT_EQ(r[4].first, 0x04);
  EXPECT_EQ(numbers_seen(), std::vector<int>{1067});
}

TEST(Omf51, DamagedFilesAreReported) {
  bytes_t header = record(0x02, bytes_t("\x01X\xFF\x00", 4));
  bytes_t line_item = record(0x12, bytes_t("\x03\x07\x10\x00\x05\x00", 6));  // segment id 7: none made
  bytes_t good = header + record(0x06, bytes_t("\x00\x10\x00\x01\x02", 5));
  bytes_t badsum = good;
  badsum.back() ^= 0x10;
  struct {
    const char *what;
    bytes_t file;
    bool ok;
    std::vector<int> numbers;
    size_t blocks;
  } const cases[] = {
      {"good", good, true, {}, 1},
      {"checksum", badsum, true, {1040}, 0},
      {"cut", good.substr(0, good.size() - 2), true, {1041}, 0},
      {"unknown type", header + record(0x44, "x") + good, false, {1042}, 0},
      {"segment id", header + line_item, true, {1066}, 0},
      {"short content", header + record(0x06, bytes_t("\x00\x10", 2)), true, {1041}, 0},
      {"cut entry", header + record(0x12, bytes_t("\x01\x00\x00\x10\x00\x00\x09" "AB", 9)), true, {1041}, 0},
  };
  // A checksum fault (1040) and a cut (1041) still end the read with true but keep no block. An
  // unknown record type (1042) fails the read, and an unknown segment id reports 1066.
  for (const auto &c : cases) {
    fresh();
    EXPECT_EQ(read_bytes(omf51_read, c.file), c.ok) << c.what;
    EXPECT_EQ(numbers_seen(), c.numbers) << c.what;
    EXPECT_EQ(model.blocks.size(), c.blocks) << c.what;
  }
  fresh();
  // The line with the unknown segment id is kept, with segment 0.
  read_bytes(omf51_read, header + line_item);
  ASSERT_EQ(model.lines.size(), 1u);
  EXPECT_EQ(model.lines[0]->segment, 0);
}

TEST(Omf51, Dump) {
  fresh();
  bytes_t file = record(0x02, bytes_t("\x01X\xFF\x00", 4)) + record(0x10, bytes_t("\x00\x01X", 3)) +
                 record(0x12, bytes_t("\x00\x00\xE2\x34\x12\x00\x01L" "\x00\x0C\x10\x00\x00\x01S", 15)) +
                 record(0x12, bytes_t("\x03\x00\x10\x00\x05\x00", 6)) + record(0x06, bytes_t("\x00\x00\x01\xAA", 4)) +
                 record(0x08, "") + record(0x44, "") + record(0x04, bytes_t("\x01X\x00\x00\x0F\x00", 6));
  bool ok = false;
  // "@" gives each record's offset and "len" counts content plus checksum, so each offset is 3 +
  // len beyond the last: 0x0000 + 3 + 5 = 0x0008, then 0x0008 + 3 + 4 = 0x000F.
  EXPECT_EQ(dumped(omf51_dump, file, &ok),
            "OMF-51 file dump:\n\n"
            "@0000    Module header, len   5: Name: 'X'; TRN ID = 0xFF\n"
            "@0008        Scope Def, len   4: Module block; Name = 'X'\n"
            "@000F       Debug Item, len  16: Local symbols\n"
            "\t\tSEG 0, IND VAR BANK 0 DATA offset 0x1234: L\n"
            "\t\tSEG 0, FUNC BIT offset 0x0010: S\n"
            "@0022       Debug Item, len   7: Line numbers\n"
            "\t\tSEG 0, offset 0x0010, line 5\n"
            "@002C          Content, len   5: Seg id 0, offset = 0x0100, 1 bytes; AA \n"
            "@0034            Fixup, len   1: \n"
            "@0038    Unknown(0x44), len   1: \n"
            "@003C       Module END, len   7: Name: 'X'; REG MSK = 0x0F\n");
  EXPECT_TRUE(ok);
  // Dropping the last byte fails the dump with 1041.
  dumped(omf51_dump, file.substr(0, file.size() - 1), &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(numbers_seen(), std::vector<int>{1041});
}

// ---- extended OMF-51 ----

void write_sdb(const char *name, const char *text) {
  // Writes the text to a file of that name in the working directory.
  FILE *f = fopen(name, "w");
  fputs(text, f);
  fclose(f);
}

// A struct whose members need two member lists, a pointer to it, an array and a local
// that no symbol places.
const char *const eomf_sdb =
    "[p QEL14 ]\n"
    "\"1 e.c\n"
    "[s S1 big 12 MEMBERS ]\n"
    "[v _big `S1 1 e 12 0 ]\n"
    "[v _p `*S1 1 e 1 0 ]\n"
    "[v _arr `[3]i 1 e 6 0 ]\n"
    "[v _main `(v 1 e 0 0 ]\n"
    "{\n"
    "\"2\n"
    "[v main@k `uc 1 a 1 0 ]\n"
    "[v main@lost `uc 1 a 1 0 ]\n"
    "\"3\n"
    "} 0 0 0 0\n";

// Leading 0x70 records are passed over until the module header. A header alone passes, while 0x70
// followed by a content record, or 0x70 alone, is refused.
TEST(Eomf51, Probe) {
  fresh();
  bytes_t info = record(0x70, bytes_t("\xFF\x02hi", 4));
  bytes_t header = record(0x02, bytes_t("\x01X\xFF\x00", 4));
  EXPECT_TRUE(probe_bytes(eomf51_probe, info + info + header));
  EXPECT_TRUE(probe_bytes(eomf51_probe, header));
  EXPECT_FALSE(probe_bytes(eomf51_probe, info + record(0x06, bytes_t("\x00\x00\x00", 3))));
  EXPECT_FALSE(probe_bytes(eomf51_probe, info));
}

TEST(Eomf51, WriterNumbersTypesAsTheDumpDoes) {
  fresh();
  run.processor = "Q14A";
  std::string text = eomf_sdb;
  // Twelve long-named members replace MEMBERS so that the struct's members need two lists.
  text.replace(text.find("MEMBERS"), 7, "`uc 1 member_with_a_long_name_00 1 0 `uc 1 member_with_a_long_name_01 1 1 `uc 1 member_with_a_long_name_02 1 2 `uc 1 member_with_a_long_name_03 1 3 `uc 1 member_with_a_long_name_04 1 4 `uc 1 member_with_a_long_name_05 1 5 `uc 1 member_with_a_long_name_06 1 6 `uc 1 member_with_a_long_name_07 1 7 `uc 1 member_with_a_long_name_08 1 8 `uc 1 member_with_a_long_name_09 1 9 `uc 1 member_with_a_long_name_10 1 10 `uc 1 member_with_a_long_name_11 1 11");
  write_sdb("eomf_test_e.sdb", text.c_str());
  int code = add_segment("CODE", 0, 0, 0, 1);
  int data = add_segment("DATA", 0, 0, 0, 2);
  int e = add_file("e.c");
  add_symbol("_big", 0x20, data, e, 0);
  add_symbol("_p", 0x2C, data, e, 0);
  add_symbol("_arr", 0x2D, data, e, 0);
  add_symbol("_main", 0x100, code, e, 0);
  add_symbol("main@k", 0x40, data, e, 0);
  add_line(2, 0x100, code, e, 2);
  add_line(3, 0x102, code, e, 2);
  block(0x100, 4);
  ASSERT_TRUE(read_sdb_file("eomf_test_e.obj"));
  remove("eomf_test_e.sdb");
  complete_model();
  bytes_t file = written(eomf51_write);
  EXPECT_TRUE(probe_bytes(eomf51_probe, file));
  bytes_t dump = dumped(eomf51_dump, file);
  // The tag, two member lists and the struct, numbered in the order of the record.
  EXPECT_NE(dump.find("0x20 = tag big\n"), bytes_t::npos) << dump;
  // Type numbers start at 0x20 in record order, and the second list starts at member 08, after
  // eight members.
  EXPECT_NE(dump.find("0x21 = params (unsigned char member_with_a_long_name_00 offs 0/0"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("0x22 = params (unsigned char member_with_a_long_name_08 offs 8/0"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("0x23 = struct size 12 membs type(0x21) tag 0x20\n"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("VAR DATA Typedef(23) offset 0x0020: big\n"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("Pointer to type(0x23) size 1 none (1 1 0 1 0 0 0 )"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("Array[3] of signed int\n"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("FUNC CODE Typedef(26) offset 0x0100: main\n"), bytes_t::npos) << dump;
  EXPECT_NE(dump.find("VAR DATA unsigned char offset 0x0040: main@k\n"), bytes_t::npos) << dump;
  EXPECT_EQ(dump.find("main@lost"), bytes_t::npos);  // no symbol places it
  EXPECT_NE(dump.find("Procedure block; Name = '_MAIN'"), bytes_t::npos);
  EXPECT_NE(dump.find("\t\tSEG 0, offset 0x0102, line 3\n"), bytes_t::npos);
  EXPECT_NE(dump.find("Content, len   7: Seg id 0, offset = 0x0100, 3 bytes"), bytes_t::npos);
  EXPECT_NE(dump.find("Source file name, len   8: Flags: 0 Name: 'E.C'"), bytes_t::npos);
  EXPECT_TRUE(numbers_seen().empty());

  // Read back: the Keil debug items are symbols like any others.
  fresh();
  ASSERT_TRUE(read_bytes(eomf51_read, file));
  EXPECT_TRUE(numbers_seen().empty());
  // The name comes back without its leading underscore, "big" for _big, with no flags, while
  // main@k reads back as local.
  sym_symbol *big = symvert_find_symbol("big");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->value, 0x20u);
  EXPECT_EQ(big->flags, 0u);
  sym_symbol *k = symvert_find_symbol("main@k");
  ASSERT_TRUE(k);
  EXPECT_EQ(k->flags, uint32_t{SYMF_LOCAL});
  EXPECT_EQ(model.lines.size(), 2u);
  EXPECT_EQ(model.blocks.size(), 2u);  // the code of the lines, then the rest
}

TEST(Eomf51, PlainLayoutWithoutAScopeTree) {
  fresh();
  int m = add_file("m.c");
  add_symbol("_main", 0x10, 0, m, 0);
  complete_model();
  bytes_t file = written(eomf51_write);
  // With no segments and no sdb file the symbol is still written as "main": a length byte of 4,
  // then the name without its underscore.
  EXPECT_NE(file.find(bytes_t("\x04main", 5)), bytes_t::npos);
  fresh();
  ASSERT_TRUE(read_bytes(eomf51_read, file));
  ASSERT_TRUE(symvert_find_symbol("main"));
  // The first 8 bytes followed by a record of the unknown type 0x55 fail the read with 1042.
  EXPECT_FALSE(read_bytes(eomf51_read, file.substr(0, 8) + record(0x55, "") ));
  EXPECT_EQ(numbers_seen(), std::vector<int>{1042});
}

TEST(Eomf51, DumpOfKeilRecords) {
  fresh();
  bytes_t file = record(0x70, bytes_t("\x01\x00\x00\x00\x00\x00\x03" "a.c" "\xFF\x02-g" "\x09", 15)) +
                 record(0x02, bytes_t("\x01X\xFF\x00", 4)) +
                 record(0x20, bytes_t("\x23\x0B\x00" "\x26\x01\x02\x03" "\x22\x01\x05\x00\x20" "\x99", 14)) +
                 record(0x24, bytes_t("\x01\x00\x00\x03" "A.C", 7));
  // Keys the dump does not know, 0x09 and 0x99, are shown by value, and the dump goes on.
  EXPECT_EQ(dumped(eomf51_dump, file),
            "Extended OMF-51 file dump:\n\n"
            "@0000        Keil info, len  16: \n"
            "\t\tFile: source, Time = Thu Jan 01 00:00:00 1970; Name = 'a.c'\n"
            "\t\tCommand line: '-g'\n"
            "\t\tUnknown key 0x09\n"
            "@0013    Module header, len   5: Name: 'X'; TRN ID = 0xFF\n"
            "@001B     Keil typedef, len  15: \n"
            "                           0x20 = Function returning void no parms\n"
            "                           0x21 = bitfield(3@2)\n"
            "                           0x22 = Array[5] of type(0x20)\n"
            "                           0x23 = Unknown key 0x99\n"
            "@002D Source file name, len   8: Flags: 1 Name: 'A.C'\n");
}

// ---- Holtek DBG and TSK ----

TEST(Holtek, Numbers) {
  // Values below 128 take one byte. From 128 they take two bytes, high byte first with bit 7 set:
  // 200 gives 0x8000 | 200, which is 80 C8. 0x7FFF gives FF FF, and so does 0x9000, which two
  // bytes cannot hold.
  struct {
    uint32_t value;
    bytes_t bytes;
  } const cases[] = {{0, bytes_t("\x00", 1)}, {127, "\x7F"}, {128, "\x80\x80"}, {200, "\x80\xC8"},
                     {0x7FFF, "\xFF\xFF"},    {0x9000, "\xFF\xFF"}};
  for (const auto &c : cases) {
    std::vector<uint8_t> out;
    put_htk_number(out, c.value);
    EXPECT_EQ(bytes_t(out.begin(), out.end()), c.bytes) << c.value;
  }
}

const char *const htk_sdb =
    "[p HOLTEK ]\n"
    "\"1 h.c\n"
    "[v _g `i 1 e 2 0 ]\n"
    "[v F12_count `uc 1 s 1 count ]\n"
    "[v _fn `(v 1 e 0 0 ]\n"
    "{\n"
    "\"2\n"
    "[v fn@k `l 1 a 4 0 ]\n"
    "{\n"
    "\"3\n"
    "[v fn@x `f 1 a 3 4 ]\n"
    "}\n"
    "\"4\n"
    "} 0 0 0 0\n";

TEST(Holtek, DbgOfAProgram) {
  fresh();
  run.processor = "HT46R";
  write_sdb("htk_test_h.sdb", htk_sdb);
  int code = add_segment("CODE", 0, 0, 0, 1);
  int ram = add_segment("RAM", 0, 0, 0, 2);
  int h = add_file("h.c");
  add_symbol("_g", 0x40, ram, h, 0);
  add_symbol("F12_count", 0x42, ram, h, 0);
  add_symbol("_fn", 0x10, code, h, 0);
  add_symbol("??_fn", 0x50, ram, h, 0);
  add_symbol("lab", 0x20, code, h, 0);
  add_line(2, 0x10, code, h, 2);
  add_line(3, 0x12, code, h, 2);
  add_line(4, 0x14, code, h, 2);
  ASSERT_TRUE(read_sdb_file("htk_test_h.obj"));
  remove("htk_test_h.sdb");
  complete_model();
  bytes_t file = written(htk_write);
  // The first ten bytes are a fixed head, and the record at byte 10 is the 0x70 file-name record.
  EXPECT_EQ(file.substr(0, 10), bytes_t("\x4A\x03\x00\x01\x00\xB2\xCB\x55\x55\x00", 10));
  EXPECT_EQ(file[10], 0x70);
  EXPECT_TRUE(probe_bytes(htk_probe, file));
  EXPECT_TRUE(read_bytes(htk_read, file));
  EXPECT_TRUE(numbers_seen().empty());
  bool ok = false;
  bytes_t dump = dumped(htk_dump, file, &ok);
  EXPECT_TRUE(ok);
  size_t at = dump.find("File names");
  ASSERT_NE(at, bytes_t::npos);
  // Here "len" counts content only, and each offset is 4 + len beyond the last: 0x0012 + 4 + 16 =
  // 0x0026.
  EXPECT_EQ(dump.substr(at),
            "File names, len   4: \n"
            "File: 'h.c'\n"
            "@0012      Symbol info, len  16: File index = 1, Section = DATA\n"
            "\t\t               g = 0040, type = word\n"
            "\t\t           count = 0042, type = byte\n"  // F12_count in the .sdb file
            "@0026      Symbol info, len   9: File index = 1, Section = CODE\n"
            "\t\t             _fn = 0010, type = far label\n"
            "@0033      Symbol info, len  18: File index = 1, Section = DATA\n"
            "\t\t            fn@k = 0050, type = dword\n"
            "\t\t            fn@x = 0054, type = illegal\n"  // 28: a 3-byte float
            "@0049      Symbol info, len  18: File index = 1, Section = CODE\n"
            "\t\t           ??_fn = 0050, type = far label\n"
            "\t\t             lab = 0020, type = far label\n"
            "@005F Line number info, len  14: File = h.c, Section = CODE\n"
            "\tLine    2 =  = 0010\n"
            "\tLine    3 =  = 0012\n"
            "\tLine    4 =  = 0014\n"
            "@0071     C scope info, len  10: Block ID = 1, Parent ID = 1, Line range = h.c:2-3\n"
            "               g (1)               g(1)\n"
            "           count (2)           count(2)\n"
            "@007F     C scope info, len   8: Block ID = 2, Parent ID = 1, Line range = h.c:2-3\n"
            "            fn@k (4)            fn@k(4)\n"
            "@008B     C scope info, len   8: Block ID = 3, Parent ID = 2, Line range = h.c:3-2\n"
            "            fn@x (5)            fn@x(5)\n"
            "@0097         File end, len   0: \n");
}

TEST(Holtek, DamagedDbgIsReported) {
  bytes_t file = record(0x4A, bytes_t("\x01\x00", 2)) + bytes_t("\xCB\x55\x55\x00", 4) + record(0x70, bytes_t("\x03h.c", 4)) +
                 record(0xCA, "");
  struct {
    const char *what;
    bytes_t file;
    bool ok;
    std::vector<int> numbers;
  } cases[] = {
      {"good", file, true, {}},
      {"checksum", file, false, {1040}},
      {"cut", file.substr(0, file.size() - 1), false, {1041}},
      {"unknown type", file + record(0x99, ""), false, {1042}},
      {"name past the record", file + record(0x70, bytes_t("\x09h.c", 4)), false, {1041}},
  };
  // Byte 14 lies inside the name record's content, after the 6-byte header record, the 4 raw
  // bytes, and the name record's type and length.
  cases[1].file[14] ^= 1;
  // Unlike OMF-51, a checksum fault here fails the read.
  for (const auto &c : cases) {
    fresh();
    EXPECT_EQ(read_bytes(htk_read, c.file), c.ok) << c.what;
    EXPECT_EQ(numbers_seen(), c.numbers) << c.what;
  }
}

bytes_t tsk_file(uint32_t start, uint32_t length, size_t data) {
  // Builds eight bytes of version text, then start and length as 32-bit little-endian values. Next
  // comes the MCU name, padded to start - 16 bytes when start is 17 to 32 and left out otherwise.
  // Last come the program bytes, counting up from 0.
  bytes_t f = "HLV1.00 ";
  f.resize(8);
  for (uint32_t v : {start, length})
    for (int k = 0; k < 4; k++) f += static_cast<char>(v >> (8 * k) & 0xFF);
  bytes_t mcu = "HT46R23";
  mcu.resize(start > 16 && start <= 32 ? start - 16 : 0, '\0');
  f += mcu;
  for (size_t i = 0; i < data; i++) f += static_cast<char>(i);
  return f;
}

TEST(Holtek, Tsk) {
  fresh();
  // A start of 0x20 leaves 16 bytes for the name, so the program bytes begin at 0x20.
  bytes_t file = tsk_file(0x20, 0x300, 0x300);
  EXPECT_TRUE(probe_bytes(tsk_probe, file));
  ASSERT_TRUE(read_bytes(tsk_read, file));
  // The 0x300 bytes come back as three blocks, the last at 0x200 with 0x100 bytes. The second
  // block's first byte is 0 because the counting fill wraps at offset 0x100.
  ASSERT_EQ(model.blocks.size(), 3u);
  EXPECT_EQ(model.blocks[2]->address, 0x200u);
  EXPECT_EQ(model.blocks[2]->length(), 0x100u);
  EXPECT_EQ(model.blocks[1]->bytes[0], 0u);
  bool ok = false;
  EXPECT_EQ(dumped(tsk_dump, file, &ok),
            "Holtek TSK file dump:\n\nversion = V1.00 ; data start = 0x20; length = 0x300\nMCU = HT46R23\n");
  EXPECT_TRUE(ok);
  // The probe refuses a start of 0x18, and tsk_write produces no bytes.
  EXPECT_FALSE(probe_bytes(tsk_probe, tsk_file(0x18, 1, 1)));
  EXPECT_FALSE(written(tsk_write).size());
  struct {
    const char *what;
    bytes_t file;
    std::vector<int> numbers;
  } const damaged[] = {
      {"data start inside the fixed header", tsk_file(8, 4, 4), {1068}},
      {"data start beyond 32", tsk_file(40, 4, 4), {1068}},
      {"header cut", file.substr(0, 10), {1037}},
      {"name cut", file.substr(0, 20), {1037}},
      {"program bytes cut", file.substr(0, 0x120), {1037}},
  };
  // Starts of 8 and 40 lie outside 17 to 32 and give 1068. Every cut gives 1037, and each case
  // fails the read.
  for (const auto &d : damaged) {
    fresh();
    EXPECT_FALSE(read_bytes(tsk_read, d.file)) << d.what;
    EXPECT_EQ(numbers_seen(), d.numbers) << d.what;
  }
}

// ---- UBROF ----

bytes_t ubrof_with_check(const bytes_t &body) {
  // Appends tag 0x3F, then a CRC over every byte up to and including it, high byte first, then the
  // end byte 0xFF.
  uint16_t crc = 0;
  bytes_t file = body + "\x3F";
  for (unsigned char c : file) crc = ubrof_crc_byte(crc, c);
  file += static_cast<char>(crc >> 8);
  file += static_cast<char>(crc & 0xFF);
  return file + "\xFF";
}

const bytes_t ubrof_head("\xA5\x1E\x0F\x0A\x18\x0C\x5F", 7);  // 1995/12/24 10:15:30

TEST(Ubrof, ProbeAndSmallestFile) {
  fresh();
  // Second 60 and hour 24 are refused, as is a head short of its seventh byte. The head plus 0xFF
  // is the smallest file.
  EXPECT_TRUE(probe_bytes(ubrof_probe, ubrof_head));
  EXPECT_FALSE(probe_bytes(ubrof_probe, bytes_t("\xA5\x3C\x0F\x0A\x18\x0C\x5F", 7)));  // second 60
  EXPECT_FALSE(probe_bytes(ubrof_probe, bytes_t("\xA5\x1E\x0F\x18\x18\x0C\x5F", 7)));  // hour 24
  EXPECT_FALSE(probe_bytes(ubrof_probe, ubrof_head.substr(0, 6)));
  bool ok = false;
  // Dumping the smallest file prints only the time stamp line.
  EXPECT_EQ(dumped(ubrof_dump, ubrof_head + "\xFF", &ok), "UBROF file: 1995/12/24 10:15:30 ");
  EXPECT_TRUE(ok);
  EXPECT_TRUE(read_bytes(ubrof_read, ubrof_head + "\xFF"));
  EXPECT_TRUE(model.blocks.empty());
}

TEST(Ubrof, ChecksAndDamage) {
  bytes_t data = ubrof_head + bytes_t("\x39\x03\x01\x02\x03", 5);
  bytes_t good = ubrof_with_check(data);
  bytes_t damaged = good;
  // Byte 9 is in the data after the 7-byte head and two more bytes, so only the CRC catches the
  // change (1049).
  damaged[9] ^= 1;
  struct {
    const char *what;
    bytes_t file;
    bool ok;
    std::vector<int> numbers;
  } const cases[] = {
      {"good", good, true, {}},
      {"a damaged byte", damaged, false, {1049}},
      {"first byte", "\xA4" + good.substr(1), false, {1047}},
      {"time stamp", bytes_t("\xA5\x1E\x0F\x0A\x20\x0C\x5F\xFF", 8), false, {1048}},
      {"no end record", good.substr(0, good.size() - 1), false, {1044}},
      {"cut in the data", data.substr(0, 10), false, {1045}},
      {"cut name", ubrof_head + bytes_t("\x54\x01\x02\x05" "ab", 6), false, {1046}},
      {"unknown tag", ubrof_head + "\x07", false, {1052}},
      {"bad debug time", ubrof_head + bytes_t("\x52\x01\x02\x03\x04\x05\x00\x3D\x00\x00\x01\x01\x01", 13), false, {1050}},
      {"bad module date", ubrof_head + bytes_t("\x01\x01\x00\x00\x40\x01\x01\x00\xFF", 9), true, {1051}},
      {"empty", bytes_t(), false, {1047}},
  };
  // "bad module date" reports 1051 yet the dump succeeds, and an empty file gives 1047, like a
  // wrong first byte.
  for (const auto &c : cases) {
    fresh();
    // ok starts as the opposite of the expected result, so a dump that never sets it fails the
    // check.
    bool ok = !c.ok;
    dumped(ubrof_dump, c.file, &ok);
    EXPECT_EQ(ok, c.ok) << c.what;
    EXPECT_EQ(numbers_seen(), c.numbers) << c.what;
  }
}

}  // namespace
