/*
 * Writes the linker's map file to standard output, which the map is opened as, and, with an HTML
 * page and memory spaces, a graphical memory bar. The calls come in a fixed order:
 * write_map_header after the outputs are opened, write_map_psect_heading before the module lines,
 * write_map_module once per module, and write_map_end last, which adds the commons, class totals,
 * segments, unused ranges and the symbol table. Addresses and lengths are mostly divided by the
 * psect's or segment's delta, with a zero delta taken as 1. The column widths of the unused ranges
 * and the symbol table come from the longest symbol name, psect name and value.
 */
#include "mapfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "html.h"
#include "options.h"
#include "placement.h"
#include "psect.h"

namespace {

// Widens to unsigned long so that every value can go through %lX.
unsigned long ul(uint32_t v) { return static_cast<unsigned long>(v); }

// A space index past the configured spaces is shown as its number.
std::string space_name(unsigned space) {
  if (space < opt.spaces.size()) return opt.spaces[space].name;
  return std::to_string(space);
}

std::string shown_psect_name(const link_symbol *psect) {
  // A null psect, the absolute psect and a psect whose space() is zero are all shown as "(abs)".
  if (!psect || psect == symtab.abs_psect || !psect->space()) return "(abs)";
  return psect->name;
}

// "%8lX  %4X" or, with --ms, "%8lX   %-10s": the selector and the space.
void selector_and_space(uint32_t selector, unsigned space) {
  // Without memory space options the space is a hex number; with them it is the space's name,
  // padded to ten characters.
  if (opt.spaces.empty())
    printf("%8lX  %4X", ul(selector), space);
  else
    printf("%8lX   %-10s", ul(selector), space_name(space).c_str());
}

void space_column(unsigned space) {
  if (opt.spaces.empty())
    printf(" %5d", space);
  else
    printf("    %-10s", space_name(space).c_str());
}

bool is_abs_class(const std::string &name) {
  // Matches only "ABS" plus one digit, e.g. "ABS3"; class_totals uses that digit as the space of
  // its reserved ranges.
  return name.size() == 4 && name.compare(0, 3, "ABS") == 0 && isdigit(static_cast<unsigned char>(name[3]));
}

// ---- class totals --------------------------------------------------------------------------

void total_line(const link_psect *p) {
  // A zero delta is taken as 1, so the divisions below never divide by zero; with delta 2, a link
  // address of 200h prints as 100.
  uint32_t d = p->delta ? p->delta : 1;
  printf("%16s%-9.9s ", "", p->sym->name.c_str());
  // A relocatable link has no final link address, so that column is left blank.
  if (opt.relocatable)
    printf("%8c", ' ');
  else
    printf("%8lX", ul(p->link / d));
  printf(" %8lX %8lX", ul(p->load / d), ul(p->size / d));
  space_column(p->space);
  printf("\n");
}

bool shown_psect(const link_psect *p) {
  // Leaves out psects in the NS_LOCAL_PSECT space that belong to another psect, the absolute psect
  // and every empty psect.
  return !(p->sym->space() == NS_LOCAL_PSECT && p->sym->psect) && p->sym != symtab.abs_psect && p->size;
}

// Runs of touching or overlapping reserved ranges of one space.
void reserved_lines(uint8_t space) {
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  for (const obj_resrange_entry &e : placement.reserved)
    if (e.space == space && e.size) runs.emplace_back(e.address, e.address + e.size);
  // Sorted by start, a range that starts at or before the current run's end extends it: [10,20),
  // [20,28) and [30,34) print as 10 length 18 and 30 length 4.
  std::sort(runs.begin(), runs.end());
  for (size_t i = 0; i < runs.size();) {
    uint32_t start = runs[i].first, end = runs[i].second;
    for (i++; i < runs.size() && runs[i].first <= end; i++) end = std::max(end, runs[i].second);
    char name[16];
    snprintf(name, sizeof name, "abs_s%d", space);
    // Link and load are both the start, since reserved ranges are not moved.
    printf("%16s%-9.9s %8lX %8lX %8lX", "", name, ul(start), ul(start), ul(end - start));
    space_column(space);
    printf("\n");
  }
}

void class_totals() {
  printf("\nTOTAL           Name          Link     Load   Length     Space\n");
  for (link_symbol *cls : placement.classes) {
    const link_psect *c = psect_of(cls);
    printf("        CLASS   %-15.15s", cls->name.c_str());
    // At debug level 1 or more, shows the lowest start and the highest last address over all of
    // the class's ranges.
    if (opt.debug >= 1 && !c->ranges.empty()) {
      uint32_t low = c->ranges[0].link, high = 0;
      for (const class_range &r : c->ranges) low = std::min(low, r.link), high = std::max(high, r.link + r.size - 1);
      printf(" Bounds: %lX-%lX", ul(low), ul(high));
    }
    printf("\n");
    // Reserved ranges are listed under the ABS class whose digit names their space.
    if (is_abs_class(cls->name) && !placement.reserved.empty()) reserved_lines(static_cast<uint8_t>(cls->name[3] - '0'));
    for (link_psect *p : all_psects())
      if (p->cls == cls && shown_psect(p)) total_line(p);
    printf("\n");
  }
  bool heading = false;
  for (link_psect *p : all_psects()) {
    // Psects without a class, or whose class has no address ranges, go under NON-CLASSED, with the
    // heading printed once before the first of them.
    if (!shown_psect(p) || (p->cls && psect_of(p->cls)->has_ranges)) continue;
    if (!heading) printf("        NON-CLASSED\n");
    heading = true;
    total_line(p);
  }
}

// ---- segments ------------------------------------------------------------------------------

void segment_table() {
  // The Delta column exists only when some class has a delta.
  printf("\n\nSEGMENTS        Name            Load    Length   Top    Selector   Space  Class%s\n\n",
         placement.class_deltas ? "     Delta" : "");
  for (const segment_entry &g : segments) {
    if (!g.length) continue;
    uint32_t d = g.delta ? g.delta : 1;
    // Top is load plus length, one past the segment's last address.
    printf("%16s%-15.15s %6.6lX  %6.6lX  %6.6lX  %8lX", "", g.name.c_str(), ul(g.load / d), ul(g.length / d),
           ul((g.load + g.length) / d), ul(g.selector));
    if (opt.spaces.empty())
      printf("     %3d  %-8.8s", g.space, g.class_name.c_str());
    else
      printf("     %-10s  %-8.8s", space_name(g.space).c_str(), g.class_name.c_str());
    if (placement.class_deltas) printf("%5u", d);
    printf("\n");
  }
  printf("\n");
}

// ---- unused ranges ---------------------------------------------------------------------------

int hex_digits(uint32_t v) {
  // Zero still takes one digit; 1FFh takes 3.
  int n = 1;
  while (v >>= 4) n++;
  return n;
}

void unused_ranges(int w) {
  printf("\nUNUSED ADDRESS RANGES\n\n");
  printf("        Name                Unused          Largest block    Delta\n");
  std::vector<class_range> left;
  for (const class_range &r : placement.master)
    if (r.size && !(is_abs_class(r.cls->name) && !placement.reserved.empty())) left.push_back(r);
  // Groups ranges by class name and orders each class by address; the stable sort keeps equal
  // ranges in their master order.
  std::stable_sort(left.begin(), left.end(), [](const class_range &a, const class_range &b) {
    return a.cls->name != b.cls->name ? a.cls->name < b.cls->name : a.link < b.link;
  });
  const link_symbol *cls = nullptr;
  const class_range *previous = nullptr;
  for (size_t i = 0; i < left.size();) {
    const class_range &first = left[i];
    // A range identical to the last one printed is skipped, so duplicates print once.
    if (previous && previous->cls == first.cls && previous->link == first.link && previous->size == first.size) {
      previous = &left[i++];
      continue;
    }
    // Ranges that follow one another without a gap or an extension make one line.
    uint32_t end = first.link + first.size, largest = first.size;
    size_t j = i + 1;
    // A range with an extension neither joins its successors nor is joined: ranges 0-7h and 8-Fh
    // with no extension print as 0-F with largest block 8.
    if (!first.extension)
      for (; j < left.size() && left[j].cls == first.cls && left[j].link == end && !left[j - 1].extension; j++)
        end = left[j].link + left[j].size, largest = std::max(largest, left[j].size);
    const class_range &last = left[j - 1];
    // The class name appears only on the class's first line; later lines are indented to the same
    // column.
    if (first.cls != cls)
      printf("        %-16.16s ", first.cls->name.c_str());
    else
      printf("%24s ", "");
    cls = first.cls;
    // Addresses are padded with zeros to the width of the widest symbol value.
    printf("%*.*lX-%*.*lX", w, w, ul(first.link), w, w, ul(end - 1));
    if (last.extension)
      printf("+%*.*lX", w, w, ul(last.extension));
    else
      printf("%*s", w + 1, "");
    printf("     %6lX", ul(largest));
    // A zero class delta is shown as 1.
    if (placement.class_deltas) printf("           %u", psect_of(first.cls)->class_delta ? psect_of(first.cls)->class_delta : 1);
    printf("\n");
    previous = &left[j - 1];
    i = j;
  }
}

// ---- the symbol table ------------------------------------------------------------------------

struct map_symbol {
  const link_symbol *s;
  std::string psect;
  uint32_t value;  // in addresses (undivided with -8)
  int space;
  std::string cls;
};

std::vector<map_symbol> map_symbols() {
  std::vector<map_symbol> out;
  for_each_global([&](link_symbol *s) {
    // Only symbols whose space() is zero are listed, less those whose names start with
    // "fast_interrupt".
    if (s->space() != 0 || s->name.rfind("fast_interrupt", 0) == 0) return;
    // Symbols in a psect whose space() is zero are treated like absolutes: no psect, shown as
    // "(abs)", and a divisor of 1.
    link_symbol *psect = s->psect && s->psect->space() ? psect_of(s->psect)->sym : nullptr;
    uint32_t d = psect ? psect_delta(psect) : 1;
    const link_psect *p = psect ? psect_of(psect) : nullptr;
    // With selector values the value stays undivided; the selector is printed beside it.
    out.push_back({s, shown_psect_name(psect), opt.selector_values ? s->value : s->value / d,
                   p ? static_cast<int>(p->space) : 0, p && p->cls ? p->cls->name : ""});
  });
  // Names break ties, and under SORT_VALUE symbols with equal values stay in name order.
  std::stable_sort(out.begin(), out.end(), [](const map_symbol &a, const map_symbol &b) {
    if (opt.sort == SORT_VALUE && a.value != b.value) return a.value < b.value;
    return a.s->name < b.s->name;
  });
  return out;
}

struct widths {
  // The value width starts at one digit, as hex_digits never returns less.
  int name = 0, psect = 0, value = 1;
};

std::string symbol_entry(const map_symbol &m, const widths &w) {
  char buffer[512];
  std::string text = m.s->name;
  // As w.name is the longest name, this only pads, so entries line up.
  text.resize(static_cast<size_t>(w.name), ' ');
  // An undefined symbol gets blanks as wide as the psect and value fields, the two separating
  // spaces and, with selectors, the five characters of "XXXX:".
  if (m.s->is_undefined()) return text + std::string(static_cast<size_t>(w.psect + w.value + 2 + (opt.selector_values ? 5 : 0)), ' ');
  if (opt.selector_values) {
    const link_psect *p = m.s->psect && m.s->psect->space() ? psect_of(m.s->psect) : nullptr;
    snprintf(buffer, sizeof buffer, " %-*s %4.4lX:%*.*lX", w.psect, m.psect.c_str(), ul(p ? p->selector : 0), w.value,
             w.value, ul(m.value));
  } else {
    snprintf(buffer, sizeof buffer, " %-*s %*.*lX", w.psect, m.psect.c_str(), w.value, w.value, ul(m.value));
  }
  return text + buffer;
}

void one_per_line(const std::vector<const map_symbol *> &list, const widths &w) {
  for (const map_symbol *m : list) printf("        %s\n", symbol_entry(*m, w).c_str());
}

void symbol_table(const std::vector<map_symbol> &symbols, const widths &w) {
  printf("\n");
  if (opt.map_width > 12) printf("%*s", (opt.map_width - 12) / 2, "");
  printf("Symbol Table\n\n");
  if (opt.sort == SORT_CLASS) {
    std::vector<std::string> groups;
    for (const map_symbol &m : symbols) {
      // A class-less symbol is keyed by its psect behind a \x01 byte; as \x01 sorts before any
      // printable character, all PSECT groups print before the CLASS groups.
      std::string key = m.cls.empty() ? "\x01" + m.psect : m.cls;
      if (std::find(groups.begin(), groups.end(), key) == groups.end()) groups.push_back(key);
    }
    std::sort(groups.begin(), groups.end());
    for (const std::string &g : groups) {
      if (g[0] == '\x01')
        printf("\nPSECT   %-9.9s\n", g.c_str() + 1);
      else
        printf("\nCLASS   %-15.15s\n", g.c_str());
      std::vector<const map_symbol *> list;
      for (const map_symbol &m : symbols)
        if ((m.cls.empty() ? "\x01" + m.psect : m.cls) == g) list.push_back(&m);
      one_per_line(list, w);
    }
    return;
  }
  if (opt.sort == SORT_SPACE) {
    std::vector<int> spaces;
    for (const map_symbol &m : symbols)
      if (std::find(spaces.begin(), spaces.end(), m.space) == spaces.end()) spaces.push_back(m.space);
    std::sort(spaces.begin(), spaces.end());
    for (int sp : spaces) {
      printf("\nSPACE   %d\n", sp);
      std::vector<const map_symbol *> list;
      for (const map_symbol &m : symbols)
        if (m.space == sp) list.push_back(&m);
      one_per_line(list, w);
    }
    return;
  }
  // How many entries fit on a line: at width 80 with name 10, psect 8 and value 4, (80 - 1) / 25
  // gives 3.
  int per_line = (opt.map_width - 1) / (w.name + w.psect + w.value + (opt.selector_values ? 5 : 0) + 3);
  if (per_line < 1) per_line = 1;
  for (size_t i = 0; i < symbols.size(); i++) {
    std::string entry = symbol_entry(symbols[i], w);
    // The last entry of a line, or of the table, loses its trailing blanks and ends the line; the
    // others are followed by two spaces.
    bool last = (i + 1) % static_cast<size_t>(per_line) == 0 || i + 1 == symbols.size();
    if (last) {
      while (!entry.empty() && entry.back() == ' ') entry.pop_back();
      printf("%s\n", entry.c_str());
    } else {
      printf("%s  ", entry.c_str());
    }
  }
}

// ---- the HTML memory map ---------------------------------------------------------------------

void html_memory_map() {
  html_heading(2, "Graphical memory usage map");
  for (size_t space = 0; space < opt.spaces.size(); space++) {
    const memory_space_option &ms = opt.spaces[space];
    std::vector<const segment_entry *> list;
    for (const segment_entry &g : segments)
      if (g.space == space && g.length) list.push_back(&g);
    // A space with no segments or a zero top gets no bar.
    if (list.empty() || !ms.top) continue;
    html_printf("Psects for memory space \"%s\"; total memory %lXh; page size %lXh<br>\n", ms.name.c_str(), ul(ms.top),
                ul(ms.page));
    if (ms.page) {
      // Ruler of pages: a zero-width black divider then a white cell per page, drawing at most
      // 1000 pages.
      uint32_t pages = ms.top / ms.page;
      html_bar_begin(100, 5);
      for (uint32_t i = 0; i < pages && i < 1000; i++) {
        html_bar_cell(0, "black");
        html_bar_cell(100.0 / pages, "white");
      }
      html_bar_cell(0, "black");
      html_bar_end();
    }
    html_bar_begin(100, 10);
    uint32_t at = 0;
    bool red = true;
    // Segments are drawn in table order as percentages of the space's top, alternating red and
    // blue; gaps before a segment are gray, and at keeps the furthest end reached so far.
    for (const segment_entry *g : list) {
      uint32_t d = g->delta ? g->delta : 1, start = g->load / d, length = g->length / d;
      if (start > at) html_bar_cell(100.0 * (start - at) / ms.top, "gray");
      html_bar_cell(100.0 * length / ms.top, red ? "red" : "blue");
      red = !red;
      at = std::max(at, start + length);
    }
    if (at < ms.top) html_bar_cell(100.0 * (ms.top - at) / ms.top, "gray");
    html_bar_end();
  }
}

}  // namespace

