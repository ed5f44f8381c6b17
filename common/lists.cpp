/*
 * Manages memory spaces, their classes and each class's three range lists (all ranges, used,
 * reserved). These are kept as ascending lists of inclusive low..high nodes built through
 * range_update. The free space of a class is its ranges minus its used ranges; allocation also
 * leaves out the reserved ones. A taken block is marked in every class of the space, so
 * overlapping classes agree. Classes also carry psect entries, and the text form
 * "name=low-high,…/address" is parsed into lists and written back from the free list. Copies are
 * deep, so each copy is freed on its own.
 */
#include "lists.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "alert.h"
#include "alloc.h"
#include "osdep.h"
#include "program.h"

namespace {
// ---- range lists ----

range_node *node_new(uint32_t low, uint32_t high, range_node *next) { return new range_node{low, high, next}; }

// Adds low..high as one piece: overlapping nodes (and, with merge, touching ones) join it.
void add_piece(range_node **head, uint64_t low, uint64_t high, bool merge) {
restart:
  range_node **link = head;
  for (range_node *n; (n = *link); link = &n->next) {
    // A piece wholly inside an existing node changes nothing.
    if (n->low <= low && n->high >= high) return;
    bool overlaps = n->low <= high && n->high >= low;
    // Compared in 64 bits so that a node ending at 0FFFFFFFFh does not wrap round to touch 0; with
    // merge, 0-9 and 10-19 become 0-19, and without it they stay two nodes.
    bool touches = merge && (n->high + uint64_t{1} == low || high + 1 == n->low);
    if (overlaps || touches) {
      low = std::min<uint64_t>(low, n->low);
      high = std::max<uint64_t>(high, n->high);
      *link = n->next;
      delete n;
      // The widened piece is checked against the list again from its head.
      goto restart;
    }
    // The list is ascending, so the first node past the piece marks where it goes in.
    if (n->low > high) break;
  }
  *link = node_new(static_cast<uint32_t>(low), static_cast<uint32_t>(high), *link);
}

// Appends low..high at the tail of a list that is being built in order.
range_node **append(range_node **tail, uint32_t low, uint32_t high) {
  *tail = node_new(low, high, nullptr);
  return &(*tail)->next;
}

range_node *free_blocks(const mem_class *c) {
  range_node *free_list = class_free_list(c);
  // Reserved blocks are free but are not to be handed out.
  range_node *blocks = range_list_minus(free_list, c->lists[CLASS_RESERVED]);
  range_list_free(free_list);
  return blocks;
}

// In 64 bits so that the full range 0-0FFFFFFFFh has length 2^32.
uint64_t length(const range_node *n) { return uint64_t{n->high} - n->low + 1; }

// ---- spaces and classes ----

void free_psects(psect_entry *p) {
  while (p) {
    psect_entry *next = p->next;
    delete p;
    p = next;
  }
}

void free_class(mem_class *c) {
  class_free_ranges(c);
  free_psects(c->psects);
  delete c;
}

psect_entry *copy_psects(const psect_entry *p) {
  psect_entry *first = nullptr, **tail = &first;
  for (; p; p = p->next) {
    *tail = new psect_entry(*p);
    (*tail)->next = nullptr;
    tail = &(*tail)->next;
  }
  return first;
}

template <class T> void unlink(T **head, T *item) {
  for (T **link = head; *link; link = &(*link)->next)
    if (*link == item) {
      *link = item->next;
      // The item is only unlinked, not freed, and its next is cleared.
      item->next = nullptr;
      return;
    }
}

// ---- text ----

std::string hex(uint64_t v) { return str_format("0%lXh", static_cast<unsigned long>(v)); }

// One range of a class range text at *p; false after its message.
bool parse_one_range(mem_class *c, const char *text, const char **p) {
  uint32_t low, high, top = 0, count = 1;
  if (!**p) {
    message(442, text);
    return false;
  }
  if (parse_range_number(p, &low)) return message(443, text), false;
  if (**p != '-') return message(444, text), false;
  ++*p;
  if (parse_range_number(p, &high) || high < low) return message(445, text), false;
  if (**p == '-') {
    ++*p;
    if (parse_range_number(p, &top)) return message(448, text), false;
  }
  if (**p == '*' || **p == 'x' || **p == 'X') {
    ++*p;
    if (parse_range_number(p, &count) || count == 0) return message(448, text), false;
  }
  // With a count the range repeats its size: 0-0FFh x4 ends at 3FFh and is added as four pieces of
  // 100h.
  uint64_t size = uint64_t{high} - low + 1;
  if (count != 1) {
    uint64_t end = low + count * size - 1;
    if (end > UINT32_MAX) return message(448, text), false;
    high = static_cast<uint32_t>(end);
  }
  // Every range sets top, so the last range of the text decides it, 0 when that range gives none.
  c->top = top;
  range_update(&c->lists[CLASS_RANGES], low, high, static_cast<uint32_t>(size), false);
  return true;
}

bool same_size_neighbours(const range_node *a, const range_node *b) {
  return b && uint64_t{a->high} + 1 == b->low && length(a) == length(b);
}
}  // namespace

