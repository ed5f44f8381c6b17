// Records of the debug-symbol file, each checked as a whole line.
#include "ptrsolve.h"
#include "regions.h"
#include "sdbfile.h"
#include "test_support.h"

namespace {

// Each test writes records into its own temporary file in place of sdb_stream. The real stream and
// chip_params are saved first and put back on teardown, since tests change the chip family.
class sdbfile_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    saved_stream = sdb_stream;
    saved_chip = chip_params;
    sdb_stream = tmpfile();
    // The position state is reset before anything is written, so the first record of each test
    // starts from the same state.
    sdb_reset_position();
  }
  void TearDown() override {
    fclose(sdb_stream);
    sdb_stream = saved_stream;
    chip_params = saved_chip;
    model_test::TearDown();
  }
  // Returns everything written since the last call by flushing, rewinding and reading the stream
  // to its end. It then swaps in a fresh temporary file, so each expectation sees only the records
  // written after the previous one.
  std::string written() {
    fflush(sdb_stream);
    rewind(sdb_stream);
    std::string text;
    for (int c; (c = fgetc(sdb_stream)) != EOF;) text += static_cast<char>(c);
    fclose(sdb_stream);
    sdb_stream = tmpfile();
    return text;
  }
  cg_symbol *sym(const char *name, const char *type, storage_kind storage) {
    cg_symbol *s = named(name, type, storage);
    // With no file, records come out without a position line, as the expectations of the other
    // tests show.
    s->file = nullptr;
    return s;
  }
  FILE *saved_stream = nullptr;
  chip_params_t saved_chip;
};

// The first record is preceded by the line and the file name; the second, for the same file, by
// the line alone. The location is count, the source name without its underscore.
TEST_F(sdbfile_test, a_static_with_its_position) {
  cg_symbol *count = sym("_count", "i", SK_STATIC);
  count->c_name = "_count";
  count->file = intern_file_name("main.c");
  count->line = 3;
  write_sdb_variable(count);
  EXPECT_EQ(written(), "\"3 main.c\n[v _count `i  1 s 2 count ]\n");
  EXPECT_TRUE(count->flags & SF_SDB_WRITTEN);
  count->line = 5;
  write_sdb_variable(count);
  EXPECT_EQ(written(), "\"5\n[v _count `i  1 s 2 count ]\n");
}

// Five symbols go in but only three records come out: the unreferenced auto and the made-up extern
// write nothing. An absolute address is written as @ and decimal, so 0x20 gives @32; the
// referenced parameter gets letter p and its offset 4.
TEST_F(sdbfile_test, location_fields_by_storage) {
  cg_symbol *e = sym("_sd_e", "uc", SK_EXTERN), *a = sym("_sd_a", "uc", SK_EXTERN);
  a->flags |= SF_ABSOLUTE;
  a->address = 0x20;
  cg_symbol *p = sym("_sd_p", "i", SK_PARAM), *unused = sym("_sd_u", "i", SK_AUTO);
  p->flags2 |= S2_REFERENCED;
  p->offset = 4;
  cg_symbol *made = sym("_sd_m", "i", SK_EXTERN);
  made->flags |= SF_MADE_UP;
  for (cg_symbol *s : {e, a, p, unused, made}) write_sdb_variable(s);
  EXPECT_EQ(written(), "[v _sd_e `uc  1 e 1 0 ]\n[v _sd_a `uc  1 e 1 @32 ]\n[v _sd_p `i  1 p 2 4 ]\n");
}

TEST_F(sdbfile_test, type_strings_with_pointer_letters) {
  cg_type *chars = array_of(parse_type_string("DCc"), 4);
  EXPECT_EQ(sdb_type_string(chars, nullptr), "`[4]DCc ");
  // With the QEL14 family set, pointer letters appear: targets all in bank 0 give .0, targets in
  // banks 1 and 2 give none, and a pointer to code gives .c or .d by string_pointers_one_byte.
  chip_params.family = FAMILY_QEL14;
  cg_region *b[3];
  for (int i = 0; i < 3; i++) b[i] = region_new("SD_BANK" + std::to_string(i), 8, nullptr, 1), b[i]->bank = i;
  cg_region *code = region_new("SD_CODE", 8, nullptr, 0);
  struct row {
    const char *type;
    std::vector<cg_region *> targets;
    bool strings_one_byte;
    const char *expected;
  };
  const row rows[] = {
      {"*i", {b[0]}, false, "`*.0i "},
      {"*i", {b[1], b[2]}, false, "`*i "},
      {"*DCc", {code}, true, "`*.cDCc "},
      {"*DCc", {code}, false, "`*.dDCc "},
  };
  for (const row &r : rows) {
    // The setting is global, so each row sets it and it is cleared after the loop.
    string_pointers_one_byte = r.strings_one_byte;
    cg_symbol *p = object(r.type);
    for (cg_region *reg : r.targets) {
      cg_symbol *t = object("i");
      t->region = reg;
      add_ptr_target(symbol_ptr_info(p), t);
    }
    EXPECT_EQ(sdb_type_string(p->type, symbol_ptr_info(p)), r.expected) << r.type;
  }
  string_pointers_one_byte = false;
  // The test regions are taken out of all_regions so later tests do not meet them.
  for (cg_region *r : {b[0], b[1], b[2], code})
    all_regions.erase(std::remove(all_regions.begin(), all_regions.end(), r), all_regions.end());
}

