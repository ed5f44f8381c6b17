/*
 * Writes the Holtek DBG debug file from the model and the scope tree; checks and dumps existing
 * DBG files; and reads and dumps TSK program images. DBG records use the OMF-51 framing.
 * dbg_records frames each record and hands it to walk_record, which keeps the file, symbol and
 * line lists of earlier records, so later line and scope records can refer to them by 1-based
 * number. htk_writer emits, in order, the header, the file names, the symbols, the line records
 * and the scope tree. Each phase numbers its entries so that the scope records can name symbols
 * and lines that were already written. Reading a TSK file takes its 16-byte header, skips to the
 * data start and adds the program bytes as memory contents from address 0.
 */
#include "holtek.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "alert.h"
#include "binread.h"
#include "codecs.h"
#include "machines.h"
#include "model.h"
#include "omf51.h"
#include "scopewalk.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

enum : uint8_t { R_HEADER = 0x4A, R_FILES = 0x70, R_SYMBOLS = 0x78, R_LINES = 0x74, R_SCOPE = 0xC2, R_END = 0xCA };
// The most content bytes the writer aims to put in one record; room() measures against it.
const size_t RECORD_BUFFER = 1024;

const struct {
  const char *name;
  uint8_t type;
} htk_record_table[] = {{"Debug header", R_HEADER}, {"File names", R_FILES},   {"Symbol info", R_SYMBOLS},
                        {"Line number info", R_LINES}, {"C scope info", R_SCOPE}, {"File end", R_END}};

// Gives nullptr for a type not in the table, which dbg_records treats as an unknown record.
const char *record_name(uint8_t type) {
  for (const auto &row : htk_record_table)
    if (row.type == type) return row.name;
  return nullptr;
}

// Indexed by a symbol entry's type byte; the dump prints any byte above 6 as "illegal".
const char *const symbol_type_names[] = {"near label", "far label", "bit", "nibble", "byte", "word", "dword"};

// Reads the inverse of put_htk_number. A first byte below 0x80 is the value itself; otherwise its
// low seven bits are the high byte of a 15-bit value. For example, 0x81 0x2C gives 0x12C, which is
// 300.
uint32_t htk_number(byte_cursor &c) {
  uint32_t first = c.u8();
  if (!(first & 0x80)) return first;
  return (first & 0x7F) << 8 | c.u8();
}

// ---- the contents of each record, for the dump and for the check of htk_read ----

struct htk_state {
  // False for the check made by htk_read, true for the dump.
  bool print = false;
  // Collected in record order, so the 1-based numbers that later records carry index these vectors
  // directly.
  std::vector<std::string> files, symbols;
  // One entry per line entry read, numbered from 1 across all line records; scope records give
  // their line ranges as these numbers.
  std::vector<std::pair<std::string, uint32_t>> lines;  // file name, line
};

