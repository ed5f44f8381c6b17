// Statement splitting: conditions with "&&", "||" and "?" become chains of conditional
// jumps, logical and conditional values become jumps around assignments, statements
// without effect go, post-increments of plain variables move after their statement and
// the other increments whose value is used in front of it.
#include <algorithm>
#include <string>
#include <utility>

#include "aggregates.h"
#include "alert.h"
#include "callresults.h"
#include "lower.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "settings.h"
#include "simplify.h"
#include "tree_util.h"

namespace {

cg_node *label_const(uint32_t label) {
  cg_node *c = make_const(static_cast<int32_t>(label));
  c->type = type_long;
  return c;
}

uint32_t new_label(uint32_t band) { return new_label_number() + band; }

cg_node *jump_if(cg_node *cond, uint32_t label) { return make_binary(OP_JUMP_IF, cond, label_const(label)); }
cg_node *jump(uint32_t label) { return make_binary(OP_JUMP, label_const(label)); }
cg_node *label_at(uint32_t label) { return make_binary(OP_LABEL, label_const(label)); }
cg_node *negate(cg_node *c) { return simplify_not(make_binary(OP_NOT, c)); }

void split_pair(cg_node *n, statement_list &list, bool *dropped) {
  cg_node *l = n->left, *r = n->right;
  n->left = n->right = nullptr;
  move_comment(l, n);
  free_node(n);
  *dropped |= split_statement(l, list);
  *dropped |= split_statement(r, list);
}

// A constant assigned inside a condition: "(x = k) == 0".
bool constant_assignment_test(cg_node *n, statement_list &list, bool *dropped) {
  cg_node *c = n->left;
  if ((c->op != OP_EQ && c->op != OP_NE) || !is_int_const(c->right) || c->right->value != 0) return false;
  cg_node *a = c->left;
  if (a->op != OP_ASSIGN || !is_int_const(a->right)) return false;
  message_once(758);
  bool taken = (a->right->value != 0) == (c->op == OP_NE);
  cg_node *label = n->right;
  n->right = nullptr;
  c->left = nullptr;
  free_tree(c);
  n->left = nullptr;
  free_node(n);
  *dropped |= split_statement(a, list);
  if (taken) list.push_back(make_binary(OP_JUMP, label));
  else free_tree(label);
  return true;
}

// A condition that changes its variable ("while (n--)", "while (--w)" on a word or a
// long, "while (*p++)"): the change is made as a statement in front of the test, which
// then reads the variable (or, for a post-increment, its old value kept in a temporary,
// through which "*p++" then reads).
bool update_before_test(cg_node *n, statement_list &list, bool *dropped) {
  cg_node *c = n->left;
  if (!cur_function || !c || !is_relational(c->op) || !c->left || !c->right || has_side_effects(c->right)) return false;
  cg_node **slot = &c->left;
  while (((*slot)->op == OP_DEREF || (*slot)->op == OP_CONV) && (*slot)->left) slot = &(*slot)->left;
  cg_node *u = *slot;
  if (arity(u->op) != D_BINARY || !u->left || u->left->op != OP_ID || has_side_effects(u->left) ||
      !u->right || has_side_effects(u->right))
    return false;
  bool post = u->op == OP_POSTINC || u->op == OP_POSTDEC;
  bool compound = u->op == OP_ASG_ADD || u->op == OP_ASG_SUB;
  if (!post && !(compound && node_size(u->left) > 1 && slot == &c->left)) return false;
  if (post) {
    cg_symbol *t = new_temp_symbol(cur_function, u->left, false);
    cg_node *keep = make_binary(OP_ASSIGN, make_ident(t), copy_tree(u->left));
    keep->type = t->type;
    *dropped |= split_statement(keep, list);
    u->op = u->op == OP_POSTINC ? OP_ASG_ADD : OP_ASG_SUB;
    *slot = make_ident(t);
  } else {
    c->left = copy_tree(u->left);
  }
  *dropped |= split_statement(u, list);
  *dropped |= split_statement(n, list);
  return true;
}

// A return, a jump or a switch on "a, b": a is a statement of its own in front of the
// one on b (the operators that run the statement keep their sequences as they are).
bool split_leading_sequence(cg_node *n, statement_list &list, bool *dropped) {
  cg_node *c = n->left;
  if (!c || c->op != OP_SEQ) return false;
  cg_node *first = c->left;
  n->left = c->right;
  c->left = c->right = nullptr;
  free_node(c);
  *dropped |= split_statement(first, list);
  *dropped |= split_statement(n, list);
  return true;
}

bool split_jump(cg_node *n, statement_list &list, bool *dropped) {
  cg_node *c = n->left;
  if (split_leading_sequence(n, list, dropped)) return true;
  if (constant_assignment_test(n, list, dropped)) return true;
  if (update_before_test(n, list, dropped)) return true;
  if (c->op != OP_LAND && c->op != OP_LOR) return false;
  if (!is_int_const(n->right)) return false;
  uint32_t target = static_cast<uint32_t>(n->right->value);
  cg_node *a = c->left, *b = c->right;
  c->left = c->right = nullptr;
  bool land = c->op == OP_LAND;
  free_node(c);
  n->left = nullptr;
  move_comment(a, n);
  free_tree(n);
  if (land) {
    uint32_t skip = new_label(BAND_AND_JUMP);
    *dropped |= split_statement(jump_if(negate(a), skip), list);
    *dropped |= split_statement(jump_if(b, target), list);
    list.push_back(label_at(skip));
  } else {
    *dropped |= split_statement(jump_if(a, target), list);
    *dropped |= split_statement(jump_if(b, target), list);
  }
  return true;
}

void split_logical(cg_node *n, statement_list &list, bool *dropped) {
  bool land = n->op == OP_LAND;
  cg_node *a = n->left, *b = n->right;
  n->left = n->right = nullptr;
  move_comment(a, n);
  free_node(n);
  uint32_t end = new_label(land ? BAND_AND_STMT : BAND_OR_STMT);
  *dropped |= split_statement(jump_if(land ? negate(a) : a, end), list);
  *dropped |= split_statement(b, list);
  list.push_back(label_at(end));
}

cg_node *without_conversion(cg_node *arm) { return arm->op == OP_CONV ? take_left(arm) : arm; }

void split_conditional(cg_node *n, statement_list &list, bool *dropped) {
  cg_node *c = n->left, *arms = n->right;
  if (!arms || arms->op != OP_COLON) {
    list.push_back(n);
    return;
  }
  cg_node *a = arms->left, *b = arms->right;
  arms->left = arms->right = nullptr;
  free_node(arms);
  n->left = n->right = nullptr;
  move_comment(c, n);
  free_node(n);
  a->partner = b->partner = nullptr;
  uint32_t second = new_label(BAND_COND_STMT), end = new_label(BAND_COND_STMT);
  *dropped |= split_statement(jump_if(negate(c), second), list);
  *dropped |= split_statement(without_conversion(a), list);
  list.push_back(jump(end));
  list.push_back(label_at(second));
  *dropped |= split_statement(without_conversion(b), list);
  list.push_back(label_at(end));
}

bool kept_as_statement(const cg_node *n) {
  if (n->op == OP_ID && (n->sym->flags2 & S2_EXTERNAL_REF)) return true;
  if (n->op == OP_DEREF && (type_qualifiers(n->type) & Q_VOLATILE)) return true;
  return dope[n->op] & (D_CONTROL | D_SIDE_EFFECT);
}

// ---- logical and conditional values ----

struct split_context {
  statement_list *list;
  const cg_node *statement;  // the root of the walk
};

cg_node *lower_logical_cb(void *context, cg_node *n, bool, bool, bool);

void emit(cg_node *statement, statement_list &list) { split_statement(statement, list); }

// The store of a constant: "dest op v", or "return v" when dest is none.
cg_node *store_const(int32_t op, cg_node *dest, cg_type *t, int64_t v) {
  if (!dest) return make_binary(OP_RETURN, typed_const(v, t));
  return make_binary(op, copy_tree(dest), typed_const(v, dest->type));
}

// The jumps to label taken when L = a && b or a || b has the value v.
void emit_deciding_jumps(cg_node *L, uint32_t label, statement_list &list) {
  cg_node *a = L->left, *b = L->right;
  L->left = L->right = nullptr;
  bool lor = L->op == OP_LOR;
  free_node(L);
  emit(jump_if(lor ? a : negate(a), label), list);
  emit(jump_if(lor ? b : negate(b), label), list);
}

// Whether the tree may read the destination: by its name, or through a pointer or a
// call, which may reach it wherever its address went.
bool may_read_destination(const cg_node *t, const cg_node *dest) {
  if (!t) return false;
  if (t->op == OP_ID) return t->sym == dest->sym;
  if (t->op == OP_DEREF || t->op == OP_CALL) return true;
  for (const cg_node *a : t->args)
    if (may_read_destination(a, dest)) return true;
  if (arity(t->op) && may_read_destination(t->left, dest)) return true;
  return arity(t->op) == D_BINARY && may_read_destination(t->right, dest);
}

void lower_logical_value(int32_t op, cg_node *dest, cg_node *L, cg_type *t, statement_list &list) {
  int64_t v = L->op == OP_LOR ? 1 : 0;
  bool plain = dest && op == OP_ASSIGN && !(dest->op == OP_ID && may_read_destination(L, dest)) &&
               !(type_qualifiers(dest->type) & Q_VOLATILE);
  if (!plain) {
    uint32_t decided = new_label(BAND_LOGICAL_TRUE), end = new_label(BAND_LOGICAL_END);
    emit_deciding_jumps(L, decided, list);
    emit(store_const(op, dest, t, 1 - v), list);
    list.push_back(jump(end));
    list.push_back(label_at(decided));
    emit(store_const(op, dest, t, v), list);
    list.push_back(label_at(end));
  } else {
    uint32_t end = new_label(BAND_LOGICAL_PLAIN);
    emit(store_const(op, dest, t, v), list);
    emit_deciding_jumps(L, end, list);
    emit(store_const(op, dest, t, 1 - v), list);
    list.push_back(label_at(end));
  }
  free_tree(dest);
}

cg_node *store_value(int32_t op, cg_node *dest, cg_node *value) {
  if (!dest) return make_binary(OP_RETURN, value);
  cg_node *like = copy_tree(dest);
  return make_binary(op, like, value);
}

bool is_frame_area_symbol(const cg_node *dest) {
  return dest->op == OP_ID && dest->sym->owner && (dest->sym->storage == SK_AUTO || dest->sym->storage == SK_PARAM);
}

void lower_conditional(int32_t op, cg_node *dest, cg_node *c, cg_node *a, cg_node *b, statement_list &list) {
  a->partner = b->partner = nullptr;
  // The second arm is stored first and the first over it: only when neither the test nor
  // the first arm reads the destination, and the second arm may be evaluated always.
  bool plain = dest && op == OP_ASSIGN && dest->op == OP_ID && !may_read_destination(c, dest) &&
               !may_read_destination(a, dest) && !(type_qualifiers(dest->type) & Q_VOLATILE) &&
               !(calls_nonreentrant(a) && is_frame_area_symbol(dest)) && !has_side_effects(b);
  if (plain) {
    uint32_t end = new_label(BAND_COND_ASSIGN);
    emit(store_value(op, dest, b), list);
    emit(jump_if(negate(c), end), list);
    emit(store_value(op, dest, a), list);
    list.push_back(label_at(end));
  } else {
    uint32_t first = new_label(BAND_COND_VALUE), end = new_label(BAND_COND_VALUE);
    emit(jump_if(c, first), list);
    emit(store_value(op, dest, b), list);
    list.push_back(jump(end));
    list.push_back(label_at(first));
    emit(store_value(op, dest, a), list);
    list.push_back(label_at(end));
  }
  free_tree(dest);
}

bool is_logical(const cg_node *n) { return n && (n->op == OP_LAND || n->op == OP_LOR); }
bool is_conditional(const cg_node *n) { return n && n->op == OP_COND && n->right && n->right->op == OP_COLON; }

void take_conditional(cg_node *q, cg_node **c, cg_node **a, cg_node **b) {
  cg_node *arms = q->right;
  *c = q->left;
  *a = arms->left;
  *b = arms->right;
  arms->left = arms->right = nullptr;
  free_node(arms);
  q->left = q->right = nullptr;
  free_node(q);
}

cg_node *temp_for(cg_node *n) {
  cg_symbol *t = new_temp_symbol(cur_function, n, false);
  return make_ident(t);
}

// The temporary of a conditional data pointer: as wide as the arms' targets together ask
// (the conditional has the type of one arm, which may reach fewer banks than the other,
// or another pair of banks in one byte).
void widen_to_targets(cg_node *temp) {
  cg_symbol *t = temp->sym;
  if (!ptr_graph_complete || !is_pointer_type(t->type) || !t->ptr ||
      is_function_type(strip_qualifiers(type_target(t->type))))
    return;
  int32_t size = pointer_class(t->ptr);
  if (size <= type_size(t->type)) return;
  resize_pointer_symbol(t, size);
  temp->type = t->type;
}

bool logical_destination(const cg_node *n) {
  switch (n->op) {
    case OP_ASSIGN: case OP_ASG_AND: case OP_ASG_ADD: case OP_ASG_SUB: case OP_ASG_XOR: case OP_ASG_OR:
      return n->left->op == OP_ID && !has_side_effects(n->left);
    default:
      return false;
  }
}

bool holds_logical_value(const cg_node *n) {
  return visit_tree(const_cast<cg_node *>(n), nullptr,
                    [](void *, cg_node *t) { return is_logical(t) || is_conditional(t); }) != nullptr;
}

// (T)(c ? a : b) stored or returned is c ? (T)a : (T)b: each arm is stored at T's width,
// where the value would otherwise go through a temporary of the arms' wider type (a byte
// chosen from two int expressions of bytes). Each arm takes the conditional's own type
// first, as the value would.
cg_node *conversion_into_arms(cg_node *v) {
  if (!v || v->op != OP_CONV || !is_conditional(v->left) || !is_integral(v->type) || is_pointer_type(v->type))
    return v;
  cg_node *q = v->left;
  if (!is_integral(q->type) || is_pointer_type(q->type)) return v;
  cg_type *t = v->type;
  q = take_left(v);
  cg_node *arms = q->right;
  arms->left = convert_folded(convert_folded(arms->left, q->type), t);
  arms->right = convert_folded(convert_folded(arms->right, q->type), t);
  arms->type = q->type = t;
  return q;
}

cg_node *lower_logical_cb(void *context, cg_node *n, bool, bool, bool) {
  statement_list &list = *static_cast<split_context *>(context)->list;
  if (n->op == OP_RETURN) n->left = conversion_into_arms(n->left);
  else if (logical_destination(n)) n->right = conversion_into_arms(n->right);
  if (n->op == OP_RETURN && (is_logical(n->left) || is_conditional(n->left))) {
    cg_node *v = n->left;
    cg_type *t = n->type;
    n->left = nullptr;
    move_comment(v, n);
    free_node(n);
    if (is_logical(v)) {
      lower_logical_value(OP_RETURN, nullptr, v, t, list);
    } else {
      cg_node *c, *a, *b;
      take_conditional(v, &c, &a, &b);
      lower_conditional(OP_RETURN, nullptr, c, a, b, list);
    }
    return nullptr;
  }
  if (logical_destination(n) && (is_logical(n->right) || is_conditional(n->right))) {
    cg_node *dest = n->left, *v = n->right;
    int32_t op = n->op;
    // Inside an expression ("x = (g ^= a && b)") the assignment's value is what the
    // variable then holds.
    cg_node *value = n == static_cast<split_context *>(context)->statement ? nullptr : copy_tree(dest);
    n->left = n->right = nullptr;
    move_comment(dest, n);
    free_node(n);
    if (is_logical(v)) {
      lower_logical_value(op, dest, v, dest->type, list);
    } else {
      cg_node *c, *a, *b;
      take_conditional(v, &c, &a, &b);
      lower_conditional(op, dest, c, a, b, list);
    }
    return value;
  }
  if (!cur_function) return n;
  // "a, (b && c)": the value of b && c is worked out in front of the statement, and a,
  // which C runs first, goes in front of it
  while ((n->op == OP_SEQ || n->op == OP_COMMA) && n->left && n->right && has_side_effects(n->left) &&
         holds_logical_value(n->right)) {
    cg_node *first = n->left, *rest = n->right;
    n->left = n->right = nullptr;
    move_comment(first, n);
    free_node(n);
    split_statement(first, list);
    n = rest;
  }
  if (is_logical(n)) {
    cg_node *temp = temp_for(n);
    lower_logical_value(OP_ASSIGN, copy_tree(temp), n, temp->type, list);
    return temp;
  }
  if (is_conditional(n)) {
    cg_node *temp = temp_for(n);
    widen_to_targets(temp);
    cg_node *c, *a, *b;
    take_conditional(n, &c, &a, &b);
    lower_conditional(OP_ASSIGN, copy_tree(temp), c, a, b, list);
    return temp;
  }
  return n;
}

// ---- effects ----

struct effects_context {
  statement_list *list;
  size_t at;      // where the statement stands in the list
  bool has_call;  // the statement calls a function
};

bool contains_call(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_CALL) return true;
  for (const cg_node *a : n->args)
    if (contains_call(a)) return true;
  uint32_t k = arity(n->op);
  return (k && contains_call(n->left)) || (k == D_BINARY && contains_call(n->right));
}

