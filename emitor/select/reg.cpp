/*
 * Models the target's registers as sets of primitive cells, and picks registers and temporary
 * bytes for the selector. reg_table gives each register or class number a name, a mask of
 * primitive cells, attributes and a member list. The masks are turned into bitsets that are
 * interned, so equal contents share one set, and lazily made caches return that set by mask or by
 * register. Separately, one table of temporary-area bytes (pseudo registers) is kept per function:
 * reset_pseudo_regs starts it, new_pseudo_reg takes aligned bytes inside one piece of the block,
 * and the release calls and next_statement_pseudo_regs give bytes back while keeping a high-water
 * mark. The picking functions choose a class member from an available set and add unmet demands to
 * the wanted set; the naming functions render registers and sets as text.
 */
#include "reg.h"

#include <algorithm>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "alert.h"
#include "hash.h"
#include "nodes.h"
#include "target.h"
#include "types.h"

// Indexed by register number; a mask names primitive cells by bit, so a class covers the cells of
// its mask. For example, fsr0's 0x6 is the bits of fsr0l and fsr0h, and status's 0x60 is those of
// status,2 and status,0.
const reg_def reg_table[CLASS_LAST + 1] = {
    {"", 0, 0, {0}},
    {"wreg", 0x1, 0, {0}},
    {"fsr0l", 0x2, 0, {0}},
    {"fsr0h", 0x4, 0, {0}},
    {"fsr1l", 0x8, 0, {0}},
    {"fsr1h", 0x10, 0, {0}},
    {"status,2", 0x20, 0, {0}},
    {"status,0", 0x40, 0, {0}},
    {"btemp+0", 0x80, 1, {0}},
    {"btemp+1", 0x100, 1, {0}},
    {"btemp+2", 0x200, 1, {0}},
    {"btemp+3", 0x400, 1, {0}},
    {"pc", 0x800, 0, {0}},
    {"pclath", 0x1000, 0, {0}},
    {"status", 0x60, 0, {REG_STATUS_C, REG_STATUS_Z, 0}},
    {"wtemp0", 0x180, 2, {REG_BTEMP0, REG_BTEMP1, 0}},
    {"wtemp1", 0x600, 2, {REG_BTEMP2, REG_BTEMP3, 0}},
    {"ttemp0", 0x380, 3, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, 0}},
    {"ltemp0", 0x780, 4, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3, 0}},
    {"fsr0", 0x6, 0, {REG_FSR0L, REG_FSR0H, 0}},
    {"fsr1", 0x18, 0, {REG_FSR1L, REG_FSR1H, 0}},
    {"wregfsr0", 0x7, 0x80, {REG_WREG, REG_FSR0, 0}},
    {"wregfsr1", 0x19, 0x80, {REG_WREG, REG_FSR1, 0}},
    {"wregbtemp1", 0x101, 0x81, {REG_WREG, REG_BTEMP1, 0}},
    {"cstack", 0x2000, 0x80, {0}},
    // allreg covers every primitive cell but pc
    {"allreg", 0x37ff, 0x84,
     {REG_WREG, REG_FSR0, REG_FSR1, REG_STATUS, REG_PCLATH, REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3,
      REG_CSTACK}},
    {"", 0, 0, {0}},
    {"", 0x780, 0, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3, 0}},
    {"", 0x780, 0, {REG_WTEMP0, REG_WTEMP1, 0}},
    {"", 0x380, 0, {REG_TTEMP0, 0}},
    {"", 0x780, 0, {REG_LTEMP0, 0}},
    {"", 0x6, 0, {REG_FSR0, 0}},
    {"", 0x1e, 0, {REG_FSR0, REG_FSR1, 0}},
    {"", 0x1e, 0, {REG_FSR1, REG_FSR0, 0}},
    {"", 0x1f, 0, {REG_WREGFSR0, REG_WREGFSR1, 0}},
};

