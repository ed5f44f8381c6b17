// Pragmas: the text of one #pragma line, _Pragma operator or -G option.
#pragma once
#include <cstdint>

struct sym_entry;

void do_pragma(const char *text);
void apply_pragma_attributes(sym_entry *sym);

extern uint32_t string_qualifiers;  // the qualifier bits string literals receive
extern bool two_byte_chars;         // #pragma jis
extern bool register_args;          // #pragma regarg (on at start)
