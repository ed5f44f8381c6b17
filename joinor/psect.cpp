#include "psect.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "alert.h"
#include "options.h"
#include "placement.h"
#include "records.h"
#include "reloc.h"

std::vector<segment_entry> segments;

namespace {

std::vector<std::unique_ptr<link_psect>> psect_records;

bool version_at_least(int major, int minor) {
  const link_module *m = symtab.current;
  return m && (m->major > major || (m->major == major && m->minor >= minor));
}

// The module's entry for a psect, made on first use: its part starts where the parts of
// the modules before it end.
link_module::contribution *module_contribution(link_symbol *psect) {
  link_module *m = symtab.current;
  if (!m) return nullptr;
  auto it = m->contribution_index.find(psect);
  if (it != m->contribution_index.end()) return &m->contributions[it->second];
  if (symtab.pass != 1) return nullptr;
  uint32_t start = psect_is_overlaid(psect) ? 0 : psect_of(psect)->size;
  m->contribution_index.emplace(psect, m->contributions.size());
  m->contributions.push_back({psect, start, 0});
  return &m->contributions.back();
}

// Attributes that every module must give alike.
void agree(link_psect *p, const obj_xpsect &x, uint32_t delta) {
  const std::string &name = p->sym->name;
  if (!p->attributes_seen) {
    p->attributes_seen = true;
    p->selector = x.selector, p->space = x.space, p->delta = delta, p->attribute = x.attribute;
    return;
  }
  if (p->selector != x.selector) message(486, name);
  if (p->attribute != x.attribute) message(487, name, p->attribute, x.attribute);
  if (p->space != x.space) message(488, name, p->space, x.space);
  if (p->delta != delta) message(489, name, p->delta, delta);
}

// A class takes the memory space of the first psect that joins it; its limits pass to
// every psect of it.
void join_class(link_psect *p, const std::string &class_name) {
  link_symbol *cls = link_lookup_symbol(class_name, NS_CLASS);
  if (p->cls && p->cls != cls) {
    message(484, p->sym->name, class_name, p->cls->name);
    return;
  }
  p->cls = cls;
  link_psect *c = psect_of(cls);
  if (c->max_size && (!p->max_size || c->max_size < p->max_size)) p->max_size = c->max_size;
  if (c->boundary > p->boundary) p->boundary = c->boundary;
  if (c->limit && (!p->limit || c->limit < p->limit)) p->limit = c->limit;
  if (!c->space_known) {
    c->space_known = true;
    c->space = p->space;
  } else if (c->space != p->space) {
    message(490, p->sym->name, p->space, cls->name, c->space);
  }
}

// A global psect of a class with -A ranges that no -P option names is placed module by
// module: each module gets a psect of its own under the name, and the global psect stays,
// empty, in its class.
bool placed_by_module(link_symbol *psect, const std::string &class_name) {
  if (psect->space() != NS_PSECT || !(psect->flags & PSECT_GLOBAL) || psect_is_overlaid(psect)) return false;
  link_symbol *cls = class_name.empty() ? psect_of(psect)->cls : link_find_symbol(class_name, NS_CLASS);
  return cls && psect_of(cls)->has_ranges && !named_in_placement(psect->name);
}

link_symbol *module_psect(link_symbol *global) {
  uint32_t flags = global->flags & ~(NS_MASK | LS_GLOBAL | LS_KIND);
  link_symbol *local = link_lookup_symbol(global->name, NS_LOCAL_PSECT | flags);
  link_psect *p = psect_of(local);
  p->scale = psect_of(global)->scale;
  if (psect_of(global)->cls && !p->cls) p->cls = psect_of(global)->cls;
  return local;
}

void join_chain(link_symbol *psect, const std::string &parent_name) {
  link_symbol *parent = link_find_symbol(parent_name, NS_LOCAL_PSECT);
  if (!parent) parent = link_find_symbol(parent_name, NS_PSECT);
  if (!parent) {
    message(485, psect->name);
    return;
  }
  link_psect *p = psect_of(parent);
  for (link_symbol *member : p->chain)
    if (member == psect) return;
  p->chain.push_back(psect);
}

// The attributes of an XPSECT record.
void take_attributes(link_symbol *psect, const obj_xpsect &x, uint32_t delta) {
  link_psect *p = psect_of(psect);
  if (x.max_size && (!p->max_size || x.max_size < p->max_size)) p->max_size = x.max_size;
  uint32_t boundary = x.boundary * ((psect->flags & PSECT_BIG_BOUNDARY) ? 65536u : 1u);
  if (boundary > p->boundary) p->boundary = boundary;
  agree(p, x, delta);
  if (!x.cls.empty())
    join_class(p, x.cls);
  else if (p->cls)
    join_class(p, p->cls->name);
}

}  // namespace

