#include "build.h"

#include <set>
#include <utility>

#include <algorithm>
#include <utility>

#include "alert.h"
#include "banksel.h"
#include "pointers.h"
#include "settings.h"
#include "treeedit.h"

using namespace tree_edit;

// ---- node building ----

static cg_node *follow_to_object(cg_node *n) {
  while (n && (n->op == OP_DEREF || n->op == OP_CONV || n->op == OP_ADD || n->op == OP_ADDR ||
               n->op == OP_MEMBER || n->op == OP_BITFIELD))
    n = n->left;
  return n;
}

static cg_node *first_argument(cg_node *list) {
  while (list && (list->op == OP_COMMA || list->op == OP_ARGPART || (list->op >= OP_ARG1 && list->op <= OP_ARG4)))
    list = list->left;
  return list;
}

// A value whose pointer targets travel with it: a pointer, or a structure whose members
// may hold pointers (its record holds their targets).
static bool carries_targets(cg_type *t) { return is_pointer_type(t) || is_struct_type(t); }

// An integer read out of memory as it lies there (through a pointer, by name, as a
// member, as a function's result of such a read, one of two such reads), past
// conversions between integers, which keep the low bytes.
static const cg_node *stored_integer(const cg_node *n) {
  while (n->op == OP_CONV && n->left && is_integral(n->left->type) && is_integral(n->type)) n = n->left;
  bool read = n->op == OP_DEREF || n->op == OP_ID || n->op == OP_MEMBER || n->op == OP_CALL || n->op == OP_COND;
  return read && is_integral(n->type) && node_size(n) >= 1 && node_size(n) <= 4 ? n : nullptr;
}

// A function whose result is an integer read out of memory hands on what it may hold.
static bool carries_result_targets(cg_type *t) {
  return carries_targets(t) || (is_integral(t) && type_size(t) >= 1 && type_size(t) <= 4);
}

// A place that holds an integer: a variable, an element or member, what a pointer
// points to.
static bool integer_place(const cg_node *place) {
  return place->op != OP_CALL && place->op != OP_COND && stored_integer(place);
}

// The parts of an integer value that may hold bytes of a pointer: the integers it reads
// out of memory, a pointer converted to a number (or an address that the conversion was
// folded into, "(unsigned)&t[4]" as an argument), a value stored on the way, through the
// arithmetic between them (a byte copied as (*s ^ k) ^ k is the byte). A truth value, a
// constant and the index of an address hold none.
static void each_byte_source(const cg_node *v, std::vector<const cg_node *> &sources) {
  if (!v || !is_integral(v->type)) return;
  if (stored_integer(v) || v->op == OP_ASSIGN || v->op == OP_ADDR ||
      (v->op == OP_CONV && v->left && is_pointer_type(v->left->type))) {
    if (v->ptr) sources.push_back(v);
    return;
  }
  uint32_t d = dope[v->op];
  // "x--", "++x", "x ^= k": the value is the place's, before or after the change
  if ((d & (D_SIDE_EFFECT | D_CONTROL)) == D_SIDE_EFFECT && arity(v->op) == D_BINARY) {
    each_byte_source(v->left, sources);
    return;
  }
  if ((d & (D_TRUTH | D_CONST_LEAF | D_CONTROL | D_SIDE_EFFECT)) || v->op == OP_ADDR || v->op == OP_CALLARGS) return;
  if (v->op == OP_COND || v->op == OP_SEQ || v->op == OP_COMMA) {
    each_byte_source(v->right, sources);
    return;
  }
  uint32_t k = arity(v->op);
  if (k) each_byte_source(v->left, sources);
  if (k == D_BINARY) each_byte_source(v->right, sources);
}

// An integer read out of memory and stored (memcpy's loop, a copy through char pointers,
// through a byte or an int variable or a buffer between, worked on on the way) may be
// part of a pointer object: the pointer's targets go with it, so that the pointer that
// the bytes make up again points where the first did.
static void record_moved_bytes(pointer_info *to, int32_t level, const cg_node *value) {
  std::vector<const cg_node *> sources;
  each_byte_source(value, sources);
  for (const cg_node *v : sources) record_ptr_assign(to, level, v->ptr, v->level);
}

