// Registers for autos: on QEL12 the temporaries btemp+0..3 lie in common memory, where an
// access needs no bank selection; an auto that lives its whole life in one of them is read
// and written there and needs no frame bytes.
//
// Only the function's own autos whose every use is a plain read or store of the whole
// object take part (non-volatile integers of one, two or four bytes whose address is
// never taken: see blocks.h). A variable gets a register (choose_arg_reg) only when no
// statement that names it or across which its value lives uses or destroys that register
// (a call destroys them all, and so do the run-time helpers); the statements then name
// the register instead. The code is measured again with the registers in place, and a
// variable whose register the new code touches where it must not goes back to memory.
// A variable named by a single statement gets no register: the move would not pay.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "lower.h"

struct bitset;
struct cg_node;
struct cg_symbol;

// Gives the function's autos registers where that is sound and pays. `measure` runs the
// measuring code pass over the statements, giving each statement's registers when asked;
// it has run once before the call. Running it again on the same statements starts from the
// variables as they were. Returns whether any variable is held in a register.
bool allocate_registers(cg_symbol *function, statement_list &statements,
                        const std::function<void(std::vector<bitset *> *)> &measure);
// Adds to `out` the registers that the code of a statement uses or destroys (every
// node's sets: a call's clobbers are its own node's).
void registers_of(const cg_node *statement, bitset *out);
// Whether an auto is held in a register (its frame bytes are not needed).
bool held_in_register(const cg_symbol *a);
// The lines "; <variable> allocated to <register>" that go before a statement of the
// function: written where the variable's life in its register begins, when the input
// carried source comments. Empty for most statements. Statements are told by their
// number in the function's list: their trees are made again between the passes.
std::string allocation_notes(const cg_symbol *function, size_t statement);
