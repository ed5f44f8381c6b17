// The DWARF dump: the string table, abbreviations, compile units with their DIEs, line
// programs with the line matrix they make, call frames, name sets, address ranges, macros
// and location lists of an ELF file. The bytes are the file's and may be anything: every
// read goes through a cursor that knows where its structure ends, and a structure that
// does not fit is reported by number and ends that part of the listing.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "alert.h"
#include "codecs.h"
#include "dwarf.h"
#include "symvert.h"

namespace {

// ---- name tables ----

struct dw_name {
  uint32_t value;
  const char *name;
};

struct dw_table {
  const char *prefix;
  uint32_t user_low, user_high;
  std::vector<dw_name> rows;
};

// Rows hold the name after the "DW_TAG_" prefix; find_row scans them in order of appearance, so
// the order of rows does not matter, and a tag in 0x4080..0xFFFF that has no row is shown as
// user-defined.
const dw_table tag_table = {"TAG", 0x4080, 0xFFFF, {
    {0x00, "padding"}, {0x01, "array_type"}, {0x02, "class_type"}, {0x03, "entry_point"}, {0x04, "enumeration_type"},
    {0x05, "formal_parameter"}, {0x08, "imported_declaration"}, {0x0A, "label"}, {0x0B, "lexical_block"},
    {0x0D, "member"}, {0x0F, "pointer_type"}, {0x10, "reference_type"}, {0x11, "compile_unit"}, {0x12, "string_type"},
    {0x13, "structure_type"}, {0x15, "subroutine_type"}, {0x16, "typedef"}, {0x17, "union_type"},
    {0x18, "unspecified_parameters"}, {0x19, "variant"}, {0x1A, "common_block"}, {0x1B, "common_inclusion"},
    {0x1C, "inheritance"}, {0x1D, "inlined_subroutine"}, {0x1E, "module"}, {0x1F, "ptr_to_member_type"},
    {0x20, "set_type"}, {0x21, "subrange_type"}, {0x22, "with_stmt"}, {0x23, "access_declaration"},
    {0x24, "base_type"}, {0x25, "catch_block"}, {0x26, "const_type"}, {0x27, "constant"}, {0x28, "enumerator"},
    {0x29, "file_type"}, {0x2A, "friend"}, {0x2B, "namelist"}, {0x2C, "namelist_item"}, {0x2D, "packed_type"},
    {0x2E, "subprogram"}, {0x2F, "template_type_param"}, {0x30, "template_value_param"}, {0x31, "thrown_type"},
    {0x32, "try_block"}, {0x33, "variant_part"}, {0x34, "variable"}, {0x35, "volatile_type"}}};

const dw_table at_table = {"AT", 0x2000, 0x3FFF, {
    {0x01, "sibling"}, {0x02, "location"}, {0x03, "name"}, {0x09, "ordering"}, {0x0B, "byte_size"},
    {0x0C, "bit_offset"}, {0x0D, "bit_size"}, {0x10, "stmt_list"}, {0x11, "low_pc"}, {0x12, "high_pc"},
    {0x13, "language"}, {0x15, "discr"}, {0x16, "discr_value"}, {0x17, "visibility"}, {0x18, "import"},
    {0x19, "string_length"}, {0x1A, "common_reference"}, {0x1B, "comp_dir"}, {0x1C, "const_value"},
    {0x1D, "containing_type"}, {0x1E, "default_value"}, {0x20, "inline"}, {0x21, "is_optional"},
    {0x22, "lower_bound"}, {0x25, "producer"}, {0x27, "prototyped"}, {0x2A, "return_addr"}, {0x2C, "start_scope"},
    {0x2E, "stride_size"}, {0x2F, "upper_bound"}, {0x31, "abstract_origin"}, {0x32, "accessibility"},
    {0x33, "address_class"}, {0x34, "artificial"}, {0x35, "base_types"}, {0x36, "calling_convention"},
    {0x37, "count"}, {0x38, "data_member_location"}, {0x39, "decl_column"}, {0x3A, "decl_file"},
    {0x3B, "decl_line"}, {0x3C, "declaration"}, {0x3D, "discr_list"}, {0x3E, "encoding"}, {0x3F, "external"},
    {0x40, "frame_base"}, {0x41, "friend"}, {0x42, "identifier_case"}, {0x43, "macro_info"},
    {0x44, "namelist_item"}, {0x45, "priority"}, {0x46, "segment"}, {0x47, "specification"},
    {0x48, "static_link"}, {0x49, "type"}, {0x4A, "use_location"}, {0x4B, "variable_parameter"},
    {0x4C, "virtuality"}, {0x4D, "vtable_elem_location"}}};

// These constants are the switch labels of value() and the forms dies() re-reads for a
// statement-list offset; form_table holds the same values only for printing.
enum : uint32_t {
  FORM_addr = 0x01, FORM_block2 = 0x03, FORM_block4 = 0x04, FORM_data2 = 0x05, FORM_data4 = 0x06,
  FORM_data8 = 0x07, FORM_string = 0x08, FORM_block = 0x09, FORM_block1 = 0x0A, FORM_data1 = 0x0B,
  FORM_flag = 0x0C, FORM_sdata = 0x0D, FORM_strp = 0x0E, FORM_udata = 0x0F, FORM_ref_addr = 0x10,
  FORM_ref1 = 0x11, FORM_ref2 = 0x12, FORM_ref4 = 0x13, FORM_ref8 = 0x14, FORM_ref_udata = 0x15,
  FORM_indirect = 0x16,
};

// The zero user range means an unknown form is printed as bare hex with no user-defined mark.
const dw_table form_table = {"FORM", 0, 0, {
    {0x01, "addr"}, {0x03, "block2"}, {0x04, "block4"}, {0x05, "data2"}, {0x06, "data4"}, {0x07, "data8"},
    {0x08, "string"}, {0x09, "block"}, {0x0A, "block1"}, {0x0B, "data1"}, {0x0C, "flag"}, {0x0D, "sdata"},
    {0x0E, "strp"}, {0x0F, "udata"}, {0x10, "ref_addr"}, {0x11, "ref1"}, {0x12, "ref2"}, {0x13, "ref4"},
    {0x14, "ref8"}, {0x15, "ref_udata"}, {0x16, "indirect"}}};

// Builds the DW_OP name table: the fixed rows below, then the 96 numbered lit, reg and breg rows,
// then the extended opcodes from 0x90.
dw_table make_op_table() {
  dw_table t{"OP", 0xE0, 0xFF, {
      {0x03, "addr"}, {0x06, "deref"}, {0x08, "const1u"}, {0x09, "const1s"}, {0x0A, "const2u"}, {0x0B, "const2s"},
      {0x0C, "const4u"}, {0x0D, "const4s"}, {0x0E, "const8u"}, {0x0F, "const8s"}, {0x10, "constu"},
      {0x11, "consts"}, {0x12, "dup"}, {0x13, "drop"}, {0x14, "over"}, {0x15, "pick"}, {0x16, "swap"},
      {0x17, "rot"}, {0x18, "xderef"}, {0x19, "abs"}, {0x1A, "and"}, {0x1B, "div"}, {0x1C, "minus"},
      {0x1D, "mod"}, {0x1E, "mul"}, {0x1F, "neg"}, {0x20, "not"}, {0x21, "or"}, {0x22, "plus"},
      {0x23, "plus_uconst"}, {0x24, "shl"}, {0x25, "shr"}, {0x26, "shra"}, {0x27, "xor"}, {0x28, "bra"},
      {0x29, "eq"}, {0x2A, "ge"}, {0x2B, "gt"}, {0x2C, "le"}, {0x2D, "lt"}, {0x2E, "ne"}, {0x2F, "skip"}}};
  // The rows keep c_str pointers into these strings, so the strings must outlive the call; being
  // static they last for the program, and op_table calls this function once.
  static std::vector<std::string> names;
  names.clear();
  names.reserve(96);
  // The families are generated in this order so that index i lands on opcode 0x30 + i: lit0..lit31
  // at 0x30..0x4F, reg0..reg31 at 0x50..0x6F, breg0..breg31 at 0x70..0x8F.
  for (const char *family : {"lit", "reg", "breg"})
    for (int i = 0; i < 32; i++) names.push_back(family + std::to_string(i));
  // Worked example: i = 40 falls in the second family, names[40] is "reg8", and its row value is
  // 0x30 + 40 = 0x58.
  for (uint32_t i = 0; i < 96; i++) t.rows.push_back({0x30 + i, names[i].c_str()});
  for (dw_name r : std::initializer_list<dw_name>{{0x90, "regx"}, {0x91, "fbreg"}, {0x92, "bregx"}, {0x93, "piece"},
                                                  {0x94, "deref_size"}, {0x95, "xderef_size"}, {0x96, "nop"}})
    t.rows.push_back(r);
  return t;
}
// The function-local static builds the table on first use only, so every later call returns the
// same rows.
const dw_table &op_table() {
  static const dw_table t = make_op_table();
  return t;
}

// The first three rows are the primary opcodes, which keep an operand in their low six bits;
// frame_instructions looks them up by the top two bits alone, so one row covers every operand.
const dw_table cfa_table = {"CFA", 0x1C, 0x3F, {
    {0x40, "advance_loc"}, {0x80, "offset"}, {0xC0, "restore"}, {0x00, "nop"}, {0x01, "set_loc"},
    {0x02, "advance_loc1"}, {0x03, "advance_loc2"}, {0x04, "advance_loc4"}, {0x05, "offset_extended"},
    {0x06, "restore_extended"}, {0x07, "undefined"}, {0x08, "same_value"}, {0x09, "register"},
    {0x0A, "remember_state"}, {0x0B, "restore_state"}, {0x0C, "def_cfa"}, {0x0D, "def_cfa_register"},
    {0x0E, "def_cfa_offset"}}};
const dw_table macinfo_table = {"MACINFO", 0, 0, {
    {1, "define"}, {2, "undef"}, {3, "start_file"}, {4, "end_file"}, {255, "vendor_ext"}}};
const dw_table lns_table = {"LNS", 0, 0, {
    {1, "copy"}, {2, "advance_pc"}, {3, "advance_line"}, {4, "set_file"}, {5, "set_column"}, {6, "negate_stmt"},
    {7, "set_basic_block"}, {8, "const_add_pc"}, {9, "fixed_advance_pc"}}};
const dw_table lne_table = {"LNE", 0, 0, {{1, "end_sequence"}, {2, "set_address"}, {3, "define_file"}}};

struct value_table {
  uint32_t attribute;
  dw_table table;
};
// Attribute codes here are those of at_table (0x13 language, 0x3E encoding, 0x32 accessibility and
// so on); value() uses these tables to name a constant beside its number.
const value_table value_tables[] = {
    {0x13, {"LANG", 0x8000, 0xFFFF, {{1, "C89"}, {2, "C"}, {3, "Ada83"}, {4, "C_plus_plus"}, {5, "Cobol74"},
                                     {6, "Cobol85"}, {7, "Fortran77"}, {8, "Fortran90"}, {9, "Pascal83"}, {10, "Modula2"}}}},
    {0x3E, {"ATE", 0x80, 0xFF, {{1, "address"}, {2, "boolean"}, {3, "complex_float"}, {4, "float"}, {5, "signed"},
                                {6, "signed_char"}, {7, "unsigned"}, {8, "unsigned_char"}}}},
    {0x32, {"ACCESS", 0, 0, {{1, "public"}, {2, "protected"}, {3, "private"}}}},
    {0x17, {"VIS", 0, 0, {{1, "local"}, {2, "exported"}, {3, "qualified"}}}},
    {0x4C, {"VIRTUALITY", 0, 0, {{0, "none"}, {1, "virtual"}, {2, "pure_virtual"}}}},
    {0x42, {"ID", 0, 0, {{0, "case_sensitive"}, {1, "up_case"}, {2, "down_case"}, {3, "case_insensitive"}}}},
    {0x36, {"CC", 0x40, 0xFF, {{1, "normal"}, {2, "program"}, {3, "nocall"}}}},
    {0x20, {"INL", 0, 0, {{0, "not_inlined"}, {1, "inlined"}, {2, "declared_not_inlined"}, {3, "declared_inlined"}}}},
    {0x09, {"ORD", 0, 0, {{0, "row_major"}, {1, "col_major"}}}},
    {0x16, {"DSC", 0, 0, {{0, "label"}, {1, "range"}}}},
};

// Linear search returning the first row with that value, or nullptr when none matches.
const dw_name *find_row(const dw_table &t, uint64_t value) {
  for (const dw_name &r : t.rows)
    if (r.value == value) return &r;
  return nullptr;
}

// "DW_<prefix>_<name>", or in the blank form the name with blanks for "_"; an unknown value
// as hex, marked when it lies in the table's user range.
std::string dw_text(const dw_table &t, uint64_t value, bool blank = false) {
  const dw_name *r = find_row(t, value);
  char buf[64];
  if (!r) {
    snprintf(buf, sizeof buf, "?? 0x%08lX", static_cast<unsigned long>(value));
    std::string s = buf;
    // A table whose user_high is 0 has no user range, so its unknown values are never marked.
    if (t.user_high && value >= t.user_low && value <= t.user_high) s += " (user-defined)";
    return s;
  }
  if (!blank) return std::string("DW_") + t.prefix + "_" + r->name;
  std::string s = r->name;
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// ---- reading ----

// A cursor over [p, end): reads past the end give 0 and mark it bad.
struct cursor {
  // start stays fixed while p advances, so offset() measures from start; sub-cursors copy an outer
  // start to report positions within the whole section.
  const uint8_t *start = nullptr, *p = nullptr, *end = nullptr;
  bool bad = false;

  cursor() = default;
  cursor(const uint8_t *b, size_t n) : start(b), p(b), end(b + n) {}
  size_t left() const { return static_cast<size_t>(end - p); }
  size_t offset() const { return static_cast<size_t>(p - start); }
  // On a short read p jumps to end, so after the first failure every later read returns 0 at once
  // and loops that test left() stop.
  bool has(size_t n) {
    if (left() >= n) return true;
    bad = true;
    p = end;
    return false;
  }
  uint32_t u8() { return has(1) ? *p++ : 0; }
  // Multi-byte reads use the byte order in force through read_u16, read_u32 and read_u64, so the
  // same code serves either order.
  uint32_t u16() {
    if (!has(2)) return 0;
    uint32_t v = read_u16(p);
    p += 2;
    return v;
  }
  uint32_t u32() {
    if (!has(4)) return 0;
    uint32_t v = read_u32(p);
    p += 4;
    return v;
  }
  uint64_t u64() {
    if (!has(8)) return 0;
    uint64_t v = read_u64(p);
    p += 8;
    return v;
  }
  // Only the sizes 1, 2, 4 and 8 are read; any other size reports message 632 and returns 0
  // without moving the cursor.
  uint64_t sized(uint32_t n) {
    switch (n) {
      case 1: return u8();
      case 2: return u16();
      case 4: return u32();
      case 8: return u64();
      default: message(632, n); return 0;
    }
  }
  // Unsigned LEB128, seven bits per byte, low group first. Worked example: E5 8E 26 gives 0x65 +
  // (0x0E << 7) + (0x26 << 14) = 624485. Bits beyond the 64th are dropped, and a number cut off by
  // the end returns what was gathered.
  uint64_t uleb() {
    uint64_t v = 0;
    for (unsigned shift = 0;; shift += 7) {
      if (!has(1)) return v;
      uint8_t b = *p++;
      if (shift < 64) v |= uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  // Signed LEB128. Worked example: the single byte 0x7F gives 0x7F with bit 0x40 set, so it is
  // extended from bit 7 to -1; the bytes 80 7F give 0x3F80 extended from bit 14 to -128.
  int64_t sleb() {
    uint64_t v = 0;
    unsigned shift = 0;
    uint8_t b = 0;
    do {
      if (!has(1)) return static_cast<int64_t>(v);
      b = *p++;
      if (shift < 64) v |= uint64_t(b & 0x7F) << shift;
      shift += 7;
    } while (b & 0x80);
    // Sign extension applies only when the value has fewer than 64 bits; otherwise the shift would
    // be out of range.
    if (shift < 64 && (b & 0x40)) v |= ~uint64_t(0) << shift;
    return static_cast<int64_t>(v);
  }
  // A zero-terminated string; one that runs to the end is cut there (and marks the cursor).
  std::string text() {
    // The search is limited to the bytes left, so a string is never read past end.
    const void *nul = memchr(p, 0, left());
    if (!nul) {
      std::string s(reinterpret_cast<const char *>(p), left());
      bad = true;
      p = end;
      return s;
    }
    std::string s(reinterpret_cast<const char *>(p));
    p = static_cast<const uint8_t *>(nul) + 1;
    return s;
  }
  // Skipping more than is left marks the cursor and parks it at end rather than moving past the
  // data.
  void skip(uint64_t n) {
    if (n > left()) {
      bad = true;
      p = end;
    } else {
      p += n;
    }
  }
};

// name and description are fixed; found, offset and size come from the ELF section list, and bytes
// hold the section only between load and release.
struct section_slot {
  section_slot(const char *n, const char *d) : name(n), description(d) {}
  const char *name;
  const char *description;
  bool found = false;
  uint64_t offset = 0, size = 0;
  std::vector<uint8_t> bytes;
};

struct dumper {
  FILE *in;
  // Each method below and dwarf_dump refer to these slots by index, so their order must not
  // change: 0 strings, 1 abbreviations, 2 info, 3 lines, 4 frames, 5 pubnames, 7 aranges, 8
  // macinfo, 9 loc.
  section_slot slots[11] = {
      {".debug_str", "string table"},        {".debug_abbrev", "abbreviation table"},
      {".debug_info", "debug contributions"}, {".debug_line", "line number information"},
      {".debug_frame", "call frame information"}, {".debug_pubnames", "name lookup table"},
      {".debug_pubtypes", "name lookup table"},   {".debug_aranges", "address range table"},
      {".debug_macinfo", "macro information"},    {".debug_loc", "location lists"},
      {".debug_ranges", "address ranges"}};
  // Filled by dies() with each DW_AT_stmt_list value, so the line programs can be dumped only
  // after the compile units are walked.
  std::vector<uint32_t> stmt_lists;
  // Overwritten by each compile unit header; value() reads addresses with it and locations()
  // reuses the last one read.
  uint32_t address_size = 4;

  bool load(section_slot &s);
  // Swapping with an empty vector gives back the memory as well, which clear() alone would keep.
  void release(section_slot &s) { std::vector<uint8_t>().swap(s.bytes); }
  void print(int index);
  void strings();
  void abbreviations();
  void units();
  void unit(cursor &c, int number);
  bool dies(cursor &c, cursor &unit_c, size_t abbrev_offset, size_t unit_start, int depth);
  void value(cursor &c, uint32_t attribute, uint32_t form, size_t unit_start, int depth_guard);
  void lines();
  void frames();
  void name_sets();
  void ranges();
  void macros();
  void locations();
};

// Reads the section into its slot. It returns false when the section is absent, when offset and
// size do not fit within the file's length, or when a seek or read fails; in the last two cases it
// reports message 666.
bool dumper::load(section_slot &s) {
  if (!s.found) return false;
  uint64_t total = 0;
  bool ok = fseek(in, 0, SEEK_END) == 0;
  long end = ok ? ftell(in) : -1;
  if (end >= 0) total = static_cast<uint64_t>(end);
  // The size is compared with total - offset only after offset <= total is known, so the check
  // cannot overflow the way offset + size could.
  if (end < 0 || s.offset > total || s.size > total - s.offset || fseek(in, static_cast<long>(s.offset), SEEK_SET) != 0) {
    message(666, s.name);
    return false;
  }
  s.bytes.resize(static_cast<size_t>(s.size));
  if (s.size && fread(s.bytes.data(), 1, s.bytes.size(), in) != s.bytes.size()) {
    message(666, s.name);
    s.bytes.clear();
    return false;
  }
  return true;
}

// Prints each zero-terminated string with its offset in the section; a last string with no
// terminator is printed as far as the section goes.
void dumper::strings() {
  cursor c(slots[0].bytes.data(), slots[0].bytes.size());
  while (c.left()) {
    size_t at = c.offset();
    std::string s = c.text();
    printf("0x%08lX: \"%s\"\n", static_cast<unsigned long>(at), s.c_str());
  }
}

// Lists every abbreviation entry, each with its offset, code, children flag, tag and its attribute
// and form pairs.
void dumper::abbreviations() {
  cursor c(slots[1].bytes.data(), slots[1].bytes.size());
  while (c.left() && !c.bad) {
    size_t at = c.offset();
    uint64_t code = c.uleb();
    // A zero code is padding between entries and prints nothing.
    if (!code) continue;
    uint64_t tag = c.uleb();
    uint32_t children = c.u8();
    // The children byte must be 0 or 1; any other value prints "?" and the listing goes on.
    printf("\n@ 0x%08lX\n%5.5lu(%c): %s\n", static_cast<unsigned long>(at), static_cast<unsigned long>(code),
           children == 1 ? 'Y' : children == 0 ? 'N' : '?', dw_text(tag_table, tag).c_str());
    while (c.left()) {
      uint64_t attribute = c.uleb(), form = c.uleb();
      if (!attribute && !form) break;
      printf("          %-30s %s\n", dw_text(at_table, attribute).c_str(), dw_text(form_table, form).c_str());
    }
  }
}

// Where an abbreviation code's entry starts (after its code), or none.
bool find_abbreviation(const std::vector<uint8_t> &table, size_t from, uint64_t code, cursor &entry) {
  // Entries are scanned from the unit's own offset on every lookup, so each DIE costs a linear
  // walk of its unit's abbreviations.
  cursor c(table.data(), table.size());
  c.skip(from);
  while (c.left() && !c.bad) {
    uint64_t here = c.uleb();
    if (c.bad) return false;
    // Code 0 never matches, because it is the padding that the scan steps over.
    if (here == code && code) {
      // An entry whose attribute list runs out of the table is as good as absent.
      entry = c;
      // The walk runs on a copy, so entry stays placed at the tag for dies() to read.
      cursor check = c;
      check.uleb();
      check.u8();
      while (check.left()) {
        uint64_t attribute = check.uleb(), form = check.uleb();
        if (!attribute && !form) return !check.bad;
      }
      return false;
    }
    if (!here) continue;
    // A non-matching entry is skipped the same way: tag, children byte, then pairs up to the (0,
    // 0) terminator.
    c.uleb();
    c.u8();
    while (c.left()) {
      uint64_t attribute = c.uleb(), form = c.uleb();
      if (!attribute && !form) break;
    }
  }
  return false;
}

// Size 0 gives an empty text, which value() gets for an address when the unit's address size is 0;
// sizes above 4 print with at least eight hex digits.
std::string hex_sized(uint64_t v, uint32_t size) {
  char buf[32];
  switch (size) {
    case 0: return "";
    case 1: snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned>(v)); break;
    case 2: snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(v)); break;
    case 4: snprintf(buf, sizeof buf, "0x%08lX", static_cast<unsigned long>(v)); break;
    default: snprintf(buf, sizeof buf, "0x%08llX", static_cast<unsigned long long>(v)); break;
  }
  return buf;
}

// Returns the value names for an attribute, or nullptr when its constants have none.
const dw_table *values_of(uint32_t attribute) {
  for (const value_table &v : value_tables)
    if (v.attribute == attribute) return &v.table;
  return nullptr;
}

// Prints one attribute value and moves c past exactly the bytes that its form takes, so the next
// attribute starts in the right place.
void dumper::value(cursor &c, uint32_t attribute, uint32_t form, size_t unit_start, int depth_guard) {
  (void)unit_start;
  const dw_table *names = values_of(attribute);
  // With a name table and a known value, prints e.g. "C plus plus (0x04)" for language 4 as data1;
  // otherwise only the number's text.
  auto with_name = [&](uint64_t v, const std::string &text) {
    const dw_name *row = names ? find_row(*names, v) : nullptr;
    if (row) printf("%s (%s)", dw_text(*names, v, true).c_str(), text.c_str());
    else printf("%s", text.c_str());
  };
  char buf[64];
  switch (form) {
    case FORM_addr:
    case FORM_ref_addr: {
      // DW_FORM_ref_addr is address-sized, as in DWARF 2, so it shares the address path.
      uint64_t v = address_size ? c.sized(address_size) : 0;
      with_name(v, hex_sized(v, address_size));
      break;
    }
    case FORM_data1: case FORM_ref1: { uint64_t v = c.u8(); with_name(v, hex_sized(v, 1)); break; }
    case FORM_data2: case FORM_ref2: { uint64_t v = c.u16(); with_name(v, hex_sized(v, 2)); break; }
    case FORM_data4: case FORM_ref4: { uint64_t v = c.u32(); with_name(v, hex_sized(v, 4)); break; }
    case FORM_data8: case FORM_ref8: { uint64_t v = c.u64(); with_name(v, hex_sized(v, 8)); break; }
    case FORM_block1: case FORM_block2: case FORM_block4: case FORM_block: {
      // The length prefix comes first; block2 and the LEB128 block print it with four digits. The
      // contents are skipped, not shown.
      uint64_t n = form == FORM_block1 ? c.u8() : form == FORM_block2 ? c.u16() : form == FORM_block4 ? c.u32() : c.uleb();
      const char *f = form == FORM_block1 ? "0x%02llX" : form == FORM_block4 ? "0x%08llX" : "0x%04llX";
      snprintf(buf, sizeof buf, f, static_cast<unsigned long long>(n));
      printf("%s", buf);
      c.skip(n);
      break;
    }
    case FORM_string: printf("\"%s\"", c.text().c_str()); break;
    case FORM_flag: { uint64_t v = c.u8(); with_name(v, v ? "true" : "false"); break; }
    case FORM_sdata: {
      int64_t v = c.sleb();
      snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
      with_name(static_cast<uint64_t>(v), buf);
      break;
    }
    case FORM_udata: {
      uint64_t v = c.uleb();
      snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(v));
      with_name(v, buf);
      break;
    }
    case FORM_ref_udata: {
      uint64_t v = c.uleb();
      snprintf(buf, sizeof buf, "0x%08llX", static_cast<unsigned long long>(v));
      printf("%s", buf);
      break;
    }
    // Only a 4-byte offset is read; an offset within .debug_str prints the string from there, cut
    // at the end of the table if it has no terminator.
    case FORM_strp: {
      uint32_t at = c.u32();
      const std::vector<uint8_t> &str = slots[0].bytes;
      if (at < str.size()) {
        cursor s(str.data(), str.size());
        s.skip(at);
        printf("\"%s\"", s.text().c_str());
      } else {
        printf("?? Invalid string table offset: 0x%08lX", static_cast<unsigned long>(at));
      }
      break;
    }
    // The real form is a LEB128 read before the value; depth_guard starts at 0, so a chain of
    // indirect forms is followed through five nested calls and the sixth stops.
    case FORM_indirect: {
      uint64_t real = c.uleb();
      printf("%s: ", dw_text(form_table, real, true).c_str());
      // An indirect form naming itself again is read once more at most a few times.
      if (real == FORM_indirect && depth_guard > 4) break;
      value(c, attribute, static_cast<uint32_t>(real), unit_start, depth_guard + 1);
      break;
    }
    // An unknown form has no known size, so the rest of the unit cannot be placed; parking the
    // cursor at end ends its DIEs.
    default: printf("?? Unknown form 0x%lX", static_cast<unsigned long>(form)); c.p = c.end; break;
  }
}

// The DIEs of one level; false when the unit must end (an unknown code).
bool dumper::dies(cursor &c, cursor &unit_c, size_t abbrev_offset, size_t unit_start, int depth) {
  (void)unit_c;
  std::vector<int> stack{depth};
  // Levels are kept on a list rather than by recursion, so deep nesting cannot exhaust the stack.
  int level = depth;
  while (c.left() && !c.bad) {
    size_t die_at = c.offset();
    uint64_t code = c.uleb();
    // A null entry closes one level of children; at the starting level it ends the unit's DIEs.
    if (!code) {
      if (run.verbosity >= 4) printf("%*s+<NULL ENTRY>\n", 2 * level, "");
      if (level == depth) return true;
      level--;
      continue;
    }
    cursor entry;
    // Without a valid abbreviation the DIE's size is unknown, so the whole unit stops here.
    if (!find_abbreviation(slots[1].bytes, abbrev_offset, code, entry)) {
      message(658, static_cast<unsigned long>(code));
      return false;
    }
    uint64_t tag = entry.uleb();
    uint32_t children = entry.u8();
    // The DIE offset is shown relative to the unit header and then within .debug_info. Example: a
    // unit at 0x40 with its 11-byte header puts the first DIE at 0xB (0x4B).
    printf("%*s+%s (%lu) @ 0x%lX (0x%lX)\n", 2 * level, "", dw_text(tag_table, tag, true).c_str(),
           static_cast<unsigned long>(code), static_cast<unsigned long>(die_at - unit_start),
           static_cast<unsigned long>(die_at));
    while (entry.left() && !c.bad) {
      uint64_t attribute = entry.uleb(), form = entry.uleb();
      if (!attribute && !form) break;
      printf("%*s %s", 2 * level, "", dw_text(at_table, attribute, true).c_str());
      printf("[%s] = ", dw_text(form_table, form, true).c_str());
      // before marks the start of the value so the statement-list offset can be decoded again
      // after printing.
      const uint8_t *before = c.p;
      value(c, static_cast<uint32_t>(attribute), static_cast<uint32_t>(form), unit_start, 0);
      printf("\n");
      if (attribute == 0x10) {
        // DW_AT_stmt_list is re-read from just the bytes value() consumed; only the data forms and
        // udata give a number, and any other form records 0.
        cursor again(before, static_cast<size_t>(c.p - before));
        uint64_t v = form == FORM_data4 ? again.u32() : form == FORM_data2 ? again.u16() : form == FORM_data1 ? again.u8()
                   : form == FORM_data8 ? again.u64() : form == FORM_udata ? again.uleb() : 0;
        stmt_lists.push_back(static_cast<uint32_t>(v));
      }
    }
    if (children == 1) level++;
  }
  return true;
}

// Prints one compile unit and moves c past it: a 4-byte length, then version, abbreviation offset
// and address size, then the DIEs.
void dumper::unit(cursor &c, int number) {
  size_t start = c.offset();
  printf("\nCompilation Unit %d @ 0x%08lX\n", number, static_cast<unsigned long>(start));
  uint32_t length = c.u32();
  // After the length field the header needs 7 more bytes (2 for version, 4 for the abbreviation
  // offset and 1 for the address size); a shorter or unreadable length ends every unit that
  // follows, since the next one cannot be found.
  if (length < 7 || c.bad) {
    message(659, static_cast<unsigned long>(length));
    c.p = c.end;
    return;
  }
  if (length > c.left()) {
    message(659, static_cast<unsigned long>(length));
    c.p = c.end;
    return;
  }
  // u covers just this unit but keeps the section's start, so offsets stay section-relative; c
  // moves past the unit first, so a damaged unit cannot shift where the next one starts.
  cursor u(c.p, length);
  u.start = c.start;
  c.skip(length);
  uint32_t version = u.u16();
  uint32_t abbrev_offset = u.u32();
  address_size = u.u8();
  printf("size=%lu ver=0x%04X abbrev offset=0x%08lX, addrsize=%u\n\n", static_cast<unsigned long>(length), version,
         static_cast<unsigned long>(abbrev_offset), address_size);
  // An abbreviation offset outside .debug_abbrev skips this unit's DIEs, but units() still goes on
  // to the next unit.
  if (abbrev_offset >= slots[1].bytes.size()) {
    message(660, static_cast<unsigned long>(abbrev_offset));
    return;
  }
  // Only the sizes that cursor::sized can read are accepted.
  if (address_size != 1 && address_size != 2 && address_size != 4 && address_size != 8) {
    message(661, address_size);
    return;
  }
  if (!dies(u, u, abbrev_offset, start, 0)) return;
  // After the top-level DIEs only zero padding may follow; the first non-zero byte is reported at
  // its own offset, hence the -1 after the read.
  while (u.left()) {
    if (u.u8()) {
      message(662, static_cast<unsigned long>(u.offset() - 1));
      break;
    }
  }
}

// Units are numbered from 1; every call either moves c by a whole unit or parks it at end, so the
// loop always ends.
void dumper::units() {
  cursor c(slots[2].bytes.data(), slots[2].bytes.size());
  for (int number = 1; c.left(); number++) unit(c, number);
}

// ---- line programs ----

std::string calendar(uint64_t t) {
  // Converts a file time stamp to UTC text, or "?" when it cannot be converted or formatted.
  time_t when = static_cast<time_t>(t);
  char buf[64];
  struct tm tmv;
  if (!gmtime_r(&when, &tmv) || !strftime(buf, sizeof buf, "%a %b %e %H:%M:%S %Y", &tmv)) return "?";
  return buf;
}

// Reads the directory index, time and length that follow a file name; define selects the layout
// for DW_LNE_define_file, which continues the opcode's own line.
void print_file_entry(cursor &c, const std::string &name, bool define) {
  uint64_t dir = c.uleb(), time = c.uleb(), length = c.uleb();
  printf(define ? ": \"%s\" dir: %5lu, time: %s (0x%08lX), %lu %s\n" : "\"%s\"\n           dir: %5lu, time: %s (0x%08lX), %lu %s\n",
         name.c_str(), static_cast<unsigned long>(dir), calendar(time).c_str(), static_cast<unsigned long>(time),
         static_cast<unsigned long>(length), length == 1 ? "byte" : "bytes");
}

// One row of the line matrix; stmt is the number of the opcode that emitted it within its
// sequence.
struct line_row {
  size_t stmt;
  uint64_t address;
  uint64_t file;
  int64_t line;
  uint64_t column;
  bool is_stmt, basic_block;
};

void print_matrix(const std::vector<line_row> &rows) {
  printf("\nGenerated line number matrix:\n\nstmt    address   file        line        column      is_stmt      basic_block\n");
  for (const line_row &r : rows)
    printf("%5.5lu:  %016llX  %-10lu  %-10lld  %-10ld  %-5s        %-5s\n", static_cast<unsigned long>(r.stmt),
           static_cast<unsigned long long>(r.address), static_cast<unsigned long>(r.file), static_cast<long long>(r.line),
           static_cast<long>(r.column), r.is_stmt ? "true" : "false", r.basic_block ? "true" : "false");
}

}  // namespace