void record_value_targets(pointer_info *to, int32_t level, const cg_node *value) {
  if (!to || !value) return;
  // an integer's own record is only one of those its value may be made of ("k ^ *s")
  // (a register that holds the value already is read as it stands)
  if (is_integral(value->type) && value->op != OP_REG) record_moved_bytes(to, level, value);
  else if (value->ptr) record_ptr_assign(to, level, value->ptr, value->level);
}

// A number made a function pointer is the address of the function at that number: its
// entry in the function table, as for any function whose address is taken.
static cg_node *absolute_function_pointer(cg_node *conversion, cg_symbol *function) {
  cg_node *id = make_ident(function);
  cg_node *a = new_node(OP_ADDR);
  take_comment(a, conversion);
  a->left = id;
  a->type = conversion->type;
  set_targets(a, symbol_ptr_info(function), 0);
  free_tree(conversion);
  return a;
}

// The function at a number whose address a node is, else null.
static const cg_symbol *absolute_function_address(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  if (!n || n->op != OP_ADDR || !n->left || n->left->op != OP_ID) return nullptr;
  const cg_symbol *s = n->left->sym;
  return (s->flags & SF_ABS_PSEUDO) && is_function_type(s->type) ? s : nullptr;
}

static void build_call(cg_node *n) {
  cg_node *f = n->left;
  const cg_node *address = f->op == OP_DEREF ? f->left : nullptr;
  while (address && address->op == OP_CONV) address = address->left;
  const cg_symbol *at = absolute_function_address(address);
  if (at || (address && address->op == OP_CONST)) {
    // the function type is the pointer's target: the "*" node may carry the result type
    cg_type *pointer = f->left->type;
    cg_type *called = is_pointer_type(pointer) ? strip_qualifiers(type_target(pointer)) : nullptr;
    cg_symbol *abs = absolute_function(at ? at->address : static_cast<uint32_t>(address->value),
                                       is_function_type(called) ? called : f->type);
    n->left = make_ident(abs);
    free_tree(f);
    f = n->left;
  }
  cg_type *ft = strip_qualifiers(f->type);
  if (ft && ft->kind == TK_POINTER) ft = strip_qualifiers(ft->target);
  n->type = ft && ft->kind == TK_FUNCTION ? ft->target : f->type;
  cg_symbol *callee = f->op == OP_ID ? f->sym : nullptr;
  n->callee = callee;
  if (callee && (callee->flags2 & S2_INLINE) && callee->key_name == "___va_start" && cur_function) {
    cg_symbol *area = func_param_symbol(cur_function);
    n->type = derive_type(area->type, TK_POINTER);
    set_targets(n, symbol_ptr_info(area), 0);
    return;
  }
  if (callee && (callee->flags2 & S2_INLINE) && callee->key_name == "___va_arg") {
    if (cg_node *first = first_argument(n->right)) set_targets(n, first->ptr, first->level);
    return;
  }
  if (callee && carries_result_targets(n->type)) set_targets(n, symbol_ptr_info(callee), 1);
}

static void build_return(cg_node *n) {
  cg_node *value = n->left;
  if (value->op == OP_ID) value->sym->flags |= SF_RETURNED;
  cg_type *f = cur_function ? function_type_of(cur_function->type) : nullptr;
  n->type = f && f->target ? f->target : value->type;
  if (!cur_function) return;
  pointer_info *result = symbol_ptr_info(cur_function);
  if (carries_targets(n->type)) {
    if (value->ptr) record_ptr_assign(result, 1, value->ptr, value->level);
  } else if (carries_result_targets(n->type)) {
    record_moved_bytes(result, 1, value);
  }
}

// A pointer made one to something else than a pointer sees the bytes it points to: a
// pointer object among them keeps its declared width.
static void note_bytes_view(const cg_node *n) {
  cg_type *target = is_pointer_type(n->type) ? strip_qualifiers(type_target(n->type)) : nullptr;
  if (!target || is_pointer_type(target) || is_function_type(target) || !is_pointer_type(n->left->type)) return;
  note_viewed_whole(n->left->ptr, n->left->level);
}

