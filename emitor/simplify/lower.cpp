// Lowering of source-level forms into address arithmetic, indirections and argument
// stores.
#include "lower.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "aggregates.h"
#include "alert.h"
#include "asmout.h"
#include "bitfields.h"
#include "callgraph.h"
#include "conditions.h"
#include "reg.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "regions.h"
#include "romtables.h"
#include "target.h"
#include "settings.h"
#include "simplify.h"
#include "tree_util.h"

static cg_node *widen_high_bank_pointer(cg_node *n);
static void widen_narrower_address(cg_node *n);

namespace {

bool same_size_integral_conversion(const cg_node *c) {
  if (c->op != OP_CONV || !c->left) return false;
  const cg_type *to = c->type, *from = c->left->type;
  if (type_size(to) != type_size(from)) return false;
  if (is_pointer_type(to) || is_pointer_type(from)) return false;
  arith_class a = type_arith(to), b = type_arith(from);
  return (a == AC_SIGNED || a == AC_UNSIGNED) && (b == AC_SIGNED || b == AC_UNSIGNED);
}

cg_node *lower_sizeof(cg_node *n) {
  int64_t size = node_size(n->left);
  if (size == 0) message_once(761);
  cg_type *t = n->type;
  move_comment(n->left, n);
  free_tree(n);
  return typed_const(size, t);
}

// The statement being lowered: its line is the place of the messages about it.
const cg_node *lowered_statement = nullptr;

template <class... A> void message_at_statement(int number, const A &...args) {
  node_position at(lowered_statement);
  message_once(number, args...);
}

// The pointer type t at the width of the pointer p that gives its address: an address
// within the object p points to (&p->member) lies in the same memory, so it needs no
// more bytes than p (a one-byte pointer stays one byte and is stored as one).
cg_type *same_width_pointer(cg_type *t, const cg_node *p) {
  cg_type *level = strip_qualifiers(t);
  if (!level || level->kind != TK_POINTER || !is_pointer_node(p) || node_size(p) >= level->size) return t;
  return resized_pointer_type(t, node_size(p));
}

cg_node *lower_address(cg_node *n) {
  cg_node *x = n->left;
  if (x->op == OP_DEREF) {  // &*p is p
    cg_type *t = n->type;
    cg_node *p = take_left(x);
    n->left = nullptr;
    move_comment(p, n);
    free_node(n);
    p->type = same_width_pointer(t, p);
    return p;
  }
  // An absolute object in data memory is its address (an absolute table in program memory
  // is read by its name, an equate of its address).
  if (x->op == OP_ID && (x->sym->flags & SF_ABSOLUTE) && !is_function_type(x->sym->type) &&
      !is_absolute_table(x->sym)) {
    cg_node *c = make_const(static_cast<int32_t>(x->sym->address));
    c->type = n->type;
    c->ptr = n->ptr;
    c->level = n->level;
    move_comment(c, n);
    free_tree(n);
    return c;
  }
  return n;
}

bool is_inline_named(const cg_symbol *s, const char *name) {
  return s && (s->flags2 & S2_INLINE) && s->key_name == name;
}

cg_node *strip_conversions(cg_node *n) {
  while (n && n->op == OP_CONV) n = take_left(n);
  return n;
}

// The argument nodes of a call's list, in order; the list's own nodes are released.
void collect_arguments(cg_node *list, std::vector<cg_node *> &args, std::vector<cg_node *> &pre) {
  // Each pass takes a node off the list, so the walk ends; no argument is left behind.
  while (list) {
    switch (list->op) {
      case OP_ARG1: case OP_ARG2: case OP_ARG3: case OP_ARG4: case OP_ARGPART:
        list = take_left(list);
        continue;
      case OP_COMMA: {
        cg_node *l = list->left, *r = list->right;
        list->left = list->right = nullptr;
        free_node(list);
        collect_arguments(l, args, pre);
        list = r;
        continue;
      }
      case OP_EMPTY:
        free_node(list);
        return;
      case OP_SEQ: case OP_ARGSEQ: {
        cg_node *l = list->left, *r = list->right;
        list->left = list->right = nullptr;
        free_node(list);
        pre.push_back(l);
        list = r;
        continue;
      }
      default:
        args.push_back(list);
        return;
    }
  }
}

// A data pointer passed as a variable argument, narrower than its type (a pointer sized by
// its targets): the callee reads it back at the type's size, so it goes at that width, its
// high byte set as a store into such a pointer sets it.
cg_node *variable_argument_at_type_width(cg_node *arg) {
  if (!is_pointer_node(arg)) return arg;
  cg_type *target = type_target(strip_qualifiers(arg->type));
  if (is_function_type(strip_qualifiers(target))) return arg;
  cg_type *full = derive_type(target, TK_POINTER);
  if (type_size(full) <= node_size(arg)) return arg;
  cg_node *wide = make_binary(OP_CONV, arg, make_type_leaf(full));
  wide->type = full;
  wide->ptr = arg->ptr;
  wide->level = arg->level;
  return widen_high_bank_pointer(wide);
}

// The store of one argument into the callee's parameter (register or parameter area).
cg_node *store_argument(cg_symbol *callee, cg_node *arg, int32_t index, int32_t *total) {
  cg_symbol *param = callee && static_cast<size_t>(index) < callee->fn().params.size() ? callee->fn().params[index] : nullptr;
  if (!param) arg = variable_argument_at_type_width(arg);
  cg_type *t = param ? param->type : arg->type;
  const int32_t reg_number = param && param_in_wreg(param, index) ? REG_WREG : param ? param->reg : 0;
  // a parameter in a register (a byte in W) takes what the argument may point to as well
  if (param) record_value_targets(symbol_ptr_info(param), 1, arg);
  if (reg_number) {
    cg_node *reg = make_reg_node(param, reg_number);
    reg->type = t;
    cg_node *like = make_type_leaf(t);
    cg_node *value = convert_like(arg, like);
    free_node(like);
    // the parameter in W keeps its place in the block: the callee stores it there
    if (reg_number == REG_WREG) *total += static_cast<int32_t>(type_size(t));
    return make_binary(OP_ASSIGN, reg, value);
  }
  cg_symbol *area = callee ? func_param_symbol(callee) : nullptr;
  cg_node *place;
  if (area) {
    cg_node *base = make_binary(OP_ADDR, make_ident(area));
    place = make_binary(OP_DEREF, make_binary(OP_ADD, base, typed_const(*total, type_offset)));
  } else {
    place = make_binary(OP_DEREF, typed_const(*total, derive_type(t, TK_POINTER)));
  }
  place->type = t;
  // A variable argument has no parameter of its own: the callee reads it through a
  // pointer into its parameter area, so the area holds what the argument points to.
  if (!param && area) record_value_targets(symbol_ptr_info(area), 1, arg);
  cg_node *like = make_type_leaf(t);
  cg_node *value = convert_like(arg, like);
  free_node(like);
  *total += static_cast<int32_t>(type_size(t));
  return make_binary(OP_ASSIGN, place, value);
}

cg_node *lower_va_start(cg_node *n) {
  cg_symbol *copy = cur_function->fn().variable_copy;
  cg_symbol *area = copy ? copy : func_param_symbol(cur_function);
  cg_type *t = n->type;
  pointer_info *p = copy ? symbol_ptr_info(copy) : n->ptr;
  int32_t level = copy ? 0 : n->level;
  free_tree(n);
  cg_node *sum = make_binary(OP_ADD, make_binary(OP_ADDR, make_ident(area)),
                             typed_const(copy ? 0 : named_param_end(cur_function), type_offset));
  sum->type = t;
  sum->ptr = p;
  sum->level = level;
  return sum;
}

cg_node *lower_va_arg(cg_node *n) {
  std::vector<cg_node *> args, pre;
  cg_node *list = n->right;
  n->right = nullptr;
  collect_arguments(list, args, pre);
  for (cg_node *p : pre) free_tree(p);
  if (args.size() != 2) {
    for (cg_node *a : args) free_tree(a);
    return n;  // not the builtin's form: left as a call
  }
  cg_node *ap = strip_conversions(args[0]);
  // the second argument is a null pointer to the type asked for (any type, a structure's
  // too): the argument took the size of the type's default promotion
  cg_type *asked = is_pointer_type(args[1]->type) ? type_target(strip_qualifiers(args[1]->type)) : args[1]->type;
  int64_t size = type_size(asked);
  if (is_floating(asked)) size = std::max(size, type_size(type_double));
  else if (is_integral(asked)) size = std::max(size, type_size(type_int));
  free_tree(args[1]);
  move_comment(ap, n);
  free_tree(n);
  return make_binary(OP_POSTINC, ap, typed_const(size, type_size_t));
}

// The delay builtin: its count, a constant, stays the call's right operand, where the
// delay rules read it; nothing is stored and nothing called. Any other count is message
// 265, one too long for two nested loops 1355 (the call is dropped).
cg_node *lower_delay(cg_node *n) {
  if (n->right && n->right->op == OP_CONST) return n;
  std::vector<cg_node *> args, pre;
  cg_node *list = n->right;
  n->right = nullptr;
  collect_arguments(list, args, pre);
  for (cg_node *p : pre) free_tree(p);
  cg_node *count = args.size() == 1 ? strip_conversions(args[0]) : nullptr;
  bool constant = count && count->op == OP_CONST;
  if (constant && static_cast<uint32_t>(count->value) > DELAY_TWOLOOP_MAX)
    message_once(1355, static_cast<unsigned long>(static_cast<uint32_t>(count->value)),
                 static_cast<unsigned long>(DELAY_TWOLOOP_MAX));
  else if (!constant)
    message_once(265);
  if (!constant || static_cast<uint32_t>(count->value) > DELAY_TWOLOOP_MAX) {
    if (count) free_tree(count);
    else for (cg_node *a : args) free_tree(a);
    free_tree(n);
    cg_node *empty = new_node(OP_EMPTY);
    empty->type = type_void;
    return empty;
  }
  n->right = count;
  return n;
}

// A call of f somewhere in the tree (of any function when f is null).
bool calls_function(const cg_node *n, const cg_symbol *f) {
  if (!n) return false;
  if (n->op == OP_CALL && (n->callee == f || !f)) return true;
  if (calls_function(n->left, f) || (arity(n->op) == D_BINARY && calls_function(n->right, f))) return true;
  for (const cg_node *a : n->args)
    if (calls_function(a, f)) return true;
  return false;
}

// A value that is a call's result (converted or not).
static bool is_call_value(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n && n->op == OP_CALL;
}

// Of the argument values that make calls (of f; of any function when f is null), all but
// the last are computed into temporaries of the caller before any argument is stored: a
// call among the arguments may reach the callee (or share its parameter area) and
// overwrite what was stored before it. The index of the last one, whose store then goes
// first; -1 when none makes a call. With all, a last one that is a call's result goes
// into a temporary too (and -1 comes back).
long hoist_calling_values(const std::vector<cg_node **> &values, const cg_symbol *f, std::vector<cg_node *> &pre,
                          bool all = false) {
  if (!cur_function) return -1;
  std::vector<size_t> calling;
  for (size_t i = 0; i < values.size(); i++)
    if (calls_function(*values[i], f)) calling.push_back(i);
  for (size_t k = 0; k + 1 < calling.size(); k++) *values[calling[k]] = into_temporary(*values[calling[k]], pre);
  if (calling.empty()) return -1;
  cg_node *&last = *values[calling.back()];
  if (all && is_call_value(last)) {
    last = into_temporary(last, pre);
    return -1;
  }
  return static_cast<long>(calling.back());
}

template <class T> void move_to_front(std::vector<T> &list, long index) {
  if (index <= 0 || static_cast<size_t>(index) >= list.size()) return;
  T item = list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  list.insert(list.begin(), item);
}

bool stores_into_wreg(const cg_node *s) {
  return s && s->op == OP_ASSIGN && s->left && s->left->op == OP_REG && s->left->value == REG_WREG;
}

// The argument that travels in W is loaded last: every other store goes through W. A
// call in its value would then run after the other arguments are stored, where a call of
// the same callee overwrites them: such a value is made first, into a temporary.
void load_wreg_last(std::vector<cg_node *> &stores, std::vector<cg_node *> &pre) {
  auto w = std::find_if(stores.begin(), stores.end(), stores_into_wreg);
  if (w == stores.end()) return;
  cg_node *store = *w;
  stores.erase(w);
  if (!stores.empty() && cur_function && calls_function(store->right, nullptr))
    store->right = into_temporary(store->right, pre);
  stores.push_back(store);
}

// The statements of the list go in front of the call, in their order: a statement that an
// argument's value led with comes before the temporary that then takes the value.
cg_node *after_statements(cg_node *call, const std::vector<cg_node *> &pre) {
  cg_node *r = call;
  for (auto p = pre.rbegin(); p != pre.rend(); ++p) r = make_binary(OP_SEQ, *p, r);
  return r;
}

// A call whose arguments a rewrite already stored (a helper call inside another's
// argument): the same rule over the stores' values, for calls of the same helper.
cg_node *order_nested_self_calls(cg_node *n) {
  if (!n->callee) return n;
  std::vector<cg_node *> &stores = n->right->args.vec();
  std::vector<cg_node *> pre;
  // A store whose value leads with statements of its own (a widened pointer made in a
  // temporary): they go in front of the call, before any argument is stored.
  for (cg_node *&s : stores) {
    while (s->op == OP_SEQ && s->left && s->right) {
      pre.push_back(s->left);
      cg_node *rest = s->right;
      s->left = s->right = nullptr;
      free_node(s);
      s = rest;
    }
  }
  std::vector<cg_node **> values;
  std::vector<size_t> at;
  for (size_t i = 0; i < stores.size(); i++)
    if (stores[i]->op == OP_ASSIGN) {
      values.push_back(&stores[i]->right);
      at.push_back(i);
    }
  // On QEL12 every call among a helper's arguments is made first, into a temporary: left
  // among them it puts its frames below the helper's, and the float helpers' frames
  // stacked so leave its little RAM no room.
  bool qel12 = chip_params.family == FAMILY_QEL12 && is_run_time_helper(n->callee);
  long last = hoist_calling_values(values, qel12 ? nullptr : n->callee, pre, qel12);
  if (last >= 0) move_to_front(stores, static_cast<long>(at[static_cast<size_t>(last)]));
  load_wreg_last(stores, pre);
  return after_statements(n, pre);
}

// The function whose parameter block a call through a pointer fills: the first that
// takes its arguments where the call stores them. A function at a number reads them in a
// block of its own: where its pointers reach other functions too, its entry copies them
// there from the block of its group's home (when the call reaches no other function, the
// home's block is filled).
static cg_symbol *block_filled_through(const std::vector<cg_symbol *> &targets) {
  for (cg_symbol *f : targets)
    if (!needs_entry_stub(f)) return f;
  return param_block_home(targets.front());
}

// A call through a pointer that no function's address can reach: the pointer holds null,
// and the call has no defined effect. What the call is handed is still worked out for
// its effects, and its value (a scalar's) is zero, so that the code around the call,
// which may well never run, builds. A structure result keeps the call.
static cg_node *call_reaching_nothing(cg_node *n) {
  if (is_struct_node(n)) return n;
  std::vector<cg_node *> args, pre;
  cg_node *pointer = take_left(n->left);
  n->left = nullptr;
  if (has_side_effects(pointer)) pre.push_back(pointer);
  else free_tree(pointer);
  collect_arguments(n->right, args, pre);
  n->right = nullptr;
  for (cg_node *a : args) {
    if (has_side_effects(a)) pre.push_back(a);
    else free_tree(a);
  }
  cg_type *type = n->type;
  free_tree(n);
  cg_node *value;
  if (type_size(type) > 0) {
    value = make_const_of_type(0, type);
  } else {
    value = new_node(OP_EMPTY);
    value->type = type_void;
  }
  return after_statements(value, pre);
}

cg_node *lower_call(cg_node *n) {
  cg_symbol *callee = n->callee;
  if (cur_function && is_inline_named(callee, "___va_start")) return lower_va_start(n);
  if (is_inline_named(callee, "___va_arg")) return lower_va_arg(n);
  if (is_inline_named(callee, "__delay")) return lower_delay(n);
  if (n->right && n->right->op == OP_CALLARGS) return order_nested_self_calls(n);
  std::vector<cg_node *> args, pre;
  std::vector<cg_symbol *> targets;  // the functions a call through a pointer may reach
  cg_symbol *proxies = nullptr;       // the pointer whose parameter proxies take the arguments
  if (!callee && n->left && n->left->op == OP_DEREF && n->left->left) {
    // A call through a pointer: every function it may reach shares one parameter block,
    // so the arguments go where the first of them takes its parameters. A pointer that
    // is not a plain variable is read into one first, which the call then names.
    cg_node *&value = n->left->left;
    targets = called_through(value, n->left->type);
    if (targets.empty() && ptr_graph_complete) return call_reaching_nothing(n);
    if (value->op == OP_ID) proxies = value->sym;
    if (value->op != OP_ID && cur_function) {
      pointer_info *p = value->ptr;
      int32_t level = value->level;
      value = into_temporary(value, pre);
      // The temporary is made anew by every rewrite, also once no assignment is
      // recorded any more: it is given the targets it holds.
      if (p) record_ptr_assign(value->ptr, 1, p, level);
      if (p && value->op == OP_ID && value->sym) note_temporary_source(value->sym, p, level);
      if (value->ptr)
        for (cg_symbol *f : targets) add_ptr_target(value->ptr, f);
    }
    if (!targets.empty()) callee = n->callee = block_filled_through(targets);
  }
  collect_arguments(n->right, args, pre);
  std::vector<cg_node **> values;
  for (cg_node *&a : args) values.push_back(&a);
  long last_calling = hoist_calling_values(values, nullptr, pre);
  cg_node *block = new_node(OP_CALLARGS);
  block->left = new_node(OP_EMPTY);
  block->left->type = type_void;
  block->type = type_void;
  int32_t total = 0;
  // Through a pointer the arguments are stored for the first of its functions; every
  // other one receives the same values in its own parameters.
  // A variable argument lies in each variadic function's own area, which its va_list reads.
  auto record_in_parameters = [&](cg_symbol *f) {
    for (size_t i = 0; i < args.size(); i++) {
      if (i < f->fn().params.size())
        record_value_targets(symbol_ptr_info(f->fn().params[i]), 1, args[i]);
      else if (f->flags & SF_VARIADIC)
        record_value_targets(symbol_ptr_info(func_param_symbol(f)), 1, args[i]);
    }
  };
  if (proxies) record_in_parameters(proxies);
  for (size_t k = 1; k < targets.size(); k++) record_in_parameters(targets[k]);
  for (size_t i = 0; i < args.size(); i++)
    if (cg_node *store = store_argument(callee, args[i], static_cast<int32_t>(i), &total)) block->args.push_back(store);
  // A call with variable arguments: the callee's area must hold the largest such call.
  if (callee && args.size() > callee->fn().params.size() && static_cast<uint32_t>(total) > callee->fn().call_size[0])
    callee->make_fn().call_size[0] = static_cast<uint32_t>(total);
  // A function at a number behind a stub: the stub copies as many bytes as calls store.
  for (cg_symbol *f : targets)
    if (f != callee && needs_entry_stub(f) && static_cast<uint32_t>(total) > f->fn().call_size[0])
      f->make_fn().call_size[0] = static_cast<uint32_t>(total);
  // The area shared between modules holds the result too.
  if (is_outside_function(callee))
    callee->make_fn().call_size[0] = std::max(callee->fn().call_size[0], static_cast<uint32_t>(std::max<int64_t>(type_size(n->type), 0)));
  if (last_calling > 0 && static_cast<size_t>(last_calling) < block->args.size()) {
    cg_node *store = block->args[static_cast<size_t>(last_calling)];
    block->args.erase(block->args.begin() + last_calling);
    block->args.insert(block->args.begin(), store);
  }
  expand_aggregate_stores(block->args.vec(), pre);
  load_wreg_last(block->args.vec(), pre);
  n->right = block;
  return after_statements(n, pre);
}

bool ends_in_call(const cg_node *y) {
  while (y && (y->op == OP_SEQ || y->op == OP_ARGSEQ)) y = y->right;
  return y && (y->op == OP_CALL || y->op == OP_CALLZAP);
}

// The size of the pointer objects that a pointer to pointers reaches, when they are all
// pointer variables of one size (0 otherwise: an element or a member keeps its type's).
int64_t pointed_pointer_size(const cg_node *p) {
  if (!is_pointer_node(p) || !p->ptr || p->level != 1 || p->ptr->target_list.empty()) return 0;
  int64_t size = 0;
  for (const cg_symbol *t : p->ptr->target_list) {
    const cg_type *tt = strip_qualifiers(t->type);
    if (!tt || tt->kind != TK_POINTER || (size && tt->size != size)) return 0;
    size = tt->size;
  }
  return size;
}

bool one_byte_data_pointer(const cg_node *a) {
  return is_pointer_node(a) && node_size(a) == 1 && a->ptr &&
         !is_function_type(strip_qualifiers(type_target(a->type))) &&
         !(value_ptr_classes(a->ptr, a->level) & (PC_ROM | PC_SPACE2));
}

// A two-byte pointer held in memory (an element or a member, which keeps its type's
// width, or a variable that a pointer reaches beside one) whose targets all lie in data
// memory: on QEL12 its low byte is the whole address, which FSR takes, so it is read as
// the one-byte pointer at the same place and every rule of one-byte pointers serves it.
// The same holds for such a pointer moved by an offset (q[k], q + 1): the low byte of the
// sum is the sum of the low bytes. That pointer may already be one byte (&p->arr[k]: the
// member's address has p's width, the element's sum the array type's two bytes). True
// when the value was narrowed.
bool narrow_data_pointer(cg_node *a) {
  if (!ptr_graph_complete || !is_pointer_node(a) || node_size(a) != 2 || !a->ptr) return false;
  // a function's address is a word of program memory, not a data address
  if (is_function_type(strip_qualifiers(type_target(a->type)))) return false;
  if (a->op == OP_ADD || a->op == OP_SUB) {
    if (!one_byte_data_pointer(a->left) && !narrow_data_pointer(a->left)) return false;
    a->type = resized_pointer_type(a->type, 1);
    return true;
  }
  if (a->op != OP_ID && a->op != OP_DEREF) return false;
  uint32_t bits = value_ptr_classes(a->ptr, a->level);
  if (!(bits & (PC_BANKS | PC_COMMON)) || (bits & (PC_ROM | PC_SPACE2))) return false;
  a->type = resized_pointer_type(a->type, 1);
  return true;
}

// A one-byte data pointer stored into a two-byte place on QEL12 (through a pointer to
// pointers that reaches one kept at its declared width): the address is the low byte and
// the high byte is 0, as for a data address in any two-byte pointer.
void widen_data_pointer_value(cg_node *n) {
  cg_node *v = n->right;
  if (chip_params.family != FAMILY_QEL12 || !ptr_graph_complete || !is_pointer_node(n) || !v ||
      !is_pointer_node(v) || node_size(v) != 1 || node_size(n) != 2 || is_function_type(type_target(n->type)))
    return;
  if (value_ptr_classes(v->ptr, v->level) & (PC_ROM | PC_SPACE2)) return;
  n->right = convert_to_type(v, n->type);
}

// A two-byte data pointer stored through a pointer to pointers into a one-byte pointer on
// QEL12 (a call's result, a one-byte pointer cast to another type, an assignment's
// value): the place's targets include the value's, so the low byte is the address, as
// when such a value is assigned to the pointer by name. Null when the value may reach
// program memory or is no data pointer of two bytes.
cg_node *narrowed_data_pointer(cg_node *v, cg_type *t) {
  if (!ptr_graph_complete || !v || !is_pointer_node(v) || node_size(v) != 2 || !is_pointer_type(t) ||
      type_size(t) != 1 || is_function_type(strip_qualifiers(type_target(t))) ||
      is_function_type(strip_qualifiers(type_target(v->type))))
    return nullptr;
  // a cast that widened a one-byte pointer goes
  if (v->op == OP_CONV && v->left && is_pointer_node(v->left) && node_size(v->left) == 1 &&
      !is_function_type(strip_qualifiers(type_target(v->left->type))))
    return take_left(v);
  if (chip_params.family == FAMILY_QEL12 && narrow_data_pointer(v)) return v;
  // a pointer moved by a number is made as wide as the pointer it moves (below)
  bool value = v->op == OP_CALL || v->op == OP_ASSIGN || v->op == OP_ID || v->op == OP_DEREF || v->op == OP_CONV;
  if (!value || !v->ptr || (value_ptr_classes(v->ptr, v->level) & (PC_ROM | PC_SPACE2))) return nullptr;
  return convert_to_type(v, t);
}

void narrow_stored_data_pointer(cg_node *n) {
  if (chip_params.family != FAMILY_QEL12 || !is_pointer_node(n) || !n->left || n->left->op != OP_DEREF) return;
  if (cg_node *v = narrowed_data_pointer(n->right, n->type)) n->right = v;
}

// QEL12 reaches a table by a computed jump, which lands only in the first 256 words of a
// page: an absolute table that C code reads by its name must lie there (message 1671
// otherwise). A read through a pointer takes the byte's low address as the whole offset
// beside stringtab: a pointer that may point into an absolute table, whose page is
// another, cannot be read through (message 1672); the table is read by its name.
void check_absolute_table_read(const cg_node *a) {
  if (!ptr_graph_complete) return;
  while (a && (a->op == OP_ADD || a->op == OP_SUB || a->op == OP_CONV)) a = a->left;
  if (!a) return;
  if (a->op == OP_ADDR) {
    const cg_symbol *s = a->left && a->left->op == OP_ID ? a->left->sym : nullptr;
    if (is_absolute_table(s) && !absolute_table_readable(s))
      message_at_statement(1671, s->name, static_cast<unsigned long>(s->address));
    return;
  }
  if (is_pointer_node(a) && a->ptr && (value_ptr_classes(a->ptr, a->level) & PC_ROM_ABS_INIT))
    message_at_statement(1672);
}

cg_node *lower_deref(cg_node *n) {
  cg_node *a = n->left;
  // QEL12 sizes every pointer variable by its targets, those that pointers reach too:
  // *pp names as many bytes as they hold.
  if (chip_params.family == FAMILY_QEL12 && is_pointer_node(n)) {
    int64_t size = pointed_pointer_size(a);
    if (size && size < node_size(n)) n->type = resized_pointer_type(n->type, size);
  }
  if (chip_params.family == FAMILY_QEL12) {
    narrow_data_pointer(a);
    check_absolute_table_read(a);
  }
  if (a->op != OP_ADDR) return n;
  cg_node *y = a->left;
  if (y->op == OP_CALL && is_struct_node(y) && node_size(y) == node_size(n)) {
    cg_type *t = n->type;
    cg_node *call = take_left(a);
    n->left = nullptr;
    free_node(n);
    call->type = t;
    return call;
  }
  if (y->op != OP_DEREF && y->op != OP_ID) {
    if (ends_in_call(y) || y->op == OP_ASSIGN || y->op == OP_COND || is_struct_node(y)) return n;
    cg_type *t = n->type;
    cg_node *x = take_left(a);
    n->left = nullptr;
    free_node(n);
    return make_binary(OP_CONV, x, make_type_leaf(t));
  }
  // An object in linear memory is named by itself only as a byte (no direct address
  // reaches it): a wider part of it stays a read through its address, in FSR0.
  if (y->op == OP_ID && y->sym && y->sym->region && (y->sym->region->flags & RF_ANY_SIZE) && node_size(n) > 1)
    return n;
  if (narrowable_operand(y, node_size(n))) {
    cg_type *t = n->type;
    pointer_info *p = n->ptr;
    int32_t level = n->level;
    cg_node *x = take_left(a);
    n->left = nullptr;
    move_comment(x, n);
    free_node(n);
    x->type = t;
    x->ptr = p;
    x->level = level;
    return x;
  }
  return n;
}

// A data pointer cast to another pointer type and moved to the address of a read or a
// store ("((char *)p)[k]", "*((char *)p + 1)", "((char *)(p + 1))[k]"): a data address
// is the same whatever the type it points to, and the sums count bytes. The cast type's
// declared width may exceed the pointer's own, sized by its targets: the pointer (or the
// sum) takes the cast type at its own width, as it would be moved without the cast.
bool is_pointer_sum(const cg_node *n) { return is_pointer_node(n) && (n->op == OP_ADD || n->op == OP_SUB); }

bool cast_between_data_pointers(const cg_node *c) {
  if (!c || c->op != OP_CONV || !is_pointer_node(c) || !is_pointer_node(c->left)) return false;
  const cg_node *x = c->left;
  const cg_type *to = strip_qualifiers(c->type), *from = strip_qualifiers(x->type);
  if (is_function_type(to->target) || is_function_type(from->target)) return false;
  if (is_pointer_sum(x)) return node_size(x) <= type_size(to);
  // va_arg's step over an argument: its value is the pointer before the step, which keeps
  // its own width when the targets later narrow it
  if ((x->op == OP_POSTINC || x->op == OP_POSTDEC) && x->left && x->left->op == OP_ID)
    return node_size(x) <= type_size(to);
  return node_size(x) < type_size(to) && narrowable_operand(x, node_size(x));
}

void address_without_casts(cg_node **address) {
  for (cg_node **slot = address; *slot; slot = &(*slot)->left) {
    while (cast_between_data_pointers(*slot)) {
      cg_type *t = (*slot)->type;
      cg_node *x = take_left(*slot);
      x->type = node_size(x) == type_size(t) ? t : resized_pointer_type(t, node_size(x));
      *slot = x;
    }
    if (!is_pointer_sum(*slot)) break;
  }
}

// An object's address moved by numbers and stored into a one-byte pointer (link =
// &pool[i].next, where addresses are two bytes wide): the store keeps the low byte of the
// sum, which is the sum of the low bytes, so the sum is made at the place's width. A
// function's address is a word of program memory and keeps its width.
void narrow_stored_address_sum(cg_node *n) {
  cg_node *v = n->right;
  // Only on the enhanced family does a one-byte pointer always mean the first two banks
  // (FSR0H cleared); on QEL14 it may reach banks 2 and 3 by its class, which the sum's
  // object, not yet placed, cannot tell.
  if (chip_params.family != FAMILY_QEL14E) return;
  if (!is_pointer_node(n) || node_size(n) != 1 || !v || !is_pointer_sum(v) || node_size(v) != 2 ||
      is_function_type(strip_qualifiers(type_target(v->type))))
    return;
  std::vector<cg_node *> chain;
  cg_node *base = v;
  for (; is_pointer_sum(base); base = base->left) {
    if (node_size(base) != 2) return;
    chain.push_back(base);
  }
  if (base->op != OP_ADDR || node_size(base) != 2 || !base->left || base->left->op != OP_ID) return;
  chain.push_back(base);
  for (cg_node *c : chain) c->type = resized_pointer_type(c->type, 1);
}

// A store through a pointer that reaches data memory and program memory alike can only
// write data memory, for only a data address can be written. Off the enhanced family the
// pointer then holds a data address as a data pointer would (QEL14: the low byte and IRP
// in bit 0 of the high byte; QEL12: the low byte), so the pointer and the sums that move
// it take the record of its data targets, and on QEL12 the pointer's low byte alone:
// the store is one through a data pointer.
bool writes_through_mixed_pointers() {
  return ptr_graph_complete && chip_params.family != FAMILY_QEL14E;
}

// The class bits of the data memories a pointer reaches (banks and common memory).
constexpr uint32_t DATA_MEMORY_CLASSES = 0x3FFFF;

// A number made a pointer ("*(char *)n = 4" with n = (unsigned)&table[1] elsewhere):
// it reaches what the number's bytes may hold.
bool number_made_pointer(const cg_node *p) {
  return p->op == OP_CONV && is_pointer_node(p) && p->left && is_integral(p->left->type);
}

void store_through_data_view(cg_node *address) {
  std::vector<cg_node *> moves;
  cg_node *p = address;
  while (is_pointer_sum(p) || (is_pointer_node(p) && p->op == OP_CONV && !number_made_pointer(p))) {
    moves.push_back(p);
    p = p->left;
  }
  bool number = number_made_pointer(p);
  if (!is_pointer_node(p) || (p->op != OP_ID && p->op != OP_DEREF && !number) || !p->ptr || p->level != 1) return;
  // (a temporary's record has no classes of its own yet)
  uint32_t classes = value_ptr_classes(p->ptr, p->level);
  if (!(classes & PC_ROM) || !(classes & DATA_MEMORY_CLASSES)) return;
  pointer_info *data = data_memory_record(p->ptr);
  // on QEL12 the sums that move the pointer are made at its one byte as well: the low
  // byte of a sum is the sum of the low bytes, and a sum that a temporary takes (its
  // address worked out once for a compound store) is held as a data pointer
  bool qel12 = chip_params.family == FAMILY_QEL12;
  moves.push_back(p);
  for (cg_node *n : moves) {
    n->ptr = data;
    if (n != p) n->level = 1;
    if (qel12 && node_size(n) > 1) n->type = resized_pointer_type(n->type, 1);
  }
}

// A pointer stored through a pointer to pointers (*pp = q), or moved where it lies
// (*pp += k), has the width of the place it goes to.
void store_at_place_width(cg_node *n) {
  if (is_pointer_node(n) && is_pointer_node(n->left) && node_size(n->left) != node_size(n)) n->type = n->left->type;
}

bool is_store(const cg_node *n) {
  return arity(n->op) == D_BINARY && (dope[n->op] & D_SIDE_EFFECT) && !(dope[n->op] & D_CONTROL);
}

cg_node *lower_difference(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  if (is_pointer_type(l->type) && is_pointer_type(r->type)) {
    if (ptr_analysis_on && ptr_has_targets(l->ptr) && ptr_has_targets(r->ptr) && ptr_targets_disjoint(l->ptr, r->ptr))
      message(1350);
    n->ptr = nullptr;
    n->level = 0;
    cg_type *ot = pointer_offset_type(l, AC_UNSIGNED);
    if (ot && type_size(ot) < node_size(n)) {
      cg_type *t = n->type;
      n->left = convert_to_type(l, ot);
      n->right = convert_to_type(r, ot);
      n->type = ot;
      return make_binary(OP_CONV, n, make_type_leaf(t));
    }
    return n;
  }
  widen_narrower_address(n);
  if (is_pointer_type(l->type) && is_integer_node(r) && node_size(r) < node_size(l)) {
    cg_type *it = basic_type_by_size(node_size(l), type_arith(r->type) == AC_SIGNED ? AC_SIGNED : AC_UNSIGNED);
    if (it) n->right = convert_to_type(r, it);
  }
  return n;
}

cg_node *lower_member(cg_node *n) {
  cg_symbol *member = n->sym;
  if (!member) return n;
  cg_node *aggregate = n->left;
  cg_type *mt = n->type;
  pointer_info *p = n->ptr;
  int32_t level = n->level;
  n->left = nullptr;
  move_comment(aggregate, n);
  free_tree(n);
  cg_node *address = aggregate->op == OP_DEREF ? take_left(aggregate) : make_binary(OP_ADDR, aggregate);
  if (member->offset) address = make_binary(OP_ADD, address, typed_const(member->offset, type_offset));
  cg_node *unit = make_binary(OP_DEREF, address);
  unit->type = mt;
  unit->ptr = p;
  unit->level = level;
  if (!member->bitfield) return unit;
  int64_t size = type_size(mt);
  if (member->rare().bit_width > 1 && 8 * size < member->rare().bit_width + member->rare().bit_offset) {
    if (cg_type *wide = basic_type_by_size(2 * size, AC_UNSIGNED)) unit->type = wide;
  }
  cg_node *field = new_node(OP_BITFIELD);
  field->left = unit;
  field->member = member;
  field->type = mt;
  return field;
}

}  // namespace

