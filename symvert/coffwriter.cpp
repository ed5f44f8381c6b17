// The writer that the default debug file (Nelvora COFF) and plain COFF share: sections
// from the model's segments and data blocks, a walk over the .sdb scopes that writes
// variables, functions, blocks, tags and source-file marks, labels for the model symbols
// that the walk did not write, line numbers per text section, then the symbol table, the
// string table and the headers. The flavour says where plain COFF differs.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "alert.h"
#include "codecs.h"
#include "coff.h"
#include "machines.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// Storage-class codes for the class byte of a primary entry.
enum : uint8_t {
  C_AUTO = 1, C_EXT = 2, C_STAT = 3, C_REG = 4, C_EXTDEF = 5, C_LABEL = 6, C_MOS = 8, C_ARG = 9, C_STRTAG = 10,
  C_FIELD = 18, C_BLOCK = 100, C_FCN = 101, C_EOS = 102, C_FILE = 103, C_EOF = 107,
};
// Basic type codes. They also index f_.sizes, so f_.sizes[T_FLOAT] is the flavour's float size. A
// word of 0 means no basic type matched.
constexpr uint32_t T_VOID = 1, T_CHAR = 2, T_SHORT = 3, T_INT = 4, T_LONG = 5, T_FLOAT = 6, T_DOUBLE = 7,
                  T_STRUCT = 8, T_UCHAR = 12, T_USHORT = 13, T_UINT = 14, T_ULONG = 15, T_SLONG = 17,
                  T_USLONG = 18;
// Derivation codes that add_derivation inserts just above the basic type bits.
enum : uint32_t { D_PTR = 1, D_FCN = 2, D_ARY = 3 };

// One symbol-table entry. An auxiliary entry is an entry of its own: its 20 bytes, and
// the structure whose tag index goes at 0 once all tags are written.
struct entry {
  std::string name;
  uint32_t value = 0;
  // Negative values (-1, -2) are stored as their low 16 bits by serialize_symbols.
  int32_t section = 0;
  uint32_t type = 0;
  uint8_t sclass = 0;
  uint8_t numaux = 0;
  // Auxiliary entries skip the name, value and type fields in serialize_symbols; their bytes are
  // copied as they are.
  bool aux = false;
  uint8_t bytes[20] = {};
  // When set on an auxiliary entry, serialize_symbols stores the tag entry's index in bytes 0..3.
  // This lets a reference be written before its tag.
  const sdb_scope *tag_of = nullptr;
};

// A type word and what its auxiliary entry carries.
struct type_word {
  uint32_t word = 0;
  bool has_aux = false;
  const sdb_scope *tag = nullptr;
  // The structure size, or for an array the element size times every dimension.
  uint32_t size = 0;
  // Outermost dimension first; only the four outermost are kept.
  uint32_t dims[4] = {};
  int ndims = 0;
  uint32_t element_size = 0;  // of the type as an array element (arrays: the innermost)
};

struct section_info {
  std::string name;
  uint32_t paddr = 0, vaddr = 0, size = 0, scnptr = 0, lnnoptr = 0, flags = 0;
  // Kept wider than the 16-bit header field so that an overflow can be reported before the value
  // is clamped.
  uint64_t nlnno = 0;
  // Non-null only for the text sections built from data blocks.
  const data_block *block = nullptr;
};

struct function_info {
  sdb_scope *item = nullptr;
  sdb_scope *body = nullptr;
  location start;
  // Index of the function's own symbol entry, used as the function field of its line-number
  // entries.
  uint32_t symbol_index = 0;
  int first_line = 0, last_line = 0;
  std::string source;  // the source file name of the body
  std::string module;  // the module (object) path that holds it
  // Filled by line_lists, which runs after the walk.
  std::vector<const sym_line *> lines;
};

// Bit variables that share one bit address are merged into one of these.
struct bit_variable {
  std::string name;
  sdb_scope *item = nullptr;
};

class coff_writer {
 public:
  coff_writer(const coff_flavour &f, const char *name) : f_(f), out_name_(name) {}
  bool write(FILE *out);

 private:
  // figures
  bool is_code_number(int n) const;
  // Segment k counts as code when the segment numbered by its space field is code.
  bool is_code_segment(int k) const;
  int section_of(const location &where) const;
  uint32_t add_derivation(uint32_t word, uint32_t d) const;
  uint32_t basic_word(uint64_t arith, uint64_t size) const;
  uint32_t float_size() const { return f_.sizes[T_FLOAT]; }
  uint32_t double_size() const { return f_.sizes[T_DOUBLE]; }
  type_word type_of(const type_record *t) const;
  type_word type_at(const type_record &t, size_t count) const;
  std::string written_name(const std::string &name) const;

  // entries
  uint32_t add(const std::string &name, uint32_t value, int32_t section, uint32_t type, uint8_t sclass, int numaux);
  entry &aux_of(uint32_t index) { return entries_[index + 1]; }
  uint32_t add_typed(const std::string &name, uint32_t value, int32_t section, const type_word &tw, uint8_t sclass);
  void ensure_tags(const type_record *t);
  void write_tag(const sdb_scope *node);
  void set_aux16(uint32_t aux_index, int at, uint64_t value, const char *what);
  void set_aux32(uint32_t aux_index, int at, uint32_t value) { write_u32(entries_[aux_index].bytes + at, value); }

  // the walk
  void walk(sdb_scope *scope, sdb_scope *module, const function_info *function);
  void variable(sdb_scope *item, sdb_scope *scope, bool local);
  void block(sdb_scope *body, sdb_scope *module, const function_info *function);
  void function(sdb_scope *body, sdb_scope *module);
  void file_mark(const std::string &name);
  void end_file();
  bool entry_address(sdb_scope *item, uint32_t &address);
  void mark_written(const std::string &name);
  void bit_groups();
  void labels();
  void line_lists();
  sym_file *source_file(const function_info &fn) const;
  uint32_t ef_value(const function_info &fn) const;