// Decodes one line program: the header and its two lists, then each opcode, building rows and
// printing the matrix at every end of sequence.
void dwarf_dump_line_program(const uint8_t *bytes, size_t size) {
  cursor c(bytes, size);
  uint32_t length = c.u32();
  // The fixed header fields after the length take 11 bytes, and the include and file lists need a
  // terminator each, so a length of 13 or less leaves no program.
  if (length <= 13) {
    message(644, static_cast<unsigned long>(length));
    return;
  }
  // A length past the data is cut down to what is there, not refused.
  if (length > c.left()) length = static_cast<uint32_t>(c.left());
  cursor p(c.p, length);
  // With start at the length field, p.offset() counts from the program's first byte, which the
  // header-length check below relies on.
  p.start = bytes;
  uint32_t version = p.u16();
  uint32_t header_length = p.u32();
  uint32_t min_len = p.u8();
  uint32_t def_stmt = p.u8();
  int line_base = static_cast<int8_t>(p.u8());
  uint32_t line_range = p.u8();
  uint32_t opcode_base = p.u8();
  printf("size=%lu ver=%u prolog=%lu\n", static_cast<unsigned long>(length), version, static_cast<unsigned long>(header_length));
  printf("min_len=%u def_stmt=%s line_base=%d line_range=%u opcode_base=%u\n", min_len, def_stmt ? "true" : "false",
         line_base, line_range, opcode_base);
  // Each of the opcode_base - 1 opcode lengths takes at least one byte after the 11 fixed ones;
  // since length exceeds 13, length - 11 cannot wrap.
  if (opcode_base > length - 11) {
    message(645, opcode_base);
    return;
  }
  // Argument counts of the standard opcodes 1 to 7; a header that differs is flagged "(?)", while
  // opcodes 8 and 9 are not compared.
  static const uint32_t standard[] = {0, 1, 1, 1, 1, 0, 0};
  // Sized to opcode_base, or 1 when it is 0, so every lengths[op] with op < opcode_base is in
  // range.
  std::vector<uint32_t> lengths(opcode_base ? opcode_base : 1, 0);
  printf("opcode lengths:");
  for (uint32_t op = 1; op < opcode_base; op++) {
    lengths[op] = static_cast<uint32_t>(p.uleb());
    printf(" %u", lengths[op]);
    if (op <= 7 && lengths[op] != standard[op - 1]) printf("(?)");
  }
  printf("\nIncludes:");
  long count = 0;
  // Each list ends at a zero byte, which the following u8() consumes.
  while (p.left() && *p.p) {
    std::string name = p.text();
    printf("%5ld.  \"%s\"\n", ++count, name.c_str());
  }
  if (!count) printf("        None\n");
  p.u8();
  printf("Files:");
  count = 0;
  while (p.left() && *p.p) {
    std::string name = p.text();
    printf("%5ld.  ", ++count);
    print_file_entry(p, name, false);
  }
  if (!count) printf("        None\n");
  p.u8();
  if (p.bad) {
    message(646);
    return;
  }
  // header_length counts from just after itself, and the 4-byte length, the 2-byte version and the
  // 4-byte header length come first, so the first opcode lies header_length + 10 bytes in.
  size_t expected = size_t(header_length) + 10;
  size_t actual = p.offset();
  if (actual != expected) {
    message(647, static_cast<unsigned long>(actual), static_cast<unsigned long>(expected));
    // A mismatch is reported; if the stated start lies inside the program, decoding jumps there,
    // otherwise the program is given up.
    if (expected > size_t(length) + 4) return;
    p.p = p.start + expected;
  }
  if (!line_range) line_range = 1;  // a special opcode divides by it

  std::vector<line_row> rows;
  line_row state{};
  auto reset = [&] { state = line_row{0, 0, 1, 1, 0, def_stmt != 0, false}; };
  reset();
  long sequence = 0;
  size_t stmt = 0;
  bool start = true;
  uint32_t addr_size = 4;
  while (p.left() && !p.bad) {
    if (start) {
      printf("\n\nStatement program sequence %ld\n\n", ++sequence);
      start = false;
      stmt = 0;
    }
    uint32_t op = p.u8();
    printf("%5.5lu:  ", static_cast<unsigned long>(++stmt));
    // Special opcode. Worked example: base 10, line_base -5, range 14, min_len 1 and opcode 75
    // give adjusted 65, line advance -5 + 65 % 14 = 4 and address advance 65 / 14 = 4.
    if (op >= opcode_base) {
      uint32_t adjusted = op - opcode_base;
      int64_t line_adv = line_base + static_cast<int64_t>(adjusted % line_range);
      uint64_t addr_adv = uint64_t(adjusted / line_range) * min_len;
      printf("SPECIAL(line=%lld, addr=%lld)", static_cast<long long>(line_adv), static_cast<long long>(addr_adv));
      state.address += addr_adv;
      state.line += line_adv;
      state.stmt = stmt;
      rows.push_back(state);
      state.basic_block = false;
    } else if (op == 0) {
      // An extended opcode carries its own length, including the sub-opcode byte; p moves past all
      // of it, so an unknown sub-opcode does not throw off the next opcode.
      uint64_t n = p.uleb();
      if (!n) {
        message(640);
        break;
      }
      if (n > p.left()) {
        message(643);
        break;
      }
      cursor e(p.p, static_cast<size_t>(n));
      p.skip(n);
      uint32_t sub = e.u8();
      printf("%-24s", dw_text(lne_table, sub).c_str());
      // End of sequence: the final row is added, the matrix printed and cleared, and the state
      // reset; continue skips the newline because the matrix has already ended the line.
      if (sub == 1) {
        state.stmt = stmt;
        rows.push_back(state);
        printf("\n");
        print_matrix(rows);
        rows.clear();
        reset();
        start = true;
        continue;
      } else if (sub == 2) {
        // The operand size is the length less the sub-opcode byte; only the sizes that
        // cursor::sized can read are decoded.
        uint32_t n_addr = static_cast<uint32_t>(n - 1);
        if (n_addr != 1 && n_addr != 2 && n_addr != 4 && n_addr != 8) {
          message(641, n_addr);
        } else {
          addr_size = n_addr;
          state.address = e.sized(addr_size);
          printf(": 0x%016llX", static_cast<unsigned long long>(state.address));
        }
      } else if (sub == 3) {
        // The name must end inside the operand bytes; bytes left over or missing after the entry
        // are reported.
        const void *nul = memchr(e.p, 0, e.left());
        if (!nul) {
          message(642);
        } else {
          std::string name = e.text();
          print_file_entry(e, name, true);
          if (e.bad || e.left()) message(643);
        }
      }
    } else if (op < opcode_base) {
      printf("%-24s", dw_text(lns_table, op).c_str());
      switch (op) {
        case 1:
          state.stmt = stmt;
          rows.push_back(state);
          state.basic_block = false;
          break;
        case 2: {
          // DW_LNS_advance_pc scales its operand by the minimum instruction length.
          uint64_t v = p.uleb() * min_len;
          state.address += v;
          printf(": 0x%016llX", static_cast<unsigned long long>(v));
          break;
        }
        case 3: {
          int64_t v = p.sleb();
          state.line += v;
          printf(": %lld", static_cast<long long>(v));
          break;
        }
        case 4: state.file = p.uleb(); printf(": %llu", static_cast<unsigned long long>(state.file)); break;
        case 5: state.column = p.uleb(); printf(": %llu", static_cast<unsigned long long>(state.column)); break;
        case 6: state.is_stmt = !state.is_stmt; break;
        case 7: state.basic_block = true; break;
        // Advances as special opcode 255 would, without adding a row. Example: base 10, range 14
        // and min_len 1 give (245 / 14) * 1 = 17.
        case 8: state.address += uint64_t((255 - opcode_base) / line_range) * min_len; break;
        case 9: {
          // DW_LNS_fixed_advance_pc takes a 2-byte operand that is not scaled.
          uint64_t v = p.u16();
          state.address += v;
          printf(": 0x%016llX", static_cast<unsigned long long>(v));
          break;
        }
        default: {
          // An opcode below opcode_base with no case here is skipped by reading as many LEB128
          // operands as the header's length table gives for it.
          for (uint32_t i = 0; i < lengths[op]; i++) p.uleb();
          printf(": %llu args", static_cast<unsigned long long>(lengths[op]));
          break;
        }
      }
    }
    printf("\n");
  }
}

