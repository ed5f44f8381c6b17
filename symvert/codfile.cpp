/*
 * Lays out the symbol model as a file of 512-byte blocks and prints such a file back. Block 0 is a
 * directory: its first 256 bytes map code pages to blocks, and fixed offsets after that hold
 * header texts and, for each table, its first and last block. cod_writer::write fills the
 * directory and appends the tables in a fixed order, each one a run of consecutive blocks.
 * cod_dump reads the whole file, prints the directory, code map, symbols, file names and line
 * entries, and checks that every table's blocks are there.
 */
#include "codfile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include "alert.h"
#include "binread.h"
#include "codecs.h"
#include "model.h"
#include "program.h"
#include "scopewalk.h"
#include "symvert.h"

namespace {

// A block number n starts at byte n * 512 of the file.
const size_t BLOCK = 512;

// Directory offsets.
enum : size_t {
  // Byte offsets in block 0. The 128 16-bit page entries before D_SOURCE fill bytes 0 to 255.
  D_SOURCE = 256, D_DATE = 320, D_TIME = 328, D_VERSION = 330, D_COMPILER = 350, D_NOTICE = 362,
  D_SYMTAB = 426, D_NAMTAB = 430, D_LSTTAB = 434, D_ADDRSIZE = 438, D_HIGHADDR = 439, D_NEXTDIR = 441,
  D_MEMMAP = 443, D_LOCALS = 447, D_CODTYPE = 451, D_PROCESSOR = 453, D_LSYMTAB = 462, D_MESSTAB = 466,
};

const char *const month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The 184 type names, by code; the function-like families are made from their parts.
std::vector<std::string> make_type_names() {
  static const char *const head[] = {
      "a_reg", "x_reg", "c_byte", "c_int", "c_ubyte", "c_uint", "c_pointer", "c_upointer", "table", "m_byte",
      "m_boolean", "m_index", "byte_array", "u_byte_array", "word_array", "u_word_array"};
  static const char *const middle[] = {
      "address", "constant", "bad_und", "br_und", "upper_und", "byte_und", "add_und", "m_keyword", "add_mi_und",
      "vector", "port_w", "port_r", "port_rw", "port_rmw", "endif", "exundef", "macro_t", "macro_s", "macro_a",
      "macro_c", "c_keyword", "c_void", "c_enum", "c_typedef1", "c_utypedef1", "c_typedef2", "c_utypedef2",
      "cp_typedef1", "cp_utypedef1", "cp_typedef2", "cp_utypedef2", "c_struct", "i_struct", "l_const", "s_short",
      "s_ushort", "s_long", "s_ulong", "sa_short", "sa_ushort", "sa_long", "sa_ulong", "sp_short", "sp_ushort",
      "sp_long", "sp_ulong", "FixedPointer", "PointerFunction", "cc_reg"};
  static const char *const tail[] = {
      "FWDlit", "PFunc", "mgoto", "mcgoto", "mcgoto2", "mcgoto3", "mcgoto4", "mcgoto74", "mcgoto17", "mccall17",
      "mcall", "mc_call", "res_word", "local", "unknown", "varlabel", "c_extern", "c_global", "segment",
      "Bankaddr", "bit_0", "bit_1", "bit_2", "bit_3", "bit_4", "bit_5", "bit_6", "bit_7", "debug", "Name_ID",
      "User_ID", "size_of", "uint24", "sint24", "uint32", "sint32", "fixed1616", "fixed168", "float",
      "ConstantFloat", "f_list", "float24", "float32", "s_sint24", "s_uint24", "p_sint24", "p_uint24",
      "s_sint32", "s_uint32", "p_sint32", "p_uint32", "s_fixed168", "p_fixed168", "s_fixed1616", "p_fixed1616",
      "s_float", "p_float", "s_float24", "p_float24"};
  static const char *const returns[] = {"void", "int", "long"};
  static const char *const args[] = {"none", "byte", "twobyte", "long", "undef"};
  // Each family adds 15 names, returns by arguments: "func_" gives func_void_none first and
  // func_void_byte next.
  auto family = [](std::vector<std::string> &names, const char *prefix) {
    for (const char *r : returns)
      for (const char *a : args) names.push_back(std::string(prefix) + r + "_" + a);
  };
  // Positions are the codes, so the order is fixed: head 0-15, func_ 16-30, pfun_ 31-45, middle
  // from 46 (c_void at 67, c_struct at 77), PtrF_ 95-109, PfAR_ 110-124, and tail from 125
  // (unknown 139, bit_0 145, float 163).
  std::vector<std::string> names(std::begin(head), std::end(head));
  family(names, "func_");
  family(names, "pfun_");
  names.insert(names.end(), std::begin(middle), std::end(middle));
  family(names, "PtrF_");
  family(names, "PfAR_");
  names.insert(names.end(), std::begin(tail), std::end(tail));
  return names;
}

const std::vector<std::string> &type_names() {
  static const std::vector<std::string> names = make_type_names();
  return names;
}

enum : unsigned {
  T_INT = 3, T_UBYTE = 4, T_UINT = 5, T_POINTER = 6, T_BYTE_ARRAY = 12, T_UBYTE_ARRAY = 13, T_WORD_ARRAY = 14,
  T_UWORD_ARRAY = 15, T_FUNC = 16, T_PFUN = 31, T_VOID = 67, T_STRUCT = 77, T_UNKNOWN = 139, T_BIT0 = 145,
  T_FLOAT = 163, T_FLOAT24 = 166, T_FLOAT32 = 167,
};

// For example, a signed 2-byte type gives 3 (c_int) and an unsigned 4-byte one gives 159 (uint32).
// Any other size gives 0.
unsigned integer_code(uint64_t size, bool is_signed) {
  switch (size) {
    case 1: return is_signed ? 2 : 4;
    case 2: return is_signed ? 3 : 5;
    case 4: return is_signed ? 160 : 159;
    default: return 0;
  }
}

// Element e applies to element e - 1, so the last element is the outermost. In fake mode, pointers
// and functions keep their codes and everything else becomes T_UNKNOWN.
unsigned code_at(const type_record &t, size_t e, bool fake) {
  const type_element &x = t[e];
  switch (x.kind) {
    // Qualifiers are passed through; one with nothing beneath it gives 0.
    case TE_QUALIFIED: return e ? code_at(t, e - 1, fake) : 0;
    case TE_FUNCTION: return T_FUNC;
    case TE_POINTER: {
      size_t inner = e;
      while (inner > 0 && t[inner - 1].kind == TE_QUALIFIED) inner--;
      // A pointer to a function, after any qualifiers, is T_PFUN: [function, pointer] gives 31.
      return inner > 0 && t[inner - 1].kind == TE_FUNCTION ? T_PFUN : T_POINTER;
    }
    default: break;
  }
  if (fake) return T_UNKNOWN;
  switch (x.kind) {
    case TE_BASIC:
      switch (x.a) {
        case ARITH_VOID: return T_VOID;
        case ARITH_SIGNED: return integer_code(x.b, true);
        case ARITH_UNSIGNED: return integer_code(x.b, false);
        // Size 3 gives float24, 4 gives float32, and any other size gives T_FLOAT.
        case ARITH_FLOAT: return x.b == 3 ? T_FLOAT24 : x.b == 4 ? T_FLOAT32 : T_FLOAT;
        case ARITH_BIT: return T_BIT0;
        default: return 0;
      }
    case TE_ENUM: return 0;
    case TE_STRUCT: return T_STRUCT;
    case TE_ARRAY: {
      unsigned inner = e ? code_at(t, e - 1, false) : 0;
      // An int element gives a word array, an unsigned byte an unsigned byte array, an unsigned
      // int an unsigned word array, and anything else a byte array. For example, [unsigned 1,
      // array] gives 13.
      return inner == T_INT ? T_WORD_ARRAY : inner == T_UBYTE ? T_UBYTE_ARRAY : inner == T_UINT ? T_UWORD_ARRAY : T_BYTE_ARRAY;
    }
    default: return 0;
  }
}

// ---- writing ----

void put_counted(uint8_t *field, size_t width, const std::string &text) {
  // The length is capped at width - 1 so prefix and text fit: "__LOCAL" fills a width of 8
  // exactly. The bytes after the text are left as they were.
  size_t n = std::min(text.size(), width - 1);
  field[0] = static_cast<uint8_t>(n);
  memcpy(field + 1, text.data(), n);
}

// The file's 16-bit fields are little-endian whatever -b chose, keeping the low 16 bits.
void put16(uint8_t *p, uint32_t v) { write_u16_le(p, v); }

bool is_code_class(const std::string &name) {
  static const std::vector<std::string> defaults = {"CODE", "ENTRY"};
  // run.code_classes, when given, replaces the default CODE and ENTRY; names match in any case.
  const std::vector<std::string> &classes = run.code_classes.empty() ? defaults : run.code_classes;
  for (const std::string &c : classes)
    if (strcasecmp(c.c_str(), name.c_str()) == 0) return true;
  return false;
}

bool is_code_segment(int index) {
  sym_segment *s = segment_at(index);
  return s && is_code_class(s->name);
}

// A name with a type code and a value; for a bit variable the value is the byte address.
struct cod_variable {
  std::string name;
  unsigned code = 0;
  uint32_t value = 0;
};

struct cod_scope {
  bool is_function = false;
  // Addresses from line_address for the scope's first and end lines, or 0 when the file is not
  // found.
  uint32_t first = 0, last = 0;
  std::vector<cod_variable> variables;
};

struct cod_line_item {
  const sym_line *line;  // none for a symbol
  uint32_t address;
  int file;
  uint32_t number;
  uint32_t span = 0;
};

// Blocks are built in memory: directory_ is block 0 and blocks_[i] is block i + 1, so a table's
// first block is next_block() when it starts.
class cod_writer {
 public:
  explicit cod_writer(const char *name) : name_(name), directory_(BLOCK, 0) {}
  void write(FILE *out);

