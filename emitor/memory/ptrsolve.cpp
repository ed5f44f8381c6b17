#include "ptrsolve.h"

#include <algorithm>
#include <set>
#include <vector>

#include "alert.h"
#include "banksel.h"
#include "nodes.h"
#include "pointers.h"
#include "reg.h"
#include "regions.h"
#include "romtables.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

bool string_pointers_one_byte = false;
uint32_t ptr_solve_rounds = 0, ptr_solve_bound = 0, ptr_solve_bound_cap = 0;

namespace {

bool add_target(pointer_info *p, cg_symbol *s) {
  if (!s || bitset_has(p->targets, s->serial)) return false;
  add_ptr_target(p, s);
  return true;
}

bool is_function_pointer(const cg_symbol *s) {
  cg_type *t = strip_qualifiers(s ? s->type : nullptr);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  return t && t->kind == TK_POINTER && is_function_type(strip_qualifiers(t->target));
}

// A call through a function pointer stores its arguments in the pointer's parameter
// proxies; every function it may reach receives them in its own parameters.
void pass_pointer_params() {
  for (const ptr_assign &a : std::vector<ptr_assign>(ptr_assignments())) {
    for (pointer_info *p : {a.target, a.source}) {
      cg_symbol *fp = p->owner;
      if (!fp || fp->fn().params.empty()) continue;
      for (cg_symbol *f : std::vector<cg_symbol *>(p->target_list)) {
        if (!is_function_type(f->type)) continue;
        for (size_t i = 0; i < fp->fn().params.size() && i < f->fn().params.size(); i++)
          record_ptr_assign(symbol_ptr_info(f->fn().params[i]), 1, symbol_ptr_info(fp->fn().params[i]), 1);
      }
    }
  }
}

// Every record the assignments name or reach, in a stable order.
std::vector<pointer_info *> graph_records() {
  std::vector<pointer_info *> out;
  std::set<pointer_info *> seen;
  auto add = [&](pointer_info *p) {
    if (p && seen.insert(p).second) out.push_back(p);
  };
  for (const ptr_assign &a : ptr_assignments()) add(a.target), add(a.source);
  for (size_t i = 0; i < out.size(); i++)
    for (cg_symbol *t : out[i]->target_list) add(symbol_ptr_info(t));
  return out;
}

bool assignment_round() {
  bool grew = false;
  for (const ptr_assign &a : ptr_assignments()) {
    std::vector<pointer_info *> sources = ptr_records_reached(a.source, a.source_depth);
    std::vector<pointer_info *> targets = ptr_records_reached(a.target, a.target_depth - 1);
    for (pointer_info *t : targets)
      for (pointer_info *s : sources) {
        if (s->owner) {
          grew |= add_target(t, s->owner);
        } else {
          // An intermediate value stands for what it holds.
          for (cg_symbol *x : std::vector<cg_symbol *>(s->target_list)) grew |= add_target(t, x);
        }
      }
  }
  return grew;
}

uint32_t count_targets() {
  std::set<cg_symbol *> all;
  for (pointer_info *p : graph_records()) all.insert(p->target_list.begin(), p->target_list.end());
  return static_cast<uint32_t>(all.size());
}

void finish_records() {
  for (pointer_info *p : graph_records()) {
    // A pointer to a function pointer sees that pointer's functions as well.
    for (cg_symbol *t : std::vector<cg_symbol *>(p->target_list))
      if (is_function_pointer(t) && t->ptr)
        for (cg_symbol *f : std::vector<cg_symbol *>(t->ptr->target_list)) add_target(p, f);
    int32_t size = 0;
    if (!p->regs) p->regs = bitset_new();
    bitset_clear(p->regs);
    for (cg_symbol *t : p->target_list) {
      // a target held in a register is reached through that register
      if (t->reg > 0 && (t->flags2 & S2_IN_REG)) bitset_union(p->regs, regset_of_reg(t->reg));
      t->flags2 |= S2_PTR_TARGET;
      size = std::max<int32_t>(size, static_cast<int32_t>(std::max<int64_t>(type_size(t->type), 0)));
    }
    p->size = size;
  }
}

bool is_data_region(const cg_region *r) { return r == region_data; }

std::set<const cg_symbol *> targets_in_any_bank;

uint32_t class_of_target(const cg_symbol *t) {
  if (t == memory_space_symbol(false)) return PC_RAM_SYMBOL;
  if (targets_in_any_bank.count(t)) return PC_BANKS;
  if (is_memory_space_symbol(t, true)) return PC_ROM;
  int32_t bank = BANK_UNKNOWN;
  if (is_ram_bank_symbol(t, &bank)) return bank >= 0 && bank < 32 ? 1u << (bank / 2) : PC_BANKS;
  const cg_region *r = t->region;
  // A constant table of another module (or of assembly) has no region here, yet lies in
  // program memory, in whichever page the linker chose: on QEL14 it is read as an
  // absolute table is.
  if (!r && (t->flags & SF_UNDEFINED) && in_program_memory(t))
    return chip_params.family == FAMILY_QEL14 ? PC_ROM | PC_ROM_ABS_INIT | PC_COMMON : PC_ROM;
  if (!r) return PC_BANKS;
  // An absolute object in program memory lies outside the page of __stringbase that a
  // one-byte pointer reaches (with its initial values or without: a table given by
  // another image).
  // On QEL14 a call of stringdir takes its page from the table's address, and such a
  // table may lie in another page than stringdir: a pointer that may point into one is
  // read as one that may point into RAM too, through stringtab, which is called on its
  // own page and loads PCLATH only for the jump.
  // So may another module's table (or an assembly one), or a table that lies apart from
  // the others, which lie where the linker found room.
  if (r->space == 0 && ((t->flags & (SF_ABSOLUTE | SF_UNDEFINED)) || table_lies_apart(t)) &&
      chip_params.family == FAMILY_QEL14)
    return PC_ROM | PC_ROM_ABS_INIT | PC_COMMON;
  if (r->space == 0) return PC_ROM | ((t->flags & SF_ABSOLUTE) ? uint32_t{PC_ROM_ABS_INIT} : 0u);
  if (r->space == 2) return PC_SPACE2;
  if (r == region_null) return PC_NULL;
  if ((r->flags & (RF_ANY_SIZE | RF_MOVABLE)) || (t->flags & SF_UNDEFINED)) return PC_BANKS;
  const cg_region *top = r;
  for (const cg_region *q = r; q; q = q->parent) {
    top = q;
    if (is_data_region(q)) break;
  }
  switch (top->space) {
    case 1: {
      int32_t b = (t->flags & SF_ABSOLUTE) ? bank_of_symbol(t) : r->bank;
      if (b == BANK_NONE) return PC_COMMON;
      return b >= 0 && b < 32 ? 1u << (b / 2) : PC_BANKS;
    }
    case 0: return PC_ROM;
    case 2: return PC_SPACE2;
    default: return 0;
  }
}

int bank_bits(uint32_t bits) {
  int n = 0;
  for (uint32_t b = bits & PC_BANKS; b; b &= b - 1) n++;
  return n;
}

}  // namespace