// An object that a called function may read: anything but a local whose address no
// pointer holds.
bool seen_by_callee(const cg_symbol *s) {
  bool local = s->storage == SK_AUTO || s->storage == SK_PARAM;
  return !local || (s->flags2 & S2_PTR_TARGET);
}

bool is_store(const cg_node *n) { return arity(n->op) == D_BINARY && (dope[n->op] & D_SIDE_EFFECT); }

int32_t store_register(const cg_node *s) { return s->left && s->left->op == OP_REG ? s->left->value : 0; }

void order_arguments(cg_node *n) {
  std::vector<cg_node *> stores, others;
  for (cg_node *a : n->args) {
    if (a->op == OP_ID) free_tree(a);
    else if (is_store(a)) stores.push_back(a);
    else others.push_back(a);
  }
  std::stable_sort(stores.begin(), stores.end(), [](const cg_node *x, const cg_node *y) {
    int32_t rx = store_register(x), ry = store_register(y);
    if ((rx != 0) != (ry != 0)) return rx == 0;
    if (rx == 0) return false;
    bool cx = calls_nonreentrant(x->right), cy = calls_nonreentrant(y->right);
    if (cx != cy) return !cx;
    return rx < ry;
  });
  n->args = others;
  n->args.insert(n->args.end(), stores.begin(), stores.end());
  n->flags |= NF_ARGS_ORDERED;
}

