#include "unfit.h"

#include <algorithm>

#include "aggregates.h"
#include "bitfields.h"
#include "callresults.h"
#include "fold.h"
#include "matcher.h"
#include "nodes.h"
#include "operators.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "simplify.h"
#include "symbols.h"
#include "settings.h"
#include "tree_util.h"
#include "types.h"

namespace {

bool is_temporary(const cg_node *n) { return n && n->op == OP_ID && n->sym && (n->sym->flags2 & S2_REWRITE_TEMP); }

bool is_leaf(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n && (n->op == OP_ID || n->op == OP_CONST || n->op == OP_FCONST);
}

// A store into a destination that may be named twice.
bool plain_destination(const cg_node *statement) {
  return arity(statement->op) == D_BINARY && (dope[statement->op] & D_SIDE_EFFECT) &&
         !(dope[statement->op] & D_CONTROL) && statement->left && statement->right &&
         !has_side_effects(statement->left) && statement->left->op != OP_BITFIELD && !is_struct_node(statement->left);
}

// A node of the operator over copies of the operands' types: the type of x, with x's
// pointer targets.
cg_node *operation_like(int32_t op, cg_node *x, cg_node *left, cg_node *right) {
  cg_node *n = make_binary(op, left, right);
  n->type = x->type;
  n->ptr = x->ptr;
  n->level = x->level;
  return n;
}

// x <<>= k: x = (x >> (w - k)) | (x << k), the second shift made first into a temporary
// (the two shifts of one variable would be recognised as the rotation again).
bool split_rotation(cg_node *&s, statement_list &pre) {
  if ((s->op != OP_ROL_ASG && s->op != OP_ROR_ASG) || !is_int_const(s->right)) return false;
  cg_node *x = s->left;
  int64_t width = 8 * type_size(x->type), k = const_of(s->right);
  bool left = s->op == OP_ROL_ASG;
  cg_node *first = operation_like(left ? OP_SHL : OP_SHR, x, copy_tree(x), typed_const(k, type_uchar));
  cg_node *t = into_temporary(first, pre);
  cg_node *second = operation_like(left ? OP_SHR : OP_SHL, x, copy_tree(x), typed_const(width - k, type_uchar));
  free_tree(s->right);
  s->right = operation_like(OP_OR, x, second, t);
  s->op = OP_ASSIGN;
  return true;
}

// A volatile object through an address that may be worked out twice (*p ^= v on a
// volatile long): read once into the operation and written once, as the compound
// assignment does.
bool volatile_target_once(const cg_node *statement) {
  const cg_node *x = statement->left;
  return x && x->op == OP_DEREF && x->left && !has_side_effects(x->left) && statement->right &&
         (type_qualifiers(x->type) & Q_VOLATILE) && !is_struct_node(x) && type_size(x->type) >= 1;
}

// x op= v: t = x op v; x = t. A bit takes the operation on bytes and keeps the lowest bit
// of the result, as any integer stored into it does.
bool split_compound(cg_node *&s, statement_list &pre) {
  op_code op = plain_form(s->op);
  if (op == OP_NONE || (!plain_destination(s) && !volatile_target_once(s))) return false;
  cg_node *x = s->left, *v = s->right;
  cg_node *value;
  if (type_arith(x->type) == AC_BIT && (op == OP_ADD || op == OP_SUB || op == OP_MUL)) {
    // the lowest bit of a sum or a difference is the exclusive or of the lowest bits,
    // of a product their and
    s->op = op == OP_MUL ? OP_ASG_AND : OP_ASG_XOR;
    s->right = convert_folded(v, x->type);
    return true;
  }
  if (type_arith(x->type) == AC_BIT) {
    // at the value's own type when it is wider than a byte (a quotient by 256 is 0)
    bool shift = dope[op] & D_SHIFT;
    cg_type *t = !shift && v->type && type_size(v->type) > 1 && type_arith(v->type) != AC_BIT ? v->type : type_uchar;
    value = make_binary(op, convert_folded(copy_tree(x), t), shift ? v : convert_folded(v, t));
    value->type = t;
  } else {
    value = operation_like(op, x, copy_tree(x), v);
  }
  s->right = convert_folded(into_temporary(value, pre), x->type);
  s->op = OP_ASSIGN;
  return true;
}

// An operator whose operands are not all worked out, or not in any order: nothing below
// it may move in front of the statement.
bool ordered_or_conditional(const cg_node *n) {
  return n->op == OP_COND || n->op == OP_LAND || n->op == OP_LOR || n->op == OP_SEQ || n->op == OP_COMMA ||
         n->op == OP_ARGSEQ || n->op == OP_COLON;
}

// The first node of the tree (pre-order) for which the test holds, by its place, among
// those that the statement always works out; with calls, the argument stores of calls
// are looked into.
template <class Test> cg_node **find_place(cg_node *&n, Test test, bool calls = false) {
  if (!n || ordered_or_conditional(n) || (n->op == OP_CALLARGS && !calls)) return nullptr;
  if (test(n)) return &n;
  for (cg_node *&a : n->args)
    if (cg_node **p = find_place(a, test, calls)) return p;
  uint32_t k = arity(n->op);
  if (k && n->left)
    if (cg_node **p = find_place(n->left, test, calls)) return p;
  if (k == D_BINARY && n->right)
    if (cg_node **p = find_place(n->right, test, calls)) return p;
  return nullptr;
}

// The first argument block of a call (pre-order) with an argument for which the test
// holds, by its place.
template <class Test> cg_node **find_argument_block(cg_node *&s, Test test) {
  return find_place(
      s,
      [&test](const cg_node *n) {
        return n->op == OP_CALLARGS && std::any_of(n->args.begin(), n->args.end(), [&test](const cg_node *a) { return test(a); });
      },
      true);
}

// An address that can only be 0: the constant, or a pointer that points to nothing
// (start-up clears it and nothing assigns it an object).
bool null_address(const cg_node *a) {
  while (a && a->op == OP_CONV) a = a->left;
  if (!a) return false;
  if (is_int_const(a)) return a->value == 0;
  // a temporary made after the analysis knows targets only when it took them over
  return a->op == OP_ID && !is_temporary(a) && is_pointer_type(a->type) && ptr_graph_complete &&
         !ptr_has_targets(a->sym->ptr);
}

// An address through which nothing can be written: 0, or a pointer whose targets all lie
// in program memory (the library's printf stores a count through a pointer that this
// program only ever fills with strings).
bool unwritable_address(const cg_node *a) {
  if (null_address(a)) return true;
  while (a && a->op == OP_CONV) a = a->left;
  if (!a || a->op != OP_ID || is_temporary(a) || !is_pointer_type(a->type) || !a->ptr) return false;
  uint32_t reach = value_ptr_classes(a->ptr, a->level);
  return !(reach & (PC_BANKS | PC_COMMON | PC_SPACE2 | PC_RAM_SYMBOL));
}

// Through a null pointer the rules have no memory to reach; the target reads the
// indirect register through FSR at 0, which reads 0 and keeps nothing: a store through
// it is left out (its value's effects stay), as one into program memory is, and a read
// gives 0.
bool through_null_pointer(cg_node *&s, statement_list &pre) {
  if (!ptr_graph_complete) return false;
  bool store = arity(s->op) == D_BINARY && (dope[s->op] & D_SIDE_EFFECT) && !(dope[s->op] & D_CONTROL);
  if (store && s->left && s->left->op == OP_DEREF && unwritable_address(s->left->left) && s->right) {
    cg_node *value = s->right;
    s->right = nullptr;
    split_statement(value, pre);
    free_tree(s);
    s = new_node(OP_EMPTY);
    s->type = type_void;
    return true;
  }
  cg_node **at = find_place(s, [](const cg_node *n) {
    return n->op == OP_DEREF && null_address(n->left) && n->type && !is_struct_node(n) && !is_floating(n->type) &&
           type_size(n->type) > 0;
  });
  if (!at) return false;
  cg_type *t = (*at)->type;
  free_tree(*at);
  *at = typed_const(0, t);
  return true;
}

// "a ; b" as a statement, or in front of what a jump, a return or a switch tests (what a
// step before left of a comma whose value was used): made again as statements of their
// own, a first and then b.
bool split_sequence(cg_node *&s, statement_list &pre) {
  auto sequence = [](const cg_node *n) { return n && (n->op == OP_SEQ || n->op == OP_COMMA) && n->left && n->right; };
  bool tested = (s->op == OP_JUMP_IF || s->op == OP_RETURN || s->op == OP_SWITCH) && sequence(s->left);
  if (!sequence(s) && !tested) return false;
  pre.push_back(s);
  s = new_node(OP_EMPTY);
  s->type = type_void;
  return true;
}

// A logical value ("a || b", "a ? b : c") below a statement that no test of its own is
// (the simplifier's "||" for the "|" of two truths, found after the statement was
// split; or the whole test of a jump): the statement is split again, which makes the
// value, or the jump, with jumps.
bool split_logical_value(cg_node *&s, statement_list &pre) {
  // a call's arguments and the operands of what a jump tests or a function returns
  // are values too
  bool valued = !(dope[s->op] & D_CONTROL) || s->op == OP_CALL || s->op == OP_JUMP_IF || s->op == OP_RETURN;
  if (!valued) return false;
  auto logical = [](void *, cg_node *n) {
    return n->op == OP_LAND || n->op == OP_LOR || (n->op == OP_COND && n->right && n->right->op == OP_COLON);
  };
  uint32_t k = arity(s->op);
  bool found = (k && s->left && visit_tree(s->left, nullptr, logical)) ||
               (k == D_BINARY && s->right && visit_tree(s->right, nullptr, logical));
  if (!found) return false;
  pre.push_back(s);
  s = new_node(OP_EMPTY);
  s->type = type_void;
  return true;
}

// An equality test or another operator whose operands may change places, with a number
// on its left (the "1" that "d && d" became once d was known, after the statement was
// simplified): the number goes right, where the rules take it.
bool number_on_the_right(cg_node *&s, statement_list &) {
  cg_node **at = find_place(s, [](const cg_node *n) {
    // (an address's number stays left of the offset added to it)
    bool swappable = n->op == OP_EQ || n->op == OP_NE || ((dope[n->op] & D_COMMUTATIVE) && !is_pointer_type(n->type));
    return swappable && arity(n->op) == D_BINARY && n->left && n->right && is_int_const(n->left) &&
           !is_pointer_type(n->left->type) && !is_int_const(n->right);
  });
  if (!at) return false;
  std::swap((*at)->left, (*at)->right);
  return true;
}

// A variable converted to an integer type of its own size (a compound assignment's
// place, read again for its value, under the conversion to the comparison's unsigned
// type): the variable read as that type.
bool variable_read_as_type(cg_node *&s, statement_list &) {
  cg_node **at = find_place(s, [](const cg_node *n) {
    const cg_node *x = n->op == OP_CONV ? n->left : nullptr;
    auto integer = [](const cg_type *t) {
      return t && is_integral(t) && !is_pointer_type(t) && type_arith(t) != AC_BIT;
    };
    return x && x->op == OP_ID && integer(n->type) && integer(x->type) && type_size(n->type) == type_size(x->type) &&
           type_size(x->type) >= 1;
  });
  if (!at) return false;
  cg_node *conversion = *at;
  cg_node *x = conversion->left;
  conversion->left = nullptr;
  x->type = conversion->type;
  move_comment(x, conversion);
  free_tree(conversion);
  *at = x;
  return true;
}

// A constant object's address (in program memory, wider than a RAM pointer) compared for
// equality with a pointer that reaches only RAM: they are never equal.
bool program_address_against_ram_pointer(cg_node *&s, statement_list &) {
  auto constant_object = [](const cg_node *a) {
    if (a->op == OP_ADD && a->right && is_int_const(a->right)) a = a->left;
    if (a->op != OP_ADDR || !a->left || a->left->op != OP_ID || !a->left->sym) return false;
    const cg_type *t = a->left->sym->type;
    return !is_function_type(t) && (type_qualifiers(t) & Q_CONST);
  };
  auto ram_pointer = [](const cg_node *p) {
    return ptr_graph_complete && is_pointer_type(p->type) && p->ptr && !is_function_type(strip_qualifiers(type_target(p->type))) &&
           !(value_ptr_classes(p->ptr, p->level) & (PC_ROM | PC_SPACE2));
  };
  cg_node **at = find_place(s, [&](const cg_node *n) {
    if ((n->op != OP_EQ && n->op != OP_NE) || !n->left || !n->right || !n->type) return false;
    for (const cg_node *a : {n->left, n->right}) {
      const cg_node *p = a == n->left ? n->right : n->left;
      if (constant_object(a) && ram_pointer(p) && !has_side_effects(p) && node_size(p) < node_size(a)) return true;
    }
    return false;
  });
  if (!at) return false;
  cg_node *n = *at;
  *at = typed_const(n->op == OP_NE ? 1 : 0, n->type);
  free_tree(n);
  return true;
}

// A data pointer converted to one as wide or wider and then narrowed (an element's
// address converted to a pointer to constants, narrowed to the place that takes it once
// the comparison with null that used the store's value went): one conversion, as the
// first keeps every byte that the narrowing takes.
bool pointer_round_trip(cg_node *&s, statement_list &) {
  auto data_pointer = [](const cg_node *n) {
    return n && is_pointer_type(n->type) && !is_function_type(strip_qualifiers(type_target(n->type)));
  };
  cg_node **at = find_place(s, [&](const cg_node *n) {
    const cg_node *wide = n->op == OP_CONV ? n->left : nullptr;
    const cg_node *x = wide && wide->op == OP_CONV ? wide->left : nullptr;
    return x && data_pointer(n) && data_pointer(wide) && data_pointer(x) &&
           node_size(wide) >= node_size(x) && node_size(wide) > node_size(n);
  });
  if (!at) return false;
  cg_node *n = *at, *wide = n->left, *x = wide->left;
  wide->left = nullptr;
  free_tree(wide);
  n->left = x;
  *at = fold_conversion(n);
  return true;
}

// A store into a bit-field that a step took out of its statement whole, before fields
// were made stores of their units: it becomes one of its unit.
bool store_field_unit(cg_node *&s, statement_list &) {
  if (arity(s->op) != D_BINARY || !s->left || s->left->op != OP_BITFIELD || !s->right) return false;
  cg_node *unit = lower_bitfields(s);
  if (unit->left && unit->left->op == OP_BITFIELD) return false;
  s = unit;
  return true;
}

// x++ or x-- on a bit-field (or an element) whose value the statement uses: the field is
// read once into a temporary in front, and stored from it moved by the step (the store
// keeps the bits the field has, so the field wraps at its own width); the value is the
// temporary, the field as it was.
bool hold_field_increment(cg_node *&s, statement_list &pre) {
  const cg_node *statement = s;
  cg_node **at = find_place(s, [statement](const cg_node *n) {
    if (n == statement || (n->op != OP_POSTINC && n->op != OP_POSTDEC) || !n->type || !n->right) return false;
    const cg_node *field = n->left;
    if (!field || has_side_effects(n->right)) return false;
    // an integer element or pointer target at an address without effects, too
    if (field->op == OP_DEREF)
      return field->left && !has_side_effects(field->left) && is_integer_node(field) &&
             !is_pointer_type(field->type) && type_arith(field->type) != AC_BIT && type_size(field->type) >= 1;
    if (field->op != OP_BITFIELD || !field->member || !field->left) return false;
    const cg_node *unit = field->left;
    return !has_side_effects(unit->op == OP_DEREF ? unit->left : unit);
  }, true);
  if (!at) return false;
  cg_node *n = *at, *field = n->left;
  cg_node *old = into_temporary(copy_tree(field), pre);
  cg_node *moved = make_binary(n->op == OP_POSTINC ? OP_ADD : OP_SUB, copy_tree(old), n->right);
  moved->type = old->type;
  cg_node *store = make_binary(OP_ASSIGN, field, moved);
  store->type = field->type;
  pre.push_back(store);
  n->left = n->right = nullptr;
  *at = convert_folded(old, n->type);
  move_comment(*at, n);
  free_node(n);
  return true;
}

// A data pointer stored into a place of another width (a pointer that pointers to
// pointers reach is as wide as the others they reach, a parameter as its targets ask),
// converted to the place's width: null where that could lose what it points to (a wide
// pointer that may reach program memory, a one-byte pointer into banks 2 and 3 whose
// high byte the widening rules clear).
cg_node *at_place_width(cg_node *v, cg_type *t) {
  if (!ptr_graph_complete || !v || !is_pointer_type(t) || !is_pointer_type(v->type) || (!v->ptr && !null_address(v)) ||
      (v->op == OP_CONV && (v->flags & NF_PLACE_WIDTH)) || is_function_type(strip_qualifiers(type_target(t))) ||
      is_function_type(strip_qualifiers(type_target(v->type))))
    return nullptr;
  int64_t from = node_size(v), to = type_size(t);
  bool null_too;
  if (!v->ptr) {
    // a pointer that only ever holds null is null at any width
    if (from == to) return nullptr;
  } else if (from == 2 && to == 1) {
    if (value_ptr_classes(v->ptr, v->level) & (PC_ROM | PC_SPACE2)) return nullptr;
  } else if (from != 1 || to != 2 || widens_high_bank_pointer(v, t, &null_too)) {
    return nullptr;
  }
  cg_node *c = make_binary(OP_CONV, v, make_type_leaf(t));
  c->type = t;
  c->ptr = v->ptr;
  c->level = v->level;
  c->flags |= NF_PLACE_WIDTH;
  return c;
}

// The argument stores of a call that put a data pointer into a parameter of another
// width: the pointer is converted to the parameter's.
bool argument_pointers_at_width(cg_node *&s, statement_list &) {
  cg_node **at = find_argument_block(s, [](const cg_node *a) {
    return a && a->op == OP_ASSIGN && a->left && a->right && is_pointer_type(a->left->type) &&
           is_pointer_type(a->right->type) && node_size(a->left) != node_size(a->right);
  });
  if (!at) return false;
  bool changed = false;
  for (cg_node *a : (*at)->args) {
    if (!a || a->op != OP_ASSIGN || !a->left || !a->right || !is_pointer_type(a->left->type) ||
        !is_pointer_type(a->right->type) || node_size(a->left) == node_size(a->right))
      continue;
    if (cg_node *w = at_place_width(a->right, a->left->type)) {
      a->right = w;
      changed = true;
    }
  }
  return changed;
}

// The argument stores of structures that a step left whole (the value of a copy made
// in front, a copy of a structure into itself that came to nothing): made byte by byte,
// as the lowering of a call makes them.
bool structure_arguments_by_bytes(cg_node *&s, statement_list &pre) {
  cg_node **at = find_argument_block(s, [](const cg_node *a) { return is_aggregate_copy(a); });
  if (!at) return false;
  auto copies = [](const cg_node *block) {
    return std::count_if(block->args.begin(), block->args.end(), [](const cg_node *a) { return is_aggregate_copy(a); });
  };
  auto before = copies(*at);
  expand_aggregate_stores((*at)->args.vec(), pre);
  return copies(*at) < before;
}

// x = v with an integer v wider than x (a value a conditional left in a temporary of
// its arms' type): x takes v's low bytes, as the conversion C makes would give them.
bool narrow_assigned_value(cg_node *&s, statement_list &) {
  if (s->op != OP_ASSIGN || !s->left || !s->right) return false;
  cg_node *x = s->left, *v = s->right;
  // the conversion names no place twice: a volatile one is stored once all the same
  if (x->op != OP_BITFIELD && !is_struct_node(x))
    if (cg_node *w = at_place_width(v, x->type)) {
      s->right = w;
      return true;
    }
  if (!plain_destination(s) || !is_integer_node(x) || !is_integer_node(v) || type_arith(x->type) == AC_BIT || type_arith(v->type) == AC_BIT ||
      is_floating(x->type) || is_floating(v->type) || node_size(v) <= node_size(x) || node_size(x) < 1)
    return false;
  s->right = convert_folded(v, x->type);
  return true;
}

// An argument store "a ; (param = v)": a's effects go in front of the statement (C leaves
// the order of a call's arguments open).
bool hold_argument_effects(cg_node *&s, statement_list &pre) {
  cg_node **at = find_argument_block(s, [](const cg_node *a) { return a && a->op == OP_SEQ && a->right; });
  if (!at) return false;
  for (cg_node *&a : (*at)->args) {
    if (!a || a->op != OP_SEQ || !a->right) continue;
    cg_node *seq = a;
    // a left part without effects (a value the source threw away) goes altogether
    if (seq->left && has_side_effects(seq->left)) pre.push_back(seq->left);
    else if (seq->left) free_tree(seq->left);
    a = seq->right;
    seq->left = seq->right = nullptr;
    free_node(seq);
    return true;
  }
  return false;
}

// A call whose value the statement uses deep inside (an argument of another call, an
// operand): it is made first, into a temporary. A function's own calls keep their order
// with the rest of the statement only where C fixes it, which a call among operands
// does not.
bool hold_inner_call(cg_node *&s, statement_list &pre) {
  const cg_node *statement = s;
  const cg_node *value = arity(s->op) == D_BINARY && s->op == OP_ASSIGN ? s->right : nullptr;
  while (value && value->op == OP_CONV) value = value->left;
  cg_node **at = find_place(
      s,
      [statement, value](const cg_node *n) {
        return n != statement && n != value && n->op == OP_CALL && n->type && !is_struct_node(n) &&
               type_size(n->type) > 0;
      },
      true);
  if (!at) return false;
  *at = into_temporary(*at, pre);
  return true;
}

// A read of a volatile object as a statement of its own: the value goes into a
// temporary, which the read rules fill.
bool hold_volatile_read(cg_node *&s, statement_list &pre) {
  if ((s->op != OP_DEREF && s->op != OP_ID) || !s->type || type_size(s->type) < 1 || is_struct_node(s)) return false;
  cg_node *read = s;
  s = nullptr;
  cg_node *t = into_temporary(read, pre);
  free_tree(t);
  s = new_node(OP_EMPTY);
  s->type = type_void;
  return true;
}

// A structure read through its address as a statement of its own ((s[1], x) where s is
// an array of structures) is left out, as one read by its name is (also a volatile one
// of another module, which is no more read than one of this module); what the address
// does stays.
bool drop_structure_read(cg_node *&s, statement_list &pre) {
  if (s->op == OP_ID && is_struct_node(s) && !(s->sym->flags & SF_ABSOLUTE)) {
    free_tree(s);
    s = new_node(OP_EMPTY);
    s->type = type_void;
    return true;
  }
  if (s->op != OP_DEREF || !is_struct_node(s) || !s->left) return false;
  cg_node *address = s->left;
  s->left = nullptr;
  if (has_side_effects(address)) split_statement(address, pre);
  else free_tree(address);
  free_tree(s);
  s = new_node(OP_EMPTY);
  s->type = type_void;
  return true;
}

// A structure that a call returns, of which the statement reads a part: the call's result
// is copied out into a temporary first. One in another call's argument ("f(g().m)", or
// a helper's operand) goes first too: C leaves the arguments' order open.
bool hold_structure_call(cg_node *&s, statement_list &pre) {
  const cg_node *statement = s;
  cg_node **at = find_place(
      s,
      [statement](const cg_node *n) {
        return n != statement && n->op == OP_CALL && is_struct_node(n) && n != statement->right;
      },
      true);
  if (!at) return false;
  statement_list copy;
  const cg_symbol *callee = (*at)->callee;
  *at = into_temporary(*at, copy);
  // A pointer that the program takes into the result ("f(g().arr)") was solved as one
  // into the callee's parameter area, where the result lay: it may now point into the
  // temporary as well, and must reach the temporary's bank.
  if (ptr_graph_complete && callee) add_target_beside(callee, (*at)->sym);
  for (cg_node *c : copy) split_statement(c, pre);
  return true;
}

// (p + a) + b, an address with two computed offsets, which the rules take one at a
// time: the offsets are added first into a temporary (the sum would be spread into its
// terms again if it stood in the tree).
bool hold_offset_sum(cg_node *&s, statement_list &pre) {
  auto offset = [](const cg_node *n) {
    return n && n->type && is_integer_node(n) && !has_side_effects(n) && type_size(n->type) >= 1 &&
           type_size(n->type) <= 4;
  };
  cg_node **at = find_place(s, [&offset](const cg_node *n) {
    return n->op == OP_ADD && is_pointer_type(n->type) && n->left && n->left->op == OP_ADD &&
           is_pointer_type(n->left->type) && offset(n->left->right) && offset(n->right) &&
           !is_int_const(n->right) && !is_int_const(n->left->right);
  });
  if (!at) return false;
  cg_node *outer = *at, *inner = outer->left;
  cg_node *a = inner->right, *b = outer->right;
  cg_type *t = type_size(b->type) > type_size(a->type) ? b->type : a->type;
  cg_node *sum = make_binary(OP_ADD, convert_folded(a, t), convert_folded(b, t));
  sum->type = t;
  inner->right = into_temporary(sum, pre);
  outer->left = nullptr;
  outer->right = nullptr;
  move_comment(inner, outer);
  free_node(outer);
  *at = inner;
  return true;
}

// An object reached by a constant data address (an element of an absolute array, a
// register named by its number): no rule names memory by a number, so the address goes
// into a pointer temporary, through which the pointer rules reach any data address. A
// function's address is called, not read, and stays.
bool hold_constant_address(cg_node *&s, statement_list &pre) {
  cg_node **at = find_place(s, [](const cg_node *n) {
    return is_int_const(n) && n->value != 0 && is_pointer_type(n->type) &&
           !is_function_type(strip_qualifiers(type_target(n->type)));
  });
  if (!at) return false;
  // QEL12's FSR holds the whole data address: its pointers to data are one byte
  if (chip_params.family == FAMILY_QEL12 && node_size(*at) > 1 && (*at)->value <= 0xFF)
    (*at)->type = resized_pointer_type((*at)->type, 1);
  *at = into_temporary(*at, pre);
  return true;
}

// A data address held in an integer object ("*(char *)n" with n a variable): no rule
// reaches memory through an integer, so the converted value goes into a pointer
// temporary, which reaches any data address as the number's conversion does.
bool number_address(const cg_node *n) {
  return n->op == OP_CONV && n->left && is_pointer_type(n->type) && !is_pointer_type(n->left->type) &&
         !is_int_const(n->left) && !is_function_type(strip_qualifiers(type_target(n->type)));
}

bool pointer_sum(const cg_node *n) {
  return (n->op == OP_ADD || n->op == OP_SUB) && is_pointer_type(n->type) && n->left && n->right;
}

// The pointer that a sum of pointer and offset moves (const for the search, plain for the
// narrowing that follows it).
template <class Node>
Node *moved_pointer(Node *n) {
  return is_pointer_type(n->left->type) ? n->left : n->right;
}

// QEL12's addresses are one byte, a table's too (its offset in the page): the number's low
// byte, and the sums that move it kept at the same width (a sum two bytes wide over a
// byte pointer fits no rule: "*(const char *)(n + 2)" with n wider than a word, which the
// simplifier made a sum over the converted number). A number of two bytes or more that
// may hold a table's address, made a pointer to plain data, reaches both memories: its
// two low bytes are then a pointer of both memories, whose high byte tells a table's
// address (bit 7) from a data address.
bool reaches_both_memories(const cg_node *n) {
  uint32_t reach = value_ptr_classes(n->ptr, n->level);
  return (reach & PC_ROM) && (reach & (PC_BANKS | PC_COMMON | PC_RAM_SYMBOL));
}

void narrow_number_address(cg_node *&s) {
  cg_node **top = find_place(s, [](const cg_node *n) {
    if (!pointer_sum(n) && !number_address(n)) return false;
    const cg_node *p = n;
    while (pointer_sum(p)) p = moved_pointer(p);
    return number_address(p);
  });
  const cg_node *number = top ? *top : nullptr;
  while (number && pointer_sum(number)) number = moved_pointer(number);
  int64_t width = number && node_size(number->left) > 1 && reaches_both_memories(number) ? 2 : 1;
  for (cg_node *n = top ? *top : nullptr; n; n = pointer_sum(n) ? moved_pointer(n) : nullptr)
    if (node_size(n) != width) n->type = resized_pointer_type(n->type, width);
}

// A QEL12 sum over a byte pointer into data memory that no rule takes as it stands: one
// that kept the two bytes of its declared type (a function's result "return *pp + 1"),
// or one over a pointer read out of memory moved by a computed offset ("*pp + k"). The
// pointer read goes into a temporary first; a sum left wider than its pointer is made at
// the pointer's width into a temporary, which is widened as any byte pointer assigned to
// a wider place.
bool byte_pointer_sum(const cg_node *n) {
  if (!pointer_sum(n) || !is_pointer_node(n)) return false;
  const cg_node *p = moved_pointer(n);
  return is_pointer_node(p) && p->ptr && node_size(p) == 1 &&
         !(value_ptr_classes(p->ptr, p->level) & (PC_ROM | PC_SPACE2));
}

bool split_sum_over_byte_pointer(cg_node *&s, statement_list &pre) {
  if (chip_params.family != FAMILY_QEL12 || !ptr_graph_complete) return false;
  cg_node **at = find_place(s, [](const cg_node *n) {
    if (!byte_pointer_sum(n)) return false;
    const cg_node *p = moved_pointer(n), *offset = p == n->left ? n->right : n->left;
    return node_size(n) > 1 || (p->op == OP_DEREF && !is_int_const(offset));
  });
  if (!at) return false;
  cg_node *n = *at;
  if (node_size(n) > 1) {
    n->type = resized_pointer_type(n->type, 1);
    *at = into_temporary(n, pre);
    return true;
  }
  cg_node *&p = moved_pointer(n) == n->left ? n->left : n->right;
  p = into_temporary(p, pre);
  return true;
}

// Off QEL12, a sum two bytes wide over a one-byte data pointer (a pointer read through a
// pointer to pointers into a temporary sized by its targets, then moved by a computed
// offset: "(*pp)[k].m += v"): the pointer is widened to the sum's width first, as where
// it is stored into a wider place, where that keeps what it points to.
bool widen_pointer_under_wider_sum(cg_node *&s, statement_list &) {
  if (chip_params.family == FAMILY_QEL12 || !ptr_graph_complete) return false;
  cg_node **at = find_place(s, [](const cg_node *n) {
    return pointer_sum(n) && is_pointer_type(moved_pointer(n)->type) && node_size(moved_pointer(n)) < node_size(n);
  });
  if (!at) return false;
  cg_node *n = *at;
  cg_node *&p = moved_pointer(n) == n->left ? n->left : n->right;
  cg_node *widened = at_place_width(p, n->type);
  if (!widened) return false;
  p = widened;
  return true;
}

bool hold_number_address(cg_node *&s, statement_list &pre) {
  if (!find_place(s, number_address)) return false;
  if (chip_params.family == FAMILY_QEL12) narrow_number_address(s);
  cg_node **at = find_place(s, number_address);
  *at = into_temporary(*at, pre);
  return true;
}

// An object's address, moved by a number or converted to another pointer type.
bool is_object_place(const cg_node *n) {
  while (n && n->op == OP_CONV && n->left && is_pointer_type(n->type) && is_pointer_type(n->left->type)) n = n->left;
  if (n && n->op == OP_ADD && n->right && is_int_const(n->right)) n = n->left;
  return n && n->op == OP_ADDR && n->left && n->left->op == OP_ID;
}

// Two addresses compared that the simplifier could not decide (an object of another
// module, whose size this module does not know, and one just past its end may be where
// another begins), or an address on the left of an order test (the simplifier's "s < c"
// for "c > s"): the rules take an address only on the right, so the left one goes into a
// pointer temporary, which they compare as any pointer.
bool address_compared_on_the_left(const cg_node *n) {
  bool equality = n->op == OP_EQ || n->op == OP_NE;
  bool order = n->op == OP_LT || n->op == OP_GE || n->op == OP_LE || n->op == OP_GT;
  if (!(equality || order) || !n->left || !n->right || !is_pointer_type(n->left->type) || !is_object_place(n->left))
    return false;
  return order || is_object_place(n->right);
}

bool hold_compared_address(cg_node *&s, statement_list &pre) {
  cg_node **at = find_place(s, address_compared_on_the_left);
  if (!at) return false;
  (*at)->left = into_temporary((*at)->left, pre);
  return true;
}

// A value that a temporary can take in its place: computed, without effects or control,
// a number or an address of at most four bytes.
// A pointer converted to a pointer of another width (two pointers compared at the width
// of the wider), which a temporary of the converted type holds as any pointer variable.
bool pointer_conversion(const cg_node *n) {
  return n->op == OP_CONV && n->left && is_pointer_type(n->type) && is_pointer_type(n->left->type) &&
         node_size(n) != node_size(n->left);
}

bool holdable_value(const cg_node *n) {
  if (!n || (is_leaf(n) && !pointer_conversion(n)) || has_side_effects(n) || !n->type || n->op == OP_TYPE)
    return false;
  if (n->op == OP_BITFIELD || n->op == OP_CALLARGS || n->op == OP_CALL || (dope[n->op] & D_CONTROL)) return false;
  if (is_struct_node(n) || strip_qualifiers(n->type)->kind == TK_ARRAY || type_arith(n->type) == AC_BIT) return false;
  // the function that a call through a pointer reaches ("(*fp)(...)") is no value
  if (is_function_type(strip_qualifiers(n->type))) return false;
  // a pointer temporary takes over the targets of a pointer's value, not of an address
  if (is_pointer_type(n->type) && (!n->ptr || n->level != 1)) return false;
  int64_t z = type_size(n->type);
  return z >= 1 && z <= 4;
}

struct value_place {
  cg_node **at = nullptr;
  int32_t height = 1;
};

// The tallest holdable value below n, not in a place that names an object (the operand of
// "&", a store's destination) and not among argument stores.
void tallest_value(cg_node *&n, value_place &best) {
  if (!n || n->op == OP_CALLARGS || n->op == OP_ADDR || n->op == OP_CALL || ordered_or_conditional(n)) return;
  int32_t h = tree_height(n);
  if (h > best.height && holdable_value(n)) best = {&n, h};
  uint32_t k = arity(n->op);
  bool store = k == D_BINARY && (dope[n->op] & D_SIDE_EFFECT) && !(dope[n->op] & D_CONTROL);
  if (k && n->left) {
    // a destination is not a value: only the address it is reached through is
    if (store && n->left->op == OP_DEREF) tallest_value(n->left->left, best);
    else if (!store) tallest_value(n->left, best);
  }
  if (k == D_BINARY && n->right) tallest_value(n->right, best);
}

// A pointer read out of memory and put into a temporary ("n->name" of "n->name[n->k]"):
// the sums that move it kept the record of the read, a pointer reached through n, whose
// memories the rules do not look through; they take the temporary's own record, as they
// would have over a variable that held the pointer from the start. True when the
// temporary's record (or a sum's over it) reaches n; *changed when a sum took one.
bool sums_over_temporary(cg_node *n, bool *changed) {
  if (!n || n->op == OP_ID) return is_temporary(n) && is_pointer_node(n) && n->ptr;
  uint32_t k = arity(n->op);
  bool left = k && sums_over_temporary(n->left, changed);
  bool right = k == D_BINARY && sums_over_temporary(n->right, changed);
  if ((n->op != OP_ADD && n->op != OP_SUB) || !is_pointer_node(n)) return false;
  cg_node *p = left && is_pointer_node(n->left) ? n->left : right && is_pointer_node(n->right) ? n->right : nullptr;
  if (!p) return false;
  if (n->ptr != p->ptr || n->level != p->level) *changed = true;
  n->ptr = p->ptr;
  n->level = p->level;
  return true;
}

bool pointer_sums_over_temporaries(cg_node *&s, statement_list &) {
  bool changed = false;
  sums_over_temporary(s, &changed);
  return changed;
}

bool hold_tallest_value(cg_node *&s, statement_list &pre) {
  value_place best;
  uint32_t k = arity(s->op);
  bool store = k == D_BINARY && (dope[s->op] & D_SIDE_EFFECT) && !(dope[s->op] & D_CONTROL);
  if (store) {
    if (s->left && s->left->op == OP_DEREF) tallest_value(s->left->left, best);
    // the whole value of a store is held by hold_value below, last; a value that is a
    // store or an increment itself is looked into as one (its place is no value)
    bool changes = s->right && (dope[s->right->op] & D_SIDE_EFFECT) && !(dope[s->right->op] & D_CONTROL) &&
                   arity(s->right->op) == D_BINARY;
    if (changes) {
      tallest_value(s->right, best);
    } else if (s->right) {
      uint32_t rk = arity(s->right->op);
      if (rk && s->right->left) tallest_value(s->right->left, best);
      if (rk == D_BINARY && s->right->right) tallest_value(s->right->right, best);
    }
  } else {
    if (k && s->left) tallest_value(s->left, best);
    if (k == D_BINARY && s->right) tallest_value(s->right, best);
  }
  if (!best.at) return false;
  *best.at = into_temporary(*best.at, pre);
  return true;
}

// A value that stores or calls (a volatile read is neither).
bool writes(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_CALL || ((dope[n->op] & D_SIDE_EFFECT) && !(dope[n->op] & D_CONTROL))) return true;
  for (const cg_node *a : n->args)
    if (writes(a)) return true;
  uint32_t k = arity(n->op);
  return (k && writes(n->left)) || (k == D_BINARY && writes(n->right));
}

