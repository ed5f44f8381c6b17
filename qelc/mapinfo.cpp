/*
 * Reads the linker map's psect table into the driver's memory classes and prints the usage reports
 * from them. read_map_file finds the header line that names the Name, Link, Load and Length
 * columns, then reads each CLASS block and adds one psect per line to the class found or made for
 * it. print_psect_usage lists every psect of nonzero size. print_memory_summary prints the class
 * lines and gathers one total line per space in a buffer. All report text passes through
 * summary_printf, which prints nothing while summary_suppressed is set, so mode 1 works out the
 * space totals without printing the class lines.
 */
#include "mapinfo.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "chipopts.h"
#include "driver.h"

namespace {

// Set while the Memory Summary gathers its totals: the class lines are left out.
bool summary_suppressed;

// The word a report prints after a count of one memory kind, and the divisor applied to used and
// free sizes before they are printed.
struct memory_unit {
  const char *word;
  uint32_t divisor;
};

// Indexed by memory kind. Kinds 2 and 4 both print as bytes, but kind 4 has its sizes halved; kind
// 1 has them divided by 8.
const memory_unit memory_unit_table[] = {{"unit", 1}, {"bit", 8}, {"byte", 1}, {"word", 1}, {"byte", 2}};

// Any kind out of range falls back to entry 0, so kind 7 prints "unit" with its counts unchanged.
const memory_unit &unit_of(int kind) {
  if (kind < 0 || kind >= static_cast<int>(sizeof memory_unit_table / sizeof *memory_unit_table))
    return memory_unit_table[0];
  return memory_unit_table[kind];
}

// map_line_limit bounds one map or log line, summary_buffer_limit the gathered Memory Summary
// text, and rule_limit a printed rule line.
constexpr size_t map_line_limit = 1024;
constexpr size_t summary_buffer_limit = 7680;
constexpr size_t rule_limit = 8188;

// One line of at most limit characters (a longer one comes in pieces), without its line end.
bool read_line(FILE *f, char *buffer, size_t size) {
  // fgets stops after size-1 characters, so a longer line comes back in pieces. Cutting at the
  // first CR or LF makes a CRLF map read like an LF one.
  if (!fgets(buffer, static_cast<int>(size), f)) return false;
  buffer[strcspn(buffer, "\r\n")] = 0;
  return true;
}

// Splits on blanks and tabs only, and runs of them give no empty words: "  a\tb " gives {"a",
// "b"}.
std::vector<std::string> words_of(const char *line) {
  std::vector<std::string> words;
  const char *p = line;
  while (*p) {
    while (*p == ' ' || *p == '\t') p++;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t') p++;
    if (p > start) words.emplace_back(start, p);
  }
  return words;
}

bool is_blank(const char *line) { return line[strspn(line, " \t")] == 0; }

// The columns of Name, Link, Load and Length in the header, the first word counting 0.
struct map_columns {
  size_t name = 0, link = 0, load = 0, length = 0;
};

// Titles match by prefix. Index 0 is the header's leading TOTAL word, so it can never be a title,
// and 0 doubles as the result for a missing title.
size_t map_column_index(const std::vector<std::string> &header, const char *title) {
  for (size_t i = 0; i < header.size(); i++)
    if (header[i].compare(0, strlen(title), title) == 0) return i;
  return 0;  // no such column: nothing is found there
}

// The word of a psect line at a column, the first word counting 1; null when missing.
const std::string *map_column_text(const std::vector<std::string> &words, size_t column) {
  // The header's word 0 is TOTAL, which a psect line lacks, so header word i is psect word i-1.
  // With header "TOTAL Name Link Load Length", Length is column 4 and reads words[3] of the psect
  // line "text 0 0 12".
  if (column == 0 || column > words.size()) return nullptr;
  return &words[column - 1];
}

// A piece of a data class cut around an absolute object (see cutclass.h) counts in data
// space; its bytes are already among the bank's, so it adds no range of its own.
bool is_cut_class(const std::string &name) {
  // Matches an entry that is the name followed by '='. For name BANK0 the entry "BANK0=..."
  // matches, but "BANK01=..." does not, since the character after the name is '1'.
  for (const std::string &c : drv.cut_classes)
    if (c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == '=') return true;
  return false;
}

// Tries four places in turn: a class of any space; a cut piece of a data class, kept in the data
// space; the module table class, kept under code; otherwise a class of that name is made in the
// OTHER space with a 0-0 range, then looked up again across all spaces. A null result makes the
// caller skip the line.
mem_class *class_for_map(mem_space **spaces, const std::string &name) {
  if (mem_class *c = find_class_in_spaces(*spaces, name.c_str())) return c;
  if (drv.ram_space && is_cut_class(name)) return find_class(drv.ram_space, name.c_str(), 0);
  // the modules' tables are program words, of no range of their own beside CODE's
  if (name == MODULE_TABLE_CLASS)
    if (mem_space *code = space_by_name(*spaces, "code")) return find_class(code, name.c_str(), 0);
  mem_space *other = find_space(spaces, -1, "OTHER", "", 0);
  mem_class *c = find_class(other, name.c_str(), 0);
  class_add_range(c, CLASS_RANGES, 0, 0, 0);
  return find_class_in_spaces(*spaces, name.c_str());
}

// A bit psect counts bytes or words in a byte or word class, a byte psect words.
uint32_t converted_length(int psect_kind, int class_kind, uint32_t length) {
  // Rounds up. A bit psect of 9 in a byte class gives (9+7)/8 = 2. A bit psect of 17 in a word
  // class gives (17+15)/16 = 2. A byte psect of 3 in a word class gives (3+1)/2 = 2. Any other
  // pair keeps its length.
  if (psect_kind == class_kind) return length;
  if (psect_kind == 1 && class_kind == 2) return (length + 7) / 8;
  if (psect_kind == 1 && class_kind == 3) return (length + 15) / 16;
  if (psect_kind == 2 && class_kind == 3) return (length + 1) / 2;
  return length;
}

// Message 162 shows the offending line first. 1284 takes no column; the other numbers take the
// column that was missing.
void report_map_line(const char *line, int number, size_t column) {
  message(162, line);
  if (number == 1284) message(number);
  else message(number, static_cast<uint32_t>(column));
}

// The psect lines of one class, up to a blank line. False at the end of the file.
bool read_class_psects(FILE *map, mem_space **spaces, const std::string &class_name, const map_columns &col) {
  char line[map_line_limit + 1];
  while (read_line(map, line, sizeof line)) {
    if (is_blank(line)) return true;
    std::vector<std::string> words = words_of(line);
    const std::string *name = map_column_text(words, col.name), *link = map_column_text(words, col.link),
                      *load = map_column_text(words, col.load), *length = map_column_text(words, col.length);
    // A missing name or link skips only that line.
    if (!name) {
      report_map_line(line, 1285, col.name);
      continue;
    }
    if (!link) {
      report_map_line(line, 1286, col.link);
      continue;
    }
    // A missing load or length ends this class. read_map_file then goes on from the next line.
    if (!load || !length) {
      // When load is present, length is what is missing, so 1288 names the length column;
      // otherwise 1287 names the load column.
      report_map_line(line, load ? 1288 : 1287, load ? col.length : col.load);
      return true;
    }
    // The class is looked up only after a line has all four columns, so the OTHER space and its
    // class are made only for a complete psect line.
    mem_class *c = class_for_map(spaces, class_name);
    if (!c) continue;
    // Link, Load and Length are read as hexadecimal. The psect keeps its own kind when
    // class_psect_kind gives a nonzero one, else it takes the class's kind.
    int kind = class_psect_kind(c, name->c_str());
    uint32_t size = converted_length(kind, c->kind, static_cast<uint32_t>(strtoul(length->c_str(), nullptr, 16)));
    class_add_psect(c, name->c_str(), kind ? kind : c->kind, nullptr,
                    static_cast<uint32_t>(strtoul(link->c_str(), nullptr, 16)),
                    static_cast<uint32_t>(strtoul(load->c_str(), nullptr, 16)), size);
  }
  // End of file without a blank line tells read_map_file to stop.
  return false;
}

// Counts at least one digit: 0 gives 1 and 0x1FF gives 3. decimal_digits does the same in base
// ten, so 1000 gives 4.
uint32_t hex_digits(uint64_t value) {
  uint32_t n = 1;
  while (value >>= 4) n++;
  return n;
}

uint32_t decimal_digits(uint64_t value) {
  uint32_t n = 1;
  while (value /= 10) n++;
  return n;
}

// The value is capped at 1000 so that the int cast stays in range, then clamped to low..high. A
// 40-character description with bounds 8..34 gives 34.
int clamp_width(size_t value, int low, int high) { return std::clamp(static_cast<int>(std::min<size_t>(value, 1000)), low, high); }

// Column widths of the Psect Usage Map. The defaults equal the lower bounds that measure_psects
// applies.
struct psect_widths {
  int name = 5, contents = 8, digits = 4, size = 1;
};

// Skips only hidden spaces; classes are visited whether hidden or not, and psects of size 0 are
// passed over.
template <class F> void for_each_reported_psect(mem_space *spaces, F f) {
  for (mem_space *s = spaces; s; s = s->next) {
    if (s->hidden) continue;
    for (mem_class *c = s->classes; c; c = c->next)
      for (psect_entry *p = c->psects; p; p = p->next)
        if (p->size) f(s, c, p);
  }
}

// digits is measured on the last address, link+size-1, in 64 bits. A psect at 0x7F0 of size 0x20
// ends at 0x80F, which is 3 digits and is raised to the floor of 4.
psect_widths measure_psects(mem_space *spaces) {
  size_t name = 0, contents = 0;
  uint32_t digits = 0, size = 0;
  for_each_reported_psect(spaces, [&](mem_space *, mem_class *, psect_entry *p) {
    name = std::max(name, p->name.size());
    contents = std::max(contents, p->description.size());
    digits = std::max(digits, hex_digits(uint64_t{p->link} + p->size - 1));
    size = std::max(size, decimal_digits(p->size));
  });
  psect_widths w;
  w.name = clamp_width(name, 5, 10);
  w.contents = clamp_width(contents, 8, 34);
  w.digits = clamp_width(digits, 4, 8);
  w.size = clamp_width(size, 1, 5);
  return w;
}

// A precision equal to the width cuts long names and descriptions to their column. Addresses are
// zero-padded by precision: link 0x20, size 0x10 and 4 digits print "0020h - 002Fh".
void print_psect_line(FILE *out, const psect_widths &w, const psect_entry *p) {
  summary_printf(out, " %-*.*s | %-*.*s | %*.*lXh - %*.*lXh | %*lu %-7.7s", w.name, w.name, p->name.c_str(),
                 w.contents, w.contents, p->description.c_str(), w.digits, w.digits,
                 static_cast<unsigned long>(p->link), w.digits, w.digits,
                 static_cast<unsigned long>(uint64_t{p->link} + p->size - 1), w.size,
                 static_cast<unsigned long>(p->size), unit_word(p->kind, p->size).c_str());
}

// One line of the summary's used/available form.
std::string usage_line(const char *format, const char *title, uint64_t used, uint64_t available, int kind,
                       uint64_t count) {
  // used is passed twice, unsigned for a hex field and signed for a decimal one, as usage_format
  // prints both; the percentage comes from percent_of.
  return str_format(format, title, static_cast<unsigned long>(used), static_cast<long>(used),
                    static_cast<unsigned long>(available), unit_word(kind, count).c_str(),
                    percent_of(static_cast<double>(used), static_cast<double>(available)));
}

const char *const usage_format = "    %-20.20s used %5lXh (%6ld) of %5lXh %-7.7s (%5.1f%%)";

// The class lines of one space; returns the space's psect total and adds its ranges to all.
uint64_t print_space_classes(FILE *out, const mem_space *s, range_node **all) {
  // Every class adds its ranges to all and its psect total to the space's total, even a hidden
  // class or one without free size. Such a class only has its printed line skipped.
  uint64_t total = 0;
  for (const mem_class *c = s->classes; c; c = c->next) {
    for (const range_node *r = c->lists[CLASS_RANGES]; r; r = r->next) range_update(all, r->low, r->high, 0, true);
    uint64_t used = class_psect_total(c);
    total += used;
    uint64_t size = class_free_size(c);
    if (size == 0 || c->hidden) continue;
    // Used and free sizes are divided by the kind's divisor, but the unit word's plural follows
    // the undivided free size.
    uint32_t d = unit_of(c->kind).divisor;
    summary_printf(out, "%s", usage_line(usage_format, c->name.c_str(), used / d, size / d, c->kind, size).c_str());
  }
  if (!s->classes) summary_printf(out, "                         None available");
  summary_printf(out, "%s", "");
  return total;
}

// Keeps what fits of the text in the buffer's limit.
void append_limited(std::string &buffer, const std::string &text) {
  // Keeps the buffer under summary_buffer_limit - 1 characters. Text past that is cut, and any
  // later text is dropped.
  if (buffer.size() >= summary_buffer_limit - 1) return;
  buffer += text.substr(0, summary_buffer_limit - 1 - buffer.size());
}

}  // namespace

