/*
 * Builds and simplifies expression trees for code generation. make_binary is the central
 * constructor: it types each new node, carries comments and pointer-target information up from the
 * operands, puts known constants or addresses in place of qualifying identifiers, and hands
 * special operators to the build_* helpers. convert_like, fold_conversion and fold_tree then
 * remove needless conversions and fold constant subtrees bottom-up, using the range tests further
 * down. Trees can also be read from prefix text or from a pre-order node sequence, and assembler
 * lines become OP_ASM nodes whose underscore names are recorded in asm_references. The globals
 * pending_message and pending_comment, and the file-local asm_references map, are shared state
 * that these steps fill in for later use.
 */
#include "build.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "alert.h"
#include "pointers.h"
#include "settings.h"

// Holds a message number for later use: set to 768 when a comparison folds to a constant while
// warning_level is negative, rather than reported at once.
int32_t pending_message = 0;
// While true, assembler comment lines are collected into pending_comment instead of being written
// straight out.
bool gathering_record = false;
std::string pending_comment;

namespace {

// Counts, per name, how often an underscore-prefixed identifier appeared in assembler lines;
// referenced_from_asm only tests whether a name is present.
std::map<std::string, uint32_t> asm_references;

// Messages about narrowing conversions (752) are suppressed inside functions flagged SF_LIBRARY.
bool library_function() { return cur_function && (cur_function->flags & SF_LIBRARY); }

bool is_const_leaf(const cg_node *n) { return n && (n->op == OP_CONST || n->op == OP_FCONST); }

// A comment moves only to a node that has none yet, but the source's comment is cleared in every
// case, so a second comment offered to the same node is dropped.
void take_comment(cg_node *to, cg_node *from) {
  if (to && from && to->comment.empty() && !from->comment.empty()) to->comment = std::move(from->comment);
  if (from) from->comment.clear();
}

// The operand of a conversion node, with the conversion and its type leaf released.
cg_node *unwrap(cg_node *n) {
  cg_node *x = n->left;
  take_comment(x, n);
  // The operand is detached before the node is released, so only the node itself and its type leaf
  // go.
  n->left = nullptr;
  free_tree(n->right);
  n->right = nullptr;
  free_node(n);
  return x;
}

// Negative levels clamp to 0, so taking the address of a level-0 expression (level - 1 = -1)
// stores level 0.
void set_targets(cg_node *n, pointer_info *p, int32_t level) {
  n->ptr = p;
  n->level = level < 0 ? 0 : level;
}

// Reduces qualifiers and any number of array levels to the element type, e.g. a two-dimensional
// int array gives int.
cg_type *array_stripped(cg_type *t) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  return t;
}

// The special case avoids shifting a 32-bit value by 32; for 8 bits the mask is 0xFF.
uint32_t width_mask(uint32_t bits) { return bits >= 32 ? ~0u : (1u << bits) - 1; }

int32_t sign_extend(uint32_t v, uint32_t bits) {
  if (bits == 0 || bits >= 32) return static_cast<int32_t>(v);
  uint32_t sign = 1u << (bits - 1);
  v &= width_mask(bits);
  // Flipping and then subtracting the sign bit extends it: for bits 8, 0xFF gives (0x7F - 0x80) =
  // -1 and 0x7F gives 127.
  return static_cast<int32_t>((v ^ sign) - sign);
}

// The value of an integer constant read by its own type: a 4-byte unsigned constant is
// kept as its bit pattern in the 32-bit field.
int64_t const_value(const cg_node *c) {
  // For example a 4-byte unsigned constant whose field holds -1 reads as 4294967295 here, while a
  // signed one reads as -1.
  if (is_unsigned(c->type) && type_size(c->type) >= 4) return static_cast<uint32_t>(c->value);
  return c->value;
}

}  // namespace

// ---- node building ----

static cg_node *follow_to_object(cg_node *n) {
  while (n && (n->op == OP_DEREF || n->op == OP_CONV || n->op == OP_ADD || n->op == OP_ADDR ||
               n->op == OP_MEMBER || n->op == OP_BITFIELD))
    n = n->left;
  return n;
}

// Descends through the left spine of the argument list nodes to the first argument.
static cg_node *first_argument(cg_node *list) {
  while (list && (list->op == OP_COMMA || list->op == OP_ARGPART || (list->op >= OP_ARG1 && list->op <= OP_ARG4)))
    list = list->left;
  return list;
}

