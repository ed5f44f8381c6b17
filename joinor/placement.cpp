#include "placement.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "alert.h"
#include "options.h"
#include "output.h"
#include "records.h"

placement_state placement;

namespace {

constexpr uint32_t MAX_RANGE_COUNT = 0x10000;

uint32_t round_up(uint32_t v, uint32_t step) { return step > 1 && v % step ? v + (step - v % step) : v; }
uint32_t round_up_div(uint32_t v, uint32_t d) { return d > 1 ? v / d + (v % d != 0) : v; }

uint8_t class_space(const link_symbol *cls) { return cls ? static_cast<uint8_t>(psect_of(const_cast<link_symbol *>(cls))->space) : 0; }

// ---- class options ---------------------------------------------------------------------

// A number of an option's address list: "0x" and hexadecimal digits, or letters and
// digits up to the next sign (an "x" there is a repeat count).
bool read_option_number(const char *&p, uint32_t &v) {
  const char *start = p;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    for (p += 2; isxdigit(static_cast<unsigned char>(*p));) p++;
  else
    while (isalnum(static_cast<unsigned char>(*p)) && *p != 'x' && *p != 'X') p++;
  return p != start && parse_link_number(std::string(start, p), v);
}

// -A<class>=lo-hi[-top][/load][*n],...: n ranges per item; with a load address only the
// load address moves from one to the next.
void class_range_option(const std::string &text) {
  size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return (void)message(441, text);
  const char *p = text.c_str() + eq + 1;
  if (!*p) return (void)message(442, text);
  link_symbol *cls = link_lookup_symbol(text.substr(0, eq), NS_CLASS);
  link_psect *c = psect_of(cls);
  for (;;) {
    uint32_t low, high, top, load, count = 1;
    bool have_load = false;
    if (!read_option_number(p, low)) return (void)message(443, text);
    if (*p != '-') return (void)message(444, text);
    p++;
    if (!read_option_number(p, high) || high < low) return (void)message(445, text);
    top = high;
    if (*p == '-') {
      p++;
      if (!read_option_number(p, top) || top < high) return (void)message(446, text);
    }
    load = low;
    if (*p == '/') {
      p++;
      if (!read_option_number(p, load)) return (void)message(447, text);
      have_load = true;
    }
    if (*p == '*' || *p == 'x' || *p == 'X') {
      p++;
      if (!read_option_number(p, count) || count == 0) return (void)message(448, text);
    }
    // A count that no memory could hold is refused rather than made into ranges.
    uint64_t step = uint64_t{top} - low + 1;
    uint64_t last = (have_load ? load : low) + step * count;
    if (last > 0x100000000ull || count > MAX_RANGE_COUNT) return (void)message(448, text);
    for (uint32_t i = 0; i < count; i++) {
      c->ranges.push_back({low, high - low + 1, load, top - high, cls, 0});
      c->range_total += high - low + 1;
      load += static_cast<uint32_t>(step);
      if (!have_load) {
        low += static_cast<uint32_t>(step), high += static_cast<uint32_t>(step), top += static_cast<uint32_t>(step);
      }
    }
    if (*p == ',') {
      p++;
      continue;
    }
    if (*p) message(449, p);
    break;
  }
  if (!c->has_ranges) {
    c->has_ranges = true;
    placement.classes.push_back(cls);
  }
}

// -S<class>=<maximum size>[,<boundary>[,<address limit>]].
void class_limit_option(const std::string &text) {
  size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return (void)message(437, text);
  link_psect *c = psect_of(link_lookup_symbol(text.substr(0, eq), NS_CLASS));
  const char *p = text.c_str() + eq + 1;
  uint32_t values[3] = {};
  for (int i = 0; i < 3 && *p; i++) {
    if (!read_option_number(p, values[i])) return (void)message(438, text);
    if (*p == ',') p++;
  }
  if (*p) return (void)message(449, p);
  if (!values[0]) return (void)message(438, text);
  if (!c->max_size || values[0] < c->max_size) c->max_size = values[0];
  c->boundary = std::max(c->boundary, values[1]);
  c->limit = std::max(c->limit, values[2]);
}

// The psect names of one -P option: the names before any "=", "/" or "%" of each item,
// chained by "+" (a "+" before a number starts a minimum address instead).
void collect_names(const std::string &list) {
  size_t item = 0;
  while (item <= list.size()) {
    size_t comma = list.find(',', item);
    if (comma == std::string::npos) comma = list.size();
    std::string head = list.substr(item, comma - item);
    head = head.substr(0, head.find_first_of("=/%"));
    size_t at = 0;
    while (at <= head.size()) {
      size_t plus = head.find('+', at);
      if (plus == std::string::npos) plus = head.size();
      std::string name = head.substr(at, plus - at);
      if (!name.empty() && !isdigit(static_cast<unsigned char>(name[0]))) placement.placement_names.push_back(name);
      at = plus + 1;
    }
    item = comma + 1;
  }
}

// ---- the master list -------------------------------------------------------------------

// A range joins the master list unless one of its class already holds it; a space
// limit drops or cuts it.
void add_master_range(class_range r) {
  uint8_t space = class_space(r.cls);
  for (const auto &sl : placement.space_limits) {
    if (sl.first != space) continue;
    if (r.load >= sl.second) return;
    if (r.load + uint64_t{r.size} > sl.second) r.size = sl.second - r.load, r.extension = 0;
  }
  for (const class_range &o : placement.master)
    if (o.cls == r.cls && o.link <= r.link && uint64_t{r.link} + r.size <= uint64_t{o.link} + o.size &&
        o.extension >= r.extension && o.load - o.link == r.load - r.link)
      return;
  if (opt.debug >= 1)
    fprintf(stderr, "Addrange: %s %lX/%lX/%lX < %lX\n", r.cls->name.c_str(), static_cast<unsigned long>(r.link),
            static_cast<unsigned long>(r.size), static_cast<unsigned long>(r.load),
            static_cast<unsigned long>(r.extension));
  placement.master.push_back(r);
}

// A range whose end lies inside a later or earlier range of its space is placed into
// from the top, so that the smaller class keeps the low addresses.
void mark_top_ranges() {
  std::vector<class_range> &m = placement.master;
  for (size_t i = 0; i < m.size(); i++)
    for (size_t j = i + 1; j < m.size(); j++) {
      if (!m[i].size || !m[j].size || class_space(m[i].cls) != class_space(m[j].cls)) continue;
      uint64_t i_last = uint64_t{m[i].load} + m[i].size - 1, j_last = uint64_t{m[j].load} + m[j].size - 1;
      class_range *top = nullptr, *inside = nullptr;
      if (m[j].load < i_last && i_last < j_last)
        top = &m[j], inside = &m[i];
      else if (m[i].load < j_last && j_last < i_last)
        top = &m[i], inside = &m[j];
      if (!top) continue;
      top->flags |= 1;
      if (opt.debug >= 2) fprintf(stderr, "Set TOP on %s - inside %s\n", top->cls->name.c_str(), inside->cls->name.c_str());
    }
}

uint32_t unit_delta(const class_range &r) {
  if (!placement.class_deltas) return 1;
  uint32_t d = psect_of(r.cls)->class_delta;
  return d ? d : 1;
}

// A reserved unit address, mapped through the first range of its space that holds it.
uint32_t link_to_load(uint8_t space, uint32_t address) {
  if (opt.debug >= 1) fprintf(stderr, "MapLink2Load %lX space %d -> ", static_cast<unsigned long>(address), space);
  for (const class_range &r : placement.master) {
    if (class_space(r.cls) != space) continue;
    uint32_t d = unit_delta(r), a = address / d;
    if (a >= r.link && a - r.link < r.size) {
      uint32_t mapped = (a + r.load - r.link) * d;
      if (opt.debug >= 1) fprintf(stderr, "%lX (found = 1)\n", static_cast<unsigned long>(mapped));
      return mapped;
    }
  }
  if (opt.debug >= 1) fprintf(stderr, "%lX (found = 0)\n", static_cast<unsigned long>(address));
  return address;
}

// Takes [a, b) out of the ranges of a space; in units (divided by each range's delta)
// or in addresses.
void cut_ranges(std::vector<class_range> &list, uint8_t space, uint32_t a, uint32_t b, bool units) {
  if (opt.debug >= 2) fprintf(stderr, "Subrange %lX-%lX space %d\n", static_cast<unsigned long>(a), static_cast<unsigned long>(b), space);
  for (size_t i = 0; i < list.size(); i++) {
    class_range &r = list[i];
    if (class_space(r.cls) != space || (!r.size && !r.extension)) continue;
    uint32_t d = units ? unit_delta(r) : 1;
    uint64_t g = a / d, m = b / d, e = r.load, h = uint64_t{r.load} + r.size, x = r.extension;
    if (m <= e || g >= h + x || g >= m) continue;
    if (opt.debug >= 2)
      fprintf(stderr, "Sub from %s %lX-%lX/%lX: ", r.cls->name.c_str(), static_cast<unsigned long>(e),
              static_cast<unsigned long>(h), static_cast<unsigned long>(x));
    if (g <= e && m >= h) {
      // A used-up range stays at its end, where a psect without length may still go.
      r.link += static_cast<uint32_t>(h - e), r.load = static_cast<uint32_t>(h);
      r.size = 0, r.extension = 0;
    } else if (g <= e) {
      r.link += static_cast<uint32_t>(m - e), r.load = static_cast<uint32_t>(m), r.size = static_cast<uint32_t>(h - m);
    } else if (g < h && m >= h) {
      r.size = static_cast<uint32_t>(g - e), r.extension = 0;
    } else if (g < h) {
      class_range upper = r;
      upper.link += static_cast<uint32_t>(m - e), upper.load = static_cast<uint32_t>(m);
      upper.size = static_cast<uint32_t>(h - m);
      r.size = static_cast<uint32_t>(g - e), r.extension = 0;
      list.insert(list.begin() + static_cast<long>(i), upper);
      i++;
    } else {
      list[i].extension = static_cast<uint32_t>(g - h);
    }
    const class_range &n = list[i];
    if (opt.debug >= 2)
      fprintf(stderr, "-> %lX-%lX/%lX\n", static_cast<unsigned long>(n.load), static_cast<unsigned long>(n.load + n.size),
              static_cast<unsigned long>(n.extension));
  }
}

void build_master_list() {
  if (opt.debug >= 2) fputs("Building master list\n", stderr);
  for (link_symbol *cls : placement.classes)
    for (const class_range &r : psect_of(cls)->ranges) add_master_range(r);
  mark_top_ranges();
  for (const obj_resrange_entry &e : placement.reserved) {
    if (!e.size) continue;
    uint32_t low = link_to_load(e.space, e.address);
    uint32_t high = link_to_load(e.space, e.address + e.size - 1) + 1;
    cut_ranges(placement.master, e.space, low, high, true);
  }
  for (link_psect *p : all_psects())
    if (p->bounded && p->bound_high >= p->bound_low)
      cut_ranges(placement.master, p->space, p->bound_low, p->bound_high + 1, false);
}

// ---- placing into ranges ---------------------------------------------------------------

void note_high_water(uint8_t space, uint32_t end) {
  for (auto &h : placement.high_water)
    if (h.space == space) {
      h.end = std::max(h.end, end);
      return;
    }
  if (placement.high_water.size() >= 16) {
    message_once(525, space);
    return;
  }
  placement.high_water.push_back({space, end});
}

// Psects of a chain that is being placed go back to not placed.
void unroll(link_psect *p) {
  if (p->state != PLACE_CHAIN) return;
  if (opt.debug >= 1) fprintf(stderr, "Unroll %s\n", p->sym->name.c_str());
  p->state = PLACE_NONE;
  for (link_symbol *c : p->chain) unroll(psect_of(c));
}

void mark_placed(link_psect *p) {
  if (p->state != PLACE_CHAIN) return;
  p->state = PLACE_DONE;
  for (link_symbol *c : p->chain) mark_placed(psect_of(c));
}

// Places the chained psects that are not placed yet within the page (of p's maximum
// size) that holds p.
bool place_chain(link_psect *p, std::vector<class_range> &list, bool force_top, int depth, bool reverse) {
  uint32_t start = p->load / p->delta;
  uint32_t low = 0;
  int64_t high = -1;
  if (p->max_size) low = start - start % p->max_size, high = int64_t{low} + p->max_size;
  std::vector<link_symbol *> order = p->chain;
  if (reverse) std::reverse(order.begin(), order.end());
  for (link_symbol *cs : order) {
    link_psect *c = psect_of(cs);
    if (c->state != PLACE_NONE) continue;
    if (!place_psect(c, c->cls ? c->cls : p->cls, list, low, high, force_top, depth + 1)) return false;
  }
  return true;
}

// Puts p at a load and a link address (of a range whose addresses are d units each) and
// its chain behind it in list; at the outermost level the whole chain is then placed. On
// failure the caller unrolls p.
bool place_at(link_psect *p, std::vector<class_range> &list, uint32_t d, uint32_t load, uint32_t link, bool force_top,
              int depth, bool reverse) {
  p->state = PLACE_CHAIN;
  p->load = d * load, p->link = d * link * p->scale;
  if (!place_chain(p, list, force_top, depth, reverse)) return false;
  if (depth == 0) mark_placed(p);
  return true;
}

struct fit {
  uint32_t link, load;
};

// Where p fits into range r, within the bounds; false when it does not.
// A used-up range takes only a psect without length, and only when used_up is set.
// from_low: at the lowest start the range has on p's boundary, wherever the range
// would put it otherwise.
bool fit_range(const link_psect *p, const class_range &r, uint32_t o, uint32_t low, int64_t high, bool force_top,
               bool used_up, fit &f, bool from_low = false) {
  uint64_t rs = r.size, rx = r.extension, bnd = p->boundary;
  if (rs + rx < o || (rs + rx == 0 && (o || !used_up))) return false;
  bool top = force_top || (r.flags & 1);
  bool bottom = rs + rx == 0 || (o < rs && (top ? rx >= o : (rx == 0 || rx >= o)));
  uint64_t link_start, load_start;
  if (bottom || from_low) {
    link_start = r.link, load_start = r.load;
    for (int pass = 0; pass < 2; pass++) {
      if (bnd > 1 && link_start % bnd) {
        uint64_t pad = bnd - link_start % bnd;
        link_start += pad, load_start += pad;
      }
      if (load_start >= low) break;
      link_start += low - load_start, load_start = low;
    }
  } else {
    load_start = r.load + rs + rx - o;
    if (load_start > r.load + rs - 1) load_start = r.load + rs - 1;
    if (high >= 0 && high > r.load && high < static_cast<int64_t>(load_start + o) && high - o >= r.load)
      load_start = static_cast<uint64_t>(high) - o;
    link_start = r.link + (load_start - r.load);
    if (bnd > 1 && link_start % bnd) {
      uint64_t down = link_start % bnd;
      if (link_start - down < r.link) return false;
      link_start -= down, load_start -= down;
    }
    if (load_start < low) return false;
  }
  if (high >= 0 && static_cast<int64_t>(load_start + o) > high) return false;
  if (link_start < r.link || load_start + o > r.load + rs + rx) return false;
  f.link = static_cast<uint32_t>(link_start), f.load = static_cast<uint32_t>(load_start);
  return true;
}

// One look through the class's ranges for place_psect.
bool try_ranges(link_psect *p, link_symbol *cls, std::vector<class_range> &list, uint32_t low, int64_t high,
                bool force_top, int depth, uint32_t *largest, bool used_up);

}  // namespace

