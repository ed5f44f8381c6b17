/*
 * Probes, reads, dumps and writes Extended OMF-51 object files, which are OMF-51 with Keil debug
 * records added. The record table extends the OMF-51 table with four Keil kinds, and the dump
 * functions decode source, info and typedef records with byte_cursor. Writing walks the scope tree
 * module by module. eomf_writer emits scope records around modules, procedures and blocks, gathers
 * typed debug items, and builds type descriptors on demand. Pending source-file and typedef
 * records are flushed before each record it writes and when the item writer closes a record. With
 * no module items, the plain OMF-51 layout is written instead.
 */
#include "eomf51.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <set>

#include "alert.h"
#include "machines.h"
#include "model.h"
#include "omf51.h"
#include "scopewalk.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// Record type bytes; R_INFO records may come before the header, as eomf51_probe allows.
enum : uint8_t {
  R_HEADER = 0x02, R_END = 0x04, R_SCOPE = 0x10, R_DEBUG = 0x12, R_TYPEDEF = 0x20, R_KEIL_DEBUG = 0x22,
  R_SOURCE = 0x24, R_INFO = 0x70,
};
// Key byte that starts each entry of a typedef record and decides how many bytes follow it.
enum : uint8_t { K_MEMBERS = 0x20, K_ARRAY = 0x22, K_FUNCTION = 0x23, K_TAG = 0x24, K_STRUCT = 0x25, K_BITFIELD = 0x26, K_POINTER = 0x28 };
// Block kinds of scope records: openers 0 to 2, with their closers 3 to 5 in the same order.
enum : uint8_t { B_MODULE = 0, B_DO = 1, B_PROCEDURE = 2, B_MODULE_END = 3, B_DO_END = 4, B_PROCEDURE_END = 5 };

// Indexed by type numbers 0 to 12; numbers from 32 up name descriptors in the current typedef
// record.
const char *const basic_names[] = {"typeless", "bit", "signed char", "unsigned char", "signed int", "unsigned int",
                                   "signed long", "unsigned long", "float", "double", "code label", "void",
                                   "float big endian"};
// Indexed by the space byte of a pointer descriptor; callers check the index is below 6.
const char *const space_names[] = {"none", "IDATA", "XDATA", "PDATA", "DATA", "CODE"};
// Indexed by info keys 0 to 4, which are the file entries of an info record.
const char *const info_kinds[] = {"output", "source", "header", "linker script", "object/library"};

// ---- dumps of the Keil records ----

std::string type_name(uint32_t n) {
  // Larger numbers are printed in hex, so 33 gives "type(0x21)".
  if (n <= 12) return basic_names[n];
  char text[24];
  snprintf(text, sizeof text, "type(0x%X)", n);
  return text;
}

// Drops unprintable bytes rather than escaping them, so "a\tb" prints as "ab".
std::string printable(const std::string &s) {
  std::string out;
  for (char c : s)
    if (isprint(static_cast<unsigned char>(c))) out += c;
  return out;
}

// Layout: a 16-bit flags word, one skipped byte, then the counted name, matching the three zero
// bytes flush_pending writes.
void dump_source(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  uint32_t flags = c.u16le();
  c.u8();
  std::string name = c.counted();
  printf("Flags: %X Name: '%s'\n", flags, printable(name).c_str());
}

// An info record is a run of keyed entries: keys 0 to 4 carry an extra byte, a 32-bit
// little-endian time and a name; key 255 carries a command line.
void dump_info(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  printf("\n");
  while (!c.done()) {
    uint32_t key = c.u8();
    printf("\t\t");
    if (key <= 4) {
      uint32_t extra = c.u8();
      time_t when = static_cast<time_t>(c.u32le());
      std::string name = c.counted();
      // A truncated entry is not printed; the overrun is reported after the loop.
      if (c.overrun) break;
      printf("File: %s", info_kinds[key]);
      if (extra) printf(" (%X)", extra);
      char text[64] = "";
      // gmtime can fail for out-of-range times, which leaves the time text empty.
      if (struct tm *t = gmtime(&when)) strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", t);
      printf(", Time = %s; Name = '%s'\n", text, printable(name).c_str());
    } else if (key == 255) {
      std::string text = c.counted();
      if (c.overrun) break;
      printf("Command line: '%s'\n", printable(text).c_str());
    } else {
      printf("Unknown key 0x%02X\n", key);
      break;  // its length is not known: the rest cannot be read
    }
  }
  if (c.overrun) printf("Bad length\n");
}