int32_t named_param_end(const cg_symbol *function) {
  int32_t end = 0;
  for (const cg_symbol *p : function->fn().params)
    if (!p->reg) end += static_cast<int32_t>(type_size(p->type));
  return end;
}

// The type C divides in for "a /= b": both promoted to int at least, then the wider of
// the two, unsigned when they have one width and either is unsigned.
cg_type *division_type(const cg_type *a, const cg_type *b) {
  auto promoted = [](const cg_type *t, int64_t &size, bool &is_unsigned) {
    size = type_size(t);
    is_unsigned = type_arith(t) != AC_SIGNED;
    if (size < 2) size = 2, is_unsigned = false;
  };
  int64_t sa, sb;
  bool ua, ub;
  promoted(a, sa, ua);
  promoted(b, sb, ub);
  if (sa == sb) return basic_type_by_size(sa, ua || ub ? AC_UNSIGNED : AC_SIGNED);
  return sa > sb ? basic_type_by_size(sa, ua ? AC_UNSIGNED : AC_SIGNED)
                 : basic_type_by_size(sb, ub ? AC_UNSIGNED : AC_SIGNED);
}

// "a op= b" as "a = (A)((T)a op (T)b)", computed in t. The place is read by a copy of its
// tree and written by the tree itself: once each, as the compound assignment does, so a
// volatile place is fine; a place whose address has side effects (a[i++]) is not taken.
// A field's place is its unit's.
static bool place_moves(const cg_node *a) {
  if (a->op == OP_BITFIELD && a->left) a = a->left;
  return a->op == OP_DEREF ? has_side_effects(a->left) : a->op != OP_ID && has_side_effects(a);
}

