// Copies of structures and unions as stores of their bytes.
#include "aggregates.h"

#include "progmodel.h"
#include "regions.h"
#include "settings.h"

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
// The bytes of the object that a stable address lies in (0 when it is not an object's
// own address).
int64_t object_bytes(const cg_node *a) {
  if (a->op == OP_ADD) return object_bytes(a->left);
  if (a->op == OP_ADDR && a->left && a->left->op == OP_ID) return type_size(a->left->type);
  return 0;
}

cg_node *held_address(cg_node *a, std::vector<cg_node *> &pre) {
  if (stable_address(a) || !cur_function) return a;
  if (a->op == OP_ADD && stable_address(a->left) && !is_pointer_type(a->right->type)) {
    // QEL12: an offset within an object of at most 256 bytes is held in a byte (every
    // valid offset is below 256, and the byte added to the address is zero-extended),
    // computed in byte arithmetic rather than through the 16-bit helpers
    int64_t bytes = object_bytes(a->left);
    cg_type *offset = a->right->type;
    if (chip_params.family == FAMILY_QEL12 && bytes > 0 && bytes <= 256 && type_size(offset) > 1) {
      a->right = convert_folded(into_temporary(convert_folded(a->right, type_uchar), pre), offset);
      return a;
    }
    if (a->right->op != OP_ID || has_side_effects(a->right)) a->right = into_temporary(a->right, pre);
    return a;
  }
  return into_temporary(a, pre);
}

// The byte that address a (consumed) points to.
cg_node *byte_through(cg_node *a) {
  cg_node *unit = make_binary(OP_DEREF, a);
  unit->type = type_uchar;
  unit->ptr = nullptr;
  unit->level = 0;
  return unit;
}

// The byte at address + offset.
cg_node *byte_at(const cg_node *address, int64_t offset) {
  cg_node *a = copy_tree(address);
  if (offset) a = make_binary(OP_ADD, a, typed_const(offset, type_offset));
  return byte_through(a);
}

// The byte stores of "to = from" for two addresses (both consumed).
// A null from stores zeros.
void byte_stores(cg_node *to, cg_node *from, int64_t size, std::vector<cg_node *> &out, std::vector<cg_node *> &pre) {
  to = held_address(to, pre);
  if (from) from = held_address(from, pre);
  for (int64_t i = 0; i < size; i++) {
    cg_node *store = make_binary(OP_ASSIGN, byte_at(to, i), from ? byte_at(from, i) : typed_const(0, type_uchar));
    store->type = type_uchar;
    out.push_back(store);
  }
  free_tree(to);
  free_tree(from);
}

// QEL12 has no literal add and one FSR for both sides: each byte of an unrolled copy
// through a computed address computes both addresses afresh (a dozen words or more), so
// such a copy of more bytes than the first bound runs as a loop over a byte counter
// instead (some thirty words). Between two objects named directly a byte takes two to
// four words (with its bank selections): a loop only past the second bound.
constexpr int64_t QEL12_LOOP_BYTES = 2, QEL12_DIRECT_LOOP_BYTES = 8;

bool direct_address(const cg_node *a) {
  if (a->op == OP_ADD) return is_int_const(a->right) && direct_address(a->left);
  return a->op == OP_ADDR && a->left && a->left->op == OP_ID;
}

// On the 14-bit families a byte read from program memory takes five or six words (the
// table's address loaded for the call or into FSR0), beside the store: a copy of more
// bytes than this from a constant runs as the loop, of some twenty words.
constexpr int64_t QEL14_TABLE_LOOP_BYTES = 4;

bool from_program_memory(const cg_node *a) {
  if (a->op == OP_ADD) return is_int_const(a->right) && from_program_memory(a->left);
  return a->op == OP_ADDR && a->left && a->left->op == OP_ID && in_program_memory(a->left->sym);
}

// A constant whose value is all zeros: its copy clears the bytes, a word each, and reads
// nothing (past this many bytes in a loop).
constexpr int64_t CLEAR_LOOP_BYTES = 8;

bool zero_constant(const cg_node *a) {
  return a->op == OP_ADDR && a->left && a->left->op == OP_ID && in_program_memory(a->left->sym) &&
         has_only_zero_values(a->left->sym);
}

bool copies_in_loop(const cg_node *to, const cg_node *from, int64_t size) {
  // the counter is a byte
  if (!cur_function || size > 255) return false;
  if (chip_params.family != FAMILY_QEL12) return size > QEL14_TABLE_LOOP_BYTES && from_program_memory(from);
  return size > (direct_address(to) && direct_address(from) ? QEL12_DIRECT_LOOP_BYTES : QEL12_LOOP_BYTES);
}

