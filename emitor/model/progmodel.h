// The program model beyond symbols, types and trees: what the reader fills in from every
// input and the later stages read. The functions with a body in the order read, every
// variable and function entered, the string literals (with their tails shared) and
// floating constants, the initialisers, the psect mappings of the psect pragmas, the
// pragma settings that hold for the whole program, and the storage lists into which the
// variables are ordered once every input is read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "nodes.h"
#include "symbols.h"

struct string_literal {
  cg_symbol *sym = nullptr;
  std::vector<uint8_t> bytes;   // its bytes, those of the records it runs on into included
  long number = 0;
  string_literal *container = nullptr;  // after tail sharing: the string that holds it
  size_t offset = 0;                    // and where
};

// The variables of the program by storage list, built by end_of_input.
enum storage_list { SL_CONST = 0, SL_INITIALISED = 1, SL_NOT_CLEARED = 2, SL_UNINITIALISED = 3, SL_COUNT = 4 };
struct storage_lists {
  std::vector<cg_symbol *> lists[SL_COUNT];
  uint32_t bytes[SL_COUNT] = {};
  uint32_t bits[SL_COUNT] = {};
  uint32_t string_bytes = 0;  // string literals that own storage
};

// Register lists of the regsused (u) and varregs (v) pragmas, kept as text until the
// register model reads them; a null symbol is a varregs list.
extern std::vector<cg_symbol *> function_list;   // functions with a body, in the order read
extern std::vector<cg_symbol *> declared_objects; // every variable and function entered
extern storage_lists storage;
extern bool main_exit;                   // the mainexit pragma
extern int32_t return_offset;            // the return_offset pragma (low 8 bits)
extern std::vector<cg_symbol *> pointer_structs;  // struct tags holding pointers

// ---- filled by the reader ----
void add_string_literal(string_literal *row);  // the model owns it from now on
// The records from the first-th string literal on: one that does not end with its NUL
// runs on into the next record of the same input (the parser shares their storage), so
// it holds the bytes of both.
void join_string_runs(size_t first);
void set_initializer(const cg_symbol *s, const std::vector<cg_node *> &values);  // frees the old trees
// The values of a static object of a function that are all zero: start-up clears such an
// object, and the values are kept aside only until the object's place is chosen
// (initvalues.h): one that goes to program memory takes them as its initialiser.
void set_zero_initializer(const cg_symbol *s, const std::vector<cg_node *> &values);
bool has_zero_initializer(const cg_symbol *s);
void take_zero_initializer(const cg_symbol *s);  // becomes its initialiser
bool has_only_zero_values(const cg_symbol *s);   // one that took them
void drop_zero_initializers();                   // the rest are freed
void set_text_psect(const cg_symbol *function, const std::string &psect);
void map_psect(const std::string &file, const std::string &name, const std::string &psect);

// Once every input is read: strings that are the tail of a longer one live inside it,
// then the variables go into their storage lists.
void share_string_tails();
void end_of_input();

// ---- read by the later stages ----
const std::vector<string_literal *> &string_literals();
const string_literal *string_by_number(long number);

// The psect that a psect pragma of the current file (or, for "text", of the current
// function) maps the name to; the name itself when none.
std::string psect_name(const std::string &name);
bool name_in_list(const std::string &name);
const std::vector<cg_node *> *initializer_of(const cg_symbol *s);  // value trees, or null
// An array of one element is read as its element, while its initial value keeps the
// array's bracket: a structure's value then opens with two brackets. True at such an
// extra bracket (values[pos]) where the structure s starts with a scalar member, which
// takes no bracket but that of an array of one element around its one value.
bool extra_element_bracket(const cg_type *s, const std::vector<cg_node *> &values, size_t pos);
// The same, and also where the structure opens with a structure or an array: a bracket
// whose values overflow the aggregate s as its own and fit it inside the bracket.
bool one_element_bracket(const cg_type *s, const std::vector<cg_node *> &values, size_t pos);
const std::string *text_psect_of(const cg_symbol *function);       // psect pragma, or null
