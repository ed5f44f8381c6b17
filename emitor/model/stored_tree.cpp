#include "stored_tree.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "packed.h"

namespace {

// The byte that starts a node says which fields follow it; a field that does not follow
// is zero (flags, value, symbol, pointer targets) or as in the node before (type, line,
// level, file). The operator and the serial number always follow.
enum : uint8_t {
  HAS_LEFT = 1,
  HAS_RIGHT = 2,
  HAS_ARGS = 4,
  HAS_FLAGS = 8,
  HAS_VALUE = 16,
  NEW_TYPE = 32,
  HAS_SYM = 64,
  MORE = 128,  // a second such byte follows
};
enum : uint8_t {
  HAS_PTR = 1,
  NEW_LINE = 2,
  NEW_LEVEL = 4,
  NEW_FILE = 8,
  HAS_EXTRA = 16,
};

// A floating value of zero has a sign: -0.0 is kept as well.
bool has_extra(const cg_node *n) {
  return n->value_high || n->label || n->fvalue != 0 || std::signbit(n->fvalue) || n->callee || n->member || !n->comment.empty() ||
         !n->text.empty();
}

// The operands that copy_tree follows are the ones stored: the left of every operator,
// the right of a binary one. A leaf with an operand, or too many arguments, cannot be
// stored; nor can a partner that is not the other arm of the ":" above it.
bool storable(const cg_node *n, const cg_node *partner) {
  if (n->partner != partner) return false;
  if (n->args.size() > std::numeric_limits<uint32_t>::max()) return false;
  const uint32_t k = arity(n->op);
  if (!k && (n->left || n->right)) return false;
  if (k != D_BINARY && n->right) return false;
  return true;
}

// What the node before had, which the next node's fields are told against (a pointer:
// the one before of its kind).
struct before {
  int64_t serial = 0;
  int64_t line = 0;
  int64_t level = 0;
  int64_t type = 0;
  int64_t sym = 0;
  int64_t ptr = 0;
  const char *file = nullptr;
};

// The nodes are written to one buffer that every store reuses, and copied out at their
// size: a function's stored form takes no more than it needs.
std::vector<uint8_t> scratch;

struct writer {
  stored_trees &out;
  before last;

  void number(uint64_t v) { put_number(scratch, v); }
  void difference(int64_t v, int64_t &was) { put_difference(scratch, v, was); }

  bool put(const cg_node *n, const cg_node *partner) {
    if (!storable(n, partner)) return false;
    const bool extra = has_extra(n);
    uint8_t what = (n->left ? HAS_LEFT : 0) | (n->right ? HAS_RIGHT : 0) | (n->args.size() ? HAS_ARGS : 0) |
                   (n->flags ? HAS_FLAGS : 0) | (n->value ? HAS_VALUE : 0) | (address_of(n->type) != last.type ? NEW_TYPE : 0) |
                   (n->sym ? HAS_SYM : 0);
    const uint8_t more = (n->ptr ? HAS_PTR : 0) | (n->line != last.line ? NEW_LINE : 0) |
                         (n->level != last.level ? NEW_LEVEL : 0) | (n->file != last.file ? NEW_FILE : 0) |
                         (extra ? HAS_EXTRA : 0);
    if (more) what |= MORE;
    scratch.push_back(what);
    if (more) scratch.push_back(more);
    number(static_cast<uint32_t>(n->op));
    difference(n->serial, last.serial);
    if (what & HAS_ARGS) number(n->args.size());
    if (what & HAS_FLAGS) number(n->flags);
    if (what & HAS_VALUE) number(zigzag(n->value));
    if (what & NEW_TYPE) difference(address_of(n->type), last.type);
    if (what & HAS_SYM) difference(address_of(n->sym), last.sym);
    if (more & HAS_PTR) difference(address_of(n->ptr), last.ptr);
    if (more & NEW_LINE) difference(n->line, last.line);
    if (more & NEW_LEVEL) difference(n->level, last.level);
    if (more & NEW_FILE) {
      const size_t at = scratch.size();
      scratch.resize(at + sizeof n->file);
      std::memcpy(scratch.data() + at, &n->file, sizeof n->file);
      last.file = n->file;
    }
    if (extra) {
      stored_extra &e = out.extras.emplace_back();
      e.value_high = n->value_high;
      e.label = n->label;
      e.fvalue = n->fvalue;
      e.callee = n->callee;
      e.member = n->member;
      e.comment = n->comment;
      e.text = n->text;
    }
    for (const cg_node *a : n->args)
      if (!put(a, nullptr)) return false;
    const bool arms = n->op == OP_COLON && n->left && n->right;
    if (n->left && !put(n->left, arms ? n->right : nullptr)) return false;
    if (n->right && !put(n->right, arms ? n->left : nullptr)) return false;
    return true;
  }
};

struct reader {
  const stored_trees &in;
  const uint8_t *p;
  size_t next_extra = 0;
  before last;