// A compound assignment to a plain variable inside a statement (not the statement
// itself).
bool assigns_in_expression(const cg_node *n, const cg_node *statement) {
  static const int32_t compound[] = {OP_ASG_ADD, OP_ASG_SUB, OP_ASG_MUL, OP_ASG_DIV, OP_ASG_MOD,
                                     OP_ASG_AND, OP_ASG_OR,  OP_ASG_XOR, OP_ASG_SHL, OP_ASG_SHR};
  if (n == statement || !n->left || n->left->op != OP_ID || !n->right) return false;
  if (std::find(std::begin(compound), std::end(compound), n->op) == std::end(compound)) return false;
  return !has_side_effects(n->left);
}

cg_node *mark_effects_cb(void *context, cg_node *n, bool in_condition, bool in_sequence, bool) {
  effects_context &ctx = *static_cast<effects_context *>(context);
  statement_list &list = *ctx.list;
  bool operand_effects = false;
  if (arity(n->op)) {
    for (const cg_node *a : n->args) operand_effects |= (a->flags & NF_EFFECTS) != 0;
    if (n->left) operand_effects |= (n->left->flags & NF_EFFECTS) != 0;
    if (arity(n->op) == D_BINARY && n->right) operand_effects |= (n->right->flags & NF_EFFECTS) != 0;
  }
  if ((n->op == OP_POSTINC || n->op == OP_POSTDEC) && n->left->op == OP_ID && !in_condition && !in_sequence &&
      !(n->left->flags & NF_EFFECTS)) {
    n->op = n->op == OP_POSTINC ? OP_ASG_ADD : OP_ASG_SUB;
    if (ctx.has_call && cur_function && seen_by_callee(n->left->sym)) {
      // A called function must find the variable incremented: the old value is kept in a
      // temporary and the increment goes in front of the statement.
      cg_symbol *temp = new_temp_symbol(cur_function, n->left, false);
      list.insert(list.begin() + static_cast<long>(ctx.at), make_binary(OP_ASSIGN, make_ident(temp), copy_tree(n->left)));
      list.insert(list.begin() + static_cast<long>(ctx.at) + 1, n);
      ctx.at += 2;
      return make_ident(temp);
    }
    // The value is the variable as it was; the increment follows the statement.
    cg_node *value = copy_tree(n->left);
    list.push_back(n);
    return value;
  }
  if (assigns_in_expression(n, list[ctx.at]) && !in_condition && !in_sequence && !(n->left->flags & NF_EFFECTS) &&
      !(n->right->flags & NF_EFFECTS)) {
    // x = (v += e): the assignment goes in front of the statement, whose value is then
    // the variable itself (the code rules need not give an assignment's value).
    list.insert(list.begin() + static_cast<long>(ctx.at), n);
    ctx.at++;
    return copy_tree(n->left);
  }
  bool own = ((n->op == OP_ID || n->op == OP_DEREF) && has_side_effects(n)) ||
             (dope[n->op] & (D_CONTROL | D_SIDE_EFFECT));
  if (own || operand_effects) n->flags |= NF_EFFECTS;
  else n->flags &= ~NF_EFFECTS;
  if (!n->args.empty() && !(n->flags & NF_ARGS_ORDERED)) order_arguments(n);
  return n;
}

