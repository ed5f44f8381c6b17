// The head of the assembly file: the title and page width lines, then the preamble (the
// family bits of cg_flags, the processor line, the bit-test macros and the register
// equates). Also the one way the reader writes assembly text, which printf-scan mode
// keeps out of the feature list that then stands in standard output.
#pragma once
#include <string>

void emit_asm_head();
void emit_preamble();
void asm_text(const std::string &text);
// Start-up: the run-time helper names become names in use; IEEE_DBL and IEEE_FLT make
// double and float 4 bytes (before the types are made).
void mark_runtime_helpers();
void apply_float_sizes();