  uint64_t number() { return take_number(p); }
  int64_t difference(int64_t &was) { return take_difference(p, was); }

  cg_node *take() {
    const uint8_t what = *p++;
    const uint8_t more = what & MORE ? *p++ : 0;
    cg_node *n = new_node(static_cast<int32_t>(number()));
    n->serial = static_cast<uint32_t>(difference(last.serial));
    const uint64_t arg_count = what & HAS_ARGS ? number() : 0;
    // Every field is set, as a new node of some operators starts with flags of its own.
    n->flags = what & HAS_FLAGS ? static_cast<uint32_t>(number()) : 0;
    n->value = what & HAS_VALUE ? static_cast<int32_t>(unzigzag(number())) : 0;
    if (what & NEW_TYPE) difference(last.type);
    n->type = at_address<cg_type>(last.type);
    n->sym = what & HAS_SYM ? at_address<cg_symbol>(difference(last.sym)) : nullptr;
    n->ptr = more & HAS_PTR ? at_address<pointer_info>(difference(last.ptr)) : nullptr;
    n->line = static_cast<int32_t>(more & NEW_LINE ? difference(last.line) : last.line);
    n->level = static_cast<int32_t>(more & NEW_LEVEL ? difference(last.level) : last.level);
    if (more & NEW_FILE) {
      std::memcpy(&last.file, p, sizeof last.file);
      p += sizeof last.file;
    }
    n->file = last.file;
    if (more & HAS_EXTRA) {
      const stored_extra &e = in.extras[next_extra++];
      n->value_high = e.value_high;
      n->label = e.label;
      n->fvalue = e.fvalue;
      n->callee = e.callee;
      n->member = e.member;
      n->comment = e.comment;
      n->text = e.text;
    }
    if (arg_count) n->args.vec().reserve(arg_count);
    for (uint64_t i = 0; i < arg_count; i++) n->args.push_back(take());
    if (what & HAS_LEFT) n->left = take();
    if (what & HAS_RIGHT) n->right = take();
    if (n->op == OP_COLON && n->left && n->right) {
      n->left->partner = n->right;
      n->right->partner = n->left;
    }
    return n;
  }
};

}  // namespace

bool store_trees(const std::vector<cg_node *> &trees, stored_trees &out) {
  stored_trees made;
  scratch.clear();
  writer w{made, {}};
  for (const cg_node *t : trees)
    if (!t || !w.put(t, nullptr)) return false;
  made.bytes.assign(scratch.begin(), scratch.end());
  made.extras.shrink_to_fit();
  made.trees = static_cast<uint32_t>(trees.size());
  out = std::move(made);
  return true;
}

std::vector<cg_node *> load_trees(const stored_trees &stored) {
  // Loading changes no tree: the passes that watch for changes see none.
  const bool changed = tree_changed;
  reader r{stored, stored.bytes.data(), 0, {}};
  std::vector<cg_node *> trees;
  trees.reserve(stored.trees);
  for (uint32_t i = 0; i < stored.trees; i++) trees.push_back(r.take());
  tree_changed = changed;
  return trees;
}
