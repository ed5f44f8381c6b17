#include "linautos.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "callgraph.h"
#include "funcpass.h"
#include "placement.h"
#include "progmodel.h"
#include "regions.h"
#include "sharing.h"
#include "symbols.h"
#include "types.h"

namespace {

struct linear_layout {
  std::unordered_map<const cg_symbol *, uint32_t> ends;  // per function laid out
  uint32_t base = 0;  // lowest start of the tree being laid out
  uint32_t top = 0;
};

linear_layout layout;
std::vector<cg_symbol *> functions_laid_out;

bool lays_out(const cg_symbol *f) { return f->fn().func && !(f->flags2 & S2_REENTRANT); }

uint32_t object_bytes(const cg_symbol *a) { return static_cast<uint32_t>(std::max<int64_t>(type_size(a->type), 0)); }

std::vector<cg_symbol *> large_autos(const cg_symbol *f) {
  std::vector<cg_symbol *> out;
  for (cg_symbol *a : f->fn().autos)
    if (auto_in_linear_memory(a)) out.push_back(a);
  return out;
}

// Where the large autos of a callee and of everything below it end. A callee without a
// frame of its own here (another module's function, a reentrant one) passes on those of
// what it calls.
uint32_t end_below(const cg_symbol *c, std::unordered_set<const cg_symbol *> &seen) {
  if (!seen.insert(c).second) return layout.base;
  if (lays_out(c)) {
    auto it = layout.ends.find(c);
    if (it != layout.ends.end()) return it->second;
  }
  uint32_t end = layout.base;
  for (const cg_symbol *d : callees_of(c)) end = std::max(end, end_below(d, seen));
  return end;
}

// Deepest first: everything a function calls (or that runs while its arguments wait) is
// laid out before it. A cycle of calls is refused elsewhere; here it ends the walk.
void place(void *, cg_symbol *f, int32_t) {
  if (!lays_out(f) || layout.ends.count(f)) return;
  uint32_t start = layout.base;
  std::unordered_set<const cg_symbol *> seen{f};
  for (const cg_symbol *c : callees_of(f)) start = std::max(start, end_below(c, seen));
  for (const cg_symbol *c : callees_waiting_on(f)) start = std::max(start, end_below(c, seen));
  uint32_t at = start;
  for (cg_symbol *a : large_autos(f)) {
    a->region = linear_regions.front();
    a->address = at;
    a->offset = 0;
    a->flags2 |= S2_REFERENCED;
    at += object_bytes(a);
  }
  layout.ends[f] = at;
  layout.top = std::max(layout.top, at);
  functions_laid_out.push_back(f);
}

}  // namespace

bool auto_in_linear_memory(const cg_symbol *a) {
  return a->storage == SK_AUTO && auto_keeps_frame_bytes(a) && bytes_owner(a) == a &&
         larger_than_a_bank(a, object_bytes(a));
}

void mark_large_autos(const std::vector<cg_symbol *> &functions) {
  for (const cg_symbol *f : functions)
    if (lays_out(f))
      for (cg_symbol *a : f->fn().autos)
        if (a->storage == SK_AUTO && larger_than_a_bank(a, object_bytes(a))) a->region = linear_regions.front();
}

void layout_linear_autos(const std::vector<cg_symbol *> &functions) {
  layout = linear_layout{};
  functions_laid_out.clear();
  bool any = false;
  for (const cg_symbol *f : functions) any = any || (lays_out(f) && !large_autos(f).empty());
  if (!any) return;
  if (cg_symbol *main_function = cg_find_key("_main"))
    walk_from_root(main_function, place, nullptr, 0, WALK_FUNCTIONS | WALK_DEEPEST_FIRST, false);
  for (interrupt_level *level : interrupt_levels) {
    layout.base = layout.top;
    cur_level_mask = static_cast<uint16_t>(1u << level->number);
    for (cg_symbol *root : level->roots)
      walk_from_root(root, place, nullptr, 0, WALK_FUNCTIONS | WALK_DEEPEST_FIRST, false);
  }
  cur_level_mask = 1;
  // what no root reaches (the entries of a module without main) shares with nothing
  for (cg_symbol *f : functions) {
    layout.base = layout.top;
    place(nullptr, f, 0);
  }
}

uint32_t linear_autos_bytes() { return layout.top; }

std::vector<cg_symbol *> autos_in_linear_block() {
  std::vector<cg_symbol *> out;
  for (const cg_symbol *f : functions_laid_out)
    for (cg_symbol *a : f->fn().autos)
      if (auto_keeps_frame_bytes(a) && auto_in_linear_memory(bytes_owner(a))) out.push_back(a);
  return out;
}
