#include "heldcalls.h"

#include "build.h"
#include "matcher.h"
#include "nodes.h"
#include "reg.h"
#include "symbols.h"
#include "tree_util.h"
#include "types.h"

namespace {

bool fits(cg_node *statement) { return match_tree(statement, GOAL_STATEMENT, available_registers()) == MATCH_OK; }

bool is_helper_call(const cg_node *n) {
  return n && n->op == OP_CALL && n->left && n->left->op == OP_ID && n->left->sym &&
         n->left->sym->name.compare(0, 3, "___") == 0 && n->type && type_size(n->type) > 0;
}

bool is_leaf_value(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n && (n->op == OP_ID || n->op == OP_CONST || n->op == OP_FCONST);
}

// The first helper call below the statement (its operands first), but not the value of
// an assignment that the statement is: that call stands where it can stand.
cg_node **deep_call(cg_node *&n, const cg_node *statement) {
  if (!n) return nullptr;
  uint32_t k = arity(n->op);
  if (n->op != OP_CALLARGS) {
    if (k && n->left)
      if (cg_node **c = deep_call(n->left, statement)) return c;
    if (k == D_BINARY && n->right)
      if (cg_node **c = deep_call(n->right, statement)) return c;
  }
  bool value_of_statement = n == statement || (statement->op == OP_ASSIGN && statement->right == n);
  return is_helper_call(n) && !value_of_statement ? &n : nullptr;
}

// The argument stores of a call ("= <parameter> <value>"): their values that are more than
// a leaf go into temporaries, in front, in order.
bool hold_arguments(cg_node *call, statement_list &pre) {
  cg_node *block = call->right;
  if (!block || block->op != OP_CALLARGS) return false;
  bool held = false;
  for (cg_node *store : block->args) {
    if (!store || store->op != OP_ASSIGN || !store->right || is_leaf_value(store->right) || has_side_effects(store->right))
      continue;
    store->right = into_temporary(store->right, pre);
    held = true;
  }
  return held;
}

}  // namespace

void hold_calls_that_fit_no_rule(statement_list &list, size_t from) {
  if (!cur_function) return;
  // Every step takes a call or an argument out of a statement; the bound only guards
  // against a shape that would give the same statement back.
  int steps = 64;
  for (size_t i = from; i < list.size();) {
    if (steps <= 0 || fits(list[i])) {
      i++;
      continue;
    }
    steps--;
    statement_list pre;
    if (cg_node **slot = deep_call(list[i], list[i])) {
      *slot = into_temporary(*slot, pre);
    } else if (!(list[i]->op == OP_ASSIGN && is_helper_call(list[i]->right) && hold_arguments(list[i]->right, pre))) {
      i++;
      continue;
    }
    // The statements put in front are looked at next (a held call, its arguments), then
    // the statement again.
    list.insert(list.begin() + static_cast<long>(i), pre.begin(), pre.end());
  }
}
