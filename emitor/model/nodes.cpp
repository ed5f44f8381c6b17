/*
 * Keeps the code generator's expression nodes in a pool and answers questions about them. new_node
 * reuses a node from the free list, which is linked through each free node's partner field, or
 * cuts a new one from a block; it stamps the node with the current file and line and a fresh
 * serial. free_node and free_tree put nodes back on that list, and every take or release sets
 * tree_changed. Copying, comparison and the side-effect and symbol-use predicates all go down the
 * left operand in a loop and recurse into the arguments and the right operand. walk_tree and
 * visit_tree are the generic walkers the other passes call.
 */
#include "nodes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "alert.h"
#include "pointers.h"
#include "settings.h"

// ---- the node pool ----

bool tree_changed = false;
// By default the assembly text goes to standard output.
void (*asm_text_writer)(const char *text) = [](const char *text) { fputs(text, stdout); };
bool suppress_source_lines = false;

namespace {

cg_node *free_list = nullptr;
// Counts every node taken, reused ones too, and is never reset, so serials stay unique for the
// whole run.
uint32_t node_serial = 0;

// A whole program's trees are tens of thousands of nodes that live to the end of the run
// (released ones go back to the pool, never to the heap). Cutting them from large blocks
// costs one page fault per block instead of one per dozen nodes, and lets the kernel back
// a block of the largest size with a huge page: touching fresh pages was most of the
// reader's time. The blocks start small and double up to that size, so that a small
// program does not pay for a huge page it leaves mostly untouched.
constexpr size_t FIRST_NODE_BLOCK_BYTES = size_t{64} << 10;
// Each block is aligned to its own size by posix_memalign, so a block of this size can be backed
// by one huge page.
constexpr size_t NODE_BLOCK_BYTES = size_t{2} << 20;
std::vector<void *> node_blocks;  // kept so that the blocks stay reachable
char *block_next = nullptr, *block_end = nullptr;
// Zero until the first block is made, which is how next_block_bytes knows to start at the first
// size.
size_t block_bytes = 0;  // the size of the last block

// The sizes go 64K, 128K, 256K, 512K, 1M and then 2M for every later block.
size_t next_block_bytes() { return block_bytes ? std::min(NODE_BLOCK_BYTES, 2 * block_bytes) : FIRST_NODE_BLOCK_BYTES; }

// When the rest of the block is smaller than one node, that rest is left unused and a new block is
// made. Nodes are built in place and are never deleted one by one.
cg_node *node_from_block() {
  if (block_end - block_next < static_cast<ptrdiff_t>(sizeof(cg_node))) {
    const size_t bytes = block_bytes = next_block_bytes();
    void *block = nullptr;
    // Failing to get memory ends the program with status 1.
    if (posix_memalign(&block, bytes, bytes) != 0) {
      fputs("can't allocate memory for the program's trees\n", stderr);
      exit(1);
    }
#ifdef MADV_HUGEPAGE
    // Only blocks of the largest size get the huge-page advice.
    if (bytes == NODE_BLOCK_BYTES) madvise(block, bytes, MADV_HUGEPAGE);
#endif
    node_blocks.push_back(block);
    block_next = static_cast<char *>(block);
    block_end = block_next + bytes;
  }
  cg_node *n = new (block_next) cg_node;
  block_next += sizeof(cg_node);
  return n;
}

// Rule chains given back by release_selection, handed out again before new ones are
// made.
std::vector<node_choice *> spare_choices;

// Resetting the record from a fresh node drops the old text, comment and argument list, because
// the move assignments swap them into the temporary, which then deletes them. The register sets
// and the rule chain are saved and put back so that their memory is used again, and the chain's
// contents are emptied.
void clear_for_reuse(cg_node *n) {
  node_regs regs = n->regs;
  lazy_choice choice = n->choice;
  *n = cg_node{};
  n->regs = regs;
  n->choice = choice;
  if (choice.chosen) *choice.chosen = node_choice{};
}

}  // namespace