bool solve_pointer_targets() {
  pass_pointer_params();
  bool changed = false;
  std::vector<pointer_info *> records = graph_records();
  ptr_solve_bound = static_cast<uint32_t>(records.size()) * (count_targets() + ptr_assignments().size() + 1) + 1;
  if (ptr_solve_bound_cap && ptr_solve_bound > ptr_solve_bound_cap) ptr_solve_bound = ptr_solve_bound_cap;
  ptr_solve_rounds = 0;
  bool settled = false;
  while (ptr_solve_rounds < ptr_solve_bound) {
    ptr_solve_rounds++;
    if (!assignment_round()) {
      settled = true;
      break;
    }
    changed = true;
    // New targets may name functions whose parameters now receive arguments.
    pass_pointer_params();
  }
  // Sets cut short would size pointers too small for their real targets.
  if (!settled) message(1660, ptr_solve_bound);
  finish_records();
  return changed;
}

uint64_t owned_target_total() {
  uint64_t total = 0;
  for (pointer_info *p : graph_records())
    // Each rewrite makes its temporaries anew: their targets add up round after round
    // without any set growing.
    if (p->owner && !(p->owner->flags2 & S2_REWRITE_TEMP)) total += p->target_list.size();
  return total;
}

cg_type *resized_pointer_type(cg_type *t, int64_t size) {
  cg_type *copy = copy_type_chain(t);
  cg_type *level = strip_qualifiers(copy);
  level->size = size;
  level->align = basic_align_of_size(size);
  return copy;
}

