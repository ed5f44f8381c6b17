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
void emit_data_sizes();
void emit_auto_space_report();
void emit_address_space_report();
// One function: its declarations, comment block, code and trailer.
void function_header(cg_symbol *function);