  // output
  uint32_t string_offset(const std::string &s);
  void put_name(uint8_t *field, const std::string &name, bool long_names);
  void line_numbers();
  bool check16(uint64_t value, const char *what);
  void serialize_symbols();

  const coff_flavour &f_;
  const char *out_name_;
  std::vector<section_info> sections_;
  // The text sections are the last block_count_ entries of sections_, one per model block, in
  // block order.
  size_t block_count_ = 0;
  std::vector<entry> entries_;
  // Structure scope to the index of its C_STRTAG entry. It also keeps a tag from being written
  // twice.
  std::unordered_map<const sdb_scope *, uint32_t> tag_index_;
  std::vector<function_info> functions_;
  // Ordered by bit address, so bit_groups meets the bits in ascending order and can group them by
  // byte.
  std::map<uint32_t, bit_variable> bits_;
  // Model symbols already written by the walk or bit_groups; labels() skips them.
  std::unordered_set<const sym_symbol *> written_;
  std::unordered_map<std::string, uint32_t> file_entry_;  // file name -> its .file entry
  std::string open_file_;
  bool file_open_ = false;
  // Shared by write_tag and bit_groups so that the ".uN" names never repeat.
  int unnamed_tags_ = 0;
  // Cleared by check16. write() then refuses to emit the file, but it still finishes building so
  // that every overflow gets reported.
  bool ok_ = true;

  std::vector<uint8_t> image_;  // the file as it is built
  std::vector<std::string> strings_;
  std::unordered_map<std::string, uint32_t> string_offsets_;
  // The string table begins with its own 4-byte size field, so the first string sits at offset 4.
  uint32_t string_size_ = 4;
};

// ---- figures ----

bool coff_writer::is_code_number(int n) const {
  sym_segment *s = segment_at(n);
  if (!s) return false;
  for (const std::string &c : run.code_classes)
    if (strcasecmp(c.c_str(), s->name.c_str()) == 0) return true;
  return false;
}

bool coff_writer::is_code_segment(int k) const {
  sym_segment *s = segment_at(k);
  return s && is_code_number(static_cast<int>(s->space));
}

// Returns a 1-based section number. Code addresses are scaled to bytes and matched against the
// data blocks. Example: with ABS, two data segments and three blocks, sections_.size() is 6 and
// block_count_ is 3, so block 1 maps to 6 - 3 + 1 + 1 = 5.
int coff_writer::section_of(const location &where) const {
  int add_abs = f_.plain ? 0 : 1;
  int n = static_cast<int>(where.space);
  if (is_code_number(n)) {
    uint64_t byte = uint64_t(where.value) * f_.code_unit;
    for (size_t i = 0; i < model.blocks.size(); i++) {
      const data_block &b = *model.blocks[i];
      if (b.address <= byte && byte < uint64_t(b.address) + b.length())
        return static_cast<int>(sections_.size() - block_count_ + i + 1);
    }
    // No block covers the address: the space number itself, shifted past ABS, is returned.
    return n + add_abs;
  }
  // A data address counts its segment's position minus the code segments up to it. Example:
  // segments code, data, data with k = 3 give 3 - 1 + 1 = 3 in the default flavour (ABS 1, data 2,
  // data 3).
  int k = segment_index_of(where.value, where.space, f_.data_unit);
  int code = 0;
  for (int i = 1; i <= k && i <= static_cast<int>(model.segments.size()); i++) code += is_code_segment(i);
  return k - code + add_abs;
}

// The basic type stays in the low 4 bits (plain) or 5 bits (default). Earlier derivations shift up
// one group so that the newest sits next to the basic type. Example, plain: T_CHAR with D_PTR
// gives 0x12; adding D_ARY gives ((1<<2|3)<<4)|2 = 0x72. Plain words are cut to 16 bits.
uint32_t coff_writer::add_derivation(uint32_t word, uint32_t d) const {
  unsigned base = f_.plain ? 4 : 5, group = f_.plain ? 2 : 3;
  uint32_t basic = word & ((1u << base) - 1);
  return (((word >> base) << group | d) << base | basic) & (f_.plain ? 0xFFFF : 0xFFFFFFFF);
}

// Sizes with no matching type give 0. Only the default flavour has 3-byte integers
// (T_SLONG/T_USLONG) and maps 2 bytes to int; plain maps 2 bytes to short. Any float size other
// than float_size() becomes double.
uint32_t coff_writer::basic_word(uint64_t arith, uint64_t size) const {
  switch (arith) {
    case ARITH_VOID: return T_VOID;
    case ARITH_SIGNED:
      if (f_.plain) return size == 1 ? T_CHAR : size == 2 ? T_SHORT : size == 4 ? T_LONG : 0;
      return size == 1 ? T_CHAR : size == 2 ? T_INT : size == 3 ? T_SLONG : size == 4 ? T_LONG : 0;
    case ARITH_UNSIGNED:
      if (f_.plain) return size == 1 ? T_UCHAR : size == 2 ? T_USHORT : size == 4 ? T_ULONG : 0;
      return size == 1 ? T_UCHAR : size == 2 ? T_UINT : size == 3 ? T_USLONG : size == 4 ? T_ULONG : 0;
    case ARITH_FLOAT: return size == float_size() ? T_FLOAT : T_DOUBLE;
    default: return 0;
  }
}

