// Trees as prefix text (for the tests, and for the code generator's trace of trees no rule fits), the way rules and initialisers write them: operator
// spellings, symbol names, constant values, "`" and a type name for type leaves; the
// argument vector of a node follows it in braces.
#pragma once
#include <string>

#include "nodes.h"

std::string tree_text(const cg_node *n);
std::string type_name_of(const cg_type *t);
