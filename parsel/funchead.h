// The head of a function definition: its parameters are numbered, array parameters
// become pointers, each is defined and written, the list is checked against the
// prototype, and with -P or -p one line of C that declares the function goes to the
// prototype file.
#pragma once
#include <cstdio>

#include "types.h"

struct sym_entry;

// The steps above for the function being defined, with its parameter symbols chained
// through next in declaration order.
void begin_function_parameters(sym_entry *function, sym_entry *params);

// A type in C syntax, in two halves around the place of a declared name: the words before
// it ("signed int (*") and what follows it (")(signed char)").
void write_type_words(const type_desc &t, FILE *out);
void write_type_suffix(const type_desc &t, FILE *out);
void write_param_type(const type_desc &t, FILE *out);
void write_param_types(const param_list *list, FILE *out);