namespace {

// Only these numbers stand for single cells; the others are groups or classes that regset_add_reg
// expands through their masks.
bool is_primitive(int32_t r) { return (r >= 1 && r <= 13) || r == REG_CSTACK; }

uint32_t set_hash(const void *key) { return bitset_hash(static_cast<const bitset *>(key)); }
// Returns zero for equal sets, as the hash table expects of a compare function.
int set_compare(const void *a, const void *b) {
  return !bitset_equal(static_cast<const bitset *>(a), static_cast<const bitset *>(b));
}

struct reg_tables {
  hash_table *contents = hash_new(1013, set_hash, set_compare);
  hash_table *by_mask = hash_new(35, hash_default_hash, hash_default_compare);
  hash_table *by_reg = hash_new(70, hash_default_hash, hash_default_compare);
  // The numbers start at 1, so a lookup result of 0 means the address is not an interned set.
  hash_table *ids = hash_new(1021, hash_default_hash, hash_default_compare);  // numbers by set address
  uint32_t id_count = 0;
  // Kept out of the interned sets, so changing it in place never changes a set that other
  // registers share.
  bitset *available = nullptr;  // register 25's set, changed in place
  bitset *wanted = bitset_new();
};

// Made on first use, and reached through a plain pointer: the matcher asks for the tables
// millions of times.
reg_tables *the_tables = nullptr;
inline reg_tables &tables() {
  if (!the_tables) the_tables = new reg_tables;
  return *the_tables;
}

// The stored value is the number itself, cast to a pointer; an unknown address gives 0.
uint32_t number_of(const reg_tables &t, const regset *s) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hash_lookup(t.ids, s)));
}

}  // namespace

// Returns the one shared set with these contents, and its number in *id (0 for null). Callers must
// not change the returned set: it stays filed under the contents it had when it was interned.
regset *regset_intern_id(const regset *set, uint32_t *id) {
  *id = 0;
  if (!set) return nullptr;
  reg_tables &t = tables();
  // Most sets asked about are interned already: the set itself, without hashing its members.
  if ((*id = number_of(t, set))) return const_cast<regset *>(set);
  // Same contents under another address: answer with the set already filed, never a second copy.
  if (regset *found = static_cast<regset *>(hash_lookup(t.contents, set))) {
    *id = number_of(t, found);
    return found;
  }
  // The caller's set is copied, so the caller may free or reuse its own.
  regset *copy = bitset_dup(set);
  hash_insert(t.contents, copy, copy);
  *id = ++t.id_count;
  hash_insert(t.ids, copy, reinterpret_cast<void *>(uintptr_t{*id}));
  return copy;
}

regset *regset_intern(const regset *set) {
  uint32_t id;
  return regset_intern_id(set, &id);
}

// Cached by the mask value. For example, mask 0x6 gives the set {fsr0l, fsr0h}; a mask matching no
// primitive cell gives the interned empty set.
const regset *regset_of_mask(uint32_t mask) {
  reg_tables &t = tables();
  const void *key = reinterpret_cast<const void *>(static_cast<uintptr_t>(mask));
  if (regset *found = static_cast<regset *>(hash_lookup(t.by_mask, key))) return found;
  regset *s = bitset_new();
  for (int32_t r = 1; r <= 26; r++)
    if (r <= REG_LAST_NAMED && is_primitive(r) && (reg_table[r].mask & mask)) bitset_add(s, static_cast<uint32_t>(r));
  regset *interned = regset_intern(s);
  bitset_free(s);
  hash_insert(t.by_mask, key, interned);
  return interned;
}

// Register 0 has mask 0 and gets the empty set; numbers above CLASS_LAST or below 0 (pseudo and
// unnamed registers) get a set holding just that number.
const regset *regset_of_reg(int32_t r) {
  reg_tables &t = tables();
  const void *key = reinterpret_cast<const void *>(static_cast<uintptr_t>(static_cast<uint32_t>(r)));
  if (regset *found = static_cast<regset *>(hash_lookup(t.by_reg, key))) return found;
  regset *set;
  if (r == REG_ALLREG) {
    // the set of available registers: its own copy, so that function entry may change it
    set = bitset_dup(regset_of_mask(reg_table[r].mask));
    t.available = set;
  } else if (r > CLASS_LAST || r < 0) {
    regset *s = bitset_new();
    bitset_add(s, static_cast<uint32_t>(r));
    set = regset_intern(s);
    bitset_free(s);
  } else {
    set = const_cast<regset *>(regset_of_mask(reg_table[r].mask));
  }
  hash_insert(t.by_reg, key, set);
  return set;
}

