// The conditional expression evaluator of #if, #elif and #assert: an operator-precedence
// evaluator over 32-bit values that carry a signed/unsigned mark, reading the rest of the
// directive line with macro expansion, with `defined` and `sizeof`.
#pragma once
#include <cstdint>
#include <string>

// Operator codes; the characters that begin an operator have these codes as their class.
enum if_op : int {
  OP_END = 0, OP_VAL, OP_ID, OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_MOD, OP_SHL, OP_SHR,
  OP_AND, OP_OR, OP_XOR, OP_EQ, OP_NE, OP_LT, OP_LE, OP_GE, OP_GT, OP_LAND, OP_LOR,
  OP_QUEST, OP_COLON, OP_COMMA, OP_PLUS, OP_NEG, OP_NOT, OP_LNOT, OP_LPAREN, OP_RPAREN,
  OP_NONE,
};

// Reads the expression to the end of the line (the newline is left to be read) and
// returns its value; non-zero is true. After an error the value is 1.
uint32_t eval_if_expression();

// -S<list>, -S*<list>, -SP<list>: the sizes of sizeof in #if. arg is the whole option.
void set_sizeof_table(const std::string &arg);
void reset_sizeof_table();
