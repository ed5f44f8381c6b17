// The DWARF 2 writer. Each module of the scope tree is one compile unit: its variables,
// typedefs, functions and the types they use become DIEs (lexical blocks are flattened into
// the enclosing function), and the model's line records of its files become its line
// program. Everything is built in growable buffers, so no DIE or header is ever cut.
#include "dwarf.h"

#include <algorithm>
#include <map>
#include <memory>

#include "alert.h"
#include "codecs.h"
#include "machines.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// DWARF 2 numbers used here.
enum : uint16_t {
  TAG_array_type = 0x01, TAG_enumeration_type = 0x04, TAG_formal_parameter = 0x05, TAG_member = 0x0D,
  TAG_pointer_type = 0x0F, TAG_compile_unit = 0x11, TAG_structure_type = 0x13, TAG_subroutine_type = 0x15,
  TAG_typedef = 0x16, TAG_union_type = 0x17, TAG_subrange_type = 0x21, TAG_base_type = 0x24,
  TAG_const_type = 0x26, TAG_enumerator = 0x28, TAG_subprogram = 0x2E, TAG_variable = 0x34,
  TAG_volatile_type = 0x35,
};
enum : uint16_t {
  AT_sibling = 0x01, AT_location = 0x02, AT_name = 0x03, AT_byte_size = 0x0B, AT_bit_offset = 0x0C,
  AT_bit_size = 0x0D, AT_stmt_list = 0x10, AT_low_pc = 0x11, AT_high_pc = 0x12, AT_language = 0x13,
  AT_const_value = 0x1C, AT_producer = 0x25, AT_upper_bound = 0x2F, AT_data_member_location = 0x38,
  AT_decl_file = 0x3A, AT_decl_line = 0x3B, AT_encoding = 0x3E, AT_external = 0x3F, AT_frame_base = 0x40,
  AT_type = 0x49,
};
enum : uint8_t {
  FORM_addr = 0x01, FORM_block1 = 0x0A, FORM_data2 = 0x05, FORM_data4 = 0x06, FORM_string = 0x08,
  FORM_data1 = 0x0B, FORM_flag = 0x0C, FORM_udata = 0x0F, FORM_ref4 = 0x13,
};
enum : uint8_t { OP_addr = 0x03, OP_plus_uconst = 0x23, OP_reg29 = 0x6D, OP_regx = 0x90, OP_fbreg = 0x91 };
enum : uint8_t {
  LNS_copy = 1, LNS_advance_pc = 2, LNS_advance_line = 3, LNS_set_file = 4, LNS_const_add_pc = 8,
  LNE_end_sequence = 1, LNE_set_address = 2,
};
// The line program's special opcodes cover line steps from -5 to 9 (LINE_BASE plus LINE_RANGE
// minus one) and address steps below 16; OPCODE_BASE 10 leaves opcodes 1 to 9 as standard opcodes.
enum : int { LINE_BASE = -5, LINE_RANGE = 15, OPCODE_BASE = 10 };
// A type entry's offset while its struct DIE is being assembled; being nonzero, it makes type_die
// return the entry instead of building the same struct again, so a struct that points to itself
// does not recurse without end.
constexpr uint32_t UNDER_CONSTRUCTION = 0xFFFFFFFF;
// Bits of a TE_QUALIFIED element's a field that qualified_type tests; each bit that is set adds
// one wrapping DIE.
constexpr uint32_t QUAL_CONST = 0x80000, QUAL_VOLATILE = 0x2;

// A growable byte buffer with the writers the sections need.
struct byte_buffer {
  std::vector<uint8_t> bytes;

  size_t size() const { return bytes.size(); }
  void u8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
  // Encodes through the write_uN helpers; any width other than 1, 2 or 4 writes 8 bytes, so n is
  // reset to the count actually produced before the copy.
  void fixed(uint64_t v, int n) {
    uint8_t b[8];
    switch (n) {
      case 1: write_u8(b, static_cast<uint32_t>(v)); break;
      case 2: write_u16(b, static_cast<uint32_t>(v)); break;
      case 4: write_u32(b, static_cast<uint32_t>(v)); break;
      default: write_u64(b, v); n = 8; break;
    }
    bytes.insert(bytes.end(), b, b + n);
  }
  void u16(uint32_t v) { fixed(v, 2); }
  void u32(uint32_t v) { fixed(v, 4); }
  // Encodes into a 10-byte scratch array, enough for any 64-bit value at 7 bits per byte, then
  // copies only the bytes the encoder wrote.
  void uleb(uint64_t v) {
    uint8_t b[10], *p = b;
    write_uleb128(p, v);
    bytes.insert(bytes.end(), b, p);
  }
  void sleb(int64_t v) {
    uint8_t b[10], *p = b;
    write_sleb128(p, v);
    bytes.insert(bytes.end(), b, p);
  }
  void text(const std::string &s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  void append(const byte_buffer &other) { bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end()); }
  // Overwrites n bytes at offset at with v, encoded as fixed does, so a placeholder written
  // earlier (a length or a sibling reference) can be filled once its value is known; at plus the
  // width must lie inside the buffer.
  void patch(size_t at, uint64_t v, int n) {
    byte_buffer tmp;
    tmp.fixed(v, n);
    std::copy(tmp.bytes.begin(), tmp.bytes.end(), bytes.begin() + static_cast<long>(at));
  }
};