// Calling regset_of_reg first makes sure the available set has been created before it is returned.
regset *available_registers() {
  regset_of_reg(REG_ALLREG);
  return tables().available;
}

regset *wanted_registers() { return tables().wanted; }

// A direct member counts; so does a register or class whose primitive cells are all in the set. An
// empty cell set, as for register 0, never counts.
bool regset_has_reg(const regset *set, int32_t r) {
  if (!set) return false;
  if (bitset_has(set, static_cast<uint32_t>(r))) return true;
  if (r <= 0 || r > CLASS_LAST) return false;
  const regset *prims = regset_of_mask(reg_table[r].mask);
  return !bitset_is_empty(prims) && bitset_includes(set, prims);
}

// Groups and classes add their primitive cells, so membership is later tested cell by cell; other
// positive numbers are added as they are, and zero or negative numbers are ignored.
void regset_add_reg(regset *set, int32_t r) {
  if (r > 0 && r <= CLASS_LAST && !is_primitive(r)) {
    bitset_union(set, regset_of_mask(reg_table[r].mask));
    return;
  }
  if (r > 0) bitset_add(set, static_cast<uint32_t>(r));
}

// strtok writes into text and keeps its own position, so text must be writable and no other strtok
// scan may run in between.
regset *parse_reg_list(char *text) {
  regset *set = nullptr;
  for (char *name = strtok(text, ", \t\n\r"); name; name = strtok(nullptr, ", \t\n\r")) {
    int32_t found = 0;
    // Names are matched case-insensitively, and entries marked RA_NOT_IN_LIST cannot be named in a
    // list.
    for (int32_t r = 1; r <= REG_LAST_NAMED && !found; r++)
      if (!(reg_table[r].attr & RA_NOT_IN_LIST) && strcasecmp(name, reg_table[r].name) == 0) found = r;
    // An unknown name is reported with message 749 and skipped; the rest of the list is still
    // read.
    if (!found) {
      message(749, name);
      continue;
    }
    if (!set) set = bitset_new();
    regset_add_reg(set, found);
  }
  // Null when no name was known, including for an empty list.
  if (!set) return nullptr;
  regset *interned = regset_intern(set);
  bitset_free(set);
  return interned;
}

// ---- pseudo registers ----

uint16_t pseudo_reg_counter = 0;
// The highest counter reached before bytes were released, so pseudo_regs_reached can report the
// function's peak.
uint16_t pseudo_reg_high = 0;

namespace {

// The bytes of the temporary area that a value still needs: a temporary whose value is
// dead is given back, and a later one of the same statement may take its bytes.
pseudo_reg_bytes held_bytes;

// Grows the table with free bytes as needed before marking n bytes from at.
void mark_held(uint32_t at, uint32_t n, bool held) {
  if (held_bytes.size() < at + n) held_bytes.resize(at + n, false);
  std::fill(held_bytes.begin() + at, held_bytes.begin() + at + n, held);
}

// The boundaries that a temporary of the function's code spans, and where the layout
// cut its block in pieces (in different banks).
std::vector<bool> joins;
std::vector<uint32_t> piece_cuts;

bool crosses_cut(uint32_t at, uint32_t n) {
  for (uint32_t c : piece_cuts)
    if (c > at && c < at + n) return true;
  return false;
}

// Bytes past the end of the table have never been held, so they count as free.
bool bytes_free(uint32_t at, uint32_t n) {
  for (uint32_t k = at; k < at + n && k < held_bytes.size(); k++)
    if (held_bytes[k]) return false;
  return true;
}

// The counter is one past the highest byte held.
void recount() {
  size_t end = held_bytes.size();
  while (end && !held_bytes[end - 1]) end--;
  pseudo_reg_counter = static_cast<uint16_t>(end);
}

}  // namespace

