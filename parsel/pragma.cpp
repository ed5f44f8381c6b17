// The pragma handler's state. The pragmas themselves arrive with the statement and
// function-body work; until then a pragma text is accepted and changes nothing.
#include "pragma.h"

uint32_t string_qualifiers = 0;
bool two_byte_chars = false;
bool register_args = true;

void do_pragma(const char *) {}

void apply_pragma_attributes(sym_entry *) {}
