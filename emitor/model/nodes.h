// Expression tree nodes of the code generator: the cg_node record (its operators are in
// operators.h) with the holders of its texts and arguments, the node pool with its free
// list, leaf constructors, copying, equality, small predicates and the generic tree
// walkers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bitset.h"
#include "flags.h"
#include "operators.h"
#include "symbols.h"
#include "types.h"

// What the code selector chose for a node: the chain of rules (innermost first) with the
// registers of each entry, the register need of the subtree and the evaluation order.
enum { CHOICE_CHAIN_LIMIT = 8 };
enum { CHOICE_X = 0, CHOICE_G = 1, CHOICE_Y = 2 };
struct node_choice {
  uint8_t length = 0;
  uint16_t rules[CHOICE_CHAIN_LIMIT] = {};
  int32_t regs[CHOICE_CHAIN_LIMIT][3] = {};  // X (result_reg), G (where the result lies), Y (scratch)
  int32_t need = 0;
  bool left_first = false;
};
// A node's rule chain is made when the code selector first looks at the node: most
// nodes are folded or rewritten away before that. Chains come from a pool of spare ones.
node_choice *take_choice();
struct lazy_choice {
  node_choice *chosen = nullptr;
  node_choice *operator->() {
    if (!chosen) chosen = take_choice();
    return chosen;
  }
  const node_choice *operator->() const { return chosen ? chosen : &none; }
  node_choice &operator*() { return *operator->(); }
  static const node_choice none;
};
// The four register sets of a node: used, destroyed, results, register variables.
enum { NODE_USED = 0, NODE_DESTROYED = 1, NODE_RESULTS = 2, NODE_REGVARS = 3 };
// Most nodes never reach the code selector (constants folded away, trees rewritten, the
// printf scan), and a statement gives its sets back once it is written: a node holds one
// pointer, and its four sets are made together the first time one is asked for.
struct node_regs {
  bitset *&operator[](int i) {
    if (!sets) sets = take_sets();
    if (!sets[i]) sets[i] = bitset_new();
    return sets[i];
  }
  const bitset *operator[](int i) const { return made(i) ? sets[i] : empty_set(); }
  // The set, or null when none was made.
  bitset *made(int i) const { return sets ? sets[i] : nullptr; }
  // Gives the sets back (release_selection).
  void release();
  // Empties the sets, keeping them.
  void clear();
  static const bitset *empty_set();

 private:
  bitset **sets = nullptr;  // four set pointers
  static bitset **take_sets();
};

// A node's text (an assembler line, pending comment lines): most nodes have none, so the
// string is made on the first non-empty assignment and a node keeps one pointer.
class node_text {
 public:
  node_text() = default;
  node_text(const node_text &o) { assign(o.str()); }
  node_text(node_text &&o) noexcept : s_(o.s_) { o.s_ = nullptr; }
  ~node_text() { delete s_; }
  node_text &operator=(const node_text &o) {
    if (this != &o) assign(o.str());
    return *this;
  }
  node_text &operator=(node_text &&o) noexcept {
    std::swap(s_, o.s_);
    return *this;
  }
  node_text &operator=(const std::string &t) {
    assign(t);
    return *this;
  }
  node_text &operator=(const char *t) {
    assign(t);
    return *this;
  }
  node_text &operator+=(const std::string &t) {
    if (!t.empty()) own() += t;
    return *this;
  }
  operator const std::string &() const { return str(); }
  const std::string &str() const { return s_ ? *s_ : empty_text(); }
  bool empty() const { return !s_ || s_->empty(); }
  void clear() {
    if (s_) s_->clear();
  }
  char operator[](size_t i) const { return str()[i]; }
  size_t find_first_of(const char *chars) const { return str().find_first_of(chars); }
  size_t find(const char *t) const { return str().find(t); }
  const char *c_str() const { return str().c_str(); }
  size_t size() const { return str().size(); }