static cg_node *compound_in_type(cg_node *n, int32_t op, cg_type *t) {
  cg_node *a = n->left, *b = n->right;
  n->left = n->right = nullptr;
  cg_node *value = make_binary(op, convert_folded(copy_tree(a), t), convert_folded(b, t));
  value->type = t;
  cg_node *assignment = make_binary(OP_ASSIGN, a, convert_folded(value, a->type));
  assignment->type = a->type;
  move_comment(assignment, n);
  free_node(n);
  return assignment;
}

// "a /= b" and "a %= b" whose operands differ in width or sign divide in C's type, which
// the narrow operation would not (an unsigned char divided by a negative signed char).
cg_node *lower_mixed_division(cg_node *n) {
  cg_node *a = n->left, *b = n->right;
  if (!a || !b || !is_integral(a->type) || !is_integral(b->type) || place_moves(a)) return n;
  // the lowering of fields divides one that C promotes to int as an int
  cg_type *at = field_promoted_to_int(a) ? type_int : a->type;
  if (type_size(at) == type_size(b->type) && type_arith(at) == type_arith(b->type)) return n;
  cg_type *t = division_type(at, b->type);
  if (!t) return n;
  return compound_in_type(n, n->op == OP_ASG_DIV ? OP_DIV : OP_MOD, t);
}

