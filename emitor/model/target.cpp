/*
 * Answers target questions for the tree and allocation code: whether a parameter travels in the
 * working register, which argument register a small symbol gets, whether the two sides of a binary
 * node share an object, and how heavy an operand is. arg_block_size stays 0 until it is set, and
 * while it is 0 choose_arg_reg gives 0 for every symbol. With pick_arg_register and reg_in_class
 * still null, no register is picked. operands_overlap and operand_weight only read the tree and
 * the dope table.
 */
#include "target.h"

#include <algorithm>
#include <vector>

#include "flags.h"
#include "nodes.h"
#include "settings.h"
#include "symbols.h"

int32_t arg_block_size = 0;
int32_t (*pick_arg_register)(int32_t reg_class, const bitset *used) = nullptr;
bool (*reg_in_class)(int32_t reg, int32_t reg_class) = nullptr;

int32_t param_in_wreg(const cg_symbol *param, int32_t index) {
  // Every parameter but the first, and any first parameter whose size is not exactly one byte,
  // answers 0.
  if (index != 0 || type_size(param->type) != 1) return 0;
  const cg_symbol *f = param->owner;
  // A parameter with no owning function gets 1 without the later checks.
  if (!f) return 1;
  // A run-time helper, which may be pulled in while calls are lowered, and every function
  // of a QEL12 chip that calls without the stack (the return slot goes through W) take
  // their parameters in memory whatever the mark says.
  if ((f->flags2 & S2_PARAMS_IN_MEMORY) || is_run_time_helper(f)) return 0;
  // Parsed as (family is QEL12 && chip flag value 2 set) ? 0 : 1, since && binds tighter than ?:.
  return chip_params.family == FAMILY_QEL12 && (chip_params.flags & 2) ? 0 : 1;
}

bool is_byte_symbol(const cg_symbol *s) { return type_size(s->type) == 1; }

int32_t choose_arg_reg(const cg_symbol *s, const bitset *used) {
  if (chip_params.family != FAMILY_QEL12 || arg_block_size == 0 || chip_params.banks <= 1) return 0;
  int64_t size = type_size(s->type);
  if (size < 1 || size > 4 || (type_qualifiers(s->type) & Q_CONST)) return 0;
  // A 3-byte symbol needs a block of at least 3 bytes and a 4-byte one at least 4; sizes 1 and 2
  // fit any non-empty block.
  if (size == 3 && arg_block_size < 3) return 0;
  if (size == 4 && arg_block_size <= 3) return 0;
  // Sizes 1 to 4 map to classes 27 to 30; a 2-byte symbol asks for class 28.
  const int32_t reg_class = 26 + static_cast<int32_t>(size);
  if (s->rare().fixed_reg && used && bitset_has(used, static_cast<uint32_t>(s->rare().fixed_reg)) && reg_in_class &&
      reg_in_class(s->rare().fixed_reg, 27))
    return s->rare().fixed_reg;
  // 0 is the answer for "no register".
  return pick_arg_register ? pick_arg_register(reg_class, used) : 0;
}

namespace {

enum { OVERLAP_LIMIT = 50 };

// The symbols of the ID leaves below n, at most OVERLAP_LIMIT of them.
void collect_ids(const cg_node *n, std::vector<const cg_symbol *> &out) {
  // Once out holds OVERLAP_LIMIT symbols, further subtrees add nothing, so each side's list stays
  // bounded.
  if (!n || out.size() >= OVERLAP_LIMIT) return;
  if (n->op == OP_ID) {
    out.push_back(n->sym);
    return;
  }
  if (arity(n->op) == 0) return;
  collect_ids(n->left, out);
  collect_ids(n->right, out);
}

}  // namespace

bool operands_overlap(const cg_node *n) {
  if (n->flags & NF_OVERLAP) return true;
  if ((n->flags & NF_INDEPENDENT) || arity(n->op) != D_BINARY) return false;
  std::vector<const cg_symbol *> left, right;
  collect_ids(n->left, left);
  collect_ids(n->right, right);
  // A side that reached the cap has an incomplete list and is treated as overlapping; otherwise
  // the answer is true only when one symbol pointer is on both sides.
  if (left.size() >= OVERLAP_LIMIT || right.size() >= OVERLAP_LIMIT) return true;
  for (const cg_symbol *s : left)
    if (std::find(right.begin(), right.end(), s) != right.end()) return true;
  return false;
}

// True for a conversion that keeps its operand's arithmetic class and is at least as wide, e.g. a
// signed 1-byte operand converted to signed 2 bytes.
static bool keeps_class_and_width(const cg_node *conversion) {
  const cg_node *x = conversion->left;
  return x && type_arith(conversion->type) == type_arith(x->type) && node_size(conversion) >= node_size(x);
}

int32_t operand_weight(const cg_node *n) {
  while (n && n->op == OP_CONV && keeps_class_and_width(n)) n = n->left;
  if (!n) return 0;
  // The checks run in this order, so the address of a named object weighs 12 before any constant
  // test sees it.
  if (n->op == OP_ADDR && n->left && n->left->op == OP_ID) return 12;
  if (dope[n->op] & D_CONST_LEAF) return 0;
  if (is_const_expr(n)) return 1;
  if (n->op == OP_DEREF && n->left && n->left->op == OP_ADD && n->left->left && n->left->left->op == OP_REG &&
      n->left->right && n->left->right->op == OP_CONST)
    return 2;
  return static_cast<int32_t>(dope[n->op] & D_WEIGHT);
}
