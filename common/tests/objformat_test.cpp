// The relocatable object format: field order through the maps, every record type
// through its structure and back, the stream reader's checks, and record packing.
#include "objformat.h"

#include <gtest/gtest.h>

#include "alert.h"
#include "test_util.h"

namespace {

// Returns the listed bytes unchanged as an expression, for records whose expression is written out
// by hand instead of through expr_builder.
std::vector<uint8_t> expr_of(std::initializer_list<uint8_t> ops) { return ops; }

// One record of every type, with fields that exercise each part of its layout.
std::vector<obj_decoded> sample_records() {
  byte_order_map le;
  // This expression is built with the default map and is reused by the RELOC and LISTFIXUP samples
  // below.
  expr_builder b(le);
  // Operands are pushed before their operator, as expr_text shows in the last test.
  b.constant(0x7FF), b.named(EXPR_SYM, "_f"), b.op(EXPR_AND);
  std::vector<uint8_t> e = b.finish();
  std::vector<obj_decoded> v;
  v.push_back({REC_TEXT, obj_text{0x1234, "text", {1, 2, 3}}});
  v.push_back({REC_PSECT, obj_psect{PSECT_GLOBAL | PSECT_BIT, "bits"}});
  // Three entries: one naming a symbol, one of the complex type 0xFB carrying the expression, and
  // one with neither.
  v.push_back({REC_RELOC, obj_reloc{{{2, 0x21, "_x", {}}, {4, 0xFB, "", e}, {6, 0x11, "", {}}}}});
  v.push_back({REC_SYM, obj_sym{{{10, SYM_GLOBAL, "text", "_main"}, {0, SYM_GLOBAL | SYM_EXTERN, "", "_ext"}}}});
  v.push_back({REC_START, obj_start{8, "init"}});
  v.push_back({REC_END, obj_end{0}});
  obj_ident id;
  id.machine = "QEL14";
  v.push_back({REC_IDENT, id});
  // The same IDENT record again without its version, so both layouts of the optional part are
  // covered.
  id.has_version = false, id.major = id.minor = 0;
  v.push_back({REC_IDENT, id});
  obj_xpsect x;
  x.max_size = 0x100, x.boundary = 0x800, x.selector = 3, x.space = 1, x.delta = 2, x.spare = 9, x.attribute = 4;
  x.name = "text", x.cls = "CODE", x.has_parent = true, x.parent = "maintext";
  v.push_back({REC_XPSECT, x});
  // The XPSECT sample is repeated without a parent, covering the optional parent name.
  x.has_parent = false, x.parent.clear();
  v.push_back({REC_XPSECT, x});
  v.push_back({REC_SEGMENT, obj_segment{4, 0x100, 2, 0, 0x80, "text"}});
  v.push_back({REC_XSYM, obj_xsym{{{1, 0, 7, "data", "_v"}}}});
  v.push_back({REC_SIGNAT, obj_signat{{{0x1079, "_f"}, {88, "_main"}}}});
  obj_fninfo fi;
  // One entry for each kind from 1 to 9; only some kinds get a second name or nonzero numbers, so
  // each kind's layout is encoded.
  for (uint8_t k = 1; k <= 9; k++) fi.entries.push_back({k, "_a", k == 1 || k == 2 || k == 9 ? "_b" : "", k == 5 ? 7u : (k == 3 || k == 7 || k == 8 ? 2u : 0u), k == 5 || k == 8 ? 9u : 0u});
  for (obj_fninfo_entry &f : fi.entries)
    if (f.kind == FN_GROUP_REACHES) f.name1.clear();
  v.push_back({REC_FNINFO, fi});
  v.push_back({REC_FNCONF, obj_fnconf{"cstack", "??", "?a", true, 8}});
  // FNCONF with the flag set and a count of 8, then cleared with 0.
  v.push_back({REC_FNCONF, obj_fnconf{"cstack", "??", "?a", false, 0}});
  v.push_back({REC_SEGSTART, obj_start{2, "reset_vec"}});
  v.push_back({REC_PSECTLIM, obj_psectlim{0x2000, std::vector<uint8_t>(12, 5), "text"}});
  v.push_back({REC_LISTRELOC, obj_listreloc{"a.lsd", "a.lst"}});
  v.push_back({REC_CONDEXPR, obj_condexpr{{'a', 'b', 0, 'c'}}});
  v.push_back({REC_LISTFIXUP, obj_listfixup{{0x12, 0x34, 0, 0}, 0, 0xFB, 3, e}});
  v.push_back({REC_MODCOND, obj_modcond{expr_of({EXPR_DEFINED, 'x', 0, EXPR_END})}});
  v.push_back({REC_RESRANGE, obj_resrange{{{1, 0x70, 2}, {0, 0x800, 0x100}}}});
  v.push_back({REC_SPACELIMIT, obj_spacelimit{1, 0x200}});
  v.push_back({REC_FNGROUP, obj_fngroup{3, {"_f", "_g"}}});
  v.push_back({REC_PSECTBOUND, obj_psectbound{0xC0, 0x10, 0x20, {}, "absdata", "x"}});
  // PSECTBOUND with an empty middle byte list and a last name, then with two bytes and no last
  // name.
  v.push_back({REC_PSECTBOUND, obj_psectbound{0xC0, 0x10, 0x20, {7, 7}, "absdata", ""}});
  return v;
}

TEST(ObjFormat, EveryRecordTypeRoundTripsThroughItsStructure) {
  byte_order_map maps[2];
  // maps[0] is the default; maps[1] reverses the 4- and 2-byte layouts, so each sample is tried in
  // both byte orders.
  memcpy(maps[1].m4, "\x03\x02\x01\x00", 4), memcpy(maps[1].m2, "\x01\x00", 2);
  for (const byte_order_map &map : maps) {
    std::vector<bool> seen(REC_TYPE_LAST + 1);
    for (const obj_decoded &d : sample_records()) {
      object_record r = encode_record(d, map);
      obj_decoded back;
      ASSERT_TRUE(decode_record(r, map, back)) << record_type_name(d.type);
      // Re-encoding the decoded structure must give back the very same bytes.
      EXPECT_EQ(encode_record(back, map).data, r.data) << record_type_name(d.type);
      seen[d.type] = true;
    }
    // Every type from 1 to REC_TYPE_LAST must have a sample, so a new record type without one
    // fails here.
    for (int t = 1; t <= REC_TYPE_LAST; t++) EXPECT_TRUE(seen[t]) << record_type_name(t);
  }
}

TEST(ObjFormat, FieldsFollowTheMaps) {
  byte_order_map be;
  memcpy(be.m4, "\x03\x02\x01\x00", 4), memcpy(be.m2, "\x01\x00", 2);
  uint8_t b[4];
  put_u32(b, 0x11223344, be);
  // With the reversed map, 0x11223344 is written most significant byte first.
  EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
  put_u24(b, 0xAABBCC, be);
  // 24-bit fields follow the same reversed order, AA BB CC.
  EXPECT_EQ(std::vector<uint8_t>(b, b + 3), (std::vector<uint8_t>{0xAA, 0xBB, 0xCC}));
  EXPECT_EQ(get_u24(b, be), 0xAABBCCu);
  put_u16(b, 0x1234, be);
  EXPECT_EQ(b[0], 0x12);
  byte_order_map le;
  put_u32(b, 0x11223344, le);
  // The default map writes the low byte, 0x44, first.
  EXPECT_EQ(b[0], 0x44);
  EXPECT_EQ(get_u32(b, le), 0x11223344u);
  // The TEXT offset of a record written with one map reads back through it.
  obj_decoded d;
  ASSERT_TRUE(decode_record(encode_record({REC_TEXT, obj_text{0x01020304, "t", {}}}, be), be, d));
  EXPECT_EQ(std::get<obj_text>(d.body).offset, 0x01020304u);
}

TEST(ObjFormat, MalformedDataDoesNotDecode) {
  byte_order_map m;
  obj_decoded d;
  struct {
    uint8_t type;
    std::vector<uint8_t> data;
  } bad[] = {
      {REC_PSECT, {0x10, 0x00, 't', 'x'}},          // name without its end
      {REC_SYM, {1, 0, 0, 0, 0x10, 0, 0, 'a', 0, 9}},  // a second entry cut short
      {REC_END, {0, 0, 0}},                          // more than the record holds
      {REC_RELOC, {0, 0, 0x3B, 99, 0}},              // unknown expression operator
      {REC_FNINFO, {10, 'a', 0}},                    // unknown kind
      {REC_PSECTBOUND, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 0}},  // names inside the fixed part
  };
  // Each malformed body must make decode_record return false rather than a partial structure.
  for (const auto &b : bad) EXPECT_FALSE(decode_record({b.type, b.data}, m, d)) << record_type_name(b.type);
}

