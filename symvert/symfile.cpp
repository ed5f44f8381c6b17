// The toolchain's own symbol file, as the linker writes it with -h+: global symbols and
// psect bounds, "%segments" with one line per segment, then "%locals" with each module's
// name followed by its line records and local symbols. Module lines naming an object
// lead to the module's .sdb file.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "alert.h"
#include "formats.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// Splits on runs of spaces and tabs, so no token is ever empty: "a  b\t" gives "a" and "b", and a
// blank line gives none.
std::vector<std::string> split_blanks(const std::string &line) {
  std::vector<std::string> tokens;
  size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
    size_t end = line.find_first_of(" \t", at);
    tokens.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end;
  }
  return tokens;
}

// An optional sign, then hexadecimal digits only.
bool is_hex_number(const std::string &t) {
  // Reads t[0], so t must not be empty; tokens from split_blanks never are. A lone sign is
  // refused: "-" fails and "-1F" passes.
  size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
  if (i >= t.size()) return false;
  for (; i < t.size(); i++)
    if (!isxdigit(static_cast<unsigned char>(t[i]))) return false;
  return true;
}

uint32_t hex_value(const std::string &t) {
  bool negative = t[0] == '-';
  // The sign is skipped before strtoull, and a minus is applied by wrapping, so "-1" gives
  // 0xFFFFFFFF. Digits beyond 32 bits are dropped by the cast.
  uint32_t v = static_cast<uint32_t>(strtoull(t.c_str() + (t[0] == '+' || negative), nullptr, 16));
  return negative ? 0u - v : v;
}

// Any of these strings anywhere in the line makes it a module line, not only at its end. sym_read
// applies this test before it treats a line as an item.
bool is_module_line(const std::string &line) {
  for (const char *ext : {".obj", ".OBJ", ".c", ".C", ".as", ".AS"})
    if (line.find(ext) != std::string::npos) return true;
  return false;
}

// Only module lines that name an object lead to reading a .sdb file; .c and .as lines do not.
bool names_object(const std::string &line) {
  return line.find(".obj") != std::string::npos || line.find(".OBJ") != std::string::npos;
}

// Holds state carried from line to line. file is the index of the current file, 0 until a module
// line or the first item. module is the scope last returned for an object line. The two modes
// follow the section lines.
struct sym_reader {
  const char *own_name;
  int file = 0;
  sdb_scope *module = nullptr;
  bool segments_mode = false, locals_mode = false;

  void module_line(const std::string &line);
  void item_line(const std::string &line);
  void psect_bound(const std::string &name, uint32_t value, int segment);
};

void sym_reader::module_line(const std::string &line) {
  // Every module line registers a file and makes it the file of the items that follow.
  file = add_file(line);
  if (names_object(line)) {
    module = read_sdb_file(line);
  } else if (module && module->kind == SDB_UNREAD_MODULE) {
    add_file_name_item(module, line);
  }
}

void sym_reader::psect_bound(const std::string &name, uint32_t value, int segment) {
  // The third character picks the bound and the rest is the psect name. For example, "__Htext"
  // with value 1FF sets high of psect "text" to 0x1FF and marks PSECT_HIGH in given.
  static const struct { char letter; unsigned bit; } bounds[] = {
      {'L', PSECT_LOW}, {'H', PSECT_HIGH}, {'B', PSECT_BASE}, {'I', PSECT_INIT}};
  std::string psect_name = name.substr(3);
  symvert_sym_psect *p = find_psect(psect_name);
  // A bound for a psect not yet met creates the psect with zero bounds, so its bounds may arrive
  // in any order.
  if (!p) p = add_psect(psect_name, 0, 0, 0, 0);
  for (const auto &b : bounds) {
    if (name[2] != b.letter) continue;
    (b.bit == PSECT_LOW ? p->low : b.bit == PSECT_HIGH ? p->high : b.bit == PSECT_BASE ? p->base : p->init) = value;
    p->given |= b.bit;
  }
  // Every bound line overwrites the segment, so the psect keeps the segment of its last bound.
  p->segment = segment;
}

