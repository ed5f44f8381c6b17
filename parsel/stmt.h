// Function bodies. The body is opened and closed as the intermediate code wants it
// (block records, entry label, "[f ]", end label), its parameters are settled, and its
// declarations, expression statements, blocks and returns are written. The control
// statements (if, loops, switch, jumps and labels) are not handled yet: from the first
// of them to the end of the function the body is read and dropped.
#pragma once

struct sym_entry;

// The body of the current function, after its declarator.
void parse_function_body(sym_entry *function, sym_entry *params);
// Numbers the parameters, turns array parameters into pointers, defines them and writes
// their records, and checks them against the prototype.
void begin_function_parameters(sym_entry *function, sym_entry *params);