// ---- increments whose value is used ----

// The value of an increment that cannot simply follow its statement: one of an element
// or a pointer target (its address is computed anew, which an increment placed after the
// statement could not share), or any in a return or a jump, after which nothing of the
// statement runs. The change goes in front of the statement: "t = x; x += c" and t for
// x++, "x += c" and x for ++x.
struct hoist_context {
  statement_list *list;
  const cg_node *statement;
  bool control;  // the statement returns or jumps: nothing can follow it
};

bool address_reads_memory(const cg_node *n) {
  return visit_tree(const_cast<cg_node *>(n), nullptr, [](void *, cg_node *t) { return t->op == OP_DEREF; });
}

bool is_increment(const cg_node *n) {
  if (n->op == OP_POSTINC || n->op == OP_POSTDEC) return true;
  return (n->op == OP_ASG_ADD || n->op == OP_ASG_SUB) && is_int_const(n->right);
}

// The increments that the later steps leave to no rule: the rest (a plain variable's in
// an ordinary statement) moves after the statement, which costs no temporary.
// A volatile target, at an address computed without effects, is read once and written
// once: "t = *p; *p = t + c".
bool volatile_target(const cg_node *x) {
  return x->op == OP_DEREF && (type_qualifiers(x->type) & Q_VOLATILE) && !has_side_effects(x->left);
}

