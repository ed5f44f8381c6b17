#include "placement.h"

#include <algorithm>
#include <unordered_map>

#include "alert.h"
#include "asmout.h"
#include "banksel.h"
#include "lists.h"
#include "osdep.h"
#include "regions.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

namespace {

// The bytes of each auto space that the frames keep from the global objects: none until
// the frames found no room around a placement that ignored them. `fresh`: the next round
// chooses every object's region anew, not from the one it had.
std::unordered_map<const cg_region *, uint32_t> frame_room;
bool frame_room_fresh = false;

// The regions that keep_packing gave the objects.
std::unordered_map<const cg_symbol *, cg_region *> packed_regions;
// The objects of the last placement.
std::vector<placement_var> last_vars;

uint32_t kept_for_frames(const cg_region *r) {
  auto it = frame_room.find(r);
  return it == frame_room.end() ? 0 : it->second;
}

bool is_ram(const cg_region *r) {
  return r->space == 1 && !(r->flags & RF_EXCLUDED) && r->psects[PS_BSS] && r != region_data &&
         r != region_stack && r != region_abs;
}

void drop_region(cg_region *r) {
  for (std::vector<cg_region *> *list : {&all_regions, &stack_regions, &bit_regions})
    list->erase(std::remove(list->begin(), list->end(), r), list->end());
}

void insert_after(std::vector<cg_region *> &list, cg_region *at, cg_region *r) {
  auto it = std::find(list.begin(), list.end(), at);
  if (it != list.end()) list.insert(it + 1, r);
}

// A piece of a split region is a linker class of its own, named as the piece, so that
// the linker keeps its psects inside the piece's range: the class of the whole bank
// would let them slide over the absolute object or into the other piece.
void name_piece_class(cg_region *r) {
  for (int i = 0; i < PS_COUNT; i++) {
    cg_psect *p = r->psects[i];
    if (!p || i == PS_IDATA) continue;
    size_t at = p->flags.find("class=");
    if (at == std::string::npos) continue;
    size_t end = p->flags.find(',', at);
    p->flags.replace(at + 6, (end == std::string::npos ? p->flags.size() : end) - at - 6, r->name);
  }
}

// R holds the object strictly inside: R keeps [low, a) as "Rl", a copy "Rh" takes [end, high].
void split_region(cg_region *r, uint32_t a, uint32_t end) {
  cg_region *upper = new cg_region(*r);
  upper->members.clear();
  static uint32_t copies = 0;
  upper->serial = 100000 + ++copies;
  upper->name = r->name + "h";
  for (int i = 0; i < PS_COUNT; i++)
    if (r->psects[i]) {
      upper->psects[i] = new cg_psect(*r->psects[i]);
      upper->psects[i]->name += "h";
      upper->psects[i]->region = upper;
      r->psects[i]->name += "l";
    }
  r->name += "l";
  upper->low = end;
  upper->size = r->low + r->size - end;
  r->size = a - r->low;
  r->flags |= RF_CUT | RF_PIECE;
  upper->flags |= RF_CUT | RF_PIECE;
  name_piece_class(r);
  name_piece_class(upper);
  insert_after(all_regions, r, upper);
  insert_after(stack_regions, r, upper);
  insert_after(bit_regions, r, upper);
}

bool in_ranges(const mem_class *c, uint32_t a) {
  for (const range_node *r = c->lists[CLASS_RANGES]; r; r = r->next)
    if (a >= r->low && a <= r->high) return true;
  return false;
}

// Common memory is seen at the same offset in every bank.
bool in_common_mirror(const mem_class *c, uint32_t a) {
  uint32_t bank = chip_params.family == FAMILY_QEL12 ? 0x20 : 0x80;
  for (const range_node *r = c->lists[CLASS_RANGES]; r; r = r->next)
    if (r->high - r->low < bank && a % bank >= r->low % bank && a % bank <= r->high % bank &&
        a < bank * static_cast<uint32_t>(std::max<int32_t>(chip_params.banks, 1)))
      return true;
  return false;
}

// An address outside every RAM region that still names memory: a special function
// register, linear memory (which holds no region of its own), or common memory seen
// from another bank.
bool in_known_memory(uint32_t a) {
  for (const mem_space *sp = chip_spaces; sp; sp = sp->next)
    for (const mem_class *c = sp->classes; c; c = c->next) {
      if (sp->number != 1) continue;
      if ((prefix_is(c->name.c_str(), "SFR") || c->name == "BIGRAM") && in_ranges(c, a)) return true;
      if (c->name == "COMMON" && in_common_mirror(c, a)) return true;
    }
  return false;
}

// The RAM regions are cut around the bytes [a, end): shortened, split or dropped. The
// region that holds a becomes home; inside tells whether a lies in RAM at all.
void cut_range(uint32_t a, uint32_t end, cg_region *&home, bool &inside) {
  std::vector<cg_region *> regions = all_regions;
  for (cg_region *r : regions) {
    if (!is_ram(r) || r->size == 0) continue;
    uint32_t low = r->low, high = r->low + r->size;  // [low, high)
    if (end <= low || a >= high) continue;
    if (!home && a >= low) home = r;
    if (a >= low) inside = true;
    if (a <= low && end >= high) {
      drop_region(r);
      if (home == r) home = nullptr;
    } else if (a <= low) {
      r->low = end, r->size = high - end, r->flags |= RF_CUT;
    } else if (end >= high) {
      r->size = a - low, r->flags |= RF_CUT;
    } else {
      split_region(r, a, end);
    }
  }
}

// An absolute object larger than any bank on the enhanced family lies in linear memory:
// its address becomes the linear one, and the banks lose the bytes it covers, run by run.
bool cut_around_linear(cg_symbol *s, uint32_t z) {
  if (s->address < LINEAR_BASE) s->address = banked_to_linear(s->address);
  cg_region *linear = nullptr;
  for (cg_region *r : linear_regions)
    if (s->address >= r->low && s->address + z <= r->low + r->size) linear = r;
  if (!linear) return false;
  for (const auto &[banked, run] : linear_runs(s->address, z)) {
    cg_region *home = nullptr;
    bool inside = false;
    cut_range(banked, banked + run, home, inside);
  }
  s->region = linear;
  return true;
}

constexpr uint32_t QEL14_PAGE_WORDS = 2048;

void cut_around(cg_symbol *s) {
  uint32_t z = symbol_is_bit(s) ? 1 : static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 1));
  if (type_qualifiers(s->type) & Q_CONST) {
    // A word of program memory per byte (and on QEL14 the jump that reads them): words
    // the chip lacks would read as other code.
    uint64_t words = z + (chip_params.family == FAMILY_QEL14 ? 1 : 0);
    if (chip_params.rom_size && s->address + words > chip_params.rom_size) {
      set_position_of_symbol(s);
      message(1262, symbol_asm_name(s).c_str(), "program");
    } else if (chip_params.family == FAMILY_QEL14 && s->address / QEL14_PAGE_WORDS != (s->address + z) / QEL14_PAGE_WORDS) {
      // the call that reads a byte takes the byte's page from PCLATH, and finds the jump
      // only where that is the jump's page
      set_position_of_symbol(s);
      message(1674, s->name.c_str(), static_cast<unsigned long>(s->address));
    }
    s->region = region_code;
    return;
  }
  if (goes_to_linear_memory(s, z)) {
    if (cut_around_linear(s, z)) return;
    // past the end of linear memory
    set_position_of_symbol(s);
    message(1262, symbol_asm_name(s).c_str(), "data");
    s->region = region_abs;
    return;
  }
  uint32_t a = symbol_byte_address(s);
  uint32_t end = a + (symbol_is_bit(s) ? 1 : z);
  cg_region *home = nullptr;
  bool inside = false;  // in a RAM region, even one the object covers whole
  cut_range(a, end, home, inside);
  if (!inside && !in_known_memory(a)) {
    set_position_of_symbol(s);
    message(1262, symbol_asm_name(s).c_str(), "data");
  }
  s->region = home ? home : region_abs;
}

