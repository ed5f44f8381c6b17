// Dereferenced call results held in temporary pointers.
#include "callresults.h"

#include <utility>
#include <vector>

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

// The pointer expression of a dereference: the call (or loaded pointer) itself, or it
// moved by offsets, one sum over another ("(*pp)[k].m" with m past the element's first
// byte: the member's constant over the computed index, which no rule reads through a
// pointer read out of memory). Only a table's address where operands may go
// unevaluated: it has no effect that could move ahead of the statement.
cg_node **call_slot(cg_node *deref, bool tables_only) {
  auto held = [tables_only](const cg_node *v) { return tables_only ? table_over_pages(v) && is_pointer_type(v->type) : held_value(v); };
  cg_node **slot = &deref->left;
  if (held(*slot)) return slot;
  while (*slot && (*slot)->op == OP_ADD && is_pointer_type((*slot)->type) && (*slot)->left) {
    slot = &(*slot)->left;
    if (held(*slot)) return slot;
  }
  return nullptr;
}

// A node's pointer record: the record of the pointer its value was read through, and how
// many reads lie between. The code rules take that record's classes for those of the
// pointer a node reads through, so a pointer read out of memory and held in a temporary
// is read through the temporary's record from then on: "**pp" with pp pointing into
// program memory kept pp's record, read a data pointer as if it lay there, and no rule
// fit a read of that width.
struct record {
  pointer_info *ptr;
  int32_t level;
};

record record_of(const cg_node *n) { return {n->ptr, n->level}; }

// A dereference, or a pointer moved or converted, that took its record from the operand
// (before the operand changed) takes the operand's new one.
void follow_operand(cg_node *n, const cg_node *operand, record before) {
  if (operand->ptr == before.ptr && operand->level == before.level) return;
  int32_t step = n->op == OP_DEREF ? 1 : 0;
  bool derived = n->op == OP_DEREF || (is_pointer_type(n->type) && (n->op == OP_CONV || n->op == OP_ADD || n->op == OP_SUB));
  if (!derived || n->ptr != before.ptr || n->level != before.level + step) return;
  n->ptr = operand->ptr;
  n->level = operand->level + step;
}

void hold(cg_node *n, statement_list &list, bool tables_only);

void hold_operand(cg_node *n, cg_node *operand, statement_list &list, bool tables_only) {
  record before = record_of(operand);
  hold(operand, list, tables_only);
  follow_operand(n, operand, before);
}

void hold(cg_node *n, statement_list &list, bool tables_only) {
  if (!n) return;
  for (cg_node *a : n->args) hold(a, list, tables_only);
  uint32_t k = arity(n->op);
  if (k && n->left) hold_operand(n, n->left, list, tables_only);
  if (k == D_BINARY && n->right) hold_operand(n, n->right, list, tables_only);
  if (n->op != OP_DEREF) return;
  cg_node **slot = call_slot(n, tables_only);
  if (!slot) return;
  cg_node *call = *slot;
  // the sums between the dereference and the held value, outermost first, with the
  // records they had, which they give up for the temporary's as they follow it
  std::vector<std::pair<cg_node *, record>> moves{{n, record_of(n)}};
  for (cg_node *a = n->left; a != call; a = a->left) moves.push_back({a, record_of(a)});
  moves.push_back({call, record_of(call)});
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
  moves.back().first = *slot;
  for (size_t i = moves.size() - 1; i > 0; i--) follow_operand(moves[i - 1].first, moves[i].first, moves[i].second);
}

}  // namespace

cg_node *hold_dereferenced_calls(cg_node *tree, statement_list &list) {
  if (!cur_function || !tree) return tree;
  hold(tree, list, conditional_evaluation(tree));
  return tree;
}