// An abbreviation shape; equal shapes share one code for the whole file.
struct shape {
  // The tag, children flag and attribute/form pairs together decide which abbreviation code a DIE
  // uses.
  uint16_t tag;
  bool children;
  std::vector<std::pair<uint16_t, uint8_t>> attributes;
};

struct type_entry {
  // Lives in writer::types under a type key; UNDER_CONSTRUCTION here means a struct is mid-build.
  uint32_t offset = 0;  // unit-relative; 0 not yet written
};

// One entry of the line program's file table: the base name, an index into directories (0 for
// none) and the model file whose line records belong to it.
struct unit_file {
  std::string base;
  uint32_t directory = 0;
  int model_file = 0;
};

struct writer {
  byte_buffer abbrev, info, line;
  // Abbreviation key to code; shared by all units, since every unit header points at abbreviation
  // offset 0.
  std::map<std::string, uint32_t> codes;
  uint32_t next_code = 1;
  // Set from dwarf_address_size before any unit is written; used for every FORM_addr value and
  // DW_OP_addr operand.
  uint32_t address_size = 4;

  // Per unit.
  size_t unit_start = 0;
  // Cleared by compile_unit for each unit, because DIE offsets are relative to the unit start and
  // cannot be shared across units.
  std::map<std::string, type_entry> types;
  // Each pair is the byte offset in info of a ref4 still holding UNDER_CONSTRUCTION and the struct
  // node it must point to; struct_type patches and removes them when that struct is done.
  std::vector<std::pair<size_t, const sdb_scope *>> pending;  // ref4 fields waiting for a struct
  // [0] is an empty placeholder, so a real directory index starts at 1, matching the line
  // program's table where 0 means no directory.
  std::vector<std::string> directories;
  std::vector<unit_file> files;  // [0] the placeholder
  // Index into files used as decl_file for the DIEs being written; file_mark moves it as file
  // marks are met.
  uint32_t current_file = 0;
  // Starts inverted so the first widen sets both ends; compile_unit turns a range still inverted
  // into 0..0.
  uint32_t low = 0xFFFFFFFF, high = 0;
  // The value of the enclosing function scope, subtracted from each frame-relative local.
  int64_t frame_base = 0;
  int module_file = 0;  // the model file of the module itself, given to its first source
  bool module_file_taken = false;

  uint32_t code_of(const shape &s);
  // DIE offsets are measured from the unit header, as ref4 forms require.
  uint32_t here() const { return static_cast<uint32_t>(info.size() - unit_start); }
  void address(byte_buffer &b, uint64_t v) const { b.fixed(v, static_cast<int>(address_size)); }
  void widen(uint32_t a, uint32_t b) {
    low = std::min(low, a);
    high = std::max(high, b);
  }

  void compile_unit(sdb_scope *module);
  void items(sdb_scope *scope);
  void item(sdb_scope *item, sdb_scope *scope);
  void variable(sdb_scope *item, const location &where);
  void subprogram(sdb_scope *function);
  void file_mark(const std::string &name);
  void line_program();

  const type_entry *type_die(const type_record &type, size_t element);
  uint32_t type_offset(const std::shared_ptr<type_record> &type);
  std::string type_key(const type_record &type, size_t element) const;
  uint32_t base_type(const type_element &e, const std::string &key);
  uint32_t pointer_type(const type_record &type, size_t element);
  uint32_t enum_type(const sdb_scope *node);
  uint32_t struct_type(const sdb_scope *node, type_entry &entry);
  uint32_t array_type(const type_record &type, size_t element);
  uint32_t qualified_type(const type_record &type, size_t element);
};

// Each distinct shape gets the next code and is appended to the abbreviation table once; later
// DIEs of the same shape reuse it. A base type's key is N36,3:8,11:11,62:11: no children, tag
// 0x24, then attribute:form pairs in decimal.
uint32_t writer::code_of(const shape &s) {
  std::string key(1, s.children ? 'Y' : 'N');
  key += std::to_string(s.tag);
  for (auto &a : s.attributes) {
    key += ',';
    key += std::to_string(a.first);
    key += ':';
    key += std::to_string(a.second);
  }
  auto found = codes.find(key);
  if (found != codes.end()) return found->second;
  uint32_t code = next_code++;
  codes.emplace(key, code);
  // Abbreviation entry: code, tag, children byte, the attribute/form pairs, then the 0,0 pair that
  // ends the list.
  abbrev.uleb(code);
  abbrev.uleb(s.tag);
  abbrev.u8(s.children ? 1 : 0);
  for (auto &a : s.attributes) {
    abbrev.uleb(a.first);
    abbrev.uleb(a.second);
  }
  abbrev.u8(0);
  abbrev.u8(0);
  return code;
}

// ---- types ----

// The machine's letters for a basic type: the first row of its C type table with that
// class and size.
std::string basic_letters(const type_element &e) {
  // Without a current machine or a matching row the letters become ?class.size, e.g. ?3.4, which
  // matches no entry in base_names, so base_type uses that text as the type's name.
  const machine_desc *m = current_machine();
  for (int i = 0; m && i < m->type_count; i++)
    if (m->types[i].arith == static_cast<int>(e.a) && m->types[i].size == e.b) return m->types[i].letters;
  return "?" + std::to_string(e.a) + "." + std::to_string(e.b);
}