bool is_psect_bound(const std::string &name) {
  // The size check leaves at least one character of psect name after the three-character prefix.
  return name.size() > 3 && name[0] == '_' && name[1] == '_' && strchr("LHBI", name[2]);
}

void sym_reader::item_line(const std::string &line) {
  // Items met before any module line belong to a file named after the input itself.
  if (!file) file = add_file(own_name);
  std::vector<std::string> t = split_blanks(line);
  // The stack-offset and register forms ("name stk 4") carry no address: not taken.
  if (t.size() < 2 || !is_hex_number(t[1])) return;
  uint32_t value = hex_value(t[1]);
  // In the %segments form the third field is the high address; it is 0 when absent or not hex.
  uint32_t third = t.size() >= 3 && is_hex_number(t[2]) ? hex_value(t[2]) : 0;
  int segment = 0;
  // A missing fourth field, or "ABS", leaves segment 0, which makes a symbol absolute below.
  if (t.size() >= 4 && t[3] != "ABS") {
    segment = find_segment_index(t[3]);
    // An unknown segment name is added on the spot. Its last argument is one more than the current
    // count, which matches what is_class_entry compares with when the segment takes the next
    // position. Such entries are then left out of %segments when writing.
    if (!segment) segment = add_segment(t[3], 0, 0, 0, static_cast<uint32_t>(model.segments.size() + 1));
  }
  const std::string &name = t[0];
  if (segments_mode) {
    // A segment line reads "name low high class [load]". For example, "CODE 0 7FF CODE" gives size
    // 0x800 and, with no load field, a load address equal to low.
    uint32_t load = t.size() >= 5 && is_hex_number(t[4]) ? hex_value(t[4]) : value;
    add_segment(name, value, third - value + 1, load, static_cast<uint32_t>(segment));
  } else if (isdigit(static_cast<unsigned char>(name[0]))) {
    add_line(static_cast<uint32_t>(strtoul(name.c_str(), nullptr, 10)), value, segment, file, 2);
  } else if (is_psect_bound(name)) {
    psect_bound(name, value, segment);
  } else {
    // No segment means an absolute symbol, and after "%locals" every symbol is also local.
    add_symbol(name, value, segment, file, (segment ? 0u : uint32_t{SYMF_ABSOLUTE}) | (locals_mode ? uint32_t{SYMF_LOCAL} : 0u));
  }
}

// Each symbol gets the last psect, in model order, whose low-to-high range (both ends included)
// holds its value. A symbol in no range keeps the psect it had.
void assign_psects() {
  for (auto &s : model.symbols)
    for (auto &p : model.psects)
      if (p->low <= s->value && s->value <= p->high) s->psect = p.get();
}

// ---- writing ----

const char *segment_name(int index) {
  // Segment 0, and any other index without a segment, gives an empty name.
  sym_segment *s = segment_at(index);
  return s ? s->name.c_str() : "";
}

// A placed item is written as "name value segment [segment name]", with the segment number in hex.
// Segment 0 without the absolute flag prints a bare 0.
void write_placed(FILE *out, const std::string &name, uint32_t value, int segment, bool absolute) {
  // "ABS" as the linker writes it: with two fields alone, a file whose first symbol is
  // absolute would not be taken for a symbol file when it is read back.
  if (absolute) {
    fprintf(out, "%s %lX ABS\n", name.c_str(), static_cast<unsigned long>(value));
    return;
  }
  fprintf(out, "%s %lX %X", name.c_str(), static_cast<unsigned long>(value), static_cast<unsigned>(segment));
  if (segment) fprintf(out, " %s", segment_name(segment));
  fprintf(out, "\n");
}

