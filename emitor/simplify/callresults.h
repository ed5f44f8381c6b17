// A pointer that a call returns, dereferenced in the same expression ("*f()", "f()->m"),
// or one read through another pointer and dereferenced in turn ("**pp", "s->next->val"):
// the call (or the read) is made in front of the statement into a temporary pointer,
// through which the statement then reads or writes, as it would through any pointer
// variable. So is the address of a QEL14 table longer than a page, which only a pointer
// reads.
#pragma once
#include "lower.h"

// Rewrites tree in place; the calls taken out are appended to list.
cg_node *hold_dereferenced_calls(cg_node *tree, statement_list &list);