// Works from the outermost element t[count-1] inward by recursion down to t[0], the innermost
// basic or structure element. An empty record gives a zero word.
type_word coff_writer::type_at(const type_record &t, size_t count) const {
  type_word tw;
  if (!count) return tw;
  const type_element &e = t[count - 1];
  switch (e.kind) {
    case TE_BASIC:
      tw.word = basic_word(e.a, e.b);
      tw.element_size = f_.sizes[tw.word];
      return tw;
    case TE_POINTER:
    case TE_FUNCTION:
      tw = type_at(t, count - 1);
      tw.word = add_derivation(tw.word, e.kind == TE_POINTER ? D_PTR : D_FCN);
      // Functions carry no element size; pointers take the flavour's pointer size.
      tw.element_size = e.kind == TE_POINTER ? f_.pointer_size : 0;
      return tw;
    // A signed enumeration becomes short/int when 1 byte wide and long otherwise. Any other
    // enumeration, including one without a node, becomes T_CHAR.
    case TE_ENUM: {
      const sdb_scope *node = e.node;
      bool is_signed = node && node->enum_class == ARITH_SIGNED;
      uint32_t size = node ? node->size : 1;
      if (is_signed) tw.word = size == 1 ? (f_.plain ? T_SHORT : T_INT) : T_LONG;
      else tw.word = T_CHAR;
      tw.element_size = f_.sizes[tw.word];
      return tw;
    }
    case TE_STRUCT:
      tw.word = T_STRUCT;
      tw.has_aux = true;
      tw.tag = e.node;
      tw.size = e.node ? e.node->size : 0;
      tw.element_size = tw.size;
      return tw;
    // element_size is not reset here, so it stays that of the innermost element. Example: dims 3
    // outer and 5 inner of a 2-byte int give dims {3,5} and size 2*3*5 = 30.
    case TE_ARRAY: {
      tw = type_at(t, count - 1);
      tw.word = add_derivation(tw.word, D_ARY);
      tw.has_aux = true;
      for (int i = 3; i > 0; i--) tw.dims[i] = tw.dims[i - 1];
      tw.dims[0] = static_cast<uint32_t>(e.a);
      tw.ndims = std::min(tw.ndims + 1, 4);
      uint64_t product = tw.element_size;
      for (int i = 0; i < tw.ndims; i++) product *= tw.dims[i];
      tw.size = static_cast<uint32_t>(product);
      return tw;
    }
    // Qualifiers leave no trace in the type word.
    case TE_QUALIFIED: return type_at(t, count - 1);
    default: return tw;
  }
}

type_word coff_writer::type_of(const type_record *t) const { return t ? type_at(*t, t->size()) : type_word(); }

std::string coff_writer::written_name(const std::string &name) const {
  // Removes one leading underscore only when run.strip_underscore is set.
  return run.strip_underscore && !name.empty() && name[0] == '_' ? name.substr(1) : name;
}

// ---- entries ----

uint32_t coff_writer::add(const std::string &name, uint32_t value, int32_t section, uint32_t type, uint8_t sclass,
                          int numaux) {
  // Every entry, auxiliary ones included, takes one table slot, so this vector index is the
  // symbol-table index. The auxiliary entries follow directly with zeroed bytes.
  uint32_t index = static_cast<uint32_t>(entries_.size());
  entry e;
  e.name = name;
  e.value = value;
  e.section = section;
  e.type = type;
  e.sclass = sclass;
  e.numaux = static_cast<uint8_t>(numaux);
  entries_.push_back(e);
  for (int i = 0; i < numaux; i++) {
    entry a;
    a.aux = true;
    entries_.push_back(a);
  }
  return index;
}

void coff_writer::set_aux16(uint32_t aux_index, int at, uint64_t value, const char *what) {
  // A value over 16 bits leaves the field zero and fails the whole write through check16.
  if (!check16(value, what)) return;
  write_u16(entries_[aux_index].bytes + at, static_cast<uint32_t>(value));
}

uint32_t coff_writer::add_typed(const std::string &name, uint32_t value, int32_t section, const type_word &tw,
                                uint8_t sclass) {
  // Auxiliary layout: tag index at 0 (resolved later through tag_of), size at 6, up to four 16-bit
  // dimensions from 8.
  uint32_t index = add(name, value, section, tw.word, sclass, tw.has_aux ? 1 : 0);
  if (!tw.has_aux) return index;
  entries_[index + 1].tag_of = tw.tag;
  set_aux16(index + 1, 6, tw.size, "size");
  for (int i = 0; i < tw.ndims; i++) set_aux16(index + 1, 8 + 2 * i, tw.dims[i], "array dimension");
  return index;
}

// Looks only at the innermost element, so pointers to and arrays of a structure also get its tag
// written. The tag is written before the entry that uses it.
void coff_writer::ensure_tags(const type_record *t) {
  if (!t || t->empty()) return;
  const type_element &inner = (*t)[0];
  if (inner.kind == TE_STRUCT && inner.node && !tag_index_.count(inner.node)) write_tag(inner.node);
}

void coff_writer::write_tag(const sdb_scope *node) {
  // Plain COFF puts tags and members in section -2; the default file uses 0.
  int32_t debug_section = f_.plain ? -2 : 0;
  std::string name = node->tag.empty() ? ".u" + std::to_string(unnamed_tags_++) : node->tag;
  uint32_t tag = add(name, 0, debug_section, 0, C_STRTAG, 1);
  // Recorded before the members are handled, so a structure that refers to itself through a member
  // does not write its tag again.
  tag_index_[node] = tag;
  set_aux16(tag + 1, 6, node->size, "structure size");
  for (const sdb_member &m : node->members) {
    if (m.bits1) {  // a bit-field: its width and its bit offset within the byte
      // Value is the bit offset from the structure start. Example: byte offset 2 with bits2 = 3
      // gives 19.
      uint32_t index = add(m.name, m.offset * 8 + static_cast<uint32_t>(m.bits2), debug_section, T_UCHAR, C_FIELD, 1);
      set_aux16(index + 1, 6, static_cast<uint32_t>(m.bits1), "bit-field width");
    } else {
      add_typed(m.name, m.offset, debug_section, type_of(m.type.get()), C_MOS);
    }
  }
  uint32_t eos = add(".eos", 0, 0, 0, C_EOS, 1);
  entries_[eos + 1].tag_of = node;
  set_aux16(eos + 1, 6, node->size, "structure size");
  // Links the tag to its closing entry by storing eos + 1 at byte 12 of the tag's auxiliary entry.
  set_aux32(tag + 1, 12, eos + 1);
  // Member tags come after this structure's .eos, so they never fall inside its member list.
  for (const sdb_member &m : node->members) ensure_tags(m.type.get());
}

