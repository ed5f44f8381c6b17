// Unit tests of symvert's modules: codecs, the debug model and its completion, machine
// descriptors, the .sdb reader, the own symbol format and the hex formats.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "alert.h"
#include "run_support.h"
#include "codecs.h"
#include "formats.h"
#include "machines.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// Resets the shared run and model state; tests that change global options call it again at the
// end, so the change does not carry into later tests.
void fresh() { fresh_symvert_run(); }


// Runs a format writer into a temporary file under the name "out" and returns everything it wrote,
// read back from the start.
std::string written(bool (*write)(FILE *, const char *)) {
  FILE *f = tmpfile();
  write(f, "out");
  rewind(f);
  std::string text;
  for (int c; (c = getc(f)) != EOF;) text += static_cast<char>(c);
  fclose(f);
  return text;
}

// Feeds the text to a format reader as a stream and returns the reader's own result; the model
// keeps whatever the reader added.
bool read_text(bool (*read)(FILE *, const char *), const std::string &text, const char *name = "in") {
  FILE *f = stream_of(text);
  bool ok = read(f, name);
  fclose(f);
  return ok;
}

// A scratch folder for the .sdb files, entered for the test's lifetime.
class scratch_dir {
 public:
  // Readers look for their companion files relative to the working directory, so each test enters
  // a fresh folder and leaves it when the object goes away.
  scratch_dir() {
    char templ[] = "/tmp/symvert-test.XXXXXX";
    // mkdtemp replaces the Xs in the local array, and dir_ copies the result before the array goes
    // out of scope.
    dir_ = mkdtemp(templ);
    old_ = getcwd(nullptr, 0);
    EXPECT_EQ(chdir(dir_.c_str()), 0);
  }
  // Returns to the old directory before removing the folder, then frees the buffer getcwd
  // allocated.
  ~scratch_dir() {
    EXPECT_EQ(chdir(old_), 0);
    free(old_);
    std::string command = "rm -rf " + dir_;
    EXPECT_EQ(system(command.c_str()), 0);
  }
  void write(const std::string &name, const std::string &text) { std::ofstream(name) << text; }

 private:
  std::string dir_;
  char *old_;
};

// ---- codecs ----

std::vector<uint8_t> bytes(uint8_t *from, uint8_t *to) { return std::vector<uint8_t>(from, to); }

