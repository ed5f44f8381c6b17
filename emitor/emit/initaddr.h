// Initial values that hold addresses: an object's, an element's or member's (a constant
// offset from an object), a string's or a function's. The linker fixes such a value, so
// the initial-value table cannot hold it as a byte: each of its bytes is a retlw of the
// byte of the value's reference, which the code rules give as they give it to code that
// loads the same address (the one-byte and two-byte forms of each memory).
#pragma once
#include <cstdint>

struct cg_node;

// The value as a constant of a pointer of width bytes (1 or 2), labelled by the code
// rules: a new tree (the value's own is kept), or null when the value is no address or
// no rule gives that constant.
cg_node *select_initial_address(const cg_node *value, int64_t width);
// The width lines "retlw <byte>" of a value that select_initial_address labelled, in
// byte order (low byte first), through the template expander.
void write_initial_address(cg_node *selected, int64_t width);