bool hoisted_increment(const cg_node *n, const hoist_context &ctx) {
  if (n == ctx.statement || !is_increment(n) || !n->left || !n->right || has_side_effects(n->right) ||
      (has_side_effects(n->left) && !volatile_target(n->left)) || type_arith(n->left->type) == AC_BIT)
    return false;
  bool post = n->op == OP_POSTINC || n->op == OP_POSTDEC;
  // A plain variable's ++x is its new value, which the code rules read after the
  // change. A result wider than W becomes a store to the parameter area first, and the
  // change of x++ then follows that store; but not the change of a parameter, which
  // shares the area with the result and would change it.
  if (n->left->op == OP_ID) {
    bool wide_return = ctx.statement->op == OP_RETURN && node_size(ctx.statement->left) > result_bytes_in_w();
    return post && ctx.control && !(wide_return && n->left->sym->storage != SK_PARAM);
  }
  // ++*p is read again after the change: its address must not depend on what it changes.
  return n->left->op == OP_DEREF && (post || volatile_target(n->left) || !address_reads_memory(n->left->left));
}

// x op c, of x's type.
cg_node *changed_value(cg_node *x, int32_t op, const cg_node *by) {
  int32_t plain = op == OP_POSTINC || op == OP_ASG_ADD ? OP_ADD : OP_SUB;
  return convert_folded(make_binary(plain, x, copy_tree(by)), x->type);
}