// ---- range lists ----

void range_update(range_node **head, uint32_t low, uint32_t high, uint32_t piece, bool merge) {
  if (!head) assert_failed("mrp", __FILE__, __LINE__);
  int64_t size = int64_t{high} - low + 1;
  if (size < 0) assert_failed("(long)size >= 0", __FILE__, __LINE__);
  if (size == 0) return;
  uint64_t step = piece ? piece : static_cast<uint64_t>(size);
  // The range is cut into pieces of the given size: 0-3FFh with piece 100h gives 0-0FFh,
  // 100h-1FFh, 200h-2FFh and 300h-3FFh, kept apart unless merge is set; the 64-bit counter stops
  // past 0FFFFFFFFh.
  for (uint64_t from = low; from <= high; from += step) add_piece(head, from, std::min<uint64_t>(from + step - 1, high), merge);
}

range_node *range_list_copy(const range_node *list) {
  range_node *first = nullptr, **tail = &first;
  for (; list; list = list->next) tail = append(tail, list->low, list->high);
  return first;
}

void range_list_free(range_node *list) {
  while (list) {
    range_node *next = list->next;
    delete list;
    list = next;
  }
}

uint64_t range_list_size(const range_node *list) {
  uint64_t total = 0;
  for (; list; list = list->next) total += length(list);
  return total;
}

uint64_t range_list_free_size(range_node *list) {
  uint64_t total = range_list_size(list);
  range_list_free(list);
  return total;
}

range_node *range_list_intersect(const range_node *a, const range_node *b) {
  range_node *result = nullptr;
  for (; a; a = a->next)
    for (const range_node *r = b; r; r = r->next) {
      uint32_t low = std::max(a->low, r->low), high = std::min(a->high, r->high);
      // Each overlapping pair goes in through range_update, which keeps the result ascending
      // whatever order the pairs come in.
      if (low <= high) range_update(&result, low, high, 0, false);
    }
  return result;
}

range_node *range_list_minus(const range_node *a, const range_node *b) {
  range_node *result = nullptr, **tail = &result;
  for (; a; a = a->next) {
    uint64_t low = a->low;  // the part of a not yet handed out
    // low climbs through a while the ranges of b, taken in ascending order, cut holes in it:
    // 0-0FFh minus 10h-1Fh gives 0-0Fh and 20h-0FFh.
    for (const range_node *r = b; r && low <= a->high; r = r->next) {
      if (r->high < low || r->low > a->high) continue;
      if (r->low > low) tail = append(tail, static_cast<uint32_t>(low), r->low - 1);
      low = uint64_t{r->high} + 1;
    }
    if (low <= a->high) tail = append(tail, static_cast<uint32_t>(low), a->high);
  }
  return result;
}

void class_add_range(mem_class *c, int list, uint32_t low, uint32_t high, uint32_t size) {
  QASSERT(list >= 0 && list <= 2);
  // Ranges given without a piece size join their neighbours; sized pieces stay separate blocks.
  range_update(&c->lists[list], low, high, size, size == 0);
}

void class_add_range_repeat(mem_class *c, int list, uint32_t low, uint32_t high, uint32_t step) {
  // The limit is taken once: adding to the ranges themselves would otherwise raise it
  // with every copy, and a step of 0 would never get there.
  uint64_t limit = class_range_high(c);
  // With the highest range ending at 1FFh, 20h-2Fh with step 80h adds copies at 20h, 0A0h, 120h
  // and 1A0h, then stops at 220h.
  for (uint64_t l = low, h = high; h <= UINT32_MAX; l += step, h += step) {
    class_add_range(c, list, static_cast<uint32_t>(l), static_cast<uint32_t>(h), 0);
    if (!step || l + step >= limit) break;
  }
}