bool fits_along_parents(const cg_region *r, uint32_t z) {
  for (const cg_region *p = r->parent; p; p = p->parent)
    if (p->size && p->size < p->placed + z) return false;
  return true;
}

bool takes_symbol(const cg_region *r, const cg_symbol *s, uint32_t z) {
  if ((r->flags & RF_EXCLUDED) || r->space == 2) return false;
  return z <= r->size || (r->flags & RF_ANY_SIZE) || !s;
}

bool region_fits(const cg_region *r, const cg_symbol *s, uint32_t z, bool initialised, bool bit, bool keep) {
  if (initialised && !r->psects[PS_IDATA]) return false;
  if (bit ? !(r->flags & RF_BIT) : (r->kind < 8 || (r->flags & RF_BIT))) return false;
  // what lies in the regions nested in it takes its bytes too
  uint32_t used = std::max(region_used_size(r), r->placed) + (keep ? kept_for_frames(r) : 0);
  return r->size >= z + used && fits_along_parents(r, z) && takes_symbol(r, s, z);
}

cg_region *first_fit(const std::vector<cg_region *> &list, const cg_symbol *s, uint32_t z, bool initialised, bool bit,
                     bool keep) {
  auto from = frame_room_fresh ? list.end() : std::find(list.begin(), list.end(), s->region);
  for (auto it = from == list.end() ? list.begin() : from; it != list.end(); ++it)
    if (region_fits(*it, s, z, initialised, bit, keep)) return *it;
  return nullptr;
}