// With a null out, the text goes to message_vprintf without the newline that is added for a file.
void summary_printf(FILE *out, const char *format, ...) {
  if (summary_suppressed) return;
  va_list args;
  va_start(args, format);
  if (out) {
    vfprintf(out, format, args);
    fputc('\n', out);
  } else {
    message_vprintf(format, args);
  }
  va_end(args);
}

// Rewinds first, so each call searches the whole file and leaves the stream just past the line
// found; read_map_file reads on from there. The line keeps its line end.
const char *find_map_line(FILE *f, const char *prefix, const char *word) {
  static char line[map_line_limit];
  rewind(f);
  while (fgets(line, sizeof line, f)) {
    const char *p = line + strspn(line, " \t");
    if (strncmp(p, prefix, strlen(prefix)) != 0) continue;
    if (!word || strstr(line, word)) return line;
  }
  return nullptr;
}

// A count of 1 gives "byte"; 0 or 2 give "bytes".
std::string unit_word(int kind, uint64_t count) {
  std::string word = unit_of(kind).word;
  if (count != 1) word += "s";
  return word;
}

void read_map_file(FILE *map, mem_space **spaces) {
  const char *header = find_map_line(map, "TOTAL", "Name");
  // Without a TOTAL header naming Name, nothing is read and the spaces are unchanged.
  if (!header) return;
  std::vector<std::string> titles = words_of(header);
  map_columns col;
  col.name = map_column_index(titles, "Name");
  col.link = map_column_index(titles, "Link");
  col.load = map_column_index(titles, "Load");
  col.length = map_column_index(titles, "Length");
  char line[map_line_limit + 1];
  while (read_line(map, line, sizeof line)) {
    // The class table ends at a SEGMENTS line, a blank line or a NON-CLASSED line.
    if (strncmp(line, "SEGMENTS", 8) == 0 || is_blank(line)) return;
    std::vector<std::string> words = words_of(line);
    // A line that is not blank has at least one word, so words[0] exists.
    if (words[0] == "NON-CLASSED") return;
    // The check is by prefix, so any word starting with CLASS passes if a class name follows;
    // other lines are reported as 1284 and skipped.
    if (words[0].compare(0, 5, "CLASS") != 0 || words.size() < 2) {
      report_map_line(line, 1284, 0);
      continue;
    }
    if (!read_class_psects(map, spaces, words[1], col)) return;
  }
}