// Only bounds marked in given are written, named by the prefix letter plus the psect name, so
// psect_bound rebuilds the same psect and bits on reading. A psect without a segment is written as
// absolute.
void write_psect(FILE *out, const symvert_sym_psect &p) {
  const struct { char letter; unsigned bit; uint32_t value; } bounds[] = {
      {'L', PSECT_LOW, p.low}, {'H', PSECT_HIGH, p.high}, {'B', PSECT_BASE, p.base}, {'I', PSECT_INIT, p.init}};
  for (const auto &b : bounds)
    if (p.given & b.bit) write_placed(out, std::string("__") + b.letter + p.name, b.value, p.segment, !p.segment);
}

// Global symbols go before "%locals" so that they read back as globals, in the order they
// were read, each psect's bounds where the psect was first met.
void write_globals(FILE *out) {
  // A psect whose symbol_position is at most i is written just before symbol i. With positions 0
  // and 2, one psect comes before the first symbol and the other before the third. The final call
  // writes the psects placed after the last symbol.
  size_t next_psect = 0;
  auto psects_up_to = [&](size_t position) {
    for (; next_psect < model.psects.size() && model.psects[next_psect]->symbol_position <= position; next_psect++)
      write_psect(out, *model.psects[next_psect]);
  };
  for (size_t i = 0; i < model.symbols.size(); i++) {
    psects_up_to(i);
    const sym_symbol &s = *model.symbols[i];
    if (!(s.flags & SYMF_LOCAL)) write_placed(out, s.name, s.value, s.segment, s.flags & SYMF_ABSOLUTE);
  }
  psects_up_to(SIZE_MAX);
}

// True when space equals the entry's 1-based position, as set for segment names that item_line
// meets on an item line. Such entries are not listed under "%segments".
bool is_class_entry(size_t i) { return model.segments[i]->space == i + 1; }

void write_segments(FILE *out) {
  bool any = false;
  // The heading is written only when at least one segment will be listed under it.
  for (size_t i = 0; i < model.segments.size(); i++) any = any || !is_class_entry(i);
  if (!any) return;
  fprintf(out, "%%segments\n");
  for (size_t i = 0; i < model.segments.size(); i++) {
    if (is_class_entry(i)) continue;
    const sym_segment &s = *model.segments[i];
    sym_segment *entry = segment_space_entry(s);
    // The high field is address + size - 1, so address 0 with size 0x800 prints "0 7FF". A segment
    // without a space entry gets "ABS", which item_line reads back as segment 0.
    fprintf(out, "%s %lX %lX %s %lX\n", s.name.c_str(), static_cast<unsigned long>(s.address),
            static_cast<unsigned long>(s.address + s.size - 1), entry ? entry->name.c_str() : "ABS",
            static_cast<unsigned long>(s.load_address));
  }
}

// files_written counts the file names already printed. model.files is 0-based while a record's
// file index is 1-based, so files_up_to(k) prints every name up to file k just before the record.
// Reading that name back as a module line makes file k current again.
struct local_writer {
  FILE *out;
  int files_written = 0;

  void files_up_to(int index) {
    for (; files_written < index && files_written < static_cast<int>(model.files.size()); files_written++)
      fprintf(out, "%s\n", model.files[files_written]->name.c_str());
  }
  // The line number is printed in decimal, so it starts with a digit and item_line takes it as a
  // line record again.
  void line(const sym_line &l) {
    files_up_to(l.file);
    fprintf(out, "%ld %lX %X", static_cast<long>(l.line), static_cast<unsigned long>(l.address),
            static_cast<unsigned>(l.segment));
    if (l.segment) fprintf(out, " %s", segment_name(l.segment));
    fprintf(out, "\n");
  }
  void symbol(const sym_symbol &s) {
    files_up_to(s.file);
    write_placed(out, s.name, s.value, s.segment, s.flags & SYMF_ABSOLUTE);
  }
};