// ---- the walk ----

void coff_writer::mark_written(const std::string &name) {
  // Only a name that symvert_find_symbol resolves is recorded; other names can still show up again
  // in labels().
  if (sym_symbol *s = symvert_find_symbol(name)) written_.insert(s);
}

// On ROM width 12 a function is entered through its "entry_" symbol.
bool coff_writer::entry_address(sdb_scope *item, uint32_t &address) {
  // Any other flavour, ROM width or non-function leaves the address unchanged.
  if (f_.plain || f_.rom_width != 12 || !item->type || !is_function_type(*item->type)) return false;
  sym_symbol *s = symvert_find_symbol("entry_" + item->name);
  if (!s) return false;
  address = s->value;
  return true;
}

bool is_bit_type(const type_record *t) { return t && !t->empty() && (*t)[0].kind == TE_BASIC && (*t)[0].a == ARITH_BIT; }

void coff_writer::variable(sdb_scope *item, sdb_scope *scope, bool local) {
  location where;
  // An item whose location cannot be resolved writes nothing.
  if (!call_location_resolver(item, scope, where)) return;
  uint32_t address;
  if (entry_address(item, address)) where.value = address;
  // In the default file, bit variables are only collected here; bit_groups writes them later as
  // structures.
  if (!f_.plain && is_bit_type(item->type.get())) {
    auto found = bits_.find(where.value);
    if (found == bits_.end()) {
      bits_[where.value] = {item->name, item};
    } else if (found->second.name != item->name && found->second.item->name != item->name) {
      found->second.name = item->name + "/" + written_name(found->second.name);
      found->second.item = item;
    }
    return;
  }
  ensure_tags(item->type.get());
  type_word tw = type_of(item->type.get());
  bool function = item->type && is_function_type(*item->type);
  bool shrink = local || function;
  // A local or function declared double whose size equals the float size is written as float, but
  // only when the two sizes differ.
  if (shrink && tw.word == T_DOUBLE && item->size == float_size() && float_size() != double_size()) tw.word = T_FLOAT;
  uint8_t sclass;
  int32_t section = section_of(where);
  switch (item->kind) {
    case SDB_STATIC: sclass = C_STAT; break;
    case SDB_EXTERN:
      // Extern data with no size is a C_EXTDEF reference; functions count as defined only in the
      // default flavour.
      sclass = item->size != 0 || (function && !f_.plain) ? C_EXT : C_EXTDEF;
      break;
    case SDB_REG: sclass = C_REG; break;
    case SDB_PARAM: sclass = f_.plain ? C_ARG : C_STAT; break;
    default: sclass = f_.plain ? C_AUTO : C_STAT; break;
  }
  // Plain COFF writes locals with section -1 rather than an address section.
  if (f_.plain && local) section = -1;
  add_typed(written_name(item->name), where.value, section, tw, sclass);
  // Uses the unstripped name, the one the model's symbols carry.
  mark_written(item->name);
}

// The function blocks of a scope, by their function item: such an item is written with
// its body, not where its declaration stands.
bool has_body(const sdb_scope *scope, const sdb_scope *item) {
  // Linear scan of the scope for each declaration, so large scopes cost quadratic time.
  for (const sdb_scope *s : scope->items)
    if (s->kind == SDB_FUNC && s->function_item == item) return true;
  return false;
}

void coff_writer::walk(sdb_scope *scope, sdb_scope *module, const function_info *function) {
  // Entries follow the order of the scope's items, so a filename item opens its .file mark exactly
  // where it stands.
  for (sdb_scope *item : scope->items) {
    switch (item->kind) {
      case SDB_EXTERN:
      case SDB_STATIC:
        if (!has_body(scope, item)) variable(item, scope, false);
        break;
      case SDB_AUTO:
      case SDB_REG: variable(item, scope, true); break;
      case SDB_BLOCK: block(item, module, function); break;
      case SDB_FUNC: this->function(item, module); break;
      case SDB_FILENAME: file_mark(item->name); break;
      default: break;
    }
  }
}

void coff_writer::block(sdb_scope *body, sdb_scope *module, const function_info *function) {
  // Without a function the block's .bb/.eb carry 0 and the section of a default location.
  location start = function ? function->start : location();
  uint32_t value = function ? start.value : 0;
  int32_t section = section_of(start);
  uint32_t bb = add(".bb", value, section, 0, C_BLOCK, 1);
  // A missing first line falls back to the scope's own line; the end line falls back the same way.
  set_aux16(bb + 1, 4, static_cast<uint32_t>(body->first_line ? body->first_line : body->line), "line number");
  walk(body, module, function);
  uint32_t eb = add(".eb", value, section, 0, C_BLOCK, 1);
  int last = body->end_line ? body->end_line : (body->first_line ? body->first_line : body->line);
  set_aux16(eb + 1, 4, static_cast<uint32_t>(last), "line number");
  // Links .bb to its closing .eb through byte 12 of the .bb auxiliary entry.
  set_aux32(bb + 1, 12, eb + 1);
}

