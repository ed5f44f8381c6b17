/*
 * Builds the spelling table lextab and the attribute table dope from the one list in
 * operators.def, so both are indexed by op_code. find_operator searches the sorted run of
 * spellings. The compound_pairs table links each plain operator with its compound assignment in
 * both directions. The remaining functions classify or map a single operator.
 */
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
  // Binary search needs lextab[0] through lextab[OP_COMPL] in ascending strcmp order; an entry out
  // of that order would not be found.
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

namespace {

// Each operator that has a compound assignment, beside that assignment.
struct compound_pair {
  op_code plain;
  op_code compound;
};
const compound_pair compound_pairs[] = {
    {OP_MOD, OP_ASG_MOD}, {OP_AND, OP_ASG_AND}, {OP_MUL, OP_ASG_MUL}, {OP_ADD, OP_ASG_ADD}, {OP_SUB, OP_ASG_SUB},
    {OP_DIV, OP_ASG_DIV}, {OP_SHL, OP_ASG_SHL}, {OP_SHR, OP_ASG_SHR}, {OP_XOR, OP_ASG_XOR}, {OP_OR, OP_ASG_OR},
};

}  // namespace

op_code compound_form(op_code op) {
  for (const compound_pair &p : compound_pairs)
    if (p.plain == op) return p.compound;
  // An operator with no compound form maps to plain assignment.
  return OP_ASSIGN;
}

op_code plain_form(int32_t op) {
  for (const compound_pair &p : compound_pairs)
    if (p.compound == op) return p.plain;
  return OP_NONE;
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

// Of the three bits only the truth bit may be set, so a truth-valued operator that is also logical
// or a constant leaf is not relational.
bool is_relational(int32_t op) { return (dope[op] & (D_TRUTH | D_CONST_LEAF | D_LOGICAL)) == D_TRUTH; }

bool stores_to_left(int32_t op) {
  switch (op) {
    case OP_ASSIGN: case OP_ASSIGN2: case OP_ASG_MOD: case OP_ASG_AND: case OP_ASG_MUL: case OP_ASG_ADD:
    case OP_ASG_SUB: case OP_ASG_DIV: case OP_ASG_SHL: case OP_ASG_SHR: case OP_ASG_XOR: case OP_ASG_OR:
    case OP_POSTINC: case OP_POSTDEC: case OP_ROL_ASG: case OP_ROR_ASG:
      return true;
    default:
      return false;
  }
}