// The free list comes first, and the block is used only when the list is empty. Every node starts
// live, at the reader's current position, and takes the next serial.
cg_node *new_node(int32_t op) {
  cg_node *n = free_list;
  if (n) {
    free_list = n->partner;
    clear_for_reuse(n);
  } else {
    n = node_from_block();
  }
  n->op = op;
  n->file = cur_file;
  n->line = cur_line;
  n->flags = NF_LIVE;
  n->serial = ++node_serial;
  tree_changed = true;
  return n;
}

// A shared all-default chain, given out by const access to a node whose chain was never made, so
// that reading a chain never makes one.
const node_choice lazy_choice::none{};

// A spare chain is reset before it is handed out, so a taker never sees rules left from an earlier
// statement.
node_choice *take_choice() {
  if (spare_choices.empty()) return new node_choice;
  node_choice *c = spare_choices.back();
  spare_choices.pop_back();
  *c = node_choice{};
  return c;
}

// The left operand is followed in the loop and the arguments and the right operand by recursion,
// so deep left spines use no stack. The register sets are deleted, while the chains go to
// spare_choices for take_choice.
void release_selection(cg_node *n) {
  while (n) {
    n->regs.release();
    if (n->choice.chosen) spare_choices.push_back(n->choice.chosen);
    n->choice.chosen = nullptr;
    for (cg_node *a : n->args) release_selection(a);
    uint32_t k = arity(n->op);
    if (k == D_BINARY) release_selection(n->right);
    // A leaf has arity zero, and the walk ends there.
    n = k ? n->left : nullptr;
  }
}

const node_args::list &node_args::none() {
  static const list empty;
  return empty;
}

const std::string &node_text::empty_text() {
  static const std::string empty;
  return empty;
}

// All four pointers start null. operator[] makes each set only when that set is first asked for.
bitset **node_regs::take_sets() { return new bitset *[4]{}; }

// After release the node holds no sets, and the next operator[] makes a new array.
void node_regs::release() {
  if (!sets) return;
  for (int i = 0; i < 4; i++) {
    bitset_free(sets[i]);
    sets[i] = nullptr;
  }
  delete[] sets;
  sets = nullptr;
}

void node_regs::clear() {
  if (!sets) return;
  for (int i = 0; i < 4; i++)
    if (sets[i]) bitset_clear(sets[i]);
}

// Made once and shared by const reads of sets that were never made. Callers must not change it.
const bitset *node_regs::empty_set() {
  static bitset *empty = bitset_new();
  return empty;
}

uint32_t node_serial_count() { return node_serial; }

// NF_LIVE guards against a second release, so freeing a node twice is harmless. Only the arguments
// are freed here; the operands are left to free_tree. The strings and register sets are emptied
// but keep their memory. Putting the node on the list overwrites partner.
void free_node(cg_node *n) {
  if (!n || !(n->flags & NF_LIVE)) return;  // a node is released once
  tree_changed = true;
  for (cg_node *a : n->args) free_tree(a);
  n->args.clear();
  n->text.clear();
  n->comment.clear();
  n->regs.clear();
  n->flags &= ~NF_LIVE;
  n->partner = free_list;
  free_list = n;
}

// The left operand is read before the node is released. The right subtree goes first, then the
// node, then the loop goes on down the left.
void free_tree(cg_node *n) {
  while (n) {
    cg_node *left = arity(n->op) ? n->left : nullptr;
    if (arity(n->op) == D_BINARY) free_tree(n->right);
    free_node(n);
    n = left;
  }
}

// The pooled nodes give back what they own; the nodes themselves stay pooled, since
// their memory belongs to a block.
void free_node_pool() {
  // Only nodes on the free list give up their sets and chains here; live nodes keep theirs.
  for (cg_node *n = free_list; n; n = n->partner) {
    n->regs.release();
    delete n->choice.chosen;
    n->choice.chosen = nullptr;
  }
}