void resize_pointer_symbol(cg_symbol *s, int32_t size) { s->type = resized_pointer_type(s->type, size); }

namespace {

// The pointer variables that a pointer reaches together with a place that is not a
// pointer variable (a member or an element, which keeps its type's size): *p names the
// type's size, which such a variable must then hold too.
std::set<const cg_symbol *> pointers_beside_other_places() {
  std::set<const cg_symbol *> out;
  for (pointer_info *p : graph_records()) {
    // a parameter area's record gathers the targets of all its parameters
    if (p->owner && !is_pointer_type(p->owner->type)) continue;
    bool other = false;
    for (const cg_symbol *t : p->target_list) {
      const cg_type *tt = strip_qualifiers(t->type);
      if (!tt || tt->kind != TK_POINTER) other = true;
    }
    if (!other) continue;
    for (const cg_symbol *t : p->target_list) {
      const cg_type *tt = strip_qualifiers(t->type);
      if (tt && tt->kind == TK_POINTER) out.insert(t);
    }
  }
  return out;
}

// The pointer objects whose size or bytes the program sees: named by sizeof, or reached
// by a value that views them as bytes or as another kind of object. Narrowed, they would
// hold fewer bytes than sizeof and the byte copies count.
std::set<const cg_symbol *> pointers_seen_whole() {
  std::set<const cg_symbol *> out;
  auto add = [&](const cg_symbol *t) {
    if (t && is_pointer_type(t->type)) out.insert(t);
  };
  for (const auto &[p, level] : values_viewed_whole()) {
    if (level <= 0) {
      add(p->owner);
      continue;
    }
    for (pointer_info *q : ptr_records_reached(p, level - 1))
      for (const cg_symbol *t : q->target_list) add(t);
  }
  return out;
}

// The pointer objects that size_pointer_objects made wider than they were.
std::set<const cg_symbol *> widened_pointers;

}  // namespace

bool size_pointer_objects(bool *any, bool keep_wide) {
  bool changed = false;
  // QEL12 sizes the other pointer variables that pointers reach by their targets too,
  // and *pp takes their size (lower_deref).
  const bool qel12 = chip_params.family == FAMILY_QEL12;
  std::set<const cg_symbol *> beside = qel12 ? pointers_beside_other_places() : std::set<const cg_symbol *>();
  const std::set<const cg_symbol *> seen = pointers_seen_whole();
  for (pointer_info *p : graph_records()) {
    cg_symbol *s = p->owner;
    if (!s || s->cls != CL_OBJECT || is_function_pointer(s)) continue;
    // The class bits tell the rules which memories a pointer read out of the object
    // reaches: an array's elements and a structure's members need them as a pointer
    // object does, though they keep the size of their type.
    int32_t size = pointer_class(p);
    cg_type *t = strip_qualifiers(s->type);
    if (!t || t->kind != TK_POINTER) continue;
    // A pointer that another pointer reaches keeps its declared width (on QEL12 one
    // reached beside a member or an element): "*pp" has the pointer type's size
    // whichever of its targets it names, so each of them must hold that many bytes.
    // So does one whose size or bytes the program sees.
    bool declared = ((s->flags2 & S2_PTR_TARGET) && (!qel12 || beside.count(s))) || (s->flags2 & S2_SIZE_SEEN) ||
                    seen.count(s);
    if (t->size == size || declared) continue;
    // A pointer's own width moves the frames and placements after it, which can bring
    // its targets back within one byte's reach and, laid out again, out of it: late in
    // the allocation loop a widened pointer stays wide, or the two would swing forever.
    if (keep_wide && size < t->size && widened_pointers.count(s)) continue;
    if (size > t->size) widened_pointers.insert(s);
    resize_pointer_symbol(s, size);
    if (any) *any = true;
    // locals are laid out later; only a global's new size moves placed objects
    if (s->storage == SK_EXTERN || s->storage == SK_STATIC) changed = true;
  }
  return changed;
}