 private:
  const char *name_;
  std::vector<uint8_t> directory_;
  std::vector<std::vector<uint8_t>> blocks_;  // block 1 on
  std::vector<std::string> file_table_;
  std::map<int, int> file_numbers_;  // model file index -> table position
  std::vector<cod_variable> globals_, labels_;
  std::vector<cod_scope> scopes_;

  uint16_t next_block() const { return static_cast<uint16_t>(blocks_.size() + 1); }
  std::vector<uint8_t> &new_block() {
    blocks_.emplace_back(BLOCK, 0);
    return blocks_.back();
  }
  // Records a table's first and last block. This holds because each table is written as
  // consecutive blocks ending at the newest.
  void table_bounds(size_t field, uint16_t first) {
    if (next_block() == first) return;  // a table without blocks keeps 0 in both fields
    put16(&directory_[field], first);
    put16(&directory_[field + 2], static_cast<uint32_t>(blocks_.size()));
  }
  int file_number(int file);
  void memory_map();
  void code_blocks();
  void list_table();
  void scope_lists(sdb_scope *scope);
  void labels();
  void file_table();
  void short_entries(const std::vector<const std::vector<cod_variable> *> &lists, size_t field, bool locals);
  void long_table();
  void header(const char *output);
};

// Table positions are given in order of first use. A file index with no file still takes a
// position, with an empty name.
int cod_writer::file_number(int file) {
  auto found = file_numbers_.find(file);
  if (found != file_numbers_.end()) return found->second;
  sym_file *f = file_at(file);
  file_table_.push_back(f ? apply_pathspec(f->name) : std::string());
  return file_numbers_[file] = static_cast<int>(file_table_.size() - 1);
}

// The readers in use take the memory map as one block of up to 128 ranges and load nothing
// from a file whose map runs on into a second block: a block is filled before another.
void cod_writer::memory_map() {
  enum { RANGES_PER_BLOCK = BLOCK / 4 };
  uint16_t first = next_block();
  std::vector<uint8_t> *open = nullptr;
  size_t used = 0;
  for (auto &b : model.blocks) {
    if (!open || used == RANGES_PER_BLOCK) {
      open = &new_block();
      used = 0;
    }
    put16(&(*open)[used * 4], b->address);
    // Each range is 4 bytes, first and last address: address 0x100 with length 0x20 gives 0x0100
    // and 0x011F. A length of 0 gives a first equal to the last.
    put16(&(*open)[used * 4 + 2], b->address + (b->length() ? b->length() - 1 : 0));
    used++;
  }
  table_bounds(D_MEMMAP, first);
}

// Every page of program memory that holds bytes, in address order: a page that several
// data blocks share is one block, whatever the order of the blocks.
void cod_writer::code_blocks() {
  std::map<uint32_t, std::vector<uint8_t>> pages;
  for (auto &b : model.blocks)
    for (uint32_t i = 0; i < b->length(); i++) {
      uint32_t address = b->address + i;
      // For example, address 0x305 is page 1, offset 0x105. A new page starts zero-filled.
      std::vector<uint8_t> &page = pages[address / BLOCK];
      if (page.empty()) page.assign(BLOCK, 0);
      page[address % BLOCK] = b->bytes[i];
    }
  for (auto &[number, bytes] : pages) {
    // Only pages below 128 get a directory entry; higher pages still get their blocks. The number
    // is taken before new_block appends the page.
    if (number < 128) put16(&directory_[number * 2], next_block());
    new_block() = bytes;
  }
}

void cod_writer::list_table() {
  std::vector<cod_line_item> items;
  for (auto &f : model.files) {
    for (sym_line *l : f->lines) items.push_back({l, l->address, l->file, l->line});
    // Symbols take part only as addresses that end the span of the line before them.
    for (sym_symbol *s : f->symbols) items.push_back({nullptr, s->value, s->file, 0});
  }
  // Sorts by address, with a line before a symbol at the same address and lines in number order.
  std::stable_sort(items.begin(), items.end(), [](const cod_line_item &a, const cod_line_item &b) {
    if (a.address != b.address) return a.address < b.address;
    if (!a.line != !b.line) return a.line != nullptr;
    return a.line && a.number < b.number;
  });
  for (size_t i = 0; i + 1 < items.size(); i++) {
    if (!items[i].line) continue;
    // For example, a line at 0x10 with the next item at 0x14 covers 4 addresses; an equal address
    // gives 0.
    uint32_t span = items[i + 1].address - items[i].address;
    // The model ends a line 256 or more addresses before the next one at its own address.
    items[i].span = span < 256 ? span : 0;
  }
  // Then groups by file, with entries without a line first, then by number. The stable sort keeps
  // address order among equal numbers.
  std::stable_sort(items.begin(), items.end(), [](const cod_line_item &a, const cod_line_item &b) {
    if (a.file != b.file) return a.file < b.file;
    if (!a.line != !b.line) return a.line == nullptr;
    return a.number < b.number;
  });
  uint16_t first = next_block();
  std::vector<uint8_t> *open = nullptr;
  // Starting at 85 opens a block on the first entry. A block holds 85 six-byte entries: file,
  // flags, 16-bit line and 16-bit address.
  size_t used = 85;
  auto entry = [&](int file, int flags, uint32_t line, uint32_t address) {
    if (used == 85) {
      open = &new_block();
      used = 0;
    }
    uint8_t *p = &(*open)[used++ * 6];
    p[0] = static_cast<uint8_t>(file);
    p[1] = static_cast<uint8_t>(flags);
    put16(p + 2, line);
    put16(p + 4, address);
  };
  int current = -1, number = 0;
  uint32_t last = 0;
  for (const cod_line_item &item : items) {
    if (!item.line) continue;
    if (item.file != current) {
      current = item.file;
      number = file_number(item.file);
      entry(number, 0xFF, 0, 0);
      last = 0;
    }
    // The line field holds 16 bits: no gap is filled beyond what it can hold.
    for (uint32_t gap = last + 1; gap < item.number && gap <= 0xFFFF; gap++) entry(number, 0x90, gap, 0);
    if (is_code_segment(item.line->segment))
      for (uint32_t k = 0; k < std::max<uint32_t>(item.span, 1); k++) entry(number, k ? 0 : 0x80, item.number, item.address + k);
    last = std::max(last, item.number);
  }
  table_bounds(D_LSTTAB, first);
}

// The address of a line of a file: the record of exactly that line, else the end of the
// record before it.
uint32_t line_address(const sym_file *f, int line) {
  if (!f || f->lines.empty()) return 0;
  const sym_line *below = nullptr;
  size_t at = 0;
  for (size_t i = 0; i < f->lines.size(); i++) {
    if (f->lines[i]->line == static_cast<uint32_t>(line)) return f->lines[i]->address;
    if (f->lines[i]->line < static_cast<uint32_t>(line)) below = f->lines[i], at = i;
  }
  if (!below) return 0;
  return at + 1 < f->lines.size() ? f->lines[at + 1]->address - 1 : below->address + 1;
}

cod_variable variable_of(sdb_scope *item, const location &where, bool strip) {
  cod_variable v;
  v.name = item->name;
  // One leading underscore is removed only when strip is set.
  if (strip && !v.name.empty() && v.name[0] == '_') v.name.erase(0, 1);
  v.value = where.value;
  // A bit variable's value is a bit address: 0x1B becomes byte 3 with code 148 (bit_3). Fake mode
  // gives it T_UNKNOWN but still divides.
  if (cod_type_code(item->type.get(), false) == T_BIT0) {
    v.code = run.fake_locals ? T_UNKNOWN : T_BIT0 + (where.value & 7);
    v.value = where.value / 8;
  } else {
    v.code = cod_type_code(item->type.get(), run.fake_locals);
  }
  return v;
}

void cod_writer::scope_lists(sdb_scope *scope) {
  cod_scope kept;
  kept.is_function = scope->kind == SDB_FUNC;
  // The function's own entry, resolved against the parent scope, comes first in its list.
  if (kept.is_function && scope->function_item) {
    location where;
    if (call_location_resolver(scope->function_item, scope->parent, where))
      kept.variables.push_back(variable_of(scope->function_item, where, run.strip_underscore));
  }
  for (sdb_scope *item : scope->items) {
    location where;
    if (item->kind == SDB_EXTERN) {
      if (!call_location_resolver(item, scope, where)) continue;
      // Externs go to the globals and are marked written, so labels() leaves their symbols out.
      mark_written(item->name);
      globals_.push_back(variable_of(item, where, false));
    } else if (is_variable_kind(item->kind)) {
      if (call_location_resolver(item, scope, where)) kept.variables.push_back(variable_of(item, where, run.strip_underscore));
    }
  }
  sym_file *f = find_file(scope_file_name(scope));
  kept.first = f ? line_address(f, scope->first_line) : 0;
  kept.last = f ? line_address(f, scope->end_line) : 0;
  // A scope is kept only with a variable and a nonzero start address; fake mode also needs a
  // function scope with more than one variable. Items that do not resolve are dropped.
  bool keep = !kept.variables.empty() && kept.first != 0;
  if (run.fake_locals) keep = keep && kept.is_function && kept.variables.size() > 1;
  if (keep) scopes_.push_back(kept);
  // Nested modules, blocks and functions are walked depth first, after their parent's own list.
  for (sdb_scope *item : scope->items)
    if (item->kind == SDB_MODULE || item->kind == SDB_BLOCK || item->kind == SDB_FUNC) scope_lists(item);
}

void cod_writer::labels() {
  for (auto &s : model.symbols) {
    if (s->flags & SYMF_WRITTEN) continue;
    if ((s->flags & SYMF_LOCAL) && !run.strip_underscore) continue;
    cod_variable v;
    v.name = s->name;
    // A symbol with no segment gives unknown, one in a code segment T_FUNC, and one in any other
    // segment 2 (c_byte). Local symbols are kept only when underscores are stripped.
    v.code = !s->segment ? T_UNKNOWN : is_code_segment(s->segment) ? unsigned{T_FUNC} : 2u;
    v.value = s->value;
    labels_.push_back(v);
  }
}

void cod_writer::file_table() {
  uint16_t first = next_block();
  for (size_t i = 0; i < file_table_.size(); i++) {
    // Stores 8 names of 64 bytes per block, opening a new block at every eighth name.
    if (i % 8 == 0) new_block();
    put_counted(&blocks_.back()[i % 8 * 64], 64, file_table_[i]);
  }
  table_bounds(D_NAMTAB, first);
}

void cod_writer::short_entries(const std::vector<const std::vector<cod_variable> *> &lists, size_t field, bool locals) {
  uint16_t first = next_block();
  size_t used = 32;
  // Slots are 16 bytes, 32 to a block: a 13-byte counted name, the type code at 13 and the value
  // at 14.
  auto slot = [&]() -> uint8_t * {
    if (used == 32) {
      new_block();
      used = 0;
    }
    return &blocks_.back()[used++ * 16];
  };
  for (size_t k = 0; k < lists.size(); k++) {
    // lists[k] must be the list of scopes_[k], as write builds it. A __LOCAL slot with both
    // addresses doubled opens each scope, so 0x100 is stored as 0x200.
    if (locals) {
      uint8_t *p = slot();
      put_counted(p, 8, "__LOCAL");
      put16(p + 8, scopes_[k].first * 2);
      put16(p + 12, scopes_[k].last * 2);
    }
    for (const cod_variable &v : *lists[k]) {
      uint8_t *p = slot();
      put_counted(p, 13, v.name);
      p[13] = static_cast<uint8_t>(v.code);
      put16(p + 14, v.value);
    }
  }
  table_bounds(field, first);
}

void cod_writer::long_table() {
  std::vector<const cod_variable *> entries;
  for (const cod_variable &v : globals_) entries.push_back(&v);
  // In fake mode the locals go here, between globals and labels, instead of into their own table.
  if (run.fake_locals)
    for (const cod_scope &s : scopes_)
      for (const cod_variable &v : s.variables) entries.push_back(&v);
  for (const cod_variable &v : labels_) entries.push_back(&v);
  uint16_t first = next_block();
  size_t used = BLOCK;
  for (const cod_variable *v : entries) {
    // An entry is a length byte, up to 255 name bytes, a 16-bit little-endian code and a 32-bit
    // big-endian value, so "main" takes 11 bytes. An entry never crosses a block.
    size_t n = std::min<size_t>(v->name.size(), 255), size = 1 + n + 6;
    if (used + size > BLOCK) {
      new_block();
      used = 0;
    }
    uint8_t *p = &blocks_.back()[used];
    p[0] = static_cast<uint8_t>(n);
    memcpy(p + 1, v->name.data(), n);
    put16(p + 1 + n, v->code);
    write_u32_be(p + 3 + n, v->value);
    used += size;
  }
  table_bounds(D_LSYMTAB, first);
}

void cod_writer::header(const char *output) {
  put_counted(&directory_[D_SOURCE], 64, output);
  time_t now = time(nullptr);
  struct tm t = *localtime(&now);
  put_counted(&directory_[D_DATE], 8, cod_date_text(t.tm_mday, t.tm_mon, t.tm_year + 1900));
  // For example, 14:30 is stored as 1430.
  put16(&directory_[D_TIME], static_cast<uint32_t>(t.tm_hour * 100 + t.tm_min));
  put_counted(&directory_[D_COMPILER], 12, "Quorvane");
  put_counted(&directory_[D_NOTICE], 64, "Written by symvert, the Quorvane symbol file reformatter");
  put16(&directory_[D_CODTYPE], 1);
  put_counted(&directory_[D_PROCESSOR], 9, run.processor);
}

void cod_writer::write(FILE *out) {
  // Order matters. Tables are laid out in call order, and scope_lists must fill globals_ and mark
  // externs before labels() looks for unwritten symbols, with both done before the symbol tables
  // read them. The flags are cleared first so an earlier pass leaves nothing marked.
  clear_written_flags();
  header(name_);
  memory_map();
  code_blocks();
  list_table();
  for (sdb_scope *m : module_items()) scope_lists(m);
  labels();
  file_table();
  std::vector<const std::vector<cod_variable> *> lists = {&globals_, &labels_};
  short_entries(lists, D_SYMTAB, false);
  long_table();
  if (!run.fake_locals) {
    lists.clear();
    for (const cod_scope &s : scopes_) lists.push_back(&s.variables);
    short_entries(lists, D_LOCALS, true);
  }
  // Every block is written even after a failed write, with one message at the end.
  bool ok = fwrite(directory_.data(), 1, BLOCK, out) == BLOCK;
  for (auto &b : blocks_) ok = fwrite(b.data(), 1, BLOCK, out) == BLOCK && ok;
  if (!ok) message(413, name_);
}

// ---- reading ----

struct cod_image {
  const std::vector<uint8_t> &bytes;
  // Only whole blocks count, so a trailing partial block cannot be reached.
  size_t blocks() const { return bytes.size() / BLOCK; }
  const uint8_t *block(uint32_t n) const { return n < blocks() ? &bytes[n * BLOCK] : nullptr; }
  // Used only for directory fields; cod_dump has already checked that the file holds a whole
  // block.
  uint32_t dir16(size_t at) const { return read_u16_le(&bytes[at]); }
};

std::string counted_text(const uint8_t *field, size_t width) {
  // Caps the length at width - 1 and cuts the text at the first zero byte inside.
  size_t n = std::min<size_t>(field[0], width - 1);
  std::string s(reinterpret_cast<const char *>(field + 1), n);
  return s.substr(0, strnlen(s.c_str(), n));
}

bool date_looks_right(const uint8_t *date) {
  // Checks for a length of at most 7, a digit at byte 2 and letters at bytes 3 and 4, where the
  // two-digit day and month name of cod_date_text fall.
  return date[0] <= 7 && isdigit(date[2]) && isalpha(date[3]) && isalpha(date[4]);
}

// The blocks of a table, each one there; a table that runs past the end is reported.
bool table_blocks(const cod_image &cod, uint32_t first, uint32_t last, const char *what, std::vector<uint32_t> &blocks) {
  // A first block of 0 means no table: an empty list and true. A missing block gives a message and
  // false, keeping the blocks found before it.
  blocks.clear();
  if (!first) return true;
  for (uint32_t n = first; n <= last; n++) {
    if (!cod.block(n)) {
      message(1037, what);
      return false;
    }
    blocks.push_back(n);
  }
  return true;
}

void print_variable(const uint8_t *p) {
  std::string name = counted_text(p, 13);
  const char *type = cod_type_name(p[13]);
  int pad = std::max(1, 16 - static_cast<int>(strlen(type)));
  printf("\t%-14.12s%s%*s%5.4X\n", name.c_str(), type, pad, "", read_u16_le(p + 14));
}

bool dump_symbols(const cod_image &cod, size_t field, const char *title, const char *what, bool locals) {
  printf("%s\n", title);
  std::vector<uint32_t> blocks;
  bool ok = table_blocks(cod, cod.dir16(field), cod.dir16(field + 2), what, blocks);
  for (uint32_t n : blocks)
    for (size_t i = 0; i < 32; i++) {
      const uint8_t *p = cod.block(n) + i * 16;
      // A zero length byte marks an empty slot.
      if (!p[0]) continue;
      if (locals && counted_text(p, 8) == "__LOCAL")
        printf("Block: 0x%lX-0x%lX\n", static_cast<unsigned long>(read_u16_le(p + 8)),
               static_cast<unsigned long>(read_u16_le(p + 12)));
      else
        print_variable(p);
    }
  return ok;
}

}  // namespace