// Writes, in order: the function symbol, .bf, an optional ___FP register entry, the parameters,
// the body block, then .ef.
void coff_writer::function(sdb_scope *body, sdb_scope *module) {
  sdb_scope *item = body->function_item;
  function_info fn;
  fn.item = item;
  fn.body = body;
  fn.first_line = body->first_line ? body->first_line : body->line;
  fn.last_line = body->end_line ? body->end_line : fn.first_line;
  fn.source = body->file;
  fn.module = module ? module->name : "";
  sdb_scope *scope = body->parent;
  // Without an item or a resolved location, the start stays default and the function is left out
  // of functions_, so it gets no line numbers.
  bool resolved = item && call_location_resolver(item, scope, fn.start);
  if (resolved) {
    uint32_t address;
    if (entry_address(item, address)) fn.start.value = address;
    size_t before = entries_.size();
    variable(item, scope, false);
    // variable() appends at the end, so the entry count taken before it is the function symbol's
    // index.
    fn.symbol_index = static_cast<uint32_t>(before);
  }
  int32_t section = section_of(fn.start);
  uint32_t bf = add(".bf", fn.start.value, section, 0, C_FCN, 1);
  set_aux16(bf + 1, 4, static_cast<uint32_t>(fn.first_line), "line number");
  if (f_.plain && f_.row && f_.row->magic == 0x3612) add("___FP", 15, -1, T_INT, C_REG, 0);
  for (sdb_scope *p : body->items)
    if (p->kind == SDB_PARAM) variable(p, body, true);
  block(body, module, &fn);
  if (resolved) functions_.push_back(fn);
  function_info &kept = resolved ? functions_.back() : fn;
  // In plain COFF this reads the source file's lines, which line_lists has not touched yet.
  uint32_t ef_address = ef_value(kept);
  uint32_t ef = add(".ef", ef_address, section, 0, C_FCN, 1);
  set_aux16(ef + 1, 4, static_cast<uint32_t>(fn.last_line), "line number");
  // Links .bf to its .ef, the same way blocks link .bb and .eb.
  set_aux32(bf + 1, 12, ef + 1);
}

// In the default file, the address is one before the "__end_of" symbol, or the start when that
// symbol is missing.
uint32_t coff_writer::ef_value(const function_info &fn) const {
  if (!f_.plain) {
    if (fn.item)
      if (sym_symbol *end = symvert_find_symbol("__end_of" + fn.item->name)) return end->value - 1;
    return fn.start.value;
  }
  uint32_t fallback = fn.start.value + f_.code_unit;
  sym_file *file = source_file(fn);
  if (!file) return fallback;
  for (const sym_line *l : file->lines) {
    if (l->line < static_cast<uint32_t>(fn.last_line)) continue;
    uint32_t address = l->line == static_cast<uint32_t>(fn.last_line) ? l->address : l->address - f_.code_unit;
    return address < fn.start.value ? fallback : address;
  }
  return fallback;
}

std::string with_backslashes(std::string s) {
  std::replace(s.begin(), s.end(), '/', '\\');
  return s;
}

void coff_writer::file_mark(const std::string &name) {
  // In the default file, a .file with nothing written after it is removed together with its
  // auxiliary entry and its file_entry_ mappings. Otherwise the open file is closed with .eof.
  if (!f_.plain) {
    size_t n = entries_.size();
    if (file_open_ && n >= 2 && entries_[n - 2].sclass == C_FILE && !entries_[n - 2].aux) {
      entries_.resize(n - 2);  // nothing was written for the file: its mark goes
      for (auto it = file_entry_.begin(); it != file_entry_.end();)
        it = it->second == n - 2 ? file_entry_.erase(it) : std::next(it);
    } else {
      end_file();
    }
  }
  uint32_t index = add(".file", 0, -2, 0, C_FILE, 1);
  std::string shown = name;
  // The default file, and the plain row with magic 0x3612, show the pathspec-applied name with
  // backslashes.
  if (!f_.plain || (f_.row && f_.row->magic == 0x3612)) shown = with_backslashes(apply_pathspec(name));
  // Plain COFF keeps the name in the auxiliary bytes; a name over 8 bytes goes to the string
  // table. The default file stores a string offset at byte 0.
  if (f_.plain)
    put_name(entries_[index + 1].bytes, shown, true);
  else
    set_aux32(index + 1, 0, string_offset(shown));
  // Keyed by the unchanged name; line_numbers looks up the source file entry with it.
  file_entry_[name] = index;
  open_file_ = name;
  file_open_ = true;
}

void coff_writer::end_file() {
  if (file_open_ && !f_.plain) add(".eof", 0, 0, 0, C_EOF, 0);
}

