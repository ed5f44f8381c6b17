#include "heldcalls.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "bitfields.h"
#include "build.h"
#include "fold.h"
#include "heldstores.h"
#include "matcher.h"
#include "nodes.h"
#include "operators.h"
#include "reg.h"
#include "simplify.h"
#include "symbols.h"
#include "tree_util.h"
#include "types.h"
#include "unfit.h"

namespace {

bool fits(cg_node *statement) { return match_tree(statement, GOAL_STATEMENT, available_registers()) == MATCH_OK; }

bool is_helper_call(const cg_node *n) {
  return n && n->op == OP_CALL && n->left && n->left->op == OP_ID && is_run_time_helper(n->left->sym) && n->type &&
         type_size(n->type) > 0;
}

// A value whose only effects are calls of run-time helpers, each storing values without
// effects of their own into its parameters (an element at an index that a helper
// multiplies, "*(p + k * 3)"): its calls may be made ahead of the other arguments, as a
// helper changes nothing but its own parameter area.
bool only_helper_effects(const cg_node *n) {
  if (!n || !has_side_effects(n)) return true;
  if (is_helper_call(n)) {
    const cg_node *block = n->right;
    if (!block || block->op != OP_CALLARGS) return false;
    for (const cg_node *store : block->args)
      if (!store || store->op != OP_ASSIGN || !only_helper_effects(store->right)) return false;
    return true;
  }
  if (is_call_node(n) || (dope[n->op] & (D_SIDE_EFFECT | D_CONTROL)) || n->op == OP_ID || n->op == OP_LABEL) return false;
  if (n->op == OP_DEREF && (type_qualifiers(n->type) & Q_VOLATILE)) return false;
  for (const cg_node *a : n->args)
    if (!only_helper_effects(a)) return false;
  uint32_t k = arity(n->op);
  return !(k && !only_helper_effects(n->left)) && !(k == D_BINARY && !only_helper_effects(n->right));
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

bool is_rewrite_temporary(const cg_node *n) {
  return n && n->op == OP_ID && n->sym && (n->sym->flags2 & S2_REWRITE_TEMP);
}

// A temporary that the rewrites set among a call's arguments for a later argument to
// read: "= t v" alone, or the left of "; (= t v) <rest>".
bool is_temporary_store(const cg_node *n) { return n && n->op == OP_ASSIGN && is_rewrite_temporary(n->left); }

// The argument stores of a call ("= <parameter> <value>"): their values that are more than
// a leaf go into temporaries, in front, in order. A temporary that the rewrites set among
// the arguments is set in front too, in its place. A run-time helper's call moves like a
// value: its only effect is on its own parameter area. A value with other effects (a
// call of the program's own, a volatile read) stays where it is, and the others may now
// be worked out before it, which C allows: it leaves the order of arguments open.
bool hold_arguments(cg_node *call, statement_list &pre) {
  cg_node *block = call->right;
  if (!block || block->op != OP_CALLARGS) return false;
  bool held = false;
  std::vector<cg_node *> &args = block->args.vec();
  for (size_t k = 0; k < args.size();) {
    cg_node *arg = args[k];
    if (is_temporary_store(arg)) {
      pre.push_back(arg);
      args.erase(args.begin() + static_cast<long>(k));
      held = true;
      continue;
    }
    if (arg && arg->op == OP_SEQ && is_temporary_store(arg->left) && arg->right) {
      // the store goes in front; what follows it is the argument, looked at again
      pre.push_back(arg->left);
      args[k] = arg->right;
      arg->left = arg->right = nullptr;
      free_node(arg);
      if (args[k]->op == OP_EMPTY) {
        free_node(args[k]);
        args.erase(args.begin() + static_cast<long>(k));
      }
      held = true;
      continue;
    }
    k++;
    // a sequence of another shape may set what later arguments read: nothing after it moves
    if (!arg || arg->op != OP_ASSIGN || !arg->right) {
      if (arg && (arg->op == OP_SEQ || arg->op == OP_COMMA)) break;
      continue;
    }
    cg_node *&value = arg->right;
    // a structure's value goes into the parameters byte by byte, where it lies
    if (is_leaf_value(value) || is_struct_node(value)) continue;
    // Helper calls inside the value (an index multiplied by a helper under the element's
    // read) go in front on their own first: the value that reads their results may then
    // fit as an argument as it stands.
    if (!is_helper_call(value) && has_side_effects(value) && only_helper_effects(value))
      if (cg_node **inner = deep_call(value, arg)) {
        *inner = into_temporary(*inner, pre);
        return true;
      }
    if (has_side_effects(value) && !is_helper_call(value)) continue;
    value = into_temporary(value, pre);
    held = true;
  }
  return held;
}

// The call that a statement's value is, below conversions ("g4 = (signed char)f1(...)"),
// or the call that the statement is.
cg_node *value_call(cg_node *statement) {
  if (statement->op == OP_CALL) return statement;
  if (statement->op != OP_ASSIGN) return nullptr;
  cg_node *v = statement->right;
  while (v && v->op == OP_CONV) v = v->left;
  return v && v->op == OP_CALL ? v : nullptr;
}

// An arithmetic value worth a temporary of its own: more than a leaf, and nothing in it
// that must stay where it is (effects, calls, control, a pointer or a bit-field whose
// shape the rules read).
bool holdable(const cg_node *n) {
  if (!n || is_leaf_value(n) || has_side_effects(n) || !n->type || is_pointer_type(n->type)) return false;
  // the function that a call through a pointer reaches ("(*fp)(...)") is no number
  if (is_function_type(strip_qualifiers(n->type))) return false;
  if (n->op == OP_CALL || n->op == OP_BITFIELD || n->op == OP_CALLARGS || (dope[n->op] & D_CONTROL)) return false;
  int64_t z = type_size(n->type);
  if (z < 1 || z > 4 || is_floating(n->type) || type_arith(n->type) == AC_BIT) return false;
  uint32_t k = arity(n->op);
  if (k && n->left && !(holdable(n->left) || is_leaf_value(n->left) || n->left->op == OP_ADDR ||
                        n->left->op == OP_DEREF || n->left->op == OP_TYPE))
    return false;
  return !(k == D_BINARY && n->right && n->right->op == OP_CALL);
}

// An operand in its place: the node that holds it.
struct operand_place {
  cg_node **at = nullptr;
  cg_node *parent = nullptr;
};

// The operands of n that are values, onto todo: of a place that n stores or moves, only
// the address it is reached through (the unit's, for a field).
void push_value_operands(cg_node *n, std::vector<operand_place> &todo) {
  uint32_t a = arity(n->op);
  if (n->op == OP_CALLARGS) return;
  if (a && n->left && (dope[n->op] & D_SIDE_EFFECT) && !(dope[n->op] & D_CONTROL)) {
    cg_node *place = n->left;
    while (place->op == OP_BITFIELD && place->left) place = place->left;
    if (place->op == OP_DEREF && place->left) todo.push_back({&place->left, place});
  } else if (a && n->left) {
    todo.push_back({&n->left, n});
  }
  if (a == D_BINARY && n->right) todo.push_back({&n->right, n});
}

// The tallest operand below the value (not the value itself) that can be held.
operand_place tallest_operand(cg_node *value) {
  operand_place best;
  int32_t best_height = 1;
  std::vector<operand_place> todo;
  push_value_operands(value, todo);
  while (!todo.empty()) {
    operand_place o = todo.back();
    todo.pop_back();
    cg_node *n = *o.at;
    int32_t h = tree_height(n);
    if (h > best_height && holdable(n)) best = o, best_height = h;
    push_value_operands(n, todo);
  }
  return best;
}

// An operand wider than the arithmetic that uses it, where that arithmetic's result
// takes only the low bits of its operands (not a shift's count), gives it its low bytes
// alone: the temporary holds just those.
cg_node *narrowed_for(cg_node *n, const cg_node *parent) {
  arith_class c = type_arith(parent->type);
  bool integer = c == AC_SIGNED || c == AC_UNSIGNED;
  bool low_bits = (dope[parent->op] & D_LOW_BITS) && !((dope[parent->op] & D_SHIFT) && parent->right == n);
  if (integer && low_bits && !is_pointer_type(parent->type) && type_size(parent->type) >= 1 &&
      type_size(n->type) > type_size(parent->type))
    return convert_to_type(n, parent->type);
  return n;
}

// The value that a statement computes: an assignment's right side.
cg_node *statement_value(cg_node *statement) {
  bool store = arity(statement->op) == D_BINARY && (dope[statement->op] & D_SIDE_EFFECT) &&
               !(dope[statement->op] & D_CONTROL);
  return store && statement->right ? statement->right : nullptr;
}

// The value of a return or of an assignment when it is a sequence "a ; b" (a nested
// call's value kept in a temporary on the way): its place in the statement.
cg_node **sequence_value(cg_node *statement) {
  cg_node **v = statement->op == OP_RETURN ? &statement->left : statement_value(statement) ? &statement->right : nullptr;
  if (!v || !*v || ((*v)->op != OP_SEQ && (*v)->op != OP_COMMA) || !(*v)->left || !(*v)->right) return nullptr;
  return v;
}

// The height of the tree as the matcher walks it: operands and the arguments of calls.
int32_t walked_height(const cg_node *n, std::unordered_map<const cg_node *, int32_t> &heights) {
  if (!n) return 0;
  auto known = heights.find(n);
  if (known != heights.end()) return known->second;
  int32_t h = 0;
  uint32_t k = arity(n->op);
  if (k && n->left) h = walked_height(n->left, heights);
  if (k == D_BINARY && n->right) h = std::max(h, walked_height(n->right, heights));
  for (const cg_node *a : n->args) h = std::max(h, walked_height(a, heights));
  heights[n] = h + 1;
  return h + 1;
}

// A call whose value a temporary can take: one that gives a scalar.
bool holdable_call(const cg_node *n) {
  return n->op == OP_CALL && n->type && !is_struct_node(n) && type_size(n->type) >= 1 && type_size(n->type) <= 4;
}

// The operand below n on the tallest path, by its place, where the path may go on: not
// below an operator whose operands are not all worked out or not in any order, nor into
// a place that names an object (a store's destination, the operand of "&") but for the
// address it is reached through.
cg_node **taller_operand(cg_node *n, std::unordered_map<const cg_node *, int32_t> &heights) {
  if (n->op == OP_ADDR || n->op == OP_COND || n->op == OP_LAND || n->op == OP_LOR || n->op == OP_SEQ ||
      n->op == OP_COMMA || n->op == OP_COLON || n->op == OP_ARGSEQ)
    return nullptr;
  cg_node **best = nullptr;
  int32_t best_height = 0;
  auto consider = [&](cg_node *&c) {
    int32_t h = walked_height(c, heights);
    if (c && h > best_height) best = &c, best_height = h;
  };
  uint32_t k = arity(n->op);
  bool store = k == D_BINARY && (dope[n->op] & D_SIDE_EFFECT) && !(dope[n->op] & D_CONTROL);
  if (k && n->left) {
    if (!store) consider(n->left);
    else if (n->left->op == OP_DEREF && n->left->left) consider(n->left->left);
  }
  if (k == D_BINARY && n->right) consider(n->right);
  for (cg_node *&a : n->args) consider(a);
  return best;
}

// A statement too deep for the matcher: the value about halfway down its tallest path
// (the first below that a temporary can take) is worked out first, into a temporary, so
// that the statement and the value's own store are each about half as deep. A deeper one
// is halved again when its turn comes.
bool hold_lower_half(cg_node *&statement, statement_list &pre) {
  std::unordered_map<const cg_node *, int32_t> heights;
  int32_t half = walked_height(statement, heights) / 2;
  for (cg_node **at = taller_operand(statement, heights); at; at = taller_operand(*at, heights)) {
    cg_node *n = *at;
    int32_t h = walked_height(n, heights);
    if (h < 3) return false;
    if (h > half || !(holdable_call(n) || holdable(n))) continue;
    *at = into_temporary(n, pre);
    return true;
  }
  return false;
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
    if (match_too_deep() && hold_lower_half(list[i], pre)) {
      // the lower half is in front
    } else if (hold_used_store(list[i], pre)) {
      // the store is in front, the statement reads the value stored
    } else if (cg_node **seq = sequence_value(list[i])) {
      // "return a ; b": a goes in front as a statement of its own.
      cg_node *s = *seq;
      pre.push_back(s->left);
      *seq = s->right;
      s->left = s->right = nullptr;
      free_node(s);
    } else if (cg_node **slot = deep_call(list[i], list[i])) {
      *slot = into_temporary(*slot, pre);
    } else if (cg_node *call = value_call(list[i]); call && hold_arguments(call, pre)) {
      // the arguments are in front
    } else if (cg_node *value = statement_value(list[i]); value && !is_helper_call(value)) {
      // An expression too deep for the rules: its tallest part is computed first.
      operand_place part = tallest_operand(value);
      if (part.at) {
        // the part is made as any statement is (a product into a helper's call)
        statement_list part_store;
        *part.at = into_temporary(narrowed_for(*part.at, part.parent), part_store);
        for (cg_node *m : part_store) add_statement(rewrite_to_fixpoint(lower_tree(m)), pre);
      } else if (!lower_unfit_statement(list[i], pre)) {
        i++;
        continue;
      }
    } else if (!lower_unfit_statement(list[i], pre)) {
      i++;
      continue;
    }
    // A conversion of what is now a temporary goes: to the temporary's own type, or as a
    // narrower read of it. A bit-field of a call's result, left as it was while the call
    // stood in its unit, is now one of the temporary and reads as any other.
    list[i] = simplify_tree(fold_tree(lower_bitfields(list[i])));
    // The statements put in front are looked at next (a held call, its arguments), then
    // the statement again.
    list.insert(list.begin() + static_cast<long>(i), pre.begin(), pre.end());
  }
}
