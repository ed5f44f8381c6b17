// Unit tests of the formats that symvert writes beside its own: TI-TXT, P&E, .COD,
// OMF-51 and its Keil extension, Holtek DBG and TSK, and the UBROF dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "alert.h"
#include "codecs.h"
#include "model.h"
#include "pemap.h"
#include "sdbread.h"
#include "symvert.h"
#include "titxt.h"

namespace {

std::vector<std::string> seen;

void fresh() {
  run = run_state();
  big_endian_option = false;
  reset_byte_order();
  reset_model();
  reset_sdb();
  alert_reset_run();
  seen.clear();
  set_message_sink([](const char *line) {
    seen.push_back(line);
    return 0;
  });
}

// The message numbers reported since fresh(), in order.
std::vector<int> numbers_seen() {
  std::vector<int> numbers;
  for (const std::string &line : seen) {
    size_t open = line.find('(');
    if (open != std::string::npos) numbers.push_back(atoi(line.c_str() + open + 1));
  }
  return numbers;
}

using bytes_t = std::string;

FILE *stream_of(const bytes_t &bytes) {
  FILE *f = tmpfile();
  fwrite(bytes.data(), 1, bytes.size(), f);
  rewind(f);
  return f;
}

bytes_t written(bool (*write)(FILE *, const char *)) {
  FILE *f = tmpfile();
  write(f, "out");
  rewind(f);
  bytes_t text;
  for (int c; (c = getc(f)) != EOF;) text += static_cast<char>(c);
  fclose(f);
  return text;
}

bool read_bytes(bool (*read)(FILE *, const char *), const bytes_t &bytes) {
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

void block(uint32_t address, size_t length, int segment = 0, uint8_t first = 0) {
  std::vector<uint8_t> data(length);
  for (size_t i = 0; i < length; i++) data[i] = static_cast<uint8_t>(first + i);
  add_data_block(address, data.data(), data.size(), segment);
}

// ---- TI-TXT ----

TEST(TiTxt, WriterLines) {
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
  bytes_t text = dumped(titxt_dump, "@0100\n01 02 03\n04 zz 05\n@12345\nFF\nq\n@0000\n11\n", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, "TI-.txt file dump:\n\n 0100 :  01 02 03\n 0103 :  04\n 12345 :  FF\n");
}

TEST(TiTxt, ReadAddsNothing) {
  fresh();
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
    for (auto &s : model.symbols) EXPECT_EQ(s->file, 0) << c.what;
  }
}

TEST(PeMap, Probe) {
  fresh();
  EXPECT_TRUE(probe_bytes(pe_probe, pe_head + bytes_t("\0\0\0", 3)));
  EXPECT_FALSE(probe_bytes(pe_probe, pe_head.substr(0, 26)));
  EXPECT_FALSE(probe_bytes(pe_probe, "P&E Microcomputer Map File\n"));
}

}  // namespace
