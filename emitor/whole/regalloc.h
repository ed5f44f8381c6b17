// Registers for autos: on QEL12 the temporaries btemp+0..3 lie in common memory, where an
// access needs no bank selection.
//
// Only the function's own autos whose every use is a plain read or store of the whole
// object take part (non-volatile integers of one, two or four bytes whose address is
// never taken: see blocks.h). A variable gets a register (choose_arg_reg) in the
// statements where neither their code nor another variable uses it: its web (webs.h).
// An auto whose web holds it wherever it lives needs no frame bytes; one whose life
// crosses a call (a call destroys every temporary, and so do the run-time helpers) keeps
// its frame bytes as its home there and is loaded into the register after the call and
// stored back before the next one, where the value is live and changed. The statements
// of the web name the register instead. Every variable is tried in turn, heaviest first,
// in up to three registers: the code is measured with its web in place and kept only when
// every statement found its code and no register is touched where its variable lives in
// it, and, for a variable that keeps a memory home, when the code is shorter. A variable
// used once gets no register: the move would not pay.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "lower.h"

struct bitset;
struct cg_node;
struct cg_symbol;

// Gives the function's autos registers where that is sound and pays. `measure` runs the
// measuring code pass over the statements, giving each statement's registers when asked,
// and tells whether every statement found its code; it has run once before the call.
// Running it again on the same statements starts from the variables as they were. Returns
// whether any variable is held in a register.
bool allocate_registers(cg_symbol *function, statement_list &statements,
                        const std::function<bool(std::vector<bitset *> *)> &measure);
// True once, after the first allocation round in which a function left a web that keeps
// its variable a memory home untried because the frames had no banks yet (measured
// without them, every access would seem to select a bank): the round is worth repeating.
bool webs_wait_for_layout();
// Takes the function's loads and stores out of its statements and names the variables
// again (before the statements are changed again).
void release_registers(const cg_symbol *function, statement_list &statements);
// Forgets the function's allocation once its statements are made anew.
void forget_registers(const cg_symbol *function);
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