// Starts a function: everything held and both counters go back to zero, and cuts gives the piece
// boundaries for the new layout.
void reset_pseudo_regs(std::vector<uint32_t> cuts) {
  pseudo_reg_counter = 0, pseudo_reg_high = 0;
  held_bytes.clear();
  joins.clear();
  piece_cuts = std::move(cuts);
}

const std::vector<bool> &pseudo_reg_joins() { return joins; }

// Keeps the high-water mark first, then drops every byte at or above mark, even one taken before
// the mark was recorded.
void release_pseudo_regs_to(uint16_t mark) {
  if (pseudo_reg_counter > pseudo_reg_high) pseudo_reg_high = pseudo_reg_counter;
  if (mark < held_bytes.size()) held_bytes.resize(mark);
  recount();
}

pseudo_reg_bytes pseudo_regs_held() { return held_bytes; }

// The bytes held now that were not held in before: what was taken since that snapshot.
pseudo_reg_bytes pseudo_regs_taken_since(const pseudo_reg_bytes &before) {
  pseudo_reg_bytes taken = held_bytes;
  for (size_t k = 0; k < taken.size() && k < before.size(); k++)
    if (before[k]) taken[k] = false;
  return taken;
}

void release_pseudo_reg_bytes(const pseudo_reg_bytes &bytes) {
  for (size_t k = 0; k < bytes.size() && k < held_bytes.size(); k++)
    if (bytes[k]) held_bytes[k] = false;
  recount();
}

// Between statements every byte is given back, but the peak survives in pseudo_reg_high.
void next_statement_pseudo_regs() {
  if (pseudo_reg_counter > pseudo_reg_high) pseudo_reg_high = pseudo_reg_counter;
  pseudo_reg_counter = 0;
  held_bytes.clear();
}

uint16_t pseudo_regs_reached() { return std::max(pseudo_reg_counter, pseudo_reg_high); }

// Returns REG_PSEUDO plus the offset of the first byte taken.
int32_t new_pseudo_reg(const cg_node *node, int32_t n) {
  int64_t size;
  uint32_t align;
  // REG_PSEUDO itself sizes the temporary by the node's type, at least one byte; REG_PSEUDO + n
  // asks for n bytes with the basic alignment for that size.
  if (n == REG_PSEUDO) {
    size = node ? type_size(node->type) : 0;
    if (size == 0) size = 1;
    align = node && node->type ? static_cast<uint32_t>(node->type->align) : 0;
  } else {
    size = n - REG_PSEUDO;
    align = static_cast<uint32_t>(basic_align_of_size(size));
  }
  // the lowest free bytes that the alignment allows, within one piece of the block
  uint32_t at = 0;
  while ((align & at) || !bytes_free(at, static_cast<uint32_t>(size)) || crosses_cut(at, static_cast<uint32_t>(size))) at++;
  mark_held(at, static_cast<uint32_t>(size), true);
  if (joins.size() < at + static_cast<uint32_t>(size)) joins.resize(at + static_cast<uint32_t>(size), false);
  // Every byte of the temporary after its first is marked as joined to the byte before it; the
  // marks stay until reset_pseudo_regs.
  std::fill(joins.begin() + at + 1, joins.begin() + at + size, true);
  pseudo_reg_counter = std::max<uint16_t>(pseudo_reg_counter, static_cast<uint16_t>(at + size));
  if (pseudo_reg_counter > pseudo_reg_high) pseudo_reg_high = pseudo_reg_counter;
  return REG_PSEUDO + static_cast<int32_t>(at);
}

// ---- picking registers ----

const regset *regs_already_used = nullptr;

namespace {
// Set by limit_temp_bytes; while it is null, no register counts as missing.
bitset *missing_temps = nullptr;  // the bytes of btemp that the chip does not have

bool missing(int32_t r) { return missing_temps && bitset_intersects(regset_of_reg(r), missing_temps); }
}  // namespace

// For example, 2 marks btemp+2 and btemp+3 missing, which also rules out every group that covers
// one of them, such as wtemp1.
void limit_temp_bytes(uint32_t bytes) {
  if (!missing_temps) missing_temps = bitset_new();
  bitset_clear(missing_temps);
  for (uint32_t b = bytes; b < 4; b++) bitset_add(missing_temps, static_cast<uint32_t>(REG_BTEMP0) + b);
}

