/*
 * Evaluates code-generator expression trees and short statement lists against a map of variable
 * values, fitting each result to a type's width and signedness. eval_wrap does all the fitting:
 * compute, rotate and write_var apply it, and eval_tree dispatches on each node's operator,
 * evaluating left before right. run_statements maps label numbers to list positions first, then
 * steps a counter through the list. Failures set flags in eval_state instead of stopping; once
 * undefined is set, every later eval_tree call returns 0.
 */
#include "tree_eval.h"

// Pointers come out unsigned: 4 bytes or more keep the low 32 bits, so a 2-byte pointer holding
// 0x12345 gives 0x2345. Other types are masked to 8*size bits and sign-extended when signed: a
// signed 2-byte 40000 becomes 40000 - 65536 = -25536.
int64_t eval_wrap(int64_t v, const cg_type *t) {
  if (is_pointer_type(t)) {
    int64_t size = type_size(t);
    return size >= 4 ? static_cast<int64_t>(static_cast<uint32_t>(v))
                     : static_cast<int64_t>(static_cast<uint64_t>(v) & ((uint64_t{1} << (8 * size)) - 1));
  }
  int64_t size = type_size(t);
  arith_class c = type_arith(t);
  if (c == AC_BIT) return v & 1;
  // A size of 0 or above 4 is fitted as 4 bytes, so such values wrap at 32 bits.
  if (size <= 0 || size > 4) size = 4;
  int bits = static_cast<int>(8 * size);
  uint64_t low = static_cast<uint64_t>(v) & ((uint64_t{1} << bits) - 1);
  if (c == AC_SIGNED && low >= (uint64_t{1} << (bits - 1))) return static_cast<int64_t>(low) - (int64_t{1} << bits);
  return static_cast<int64_t>(low);
}

namespace {

int width_bits(const cg_type *t) {
  if (type_arith(t) == AC_BIT) return 1;
  int64_t size = type_size(t);
  return static_cast<int>(8 * (size <= 0 || size > 4 ? 4 : size));
}

// Each operand is wrapped to t before it is combined, and the result is wrapped again. A zero
// divisor sets divided_by_zero and gives 0 without making the state undefined.
int64_t compute(int32_t op, int64_t a, int64_t b, const cg_type *t, eval_state &s) {
  a = eval_wrap(a, t);
  switch (op) {
    case OP_ADD: return eval_wrap(a + eval_wrap(b, t), t);
    case OP_SUB: return eval_wrap(a - eval_wrap(b, t), t);
    case OP_MUL: return eval_wrap(static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(eval_wrap(b, t))), t);
    case OP_DIV:
    case OP_MOD: {
      b = eval_wrap(b, t);
      if (b == 0) {
        s.divided_by_zero = true;
        return 0;
      }
      return eval_wrap(op == OP_DIV ? a / b : a % b, t);
    }
    case OP_AND: return eval_wrap(a & eval_wrap(b, t), t);
    case OP_OR: return eval_wrap(a | eval_wrap(b, t), t);
    case OP_XOR: return eval_wrap(a ^ eval_wrap(b, t), t);
    case OP_SHL:
    case OP_SHR: {
      // The count itself is not wrapped, and any count from 0 to 63 runs: 1 << 20 at 2 bytes is
      // wrapped to 0.
      if (b < 0 || b > 63) {
        s.undefined = true;
        return 0;
      }
      if (op == OP_SHL) return eval_wrap(static_cast<int64_t>(static_cast<uint64_t>(a) << b), t);
      return eval_wrap(a >> b, t);  // a holds the value: arithmetic for signed, zero-filled for the rest
    }
    default:
      s.undefined = true;
      return 0;
  }
}

// Bits shifted out at one end come back at the other: 0x8001 rotated left by 1 at 2 bytes gives
// (0x10002 | 0x1) & 0xFFFF = 0x0003.
int64_t rotate(int64_t v, int64_t count, const cg_type *t, bool left) {
  int bits = width_bits(t);
  uint64_t mask = (uint64_t{1} << bits) - 1;
  uint64_t u = static_cast<uint64_t>(v) & mask;
  count %= bits;
  if (count == 0) return eval_wrap(static_cast<int64_t>(u), t);
  uint64_t r = left ? ((u << count) | (u >> (bits - count))) : ((u >> count) | (u << (bits - count)));
  return eval_wrap(static_cast<int64_t>(r & mask), t);
}

int64_t read_var(const cg_node *id, eval_state &s) {
  auto it = s.vars.find(id->sym);
  return it == s.vars.end() ? 0 : it->second;
}

// The value is fitted to the symbol's own type, which may differ from the node's type.
void write_var(const cg_node *id, int64_t v, eval_state &s) {
  if (!id || id->op != OP_ID) {
    s.undefined = true;
    return;
  }
  s.vars[id->sym] = eval_wrap(v, id->sym->type);
}

