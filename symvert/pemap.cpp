/*
 * Reads and writes the P&E map file through the model. Reading walks a byte cursor over the whole
 * file: past the fixed header come a big-endian 16-bit entry count, an 8-bit file count, the
 * zero-terminated file names, and then entries, each a little-endian 32-bit address, a 1-based
 * file number, a big-endian 16-bit line and a zero-terminated symbol name. Writing merges the
 * model's line records and symbols, sorted by file, segment and address, into that same entry
 * list. It numbers only the files that a symbol or line refers to and upper-cases every name it
 * writes.
 */
#include "pemap.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "alert.h"
#include "binread.h"
#include "model.h"

namespace {

const char pe_header[] = "P&E Microcomputer Map File\x1A";
// 27 counts the header's characters, the trailing 0x1A included, but not the terminating zero that
// the array also holds.
const size_t pe_header_size = 27;

std::string upper(std::string s) {
  for (char &c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

// One entry of the file: a line record, a symbol, or both at one address.
struct pe_entry {
  const sym_line *line = nullptr;
  const sym_symbol *symbol = nullptr;
};

using entry_key = std::tuple<int, int, uint32_t>;
// A line and a symbol share an entry only when these three keys are equal.
entry_key key_of(const sym_line *l) { return {l->file, l->segment, l->address}; }
entry_key key_of(const sym_symbol *s) { return {s->file, s->segment, s->value}; }

// Both lists are stable-sorted, so model order survives among equal keys, and are then merged. At
// equal keys the line comes first and takes at most one symbol. For example, a line at (1, 0,
// 0x100) and symbols A and B at the same key give the entries {line, A} and {B}.
std::vector<pe_entry> merged_entries() {
  std::vector<const sym_symbol *> symbols;
  for (auto &s : model.symbols) symbols.push_back(s.get());
  std::vector<const sym_line *> lines;
  for (auto &l : model.lines) lines.push_back(l.get());
  std::stable_sort(symbols.begin(), symbols.end(), [](auto *a, auto *b) { return key_of(a) < key_of(b); });
  std::stable_sort(lines.begin(), lines.end(), [](auto *a, auto *b) { return key_of(a) < key_of(b); });
  std::vector<pe_entry> entries;
  size_t i = 0, j = 0;
  while (i < lines.size() || j < symbols.size()) {
    pe_entry e;
    if (j == symbols.size() || (i < lines.size() && key_of(lines[i]) <= key_of(symbols[j]))) {
      e.line = lines[i++];
      if (j < symbols.size() && key_of(e.line) == key_of(symbols[j])) e.symbol = symbols[j++];
    } else {
      e.symbol = symbols[j++];
    }
    entries.push_back(e);
  }
  return entries;
}

// Each name ends with a zero byte, the form that zstring reads back.
void put_text(FILE *out, const std::string &text) {
  fputs(text.c_str(), out);
  fputc(0, out);
}

}  // namespace

// Only a full match of all 27 bytes confirms the format; a shorter file fails the fread test.
bool pe_probe(FILE *in) {
  char head[pe_header_size];
  return fread(head, 1, pe_header_size, in) == pe_header_size && memcmp(head, pe_header, pe_header_size) == 0;
}

bool pe_read(FILE *in, const char *name) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  // The header is not checked again here; the probe has already matched it.
  c.skip(pe_header_size);
  uint32_t entries = c.u16be();
  uint32_t file_count = c.u8();
  // The file's own numbering (1-based) mapped onto the model's file indexes.
  std::vector<int> files;
  // A file's number in the file is its position here plus one; a name cut short by the end of the
  // data is not added.
  for (uint32_t i = 0; i < file_count && !c.overrun; i++) {
    std::string file_name = c.zstring();
    if (!c.overrun) files.push_back(add_file(file_name));
  }
  for (uint32_t i = 0; i < entries && !c.overrun; i++) {
    uint32_t address = c.u32le();
    uint32_t number = c.u8();
    uint32_t line = c.u16be();
    std::string symbol = c.zstring();
    if (c.overrun) break;
    // Number 0 means no file. A number past the listed files is reported with message 1066 and is
    // also taken as no file.
    int file = 0;
    if (number > files.size()) {
      message(1066, name, "file", number, static_cast<unsigned>(files.size()));
    } else if (number) {
      file = files[number - 1];
    }
    if (!symbol.empty()) add_symbol(symbol, address, 0, file, 0);
    if (line) add_line(line, address, 0, file, 2);
  }
  // The model keeps whatever was added before the data ran out.
  if (c.overrun) {
    message(1037, "P&E map file");
    return false;
  }
  return true;
}

bool pe_write(FILE *out, const char *) {
  std::vector<pe_entry> entries = merged_entries();
  // Slot 0 collects the symbols and lines whose file index names no model file.
  std::vector<bool> used(model.files.size() + 1, false);
  for (auto &s : model.symbols) used[file_at(s->file) ? s->file : 0] = true;
  for (auto &l : model.lines) used[file_at(l->file) ? l->file : 0] = true;
  int listed = 0;
  // Files that are used get the numbers 1, 2, … in model order; unused files get 0 and are not
  // listed.
  for (auto &f : model.files) f->output_number = used[f->index] ? ++listed : 0;
  // The count fields are 16 and 8 bits wide: what does not fit is left out rather than
  // written with a count that disagrees with the entries.
  size_t entry_count = std::min<size_t>(entries.size(), 0xFFFF);
  fwrite(pe_header, 1, pe_header_size, out);
  // The entry count is written big-endian, high byte first.
  fputc(static_cast<int>(entry_count >> 8), out);
  fputc(static_cast<int>(entry_count & 0xFF), out);
  // Only 255 names fit the count byte; files numbered above 255 are not listed, and their entries
  // carry file number 0.
  fputc(std::min(listed, 255), out);
  for (auto &f : model.files)
    if (f->output_number && f->output_number <= 255) put_text(out, upper(f->name));
  for (size_t i = 0; i < entry_count; i++) {
    const pe_entry &e = entries[i];
    // A line's address wins. An entry without a line always has a symbol, because the merge makes
    // only these two kinds.
    uint32_t address = e.line ? e.line->address : e.symbol->value;
    // The address is written little-endian, unlike the count fields.
    for (int k = 0; k < 4; k++) fputc(static_cast<int>(address >> (8 * k) & 0xFF), out);
    sym_file *f = e.line ? file_at(e.line->file) : nullptr;
    int number = f && f->output_number <= 255 ? f->output_number : 0;
    fputc(number, out);
    uint32_t line = e.line ? e.line->line : 0;
    fputc(static_cast<int>(line >> 8 & 0xFF), out);
    fputc(static_cast<int>(line & 0xFF), out);
    // With no symbol the entry ends with a lone zero byte.
    put_text(out, e.symbol ? upper(e.symbol->name) : std::string());
  }
  return true;
}
