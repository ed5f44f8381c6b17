#include "pointers.h"

#include <algorithm>
#include <map>
#include <set>

#include "ptrsolve.h"
#include "symbols.h"
#include "types.h"

bool ptr_analysis_on = false;
bool ptr_graph_complete = false;

namespace {

std::vector<ptr_assign> assignments;
// The assignments found by their four fields: positions in `assignments` plus one (0 an
// empty slot), open addressing in a table at most half full. A program records
// thousands, and a tree map's node per assignment was thrice its entry here.
std::vector<uint32_t> assignment_slots;

size_t assignment_hash(const pointer_info *target, int32_t target_depth, const pointer_info *source, int32_t source_depth) {
  uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(target)) * 0x9E3779B97F4A7C15ull;
  h ^= (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(source)) + static_cast<uint32_t>(target_depth) * 31u +
        static_cast<uint32_t>(source_depth)) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<size_t>(h ^ (h >> 29));
}

// The slot that holds the assignment, or the empty slot where it goes.
uint32_t &assignment_slot(const pointer_info *target, int32_t target_depth, const pointer_info *source, int32_t source_depth) {
  const size_t mask = assignment_slots.size() - 1;
  for (size_t i = assignment_hash(target, target_depth, source, source_depth) & mask;; i = (i + 1) & mask) {
    uint32_t &slot = assignment_slots[i];
    if (!slot) return slot;
    const ptr_assign &a = assignments[slot - 1];
    if (a.target == target && a.target_depth == target_depth && a.source == source && a.source_depth == source_depth)
      return slot;
  }
}

// Room for one more assignment.
void reserve_assignment_slot() {
  if (2 * (assignments.size() + 1) <= assignment_slots.size()) return;
  assignment_slots.assign(std::max<size_t>(64, 2 * assignment_slots.size()), 0);
  for (const ptr_assign &a : assignments)
    assignment_slot(a.target, a.target_depth, a.source, a.source_depth) = a.number;
}

}  // namespace

pointer_info *new_ptr_info() {
  return new pointer_info;
}

pointer_info *symbol_ptr_info(cg_symbol *s) {
  if (!s->ptr) {
    s->ptr = new_ptr_info();
    s->ptr->owner = s;
  }
  return s->ptr;
}

void add_ptr_target(pointer_info *p, cg_symbol *target) {
  if (bitset_has(p->targets, target->serial)) return;
  if (!p->targets) p->targets = bitset_new();
  bitset_add(p->targets, target->serial);
  p->target_list.push_back(target);
}

bool ptr_has_targets(const pointer_info *p) { return p && !bitset_is_empty(p->targets); }

bool ptr_targets_disjoint(const pointer_info *a, const pointer_info *b) {
  return !a || !b || !bitset_intersects(a->targets, b->targets);
}

std::vector<pointer_info *> ptr_records_reached(pointer_info *p, int32_t depth) {
  std::vector<pointer_info *> level{p};
  for (int32_t d = 0; d < depth; d++) {
    std::vector<pointer_info *> next;
    for (pointer_info *q : level)
      for (cg_symbol *t : q->target_list) {
        pointer_info *r = symbol_ptr_info(t);
        if (std::find(next.begin(), next.end(), r) == next.end()) next.push_back(r);
      }
    level.swap(next);
  }
  return level;
}

namespace {

// What (p, depth) names: p's owner at depth 0, its targets at 1, theirs at 2, ...
void add_reached(pointer_info *into, pointer_info *p, int32_t depth, int guard) {
  if (!p || guard > 16) return;
  if (depth <= 0) {
    if (p->owner) add_ptr_target(into, p->owner);
    return;
  }
  if (depth == 1) {
    for (cg_symbol *t : std::vector<cg_symbol *>(p->target_list)) add_ptr_target(into, t);
    return;
  }
  for (cg_symbol *t : std::vector<cg_symbol *>(p->target_list)) add_reached(into, t->ptr, depth - 1, guard + 1);
}

// A record made once the graph is complete: an intermediate value's, or a temporary's of
// a later rewrite. No solving pass reads it any more.
bool made_after_solving(const pointer_info *p) { return !p->owner || (p->owner->flags2 & S2_REWRITE_TEMP); }

}  // namespace

bool record_ptr_assign(pointer_info *target, int32_t target_depth, pointer_info *source, int32_t source_depth) {
  if (!target || !source) return false;
  if (ptr_graph_complete) {
    // Such a record takes its targets from the finished sets at once, and its class
    // with them, so that reads through it find the memories they reach.
    if (target_depth == 1 && made_after_solving(target)) {
      add_reached(target, source, source_depth, 0);
      pointer_class(target);
    }
    return false;
  }
  reserve_assignment_slot();
  uint32_t &slot = assignment_slot(target, target_depth, source, source_depth);
  if (slot) return false;
  uint32_t number = static_cast<uint32_t>(assignments.size()) + 1;
  slot = number;
  assignments.push_back({target, target_depth, source, source_depth, number});
  return true;
}

const std::vector<ptr_assign> &ptr_assignments() { return assignments; }

namespace {
// Each rewrite of the trees notes the same values again: a set keeps one of each.
std::set<std::pair<pointer_info *, int32_t>> viewed_set;
std::vector<std::pair<pointer_info *, int32_t>> viewed_list;
}  // namespace

void note_viewed_whole(pointer_info *p, int32_t level) {
  if (!p || ptr_graph_complete) return;
  if (viewed_set.insert({p, level}).second) viewed_list.push_back({p, level});
}

const std::vector<std::pair<pointer_info *, int32_t>> &values_viewed_whole() { return viewed_list; }