bool is_local(const cg_symbol *s) { return s->storage == SK_PARAM || s->storage == SK_AUTO; }

// Average element size: through arrays to the element; a struct the rounded mean of its
// members' averages; at least 1.
uint64_t average_size(cg_type *t) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  if (t && t->kind == TK_STRUCT && !t->members.empty()) {
    uint64_t sum = 0;
    for (const cg_symbol *m : t->members) sum += average_size(m->type);
    return std::max<uint64_t>(1, (sum + t->members.size() / 2) / t->members.size());
  }
  return std::max<int64_t>(1, type_size(t));
}

void count_placed(cg_region *r, const cg_symbol *s, uint32_t z, bool initialised) {
  // A linear object's bytes are counted in the banks it spans once they are chosen.
  if (r->flags & RF_ANY_SIZE) return;
  uint32_t own_before = region_own_placed(r);
  // every eighth bit starts a byte, which the byte regions around it lose
  if (symbol_is_bit(s)) r->bit_count++;
  else r->counters[initialised ? PS_DATA : PS_BSS] += z;
  note_own_placed(r, own_before);
}

}  // namespace

void cut_regions_around(const std::vector<cg_symbol *> &absolutes) {
  for (cg_symbol *s : absolutes)
    if (s->flags & SF_ABSOLUTE) cut_around(s);
}

std::vector<cg_region *> in_module_order(std::vector<cg_region *> list) {
  if (module_without_main) std::reverse(list.begin(), list.end());
  return list;
}

std::vector<cg_region *> ram_regions() {
  std::vector<cg_region *> list;
  for (cg_region *r : all_regions)
    if (is_ram(r)) list.push_back(r);
  return in_module_order(list);
}

uint64_t placement_weight(const cg_symbol *s, bool not_cleared, bool main_start) {
  int64_t z = symbol_is_bit(s) ? 1 : type_size(s->type);
  if ((s->flags & SF_ABSOLUTE) || z <= 0) return 0;
  uint32_t q = type_qualifiers(s->type);
  uint64_t w = average_size(s->type) * s->ref_count;
  if (q & Q_NEAR) w *= 20;
  if (q & Q_VOLATILE) w *= 2;
  if (!not_cleared && !main_start) w += 5;
  return w * 256 / static_cast<uint64_t>(z);
}

bool larger_than_a_bank(const cg_symbol *s, uint32_t z) {
  return chip_params.family == FAMILY_QEL14E && !linear_regions.empty() && !symbol_is_bit(s) &&
         z > largest_bank_region;
}

bool goes_to_linear_memory(const cg_symbol *s, uint32_t z) { return !is_local(s) && larger_than_a_bank(s, z); }

