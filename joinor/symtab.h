// The linker's symbol table: every name it knows (symbols, psects and classes, each in a
// namespace of its own) in one global table of fixed size, plus one table per module for
// that module's local symbols and local psects. The SYM, SIGNAT and PSECT handlers fill
// it; placement, relocation, the call graph and the outputs read it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "objformat.h"

struct link_psect;
struct call_node;
struct link_module;

// link_symbol flags: the low nibble is the kind (SYM kinds 0 to 8 of the object format;
// 6 undefined), 0x10 global, the psect bits of the object format for psects, and the
// namespace in bits 14 and 15.
enum : uint32_t {
  LS_KIND = 0x000F,
  LS_GLOBAL = 0x0010,
  LS_SIGNATURE = 0x0800,  // a signature was recorded (for a psect: its selector is used)
  NS_CLASS = 0x4000,
  NS_PSECT = 0x8000,
  NS_LOCAL_PSECT = 0xC000,
  NS_MASK = 0xC000,
};

// link_symbol state bits.
enum : uint16_t {
  ST_PULLED = 0x01,        // marked by the library search
  ST_DEFINED_PASS1 = 0x02,
  ST_TOO_BIG = 0x04,       // could not be placed: no more range messages
  ST_LOAD_PLACED = 0x08,   // placed with a load placement of its own
  ST_RESOLVING = 0x10,     // on the current alias chain
  ST_RESOLVED = 0x20,      // alias resolved
};

struct link_symbol {
  std::string name;
  uint32_t value = 0;                // a symbol's offset, later its final value (in units)
  link_psect *psect_record = nullptr;  // a psect's or class's record
  // A symbol: the psect it is relative to (an alias: the symbol it names); a psect: the
  // psect it was merged into, if any.
  link_symbol *psect = nullptr;
  call_node *arg_node = nullptr, *fn_node = nullptr;
  uint32_t flags = 0;
  uint16_t signature = 0;
  link_module *module = nullptr;     // where it was defined (or first met), for messages
  uint16_t state = 0;
  std::vector<int> roots;            // roots recorded against a function

  int kind() const { return static_cast<int>(flags & LS_KIND); }
  bool is_global() const { return flags & LS_GLOBAL; }
  bool is_undefined() const { return kind() == SYM_EXTERN; }
  uint32_t space() const { return flags & NS_MASK; }
};

// One record per input object, and per loaded module of a library.
struct link_module {
  std::string name;      // the input's name, or the module's name inside its library
  std::string library;   // the library's name; empty for an object
  int input = 0;         // index in the input table
  int index = 0;         // index of the module in its library
  bool has_version = false;
  uint8_t major = 0, minor = 0;  // of its IDENT
  std::vector<link_symbol *> locals;
  std::vector<link_symbol *> psects;
  // The two lists by name (a module of thousands of functions has thousands of each).
  std::unordered_map<std::string, link_symbol *> local_index, psect_index;
  std::string source_file;       // the last kind-5 name (pass 1)
  // Where the module's contribution to each psect starts and how long it is, found in
  // pass 1 and used again in pass 2.
  struct contribution {
    link_symbol *psect;
    uint32_t start;
    uint32_t length;
  };
  std::vector<contribution> contributions;
  std::unordered_map<const link_symbol *, size_t> contribution_index;  // by psect

  bool keeps_locals() const { return major >= 3; }
  // "library(module)" or the object's name: where messages about it point.
  std::string position_text() const { return library.empty() ? name : library + "(" + name + ")"; }
};

// A line of source (SYM kind 4) with its address, for the position of relocation messages.
struct line_entry {
  long line;
  link_symbol *psect;
  uint32_t address;
  std::string file;
};

constexpr uint32_t GLOBAL_TABLE_SIZE = 47629;

struct symbol_table_state {
  std::vector<link_symbol *> slots;       // the global table
  std::vector<std::unique_ptr<link_symbol>> storage;
  std::vector<std::unique_ptr<link_module>> modules;  // in the order made
  link_module *current = nullptr;         // the module being read
  int pass = 0;
  long undefined = 0;                     // undefined symbols, global and local
  size_t longest_name = 0;
  link_symbol *abs_psect = nullptr;       // the absolute psect, shown as "(abs)"
  std::vector<line_entry> lines;
};
extern symbol_table_state symtab;

// Allocates the global table (start-up).
void symtab_init();
uint32_t symbol_hash(const std::string &name);

link_module *new_module(const std::string &name, const std::string &library, int input, int index);

// Finds a name in the namespace of flags (bits 14-15): module-local psects in the current
// module; symbols in the current module's locals first, then the global table.
link_symbol *link_find_symbol(const std::string &name, uint32_t flags);
// Finds or makes the entry (see the rules in symtab.cpp); the flags above the kind nibble
// are ORed into it.
link_symbol *link_lookup_symbol(const std::string &name, uint32_t flags);
// Finds a name in the global table only.
link_symbol *global_find(const std::string &name, uint32_t space);

// "library: module" for a symbol of a library module, else the input's name.
std::string module_name_text(const link_symbol *s);

// Defines name in psect (null: absolute) at offset (already times the psect's delta) with
// the SYM flags; in pass 1 the rules of the second definition apply.
void define_symbol(const std::string &name, link_symbol *psect, uint32_t offset, uint32_t flags);

// The record handlers of the symbol table.
void sym_pass0(const object_record &r);
void sym_pass1(const object_record &r);
void signat_pass0(const object_record &r);

// One entry of a SYM record.
struct sym_entry {
  uint32_t value;
  uint16_t flags;
  std::string psect, name;
  int kind() const { return flags & SYM_KIND_MASK; }
  bool global() const { return flags & SYM_GLOBAL; }
};
// Reads the entries of a SYM record; false (reported) when the record is malformed.
bool read_sym_entries(const object_record &r, std::vector<sym_entry> &out);
// A local symbol's final value, from a SYM entry in pass 2.
uint32_t local_value(uint32_t value, link_symbol *psect);

// After placement: resolve aliases, add the psects' link addresses to the global symbols,
// and report undefined symbols (which then become absolute with value 0).
void resolve_aliases();
void relocate_global_symbols();
void report_undefined();

// A compiler-made label: one of the letters "klfLSuh" followed by digits only.
bool is_made_label(const std::string &name);

// Every global-table entry in slot order.
template <class F> void for_each_global(F f) {
  for (link_symbol *s : symtab.slots)
    if (s) f(s);
}
