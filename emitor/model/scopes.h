// The blocks of the program's functions as the reader meets them, and the block in which
// each auto was declared. C ends an auto's life where its block ends: two autos declared
// in blocks neither of which lies within the other are never alive at once, whatever
// their type and whether or not their address is taken, and so may take the same bytes.
#pragma once

struct cg_symbol;

// A block opens or closes in the input (each input file is a block of its own).
void enter_scope();
void leave_scope();
// An auto declared now lies in the innermost open block.
void note_auto_scope(const cg_symbol *auto_object);
// Whether the blocks of two autos are known and neither lies within the other (an auto
// that the reader did not declare, such as a rewrite's temporary or an interrupt level's
// copy, has no block known).
bool scopes_apart(const cg_symbol *a, const cg_symbol *b);
