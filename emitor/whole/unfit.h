// Statements that no code rule fits as they stand, made of simpler ones: what does
// nothing goes, a rotation becomes two shifts, a compound assignment its operation into
// a temporary and a store, a volatile read a store into a temporary; a call deep in the
// value, a store that is the value, a bit-field's old value before its increment, an
// address's second computed offset or another value is worked out first into a
// temporary; a pointer converted twice, the second time narrowed, is converted once;
// an argument's own effects are made in front of the call, a structure
// returned by a call is copied out before its member is read, and a store through a
// null pointer (or one that reaches only program memory) is left out. A comma or a
// logical value that later steps left in a statement is split again, a bit-field's
// store taken out whole becomes one of its unit, a structure argument is copied byte by
// byte, a number left of an operator whose operands may change places goes right, and a
// data pointer (one that only ever holds null, too) takes the width of its place. Each
// step makes the statement smaller; what a step takes out goes in front of it, made like
// any statement.
#pragma once
#include "lower.h"

// One step on the statement; false when none applies (the statement is left as it is).
// The statements to go in front are appended to pre.
bool lower_unfit_statement(cg_node *&statement, statement_list &pre);