// Prints one descriptor, prefixed with the number it gets from its position in the record, and
// advances the cursor past it.
void dump_descriptor(byte_cursor &c, uint32_t number) {
  uint32_t key = c.u8();
  printf("%27s0x%2.2X = ", "", number);
  switch (key) {
    case K_MEMBERS: {
      // A members list: count, an extra byte, then per member an offset, a zero byte, a type
      // number and a counted name.
      uint32_t count = c.u8(), second = c.u8();
      if (second) printf("%X ", second);
      printf("params (");
      for (uint32_t i = 0; i < count && !c.overrun; i++) {
        uint32_t offset = c.u8(), zero = c.u8(), type = c.u8();
        std::string name = c.counted();
        printf("%s%s %s offs %X/%X", i ? ", " : "", type_name(type).c_str(), printable(name).c_str(), offset, zero);
      }
      printf(")");
      break;
    }
    case K_ARRAY: {
      c.u8();
      // The skipped byte is the 1 the writer puts there; the count is 16-bit little-endian.
      uint32_t count = c.u16le(), type = c.u8();
      printf("Array[%u] of %s", count, type_name(type).c_str());
      break;
    }
    case K_FUNCTION: {
      uint32_t type = c.u8(), parms = c.u8();
      printf("Function returning %s ", type_name(type).c_str());
      if (parms) printf("parms 0x%X", parms);
      else printf("no parms");
      break;
    }
    case K_TAG: {
      uint32_t flag = c.u8();
      std::string name = c.counted();
      printf("tag");
      if (flag) printf("(%X)", flag);
      printf(" %s", printable(name).c_str());
      break;
    }
    case K_STRUCT: {
      // The members byte is the number of the first members-list descriptor and the tag byte is
      // the number of the tag descriptor.
      uint32_t size = c.u8(), flag = c.u8(), members = c.u8(), tag = c.u8();
      printf("struct size %d", static_cast<int>(size));
      if (flag) printf("(%X)", flag);
      printf(" membs %s tag 0x%X", type_name(members).c_str(), tag);
      break;
    }
    case K_BITFIELD: {
      c.u8();
      // The writer stores bits2 before bits1, so this prints bits1@bits2.
      uint32_t second = c.u8(), first = c.u8();
      printf("bitfield(%u@%u)", first, second);
      break;
    }
    case K_POINTER: {
      // Seven bytes follow the key: kind (1 or 2), size, space, then four more; the target type
      // number comes last.
      std::vector<uint8_t> fields = c.take(7);
      uint32_t target = c.u8();
      // Stops before indexing the fields when the record ran short.
      if (c.overrun) break;
      printf("Pointer to %s ", type_name(target).c_str());
      printf("size %u %s ", fields[1], fields[2] < 6 ? space_names[fields[2]] : "?");
      printf("(");
      for (uint8_t f : fields) printf("%X ", f);
      printf(")");
      break;
    }
    default:
      printf("Unknown key 0x%02X\n", key);
      // Moving to the end also ends dump_typedef's loop.
      c.at = c.size;  // its length is not known
      return;
  }
  printf("\n");
}

void dump_typedef(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  printf("\n");
  // Numbering starts at 32 and rises by one per descriptor, as the writer's type_state.next does.
  for (uint32_t number = 32; !c.done() && !c.overrun; number++) dump_descriptor(c, number);
  if (c.overrun) printf("Bad length\n");
}

// The first 13 entries are the OMF-51 kinds; the Keil debug-item kind is the only added one with a
// reader. The count 17 is passed to the read and dump functions.
const omf_record_kind eomf51_record_table[17] = {
    omf51_record_table[0], omf51_record_table[1], omf51_record_table[2],  omf51_record_table[3],
    omf51_record_table[4], omf51_record_table[5], omf51_record_table[6],  omf51_record_table[7],
    omf51_record_table[8], omf51_record_table[9], omf51_record_table[10], omf51_record_table[11],
    omf51_record_table[12],
    {"Keil Debug Item", R_KEIL_DEBUG, omf_dump_debug_items, omf_read_debug_items},
    {"Keil typedef", R_TYPEDEF, dump_typedef, nullptr},
    {"Keil info", R_INFO, dump_info, nullptr},
    {"Source file name", R_SOURCE, dump_source, nullptr},
};