// Walks from element down towards 0, appending each element's text until a basic, struct or enum
// element ends the key; a pointer to int (int at 0, '*' at 1) gives *i when int's letters are i.
// Structs and enums are keyed by their node's address, so every use of one declaration shares one
// DIE.
std::string writer::type_key(const type_record &type, size_t element) const {
  std::string key;
  for (size_t i = element + 1; i-- > 0;) {
    const type_element &e = type[i];
    switch (e.kind) {
      case TE_BASIC: return key + basic_letters(e);
      case TE_STRUCT:
      case TE_ENUM:
        return key + (e.kind == TE_STRUCT ? "S" : "E") + std::to_string(reinterpret_cast<uintptr_t>(e.node));
      // Qualifiers enter the key with their bits, so const and plain forms of a type get separate
      // DIEs.
      case TE_QUALIFIED: key += "Q" + std::to_string(e.a) + ";"; break;
      default: key += e.text.empty() ? "?" : e.text; break;
    }
  }
  return key;
}

struct base_name {
  const char *letters, *name;
  uint8_t encoding;
};
// The encodings are DWARF base type codes: 4 float, 5 signed, 6 signed char, 7 unsigned, 8
// unsigned char.
const base_name base_names[] = {
    {"c", "char", 6},           {"s", "short int", 5},           {"i", "int", 5},
    {"m", "short long int", 5}, {"l", "long int", 5},            {"uc", "unsigned char", 8},
    {"us", "short unsigned int", 7}, {"ui", "unsigned int", 7}, {"um", "short long unsigned int", 7},
    {"ul", "long unsigned int", 7},  {"f", "float", 4},          {"d", "double", 4},
};

// Name and encoding come from base_names when the letters match; otherwise the encoding comes from
// the class table and the letters themselves become the name.
uint32_t writer::base_type(const type_element &e, const std::string &key) {
  // Indexed by the element's a field; values of 5 and above get encoding 0.
  static const uint8_t class_encoding[] = {0, 5, 7, 4, 2};
  std::string name = key;
  uint8_t encoding = e.a < 5 ? class_encoding[e.a] : 0;
  for (const base_name &b : base_names)
    if (key == b.letters) {
      name = b.name;
      encoding = b.encoding;
    }
  uint32_t at = here();
  info.uleb(code_of({TAG_base_type, false, {{AT_name, FORM_string}, {AT_byte_size, FORM_data1}, {AT_encoding, FORM_data1}}}));
  info.text(name);
  info.u8(static_cast<uint32_t>(e.b));
  info.u8(encoding);
  return at;
}

// A pointer at element 0, or one whose target cannot be made (void included), gets no AT_type; the
// byte size comes from the machine description.
uint32_t writer::pointer_type(const type_record &type, size_t element) {
  const type_entry *target = element ? type_die(type, element - 1) : nullptr;
  uint32_t at = here();
  shape s{TAG_pointer_type, false, {}};
  if (target) s.attributes.push_back({AT_type, FORM_ref4});
  s.attributes.push_back({AT_byte_size, FORM_data1});
  info.uleb(code_of(s));
  if (target) {
    // A pointer to a struct that is being built gets its reference when the struct is done.
    if (target->offset == UNDER_CONSTRUCTION) {
      const type_element &inner = type[element - 1];
      // Records where the ref4 is about to go, so struct_type can overwrite the UNDER_CONSTRUCTION
      // placeholder once the struct's offset is known.
      pending.push_back({info.size(), inner.node});
    }
    info.u32(target->offset);
  }
  info.u8(machine_type_size(type, element));
  return at;
}

// The sibling reference is first written as 0 and patched, after the null entry that ends the
// children, to the offset just past it.
uint32_t writer::enum_type(const sdb_scope *node) {
  uint32_t at = here();
  shape s{TAG_enumeration_type, true, {{AT_sibling, FORM_ref4}}};
  if (!node->tag.empty()) s.attributes.push_back({AT_name, FORM_string});
  s.attributes.push_back({AT_byte_size, FORM_data1});
  info.uleb(code_of(s));
  size_t sibling = info.size();
  info.u32(0);
  if (!node->tag.empty()) info.text(node->tag);
  info.u8(node->size);
  uint32_t enumerator = code_of({TAG_enumerator, false, {{AT_name, FORM_string}, {AT_const_value, FORM_data4}}});
  for (const sdb_constant &c : node->constants) {
    info.uleb(enumerator);
    info.text(c.name);
    // Values are cut to 32 bits to fit data4.
    info.u32(static_cast<uint32_t>(c.value));
  }
  info.u8(0);
  info.patch(sibling, here(), 4);
  return at;
}