// "a op= f" with an integer a and a floating f (or a float a and a wider double f)
// computes in f's type and converts the result back. The plain assignment is what the
// code rules convert; they would take f in a's type instead.
static cg_node *lower_floating_compound(cg_node *n) {
  cg_node *a = n->left, *b = n->right;
  if (!a || !b || type_arith(b->type) != AC_FLOAT || place_moves(a)) return n;
  if (type_arith(a->type) == AC_FLOAT && node_size(a) >= node_size(b)) return n;
  int32_t op = plain_form(n->op);
  if (op == OP_NONE) return n;
  return compound_in_type(n, op, b->type);
}

// On QEL12 a float copied to or from a computed address (f[i] = g, *p = g, g = f[i]) is a
// copy of its bytes, which the rules of integers of its size move; they have no float
// forms for it.
static bool float_place(const cg_node *x, int64_t size) {
  return (x->op == OP_ID || x->op == OP_DEREF) && type_arith(x->type) == AC_FLOAT && node_size(x) == size;
}

static bool computed_place(const cg_node *x) { return x->op == OP_DEREF && x->left && x->left->op != OP_ADDR; }

static void copy_float_as_bytes(cg_node *n) {
  cg_node *to = n->left, *from = n->right;
  if (chip_params.family != FAMILY_QEL12 || !to || !from || type_arith(n->type) != AC_FLOAT ||
      !float_place(to, node_size(n)) || !float_place(from, node_size(n)) ||
      !(computed_place(to) || computed_place(from)))
    return;
  cg_type *bytes = basic_type_by_size(node_size(n), AC_UNSIGNED);
  if (!bytes) return;
  n->type = to->type = from->type = bytes;
}