int32_t pointer_class(pointer_info *p) {
  if (!p) return ptr_graph_complete ? 1 : 2;
  if (is_function_pointer(p->owner)) return 1;
  uint32_t bits = 0;
  for (const cg_symbol *t : p->target_list) bits |= class_of_target(t);
  p->flags = (p->flags & ~(PC_BANKS | PC_COMMON | PC_ROM | PC_SPACE2 | PC_RAM_SYMBOL | PC_NULL | PC_ROM_ABS_INIT)) | bits;
  // An object of another module is taken at two bytes; one that this module defines
  // for others to name is as wide.
  if (p->owner && ((p->owner->flags & SF_UNDEFINED) || (p->owner->flags2 & S2_SHARED_POINTER))) return 2;
  if (bits & PC_ROM) {
    if (bits & 0x3FFFF & ~PC_ROM) return 2;
    return string_pointers_one_byte && !(bits & PC_ROM_ABS_INIT) ? 1 : 2;
  }
  if (chip_params.family == FAMILY_QEL12) return 1;
  int n = bank_bits(bits);
  if (n >= 2) return 2;
  // The enhanced family has no IRP: a one-byte pointer is FSR0's low byte under a high
  // byte of 0, which reaches banks 0 and 1 (and common memory) only.
  if (n == 1) return chip_params.family == FAMILY_QEL14E && (bits & 0xFFFF) != 1 ? 2 : 1;
  return ptr_graph_complete ? 1 : 2;
}

uint32_t value_ptr_classes(pointer_info *p, int32_t level) {
  uint32_t bits = 0;
  if (!p || level < 1) return bits;
  for (pointer_info *q : ptr_records_reached(p, level - 1))
    for (const cg_symbol *t : q->target_list) bits |= class_of_target(t);
  return bits;
}

pointer_info *data_memory_record(pointer_info *p) {
  pointer_info *d = new_ptr_info();
  for (cg_symbol *t : p->target_list)
    if (!(class_of_target(t) & PC_ROM)) add_ptr_target(d, t);
  pointer_class(d);
  pointer_info *shared = intern_ptr_info(d);
  if (shared != d) {
    bitset_free(d->targets);
    delete d;
  }
  // the targets held in registers are reached as through p
  if (!shared->regs && p->regs) shared->regs = bitset_dup(p->regs);
  return shared;
}

std::set<const cg_symbol *> targets_beside(const cg_symbol *target) {
  std::set<const cg_symbol *> out;
  for (pointer_info *p : graph_records())
    if (std::find(p->target_list.begin(), p->target_list.end(), target) != p->target_list.end())
      out.insert(p->target_list.begin(), p->target_list.end());
  return out;
}

void place_target_in_any_bank(const cg_symbol *target) { targets_in_any_bank.insert(target); }

std::map<const cg_symbol *, uint32_t> target_classes() {
  std::map<const cg_symbol *, uint32_t> classes;
  for (pointer_info *p : graph_records())
    for (const cg_symbol *t : p->target_list) classes.emplace(t, class_of_target(t));
  return classes;
}

bool pointers_reach_both_memories() {
  for (pointer_info *p : graph_records()) {
    // a pointer variable (or an array of them); a parameter area's record gathers the
    // targets of all its parameters
    if (!p->owner || is_function_pointer(p->owner)) continue;
    cg_type *t = strip_qualifiers(p->owner->type);
    while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
    // an integer that may hold a table's address made a number: made a data pointer
    // again, it reaches the RAM of any bank as well
    bool number = t && is_integral(t);
    // a structure's record gathers the targets of all its pointer members, and a read
    // through any member goes by that record
    if (!t || (t->kind != TK_POINTER && !is_struct_type(t) && !number)) continue;
    uint32_t bits = 0;
    for (const cg_symbol *t : p->target_list) bits |= class_of_target(t);
    if ((bits & PC_ROM) && (number || (bits & 0x3FFFF & ~PC_ROM))) return true;
  }
  return false;
}