// For each byte that holds bit variables, writes a ".uN" structure of one-bit C_FIELD members and
// "-" fillers for gaps, then .eos, then a T_STRUCT C_EXT variable in section 1. Example, data_unit
// 1: bits 17 and 20 fall in byte 2 at positions 1 and 4, giving filler width 1, member, filler
// width 2, member.
void coff_writer::bit_groups() {
  uint32_t bits_per_byte = 8 * f_.data_unit;
  std::string prefix = run.strip_underscore ? "" : "_";
  bool open = false;
  uint32_t byte = 0, next_free = 0, tag = 0;
  int groups = 0;
  // Reads byte and tag by reference, so it must run before a new group overwrites them.
  auto close = [&]() {
    uint32_t eos = add(".eos", 0, -1, 0, C_EOS, 1);
    set_aux32(eos + 1, 0, tag);
    set_aux16(eos + 1, 6, f_.data_unit, "size");
    set_aux32(tag + 1, 12, eos + 1);
    // Byte 0 is never looked up, so it always takes the numbered "bitvars" name.
    sym_symbol *named = byte ? symvert_find_symbol_at(byte) : nullptr;
    std::string name = named ? prefix + named->name + "bits" : prefix + "bitvars" + std::to_string(groups);
    uint32_t var = add(name, byte, 1, T_STRUCT, C_EXT, 1);
    set_aux32(var + 1, 0, tag);
    set_aux16(var + 1, 6, f_.data_unit, "size");
  };
  for (auto &[address, bit] : bits_) {
    uint32_t this_byte = address / bits_per_byte, position = address % bits_per_byte;
    if (!open || this_byte != byte) {
      if (open) close();
      open = true;
      byte = this_byte;
      next_free = 0;
      groups++;
      tag = add(".u" + std::to_string(unnamed_tags_++), 0, -2, 0, C_STRTAG, 1);
      set_aux16(tag + 1, 6, f_.data_unit, "size");
    }
    if (position > next_free) {
      uint32_t filler = add("-", next_free, -2, T_UCHAR, C_FIELD, 1);
      set_aux16(filler + 1, 6, position - next_free, "bit-field width");
    }
    const sdb_scope *item = bit.item;
    // A static variable with an alias is shown under that alias.
    std::string name = item->kind == SDB_STATIC && !item->alias.empty() ? item->alias : bit.name;
    uint32_t member = add(name, position, -2, T_UCHAR, C_FIELD, 1);
    set_aux16(member + 1, 6, 1, "bit-field width");
    mark_written(item->name);
    next_free = position + 1;
  }
  if (open) close();
}

// Must run after the walk and bit_groups so that written_ is complete. Plain COFF puts labels in
// section -1, the default file in 0.
void coff_writer::labels() {
  for (auto &file : model.files)
    for (const sym_symbol *s : file->symbols) {
      if ((s->flags & SYMF_LOCAL) || written_.count(s)) continue;
      add(written_name(s->name), s->value, f_.plain ? -1 : 0, 0, C_LABEL, 0);
    }
}

sym_file *coff_writer::source_file(const function_info &fn) const {
  // The symbol file names modules by their objects; a function whose source file has no
  // lines of its own takes those of its module.
  sym_file *file = find_file(fn.source);
  // A source file with line records is used directly; otherwise the module's file is tried, then
  // the source file even without lines.
  if (file && file->line_count) return file;
  sym_file *module = fn.module.empty() ? nullptr : find_file(fn.module);
  return module ? module : file;
}

bool in_psect(uint32_t address, const char *name) {
  symvert_sym_psect *p = find_psect(name);
  // Both bounds are inclusive; an unknown psect never matches.
  return p && p->low <= address && address <= p->high;
}

// For each resolved function with a first line, keeps the source file's code-segment line records
// within its first..last line range. It drops jump-table lines on default ROM width 12, and on the
// plain 0x3612 row it drops init-psect lines and keeps one record per line number.
void coff_writer::line_lists() {
  static const char *const init_psects[] = {"idata", "nearidata", "yidata", "nearyidata", "ctext"};
  bool skip_init = f_.plain && f_.row && f_.row->magic == 0x3612;
  bool jump_table = !f_.plain && f_.rom_width == 12 && find_psect("jmp_tab");
  for (function_info &fn : functions_) {
    if (!fn.first_line) continue;
    sym_file *file = source_file(fn);
    if (!file) continue;
    for (const sym_line *l : file->lines) {
      if (!is_code_segment(l->segment)) continue;
      if (l->line < static_cast<uint32_t>(fn.first_line) || l->line > static_cast<uint32_t>(fn.last_line)) continue;
      if (jump_table && in_psect(l->address, "jmp_tab")) continue;
      bool init = false;
      for (const char *p : init_psects) init = init || (skip_init && in_psect(l->address, p));
      if (!init) fn.lines.push_back(l);
    }
    if (!skip_init) continue;
    // The stable sort keeps, for each line number, the earliest record in list order; the list is
    // then reordered by address. Example: 10@0x20, 10@0x40, 11@0x30 becomes 10@0x20, 11@0x30.
    std::stable_sort(fn.lines.begin(), fn.lines.end(), [](auto *a, auto *b) { return a->line < b->line; });
    std::vector<const sym_line *> kept;
    for (const sym_line *l : fn.lines)
      if (kept.empty() || kept.back()->line != l->line) kept.push_back(l);
    std::stable_sort(kept.begin(), kept.end(), [](auto *a, auto *b) { return a->address < b->address; });
    fn.lines = kept;
  }
}

// ---- output ----

bool coff_writer::check16(uint64_t value, const char *what) {
  // Reports message 1620 with the output name, the field and the value, and marks the write as
  // failed.
  if (value <= 0xFFFF) return true;
  message(1620, out_name_, what, static_cast<unsigned long>(value));
  ok_ = false;
  return false;
}

// Equal strings share one offset. Each new string advances the size by its length plus its NUL.
// Example: a 13-character first string sits at 4, the next at 18.
uint32_t coff_writer::string_offset(const std::string &s) {
  auto found = string_offsets_.find(s);
  if (found != string_offsets_.end()) return found->second;
  uint32_t offset = string_size_;
  string_offsets_.emplace(s, offset);
  strings_.push_back(s);
  string_size_ += static_cast<uint32_t>(s.size() + 1);
  return offset;
}

void coff_writer::put_name(uint8_t *field, const std::string &name, bool long_names) {
  // Short names, or any name when long names are off, are copied into the field (which must
  // already be zero) and cut at 8 bytes; exactly 8 leaves no NUL.
  if (name.size() <= 8 || !long_names) {
    memcpy(field, name.data(), std::min<size_t>(name.size(), 8));
    return;
  }
  // Long form: four zero bytes, then the string-table offset.
  memset(field, 0, 4);
  write_u32(field + 4, string_offset(name));
}