// ---- the writer with a scope tree ----

struct type_state {
  // Concatenated descriptor bytes of the typedef record being built; empty means nothing is
  // pending.
  std::vector<uint8_t> descriptors;
  uint32_t next = 32;
  // Numbers are valid only until the next flush, which resets this state.
  std::map<std::string, uint32_t> numbers;  // type text -> number, for this typedef record
};

// Writes one module file from the scope tree; write() is the only entry point and must not overlap
// another writer because of the static current pointer.
class eomf_writer {
 public:
  eomf_writer(FILE *out, const char *output) : out_(out), output_(output), items_(out) {
    // The lambda captures nothing, so it reaches the writer through current, which write() sets
    // before any item is added.
    items_.before_close = [](omf_item_writer &w) { current->flush_pending(w.out()); };
  }
  void write();

 private:
  static eomf_writer *current;
  FILE *out_;
  std::string output_;
  omf_item_writer items_;
  omf_memory_writer memory_;
  type_state types_;
  std::set<const sdb_scope *> building_;  // structs whose descriptors are being made
  sym_file *file_ = nullptr;              // the current model file
  // The file whose source record was last written, so each change of file yields one source
  // record.
  const sym_file *announced_ = nullptr;
  // Lines already emitted, so nested scopes and the module pass never repeat a line.
  std::set<const sym_line *> lines_written_;
  bool overflow_reported_ = false;

  void flush_pending(FILE *out);
  // Any open items record is closed and pending records flushed first, so scope records never
  // interleave with an open items record.
  void put_record(uint8_t type, const std::vector<uint8_t> &content) {
    items_.close();
    flush_pending(out_);
    put_omf_record(out_, type, content);
  }
  void scope_def(uint8_t block, const std::string &name) {
    std::vector<uint8_t> content = {block};
    put_name(content, name, 255, true);
    put_record(R_SCOPE, content);
  }
  uint32_t descriptor(const std::string &key, std::vector<uint8_t> bytes);
  uint32_t type_number(const type_record &t, size_t e);
  uint32_t struct_number(const type_record &t, size_t e);
  void variable(sdb_scope *item, sdb_scope *scope);
  void scope(sdb_scope *s);
  void function(sdb_scope *f);
  void lines_of(const sym_file *f, uint32_t first, uint32_t last);
  void set_file(const std::string &name) {
    if (sym_file *f = find_file(name)) file_ = f;
  }
};

eomf_writer *eomf_writer::current = nullptr;

// Emits the source record when the current file changed, then the typedef record, then restarts
// numbering at 32 for the next typedef record.
void eomf_writer::flush_pending(FILE *out) {
  if (file_ && file_ != announced_) {
    announced_ = file_;
    std::vector<uint8_t> content = {0, 0, 0};
    put_name(content, file_->name, 255, true);
    put_omf_record(out, R_SOURCE, content);
  }
  if (!types_.descriptors.empty()) put_omf_record(out, R_TYPEDEF, types_.descriptors);
  types_ = type_state();
}

uint32_t eomf_writer::descriptor(const std::string &key, std::vector<uint8_t> bytes) {
  // Past 32768 bytes the type becomes typeless (0), and message 622 is raised only once per
  // writer.
  if (types_.descriptors.size() + bytes.size() > 32768) {
    if (!overflow_reported_) message(622);
    overflow_reported_ = true;
    return 0;
  }
  types_.descriptors.insert(types_.descriptors.end(), bytes.begin(), bytes.end());
  uint32_t number = types_.next++;
  if (!key.empty()) types_.numbers[key] = number;
  return number;
}

// Maps an integer size to a basic type number: size 2 signed gives 4, "signed int"; any other size
// gives typeless 0.
uint32_t integer_number(uint64_t size, bool is_signed) {
  switch (size) {
    case 1: return is_signed ? 2 : 3;
    case 2: return is_signed ? 4 : 5;
    case 4: return is_signed ? 6 : 7;
    default: return 0;
  }
}

// Key is the type text up to element e, plus the address of the first element's node when present,
// so types with equal text from distinct nodes get separate numbers.
std::string key_of(const type_record &t, size_t e) {
  type_record prefix(t.begin(), t.begin() + e + 1);
  std::string key = type_text(&prefix);
  if (t[0].node) key += "@" + std::to_string(reinterpret_cast<uintptr_t>(t[0].node));
  return key;
}