// fresh() starts little-endian, so 12 34 reads as 0x3412 and 0x11223344 is written as 44 33 22 11;
// write_u32 returns the position just past its four bytes.
TEST(Codecs, ByteOrderFollowsTheOption) {
  fresh();
  const uint8_t in[] = {0x12, 0x34};
  EXPECT_EQ(read_u16(in), 0x3412u);
  uint8_t out[8];
  EXPECT_EQ(write_u32(out, 0x11223344), out + 4);
  EXPECT_EQ(bytes(out, out + 4), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  // Setting the option alone is not enough; reset_byte_order makes the codecs pick it up.
  big_endian_option = true;
  reset_byte_order();
  EXPECT_EQ(read_u16(in), 0x1234u);
  write_u32(out, 0x11223344);
  EXPECT_EQ(bytes(out, out + 4), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
  // Under big-endian order write_u64 stores the most significant byte first, so the explicit
  // big-endian reader returns the value and the little-endian one returns it byte-reversed.
  write_u64(out, 0x0102030405060708ull);
  EXPECT_EQ(read_u64_be(out), 0x0102030405060708ull);
  EXPECT_EQ(read_u64_le(out), 0x0807060504030201ull);
  fresh();
}

// The scope switches to big-endian for its lifetime and restores the order in force before it,
// which is little-endian after fresh().
TEST(Codecs, ScopeRestoresTheOrder) {
  fresh();
  {
    byte_order_scope big(true);
    EXPECT_TRUE(byte_order_big());
  }
  EXPECT_FALSE(byte_order_big());
}

// Each case is encoded, compared byte for byte and decoded again; 64 signed needs C0 00 because
// 0x40 alone has bit 6 set and would decode as -64, and -65 likewise needs BF 7F.
TEST(Codecs, Leb128Table) {
  struct {
    bool is_signed;
    int64_t value;
    std::vector<uint8_t> encoded;
  } const cases[] = {
      {false, 624485, {0xE5, 0x8E, 0x26}}, {true, -123456, {0xC0, 0xBB, 0x78}}, {true, 63, {0x3F}},
      {true, 64, {0xC0, 0x00}},            {false, 0, {0x00}},                  {true, -1, {0x7F}},
      {false, 127, {0x7F}},                {false, 128, {0x80, 0x01}},          {true, -64, {0x40}},
      {true, -65, {0xBF, 0x7F}},
  };
  for (const auto &c : cases) {
    uint8_t buffer[16];
    uint8_t *cursor = buffer;
    if (c.is_signed)
      write_sleb128(cursor, c.value);
    else
      write_uleb128(cursor, static_cast<uint64_t>(c.value));
    EXPECT_EQ(bytes(buffer, cursor), c.encoded) << c.value;
    const uint8_t *back = buffer;
    int64_t read = c.is_signed ? read_sleb128(back) : static_cast<int64_t>(read_uleb128(back));
    EXPECT_EQ(read, c.value);
    // The decoder must stop exactly where the encoder stopped, so a trailing byte would show up
    // here.
    EXPECT_EQ(back, cursor);
  }
}

TEST(Codecs, HexDigits) {
  EXPECT_EQ(hex_digit_value("a"), 10u);
  EXPECT_EQ(hex_digit_value("F"), 15u);
  // 0xFFFF is the "not hexadecimal" result from all three helpers, including the empty string.
  EXPECT_EQ(hex_digit_value("g"), 0xFFFFu);
  EXPECT_EQ(hex_byte_value("4g"), 0xFFFFu);
  EXPECT_EQ(hex_byte_value("7f"), 0x7Fu);
  EXPECT_EQ(hex_byte_value(""), 0xFFFFu);
  EXPECT_EQ(hex_word_value("12aB"), 0x12ABu);
}

// ---- the run ----

bool probe_flips_order(FILE *) {
  set_byte_order(!byte_order_big());
  return false;
}
bool probe_sees_default(FILE *) { return !byte_order_big(); }
bool no_read(FILE *, const char *) { return false; }
bool no_write(FILE *, const char *) { return false; }
bool no_dump(FILE *) { return false; }

// The table holds two descriptors with no-op readers, writers and dumpers; probe_input returns the
// 1-based index of the probe that accepts, or 0 when none does.
TEST(Run, ByteOrderOfOneProbeDoesNotLeak) {
  fresh();
  const format_desc table[] = {
      {probe_flips_order, no_read, no_write, no_dump, "flips", "a", "a", true, true},
      {probe_sees_default, no_read, no_write, no_dump, "sees", "b", "b", true, true},
  };
  FILE *f = stream_of("x");
  // Little-endian by default: the first probe flips the order and refuses, and the second still
  // sees little-endian and accepts, so the result is 2.
  EXPECT_EQ(probe_input(f, table, 2), 2);
  EXPECT_FALSE(byte_order_big());
  big_endian_option = true;
  // With the option set, each probe starts from big-endian, and the order the run is left with is
  // the option's, not the one the first probe chose.
  EXPECT_EQ(probe_input(f, table, 2), 0);  // the second probe sees -b, not the first's choice
  EXPECT_TRUE(byte_order_big());
  fclose(f);
  fresh();
}

// Keys resolve to 1-based positions in a table of 15 formats whose first key is "quorvane" and
// whose last is "titxt".
TEST(Run, FormatKeys) {
  EXPECT_EQ(lookup_format_key("ihex"), 5);
  EXPECT_EQ(lookup_format_key("s"), 6);
  EXPECT_EQ(lookup_format_key("nc"), 8);
  EXPECT_EQ(lookup_format_key("coff"), 9);  // exact beats the prefix of icoff? no: exact wins
  EXPECT_EQ(format_count, 15);
  EXPECT_STREQ(format_at(1).key, "quorvane");
  EXPECT_STREQ(format_at(15).key, "titxt");
}

// An empty name takes the previous name with its extension replaced; a given name keeps its
// extension or gains one; a dot in a directory part, after "/" or "\", is not an extension.
TEST(Run, OutputNames) {
  struct {
    const char *given, *previous, *extension, *expected;
  } const cases[] = {
      {"", "a.sym", "cof", "a.cof"},          {"", "a.cof", "elf", "a.elf"},
      {"x.dir/out", "a.sym", "cof", "x.dir/out.cof"}, {"out.bin", "a.sym", "cof", "out.bin"},
      {"", "dir.d/name", "hex", "dir.d/name.hex"},     {"", "dir\\a.b", "s19", "dir\\a.s19"},
  };
  for (const auto &c : cases) EXPECT_EQ(make_output_name(c.given, c.previous, c.extension), c.expected);
  // A 5000-character base checks that long names are neither cut nor refused.
  std::string long_name(5000, 'n');
  EXPECT_EQ(make_output_name("", long_name + ".sym", "hex"), long_name + ".hex");
}

TEST(Run, OutputNamesFollowTheRequests) {
  fresh();
  run.inputs = {"a.sym"};
  // Each request is a format index and a name; the index chooses the extension, and an empty name
  // derives from the input "a.sym".
  run.outputs = {{8, ""}, {11, ""}, {5, "z"}};
  EXPECT_EQ(output_names(), (std::vector<std::string>{"a.cof", "a.elf", "z.hex"}));
}

TEST(Run, Pathspec) {
  fresh();
  EXPECT_EQ(apply_pathspec("c:/src/a.c"), "c:/src/a.c");
  run.have_pathspec = true;
  // The replacement is applied only once have_pathspec is set, and it swaps the first match of the
  // "from" text wherever it occurs in the path.
  run.pathspec_from = "/src/";
  run.pathspec_to = "/home/me/";
  EXPECT_EQ(apply_pathspec("c:/src/a.c"), "c:/home/me/a.c");
  EXPECT_EQ(apply_pathspec("other"), "other");
  // Both helpers ignore case and return a pointer into the searched text, or null when nothing
  // matches.
  EXPECT_STREQ(find_substring_nocase("abcDEF", "cde"), "cDEF");
  EXPECT_EQ(find_char_nocase("abc", 'Z'), nullptr);
}

// ---- the model ----

TEST(Model, NameHash) {
  // A leading underscore does not change the hash, but "_" alone hashes as its own character; "ab"
  // gives 97 + 4 * 98 = 489.
  EXPECT_EQ(name_hash("_ab"), name_hash("ab"));
  EXPECT_EQ(name_hash("ab"), uint32_t('a') + 4 * uint32_t('b'));
  EXPECT_EQ(name_hash("_"), uint32_t('_'));
}

// The files hold two lines at 0x50, lines at 0x100, 0x1FF and 0x300 in a.c and lines at 0x400 and
// 0x4F0 in b.c; complete_model fills in each line's end address.
TEST(Model, LineEnds) {
  fresh();
  int a = add_file("a.c"), b = add_file("b.c");
  sym_line *same1 = add_line(1, 0x50, 0, a, 2);
  add_line(2, 0x50, 0, a, 2);
  sym_line *l100 = add_line(3, 0x100, 0, a, 2);
  add_line(4, 0x1FF, 0, a, 2);
  sym_line *l300 = add_line(5, 0x300, 0, a, 2);
  add_line(6, 0x400, 0, b, 2);
  sym_line *last = add_line(7, 0x4F0, 0, b, 2);
  // Lowering the level lets the gap note count in warning_count; the old level is restored
  // straight after.
  int level = set_warning_level(-1);  // the note is below the default level
  complete_model();
  set_warning_level(level);
  EXPECT_EQ(same1->end_address, 0x50u);
  // A line ends one byte before the next line's address (0x200 - 1 would be 0x1FF, but the next
  // line starts at 0x1FF, so 0x1FE), and a line that shares its address with the next ends at its
  // own address.
  EXPECT_EQ(l100->end_address, 0x1FEu);
  EXPECT_EQ(l300->end_address, 0x300u);  // the next line is in another file: no message
  EXPECT_EQ(last->end_address, 0x4F0u);
  EXPECT_EQ(warning_count(), 1u);  // 0x1FF to 0x300, same file
  EXPECT_EQ(model.files[0]->lines.size(), 5u);
}

// The segments are 0 to 0x40 and 0x40 to 0x80; the block at 0x10 and the one at 0x20 touch, so
// they merge into 0x10 to 0x30.
TEST(Model, BlocksMergeWithinASegment) {
  fresh();
  uint8_t data[16] = {};
  add_segment("one", 0, 0x40, 0, 0);
  add_segment("two", 0x40, 0x40, 0x40, 0);
  add_data_block(0x20, data, 16, 0);
  add_data_block(0x10, data, 16, 0);
  // This block is 0x38 to 0x48, so it splits into 8 bytes in segment 1 and 8 bytes in segment 2;
  // the gap from 0x30 keeps the first half apart from the merged block.
  add_data_block(0x38, data, 16, 0);  // straddles both: cut at the segments' edge
  add_data_block(0x40, data, 16, 0);
  complete_model();
  ASSERT_EQ(model.blocks.size(), 4u);
  EXPECT_EQ(model.blocks[0]->address, 0x10u);
  EXPECT_EQ(model.blocks[0]->length(), 32u);
  EXPECT_EQ(model.blocks[0]->segment, 1);
  EXPECT_EQ(model.blocks[1]->address, 0x38u);
  EXPECT_EQ(model.blocks[1]->length(), 8u);
  EXPECT_EQ(model.blocks[1]->segment, 1);
  EXPECT_EQ(model.blocks[2]->address, 0x40u);
  EXPECT_EQ(model.blocks[2]->length(), 8u);
  EXPECT_EQ(model.blocks[2]->segment, 2);
  EXPECT_EQ(model.blocks[3]->segment, 2);
}

// add_symbol accepts a repeated name: lookup by name returns the first "_x" and lookup by address
// finds the second.
TEST(Model, LookupsAndFiles) {
  fresh();
  add_symbol("Fstring", 0x10, 0, 0, 0);
  add_symbol("_x", 0x20, 0, 0, 0);
  add_symbol("_x", 0x30, 0, 0, 0);
  EXPECT_NE(symvert_find_symbol("Fstring"), nullptr);
  // No symbol is expected at 0x10 even though "Fstring" has that value.
  EXPECT_EQ(symvert_find_symbol_at(0x10), nullptr);
  EXPECT_EQ(symvert_find_symbol("_x")->value, 0x20u);
  EXPECT_EQ(symvert_find_symbol_at(0x30)->name, "_x");
  // File names compare without regard to case, and the extension counts unless strip_extensions is
  // set; with it, "OTHER.as" is found as the same file.
  EXPECT_EQ(add_file("Main.C"), add_file("main.c"));
  EXPECT_NE(add_file("main.obj"), add_file("main.c"));
  run.strip_extensions = true;
  EXPECT_EQ(add_file("other.c"), add_file("other.obj"));
  EXPECT_NE(find_file("OTHER.as"), nullptr);
}

// The first segment, of size zero, stands for space 1 itself; "text" spans 0x100 bytes from 0x100.
TEST(Model, SegmentIndexOf) {
  fresh();
  add_segment("CODE", 0, 0, 0, 1);
  add_segment("text", 0x100, 0x100, 0x100, 1);
  EXPECT_EQ(segment_index_of(0x80, 1, 2), 2);  // word 0x80 is byte 0x100
  EXPECT_EQ(segment_index_of(0x80, 1, 1), 1);  // none: the space itself
  EXPECT_EQ(segment_space_entry(*model.segments[1])->name, "CODE");
}

// Program words are two bytes of the image: a block of the hex file at byte 0xF8A lies in
// the segment at word 0x7C5.
TEST(Model, WordAddressedCodeTakesBytesOfTheImage) {
  // On Q14A a segment in a space of CODE's kind counts two bytes to the address: maintext at word
  // 0x7C5 starts at byte 0xF8A, and its 0x3B words are exactly the block's 0x76 bytes.
  fresh();
  run.processor = "Q14A";
  ASSERT_TRUE(set_machine(""));
  int code = add_segment("CODE", 0, 0, 0, 1);
  add_segment("maintext", 0x7C5, 0x3B, 0x7C5, static_cast<uint32_t>(code));
  add_segment("bank", 0x20, 0x10, 0x20, 0);
  uint8_t data[0x76] = {};
  add_data_block(0xF8A, data, sizeof data, 0);
  add_data_block(0x20, data, 4, 0);
  complete_model();
  EXPECT_EQ(segment_address_unit(2), 2u);
  EXPECT_EQ(segment_address_unit(3), 1u);
  ASSERT_EQ(model.blocks.size(), 2u);
  EXPECT_EQ(model.blocks[0]->segment, 2);
  EXPECT_EQ(model.blocks[1]->segment, 3);
  // The segment keeps its size in words after the blocks are placed.
  EXPECT_EQ(model.segments[1]->size, 0x3Bu);
}

// ---- machines ----

TEST(Machines, Selection) {
  // Each case selects from the chip name, the extra words and the header's words; a null family
  // means no single machine may be chosen, either because several match or because none does.
  struct {
    const char *chip, *words, *header, *family;
  } const cases[] = {
      {"", "", "QEL14 QELMIDHI ]", "8-bit"},
      {"Q14A", "", "", "8-bit"},
      {"8051", "", "QEL14 ]", "8051"},
      {"X", "8051", "", "8051"},
      {"HT46R47", "", "", "Holtek"},
      {"", "", "HOLTEK FORCEBANK ]", "Holtek"},
      {"", "", "ARMV4 MATH ]", "ARM"},
      {"PIC18F452", "", "", "16-bit-instruction"},
      {"", "", "GLOBOPT ]", nullptr},  // several
      {"", "", "NOSUCH ]", nullptr},   // none
  };
  for (const auto &c : cases) {
    fresh();
    std::vector<std::string> words;
    if (*c.words) words.push_back(c.words);
    const machine_desc *m = select_machine(machine_list, machine_list_count, c.header, c.chip, words);
    if (c.family)
      EXPECT_STREQ(m ? m->family : "none", c.family) << c.chip << c.header;
    else
      EXPECT_EQ(m, nullptr) << c.header;
  }
}

// The header words pick the machine, whose flags then accept its own words in any case but refuse
// "ARMV4"; the two accepted words set bits 6 and 10.
TEST(Machines, FlagsRegistersAndEnums) {
  fresh();
  ASSERT_TRUE(set_machine("QEL14 QELMIDHI ]"));
  EXPECT_TRUE(set_machine_flag("QEL14"));
  EXPECT_TRUE(set_machine_flag("qelmidhi"));
  EXPECT_FALSE(set_machine_flag("ARMV4"));
  EXPECT_EQ(machine_flags(), (1u << 6) | (1u << 10));
  EXPECT_EQ(register_index("fsr0"), 15);
  EXPECT_EQ(register_index(""), 0);
  EXPECT_EQ(register_name(22), "ltemp0");
  EXPECT_EQ(register_name(23), "");
  // Register 0 is the empty name in every machine of the list, so index 0 stands for "no
  // register".
  for (const machine_desc *const *m = machine_list; *m; m++) EXPECT_STREQ((*m)->registers[0].name, "");
  EXPECT_EQ(machine_list[2]->register_count, 31);
  EXPECT_EQ(machine_list[3]->register_count, 33);
  EXPECT_EQ(machine_list[5]->register_count, 29);

  struct {
    int64_t low, high;
    uint32_t size;
    int arith;
  } const enums[] = {{0, 255, 1, ARITH_UNSIGNED}, {-1, 200, 2, ARITH_SIGNED}, {-128, 127, 1, ARITH_SIGNED},
                     {-129, 0, 2, ARITH_SIGNED},  {0, 256, 2, ARITH_UNSIGNED}};
  // Enum size follows the constants' range: 0 to 255 fits one unsigned byte, -128 to 127 one
  // signed byte, while -1 to 200, -129 and 256 each need two bytes.
  for (const auto &e : enums) {
    sdb_scope node;
    node.constants = {{"a", e.low}, {"b", e.high}};
    current_machine()->size_enum(&node);
    EXPECT_EQ(node.size, e.size) << e.low << " " << e.high;
    EXPECT_EQ(node.enum_class, e.arith);
  }
}

// Sizes on Q14A: int is 2, a plain pointer 1 and the D and F pointers 2, a function 0, and an
// array multiplies, so [3]*uc is 3.
TEST(Machines, TypeSizes) {
  fresh();
  run.processor = "Q14A";
  ASSERT_TRUE(set_machine(""));
  struct {
    const char *type;
    uint32_t size;
  } const cases[] = {{"`i", 2}, {"`*uc", 1}, {"`[10]i", 20}, {"`D*uc", 2}, {"`F*i", 2}, {"`(i", 0},
                     {"`Vl", 4}, {"`[3]*uc", 3}};
  for (const auto &c : cases) {
    auto t = parse_type_string(c.type);
    ASSERT_TRUE(t) << c.type;
    // The size is taken at the last element, which holds the outermost part of the type.
    EXPECT_EQ(machine_type_size(*t, t->size() - 1), c.size) << c.type;
  }
}

// ---- the .sdb reader ----

const char x_sdb[] =
    "[p GLOBOPT AUTOSTATIC QEL14 QELMIDHI QELLOMID QELREGULAR SPACEOPT ]\n"
    "[d version 1.1 ]\n"
    "[d chip Q14A ]\n"
    "\"1 x.c\n"
    "[v _g `i  1 e 2 0 ]\n"
    "\"2\n"
    "[v _s `i  1 s 2 _s ]\n"
    "\"3\n"
    "[v _add `(i  1 e 2 0 ]\n"
    "{\n"
    "[v add@t `i  1 a 2 0 ]\n"
    "[v add@a `i  1 p 2 0 ]\n"
    "[v add@b `i  1 p 2 2 ]\n"
    "} 3 7 8 9 10\n"
    "\"4\n"
    "[v _main `(v  1 e 0 0 ]\n"
    "{\n"
    "[v main@k `i  1 a 2 0 ]\n"
    "} 4\n";

// The reader is given the object name and opens the .sdb beside it; the header words set the
// machine and its flags.
TEST(Sdb, ReadsTheCodeGeneratorsFile) {
  fresh();
  scratch_dir dir;
  dir.write("x.sdb", x_sdb);
  sdb_scope *module = read_sdb_file("x.obj");
  ASSERT_TRUE(module);
  EXPECT_EQ(module->kind, SDB_MODULE);
  EXPECT_EQ(module->name, "x.obj");
  EXPECT_STREQ(current_machine()->family, "8-bit");
  // Seven header words give seven flag bits, none of which are shared.
  EXPECT_EQ(machine_flags(), (1u << 3) | (1u << 4) | (1u << 6) | (1u << 10) | (1u << 11) | (1u << 21) | (1u << 16));
  EXPECT_EQ(sdb_defines().at("chip"), "Q14A");
  EXPECT_EQ(module->first_line, 1);
  EXPECT_EQ(module->end_line, 4);
  sdb_scope *add = find_sdb_item("_add");
  ASSERT_TRUE(add);
  EXPECT_TRUE(add->type && is_function_type(*add->type));
  // The function item takes the first number after its closing brace as its size; the numbers that
  // follow are kept on the body.
  EXPECT_EQ(add->size, 3u);  // the first number after the body
  sdb_scope *body = nullptr;
  for (sdb_scope *i : module->items)
    if (i->kind == SDB_FUNC && i->function_item == add) body = i;
  ASSERT_TRUE(body);
  EXPECT_EQ(body->number_count, 4);
  EXPECT_EQ(body->numbers[3], 9);
  EXPECT_EQ(find_sdb_item("add@b")->value, 2);
  EXPECT_EQ(find_sdb_item("_s")->kind, SDB_STATIC);
  EXPECT_EQ(error_count(), 0u);
}

// The symbols give the locations: main@k lies in BANK0 (space 1), _g and _s in COMMON (space 2);
// add@t has no symbol, so it stays unresolved.
TEST(Sdb, LocationsResolveThroughTheSymbols) {
  fresh();
  scratch_dir dir;
  dir.write("x.sdb", x_sdb);
  int bank0 = add_segment("BANK0", 0, 0, 0, 1);
  int common = add_segment("COMMON", 0, 0, 0, 2);
  add_symbol("main@k", 0x28, bank0, 0, 0);
  add_symbol("_g", 0x70, common, 0, 0);
  add_symbol("_s", 0x72, common, 0, 0);
  sdb_scope *module = read_sdb_file("x.obj");
  ASSERT_TRUE(module);
  struct {
    const char *name;
    bool found;
    uint32_t value;
    int space;
  } const cases[] = {{"main@k", true, 0x28, 1}, {"_g", true, 0x70, 2}, {"_s", true, 0x72, 2}, {"add@t", false, 0, 0}};
  for (const auto &c : cases) {
    sdb_scope *item = find_sdb_item(c.name);
    ASSERT_TRUE(item) << c.name;
    // An auto is resolved within its function body, found by the scan below; any other item is
    // resolved within the module.
    sdb_scope *scope = item->kind == SDB_AUTO ? nullptr : module;
    for (sdb_scope *i : module->items)
      for (sdb_scope *j : i->items)
        if (j == item) scope = i;
    location where;
    EXPECT_EQ(call_location_resolver(item, scope, where), c.found) << c.name;
    if (!c.found) continue;
    EXPECT_EQ(where.value, c.value);
    EXPECT_EQ(where.space, static_cast<uint32_t>(c.space));
    EXPECT_TRUE(item->flags & SDBF_RESOLVED);
  }
}

// A type is read as a sequence of elements, innermost first, so "`*uc" is a one-byte unsigned
// basic type followed by a pointer.
TEST(Sdb, TypeNotation) {
  fresh();
  run.processor = "Q14A";
  ASSERT_TRUE(set_machine(""));
  auto p = parse_type_string("`*uc");
  ASSERT_TRUE(p);
  ASSERT_EQ(p->size(), 2u);
  EXPECT_EQ((*p)[0].kind, TE_BASIC);
  EXPECT_EQ((*p)[0].a, uint64_t{ARITH_UNSIGNED});
  EXPECT_EQ((*p)[0].b, 1u);
  EXPECT_EQ((*p)[1].kind, TE_POINTER);
  auto a = parse_type_string("[10]i");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->back().kind, TE_ARRAY);
  EXPECT_EQ(a->back().a, 10u);
  auto q = parse_type_string("`VDi");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->back().kind, TE_QUALIFIED);
  // A qualified element keeps its qualifier letters as text and a combined code in a.
  EXPECT_EQ(q->back().a, 0x80002u);
  EXPECT_EQ(q->back().text, "VD");
  auto s = parse_type_string("`*.cS3");
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)[0].kind, TE_STRUCT);
  EXPECT_EQ(s->back().text, "*.c");
  EXPECT_FALSE(parse_type_string("`_nosuch"));
  // Pointers to i and s are expected to compare equal, and pointers to i and l to differ.
  EXPECT_TRUE(type_equal(parse_type_string("`*i").get(), parse_type_string("`*s").get()));
  EXPECT_FALSE(type_equal(parse_type_string("`*i").get(), parse_type_string("`*l").get()));
  EXPECT_EQ(type_hash(*parse_type_string("`*i")), 3u * 256 + 2 + 1);
  // The table maps a type to a number, and a lookup with an unseen type returns -1.
  auto table = new_type_table();
  type_table_insert(*table, p.get(), 7);
  EXPECT_EQ(type_table_lookup(*table, parse_type_string("`*uc").get()), 7);
  EXPECT_EQ(type_table_lookup(*table, a.get()), -1);
  type_table_free(table);
}

