// The operators of the code generator's trees: their numbers (op_code), their spellings
// (lextab) and their attribute words (dope), all made from the one list operators.def,
// and the few questions asked of an operator alone.
#pragma once
#include <cstdint>

enum op_code : int32_t {
#define OP(name, spelling, arity, bits) OP_##name,
#include "operators.def"
#undef OP
  OP_COUNT
};

// dope attribute bits
enum : uint32_t {
  D_WEIGHT = 0xF,        // weight for operand ordering: the arity bits and the two below
  D_WEIGHT_1 = 0x1,      // weight added to the arity bits
  D_WEIGHT_2 = 0x2,
  D_WEIGHT_3 = 0x3,
  D_ARITY = 0xC,         // D_LEAF, D_UNARY, D_BINARY, D_RECORD
  D_LEAF = 0x0,
  D_UNARY = 0x4,
  D_BINARY = 0x8,
  D_RECORD = 0xC,
  D_CONST_LEAF = 0x10,
  D_TRUTH = 0x20,
  D_COMMUTATIVE = 0x40,
  D_SHIFT = 0x80,
  D_SEQUENCE = 0x100,
  D_LOGICAL = 0x200,
  D_NARROW_SAME = 0x400,
  D_LOW_BITS = 0x800,
  D_ASSOCIATIVE = 0x2000,
  D_CONTROL = 0x4000,
  D_SIDE_EFFECT = 0x8000,
  D_HAS_COMPOUND = 0x10000
};

extern const char *const lextab[OP_COUNT];
extern const uint32_t dope[OP_COUNT];

// Operator number of a record name or operator spelling among the first 78 entries of
// lextab (the sorted spellings, then "RECIP"); -1 when none.
int32_t find_operator(const char *spelling);
op_code compound_form(op_code op);      // "+" -> "=+", ...; any other -> "="
op_code plain_form(int32_t op);         // "=+" -> "+", ...; any other -> OP_NONE
op_code invert_relation(op_code op);    // "<" <-> ">=", "<=" <-> ">", "==" <-> "!="
inline uint32_t arity(int32_t op) { return dope[op] & D_ARITY; }
bool is_relational(int32_t op);         // the six relational operators
bool stores_to_left(int32_t op);        // "=", the compound forms, ++, -- and the rotates in place
