// The symbol table: every identifier of the translation unit in one table of sym_entry
// records, hashed by name, scoped by block level, taken from a pool of fixed blocks that a
// mark-and-sweep collection reclaims at the end of each block. It also writes the
// reference and definition lines of the cross-reference file.
#pragma once
#include <cstdint>
#include <cstdio>

#include "hash.h"
#include "types.h"

struct expr_node;

enum sym_class : uint8_t {
  C_NONE = 0,        // not yet declared (a name only)
  C_PARAM = 6,
  C_LABEL = 7,
  C_STRUCT = 8,
  C_UNION = 9,
  C_MEMBER = 10,
  C_ENUM = 11,
  C_ENUM_CONST = 12,
  C_AUTO = 21,
  C_EXTERN = 31,
  C_REGISTER = 38,
  C_STATIC = 43,
  C_TYPEDEF = 46,    // also every anonymous type holder
};

enum sym_flag : uint32_t {
  SF_DEFINED = 0x1,
  SF_REFERENCED = 0x2,
  SF_TYPED = 0x10,        // ordinary identifier with a type
  SF_REGARG = 0x40,       // function declared with a fixed parameter list
  SF_NEVER_DEFINED = 0x80,
  SF_UNDEFINED = 0x100,   // cleared when defined
  SF_VARIADIC = 0x200,    // function whose list ends in "..."; numbered parameter
  SF_PRAGMA_NUMBER = 0x1000,
  SF_SHROUD_KEEP = 0x4000,
  SF_ANONYMOUS = 0x8000,  // prints as "F%d"
  SF_UNNAMED_MEMBER = 0x10000,
  SF_BITFIELD = 0x400,
  // Bits of this program beyond those above (0x8 and 0x20 belong to the parameters of
  // a prototyped definition).
  SF_WRITTEN = 0x100000,     // its declaration record was written
  SF_INLINE = 0x200000,
  SF_ABSOLUTE = 0x400000,    // placed at an absolute address
  SF_REGISTER_KW = 0x800000, // declared with the keyword `register`
  SF_PRINTF_CHECK = 0x1000000,
  SF_INITIALISED = 0x2000000,
};

struct sym_entry {
  char *name;             // owned; anonymous symbols share one static empty name
  sym_entry *hash_link;
  sym_entry *next;        // member ring, enum constants, parameters, free list
  uint32_t pragma_value;
  type_desc type;
  int16_t label;          // labels and tags: a number from new_label (S<n>, E<n>)
  uint16_t number;        // running symbol number
  uint16_t param_ordinal;
  uint32_t flags;
  uint16_t line;
  const char *file;       // not owned: the lexer keeps every file name it met
  uint8_t sclass;
  uint8_t level;
  uint8_t mark;
  uint32_t printf_features;
  hash_table *members;    // struct and union tags
  // Used by the declaration, expression and pragma parts.
  sym_entry *owner;       // members and enum constants: their tag
  sym_entry *placed_at;   // a symbol placed at another symbol
  uint32_t address;       // absolute address, or offset in placed_at
  int32_t value;          // enum constants: their value
  uint16_t position;      // members and enum constants: 0-based place in their tag
  uint16_t width;         // bit-field width
  uint32_t format_quals;  // printf_check: qualifier bits of the format argument
};

// Lookup modes of sym_find (set around a lookup by the parsers).
extern bool tag_mode, member_mode, label_mode;

extern uint8_t block_level;  // current block level (0 = file level)

void sym_init();
uint32_t sym_hash(const char *name);  // the bucket, 0..255
sym_entry **sym_find(const char *name);
sym_entry *sym_find_symbol(const char *name);
// The innermost declared record of the current name space, past any name that is only
// used so far (which sym_find gives in every name space).
sym_entry *sym_find_declared(const char *name);
// The innermost record of that name and class (a goto label, even where a name that was
// only used hides it in the other lookups).
sym_entry *sym_find_class(const char *name, int sclass);
sym_entry *sym_alloc(const char *name);
sym_entry *sym_lookup(const char *name);
// A new record of that name at the head of its chain, whatever the chain holds.
sym_entry *sym_enter(const char *name);
sym_entry *sym_declare(sym_entry *sym, int sclass, const type_desc *type, sym_entry *owner);
int sym_define(sym_entry *sym);
void sym_set_level(sym_entry *sym, uint8_t level);
void sym_unlink(sym_entry *sym);
sym_entry *new_anon_symbol();
void member_add(sym_entry *tag, sym_entry *member, const char *name);
sym_entry *member_find(sym_entry *tag, const char *name);
void note_previous(sym_entry *sym);
void report_redefinition(sym_entry *sym);  // defined twice: the message, then the first place
int16_t new_label();
void begin_block();
void warn_unused();
void end_block();
void sym_collect(bool forced);
// Trees that a statement keeps while inner blocks end (a switch's controlling expression
// and case values, a loop's condition and step): the collector keeps what they use.
void sym_hold_tree(const expr_node *tree);
void sym_release_tree(const expr_node *tree);
bool is_main(const sym_entry *sym);
void write_printf_features(FILE *out);
bool sym_is_anonymous(const sym_entry *sym);

// Pool figures, for the tests of the collector.
uint32_t sym_live_count();
uint32_t sym_total_count();