// S1 and S2 have the same members and layout, while S3 differs only by the name of one member;
// equality follows the members, not the struct's name.
TEST(Sdb, StructsAreStructurallyEqual) {
  fresh();
  scratch_dir dir;
  dir.write("s.sdb",
            "[p QEL14 ]\n"
            "[s S1 pt 4 `i 1 x 2 0 `i 1 y 2 2 ]\n"
            "[s S2 pt 4 `i 1 x 2 0 `i 1 y 2 2 ]\n"
            "[s S3 pt 4 `i 1 x 2 0 `i 1 z 2 2 ]\n"
            "[u S4 . 2 `uc 1 lo 1 0 :3:0 `uc 2a b 2 0 ]\n"
            "[e E5 colour `uc red 0 blue 200 ]\n");
  ASSERT_TRUE(read_sdb_file("s.obj"));
  // Builds a one-element struct type that points at the node read for the name.
  auto struct_type = [](const char *name) {
    type_record t(1);
    t[0].kind = TE_STRUCT;
    t[0].node = find_sdb_item(name);
    EXPECT_TRUE(t[0].node) << name;
    return t;
  };
  type_record s1 = struct_type("S1"), s2 = struct_type("S2"), s3 = struct_type("S3");
  EXPECT_TRUE(type_equal(&s1, &s2));
  EXPECT_FALSE(type_equal(&s1, &s3));
  sdb_scope *u = find_sdb_item("S4");
  ASSERT_TRUE(u);
  EXPECT_TRUE(u->is_union);
  ASSERT_EQ(u->members.size(), 2u);
  EXPECT_EQ(u->members[0].bits1, 3);
  EXPECT_EQ(u->members[1].type->back().kind, TE_ARRAY);
  sdb_scope *e = find_sdb_item("E5");
  ASSERT_TRUE(e);
  ASSERT_EQ(e->constants.size(), 2u);
  EXPECT_EQ(e->constants[1].value, 200);
  EXPECT_EQ(e->size, 1u);
  EXPECT_EQ(error_count(), 0u);
}

