// What the whole-program stage writes after the allocation loop: the labels and space of
// every placed compiled-stack variable, the data-size line, the auto-space and
// address-space reports as assembly comments, and every function opened by a comment
// block that documents its frame.
#pragma once
#include <vector>

struct cg_symbol;

// Labels at their addresses in the compiled-stack psects; frames of functions that are
// never active together share their bytes.
void emit_placed_variables(std::vector<cg_symbol *> list);
// The frames below _main's that end where their caller's starts, chain by chain.
void emit_overlap_report();
// The STACK region's bounds, when a software stack is in use.
void emit_stack_symbols();
void emit_data_sizes();
// Every pointer with its size, largest target and targets.
void emit_pointer_report();
// _main's frame sizes.
void emit_main_report();
// Every function reached from the roots with its frame, references and callees, and the
// deepest call chain of main's tree and of the interrupt trees.
void emit_callgraph_report();
void emit_auto_space_report();
void emit_address_space_report();
// One function: its declarations, comment block, code and trailer.
void function_header(cg_symbol *function);

// The references of every object in the trees of the live functions, in the
// initialisers and in inline assembly: the Refs of the call-graph report, and what the
// unused-object report finds at 0. Counted once the trees are final; placement has used
// the counts it had before.
void count_object_references(const std::vector<cg_symbol *> &live);
// Message 1090 for every object of the storage lists, and every parameter and auto of a
// live function, that nothing references.
void report_unused_objects(const std::vector<cg_symbol *> &live);
// The HTML information page (--udf=): the variables of the debug-symbol file and the
// pointers with their targets, then one row of frames per function.
void emit_symbol_html();
void emit_function_info_html(const std::vector<cg_symbol *> &functions);