uint32_t range_delta(const class_range &r, const link_psect *p) {
  uint32_t d = psect_of(r.cls)->class_delta;
  return d ? d : (p->delta ? p->delta : 1);
}

uint32_t psect_length(const link_psect *p) { return round_up_div(round_up_div(p->size, p->scale), p->delta ? p->delta : 1); }

void cut_addresses(std::vector<class_range> &list, uint8_t space, uint32_t low, uint32_t high) {
  cut_ranges(list, space, low, high, false);
}

bool place_psect(link_psect *p, link_symbol *cls, std::vector<class_range> &list, uint32_t low, int64_t high,
                 bool force_top, int depth, uint32_t *largest) {
  const char *name = p->sym->name.c_str();
  int indent = depth * 4;
  if (p->state != PLACE_NONE) {
    uint32_t start = p->load / p->delta;
    if (start < low || (high >= 0 && int64_t{start} + psect_length(p) > high) ||
        !place_chain(p, list, force_top, depth, false)) {
      if (opt.debug >= 1) fprintf(stderr, "%*s%s: UNROLL\n", indent, "", name);
      unroll(p);
      return false;
    }
    if (opt.debug >= 1)
      fprintf(stderr, "%*s  %d:Already %s: %lX/%lX\n", indent, "", depth, name, static_cast<unsigned long>(p->link),
              static_cast<unsigned long>(p->load));
    return true;
  }
  if (opt.debug >= 1)
    fprintf(stderr, "%*s%s(%s): chain: 0x%lX words (0x%lX withtotal) in %s, %zu ranges, bounds %lX-%lX\n", indent, "",
            name, cls ? cls->name.c_str() : "", static_cast<unsigned long>(psect_length(p)),
            static_cast<unsigned long>(p->chain_total), cls ? cls->name.c_str() : "", list.size(),
            static_cast<unsigned long>(low), static_cast<unsigned long>(high));
  // A psect without length goes where there is room still; only when its class is full
  // does it take the start of a used-up range, as it needs no address of its own.
  for (bool used_up : {false, true}) {
    if (used_up && p->size) break;
    if (try_ranges(p, cls, list, low, high, force_top, depth, largest, used_up)) return true;
  }
  // Nor does its boundary matter: with no start on it left in the class (a table psect
  // of 256-word boundary in a full class), it stands at the start of the class's first
  // range.
  // The chain is placed in a copy: a retry within it replaces the list that this loop
  // walks, and a failed try must leave the list as it was.
  if (!p->size)
    for (size_t i = 0; i < list.size(); i++) {
      const class_range r = list[i];
      if (r.cls != cls || r.load < low || (high >= 0 && int64_t{r.load} > high)) continue;
      std::vector<class_range> copy = list;
      if (place_at(p, copy, range_delta(r, p), r.load, r.link, force_top, depth, false)) {
        list = std::move(copy);
        return true;
      }
      unroll(p);
    }
  return false;
}