namespace {

cg_region *choose_region_keeping(const cg_symbol *s, uint32_t z, bool initialised, bool keep) {
  bool bit = symbol_is_bit(s);
  std::vector<cg_region *> ram = ram_regions();
  std::vector<cg_region *> candidates;
  uint32_t shared = type_qualifiers(s->type) & bank_mask_union;
  if (bit) {
    candidates = in_module_order(bit_regions);
  } else if (addrqual_mode != 0 && shared) {
    for (cg_region *r : ram)
      if (r->bank_class & shared) candidates.push_back(r);
  } else {
    candidates = is_local(s) ? in_module_order(stack_regions) : ram;
  }
  if (cg_region *r = first_fit(candidates, s, z, initialised, bit, keep)) return r;
  if (bit || (addrqual_mode == 2 && shared)) return nullptr;
  return first_fit(is_local(s) ? in_module_order(stack_regions) : ram, s, z, initialised, bit, keep);
}

// By size (where the frames keep room, or the objects found none by their weights), the
// largest objects go first: what fits is packed tightly, whatever bank each object's uses
// would prefer.
bool placed_before(const placement_var &a, const placement_var &b, bool by_size) {
  bool abit = symbol_is_bit(a.symbol), bbit = symbol_is_bit(b.symbol);
  if (abit != bbit) return abit;
  if (by_size && !abit) {
    int64_t za = type_size(a.symbol->type), zb = type_size(b.symbol->type);
    if (za != zb) return za > zb;
  }
  return placement_weight(a.symbol, a.not_cleared, a.main_start) > placement_weight(b.symbol, b.not_cleared, b.main_start);
}

}  // namespace

void keep_room_for_frames(const std::unordered_map<const cg_region *, uint32_t> &room) {
  frame_room = room;
  frame_room_fresh = true;
}

cg_region *choose_region(const cg_symbol *s, uint32_t z, bool initialised) {
  // Larger than any bank: the enhanced family's linear memory, where the object spans
  // consecutive banks; its bytes in the banks are chosen once placement is done (an
  // initial value is copied there by its linear address).
  if (goes_to_linear_memory(s, z)) return linear_regions.front();
  auto packed = packed_regions.find(s);
  if (packed != packed_regions.end() && region_fits(packed->second, s, z, initialised, false, false)) return packed->second;
  // an object that fits nowhere around the frames' room takes it (the frames then report
  // what does not fit)
  if (!frame_room.empty())
    if (cg_region *r = choose_region_keeping(s, z, initialised, true)) return r;
  return choose_region_keeping(s, z, initialised, false);
}

namespace {

// One pass over the objects in the order given: the objects that found no region.
std::vector<const placement_var *> place_in_order(std::vector<placement_var> &vars, bool by_size) {
  for (cg_region *r : all_regions) r->placed = 0, r->bit_count = 0, std::fill(r->counters, r->counters + PS_COUNT, 0u);
  begin_placed_counts();
  std::stable_sort(vars.begin(), vars.end(),
                   [by_size](const placement_var &a, const placement_var &b) { return placed_before(a, b, by_size); });
  std::vector<const placement_var *> homeless;
  for (const placement_var &v : vars) {
    cg_symbol *s = v.symbol;
    if ((s->flags & (SF_ABSOLUTE | SF_UNDEFINED)) || is_function_type(s->type)) continue;
    uint32_t z = symbol_is_bit(s) ? 1 : static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 0));
    cg_region *r = choose_region(s, z, v.initialised);
    s->region = r;
    if (r) count_placed(r, s, z, v.initialised);
    else homeless.push_back(&v);
  }
  frame_room_fresh = false;
  return homeless;
}

}  // namespace

bool place_symbols(std::vector<placement_var> vars, std::vector<cg_symbol *> &changed) {
  last_vars = vars;
  std::vector<cg_region *> before;
  for (const placement_var &v : vars) before.push_back(v.symbol->region);
  std::vector<cg_symbol *> order;
  for (const placement_var &v : vars) order.push_back(v.symbol);
  const bool by_size = !frame_room.empty();
  std::vector<const placement_var *> homeless = place_in_order(vars, by_size);
  // The weights leave gaps that a larger object finds too small: packed largest first,
  // every object may find room (each chosen afresh). Where that leaves as many without
  // one, the weights' choice stands.
  if (!homeless.empty() && !by_size) {
    const size_t by_weight = homeless.size();
    frame_room_fresh = true;
    homeless = place_in_order(vars, true);
    if (homeless.size() >= by_weight) {
      for (size_t k = 0; k < order.size(); k++) order[k]->region = before[k];
      homeless = place_in_order(vars, false);
    }
  }
  for (const placement_var *v : homeless) {
    cg_symbol *s = v->symbol;
    if (!first_report(s, REPORTED_NO_REGION)) continue;
    uint32_t z = symbol_is_bit(s) ? 1 : static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 0));
    set_position_of_symbol(s);
    message(1250, z, z == 1 ? "byte" : "bytes", symbol_asm_name(s));
  }
  bool any = false;
  for (size_t k = 0; k < order.size(); k++) {
    cg_symbol *s = order[k];
    if (s->region == before[k]) continue;
    if (s->region)
      for (cg_symbol *m : s->rare().member_copies) m->region = s->region;
    changed.push_back(s);
    any = true;
  }
  return any;
}

