// What the files of the expression module share and nothing else needs.
#pragma once
#include "expr.h"

expr_node *parse_postfix(expr_node *operand);
expr_node *parse_call(expr_node *function);     // after "(": the arguments and ")"
expr_node *make_member(expr_node *aggregate, const char *name);
void implicit_function(sym_entry *sym);         // an undeclared name that is called
expr_context expr_current_context();