namespace {

void dumper::lines() {
  // Sorted and deduplicated, so a program that several units point to is printed once; groups are
  // numbered by their sorted position from 0.
  std::sort(stmt_lists.begin(), stmt_lists.end());
  stmt_lists.erase(std::unique(stmt_lists.begin(), stmt_lists.end()), stmt_lists.end());
  const std::vector<uint8_t> &b = slots[3].bytes;
  for (size_t i = 0; i < stmt_lists.size(); i++) {
    uint32_t at = stmt_lists[i];
    // The offset must leave room for the 4-byte length field.
    if (at >= b.size() || b.size() - at < 4) {
      message(648, static_cast<unsigned long>(at));
      continue;
    }
    cursor c(b.data() + at, b.size() - at);
    uint64_t length = c.u32();
    // The 64-bit length makes length + 4 safe from overflow; the program must fit entirely in
    // .debug_line.
    if (length + 4 > b.size() - at) {
      message(649, static_cast<unsigned long>(at));
      continue;
    }
    printf("\nGroup %u @ 0x%08lX\n\n", static_cast<unsigned>(i), static_cast<unsigned long>(at));
    dwarf_dump_line_program(b.data() + at, static_cast<size_t>(length + 4));
  }
}

// ---- call frames ----

struct cie_info {
  // Factors for advance and offset operands; they start at 1 and are replaced by those read from
  // the CIE.
  uint64_t code_align = 1;
  int64_t data_align = 1;
};

// Prints call frame instructions until the entry ends; in an FDE it also follows the location that
// each advance moves to.
void frame_instructions(cursor &c, const cie_info &cie, bool fde, uint64_t location) {
  while (c.left() && !c.bad) {
    uint32_t op = c.u8();
    // The top two bits pick advance_loc, offset or restore with the low six bits as operand; with
    // those bits clear the whole byte is the opcode.
    uint32_t high = op & 0xC0, low = op & 0x3F;
    uint32_t named = high ? high : op;
    // With the top bits clear, opcodes above 0x0E have no decoding here and end the entry, since
    // their operand size is unknown.
    if (!high && low > 14) {
      message(650, op);
      return;
    }
    printf("        %s", dw_text(cfa_table, named).c_str());
    bool advanced = false;
    auto reg = [&](uint64_t r) { printf("(r%llu", static_cast<unsigned long long>(r)); };
    // Offsets are factored by the CIE's data alignment. Example: alignment -4 and operand 2 print
    // -8.
    auto offset = [&](uint64_t v) { printf(", %lld", static_cast<long long>(int64_t(v) * cie.data_align)); };
    auto advance = [&](uint64_t delta) {
      printf("(%llu", static_cast<unsigned long long>(delta * cie.code_align));
      location += delta * cie.code_align;
      advanced = true;
    };
    switch (named) {
      case 0x40: advance(low); break;
      case 0x80: reg(low); offset(c.uleb()); break;
      case 0xC0: reg(low); break;
      case 0x01:
        // DW_CFA_set_loc reads a 4-byte address.
        location = c.u32();
        printf("(0x%08llX", static_cast<unsigned long long>(location));
        break;
      case 0x02: advance(c.u8()); break;
      case 0x03: advance(c.u16()); break;
      case 0x04: advance(c.u32()); break;
      case 0x05: reg(c.uleb()); offset(c.uleb()); break;
      case 0x06: case 0x07: case 0x08: case 0x0D: reg(c.uleb()); break;
      case 0x09: reg(c.uleb()); printf(", r%llu", static_cast<unsigned long long>(c.uleb())); break;
      case 0x0C: reg(c.uleb()); printf(", %lld", static_cast<long long>(c.uleb())); break;
      case 0x0E: printf("(%lld", static_cast<long long>(c.uleb())); break;
      // The opcodes with no case take no operand (nop, remember_state, restore_state) and print
      // only their name.
      default: printf("\n"); continue;
    }
    printf(")");
    if (fde && advanced) printf(", loc -> 0x%08llX", static_cast<unsigned long long>(location));
    printf("\n");
  }
  // A read that ran past the entry is reported once at the end, with a separate message for CIEs
  // and FDEs.
  if (c.bad) message(fde ? 656 : 652);
}

// Reads the alignment factors of the CIE at offset at within .debug_frame; it needs the 8 bytes of
// length and id, a CIE id of 0xFFFFFFFF and a length that fits the section.
bool read_cie(const std::vector<uint8_t> &b, uint32_t at, cie_info &info) {
  if (at >= b.size() || b.size() - at < 8) return false;
  cursor c(b.data() + at, b.size() - at);
  uint32_t length = c.u32();
  if (c.u32() != 0xFFFFFFFF || length > b.size() - at - 4) return false;
  c.u8();
  // The augmentation is read only to reach the alignment fields after it.
  std::string aug = c.text();
  info.code_align = c.uleb();
  info.data_align = c.sleb();
  return !c.bad;
}

// Walks .debug_frame entry by entry; an id of 0xFFFFFFFF marks a CIE, and any other id is the
// offset of the CIE that the FDE uses.
void dumper::frames() {
  const std::vector<uint8_t> &b = slots[4].bytes;
  cursor c(b.data(), b.size());
  while (c.left() && !c.bad) {
    size_t at = c.offset();
    uint32_t length = c.u32();
    if (c.bad || length > c.left()) {
      message(657, static_cast<unsigned long>(at));
      return;
    }
    // e covers just this entry, and c moves past it first, so a damaged entry cannot shift where
    // the next one starts.
    cursor e(c.p, length);
    c.skip(length);
    uint32_t id = e.u32();
    if (id == 0xFFFFFFFF) {
      printf("\nCommon Information Entry @ 0x%08lX\n", static_cast<unsigned long>(at));
      // The id, version and augmentation terminator alone take 6 bytes, so a CIE of that length or
      // less is reported and skipped.
      if (length <= 6) {
        message(651, static_cast<unsigned long>(length));
        continue;
      }
      uint32_t version = e.u8();
      printf("size=%lu ver=%u\nAugmentation: ", static_cast<unsigned long>(length), version);
      std::string aug = e.text();
      // The layout after a non-empty augmentation is unknown, so such a CIE is not decoded
      // further.
      if (!aug.empty()) {
        printf("\"%s\" (unknown)\n", aug.c_str());
        continue;
      }
      cie_info info;
      info.code_align = e.uleb();
      info.data_align = e.sleb();
      uint32_t ret = e.u8();
      printf("None");
      printf("code align=%llu, ", static_cast<unsigned long long>(info.code_align));
      printf("data align=%lld, ", static_cast<long long>(info.data_align));
      printf("return col=%d\n", static_cast<int>(ret));
      frame_instructions(e, info, false, 0);
    } else {
      printf("\nFrame Description Entry @ 0x%08lX\n", static_cast<unsigned long>(at));
      // The CIE pointer and the initial location alone take 8 bytes, so an FDE of that length or
      // less is reported and skipped.
      if (length <= 8) {
        message(653, static_cast<unsigned long>(length));
        continue;
      }
      // The initial location and range are read as 4 bytes each, whatever the unit's address size.
      uint64_t location = e.u32(), range = e.u32();
      printf("size=%lu CIE_pointer=0x%08lX", static_cast<unsigned long>(length), static_cast<unsigned long>(id));
      printf(" location range=0x%08llX..0x%08llX\n", static_cast<unsigned long long>(location),
             static_cast<unsigned long long>(location + range));
      // The CIE must start inside .debug_frame; its alignment factors are read afresh for each
      // FDE.
      if (id >= b.size()) {
        message(654, static_cast<unsigned long>(id));
        continue;
      }
      cie_info info;
      if (!read_cie(b, id, info)) {
        message(655, -1);
        continue;
      }
      frame_instructions(e, info, true, location);
    }
  }
}

// ---- name sets, address ranges, macros, location lists ----

void dumper::name_sets() {
  // Walks the sets of .debug_pubnames: a header with version, unit offset and unit size, then
  // pairs of a DIE offset and a name up to a zero offset.
  const std::vector<uint8_t> &b = slots[5].bytes;
  cursor c(b.data(), b.size());
  for (int set = 1; c.left() && !c.bad; set++) {
    size_t at = c.offset();
    printf("\nSet %d @ 0x%08lX\n", set, static_cast<unsigned long>(at));
    uint32_t length = c.u32();
    // A set shorter than 16 bytes after its length field, or longer than the section holds, ends
    // the whole listing.
    if (length < 20 - 4 || length > c.left()) {
      message(663, static_cast<unsigned long>(length));
      return;
    }
    cursor s(c.p, length);
    c.skip(length);
    uint32_t version = s.u16();
    uint32_t offset = s.u32(), debug_size = s.u32();
    printf("size=%lu, ver=%u, offs=0x%08lX, debug size=%lu\n", static_cast<unsigned long>(length), version,
           static_cast<unsigned long>(offset), static_cast<unsigned long>(debug_size));
    while (s.left() && !s.bad) {
      uint32_t die = s.u32();
      if (!die) break;
      std::string name = s.text();
      printf("  0x%08lX: \"%s\"\n", static_cast<unsigned long>(die), name.c_str());
    }
  }
}

// Walks .debug_aranges: each set has a header with address and segment sizes, then address and
// length pairs up to a pair of zeros.
void dumper::ranges() {
  const std::vector<uint8_t> &b = slots[7].bytes;
  cursor c(b.data(), b.size());
  for (int set = 1; c.left() && !c.bad; set++) {
    size_t at = c.offset();
    printf("\nSet %d @ 0x%08lX\n", set, static_cast<unsigned long>(at));
    uint32_t length = c.u32();
    // A set shorter than 6 bytes after its length field, or longer than what remains, ends the
    // listing.
    if (length < 10 - 4 || length > c.left()) {
      message(664, static_cast<unsigned long>(length));
      return;
    }
    cursor s(c.p, length);
    // The section's start is kept so that the padding below is measured from the start of the
    // section.
    s.start = c.start;
    c.skip(length);
    uint32_t version = s.u16();
    uint32_t offset = s.u32();
    uint32_t size = s.u8(), segment = s.u8();
    printf("size=%lu, ver=%u, offs=0x%08lX", static_cast<unsigned long>(length), version, static_cast<unsigned long>(offset));
    printf(" addrsize=%u, segsize=%u%s\n", size, segment, segment ? "" : " (flat)");
    if (size != 1 && size != 2 && size != 4 && size != 8) {
      message(632, size);
      continue;
    }
    // The pairs start at a multiple of twice the address size. Example: size 4 and a header ending
    // at offset 12 give align 8 and pad 4, so the pairs start at 16.
    size_t align = 2 * size;
    size_t from = s.offset();
    size_t pad = (align - from % align) % align;
    s.skip(pad);
    while (s.left() >= 2 * size) {
      uint64_t a = s.sized(size), n = s.sized(size);
      if (!a && !n) break;
      printf("  0x%08llX..0x%08llX\n", static_cast<unsigned long long>(a), static_cast<unsigned long long>(a + n));
    }
  }
}

// Walks .debug_macinfo as entries of a type byte and its operands; a zero type byte ends one set
// and the next entry starts a new one.
void dumper::macros() {
  const std::vector<uint8_t> &b = slots[8].bytes;
  cursor c(b.data(), b.size());
  int set = 0;
  bool start = true;
  while (c.left() && !c.bad) {
    if (start) {
      printf("\nSet %d @ 0x%08lX\n", ++set, static_cast<unsigned long>(c.offset()));
      start = false;
    }
    uint32_t type = c.u8();
    if (!type) {
      start = true;
      continue;
    }
    printf("  %s", dw_text(macinfo_table, type).c_str());
    // define, undef and vendor_ext take a LEB128 number and a string.
    if (type == 1 || type == 2 || type == 255) {
      long long n = static_cast<long long>(c.uleb());
      printf("(%lld", n);
      printf(", \"%s\")", c.text().c_str());
    } else if (type == 3) {
      long long line = static_cast<long long>(c.uleb()), file = static_cast<long long>(c.uleb());
      printf("(%lld, %lld)", line, file);
    }
    printf("\n");
  }
}

// Prints each opcode of a location expression with the operands decoded below, until the
// expression's bytes run out.
void location_expression(cursor &e) {
  while (e.left() && !e.bad) {
    uint32_t op = e.u8();
    printf("  %s", dw_text(op_table(), op).c_str());
    switch (op) {
      // DW_OP_addr is read as 4 bytes; the signed 2-byte case covers const2s, bra and skip.
      case 0x03: printf("(0x%08llX)", static_cast<unsigned long long>(e.u32())); break;
      case 0x08: case 0x15: printf("(%u)", e.u8()); break;
      case 0x09: printf("(%d)", static_cast<int8_t>(e.u8())); break;
      case 0x0A: printf("(%u)", e.u16()); break;
      case 0x0B: case 0x28: case 0x2F: printf("(%d)", static_cast<int16_t>(e.u16())); break;
      case 0x0C: printf("(%lu)", static_cast<unsigned long>(e.u32())); break;
      case 0x0D: printf("(%ld)", static_cast<long>(static_cast<int32_t>(e.u32()))); break;
      case 0x0E: case 0x0F: printf("(0x%08llX)", static_cast<unsigned long long>(e.u64())); break;
      case 0x10: case 0x23: printf("(%llu)", static_cast<unsigned long long>(e.uleb())); break;
      default:
        // consts and the opcodes 0x70 to 0x7F take a signed LEB128 operand.
        if (op == 0x11 || (op >= 0x70 && op <= 0x7F)) printf("(%lld)", static_cast<long long>(e.sleb()));
        break;
    }
    printf("\n");
  }
  if (e.bad) message(665);
}

// Walks .debug_loc as lists of begin and end addresses, each followed by a 2-byte expression
// length and the expression; a pair of zeros ends a list and the next starts a new set.
void dumper::locations() {
  const std::vector<uint8_t> &b = slots[9].bytes;
  cursor c(b.data(), b.size());
  // The address size comes from the last compile unit read; a size that cursor::sized cannot read
  // falls back to 4.
  uint32_t size = address_size == 1 || address_size == 2 || address_size == 4 || address_size == 8 ? address_size : 4;
  for (int set = 1; c.left() && !c.bad; set++) {
    printf("\nSet %d @ 0x%08lX\n", set, static_cast<unsigned long>(c.offset()));
    while (c.left() && !c.bad) {
      uint64_t begin = c.sized(size), end = c.sized(size);
      // The list ends on a short read too, so no entry is printed from partial addresses.
      if (c.bad || (!begin && !end)) break;
      uint32_t n = c.u16();
      printf("range=0x%08lX..0x%08lX size=%u\n", static_cast<unsigned long>(begin), static_cast<unsigned long>(end), n);
      // An expression longer than the remaining bytes stops the whole section, since the next list
      // cannot be placed.
      if (n > c.left()) {
        message(665);
        return;
      }
      cursor e(c.p, n);
      c.skip(n);
      location_expression(e);
    }
  }
}

// Prints a section's heading and then its contents; slots 6 and 10 have no case, so for them only
// the heading appears.
void dumper::print(int index) {
  section_slot &s = slots[index];
  printf("\n\n");
  if (!s.found) {
    printf("No %s (from %s)\n", s.description, s.name);
    return;
  }
  // The description's first letter is raised for the heading, e.g. "String table (.debug_str):".
  std::string d = s.description;
  d[0] = static_cast<char>(toupper(static_cast<unsigned char>(d[0])));
  printf("%s (%s):\n", d.c_str(), s.name);
  switch (index) {
    case 0: strings(); break;
    case 1: abbreviations(); break;
    case 2: units(); break;
    case 3: lines(); break;
    case 4: frames(); break;
    case 5: name_sets(); break;
    case 7: ranges(); break;
    case 8: macros(); break;
    case 9: locations(); break;
    default: break;
  }
}

}  // namespace