// The same text is read twice, with fake_blocks off and on; a module-level auto is dropped either
// way.
TEST(Sdb, LocalsAndFakedBlocks) {
  const char text[] =
      "[p QEL14 ]\n"
      "[v glob `i 1 a 2 @3 ]\n"
      "[v _f `(v 1 e 0 0 ]\n"
      "{\n"
      "\"5\n"
      "[v x `i 1 a 2 @3 ]\n"
      "[v x `i 1 a 2 @3 ]\n"
      "\"6\n"
      "[v x `l 1 a 4 @5 ]\n"
      "[v y `i 1 a 2 @7 ]\n"
      "}\n";
  // Without faking, the repeated x at the same offset is kept once; with faking, the line change
  // to 6 followed by a redeclared x opens a block that holds that x and y.
  for (bool fake : {false, true}) {
    fresh();
    run.fake_blocks = fake;
    scratch_dir dir;
    dir.write("f.sdb", text);
    sdb_scope *module = read_sdb_file("f.obj");
    ASSERT_TRUE(module);
    EXPECT_EQ(find_sdb_item("glob"), nullptr);  // locals at module level are dropped
    sdb_scope *body = module->items.back();
    ASSERT_EQ(body->kind, SDB_FUNC);
    if (!fake) {
      ASSERT_EQ(body->items.size(), 3u);  // x once, the other x, y
      EXPECT_EQ(body->items[0]->value, 3);
    } else {
      ASSERT_EQ(body->items.size(), 2u);  // x, then the faked block with the other x and y
      sdb_scope *faked = body->items[1];
      EXPECT_EQ(faked->kind, SDB_BLOCK);
      EXPECT_TRUE(faked->flags & SDBF_FAKED);
      EXPECT_EQ(faked->items.size(), 2u);
      EXPECT_EQ(faked->first_line, 6);
    }
  }
}