// sizeof's operand is never evaluated: what it names keeps the size that its type gives,
// the pointer objects whose value the operand is, and those that "*pp" may name.
static void note_size_seen(const cg_node *n) {
  if (!n) return;
  switch (n->op) {
    case OP_ID:
      if (n->sym && is_pointer_type(n->type)) n->sym->flags2 |= S2_SIZE_SEEN;
      return;
    case OP_DEREF:
      if (is_pointer_type(n->type) && n->left) note_viewed_whole(n->left->ptr, n->left->level);
      return;
    case OP_ADDR: case OP_CALL: case OP_TYPE: return;
    default: break;
  }
  uint32_t k = arity(n->op);
  if (k) note_size_seen(n->left);
  if (k == D_BINARY) note_size_seen(n->right);
}


static cg_node *build_conversion(cg_node *n) {
  n->type = n->right->type;
  n->flags |= n->left->flags & NF_QUIET;
  note_bytes_view(n);
  if (!is_pointer_type(n->type) || is_pointer_type(n->left->type)) return n;
  // An integer made a pointer points at what lies at that address: a function for a
  // function pointer, else anywhere in the memory space of the target.
  bool known = n->left->op == OP_CONST;
  uint32_t address = known ? static_cast<uint32_t>(n->left->value) : 1;
  cg_type *target = type_target(n->type);
  // A null function pointer calls nothing: a function at address 0 among its targets
  // would take the arguments of every call through a pointer it reaches.
  if (known && address == 0 && is_function_type(target)) return n;
  cg_symbol *s = is_function_type(target) ? absolute_function(address, target)
                 : (type_qualifiers(target) & Q_CONST) || (known && address == 0)
                     ? memory_space_symbol(type_qualifiers(target) & Q_CONST)
                     // a null pointer reaches nothing; another number, its bank
                     : ram_bank_symbol(known ? bank_of_address(address) : BANK_UNKNOWN);
  if (known && is_function_type(target)) return absolute_function_pointer(n, s);
  pointer_info *reached = symbol_ptr_info(s);
  int32_t level = 0;
  // A number read out of memory may be an address made a number ("(char *)n" with
  // n = (unsigned)&table[1]): the pointer made of it again reaches what that one did, a
  // constant table too, beside the RAM of any bank.
  if (!known && !is_function_type(target) && !(type_qualifiers(target) & Q_CONST)) {
    std::vector<const cg_node *> sources;
    each_byte_source(n->left, sources);
    for (const cg_node *v : sources) reached = join_ptr_targets(reached, level, v->ptr, v->level, &level);
  }
  set_targets(n, reached, level);
  return n;
}

static cg_node *build_member(cg_node *n) {
  cg_node *aggregate = n->left, *index = n->right;
  cg_type *st = array_stripped(aggregate->type);
  cg_symbol *member = nullptr;
  if (st && st->kind == TK_STRUCT && index->op == OP_CONST && index->value >= 0 &&
      static_cast<size_t>(index->value) < st->members.size())
    member = st->members[static_cast<size_t>(index->value)];
  if (st && st->kind == TK_ENUM && aggregate->op == OP_TYPE && index->op == OP_CONST && index->value >= 0 &&
      static_cast<size_t>(index->value) < st->members.size()) {
    // An enumeration constant, written by its position: its value as a constant.
    index->value = st->members[static_cast<size_t>(index->value)]->rare().value;
    take_comment(index, n);
    n->left = n->right = nullptr;
    free_node(aggregate);
    free_node(n);
    return index;
  }
  if (!member) return n;
  if (aggregate->op == OP_TYPE) {  // offsetof: the member's offset as a constant
    index->value = member->offset;
    take_comment(index, n);
    n->left = n->right = nullptr;
    free_node(aggregate);
    free_node(n);
    return index;
  }
  n->sym = member;
  n->type = qualify_type(member->type, type_qualifiers(aggregate->type));
  return n;
}

