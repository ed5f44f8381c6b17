// The intermediate-code writer: the version line, every record, the prefix form of
// expression trees, type strings, symbol names, and the string-literal records with
// their temporary file. Nothing else in the parser writes intermediate code.
//
// The output has four sections: the version line, the declaration section (written
// straight to the output as declarations become needed), the body (written to the body
// temporary and copied after the parse) and the string section.
#pragma once
#include <cstdint>
#include <cstdio>

#include "types.h"

struct sym_entry;
struct expr_node;

enum { MAX_SWITCH_CASES = 511 };

struct switch_case {
  expr_node *value;
  int16_t label;
};

struct switch_table {
  expr_node *expr;
  uint16_t count;
  int16_t default_label;
  switch_case cases[MAX_SWITCH_CASES];
};

extern FILE *decl_stream;  // the output itself: the declaration section

void emit_header(FILE *out);
void emit_line_info(const char *file, int line);
int emit_last_line();  // the line of the last line record of the body (0 before any)
void emit_decl_line(FILE *out, sym_entry *sym);
void emit_var(sym_entry *sym, FILE *out = nullptr);
void emit_struct(sym_entry *tag, bool is_union, FILE *out = nullptr);
void emit_enum(sym_entry *tag, FILE *out = nullptr);
void emit_type_decls(const type_desc &t, FILE *out);
void emit_expr_decls(const expr_node *tree, FILE *out);
void emit_tree(const expr_node *tree, FILE *out);
void emit_tree_or_one(const expr_node *tree, FILE *out);
void emit_dimension(const type_desc &t, FILE *out);
void emit_type(const type_desc &t, FILE *out);
int param_count(const type_desc &t);
void emit_brace(bool open);
void emit_label(int label);
void emit_end_label(int label);
void emit_function_label(sym_entry *function);
void emit_function_start();
void emit_pragma(FILE *out, const char *format, ...) __attribute__((format(printf, 2, 3)));
void emit_asm_lines(const char *text);
void emit_expr_stmt(const expr_node *tree);
// The same, attributed to a given source line (the closing jumps of a loop carry the
// line of its keyword).
void emit_expr_stmt_at(const expr_node *tree, const char *file, int line);
void emit_value_line(const expr_node *tree);
void emit_switch_record(const switch_table *table);
void emit_global_label(const char *prefix, long number);
void emit_qualifier_letters(uint32_t bits, FILE *out);
void emit_symbol_name(const sym_entry *sym, FILE *out);

// String literals: saved while parsing, written at the end only when used.
void open_string_temp(const char *name);   // "wb"; message 141 and stop on failure
void save_string_literal(uint16_t number, uint16_t length, const uint8_t *bytes, uint32_t quals);
void mark_string_used(uint32_t number);
void write_string_section(FILE *out);      // after the body has been copied
void close_string_temp();                   // closes and removes it
const char *string_temp_name();

void emit_reset();  // forgets the line-record position and the string state (for tests)