// A missing .sdb is not an error: the module comes back as unread and no machine gets chosen.
TEST(Sdb, MissingFileGivesAnUnreadModule) {
  fresh();
  scratch_dir dir;
  sdb_scope *module = read_sdb_file("gone.obj");
  ASSERT_TRUE(module);
  EXPECT_EQ(module->kind, SDB_UNREAD_MODULE);
  EXPECT_EQ(current_machine(), nullptr);
  EXPECT_EQ(error_count(), 0u);
  // A dot inside a directory is not an extension, so ".sdb" is appended; a real extension is
  // replaced.
  EXPECT_EQ(sdb_file_name("dir.v/name"), "dir.v/name.sdb");
  EXPECT_EQ(sdb_file_name("a/b.obj"), "a/b.sdb");
}

// ---- the own symbol format ----

TEST(SymFile, ReadsLinesOfEveryKind) {
  // Covered here are symbol lines with and without a file index and space, the psect bounds __L
  // and __H, a segment line, a file line and a line entry under %locals, a local symbol and a line
  // that fits no form.
  fresh();
  scratch_dir dir;
  ASSERT_TRUE(read_text(sym_read,
                        "_main 1F4 10 text\n"
                        "_x 20 0 ABS\n"
                        "_y 20\n"
                        "__Ltext 100 0 CODE\n"
                        "__Htext 1FF 0 CODE\n"
                        "%segments\n"
                        "text 100 1FF CODE 4100\n"
                        "%locals\n"
                        "main.c\n"
                        "12 1F4 0 text\n"
                        "_loc 33\n"
                        "bad\n",
                        "in.sym"));
  sym_symbol *m = symvert_find_symbol("_main");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->value, 0x1F4u);
  EXPECT_EQ(segment_at(m->segment)->name, "text");
  EXPECT_EQ(segment_at(m->segment)->size, 0u);
  EXPECT_EQ(symvert_find_symbol("_x")->flags, uint32_t{SYMF_ABSOLUTE});
  EXPECT_EQ(symvert_find_symbol("_y")->flags, uint32_t{SYMF_ABSOLUTE});
  EXPECT_EQ(symvert_find_symbol("_loc")->flags, uint32_t{SYMF_ABSOLUTE | SYMF_LOCAL});
  // __L and __H names become the low and high bounds of psect "text" and are not kept as symbols.
  EXPECT_EQ(symvert_find_symbol("__Ltext"), nullptr);
  symvert_sym_psect *text = find_psect("text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->low, 0x100u);
  EXPECT_EQ(text->high, 0x1FFu);
  EXPECT_EQ(m->psect, text);
  sym_segment *seg = model.segments.back().get();
  EXPECT_EQ(seg->name, "text");
  EXPECT_EQ(seg->address, 0x100u);
  EXPECT_EQ(seg->size, 0x100u);
  EXPECT_EQ(seg->load_address, 0x4100u);
  EXPECT_EQ(segment_space_entry(*seg)->name, "CODE");
  ASSERT_EQ(model.lines.size(), 1u);
  EXPECT_EQ(model.lines[0]->line, 12u);
  EXPECT_EQ(file_at(model.lines[0]->file)->name, "main.c");
  // The symbol lines carry file index 0, and _main ends up attributed to the input file's own
  // name.
  EXPECT_EQ(file_at(m->file)->name, "in.sym");
}