unsigned cod_type_code(const type_record *type, bool fake) {
  // No type, or an empty one, gives 0, or T_UNKNOWN in fake mode.
  if (!type || type->empty()) return fake ? unsigned{T_UNKNOWN} : 0u;
  return code_at(*type, type->size() - 1, fake);
}

const char *cod_type_name(unsigned code) {
  return code < type_names().size() ? type_names()[code].c_str() : "?";
}

std::string cod_date_text(int day, int month, int year) {
  char text[16];
  // Day and year keep two digits, and the month wraps into 0-11, so -1 gives Dec and 13 gives Feb.
  snprintf(text, sizeof text, "%02d%s%02d", day % 100, month_names[(month % 12 + 12) % 12], year % 100);
  return text;
}

bool cod_probe(FILE *in) {
  uint8_t dir[BLOCK];
  // Reads the first 512 bytes; a shorter stream is not taken.
  return fread(dir, 1, BLOCK, in) == BLOCK && date_looks_right(dir + D_DATE);
}

bool cod_read(FILE *, const char *) { return false; }

bool cod_write(FILE *out, const char *name) {
  cod_writer(name).write(out);
  return true;
}

bool cod_dump(FILE *in) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  if (bytes.size() < BLOCK) {
    message(1037, "directory block");
    // A file shorter than one block ends the run.
    exit_program(1);
    return false;
  }
  cod_image cod{bytes};
  const uint8_t *d = cod.block(0);
  uint32_t time = cod.dir16(D_TIME);
  printf("Source:\t%s\n", counted_text(d + D_SOURCE, 64).c_str());
  printf("Date:\t%s\t", counted_text(d + D_DATE, 8).c_str());
  printf("Time:\t%2.2d:%2.2d\n", static_cast<int>(time / 100), static_cast<int>(time % 100));
  printf("Version:%s\t", counted_text(d + D_VERSION, 20).c_str());
  printf("Compiler: %s\n", counted_text(d + D_COMPILER, 12).c_str());
  printf("Notice:\t%s\n", counted_text(d + D_NOTICE, 64).c_str());
  auto f = [&](size_t at) { return static_cast<int>(cod.dir16(at)); };
  printf("Symtab:\t%d/%d; Namtab: %d/%d; Lsttab: %d/%d\n", f(D_SYMTAB), f(D_SYMTAB + 2), f(D_NAMTAB), f(D_NAMTAB + 2),
         f(D_LSTTAB), f(D_LSTTAB + 2));
  printf("Addr:\t%d, highaddr %X\n", d[D_ADDRSIZE], cod.dir16(D_HIGHADDR));
  printf("Memmap:\t%d/%d; Locals: %d/%d; Lsymtab %d/%d; Messtab %d/%d\n", f(D_MEMMAP), f(D_MEMMAP + 2), f(D_LOCALS),
         f(D_LOCALS + 2), f(D_LSYMTAB), f(D_LSYMTAB + 2), f(D_MESSTAB), f(D_MESSTAB + 2));
  printf("Codtyp:\t%d; Processor %s\n", f(D_CODTYPE), counted_text(d + D_PROCESSOR, 9).c_str());
  bool ok = true;
  for (uint32_t p = 0; p < 128; p++) {
    uint32_t n = cod.dir16(p * 2);
    if (!n) continue;
    // Page p starts at address p * 512; an entry of 0 means the page has no block.
    printf("Code: 0%Xh at block %d\n", p * 512, static_cast<int>(n));
    if (!cod.block(n)) {
      message(1037, "code block");
      ok = false;
      continue;
    }
    if (run.verbosity >= 1) hex_dump_lines(stdout, p * 512, 16, cod.block(n), BLOCK, "%4.4lX:", false);
  }
  // The tables that are not printed are there too, or the file was cut.
  static const struct {
    size_t field;
    const char *name;
  } unprinted[] = {{D_MEMMAP, "memory map"}, {D_LSYMTAB, "long symbol table"}, {D_MESSTAB, "message table"}};
  std::vector<uint32_t> blocks;
  // ok collects every check without stopping at the first failure.
  for (const auto &t : unprinted) ok = table_blocks(cod, cod.dir16(t.field), cod.dir16(t.field + 2), t.name, blocks) && ok;
  ok = dump_symbols(cod, D_SYMTAB, "Symbols:", "symbol table", false) && ok;
  ok = dump_symbols(cod, D_LOCALS, "Locals:", "local-variable table", true) && ok;
  std::vector<std::string> files;
  printf("Files:\n");
  ok = table_blocks(cod, cod.dir16(D_NAMTAB), cod.dir16(D_NAMTAB + 2), "file-name table", blocks) && ok;
  for (uint32_t n : blocks)
    for (size_t i = 0; i < 8; i++) {
      std::string name = counted_text(cod.block(n) + i * 64, 64);
      // Empty slots are kept too, so positions match the file bytes of the line entries.
      files.push_back(name);
      if (!name.empty()) printf("\t%-63.64s\n", name.c_str());
    }
  printf("Line numbers:\n");
  ok = table_blocks(cod, cod.dir16(D_LSTTAB), cod.dir16(D_LSTTAB + 2), "list table", blocks) && ok;
  for (uint32_t n : blocks) {
    printf("Line number block %u\n", n);
    for (size_t i = 0; i < 85; i++) {
      const uint8_t *p = cod.block(n) + i * 6;
      if (std::all_of(p, p + 6, [](uint8_t b) { return b == 0; })) continue;
      // A file byte beyond the names read prints an empty name.
      const char *file = p[0] < files.size() ? files[p[0]].c_str() : "";
      printf("\t%5d %2.2X %4.4X %.32s\n", static_cast<int>(read_u16_le(p + 2)), p[1], read_u16_le(p + 4), file);
    }
  }
  return ok;
}