cg_node *hoist_increment_cb(void *context, cg_node *n, bool in_condition, bool in_sequence, bool) {
  hoist_context &ctx = *static_cast<hoist_context *>(context);
  if (in_condition || (in_sequence && !ctx.control) || !cur_function || !hoisted_increment(n, ctx)) return n;
  bool post = n->op == OP_POSTINC || n->op == OP_POSTDEC;
  cg_node *value;
  if (volatile_target(n->left)) {
    cg_symbol *t = new_temp_symbol(cur_function, n->left, false);
    cg_node *read = copy_tree(n->left);
    cg_node *keep = make_binary(OP_ASSIGN, make_ident(t), post ? read : changed_value(read, n->op, n->right));
    keep->type = t->type;
    split_statement(keep, *ctx.list);
    cg_node *stored = post ? changed_value(make_ident(t), n->op, n->right) : make_ident(t);
    cg_node *store = make_binary(OP_ASSIGN, n->left, stored);
    store->type = n->left->type;
    n->left = nullptr;
    free_tree(n);
    split_statement(store, *ctx.list);
    return make_ident(t);
  }
  if (post) {
    cg_symbol *t = new_temp_symbol(cur_function, n->left, false);
    cg_node *keep = make_binary(OP_ASSIGN, make_ident(t), copy_tree(n->left));
    keep->type = t->type;
    split_statement(keep, *ctx.list);
    n->op = n->op == OP_POSTINC ? OP_ASG_ADD : OP_ASG_SUB;
    value = make_ident(t);
  } else {
    value = copy_tree(n->left);
  }
  split_statement(n, *ctx.list);
  return value;
}

