// Dereferenced call results held in temporary pointers.
#include "callresults.h"

#include "build.h"
#include "pointers.h"
#include "regions.h"
#include "romtables.h"
#include "settings.h"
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

// A pointer that the code reads out of memory before it reads through it: one held in
// a structure member or an array element reached through another pointer ("s->next->val",
// "**pp"), or held in a constant table. A pointer at a fixed address in data memory (a
// member or element of a named object) is read where it lies, as a pointer variable is.
bool in_data_memory(const cg_symbol *s) {
  // a pointer in EEPROM is not read where it lies either
  if (s->region && s->region != region_null) return s->region->space == 1;
  return !in_program_memory(s);
}

bool loaded_pointer(const cg_node *a) {
  if (!a || a->op != OP_DEREF || !is_pointer_type(a->type)) return false;
  const cg_node *at = a->left;
  if (at && at->op == OP_ADD && at->right && at->right->op == OP_CONST) at = at->left;
  return !(at && at->op == OP_ADDR && at->left && at->left->op == OP_ID && at->left->sym &&
           in_data_memory(at->left->sym));
}

// A pointer object that lies outside data memory (a const pointer, which sits in program
// memory): the indirect rules take a pointer from where it lies in RAM.
bool pointer_object_off_data_memory(const cg_node *a) {
  return a && a->op == OP_ID && a->sym && !in_data_memory(a->sym);
}

// The address of a QEL14 table longer than a page (with a constant offset): its bytes
// are read through a pointer, since the jump that a read by name calls is in one page.
bool table_over_pages(const cg_node *a) {
  if (chip_params.family != FAMILY_QEL14 || !a) return false;
  if (a->op == OP_ADD && a->right && a->right->op == OP_CONST) a = a->left;
  return a && a->op == OP_ADDR && a->left && a->left->op == OP_ID && table_spans_pages(a->left->sym);
}

bool held_value(const cg_node *a) {
  return (is_call_node(a) || loaded_pointer(a) || pointer_object_off_data_memory(a) || table_over_pages(a)) &&
         is_pointer_type(a->type);
}

// The pointer expression of a dereference: the call (or loaded pointer) itself, or it plus
// an offset. Only a table's address where operands may go unevaluated: it has no effect
// that could move ahead of the statement.
cg_node **call_slot(cg_node *deref, bool tables_only) {
  cg_node *&a = deref->left;
  auto held = [tables_only](const cg_node *v) { return tables_only ? table_over_pages(v) && is_pointer_type(v->type) : held_value(v); };
  if (held(a)) return &a;
  if (a && a->op == OP_ADD && held(a->left)) return &a->left;
  return nullptr;
}

void hold(cg_node *n, statement_list &list, bool tables_only) {
  if (!n) return;
  for (cg_node *a : n->args) hold(a, list, tables_only);
  uint32_t k = arity(n->op);
  if (k && n->left) hold(n->left, list, tables_only);
  if (k == D_BINARY && n->right) hold(n->right, list, tables_only);
  if (n->op != OP_DEREF) return;
  cg_node **slot = call_slot(n, tables_only);
  if (!slot) return;
  cg_node *call = *slot;
  cg_symbol *t = new_temp_symbol(cur_function, call, false);
  // A member read through a pointer to a constant structure is itself constant; its
  // copy is an ordinary object in data memory.
  t->type = strip_qualifiers(t->type);
  // The temporary is sized by the targets, as pointer variables are; the call's value
  // keeps the width of the function's type, a pointer read out of memory the width of
  // its type (the bytes above a narrower pointer's are not its value).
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
  if (!cur_function || !tree) return tree;
  hold(tree, list, conditional_evaluation(tree));
  return tree;
}