// The value of an argument, without the store into its place.
cg_node *&argument_value(cg_node *&a) {
  return arity(a->op) == D_BINARY && (dope[a->op] & D_SIDE_EFFECT) && a->right ? a->right : a;
}

// An argument that no rule fits ("f((unsigned char)(p == q) ^ v)" with p converted to a
// pointer of another width): its tallest value goes into a temporary in front of the
// call, as for any other statement, where no argument stores or calls anything, so that
// the order of the arguments' reads and the temporary's does not matter.
bool hold_argument_value(cg_node *&s, statement_list &pre) {
  cg_node **at = find_argument_block(s, [](const cg_node *) { return true; });
  if (!at) return false;
  for (cg_node *&a : (*at)->args)
    if (a && writes(argument_value(a))) return false;
  value_place best;
  for (cg_node *&a : (*at)->args)
    if (a) tallest_value(argument_value(a), best);
  if (!best.at) return false;
  *best.at = into_temporary(*best.at, pre);
  return true;
}

// dest = (x = v), the value a store of its own into a variable: x = v goes in front and
// dest takes x.
bool hold_value_store(cg_node *&s, statement_list &pre) {
  if (!plain_destination(s)) return false;
  cg_node *v = s->right;
  if (v->op != OP_ASSIGN || !v->left || v->left->op != OP_ID || has_side_effects(v->left) ||
      (type_qualifiers(v->left->type) & Q_VOLATILE) || !v->type)
    return false;
  cg_node *x = copy_tree(v->left);
  x->type = v->type;
  pre.push_back(v);
  s->right = x;
  return true;
}