uint32_t class_range_high(const mem_class *c) {
  uint32_t high = 0;
  for (const range_node *n = c->lists[CLASS_RANGES]; n; n = n->next) high = std::max(high, n->high);
  return high;
}

void space_add_range(mem_space *space, int list, uint32_t low, uint32_t high, uint32_t size) {
  for (mem_class *c = space->classes; c; c = c->next) class_add_range(c, list, low, high, size);
}

void space_commit_reserved(mem_space *space) {
  // A reserved range of one class becomes used in every class of the space, and only then are the
  // reserved lists dropped.
  for (mem_class *c = space->classes; c; c = c->next)
    for (const range_node *r = c->lists[CLASS_RESERVED]; r; r = r->next) space_add_range(space, CLASS_USED, r->low, r->high, 0);
  space_drop_reserved(space);
}

void space_drop_reserved(mem_space *space) {
  for (mem_class *c = space->classes; c; c = c->next) {
    range_list_free(c->lists[CLASS_RESERVED]);
    c->lists[CLASS_RESERVED] = nullptr;
  }
}

void class_free_ranges(mem_class *c) {
  for (range_node *&list : c->lists) {
    range_list_free(list);
    list = nullptr;
  }
}

void space_clear_ranges(mem_space *space) {
  for (mem_class *c = space->classes; c; c = c->next) class_free_ranges(c);
  space->cleared = 1;
}

void class_intersect_ranges(mem_class *c, const mem_class *other, bool take_used) {
  // A class with no ranges on either side is left as it is rather than emptied.
  if (!c->lists[CLASS_RANGES] || !other->lists[CLASS_RANGES]) return;
  range_node *overlap = range_list_intersect(c->lists[CLASS_RANGES], other->lists[CLASS_RANGES]);
  range_list_free(c->lists[CLASS_RANGES]);
  c->lists[CLASS_RANGES] = overlap;
  if (take_used && c != other) {
    // A copy: both classes may be freed later, each with its own lists.
    range_list_free(c->lists[CLASS_USED]);
    c->lists[CLASS_USED] = range_list_copy(other->lists[CLASS_USED]);
  }
}

// ---- addresses and free space ----

bool class_has_address(uint32_t address, const mem_class *c) {
  for (const range_node *n = c->lists[CLASS_RANGES]; n; n = n->next)
    if (n->low <= address && address <= n->high) return true;
  return false;
}

bool space_has_address(uint32_t address, const mem_space *space) {
  for (const mem_class *c = space->classes; c; c = c->next)
    if (class_has_address(address, c)) return true;
  return false;
}

bool spaces_have_address(uint32_t address, const mem_space *list, int32_t number) {
  for (; list; list = list->next)
    if ((number == -1 || list->number == number) && space_has_address(address, list)) return true;
  return false;
}

// The caller owns the returned list and must free it.
range_node *class_free_list(const mem_class *c) { return range_list_minus(c->lists[CLASS_RANGES], c->lists[CLASS_USED]); }

uint32_t class_free_low(const mem_class *c) {
  range_node *f = class_free_list(c);
  // No free space gives 0FFFFFFFFh here, while class_free_high gives 0.
  uint32_t low = f ? f->low : UINT32_MAX;
  range_list_free(f);
  return low;
}

uint32_t class_free_high(const mem_class *c) {
  range_node *f = class_free_list(c);
  uint32_t high = 0;
  for (const range_node *n = f; n; n = n->next) high = std::max(high, n->high);
  range_list_free(f);
  return high;
}

uint64_t class_free_size(const mem_class *c) { return range_list_free_size(class_free_list(c)); }

uint64_t space_free_size(const mem_space *space) {
  uint64_t total = 0;
  for (const mem_class *c = space ? space->classes : nullptr; c; c = c->next) total += class_free_size(c);
  return total;
}

bool class_range_is_free(address_range range, const mem_class *c) {
  range_node *f = class_free_list(c);
  bool is_free = false;
  for (const range_node *n = f; n; n = n->next)
    if (n->low <= range.low && range.low <= n->high) {
      // Only the free block holding range.low counts: with blocks 0-7Fh and 80h-0FFh kept apart,
      // 70h-90h is not free though each address is.
      is_free = n->low <= range.high && range.high <= n->high;
      break;
    }
  range_list_free(f);
  return is_free;
}