// A width of zero or less ends the line early. Widths {3, 4} with fill '-' and separator '|' give
// "---|----".
void print_rule_line(FILE *out, char fill, char separator, std::initializer_list<int> widths) {
  std::string line;
  bool first = true;
  for (int w : widths) {
    if (w <= 0) break;
    if (!first) line += separator;
    first = false;
    line.append(static_cast<size_t>(w), fill);
  }
  if (line.size() > rule_limit) line.resize(rule_limit);
  summary_printf(out, "%s", line.c_str());
}

void print_psect_usage(FILE *out, mem_space *spaces) {
  summary_printf(out, "\nPsect Usage Map:\n");
  psect_widths w = measure_psects(spaces);
  // The range column holds two addresses of w.digits each, their two 'h's and " - ", so 2*digits+5
  // characters.
  int range_width = 2 * w.digits + 5;
  summary_printf(out, " %-*.*s | %-*.*s | %-*.*s | Size", w.name, w.name, "Psect", w.contents, w.contents, "Contents",
                 range_width, range_width, "Memory Range");
  // Each rule width covers its column and the blanks around it; the range column, for example,
  // needs 2*digits+5 plus 2.
  std::initializer_list<int> widths = {w.name + 2, w.contents + 2, 2 * w.digits + 7, w.size + 10};
  print_rule_line(out, '-', '|', widths);
  for (mem_space *s = spaces; s; s = s->next) {
    if (s->hidden) continue;
    bool space_has_lines = false;
    for (mem_class *c = s->classes; c; c = c->next) {
      // class_sort_psects runs on each class before its lines are printed.
      class_sort_psects(c);
      bool class_has_lines = false;
      for (const psect_entry *p = c->psects; p; p = p->next) {
        if (!p->size) continue;
        // A blank rule separates two classes of one space that both have lines, and a dashed rule
        // closes each space that printed any line.
        if (!class_has_lines && space_has_lines) print_rule_line(out, ' ', '|', widths);
        class_has_lines = space_has_lines = true;
        print_psect_line(out, w, p);
      }
    }
    if (space_has_lines) print_rule_line(out, '-', '|', widths);
  }
  summary_printf(out, "%s", "");
}