// A function's address is an entry of the function table, which only the targets of the
// pointer graph get: an address that no pointer is ever given (one only compared or
// turned into a number) is made a target of a record of its own.
static void note_function_address(cg_symbol *f) {
  static pointer_info *taken = new_ptr_info();
  record_ptr_assign(taken, 1, symbol_ptr_info(f), 0);
}

// A function at a number is given an entry only where its address is a value: not where
// it is called at once.
static void note_absolute_function_addresses(int32_t op, const cg_node *left, const cg_node *right) {
  if (op == OP_DEREF || op == OP_CONV) return;
  for (const cg_node *x : {left, right})
    if (const cg_symbol *at = absolute_function_address(x)) note_function_address(const_cast<cg_symbol *>(at));
}

static cg_node *build_cond(cg_node *n) {
  cg_node *cond = n->left, *arms = n->right;
  if (cond->op == OP_CONST && arms->op == OP_COLON) {
    cg_node *chosen = cond->value ? arms->left : arms->right;
    cg_node *other = cond->value ? arms->right : arms->left;
    chosen->partner = nullptr;
    take_comment(chosen, n);
    free_tree(other);
    arms->left = arms->right = nullptr;
    free_node(arms);
    free_node(cond);
    n->left = n->right = nullptr;
    free_node(n);
    return chosen;
  }
  n->type = arms->type;
  set_targets(n, arms->ptr, arms->level);
  return n;
}