// A shallow copy. left, right and partner still point at the original's nodes, and the arguments
// are not copied. The copy has its own empty register sets and chain, and text is copied only for
// OP_ASM. The file and line new_node stamped are replaced by the original's, but the serial stays
// new.
cg_node *copy_node(const cg_node *n) {
  if (!n) return nullptr;
  cg_node *c = new_node(n->op);
  c->flags = n->flags | NF_LIVE;
  c->value = n->value;
  c->value_high = n->value_high;
  c->fvalue = n->fvalue;
  c->file = n->file;
  c->line = n->line;
  c->label = n->label;
  c->ptr = n->ptr;
  c->level = n->level;
  c->left = n->left;
  c->right = n->right;
  c->sym = n->sym;
  c->member = n->member;
  c->partner = n->partner;
  c->comment = n->comment;
  c->callee = n->callee;
  c->type = n->type;
  if (n->op == OP_ASM) c->text = n->text;
  return c;
}

// Arguments and operands are copied only for operators with a nonzero arity, and each replaces the
// shared pointer that copy_node left.
cg_node *copy_tree(const cg_node *n) {
  if (!n) return nullptr;
  cg_node *c = copy_node(n);
  if (arity(n->op)) {
    for (const cg_node *a : n->args) c->args.push_back(copy_tree(a));
    c->left = copy_tree(n->left);
    if (arity(n->op) == D_BINARY) c->right = copy_tree(n->right);
  }
  // Without this the copied ":" arms would still name the original arms as partners.
  if (n->op == OP_COLON && c->left && c->right) {  // the copied arms know each other
    c->left->partner = c->right;
    c->right->partner = c->left;
  }
  return c;
}

// ---- leaves ----

cg_node *make_const(int32_t value) {
  cg_node *n = new_node(OP_CONST);
  n->type = type_int;
  n->value = value;
  return n;
}

cg_node *make_fconst(double value) {
  cg_node *n = new_node(OP_FCONST);
  n->type = type_double;
  n->fvalue = value;
  return n;
}

// tree_changed is put back, so making a type leaf by itself does not count as a change to the
// tree.
cg_node *make_type_leaf(cg_type *t) {
  bool changed = tree_changed;
  cg_node *n = new_node(OP_TYPE);
  n->type = t;
  tree_changed = changed;
  return n;
}

// The type is taken before n's tree is freed. For a null n the result is an int zero.
cg_node *zero_of_type(cg_node *n) {
  cg_node *z = make_const(0);
  if (n) z->type = n->type;
  free_tree(n);
  return z;
}

static bool has_initial_value(const cg_symbol *s) { return s->rare().const_value != nullptr; }

// The symbol may first be swapped for the current level's copy, then for its entry copy in the
// current function. Every node made here has level 1 and the symbol's pointer information.
cg_node *make_ident(cg_symbol *s) {
  // The code of a level's copy names that level's copies of functions and locals.
  if (s->rare().level_copies) s = level_copy(s, cur_code_level);
  // A parameter that its function copies on entry is its copy in the function's code.
  if (s->rare().entry_copy && s->rare().entry_copy->owner == cur_function) s = s->rare().entry_copy;
  cg_node *n = new_node(OP_ID);
  bool is_function = is_function_type(s->type);
  // When more than one level is in play, extern and static objects are marked as referenced from
  // outside, except functions and const objects that have an initial value.
  if (cur_level_mask > 1 && (s->storage == SK_EXTERN || s->storage == SK_STATIC) && !is_function &&
      !((type_qualifiers(s->type) & Q_CONST) && has_initial_value(s)))
    s->flags2 |= S2_EXTERNAL_REF;
  n->sym = s;
  n->type = s->type;
  n->ptr = symbol_ptr_info(s);
  n->level = 1;
  if (s->storage == SK_EXTERN && !(s->flags2 & S2_INLINE)) s->flags |= SF_EXTERN_USED;
  // The flag SF_AUTO_REPORTED makes this message appear at most once for each symbol.
  if (s->storage == SK_AUTO && checking_autos && !(cur_function && (cur_function->flags & SF_LIBRARY)) &&
      !(s->flags & (SF_PARAM | SF_MADE_UP | SF_AUTO_REPORTED)) && !(s->flags2 & S2_PTR_TARGET)) {
    message(1257, s->key_name.c_str());
    s->flags |= SF_AUTO_REPORTED;
  }
  return n;
}