// The probe accepts a %segments or %locals marker or a full four-field symbol line; a two-field
// line, a non-hexadecimal value or an Intel hex record is refused.
TEST(SymFile, Probe) {
  struct {
    const char *text;
    bool yes;
  } const cases[] = {{"%locals\n", true},  {"%segments\n", true}, {"_a 10 -20 CODE\n", true},
                     {"_a 10\n", false},   {"_a 1g 0\n", false},  {":00000001FF\n", false}};
  for (const auto &c : cases) {
    FILE *f = stream_of(c.text);
    EXPECT_EQ(sym_probe(f), c.yes) << c.text;
    fclose(f);
  }
}

// Globals stay globals, the segments and the psect bounds come back.
TEST(SymFile, RoundTrip) {
  // The segment "maintext" spans 0x7C5 to 0x7FF, so it reads back with size 0x3B; the writer
  // renumbers the file indices and puts the local symbol before the line entry.
  fresh();
  scratch_dir dir;
  const char text[] =
      "_g 70 0 COMMON\n"
      "__Ltext 3 0 CODE\n"
      "__Htext 7FF 0 CODE\n"
      "__S0 2007 ABS\n"
      "_main 7C5 0 CODE\n"
      "%segments\n"
      "maintext 7C5 7FF CODE 7C5\n"
      "%locals\n"
      "x.obj\n"
      "4 7C5 0 CODE\n"
      "fsr 4 ABS\n";
  ASSERT_TRUE(read_text(sym_read, text, "x.sym"));
  std::string first = written(sym_write);
  EXPECT_EQ(first,
            "_g 70 1 COMMON\n"
            "__Ltext 3 2 CODE\n"
            "__Htext 7FF 2 CODE\n"
            "__S0 2007 ABS\n"
            "_main 7C5 2 CODE\n"
            "%segments\n"
            "maintext 7C5 7FF CODE 7C5\n"
            "%locals\n"
            "x.sym\n"
            "x.obj\n"
            "fsr 4 ABS\n"
            "4 7C5 2 CODE\n");
  // Reading the written text and writing it again must give the same text, so a second conversion
  // changes nothing.
  fresh();
  ASSERT_TRUE(read_text(sym_read, first, "x.sym"));
  EXPECT_FALSE(symvert_find_symbol("_g")->flags & SYMF_LOCAL);
  EXPECT_TRUE(symvert_find_symbol("fsr")->flags & SYMF_LOCAL);
  EXPECT_EQ(find_psect("text")->high, 0x7FFu);
  EXPECT_EQ(find_segment("maintext")->size, 0x3Bu);
  EXPECT_EQ(written(sym_write), first);
}