// On QEL14 a one-byte data pointer whose targets lie in banks 2 and 3 leaves IRP to its
// class; widened to two bytes, its high byte must hold that IRP bit (the rules that widen
// a one-byte pointer clear it, which is right for banks 0 and 1). Whether the value v,
// widened to the pointer type t, is such a pointer; with *may_be_null when the memory
// space's symbol is among its targets (a null pointer keeps a high byte of 0).
bool widens_high_bank_pointer(const cg_node *v, cg_type *t, bool *may_be_null) {
  if (chip_params.family != FAMILY_QEL14 || !ptr_graph_complete || !cur_function || !v || !is_pointer_node(v) ||
      node_size(v) != 1 || !v->ptr || !is_pointer_type(t) || type_size(t) != 2 ||
      is_function_type(strip_qualifiers(type_target(t))))
    return false;
  uint32_t classes = value_ptr_classes(v->ptr, v->level);
  if ((classes & PC_BANKS) != 2 || (classes & (PC_ROM | PC_SPACE2))) return false;
  *may_be_null = (classes & PC_RAM_SYMBOL) != 0;
  return true;
}

// The byte of an object at an offset, by the object's address.
cg_node *byte_of_object(const cg_node *address, int32_t offset) {
  cg_node *a = copy_tree(address);
  if (offset) {
    cg_node *sum = make_binary(OP_ADD, a, typed_const(offset, type_offset));
    sum->type = a->type;
    sum->ptr = a->ptr;
    sum->level = a->level;
    a = sum;
  }
  cg_node *b = make_binary(OP_DEREF, a);
  b->type = type_uchar;
  return b;
}