// False when an entry runs past the record.
bool walk_record(htk_state &s, uint8_t type, const std::vector<uint8_t> &content) {
  // The cursor sets `overrun` instead of failing when a read runs past the content, so each entry
  // is checked after all of its fields have been read.
  byte_cursor c(content);
  bool print = s.print;
  switch (type) {
    case R_HEADER: {
      // The header record is a count byte followed by that many bytes; the dump skips zero bytes.
      uint32_t count = c.u8();
      std::vector<uint8_t> bytes = c.take(count);
      if (print) {
        printf("Header: ");
        for (uint8_t b : bytes)
          if (b) printf("%X ", b);
        printf("\n");
      }
      return !c.overrun;
    }
    case R_FILES:
      // A file-name record is a run of counted names up to the end of its content. A name that
      // runs past the end is not added, so it takes no file number.
      while (!c.done()) {
        std::string name = c.counted();
        if (c.overrun) {
          if (print) printf("\nError in record length");
          break;
        }
        s.files.push_back(name);
        if (print) printf("\nFile: '%s'", name.c_str());
      }
      if (print) printf("\n");
      return !c.overrun;
    case R_SYMBOLS: {
      // The head of a symbol record is the file number and a section byte (0 is DATA, anything
      // else is CODE). Each entry is then a counted name, a 16-bit little-endian value and a type
      // byte.
      uint32_t file = htk_number(c), section = c.u8();
      if (print) printf("File index = %u, Section = %s\n", file, section ? "CODE" : "DATA");
      while (!c.done() && !c.overrun) {
        std::string name = c.counted();
        uint32_t value = c.u16le(), kind = c.u8();
        // A partly read entry is dropped, so it takes no symbol number that scope records could
        // name.
        if (c.overrun) break;
        s.symbols.push_back(name);
        if (print) printf("\t\t%16.16s = %4.4X, type = %s\n", name.c_str(), value, kind <= 6 ? symbol_type_names[kind] : "illegal");
      }
      break;
    }
    case R_LINES: {
      uint32_t file = htk_number(c), section = c.u8();
      // The file number is looked up among the names collected so far. A number out of range is
      // shown as the number itself, so a line record placed before its file-name record still
      // walks.
      std::string file_name = file >= 1 && file <= s.files.size() ? s.files[file - 1] : std::to_string(file);
      if (print) printf("File = %s, Section = %s\n", file_name.c_str(), section ? "CODE" : "DATA");
      while (!c.done() && !c.overrun) {
        // Each line entry is four bytes: the line, then the address, both 16-bit little-endian.
        uint32_t line = c.u16le(), address = c.u16le();
        if (c.overrun) break;
        s.lines.push_back({file_name, line});
        if (print) printf("\tLine %4d =  = %4.4X\n", static_cast<int>(line), address);
      }
      break;
    }
    case R_SCOPE: {
      // The head of a scope record is the block id and the parent id (16-bit little-endian), then
      // the first and last line entry numbers as htk numbers.
      uint32_t id = c.u16le(), parent = c.u16le(), first = htk_number(c), last = htk_number(c);
      if (c.overrun) break;
      if (print) {
        printf("Block ID = %d, Parent ID = %d, Line range = ", static_cast<int>(id), static_cast<int>(parent));
        if (first >= 1 && first <= s.lines.size()) printf("%s:%u-", s.lines[first - 1].first.c_str(), s.lines[first - 1].second);
        else printf("%u-", first);
        printf("%u\n", last >= 1 && last <= s.lines.size() ? s.lines[last - 1].second : last);
      }
      while (!c.done() && !c.overrun) {
        // The rest of a scope record is pairs of symbol numbers; a number that matches no
        // collected symbol shows as BADSYM.
        uint32_t a = htk_number(c), b = htk_number(c);
        if (c.overrun) break;
        auto name = [&](uint32_t n) { return n >= 1 && n <= s.symbols.size() ? s.symbols[n - 1].c_str() : "BADSYM"; };
        if (print) printf("%16.16s (%d)%16.16s(%d)\n", name(a), static_cast<int>(a), name(b), static_cast<int>(b));
      }
      break;
    }
    // A record type that is not handled is accepted without its content being read.
    default:
      if (print) printf("\n");
      return true;
  }
  // The loops stop when an entry overruns, so `overrun` here means the last entry ran past the
  // record.
  if (c.overrun && print) printf("Record length error\n");
  return !c.overrun;
}

// Frames every record of the stream in order, and so returns false on the first framing failure in
// both modes. In check mode an unknown type reports 1042 and a record whose entries overrun
// reports 1041, each ending the walk. In dump mode both are only printed, and the walk goes on.
bool dbg_records(FILE *in, bool print, const char *key) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  htk_state state;
  state.print = print;
  omf_record r;
  while (!c.done()) {
    if (!read_omf_record(c, r, true)) return false;
    const char *name = record_name(r.type);
    if (print) {
      char unknown[32];
      snprintf(unknown, sizeof unknown, "Unknown(0x%X)", r.type);
      printf("@%4.4lX %16.16s, len %3d: ", static_cast<unsigned long>(r.offset), name ? name : unknown,
             static_cast<int>(r.length - 1));
    } else if (!name) {
      message(1042, key, r.type);
      return false;
    }
    // In dump mode the walk's result is ignored, so one damaged record does not end the dump.
    if (!walk_record(state, r.type, r.content) && !print) {
      message(1041);
      return false;
    }
  }
  return true;
}

// ---- writing ----

class htk_writer {
 public:
  // Builds one record at a time in content_ and writes it out when the next one begins or when
  // close() runs. Records therefore reach the file in the order they are begun.
  explicit htk_writer(FILE *out) : out_(out) {}
  void write();