// Only direct members count; a member of a member does not.
bool class_has_member(int32_t cls, int32_t r) {
  if (!r || !is_reg_class(cls)) return false;
  for (const int32_t *m = reg_table[cls].members; *m; m++)
    if (*m == r) return true;
  return false;
}

// Numbers above CLASS_LAST pass through unchanged. For a class, the member with the smallest
// RA_SIZE wins; on a tie, one whose cells are all in regs_already_used wins over one that is not,
// and otherwise the earlier member in the list stays. Returns 0 when no member fits.
int32_t pick_reg(const regset *set, int32_t r) {
  if (r > CLASS_LAST) return r;
  if (!is_reg_class(r)) return r > 0 && regset_has_reg(set, r) && !missing(r) ? r : 0;
  int32_t best = 0;
  bool best_used = false;
  for (const int32_t *m = reg_table[r].members; *m; m++) {
    if (!regset_has_reg(set, *m) || missing(*m)) continue;
    bool used = regs_already_used && bitset_includes(regs_already_used, regset_of_reg(*m));
    int size = reg_table[*m].attr & RA_SIZE;
    int best_size = best ? reg_table[best].attr & RA_SIZE : 0;
    if (!best || size < best_size || (size == best_size && used && !best_used)) {
      best = *m;
      best_used = used;
    }
  }
  return best;
}

// With a class and a requirement, a preference or last set, members are tried in list order.
// Members with cells outside required, and members pick_reg rejects, are skipped.
int32_t choose_reg(const regset *available, const regset *preferred, const regset *required, int32_t r, bool last) {
  if (r > CLASS_LAST) return r;
  bool have_preferred = !bitset_is_empty(preferred);
  if (is_reg_class(r) && (required || have_preferred || last)) {
    int32_t found = 0, fallback = 0;
    // A required set that shares nothing with what is available is added to the wanted registers.
    if (required && !bitset_intersects(available, required)) bitset_union(wanted_registers(), required);
    for (const int32_t *m = reg_table[r].members; *m; m++) {
      const regset *ms = regset_of_reg(*m);
      if (required && !bitset_includes(required, ms)) continue;
      if (!pick_reg(available, *m)) continue;
      bool meets = have_preferred && bitset_intersects(ms, preferred);
      // Under a requirement, the first member meeting the preference is taken, or with last the
      // final such member. If none meets it, the first acceptable member is used.
      if (required) {
        if (meets) {
          found = *m;
          if (!last) return found;
        } else if (!fallback) {
          fallback = *m;
        }
        continue;
      }
      if (meets && !last) return *m;
      // Without a requirement, last makes the final acceptable member win whatever the preference;
      // otherwise the first acceptable member is kept.
      if (!found || last) found = *m;
    }
    return found ? found : fallback;
  }
  // The plain case; a failed pick of a real register adds that register's cells to the wanted set.
  int32_t picked = pick_reg(available, r);
  if (!picked && r > 0) bitset_union(wanted_registers(), regset_of_reg(r));
  return picked;
}

// Goes through nested members depth first and returns the first pick whose cells meet preferred;
// an empty preference accepts any plain pick.
int32_t choose_reg_meeting(const regset *available, int32_t r, const regset *preferred) {
  if (r > CLASS_LAST) return r;
  if (bitset_is_empty(preferred)) return pick_reg(available, r);
  if (!is_reg_class(r)) {
    int32_t picked = pick_reg(available, r);
    return picked && bitset_intersects(regset_of_reg(picked), preferred) ? picked : 0;
  }
  for (const int32_t *m = reg_table[r].members; *m; m++)
    if (int32_t got = choose_reg_meeting(available, *m, preferred)) return got;
  return 0;
}

// Picks from the available set minus the registers already used.
int32_t pick_arg_reg(int32_t cls, const bitset *used) {
  bitset *free = bitset_minus_copy(regset_of_reg(REG_ALLREG), used);
  int32_t r = pick_reg(free, cls);
  bitset_free(free);
  return r;
}