// With no locals, no lines and at most one file, the whole part is left out, heading included.
void write_locals(FILE *out) {
  std::vector<const sym_symbol *> symbols;
  for (auto &s : model.symbols)
    if (s->flags & SYMF_LOCAL) symbols.push_back(s.get());
  std::vector<const sym_line *> lines;
  for (auto &l : model.lines) lines.push_back(l.get());
  if (symbols.empty() && lines.empty() && model.files.size() <= 1) return;
  // Both lists are ordered by file, then segment, then address, so the merge below can interleave
  // them. stable_sort keeps the read order among equal keys.
  std::stable_sort(symbols.begin(), symbols.end(), [](const sym_symbol *a, const sym_symbol *b) {
    if (a->file != b->file) return a->file < b->file;
    return a->segment != b->segment ? a->segment < b->segment : a->value < b->value;
  });
  std::stable_sort(lines.begin(), lines.end(), [](const sym_line *a, const sym_line *b) {
    if (a->file != b->file) return a->file < b->file;
    return a->segment != b->segment ? a->segment < b->segment : a->address < b->address;
  });
  fprintf(out, "%%locals\n");
  local_writer w{out};
  size_t i = 0, j = 0;
  // Merges the two sorted lists. A line goes first only when its key is strictly smaller, so on
  // equal file, segment and address the symbol is written before the line.
  while (i < symbols.size() || j < lines.size()) {
    bool line_first = false;
    if (j < lines.size()) {
      if (i == symbols.size()) {
        line_first = true;
      } else {
        const sym_symbol &s = *symbols[i];
        const sym_line &l = *lines[j];
        line_first = l.file != s.file ? l.file < s.file
                   : l.segment != s.segment ? l.segment < s.segment
                   : l.address < s.value;
      }
    }
    if (line_first)
      w.line(*lines[j++]);
    else
      w.symbol(*symbols[i++]);
  }
  // Files after the last one written are still listed, so every file name is kept even without
  // records.
  w.files_up_to(static_cast<int>(model.files.size()));
}

}  // namespace

// Only the first line is judged: it must be a section heading, or three fields with a hex value
// and a hex or "ABS" third field. "_main 100 1 CODE" passes and "x stk 4" does not.
bool sym_probe(FILE *in) {
  std::string line;
  if (!read_text_line(in, line, 254)) return false;
  // Without this, a CRLF file would keep '\r' on the heading or on the last field.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line == "%locals" || line == "%segments") return true;
  std::vector<std::string> t = split_blanks(line);
  // The linker writes an absolute symbol as "name value ABS": a file whose first symbol is
  // one (an assembly-only build) is still a symbol file.
  return t.size() >= 3 && is_hex_number(t[1]) && (is_hex_number(t[2]) || t[2] == "ABS");
}

// Lines are taken in order and the section lines switch modes, so where "%segments" and "%locals"
// stand decides how each later line is read. A file cut short still returns true.
bool sym_read(FILE *in, const char *name) {
  sym_reader r{name};
  std::string line;
  unsigned number = 0;
  bool ended;
  while (read_text_line(in, line, SIZE_MAX, &ended)) {
    number++;
    if (!ended) {
      // A file cut short: its last line is not taken, and the user hears of it.
      message(617, name, number);
      break;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "%segments") {
      r.segments_mode = true;
    } else if (line == "%locals") {
      r.locals_mode = true;
      // "%locals" ends segments mode, so only lines between the two headings are read as segments.
      r.segments_mode = false;
    } else if (is_module_line(line)) {
      // Trailing blanks are dropped so the name given to add_file and read_sdb_file ends at its
      // last character.
      size_t end = line.find_last_not_of(" \t");
      r.module_line(line.substr(0, end + 1));
    } else {
      r.item_line(line);
    }
  }
  // Psects are assigned after all lines, so bounds that come after the symbols they contain still
  // count.
  assign_psects();
  return true;
}

bool sym_write(FILE *out, const char *) {
  // Globals and psect bounds must come before "%segments": in segments mode every item line is
  // read as a segment, and after "%locals" every symbol is read as local.
  write_globals(out);
  write_segments(out);
  write_locals(out);
  return true;
}
