// The debug-symbol file reader: each module's <module>.sdb, as the code generator writes
// it, read into the symbolic-debug scope tree (one module node per file under a global
// scope) with nested blocks, variables, typedefs, structs, unions, enums and file-name
// marks, and types parsed from the type notation. The first file also selects the
// machine (machines.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "machines.h"

enum sdb_kind : int {
  SDB_NULL = 0, SDB_EXTERN = 1, SDB_GLOBAL = 2, SDB_STATIC = 3, SDB_AUTO = 4, SDB_PARAM = 5,
  SDB_TYPEDEF = 6, SDB_MODULE = 7, SDB_LINE = 8, SDB_BLOCK = 9, SDB_FUNC = 10, SDB_REG = 11,
  SDB_STRUCT = 12, SDB_ENUM = 13, SDB_FILENAME = 14, SDB_UNREAD_MODULE = 15,
};

enum type_kind : int {
  TE_BASIC = 1, TE_FUNCTION = 2, TE_POINTER = 3, TE_ENUM = 4, TE_STRUCT = 5, TE_ARRAY = 6, TE_QUALIFIED = 7,
};

// One element of a type: element 0 is the innermost, each later one wraps the one before.
struct type_element {
  int kind = 0;
  std::string text;
  uint64_t a = 0;             // basic: class; array: count; qualified: bits; pointer: '.'
  uint64_t b = 0;             // basic: size
  sdb_scope *node = nullptr;  // enum, struct
};
using type_record = std::vector<type_element>;

struct sdb_member {
  std::string name;  // "" for none
  std::shared_ptr<type_record> type;
  uint32_t size = 0, offset = 0;
  int32_t bits1 = 0, bits2 = 0;
};

struct sdb_constant {
  std::string name;
  int64_t value = 0;
};

enum : uint32_t { SDBF_RESOLVED = 1, SDBF_FAKED = 2 };

struct sdb_scope {
  std::string name;
  std::vector<sdb_scope *> items;
  std::unordered_map<std::string, std::vector<sdb_scope *>> hash;  // children by name, in order
  uint32_t flags = 0;
  int line = 0;
  int kind = SDB_NULL;
  uint32_t size = 0;     // variables, typedefs: the size field; struct, union, enum: bytes
  bool is_union = false;
  int first_line = 0;    // blocks and modules
  int end_line = 0;
  std::string alias;     // a static whose name was replaced: the name in the file
  std::string file;      // blocks: the current file name
  std::shared_ptr<type_record> type;
  int64_t value = 0;     // address, stack offset or register index
  std::vector<sdb_member> members;
  std::vector<sdb_constant> constants;
  int enum_class = 0;    // set by the machine's enum sizing
  location resolved;
  int64_t numbers[4] = {0, 0, 0, 0};
  int number_count = 0;
  sdb_scope *function_item = nullptr;
  sdb_scope *parent = nullptr;
  size_t parent_visible = 0;  // the parent's item count when this block was opened
  std::string tag;            // struct, union and enum
};

// The global scope (made by set_machine from the machine's C types) and the defines.
sdb_scope *global_scope();
const std::unordered_map<std::string, std::string> &sdb_defines();
void reset_sdb();  // an empty tree, no machine (tests)
void make_global_scope(const machine_desc &machine);

// Reads <module without extension>.sdb; the module node, added to the global scope, or
// none when no machine could be selected. A file that is missing or empty gives an empty
// node of kind 15.
sdb_scope *read_sdb_file(const std::string &module_path);
// A file-name item under a scope (the own symbol format marks the sources of a module
// whose .sdb file could not be read).
void add_file_name_item(sdb_scope *scope, const std::string &name);
// The .sdb files opened so far (no output may replace one of them).
const std::vector<std::string> &sdb_files_read();
// The .sdb name of a module: the text from the last "." replaced by ".sdb".
std::string sdb_file_name(const std::string &module_path);

// The type notation of a variable line, parsed in the current scope (the global scope
// when no file is being read).
std::shared_ptr<type_record> parse_type_string(const std::string &text);
sdb_scope *lookup_scoped_name(const std::string &name, sdb_scope *scope);
sdb_scope *find_sdb_item(const std::string &name);
bool is_function_type(const type_record &type);
bool type_equal(const type_record *a, const type_record *b);
uint32_t type_hash(const type_record &type);

// Types numbered for a writer, equal types (type_equal) sharing a number.
struct type_table {
  std::unordered_multimap<uint32_t, std::pair<const type_record *, int>> entries;
};
std::unique_ptr<type_table> new_type_table();
void type_table_insert(type_table &table, const type_record *type, int number);
int type_table_lookup(const type_table &table, const type_record *type);  // -1 when absent
void type_table_free(std::unique_ptr<type_table> &table);

// The tree on standard error: "\nGlobal block:\n\n", the items, a newline. A variable
// whose location the machine resolves shows it after its line as " @%lX:%u".
void dump_global_block();
std::string type_text(const type_record *type);
