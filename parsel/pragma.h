// Pragmas: the text of one #pragma line, of one _Pragma operator or of one -G option.
// Most become pragma records of the intermediate code that the code generator obeys;
// some set parser state (message control, string qualifiers, two-byte characters,
// register arguments, absolute addresses); the target pragmas (known only when -Q defines
// __fastcall16) record attributes of functions and objects by name and apply them when
// the name is declared.
#pragma once
#include <cstdint>

struct sym_entry;

void do_pragma(const char *text);
// Gives a declared symbol what the target pragmas recorded for its name.
void apply_pragma_attributes(sym_entry *sym);
// The qualifier bits that the target pragmas give to a declaration of that name.
uint32_t pragma_qualifiers(const char *name, bool is_function);
// regsused, callname and callsizes: "<kind> _<function> <word><separator><word>..." goes
// straight to the output; the words are those left in the pragma text.
void emit_function_list_pragma(char kind, const char *separator, const char *text);

void pragma_reset();  // the state at start-up

extern uint32_t string_qualifiers;  // the qualifier bits string literals receive
extern bool two_byte_chars;         // #pragma jis
extern bool register_args;          // #pragma regarg (on at start)
// #pragma abs_address: the objects that follow take consecutive absolute addresses.
extern bool abs_region;
extern uint32_t abs_region_address;   // the running address of the region