// Matches the file's sections to the slots, then loads, prints and frees them in an order where
// each section's readers find what they need already in memory.
void dwarf_dump(FILE *in, const std::vector<dwarf_input_section> &sections) {
  dumper d;
  d.in = in;
  for (const dwarf_input_section &s : sections) {
    // A section whose name cannot be read is reported and left out of the matching.
    if (!s.named) {
      alert_report_text("0", "Invalid ELF section header. Skipping.");
      continue;
    }
    // Only the first section with each name is used; later ones with the same name are ignored.
    for (section_slot &slot : d.slots)
      if (s.name == slot.name && !slot.found) {
        slot.found = true;
        slot.offset = s.offset;
        slot.size = s.size;
      }
  }
  if (!d.slots[2].found) {
    printf("\n\nNo DWARF found");
    return;
  }
  printf("\n\nDWARF:");
  if (!d.slots[1].found) {
    message(667);
    return;
  }
  // The string table is loaded even when it is not printed, because DW_FORM_strp values read it
  // while the units are printed.
  if (d.load(d.slots[0]) && run.verbosity >= 1) d.print(0);
  d.load(d.slots[1]);
  d.print(1);
  // The compile units need the strings and abbreviations in memory and fill stmt_lists and
  // address_size, so they come before the line programs and location lists; after them the three
  // sections are freed.
  if (d.load(d.slots[2])) d.print(2);
  d.release(d.slots[1]);
  d.release(d.slots[0]);
  d.release(d.slots[2]);
  // The line programs are dumped only when some unit pointed to one, since lines() finds them
  // through those offsets.
  if (!d.stmt_lists.empty()) {
    if (d.load(d.slots[3])) d.print(3);
  } else {
    printf("\nNo references to line number information");
  }
  d.release(d.slots[3]);
  // The remaining sections need nothing from each other, so each is loaded, printed and freed in
  // turn to keep at most one in memory.
  for (int i = 4; i <= 10; i++) {
    d.load(d.slots[i]);
    d.print(i);
    d.release(d.slots[i]);
  }
}