void write_map_header(int argc, char **argv) {
  if (!opt.map) return;
  // The compiler word defaults to "C" when none was given.
  printf("Quorvane Software %s Compiler %s\n\n", opt.compiler_word.empty() ? "C" : opt.compiler_word.c_str(),
         opt.banner.c_str());
  printf("Linker command line:\n\n");
  int column = 0;
  for (int i = 1; i < argc; i++) {
    // -B and -b arguments are left out of the printed command line.
    if (strncmp(argv[i], "-B", 2) == 0 || strncmp(argv[i], "-b", 2) == 0) continue;
    int length = static_cast<int>(strlen(argv[i]));
    // Before an argument would reach map_width - 4, the line ends with a backslash and continues
    // two columns in; a line already at column 2 is not broken again.
    if (column > 2 && column + length >= opt.map_width - 4) {
      printf("\\\n  ");
      column = 2;
    }
    printf("%s ", argv[i]);
    column += length + 1;
  }
  printf("\n\n");
}

void write_map_psect_heading() {
  if (!opt.map) return;
  if (!opt.spaces.empty()) {
    printf("MEMORY SPACES\n\n");
    printf("%16sName           Low     High     Page\n", "");
    for (const memory_space_option &s : opt.spaces)
      printf("%16s%-9.9s %8lX %8lX %8lX\n", "", s.name.c_str(), ul(s.low), ul(s.top - 1), ul(s.page));
  }
  printf("\n\n%16sName          Link     Load   Length Selector   Space       Scale\n", "");
}