 private:
  FILE *out_;
  uint8_t type_ = 0;
  std::vector<uint8_t> content_;
  bool open_ = false;
  // File numbers are given from 1 by file_names and stored in each file's output_number.
  int next_file_ = 1;
  // Each counter starts at 1 to match the 1-based numbers that the reader resolves.
  uint32_t next_symbol_ = 1, next_line_ = 1, next_block_ = 1;
  // Maps each written scope item to its symbol entry number. It is filled by symbols() and read by
  // scopes(), so symbols() must run first.
  std::map<const sdb_scope *, uint32_t> symbol_numbers_;
  // Maps each written line to its line entry number. It is filled by line_records() and read
  // through line_entry() in scopes().
  std::map<const sym_line *, uint32_t> line_numbers_;
  // Makes the first scope visited get a header even when it has no children.
  bool first_scope_ = true;

  // Closes the open record first, so its content is written before the new record starts; the new
  // record's content begins with `head`.
  void begin(uint8_t type, const std::vector<uint8_t> &head) {
    close();
    type_ = type;
    content_ = head;
    open_ = true;
  }
  // Writes nothing when no record is open, so a second call in a row does nothing.
  void close() {
    if (open_) put_omf_record(out_, type_, content_);
    open_ = false;
    content_.clear();
  }
  // Bytes left under RECORD_BUFFER, or 0 at or over it; with 1000 content bytes it gives 24.
  size_t room() const { return content_.size() < RECORD_BUFFER ? RECORD_BUFFER - content_.size() : 0; }
  int number_of(const std::string &file_name);
  void file_names();
  void file_item_names(sdb_scope *scope);
  void symbols(sdb_scope *scope, int file);
  void symbol_entry(int file, uint8_t section, const std::string &name, uint32_t value, uint8_t type);
  void line_records();
  void scopes(sdb_scope *scope, uint32_t parent, int file);
};

// output_number 0 marks a file not yet named, so add() writes each name once and numbers the files
// from 1 in the order they are written.
void htk_writer::file_names() {
  auto add = [&](sym_file &f) {
    if (f.output_number) return;
    std::vector<uint8_t> entry;
    put_name(entry, f.name, 255, false);
    // A new file-name record starts when the open record is of another type or has 257 bytes or
    // fewer left.
    if (!open_ || type_ != R_FILES || room() <= 257) begin(R_FILES, {});
    content_.insert(content_.end(), entry.begin(), entry.end());
    f.output_number = next_file_++;
  };
  // Cleared first so that numbers from an earlier write do not make files look already named.
  for (auto &f : model.files) f->output_number = 0;
  // Files with symbols or lines come first, in model order, except names containing ".sym" or
  // ".obj" in any case.
  for (auto &f : model.files)
    if ((f->symbol_count || f->line_count) && !find_substring_nocase(f->name.c_str(), ".sym") &&
        !find_substring_nocase(f->name.c_str(), ".obj"))
      add(*f);
  // Then come the file names of the scope tree, walked depth-first. Children are pushed in reverse
  // so they are popped in their own order.
  std::vector<sdb_scope *> pending = module_items();
  while (!pending.empty()) {
    sdb_scope *s = pending.back();
    pending.pop_back();
    for (auto it = s->items.rbegin(); it != s->items.rend(); ++it)
      if ((*it)->kind == SDB_BLOCK || (*it)->kind == SDB_FUNC) pending.push_back(*it);
    for (sdb_scope *item : s->items)
      if (item->kind == SDB_FILENAME) add(*file_at(add_file(item->name)));
  }
}

// Gives 0 for a file that is unknown or was never given a number.
int htk_writer::number_of(const std::string &file_name) {
  sym_file *f = find_file(file_name);
  return f ? f->output_number : 0;
}

// The record head is the file number and the section. A new symbol record begins when the open
// record is of another type, starts with a different head, or cannot take the entry. The value is
// cut to 16 bits.
void htk_writer::symbol_entry(int file, uint8_t section, const std::string &name, uint32_t value, uint8_t type) {
  std::vector<uint8_t> head;
  put_htk_number(head, static_cast<uint32_t>(file));
  head.push_back(section);
  std::vector<uint8_t> entry;
  put_name(entry, name, 255, false);
  entry.insert(entry.end(), {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), type});
  // Compares the new head with the first bytes of the open content, which begin with the head that
  // record was started with.
  bool same = open_ && type_ == R_SYMBOLS && std::equal(head.begin(), head.end(), content_.begin());
  if (!same || room() < entry.size()) begin(R_SYMBOLS, head);
  content_.insert(content_.end(), entry.begin(), entry.end());
}

