// Expression trees of the parser: typed nodes in prefix form, built by the expression
// parser and written by the intermediate-code writer. Nodes come from a free list.
#pragma once
#include <cstdint>

#include "types.h"

struct sym_entry;

struct expr_node {
  uint32_t op;           // operator-table row (tokens.h)
  sym_entry *sym;        // identifier leaves
  expr_node *left;       // first operand
  expr_node *right;      // second operand; the free-list link of a freed node
  int32_t value;         // integer constants, numbers, string-literal numbers
  char *text;            // floating constants: their source text (owned)
  type_desc type;        // plain void for an untyped number
};

expr_node *make_leaf(uint32_t op);
expr_node *make_int_leaf(int32_t value, uint32_t code);  // a typed integer constant
expr_node *make_number(int32_t value);                    // an untyped number
expr_node *make_type_node(const type_desc &type);
expr_node *make_node(uint32_t op, expr_node *left, expr_node *right);  // no checks
void free_tree(expr_node *tree);
expr_node *copy_tree(const expr_node *tree);

// The value of an integer constant expression.
bool const_value(const expr_node *tree, int32_t *value);

// A constant expression where the grammar asks for one: true and its value when the
// next tokens form one (an integer constant, optionally signed, until the expression
// parser takes over).
bool parse_const_value(int32_t *value);
