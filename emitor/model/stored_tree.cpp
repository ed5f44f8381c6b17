#include "stored_tree.h"

#include <cmath>
#include <limits>

namespace {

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
  if (n->args.size() > std::numeric_limits<uint16_t>::max()) return false;
  const uint32_t k = arity(n->op);
  if (!k && (n->left || n->right)) return false;
  if (k != D_BINARY && n->right) return false;
  return true;
}

// The nodes and the extras of a tree, counted so that the stored form is made at its
// size at once.
void count(const cg_node *n, size_t &nodes, size_t &extras) {
  for (; n; n = arity(n->op) ? n->left : nullptr) {
    nodes++;
    if (has_extra(n)) extras++;
    for (const cg_node *a : n->args) count(a, nodes, extras);
    if (arity(n->op) == D_BINARY) count(n->right, nodes, extras);
  }
}

struct writer {
  stored_trees &out;

  bool put(const cg_node *n, const cg_node *partner) {
    if (!storable(n, partner)) return false;
    stored_node s;
    s.op = n->op;
    s.flags = n->flags;
    s.serial = n->serial;
    s.value = n->value;
    s.line = n->line;
    s.level = n->level;
    s.arg_count = static_cast<uint16_t>(n->args.size());
    s.has_left = n->left != nullptr;
    s.has_right = n->right != nullptr;
    if (out.files.empty() || out.files.back().file != n->file)
      out.files.push_back({static_cast<uint32_t>(out.nodes.size()), n->file});
    s.type = n->type;
    s.ptr = n->ptr;
    s.sym = n->sym;
    if (has_extra(n)) {
      stored_extra &e = out.extras.emplace_back();
      e.value_high = n->value_high;
      e.label = n->label;
      e.fvalue = n->fvalue;
      e.callee = n->callee;
      e.member = n->member;
      e.comment = n->comment;
      e.text = n->text;
      s.extra = static_cast<uint32_t>(out.extras.size());
    }
    out.nodes.push_back(s);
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
  size_t next = 0;
  size_t next_file = 0;
  const char *file = nullptr;

  cg_node *take() {
    if (next_file < in.files.size() && in.files[next_file].from == next) file = in.files[next_file++].file;
    const stored_node &s = in.nodes[next++];
    cg_node *n = new_node(s.op);
    n->flags = s.flags;
    n->serial = s.serial;
    n->value = s.value;
    n->line = s.line;
    n->level = s.level;
    n->file = file;
    n->type = s.type;
    n->ptr = s.ptr;
    n->sym = s.sym;
    if (s.extra) {
      const stored_extra &e = in.extras[s.extra - 1];
      n->value_high = e.value_high;
      n->label = e.label;
      n->fvalue = e.fvalue;
      n->callee = e.callee;
      n->member = e.member;
      n->comment = e.comment;
      n->text = e.text;
    }
    if (s.arg_count) n->args.vec().reserve(s.arg_count);
    for (uint16_t i = 0; i < s.arg_count; i++) n->args.push_back(take());
    if (s.has_left) n->left = take();
    if (s.has_right) n->right = take();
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
  size_t nodes = 0, extras = 0;
  for (const cg_node *t : trees) count(t, nodes, extras);
  made.nodes.reserve(nodes);
  made.extras.reserve(extras);
  writer w{made};
  for (const cg_node *t : trees)
    if (!t || !w.put(t, nullptr)) return false;
  made.trees = static_cast<uint32_t>(trees.size());
  out = std::move(made);
  return true;
}

std::vector<cg_node *> load_trees(const stored_trees &stored) {
  // Loading changes no tree: the passes that watch for changes see none.
  const bool changed = tree_changed;
  reader r{stored};
  std::vector<cg_node *> trees;
  trees.reserve(stored.trees);
  for (uint32_t i = 0; i < stored.trees; i++) trees.push_back(r.take());
  tree_changed = changed;
  return trees;
}