// "F", digits, "_" and a letter or digit: a function's static under its own name.
std::string static_local_name(const std::string &alias) {
  // For example, "F12_count" gives "count". "F12x" fails the underscore test and "F_ab" fails the
  // digit test; both give "".
  if (alias.size() < 4 || alias[0] != 'F' || !isdigit(static_cast<unsigned char>(alias[1]))) return "";
  size_t at = 1;
  while (at < alias.size() && isdigit(static_cast<unsigned char>(alias[at]))) at++;
  if (at + 1 >= alias.size() || alias[at] != '_' || !isalnum(static_cast<unsigned char>(alias[at + 1]))) return "";
  return alias.substr(at + 1);
}

// Gives the DBG type byte: 1 for a function, 2 for a bit scalar, 5 or 6 for 2- and 4-byte data, 28
// and 29 for 3- and 4-byte floats, and 4 otherwise. Trailing array and qualifier elements are
// stripped first, so an array of 2-byte ints gets 5.
uint8_t symbol_type(const type_record &t) {
  if (is_function_type(t)) return 1;
  size_t e = t.size() - 1;
  while (e > 0 && (t[e].kind == TE_ARRAY || t[e].kind == TE_QUALIFIED)) e--;
  bool is_float = false, is_bit = false;
  // After this loop, is_float and is_bit reflect the last basic element at or before `e`.
  for (size_t i = 0; i <= e; i++)
    if (t[i].kind == TE_BASIC) is_float = t[i].a == ARITH_FLOAT, is_bit = t[i].a == ARITH_BIT;
  // Only a basic element at `e` makes a bit, so something that merely contains a bit type further
  // in is sized instead.
  if (is_bit && t[e].kind == TE_BASIC) return 2;
  switch (machine_type_size(t, e)) {
    case 2: return 5;
    case 3: return is_float ? 28 : 5;
    case 4: return is_float ? 29 : 6;
    default: return 4;
  }
}

// Walks the scope tree depth-first, writing a symbol entry for each placed variable. The file
// number starts from the scope's own file, changes at each file-name item, and is passed down to
// nested scopes.
void htk_writer::symbols(sdb_scope *scope, int file) {
  if (int n = number_of(scope_file_name(scope))) file = n;
  sym_segment *ram = find_segment("RAM");
  for (sdb_scope *item : scope->items) {
    if (item->kind == SDB_FILENAME) {
      file = number_of(item->name);
      continue;
    }
    if (item->kind == SDB_BLOCK || item->kind == SDB_FUNC) {
      symbols(item, file);
      continue;
    }
    if (!is_variable_kind(item->kind) || !item->type || item->type->empty()) continue;
    bool function = is_function_type(*item->type);
    std::string name = item->name;
    // A static with an alias of the F<digits>_ form is written under the part after the
    // underscore. Otherwise a non-function loses one leading underscore, so "_count" gives
    // "count", while "_" alone is kept.
    std::string local = item->kind == SDB_STATIC ? static_local_name(item->alias) : "";
    if (!local.empty()) name = local;
    else if (!function && name.size() > 1 && name[0] == '_') name.erase(0, 1);
    location where;
    bool placed = call_location_resolver(item, scope, where);
    // Marked even when it is not placed, so write() does not write it again from the model's
    // symbol lists.
    mark_written(item->name);
    if (!item->alias.empty()) mark_written(item->alias);  // the symbol that places a renamed static
    if (!placed) continue;
    // Section 0 (DATA) is given only to non-functions placed in the RAM segment's space.
    // Everything else gets 1, as does everything when there is no RAM segment.
    uint8_t section = function ? 1 : ram && where.space == ram->space ? 0 : 1;
    symbol_entry(file, section, name, where.value, symbol_type(*item->type));
    // Only written entries are numbered, so scope records name entries that exist.
    symbol_numbers_[item] = next_symbol_++;
  }
}

// Writes one or more line records per file that has lines. The head is the file's output number
// and section 1. Entries are numbered in write order across all files, and each line and address
// is cut to 16 bits.
void htk_writer::line_records() {
  for (auto &f : model.files) {
    if (f->lines.empty()) continue;
    std::vector<uint8_t> head;
    put_htk_number(head, static_cast<uint32_t>(f->output_number));
    head.push_back(1);
    begin(R_LINES, head);
    for (sym_line *l : f->lines) {
      // A full record is continued in a new one with the same head.
      if (room() < 4) begin(R_LINES, head);
      content_.insert(content_.end(), {static_cast<uint8_t>(l->line), static_cast<uint8_t>(l->line >> 8),
                                       static_cast<uint8_t>(l->address), static_cast<uint8_t>(l->address >> 8)});
      line_numbers_[l] = next_line_++;
    }
  }
}

