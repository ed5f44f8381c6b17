#include "regions.h"

#include <unordered_map>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "dag.h"
#include "lists.h"
#include "osdep.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

std::vector<cg_region *> all_regions;
std::vector<cg_region *> stack_regions;
std::vector<cg_region *> bit_regions;
std::vector<cg_region *> linear_regions;
cg_region *region_data = nullptr, *region_abs = nullptr, *region_stack = nullptr;
uint32_t bank_mask_union = 0;
uint32_t largest_bank_region = 0;

namespace {

uint32_t region_serial = 0;

cg_psect *new_psect(cg_region *r, const char *prefix, int32_t kind, const std::string &flags) {
  cg_psect *p = new cg_psect;
  p->name = prefix + r->name;
  p->kind = kind;
  p->flags = flags;
  p->region = r;
  return p;
}

void make_psects(cg_region *r) {
  std::string flags = "class=" + r->cls->name + ",space=" + std::to_string(r->space);
  r->psects[PS_CSTACK] = new_psect(r, "cstack", 13, flags);
  r->psects[PS_BSS] = new_psect(r, "bss", 14, flags);
  r->psects[PS_DATA] = new_psect(r, "data", 15, flags);
  // The initial values are read by calls into the table: on QEL12 a call reaches only the
  // first half of a page.
  r->psects[PS_IDATA] = new_psect(r, "idata", 16,
                                  chip_params.family == FAMILY_QEL12 ? "class=ENTRY,space=0,delta=2"
                                                                     : "class=CODE,space=0,delta=2");
  r->psects[PS_NV] = new_psect(r, "nv", 17, flags);
  r->flags |= RF_STACK;
}

// The first decimal number in a class name ("BANK2" -> 2); -3 when there is none.
int32_t bank_in_name(const std::string &name) {
  for (size_t i = 0; i < name.size(); i++)
    if (isdigit(static_cast<unsigned char>(name[i]))) return atoi(name.c_str() + i);
  return -3;
}


// Data classes that make no region: RAM, and ABS (the driver numbers it, ABS1), which
// both cover every bank again.
bool makes_no_region(const mem_class *c) {
  if (c->space->number != 1) return false;
  if (c->name == "RAM") return true;
  if (!prefix_is(c->name.c_str(), "ABS")) return false;
  for (size_t i = 3; i < c->name.size(); i++)
    if (!isdigit(static_cast<unsigned char>(c->name[i]))) return false;
  return true;
}

// The class rules of the target: bank, preference and bank-class bit of a region made
// from its class. False when the region is not usable.
bool class_to_region(cg_region *r) {
  const std::string &c = r->cls->name;
  if (r->space == 2) r->bank_class = 0x40000, r->preference = 1000;
  if (r->space == 0) {
    r->bank_class = 0x80000;
    r->class_text = std::string(chip_params.family == FAMILY_QEL12 ? "class=ENTRY" : "class=CODE") +
                    ",space=0,delta=2";
  }
  if (prefix_is(c.c_str(), "SFR")) {
    r->flags |= RF_EXCLUDED;
    return false;
  }
  if (c == "BIGRAM") {
    r->flags |= RF_ANY_SIZE;
    if (chip_params.family == FAMILY_QEL14E) r->preference = 5000 - static_cast<int32_t>(r->size);
    linear_regions.push_back(r);
    return true;
  }
  if (r->space != 1) return true;
  make_psects(r);
  if (c == "COMMON") {
    r->bank = -1;
    r->bank_class = 8;
    return true;
  }
  r->bank = bank_in_name(c);
  if (r->bank >= 0) r->preference = r->bank + 1;
  if (r->bank >= 0) largest_bank_region = std::max(largest_bank_region, r->size);
  if (r->bank >= 0 && r->bank <= 3) r->bank_class = 512u << r->bank;
  if (r->bank == 2 && chip_params.family != FAMILY_QEL14E) r->preference = 5;
  return true;
}

// Every byte of data memory is bit-addressable (bsf, bcf, btfsc and btfss name any file
// register): each byte region gets a bit region "BIT"R over the same bytes, whose psects
// count bits and which the bank selection treats as its byte region.
void make_bit_region(cg_region *r) {
  cg_region *b = region_new("BIT" + r->name, 1, r, r->space);
  b->cls = r->cls;
  b->low = r->low;
  b->size = r->size;
  b->bank = r->bank;
  b->preference = r->preference;
  b->flags |= RF_BIT;
  std::string flags = "class=" + r->cls->name + ",bit,space=" + std::to_string(r->space);
  // the psects take the byte region's name: "bitbss" R
  const char *prefixes[PS_COUNT] = {"bitcstack", "bitbss", "bitdata", "bitidata", "bitnv"};
  for (int i = 0; i < PS_COUNT; i++) {
    b->psects[i] = new_psect(r, prefixes[i], 4109 + i, i == PS_IDATA ? "class=CODE,space=0" : flags);
    b->psects[i]->region = b;
  }
  bit_regions.push_back(b);
}

void regions_of_class(mem_class *c) {
  if (makes_no_region(c)) return;
  int n = 0;
  for (range_node *range = c->lists[CLASS_RANGES]; range; range = range->next, n++) {
    std::string name = n == 0 ? c->name : c->name + "_" + std::to_string(n);
    cg_region *r = region_new(name, 8, nullptr, c->space->number);
    r->cls = c;
    r->low = range->low;
    r->size = range->high - range->low + 1;
    if (!class_to_region(r)) {
      all_regions.erase(std::remove(all_regions.begin(), all_regions.end(), r), all_regions.end());
      continue;
    }
    if (r->flags & RF_STACK) stack_regions.push_back(r);
    if (r->space == 1 && r->psects[PS_BSS]) make_bit_region(r);
    bank_mask_union |= r->space == 1 ? r->bank_class : 0;
  }
}

}  // namespace