std::optional<address_range> class_largest_free(const mem_class *c) {
  range_node *blocks = free_blocks(c);
  const range_node *best = nullptr;
  // Strictly longer, so the lowest of equal blocks wins.
  for (const range_node *n = blocks; n; n = n->next)
    if (!best || length(n) > length(best)) best = n;
  std::optional<address_range> result;
  if (best) result = address_range{best->low, best->high};
  range_list_free(blocks);
  return result;
}

std::string class_largest_free(const mem_class *c, const char *prefix, const char *name) {
  std::optional<address_range> block = class_largest_free(c);
  if (!block) return "";
  return std::string(prefix ? prefix : "") + (name ? name : c->name) + "=" + hex(block->low) + "-" + hex(block->high);
}

std::optional<address_range> class_allocate(mem_space *space, mem_class *c, uint32_t size, int mode, bool from_top) {
  // Mode 1 marks the taken block used and mode 2 reserved; mode 3 returns the whole chosen block
  // and marks nothing.
  if (mode < 1 || mode > 3) {
    message(1314, mode);
    return std::nullopt;
  }
  if (size == 0) return std::nullopt;
  range_node *blocks = free_blocks(c);
  const range_node *chosen = nullptr;
  // An exact fit is preferred, then the first larger block: with blocks of 16 and 8 bytes, a
  // request for 8 takes the second and a request for 4 takes the first, at its low end or, with
  // from_top, at its high end.
  for (const range_node *n = blocks; n && !chosen; n = n->next)
    if (length(n) == size) chosen = n;
  for (const range_node *n = blocks; n && !chosen; n = n->next)
    if (length(n) > size) chosen = n;
  std::optional<address_range> result;
  if (chosen) {
    address_range taken = {chosen->low, chosen->low + size - 1};
    if (from_top) taken = {chosen->high - size + 1, chosen->high};
    // The mark goes to every class of the space, so classes over the same addresses see it too.
    if (mode == 3) taken = {chosen->low, chosen->high};
    else space_add_range(space ? space : c->space, mode == 1 ? CLASS_USED : CLASS_RESERVED, taken.low, taken.high, 0);
    result = taken;
  }
  range_list_free(blocks);
  return result;
}

std::optional<address_range> class_allocate_low(mem_space *space, mem_class *c, uint32_t size, int mode) {
  return class_allocate(space, c, size, mode, false);
}

// ---- spaces and classes ----

mem_space *find_space(mem_space **head, int32_t number, const char *name, const char *description, int flag) {
  mem_space **link = head;
  // Matched by exact name; a space that is found keeps its number, description and flag, and a new
  // one goes at the tail.
  for (; *link; link = &(*link)->next)
    if ((*link)->name == name) return *link;
  mem_space *s = new mem_space;
  s->name = name;
  s->number = number;
  s->description = description ? description : "";
  s->flag = static_cast<int8_t>(flag);
  *link = s;
  return s;
}

mem_class *find_class(mem_space *space, const char *name, uint32_t flag, uint32_t address, uint32_t top) {
  mem_class **link = &space->classes;
  for (; *link; link = &(*link)->next)
    if ((*link)->name == name) return *link;
  mem_class *c = new mem_class;
  c->name = name;
  c->flag = flag;
  c->address = address;
  c->top = top;
  c->space = space;
  // A new class takes its kind from the space's flag.
  c->kind = space->flag;
  *link = c;
  return c;
}

mem_space *space_by_name(mem_space *list, const char *name) {
  // Unlike find_space, this lookup ignores case.
  for (; list; list = list->next)
    if (strcasecmp(list->name.c_str(), name) == 0) return list;
  return nullptr;
}

mem_class *find_class_in_spaces(mem_space *list, const char *name) {
  for (; list; list = list->next)
    for (mem_class *c = list->classes; c; c = c->next)
      if (c->name == name) return c;
  return nullptr;
}

void space_replace(mem_space **head, mem_space *old_space, mem_space *new_space) {
  for (mem_space **link = head; *link; link = &(*link)->next)
    if (*link == old_space) {
      // The new space takes the old one's place and successors; the old node is deleted.
      new_space->next = old_space->next;
      *link = new_space;
      delete old_space;
      return;
    }
}

void space_remove(mem_space **head, mem_space *space) {
  unlink(head, space);
  delete space;
}

void space_unlink_class(mem_space *space, mem_class *c) { unlink(&space->classes, c); }