// The line entry number of a file's first record of a line; 1 when there is none.
uint32_t line_entry(const sym_file *f, int line, const std::map<const sym_line *, uint32_t> &numbers) {
  if (!f) return 1;
  // lower_bound needs each file's lines sorted by line, and it gives the first record of that
  // line.
  auto at = std::lower_bound(f->lines.begin(), f->lines.end(), static_cast<uint32_t>(line),
                             [](const sym_line *l, uint32_t n) { return l->line < n; });
  if (at == f->lines.end() || (*at)->line != static_cast<uint32_t>(line)) return 1;
  auto found = numbers.find(*at);
  return found == numbers.end() ? 1 : found->second;
}

// Writes the scope records of `scope`, then recurses into its children. Block ids are taken from 1
// in visiting order, so parents always have smaller ids. Each record lists the symbol numbers of
// the scope's own written items. A childless scope after the first gets an id only when it has a
// symbol to list, so one with none writes no record.
void htk_writer::scopes(sdb_scope *scope, uint32_t parent, int file) {
  (void)file;
  uint32_t id = 0;
  sym_file *current = find_file(scope_file_name(scope));
  auto header = [&](bool continuation) {
    if (!id) id = next_block_++;
    std::vector<uint8_t> head = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(parent),
                                 static_cast<uint8_t>(parent >> 8)};
    uint32_t first = 1, last = 1;
    // Continuation records of block 1 carry the range 1 to 1; every other header recomputes the
    // range from the scope's current file.
    if (!(continuation && id == 1)) {
      first = line_entry(current, scope->first_line, line_numbers_);
      last = line_entry(current, scope->end_line, line_numbers_);
      // Steps back one entry from the end line's entry, so an end entry of 40 gives a last of 39;
      // a result of 1 stays 1.
      if (last > 1) last--;
    }
    put_htk_number(head, first);
    put_htk_number(head, last);
    begin(R_SCOPE, head);
  };
  bool has_children = false;
  for (sdb_scope *item : scope->items) has_children = has_children || item->kind == SDB_BLOCK || item->kind == SDB_FUNC;
  if (has_children || first_scope_) header(false);
  first_scope_ = false;
  for (sdb_scope *item : scope->items) {
    // Inside blocks with id 2 or more, a change of file closes the open record, so the next symbol
    // starts a header whose lines come from that file.
    if (item->kind == SDB_FILENAME && id >= 2) {
      sym_file *f = find_file(item->name);
      if (f != current) {
        close();
        current = f;
      }
      continue;
    }
    auto number = symbol_numbers_.find(item);
    if (number == symbol_numbers_.end()) continue;
    // Extern and static functions get symbol entries but are not listed in scopes.
    if ((item->kind == SDB_EXTERN || item->kind == SDB_STATIC) && item->type && is_function_type(*item->type)) continue;
    // The continuation header repeats the block's id and parent, because a new record is needed
    // whenever none of this type is open or fewer than 257 bytes remain.
    if (!open_ || type_ != R_SCOPE) header(true);
    else if (room() < 257) header(true);
    // Each symbol is written twice, as the pair that the reader takes.
    put_htk_number(content_, number->second);
    put_htk_number(content_, number->second);
  }
  // Closed before the children are visited, so a block's records come before its children's.
  close();
  for (sdb_scope *item : scope->items)
    if (item->kind == SDB_BLOCK || item->kind == SDB_FUNC) scopes(item, id, 0);
}

// The phases must run in this order. File numbers are needed by the symbol and line records.
// Symbol and line numbers are needed by the scopes.
void htk_writer::write() {
  clear_written_flags();
  put_omf_record(out_, R_HEADER, {1, 0});
  const uint8_t marker[] = {0xCB, 0x55, 0x55, 0x00};
  // Written straight after the header record, outside any record framing.
  fwrite(marker, 1, sizeof marker, out_);
  file_names();
  close();
  for (sdb_scope *m : module_items()) symbols(m, 0);
  // Then the model's symbols that are neither local nor already written by the scope walk, each
  // under its file's number as CODE with type 1.
  for (auto &f : model.files)
    for (sym_symbol *s : f->symbols)
      if (!(s->flags & (uint32_t{SYMF_LOCAL} | uint32_t{SYMF_WRITTEN}))) symbol_entry(f->output_number, 1, s->name, s->value, 1);
  close();
  line_records();
  close();
  // Top-level modules are given 1 as their parent id.
  for (sdb_scope *m : module_items()) scopes(m, 1, 0);
  close();
  put_omf_record(out_, R_END, {});
}

}  // namespace

