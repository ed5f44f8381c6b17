// Autos of one function that share bytes of its frame: those whose lives never meet.
//
// Each function's statements are cut into blocks and the liveness of its scalar autos
// (blocks.h) worked out once the per-function pass has made its final statements. An auto
// is busy at a statement where its value may be read later, before or after it, or where
// the statement names it; two autos that are never busy at one statement may take the
// same bytes, since neither's value is wanted where the other's is stored. Only autos
// whose every use is a plain read or store of the whole object take part (no address
// taken, not volatile, named by no inline assembly): nothing reaches them behind the
// statements' back. A function whose control the blocks cannot follow shares nothing.
// Without optimisation only the temporaries that the rewrites make share bytes.
//
// The temporaries that hold structures (a call's result, an argument built for a call)
// are read and stored a byte at a time through their address, which the lives do not
// follow; such a one whose address is only read through where it is taken, and whose
// first statements store all of it, is needed only from its first statement to its last
// (control entering them only at the first): two whose statements never meet share bytes.
//
// The autos that share bytes form a group whose largest member takes the bytes in the
// frame; the others lie at its address.
#pragma once
#include <vector>

struct cg_symbol;

// Groups the autos of each function anew (call before the frames are laid out, once the
// statements are final).
void share_frame_bytes(const std::vector<cg_symbol *> &functions);
// The auto whose bytes an auto takes: itself when it shares none, or takes them for its
// group.
const cg_symbol *bytes_owner(const cg_symbol *a);