// A compound assignment through an address worked out without effects whose value the
// statement reads ("*(*pp -= k)", a QEL12 one-byte pointer moved in place, which no rule
// reads back): it goes in front, and the statement reads its destination again. Not in
// a statement that calls, whose callee could change the destination in between.
bool used_compound_through_address(const cg_node *n) {
  return plain_form(n->op) != OP_NONE && n->left && n->right && n->left->op == OP_DEREF &&
         !has_side_effects(n->left) && !has_side_effects(n->right) && !(type_qualifiers(n->left->type) & Q_VOLATILE);
}

bool hold_used_compound(cg_node *&s, statement_list &pre) {
  if (visit_tree(s, nullptr, [](void *, cg_node *t) { return t->op == OP_CALL; })) return false;
  cg_node *statement = s;
  cg_node **at = find_place(s, [statement](const cg_node *n) { return n != statement && used_compound_through_address(n); });
  if (!at) return false;
  cg_node *n = *at;
  cg_node *x = copy_tree(n->left);
  x->type = n->type;
  pre.push_back(n);
  *at = x;
  return true;
}

// dest = v: t = v; dest = t (not for a temporary's own store: that would go on for ever).
// A call's value is taken so too.
bool hold_value(cg_node *&s, statement_list &pre) {
  if (s->op != OP_ASSIGN || !plain_destination(s) || is_temporary(s->left)) return false;
  cg_node *v = s->right;
  bool call = v->op == OP_CALL && v->type && !is_struct_node(v) && type_size(v->type) >= 1 && type_size(v->type) <= 4;
  if (!call && !holdable_value(v)) return false;
  s->right = into_temporary(v, pre);
  return true;
}