namespace {

bool try_ranges(link_psect *p, link_symbol *cls, std::vector<class_range> &list, uint32_t low, int64_t high,
                bool force_top, int depth, uint32_t *largest, bool used_up) {
  const char *name = p->sym->name.c_str();
  int indent = depth * 4;
  for (size_t i = 0; i < list.size(); i++) {
    const class_range r = list[i];
    if (r.cls != cls) continue;
    uint32_t d = range_delta(r, p);
    uint32_t o = round_up_div(round_up_div(p->size, p->scale), d);
    if (largest && r.size > *largest) *largest = r.size;
    if (high >= 0 && high < int64_t{low} + o) return false;
    if (opt.debug >= 1)
      fprintf(stderr, "%*s   Range: %s %lX-%lX-%lX/%lX space %d%s%s\n", indent, "", r.cls->name.c_str(),
              static_cast<unsigned long>(r.link), static_cast<unsigned long>(r.link + r.size),
              static_cast<unsigned long>(r.link + r.size + r.extension), static_cast<unsigned long>(r.load),
              class_space(r.cls), (r.flags & 1) ? " TOP" : "", force_top ? " TOP (forced)" : "");
    // A psect on a boundary that the range puts near its top may leave its chain too
    // little room on either side within the page: it goes to the range's low end then.
    fit at[2];
    int starts = 0;
    if (fit_range(p, r, o, low, high, force_top, used_up, at[starts])) starts++;
    if (!p->chain.empty() && fit_range(p, r, o, low, high, force_top, used_up, at[starts], true) &&
        (starts == 0 || at[1].load != at[0].load))
      starts++;
    for (int k = 0; k < starts; k++) {
      const fit &f = at[k];
      for (bool reverse : {false, true}) {
        std::vector<class_range> copy = list;
        cut_addresses(copy, p->space, f.load, f.load + o);
        if (place_at(p, copy, d, f.load, f.link, force_top, depth, reverse)) {
          note_high_water(p->space, f.load + o);
          if (opt.debug >= 1)
            fprintf(stderr, "%*s  %d:Alloced %s: %lX/%lX\n", indent, "", depth, name,
                    static_cast<unsigned long>(p->link), static_cast<unsigned long>(p->load));
          list = std::move(copy);
          return true;
        }
        if (opt.debug >= 1) fprintf(stderr, "%*s%s: UNROLL\n", indent, "", name);
        unroll(p);
        if (p->chain.size() < 2) break;
      }
    }
  }
  return false;
}

// A message about a psect that does not fit points at the source line where its code
// begins (a function's, when the psect holds one); a psect whose modules named no source
// keeps the position there is.
class at_psect_source {
 public:
  explicit at_psect_source(const link_psect *p) {
    const line_entry *first = nullptr;
    for (const line_entry &l : symtab.lines)
      if (psect_of(l.psect) == p && (!first || l.address < first->address)) first = &l;
    if (first) set_source_position(first->file, static_cast<int>(first->line));
    moved_ = first != nullptr;
  }
  ~at_psect_source() {
    if (moved_) clear_source_position();
  }
  at_psect_source(const at_psect_source &) = delete;
  at_psect_source &operator=(const at_psect_source &) = delete;