// A number fits the one byte of an entry; a type that would need more is typeless.
uint32_t fitting(uint32_t n) { return n <= 255 ? n : 0; }

// Makes the tag descriptor, the member types, the members lists and then the struct descriptor,
// which points to the first list and the tag.
uint32_t eomf_writer::struct_number(const type_record &t, size_t e) {
  const sdb_scope *node = t[e].node;
  // building_ holds the structs in progress; meeting one again returns typeless instead of
  // recursing forever.
  if (!node || building_.count(node)) return 0;  // a struct that holds a pointer to itself
  building_.insert(node);
  uint32_t tag = 0;
  if (!node->tag.empty()) {
    std::vector<uint8_t> bytes = {K_TAG, 0};
    put_name(bytes, node->tag, 255, false);
    tag = descriptor("", bytes);
  }
  // The member types first: every descriptor names only numbers made before it.
  std::vector<uint32_t> member_types;
  for (const sdb_member &m : node->members) {
    uint32_t n = m.type && !m.type->empty() ? type_number(*m.type, m.type->size() - 1) : 0;
    // A bit-field member's type becomes a bitfield descriptor in place of its declared type.
    if (m.bits1 || m.bits2)
      n = descriptor("", {K_BITFIELD, 1, static_cast<uint8_t>(m.bits2), static_cast<uint8_t>(m.bits1)});
    member_types.push_back(fitting(n));
  }
  uint32_t first_list = 0;
  std::vector<uint8_t> list;
  size_t in_list = 0;
  // Writes the member count into byte 1; the members loop makes no other descriptors, so later
  // lists follow the first one with consecutive numbers.
  auto close_list = [&]() {
    list[1] = static_cast<uint8_t>(in_list);
    uint32_t n = descriptor("", list);
    if (!first_list) first_list = n;
    list.clear();
    in_list = 0;
  };
  for (size_t i = 0; i < node->members.size(); i++) {
    const sdb_member &m = node->members[i];
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(m.offset), 0, static_cast<uint8_t>(member_types[i])};
    put_name(bytes, m.name, 200, false);
    // For example, with 240 bytes in the list, a 20-byte entry makes 260, over 255, so the list is
    // closed and a new one begun.
    if (!list.empty() && list.size() + bytes.size() > 255) close_list();
    if (list.empty()) list = {K_MEMBERS, 0, 0};
    list.insert(list.end(), bytes.begin(), bytes.end());
    in_list++;
  }
  if (!list.empty()) close_list();
  building_.erase(node);
  // The struct's key is stored only now, so it is not found by lookup while its members are being
  // built.
  return descriptor(key_of(t, e), {K_STRUCT, static_cast<uint8_t>(node->size), 0, static_cast<uint8_t>(fitting(first_list)),
                                   static_cast<uint8_t>(fitting(tag))});
}

// Element e applies to element e-1: pointer target, function result or array element. Basic and
// enum types map to fixed numbers; others are looked up by key or made as new descriptors.
uint32_t eomf_writer::type_number(const type_record &t, size_t e) {
  const type_element &x = t[e];
  switch (x.kind) {
    case TE_QUALIFIED: return e ? type_number(t, e - 1) : 0;
    case TE_BASIC:
      switch (x.a) {
        case ARITH_SIGNED: return integer_number(x.b, true);
        case ARITH_UNSIGNED: return integer_number(x.b, false);
        case ARITH_VOID: return 11;
        case ARITH_FLOAT: return 12;
        default: return 0;
      }
    case TE_ENUM: return x.node ? integer_number(x.node->size, x.node->enum_class == ARITH_SIGNED) : 0;
    default: break;
  }
  std::string key = key_of(t, e);
  auto found = types_.numbers.find(key);
  if (found != types_.numbers.end()) return found->second;
  switch (x.kind) {
    case TE_FUNCTION: {
      uint32_t result = e ? fitting(type_number(t, e - 1)) : 0;
      return descriptor(key, {K_FUNCTION, static_cast<uint8_t>(result), 0});
    }
    case TE_POINTER: {
      // Qualifier bits on the element before the pointer choose the memory space; table order
      // decides ties, so bits 0x88 match 0x80 first and give space 3. No space gives kind byte 1,
      // else 2.
      uint32_t bits = e && t[e - 1].kind == TE_QUALIFIED ? static_cast<uint32_t>(t[e - 1].a) : 0;
      static const struct {
        uint32_t mask;
        uint8_t space;
      } spaces[] = {{0x20, 1}, {0x1004, 2}, {0x80, 3}, {0x8, 4}, {0x400, 5}};
      uint8_t space = 0;
      for (const auto &s : spaces)
        if (!space && (bits & s.mask)) space = s.space;
      uint32_t target = e ? fitting(type_number(t, e - 1)) : 0;
      uint8_t size = static_cast<uint8_t>(machine_type_size(t, e));
      return descriptor(key, {K_POINTER, static_cast<uint8_t>(space ? 2 : 1), size, space, 1, 0, 0, 0, static_cast<uint8_t>(target)});
    }
    case TE_ARRAY: {
      uint32_t element = e ? fitting(type_number(t, e - 1)) : 0;
      // Counts above 0xFFFF are clamped, then stored little-endian.
      uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(x.a, 0xFFFF));
      return descriptor(key, {K_ARRAY, 1, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(element)});
    }
    case TE_STRUCT: return struct_number(t, e);
    default: return 0;
  }
}

