// Two compact descriptions of a type or symbol: the readable signature text of a whole
// type (for messages that show two conflicting declarations, and for type listings),
// and the 16-bit class word of a symbol that the "signat" directive carries so that the
// linker can check that callers and callee pass values alike.
#pragma once
#include <cstdint>

#include "symbols.h"

// Valid until the next call; at most 1023 characters, cut only between pieces.
const char *type_signature(const cg_type *t);

struct class_word {
  uint16_t bits;
  bool has_reg;
};
class_word symbol_class_bits(const cg_symbol *s);
