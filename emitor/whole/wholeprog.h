// The whole-program stage: once every input is read without error, it turns the program
// model into code (simplification and lowering of the trees, call graph, pointer targets,
// placement, compiled stack, register allocation, code selection). Start-up calls it
// between reading the inputs and writing the end of the assembly file or the printf
// feature list.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

void whole_program();

struct cg_symbol;
// A function of the list that has no body and returns a pointer may return one anywhere in
// the memory space of its target type (program memory for a pointer to const, else RAM):
// its result records that space as a target.
void assume_bodiless_pointer_results(const std::vector<cg_symbol *> &objects);
// The pointer parameters of the functions that -B names (called from another module)
// take the memory-space symbol of their target type as a target, once each (a function
// pointer, "fpextern"); in a module without main, the function-pointer parameters of
// every function that other modules can name take "fpextern".
void give_outside_pointer_parameters_space();
// The objects holding function pointers that another module may write (every global of
// a module without main; in the main module, those that another module defines or
// names) take the pseudo function "fpextern" as a target.
void give_outside_function_pointers(const std::vector<cg_symbol *> &objects);
// Whether code of another module compiled on its own may enter the function: by its name
// or through its entry in the function table. Its callers there arrive with any bank.
bool entered_from_other_modules(const cg_symbol *f);

// The allocation loop: the iteration (given its number, from 1) runs while it reports a
// change in some placement that the code depends on. A program whose placements keep
// changing stops at the tenth iteration with "Looping around allocGlobals()" and exit
// status 1, its outputs discarded.
enum : uint32_t { ALLOC_ITERATION_LIMIT = 10, ALLOC_KEEP_WIDE_ITERATION = 6 };
void alloc_globals(const std::function<bool(uint32_t)> &iteration);