cg_node *make_binary(int32_t op, cg_node *left, cg_node *right) {
  uint32_t d = dope[op];
  uint32_t k = d & D_ARITY;
  if (!left || (k == D_BINARY && !right)) {  // an operand failed to build: no tree
    free_tree(left);
    free_tree(right);
    return nullptr;
  }
  if ((op == OP_EQ || op == OP_NE) && node_size(left) < node_size(right)) std::swap(left, right);
  cg_node *n = new_node(op);
  take_comment(n, left);
  take_comment(n, right);
  if (left->ptr) set_targets(n, left->ptr, left->level);
  else if (right && right->ptr) set_targets(n, right->ptr, right->level);
  if (op != OP_ADDR && !(d & D_SIDE_EFFECT)) left = substitute_ident(left);
  if (k == D_BINARY) right = substitute_ident(right);
  n->left = left;
  n->right = k == D_BINARY ? right : nullptr;
  note_absolute_function_addresses(op, left, n->right);
  if ((d & (D_TRUTH | D_CONST_LEAF)) == D_TRUTH) {
    n->type = type_bit;
    if ((left->flags | (n->right ? n->right->flags : 0)) & NF_QUIET) n->flags |= NF_QUIET;
  } else if (d & D_CONST_LEAF) {
    n->type = type_int;
  } else {
    n->type = left->type;
  }

  if (k == D_BINARY && (d & D_SIDE_EFFECT) && !(d & D_CONTROL)) {
    cg_node *object = follow_to_object(left);
    if (object && object->op == OP_ID && (object->sym->flags2 & S2_UNUSED)) {
      take_comment(right, n);
      n->left = n->right = nullptr;
      free_node(n);
      free_tree(left);
      return right;
    }
  }

  switch (op) {
    case OP_SIZEOF_TYPE:
      n->type = type_uint;
      break;
    case OP_SIZEOF:
      note_size_seen(left);
      break;
    case OP_ADDR: {
      cg_type *t = left->type, *s = strip_qualifiers(t);
      if (s && s->kind == TK_ARRAY) n->type = derive_type(qualify_type(s->target, type_qualifiers(t)), TK_POINTER);
      else n->type = pointer_type_to(t);
      if (left->op == OP_ID) set_targets(n, symbol_ptr_info(left->sym), 0);
      else set_targets(n, left->ptr, left->level - 1);
      if (left->op == OP_ID && is_function_type(left->sym->type)) note_function_address(left->sym);
      break;
    }
    case OP_CALL:
      build_call(n);
      break;
    case OP_RETURN:
      build_return(n);
      break;
    case OP_DEREF:
      n->type = type_target(left->type);
      set_targets(n, left->ptr, left->level + 1);
      if (ptr_graph_complete && left->op == OP_ID && is_pointer_type(left->type) && !ptr_has_targets(left->sym->ptr)) {
        // Trees are built again in later rounds: one report per pointer and line.
        static std::set<std::pair<const cg_symbol *, int32_t>> reported;
        if (reported.insert({left->sym, cur_line}).second) message(1230, left->sym->name);
      }
      break;
    case OP_ADD:
      if (!is_pointer_type(left->type) && is_pointer_type(right->type)) set_targets(n, right->ptr, right->level);
      break;
    case OP_SUB:
      if (right->op == OP_NEG) {  // a - (-b) is a + b
        n->op = OP_ADD;
        n->right = right->left;
        right->left = nullptr;
        free_node(right);
      } else if (ptr_analysis_on && is_pointer_type(left->type) && is_pointer_type(right->type) &&
                 left->level == 1 && right->level == 1 && ptr_has_targets(left->ptr) &&
                 ptr_has_targets(right->ptr) && ptr_targets_disjoint(left->ptr, right->ptr)) {
        message(1350);
      }
      break;
    case OP_CONV:
      return build_conversion(n);
    case OP_MEMBER:
      return build_member(n);
    case OP_COLON: {
      left->partner = right;
      right->partner = left;
      int32_t level = 0;
      pointer_info *p = join_ptr_targets(left->ptr, left->level, right->ptr, right->level, &level);
      set_targets(n, p, level);
      break;
    }
    case OP_STRING: {
      cg_symbol *s = string_symbol(left->value);
      take_comment(left, n);
      n->left = nullptr;
      free_node(n);
      cg_node *id = make_ident(s);
      take_comment(id, left);
      free_tree(left);
      return make_binary(OP_ADDR, id);
    }
    case OP_SEQ:
    case OP_ARGSEQ:
      n->type = right->type;
      set_targets(n, right->ptr, right->level);
      if (op == OP_ARGSEQ) {
        if (left->op == OP_ARGSEQ) left->op = OP_COMMA;
        if (right->op == OP_ARGSEQ) right->op = OP_COMMA;
      }
      break;
    case OP_ASSIGN:
      if (left->ptr) set_targets(n, left->ptr, left->level);
      else if (right->ptr) set_targets(n, right->ptr, right->level);
      // A structure or array copied whole (an automatic array's initial values) carries
      // the pointers of its members or elements along.
      if (left->ptr && integer_place(left) && is_integral(right->type))
        record_moved_bytes(left->ptr, left->level, right);
      else if (left->ptr && right->ptr &&
               (is_pointer_type(left->type) || is_pointer_type(right->type) || (is_struct_type(left->type) && is_struct_type(right->type)) ||
                (is_array_type(left->type) && is_array_type(right->type))))
        record_ptr_assign(left->ptr, left->level, right->ptr, right->level);
      break;
    case OP_ASG_AND: case OP_ASG_MUL: case OP_ASG_ADD: case OP_ASG_SUB: case OP_ASG_XOR: case OP_ASG_OR:
    case OP_ASG_SHL: case OP_ASG_SHR: case OP_ASG_DIV: case OP_ASG_MOD:
      // the bytes put in by "c |= *s" are as much the place's as those of "c = *s"
      if (left->ptr && integer_place(left) && is_integral(right->type)) record_moved_bytes(left->ptr, left->level, right);
      break;
    case OP_COND:
      return build_cond(n);
    case OP_SWITCH:
      if (type_arith(left->type) == AC_BIT) n->left = convert_to_type(left, type_uchar);
      break;
    default:
      break;
  }
  return n;
}