void write_map_module(const link_module *m) {
  if (!opt.map) return;
  // A name longer than 15 characters gets its own line, and the psect lines start 16 columns in.
  if (m->name.size() > 15)
    printf("%s\n%16s", m->name.c_str(), "");
  else
    printf("%-16.15s", m->name.c_str());
  bool first = true;
  // Each nonempty contribution takes one line; lines after the first are indented past the module
  // column.
  for (const link_module::contribution &c : m->contributions) {
    if (!c.length) continue;
    const link_psect *p = psect_of(c.psect);
    uint32_t d = p->delta ? p->delta : 1;
    bool absolute = psect_is_absolute(c.psect);
    // Absolute contributions and relocatable links show the raw start; otherwise it is relative to
    // the psect's link and load: load 100h, start 20h and scale 2 give a load of 110h.
    uint32_t link = opt.relocatable || absolute ? c.start : p->link + c.start;
    uint32_t load = absolute ? c.start : p->load + c.start / p->scale;
    if (!first) printf("%16s", "");
    first = false;
    printf("%-9.9s %8lX %8lX %8lX", shown_psect_name(c.psect).c_str(), ul(link / d), ul(load / d), ul(c.length / d));
    selector_and_space(p->selector, p->space);
    // The scale column is printed only when the scale is not 1.
    if (p->scale != 1) printf(" %4X", p->scale);
    printf("\n");
  }
  // A module without nonempty contributions still ends its name's line.
  if (first) printf("\n");
}