uint32_t writer::struct_type(const sdb_scope *node, type_entry &entry) {
  // Set before any member type is made, so a member that points back to this struct finds
  // UNDER_CONSTRUCTION instead of starting a second copy.
  entry.offset = UNDER_CONSTRUCTION;
  // The member types go out first; the struct's own DIE is built aside and appended after.
  byte_buffer die;
  bool named = !node->tag.empty();
  shape s{static_cast<uint16_t>(node->is_union ? TAG_union_type : TAG_structure_type), true, {{AT_sibling, FORM_ref4}}};
  if (named) s.attributes.push_back({AT_name, FORM_string});
  s.attributes.insert(s.attributes.end(), {{AT_byte_size, FORM_data1}, {AT_decl_file, FORM_data1}, {AT_decl_line, FORM_data2}});
  die.uleb(code_of(s));
  size_t sibling = die.size();
  die.u32(0);
  if (named) die.text(node->tag);
  die.u8(node->size);
  die.u8(current_file & 0xFF);
  die.u16(static_cast<uint32_t>(node->line));
  for (const sdb_member &m : node->members) {
    // A member whose type is this same struct held by value, or cannot be resolved, is reported
    // and left out rather than written without a type.
    const type_entry *t = m.type && !m.type->empty() ? type_die(*m.type, m.type->size() - 1) : nullptr;
    if (!t || t->offset == UNDER_CONSTRUCTION) {
      alert_report_text("0", "DWARF: Couldn't find type for '%s'", m.name.c_str());
      continue;
    }
    shape ms{TAG_member, false, {{AT_name, FORM_string}, {AT_type, FORM_ref4}}};
    // A nonzero bits1 marks a bitfield and becomes its bit size; for a 2-byte member with bits2 3
    // the bit offset is 8*2-3-1 = 12.
    bool bitfield = m.bits1 != 0;
    if (bitfield)
      ms.attributes.insert(ms.attributes.end(), {{AT_byte_size, FORM_data1}, {AT_bit_size, FORM_data1}, {AT_bit_offset, FORM_data1}});
    // Union members get no data_member_location; struct members give it as DW_OP_plus_uconst
    // offset inside a block with a one-byte length.
    if (!node->is_union) ms.attributes.push_back({AT_data_member_location, FORM_block1});
    die.uleb(code_of(ms));
    die.text(m.name);
    die.u32(t->offset);
    if (bitfield) {
      die.u8(m.size);
      die.u8(static_cast<uint32_t>(m.bits1));
      die.u8(static_cast<uint32_t>(8 * static_cast<int32_t>(m.size) - m.bits2 - 1));
    }
    if (!node->is_union) {
      byte_buffer expr;
      expr.u8(OP_plus_uconst);
      expr.uleb(m.offset);
      die.u8(static_cast<uint32_t>(expr.size()));
      die.append(expr);
    }
  }
  die.u8(0);
  // The struct starts where its DIE will be appended, after every member type written above; its
  // sibling is that offset plus the DIE's length.
  uint32_t at = here();
  die.patch(sibling, at + die.size(), 4);
  info.append(die);
  entry.offset = at;
  // Fills every pointer written while this struct was under construction and drops those records.
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->second != node) {
      ++it;
      continue;
    }
    info.patch(it->first, at, 4);
    it = pending.erase(it);
  }
  return at;
}

// Steps down past consecutive TE_ARRAY elements to the element type, returning 0 if there is none
// or it is a struct still being built. One subrange goes out per array element, from element
// downwards, with upper bound a minus 1: a length of 10 gives 9.
uint32_t writer::array_type(const type_record &type, size_t element) {
  size_t inner = element;
  while (inner > 0 && type[inner].kind == TE_ARRAY) inner--;
  if (type[inner].kind == TE_ARRAY) return 0;  // an array of nothing
  const type_entry *of = type_die(type, inner);
  if (!of || of->offset == UNDER_CONSTRUCTION) return 0;
  uint32_t at = here();
  info.uleb(code_of({TAG_array_type, true, {{AT_sibling, FORM_ref4}, {AT_type, FORM_ref4}}}));
  size_t sibling = info.size();
  info.u32(0);
  info.u32(of->offset);
  uint32_t subrange = code_of({TAG_subrange_type, false, {{AT_upper_bound, FORM_data4}}});
  for (size_t i = element; i > inner; i--) {
    info.uleb(subrange);
    info.u32(static_cast<uint32_t>(type[i].a - 1));
  }
  info.u8(0);
  info.patch(sibling, here(), 4);
  return at;
}

// Wraps the inner type in const, then volatile, as the bits say, each new DIE pointing at the
// previous one; returns the outermost offset, or the inner offset itself when neither bit is set.
uint32_t writer::qualified_type(const type_record &type, size_t element) {
  const type_entry *inner = element ? type_die(type, element - 1) : nullptr;
  if (!inner || inner->offset == UNDER_CONSTRUCTION) return 0;
  uint32_t last = inner->offset;
  uint64_t bits = type[element].a;
  for (auto [bit, tag] : {std::pair<uint32_t, uint16_t>{QUAL_CONST, TAG_const_type}, {QUAL_VOLATILE, TAG_volatile_type}}) {
    if (!(bits & bit)) continue;
    uint32_t at = here();
    info.uleb(code_of({tag, false, {{AT_type, FORM_ref4}}}));
    info.u32(last);
    last = at;
  }
  return last;
}

