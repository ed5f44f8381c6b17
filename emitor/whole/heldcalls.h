// Statements that no code rule fits because a call sits deep inside them: the calls of
// run-time helpers that the rewrites put into an expression ("a % b & c % d" becomes two
// calls under an "&"), with arguments that are expressions of their own. Each such call is
// made in front of the statement into a temporary; a call that still fits no rule on its
// own gets the helper calls inside an argument's value (an element whose index a helper
// multiplies) made in front first, then its argument values computed in front of it into
// temporaries as well, and a value that is too deep for the rules without any call gets
// its tallest arithmetic part computed first. A store whose value such a statement uses is made in front of it first
// (heldstores.h). A statement that none of these steps takes apart is made of simpler
// statements by unfit.h.
#pragma once
#include <cstddef>

#include "lower.h"

// Works on the statements of list from index `from` on (those of one source statement),
// in the current function; statements that fit a rule stay as they are.
void hold_calls_that_fit_no_rule(statement_list &list, size_t from);
