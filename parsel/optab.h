// The operator table: one row per operator code (tokens.h), shared by the lexer's
// punctuation tokens, the expression parser and the intermediate-code writer.
#pragma once
#include <cstdint>

enum op_flag : uint8_t {
  OF_LEAF = 0x01,
  OF_BINARY = 0x02,
  OF_BIT_TO_INT = 0x08,  // bit operands become int with a warning
  OF_RIGHT_INT = 0x20,   // the right operand is converted to int
  OF_CONST_QUIET = 0x40, // constant operands are converted without a warning
  OF_KEEP_BIT = 0x80,    // under -B, bit operands stay bit
};

struct op_row {
  const char *spelling;  // "" for rows that are never written
  uint8_t precedence;
  uint8_t flags;
  uint16_t operand_rule;
  uint8_t result_rule;
};

const op_row &op_info(uint32_t code);
inline bool op_is_leaf(uint32_t code) { return op_info(code).flags & OF_LEAF; }
inline bool op_is_binary(uint32_t code) { return op_info(code).flags & OF_BINARY; }
