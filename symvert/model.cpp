/*
 * Holds the one debug model that every reader fills through the add_ functions and every writer
 * reads back, with maps from name, value and folded file name for lookups. Files, symbols, lines,
 * segments and psects are owned by vectors of unique_ptr and handed out as raw pointers, which
 * stay valid as the vectors grow because only the unique_ptr moves. complete_model runs once after
 * all input is read: it sets line ends, builds each file's symbol and line arrays, then cuts,
 * places and merges the data blocks and stretches segments over them. Block addresses count image
 * bytes while segment addresses count segment units, scaled by segment_address_unit.
 */
#include "model.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

#include "alert.h"
#include "machines.h"
#include "program.h"
#include "symvert.h"

// The single model shared by all readers and writers; reset_model replaces it whole, which frees
// every object it owned.
debug_model model;

namespace {

// The unsigned char cast keeps bytes above 127 from reaching tolower as negative values, which the
// C library does not accept.
std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// Under -e a source file's name loses its extension, so that main.c and main.obj name
// one file.
std::string file_key_name(const std::string &name) {
  // The name is cut to 255 characters before the extension goes, and only the last dot counts:
  // under -e, lib.x.c becomes lib.x.
  std::string n = name.substr(0, 255);
  if (run.strip_extensions) {
    size_t dot = n.rfind('.');
    if (dot != std::string::npos) n.erase(dot);
  }
  return n;
}

// Creates a default object owned by the list and returns it; the pointer stays good as the vector
// grows.
template <class T> T *append(std::vector<std::unique_ptr<T>> &list) {
  list.push_back(std::make_unique<T>());
  return list.back().get();
}

bool verbose() { return run.verbosity >= 1; }
bool very_verbose() { return run.verbosity >= 2; }

const char *segment_name_or_empty(int index) {
  sym_segment *s = segment_at(index);
  return s ? s->name.c_str() : "";
}

// Orders all line records of all files by address, ties by line number. Each record ends one byte
// before the next higher address: records at 0x100 and 0x110 give the first an end of 0x10F. A
// record sharing its address with the next, or followed by a gap of 256 or more, ends at its own
// address. Message 1289 reports such a gap only when both records come from the same file.
void set_line_ends() {
  if (model.lines.empty()) return;
  std::vector<sym_line *> sorted;
  for (auto &l : model.lines) sorted.push_back(l.get());
  std::stable_sort(sorted.begin(), sorted.end(), [](const sym_line *a, const sym_line *b) {
    return a->address != b->address ? a->address < b->address : a->line < b->line;
  });
  for (size_t i = 0; i + 1 < sorted.size(); i++) {
    sym_line *l = sorted[i], *next = sorted[i + 1];
    if (next->address == l->address) {
      l->end_address = l->address;
    } else if (next->address - l->address < 256) {
      l->end_address = next->address - 1;
    } else {
      l->end_address = l->address;
      if (l->file == next->file) message(1289, file_at(l->file) ? file_at(l->file)->name.c_str() : "", l->line, l->address);
    }
  }
  // The last record has no successor and so covers only its own address.
  sorted.back()->end_address = sorted.back()->address;
}

// Gathers the file's symbols and lines in model order, stopping at the counts that add_symbol and
// add_line kept; fewer found than counted gives 606 or 607. width only aligns the segment column
// of the very verbose listing.
void collect_file_items(sym_file &f, int width) {
  if (verbose()) fprintf(stderr, "\nFile: %s\nSymbols: %u\n", f.name.c_str(), f.symbol_count);
  if (f.symbol_count) {
    for (auto &s : model.symbols)
      if (s->file == f.index && f.symbols.size() < f.symbol_count) f.symbols.push_back(s.get());
    if (f.symbols.size() < f.symbol_count) message(606, f.name);
    if (very_verbose())
      for (sym_symbol *s : f.symbols)
        fprintf(stderr, "\t%-*s %-8lX %s\n", width, segment_name_or_empty(s->segment),
                static_cast<unsigned long>(s->value), s->name.c_str());
  }
  if (verbose()) fprintf(stderr, "Lines: %u\n", f.line_count);
  if (!f.line_count) return;
  for (auto &l : model.lines)
    if (l->file == f.index && f.lines.size() < f.line_count) f.lines.push_back(l.get());
  if (f.lines.size() < f.line_count) message(607, f.name);
  // Line, then address, then end address, so that records of one source line run in address order
  // for the writers.
  std::stable_sort(f.lines.begin(), f.lines.end(), [](const sym_line *a, const sym_line *b) {
    if (a->line != b->line) return a->line < b->line;
    if (a->address != b->address) return a->address < b->address;
    return a->end_address < b->end_address;
  });
  if (very_verbose())
    for (sym_line *l : f.lines)
      fprintf(stderr, "\t%5.5lu: %lX-%lX %s\n", static_cast<unsigned long>(l->line),
              static_cast<unsigned long>(l->address), static_cast<unsigned long>(l->end_address),
              segment_name_or_empty(l->segment));
}

// The loaded contents of segment k (1-based) in bytes of the image.
std::pair<uint64_t, uint64_t> loaded_bytes(size_t k) {
  // k is 1-based and the end is exclusive. Example: load address 0x80, size 0x10, unit 2 gives
  // bytes 0x100 to 0x120.
  const sym_segment &s = *model.segments[k - 1];
  uint64_t unit = segment_address_unit(static_cast<int>(k));
  return {s.load_address * unit, (uint64_t(s.load_address) + s.size) * unit};
}

// A HEX record runs on from one psect into the next: its block is cut where a segment
// begins or ends inside it, so that each piece can go to its own segment.
void split_blocks_at_segments() {
  // Every non-empty segment contributes its start and end byte as a cut point.
  std::vector<uint64_t> bounds;
  for (size_t k = 1; k <= model.segments.size(); k++) {
    auto [low, high] = loaded_bytes(k);
    if (low == high) continue;
    bounds.push_back(low);
    bounds.push_back(high);
  }
  std::sort(bounds.begin(), bounds.end());
  std::vector<std::unique_ptr<data_block>> pieces;
  for (auto &b : model.blocks) {
    uint64_t end = uint64_t(b->address) + b->length();
    auto cut = std::upper_bound(bounds.begin(), bounds.end(), uint64_t(b->address));
    // A block that already has a segment, or in which no cut point falls strictly after its start
    // and before its end, is kept whole; upper_bound ignores a cut at the block's own start.
    if (b->segment || cut == bounds.end() || *cut >= end) {
      pieces.push_back(std::move(b));
      continue;
    }
    uint64_t at = b->address;
    // Each piece runs from at to the next cut below the block end, else to the end. Example: an
    // 8-byte block at 0xFC with a segment starting at 0x100 becomes 0xFC-0x100 and 0x100-0x104. A
    // cut equal to at, from two segments sharing a bound, is skipped.
    for (; at < end; cut++) {
      uint64_t next = cut != bounds.end() && *cut < end ? *cut : end;
      if (next == at) continue;
      auto piece = std::make_unique<data_block>();
      piece->address = static_cast<uint32_t>(at);
      piece->bytes.assign(b->bytes.begin() + static_cast<long>(at - b->address),
                          b->bytes.begin() + static_cast<long>(next - b->address));
      pieces.push_back(std::move(piece));
      at = next;
      if (cut == bounds.end()) break;
    }
  }
  // The cut originals are freed here, and kept blocks move over in their old order.
  model.blocks = std::move(pieces);
}

// A block goes to the first segment whose loaded contents hold it whole. Segment
// addresses count the segment's own units, block addresses bytes of the image.
void place_blocks() {
  // Splitting first lets a block that spans two segments fit one piece in each; a block that fits
  // no segment keeps segment 0.
  split_blocks_at_segments();
  for (auto &b : model.blocks) {
    if (b->segment) continue;
    for (size_t k = 0; k < model.segments.size(); k++) {
      const sym_segment &s = *model.segments[k];
      uint64_t unit = segment_address_unit(static_cast<int>(k + 1));
      uint64_t low = s.load_address * unit, high = (uint64_t(s.load_address) + s.size) * unit;
      if (low <= b->address && uint64_t(b->address) + b->length() <= high) {
        b->segment = static_cast<int>(k + 1);
        break;
      }
    }
  }
}

// Sorts by segment, then address, and appends a block to the one before it only when both have the
// same segment and it starts exactly where that one ends. Overlapping or gapped blocks stay
// separate. Unplaced blocks, segment 0, sort first and merge among themselves; stable_sort keeps
// read order for equal addresses.
void merge_blocks() {
  std::stable_sort(model.blocks.begin(), model.blocks.end(), [](const auto &a, const auto &b) {
    return a->segment != b->segment ? a->segment < b->segment : a->address < b->address;
  });
  std::vector<std::unique_ptr<data_block>> merged;
  for (auto &b : model.blocks) {
    data_block *last = merged.empty() ? nullptr : merged.back().get();
    if (last && last->segment == b->segment && uint64_t(last->address) + last->length() == b->address)
      last->bytes.insert(last->bytes.end(), b->bytes.begin(), b->bytes.end());
    else
      merged.push_back(std::move(b));
  }
  model.blocks = std::move(merged);
}

void report_blocks() {
  if (!verbose()) return;
  unsigned long total = 0;
  for (auto &b : model.blocks) total += b->length();
  fprintf(stderr, "\nData blocks: %u, total size %lX\n", static_cast<unsigned>(model.blocks.size()), total);
  if (!very_verbose()) return;
  for (auto &b : model.blocks) {
    fprintf(stderr, "\t%lX-%lX", static_cast<unsigned long>(b->address),
            static_cast<unsigned long>(b->address + b->length() - 1));
    if (sym_segment *s = segment_at(b->segment))
      fprintf(stderr, " %s\n", s->name.c_str());
    else
      fprintf(stderr, " seg %d\n", b->segment - 1);
  }
}

// A segment grows to hold the first block placed in it; its bounds stay in its own units.
void extend_segments() {
  // Only the first block in merged order, its lowest, is checked. Example: unit 2, load 0x80, size
  // 0x10, block at byte 0xFD of length 0x30: lowered = (0x100-0xFD+1)/2 = 2, so load becomes 0x7E.
  // end = max(0x120, 0x12D), and span = (0x12D-0xFC+1)/2 = 0x19 becomes the size.
  for (size_t k = 0; k < model.segments.size(); k++) {
    sym_segment &s = *model.segments[k];
    uint64_t unit = segment_address_unit(static_cast<int>(k + 1));
    uint64_t end = (uint64_t(s.load_address) + s.size) * unit;
    for (auto &b : model.blocks) {
      if (b->segment != static_cast<int>(k + 1)) continue;
      uint64_t load = uint64_t(s.load_address) * unit;
      if (b->address < load && b->length()) {
        // Rounding up to whole units keeps the block's first byte inside the lowered segment.
        uint32_t lowered = static_cast<uint32_t>((load - b->address + unit - 1) / unit);
        s.address -= lowered;
        s.load_address -= lowered;
      }
      end = std::max(end, uint64_t(b->address) + b->length());
      break;
    }
    // span is measured from the lowered load start, while end was first taken from the old bounds.
    uint64_t span = (end - uint64_t(s.load_address) * unit + unit - 1) / unit;
    if (span > s.size) s.size = static_cast<uint32_t>(span);
  }
}

// Bounds print in each segment's own units; a load address prints only when it differs from the
// run address.
void report_segments(int width) {
  if (!verbose()) return;
  fprintf(stderr, "\nSegments: %u\n", static_cast<unsigned>(model.segments.size()));
  for (auto &s : model.segments) {
    fprintf(stderr, "\t%-*s %lX", width, s->name.c_str(), static_cast<unsigned long>(s->address));
    if (s->size) fprintf(stderr, "-%lX", static_cast<unsigned long>(s->address + s->size - 1));
    if (s->load_address != s->address) fprintf(stderr, " Load@%lX", static_cast<unsigned long>(s->load_address));
    fprintf(stderr, "\n");
  }
  if (!model.psects.empty()) {
    fprintf(stderr, "\nPsects: %u\n", static_cast<unsigned>(model.psects.size()));
    for (auto &p : model.psects)
      fprintf(stderr, "\t%-*s %lX-%lX base %lX\n", width, p->name.c_str(), static_cast<unsigned long>(p->low),
              static_cast<unsigned long>(p->high), static_cast<unsigned long>(p->base));
  }
  fprintf(stderr, "\n");
}

}  // namespace