link_psect *new_psect_record(link_symbol *sym) {
  psect_records.push_back(std::make_unique<link_psect>());
  link_psect *p = psect_records.back().get();
  p->sym = sym;
  p->scale = (sym->flags & PSECT_BIT) ? 8 : 1;
  sym->psect_record = p;
  return p;
}

std::vector<link_psect *> all_psects() {
  std::vector<link_psect *> out;
  for (const auto &p : psect_records)
    if (p->sym->space() == NS_PSECT || p->sym->space() == NS_LOCAL_PSECT) out.push_back(p.get());
  return out;
}

link_symbol *find_psect_anywhere(const std::string &name) {
  if (link_symbol *s = global_find(name, NS_PSECT)) return s;
  for (const auto &m : symtab.modules) {
    auto it = m->psect_index.find(name);
    if (it != m->psect_index.end()) return it->second;
  }
  return nullptr;
}

link_psect *psect_of(link_symbol *psect) {
  while (psect && psect->space() && psect->psect) psect = psect->psect;
  return psect ? psect->psect_record : nullptr;
}

uint32_t psect_delta(const link_symbol *psect) {
  const link_psect *p = psect_of(const_cast<link_symbol *>(psect));
  return p && p->delta ? p->delta : 1;
}

bool psect_is_absolute(const link_symbol *psect) { return !psect || !psect->space() || (psect->flags & PSECT_ABS); }

bool psect_is_overlaid(const link_symbol *psect) { return psect_is_absolute(psect) || (psect->flags & PSECT_OVRLD); }

link_symbol *find_record_psect(const std::string &name) {
  if (name.empty()) return symtab.abs_psect;
  if (link_symbol *local = link_find_symbol(name, NS_LOCAL_PSECT)) return local;
  return link_lookup_symbol(name, NS_PSECT);
}

uint32_t module_start(link_symbol *psect) {
  if (psect_is_overlaid(psect)) return 0;
  const link_module::contribution *c = module_contribution(psect);
  return c ? c->start : 0;
}

void forget_psects() {
  psect_records.clear();
  segments.clear();
}

void enter_abs_psect() {
  symtab.abs_psect = link_lookup_symbol("", NS_PSECT | uint32_t{PSECT_GLOBAL | PSECT_OVRLD | PSECT_ABS});
}

void psect_pass0(const object_record &r) {
  field_reader f(r.data, records.map);
  uint16_t flags = f.u16();
  std::string name = f.name();
  if (f.bad || f.more() || (flags & NS_MASK)) return malformed_record(r);
  if (!(flags & PSECT_GLOBAL)) {
    link_lookup_symbol(name, NS_LOCAL_PSECT | flags);
    return;
  }
  link_symbol *psect = link_lookup_symbol(name, NS_PSECT | flags);
  link_psect *p = psect_of(psect);
  if (flags & PSECT_BIT) p->scale = 8;
  std::string cls = option_class_of(name);
  if (!p->cls && !cls.empty()) p->cls = link_lookup_symbol(cls, NS_CLASS);
}