bool contains_sequence(const cg_node *n) {
  return visit_tree(const_cast<cg_node *>(n), nullptr,
                    [](void *, cg_node *t) { return t->op == OP_SEQ || t->op == OP_COMMA; });
}

cg_node *hoist_increments(cg_node *tree, statement_list &list) {
  bool control = tree->op == OP_RETURN || tree->op == OP_JUMP_IF || tree->op == OP_SWITCH;
  // Under a comma the parts run in order: nothing of it moves in front of the rest.
  if (control && contains_sequence(tree->left)) return tree;
  hoist_context hc{&list, tree, control};
  return walk_tree(WALK_POST, &hc, tree, hoist_increment_cb, false, false, true);
}

}  // namespace

bool split_statement(cg_node *tree, statement_list &list) {
  tree = simplify_tree(tree);
  if (!tree) return false;
  set_current_line(tree);
  bool dropped = false;
  if (is_aggregate_copy(tree) && split_aggregate_copy(tree, list)) return false;
  switch (tree->op) {
    case OP_JUMP_IF:
      if (split_jump(tree, list, &dropped)) return dropped;
      break;
    case OP_RETURN: case OP_SWITCH:
      if (split_leading_sequence(tree, list, &dropped)) return dropped;
      break;
    case OP_LAND: case OP_LOR:
      split_logical(tree, list, &dropped);
      return dropped;
    case OP_COND:
      split_conditional(tree, list, &dropped);
      return dropped;
    case OP_POSTINC: tree->op = OP_ASG_ADD; break;
    case OP_POSTDEC: tree->op = OP_ASG_SUB; break;
    case OP_COMMA: case OP_SEQ:
      split_pair(tree, list, &dropped);
      return dropped;
    default:
      break;
  }
  if (!kept_as_statement(tree)) {
    // Only the effects of the operands stay.
    if (arity(tree->op)) {
      cg_node *l = tree->left, *r = arity(tree->op) == D_BINARY ? tree->right : nullptr;
      tree->left = tree->right = nullptr;
      std::vector<cg_node *> args = tree->args.take();
      tree->args.clear();
      free_node(tree);
      for (cg_node *a : args) split_statement(a, list);
      if (l) split_statement(l, list);
      if (r) split_statement(r, list);
    } else {
      free_node(tree);
    }
    return true;
  }
  tree = hold_dereferenced_calls(tree, list);
  split_context sc{&list, tree};
  tree = walk_tree(WALK_PRE, &sc, tree, lower_logical_cb, false, false, true);
  if (!tree) return dropped;
  tree = hoist_increments(tree, list);
  if (!tree) return dropped;
  size_t at = list.size();
  list.push_back(tree);
  effects_context ec{&list, at, contains_call(tree)};
  tree = walk_tree(WALK_POST, &ec, tree, mark_effects_cb, false, false, true);
  if (!tree || !has_side_effects(tree)) {
    free_tree(tree);
    list.erase(list.begin() + static_cast<long>(ec.at));
  } else {
    list[ec.at] = tree;
  }
  return dropped;
}

void add_statement(cg_node *tree, statement_list &list) {
  if (!tree) return;
  set_current_line(tree);
  std::string comment = std::move(tree->comment);
  tree->comment.clear();
  size_t before = list.size();
  split_statement(tree, list);
  if (comment.empty()) return;
  if (list.size() > before) list[before]->comment = comment + list[before]->comment;
  else if (!list.empty()) list.back()->comment = comment + list.back()->comment;
}