TEST(ObjFormat, ReaderChecksTypeLengthAndShortReads) {
  // Raised so that the errors reported for the failing reads below do not reach the limit.
  set_error_limit(1000000);
  scratch_dir dir;
  struct {
    std::vector<uint8_t> bytes;
    read_status status;
  } cases[] = {
      {{}, READ_EOF},
      {{2, 0, REC_END, 0, 0}, READ_OK},
      {{0, 0, 0}, READ_BAD_TYPE},
      {{1, 0, 24, 0}, READ_BAD_TYPE},
      {{0xFE, 0x01, REC_TEXT}, READ_FAILED},  // 510 bytes
      {{5, 0}, READ_FAILED},                  // short header
      {{5, 0, REC_TEXT, 1, 2}, READ_FAILED},  // short data
  };
  // The cases show a header of a two-byte length, low byte first, then a type byte:
  // {2,0,REC_END,0,0} is an END record with two data bytes. An empty file gives READ_EOF, while a
  // truncated header gives READ_FAILED.
  for (const auto &c : cases) {
    std::string p = dir.file("r.obj");
    FILE *f = fopen(p.c_str(), "wb");
    if (!c.bytes.empty()) fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    fclose(f);
    f = fopen(p.c_str(), "rb");
    object_record r;
    EXPECT_EQ(read_record(f, r), c.status);
    fclose(f);
  }
}