void put_htk_number(std::vector<uint8_t> &bytes, uint32_t value) {
  // For example, 5 gives 0x05, 300 gives 0x81 0x2C, and 40000 is held at 0x7FFF, giving 0xFF 0xFF.
  value = std::min<uint32_t>(value, 0x7FFF);
  if (value < 128) {
    bytes.push_back(static_cast<uint8_t>(value));
  } else {
    bytes.push_back(static_cast<uint8_t>(0x80 | value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
  }
}

bool htk_probe(FILE *in) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  omf_record r;
  // Accepts a stream whose first record frames correctly and is a debug header record.
  return next_omf_record(c, r, true) == OMF_OK && r.type == R_HEADER;
}

// Only checks the file; nothing is added to the model.
bool htk_read(FILE *in, const char *) { return dbg_records(in, false, "DBG"); }

bool htk_write(FILE *out, const char *) {
  htk_writer(out).write();
  return true;
}

bool htk_dump(FILE *in) {
  printf("Holtek DBG file dump:\n\n");
  return dbg_records(in, true, "DBG");
}

// ---- TSK ----

namespace {

// `version` is bytes 2 to 7 of the header; the data start and length are little-endian 32-bit
// values at 8 and 12.
struct tsk_header {
  std::string version;
  uint32_t start = 0, length = 0;
};

// The fixed 16 bytes; a data start outside 16..32 leaves no sound remainder.
bool read_tsk_header(byte_cursor &c, tsk_header &h) {
  std::vector<uint8_t> head = c.take(16);
  if (c.overrun) {
    message(1037, "TSK header");
    return false;
  }
  h.version.assign(head.begin() + 2, head.begin() + 8);
  h.start = read_u32_le(&head[8]);
  h.length = read_u32_le(&head[12]);
  // A start from 16 to 32 is accepted; the bytes between 16 and the start hold the MCU name that
  // the dump prints.
  if (h.start < 16 || h.start > 32) {
    message(1068, static_cast<unsigned long>(h.start));
    return false;
  }
  return true;
}

}  // namespace

bool tsk_probe(FILE *in) {
  uint8_t head[16];
  // Checks "HL" at the start and 0x20, 0 as the low bytes of the data start, so only files whose
  // data starts at 32 (low 16 bits) are recognised.
  return fread(head, 1, 16, in) == 16 && head[0] == 'H' && head[1] == 'L' && head[8] == 0x20 && head[9] == 0;
}

bool tsk_read(FILE *in, const char *) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  tsk_header h;
  if (!read_tsk_header(c, h)) return false;
  // Skips the rest of the header up to the data start.
  c.skip(h.start - 16);
  if (c.overrun) {
    message(1037, "TSK header");
    return false;
  }
  // The bytes are added in pieces of up to 256 at their offset from address 0: a length of 600
  // gives pieces at 0, 256 and 512 of 256, 256 and 88 bytes. A truncated file keeps what was read
  // and then fails.
  for (uint32_t done = 0; done < h.length;) {
    uint32_t n = std::min<uint32_t>(256, h.length - done);
    std::vector<uint8_t> piece = c.take(n);
    if (!piece.empty()) add_data_block(done, piece.data(), piece.size(), 0);
    if (c.overrun) {
      message(1037, "TSK program bytes");
      return false;
    }
    done += n;
  }
  return true;
}

// TSK is never written, so the call always fails.
bool tsk_write(FILE *, const char *) { return false; }

bool tsk_dump(FILE *in) {
  printf("Holtek TSK file dump:\n\n");
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  tsk_header h;
  if (!read_tsk_header(c, h)) return false;
  printf("version = %.6s; data start = 0x%lX; length = 0x%lX\n", h.version.c_str(), static_cast<unsigned long>(h.start),
         static_cast<unsigned long>(h.length));
  std::vector<uint8_t> rest = c.take(h.start - 16);
  if (c.overrun) {
    message(1037, "TSK header");
    return false;
  }
  std::string mcu(rest.begin(), rest.end());
  // The name is printed to at most 16 characters, up to its first zero byte.
  printf("MCU = %.16s\n", mcu.c_str());
  return true;
}