// Example: "ab" gives 98 for 'b', then 97 + 4 x 98 = 489. "_a" gives 97, but "_" alone keeps its
// underscore and gives 95. Long names wrap in 32 bits.
uint32_t name_hash(const std::string &name) {
  size_t first = name.size() > 1 && name[0] == '_' ? 1 : 0;
  uint32_t h = 0;
  for (size_t i = name.size(); i-- > first;) h = static_cast<unsigned char>(name[i]) + 4 * h;
  return h;
}

// Every pointer obtained from the old model dangles after this.
void reset_model() { model = debug_model(); }

// The key is the stripped name folded to lower case, so Main.C and main.c give one file, named by
// the first spelling added. The returned index is 1-based and equals the file's position in the
// list.
int add_file(const std::string &name) {
  std::string n = file_key_name(name);
  auto found = model.by_file_name.find(lower(n));
  if (found != model.by_file_name.end()) return found->second;
  sym_file *f = append(model.files);
  f->name = n;
  f->index = static_cast<int>(model.files.size());
  model.by_file_name.emplace(lower(n), f->index);
  return f->index;
}

// emplace never overwrites, so the first symbol with a name or value stays the one found. Names
// beginning with 'F' stay out of the value map; an empty name still enters it. The file's count
// rises only for a valid file index, so file 0 symbols belong to no file.
sym_symbol *add_symbol(const std::string &name, uint32_t value, int segment, int file, uint32_t flags) {
  sym_symbol *s = append(model.symbols);
  s->name = name;
  s->value = value;
  s->segment = segment;
  s->file = file;
  s->flags = flags;
  model.by_name.emplace(name, s);
  if (name.empty() || name[0] != 'F') model.by_value.emplace(value, s);
  if (sym_file *f = file_at(file)) f->symbol_count++;
  return s;
}