// Going through make_ident gives the register node the same symbol substitutions and flag updates.
// The symbol is then dropped and value holds the register number.
cg_node *make_reg_node(cg_symbol *s, int32_t reg) {
  cg_node *n = make_ident(s);
  n->op = OP_REG;
  n->sym = nullptr;
  n->value = reg;
  return n;
}

// ---- questions about a node ----

int64_t node_size(const cg_node *n) { return n ? type_size(n->type) : 0; }

// A pointer steps by the size of its target; any other node steps by 1.
int64_t node_stride(const cg_node *n) {
  return is_pointer_node(n) ? type_size(strip_qualifiers(n->type)->target) : 1;
}

bool is_pointer_node(const cg_node *n) { return n && is_pointer_type(n->type); }

// Array layers are peeled off, so an array of structures counts as a structure.
bool is_struct_node(const cg_node *n) {
  if (!n) return false;
  cg_type *t = strip_qualifiers(n->type);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  return t && t->kind == TK_STRUCT;
}

// For example 8 bits gives 0xFF. For 32 or more bits all ones are returned, since shifting by 32
// is undefined.
static uint32_t width_mask(uint32_t bits) { return bits >= 32 ? ~0u : (1u << bits) - 1; }

// A size of 0 gives 1. Sizes 1, 2 and 3 give 0xFF, 0xFFFF and 0xFFFFFF, and 4 or more gives all
// ones.
uint32_t type_mask(const cg_type *t) {
  int64_t size = type_size(t);
  if (size == 0) return 1;
  return size < 4 ? width_mask(static_cast<uint32_t>(8 * size)) : ~0u;
}

// A bit-field's mask comes from its declared width, not from its type.
uint32_t node_mask(const cg_node *n) {
  if (n && n->op == OP_BITFIELD && n->member) return width_mask(static_cast<uint32_t>(n->member->rare().bit_width));
  return type_mask(n ? n->type : nullptr);
}

// For an offset of 32 or more the mask comes back unshifted.
uint32_t bitfield_mask(const cg_node *n, bool shifted) {
  if (!n || !n->member) return 0;
  uint32_t mask = width_mask(static_cast<uint32_t>(n->member->rare().bit_width));
  uint32_t offset = static_cast<uint32_t>(n->member->rare().bit_offset);
  return shifted && offset < 32 ? mask << offset : mask;
}

// Gives the 1-based number of the only set bit of value within the node's width, or 0 when more or
// fewer bits are set. For a 2-byte node, 4 gives ilog2(4)+1 = 3 and 0x8000 gives 16. A node with
// no size gives 1 only for the value 1.
int32_t const_bit_number(int32_t value, const cg_node *n) {
  int64_t size = node_size(n);
  if (size <= 0) return value == 1 ? 1 : 0;
  uint32_t bits = size < 4 ? static_cast<uint32_t>(8 * size) : 32;
  uint32_t v = static_cast<uint32_t>(value) & width_mask(bits);
  // The top bit is taken separately because at 32 bits the signed test on the next line would
  // reject 0x80000000.
  if (v == 1u << (bits - 1)) return static_cast<int32_t>(bits);
  if (is_single_bit(v) && static_cast<int32_t>(v) > 0) return ilog2(v) + 1;
  return 0;
}

bool is_single_bit(uint32_t value) { return value && !(value & (value - 1)); }