// A last line without its newline is reported by one warning, and its symbol is dropped while the
// full line before it is kept.
TEST(SymFile, CutLastLineIsReported) {
  fresh();
  scratch_dir dir;
  unsigned before = warning_count();
  ASSERT_TRUE(read_text(sym_read, "_a 10 0 CODE\n_b 2", "in.sym"));
  EXPECT_EQ(warning_count(), before + 1);
  EXPECT_EQ(symvert_find_symbol("_b"), nullptr);
}

// ---- hex formats ----

TEST(Hex, IntelRecords) {
  // Forty bytes at 0x100 become records of 16, 16 and 8 bytes at 0x100, 0x110 and 0x120, followed
  // by the end record.
  fresh();
  std::vector<uint8_t> data(40, 0xAA);
  add_data_block(0x100, data.data(), data.size(), 0);
  std::string text = written(ihex_write);
  EXPECT_EQ(text.substr(0, 9), ":10010000");
  EXPECT_NE(text.find("\n:10011000"), std::string::npos);
  EXPECT_NE(text.find("\n:08012000"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 12), ":00000001FF\n");

  fresh();
  uint8_t one = 1;
  add_data_block(0x12340, &one, 1, 0);
  add_data_block(0x12400, &one, 1, 0);
  add_data_block(0x1000000, &one, 1, 0);
  text = written(ihex_write);
  // 0x12340 needs an extended linear address record for 0x0001 first; 0x12400 shares the upper
  // half and needs none, so the next such record is the one for 0x0100, required by 0x1000000.
  EXPECT_EQ(text.substr(0, 16), ":020000040001F9\n");
  EXPECT_EQ(text.find(":02000004", 1), text.find(":020000040100F9"));
}

