// The top-level loop over the translation unit.
#pragma once

struct sym_entry;

extern sym_entry *current_function;  // the function whose body is being parsed, or null

void parse_program();
void parse_external_decl();
void parse_asm_statement();