// Zero is guarded because __builtin_clz(0) is undefined, so ilog2(0) gives 0, the same as
// ilog2(1).
int32_t ilog2(uint32_t n) { return n ? 31 - __builtin_clz(n) : 0; }

static const cg_node *skip_conversions(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n;
}

bool is_zero_const(const cg_node *n) {
  n = skip_conversions(n);
  return n && ((n->op == OP_FCONST && n->fvalue == 0.0) || (n->op == OP_CONST && n->value == 0));
}

// An address counts as constant only for a named object whose storage class comes after
// SK_REGISTER. Sums and differences count when both sides are constant.
bool is_const_expr(const cg_node *n) {
  n = skip_conversions(n);
  if (!n) return false;
  if ((dope[n->op] & D_CONST_LEAF) || n->op == OP_STRING) return true;
  if (n->op == OP_ADDR) return n->left && n->left->op == OP_ID && n->left->sym->storage > SK_REGISTER;
  if (n->op == OP_ADD || n->op == OP_SUB) return is_const_expr(n->left) && is_const_expr(n->right);
  return false;
}

static bool is_volatile(const cg_type *t) { return type_qualifiers(t) & Q_VOLATILE; }

static bool pointer_has_no_target(const cg_node *pointer) {
  return pointer && pointer->ptr && pointer->level == 1 && !ptr_has_targets(pointer->ptr);
}

bool address_has_side_effects(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_ADDR && n->left && n->left->op == OP_ID) return false;
  if (n->op == OP_CONV) return address_has_side_effects(n->left);
  if (n->op == OP_ADD || n->op == OP_SUB) return address_has_side_effects(n->left) || address_has_side_effects(n->right);
  return has_side_effects(n);
}

// Naming an object counts as an effect only when it is absolute or undefined and is also either
// referenced from outside or volatile. Operators that change control, constant leaves and truth
// operators with side effects always count.
bool has_side_effects(const cg_node *n) {
  for (; n; n = n->left) {
    for (const cg_node *a : n->args)
      if (has_side_effects(a)) return true;
    uint32_t d = dope[n->op];
    if (n->op == OP_LABEL) return true;
    // an object's address reads nothing of it, also of a volatile one
    if (n->op == OP_ADDR && n->left && n->left->op == OP_ID) return false;
    if (n->op == OP_ID) {
      const cg_symbol *s = n->sym;
      // an array's name reads nothing: its elements are read through *U
      if (is_array_type(n->type)) return false;
      return (s->flags & (SF_ABSOLUTE | SF_UNDEFINED)) &&
             ((s->flags2 & S2_EXTERNAL_REF) || is_volatile(s->type) || is_volatile(n->type));
    }
    if (n->op == OP_DEREF && is_volatile(n->type)) return true;
    if (d & D_SIDE_EFFECT) {
      if (d & (D_CONTROL | D_CONST_LEAF | D_TRUTH)) return true;
      // An assignment or increment: its destination decides; what it computes and the
      // address it writes through still count.
      const cg_node *dest = n->left;
      if ((d & D_ARITY) == D_BINARY && has_side_effects(n->right)) return true;
      if (!dest) return false;
      if (dest->op == OP_DEREF) {
        // When pointer analysis shows the pointer has no targets, the store counts only for the
        // effects of computing the pointer.
        if (ptr_analysis_on && pointer_has_no_target(dest->left)) return has_side_effects(dest->left);
        return true;
      }
      if (dest->op != OP_ID) return true;
      // A store to a named object is free of effects only when region_null is set and the object
      // lies in that region.
      return !region_null || dest->sym->region != region_null;
    }
    // A leaf that none of the cases above matched has no effect.
    if ((d & D_ARITY) == 0) return false;
    if ((d & D_ARITY) == D_BINARY && has_side_effects(n->right)) return true;
  }
  return false;
}

