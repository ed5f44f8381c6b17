// obj: the object and library scanner. Before code generation the driver reads every
// object file and object library among its inputs and learns three things: the global
// symbols that the objects refer to and nothing defines (the code generator is told the
// C ones, -B), the call pairs and block sizes of the assembly modules' call-graph records
// (-Q and -N), and which module refers to which, by which the object files are put in
// dependency order and every library is rearranged by the librarian.
//
// A symbol is referred to by a module only where a relocation expression names it after
// a range-check name; a simple relocation makes no reference.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct obj_module;

struct obj_symbol {
  std::string name;
  std::string psect;
  uint16_t flags = 0x16;  // undefined until a definition is stored: (flags & 6) != 0
  uint32_t value = 0;
  obj_module *module = nullptr;  // the defining module
  bool defined() const { return (flags & 6) == 0; }
};

struct obj_call_pair {
  std::string caller, callee;
  size_t module = 0;  // the number of the module whose object holds the pair
};

struct obj_block_size {
  std::string function;
  uint32_t first = 0, second = 0;
};

// Reads every input (objects and libraries, in input order) and refills inputs with the
// object files in dependency order followed by the libraries, each library rearranged by
// the librarian when it has modules to order.
void order_library_modules(std::vector<std::string> &inputs);

// What the scan found, for the code generator's options.
std::vector<const obj_symbol *> obj_all_symbols();
// Whether a module read defines the name, for itself alone or for every module.
bool obj_any_module_defines(const std::string &name);
const std::vector<obj_call_pair> &obj_call_pairs();
const std::vector<obj_block_size> &obj_block_sizes();
// -B<symbol> for every symbol still undefined whose name begins with "_" and is not
// "_main", or that names a function's entry in the function table ("fp_<name>");
// --tableentry=<table> per constant table that a module reads through the entry beside
// it ("stringpage<table>"); --tablespans=<table> per constant table of a C module that lies
// over pages (class BIGTABLES), which has no such entry; -N<function>:<first>:<second> per block size; -Q<caller>:<callee> per call pair
// (a name that no object has as a global symbol is the module's own, as its copies of the
// run-time routines are: "<name>@<module number>" keeps it apart from the main module's).
std::vector<std::string> obj_codegen_options();

// The functions of C modules whose entries in the function table ("fp_<name>") the
// modules use and none writes: the main module's build writes them, but one compiled on
// its own does not know of them.
std::vector<std::string> obj_functions_without_entry();
// The function at the end of the deepest chain of calls that the objects' lines name,
// where the chain, with the levels that the interrupts take, passes the return stack's
// limit (an empty function when none does), and the chain from main: the check of a
// program linked from objects only, whose main module was compiled on its own and knew
// nothing of the other modules' calls.
struct obj_too_deep {
  std::string function;
  std::string chain;  // "main -> f -> g -> stringtab"
  // The source line of the chain's first call (of its first function where no word of
  // that function names the callee); no file where the object has no line records.
  std::string file;
  int line = 0;
};
obj_too_deep obj_function_too_deep(int32_t limit);

// The entries beside constant tables ("stringpage<table>") that a C module compiled on its
// own reads a table by, where the table is an assembly module's, which writes none.
std::vector<std::string> obj_tables_without_entry();
// The tables of C modules that lie over pages (class BIGTABLES), which have no entry
// beside them, and that a module compiled on its own reads by name through one: such a
// module, not told the table's size, cannot read it that way.
std::vector<std::string> obj_tables_over_pages_read_by_name();
// Whether a module read has a psect of the class.
bool obj_has_psect_class(const std::string &cls);
// Whether a module read has a psect of the name.
bool obj_has_psect(const std::string &name);

// The start-up parts of the C modules compiled without main (their entries "__cinit_<name>",
// each ending in a jump to "<entry>_done"), sorted by name: the start-up module runs them
// before the main module's.
std::vector<std::string> obj_module_init_entries();

// Forgets everything scanned (the next scan starts afresh; the tests scan several times).
void obj_reset();
