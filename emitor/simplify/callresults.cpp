// Dereferenced call results held in temporary pointers.
#include "callresults.h"

#include "build.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "symbols.h"
#include "tree_util.h"

namespace {

// Operators whose operands are not all evaluated: a call under them cannot move ahead.
bool conditional_evaluation(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_LAND || n->op == OP_LOR || n->op == OP_COND) return true;
  for (const cg_node *a : n->args)
    if (conditional_evaluation(a)) return true;
  uint32_t k = arity(n->op);
  return (k && conditional_evaluation(n->left)) || (k == D_BINARY && conditional_evaluation(n->right));
}

// The pointer expression of a dereference: the call itself, or the call plus a constant.
cg_node **call_slot(cg_node *deref) {
  cg_node *&a = deref->left;
  if (is_call_node(a) && is_pointer_type(a->type)) return &a;
  if (a && a->op == OP_ADD && is_call_node(a->left) && is_pointer_type(a->left->type)) return &a->left;
  return nullptr;
}

void hold(cg_node *n, statement_list &list) {
  if (!n) return;
  for (cg_node *a : n->args) hold(a, list);
  uint32_t k = arity(n->op);
  if (k && n->left) hold(n->left, list);
  if (k == D_BINARY && n->right) hold(n->right, list);
  if (n->op != OP_DEREF) return;
  cg_node **slot = call_slot(n);
  if (!slot) return;
  cg_node *call = *slot;
  cg_symbol *t = new_temp_symbol(cur_function, call, false);
  // The temporary is sized by the targets, as pointer variables are; the call's value
  // keeps the width of the function's type.
  cg_type *base = strip_qualifiers(t->type);
  if (ptr_graph_complete && t->ptr && base && base->kind == TK_POINTER) {
    int32_t size = pointer_class(t->ptr);
    if (base->size != size) resize_pointer_symbol(t, size);
  }
  cg_node *store = make_binary(OP_ASSIGN, make_ident(t), convert_to_type(call, t->type));
  store->type = t->type;
  list.push_back(store);
  *slot = make_ident(t);
}

}  // namespace

cg_node *hold_dereferenced_calls(cg_node *tree, statement_list &list) {
  if (!cur_function || !tree || conditional_evaluation(tree)) return tree;
  hold(tree, list);
  return tree;
}