// The rules widen a one-byte pointer into a two-byte place from a variable, moved by a
// constant or not; any other value (p + i, an element read) goes into the low byte as it
// stands, the high byte being set after it anyway.
static bool widened_by_rule(const cg_node *v) {
  if (v->op == OP_ADD && v->right && v->right->op == OP_CONST) v = v->left;
  return v && v->op == OP_ID;
}

// "dest = v" (dest two bytes, v such a pointer): the store, then the high byte of dest
// set (or, for a pointer that may be null, set when its low byte is not 0), and dest as
// the value. Null when dest has no address that can be named again.
cg_node *store_high_bank_pointer(cg_node *n, bool may_be_null) {
  cg_node *dest = n->left;
  cg_node *address = nullptr;
  if (dest->op == OP_ID) {
    address = make_binary(OP_ADDR, copy_tree(dest));
  } else if (dest->op == OP_DEREF && dest->left && !has_side_effects(dest->left)) {
    address = copy_tree(dest->left);
  } else {
    return nullptr;
  }
  n->flags |= NF_BANK_PAIR;
  cg_node *high = may_be_null ? convert_to_type(make_binary(OP_NE, byte_of_object(address, 0), typed_const(0, type_uchar)),
                                                type_uchar)
                              : typed_const(1, type_uchar);
  cg_node *set = make_binary(OP_ASSIGN, byte_of_object(address, 1), high);
  set->type = type_uchar;
  cg_node *value = copy_tree(dest);
  if (!widened_by_rule(n->right)) {
    cg_node *low = byte_of_object(address, 0);
    low->type = n->right->type;
    low->ptr = dest->ptr;
    low->level = dest->level;
    free_tree(dest);
    n->left = low;
    n->type = low->type;
  }
  free_tree(address);
  cg_node *first = make_binary(OP_SEQ, n, set);
  first->type = type_uchar;
  cg_node *all = make_binary(OP_SEQ, first, value);
  all->type = value->type;
  all->ptr = value->ptr;
  all->level = value->level;
  return all;
}