// A psect's further attributes; the fields that later object versions added are read only
// from modules of those versions. (A global psect of a class with -A ranges that no -P
// option names is made local to each module by the placement code.)
void xpsect_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  obj_xpsect x = std::get<obj_xpsect>(d.body);
  if (!version_at_least(1, 0)) x.selector = 0;
  if (!version_at_least(3, 3)) x.space = 0;
  uint32_t delta = version_at_least(3, 4) && x.delta ? x.delta : 1;
  if (!version_at_least(1, 1)) x.attribute = 0;
  link_symbol *psect = find_record_psect(x.name);
  if (placed_by_module(psect, x.cls)) {
    take_attributes(psect, x, delta);
    psect = module_psect(psect);
  }
  take_attributes(psect, x, delta);
  if (x.has_parent && !x.parent.empty() && version_at_least(3, 5)) join_chain(psect, x.parent);
}

// The module's part of a psect reaches at least to the end of the bytes of each TEXT
// record (an absolute psect's offsets are addresses already).
void text_pass1(const object_record &r) {
  size_t length = r.data.size();
  const void *nul = length > 4 ? memchr(r.data.data() + 4, 0, length - 4) : nullptr;
  size_t name_length = nul ? static_cast<const uint8_t *>(nul) - (r.data.data() + 4) : (length > 4 ? length - 4 : 0);
  if (!nul) {
    message_once(516, length, 4, name_length);
    return;
  }
  field_reader f(r.data, records.map);
  uint32_t offset = f.u32();
  std::string name = f.name();
  uint32_t count = static_cast<uint32_t>(f.left());
  link_symbol *psect = find_record_psect(name);
  link_psect *p = psect_of(psect);
  uint32_t end = offset + count;
  if (psect->flags & PSECT_ABS) end = end > p->link ? end - p->link : 0;
  module_contribution(psect);
  if (end > p->contribution) p->contribution = end;
  note_text_record(psect, offset);
}

// END in pass 1 adds each part to its psect (an overlaid psect is as large as its largest
// part); in pass 2 the sizes are final and the parts only start afresh.
void end_close_contributions(const object_record &) {
  link_module *m = symtab.current;
  if (!m) return;
  for (link_module::contribution &c : m->contributions) {
    link_psect *p = psect_of(c.psect);
    if (symtab.pass == 1) {
      c.length = p->contribution;
      if (psect_is_overlaid(c.psect))
        p->size = std::max(p->size, p->contribution);
      else
        p->size += p->contribution;
    }
    p->contribution = 0;
  }
}

// The limit of a psect's addresses: the smallest non-zero one given.
void psectlim_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  const obj_psectlim &l = std::get<obj_psectlim>(d.body);
  link_psect *p = psect_of(find_record_psect(l.psect));
  if (l.limit && (!p->limit || l.limit < p->limit)) p->limit = l.limit;
}

// Bounds of an overlaid absolute psect, which is then placed at them. A later record
// lowers both bounds to the smaller values.
void psectbound_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  const obj_psectbound &b = std::get<obj_psectbound>(d.body);
  link_symbol *psect = find_record_psect(b.psect);
  if ((psect->flags & (PSECT_OVRLD | PSECT_ABS)) != (PSECT_OVRLD | PSECT_ABS) || psect == symtab.abs_psect) return;
  link_psect *p = psect_of(psect);
  if (!p->bounded) {
    p->bounded = true;
    p->bound_low = b.low, p->bound_high = b.high;
    return;
  }
  p->bound_low = std::min(p->bound_low, b.low);
  p->bound_high = std::min(p->bound_high, b.high);
}

void resrange_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  for (const obj_resrange_entry &e : std::get<obj_resrange>(d.body).entries) placement.reserved.push_back(e);
}

// The smallest limit given for a memory space.
void spacelimit_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  const obj_spacelimit &l = std::get<obj_spacelimit>(d.body);
  for (auto &sl : placement.space_limits)
    if (sl.first == l.space) {
      sl.second = std::min(sl.second, l.limit);
      return;
    }
  placement.space_limits.emplace_back(l.space, l.limit);
}