sym_line *add_line(uint32_t line, uint32_t address, int segment, int file, int kind) {
  sym_line *l = append(model.lines);
  l->line = line;
  l->address = address;
  l->segment = segment;
  l->file = file;
  l->kind = kind;
  if (sym_file *f = file_at(file)) f->line_count++;
  return l;
}

// No check for a repeated name; the returned 1-based index is the one segment_at takes.
int add_segment(const std::string &name, uint32_t address, uint32_t size, uint32_t load_address, uint32_t space) {
  sym_segment *s = append(model.segments);
  s->name = name;
  s->address = address;
  s->size = size;
  s->load_address = load_address;
  s->space = space;
  return static_cast<int>(model.segments.size());
}

// given and segment stay 0 here for the caller to set.
symvert_sym_psect *add_psect(const std::string &name, uint32_t low, uint32_t high, uint32_t base, uint32_t init) {
  symvert_sym_psect *p = append(model.psects);
  p->name = name;
  p->low = low;
  p->high = high;
  p->base = base;
  p->init = init;
  p->symbol_position = model.symbols.size();
  return p;
}

// The bytes are copied; segment 0 leaves placement to complete_model.
data_block *add_data_block(uint32_t address, const uint8_t *bytes, size_t length, int segment) {
  data_block *b = append(model.blocks);
  b->address = address;
  b->bytes.assign(bytes, bytes + length);
  b->segment = segment;
  return b;
}

