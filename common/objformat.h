// The relocatable object format: a plain sequence of records, each a 3-byte header
// (u16 length, always little-endian, then a type byte 1..23) and at most 509 data bytes.
// Multi-byte fields inside the data follow the byte-order maps that the module's first
// IDENT record declares. A module ends with its END record.
//
// This module reads and writes records, reads and writes the fields inside them through
// the maps, and turns every record type into a plain structure and back, byte for byte:
// decode_record followed by encode_record gives the record it started from. The
// assembler, the linker and its output writer, the dumper, the object scanner, the hex
// converter and the symbol stripper all use it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

enum record_type : uint8_t {
  REC_TEXT = 1,
  REC_PSECT = 2,
  REC_RELOC = 3,
  REC_SYM = 4,
  REC_START = 5,
  REC_END = 6,
  REC_IDENT = 7,
  REC_XPSECT = 8,
  REC_SEGMENT = 9,
  REC_XSYM = 10,
  REC_SIGNAT = 11,
  REC_FNINFO = 12,
  REC_FNCONF = 13,
  REC_SEGSTART = 14,
  REC_PSECTLIM = 15,
  REC_LISTRELOC = 16,
  REC_CONDEXPR = 17,
  REC_LISTFIXUP = 18,
  REC_MODCOND = 19,
  REC_RESRANGE = 20,
  REC_SPACELIMIT = 21,
  REC_FNGROUP = 22,
  REC_PSECTBOUND = 23,
};
constexpr int REC_TYPE_LAST = 23;
constexpr size_t RECORD_MAX_DATA = 509;

// "TEXT", "PSECT", ...; "?" for a type outside 1..23.
const char *record_type_name(int type);

// PSECT flag bits.
enum : uint16_t {
  PSECT_GLOBAL = 0x0010,
  PSECT_OVRLD = 0x0040,
  PSECT_ABS = 0x0080,
  PSECT_BIG_BOUNDARY = 0x0100,  // XPSECT boundary counts 64 KiB units
  PSECT_CUT8 = 0x0200,          // one-byte fields cut to 8 bits
  PSECT_BIT = 0x0400,           // sizes count bits, 8 to an address
};

// SYM flags: the low nibble is the kind.
enum : uint16_t {
  SYM_DEFINED = 0,
  SYM_STACK = 1,
  SYM_COMMON = 2,
  SYM_REGISTER = 3,
  SYM_LINE = 4,
  SYM_FILE = 5,
  SYM_EXTERN = 6,
  SYM_LOCAL_OR_GLOBAL = 7,
  SYM_ALIAS = 8,
  SYM_KIND_MASK = 0x000F,
  SYM_GLOBAL = 0x0010,
};

// Relocation type: the high nibble is the kind, the low nibble the field size (bytes for
// types below 0xC0, bits from 0xC0 on).
enum : uint8_t {
  RELOC_NONE = 0x00,
  RELOC_PSECT = 0x10,
  RELOC_SYM = 0x20,
  RELOC_COMPLEX = 0x30,
  RELOC_PCREL_PSECT = 0x40,
  RELOC_PCREL_SYM = 0x60,
  RELOC_COMPLEX_PCREL = 0x70,
  RELOC_SELECTOR = 0x90,
  RELOC_SYM_SELECTOR = 0xA0,
  RELOC_BITS_PSECT = 0xD0,
  RELOC_BITS_SYM = 0xE0,
  RELOC_BITS_COMPLEX = 0xF0,
};
bool reloc_is_complex(uint8_t type);     // kinds 0x3, 0x7 and 0xF carry an expression
unsigned reloc_field_bytes(uint8_t type);  // bytes the field covers; 0 when invalid
uint32_t reloc_field_mask(uint8_t type);

// Operators of complex expressions (postfix; the left operand is the top of the stack).
enum expr_op : uint8_t {
  EXPR_END = 0,
  EXPR_LOW = 1,
  EXPR_HIGH = 2,
  EXPR_CONST = 3,
  EXPR_ADD = 4,
  EXPR_SUB = 5,
  EXPR_MUL = 6,
  EXPR_DIV = 7,
  EXPR_SHL = 8,
  EXPR_SHR = 9,
  EXPR_AND = 10,
  EXPR_OR = 11,
  EXPR_XOR = 12,
  EXPR_NOT = 13,
  EXPR_NEG = 14,
  EXPR_BITFIELD = 15,
  EXPR_PSECT = 16,
  EXPR_MOD = 17,
  EXPR_RANGE = 18,
  EXPR_RANGE_NAME = 19,
  EXPR_DEFINED = 20,
  EXPR_PACK = 21,
  EXPR_ASR = 22,
  EXPR_ABS = 23,
  EXPR_SYM = 32,
  EXPR_PCREL_PSECT = 80,
  EXPR_PCREL_SYM = 96,
  EXPR_SELECTOR = 144,
  EXPR_SYM_SELECTOR = 160,
};
enum expr_operand_kind { EXPR_NO_OPERAND, EXPR_U32_OPERAND, EXPR_NAME_OPERAND };
struct expr_op_info {
  uint8_t op;
  const char *name;          // as the dumper shows it
  expr_operand_kind operand;
  int pops;                  // entries taken from the stack
  int pushes;                // entries put back
};
const expr_op_info *find_expr_op(uint8_t op);  // null for an unknown operator