bool tree_uses_symbol(const cg_node *t, const cg_symbol *s) {
  for (; t; t = arity(t->op) ? t->left : nullptr) {
    if (t->op == OP_ID && t->sym == s) return true;
    for (const cg_node *a : t->args)
      if (tree_uses_symbol(a, s)) return true;
    if (arity(t->op) == D_BINARY && tree_uses_symbol(t->right, s)) return true;
  }
  return false;
}

// The object must lie within the first param_size bytes of the parameter area of the same
// function. For example, with the area at 10 and a size of 6, an object at 12 is inside.
static bool in_param_area(const cg_symbol *object, const cg_symbol *area) {
  return (area->flags & SF_FRAME_AREA) && area->storage == SK_PARAM && object->owner == area->owner &&
         (object->flags & SF_IN_PARAM_BLOCK) &&
         object->address - area->address < static_cast<uint32_t>(area->owner ? area->owner->fn().param_size : 0);
}

bool tree_refers_to(const cg_node *t, const cg_symbol *s) {
  for (; t; t = arity(t->op) ? t->left : nullptr) {
    if (t->op == OP_ID && (t->sym == s || in_param_area(t->sym, s))) return true;
    for (const cg_node *a : t->args)
      if (tree_refers_to(a, s)) return true;
    if (arity(t->op) == D_BINARY && tree_refers_to(t->right, s)) return true;
  }
  return false;
}

// An explicit callee wins; otherwise a call through a plain name gives that name's symbol, and any
// other call gives null.
static const cg_symbol *callee_of(const cg_node *call) {
  if (call->callee) return call->callee;
  return call->left && call->left->op == OP_ID ? call->left->sym : nullptr;
}

bool calls_nonreentrant(const cg_node *t) {
  for (; t; t = arity(t->op) ? t->left : nullptr) {
    if (t->op == OP_CALL) {
      const cg_symbol *f = callee_of(t);
      if (!f || !(f->flags2 & S2_REENTRANT)) return true;  // an unknown callee may be either
    }
    for (const cg_node *a : t->args)
      if (calls_nonreentrant(a)) return true;
    if (arity(t->op) == D_BINARY && calls_nonreentrant(t->right)) return true;
  }
  return false;
}

// Constants compare only their values here, because tree_equal checks the types first. Two
// distinct absolute objects are equal when both have regions and share an address. Any other kind
// of leaf never compares equal.
static bool leaves_equal(const cg_node *a, const cg_node *b) {
  switch (a->op) {
    case OP_EMPTY:
      return true;
    case OP_TYPE:
      return a->type == b->type;
    case OP_ID:
      if (a->sym == b->sym) return true;
      return (a->sym->flags & SF_ABSOLUTE) && (b->sym->flags & SF_ABSOLUTE) && a->sym->region && b->sym->region &&
             a->sym->address == b->sym->address;
    case OP_CONST:
      return a->value == b->value;
    default:
      return false;
  }
}

namespace {
// Two different type records hold the same value when their sizes and arithmetic kinds match.
bool same_value_type(const cg_type *x, const cg_type *y) {
  if (x == y) return true;
  if (!x || !y) return false;
  return type_size(x) == type_size(y) && type_arith(x) == type_arith(y);
}
}  // namespace

// Arguments do not count toward the height, only the operands.
int32_t tree_height(const cg_node *n) {
  if (!n) return 0;
  uint32_t k = arity(n->op);
  int32_t h = 0;
  if (k && n->left) h = tree_height(n->left);
  if (k == D_BINARY && n->right) h = std::max(h, tree_height(n->right));
  return h + 1;
}

