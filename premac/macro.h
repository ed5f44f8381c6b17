// The macro table, #define and macro expansion.
//
// Macros live in 64 chains selected by a key (the sum of the name's units plus its length).
// A replacement text is stored with its parameters, # and ## already turned into stream
// marks, so that an expansion is one copy into a new input stream; parameter marks in
// that stream push the argument texts when they are read, so every argument is rescanned
// with expansion at its place.
#pragma once
#include <cstdint>

#include "scanner.h"

enum {
  ARGS_OBJECT = -1,  // object-like
  ARGS_LINE = -2,    // __LINE__
  ARGS_FILE = -3,    // __FILE__
  MAX_PARAMS = 31,
};

struct macro_def {
  macro_def *next = nullptr;
  bool has_replacement = false;
  text16 replacement;
  uint32_t key = 0;
  int arg_count = ARGS_OBJECT;
  int active = 0;  // expansions of it being read: while not zero it is not expanded
  text16 name;
};

const int macro_chain_count = 64;
extern macro_def *macro_chains[macro_chain_count];
extern int expansion_depth;
// Back at the file: the expansions that follow start anew (depth and length).
void expansion_from_file();

// The record of a defined name (expandable or not), or null.
macro_def *macro_defined(const text16 &name);
// The record of the identifier just read when it may be expanded now.
macro_def *find_macro(const text16 &name);
// Enters a definition, replacing any earlier one of that name.
macro_def *enter_macro(const text16 &name, int arg_count, const text16 *replacement);
bool remove_macro(const text16 &name);
// Frees every record, the undefined and replaced ones too: no stream may point at one
// (drop_all_streams first).
void clear_macro_table();

void define_builtin_macros(int omitted);
// -D<name>[=<value>]: an object-like macro, replacing any definition without a message.
void define_option(const std::string &text);
void parse_define();  // #define: the rest of the line

// Expands one use of m, whose name was just read; false when it was not expanded (a
// function-like name without arguments, or the nesting limit).
bool expand_macro(macro_def *m);
// While c starts an identifier that names an expandable macro, expands it and reads on.
// Returns the first unit that was not expanded; when that unit starts an identifier, the
// identifier has been read into ident_buffer and *have_ident is set.
char16_t expand_identifier(char16_t c, bool *have_ident);
// The next unit is the paste mark: joins the token just read (left) with the next one
// and pushes the result back to be read again.
void paste_tokens(const text16 &left);