sym_symbol *symvert_find_symbol(const std::string &name) {
  auto found = model.by_name.find(name);
  return found == model.by_name.end() ? nullptr : found->second;
}

sym_symbol *symvert_find_symbol_at(uint32_t value) {
  auto found = model.by_value.find(value);
  return found == model.by_value.end() ? nullptr : found->second;
}

// Uses the same key as add_file, so another case, or under -e another extension, finds the same
// file.
sym_file *find_file(const std::string &name) {
  auto found = model.by_file_name.find(lower(file_key_name(name)));
  return found == model.by_file_name.end() ? nullptr : file_at(found->second);
}

sym_file *file_at(int index) {
  return index >= 1 && static_cast<size_t>(index) <= model.files.size() ? model.files[index - 1].get() : nullptr;
}

sym_segment *segment_at(int index) {
  return index >= 1 && static_cast<size_t>(index) <= model.segments.size() ? model.segments[index - 1].get() : nullptr;
}

// Searches the file's symbol array, which stays empty until complete_model builds it, so an
// earlier call finds nothing.
sym_symbol *find_file_symbol(const std::string &file_name, const std::string &symbol_name) {
  sym_file *f = find_file(file_name);
  if (!f) return nullptr;
  for (sym_symbol *s : f->symbols)
    if (s->name == symbol_name) return s;
  return nullptr;
}

