// The assembler lines of the intermediate code: a comment line joins the comment of the
// record being gathered (or goes straight to the assembly), any other line becomes a
// pass-through node, and the names it mentions count as referenced from outside C.
#pragma once
#include <string>

#include "nodes.h"

// One line of an assembler record: a comment line (null), or a "[;" node holding it.
extern bool gathering_record;       // a record is being gathered
extern std::string pending_comment; // comment lines waiting for the next node
extern bool source_comments_read;   // the input carried comment lines for its statements
cg_node *read_expr_line(const std::string &line);
bool referenced_from_asm(const std::string &name);