// A one-byte pointer into banks 2 and 3 converted to two bytes (n, a conversion): the
// value through a temporary whose high byte is set as a store of it sets it. n itself
// when it is no such conversion.
// The difference of two pointers taken as numbers ((int)p - (int)q, the conversion of a
// two-byte pointer already folded away), one pointer a byte and the other two: the
// narrower one in the wider one's form first, as a store into such a pointer makes it.
// The rules that widen a byte clear the high byte, which holds the bank pair of a
// two-byte pointer's address; between two one-byte pointers it cancels.
static void widen_narrower_address(cg_node *n) {
  auto byte_address = [](const cg_node *c) {
    return c && c->op == OP_CONV && c->left && is_pointer_node(c->left) && node_size(c->left) == 1 &&
           is_integer_node(c) && node_size(c) >= 2;
  };
  if (!n->left || !n->right || byte_address(n->left) == byte_address(n->right)) return;
  cg_node *narrow = byte_address(n->left) ? n->left : n->right;
  cg_type *t = resized_pointer_type(narrow->left->type, 2);
  if (bool null_too; !widens_high_bank_pointer(narrow->left, t, &null_too)) return;
  cg_node *wide = make_binary(OP_CONV, narrow->left, make_type_leaf(t));
  wide->type = t;
  wide->ptr = narrow->left->ptr;
  wide->level = narrow->left->level;
  narrow->left = widen_high_bank_pointer(wide);
}

// A one-byte pointer into banks 2 and 3 converted to a number of two bytes or more (a
// cast the program wrote, (uintptr_t)p): the number is the address, whose high byte holds
// the bank pair, as a two-byte pointer's does; converted back it reaches the same byte.
// The differences of pointers (the offset type) see to their own operands.
static void number_of_high_bank_address(cg_node *n) {
  cg_node *p = n->left;
  if (!p || !is_pointer_node(p) || node_size(p) != 1 || !is_integer_node(n) || node_size(n) < 2 ||
      strip_qualifiers(n->type) == type_offset || is_function_type(strip_qualifiers(type_target(p->type))))
    return;
  cg_type *t = resized_pointer_type(p->type, 2);
  if (bool null_too; !widens_high_bank_pointer(p, t, &null_too)) return;
  cg_node *wide = make_binary(OP_CONV, p, make_type_leaf(t));
  wide->type = t;
  wide->ptr = p->ptr;
  wide->level = p->level;
  n->left = widen_high_bank_pointer(wide);
}

static cg_node *widen_high_bank_pointer(cg_node *n) {
  bool null_too;
  if (!n->left || !widens_high_bank_pointer(n->left, n->type, &null_too)) return n;
  cg_symbol *t = new_temp_symbol(cur_function, n, false);
  t->type = n->type;
  cg_node *store = make_binary(OP_ASSIGN, make_ident(t), take_left(n));
  store->type = t->type;
  if (cg_node *s = store_high_bank_pointer(store, null_too)) return s;
  return store;
}

// On QEL12 a data pointer of one byte moved by offsets that a call works out (the
// helper's product of an index and a structure's size, a member's offset and a row's
// index over it) is a sum of its declared two bytes, which a temporary would hold as a
// pointer of both memories, through which no store is made: the sums are made at the
// pointer's byte, the address's low byte being the whole data address.
void sums_at_moved_pointer_width(cg_node *x) {
  if (chip_params.family != FAMILY_QEL12 || !ptr_graph_complete) return;
  std::vector<cg_node *> sums;
  cg_node *p = x;
  for (; is_pointer_sum(p); p = is_pointer_node(p->left) ? p->left : p->right) sums.push_back(p);
  if (sums.empty() || !p || !is_pointer_node(p) || node_size(p) != 1 || !p->ptr ||
      is_function_type(strip_qualifiers(type_target(p->type))) ||
      (value_ptr_classes(p->ptr, p->level) & (PC_ROM | PC_SPACE2)))
    return;
  for (cg_node *n : sums)
    if (node_size(n) == 2) n->type = resized_pointer_type(n->type, 1);
}

// The parts of an address that have effects (a call's result, i++, a pointer moved by ++)
// into temporaries, the stores appended to held: a number as itself, a pointer's value
// taking over its targets. False when a part with effects is of neither kind.
bool hold_address_effects(cg_node *&x, std::vector<cg_node *> &held) {
  if (!x || !has_side_effects(x)) return true;
  // a number made a pointer keeps its conversion, which the store through it narrows to
  // the memories it may write: the number goes into the temporary
  bool value = is_integer_node(x) || (is_pointer_node(x) && x->ptr && x->level == 1 && !number_made_pointer(x));
  if (value && type_size(x->type) >= 1 && type_size(x->type) <= 4) {
    sums_at_moved_pointer_width(x);
    pointer_info *ptr = x->ptr;
    int32_t level = x->level;
    x = into_temporary(x, held);
    x->ptr = ptr;
    x->level = level;
    return true;
  }
  if (x->op == OP_CALL || x->op == OP_CALLARGS || (dope[x->op] & D_CONTROL) || x->op == OP_COND ||
      x->op == OP_LAND || x->op == OP_LOR || x->op == OP_SEQ || x->op == OP_COMMA)
    return false;
  uint32_t k = arity(x->op);
  if (k && !hold_address_effects(x->left, held)) return false;
  return k != D_BINARY || hold_address_effects(x->right, held);
}