void class_sort_psects(mem_class *c) {
  // Insertion sort keeps entries of one address in their order.
  psect_entry *sorted = nullptr;
  while (psect_entry *p = c->psects) {
    c->psects = p->next;
    psect_entry **link = &sorted;
    while (*link && (*link)->link <= p->link) link = &(*link)->next;
    p->next = *link;
    *link = p;
  }
  c->psects = sorted;
}

// ---- text forms ----

int parse_range_number(const char **text, uint32_t *value) {
  const char *p = *text;
  unsigned base = 10;
  // 0x counts as a prefix only when a hex digit follows; otherwise the 0 is read alone and the x
  // is left for the repeat marker.
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && is_hex_digit(p[2])) {
    base = 16;
    p += 2;
  }
  // Digits are scanned as hexadecimal before the suffix is known: 1Fh is 31, 17o is 15 and 10d is
  // 10, while 1F alone fails since F is no decimal digit.
  const char *digits = p;
  while (is_hex_digit(*p)) p++;
  const char *end = p;
  if (base == 10) {
    if (*p == 'h' || *p == 'H') base = 16, p++;
    else if (*p == 'o' || *p == 'O' || *p == 'q' || *p == 'Q') base = 8, p++;
    else if (end > digits && (end[-1] == 'd' || end[-1] == 'D')) end--;  // a final d marks decimal
  }
  if (end == digits) return 1;
  uint64_t v = 0;
  for (const char *d = digits; d < end; d++) {
    unsigned digit = static_cast<unsigned>(digit_value(*d));
    if (digit >= base) return 1;
    v = v * base + digit;
    // Anything above 0FFFFFFFFh fails, and *text moves only on success.
    if (v > UINT32_MAX) return 1;
  }
  *value = static_cast<uint32_t>(v);
  *text = p;
  return 0;
}

bool parse_class_ranges(mem_class *c, const char *text) {
  const char *p = strchr(text, '=');
  if (!p) {
    message(442, text);
    return false;
  }
  // Ranges follow the = and are separated by commas, as in CODE=0-7FFh,800h-0FFFh/1000h, with an
  // optional /address last; anything left over is reported with message 449.
  do {
    p++;
    if (!parse_one_range(c, text, &p)) return false;
  } while (*p == ',');
  if (*p == '/') {
    p++;
    if (parse_range_number(&p, &c->address)) {
      message(442, text);
      return false;
    }
  }
  if (*p) {
    message(449, p);
    return false;
  }
  return true;
}

std::string class_range_text(const mem_class *c, const char *prefix1, const char *prefix2) {
  range_node *f = class_free_list(c);
  if (!f) return "";
  std::string text = std::string(prefix1 ? prefix1 : "") + (prefix2 ? prefix2 : "") + "=" + hex(f->low) + "-";
  for (const range_node *n = f; n; n = n->next) {
    if (n != f) text += "," + hex(n->low) + "-";
    int run = 1;
    // Free blocks that follow on with equal length are written once with a count: 0-0FFh,
    // 100h-1FFh and 200h-2FFh give =00h-0FFhx3. A class with a top writes no runs.
    for (const range_node *m = n; !c->top && same_size_neighbours(m, m->next); m = m->next) run++;
    if (run > 1) {
      text += hex(n->high);
      // The address written is c->address plus the block's low end.
      if (c->address) text += "/" + hex(uint64_t{c->address} + n->low);
      text += str_format("x%d", run);
      for (int i = 1; i < run; i++) n = n->next;
      continue;
    }
    // With a top, each block is written as its low end, low+top-1 and its high end.
    text += c->top ? hex(uint64_t{n->low} + c->top - 1) + "-" + hex(n->high) : hex(n->high);
    if (c->address) text += "/" + hex(uint64_t{c->address} + n->low);
  }
  range_list_free(f);
  return text;
}

std::string make_bank_space(const mem_class *c, const char *prefix1, const char *prefix2, uint32_t low,
                            uint32_t high) {
  mem_space *banks = nullptr;
  // A scratch space of one class covering low..high is clipped to c's ranges and given c's used
  // list, so the text is c's free space within low..high; the scratch space is freed before
  // returning.
  mem_class *all = find_class(find_space(&banks, -1, "banks", "bank classes", 2), "BANKS", 2);
  class_add_range(all, CLASS_RANGES, low, high, 0);
  class_intersect_ranges(all, c, true);
  std::string text = class_range_text(all, prefix1, prefix2);
  space_list_free(banks);
  return text;
}