// A tag with no source name is written as a dot; the bit field's width and bit offset follow its
// size and offset as :3:5.
TEST_F(sdbfile_test, struct_with_a_bit_field_and_an_anonymous_tag) {
  cg_symbol *tag = cg_new_symbol();
  tag->cls = CL_STRUCT;
  tag->type = new_type(TK_STRUCT);
  tag->type->size = 2;
  cg_symbol *f = cg_new_symbol(), *n = cg_new_symbol();
  f->c_name = "f", f->type = parse_type_string("ui"), f->bitfield = true, f->make_rare().bit_width = 3, f->make_rare().bit_offset = 5;
  n->c_name = "n", n->type = parse_type_string("uc"), n->offset = 1;
  tag->type->members = {f, n};
  write_sdb_struct(tag);
  EXPECT_EQ(written(), "[s S" + std::to_string(tag->serial) + " . 2 `ui 1 f 2 0 :3:5 \n`uc 1 n 1 1 \n]\n");
}

// A struct's assembly name carries its source tag ("S19pair"); type strings name it as its
// own record does, "S" and the serial, the only form the reader of the file knows.
TEST_F(sdbfile_test, struct_types_named_as_their_record) {
  cg_symbol *tag = cg_new_symbol();
  tag->cls = CL_STRUCT;
  tag->c_name = "pair";
  tag->type = new_type(TK_STRUCT);
  tag->type->size = 2;
  tag->type->tag = tag;
  tag->name = tag->type->name = struct_tag_name(tag, "pair");
  cg_symbol *m = cg_new_symbol();
  m->c_name = "a", m->type = parse_type_string("i");
  tag->type->members = {m};
  const std::string serial = std::to_string(tag->serial);
  write_sdb_struct(tag);
  EXPECT_EQ(written(), "[s S" + serial + " pair 2 `i 1 a 2 0 \n]\n");
  struct row {
    cg_type *type;
    std::string expected;
  };
  const row rows[] = {
      {tag->type, "`S" + serial + " "},
      {derive_type(tag->type, TK_POINTER), "`*S" + serial + " "},
      {array_of(tag->type, 3), "`[3]S" + serial + " "},
      {qualify_type(tag->type, Q_VOLATILE), "`VS" + serial + " "},
  };
  // Each derived form ends in S and the serial, as the record does, not in the assembly name.
  for (const row &r : rows) EXPECT_EQ(sdb_type_string(r.type, nullptr), r.expected);
}

TEST_F(sdbfile_test, typedef_and_enum_records) {
  cg_symbol *plain = sym("_sd_byte", "uc", SK_NONE), *row = sym("_sd_row", "i", SK_NONE);
  row->type = array_of(row->type, 4);
  // Typedef records carry letter t and the size, 8 for the array of four two-byte ints.
  for (cg_symbol *t : {plain, row}) t->cls = CL_TYPENAME, write_sdb_typedef(t);
  EXPECT_EQ(written(), "[v _sd_byte `uc  1 t 1 ]\n[v _sd_row `[4]i  4a t 8 ]\n");
  cg_symbol *tag = cg_lookup_at_depth("E77", CL_ENUM, 0);
  tag->c_name = "colour";
  tag->type = new_type(TK_ENUM);
  tag->type->tag = tag;
  tag->type->name = tag->name;
  const std::pair<const char *, int32_t> constants[] = {{"RED", 0}, {"GREEN", 5}, {"LOW", -2}};
  for (const auto &[name, value] : constants) {
    cg_symbol *c = cg_new_symbol();
    c->c_name = name, c->make_rare().value = value, c->owner = tag;
    tag->type->members.push_back(c);
  }
  // The enum is finished before its record is written; the record lists each constant with its
  // value on its own line, the negative one with its sign.
  finish_enum_type(tag->type);
  write_sdb_enum(tag);
  EXPECT_EQ(written(), "[e E77 colour `c\nRED 0\nGREEN 5\nLOW -2\n]\n");
}

// Statics by storage and scope: the location is the source name without its underscore.
TEST_F(sdbfile_test, statics_by_their_source_names) {
  cg_symbol *file_scope = sym("_sd_count", "i", SK_STATIC);
  // A local static keeps its assembly name as the record's name, and its location is its c_name.
  cg_symbol *local = sym("f@12", "uc", SK_STATIC);
  local->c_name = "calls";
  for (cg_symbol *s : {file_scope, local}) write_sdb_variable(s);
  EXPECT_EQ(written(), "[v _sd_count `i  1 s 2 sd_count ]\n[v f@12 `uc  1 s 1 calls ]\n");
}

}  // namespace
