// The per-function work of the whole-program stage: a function's statements made from
// the node sequences the reader kept (lowered, split into simple statements, rewritten
// into calls of run-time helpers where the target has no inline code), and the code pass
// that writes them: once with output suppressed to learn the function's temporary size
// and hardware-stack use, and once more to write the code.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "lower.h"

struct cg_symbol;

// The statements of a function, made by rewrite_function and read by code_pass. Between
// passes they are kept in a smaller form: the list and its trees stay valid until the
// statements of another function are asked for or made.
const statement_list &function_statements(const cg_symbol *function);

// Lays out the parameters (parameter size and laid-out size), then makes the statements
// again from the sequences read. A return of a value wider than a byte becomes an
// assignment to the function's parameter area, where the caller finds the result.
// Where every parameter of a function travels (W or its parameter area). Done for every
// function before any is rewritten: a call's argument stores depend on the callee's
// choice, and rewrites add calls of run-time helpers that come later in the program.
void place_parameters(cg_symbol *function);
void rewrite_function(cg_symbol *function);
// A function that calls another function of its parameter block's group: its code reads
// and writes each parameter of the block in an auto of its own, set from the parameter
// on entry (the next rewrite makes the statements so), before a call can overwrite it.
void copy_parameters_on_entry(cg_symbol *function);

// Optimises the function's statements, gives its autos registers where that pays
// (regalloc.h) and measures its code (output suppressed): its temporary size is the
// largest temporary offset that code selection reached.
void pass_function(cg_symbol *function);

// Whether an auto of a function needs bytes in its frame: false for one whose every use
// the function's optimisation took away (its stores dead, its reads constants) and that
// no statement names any more, and for one held in a register (regalloc.h). Known once
// the function has been measured.
bool auto_keeps_frame_bytes(const cg_symbol *a);

// Before the code is written (the objects placed, the pages grouped): one measuring code
// pass per function, callees first, that records what each function leaves of the
// tracked bank bits for its callers (see the call summaries of the tracked state).
void summarise_calls(const std::vector<cg_symbol *> &functions);
// The functions of the list, each after the functions of the list that it calls
// (callees gives them; a cycle is cut where the walk meets it again).
std::vector<cg_symbol *> callees_first(const std::vector<cg_symbol *> &functions,
                                       const std::function<std::vector<cg_symbol *>(cg_symbol *)> &callees);

enum code_pass_mode { CODE_EMIT = 0, CODE_MEASURE = 2 };
// Writes the function's entry code, its statements and its exit code; in measuring mode
// with output suppressed. Returns false when a statement found no rule. Given
// `statement_regs`, it receives per statement the registers its code uses or destroys
// (made here: a statement's own sets are given back once it is generated).
struct bitset;
bool code_pass(cg_symbol *function, code_pass_mode mode, std::vector<bitset *> *statement_regs = nullptr);

// Whether any function of the program uses the compiled-stack model (the call-graph
// directives are written then).
extern bool compiled_stack_used;
