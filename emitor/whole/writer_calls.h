// What the whole-program stage calls of the assembly writer, until it has its header.
#pragma once
#include <cstdint>
struct cg_symbol;
void emit_function_entry(cg_symbol *function);
void emit_function_exit(cg_symbol *function);
void emit_global_decl(const cg_symbol *s);
void emit_space(uint32_t n);
