// Loop counters counted down. A byte that a function only sets to constants, steps up by
// one and compares with one bound N (i < N, i >= N, i == N, i != N) carries nothing but
// its distance to the bound: held as N - i it is stepped down, and "step, then compare"
// becomes one decrement that skips on zero. The rewrite is made only where every ordered
// comparison sees i <= N on every path that reaches it (a set to no more than N, steps
// only after i < N held), so that i < N is the same as i != N there.
#pragma once
#include <vector>

#include "blocks.h"

// Rewrites the counters among the candidates of fb; true when a statement changed.
// `changed` gets the index of every statement to lower again; a step merged into the
// comparison after it leaves its slot null.
bool count_down_counters(statement_list &statements, const function_blocks &fb, std::vector<bool> &changed);