 private:
  bool moved_;
};

}  // namespace

bool place_in_class(link_psect *p, link_symbol *cls, uint32_t minimum) {
  uint32_t largest = 0;
  if (place_psect(p, cls, placement.master, minimum, -1, false, 0, &largest)) {
    new_segment(p);
    p->state = PLACE_SEGMENT;
    return true;
  }
  {
    at_psect_source at(p);
    message(1346, psect_length(p), p->sym->name, cls->name, largest);
  }
  p->sym->state |= ST_TOO_BIG;
  return false;
}

// ---- segments --------------------------------------------------------------------------

namespace {

// -G: the selector expression, left to right over A (load address), K (link address),
// N (the segment's number) and numbers, with * x X + - /.
bool selector_expression(const std::string &text, uint32_t load, uint32_t link, size_t number, uint32_t &out) {
  uint64_t acc = 0;
  char op = '+';
  const char *p = text.c_str();
  while (*p) {
    uint32_t v;
    char c = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
    if (c == 'A' || c == 'K' || c == 'N') {
      v = c == 'A' ? load : c == 'K' ? link : static_cast<uint32_t>(number);
      p++;
    } else if (!read_option_number(p, v)) {
      return false;
    }
    switch (op) {
      case '+': acc += v; break;
      case '-': acc -= v; break;
      case '*': case 'x': case 'X': acc *= v; break;
      case '/':
        if (!v) return false;
        acc = (acc & 0xFFFFFFFF) / v;
        break;
    }
    if (!*p) break;
    op = *p++;
    if (!strchr("+-*xX/", op) || !*p) return false;
  }
  out = static_cast<uint32_t>(acc);
  return true;
}

}  // namespace