cg_region *region_new(const std::string &name, int32_t kind, cg_region *parent, int32_t space) {
  cg_region *r = new cg_region;
  r->name = name;
  r->kind = kind ? kind : 8;
  r->parent = parent;
  r->space = space;
  r->serial = ++region_serial;
  all_regions.push_back(r);
  return r;
}

void sort_regions(std::vector<cg_region *> &list) {
  std::stable_sort(list.begin(), list.end(), [](const cg_region *a, const cg_region *b) {
    if (a->preference != b->preference) return a->preference < b->preference;
    // A region with a parent comes first, so a child comes before its parent.
    if ((a->parent != nullptr) != (b->parent != nullptr)) return a->parent != nullptr;
    return a->size > b->size;
  });
}

void init_regions() {
  if (region_data) return;
  region_code = region_new("CODE", 8, nullptr, 0);
  region_data = region_new("DATA", 8, nullptr, 1);
  region_abs = region_new("ABS", 8, nullptr, 1);
  region_null = region_new("NULL", 8, nullptr, -1);
  region_stack = region_new("STACK", 8, region_data, 1);
  for (mem_space *s = chip_spaces; s; s = s->next)
    for (mem_class *c = s->classes; c; c = c->next) regions_of_class(c);
  sort_regions(all_regions);
  sort_regions(stack_regions);
  sort_regions(bit_regions);
  std::stable_sort(linear_regions.begin(), linear_regions.end(),
                   [](const cg_region *a, const cg_region *b) { return a->size > b->size; });
}

uint32_t region_used_size(const cg_region *r) {
  uint32_t sum = 0;
  for (uint32_t c : r->counters) sum += c;
  // the bytes of its bit region lie in it as well
  for (const cg_region *b : bit_regions)
    if (b->parent == r) sum += (b->bit_count + 7) / 8;
  return sum + (r->bit_count + 7) / 8;
}

cg_region *find_region(const std::string &name) {
  for (cg_region *r : all_regions)
    if (r->name == name) return r;
  return nullptr;
}

bool region_is_movable(const cg_region *r) { return r && (r->flags & RF_MOVABLE); }

const cg_psect *find_region_psect(const std::string &name) {
  for (const cg_region *r : all_regions)
    for (const cg_psect *p : r->psects)
      if (p && p->name == name) return p;
  return nullptr;
}