// value and segment are written only when the symbol is found.
bool symbol_location(const std::string &name, uint32_t &value, int &segment) {
  sym_symbol *s = symvert_find_symbol(name);
  if (!s) return false;
  value = s->value;
  segment = s->segment;
  return true;
}

bool file_symbol_location(const std::string &file_name, const std::string &symbol_name, uint32_t &value, int &segment) {
  sym_symbol *s = find_file_symbol(file_name, symbol_name);
  if (!s) return false;
  value = s->value;
  segment = s->segment;
  return true;
}

symvert_sym_psect *find_psect(const std::string &name) {
  for (auto &p : model.psects)
    if (p->name == name) return p.get();
  return nullptr;
}

sym_segment *find_segment(const std::string &name) { return segment_at(find_segment_index(name)); }

int find_segment_index(const std::string &name) {
  for (size_t i = 0; i < model.segments.size(); i++)
    if (model.segments[i]->name == name) return static_cast<int>(i + 1);
  return 0;
}

// The address is scaled by word_size in 64 bits and tested against each segment of the same space,
// first match winning; example, address 0x40 with word size 2 tests 0x80. With no match the space
// number itself comes back as the index.
int segment_index_of(uint32_t address, uint32_t space, uint32_t word_size) {
  uint64_t scaled = uint64_t(address) * word_size;
  for (size_t i = 0; i < model.segments.size(); i++) {
    const sym_segment &s = *model.segments[i];
    if (s.space == space && s.address <= scaled && scaled < uint64_t(s.address) + s.size) return static_cast<int>(i + 1);
  }
  return static_cast<int>(space);
}

sym_segment *segment_space_entry(const sym_segment &segment) { return segment_at(static_cast<int>(segment.space)); }

// The class name comes from the segment's space entry when there is one, else from its own name,
// and is compared without case against the -given code classes or, when none are given, the
// built-in list. A bad index or a byte-addressed machine gives 1.
uint32_t segment_address_unit(int index) {
  sym_segment *s = segment_at(index);
  if (!s || !machine_words_are_two_bytes()) return 1;
  sym_segment *entry = segment_space_entry(*s);
  const std::string &name = entry ? entry->name : s->name;
  static const std::vector<std::string> program_classes = {"CODE", "CONST", "ENTRY", "STRING",
                                                           "CONFIG", "IDLOC", "EEDATA"};
  const std::vector<std::string> &classes = run.code_classes.empty() ? program_classes : run.code_classes;
  for (const std::string &c : classes)
    if (strcasecmp(c.c_str(), name.c_str()) == 0) return 2;
  return 1;
}

// The product is formed in 64 bits and capped at 0xFFFFFFFF, so 0x90000000 in a 2-byte unit gives
// 0xFFFFFFFF instead of wrapping.
uint32_t image_address(uint32_t value, int index) {
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(value) * segment_address_unit(index), 0xFFFFFFFF));
}

void complete_model() {
  int width = 0;
  if (verbose()) {
    fprintf(stderr, "\nFiles: %d, syms: %d, lines: %d\n", static_cast<int>(model.files.size()),
            static_cast<int>(model.symbols.size()), static_cast<int>(model.lines.size()));
    for (auto &s : model.segments) width = std::max(width, static_cast<int>(s->name.size()));
  }
  // Line ends come first because the per-file sort uses them as its last key.
  set_line_ends();
  for (auto &f : model.files) collect_file_items(*f, width);
  // Blocks are placed before merging so that no merge joins two segments, and segments are
  // extended last over the merged blocks.
  if (!model.blocks.empty()) {
    place_blocks();
    merge_blocks();
    report_blocks();
    extend_segments();
  }
  report_segments(width);
}