cg_node *substitute_ident(cg_node *n) {
  if (!n || n->op != OP_ID) return n;
  cg_symbol *s = n->sym;
  if ((s->storage != SK_EXTERN && s->storage != SK_STATIC) || is_struct_type(s->type) ||
      is_function_type(s->type) || (s->flags2 & S2_EXTERNAL_REF) || (s->flags & SF_ABSOLUTE))
    return n;
  // Only a complete target set is known to stay at one target.
  if (ptr_analysis_on && ptr_graph_complete && is_pointer_type(s->type) && s->ptr &&
      s->ptr->target_list.size() == 1) {
    cg_symbol *target = s->ptr->target_list[0];
    cg_type *tt = strip_qualifiers(target->type);
    if (!(tt && tt->kind == TK_ARRAY)) {
      cg_node *r = convert_like(make_binary(OP_ADDR, make_ident(target)), n);
      take_comment(r, n);
      free_node(n);
      return r;
    }
  }
  if ((type_qualifiers(s->type) & Q_CONST) && s->rare().const_value) {
    cg_node *r = convert_like(copy_tree(s->rare().const_value), n);
    take_comment(r, n);
    free_node(n);
    return r;
  }
  return n;
}

// ---- conversions ----

cg_node *convert_like(cg_node *n, cg_node *like) {
  if (!n || !like) return n;
  arith_class lk = type_arith(like->type);
  // Conversions within one class go; a narrowing one only when the result is no wider
  // than it, since it decides the value otherwise.
  while (n->op == OP_CONV && n->left && type_arith(n->type) == lk && type_arith(n->left->type) == lk &&
         (node_size(n) >= node_size(n->left) || node_size(like) <= node_size(n)))
    n = unwrap(n);
  if (node_size(n) == node_size(like) && type_arith(n->type) == lk) {
    n->type = like->type;
    if (like->ptr) set_targets(n, like->ptr, like->level);
    return n;
  }
  if (n->op == OP_CONST && lk != AC_FLOAT) {
    fit_const_to_type(like, n);
    return n;
  }
  cg_node *c = make_binary(OP_CONV, n, make_type_leaf(like->type));
  if (like->ptr) set_targets(c, like->ptr, like->level);
  return c;
}

cg_node *convert_to_type(cg_node *n, cg_type *t) {
  cg_node *like = make_type_leaf(t);
  cg_node *r = convert_like(n, like);
  free_node(like);
  return r;
}

cg_node *make_const_of_type(int32_t value, cg_type *t) { return convert_to_type(make_const(value), t); }

void fit_const_to_type(const cg_node *type_node, cg_node *c, bool report) {
  if (node_mask(type_node) == 1) {
    c->value &= 1;
  } else {
    int64_t size = node_size(type_node);
    if (size >= 1 && size <= 3) {
      uint32_t bits = static_cast<uint32_t>(8 * size);
      bool is_signed = type_arith(type_node->type) == AC_SIGNED;
      int64_t limit = is_signed ? int64_t{1} << (bits - 1) : int64_t{1} << bits;
      int64_t v = const_value(c);
      if (report && strip_qualifiers(type_node->type) != type_size_t && (v > limit - 1 || v < -limit)) message(751);
      uint32_t truncated = static_cast<uint32_t>(v) & width_mask(bits);
      c->value = is_signed ? sign_extend(truncated, bits) : static_cast<int32_t>(truncated);
    }
  }
  c->type = type_node->type;
}

cg_type *pointer_offset_type(const cg_node *pointer, int arith) {
  int64_t psize = node_size(pointer);
  if (ptr_analysis_on && is_pointer_node(pointer) && pointer->ptr && pointer->level == 1 &&
      ptr_has_targets(pointer->ptr)) {
    int64_t largest = 0;
    for (const cg_symbol *t : pointer->ptr->target_list) {
      int64_t size = type_size(t->type);
      if (size <= 0) size = 0xFFFF;
      if (size > largest) largest = size;
    }
    int64_t need = (arith == AC_SIGNED ? 2 * largest : largest) - 1;
    int32_t n = smallest_size_holding(need);
    if (n && n < psize) return basic_type_by_size(n, arith);
    return basic_type_by_size(psize, AC_UNSIGNED);
  }
  return basic_type_by_size(psize, arith);
}