// Returns a cached entry whenever its offset is nonzero, UNDER_CONSTRUCTION included, so callers
// must check for that value. Otherwise it builds the DIE for the element's kind; a zero result
// (void, unknown kind, missing node, inner type that cannot be made) removes the key, so a later
// call tries again, and returns nullptr.
const type_entry *writer::type_die(const type_record &type, size_t element) {
  if (element >= type.size()) return nullptr;
  std::string key = type_key(type, element);
  // operator[] inserts a zero entry; struct_type marks and fills it through this reference.
  type_entry &entry = types[key];
  if (entry.offset) return &entry;
  const type_element &e = type[element];
  uint32_t at = 0;
  switch (e.kind) {
    case TE_BASIC:
      if (e.a != ARITH_VOID) at = base_type(e, key);
      break;
    // A function whose return type is missing or still under construction gets a subroutine type
    // without AT_type.
    case TE_FUNCTION: {
      const type_entry *ret = element ? type_die(type, element - 1) : nullptr;
      if (ret && ret->offset == UNDER_CONSTRUCTION) ret = nullptr;
      at = here();
      shape s{TAG_subroutine_type, false, {}};
      if (ret) s.attributes.push_back({AT_type, FORM_ref4});
      info.uleb(code_of(s));
      if (ret) info.u32(ret->offset);
      break;
    }
    case TE_POINTER: at = pointer_type(type, element); break;
    case TE_ENUM:
      if (e.node) at = enum_type(e.node);
      break;
    case TE_STRUCT:
      if (e.node) at = struct_type(e.node, entry);
      break;
    case TE_ARRAY: at = array_type(type, element); break;
    case TE_QUALIFIED: at = qualified_type(type, element); break;
    default: break;
  }
  // The map may have grown while inner types were made; look the entry up again.
  type_entry &done = types[key];
  if (!at) {
    types.erase(key);
    return nullptr;
  }
  done.offset = at;
  return &done;
}

// 0 means no usable type: a null or empty record, a failed build, or a struct still being built.
uint32_t writer::type_offset(const std::shared_ptr<type_record> &type) {
  if (!type || type->empty()) return 0;
  const type_entry *t = type_die(*type, type->size() - 1);
  return t && t->offset != UNDER_CONSTRUCTION ? t->offset : 0;
}

// ---- items ----

// The name a C debugger is asked for: a local of the compiled stack, "<function>@<name>",
// is its name; under -m one leading underscore goes, as in the other writers' tables.
std::string source_name(const std::string &name) {
  // main@count gives count; a name beginning or ending with @ is left as it is. The underscore
  // goes only from names longer than one character, so a lone _ stays.
  size_t at = name.rfind('@');
  if (at != std::string::npos && at > 0 && at + 1 < name.size()) return name.substr(at + 1);
  return run.strip_underscore && name.size() > 1 && name[0] == '_' ? name.substr(1) : name;
}

// Function-typed items are skipped; anything else needs a type DIE or is dropped with a warning.
// The location is a block of one length byte followed by the expression.
void writer::variable(sdb_scope *item, const location &where) {
  if (!item->type || is_function_type(*item->type)) return;
  uint32_t type = type_offset(item->type);
  if (!type) {
    alert_report_text("0", "DWARF: Couldn't find type for '%s'", item->name.c_str());
    return;
  }
  bool external = item->kind == SDB_EXTERN;
  shape s{static_cast<uint16_t>(item->kind == SDB_PARAM ? TAG_formal_parameter : TAG_variable), false,
          {{AT_name, FORM_string}, {AT_decl_file, FORM_data1}, {AT_decl_line, FORM_data2}, {AT_type, FORM_ref4}}};
  if (external) s.attributes.push_back({AT_external, FORM_flag});
  s.attributes.push_back({AT_location, FORM_block1});
  info.uleb(code_of(s));
  info.text(source_name(item->name));
  info.u8(current_file & 0xFF);
  info.u16(static_cast<uint32_t>(item->line));
  info.u32(type);
  if (external) info.u8(1);
  byte_buffer expr;
  switch (item->kind) {
    case SDB_AUTO:
    case SDB_PARAM:
      // Locals that the machine places at fixed addresses (a compiled stack: the resolver
      // found them in a segment) are there, not at one frame offset they would all share.
      if (where.space) {
        expr.u8(OP_addr);
        address(expr, image_address(where.value, static_cast<int>(where.space)));
      } else {
        expr.u8(OP_fbreg);
        // Frame-relative: value 6 in a function whose scope value is 2 gives DW_OP_fbreg 4.
        expr.sleb(item->value - frame_base);
      }
      break;
    case SDB_REG:
      expr.u8(OP_regx);
      expr.uleb(static_cast<uint64_t>(item->value));
      break;
    default:
      // Externs, globals and statics use the resolver's address, mapped to an image address in its
      // space.
      expr.u8(OP_addr);
      address(expr, image_address(where.value, static_cast<int>(where.space)));
      break;
  }
  info.u8(static_cast<uint32_t>(expr.size()));
  info.append(expr);
}