void emit_class_bounds(const range_node *ranges, const char *name) {
  for (int i = 0; ranges; ranges = ranges->next, i++) {
    printf("\tGLOBAL\t__L%s%d\n", name, i);
    printf("__L%s%d\tEQU\t%lu\n", name, i, static_cast<unsigned long>(ranges->low));
    printf("\tGLOBAL\t__H%s%d\n", name, i);
    // The high label is one past the end: 20h-7Fh as range 0 of RAM gives __LRAM0 EQU 32 and
    // __HRAM0 EQU 128.
    printf("__H%s%d\tEQU\t%lu\n", name, i, static_cast<unsigned long>(ranges->high) + 1);
  }
}

// ---- psect descriptions ----

psect_entry *class_find_psect(const mem_class *c, const char *name) {
  for (psect_entry *p = c->psects; p; p = p->next)
    if (p->name == name) return p;
  return nullptr;
}

const char *psect_family_description(const psect_entry *entries, const char *name) {
  size_t len = strlen(name);
  while (len > 0 && isdigit(static_cast<unsigned char>(name[len - 1]))) len--;
  // Trailing digits are dropped to find the family, so text12 gives text, unless an underscore
  // comes before them: bss_2 stays bss_2.
  if (len > 0 && len < strlen(name) && name[len - 1] == '_') len = strlen(name);
  std::string family(name, len);
  for (; entries; entries = entries->next)
    if (entries->name == family) return entries->description.empty() ? nullptr : entries->description.c_str();
  return nullptr;
}

void class_add_psect(mem_class *c, const char *name, int kind, const char *description, uint32_t link,
                     uint32_t load, uint32_t size) {
  psect_entry *match = class_find_psect(c, name);
  // An entry of the same name is updated in place when either size is 0; two sized entries of one
  // name are kept apart, the new one right after the match.
  if (match && (size == 0 || match->size == 0)) {
    if (description) match->description = description;
    if (match->kind == 0) match->kind = static_cast<int8_t>(kind);
    if (size) {
      match->size = size;
      match->link = link;
      match->load = load;
    }
    return;
  }
  psect_entry *p = new psect_entry;
  p->name = name;
  p->kind = static_cast<int8_t>(kind);
  // A new entry without a description takes its family's, such as the description of text for
  // text12.
  if (!description) description = psect_family_description(c->psects, name);
  p->description = description ? description : "";
  p->size = size;
  p->link = link;
  p->load = load;
  psect_entry **at = &c->psects;
  if (match) at = &match->next;
  else
    while (*at) at = &(*at)->next;
  p->next = *at;
  *at = p;
}

int class_psect_kind(const mem_class *c, const char *text) {
  // Prefix match: text that begins with an entry's name takes that entry's kind, and the first
  // such entry wins.
  for (const psect_entry *p = c->psects; p; p = p->next)
    if (strncmp(text, p->name.c_str(), p->name.size()) == 0) return p->kind;
  return 0;
}

uint64_t class_psect_total(const mem_class *c) {
  uint64_t total = 0;
  for (const psect_entry *p = c->psects; p; p = p->next) total += p->size;
  return total;
}

// 0 when b is 0; 25 of 200 gives 12.5.
double percent_of(double a, double b) { return b == 0 ? 0 : a / b * 100; }

// ---- copies ----

mem_class *class_list_copy(const mem_class *list, mem_space *owner) {
  mem_class *first = nullptr, **tail = &first;
  for (; list; list = list->next) {
    mem_class *c = new mem_class(*list);
    for (int i = 0; i < 3; i++) c->lists[i] = range_list_copy(list->lists[i]);
    c->psects = copy_psects(list->psects);
    // Copied classes point at owner when it is given, else at the space of the original.
    c->space = owner ? owner : list->space;
    c->next = nullptr;
    *tail = c;
    tail = &c->next;
  }
  return first;
}

mem_space *space_list_copy(const mem_space *list) {
  mem_space *first = nullptr, **tail = &first;
  for (; list; list = list->next) {
    mem_space *s = new mem_space(*list);
    s->next = nullptr;
    // The copied classes point at the new space.
    s->classes = class_list_copy(list->classes, s);
    *tail = s;
    tail = &s->next;
  }
  return first;
}

void class_list_free(mem_class *list) {
  while (list) {
    mem_class *next = list->next;
    free_class(list);
    list = next;
  }
}

void space_list_free(mem_space *list) {
  while (list) {
    mem_space *next = list->next;
    class_list_free(list->classes);
    delete list;
    list = next;
  }
}