namespace {

// An old-style definition (int k(k) int k; {...}) gives its type no parameter list: its
// parameter symbols tell what a call through a prototyped pointer must hand it.
bool fits_old_style(const cg_symbol *f, const cg_type *ct) {
  const symbol_list &params = f->fn().params;
  if (params.size() != ct->params.size()) return false;
  for (size_t i = 0; i < params.size(); i++)
    if (type_size(params[i]->type) != type_size(ct->params[i])) return false;
  return true;
}

// A pointer, a structure, a floating value and an integer of one size are never handed
// over one for another: a function whose parameter is of another of these kinds than the
// call's cannot be what the call reaches.
bool address_kind(const cg_type *t) { return is_pointer_type(t) || is_array_type(t) || is_function_type(t); }

bool same_kind(const cg_type *a, const cg_type *b) {
  return type_size(a) == type_size(b) && address_kind(a) == address_kind(b) &&
         is_struct_type(a) == is_struct_type(b) && is_floating(a) == is_floating(b);
}

// Whether a function can be what a call of the given function type calls: the sets of
// pointers held in structure members and arrays may name functions of other kinds too
// (they are merged member by member, and a parameter area's record gathers the targets
// of all its parameters), and those cannot be the callee.
bool fits_call(const cg_symbol *f, const cg_type *called) {
  if (is_outside_function(f)) return true;
  const cg_type *ft = function_type_of(f->type);
  const cg_type *ct = called ? function_type_of(const_cast<cg_type *>(called)) : nullptr;
  if (!ft || !ct) return true;
  if (type_size(ft->target) != type_size(ct->target)) return false;
  if (ct->params.empty()) return true;
  if (ft->params.empty()) return fits_old_style(f, ct);
  if (ft->params.size() != ct->params.size()) return false;
  for (size_t i = 0; i < ft->params.size(); i++)
    if (!same_kind(ft->params[i], ct->params[i])) return false;
  return true;
}

}  // namespace

std::vector<cg_symbol *> called_through(const cg_node *value, const cg_type *called) {
  std::vector<cg_symbol *> out;
  if (!value || !value->ptr) return out;
  auto add = [&](cg_symbol *f) {
    if (f && is_function_type(f->type) && fits_call(f, called) && std::find(out.begin(), out.end(), f) == out.end())
      out.push_back(f);
  };
  // Level 0: the value is the address of the record's own symbol (&f); each further level
  // is one step along the target sets.
  if (value->level <= 0) {
    add(value->ptr->owner);
    return out;
  }
  for (pointer_info *p : ptr_records_reached(value->ptr, value->level - 1))
    for (cg_symbol *t : p->target_list) add(t);
  return out;
}

bool prune_ptr_targets() {
  bool pruned = false;
  for (pointer_info *p : graph_records()) {
    std::vector<cg_symbol *> kept;
    for (cg_symbol *t : p->target_list) {
      if (t->flags & SF_UNADDRESSABLE) {
        bitset_remove(p->targets, t->serial);
        pruned = true;
      } else {
        kept.push_back(t);
      }
    }
    p->target_list = std::move(kept);
  }
  return pruned;
}

void add_target_beside(const cg_symbol *existing, cg_symbol *added) {
  for (pointer_info *p : graph_records())
    if (bitset_has(p->targets, existing->serial)) add_ptr_target(p, added);
}

const bitset *ptr_target_regs(const cg_node *node) {
  if (!ptr_graph_complete || !node || !node->ptr) return regset_of_reg(REG_ALLREG);
  bitset *regs = bitset_new();
  for (pointer_info *p : ptr_records_reached(node->ptr, std::max(node->level - 1, 0)))
    if (p->regs) bitset_union(regs, p->regs);
  const regset *r = regset_intern(regs);
  bitset_free(regs);
  return r;
}