void put(std::vector<uint8_t> &image, size_t at, const uint8_t *bytes, size_t n) {
  if (image.size() < at + n) image.resize(at + n);
  if (n) memcpy(image.data() + at, bytes, n);  // nothing to copy may come as a null pointer
}

// Appends each text section's line-number entries after the raw data and records where they start.
// step is the shortest instruction and largest the longest, taken from the current machine.
void coff_writer::line_numbers() {
  const machine_desc *m = current_machine();
  uint32_t step = m && m->min_instruction ? static_cast<uint32_t>(m->min_instruction) : 0;
  uint32_t largest = m && m->max_instruction ? static_cast<uint32_t>(m->max_instruction) : 1;
  for (size_t k = sections_.size() - block_count_; k < sections_.size(); k++) {
    section_info &s = sections_[k];
    int number = static_cast<int>(k + 1);
    s.lnnoptr = static_cast<uint32_t>(image_.size());
    uint64_t count = 0;
    // Default entry: source file entry index, 16-bit line, address, and the function's symbol
    // index.
    auto entry16 = [&](uint32_t source, uint32_t line, uint32_t address, uint32_t function) {
      uint8_t e[16] = {};
      write_u32(e, source);
      if (check16(line, "line number")) write_u16(e + 4, line);
      write_u32(e + 6, address);
      write_u32(e + 12, function);
      put(image_, image_.size(), e, 16);
      count++;
    };
    // Plain entry: a 4-byte address, then a 16-bit line when entries are 6 bytes, otherwise a
    // 32-bit one.
    auto plain_entry = [&](uint32_t address, uint32_t line) {
      uint8_t e[8] = {};
      write_u32(e, address);
      if (f_.row->line_entry_size == 6) {
        if (check16(line, "line number")) write_u16(e + 4, line);
      } else {
        write_u32(e + 4, line);
      }
      put(image_, image_.size(), e, f_.row->line_entry_size);
      count++;
    };
    for (const function_info &fn : functions_) {
      if (section_of(fn.start) != number) continue;
      if (f_.plain) {
        // In plain COFF each function starts with a line-0 entry whose address field holds the
        // function's symbol index.
        plain_entry(fn.symbol_index, 0);
        for (const sym_line *l : fn.lines) plain_entry(l->address, l->line);
        continue;
      }
      auto found = file_entry_.find(fn.source);
      uint32_t source = found == file_entry_.end() ? 0 : found->second;
      for (size_t i = 0; i < fn.lines.size(); i++) {
        const sym_line *l = fn.lines[i];
        // The function's last line is stretched over the longest instruction. Example: address
        // 0x100, end 0x105, step 2 gives entries at 0x100, 0x102 and 0x104. With a step of 0 only
        // the start address is written.
        uint32_t end = i + 1 == fn.lines.size() ? l->address + largest - 1 : l->end_address;
        if (!step || end < l->address) end = l->address;
        for (uint64_t a = l->address; a <= end; a += step ? step : 1) entry16(source, l->line, uint32_t(a), fn.symbol_index);
      }
    }
    // In the default file, assembler (.as) files add their own lines with function index 0;
    // records at address 0 are skipped.
    if (!f_.plain)
      for (auto &file : model.files) {
        const std::string &n = file->name;
        if (n.size() < 3 || strcasecmp(n.c_str() + n.size() - 3, ".as") != 0) continue;
        auto found = file_entry_.find(n);
        uint32_t source = found == file_entry_.end() ? 0 : found->second;
        for (const sym_line *l : file->lines) {
          if (!l->address || section_of({l->address, static_cast<uint32_t>(l->segment)}) != number) continue;
          uint32_t end = std::max(l->end_address, l->address);
          for (uint64_t a = l->address; a <= end; a += step ? step : 1) entry16(source, l->line, uint32_t(a), 0);
        }
      }
    s.nlnno = count;
    check16(count, "line count of a section");
    // A section without entries gets a zero pointer, though its entries offset was taken first.
    if (!count) s.lnnoptr = 0;
  }
}

void coff_writer::serialize_symbols() {
  for (entry &e : entries_)
    if (e.aux && e.tag_of) {
      auto found = tag_index_.find(e.tag_of);
      if (found != tag_index_.end()) write_u32(e.bytes, found->second);
    }
  uint32_t size = f_.symbol_size;
  std::vector<uint8_t> table(entries_.size() * size);
  for (size_t i = 0; i < entries_.size(); i++) {
    uint8_t *p = table.data() + i * size;
    const entry &e = entries_[i];
    if (e.aux) {
      memcpy(p, e.bytes, size);
      continue;
    }
    put_name(p, e.name, true);
    write_u32(p + 8, e.value);
    // Plain entries hold a 16-bit type with the class at 16; default entries hold a 32-bit type
    // with the class at 18.
    write_u16(p + 12, static_cast<uint32_t>(e.section) & 0xFFFF);
    if (f_.plain) {
      write_u16(p + 14, e.type);
      p[16] = e.sclass;
      p[17] = e.numaux;
    } else {
      write_u32(p + 14, e.type);
      p[18] = e.sclass;
      p[19] = e.numaux;
    }
  }
  put(image_, image_.size(), table.data(), table.size());
}