// Field order of multi-byte fields. The defaults are the little-endian maps.
struct byte_order_map {
  uint8_t m4[4] = {0, 1, 2, 3};
  uint8_t m2[2] = {0, 1};
  bool operator==(const byte_order_map &) const = default;
};
uint16_t get_u16(const uint8_t *p, const byte_order_map &map);
uint32_t get_u24(const uint8_t *p, const byte_order_map &map);
uint32_t get_u32(const uint8_t *p, const byte_order_map &map);
void put_u16(uint8_t *p, uint16_t v, const byte_order_map &map);
void put_u24(uint8_t *p, uint32_t v, const byte_order_map &map);
void put_u32(uint8_t *p, uint32_t v, const byte_order_map &map);

struct object_record {
  uint8_t type = 0;
  std::vector<uint8_t> data;
};

// Reads one record. READ_EOF: the stream ended cleanly before a header. Failures are
// reported: a short header 505, a type outside 1..23 380 (the data are read all the same,
// so the caller may skip the record), a length of 510 or more 506, short data 1044.
enum read_status { READ_OK, READ_EOF, READ_BAD_TYPE, READ_FAILED };
read_status read_record(FILE *f, object_record &r);
// Header and data; false when the data are too long or the write fails.
bool write_record(FILE *f, const object_record &r);

// Reads fields one after another from a record's data. A read past the end (or a name
// without its NUL) gives zeros or an empty name and sets `bad`.
struct field_reader {
  const std::vector<uint8_t> &data;
  byte_order_map map;
  size_t pos = 0;
  bool bad = false;
  field_reader(const std::vector<uint8_t> &d, const byte_order_map &m) : data(d), map(m) {}
  size_t left() const { return pos < data.size() ? data.size() - pos : 0; }
  bool more() const { return left() > 0; }
  uint8_t u8();
  uint16_t u16();
  uint32_t u24();
  uint32_t u32();
  std::string name();
  std::vector<uint8_t> bytes(size_t n);
  std::vector<uint8_t> rest();
  std::vector<uint8_t> expr();  // a complex expression with its end operator
};

// Appends fields to a record's data.
struct field_writer {
  std::vector<uint8_t> data;
  byte_order_map map;
  explicit field_writer(const byte_order_map &m) : map(m) {}
  void u8(uint8_t v) { data.push_back(v); }
  void u16(uint16_t v);
  void u24(uint32_t v);
  void u32(uint32_t v);
  void name(const std::string &s);
  void bytes(const std::vector<uint8_t> &b) { data.insert(data.end(), b.begin(), b.end()); }
};

// Length of the complex expression at p (its end operator included), reading at most
// avail bytes; 0 when it is malformed (an unknown operator or no end).
size_t expr_length(const uint8_t *p, size_t avail);
// The expression as text: "psect text, const 0x7FF, and".
std::string expr_text(const std::vector<uint8_t> &expr, const byte_order_map &map);

// Builds complex expressions.
struct expr_builder {
  field_writer w;
  explicit expr_builder(const byte_order_map &m) : w(m) {}
  void op(uint8_t o) { w.u8(o); }
  void constant(uint32_t v) { w.u8(EXPR_CONST), w.u32(v); }
  void named(uint8_t o, const std::string &name) { w.u8(o), w.name(name); }
  std::vector<uint8_t> finish() { w.u8(EXPR_END); return std::move(w.data); }
};