 private:
  std::string *s_ = nullptr;
  void assign(const std::string &t) {
    if (t.empty()) clear();
    else own() = t;
  }
  std::string &own() {
    if (!s_) s_ = new std::string;
    return *s_;
  }
  static const std::string &empty_text();
};
inline std::string operator+(const std::string &a, const node_text &b) { return a + b.str(); }
inline std::string operator+(const node_text &a, const std::string &b) { return a.str() + b; }
inline std::string operator+(const node_text &a, const node_text &b) { return a.str() + b.str(); }
inline std::string operator+(const node_text &a, const char *b) { return a.str() + b; }
inline bool operator==(const node_text &a, const std::string &b) { return a.str() == b; }
inline bool operator==(const node_text &a, const char *b) { return a.str() == b; }

// A node's arguments (a call's, a sequence's statements): most nodes have none, so the
// list is made on the first insertion and a node keeps one pointer. Its iterators are
// plain pointers, so that walking the arguments of a node without any makes no list.
class node_args {
 public:
  using list = std::vector<cg_node *>;
  node_args() = default;
  node_args(const node_args &o) : v_(o.empty() ? nullptr : new list(*o.v_)) {}
  node_args(node_args &&o) noexcept : v_(o.v_) { o.v_ = nullptr; }
  ~node_args() { delete v_; }
  node_args &operator=(const node_args &o) {
    if (this != &o) *this = o.vec();
    return *this;
  }
  node_args &operator=(node_args &&o) noexcept {
    std::swap(v_, o.v_);
    return *this;
  }
  node_args &operator=(const list &l) {
    if (l.empty()) clear();
    else vec() = l;
    return *this;
  }
  list &vec() {
    if (!v_) v_ = new list;
    return *v_;
  }
  const list &vec() const { return v_ ? *v_ : none(); }
  list take() {
    list out;
    if (v_) out.swap(*v_);
    return out;
  }
  cg_node **begin() { return v_ ? v_->data() : nullptr; }
  cg_node **end() { return v_ ? v_->data() + v_->size() : nullptr; }
  cg_node *const *begin() const { return v_ ? v_->data() : nullptr; }
  cg_node *const *end() const { return v_ ? v_->data() + v_->size() : nullptr; }
  size_t size() const { return v_ ? v_->size() : 0; }
  bool empty() const { return !v_ || v_->empty(); }
  void clear() {
    if (v_) v_->clear();
  }
  void push_back(cg_node *n) { vec().push_back(n); }
  cg_node *&operator[](size_t i) { return (*v_)[i]; }
  cg_node *operator[](size_t i) const { return (*v_)[i]; }
  cg_node *&back() { return v_->back(); }
  void insert(cg_node **at, cg_node *n) { vec().insert(vec().begin() + (at - begin()), n); }
  template <class It> void insert(cg_node **at, It first, It last) {
    std::ptrdiff_t k = at - begin();
    vec().insert(vec().begin() + k, first, last);
  }
  void erase(cg_node **at) { v_->erase(v_->begin() + (at - begin())); }

 private:
  list *v_ = nullptr;
  static const list &none();
};

// The fields are ordered so that no padding falls between them: a program's trees are
// most of the code generator's memory.
struct cg_node {
  int32_t op = OP_NONE;
  uint32_t flags = 0;            // NF_* (flags.h)
  int32_t label = 0;             // label number of "[\" nodes
  uint32_t serial = 0;
  int32_t value = 0;             // CONST value; REG number; shift or size of other leaves
  int32_t value_high = 0;
  int32_t line = 0;
  int32_t level = 0;             // dereferences between the node and ptr
  node_regs regs;                // register model
  cg_type *type = nullptr;
  const char *file = nullptr;    // position when taken (interned, not owned)
  node_text comment;             // pending comment lines
  node_args args;                // owned
  cg_symbol *callee = nullptr;
  pointer_info *ptr = nullptr;   // pointer targets
  cg_node *left = nullptr;
  cg_node *right = nullptr;
  cg_symbol *sym = nullptr;      // ID: the object; ".": the member
  double fvalue = 0;             // FCONST
  node_text text;                // "[;" line
  cg_symbol *member = nullptr;   // BITFIELD: the bit-field member
  cg_node *partner = nullptr;    // the other arm of ":"; in a free node, the next free node
  lazy_choice choice;            // owned by the code selector; kept across reuse
};
static_assert(sizeof(cg_node) <= 152, "a node's fields are laid out without padding");