bool coff_writer::write(FILE *out) {
  // Sections: ABS (the default file only), the segments that are not code, a text
  // section per data block.
  if (!f_.plain) {
    section_info abs;
    abs.name = "ABS";
    abs.flags = 0x1000;
    sections_.push_back(abs);
  }
  // Too many sections stops the writer before it makes any: none of them could be written.
  size_t count = sections_.size() + model.blocks.size();
  for (size_t k = 1; k <= model.segments.size(); k++) count += !is_code_segment(static_cast<int>(k));
  if (!check16(count, "section count")) return false;
  // Code segments count as well, so a repeated name gets a ".N" suffix by its overall position.
  // Example: "bank", "bank" (code), "bank" names the third "bank.2".
  std::unordered_map<std::string, int> earlier;  // segments of each name so far, code ones too
  for (size_t k = 1; k <= model.segments.size(); k++) {
    const sym_segment &seg = *model.segments[k - 1];
    int same = earlier[seg.name]++;
    if (is_code_segment(static_cast<int>(k))) continue;
    section_info s;
    s.name = same ? seg.name + "." + std::to_string(same) : seg.name;
    s.paddr = seg.address / f_.data_unit;
    s.size = seg.size;
    s.flags = 0x80;
    // Registering long section names now puts them first in the string table; put_name later finds
    // the same offsets.
    if (!f_.plain && s.name.size() > 8) string_offset(s.name);
    sections_.push_back(s);
  }
  for (size_t i = 0; i < model.blocks.size(); i++) {
    section_info s;
    s.name = "_text" + std::to_string(i);
    s.block = model.blocks[i].get();
    s.paddr = s.block->address / f_.code_unit;
    s.size = s.block->length();
    s.flags = 0x20;
    if (!f_.plain && s.name.size() > 8) string_offset(s.name);
    sections_.push_back(s);
  }
  block_count_ = model.blocks.size();
  ok_ = check16(sections_.size(), "section count") && ok_;
  // 20-byte file header, an 18-byte optional header in the default file only, and 40 bytes per
  // section header. These are zero-filled now and written last.
  size_t headers = 20 + (f_.plain ? 0 : 18);
  image_.assign(headers + 40 * sections_.size(), 0);
  // Raw block data follows the headers, in section order.
  for (section_info &s : sections_)
    if (s.block) {
      s.scnptr = static_cast<uint32_t>(image_.size());
      put(image_, image_.size(), s.block->bytes.data(), s.block->length());
    }

  if (sdb_scope *g = global_scope())
    for (sdb_scope *module : g->items)
      if (module->kind == SDB_MODULE) walk(module, module, nullptr);
  // Bit variables are written only after the walk has collected all of them; then the last open
  // file is closed.
  if (!f_.plain) {
    bit_groups();
    end_file();
  }
  labels();
  line_lists();
  // Each .as file with lines gets a .file/.eof pair. Clearing file_open_ keeps file_mark from
  // removing or closing the previous mark, and the file_entry_ records must exist before
  // line_numbers runs.
  if (!f_.plain)
    for (auto &file : model.files) {
      const std::string &n = file->name;
      if (n.size() < 3 || strcasecmp(n.c_str() + n.size() - 3, ".as") != 0 || !file->line_count) continue;
      file_open_ = false;
      file_mark(n);
      add(".eof", 0, 0, 0, C_EOF, 0);
    }

  line_numbers();
  // The symbol table comes after the line numbers; the string table and its size field follow it.
  uint32_t symptr = static_cast<uint32_t>(image_.size());
  serialize_symbols();
  uint8_t size_field[4];
  write_u32(size_field, string_size_);
  put(image_, image_.size(), size_field, 4);
  for (const std::string &s : strings_) put(image_, image_.size(), reinterpret_cast<const uint8_t *>(s.c_str()), s.size() + 1);

  uint8_t *h = image_.data();
  // Plain COFF writes the row's magic big-endian; the default file uses fixed bytes.
  if (f_.plain) {
    write_u16_be(h, f_.row->magic);
  } else {
    h[0] = 0x40, h[1] = 0x12;
  }
  coff_file_header fh;
  fh.sections = static_cast<uint16_t>(sections_.size());
  fh.symptr = symptr;
  fh.nsyms = static_cast<uint32_t>(entries_.size());
  fh.opthdr = f_.plain ? 0 : 18;
  fh.flags = static_cast<uint16_t>(f_.plain ? (f_.row->flags | 0x0003u) : 0x0002u);
  write_coff_file_header(h, fh);
  if (!f_.plain) {
    uint8_t *o = h + 20;
    write_u16(o, 5000);
    write_u32(o + 2, 97000);
    write_u32(o + 6, f_.processor_id);
    write_u32(o + 10, f_.rom_width);
    write_u32(o + 14, f_.ram_width);
  }
  for (size_t i = 0; i < sections_.size(); i++) {
    const section_info &s = sections_[i];
    uint8_t *p = h + headers + 40 * i;
    put_name(p, s.name, !f_.plain);
    coff_section_header fields;
    fields.paddr = s.paddr;
    fields.vaddr = s.vaddr;
    fields.size = s.size;
    fields.scnptr = s.scnptr;
    fields.lnnoptr = s.lnnoptr;
    // Counts over 16 bits are clamped here; check16 has already reported them.
    fields.nlnno = static_cast<uint16_t>(std::min<uint64_t>(s.nlnno, 0xFFFF));
    fields.flags = s.flags;
    write_coff_section_fields(p, fields);
  }
  if (!ok_) return false;  // a field that cannot hold its value: no file that lies about it
  if (fwrite(image_.data(), 1, image_.size(), out) != image_.size()) {
    message(413, out_name_);
    return false;
  }
  return true;
}

}  // namespace

// Builds a writer for one flavour and writes the whole file to out. A false result means a value
// overflowed a field or the write failed.
bool coff_family_write(FILE *out, const char *name, const coff_flavour &flavour) {
  coff_writer w(flavour, name);
  return w.write(out);
}