// One structure per record type.
struct obj_text {
  uint32_t offset = 0;
  std::string psect;
  std::vector<uint8_t> bytes;
};
struct obj_psect {
  uint16_t flags = 0;
  std::string name;
};
struct obj_reloc_entry {
  uint16_t offset = 0;
  uint8_t type = 0;
  std::string name;           // simple entries
  std::vector<uint8_t> expr;  // complex entries, with the end operator
};
struct obj_reloc {
  std::vector<obj_reloc_entry> entries;
};
struct obj_sym_entry {
  uint32_t value = 0;
  uint16_t flags = 0;
  std::string psect;
  std::string name;
};
struct obj_sym {
  std::vector<obj_sym_entry> entries;
};
struct obj_start {  // START and SEGSTART
  uint32_t address = 0;
  std::string psect;
};
struct obj_end {
  uint16_t value = 0;
};
struct obj_ident {
  byte_order_map map;
  std::string machine;
  bool has_version = true;
  uint8_t major = 3, minor = 10;
};
struct obj_xpsect {
  uint32_t max_size = 0;
  uint16_t boundary = 0;
  uint16_t selector = 0;
  uint8_t space = 0;
  uint8_t delta = 1;
  uint8_t spare = 0;
  uint8_t attribute = 0;
  std::string name;
  std::string cls;
  bool has_parent = false;  // the parent field is present (it may be empty)
  std::string parent;
};
struct obj_segment {
  uint32_t length = 0, load = 0;
  uint16_t selector = 0, zero = 0;
  uint32_t link = 0;
  std::string name;
};
struct obj_xsym_entry {
  uint32_t value = 0;
  uint16_t flags = 0, selector = 0;
  std::string psect, name;
};
struct obj_xsym {
  std::vector<obj_xsym_entry> entries;
};
struct obj_signat_entry {
  uint16_t signature = 0;
  std::string name;
};
struct obj_signat {
  std::vector<obj_signat_entry> entries;
};
// FNINFO kinds.
enum : uint8_t {
  FN_CALLS = 1,
  FN_ARG_CALLS = 2,
  FN_INDIRECT = 3,
  FN_ADDRESS_TAKEN = 4,
  FN_SIZES = 5,
  FN_ROOT = 6,
  FN_ARG_INDIRECT = 7,
  FN_GROUP_REACHES = 8,
  FN_ROOT_OF = 9,
};
struct obj_fninfo_entry {
  uint8_t kind = 0;
  std::string name1, name2;  // as the kind has them
  uint32_t n1 = 0, n2 = 0;   // groups (kinds 3, 7, 8) or sizes (kind 5)
};
struct obj_fninfo {
  std::vector<obj_fninfo_entry> entries;
};
struct obj_fnconf {
  std::string psect, local_prefix, arg_prefix;
  bool has_depth = false;
  uint16_t depth = 0;
};
struct obj_psectlim {
  uint32_t limit = 0;
  std::vector<uint8_t> spare = std::vector<uint8_t>(12);
  std::string psect;
};
struct obj_listreloc {
  std::string list_side, listing;
};
struct obj_condexpr {
  std::vector<uint8_t> text;
};
struct obj_listfixup {
  std::vector<uint8_t> field = std::vector<uint8_t>(4);
  uint8_t offset = 0, type = 0, digits = 0;
  std::vector<uint8_t> expr;
};
struct obj_modcond {
  std::vector<uint8_t> expr;
};
struct obj_resrange_entry {
  uint8_t space = 0;
  uint32_t address = 0, size = 0;
};
struct obj_resrange {
  std::vector<obj_resrange_entry> entries;
};
struct obj_spacelimit {
  uint8_t space = 0;
  uint32_t limit = 0;
};
struct obj_fngroup {
  uint16_t group = 0;
  std::vector<std::string> names;
};
struct obj_psectbound {
  uint16_t flags = 0;
  uint32_t low = 0, high = 0;
  std::vector<uint8_t> gap;  // bytes between the fixed part and the names, if any
  std::string psect, second;
};

using obj_any = std::variant<std::monostate, obj_text, obj_psect, obj_reloc, obj_sym, obj_start, obj_end, obj_ident,
                             obj_xpsect, obj_segment, obj_xsym, obj_signat, obj_fninfo, obj_fnconf, obj_psectlim,
                             obj_listreloc, obj_condexpr, obj_listfixup, obj_modcond, obj_resrange, obj_spacelimit,
                             obj_fngroup, obj_psectbound>;

// A record of any type as its structure (START and SEGSTART share obj_start, so the type
// goes with it). decode_record gives false for data that do not hold what the type
// needs, or hold more; encode_record turns the structure back into the same bytes.
struct obj_decoded {
  uint8_t type = 0;
  obj_any body;
};
bool decode_record(const object_record &r, const byte_order_map &map, obj_decoded &out);
object_record encode_record(const obj_decoded &d, const byte_order_map &map);

// The byte-order maps and version that an IDENT record declares; false when the record
// is too short to hold the maps.
bool ident_maps(const object_record &r, byte_order_map &map);

// Collects entries of one record type into records of at most 509 data bytes: a new
// record starts when the next entry does not fit. Used for SYM, SIGNAT, FNINFO, RESRANGE.
struct record_packer {
  uint8_t type;
  std::vector<object_record> records;
  explicit record_packer(uint8_t t) : type(t) {}
  void add(const std::vector<uint8_t> &entry);
};
std::vector<uint8_t> encode_sym_entry(const obj_sym_entry &e, const byte_order_map &map);
std::vector<uint8_t> encode_reloc_entry(const obj_reloc_entry &e, const byte_order_map &map);
std::vector<uint8_t> encode_signat_entry(const obj_signat_entry &e, const byte_order_map &map);
std::vector<uint8_t> encode_fninfo_entry(const obj_fninfo_entry &e, const byte_order_map &map);
std::vector<uint8_t> encode_resrange_entry(const obj_resrange_entry &e, const byte_order_map &map);

// A whole module as records, read up to and including its END record, with the maps of
// its IDENT (little-endian until one is met). False when reading failed (reported) or the
// stream ended before END.
struct object_module {
  byte_order_map map;
  std::vector<object_record> records;
};
bool read_module(FILE *f, object_module &m);
bool write_module(FILE *f, const object_module &m);