// Both modes run the same loop. Mode 1 sets summary_suppressed, so the space and class lines are
// worked out but not printed, and only the buffered totals follow the heading. Mode 0 builds the
// buffer but prints none of it.
void print_memory_summary(FILE *out, mem_space *spaces, int mode) {
  summary_printf(out, "%s", "");
  if (mode == 0) summary_printf(out, "Memory Class Usage:\n");
  else summary_suppressed = true;
  std::string buffer;
  for (mem_space *s = spaces; s; s = s->next) {
    // A space described as OTHER is skipped, as is a hidden one; an empty description prints as
    // Extra space.
    if (s->description == "OTHER" || s->hidden) continue;
    summary_printf(out, "%s:", s->description.empty() ? "Extra space" : s->description.c_str());
    range_node *all = nullptr;
    uint64_t total = print_space_classes(out, s, &all);
    // The space's size comes from the ranges of all its classes, gathered into one list by
    // print_space_classes.
    uint64_t size = range_list_free_size(all);
    const char *title = s->description.c_str();
    if (size) {
      // The space's flag serves as the kind. The size is divided by that kind's divisor, while the
      // psect total is printed as it stands.
      uint32_t d = unit_of(s->flag).divisor;
      append_limited(buffer, usage_line(usage_format, title, total, size / d, s->flag, size) + "\n");
    } else {
      append_limited(buffer, str_format("    %-20.20s None available\n", title));
    }
    // used_total is stored on each space shown, in either mode.
    s->used_total = total;
  }
  summary_suppressed = false;
  if (mode == 0) return;
  summary_printf(out, "%s", drv.ide == IDE_CORVIDE ? "Summary:" : "Memory Summary:");
  // The buffer is printed one line per summary_printf call, which adds its own newline.
  for (size_t start = 0; start < buffer.size();) {
    size_t end = buffer.find('\n', start);
    if (end == std::string::npos) end = buffer.size();
    summary_printf(out, "%s", buffer.substr(start, end - start).c_str());
    start = end + 1;
  }
  summary_printf(out, "%s", "");
}

// Lines are skipped until one that begins " Legend:", which is preceded by a heading. Copying then
// runs up to the first empty line, LF or CRLF, which is not copied. Any later Legend line repeats
// the heading.
void print_hex_usage(FILE *out, FILE *log) {
  if (!log) return;
  if (!out) out = stdout;
  char line[map_line_limit + 1];
  bool copying = false;
  while (fgets(line, sizeof line, log)) {
    bool legend = strncmp(line, " Legend:", 8) == 0;
    if (!copying && !legend) continue;
    if (copying && (line[0] == '\n' || (line[0] == '\r' && line[1] == '\n'))) break;
    copying = true;
    if (legend) fputs("HEX File Usage Map:\n", out);
    fputs(line, out);
  }
  fflush(out);
}
