// Stores whose value a statement uses ("x = a[i] = v", "f(p->m = v)", "if ((a[i] = v) != 0)")
// in a statement that no code rule fits: the store becomes a statement of its own in front,
// and the statement reads the value stored, converted to the place's type, from where it
// can be had again without changing what the program does:
//   - the stored value itself, when it is a constant or a variable that the store cannot
//     change;
//   - else the place, read again, when it is not volatile and its address has no effects
//     and reads nothing that the store may change;
//   - else a temporary that takes the value first, and the place is stored from it.
// A bit-field's value is read again from the field (it is truncated to the field's width),
// or, where the field cannot be read again, taken from a temporary as the bits the field
// keeps (sign-extended for a signed field); the value of a compound assignment
// ("x = (a[i] += v)") is the place read again too, but for a volatile
// element or pointer target: its new value goes into a temporary, from which it is stored
// (read once, written once); a volatile pointer variable, or a number read from memory
// (an index), in the place's address is read once into a temporary, through which the
// place is changed and read again. A structure's
// value is the place read again, the structure copied when the copy cannot change it, or
// else a temporary that takes it first. A pointer stored into a place of another width
// is the place read again (the store widens it as what it points to asks), at the width
// of the parameter when it is an argument. One that cannot be had so stays as it is.
// The store in front is made as the statements of a function are (add_statement).
#pragma once

#include "lower.h"

// Takes the first such store out of the statement into pre (the statement may be made
// anew); false when there is none.
bool hold_used_store(cg_node *&statement, statement_list &pre);
