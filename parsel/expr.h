// Expressions: the parser of C expressions, typed trees in prefix form with the C
// conversions (promotion, the usual arithmetic conversions, decay, pointer scaling,
// assignment conversion), constant evaluation, and the checks of every operator. The
// trees go to the intermediate-code writer. Nodes come from a free list.
#pragma once
#include <cstdint>
#include <cstdio>

#include "types.h"

struct sym_entry;

struct expr_node {
  uint32_t op;           // operator-table row (tokens.h)
  sym_entry *sym;        // identifier leaves
  expr_node *left;       // first operand
  expr_node *right;      // second operand; the free-list link of a freed node
  int32_t value;         // integer constants, numbers, string-literal numbers
  char *text;            // floating constants: their source text; string literals: their
                         // bytes up to the first zero (owned)
  type_desc type;        // plain void for an untyped number; never owns its aux parts
  uint32_t height;       // levels of the tree below and with this node, as built
};

// The tallest tree the parser builds: every later walk of a tree recurses, and a chain
// of operators without parentheses ("1+1+...") is as tall as it is long.
enum { MAX_TREE_HEIGHT = 2000 };

// Where an expression stands: initialisers, constant expressions, address constants
// and call arguments are told apart.
enum expr_context { EC_PLAIN, EC_CONST, EC_INIT, EC_ADDRESS, EC_ARGUMENT };

expr_node *make_leaf(uint32_t op);
expr_node *make_int_leaf(int32_t value, uint32_t code);  // a typed integer constant
expr_node *make_number(int32_t value);                    // an untyped number
expr_node *make_type_node(const type_desc &type);
expr_node *make_node(uint32_t op, expr_node *left, expr_node *right);  // no checks
expr_node *make_ident(sym_entry *sym);                    // an identifier leaf
void free_tree(expr_node *tree);
expr_node *copy_tree(const expr_node *tree);

// ---- parsing ----
void expr_init();                          // the state of the module (literal numbers)
expr_node *parse_expr();                   // a full expression (with the comma operator)
expr_node *parse_assign_expr();            // an assignment expression (no comma)
expr_node *parse_expr_in(expr_context context);
// A full expression whose first token, an identifier, was already read.
expr_node *parse_expr_after(sym_entry *identifier);
// An expression that binds tighter than the given precedence (the address of an
// absolute object stops before "^").
expr_node *parse_expr_above(int precedence);
// A conditional expression (no assignment, no comma) read as a constant expression, as
// an array dimension is.
expr_node *parse_const_cond();
// An expression that must be constant; in the initialiser context an arithmetic value is
// converted to the target type (messages 188, 189).
expr_node *parse_const_expr(expr_context context, const type_desc *target);
// An initial value: a constant read as parse_const_expr(EC_INIT, target) reads it; where
// computed is given, a value that is not constant is returned as it is with *computed set
// (an automatic object's element, assigned at run time).
expr_node *parse_init_value(const type_desc &target, bool *computed);
// A constant integer expression where the grammar asks for one (dimensions, enum values,
// bit-field widths, addresses): true and its value; false after the message given.
bool parse_int_constant(int32_t *value, int message_number);

// ---- building ----
expr_node *make_tree(uint32_t op, expr_node *left, expr_node *right);
expr_node *make_conversion(expr_node *tree, const type_desc &type);
expr_node *convert_to_code(expr_node *tree, uint32_t code, bool quiet);
expr_node *assign_conversion(expr_node *tree, const type_desc &target, bool check = true);
// The value converted to the type of an object it initialises (through "@").
expr_node *convert_for_init(expr_node *value, const type_desc &target);
// An assignment of the value to the object; initialising skips the read-only check.
expr_node *make_assignment(expr_node *object, expr_node *value, bool initialising);
// The element of an array (or of what a pointer points to) at an index.
expr_node *make_index(expr_node *array, expr_node *index, bool address_taken);
// A member of a structure or union, by its record in the tag's member list.
expr_node *make_member_of(expr_node *aggregate, sym_entry *member);
expr_node *make_condition(expr_node *tree);
// A return of the value, converted to the function's result type.
expr_node *make_return(expr_node *value, const type_desc &result);
expr_node *size_expr(const expr_node *pointer, bool keep_unsigned);
expr_node *decay(expr_node *tree);
uint32_t integer_promotion(uint32_t code);
uint32_t usual_conversions(uint32_t a, uint32_t b);
type_desc size_type();
type_desc pointer_type(const type_desc &t);  // a pointer to t
bool is_lvalue(const expr_node *tree);
// A comparison or logical operator (and what joins only those): a bit for the code
// generator, C's int 0 or 1 for sizeof and for "~".
bool is_truth_value(const expr_node *tree);

// The expression in C notation (the dimensions of prototypes).
void expr_to_text(const expr_node *tree, FILE *out);

// ---- constants ----
// A constant's value as the integer type holds it: cut to its size, extended by its sign.
int32_t fit_constant(int32_t value, const type_desc &type);
// The value of an integer constant expression.
bool const_value(const expr_node *tree, int32_t *value);
// A constant division in the tree that divides by zero (1508) or overflows (1393): the
// message number, else 0.
int const_division_fault(const expr_node *tree);
// Reports why a tree is not the constant it must be: its faulty division, else the
// given message (none for 0).
void report_not_constant(const expr_node *tree, int number);
// Constant in the sense of a static initialiser: arithmetic constants and addresses of
// objects with static storage.
bool is_constant_tree(const expr_node *tree);