uint16_t segment_selector(link_psect *p, size_t number) {
  if (p->selector) return p->selector;
  uint32_t load = p->load;
  if (opt.have_selector) {
    uint32_t v = 0;
    if (!selector_expression(opt.selector_expr, load / p->delta, p->link / p->delta, number, v)) {
      message_once(435, opt.selector_expr);
      return 0;
    }
    return static_cast<uint16_t>(v);
  }
  if (p->boundary) return static_cast<uint16_t>(load / p->delta / p->boundary);
  return static_cast<uint16_t>(load);
}

void new_segment(link_psect *p) {
  segment_entry g;
  g.length = round_up_div(p->size, p->scale);
  g.load = p->load, g.link = p->link;
  g.name = p->sym->name;
  g.class_name = p->cls ? p->cls->name : "";
  g.space = static_cast<uint8_t>(p->space), g.delta = static_cast<uint8_t>(p->delta);
  g.selector = segment_selector(p, segments.size());
  p->selector = g.selector;
  if (opt.debug >= 1)
    fprintf(stderr, "New seg: %s @%lX + %lX/%X\n", g.name.c_str(), static_cast<unsigned long>(g.load),
            static_cast<unsigned long>(g.length), g.space);
  segments.push_back(g);
}

bool extend_segment(link_psect *p) {
  if (segments.empty()) return false;
  segment_entry &g = segments.back();
  uint32_t step = p->boundary * p->delta;
  if (g.space != p->space || round_up(g.load + g.length, step) != p->load) return false;
  g.length = p->load + round_up_div(p->size, p->scale) - g.load;
  p->selector = g.selector;
  if (opt.debug >= 1)
    fprintf(stderr, "Extend seg: %s to %lX/%X\n", g.name.c_str(), static_cast<unsigned long>(g.length), g.space);
  return true;
}

// ---- the end of pass 1 -----------------------------------------------------------------

