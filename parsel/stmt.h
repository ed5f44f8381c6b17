// Statements and function bodies. Every C statement is lowered to numbered labels,
// unconditional and conditional jumps, switch tables and the jump to the function's end;
// the parser tracks whether the end of a statement can be reached, checks case, default,
// break, continue, goto and return, and writes the function-information file of
// --fipath.
#pragma once

struct sym_entry;

// The body of the current function, after its declarator. return_exempt: the function
// returns void, int or a typedef name, so a missing return value is not reported.
void parse_function_body(sym_entry *function, sym_entry *params, bool return_exempt);

// One line of the function-information file: with a name, a call of that function on the
// current line; without, the start or the end of the current function.
void write_function_info(const char *name);

// Forgets the state of an earlier run (the names of the information files written).
void stmt_reset();