namespace {

// The class whose ranges are every bank's general RAM, one range a bank.
const mem_class *class_of_all_banks() {
  for (const mem_space *sp = chip_spaces; sp; sp = sp->next)
    for (const mem_class *c = sp->classes; c; c = c->next)
      if (sp->number == 1 && c->name == "RAM") return c;
  return nullptr;
}

bool can_move(const cg_region *r) {
  return r->space == 1 && r->bank >= 0 && r->psects[PS_CSTACK] &&
         !(r->flags & (RF_BIT | RF_CUT | RF_PIECE | RF_EXCLUDED | RF_ANY_SIZE));
}

}  // namespace

void make_banks_movable() {
  // A pointer to an object of such a bank holds the bank's bits too (its targets lie in
  // any bank), and indexed access sets IRP from the object's address.
  if (chip_params.banks <= 1) return;
  const mem_class *all = class_of_all_banks();
  if (!all) return;
  char span[32];
  snprintf(span, sizeof span, "0%Xh", chip_params.family == FAMILY_QEL12 ? 0x20u : 0x80u);
  std::string flags = "class=" + all->name + ",space=1";
  for (cg_region *r : all_regions) {
    if (!can_move(r)) continue;
    r->flags |= RF_MOVABLE;
    // Named apart from the psects of that bank of a main module built with the others,
    // which keep its class.
    for (int i : {PS_CSTACK, PS_BSS, PS_DATA, PS_NV}) {
      std::string &name = r->psects[i]->name;
      name = name.substr(0, name.size() - r->name.size()) + all->name + std::to_string(r->bank);
    }
    // The first psect holds the bank's page (its maximum size): the others follow it there.
    const std::string &first = r->psects[PS_CSTACK]->name;
    r->psects[PS_CSTACK]->flags = flags + ",size=" + span;
    for (int i : {PS_BSS, PS_DATA, PS_NV}) r->psects[i]->flags = flags + ",with=" + first;
  }
  // The bits over a bank keep that bank's class: a bit's address counts bits, which no
  // bank selection by name takes, so they stay in the bank they are made for, where the
  // linker lays them beside whatever the other modules put there.
}

namespace {

dag_universe *region_graph = nullptr;

bool nests(const cg_region *r) {
  return r->space == 1 && !(r->flags & RF_EXCLUDED) && r != region_data && r != region_stack;
}

bool holds_range(const cg_region *outer, const cg_region *inner) {
  return outer->low <= inner->low && uint64_t{outer->low} + outer->size >= uint64_t{inner->low} + inner->size;
}

// Linear memory has addresses of its own, which alias the banks: it holds no region, and
// no region holds it.
bool may_contain(const cg_region *outer, const cg_region *inner) {
  return outer != inner && outer->kind >= inner->kind && !((outer->flags | inner->flags) & RF_ANY_SIZE) &&
         holds_range(outer, inner);
}

int32_t nesting_depth(const cg_region *r) {
  int32_t d = 0;
  for (const cg_region *p = r->parent; p && d < 64; p = p->parent) d++;
  return d;
}

// Children before their parents (the deeper first), then by preference, then by address
// from the highest.
void sort_nested(std::vector<cg_region *> &list) {
  std::stable_sort(list.begin(), list.end(), [](const cg_region *a, const cg_region *b) {
    int32_t da = nesting_depth(a), db = nesting_depth(b);
    if (da != db) return da > db;
    if (a->preference != b->preference) return a->preference < b->preference;
    return a->low > b->low;
  });
}

}  // namespace