// Emits one typed debug item for a variable whose location resolves; extern items use def 1 and
// are marked written by name.
void eomf_writer::variable(sdb_scope *item, sdb_scope *s) {
  location where;
  if (!call_location_resolver(item, s, where)) return;
  uint8_t def = item->kind == SDB_EXTERN ? 1 : 0;
  if (def) mark_written(item->name);
  std::string name = item->name;
  // One leading underscore is dropped unless it is the whole name.
  if (name.size() > 1 && name[0] == '_') name.erase(0, 1);
  unsigned segment_type = omf_segment_type(static_cast<int>(where.space));
  bool function = item->type && is_function_type(*item->type);
  // The 0x40 bit is added unless the segment type is 0 or the item is a function.
  uint8_t info = static_cast<uint8_t>(segment_type | (segment_type == 0 || function ? 0 : 0x40));
  // First attempt: if the entry does not fit the open record (another record type, another def
  // kind, or over 500 bytes), or a type number went past 255 (next above 256), the type state is
  // restored, the record closed and flushed, and the item built again from empty state. The second
  // attempt always writes.
  for (int attempt = 0; attempt < 2; attempt++) {
    type_state saved = types_;
    uint32_t number = item->type && !item->type->empty() ? type_number(*item->type, item->type->size() - 1) : 0;
    std::vector<uint8_t> bytes = {0, info, static_cast<uint8_t>(where.value), static_cast<uint8_t>(where.value >> 8),
                                  static_cast<uint8_t>(fitting(number))};
    put_name(bytes, name, 255, false);
    bool fits = !items_.open() || (items_.record_type() == R_KEIL_DEBUG && items_.def_type() == def &&
                                   items_.size() + bytes.size() <= 500);
    if (attempt == 0 && (!fits || types_.next > 256)) {
      types_ = saved;
      items_.close();
      continue;
    }
    items_.entry(R_KEIL_DEBUG, def, bytes);
    return;
  }
}

// Line records of a file within [first, last] that are not written yet, with the memory
// contents that their code covers.
void eomf_writer::lines_of(const sym_file *f, uint32_t first, uint32_t last) {
  if (!f) return;
  std::vector<const sym_line *> lines;
  for (size_t i = 0; i < f->lines.size(); i++) {
    const sym_line *l = f->lines[i];
    if (l->line < first || l->line > last || lines_written_.count(l)) continue;
    lines.push_back(l);
  }
  if (lines.empty()) return;
  // The memory written spans the lowest start address to the highest end address of the chosen
  // lines, and goes out before their line items.
  uint32_t low = 0xFFFFFFFF, high = 0;
  for (const sym_line *l : lines) {
    low = std::min(low, l->address);
    high = std::max(high, l->end_address);
  }
  items_.close();
  memory_.write_range(out_, low, high);
  for (const sym_line *l : lines) {
    lines_written_.insert(l);
    // Def kind 3; only the low 16 bits of address and line number are kept, each little-endian.
    items_.entry(R_DEBUG, 3, {0, static_cast<uint8_t>(l->address), static_cast<uint8_t>(l->address >> 8),
                              static_cast<uint8_t>(l->line), static_cast<uint8_t>(l->line >> 8)});
  }
  items_.close();
}

