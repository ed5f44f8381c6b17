#include "heldstores.h"

#include <algorithm>
#include <vector>

#include "build.h"
#include "matcher.h"
#include "nodes.h"
#include "operators.h"
#include "symbols.h"
#include "tree_util.h"
#include "types.h"

namespace {

// Operators whose parts run in an order of their own or only sometimes: nothing below
// them moves in front of the statement.
bool keeps_order(const cg_node *n) {
  switch (n->op) {
    case OP_SEQ: case OP_COMMA: case OP_LAND: case OP_LOR: case OP_COND: case OP_COLON:
      return true;
    default:
      return false;
  }
}

// The innermost store (plain or compound) below n whose value is used, in evaluation order (so that
// "a[i] = b[j] = v" gives up b[j] = v first and then reads v twice). The stores of an
// argument block set parameters: their values are not used, the values they store are.
cg_node **used_store(cg_node *&n, bool used) {
  if (!n || keeps_order(n)) return nullptr;
  uint32_t k = arity(n->op);
  if (k && n->left)
    if (cg_node **s = used_store(n->left, true)) return s;
  if (k == D_BINARY && n->right)
    if (cg_node **s = used_store(n->right, true)) return s;
  for (cg_node *&a : n->args)
    if (cg_node **s = used_store(a, n->op != OP_CALLARGS)) return s;
  bool store = n->op == OP_ASSIGN || plain_form(n->op) != OP_NONE;
  return used && store && n->left && n->right ? &n : nullptr;
}

// The parameter that an argument store fills with the value of n, when n is one.
const cg_node *argument_place(const cg_node *n, const cg_node *value) {
  if (!n) return nullptr;
  if (n->op == OP_CALLARGS)
    for (const cg_node *a : n->args)
      if (a && a->op == OP_ASSIGN && a->right == value) return a->left;
  for (const cg_node *a : n->args)
    if (const cg_node *p = argument_place(a, value)) return p;
  uint32_t k = arity(n->op);
  if (k && n->left)
    if (const cg_node *p = argument_place(n->left, value)) return p;
  if (k == D_BINARY && n->right)
    if (const cg_node *p = argument_place(n->right, value)) return p;
  return nullptr;
}

bool volatile_type(const cg_type *t) { return t && (type_qualifiers(t) & Q_VOLATILE); }

// What a store to a place may change: the objects whose addresses its address starts from,
// or, through a pointer or a fixed address, any object that may be pointed at.
struct store_reach {
  std::vector<const cg_symbol *> bases;
  bool anywhere = false;
  const cg_type *stored = nullptr;  // the place's type
};

void address_reach(const cg_node *a, store_reach &r) {
  if (!a) return;
  if (a->op == OP_ADDR && a->left && a->left->op == OP_ID) {
    r.bases.push_back(a->left->sym);
    return;
  }
  // a call of a helper in an index gives a number, not an address
  if (is_call_node(a)) {
    if (is_pointer_type(a->type)) r.anywhere = true;
    return;
  }
  if (a->op == OP_DEREF || ((a->op == OP_ID || a->op == OP_REG) && is_pointer_type(a->type))) r.anywhere = true;
  uint32_t k = arity(a->op);
  if (k && a->left) address_reach(a->left, r);
  if (k == D_BINARY && a->right) address_reach(a->right, r);
}

store_reach reach_of(const cg_node *place) {
  store_reach r;
  r.stored = place->type;
  while (place->op == OP_BITFIELD && place->left) place = place->left;
  if (place->op == OP_ID) r.bases.push_back(place->sym);
  else if (place->op == OP_DEREF) address_reach(place->left, r);
  else r.anywhere = true;
  if (r.bases.empty()) r.anywhere = true;
  return r;
}

// Through a pointer, a store changes a local only when some pointer may point at it, and
// changes no object of another size or kind (pointer, floating, integer) than its own
// unless it stores a byte: C defines no other access to an object.
bool may_change(const store_reach &r, const cg_symbol *s, const cg_type *stored) {
  if (std::find(r.bases.begin(), r.bases.end(), s) != r.bases.end()) return true;
  if (!r.anywhere) return false;
  bool private_local = (s->storage == SK_AUTO || s->storage == SK_PARAM) && !(s->flags2 & S2_PTR_TARGET);
  if (private_local) return false;
  const cg_type *t = s->type;
  bool scalar = is_integral(t) || is_floating(t) || is_pointer_type(t);
  if (type_size(stored) == 1 || !scalar) return true;
  return type_size(stored) == type_size(t) && is_pointer_type(stored) == is_pointer_type(t) &&
         is_floating(stored) == is_floating(t);
}

bool same_type(const cg_type *a, const cg_type *b) {
  return type_size(a) == type_size(b) && type_arith(a) == type_arith(b) && is_pointer_type(a) == is_pointer_type(b);
}

// A value that reads the same after the store: a constant; a variable of the place's own
// type (were the place that variable, the store gave it its own value); a variable (below
// conversions) that the store cannot change.
bool stable_value(const cg_node *v, const store_reach &r) {
  bool converted = false;
  while (v->op == OP_CONV && v->left) v = v->left, converted = true;
  if (v->op == OP_CONST || v->op == OP_FCONST) return true;
  if (v->op != OP_ID || volatile_type(v->type) || volatile_type(v->sym->type) || has_side_effects(v)) return false;
  return (!converted && same_type(v->type, r.stored) && same_type(v->sym->type, r.stored)) ||
         !may_change(r, v->sym, r.stored);
}

// An address read again after the store gives the same place: no effects, no calls, no
// memory read through it, and no variable in it that the store may change.
bool same_address(const cg_node *a, const store_reach &r) {
  if (!a) return true;
  if (a->op == OP_ADDR) return true;
  // a register leaf may be what the store's own code uses
  if (is_call_node(a) || a->op == OP_DEREF || a->op == OP_REG || !a->args.empty() ||
      (dope[a->op] & (D_SIDE_EFFECT | D_CONTROL)))
    return false;
  if (a->op == OP_ID) return !volatile_type(a->type) && !volatile_type(a->sym->type) && !may_change(r, a->sym, r.stored);
  uint32_t k = arity(a->op);
  return (!k || same_address(a->left, r)) && (k != D_BINARY || same_address(a->right, r));
}

// The place can be read again for the value it was given.
bool place_read_again(const cg_node *place, const store_reach &r) {
  if (volatile_type(place->type) || has_side_effects(place)) return false;
  const cg_node *p = place;
  while (p->op == OP_BITFIELD && p->left) p = p->left;
  if (volatile_type(p->type)) return false;
  if (p->op == OP_ID) return !volatile_type(p->sym->type);
  return p->op == OP_DEREF && same_address(p->left, r);
}

// An element or pointer target whose address can be worked out twice, once to read it
// and once to store it (a volatile one, or one the store may move: *p >>= 2 may change p),
// or a volatile variable.
bool read_once(const cg_node *place) {
  const cg_type *t = place->type;
  if (!(is_integral(t) || is_floating(t)) || is_pointer_type(t)) return false;
  // a volatile variable (g |= v tested)
  if (place->op == OP_ID) return true;
  if (place->op != OP_DEREF || has_side_effects(place->left)) return false;
  store_reach none;
  return same_address(place->left, none);
}

// The volatile pointer variables that a place's address reads (*vp += v, vp itself
// volatile), each read once into a temporary of its type without the qualifier, through
// which the place is read and written; false when there is none.
bool hold_volatile_pointers(cg_node *&a, std::vector<cg_node *> &held) {
  if (!a || a->op == OP_ADDR || is_call_node(a)) return false;
  if (a->op == OP_ID) {
    if (!is_pointer_type(a->type) || !(volatile_type(a->type) || volatile_type(a->sym->type))) return false;
    cg_type *plain = strip_qualifiers(a->type);
    a = into_temporary(a, held);
    a->sym->type = plain;
    a->type = plain;
    held.back()->type = plain;
    held.back()->left->type = plain;
    return true;
  }
  uint32_t k = arity(a->op);
  bool held_any = k && hold_volatile_pointers(a->left, held);
  if (k == D_BINARY && hold_volatile_pointers(a->right, held)) held_any = true;
  return held_any;
}

// The numbers that a place's address reads from memory (l[g[3]] += v: the index g[3],
// which the store through an address of its own might change), each read once into a
// temporary; false when there is none.
bool hold_address_reads(cg_node *&a, const store_reach &r, std::vector<cg_node *> &held) {
  if (!a || a->op == OP_ADDR || is_call_node(a) || has_side_effects(a)) return false;
  if (is_integer_node(a) && !is_pointer_type(a->type) && type_size(a->type) >= 1 && type_size(a->type) <= 4 &&
      !same_address(a, r)) {
    a = into_temporary(a, held);
    return true;
  }
  if (a->op == OP_DEREF) return false;
  uint32_t k = arity(a->op);
  bool held_any = k && hold_address_reads(a->left, r, held);
  if (k == D_BINARY && hold_address_reads(a->right, r, held)) held_any = true;
  return held_any;
}

// v as a value of type t, whatever the simplifier left of its conversion.
cg_node *as_type(cg_node *v, cg_type *t) {
  v = convert_folded(v, t);
  if (type_size(v->type) != type_size(t) || type_arith(v->type) != type_arith(t) ||
      is_pointer_type(v->type) != is_pointer_type(t))
    v = make_binary(OP_CONV, v, make_type_leaf(t));
  return v;
}

// The value that a field keeps of v (a temporary of the field's type t): its low bits,
// and for a signed field narrower than t, its top bit as the sign.
cg_node *kept_bits(const cg_node *v, const cg_node *field, cg_type *t) {
  int32_t width = field->member->rare().bit_width;
  if (width <= 0 || width >= 8 * type_size(t)) return copy_tree(v);
  cg_node *bits = as_type(make_binary(OP_AND, copy_tree(v), typed_const((int64_t{1} << width) - 1, t)), t);
  if (is_unsigned(field->member->type)) return bits;
  int64_t sign = int64_t{1} << (width - 1);
  cg_node *flipped = as_type(make_binary(OP_XOR, bits, typed_const(sign, t)), t);
  return as_type(make_binary(OP_SUB, flipped, typed_const(sign, t)), t);
}

// Statements that this module puts together (a value computed anew, a store taken out of
// its statement) are made as those of a function are: lowered, rewritten into helper
// calls and split.
void made_anew(const std::vector<cg_node *> &made, statement_list &pre) {
  for (cg_node *s : made) add_statement(rewrite_to_fixpoint(lower_tree(s)), pre);
}

}  // namespace