void nest_regions() {
  std::vector<cg_region *> containers;
  for (cg_region *r : all_regions)
    if (nests(r)) containers.push_back(r);
  std::stable_sort(containers.begin(), containers.end(), [](const cg_region *a, const cg_region *b) {
    if (a->size != b->size) return a->size > b->size;
    return a->low > b->low;
  });
  for (size_t i = 0; i < containers.size(); i++) {
    cg_region *r = containers[i];
    cg_region *parent = region_data;
    for (size_t j = 0; j < containers.size(); j++) {
      cg_region *c = containers[j];
      // Of two regions over the same bytes and of one kind, the later one nests in the earlier.
      bool same = c->low == r->low && c->size == r->size && c->kind == r->kind;
      if (may_contain(c, r) && (!same || j < i)) {
        parent = c;
        break;
      }
    }
    r->parent = parent;
  }
  sort_nested(all_regions);
  int32_t number = 0;
  for (cg_region *r : all_regions) {
    if (r->flags & RF_EXCLUDED) r->size = 0;
    else if (r->space == 1) r->preference = ++number;
  }
  sort_regions(stack_regions);
  sort_regions(bit_regions);
  region_data->size = 0;
  // The nodes of the last nesting go with their graph: no region keeps one. (The regions
  // are cleared from their own list: a node's region may be gone already.)
  for (cg_region *r : all_regions) r->graph = nullptr;
  dag_free_with_nodes(region_graph);
  region_graph = dag_new();
  for (cg_region *r : all_regions) {
    r->members.clear();
    r->graph = dag_add_node(region_graph, r);
  }
  for (cg_region *r : all_regions)
    if (r->parent && r->parent->graph) {
      r->parent->members.push_back(r);
      dag_add_edge(r->parent->graph, r->graph, 0, 1);
    }
}

namespace {

uint32_t own_placed(const cg_region *r) {
  uint32_t placed = (r->bit_count + 7) / 8;
  for (uint32_t c : r->counters) placed += c;
  return placed;
}

// The regions whose totals the graph walk sums (those below a top region that holds
// others), each with the region whose total takes its own.
std::unordered_map<const cg_region *, cg_region *> summed_into;

// The top regions that the walk of the graph starts from.
bool is_graph_top(const cg_region *r) { return !r->parent && !r->members.empty() && r->graph; }

}  // namespace

uint32_t region_own_placed(const cg_region *r) { return own_placed(r); }

void begin_placed_counts() {
  summed_into.clear();
  if (!region_graph) return;
  for (cg_region *top : all_regions) {
    if (!is_graph_top(top)) continue;
    vector *order = dag_reachable(top->graph, 2, 0);
    for (uint32_t i = 0; i < vector_count(order); i++) {
      cg_region *r = static_cast<cg_region *>(vector_at<dag_node>(order, i)->data);
      summed_into.emplace(r, nullptr);
      for (cg_region *m : r->members) summed_into[m] = r;
    }
    vector_free(order);
  }
}

void note_own_placed(cg_region *r, uint32_t own_before) {
  uint32_t delta = own_placed(r) - own_before;
  if (!region_graph) {
    for (cg_region *p = r; p; p = p->parent) p->placed += delta;
    return;
  }
  auto it = summed_into.find(r);
  if (it == summed_into.end()) return;
  for (cg_region *p = r; p;) {
    p->placed += delta;
    auto up = summed_into.find(p);
    p = up == summed_into.end() ? nullptr : up->second;
  }
}

void propagate_region_graph() {
  if (!region_graph) {
    // Not nested yet: the parents the regions were made with.
    for (cg_region *r : all_regions) r->placed = 0;
    for (cg_region *r : all_regions)
      for (cg_region *p = r; p; p = p->parent) p->placed += own_placed(r);
    return;
  }
  for (cg_region *top : all_regions) {
    if (!is_graph_top(top)) continue;
    vector *order = dag_reachable(top->graph, 2, 0);
    // The deepest first: a region's members have their totals before it sums them.
    for (uint32_t i = 0; i < vector_count(order); i++) {
      cg_region *r = static_cast<cg_region *>(static_cast<dag_node *>(vector_get(order, i))->data);
      uint32_t placed = own_placed(r);
      for (const cg_region *m : r->members) placed += m->placed;
      r->placed = placed;
    }
    vector_free(order);
  }
}

bool in_program_memory(const cg_symbol *s) {
  if (is_function_type(s->type)) return false;
  if (s->storage == SK_PARAM || s->storage == SK_AUTO || s->storage == SK_REGISTER) return false;
  if (s->region && s->region != region_null) return s->region->space == 0;
  return (type_qualifiers(s->type) & Q_CONST) && s->reg == 0;
}