void write_map_end() {
  std::vector<map_symbol> symbols = map_symbols();
  widths w;
  for (const map_symbol &m : symbols) {
    w.name = std::max(w.name, static_cast<int>(m.s->name.size()));
    w.psect = std::max(w.psect, static_cast<int>(m.psect.size()));
    w.value = std::max(w.value, hex_digits(m.value));
  }
  if (opt.map) {
    bool commons = false;
    for (link_psect *p : all_psects()) {
      if (!p->common_size) continue;
      // The common part sits at the psect's end: with size 30h and common size 10h it starts at
      // link + 20h.
      uint32_t d = p->delta ? p->delta : 1, start = p->size - p->common_size;
      // "COMMON" labels only the first such line.
      printf(commons ? "%16s" : "%-16s", commons ? "" : "COMMON");
      printf("%-9.9s %8lX %8lX %8lX", p->sym->name.c_str(), ul((p->link + start) / d), ul((p->load + start) / d),
             ul(p->common_size / d));
      selector_and_space(p->selector, p->space);
      printf("\n");
      commons = true;
    }
    printf("\n");
    class_totals();
    segment_table();
    // Unused ranges are shown only when classes exist, with addresses as wide as the widest symbol
    // value.
    if (!placement.classes.empty()) unused_ranges(w.value);
    symbol_table(symbols, w);
    fflush(stdout);
  }
  // The HTML memory map is written whether or not a map file is.
  if (!opt.html_file.empty() && !opt.spaces.empty()) html_memory_map();
}