// Node pool
cg_node *new_node(int32_t op = OP_NONE);
void free_node(cg_node *n);
void free_tree(cg_node *n);
void free_node_pool();
uint32_t node_serial_count();  // serial of the last node taken
cg_node *copy_node(const cg_node *n);
cg_node *copy_tree(const cg_node *n);
// Gives back the code selector's state (rule chains and register sets) of every node of
// the tree. Each match makes a statement's state anew, so a statement that is written or
// measured needs it no longer; kept on every statement of the program between passes it
// would be as large as the trees themselves.
void release_selection(cg_node *tree);

// Set by every node allocation and release, and by the rewrites of the simplifier.
extern bool tree_changed;

// Leaves
cg_node *make_const(int32_t value);
cg_node *make_fconst(double value);
cg_node *make_type_leaf(cg_type *t);
cg_node *make_const_of_type(int32_t value, cg_type *t);
cg_node *zero_of_type(cg_node *n);  // frees n's tree
cg_node *make_ident(cg_symbol *s);
cg_node *make_reg_node(cg_symbol *s, int32_t reg);

// Questions about a node
int64_t node_size(const cg_node *n);
int64_t node_stride(const cg_node *n);
bool is_pointer_node(const cg_node *n);
bool is_struct_node(const cg_node *n);
uint32_t node_mask(const cg_node *n);
uint32_t type_mask(const cg_type *t);
uint32_t bitfield_mask(const cg_node *n, bool shifted);
int32_t const_bit_number(int32_t value, const cg_node *n);
bool is_single_bit(uint32_t value);
int32_t ilog2(uint32_t n);
bool is_zero_const(const cg_node *n);
bool is_const_expr(const cg_node *n);
bool has_side_effects(const cg_node *n);
// The same for an address: naming an object to take its address reads nothing of it (an
// object of another module that is volatile or that assembly names counts as an effect
// where it is read).
bool address_has_side_effects(const cg_node *n);
bool tree_uses_symbol(const cg_node *t, const cg_symbol *s);
bool tree_refers_to(const cg_node *t, const cg_symbol *s);
bool calls_nonreentrant(const cg_node *t);
bool tree_equal(const cg_node *a, const cg_node *b);
int32_t tree_height(const cg_node *n);  // operator levels down to the deepest leaf
void set_current_line(const cg_node *n);

// For its scope, messages name the node's file and line; the position before comes back
// at its end. Code is written after the whole program (library modules too) has been
// read, so the reader's position then is elsewhere.
class node_position {
 public:
  explicit node_position(const cg_node *n) : file_(cur_file), line_(cur_line) { set_current_line(n); }
  ~node_position() { cur_file = file_, cur_line = line_; }
  node_position(const node_position &) = delete;
  node_position &operator=(const node_position &) = delete;

 private:
  const char *file_;
  int32_t line_;
};

// Source lines in the assembly. The writer of assembly text is replaceable, so the
// assembly writer can route these lines through its own line buffer.
extern void (*asm_text_writer)(const char *text);
extern bool suppress_source_lines;
extern int32_t next_source_line;   // the source line expected next
extern bool code_follows_source;   // code was written after a source line
void emit_source_line(const cg_node *n);

// Walkers. An order word is read in 3-bit groups from the lowest: 4 the callback on the
// node (continue with what it returns; stop on null), 2 each argument then the right
// operand, 1 the left operand. Under ";" the orders become left-first.
enum : uint32_t { WALK_POST = 266, WALK_PRE = 84, WALK_IN = 98 };
typedef cg_node *(*walk_fn)(void *context, cg_node *n, bool in_condition, bool in_sequence, bool value_used);
cg_node *walk_tree(uint32_t order, void *context, cg_node *n, walk_fn callback, bool in_condition, bool in_sequence,
                   bool value_used);
typedef bool (*visit_fn)(void *context, cg_node *n);
cg_node *visit_tree(cg_node *n, void *context, visit_fn callback);