// The 12-bit family's argument registers are picked by this model.
namespace {
// The assignment runs while the program's statics are initialised, and installs both hooks; the
// bool itself is only there so the assignment has something to initialise.
const bool arg_register_hooks = (pick_arg_register = pick_arg_reg, reg_in_class = class_has_member, true);
}  // namespace

// ---- names ----

const char *reg_name(int32_t r) {
  // The returned text is shared by every call, and lives only until the next call.
  static std::string text;
  char buf[32];
  if (is_named_reg(r)) return reg_table[r].name;
  if (is_reg_class(r)) {
    // A class prints as its members' names, for example (fsr0|fsr1) for a class of fsr0 and fsr1.
    text = "(";
    for (const int32_t *m = reg_table[r].members; *m; m++) {
      if (m != reg_table[r].members) text += '|';
      text += reg_table[*m].name;
    }
    text += ')';
    return text.c_str();
  }
  if (r == REG_PSEUDO) return "TEMPREG";
  // Unnamed registers print in hex after U, and pseudo registers as TEMPREG followed by their
  // offset in decimal; other numbers print in plain hex.
  if (r >= REG_UNNAMED) snprintf(buf, sizeof buf, "U%lX", static_cast<unsigned long>(r));
  else if (r > REG_PSEUDO) snprintf(buf, sizeof buf, "TEMPREG%ld", static_cast<long>(r - REG_PSEUDO));
  else snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(static_cast<uint32_t>(r)));
  text = buf;
  return text.c_str();
}

// The prefix is appended even for a class, which then adds no name. Pseudo registers use the short
// forms T and T<offset>.
void append_reg_name(std::string &buffer, const char *prefix, int32_t r) {
  buffer += prefix;
  char buf[32];
  if (is_reg_class(r)) return;
  if (r >= 1 && r <= 26) {
    buffer += reg_name(r);
    return;
  }
  if (r == REG_PSEUDO) buf[0] = 'T', buf[1] = 0;
  else if (r >= REG_UNNAMED) snprintf(buf, sizeof buf, "U%lX", static_cast<unsigned long>(r));
  else if (r > REG_PSEUDO) snprintf(buf, sizeof buf, "T%lu", static_cast<unsigned long>(r - REG_PSEUDO));
  else snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(static_cast<uint32_t>(r)));
  buffer += buf;
}

// A set equal to that of a named register or class prints as that name, searching from the highest
// number down. Otherwise it prints member by member, with runs of consecutive numbers shortened.
const char *regset_text(const regset *set) {
  static std::string out;
  std::string text = "[";
  if (!bitset_is_empty(set)) {
    for (int32_t r = REG_LAST_NAMED; r >= 1; r--)
      if (bitset_equal(set, regset_of_reg(r))) {
        out = std::string("[") + reg_table[r].name + "]";
        return out.c_str();
      }
    bitset *walk = bitset_dup(set);
    bitset_rewind(walk);
    bool first = true, cut = false;
    uint32_t run_start = 0, run_end = 0;
    auto close_run = [&]() {
      // A run of two ends with +name, a longer one with -name. For example, {wreg, btemp+0,
      // btemp+1, btemp+2} prints as [wreg+btemp+0-btemp+2].
      if (run_end == run_start) return;
      append_reg_name(text, run_end == run_start + 1 ? "+" : "-", static_cast<int32_t>(run_end));
    };
    while (bitset_more(walk)) {
      uint32_t r = bitset_next(walk);
      if (!first && r == run_end + 1) {
        run_end = r;
        continue;
      }
      if (!first) close_run();
      // Past 254 characters the text ends in +more... and is returned without the closing bracket.
      if (text.size() > 254) {
        text += "+more...";
        cut = true;
        break;
      }
      append_reg_name(text, first ? "" : "+", static_cast<int32_t>(r));
      first = false;
      run_start = run_end = r;
    }
    if (!cut) close_run();
    bitset_free(walk);
    if (cut) {
      out = text;
      return out.c_str();
    }
  }
  text += ']';
  out = text;
  return out.c_str();
}