TEST(ObjFormat, PackerStartsANewRecordWhenAnEntryDoesNotFit) {
  byte_order_map m;
  record_packer p(REC_SYM);
  // Forty entries with long names exceed one record's data limit, forcing the packer to start
  // further records.
  for (int i = 0; i < 40; i++) p.add(encode_sym_entry({0, SYM_GLOBAL, "text", "_symbol_" + std::to_string(i)}, m));
  ASSERT_GT(p.records.size(), 1u);
  size_t entries = 0;
  for (const object_record &r : p.records) {
    EXPECT_LE(r.data.size(), RECORD_MAX_DATA);
    obj_decoded d;
    ASSERT_TRUE(decode_record(r, m, d));
    // Each record decodes on its own, so no entry is split across records; together they hold all
    // 40.
    entries += std::get<obj_sym>(d.body).entries.size();
  }
  EXPECT_EQ(entries, 40u);
}

TEST(ObjFormat, ExpressionsAreMeasuredAndShown) {
  byte_order_map m;
  expr_builder b(m);
  b.constant(16), b.named(EXPR_PSECT, "text"), b.op(EXPR_SHR);
  std::vector<uint8_t> e = b.finish();
  // The length counts bytes through the end operator; without that operator in range it is 0.
  EXPECT_EQ(expr_length(e.data(), e.size()), e.size());
  EXPECT_EQ(expr_length(e.data(), e.size() - 1), 0u);  // no end operator
  EXPECT_EQ(expr_text(e, m), "const 0x10, psect text, shr");
  // 0xFB is a complex type with a 2-byte field masked to 0x7FF; 0x21 has a 1-byte field and 0x25
  // none.
  EXPECT_TRUE(reloc_is_complex(0xFB));
  EXPECT_FALSE(reloc_is_complex(0xE7));
  EXPECT_EQ(reloc_field_bytes(0xFB), 2u);
  EXPECT_EQ(reloc_field_mask(0xFB), 0x7FFu);
  EXPECT_EQ(reloc_field_bytes(0x21), 1u);
  EXPECT_EQ(reloc_field_bytes(0x25), 0u);
}

}  // namespace