namespace {

constexpr uint32_t INTERN_BUCKETS = 1013;
std::vector<pointer_info *> interned[INTERN_BUCKETS];

// The targets of the value (p, level): the target lists of the records reached after
// level - 1 steps (level 0: p's owner itself).
void value_targets(pointer_info *p, int32_t level, pointer_info *into) {
  if (level <= 0) {
    if (p->owner) add_ptr_target(into, p->owner);
    return;
  }
  for (pointer_info *q : ptr_records_reached(p, level - 1))
    for (cg_symbol *t : q->target_list) add_ptr_target(into, t);
}

}  // namespace

pointer_info *intern_ptr_info(pointer_info *p) {
  if (!p || p->owner) return p;
  std::vector<pointer_info *> &bucket = interned[((p->targets ? bitset_hash(p->targets) : 0) ^ p->flags) % INTERN_BUCKETS];
  for (pointer_info *q : bucket)
    if (q == p || (q->flags == p->flags && bitset_equal(q->targets, p->targets))) return q;
  bucket.push_back(p);
  return p;
}

pointer_info *join_ptr_targets(pointer_info *a, int32_t la, pointer_info *b, int32_t lb, int32_t *level) {
  if (!b || (a == b && la == lb)) {
    *level = la;
    return a;
  }
  if (!a) {
    *level = lb;
    return b;
  }
  pointer_info *joined = new_ptr_info();
  *level = 1;
  if (!ptr_graph_complete) {
    record_ptr_assign(joined, 1, a, la);
    record_ptr_assign(joined, 1, b, lb);
    return joined;
  }
  // No assignment is solved any more: the join holds both sets at once, and one record
  // serves every join of the same targets.
  value_targets(a, la, joined);
  value_targets(b, lb, joined);
  pointer_info *shared = intern_ptr_info(joined);
  if (shared != joined) {
    bitset_free(joined->targets);
    delete joined;
  }
  return shared;
}

namespace {
cg_symbol *spaces[2];
}  // namespace

bool is_memory_space_symbol(const cg_symbol *s, bool read_only) { return s && s == spaces[read_only ? 1 : 0]; }

cg_symbol *memory_space_symbol(bool read_only) {
  cg_symbol *&s = spaces[read_only ? 1 : 0];
  if (!s) {
    s = cg_new_symbol();
    s->name = s->key_name = read_only ? "ROM" : "RAM";
    s->cls = CL_OBJECT;
    s->flags |= SF_MADE_UP;
    s->storage = SK_EXTERN;
  }
  return s;
}

namespace {
cg_symbol *outside_function = nullptr;
}  // namespace

namespace {
std::map<const cg_symbol *, std::pair<pointer_info *, int32_t>> &temporary_sources() {
  static std::map<const cg_symbol *, std::pair<pointer_info *, int32_t>> sources;
  return sources;
}
}  // namespace

void note_temporary_source(const cg_symbol *temp, pointer_info *p, int32_t level) {
  temporary_sources()[temp] = {p, level};
}

bool temporary_source(const cg_symbol *temp, pointer_info *&p, int32_t &level) {
  auto it = temporary_sources().find(temp);
  if (it == temporary_sources().end()) return false;
  p = it->second.first, level = it->second.second;
  return true;
}

cg_symbol *outside_function_symbol() {
  if (!outside_function) {
    cg_symbol *s = outside_function = cg_new_symbol();
    s->name = s->key_name = "fpextern";
    s->cls = CL_OBJECT;
    s->flags |= SF_MADE_UP;
    s->storage = SK_EXTERN;
    // no prototype: it stands for functions of every type, each call says its own
    s->type = new_type(TK_FUNCTION);
    s->type->target = type_void;
  }
  return outside_function;
}

bool is_outside_function(const cg_symbol *s) { return s && s == outside_function; }

cg_symbol *outside_function_if_made() { return outside_function; }

namespace {
std::map<const cg_symbol *, int32_t> &ram_bank_of_symbol() {
  static std::map<const cg_symbol *, int32_t> banks;
  return banks;
}
}  // namespace

cg_symbol *ram_bank_symbol(int32_t bank) {
  static std::map<int32_t, cg_symbol *> symbols;
  cg_symbol *&s = symbols[bank];
  if (!s) {
    s = cg_new_symbol();
    s->name = s->key_name = "RAM";
    s->cls = CL_OBJECT;
    s->flags |= SF_MADE_UP;
    s->storage = SK_EXTERN;
    ram_bank_of_symbol()[s] = bank;
  }
  return s;
}

bool is_ram_bank_symbol(const cg_symbol *s, int32_t *bank) {
  auto it = ram_bank_of_symbol().find(s);
  if (it == ram_bank_of_symbol().end()) return false;
  *bank = it->second;
  return true;
}

static void link_struct_members(cg_type *t, cg_type *s, int depth) {
  strip_pointers_in_step(t, s);
  if (!t || !s || t == s || t->kind != TK_STRUCT || s->kind != TK_STRUCT) return;
  if (depth > 64 || t->members.size() != s->members.size()) return;
  for (size_t i = 0; i < t->members.size(); i++) {
    cg_symbol *mt = t->members[i], *ms = s->members[i];
    if (!types_match(mt->type, ms->type) && type_size(mt->type) == type_size(ms->type))
      link_struct_members(mt->type, ms->type, depth + 1);
    if (is_pointer_type(mt->type) && is_pointer_type(ms->type))
      record_ptr_assign(symbol_ptr_info(mt), 1, symbol_ptr_info(ms), 1);
  }
}

void record_struct_assign(cg_type *target, cg_type *source) { link_struct_members(target, source, 0); }

