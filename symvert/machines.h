// Machine descriptors: what the symbolic-debug information means on each processor
// family (register names, C type sizes, qualifier letters, the flags the code generator
// announces, where a variable lives). One descriptor is selected per run, from the -p
// chip name or from the words of the first .sdb file's header line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct sdb_scope;
struct type_element;

struct register_def {
  const char *name;
  uint32_t size_word;  // components x 256 + size in bytes
  int components[4];
};

enum : int { ARITH_VOID = 0, ARITH_SIGNED = 1, ARITH_UNSIGNED = 2, ARITH_FLOAT = 3, ARITH_BIT = 4 };

struct basic_type_def {
  const char *letters;
  uint32_t size;
  int arith;
};

struct qualifier_def {
  const char *name;
  char letter;  // 0 ends a table
  uint32_t bit;
};

// Where a variable lives, as the resolver finds it.
struct location {
  uint32_t value = 0;
  uint32_t space = 0;
};

struct machine_desc {
  bool (*hook)(const void *record);
  const register_def *registers;
  int register_count;  // row 0, the empty name, included
  std::vector<const char *> flag_names;  // position i is bit i; null for an unused bit
  bool (*matches_chip)(const char *chip, const std::vector<std::string> &words);
  const basic_type_def *types;
  int type_count;
  bool (*resolve)(sdb_scope *item, sdb_scope *scope, location &result);
  uint32_t (*type_size)(const std::vector<type_element> &type, size_t element);
  void (*size_enum)(sdb_scope *node);
  std::string (*value_text)(sdb_scope *item);
  const qualifier_def *qualifiers;
  int min_instruction, max_instruction;  // in address units; 0 when not fixed
  const char *family;                    // for reports and tests
};

// The seven families in selection order.
extern const machine_desc *const machine_list[];
extern const int machine_list_count;

// The selected descriptor (none until selected) and the flag word.
const machine_desc *current_machine();
uint32_t machine_flags();
void reset_machine();  // nothing selected, no flags (tests)

// Chooses by chip name (the first matcher that accepts it), else by the header's words
// up to "]" (a descriptor whose flag list holds every word); 668 when none, 669 when
// several. The header's words are not set as flags here.
const machine_desc *select_machine(const machine_desc *const *list, int count, const std::string &header,
                                   const std::string &chip, const std::vector<std::string> &chip_words);
// Selects once per run (later calls return true at once) from -p and the header; on
// success builds the global scope from the machine's C type table.
bool set_machine(const std::string &header);
bool set_machine_flag(const std::string &name);

int register_index(const std::string &name);
std::string register_name(int index);
uint32_t qualifier_bit(char letter, bool *known);

bool call_location_resolver(sdb_scope *item, sdb_scope *scope, location &result);
bool call_machine_hook(const void *record);
// The size of a type from its outermost element (element = type.size() - 1) inward.
uint32_t machine_type_size(const std::vector<type_element> &type, size_t element);

// True when one address of program memory is one instruction word, stored as two bytes
// in the hex image (the instruction length is one address unit).
bool machine_words_are_two_bytes();
