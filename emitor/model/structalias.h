// Equal struct and union tags: a tag read with the same source tag name, the same kind
// and size, and member by member the same source names, bit-fields and types as one read
// before it is that earlier tag's alias, so that later look-ups of its name give the
// earlier tag (one type for the debugger and the program model, also across inputs).
#pragma once

struct cg_symbol;

// Enters a tag whose members and their names are read; gives it an alias when an equal
// tag was entered before. A tag that already has an alias prints "alias redefined: %s!".
void enter_struct_alias(cg_symbol *tag);
