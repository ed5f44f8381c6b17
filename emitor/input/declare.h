// Entering a declaration of the intermediate code into the symbol table, once the reader
// has parsed its record into a fresh symbol: the symbol takes over a placeholder that an
// expression or an assembler line made for the name, completes an earlier declaration of
// the name at that depth, or is entered as new (named, listed with its function). A
// function declaration that defines it becomes the current function.
#pragma once
#include <cstdint>
#include <string>

#include "symbols.h"

// The symbol table's look-up by name as read at one block depth; null when absent.
cg_symbol *find_at_depth(const std::string &key, int32_t depth);

// What the reader knows of the function about to be defined.
struct function_context {
  uint16_t level_mask;            // interrupt-level mask of the pragmas read so far
  const std::string &text_psect;  // psect of the "text" psect pragma, or empty
};

// A parsed variable or function record: s is fresh, not yet in the table.
struct var_decl {
  cg_symbol *s = nullptr;
  int32_t depth = 0;       // block depth it is declared at
  bool function = false;   // a function (not a pointer to one)
  bool defining = false;   // a definition, not only a declaration
};

// Enters a type name's record. A member's type string may name a type that the parser
// made up (F<n>) before its record comes: the record takes over the placeholder that the
// name then got. The symbol that now stands for the name.
cg_symbol *enter_type_name(cg_symbol *s);

// Enters the declaration; the symbol that now stands for the name.
cg_symbol *enter_declaration(const var_decl &d, const function_context &context);