// A pointer read out of memory and stored or read through ("**pp = v"), which the
// statement's splitting left in place while "||" or "?:" stood in the statement (a call
// below them could not move ahead): with those made into jumps, it goes into a
// temporary, sized by its targets, as for a statement that never had them.
bool hold_loaded_pointers(cg_node *&s, statement_list &pre) {
  size_t before = pre.size();
  s = hold_dereferenced_calls(s, pre);
  return pre.size() != before;
}

}  // namespace

bool lower_unfit_statement(cg_node *&statement, statement_list &pre) {
  if (!statement || !cur_function || statement->op == OP_EMPTY) return false;
  // What the later passes left of a statement may do nothing (x |= 0 once x |= (y = 0)
  // had its store made in front and y's value was known): it goes.
  if (!has_side_effects(statement) && !(dope[statement->op] & D_CONTROL)) {
    free_tree(statement);
    statement = new_node(OP_EMPTY);
    statement->type = type_void;
    return true;
  }
  statement_list made;
  bool changed = split_sequence(statement, made) || split_logical_value(statement, made) ||
                 store_field_unit(statement, made) || hold_field_increment(statement, made) || number_on_the_right(statement, made) || variable_read_as_type(statement, made) ||
                 program_address_against_ram_pointer(statement, made) || pointer_round_trip(statement, made) ||
                 split_rotation(statement, made) || split_compound(statement, made) ||
                 through_null_pointer(statement, made) || narrow_assigned_value(statement, made) ||
                 argument_pointers_at_width(statement, made) || structure_arguments_by_bytes(statement, made) ||
                 hold_argument_effects(statement, made) ||
                 hold_volatile_read(statement, made) || drop_structure_read(statement, made) ||
                 hold_structure_call(statement, made) ||
                 hold_inner_call(statement, made) || hold_value_store(statement, made) ||
                 hold_used_compound(statement, made) ||
                 hold_offset_sum(statement, made) || hold_constant_address(statement, made) ||
                 hold_number_address(statement, made) || split_sum_over_byte_pointer(statement, made) ||
                 widen_pointer_under_wider_sum(statement, made) ||
                 hold_compared_address(statement, made) ||
                 pointer_sums_over_temporaries(statement, made) ||
                 hold_tallest_value(statement, made) || hold_argument_value(statement, made) ||
                 hold_value(statement, made) || hold_loaded_pointers(statement, made);
  if (!changed) return false;
  // what was taken out is made like any statement (a product into a helper's call)
  for (cg_node *m : made) add_statement(rewrite_to_fixpoint(lower_tree(m)), pre);
  return true;
}