bool hold_used_store(cg_node *&statement, statement_list &pre) {
  if (!cur_function || !statement) return false;
  cg_node **slot = used_store(statement, false);
  if (!slot) return false;
  cg_node *store = *slot, *place = store->left;
  cg_type *t = strip_qualifiers(place->type);
  if (!t) return false;
  store_reach r = reach_of(place);
  bool field = place->op == OP_BITFIELD, compound = store->op != OP_ASSIGN;
  if (compound && place->op == OP_DEREF && !has_side_effects(place->left)) {
    std::vector<cg_node *> held;
    bool pointers = hold_volatile_pointers(place->left, held);
    if (hold_address_reads(place->left, r, held) || pointers) {
      made_anew(held, pre);
      r = reach_of(place);
    }
  }
  cg_node *value;
  // A pointer stored into a place of another width is widened by the store alone, which
  // knows what it points to (a pointer into program memory otherwise than one into RAM):
  // the value is the place read again, or a temporary of the place's type.
  bool pointer_resized = is_pointer_type(t) && is_pointer_type(store->right->type) &&
                         type_size(store->right->type) != type_size(t);
  if (is_struct_type(t)) {
    // a structure copied where its value is used (an argument): the copy goes in front
    // and the value is the copy read again, or the structure copied when the place is
    // volatile and the copy cannot change that structure, or else a temporary that takes
    // the structure first and from which the place is copied
    if (compound) return false;
    if (place_read_again(place, r)) {
      value = copy_tree(place);
    } else if (store->right->op == OP_ID && stable_value(store->right, r)) {
      value = copy_tree(store->right);
    } else {
      std::vector<cg_node *> held;
      store->right = into_temporary(store->right, held);
      made_anew(held, pre);
      value = copy_tree(store->right);
    }
  } else if (compound && place_read_again(place, r)) {
    // x op= v is x read again, the only place that holds its value
    value = copy_tree(place);
  } else if (compound && field && place->member) {
    // a field that cannot be read again: t = x op v; x = t, and the value is the bits of
    // t that the field keeps
    cg_node *changed = as_type(make_binary(plain_form(store->op), copy_tree(place), store->right), t);
    std::vector<cg_node *> held;
    store->right = into_temporary(changed, held);
    store->op = OP_ASSIGN;
    made_anew(held, pre);
    value = kept_bits(store->right, place, t);
  } else if (compound) {
    // A place that cannot be read again is read once and written once: t = x op v; x = t.
    if (!read_once(place)) return false;
    cg_node *changed = as_type(make_binary(plain_form(store->op), copy_tree(place), store->right), t);
    std::vector<cg_node *> held;
    store->right = into_temporary(changed, held);
    store->op = OP_ASSIGN;
    made_anew(held, pre);
    value = copy_tree(store->right);
  } else if (!field && stable_value(store->right, r) && !pointer_resized) {
    value = as_type(copy_tree(store->right), t);
  } else if (place_read_again(place, r)) {
    value = copy_tree(place);
  } else if (!field) {
    // the value goes into a temporary, from which the place is stored
    std::vector<cg_node *> held;
    store->right = into_temporary(pointer_resized ? store->right : as_type(store->right, t), held);
    made_anew(held, pre);
    value = copy_tree(store->right);
  } else if (place->member) {
    // A field that cannot be read again (a volatile one): the value goes into a
    // temporary, from which the field is stored, and the value is the bits it keeps.
    std::vector<cg_node *> held;
    store->right = into_temporary(as_type(store->right, t), held);
    made_anew(held, pre);
    value = kept_bits(store->right, place, t);
  } else {
    return false;
  }
  // an argument's parameter may be narrower than the place (its targets ask for fewer
  // bytes), where the lowering of the call left no conversion: the value takes its width
  if (const cg_node *param = argument_place(statement, store))
    if (type_size(param->type) != type_size(value->type)) value = convert_folded(value, param->type);
  value->line = store->line;
  value->file = store->file;
  *slot = value;
  // The store, a statement now, is of its place's type again: where its value was used
  // it may have taken the type the user read it as (a one-byte pointer compared with
  // null, as a byte).
  if (!field && !is_struct_type(t)) store->type = place->type;
  // A store to a bit-field becomes one of its whole unit, and a compound assignment at a
  // computed address a plain one, only at the top of a statement; a field is read as its
  // unit shifted and masked: both are lowered again.
  made_anew(std::vector<cg_node *>{store}, pre);
  if (field) statement = rewrite_to_fixpoint(lower_tree(statement));
  if (is_struct_type(t)) {
    // a copy that took the structure's value is made as any copy is (byte by byte into
    // a volatile place)
    made_anew(std::vector<cg_node *>{statement}, pre);
    statement = new_node(OP_EMPTY);
    statement->type = type_void;
  }
  return true;
}