// Opens a procedure scope with an inner block, writes its contents and its unwritten lines, then
// closes both in reverse order.
void eomf_writer::function(sdb_scope *f) {
  std::string name = f->function_item ? f->function_item->name : f->name;
  scope_def(B_PROCEDURE, name);
  scope_def(B_DO, "");
  scope(f);
  if (f->first_line && f->end_line) lines_of(file_, static_cast<uint32_t>(f->first_line), static_cast<uint32_t>(f->end_line));
  scope_def(B_DO_END, "");
  scope_def(B_PROCEDURE_END, name);
}

// Two passes: variables first, with filename items switching the current file, then the items
// record is closed so nested scope records come after it.
void eomf_writer::scope(sdb_scope *s) {
  for (sdb_scope *item : s->items) {
    if (item->kind == SDB_FILENAME) set_file(item->name);
    else if (is_variable_kind(item->kind)) variable(item, s);
  }
  items_.close();
  for (sdb_scope *item : s->items) {
    switch (item->kind) {
      case SDB_MODULE:
        scope_def(B_MODULE, without_extension(item->name));
        scope(item);
        scope_def(B_MODULE_END, without_extension(item->name));
        break;
      case SDB_BLOCK:
        scope_def(B_DO, "");
        scope(item);
        scope_def(B_DO_END, "");
        break;
      case SDB_FUNC: function(item); break;
      case SDB_FILENAME: set_file(item->name); break;
      default: break;
    }
  }
}

void eomf_writer::write() {
  current = this;
  clear_written_flags();
  std::string module_name = without_extension(output_);
  // Header content: module name, then bytes 0xFF and 0.
  put_record(R_HEADER, [&] {
    std::vector<uint8_t> c;
    put_name(c, module_name, 255, true);
    c.push_back(0xFF);
    c.push_back(0);
    return c;
  }());
  for (sdb_scope *m : module_items()) {
    std::string name = without_extension(m->name);
    scope_def(B_MODULE, name);
    // The module's file is looked up by its name with ".c", then by the module name as given.
    file_ = find_file(name + ".c");
    if (!file_) file_ = find_file(m->name);
    // Kept because nested scopes change file_ through filename items.
    sym_file *module_file = file_;
    scope(m);
    // The lines that no function holds stay with their module rather than being lost.
    if (module_file) lines_of(module_file, 0, 0xFFFFFFFF);
    scope_def(B_MODULE_END, name);
  }
  // Symbols neither local nor already written become untyped def 1 items, with the same 0x40 rule
  // but using flag bit 4 in place of the function test.
  for (auto &f : model.files)
    for (sym_symbol *s : f->symbols) {
      if (s->flags & (uint32_t{SYMF_LOCAL} | uint32_t{SYMF_WRITTEN})) continue;
      unsigned type = omf_segment_type(s->segment);
      std::vector<uint8_t> bytes = {0, static_cast<uint8_t>(type | (type == 0 || (s->flags & 4) ? 0 : 0x40)),
                                    static_cast<uint8_t>(s->value), static_cast<uint8_t>(s->value >> 8), 0};
      put_name(bytes, s->name, 40, true);
      items_.entry(R_DEBUG, 1, bytes);
    }
  items_.close();
  memory_.write_all(out_);
  std::vector<uint8_t> end;
  put_name(end, module_name, 255, true);
  end.insert(end.end(), {0, 0, 0x0F, 0});
  put_record(R_END, end);
  current = nullptr;
}

}  // namespace

// Leading info records are skipped; the file matches only if the first other record is a header.
bool eomf51_probe(FILE *in) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  omf_record r;
  while (next_omf_record(c, r, false) == OMF_OK)
    if (r.type != R_INFO) return r.type == R_HEADER;
  return false;
}

bool eomf51_read(FILE *in, const char *name) { return omf_read_file(in, name, eomf51_record_table, 17, "eomf51"); }

// Always returns true; the scope-tree writer is used only when module items exist.
bool eomf51_write(FILE *out, const char *name) {
  if (module_items().empty()) {
    omf_memory_writer memory;
    omf_write_plain(out, name, true, memory);
  } else {
    eomf_writer(out, name).write();
  }
  return true;
}

bool eomf51_dump(FILE *in) { return omf_dump_file(in, "Extended OMF-51 file dump:", eomf51_record_table, 17, true); }
