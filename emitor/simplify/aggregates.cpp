// Copies of structures and unions as stores of their bytes.
#include "aggregates.h"

#include "simplify.h"
#include "symbols.h"
#include "tree_util.h"

namespace {

// An address that may be named once per byte: an object's own address, a pointer
// variable, either plus a constant.
bool stable_address(const cg_node *a) {
  if (!a) return false;
  switch (a->op) {
    case OP_ADDR: return a->left && a->left->op == OP_ID;
    case OP_ID: return !has_side_effects(a);
    case OP_ADD: return is_int_const(a->right) && stable_address(a->left);
    default: return false;
  }
}

// The address of an aggregate operand (consumed); null when it has none.
cg_node *address_of(cg_node *x) {
  if (x->op == OP_DEREF) return take_left(x);
  if (x->op == OP_ID) return make_binary(OP_ADDR, x);
  return nullptr;
}

bool has_address(const cg_node *x) { return x && (x->op == OP_DEREF || x->op == OP_ID); }

// An address computed once. An object's address plus a computed offset keeps the object
// and holds the offset (an integer, so the pointer targets stay those of the object);
// other addresses are held in a pointer.
cg_node *held_address(cg_node *a, std::vector<cg_node *> &pre) {
  if (stable_address(a) || !cur_function) return a;
  if (a->op == OP_ADD && stable_address(a->left) && !is_pointer_type(a->right->type)) {
    if (a->right->op != OP_ID || has_side_effects(a->right)) a->right = into_temporary(a->right, pre);
    return a;
  }
  return into_temporary(a, pre);
}

cg_node *byte_at(const cg_node *address, int64_t offset) {
  cg_node *a = copy_tree(address);
  if (offset) a = make_binary(OP_ADD, a, typed_const(offset, type_offset));
  cg_node *unit = make_binary(OP_DEREF, a);
  unit->type = type_uchar;
  unit->ptr = nullptr;
  unit->level = 0;
  return unit;
}

// The byte stores of "to = from" for two addresses (both consumed).
void byte_stores(cg_node *to, cg_node *from, int64_t size, std::vector<cg_node *> &out, std::vector<cg_node *> &pre) {
  to = held_address(to, pre);
  from = held_address(from, pre);
  for (int64_t i = 0; i < size; i++) {
    cg_node *store = make_binary(OP_ASSIGN, byte_at(to, i), byte_at(from, i));
    store->type = type_uchar;
    out.push_back(store);
  }
  free_tree(to);
  free_tree(from);
}

// The object a call's aggregate result lies in: the callee's parameter area.
cg_node *call_result_object(const cg_node *call, cg_type *t) {
  if (!call->callee) return nullptr;
  cg_symbol *area = func_param_symbol(call->callee);
  if (!area) return nullptr;
  cg_node *id = make_ident(area);
  id->type = t;
  return id;
}

}  // namespace

bool is_aggregate_copy(const cg_node *n) {
  return n && n->op == OP_ASSIGN && n->left && n->right && is_struct_node(n->left) && type_size(n->left->type) > 0;
}

bool split_aggregate_copy(cg_node *n, statement_list &list) {
  cg_node *value = n->right;
  bool call = is_call_node(value);
  if (!has_address(n->left) || (!call && !has_address(value))) return false;
  cg_type *t = n->left->type;
  int64_t size = type_size(t);
  cg_node *source = nullptr;
  if (call) {
    source = call_result_object(value, t);
    if (!source) return false;
  }
  cg_node *dest = n->left;
  n->left = n->right = nullptr;
  std::string comment = std::move(n->comment);
  free_node(n);
  if (call) split_statement(value, list);
  else source = value;
  std::vector<cg_node *> pre, stores;
  byte_stores(address_of(dest), address_of(source), size, stores, pre);
  size_t first = list.size();
  for (cg_node *s : pre) split_statement(s, list);
  for (cg_node *s : stores) split_statement(s, list);
  if (!comment.empty() && list.size() > first) list[first]->comment = comment + list[first]->comment;
  return true;
}

void expand_aggregate_stores(std::vector<cg_node *> &stores, std::vector<cg_node *> &pre) {
  std::vector<cg_node *> out;
  for (cg_node *s : stores) {
    bool call = is_aggregate_copy(s) && is_call_node(s->right) && cur_function;
    if (!is_aggregate_copy(s) || !has_address(s->left) || (!call && !has_address(s->right))) {
      out.push_back(s);
      continue;
    }
    int64_t size = type_size(s->left->type);
    cg_node *to = s->left, *from = s->right;
    s->left = s->right = nullptr;
    free_node(s);
    // A call's result is taken into a temporary in front of the stores: the callee's
    // area, where the result lies, may share its place with the area being filled.
    if (call) from = into_temporary(from, pre);
    byte_stores(address_of(to), address_of(from), size, out, pre);
  }
  stores = std::move(out);
}