// Arguments are compared for every operator, leaves included. Bit-fields must also match in width
// and offset.
bool tree_equal(const cg_node *a, const cg_node *b) {
  for (;;) {
    if (!a || !b) return a == b;
    if (a->op != b->op || a->args.size() != b->args.size()) return false;
    // A value depends on its type too: a byte read as signed char is not the same byte
    // read as unsigned char once either is widened.
    if (!same_value_type(a->type, b->type)) return false;
    for (size_t i = 0; i < a->args.size(); i++)
      if (!tree_equal(a->args[i], b->args[i])) return false;
    uint32_t k = arity(a->op);
    if (k == 0) return leaves_equal(a, b);
    if (a->op == OP_BITFIELD) {
      const cg_symbol *x = a->member, *y = b->member;
      if (!x || !y || x->rare().bit_width != y->rare().bit_width || x->rare().bit_offset != y->rare().bit_offset) return false;
    }
    if (k == D_BINARY && !tree_equal(a->right, b->right)) return false;
    a = a->left;
    b = b->left;
  }
}

// A node without a file leaves the current position as it is.
void set_current_line(const cg_node *n) {
  if (!n || !n->file) return;
  cur_file = n->file;
  cur_line = n->line;
}

int32_t next_source_line = 0;
bool code_follows_source = false;

// Text that starts with ';' is a comment line, so it gets no line marker and does not set
// code_follows_source. With cur_line 12 in a.c, a code line is preceded by `# 12 "a.c"`.
void emit_source_line(const cg_node *n) {
  if (suppress_source_lines || !n || n->text.empty()) return;
  bool code = n->text[0] != ';';
  if (code) {
    char head[64];
    snprintf(head, sizeof head, "# %d \"", cur_line);
    asm_text_writer((std::string(head) + cur_file + "\"\n").c_str());
  }
  std::string line = n->text;
  if (line.back() != '\n') line += '\n';
  asm_text_writer(line.c_str());
  next_source_line = cur_line + 1;
  if (code) code_follows_source = true;
}

// ---- walkers ----

static uint32_t left_first(uint32_t order) {
  switch (order) {
    case 266: return 273;
    case 98: return 161;
    case 84: return 140;
    default: return order;
  }
}

// The changed order applies only to this ";" node, and its children are walked with the order that
// was passed in. A step that gives null stops the rest of that node's steps. Arguments and the
// right operand are marked as in a condition under nodes that are both sequencing and logical.
// Left operands are marked as in a sequence under control nodes, and the left of ";" is marked as
// having its value unused.
cg_node *walk_tree(uint32_t order, void *context, cg_node *n, walk_fn callback, bool in_condition, bool in_sequence,
                   bool value_used) {
  if (!n) return nullptr;
  uint32_t steps = n->op == OP_SEQ ? left_first(order) : order;
  for (; steps && n; steps >>= 3) {
    uint32_t d = dope[n->op];
    switch (steps & 7) {
      case 4:
        n = callback(context, n, in_condition, in_sequence || (n->flags & NF_SEQUENCED), value_used);
        break;
      case 2: {
        bool cond = in_condition || (d & (D_SEQUENCE | D_LOGICAL)) == (D_SEQUENCE | D_LOGICAL);
        for (cg_node *&a : n->args) a = walk_tree(order, context, a, callback, cond, in_sequence, value_used);
        if ((d & D_ARITY) == D_BINARY && n->right)
          n->right = walk_tree(order, context, n->right, callback, cond, in_sequence, value_used);
        break;
      }
      case 1:
        if ((d & D_ARITY) && n->left)
          n->left = walk_tree(order, context, n->left, callback, in_condition, in_sequence || (d & D_CONTROL),
                              value_used && n->op != OP_SEQ);
        break;
      default:
        break;
    }
  }
  return n;
}

// Goes node first, then the arguments, the right operand and the left, and gives back the first
// node for which the callback returns true, or null when there is none.
cg_node *visit_tree(cg_node *n, void *context, visit_fn callback) {
  for (; n; n = arity(n->op) ? n->left : nullptr) {
    if (callback(context, n)) return n;
    for (cg_node *a : n->args)
      if (cg_node *found = visit_tree(a, context, callback)) return found;
    if (arity(n->op) == D_BINARY)
      if (cg_node *found = visit_tree(n->right, context, callback)) return found;
  }
  return nullptr;
}