int placement_round_limit = PLACEMENT_ROUNDS;

int place_until_stable(const std::vector<placement_var> &vars) {
  int rounds = 0;
  std::vector<cg_symbol *> changed;
  while (rounds < placement_round_limit) {
    rounds++;
    if (!place_symbols(vars, changed)) return rounds;
  }
  return 0;  // the caller's rounds decide what an unsettled placement means
}

namespace {

uint32_t object_bytes(const cg_symbol *s) { return static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 0)); }

// An object that another packing may move: one that placement put in a RAM region by its
// weight or size alone.
bool freely_placed(const cg_symbol *s, const std::vector<cg_region *> &ram) {
  if ((s->flags & (SF_ABSOLUTE | SF_UNDEFINED)) || is_function_type(s->type) || symbol_is_bit(s)) return false;
  if (addrqual_mode != 0 && (type_qualifiers(s->type) & bank_mask_union)) return false;
  uint32_t z = object_bytes(s);
  return z && !goes_to_linear_memory(s, z) && std::find(ram.begin(), ram.end(), s->region) != ram.end();
}

bool may_hold(const cg_region *r, uint32_t z, bool initialised) {
  return !(r->flags & (RF_BIT | RF_EXCLUDED | RF_ANY_SIZE)) && r->kind >= 8 && r->space != 2 && z <= r->size &&
         (!initialised || r->psects[PS_IDATA]);
}

struct packing_search {
  std::vector<cg_region *> ram;
  std::vector<const placement_var *> objects;  // largest first
  std::vector<uint32_t> used;                  // by the order of ram
  std::vector<size_t> chosen;
  std::vector<std::vector<uint32_t>> seen;
  std::vector<object_packing> found;
  size_t limit = 0;
  uint32_t steps = 0;

  static constexpr uint32_t STEP_LIMIT = 200000;

  void record() {
    if (std::find(seen.begin(), seen.end(), used) != seen.end()) return;
    seen.push_back(used);
    object_packing p;
    for (size_t k = 0; k < objects.size(); k++) p.regions.push_back({objects[k]->symbol, ram[chosen[k]]});
    for (size_t r = 0; r < ram.size(); r++) p.used[ram[r]] = used[r];
    found.push_back(std::move(p));
  }

  void run(size_t k) {
    if (found.size() >= limit || ++steps > STEP_LIMIT) return;
    if (k == objects.size()) return record();
    const uint32_t z = object_bytes(objects[k]->symbol);
    for (size_t r = 0; r < ram.size(); r++) {
      if (!may_hold(ram[r], z, objects[k]->initialised) || used[r] + z > ram[r]->size) continue;
      used[r] += z;
      chosen[k] = r;
      run(k + 1);
      used[r] -= z;
    }
  }
};

}  // namespace

std::vector<object_packing> other_packings(size_t limit) {
  packing_search search;
  search.ram = ram_regions();
  search.limit = limit;
  for (const cg_region *r : search.ram) search.used.push_back(region_used_size(r));
  for (const placement_var &v : last_vars) {
    if (!freely_placed(v.symbol, search.ram)) continue;
    search.objects.push_back(&v);
    size_t at = static_cast<size_t>(std::find(search.ram.begin(), search.ram.end(), v.symbol->region) - search.ram.begin());
    uint32_t z = object_bytes(v.symbol);
    search.used[at] = search.used[at] > z ? search.used[at] - z : 0;
  }
  std::stable_sort(search.objects.begin(), search.objects.end(), [](const placement_var *a, const placement_var *b) {
    return object_bytes(a->symbol) > object_bytes(b->symbol);
  });
  search.chosen.assign(search.objects.size(), 0);
  search.run(0);
  return std::move(search.found);
}

void keep_packing(const object_packing &packing) {
  packed_regions.clear();
  for (const auto &[s, r] : packing.regions) packed_regions[s] = r;
}
