// lists: the memory spaces of the target, their classes and their address ranges (no
// general-purpose list containers; those are vector, llist and skiplist).
//
// The target's memory: a list of memory spaces, each with a list of classes, each class
// with three sorted lists of address ranges: its ranges, the ranges already used and the
// ranges reserved. Reads a class's ranges from the text form NAME=lo-hi,..., writes them
// back in the linker's range syntax, answers free-space questions, allocates blocks,
// keeps the psect descriptions of a class and writes a class's bounds as assembler lines.
//
// Free addresses of a class are its ranges less its used list; class_largest_free and
// class_allocate also leave out its reserved list.
//
// Class range text: NAME=range[,range...][/address], a range being lo-hi, optionally
// followed by "-n" (kept as the class's top value) and by a repeat "*N", "xN" or "XN".
// Numbers are decimal, hexadecimal with a "0x" prefix or an "h" suffix, octal with an
// "o" or "q" suffix; a final "d" marks decimal.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A chain of ranges sorted by low address, without overlaps.
struct range_node {
  uint32_t low;
  uint32_t high;  // inclusive
  range_node *next;
};

struct address_range {
  uint32_t low;
  uint32_t high;  // inclusive
  bool operator==(const address_range &) const = default;
};

enum : int { CLASS_RANGES = 0, CLASS_USED = 1, CLASS_RESERVED = 2 };

struct psect_entry {
  std::string name;
  int8_t kind = 0;          // 1 bit, 2 data bytes, 3 program words (the memory kinds)
  std::string description;  // empty when none
  uint32_t size = 0;
  uint32_t link = 0;        // addresses given with the size
  uint32_t load = 0;
  psect_entry *next = nullptr;
};

struct mem_space;

struct mem_class {
  std::string name;
  uint32_t flag = 0;
  psect_entry *psects = nullptr;
  uint32_t address = 0;  // given after "/" in the range text; 0 when none
  uint32_t top = 0;      // the "-n" value of its last range; 0 when none
  range_node *lists[3] = {};  // CLASS_RANGES, CLASS_USED, CLASS_RESERVED
  uint32_t value = 0;
  mem_class *next = nullptr;
  mem_space *space = nullptr;
  int8_t kind = 0;       // memory kind of the summaries (unit, bit, byte, word, ...): the space's at first
  uint8_t hidden = 0;    // left out of the summaries
};

struct mem_space {
  std::string name;
  int32_t number = 0;    // -1 for special spaces
  std::string description;
  mem_class *classes = nullptr;
  int8_t flag = 0;       // the memory kind of the space
  mem_space *next = nullptr;
  uint8_t cleared = 0;   // set by space_clear_ranges
  uint8_t hidden = 0;    // left out of the summaries
  uint64_t used_total = 0;  // written by the memory summary
};

// Spaces and classes.
mem_space *find_space(mem_space **head, int32_t number, const char *name, const char *description = nullptr,
                      int flag = 0);
mem_class *find_class(mem_space *space, const char *name, uint32_t flag = 0, uint32_t address = 0, uint32_t top = 0);
mem_space *space_by_name(mem_space *list, const char *name);  // case ignored; null when none
mem_class *find_class_in_spaces(mem_space *list, const char *name);
void space_replace(mem_space **head, mem_space *old_space, mem_space *new_space);  // old is freed
void space_remove(mem_space **head, mem_space *space);                            // and freed
void space_unlink_class(mem_space *space, mem_class *c);  // the class stays allocated
void class_sort_psects(mem_class *c);  // psect entries in address order (stable)

// Range lists.
void range_update(range_node **head, uint32_t low, uint32_t high, uint32_t piece, bool merge);
range_node *range_list_copy(const range_node *list);
void range_list_free(range_node *list);
uint64_t range_list_size(const range_node *list);       // addresses covered
uint64_t range_list_free_size(range_node *list);        // frees the list; the addresses it covered
range_node *range_list_intersect(const range_node *a, const range_node *b);
range_node *range_list_minus(const range_node *a, const range_node *b);

void class_add_range(mem_class *c, int list, uint32_t low, uint32_t high, uint32_t size);
void class_add_range_repeat(mem_class *c, int list, uint32_t low, uint32_t high, uint32_t step);
uint32_t class_range_high(const mem_class *c);  // 0 when none
void space_add_range(mem_space *space, int list, uint32_t low, uint32_t high, uint32_t size);
void space_commit_reserved(mem_space *space);
void space_drop_reserved(mem_space *space);
void class_free_ranges(mem_class *c);
void space_clear_ranges(mem_space *space);
void class_intersect_ranges(mem_class *c, const mem_class *other, bool take_used);

// Addresses and free space.
bool class_has_address(uint32_t address, const mem_class *c);
bool space_has_address(uint32_t address, const mem_space *space);
bool spaces_have_address(uint32_t address, const mem_space *list, int32_t number);  // number -1: any
range_node *class_free_list(const mem_class *c);  // new list: ranges less used
uint32_t class_free_low(const mem_class *c);      // all ones when none
uint32_t class_free_high(const mem_class *c);     // 0 when none
uint64_t class_free_size(const mem_class *c);
uint64_t space_free_size(const mem_space *space);
bool class_range_is_free(address_range range, const mem_class *c);
std::optional<address_range> class_largest_free(const mem_class *c);
// The same block as linker text: prefix, name (the class's when null), "=" and
// "0<lo>h-0<hi>h"; "" when the class has no such block.
std::string class_largest_free(const mem_class *c, const char *prefix, const char *name);

// mode 1 marks the block used, mode 2 reserved, in every class of the space (the class's
// own space when space is null); mode 3 only returns it (a larger block whole). Another
// mode reports message 1314. Nothing when no block is large enough.
std::optional<address_range> class_allocate(mem_space *space, mem_class *c, uint32_t size, int mode, bool from_top);
std::optional<address_range> class_allocate_low(mem_space *space, mem_class *c, uint32_t size, int mode);

// Text forms.
int parse_range_number(const char **text, uint32_t *value);  // non-zero on failure
bool parse_class_ranges(mem_class *c, const char *text);      // false after a message
std::string class_range_text(const mem_class *c, const char *prefix1, const char *prefix2);
std::string make_bank_space(const mem_class *c, const char *prefix1, const char *prefix2, uint32_t low,
                            uint32_t high);
void emit_class_bounds(const range_node *ranges, const char *name);  // on standard output

// Psect descriptions.
void class_add_psect(mem_class *c, const char *name, int kind, const char *description, uint32_t link,
                     uint32_t load, uint32_t size);
psect_entry *class_find_psect(const mem_class *c, const char *name);
const char *psect_family_description(const psect_entry *entries, const char *name);  // null when none
int class_psect_kind(const mem_class *c, const char *text);
uint64_t class_psect_total(const mem_class *c);
double percent_of(double a, double b);

// Copies are deep: the copy shares nothing with the original.
mem_class *class_list_copy(const mem_class *list, mem_space *owner = nullptr);  // null: the original's space
mem_space *space_list_copy(const mem_space *list);
void class_list_free(mem_class *list);
void space_list_free(mem_space *list);