// A function scope without a function_item, or whose function_item has no type, gets no DIE of its
// own; its items are written into the enclosing DIE.
void writer::subprogram(sdb_scope *function) {
  sdb_scope *f = function->function_item;
  if (!f || !f->type) {
    items(function);
    return;
  }
  uint32_t ret = 0;
  // The last element of the function's type record is the function itself; dropping it leaves the
  // return type, and a one-element record has none.
  if (f->type->size() > 1) {
    type_record returned(f->type->begin(), f->type->end() - 1);
    // The return type is made in the unit's table like any other type.
    auto r = std::make_shared<type_record>(returned);
    ret = type_offset(r);
  }
  bool children = !function->items.empty();
  shape s{TAG_subprogram, children, {{AT_name, FORM_string}}};
  if (ret) s.attributes.push_back({AT_type, FORM_ref4});
  s.attributes.insert(s.attributes.end(), {{AT_external, FORM_flag}, {AT_decl_file, FORM_udata}, {AT_decl_line, FORM_udata},
                                           {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_addr}, {AT_frame_base, FORM_block1}});
  info.uleb(code_of(s));
  info.text(source_name(f->name));
  if (ret) info.u32(ret);
  info.u8(f->kind == SDB_EXTERN ? 1 : 0);
  info.uleb(current_file);
  info.uleb(static_cast<uint64_t>(f->line));
  // low_pc comes from the function's symbol and high_pc from its __end_of symbol; when the end is
  // missing or not past the start the range is one byte, so a start of 0x200 gives 0x200..0x201.
  sym_symbol *start = symvert_find_symbol(f->name);
  uint32_t low_pc = start ? image_address(start->value, start->segment) : 0;
  sym_symbol *end = symvert_find_symbol("__end_of" + f->name);
  uint32_t end_pc = end ? image_address(end->value, end->segment) : 0;
  uint32_t high_pc = end_pc > low_pc ? end_pc : low_pc + 1;
  address(info, low_pc);
  address(info, high_pc);
  widen(low_pc, high_pc);
  // frame_base block: length 1, holding DW_OP_reg29.
  info.u8(1);
  info.u8(OP_reg29);
  // Saved and restored so each nested function measures its locals against its own scope value,
  // and the outer value returns afterwards.
  int64_t saved = frame_base;
  frame_base = function->value;
  items(function);
  frame_base = saved;
  if (children) info.u8(0);
}

// Files are matched by base name. For src/a.c the base is a.c and src is added to directories
// once, its index (from 1) stored with the file; a name with no path gets directory 0.
void writer::file_mark(const std::string &name) {
  size_t cut = name.find_last_of("/\\");
  std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
  for (size_t i = 1; i < files.size(); i++)
    if (files[i].base == base) {
      current_file = static_cast<uint32_t>(i);
      return;
    }
  uint32_t directory = 0;
  if (cut != std::string::npos) {
    std::string dir = name.substr(0, cut);
    auto found = std::find(directories.begin() + 1, directories.end(), dir);
    directory = static_cast<uint32_t>(found - directories.begin());
    if (found == directories.end()) directories.push_back(dir);
  }
  // An unknown file has model file 0, which file_number never matches, so unless it takes
  // module_file below its line records are not emitted.
  sym_file *file = find_file(name);
  int model_file = file ? file->index : 0;
  // The symbol file records a module's lines under the module (the object file): they are
  // the lines of its first source file.
  if (!model_file && !module_file_taken) {
    model_file = module_file;
    module_file_taken = true;
  }
  files.push_back({base, directory, model_file});
  current_file = static_cast<uint32_t>(files.size() - 1);
}

// Globals whose location cannot be resolved are reported; locals and registers without a location
// are dropped silently.
void writer::item(sdb_scope *it, sdb_scope *scope) {
  location where;
  switch (it->kind) {
    case SDB_EXTERN:
    case SDB_GLOBAL:
    case SDB_STATIC:
      if (call_location_resolver(it, scope, where)) variable(it, where);
      else alert_report_text("0", "DWARF: Can't find variable location: '%s'", it->name.c_str());
      break;
    case SDB_AUTO:
    case SDB_PARAM:
    case SDB_REG:
      if (call_location_resolver(it, scope, where)) variable(it, where);
      break;
    case SDB_TYPEDEF: {
      uint32_t type = type_offset(it->type);
      if (!type) {
        alert_report_text("0", "DWARF: Couldn't find type for '%s'", it->name.c_str());
        break;
      }
      info.uleb(code_of({TAG_typedef, false, {{AT_name, FORM_string}, {AT_decl_file, FORM_data1}, {AT_decl_line, FORM_data2}, {AT_type, FORM_ref4}}}));
      info.text(it->name);
      info.u8(current_file & 0xFF);
      info.u16(static_cast<uint32_t>(it->line));
      info.u32(type);
      break;
    }
    // Blocks add no DIE; their items are written as though they were in the enclosing scope.
    case SDB_BLOCK: items(it); break;
    case SDB_FUNC: subprogram(it); break;
    case SDB_ENUM: {
      // A one-element record holding just the enum node makes type_die emit the enumeration DIE,
      // cached under the same key later references to it will use.
      type_record t{type_element{TE_ENUM, "", 0, 0, it}};
      type_die(t, 0);
      break;
    }
    case SDB_FILENAME: file_mark(it->name); break;
    default: break;
  }
}

void writer::items(sdb_scope *scope) {
  for (sdb_scope *it : scope->items) item(it, scope);
}