// x op= v whose place's address has effects of its own (a[f()] /= 3, s[i++].f += 2): the
// parts with effects are worked out once into temporaries, (t = f(), a[t] /= 3), for the
// rules and rewrites that make the operation (a helper's call takes the place's value
// and gives it back) name the place twice.
cg_node *compound_address_once(cg_node *n) {
  if (plain_form(n->op) == OP_NONE || !n->left || !cur_function) return n;
  cg_node *place = n->left->op == OP_BITFIELD ? n->left->left : n->left;
  if (!place || place->op != OP_DEREF || !place->left || !has_side_effects(place->left)) return n;
  std::vector<cg_node *> held;
  cg_node *address = copy_tree(place->left);
  if (!hold_address_effects(address, held)) {
    free_tree(address);
    for (cg_node *h : held) free_tree(h);
    return n;
  }
  free_tree(place->left);
  place->left = address;
  cg_node *all = n;
  for (auto h = held.rbegin(); h != held.rend(); ++h) {
    cg_node *both = make_binary(OP_SEQ, *h, all);
    both->type = n->type;
    all = both;
  }
  return all;
}

// A pointer object that lies in program memory (a const pointer) is read through its
// table; the rules that move or compare a pointer name a pointer variable in RAM.
static bool pointer_object_in_program_memory(const cg_node *x) {
  return x && x->op == OP_ID && x->sym && is_pointer_node(x) && in_program_memory(x->sym);
}

// Such an operand of a sum, a difference or a comparison is read into a temporary first,
// and so is one stored into a pointer of another width.
static bool rom_pointer_operands_into_temporaries(cg_node *n, std::vector<cg_node *> &pre) {
  if (!cur_function) return false;
  if (n->op == OP_ASSIGN && n->left && pointer_object_in_program_memory(n->right) &&
      node_size(n->left) != node_size(n->right)) {
    n->right = into_temporary(n->right, pre);
    return true;
  }
  if (n->op != OP_ADD && n->op != OP_SUB && !is_relational(n->op)) return false;
  if (pointer_object_in_program_memory(n->left)) n->left = into_temporary(n->left, pre);
  if (pointer_object_in_program_memory(n->right)) n->right = into_temporary(n->right, pre);
  return !pre.empty();
}

cg_node *lower_tree_cb(void *context, cg_node *n, bool in_condition, bool in_sequence, bool value_used) {
  if (std::vector<cg_node *> pre; rom_pointer_operands_into_temporaries(n, pre))
    return after_statements(lower_tree_cb(context, n, in_condition, in_sequence, value_used), pre);
  if (cg_node *all = compound_address_once(n); all != n) {
    cg_node **last = &all;
    while (*last != n) last = &(*last)->right;
    // a field's compound assignment that is the statement, its unit now plain, becomes
    // the unit's store here: the statement's root is the sequence, which the lowering of
    // fields does not enter. One whose value the statement uses stays a field's (the
    // unit's new value is not the field's), for the steps that take used stores out.
    cg_node *lowered = lower_tree_cb(context, n, in_condition, in_sequence, value_used);
    *last = n == lowered_statement ? lower_bitfields(lowered) : lowered;
    return all;
  }
  if ((dope[n->op] & D_LOW_BITS) && arity(n->op)) {
    if (n->left && same_size_integral_conversion(n->left)) n->left = take_left(n->left);
    if (arity(n->op) == D_BINARY && n->right && same_size_integral_conversion(n->right))
      n->right = take_left(n->right);
  }
  if (is_store(n) && n->left && n->left->op == OP_DEREF && writes_through_mixed_pointers())
    store_through_data_view(n->left->left);
  switch (n->op) {
    case OP_SIZEOF: return lower_sizeof(n);
    case OP_ADDR: return lower_address(n);
    case OP_CALL: return lower_call(n);
    case OP_DEREF:
      address_without_casts(&n->left);
      return lower_deref(n);
    case OP_SUB: return lower_difference(n);
    case OP_ASG_ADD: case OP_ASG_SUB:
      store_at_place_width(n);
      return lower_floating_compound(n);
    case OP_ASG_MUL: return lower_floating_compound(n);
    case OP_ASG_DIV: {
      cg_node *m = lower_floating_compound(n);
      return m == n ? lower_mixed_division(n) : m;
    }
    case OP_ASG_MOD: return lower_mixed_division(n);
    case OP_ASSIGN:
      copy_float_as_bytes(n);
      store_at_place_width(n);
      widen_data_pointer_value(n);
      narrow_stored_data_pointer(n);
      narrow_stored_address_sum(n);
      if (bool null_too; !(n->flags & NF_BANK_PAIR) && widens_high_bank_pointer(n->right, n->type, &null_too))
        if (cg_node *s = store_high_bank_pointer(n, null_too)) return s;
      // A pointer moved by a number (*pp = *pp + 1) is as wide as the pointer it moves:
      // its low byte does not depend on the bytes above.
      if (is_pointer_node(n) && n->right && (n->right->op == OP_ADD || n->right->op == OP_SUB) &&
          is_pointer_node(n->right) && n->right->left && is_pointer_node(n->right->left) &&
          node_size(n->right->left) == node_size(n) && node_size(n->right) > node_size(n))
        n->right->type = n->type;
      return n;
    case OP_CONV:
      // the helpers that make floating values take integers: a bit goes as a byte
      if (n->left && is_floating(n->type) && type_arith(n->left->type) == AC_BIT)
        n->left = convert_folded(n->left, type_uchar);
      if (cg_node *w = widen_high_bank_pointer(n); w != n) return w;
      number_of_high_bank_address(n);
      return fold_conversion(n);
    case OP_MEMBER: return n->left && n->left->op != OP_TYPE ? lower_member(n) : n;
    default: return n;
  }
}

static bool holds_bitfield(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_BITFIELD) return true;
  for (const cg_node *a : n->args)
    if (holds_bitfield(a)) return true;
  uint32_t k = arity(n->op);
  return (k && holds_bitfield(n->left)) || (k == D_BINARY && holds_bitfield(n->right));
}

// *p op= v on a word or long (or a pointer of two bytes or more) whose address is
// computed: *p = *p op v. The code rules change such objects in place only where they
// are named directly.
static cg_node *lower_computed_compound(cg_node *tree) {
  if (!tree || arity(tree->op) != D_BINARY || !tree->left || tree->left->op != OP_DEREF || !tree->right) return tree;
  // a volatile place is read once and written once, as the compound assignment does
  if (changed_in_place(tree->left) || place_moves(tree->left)) return tree;
  int32_t plain = plain_form(tree->op);
  if (plain == OP_NONE) return tree;
  cg_node *target = tree->left, *value = tree->right;
  tree->left = tree->right = nullptr;
  cg_node *combined = convert_folded(make_binary(plain, copy_tree(target), value), target->type);
  cg_node *assignment = make_binary(OP_ASSIGN, target, combined);
  move_comment(assignment, tree);
  free_node(tree);
  return assignment;
}

cg_node *lower_tree(cg_node *tree) {
  // the outermost call names the statement (its root, which the walk replaces last)
  const cg_node *outer = lowered_statement;
  if (!outer) lowered_statement = tree;
  tree = walk_tree(WALK_POST, nullptr, tree, lower_tree_cb, false, false, true);
  lowered_statement = outer;
  tree = lower_computed_compound(lower_bitfields(tree));
  tree = fold_tree(tree);
  tree = simplify_tree(tree);
  // the simplifier turns an unused field++ into a compound assignment
  if (holds_bitfield(tree)) tree = simplify_tree(fold_tree(lower_bitfields(tree)));
  return tree;
}
