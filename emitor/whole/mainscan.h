// The objects that main gives their first value: main's leading statements, up to the
// first conditional jump or the first call that may do anything (a call through a
// pointer, of a function marked as ending the scan, or of a function whose own
// statements stop the scan), are read for plain assignments to objects of the global
// list. Their placement weight leaves out what clearing them costs, and those that
// nothing reads before main's first store to them are not cleared at all; an object that such a statement uses as the left
// operand of any other binary operator is marked instead (S2_NOT_START_VALUE) and
// stays out. An assignment of zero is passed over until the first label: the start-up
// code has cleared the object already.
#pragma once
#include <functional>
#include <vector>

#include "lower.h"

struct cg_symbol;

using statements_of = std::function<const statement_list &(const cg_symbol *function)>;

// The objects of `globals` that main's leading statements assign, in the order met.
std::vector<cg_symbol *> scan_main_start(const cg_symbol *main_function, const std::vector<cg_symbol *> &globals,
                                         const statements_of &statements);

// Of those, the objects that nothing can read before main's first store to them: the
// start-up code need not clear them.
std::vector<cg_symbol *> main_stores_first(const cg_symbol *main_function, const std::vector<cg_symbol *> &assigned,
                                           const statements_of &statements);

// The results of the scans of this run (set by the whole-program stage).
extern std::vector<cg_symbol *> main_start_objects, main_first_stores;
bool assigned_at_main_start(const cg_symbol *s);
bool stored_before_read(const cg_symbol *s);
