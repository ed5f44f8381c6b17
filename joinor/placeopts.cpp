// The -P options: comma lists of items
//
//   name[+name...][=[-]<where>][+min][%align][/<lwhere>[+min]]
//
// <where>: "." (link at load), a class, a psect or an address; <lwhere>: "%" and an
// alignment, ".", a class, a psect or an address. Two cursors run through the items of
// all -P options: the link cursor and the load cursor, both in units. Each item has a
// link state and a load state: the first item of an option is placed explicitly (at the
// cursors when it names no address); after an item, explicit and after-psect placements
// become catenation.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "alert.h"
#include "options.h"
#include "placement.h"

namespace {

enum pstate { PS_UNKNOWN, PS_CATENATE, PS_EXPLICIT, PS_INCLASS, PS_AFTERPSECT, PS_ASLINK };

struct where {  // one placement, of the link or the load address
  int state = PS_CATENATE;
  link_symbol *cls = nullptr;      // InClass
  link_psect *after = nullptr;     // AfterPsect
  bool has_address = false;        // Explicit at an address (else at the cursors)
  uint32_t address = 0;
  bool has_min = false;
  uint32_t min = 0;
};

struct item {
  link_symbol *sym = nullptr;      // the psect or class named
  link_psect *p = nullptr;         // a psect; null for a class item
  where link, load;
  bool has_load = false;           // a slash was given
  bool link_at_load = false;
  bool has_align = false, has_load_align = false;
  uint32_t align = 0, load_align = 0;
};

struct cursors {
  uint32_t link = 0, load = 0;     // units
  uint32_t scale = 1;              // of the previous item
  uint32_t previous_size = 0;      // units, for backwards placement
  uint32_t previous_length = 0;    // load units
  bool backwards = false;
  int link_state = PS_EXPLICIT, load_state = PS_EXPLICIT;
  link_symbol *link_class = nullptr, *load_class = nullptr;
};
cursors cur;

uint32_t round_up(uint32_t v, uint32_t step) { return step > 1 && v % step ? v + (step - v % step) : v; }

bool name_char(char c) { return c && !strchr("=+%/,.", c) && !isspace(static_cast<unsigned char>(c)); }

std::string read_name(const char *&p) {
  const char *start = p;
  while (name_char(*p)) p++;
  return std::string(start, p);
}

bool read_address(const char *&p, uint32_t &v) {
  const char *start = p;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
  while (isalnum(static_cast<unsigned char>(*p))) p++;
  return p != start && parse_link_number(std::string(start, p), v);
}

link_symbol *find_class(const std::string &name) { return global_find(name, NS_CLASS); }

// A psect that an item may place: known, not absolute, not placed yet.
link_psect *placeable_psect(const std::string &name) {
  link_symbol *s = global_find(name, NS_PSECT);
  if (!s) return nullptr;
  if (psect_is_absolute(s)) {
    message(492, name);
    return nullptr;
  }
  link_psect *p = psect_of(s);
  if (p->state != PLACE_NONE) {
    message(493, name);
    return nullptr;
  }
  return p;
}

// <where> or <lwhere> after "=" or "/": a class, a psect or an address.
bool read_where(const char *&p, where &w, bool link_side) {
  if (isdigit(static_cast<unsigned char>(*p))) {
    const char *start = p;
    if (!read_address(p, w.address)) {
      if (link_side) message(451, std::string(start, p));
      return false;
    }
    w.state = PS_EXPLICIT, w.has_address = true;
    return true;
  }
  std::string name = read_name(p);
  if (link_symbol *c = find_class(name)) {
    w.state = PS_INCLASS, w.cls = c;
  } else if (link_symbol *s = global_find(name, NS_PSECT)) {
    w.state = PS_AFTERPSECT, w.after = psect_of(s);
  } else {
    message(450, name);
    return false;
  }
  return true;
}

bool read_min(const char *&p, where &w) {
  if (*p != '+') return true;
  const char *start = ++p;
  if (!read_address(p, w.min)) return message(452, std::string(start, p)), false;
  w.has_min = true;
  return true;
}

// Parses one item up to its comma; false when it cannot be placed.
bool parse_item(const char *&p, item &it) {
  std::string name = read_name(p);
  link_symbol *s = global_find(name, NS_PSECT);
  if (s) {
    it.p = placeable_psect(name);
    if (!it.p) return false;
  } else if ((s = find_class(name)) == nullptr) {
    message(450, name);
    return false;
  }
  it.sym = s;
  // Psects chained with "+" are laid inside the first, one after another.
  while (it.p && *p == '+' && !isdigit(static_cast<unsigned char>(p[1]))) {
    p++;
    std::string more = read_name(p);
    if (!global_find(more, NS_PSECT)) return message(450, more), false;
    link_psect *m = placeable_psect(more);
    if (!m) return false;
    m->plus_head = it.p, m->plus_offset = it.p->size, m->chained_by_plus = true;
    it.p->chain.push_back(m->sym);
    it.p->size += m->size;
  }
  if (*p == '=') {
    p++;
    if (*p == '-') cur.backwards = true, p++;
    if (*p == '.') {
      it.link_at_load = true, p++;
    } else if (!read_where(p, it.link, true)) {
      return false;
    }
  }
  if (!read_min(p, it.link)) return false;
  if (*p == '%') {
    const char *start = ++p;
    if (!read_address(p, it.align) || !it.align) return message(453, std::string(start, p)), false;
    it.has_align = true;
  }
  if (*p == '/') {
    p++;
    it.has_load = true;
    if (*p == '%') {
      const char *start = ++p;
      if (!read_address(p, it.load_align) || !it.load_align) return message(453, std::string(start, p)), false;
      it.has_load_align = true;
    } else if (*p == '.') {
      p++;
      if (it.link_at_load) message(454, name);
      it.load.state = PS_ASLINK;
    } else if (*p) {
      read_where(p, it.load, false);
    }
    if (!read_min(p, it.load)) return false;
  }
  return true;
}

// The states the item takes from the cursors where it gave none.
void settle_states(item &it) {
  bool link_given = it.link.state != PS_CATENATE || it.link_at_load;
  if (!link_given) {
    it.link.state = cur.link_state;
    if (cur.link_state == PS_INCLASS) it.link.cls = cur.link_class;
  }
  if (!it.has_load) {
    it.load = it.link;
    if (it.link.state == PS_INCLASS) it.load.cls = nullptr;  // the load found in the class
  } else if (it.load.state == PS_CATENATE && !it.has_load_align && cur.load_state == PS_INCLASS) {
    it.load.state = PS_INCLASS, it.load.cls = cur.load_class;
  }
}

void trace_item(const link_psect *p, int state) {
  if (opt.debug >= 1)
    fprintf(stderr, "%s: %s: %lX/%lX (%lX)\n", p->sym->name.c_str(), placement_state_name(state),
            static_cast<unsigned long>(p->link), static_cast<unsigned long>(p->load), static_cast<unsigned long>(p->size));
}

// Plus-chained psects lie inside their head.
void place_plus_members(link_psect *p) {
  for (link_symbol *cs : p->chain) {
    link_psect *c = psect_of(cs);
    if (c->plus_head != p) continue;
    c->link = p->link + c->plus_offset * p->scale / c->scale * c->scale;
    c->load = p->load + c->plus_offset / p->scale;
    c->selector = p->selector;
    c->state = PLACE_SEGMENT;
  }
}

// Takes a placed psect's load addresses out of the master list and moves the cursors.
void finish_psect(link_psect *p, int link_state, bool in_class) {
  uint32_t length = psect_length(p);
  if (!in_class) cut_addresses(placement.master, static_cast<uint8_t>(p->space), p->load / p->delta, p->load / p->delta + length);
  place_plus_members(p);
  cur.link = p->link + p->size;
  cur.load = p->load + p->delta * length;
  cur.scale = p->scale;
  cur.previous_size = p->size, cur.previous_length = p->delta * length;
  if (p->state == PLACE_NONE) p->state = PLACE_SEGMENT;
  trace_item(p, link_state);
}

// Rounds the cursors to the psect's boundary; a psect of another scale starts the link
// cursor afresh from the load cursor.
void align_cursors(const link_psect *p) {
  if (p->scale != cur.scale) cur.link = p->scale * cur.load;
  cur.link = round_up(cur.link, p->scale * p->boundary * p->delta);
  if (!(p->sym->flags & PSECT_BIG_BOUNDARY)) cur.load = round_up(cur.load, p->boundary * p->delta);
}

void place_psect_item(item &it) {
  link_psect *p = it.p;
  align_cursors(p);
  uint32_t unit = p->delta * p->scale;
  if (it.link.has_address) cur.link = it.link.address * unit, cur.load = it.link.address * p->delta;
  if (it.link.has_min && cur.link < it.link.min * unit) {
    cur.link = it.link.min * unit;
    if (!it.has_load) cur.load = it.link.min * p->delta;
  }
  if (it.has_align) {
    cur.link = round_up(cur.link, it.align * unit);
    it.link.state = PS_CATENATE;
    cur.load = cur.link / p->scale;
    if (!it.has_load) it.load.state = PS_CATENATE;
  }
  if (it.has_load_align) cur.load = round_up(cur.load, it.load_align * p->delta);
  if (it.has_load && it.load.has_address) cur.load = it.load.address * p->delta;
  if (it.has_load && it.load.has_min && cur.load < it.load.min * p->delta) cur.load = it.load.min * p->delta;

  uint32_t length = psect_length(p);
  bool in_class = false;
  uint32_t link = cur.link, load = cur.load;
  // The link address.
  switch (it.link.state) {
    case PS_INCLASS:
      if (!psect_of(it.link.cls)->has_ranges) {
        message(1315, it.link.cls->name);
        return;
      }
      if (!place_in_class(p, it.link.cls, it.link.min)) return;
      in_class = true;
      link = p->link;
      if (it.load.state == PS_INCLASS && !it.load.cls) load = p->load;
      break;
    case PS_AFTERPSECT: {
      link_psect *a = it.link.after;
      link = std::max(a->link + a->size, it.link.min * unit);
      link = round_up(link, p->scale * p->boundary * p->delta);
      break;
    }
  }
  if (p->boundary > 1 && link % (p->scale * p->boundary * p->delta)) message(455, p->sym->name);
  if (cur.backwards) link -= p->size + (it.link.state == PS_CATENATE ? cur.previous_size : 0);
  // The load address.
  switch (it.load.state) {
    case PS_INCLASS:
      if (it.load.cls) {
        uint32_t keep_link = link;
        p->state = PLACE_NONE;
        p->space = psect_of(it.load.cls)->space;
        if (!place_in_class(p, it.load.cls, it.load.min)) return;
        in_class = true;
        load = p->load, link = keep_link;
      }
      break;
    case PS_AFTERPSECT: {
      link_psect *a = it.load.after;
      load = std::max(a->load + a->delta * psect_length(a), it.load.min * p->delta);
      load = round_up(load, p->boundary * p->delta);
      break;
    }
    case PS_ASLINK: load = link / p->scale + (link % p->scale != 0); break;
  }
  if (p->boundary > 1 && !(p->sym->flags & PSECT_BIG_BOUNDARY) && load % (p->boundary * p->delta))
    message(456, p->sym->name);
  if (cur.backwards && it.load.state != PS_INCLASS)
    load -= p->delta * length + (it.load.state == PS_CATENATE ? cur.previous_length : 0);
  if (it.link_at_load) link = load * p->scale;
  p->link = link, p->load = load;
  if (in_class && !segments.empty() && segments.back().name == p->sym->name)
    segments.back().link = link, segments.back().load = load;
  if (it.has_load) p->load_placed = true, p->sym->state |= ST_LOAD_PLACED;
  if (!in_class) {
    bool catenated = it.link.state == PS_CATENATE && it.load.state == PS_CATENATE;
    if (!(catenated && extend_segment(p))) new_segment(p);
  }
  finish_psect(p, it.link.state, in_class);
}

// A class as item: its psects not placed yet, in psect order.
void place_class_item(item &it) {
  if (opt.debug >= 1) fprintf(stderr, "CLASS %s\n", it.sym->name.c_str());
  item one = it;
  for (link_psect *p : all_psects()) {
    if (p->cls != it.sym || p->state != PLACE_NONE || psect_is_absolute(p->sym)) continue;
    one.p = p;
    place_psect_item(one);
    // The next psect of the class follows this one.
    for (where *w : {&one.link, &one.load}) {
      if (w->state == PS_EXPLICIT || w->state == PS_AFTERPSECT) w->state = PS_CATENATE;
      w->has_address = false;
    }
  }
}

// Explicit and after-psect placements continue as catenation.
void advance_states(const item &it) {
  auto next = [](int s) { return s == PS_EXPLICIT || s == PS_AFTERPSECT ? PS_CATENATE : s; };
  cur.link_state = next(it.link.state);
  cur.load_state = next(it.load.state);
  cur.link_class = it.link.state == PS_INCLASS ? it.link.cls : nullptr;
  cur.load_class = it.load.state == PS_INCLASS ? it.load.cls : nullptr;
}

void place_by_option(const std::string &list) {
  cur.link_state = cur.load_state = PS_EXPLICIT;
  cur.link_class = cur.load_class = nullptr;
  cur.backwards = false;
  const char *p = list.c_str();
  while (*p) {
    item it;
    bool ok = parse_item(p, it);
    if (ok) {
      settle_states(it);
      if (it.p)
        place_psect_item(it);
      else
        place_class_item(it);
      advance_states(it);
    }
    while (*p && *p != ',') {
      if (ok) {
        message(494, list, p);
        ok = false;
      }
      p++;
    }
    if (*p == ',') p++;
  }
}

}  // namespace

const char *placement_state_name(int state) {
  static const char *const names[] = {"Unknown", "Catenate", "Explicit", "InClass", "AfterPsect", "AsLink"};
  return state >= 0 && state <= PS_ASLINK ? names[state] : "Unknown";
}

void place_by_options() {
  cur = cursors();
  for (const std::string &list : opt.placements) place_by_option(list);
  placement.link_cursor = cur.link;
  placement.load_cursor = cur.load;
}