// Types a call node: its type is the return type of the callee's function type, and pointer
// targets come from the callee or, for the two inline va helpers, from the argument area or first
// argument.
static void build_call(cg_node *n) {
  cg_node *f = n->left;
  // A call through a dereferenced constant address, possibly behind conversions, is turned into a
  // call of the absolute function symbol at that address.
  const cg_node *address = f->op == OP_DEREF ? f->left : nullptr;
  while (address && address->op == OP_CONV) address = address->left;
  if (address && address->op == OP_CONST) {
    cg_symbol *abs = absolute_function(static_cast<uint32_t>(address->value), f->type);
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
  // A named callee returning a pointer yields whatever build_return recorded into the function's
  // own pointer information at level 1.
  if (callee && is_pointer_type(n->type)) set_targets(n, symbol_ptr_info(callee), 1);
}

// Marks a returned identifier with SF_RETURNED and takes its type from the current function's
// return type when there is one, else from the value.
static void build_return(cg_node *n) {
  cg_node *value = n->left;
  if (value->op == OP_ID) value->sym->flags |= SF_RETURNED;
  cg_type *f = cur_function ? function_type_of(cur_function->type) : nullptr;
  n->type = f && f->target ? f->target : value->type;
  // The returned pointer's targets flow into the function's own pointer information at level 1,
  // which build_call reads back for calls to this function.
  if (cur_function && is_pointer_type(n->type) && value->ptr)
    record_ptr_assign(symbol_ptr_info(cur_function), 1, value->ptr, value->level);
}

// The type comes from the type leaf on the right; the operand's NF_QUIET flag carries over, and
// targets are set only when an integer becomes a pointer.
static void build_conversion(cg_node *n) {
  n->type = n->right->type;
  n->flags |= n->left->flags & NF_QUIET;
  if (!is_pointer_type(n->type) || is_pointer_type(n->left->type)) return;
  // An integer made a pointer points at what lies at that address: a function for a
  // function pointer, else anywhere in the memory space of the target.
  uint32_t address = n->left->op == OP_CONST ? static_cast<uint32_t>(n->left->value) : 1;
  cg_type *target = type_target(n->type);
  cg_symbol *s = is_function_type(target) ? absolute_function(address, target)
                                          : memory_space_symbol(type_qualifiers(target) & Q_CONST);
  set_targets(n, symbol_ptr_info(s), 0);
}

// The right operand is the member index; out-of-range or non-constant indexes, and non-struct
// types, leave the node as built by make_binary.
static cg_node *build_member(cg_node *n) {
  cg_node *aggregate = n->left, *index = n->right;
  cg_type *st = array_stripped(aggregate->type);
  cg_symbol *member = nullptr;
  if (st && st->kind == TK_STRUCT && index->op == OP_CONST && index->value >= 0 &&
      static_cast<size_t>(index->value) < st->members.size())
    member = st->members[static_cast<size_t>(index->value)];
  // An enumeration with a type leaf as its aggregate never finds a struct member, so it is handled
  // before the member test.
  if (st && st->kind == TK_ENUM && aggregate->op == OP_TYPE && index->op == OP_CONST && index->value >= 0 &&
      static_cast<size_t>(index->value) < st->members.size()) {
    // An enumeration constant, written by its position: its value as a constant.
    index->value = st->members[static_cast<size_t>(index->value)]->value;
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
  // The member's type gains the aggregate's qualifiers, so a member read through a const struct is
  // const.
  n->type = qualify_type(member->type, type_qualifiers(aggregate->type));
  return n;
}

// A constant condition is replaced by the arm it selects, with the other arm and the condition
// released; otherwise the node takes the type and joined targets of its OP_COLON node.
static cg_node *build_cond(cg_node *n) {
  cg_node *cond = n->left, *arms = n->right;
  if (cond->op == OP_CONST && arms->op == OP_COLON) {
    cg_node *chosen = cond->value ? arms->left : arms->right;
    cg_node *other = cond->value ? arms->right : arms->left;
    // The OP_COLON build linked the two arms as partners; the surviving arm must not keep pointing
    // at the freed one.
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

// True when the value of an expression is a constant or the address of a named object, e.g. (p =
// &x) + 4; the walk stops after 10000 steps so a malformed chain cannot loop.
static bool ends_in_constant_or_address(const cg_node *x) {
  for (int guard = 0; x && guard < 10000; guard++) {
    if (x->op == OP_ADD && x->right && x->right->op == OP_CONST) x = x->left;
    else if (x->op == OP_ASSIGN || x->op == OP_SEQ || x->op == OP_ARGSEQ) x = x->right;
    else break;
  }
  return x && (is_const_leaf(x) || (x->op == OP_ADDR && x->left && x->left->op == OP_ID));
}

// Builds a node for op from one or two operands, where the dope table gives the arity and
// properties; it may return a different node than it creates, or null when an operand is missing.
cg_node *make_binary(int32_t op, cg_node *left, cg_node *right) {
  uint32_t d = dope[op];
  uint32_t k = d & D_ARITY;
  // Returning null here lets a failure deep in a parse propagate up without leaving partial trees
  // behind.
  if (!left || (k == D_BINARY && !right)) {  // an operand failed to build: no tree
    free_tree(left);
    free_tree(right);
    return nullptr;
  }
  // For equality tests the wider operand is put on the left; the result does not depend on operand
  // order.
  if ((op == OP_EQ || op == OP_NE) && node_size(left) < node_size(right)) std::swap(left, right);
  cg_node *n = new_node(op);
  take_comment(n, left);
  take_comment(n, right);
  // The new node first inherits the targets of whichever operand has pointer information, left
  // first; the switch below refines this per operator.
  if (left->ptr) set_targets(n, left->ptr, left->level);
  else if (right && right->ptr) set_targets(n, right->ptr, right->level);
  // Assignment targets and address-of operands must remain the object itself, so only values are
  // replaced by known constants or addresses.
  if (op != OP_ADDR && !(d & D_SIDE_EFFECT)) left = substitute_ident(left);
  if (k == D_BINARY) right = substitute_ident(right);
  n->left = left;
  n->right = k == D_BINARY ? right : nullptr;
  n->height = 1 + std::max(left->height, n->right ? n->right->height : 0);
  // Truth-valued operators have type bit and inherit NF_QUIET from either operand; other
  // const-leaf operators are int, the rest take the left operand's type.
  if ((d & (D_TRUTH | D_CONST_LEAF)) == D_TRUTH) {
    n->type = type_bit;
    if ((left->flags | (n->right ? n->right->flags : 0)) & NF_QUIET) n->flags |= NF_QUIET;
  } else if (d & D_CONST_LEAF) {
    n->type = type_int;
  } else {
    n->type = left->type;
  }

  // A store to a variable flagged S2_UNUSED is dropped and only the stored value remains, so any
  // side effects in the right side are kept.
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
    case OP_ADDR: {
      cg_type *t = left->type, *s = strip_qualifiers(t);
      // Taking the address of an array yields a pointer to its element type with the array's
      // qualifiers.
      if (s && s->kind == TK_ARRAY) n->type = derive_type(qualify_type(s->target, type_qualifiers(t)), TK_POINTER);
      else n->type = derive_type(t, TK_POINTER);
      if (left->op == OP_ID) set_targets(n, symbol_ptr_info(left->sym), 0);
      else set_targets(n, left->ptr, left->level - 1);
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
      // Once the pointer graph is complete, dereferencing a pointer variable with no targets is
      // reported as message 1230.
      if (ptr_graph_complete && left->op == OP_ID && is_pointer_type(left->type) && !ptr_has_targets(left->sym->ptr))
        message(1230, left->sym->name);
      break;
    case OP_ADD:
      // For integer plus pointer the pointer on the right supplies the targets, overriding any
      // taken from the left.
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
      build_conversion(n);
      break;
    case OP_MEMBER:
      return build_member(n);
    case OP_COLON: {
      // The two arms are linked as partners and the node's targets are the join of both arms'
      // targets.
      left->partner = right;
      right->partner = left;
      int32_t level = 0;
      pointer_info *p = join_ptr_targets(left->ptr, left->level, right->ptr, right->level, &level);
      set_targets(n, p, level);
      break;
    }
    case OP_STRING: {
      // The left operand's value selects a string symbol; the node becomes the address of that
      // symbol, and the comment passes from n through the leaf and identifier to the new address
      // node.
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
      // Inner argument sequences are relabelled OP_COMMA, so only the top node of a nested
      // argument sequence keeps OP_ARGSEQ.
      if (op == OP_ARGSEQ) {
        if (left->op == OP_ARGSEQ) left->op = OP_COMMA;
        if (right->op == OP_ARGSEQ) right->op = OP_COMMA;
      }
      break;
    case OP_ASSIGN:
      if (left->ptr) set_targets(n, left->ptr, left->level);
      else if (right->ptr) set_targets(n, right->ptr, right->level);
      // Pointer flow from the right side into the left is recorded only when both sides have
      // pointer information and one of them is a pointer.
      if (left->ptr && right->ptr && (is_pointer_type(left->type) || is_pointer_type(right->type)))
        record_ptr_assign(left->ptr, left->level, right->ptr, right->level);
      break;
    case OP_COND:
      return build_cond(n);
    case OP_SWITCH:
      // A switch on a bit-typed value is widened to unsigned char.
      if (type_arith(left->type) == AC_BIT) n->left = convert_to_type(left, type_uchar);
      break;
    default:
      break;
  }
  return n;
}

// Replaces a plain extern or static identifier with its known value: a pointer with exactly one
// non-array target becomes the address of that target, and a const object with a recorded value
// becomes a copy of that value.
cg_node *substitute_ident(cg_node *n) {
  if (!n || n->op != OP_ID) return n;
  cg_symbol *s = n->sym;
  // Structs, functions, absolute symbols and names used from assembler keep their identifier,
  // since their storage must be accessed as is.
  if ((s->storage != SK_EXTERN && s->storage != SK_STATIC) || is_struct_type(s->type) ||
      is_function_type(s->type) || (s->flags2 & S2_EXTERNAL_REF) || (s->flags & SF_ABSOLUTE))
    return n;
  // Only a complete target set is known to stay at one target.
  if (ptr_analysis_on && ptr_graph_complete && is_pointer_type(s->type) && s->ptr &&
      s->ptr->target_list.size() == 1) {
    cg_symbol *target = s->ptr->target_list[0];
    cg_type *tt = strip_qualifiers(target->type);
    if (!(tt && tt->kind == TK_ARRAY)) {
      // convert_like gives the replacement the identifier's type and targets, so the surrounding
      // tree sees no change of type.
      cg_node *r = convert_like(make_binary(OP_ADDR, make_ident(target)), n);
      take_comment(r, n);
      free_node(n);
      return r;
    }
  }
  if ((type_qualifiers(s->type) & Q_CONST) && s->const_value) {
    cg_node *r = convert_like(copy_tree(s->const_value), n);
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
  // Same size and class needs no conversion node; only the type label and targets change.
  if (node_size(n) == node_size(like) && type_arith(n->type) == lk) {
    n->type = like->type;
    if (like->ptr) set_targets(n, like->ptr, like->level);
    return n;
  }
  // Integer constants are truncated or sign-extended in place instead of being wrapped.
  if (n->op == OP_CONST && lk != AC_FLOAT) {
    fit_const_to_type(like, n);
    return n;
  }
  cg_node *c = make_binary(OP_CONV, n, make_type_leaf(like->type));
  if (like->ptr) set_targets(c, like->ptr, like->level);
  return c;
}

// The temporary type leaf is only read by convert_like and is released afterwards.
cg_node *convert_to_type(cg_node *n, cg_type *t) {
  cg_node *like = make_type_leaf(t);
  cg_node *r = convert_like(n, like);
  free_node(like);
  return r;
}

cg_node *make_const_of_type(int32_t value, cg_type *t) { return convert_to_type(make_const(value), t); }

// Gives constant c the type of type_node, cutting its value to that width: a one-bit mask keeps
// the low bit, sizes 1 to 3 are truncated and extended, 4 bytes and wider keep the value.
void fit_const_to_type(const cg_node *type_node, cg_node *c) {
  if (node_mask(type_node) == 1) {
    c->value &= 1;
  } else {
    int64_t size = node_size(type_node);
    if (size >= 1 && size <= 3) {
      uint32_t bits = static_cast<uint32_t>(8 * size);
      bool is_signed = type_arith(type_node->type) == AC_SIGNED;
      int64_t limit = is_signed ? int64_t{1} << (bits - 1) : int64_t{1} << bits;
      int64_t v = const_value(c);
      // Values outside -limit..limit-1 are reported as message 751 unless the type is the size_t
      // type; for 1-byte signed, 200 exceeds 127 and is reported, then 0xC8 sign-extends to -56.
      if (strip_qualifiers(type_node->type) != type_size_t && (v > limit - 1 || v < -limit)) message(751);
      uint32_t truncated = static_cast<uint32_t>(v) & width_mask(bits);
      // Unsigned results are zero-extended, so -1 fitted to an unsigned 1-byte type becomes 255
      // without a message since -1 >= -256.
      c->value = is_signed ? sign_extend(truncated, bits) : static_cast<int32_t>(truncated);
    }
  }
  c->type = type_node->type;
}

// ---- constant folding ----

namespace {

// NO_FOLD leaves the node unchanged; the other two say which field of fold_result holds the value.
enum fold_kind { NO_FOLD, INT_RESULT, FLOAT_RESULT };
struct fold_result {
  fold_kind kind = NO_FOLD;
  int32_t i = 0;
  double f = 0;
};

fold_result int_result(uint32_t v) { return {INT_RESULT, static_cast<int32_t>(v), 0}; }
fold_result float_result(double v) { return {FLOAT_RESULT, 0, v}; }

// A comparison that folds to a constant sets the pending 768 message only when warning_level is
// negative and the node is not marked NF_QUIET.
void constant_comparison(const cg_node *n) {
  if (warning_level < 0 && !(n->flags & NF_QUIET)) pending_message = 768;
}

// A constant division that C leaves undefined is reported and not folded.
bool division_faults(int32_t op, int64_t dividend, int64_t divisor, bool is_signed) {
  if (op != OP_DIV && op != OP_MOD) return false;
  if (divisor == 0) {
    message_once(743);
    return true;
  }
  // INT32_MIN / -1 and INT32_MIN % -1 overflow a 32-bit signed result and are left unfolded.
  if (is_signed && dividend == INT32_MIN && divisor == -1) {
    message_once(744);
    return true;
  }
  return false;
}

// Folds only when the left operand is a floating constant; an integer right constant is converted
// by its own type, so an unsigned 4-byte constant holding -1 counts as 4294967295.
fold_result fold_floating(const cg_node *n, const cg_node *l, const cg_node *r) {
  if (l->op != OP_FCONST) return {};
  double a = l->fvalue;
  double b = !r ? 0 : r->op == OP_FCONST ? r->fvalue : static_cast<double>(const_value(r));
  switch (n->op) {
    // Comparisons produce a 0 or 1 integer result rather than a floating one.
    case OP_NE: constant_comparison(n); return int_result(a != b);
    case OP_LT: constant_comparison(n); return int_result(a < b);
    case OP_LE: constant_comparison(n); return int_result(a <= b);
    case OP_EQ: constant_comparison(n); return int_result(a == b);
    case OP_GT: constant_comparison(n); return int_result(a > b);
    case OP_GE: constant_comparison(n); return int_result(a >= b);
    case OP_MUL: return float_result(a * b);
    case OP_ADD: return float_result(a + b);
    case OP_SUB: return float_result(a - b);
    case OP_DIV:
      // Division by floating zero is reported once and not folded; other floating operators are
      // left alone.
      if (b == 0.0) {
        message_once(743);
        return {};
      }
      return float_result(a / b);
    case OP_NEG: return float_result(-a);
    default: return {};
  }
}

// Arithmetic is done on the unsigned bit patterns so overflow wraps instead of being undefined;
// comparisons, division and right shift use the signed values.
fold_result fold_signed(const cg_node *n, const cg_node *l, const cg_node *r) {
  int32_t a = l->value, b = r ? r->value : 0;
  uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  // The division check runs before the switch so % and / below never see a zero divisor or the
  // INT32_MIN / -1 case.
  if (division_faults(n->op, a, b, true)) return {};
  switch (n->op) {
    case OP_NOT: return int_result(!a);
    case OP_NE: constant_comparison(n); return int_result(a != b);
    case OP_MOD: return int_result(static_cast<uint32_t>(a % b));
    case OP_DIV: return int_result(static_cast<uint32_t>(a / b));
    case OP_AND: return int_result(ua & ub);
    case OP_LAND: return int_result(a && b);
    case OP_MUL: return int_result(ua * ub);
    case OP_ADD: return int_result(ua + ub);
    case OP_SUB: return int_result(ua - ub);
    case OP_LT: constant_comparison(n); return int_result(a < b);
    // Shift counts are masked to 5 bits, so a count of 33 shifts by 1.
    case OP_SHL: return int_result(ua << (ub & 31));
    case OP_SHR: return int_result(static_cast<uint32_t>(a >> (ub & 31)));
    case OP_LE: constant_comparison(n); return int_result(a <= b);
    case OP_EQ: constant_comparison(n); return int_result(a == b);
    case OP_GT: constant_comparison(n); return int_result(a > b);
    case OP_GE: constant_comparison(n); return int_result(a >= b);
    case OP_XOR: return int_result(ua ^ ub);
    case OP_OR: return int_result(ua | ub);
    case OP_LOR: return int_result(a || b);
    case OP_NEG: return int_result(0u - ua);
    case OP_COMPL: return int_result(~ua);
    default: return {};
  }
}

// Comparisons and division use unsigned values; operators whose result bits are the same for both
// signednesses fall through to fold_signed.
fold_result fold_unsigned(const cg_node *n, const cg_node *l, const cg_node *r) {
  uint32_t a = static_cast<uint32_t>(l->value), b = r ? static_cast<uint32_t>(r->value) : 0;
  switch (n->op) {
    case OP_LT: constant_comparison(n); return int_result(a < b);
    case OP_LE: constant_comparison(n); return int_result(a <= b);
    case OP_GT: constant_comparison(n); return int_result(a > b);
    case OP_GE: constant_comparison(n); return int_result(a >= b);
    case OP_MOD:
    case OP_DIV:
      if (division_faults(n->op, a, b, false)) return {};
      return int_result(n->op == OP_DIV ? a / b : a % b);
    case OP_SHR: {
      int64_t size = node_size(l);
      // The shift works on the left operand's own width, 8 bits per byte below 4 bytes, else 32.
      uint32_t bits = size <= 0 ? 1 : size < 4 ? static_cast<uint32_t>(8 * size) : 32;
      uint32_t count = b & 31;
      uint32_t v = a & width_mask(bits);
      // A shift whose result type is not unsigned sign-extends first: a 1-byte 0x80 shifted by 1
      // gives -64 (0xFFFFFFC0) for a signed result and 0x40 for an unsigned one.
      if (!is_unsigned(n->type) && count && (v >> (bits - 1)) & 1)
        return int_result(static_cast<uint32_t>(sign_extend(v, bits) >> count));
      return int_result(v >> count);
    }
    default:
      return fold_signed(n, l, r);
  }
}

// Dispatches on the left operand's arithmetic class; every operand must be a constant leaf, and
// integer classes require integer (not floating) constants on both sides.
fold_result fold_constants(const cg_node *n) {
  uint32_t k = arity(n->op);
  if (k != D_UNARY && k != D_BINARY) return {};
  const cg_node *l = n->left, *r = k == D_BINARY ? n->right : nullptr;
  if (!is_const_leaf(l) || (k == D_BINARY && !is_const_leaf(r))) return {};
  switch (type_arith(l->type)) {
    case AC_FLOAT:
      return fold_floating(n, l, r);
    case AC_UNSIGNED:
      if (l->op != OP_CONST || (r && r->op != OP_CONST)) return {};
      return fold_unsigned(n, l, r);
    case AC_SIGNED:
    case AC_BIT:
      if (l->op != OP_CONST || (r && r->op != OP_CONST)) return {};
      return fold_signed(n, l, r);
    default:
      return {};
  }
}

// Post-order callback: by the time a node is seen its operands are already folded, so constants
// propagate upward through nested expressions.
cg_node *fold_cb(void *, cg_node *n, bool, bool, bool) {
  // Conversions between non-pointer types are handled entirely by fold_conversion.
  if (n->op == OP_CONV && n->left && !is_pointer_type(n->type) && !is_pointer_type(n->left->type))
    return fold_conversion(n);
  if (n->op == OP_ADD && n->right && n->right->op == OP_NEG) {  // a + (-b) is a - b
    cg_node *neg = n->right;
    n->op = OP_SUB;
    n->right = neg->left;
    neg->left = nullptr;
    free_node(neg);
  } else if (n->op == OP_ADD && n->left && n->left->op == OP_NEG) {  // (-a) + b is b - a
    cg_node *neg = n->left;
    n->op = OP_SUB;
    n->left = n->right;
    n->right = neg->left;
    neg->left = nullptr;
    free_node(neg);
  }
  // A floating constant converted to another floating type is just retyped.
  if (n->op == OP_CONV && n->left && n->left->op == OP_FCONST && is_floating(n->type)) {
    n->left->type = n->type;
    return unwrap(n);
  }
  // Comparing with zero an expression whose value is a constant or an object's address has a known
  // outcome, so the pending 768 message is set.
  if (warning_level < 0 && (n->op == OP_EQ || n->op == OP_NE) && is_zero_const(n->right) &&
      !(n->left->flags & NF_QUIET) && ends_in_constant_or_address(n->left))
    pending_message = 768;

  fold_result f = fold_constants(n);
  if (f.kind == NO_FOLD) return n;
  // The folded value is written into the left constant leaf, which then replaces the node; the
  // right leaf and the node are released.
  cg_node *result = n->left;
  cg_node *right = arity(n->op) == D_BINARY ? n->right : nullptr;
  if (f.kind == FLOAT_RESULT) {
    result->fvalue = f.f;
    result->type = n->type;
  } else {
    result->op = OP_CONST;
    result->fvalue = 0;
    result->value = f.i;
    result->value_high = 0;
    // For a constant integer plus a constant pointer, the result keeps the pointer's type; any
    // other integer result is fitted to the node's type, e.g. 200 in a signed 1-byte node becomes
    // -56.
    if (right && is_pointer_type(right->type) && !is_pointer_type(result->type)) result->type = right->type;
    else fit_const_to_type(n, result);
  }
  // A leaf without targets of its own takes those of the node it replaces.
  if (!result->ptr) set_targets(result, n->ptr, n->level);
  take_comment(result, n);
  n->left = n->right = nullptr;
  free_tree(right);
  free_node(n);
  return result;
}

}  // namespace

// Folding children before parents lets (1 + 2) * 3 become 3 * 3 and then 9 in one walk.
cg_node *fold_tree(cg_node *tree) { return walk_tree(WALK_POST, nullptr, tree, fold_cb, false, false, true); }

// Builds a conversion and folds it at once, so it may return the operand itself or a new constant
// rather than a conversion node.
static cg_node *conv_to(cg_node *x, cg_type *t) { return fold_conversion(make_binary(OP_CONV, x, make_type_leaf(t))); }

// Narrowing from the size_t or offset types does not trigger message 752.
static bool is_special_int(const cg_type *t) {
  const cg_type *s = strip_qualifiers(const_cast<cg_type *>(t));
  return s == type_size_t || s == type_offset;
}

// Pointer conversions need matching types to be dropped; other conversions are no-ops when size
// and arithmetic class agree.
static bool same_type_for_conversion(cg_type *t, cg_type *x) {
  if (is_pointer_type(t) || is_pointer_type(x)) return types_match(t, x);
  return type_size(t) == type_size(x) && type_arith(t) == type_arith(x);
}

// Turns a floating constant into an integer one for an integer or bit target; returns false for
// other targets, leaving the conversion in place.
static bool fold_float_to_int(cg_node *n, cg_node *x) {
  arith_class cls = type_arith(n->type);
  if (cls != AC_SIGNED && cls != AC_UNSIGNED && cls != AC_BIT) return false;
  double d = std::isnan(x->fvalue) ? 0 : std::trunc(x->fvalue);
  // NaN becomes 0 and values truncate toward zero; results outside INT32_MIN..UINT32_MAX are
  // reported as 751 and clamped, e.g. -1e10 gives INT32_MIN.
  if (d < static_cast<double>(INT32_MIN) || d > static_cast<double>(UINT32_MAX)) {
    message(751);
    d = d < 0 ? static_cast<double>(INT32_MIN) : static_cast<double>(UINT32_MAX);
  }
  x->op = OP_CONST;
  x->fvalue = 0;
  // Going through 64 bits keeps the bit pattern of values above INT32_MAX: 4e9 stores as
  // 0xEE6B2800.
  x->value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(d)));
  x->value_high = 0;
  // The interim type decides how fit_const_to_type reads the value: unsigned 4-byte targets keep
  // it as unsigned, others read it as long.
  x->type = is_unsigned(n->type) && type_size(n->type) >= 4 ? n->type : type_long;
  fit_const_to_type(n, x);
  return true;
}

// Only reached for conversions to a type no wider than the operand with neither side floating; it
// pushes the narrowing down into the operand where the low bits allow.
static cg_node *narrow_conversion(cg_node *n) {
  cg_node *x = n->left;
  cg_type *T = n->type;
  int64_t sT = type_size(T);
  if (sT < node_size(x) && !library_function() && !is_special_int(x->type)) message(752);
  // Leaves are not rewritten, nor are conversions to pointers whose size differs from size_t's.
  if (arity(x->op) == 0 || (is_pointer_type(T) && sT != type_size(type_size_t))) return n;
  if (x->op == OP_CONV) {
    cg_node *a = x->left;
    // Two stacked conversions collapse to one when the innermost value is at least as wide as the
    // target and no float is involved, e.g. a short widened to int then cut to char is cut to char
    // directly; otherwise all three classes must match.
    bool needs_one_class = type_size(a->type) < sT || is_floating(T) || is_floating(x->type) || is_floating(a->type);
    if (!needs_one_class ||
        (type_arith(T) == type_arith(x->type) && type_arith(x->type) == type_arith(a->type))) {
      x->left = nullptr;
      n->left = nullptr;
      take_comment(a, n);
      free_tree(x);
      free_tree(n);
      return conv_to(a, T);
    }
    return n;
  }
  if (x->op == OP_COND && x->right && x->right->op == OP_COLON) {
    cg_node *arms = x->right;
    cg_node *a = arms->left, *b = arms->right;
    if (a->op == OP_CONV && b->op == OP_CONV && !is_floating(a->type) && !is_floating(b->type)) {
      arms->left = conv_to(unwrap(a), T);
      arms->right = conv_to(unwrap(b), T);
      arms->left->partner = arms->right;
      arms->right->partner = arms->left;
      arms->type = x->type = T;
      return unwrap(n);
    }
    return n;
  }
  uint32_t d = dope[x->op];
  // Operators whose low result bits depend only on low operand bits are narrowed operand-wise,
  // e.g. (char)(x + y) becomes (char)x + (char)y.
  if ((d & D_LOW_BITS) && !(d & D_SIDE_EFFECT)) {
    bool binary = arity(x->op) == D_BINARY;
    if (is_pointer_type(T) && is_pointer_type(x->type) && !types_match(T, x->type)) return n;
    // A right operand narrower than the target would have to be widened, so the node is left as it
    // is.
    if (binary && node_size(x->right) < sT) return n;
    x->left = conv_to(x->left, T);
    // A shift count is not converted, since it only says how far to shift.
    if (binary && !(d & D_SHIFT) && !is_pointer_type(T)) x->right = conv_to(x->right, T);
    x->type = T;
    return unwrap(n);
  }
  return n;
}

// Simplifies one conversion node, returning either the node, its rewritten operand or a new
// constant; the checks run from most specific to most general.
cg_node *fold_conversion(cg_node *n) {
  if (!n || n->op != OP_CONV || !n->left || !n->right) return n;
  cg_node *x = n->left;
  cg_type *T = n->type;
  bool Tf = is_floating(T), xf = is_floating(x->type);
  int64_t sT = type_size(T), sx = node_size(x);

  // An integer constant converted to a floating type becomes a floating constant read by its own
  // type.
  if (Tf && x->op == OP_CONST) {
    x->fvalue = static_cast<double>(const_value(x));
    x->op = OP_FCONST;
    x->value = x->value_high = 0;
    x->type = T;
    x->height = 1;
    return unwrap(n);
  }
  if (x->op == OP_FCONST) {
    if (Tf) {
      x->type = T;
      return unwrap(n);
    }
    if (fold_float_to_int(n, x)) return unwrap(n);
  }
  if (x->op == OP_CONST) {
    arith_class cls = type_arith(T);
    // A bit target keeps only the low bit of a constant, so 2 becomes 0.
    if (cls == AC_BIT) {
      x->value &= 1;
      x->type = T;
      return unwrap(n);
    }
    if (cls == AC_SIGNED || cls == AC_UNSIGNED) {
      fit_const_to_type(n, x);
      if (is_pointer_type(T)) set_targets(x, n->ptr, n->level);
      return unwrap(n);
    }
  }
  // When both arms of a conditional can simply be retyped, the conversion moves into each arm and
  // the conditional itself takes the type.
  if (x->op == OP_COND && x->right && x->right->op == OP_COLON && narrowable_operand(x->right->left, sT) &&
      narrowable_operand(x->right->right, sT)) {
    cg_node *arms = x->right;
    arms->left = conv_to(arms->left, T);
    arms->right = conv_to(arms->right, T);
    arms->left->partner = arms->right;
    arms->right->partner = arms->left;
    arms->type = x->type = T;
    return unwrap(n);
  }
  // An operand that can be read at the narrower width, or a register of the same size, is
  // relabelled in place rather than converted.
  if ((narrowable_operand(x, sT) || (x->op == OP_REG && sx == sT)) && !Tf && !xf) {
    if (sT < sx && !library_function()) message(752);
    // Through a sequence the value is its right operand's: that one takes the type too.
    for (cg_node *y = x; y; y = y->op == OP_SEQ ? y->right : nullptr) {
      if (y->op == OP_CONST) fit_const_to_type(n, y);
      y->type = qualify_type(T, type_qualifiers(y->type));
    }
    return unwrap(n);
  }
  // A conversion to an equivalent type is dropped.
  if (same_type_for_conversion(T, x->type)) return unwrap(n);
  // Through a sequence the conversion applies to the value-producing right operand.
  if (x->op == OP_SEQ) {
    x->right = conv_to(x->right, T);
    x->type = T;
    set_targets(x, x->right->ptr, x->right->level);
    return unwrap(n);
  }
  // Only a left shift keeps its low bits from the low bits of its operand: narrowing the
  // operand of a right shift would lose the bits that the shift brings down.
  if (x->op == OP_SHL && sx >= sT && !Tf) {
    x->left = conv_to(x->left, T);
    x->type = T;
    return unwrap(n);
  }
  // A widening of an unsigned or bit value zero-extends, so converting the original value straight
  // to the target gives the same result, e.g. an unsigned char widened to int then cut to short.
  if (x->op == OP_CONV && x->left && !Tf && !is_pointer_type(x->type)) {
    cg_node *a = x->left;
    arith_class ac = type_arith(a->type);
    if ((ac == AC_UNSIGNED || ac == AC_BIT) && node_size(a) < sx) {
      x->left = nullptr;
      n->left = nullptr;
      take_comment(a, n);
      free_tree(x);
      free_tree(n);
      return conv_to(a, T);
    }
  }
  // Widening conversions and any involving floats are kept.
  if (sx < sT || Tf || xf) return n;
  return narrow_conversion(n);
}

// ---- tests used by folding and simplification ----

bool narrowable_operand(const cg_node *n, int64_t size) {
  while (n && n->op == OP_SEQ) n = n->right;
  // A sequence is tested by its last value; logical operators, constants and sizeof results always
  // qualify.
  if (!n) return false;
  switch (n->op) {
    case OP_LAND:
    case OP_LOR:
    case OP_CONST:
    case OP_SIZEOF:
    case OP_SIZEOF_TYPE:
      return true;
    default:
      break;
  }
  int64_t s = type_size(array_stripped(n->type));
  // Other nodes need a type at least size bytes wide, arrays measured by element, and a positive
  // size; calls must match exactly.
  if (!(s >= size && size > 0)) return false;
  switch (n->op) {
    case OP_ADDR:
    case OP_DEREF:
    case OP_BITFIELD:
    case OP_ID:
      return true;
    case OP_CALL:
      return s == size;
    default:
      return false;
  }
}

// Tests whether constant c lies in the value range of typed's type: 0 or 1 for a bit or size-0
// type, e.g. -128..127 for a 1-byte signed type so 300 fails.
bool const_fits_type(const cg_node *c, const cg_node *typed) {
  int64_t v = const_value(c);
  const cg_type *t = typed->type;
  int64_t size = type_size(t);
  arith_class cls = type_arith(t);
  if (cls == AC_BIT || size == 0) return v == 0 || v == 1;
  // At 4 bytes and more only a negative value for an unsigned type fails.
  if (size >= 4) return !(cls == AC_UNSIGNED && v < 0);
  int64_t bits = 8 * size;
  if (cls == AC_SIGNED) return v >= -(int64_t{1} << (bits - 1)) && v <= (int64_t{1} << (bits - 1)) - 1;
  return v >= 0 && v <= (int64_t{1} << bits) - 1;
}

// Tests whether comparing narrow with constant c under op can go either way, judged at narrow's
// effective width.
bool const_fits_operand(const cg_node *narrow, const cg_node *c, int32_t op) {
  int64_t cs = node_size(c);
  int64_t v;
  // Constants narrower than 4 bytes are read at their own width, sign-extended if signed.
  if (cs > 0 && cs < 4) {
    uint32_t bits = static_cast<uint32_t>(8 * cs);
    uint32_t raw = static_cast<uint32_t>(c->value) & width_mask(bits);
    v = type_arith(c->type) == AC_SIGNED ? sign_extend(raw, bits) : static_cast<int64_t>(raw);
  } else {
    v = const_value(c);
  }
  const cg_type *t = narrow->type;
  // Walks down the conversion chain of the operand to the narrowest type it passed through, or a
  // bit type, which bounds its real range.
  for (const cg_node *x = narrow; x; x = x->op == OP_CONV ? x->left : nullptr) {
    bool x_bit = type_arith(x->type) == AC_BIT;
    bool t_bit = type_arith(t) == AC_BIT;
    if (!t_bit && (x_bit || type_size(x->type) < type_size(t))) t = x->type;
  }
  int64_t min, max;
  int64_t size = type_size(t);
  arith_class cls = type_arith(t);
  if (cls == AC_BIT) {
    min = 0, max = 1;
  } else if (size > 3 || cls == AC_FLOAT) {
    return true;
  } else if (cls == AC_SIGNED) {
    min = -(int64_t{1} << (8 * size - 1)), max = (int64_t{1} << (8 * size - 1)) - 1;
  } else {
    min = 0, max = (int64_t{1} << (8 * size)) - 1;
  }
  if (v < min || v > max) return false;
  // At the range's edge, x < min and x > max cannot be true: for an unsigned char x, x < 0 and x >
  // 255 both fail.
  if (op == OP_LT && !(v > min)) return false;
  if (op == OP_GT && !(v < max)) return false;
  return true;
}

// Returns the signedness of a value of 2 or more bytes when it is known to fit in one byte, and 0
// when none of these cases proves it.
int byte_range_class(const cg_node *n) {
  if (!n || node_size(n) < 2) return 0;
  switch (n->op) {
    case OP_AND: {
      int c = byte_range_class(n->left);
      // An AND is bounded by either operand, so the first one found decides.
      return c ? c : byte_range_class(n->right);
    }
    case OP_CONV:
      if (node_size(n->left) == 1 || type_arith(n->left->type) == AC_BIT) {
        int c = type_arith(n->left->type);
        return c == AC_BIT ? AC_UNSIGNED : c == AC_SIGNED || c == AC_UNSIGNED ? c : 0;
      }
      return 0;
    case OP_SHR:
      // Shifting right by at least all but one byte leaves one byte, e.g. a 4-byte value shifted
      // by 24 or more.
      if (n->right->op == OP_CONST && n->right->value >= 8 * (node_size(n) - 1)) {
        int c = type_arith(n->type);
        return c == AC_SIGNED || c == AC_UNSIGNED ? c : 0;
      }
      return 0;
    case OP_OR: {
      int a = byte_range_class(n->left), b = byte_range_class(n->right);
      // An OR is bounded only when both operands give the same class.
      return a == b ? a : 0;
    }
    case OP_CONST: {
      int64_t v = const_value(n);
      if (v >= 0 && v < 256) return AC_UNSIGNED;
      // Constants from 0 to 255 count as unsigned, from -128 to -1 as signed when their type is
      // signed.
      if (v < 0 && v > -129 && type_arith(n->type) == AC_SIGNED) return AC_SIGNED;
      return 0;
    }
    default:
      return 0;
  }
}

// Chooses an integer type for offsets added to pointer: with known targets, the largest target
// bounds the offsets, and a signed offset needs twice that range.
cg_type *pointer_offset_type(const cg_node *pointer, int arith) {
  int64_t psize = node_size(pointer);
  if (ptr_analysis_on && is_pointer_node(pointer) && pointer->ptr && pointer->level == 1 &&
      ptr_has_targets(pointer->ptr)) {
    int64_t largest = 0;
    for (const cg_symbol *t : pointer->ptr->target_list) {
      int64_t size = type_size(t->type);
      // A target of unknown size is treated as 0xFFFF bytes.
      if (size <= 0) size = 0xFFFF;
      if (size > largest) largest = size;
    }
    int64_t need = (arith == AC_SIGNED ? 2 * largest : largest) - 1;
    int32_t n = smallest_size_holding(need);
    // E.g. targets of 10 and 200 bytes with unsigned arithmetic need 199; the size
    // smallest_size_holding gives for 199 is used when nonzero and smaller than the pointer, else
    // an unsigned type of pointer size.
    if (n && n < psize) return basic_type_by_size(n, arith);
    return basic_type_by_size(psize, AC_UNSIGNED);
  }
  return basic_type_by_size(psize, arith);
}

// ---- trees from text ----

bool text_tokens::next_token(std::string &token) {
  while (*p && isspace(static_cast<unsigned char>(*p))) p++;
  // False means the text is used up; on success p is left just past the token, ready for the next
  // call.
  if (!*p) return false;
  const char *start = p;
  // Runs longer than a token are read on as further tokens, never lost.
  while (*p && !isspace(static_cast<unsigned char>(*p)) && p - start < 510) p++;
  token.assign(start, p);
  return true;
}

// Reads an optional minus sign and decimal digits into 64 bits, then treats each remaining
// character as a qualifier bit for the int type.
static cg_node *integer_token(const std::string &token) {
  const char *p = token.c_str();
  bool negative = *p == '-';
  if (negative) p++;
  uint64_t v = 0;
  for (; isdigit(static_cast<unsigned char>(*p)); p++) v = v * 10 + static_cast<uint64_t>(*p - '0');
  // The negation wraps in 64 bits, so "-5" stores value -5 with value_high -1.
  if (negative) v = 0 - v;
  uint32_t bits = 0;
  for (; *p; p++) bits |= qualifier_bit(*p);
  cg_node *n = make_const(static_cast<int32_t>(static_cast<uint32_t>(v)));
  // The upper 32 bits go to value_high; digits beyond 64 bits wrap silently.
  n->value_high = static_cast<int32_t>(static_cast<uint32_t>(v >> 32));
  n->type = qualify_type(type_int, bits);
  return n;
}

// The first character classifies the token: letter or underscore for an identifier, backquote or
// quote for a type, dot for a floating constant, digit or minus-digit for an integer, else an
// operator name.
cg_node *node_from_token(const std::string &token) {
  if (token.empty()) return nullptr;
  unsigned char c = static_cast<unsigned char>(token[0]);
  if (isalpha(c) || c == '_') {
    cg_node *n = new_node(OP_ID);
    n->sym = cg_lookup_symbol(token);
    n->type = n->sym->type;
    return n;
  }
  if (c == '`' || c == '\'') {
    cg_type *t = parse_type_string(token.c_str() + 1);
    return t ? make_type_leaf(t) : nullptr;
  }
  // A float constant is written with a leading dot that is skipped before parsing, so ".2.5" reads
  // 2.5.
  if (c == '.' && token.size() > 1 && token[1] != '.') return make_fconst(strtod(token.c_str() + 1, nullptr));
  if (isdigit(c) || (c == '-' && token.size() > 1 && isdigit(static_cast<unsigned char>(token[1]))))
    return integer_token(token);
  int32_t op = find_operator(token.c_str());
  // Unknown operator tokens are reported as message 730 and give no node.
  if (op < 0) {
    message(730, token);
    return nullptr;
  }
  cg_node *n = new_node(op);
  if (dope[op] & 0x30) n->type = type_void;
  return n;
}

// Follows a path token from context: L and R step left and right, N ends the path, and J is
// followed by 0 and 1 steps; "LR" and "J01" both reach context->left->right.
static cg_node *path_into(cg_node *context, const std::string &token) {
  cg_node *n = context;
  for (size_t i = 0; i < token.size(); i++) {
    char c = token[i];
    if (c == 'L') {
      // A step from a missing node stays null instead of failing, so the caller sees null for a
      // path that leaves the tree.
      n = n ? n->left : nullptr;
    } else if (c == 'R') {
      n = n ? n->right : nullptr;
    } else if (c == 'N') {
      break;
    } else if (c == 'J') {
      for (i++; i < token.size() && token[i] != 'N'; i++) {
        if (token[i] == '0') n = n ? n->left : nullptr;
        else if (token[i] == '1') n = n ? n->right : nullptr;
        else {
          message(1118, token.substr(i));
          return nullptr;
        }
      }
      break;
    } else {
      message(1119, token.substr(i));
      return nullptr;
    }
  }
  return n;
}

// Reads one expression in prefix order: a token, then the operands its arity asks for, each read
// the same way.
cg_node *parse_expr_text(cg_node *context, token_source &tokens) {
  std::string token;
  if (!tokens.next_token(token)) return nullptr;
  char c = token[0];
  // With a context, any token starting with L, R, N or J is a path, so identifiers with those
  // initials cannot be read then; the reached subtree is copied so context stays intact.
  if (context && (c == 'L' || c == 'R' || c == 'N' || c == 'J')) return copy_tree(path_into(context, token));
  cg_node *read = node_from_token(token);
  if (!read) return nullptr;
  uint32_t k = arity(read->op);
  // Record entries cannot appear inside an expression and are reported as message 1121.
  if (k == D_RECORD) {
    message(1121, token);
    free_node(read);
    return nullptr;
  }
  if (k == 0) {
    // Identifiers are rebuilt through make_ident rather than kept as read.
    if (read->op != OP_ID) return read;
    cg_node *id = make_ident(read->sym);
    free_node(read);
    return id;
  }
  int32_t op = read->op;
  free_node(read);
  cg_node *left = parse_expr_text(context, tokens);
  // A failed operand ends the parse with null, releasing anything already built.
  if (!left) return nullptr;
  cg_node *right = nullptr;
  if (k == D_BINARY) {
    right = parse_expr_text(context, tokens);
    if (!right) {
      free_tree(left);
      return nullptr;
    }
  }
  return make_binary(op, left, right);
}

cg_node *parse_expr_text(cg_node *context, const char *text) {
  text_tokens tokens(text);
  return parse_expr_text(context, tokens);
}

namespace {

// Rebuilds a tree from a pre-order sequence in which each entry is followed by its operands; pos
// is the next entry to read, and bad, once set, makes every later build return null.
struct seq_reader {
  const std::vector<cg_node *> &seq;
  size_t pos = 0;
  bool bad = false;

  cg_node *build() {
    if (bad || pos >= seq.size()) return nullptr;
    cg_node *r = seq[pos++];
    set_current_line(r);
    uint32_t k = arity(r->op);
    if (k == D_RECORD) {
      message_printf("bad entry on node sequence");
      bad = true;
      return nullptr;
    }
    cg_node *n;
    if (k == 0) {
      // The entries in seq are never consumed: identifiers are rebuilt and other leaves copied.
      n = r->op == OP_ID ? make_ident(r->sym) : copy_node(r);
      n->comment.clear();  // taken from the read node below
    } else {
      cg_node *left = build();
      // When the left operand failed, the right is not read, and make_binary then returns null.
      cg_node *right = k == D_BINARY && left ? build() : nullptr;
      if (bad) {
        free_tree(left);
        free_tree(right);
        return nullptr;
      }
      n = make_binary(r->op, left, right);
      if (!n) return nullptr;
      // A sizeof entry carrying a type other than void is converted to that type.
      if (r->op == OP_SIZEOF && r->type && r->type != type_void) n = convert_to_type(n, r->type);
      if (r->op == OP_SWITCH) n->label = r->label;
    }
    // The entry's comment goes in front of any comment collected from its operands.
    if (!r->comment.empty()) n->comment = r->comment + n->comment;
    return n;
  }
};

}  // namespace

// Returns the rebuilt tree, or null when an entry was bad; entries left after the tree is complete
// are not read.
cg_node *read_node_seq(const std::vector<cg_node *> &seq) {
  seq_reader reader{seq};
  cg_node *tree = reader.build();
  if (reader.bad) {
    free_tree(tree);
    return nullptr;
  }
  return tree;
}

// ---- assembler lines ----

static void note_asm_identifiers(const std::string &line) {
  for (size_t i = 0; i < line.size();) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    bool starts = (isalpha(c) || c == '_') &&
                  (i == 0 || !(isalnum(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '_'));
    if (!starts) {
      i++;
      continue;
    }
    size_t end = i;
    while (end < line.size() && (isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) end++;
    std::string name = line.substr(i, end - i);
    i = end;
    // Only names beginning with an underscore are recorded, and "_main" is skipped.
    if (name[0] != '_' || name == "_main") continue;
    cg_symbol *s = cg_find_key(name);
    if (!s) s = cg_lookup_at_depth(name, CL_OBJECT, 0);
    // S2_EXTERNAL_REF keeps substitute_ident from replacing this symbol with a constant or
    // address, since assembler code uses it directly.
    s->flags2 |= S2_EXTERNAL_REF;
    asm_references[name]++;
  }
}

cg_node *read_expr_line(const std::string &line) {
  // Lines starting with ';' are assembler comments: dropped unless asm_comments is on, otherwise
  // held while a record is being gathered or written out at once.
  if (!line.empty() && line[0] == ';') {
    if (!asm_comments) return nullptr;
    if (gathering_record) {
      // The size is checked before appending, so the collected text can end up longer than 511
      // characters by one line.
      if (pending_comment.size() <= 511) pending_comment += line + "\n";
    } else {
      asm_text_writer((line + "\n").c_str());
    }
    return nullptr;
  }
  // Every other line becomes a void OP_ASM node carrying the text, and its underscore names are
  // recorded.
  cg_node *n = new_node(OP_ASM);
  n->type = type_void;
  n->text = line;
  note_asm_identifiers(line);
  return n;
}

bool referenced_from_asm(const std::string &name) { return asm_references.count(name) != 0; }
