// The object scanner's order over small objects written here: which symbol belongs to
// which module, which relocations make a module depend on another, and the byte-order
// check of the IDENT records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/tests/test_util.h"
#include "obj.h"
#include "objformat.h"

namespace {

// Collects records in memory: each builder method appends one record and returns *this so calls
// chain. write then appends the END record and writes everything, so it belongs at the very end.
// No IDENT is added here; scan_fixture::add puts one in front.
struct object_writer {
  std::vector<object_record> records;
  byte_order_map map;
  // Appends the bytes of s followed by a terminating zero, so each name in a record is
  // zero-terminated.
  static void name(std::vector<uint8_t> &d, const std::string &s) {
    d.insert(d.end(), s.begin(), s.end());
    d.push_back(0);
  }
  // Six leading bytes, of which m4 replaces the first four when given. The last test passes {3, 2,
  // 1, 0} in place of the default 0, 1, 2, 3 and expects message 503 to be reported.
  object_writer &ident(const uint8_t m4[4] = nullptr) {
    std::vector<uint8_t> d = {0, 1, 2, 3, 0, 1};
    if (m4) std::copy(m4, m4 + 4, d.begin());
    name(d, "QEL14");
    records.push_back({REC_IDENT, d});
    return *this;
  }
  // kind 0 defines, kind 6 only names.
  object_writer &sym(const std::string &s, uint16_t flags) {
    // Six zero bytes, with the 16-bit flags stored at offset 4 through the writer's
    // byte_order_map.
    std::vector<uint8_t> d(6);
    put_u16(&d[4], flags, map);
    // The first name is "text" only for flags 0x10; every other kind gets an empty name.
    name(d, flags == 0x10 ? "text" : "");
    name(d, s);
    records.push_back({REC_SYM, d});
    return *this;
  }
  object_writer &simple_reloc(const std::string &s) {
    // A plain reference: OnlyARangeCheckedNameMakesAReference expects it to leave the modules in
    // the order they were added.
    std::vector<uint8_t> d = {0, 0, 0x22};
    name(d, s);
    records.push_back({REC_RELOC, d});
    return *this;
  }
  // A range-checked reference: rangename s, sym s, end.
  object_writer &checked_reloc(const std::string &s) {
    std::vector<uint8_t> d = {0, 0, 0xFB, EXPR_RANGE_NAME};
    name(d, s);
    d.push_back(EXPR_SYM);
    name(d, s);
    d.push_back(EXPR_END);
    records.push_back({REC_RELOC, d});
    return *this;
  }
  // The assembler's page check of a call, two in one record: rangename s, sym s, const
  // 11, shift right, const 0, range check, end.
  object_writer &page_checked_relocs(const std::string &s, const std::string &t) {
    // Both expressions go into one record, so the scanner has to find where the first ends, after
    // EXPR_RANGE and EXPR_END, before it can read the second. Missing that point would lose the
    // reference to t and could raise messages, which the test rules out.
    std::vector<uint8_t> d;
    for (const std::string &n : {s, t}) {
      for (int b : {0, 0, 0xFB, int{EXPR_RANGE_NAME}}) d.push_back(static_cast<uint8_t>(b));
      name(d, n);
      d.push_back(EXPR_SYM);
      name(d, n);
      // Each EXPR_CONST is followed by four bytes here: 11, 0, 0, 0 and then 0, 0, 0, 0.
      for (int b : {int{EXPR_CONST}, 11, 0, 0, 0, int{EXPR_SHR}, int{EXPR_CONST}, 0, 0, 0, 0, int{EXPR_RANGE}, int{EXPR_END}})
        d.push_back(static_cast<uint8_t>(b));
    }
    records.push_back({REC_RELOC, d});
    return *this;
  }
  // Call it once, after the last builder: a second call would append another END record.
  void write(const std::string &path) {
    records.push_back({REC_END, {0, 0}});
    FILE *f = fopen(path.c_str(), "wb");
    for (const object_record &r : records) write_record(f, r);
    fclose(f);
  }
};

// Each add writes an object into the scratch directory and appends its path to inputs.
// order_library_modules reorders inputs in place, so order() reports the new sequence.
struct scan_fixture {
  scratch_dir dir;
  std::vector<std::string> inputs;
  std::string add(const std::string &name, object_writer w) {
    std::string path = dir.file(name);
    object_writer with_ident;
    // The caller's records follow a fresh default IDENT. A writer that already called ident, as b
    // does in the last test, therefore yields an object with two IDENT records.
    with_ident.ident().records.insert(with_ident.records.end(), w.records.begin(), w.records.end());
    with_ident.write(path);
    inputs.push_back(path);
    return path;
  }
  std::string order() {
    // Clears the scanner's state, so symbols from an earlier call cannot leak into this one.
    obj_reset();
    order_library_modules(inputs);
    std::string s;
    // Drops the directory and its separator, so "<dir>/one.obj" becomes "one.obj"; the names are
    // joined by single spaces.
    for (const std::string &i : inputs) s += (s.empty() ? "" : " ") + i.substr(dir.path.size() + 1);
    return s;
  }
};

// one.obj keeps _s, so user.obj's checked reference moves user.obj in front of one.obj. two.obj's
// second definition is not picked, so it stays last.
TEST(ObjectScanner, ASymbolDefinedTwiceBelongsToTheFirstObjectRead) {
  scan_fixture f;
  f.add("one.obj", object_writer().sym("_s", 0x10));
  f.add("two.obj", object_writer().sym("_s", 0x10));
  f.add("user.obj", object_writer().sym("_s", 0x16).checked_reloc("_s"));
  EXPECT_EQ(f.order(), "user.obj one.obj two.obj");
}

TEST(ObjectScanner, OnlyARangeCheckedNameMakesAReference) {
  struct row {
    bool checked;
    const char *order;
  };
  // Unchecked: the order is unchanged. Checked: user.obj moves ahead of the module that defines
  // _s.
  for (const row &r : {row{false, "def.obj user.obj"}, row{true, "user.obj def.obj"}}) {
    scan_fixture f;
    f.add("def.obj", object_writer().sym("_s", 0x10));
    object_writer user;
    user.sym("_s", 0x16);
    if (r.checked) user.checked_reloc("_s");
    else user.simple_reloc("_s");
    f.add("user.obj", user);
    EXPECT_EQ(f.order(), r.order) << r.checked;
  }
}

TEST(ObjectScanner, AnExpressionEndsAfterItsRangeCheck) {
  // Collects the messages, so message_numbers() returning "" proves that none was raised.
  message_capture capture(true);
  scan_fixture f;
  f.add("t.obj", object_writer().sym("_t", 0x10));
  f.add("user.obj", object_writer().sym("_s", 0x16).sym("_t", 0x16).page_checked_relocs("_s", "_t"));
  EXPECT_EQ(f.order(), "user.obj t.obj");
  EXPECT_EQ(message_numbers(), "");
}

TEST(ObjectScanner, CodeGeneratorOptionsNameTheUndefinedCSymbols) {
  scan_fixture f;
  f.add("a.obj", object_writer()
                     .sym("_defined", 0x10)
                     .sym("_wanted", 0x16)
                     .sym("_main", 0x16)
                     .sym("no_underscore", 0x16)
                     .sym("_local", 0x06)   // not global: not counted
                     .sym("_stack", 0x11));  // kind 1: not counted
  // The result is only "-B_wanted". _defined has a definition, _main and no_underscore are left
  // out, and _local and _stack have other flags.
  f.order();
  EXPECT_EQ(obj_codegen_options(), std::vector<std::string>{"-B_wanted"});
}

TEST(ObjectScanner, ALaterIdentWithAnotherByteOrderIsReported) {
  message_capture capture(true);
  scan_fixture f;
  static const uint8_t swapped[4] = {3, 2, 1, 0};
  f.add("a.obj", object_writer());
  object_writer b;
  b.ident(swapped);
  f.add("b.obj", b);
  f.order();
  // Four 503 messages are expected for b.obj's second IDENT, whose bytes differ from a.obj's.
  EXPECT_EQ(message_numbers(), "503 503 503 503");
}

}  // namespace