cg_node *label_number(uint32_t label) {
  cg_node *c = make_const(static_cast<int32_t>(label));
  c->type = type_long;
  return c;
}

// The byte at address + counter.
cg_node *byte_at_counter(const cg_node *address, const cg_node *counter) {
  cg_node *a = make_binary(OP_ADD, copy_tree(address), convert_folded(copy_tree(counter), type_offset));
  a->type = address->type;
  a->ptr = address->ptr;
  a->level = address->level;
  return byte_through(a);
}

// "to = from" as a loop from the last byte down: n = size; top: n = n - 1;
// *(to + n) = *(from + n); if (n != 0) goto top.
// A null from stores zeros.
void loop_stores(cg_node *to, cg_node *from, int64_t size, std::vector<cg_node *> &out, std::vector<cg_node *> &pre) {
  to = held_address(to, pre);
  if (from) from = held_address(from, pre);
  cg_node *counter = into_temporary(typed_const(size, type_uchar), pre);
  uint32_t top = new_label_number() + BAND_COPY_LOOP;
  out.push_back(make_binary(OP_LABEL, label_number(top)));
  cg_node *step = make_binary(OP_ASSIGN, copy_tree(counter),
                              make_binary(OP_SUB, copy_tree(counter), typed_const(1, type_uchar)));
  step->type = step->right->type = type_uchar;
  out.push_back(step);
  cg_node *store = make_binary(OP_ASSIGN, byte_at_counter(to, counter),
                               from ? byte_at_counter(from, counter) : typed_const(0, type_uchar));
  store->type = type_uchar;
  out.push_back(store);
  cg_node *more = make_binary(OP_NE, counter, typed_const(0, type_uchar));
  more->type = type_int;
  out.push_back(make_binary(OP_JUMP_IF, more, label_number(top)));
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
  if (!n || n->op != OP_ASSIGN || !n->left || !n->right || type_size(n->left->type) <= 0) return false;
  // An automatic array takes its initial value as a whole from a copy the parser made:
  // its bytes are copied as a structure's are.
  const cg_type *t = strip_qualifiers(n->left->type);
  return is_struct_node(n->left) || (t && t->kind == TK_ARRAY);
}

bool split_aggregate_copy(cg_node *n, statement_list &list) {
  // a = (b = c): b = c first, then a takes b's bytes
  if (n->right->op == OP_ASSIGN && has_address(n->left) && has_address(n->right->left) &&
      !has_side_effects(n->right->left) && !has_side_effects(n->left)) {
    cg_node *inner = n->right;
    n->right = copy_tree(inner->left);
    split_statement(inner, list);
  }
  cg_node *value = n->right;
  bool call = is_call_node(value);
  if (!has_address(n->left) || (!call && !has_address(value))) return false;
  cg_type *t = n->left->type;
  int64_t size = type_size(t);
  if (call && size <= result_bytes_in_w()) {
    // a result as narrow as W comes back in W, as a byte result does: the store takes it
    // from there
    n->left = byte_through(address_of(n->left));
    value->type = type_uchar;
    n->type = type_uchar;
    split_statement(n, list);
    return true;
  }
  cg_node *source = nullptr;
  if (call) {
    source = call_result_object(value, t);
    if (!source) return false;
  }
  cg_node *dest = n->left;
  n->left = n->right = nullptr;
  std::string comment = std::move(n->comment);
  free_node(n);
  if (!call) source = value;
  std::vector<cg_node *> pre, stores;
  cg_node *to = address_of(dest), *from = address_of(source);
  if (zero_constant(from)) {
    free_tree(from);
    if (cur_function && size <= 255 && size > CLEAR_LOOP_BYTES) loop_stores(to, nullptr, size, stores, pre);
    else byte_stores(to, nullptr, size, stores, pre);
  } else if (copies_in_loop(to, from, size)) {
    loop_stores(to, from, size, stores, pre);
  } else {
    byte_stores(to, from, size, stores, pre);
  }
  size_t first = list.size();
  // The destination's address is worked out ahead of the call: its arithmetic may call a
  // run-time helper (an index times the size of an element), whose area may share its
  // bytes with the callee's, where the result lies until the stores take it.
  for (cg_node *s : pre) split_statement(s, list);
  if (call) split_statement(value, list);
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