// 16 bytes at 0xFFF8 are cut at the 64 KB boundary: 8 bytes at 0xFFF8, then the upper half moves
// to 0x0001 and 8 bytes follow at 0x0000.
TEST(Hex, IntelRecordsStayInside64K) {
  fresh();
  std::vector<uint8_t> data(16, 1);
  add_data_block(0xFFF8, data.data(), data.size(), 0);
  std::string text = written(ihex_write);
  EXPECT_EQ(text.substr(0, 9), ":08FFF800");
  EXPECT_NE(text.find(":020000040001F9\n:08000000"), std::string::npos);
}

// Each damaged text (a wrong checksum, a missing colon, a cut record and a missing end record)
// must cost exactly one error or warning, whichever it is.
TEST(Hex, IntelReader) {
  fresh();
  EXPECT_TRUE(read_text(ihex_read, ":0400100001020304E2\n:00000001FF\n"));
  ASSERT_EQ(model.blocks.size(), 1u);
  EXPECT_EQ(model.blocks[0]->address, 0x10u);
  EXPECT_EQ(model.blocks[0]->length(), 4u);
  struct {
    const char *text;
    int number;
  } const damaged[] = {{":0400100001020304E3\n", 636}, {"0400100001020304E2\n", 635}, {":04001000010203\n", 618},
                       {":0400100001020304E2\n", 619}};
  for (const auto &d : damaged) {
    fresh();
    unsigned errors = error_count(), warnings = warning_count();
    read_text(ihex_read, d.text);
    EXPECT_EQ(error_count() + warning_count(), errors + warnings + 1) << d.text;
  }
}

// The twenty bytes at 0xFFF8 fill one S1 record of 16 bytes up to 0x10007; the remaining 4 at
// 0x10008 need a 24-bit S2 record, and 0x1234567 needs a 32-bit S3 record.
TEST(Hex, SRecords) {
  fresh();
  std::vector<uint8_t> data(20);
  for (size_t i = 0; i < data.size(); i++) data[i] = static_cast<uint8_t>(i);
  add_data_block(0xFFF8, data.data(), data.size(), 0);
  add_data_block(0x1234567, data.data(), 1, 0);
  std::string text = written(srec_write);
  EXPECT_EQ(text.substr(0, 8), "S113FFF8");
  EXPECT_NE(text.find("\nS20801000810111213"), std::string::npos);
  EXPECT_NE(text.find("\nS306012345670"), std::string::npos);
  fresh();
  EXPECT_TRUE(read_text(srec_read, text));
  ASSERT_EQ(model.blocks.size(), 3u);
  // Reading back keeps the split at 0x10008, so the three records give three blocks.
  EXPECT_EQ(model.blocks[1]->address, 0x10008u);
  EXPECT_EQ(model.blocks[2]->address, 0x1234567u);
}

TEST(Hex, SRecordChecksumsAreChecked) {
  fresh();
  unsigned errors = error_count();
  // A bad checksum fails the read with one error and adds no data.
  EXPECT_FALSE(read_text(srec_read, "S1130000000102030405060708090A0B0C0D0E0F00\n"));
  EXPECT_EQ(error_count(), errors + 1);
  EXPECT_TRUE(model.blocks.empty());
  fresh();
  // A readable record followed by garbage fails the read, but the block already read stays in the
  // model.
  EXPECT_FALSE(read_text(srec_read, "S1060000010203F3\nxyz\n"));
  EXPECT_EQ(model.blocks.size(), 1u);  // the block before the bad line stays
  fresh();
  // The S0 header and the S9 start record add no data, and the S9 record sets the start address.
  EXPECT_TRUE(read_text(srec_read, "S0030000FC\nS1060000010203F3\nS9030000FC\n"));
  EXPECT_EQ(model.blocks.size(), 1u);
  EXPECT_TRUE(model.have_start);
}

}  // namespace