// Also searches nested blocks and functions, comparing the full name.
bool find_file_mark(const sdb_scope *scope, const std::string &name) {
  for (const sdb_scope *it : scope->items) {
    if (it->kind == SDB_FILENAME && it->name == name) return true;
    if ((it->kind == SDB_BLOCK || it->kind == SDB_FUNC) && find_file_mark(it, name)) return true;
  }
  return false;
}

// The first file mark of a module, so that whatever precedes it is declared in a file the
// line program lists (a declaration in file 0 names no file at all).
const sdb_scope *first_file_mark(const sdb_scope *scope) {
  for (const sdb_scope *it : scope->items) {
    if (it->kind == SDB_FILENAME) return it;
    if (it->kind == SDB_BLOCK || it->kind == SDB_FUNC)
      if (const sdb_scope *inner = first_file_mark(it)) return inner;
  }
  return nullptr;
}

// Resets every piece of per-unit state first, since one writer serves each module in turn.
void writer::compile_unit(sdb_scope *module) {
  low = 0xFFFFFFFF;
  high = 0;
  directories = {""};
  files = {unit_file{}};
  current_file = 0;
  types.clear();
  pending.clear();
  frame_base = 0;
  sym_file *own = find_file(module->name);
  module_file = own ? own->index : 0;
  module_file_taken = false;
  // If a file mark in the module names the module's own model file, that file is already listed,
  // so module_file must not also be handed to the first unknown source.
  for (auto &f : model.files)
    if (find_file_mark(module, f->name)) module_file_taken = module_file_taken || f->index == module_file;

  // Unit header: length (patched below), version 2, abbreviation offset 0, address size.
  unit_start = info.size();
  info.u32(0);
  info.u16(2);
  info.u32(0);
  info.u8(address_size);
  bool children = !module->items.empty();
  info.uleb(code_of({TAG_compile_unit, children,
                     {{AT_stmt_list, FORM_data4}, {AT_producer, FORM_string}, {AT_language, FORM_data2}, {AT_name, FORM_string},
                      {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_addr}}}));
  // stmt_list is where this unit's line program will start: the current end of the line section.
  info.u32(static_cast<uint32_t>(line.size()));
  info.text("Symvert - Quorvane Software");
  info.u16(module->kind == SDB_UNREAD_MODULE ? 0x8001 : 1);
  info.text(module->name);
  // low_pc and high_pc are written as zeros and patched after the line program, which can widen
  // the range further.
  size_t pcs = info.size();
  address(info, 0);
  address(info, 0);

  // Declarations before the first file mark (or in a module without one) are declared in
  // that first file, or in the module itself: file 0 would name no file at all.
  const sdb_scope *mark = first_file_mark(module);
  // With no mark the module's own name becomes file 1; with neither a mark nor items nothing is
  // registered.
  if (mark || !module->items.empty()) file_mark(mark ? mark->name : module->name);
  items(module);
  if (children) info.u8(0);
  // The unit length excludes its own four bytes.
  info.patch(unit_start, info.size() - unit_start - 4, 4);
  // Must follow the DIEs: the line program's file table is the files list that the items filled.
  line_program();
  // A unit without code has an empty range at 0 rather than an inverted one.
  if (low > high) low = high = 0;
  info.patch(pcs, low, static_cast<int>(address_size));
  info.patch(pcs + address_size, high, static_cast<int>(address_size));
}

// ---- line program ----