namespace {

// Commons go at the end of their psect's common area, each aligned to the smaller of
// its size and the psect's boundary; the area then joins the psect.
void allocate_commons() {
  for_each_global([](link_symbol *s) {
    if (s->space() != 0 || s->kind() != SYM_COMMON || psect_is_absolute(s->psect)) return;
    link_psect *p = psect_of(s->psect);
    uint32_t size = s->value;
    uint32_t align = (p->boundary && !(s->psect->flags & PSECT_BIG_BOUNDARY)) ? std::min(p->boundary, size) : 1;
    uint32_t offset = round_up(p->common, align);
    p->common = offset + size;
    s->value = p->size + offset;
    s->flags = (s->flags & ~LS_KIND) | SYM_DEFINED | LS_GLOBAL;
  });
  for (link_psect *p : all_psects()) {
    p->size += p->common;
    p->common_size = p->common;
    p->common = 0;
  }
}

// Moves every symbol, line and module part of a module-local psect that joined another
// psect by the joined psect's old end.
void shift_joined(link_symbol *psect, uint32_t by) {
  for (const auto &m : symtab.modules) {
    for (link_module::contribution &c : m->contributions)
      if (c.psect == psect) c.start += by;
    for (link_symbol *s : m->locals)
      if (s->psect == psect && s->kind() != SYM_ALIAS) s->value += by;
  }
  for_each_global([&](link_symbol *s) {
    if (s->space() == 0 && s->psect == psect && s->kind() != SYM_ALIAS) s->value += by;
  });
  for (line_entry &l : symtab.lines)
    if (l.psect == psect) l.address += by;
}

// Module-local psects of classes without ranges join an earlier one of the same name,
// class, maximum size and boundary while their sizes together fit the maximum size.
void join_local_psects() {
  std::vector<link_psect *> joined;
  for (link_psect *p : all_psects()) {
    if (!p->delta) p->delta = 1;
    for (const auto &sl : placement.space_limits)
      if (sl.first == p->space && (!p->limit || sl.second < p->limit)) p->limit = sl.second;
    if (p->sym->space() != NS_LOCAL_PSECT || (p->cls && psect_of(p->cls)->has_ranges)) continue;
    link_psect *into = nullptr;
    for (link_psect *j : joined)
      if (j->sym->name == p->sym->name && j->cls == p->cls && j->max_size == p->max_size && j->boundary == p->boundary &&
          uint64_t{psect_length(j)} + psect_length(p) <= j->max_size) {
        into = j;
        break;
      }
    if (!into) {
      joined.push_back(p);
      continue;
    }
    p->sym->psect = into->sym;
    shift_joined(p->sym, into->size);
    into->size += p->size;
  }
}

bool is_chain_member(const link_psect *p) {
  for (link_psect *q : all_psects())
    for (link_symbol *c : q->chain)
      if (psect_of(c) == p) return true;
  return false;
}

// What placement changes, kept so that a second order can be tried from the same start.
struct placement_snapshot {
  std::vector<class_range> master;
  decltype(placement_state::high_water) high_water;
  struct psect_place {
    link_psect *p;
    psect_place_state state;
    uint32_t link, load;
  };
  std::vector<psect_place> psects;
};

placement_snapshot take_snapshot() {
  placement_snapshot s{placement.master, placement.high_water, {}};
  for (link_psect *p : all_psects()) s.psects.push_back({p, p->state, p->link, p->load});
  return s;
}

void restore_snapshot(const placement_snapshot &s) {
  placement.master = s.master;
  placement.high_water = s.high_water;
  for (const auto &k : s.psects) k.p->state = k.state, k.p->link = k.link, k.p->load = k.load;
}

// Places the psects in the order given; returns those that did not fit, each with the
// largest range of its class.
std::vector<std::pair<link_psect *, uint32_t>> place_in_order(const std::vector<link_psect *> &order) {
  std::vector<std::pair<link_psect *, uint32_t>> failed;
  // A chain that found no room stays whole: its members are not laid apart from it,
  // where their calls and jumps to one another could not reach.
  std::unordered_set<const link_psect *> left_out;
  for (link_psect *p : order) {
    if (p->state != PLACE_NONE || left_out.count(p)) continue;
    uint32_t largest = 0;
    if (place_psect(p, p->cls, placement.master, 0, -1, false, 0, &largest)) continue;
    failed.push_back({p, largest});
    for (link_symbol *c : p->chain) left_out.insert(psect_of(c));
  }
  return failed;
}

// Before the psects that found no room are named, each class they belong to says what
// it lacks: the addresses its psects take (those placed, and those left out with the
// rest of their chains) against what its ranges hold. When the total would fit, the
// ranges are too small for the pieces.
void report_class_shortfall(const std::vector<std::pair<link_psect *, uint32_t>> &failed) {
  std::vector<link_symbol *> classes;
  for (const auto &f : failed)
    if (std::find(classes.begin(), classes.end(), f.first->cls) == classes.end()) classes.push_back(f.first->cls);
  for (link_symbol *cls : classes) {
    uint32_t total = psect_of(cls)->range_total, free = 0, left = 0;
    for (const class_range &r : placement.master)
      if (r.cls == cls) free += r.size;
    std::unordered_set<const link_psect *> counted;
    auto count = [&](const link_psect *p) {
      if (p->state == PLACE_NONE && counted.insert(p).second) left += psect_length(p);
    };
    for (const auto &f : failed) {
      if (f.first->cls != cls) continue;
      count(f.first);
      for (link_symbol *c : f.first->chain) count(psect_of(c));
    }
    uint32_t take = (free < total ? total - free : 0) + left;
    if (take > total) message(1692, cls->name, take, take - total, total);
    else message(1693, cls->name, take, total);
  }
}

// ---- a second look when first fit leaves psects out ---------------------------------
//
// Largest first, each into the first range with room, can leave the free addresses in
// pieces that none of the psects left out fits, though another choice of ranges would
// hold them all (two pages, each with a few words over). The ranges free before the
// placement are then taken as bins of addresses, and a search gives each psect (with its
// chain) a bin whose free addresses hold it; the psects are then placed in their bins.

// A stretch of free addresses of a space, and what the search has left of it.
struct pack_bin {
  uint8_t space;
  uint32_t low, high, left;
};

// The bins: the free ranges of every class, overlapping ones (classes that share
// addresses) joined.
std::vector<pack_bin> free_bins() {
  std::vector<pack_bin> bins;
  for (const class_range &r : placement.master) {
    if (!r.size) continue;
    pack_bin b{class_space(r.cls), r.load, r.load + r.size, 0};
    for (size_t k = 0; k < bins.size();) {
      pack_bin &o = bins[k];
      if (o.space == b.space && o.low < b.high && b.low < o.high) {
        b.low = std::min(b.low, o.low), b.high = std::max(b.high, o.high);
        bins.erase(bins.begin() + static_cast<std::ptrdiff_t>(k));
        k = 0;
      } else {
        k++;
      }
    }
    bins.push_back(b);
  }
  for (pack_bin &b : bins) b.left = b.high - b.low;
  return bins;
}

// Whether a range of the psect's class within the bin holds the psect alone (from a
// start on its boundary).
bool range_in_bin_holds(const link_psect *p, const pack_bin &b) {
  for (const class_range &r : placement.master) {
    if (r.cls != p->cls || class_space(r.cls) != b.space || r.load < b.low || r.load + r.size > b.high) continue;
    uint32_t start = p->boundary > 1 ? round_up(r.load, p->boundary) : r.load;
    if (uint64_t{start} + p->chain_total <= uint64_t{r.load} + r.size) return true;
  }
  return false;
}

struct pack_search {
  std::vector<link_psect *> items;     // largest first
  std::vector<std::vector<size_t>> allowed;  // by item: the bins that may hold it
  std::vector<pack_bin> bins;
  std::vector<size_t> bin_of;
  uint32_t steps = 0;
};
constexpr uint32_t PACK_SEARCH_STEPS = 200000;

bool assign_bins(pack_search &s, size_t k) {
  if (k == s.items.size()) return true;
  if (++s.steps > PACK_SEARCH_STEPS) return false;
  uint32_t need = s.items[k]->chain_total;
  std::vector<uint32_t> tried;  // bins of the same room left are the same choice
  for (size_t b : s.allowed[k]) {
    pack_bin &bin = s.bins[b];
    if (bin.left < need || std::find(tried.begin(), tried.end(), bin.left) != tried.end()) continue;
    tried.push_back(bin.left);
    bin.left -= need;
    s.bin_of[k] = b;
    if (assign_bins(s, k + 1)) return true;
    bin.left += need;
  }
  return false;
}

// Places the psects left by -P (in the given order, from the state before any of them
// was placed) by the search; false, with some placed, when it finds no way.
bool place_by_search(const std::vector<link_psect *> &order) {
  pack_search s;
  s.bins = free_bins();
  for (link_psect *p : order)
    if (p->state == PLACE_NONE && !is_chain_member(p) && p->cls) s.items.push_back(p);
  std::stable_sort(s.items.begin(), s.items.end(),
                   [](const link_psect *a, const link_psect *b) { return a->chain_total > b->chain_total; });
  for (link_psect *p : s.items) {
    std::vector<size_t> allowed;
    for (size_t b = 0; b < s.bins.size(); b++)
      if (range_in_bin_holds(p, s.bins[b])) allowed.push_back(b);
    s.allowed.push_back(allowed);
  }
  s.bin_of.assign(s.items.size(), 0);
  if (!assign_bins(s, 0)) return false;
  // Psects that must start on a boundary go first, then those whose class holds less of
  // their bin (they take its low addresses), then the largest.
  std::vector<size_t> place(s.items.size());
  for (size_t k = 0; k < place.size(); k++) place[k] = k;
  auto class_room = [&](size_t k) {
    uint32_t room = 0;
    const pack_bin &b = s.bins[s.bin_of[k]];
    for (const class_range &r : placement.master)
      if (r.cls == s.items[k]->cls && class_space(r.cls) == b.space && r.load >= b.low && r.load + r.size <= b.high)
        room += r.size;
    return room;
  };
  std::vector<uint32_t> rooms;
  for (size_t k = 0; k < place.size(); k++) rooms.push_back(class_room(k));
  std::stable_sort(place.begin(), place.end(), [&](size_t a, size_t b) {
    bool ea = s.items[a]->boundary > 1, eb = s.items[b]->boundary > 1;
    if (ea != eb) return ea;
    return rooms[a] < rooms[b];
  });
  for (size_t k : place) {
    const pack_bin &b = s.bins[s.bin_of[k]];
    if (!place_psect(s.items[k], s.items[k]->cls, placement.master, b.low, b.high, false, 0)) return false;
  }
  return true;
}

// What -P left of the classes with ranges, largest chains first. When that order leaves
// a psect that must start on a boundary without room (the others took every boundary's
// start), the psects with the largest boundaries are placed first instead.
void place_remaining() {
  std::vector<link_psect *> todo;
  for (link_psect *p : all_psects()) {
    if (p->state != PLACE_NONE || !p->cls || !psect_of(p->cls)->has_ranges || psect_is_absolute(p->sym)) continue;
    if (p->sym->state & ST_TOO_BIG) continue;
    p->chain_total = psect_length(p);
    for (link_symbol *c : p->chain) p->chain_total += psect_length(psect_of(c));
    if (opt.debug >= 1) fprintf(stderr, "Add_alloc: %s %lX\n", p->sym->name.c_str(), static_cast<unsigned long>(p->chain_total));
    todo.push_back(p);
  }
  std::vector<std::pair<link_psect *, bool>> keyed;
  for (link_psect *p : todo) keyed.emplace_back(p, is_chain_member(p));
  auto usual = [](const auto &a, const auto &b) {
    const link_psect *x = a.first, *y = b.first;
    if (x->chained_by_plus != y->chained_by_plus) return x->chained_by_plus;
    if (x->space != y->space) return x->space > y->space;
    if (x->cls != y->cls) return x->cls->name < y->cls->name;
    if (a.second != b.second) return !a.second;
    if (x->chain_total != y->chain_total) return x->chain_total > y->chain_total;
    // Of two the same length, the one that must start on a boundary goes first: it
    // has fewer places to go, and the other can take the place after it.
    return x->boundary > y->boundary;
  };
  std::stable_sort(keyed.begin(), keyed.end(), usual);
  std::vector<link_psect *> order;
  for (const auto &k : keyed) order.push_back(k.first);
  placement_snapshot start = take_snapshot();
  std::vector<std::pair<link_psect *, uint32_t>> failed = place_in_order(order);
  bool boundary_failed = std::any_of(failed.begin(), failed.end(), [](const auto &f) { return f.first->boundary > 1; });
  if (boundary_failed) {
    std::stable_sort(keyed.begin(), keyed.end(), [&usual](const auto &a, const auto &b) {
      const link_psect *x = a.first, *y = b.first;
      if (x->chained_by_plus != y->chained_by_plus || x->space != y->space || x->cls != y->cls ||
          x->boundary == y->boundary)
        return usual(a, b);
      return x->boundary > y->boundary;
    });
    std::vector<link_psect *> aligned_first;
    for (const auto &k : keyed) aligned_first.push_back(k.first);
    placement_snapshot first_try = take_snapshot();
    restore_snapshot(start);
    std::vector<std::pair<link_psect *, uint32_t>> second = place_in_order(aligned_first);
    if (second.size() < failed.size()) failed = second;
    else restore_snapshot(first_try);
  }
  if (!failed.empty()) {
    placement_snapshot first_fit = take_snapshot();
    restore_snapshot(start);
    if (place_by_search(order)) failed.clear();
    else restore_snapshot(first_fit);
  }
  report_class_shortfall(failed);
  for (const auto &f : failed) {
    link_psect *p = f.first;
    {
      at_psect_source at(p);
      message(1347, psect_length(p), p->chain_total, p->sym->name, p->cls->name, f.second);
    }
    p->sym->state |= ST_TOO_BIG;
    // the rest of its chain is left out with it
    for (link_symbol *c : p->chain)
      if (psect_of(c)->state == PLACE_NONE) psect_of(c)->sym->state |= ST_TOO_BIG;
  }
}

// What is still not placed is laid out one after another from where -P left off; a
// bounded psect goes to its bounds, an absolute one keeps its addresses.
void place_by_default() {
  uint32_t link = placement.link_cursor, load = placement.load_cursor, scale = 1;
  for (link_psect *p : all_psects()) {
    if (p->state != PLACE_NONE || (p->sym->space() == NS_LOCAL_PSECT && p->sym->psect)) continue;
    if (p->bounded && (p->sym->flags & PSECT_ABS)) {
      p->link = p->bound_low * p->delta * p->scale, p->load = p->bound_low * p->delta;
      p->state = PLACE_DONE;
      continue;
    }
    // What could not be placed stays unplaced, reported once.
    if (psect_is_absolute(p->sym) || (p->sym->state & ST_TOO_BIG)) continue;
    if (p->size) message(526, p->sym->name, module_name_text(p->sym));
    if (p->scale != scale) link = p->scale * load;
    scale = p->scale;
    link = round_up(link, p->scale * p->boundary * p->delta);
    if (!(p->sym->flags & PSECT_BIG_BOUNDARY)) load = round_up(load, p->boundary * p->delta);
    p->link = link, p->load = load;
    if (opt.debug >= 1)
      fprintf(stderr, "%s: DefCat: %lX/%lX (%lX)\n", p->sym->name.c_str(), static_cast<unsigned long>(link),
              static_cast<unsigned long>(load), static_cast<unsigned long>(p->size));
    link += p->size;
    load += round_up_div(p->size, p->scale);
    p->state = PLACE_DONE;
    cut_addresses(placement.master, static_cast<uint8_t>(p->space), p->load / p->delta, p->load / p->delta + psect_length(p));
  }
}

void check_sizes_and_limits() {
  for (link_psect *p : all_psects()) {
    if (p->sym->space() == NS_LOCAL_PSECT && p->sym->psect) continue;
    if (p->max_size && psect_length(p) > p->max_size) {
      at_psect_source at(p);
      message(497, p->sym->name, psect_length(p), p->max_size);
      placement.output_suppressed = true;
    }
    uint64_t end = uint64_t{p->link} / (p->delta * p->scale) + psect_length(p);
    if (p->limit && !psect_is_absolute(p->sym) && end > p->limit) message(498, p->sym->name, end, p->limit);
  }
}

// Segments for the placed psects that -P did not give one, in order of load address.
void make_segments() {
  for (link_psect *p : all_psects())
    if (p->state == PLACE_DONE && p->size && !psect_is_absolute(p->sym) && !p->plus_head && !(p->sym->state & ST_TOO_BIG))
      new_segment(p);
  std::stable_sort(segments.begin(), segments.end(), [](const segment_entry &a, const segment_entry &b) {
    return a.space != b.space ? a.space < b.space : a.load / a.delta < b.load / b.delta;
  });
}

}  // namespace

