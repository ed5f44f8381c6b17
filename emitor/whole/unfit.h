// Statements that no code rule fits as they stand, made of simpler ones: a rotation as two
// shifts, a compound assignment as its operation into a temporary and a store, a value
// or an address computed first into a temporary, an argument's own effects made in front
// of the call, a structure returned by a call copied out before its member is read, a
// store through a null pointer left out.
// Each step makes the statement smaller; what a step takes out goes in front of it.
#pragma once
#include "lower.h"

// One step on the statement; false when none applies (the statement is left as it is).
// The statements to go in front are appended to pre.
bool lower_unfit_statement(cg_node *&statement, statement_list &pre);