void writer::line_program() {
  // Header: unit length and header length placeholders, version 2, then the fixed state machine
  // parameters.
  byte_buffer p;
  p.u32(0);
  p.u16(2);
  p.u32(0);
  p.u8(1);  // minimum instruction length
  p.u8(1);  // default_is_stmt
  p.u8(static_cast<uint8_t>(LINE_BASE));
  p.u8(LINE_RANGE);
  p.u8(OPCODE_BASE);
  // Operand counts of standard opcodes 1 to 9, as DWARF 2 defines them.
  for (uint8_t n : {0, 1, 1, 1, 1, 0, 0, 0, 0}) p.uleb(n);
  // Directory and file tables skip the placeholders at index 0 and each ends with a zero byte;
  // file entries carry zero modification time and length.
  for (size_t i = 1; i < directories.size(); i++) p.text(directories[i]);
  p.u8(0);
  for (size_t i = 1; i < files.size(); i++) {
    p.text(files[i].base);
    p.uleb(files[i].directory);
    p.uleb(0);
    p.uleb(0);
  }
  p.u8(0);
  // header_length sits at offset 6, after unit_length and version, and counts the bytes after its
  // own field, which ends at 10.
  p.patch(6, p.size() - 10, 4);

  // Rows at byte addresses of the image, as the subprograms' ranges are.
  struct row_at {
    uint32_t address, end_address, line;
    int file;
  };
  std::vector<row_at> placed;
  for (auto &l : model.lines)
    placed.push_back({image_address(l->address, l->segment), image_address(l->end_address + 1, l->segment) - 1, l->line, l->file});
  std::vector<const row_at *> rows;
  for (const row_at &r : placed) rows.push_back(&r);
  // Stable, so rows with equal address and line keep the model's order.
  std::stable_sort(rows.begin(), rows.end(), [](const row_at *a, const row_at *b) {
    return a->address != b->address ? a->address < b->address : a->line < b->line;
  });
  // Maps a model file to this unit's file index, preferring the last match; 0 (no match, or model
  // file 0) drops the row, so each unit takes from the whole model only the lines of its own
  // files.
  auto file_number = [&](int model_file) -> uint32_t {
    for (size_t i = files.size(); i-- > 1;)
      if (files[i].model_file == model_file && model_file) return static_cast<uint32_t>(i);
    return 0;
  };
  bool in_sequence = false;
  uint32_t address_now = 0, file_now = 1, last_end = 0;
  int64_t line_now = 1;
  for (const row_at *row : rows) {
    uint32_t file = file_number(row->file);
    if (!file) continue;
    if (file != file_now) {
      p.u8(LNS_set_file);
      p.uleb(file);
      file_now = file;
    }
    int64_t line_delta = static_cast<int64_t>(row->line) - line_now;
    // The first row sets the line, then gives an extended DW_LNE_set_address (0, length, opcode,
    // address), then copies to emit the row.
    if (!in_sequence) {
      p.u8(LNS_advance_line);
      p.sleb(line_delta);
      p.u8(0);
      p.uleb(address_size + 1);
      p.u8(LNE_set_address);
      address(p, row->address);
      p.u8(LNS_copy);
      in_sequence = true;
    } else {
      uint32_t delta = row->address - address_now;
      uint32_t a;
      // Address steps under 16 fit a special opcode directly; 16 to 31 use const_add_pc, which
      // adds (255-10)/15 = 16, plus the rest; larger steps use advance_pc and leave a zero step
      // for the special opcode.
      if (delta < 16) {
        a = delta;
      } else if (delta < 32) {
        p.u8(LNS_const_add_pc);
        a = delta - 16;
      } else {
        p.u8(LNS_advance_pc);
        p.uleb(delta);
        a = 0;
      }
      int64_t l = line_delta;
      // Line steps outside -5..9 go through advance_line first, leaving a zero line step.
      if (line_delta > 9 || line_delta < LINE_BASE) {
        p.u8(LNS_advance_line);
        p.sleb(line_delta);
        l = 0;
      }
      p.u8(static_cast<uint32_t>((l - LINE_BASE) + LINE_RANGE * a + OPCODE_BASE));
    }
    address_now = row->address;
    line_now = row->line;
    // Tracks one past the furthest end seen, so the sequence also covers code after the last row's
    // start.
    last_end = std::max(last_end, std::max(row->end_address, row->address) + 1);
    widen(row->address, row->address + 1);
  }
  if (in_sequence) {
    // The sequence ends just past the code of its last row.
    p.u8(LNS_advance_pc);
    p.uleb(last_end - address_now);
    // end_sequence is an extended opcode: 0, length 1, then the opcode.
    p.u8(0);
    p.uleb(1);
    p.u8(LNE_end_sequence);
    widen(address_now, last_end);
  }
  // unit_length excludes its own four bytes.
  p.patch(0, p.size() - 4, 4);
  line.append(p);
}

// One past the highest address reached by any segment, symbol or line record, capped at
// 0xFFFFFFFF.
uint32_t largest_model_address() {
  uint64_t top = 0;
  for (auto &s : model.segments) top = std::max<uint64_t>(top, uint64_t(s->address) + s->size);
  for (auto &s : model.symbols) top = std::max<uint64_t>(top, uint64_t(image_address(s->value, s->segment)) + 1);
  for (auto &l : model.lines)
    top = std::max<uint64_t>(top, uint64_t(image_address(std::max(l->address, l->end_address), l->segment)) + 1);
  return static_cast<uint32_t>(std::min<uint64_t>(top, 0xFFFFFFFF));
}

}  // namespace

// Asks the machine for the size of a pointer to void, rounding 3 or 4 up to 4 and 5 to 8 up to 8,
// and reports a size of 0 or over 8. The result is then raised to 2, or to 4 when any model
// address is above 0xFFFF: pointer size 2 with a top of 0x12000 gives 4.
uint32_t dwarf_address_size() {
  type_record pointer{type_element{TE_BASIC, "", ARITH_VOID, 0, nullptr}, type_element{TE_POINTER, "*", 0, 0, nullptr}};
  uint32_t size = machine_type_size(pointer, 1);
  if (size == 0 || size > 8) message(632, size);
  if (size > 8) size = 8;
  else if (size > 4) size = 8;
  else if (size > 2) size = 4;
  // A 1-byte address (or none) cuts every address above 255, and no tool reads it.
  uint32_t top = largest_model_address();
  uint32_t needed = top <= 0xFFFF ? 2 : 4;
  return std::max(size, needed);
}

// Writes one compile unit per module or unread module directly under the global scope, all sharing
// one abbreviation table that gets its final zero here; with no global scope no sections are
// returned.
std::vector<dwarf_section> dwarf_write() {
  sdb_scope *global = global_scope();
  if (!global) return {};
  writer w;
  w.address_size = dwarf_address_size();
  for (sdb_scope *it : global->items)
    if (it->kind == SDB_MODULE || it->kind == SDB_UNREAD_MODULE) w.compile_unit(it);
  w.abbrev.u8(0);
  return {{".debug_abbrev", std::move(w.abbrev.bytes)},
          {".debug_info", std::move(w.info.bytes)},
          {".debug_line", std::move(w.line.bytes)}};
}