void check_segment_overlaps() {
  for (size_t i = 0; i < segments.size(); i++)
    for (size_t j = i + 1; j < segments.size(); j++) {
      const segment_entry &a = segments[i], &b = segments[j];
      if (!a.length || !b.length || a.space != b.space) continue;
      if (a.load < b.load + b.length && b.load < a.load + a.length)
        message(596, a.name, a.load / a.delta, (a.load + a.length) / a.delta - 1, b.name, b.load / b.delta,
                (b.load + b.length) / b.delta - 1);
    }
}

namespace {

void define_bound_symbol(const std::string &name, link_symbol *psect, uint32_t value) {
  link_symbol *s = link_lookup_symbol(name, LS_GLOBAL);
  if (!s->is_undefined()) return;
  symtab.undefined--;
  s->flags = (s->flags & ~LS_KIND) | SYM_DEFINED | LS_GLOBAL;
  s->value = value;
  s->psect = psect;
}

}  // namespace

// __L<psect> and __H<psect> bound each global psect's link addresses, __B<psect> gives its
// load address when that differs; __S<space> is the end of what was placed in a space.
// A psect met as several entries (the parts its modules placed, and an entry without
// length that went wherever there was room) is bounded by the entries that hold
// addresses, so that __L and __H name where its contents lie.
void define_bound_symbols() {
  if (!opt.symbols_only) {
    std::vector<link_psect *> order;
    std::unordered_map<std::string, std::pair<uint32_t, uint32_t>> span;  // by name: link low, high
    const std::vector<link_psect *> all = all_psects();
    for (link_psect *p : all) {
      link_symbol *s = p->sym;
      if (s->space() != NS_PSECT || s == symtab.abs_psect) continue;
      order.push_back(p);
      span[s->name] = {p->link, p->link + p->size};
    }
    for (link_psect *p : all) {
      auto it = span.find(p->sym->name);
      if (!p->size || it == span.end() || p->sym == symtab.abs_psect) continue;
      auto &range = it->second;
      if (range.first == range.second) range = {p->link, p->link + p->size};
      range = {std::min(range.first, p->link), std::max(range.second, p->link + p->size)};
    }
    for (link_psect *p : order) {
      link_symbol *s = p->sym;
      const auto &range = span[s->name];
      define_bound_symbol("__L" + s->name, s, range.first);
      define_bound_symbol("__H" + s->name, s, range.second);
      if (p->load * p->scale != p->link || p->load_placed) define_bound_symbol("__B" + s->name, s, p->load);
    }
  }
  for (const auto &h : placement.high_water)
    define_bound_symbol("__S" + std::to_string(h.space), nullptr, h.end);
}

void enter_class_options() {
  placement.class_deltas = !opt.class_deltas.empty();
  for (const auto &d : opt.class_deltas) psect_of(link_lookup_symbol(d.first, NS_CLASS))->class_delta = d.second;
  for (const std::string &a : opt.class_ranges) class_range_option(a);
  for (const std::string &s : opt.class_limits) class_limit_option(s);
  for (const std::string &p : opt.placements) collect_names(p);
}

bool named_in_placement(const std::string &name) {
  return std::find(placement.placement_names.begin(), placement.placement_names.end(), name) !=
         placement.placement_names.end();
}

void place_psects() {
  allocate_commons();
  join_local_psects();
  build_master_list();
  if (!opt.relocatable) {
    place_by_options();
    place_remaining();
    place_by_default();
  }
  check_sizes_and_limits();
  if (!opt.relocatable) make_segments();
}