bool compare(int32_t op, int64_t a, int64_t b) {
  switch (op) {
    case OP_LT: return a < b;
    case OP_LE: return a <= b;
    case OP_GT: return a > b;
    case OP_GE: return a >= b;
    case OP_EQ: return a == b;
    default: return a != b;
  }
}

}  // namespace

int64_t eval_tree(const cg_node *n, eval_state &s) {
  if (!n || s.undefined) {
    s.undefined = true;
    return 0;
  }
  const cg_type *t = n->type;
  switch (n->op) {
    case OP_CONST:
      // Any pointer constant, and any unsigned constant of 4 bytes or more, keeps its low 32 bits,
      // so -1 held as unsigned long gives 4294967295. Other constants are returned unfitted.
      if (is_pointer_type(t) || (type_size(t) >= 4 && type_arith(t) == AC_UNSIGNED)) return static_cast<uint32_t>(n->value);
      return n->value;
    case OP_ID: return eval_wrap(read_var(n, s), t);
    case OP_CONV: return eval_wrap(eval_tree(n->left, s), t);
    case OP_NEG: return eval_wrap(-eval_tree(n->left, s), t);
    case OP_COMPL: return eval_wrap(~eval_tree(n->left, s), t);
    case OP_NOT: return eval_tree(n->left, s) == 0;
    case OP_UPLUS: return eval_tree(n->left, s);
    case OP_LT: case OP_LE: case OP_GT: case OP_GE: case OP_EQ: case OP_NE: {
      int64_t a = eval_tree(n->left, s);
      int64_t b = eval_tree(n->right, s);
      return compare(n->op, a, b);
    }
    // The right side runs only when the left side does not decide the result, so its effects reach
    // the state only when C would run them.
    case OP_LAND: return eval_tree(n->left, s) != 0 && eval_tree(n->right, s) != 0;
    case OP_LOR: return eval_tree(n->left, s) != 0 || eval_tree(n->right, s) != 0;
    case OP_COND: {
      if (!n->right || n->right->op != OP_COLON) break;
      bool c = eval_tree(n->left, s) != 0;
      return eval_wrap(eval_tree(c ? n->right->left : n->right->right, s), t);
    }
    case OP_SEQ: case OP_COMMA:
      eval_tree(n->left, s);
      return eval_tree(n->right, s);
    case OP_ASSIGN: {
      int64_t v = eval_tree(n->right, s);
      write_var(n->left, eval_wrap(v, n->left->type), s);
      return eval_wrap(v, n->left->type);
    }
    case OP_POSTINC: case OP_POSTDEC: {
      int64_t old = eval_tree(n->left, s);
      int64_t by = eval_tree(n->right, s);
      write_var(n->left, eval_wrap(n->op == OP_POSTINC ? old + by : old - by, n->left->type), s);
      return old;
    }
    case OP_ROL_ASG: case OP_ROR_ASG: {
      int64_t v = rotate(eval_tree(n->left, s), eval_tree(n->right, s), n->left->type, n->op == OP_ROL_ASG);
      write_var(n->left, v, s);
      return v;
    }
    default:
      break;
  }
  // plain_form gives a compound assignment's plain operator, or zero for any other operator. The
  // result is computed at the left operand's type, not the node's type.
  if (int32_t op = plain_form(n->op)) {
    const cg_type *dt = n->left->type;
    int64_t old = eval_tree(n->left, s);
    int64_t v = compute(op, old, eval_tree(n->right, s), dt, s);
    write_var(n->left, v, s);
    return v;
  }
  switch (n->op) {
    case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV: case OP_MOD: case OP_AND: case OP_OR: case OP_XOR:
    case OP_SHL: case OP_SHR: {
      int64_t a = eval_tree(n->left, s);
      int64_t b = eval_tree(n->right, s);
      return compute(n->op, a, b, t, s);
    }
    default:
      s.undefined = true;  // an operator the evaluator does not know
      return 0;
  }
}

bool run_statements(const std::vector<cg_node *> &list, eval_state &s) {
  // For a repeated label number, the later position wins.
  std::map<int64_t, size_t> labels;
  for (size_t i = 0; i < list.size(); i++)
    if (list[i]->op == OP_LABEL && list[i]->left && list[i]->left->op == OP_CONST) labels[list[i]->left->value] = i;
  size_t pc = 0;
  for (int steps = 0; pc < list.size(); steps++) {
    if (steps > 100000 || s.undefined) return false;
    const cg_node *n = list[pc];
    int64_t target = -1;
    if (n->op == OP_LABEL) {
      pc++;
      continue;
    }
    // A conditional jump jumps only when its condition is nonzero. A target of -1 means going on
    // to the next statement.
    if (n->op == OP_JUMP) target = n->left->value;
    else if (n->op == OP_JUMP_IF && eval_tree(n->left, s) != 0) target = n->right->value;
    else if (n->op != OP_JUMP_IF) eval_tree(n, s);
    if (target < 0) {
      pc++;
      continue;
    }
    auto it = labels.find(target);
    if (it == labels.end()) return false;
    pc = it->second;
  }
  // A division by zero does not make the run fail.
  return !s.undefined;
}
