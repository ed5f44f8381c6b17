#include "operators.h"

#include <cstring>

const char *const lextab[OP_COUNT] = {
#define OP(name, spelling, arity, bits) spelling,
#include "operators.def"
#undef OP
};

const uint32_t dope[OP_COUNT] = {
#define OP(name, spelling, arity, bits) (arity) | (bits),
#include "operators.def"
#undef OP
};

int32_t find_operator(const char *spelling) {
  int lo = 0, hi = OP_COMPL;  // the sorted spellings
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = strcmp(spelling, lextab[mid]);
    if (c == 0) return mid;
    if (c < 0) hi = mid - 1;
    else lo = mid + 1;
  }
  // "RECIP" follows the sorted run without belonging to its order.
  return strcmp(spelling, lextab[OP_RECIP]) == 0 ? OP_RECIP : -1;
}

op_code compound_form(op_code op) {
  switch (op) {
    case OP_MOD: return OP_ASG_MOD;
    case OP_AND: return OP_ASG_AND;
    case OP_MUL: return OP_ASG_MUL;
    case OP_ADD: return OP_ASG_ADD;
    case OP_SUB: return OP_ASG_SUB;
    case OP_DIV: return OP_ASG_DIV;
    case OP_SHL: return OP_ASG_SHL;
    case OP_SHR: return OP_ASG_SHR;
    case OP_XOR: return OP_ASG_XOR;
    case OP_OR: return OP_ASG_OR;
    default: return OP_ASSIGN;
  }
}

op_code invert_relation(op_code op) {
  switch (op) {
    case OP_LT: return OP_GE;
    case OP_GE: return OP_LT;
    case OP_LE: return OP_GT;
    case OP_GT: return OP_LE;
    case OP_EQ: return OP_NE;
    case OP_NE: return OP_EQ;
    default: return op;
  }
}

bool is_relational(int32_t op) { return (dope[op] & (D_TRUTH | D_CONST_LEAF | D_LOGICAL)) == D_TRUTH; }
