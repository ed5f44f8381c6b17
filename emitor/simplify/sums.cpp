// Operand order, strength reduction and the normal form of sums.
#include <algorithm>
#include <utility>
#include <vector>

#include "simplify_parts.h"

static bool same_width_and_class(const cg_node *a, const cg_node *b) {
  return node_size(a) == node_size(b) && type_arith(a->type) == type_arith(b->type) &&
         is_pointer_type(a->type) == is_pointer_type(b->type);
}

cg_node *order_operands(cg_node *n) {
  cg_node *l = n->left, *r = n->right;
  // A number against a pointer ((void *)0 == p): the pointer goes left, where the rules
  // take it, whatever the width of the number beside a pointer sized by its targets.
  bool number_before_pointer = is_int_const(l) && !is_int_const(r) && is_pointer_type(r->type);
  if (number_before_pointer || (node_size(l) == node_size(r) && !is_pointer_type(l->type))) {
    if (is_pointer_type(r->type) || operand_weight(l) < operand_weight(r)) {
      std::swap(n->left, n->right);
      tree_changed = true;
    }
  }
  if (!(dope[n->op] & D_ASSOCIATIVE) || n->left->op != n->op || !is_integer_node(n)) return n;
  cg_node *inner = n->left;
  if (!same_width_and_class(inner, n) || !same_width_and_class(inner->right, n) ||
      !same_width_and_class(n->right, n))
    return n;
  if (is_int_const(inner->right) && is_int_const(n->right)) {
    // (a op c1) op c2 is a op (c1 op c2)
    cg_node *c = fold_tree(build(n->op, inner->right, n->right));
    cg_node *a = inner->left;
    inner->left = inner->right = nullptr;
    free_node(inner);
    n->left = a;
    n->right = c;
    tree_changed = true;
    return n;
  }
  if (operand_weight(inner->right) < operand_weight(n->right)) {
    // (a op b) op c is (a op c) op b, with the heavier c nearer the leaves
    std::swap(inner->right, n->right);
    tree_changed = true;
    n->left = order_operands(inner);
  }
  return n;
}

cg_node *strength_reduce(cg_node *n) {
  if (!is_int_const(n->right) || !is_integer_node(n->left)) return n;
  int64_t k = const_of(n->right);
  if (k <= 0 || !is_single_bit(static_cast<uint32_t>(k))) return n;
  int32_t p = ilog2(static_cast<uint32_t>(k));
  bool is_unsigned_t = type_arith(n->type) == AC_UNSIGNED;
  bool size_type = strip_qualifiers(n->type) == type_size_t;
  int32_t to = 0;
  bool mask = false;
  switch (n->op) {
    // A signed remainder keeps the dividend's sign: -1 % 8 is -1, not 7.
    case OP_MOD: if (is_unsigned_t) to = OP_AND, mask = true; break;
    case OP_ASG_MOD: if (is_unsigned_t) to = OP_ASG_AND, mask = true; break;
    case OP_MUL: to = OP_SHL; break;
    case OP_ASG_MUL: to = OP_ASG_SHL; break;
    // A signed quotient rounds toward zero, a shift toward minus infinity.
    case OP_DIV: if (is_unsigned_t || size_type) to = OP_SHR; break;
    case OP_ASG_DIV: if (is_unsigned_t) to = OP_ASG_SHR; break;
    default: break;
  }
  if (!to) return n;
  n->op = to;
  cg_type *ct = n->right->type;
  free_tree(n->right);
  n->right = mask ? typed_const(k - 1, ct) : typed_const(p, byte_type(type_arith(ct)));
  tree_changed = true;
  return n;
}

// ---- sums ----

namespace {

struct sum_term {
  const cg_node *term;
  int64_t coefficient;
};

struct sum_form {
  cg_type *type;
  int64_t width_bits;
  std::vector<sum_term> terms;
  bool ok = true;
};

int64_t wrap(const sum_form &f, int64_t v) {
  uint64_t mask = f.width_bits >= 64 ? ~0ull : (1ull << f.width_bits) - 1;
  uint64_t low = static_cast<uint64_t>(v) & mask;
  if ((low >> (f.width_bits - 1)) & 1) return static_cast<int64_t>(low | ~mask);
  return static_cast<int64_t>(low);
}

bool sum_operator(const cg_node *n, const sum_form &f) {
  return node_size(n) == type_size(f.type) && type_arith(n->type) == type_arith(f.type) && is_integer_node(n);
}

void flatten(const cg_node *n, int64_t c, sum_form &f) {
  if (sum_operator(n, f)) {
    switch (n->op) {
      case OP_ADD:
        flatten(n->left, c, f);
        flatten(n->right, c, f);
        return;
      case OP_SUB:
        flatten(n->left, c, f);
        flatten(n->right, wrap(f, -c), f);
        return;
      case OP_NEG:
        flatten(n->left, wrap(f, -c), f);
        return;
      case OP_MUL:
        if (is_int_const(n->right) && n->right->value != 0) {
          flatten(n->left, wrap(f, c * const_of(n->right)), f);
          return;
        }
        break;
      case OP_SHL:
        if (is_int_const(n->right) && const_of(n->right) >= 0 && const_of(n->right) < f.width_bits) {
          flatten(n->left, wrap(f, c * (int64_t{1} << const_of(n->right))), f);
          return;
        }
        break;
      default:
        break;
    }
  }
  if (node_size(n) != type_size(f.type) || !is_integer_node(n)) f.ok = false;
  f.terms.push_back({n, c});
}

int term_rank(const cg_node *t) { return is_pointer_type(t->type) ? 0 : is_const_expr(t) ? 2 : 1; }

cg_node *term_node(const sum_term &t, cg_type *type) {
  cg_node *x = copy_tree(t.term);
  if (t.coefficient == 1) return x;
  if (t.coefficient == -1) return build(OP_NEG, x);
  cg_node *m = build(OP_MUL, x, typed_const(t.coefficient, type));
  return strength_reduce(m);
}

}  // namespace

cg_node *normalise_sum(cg_node *n) {
  if (!is_integer_node(n) || node_size(n) < 1 || node_size(n) > 4) return n;
  sum_form f;
  f.type = n->type;
  f.width_bits = 8 * node_size(n);
  flatten(n, 1, f);
  if (!f.ok || f.terms.size() < 2) return n;
  size_t before = f.terms.size();
  std::stable_sort(f.terms.begin(), f.terms.end(), [](const sum_term &a, const sum_term &b) {
    int ra = term_rank(a.term), rb = term_rank(b.term);
    if (ra != rb) return ra < rb;
    return a.coefficient > b.coefficient;
  });
  std::vector<sum_term> kept;
  int64_t constant = 0;
  int constants = 0;
  for (size_t i = 0; i < f.terms.size(); i++) {
    sum_term t = f.terms[i];
    if (!t.term) continue;
    if (is_int_const(t.term)) {
      constant = wrap(f, constant + t.coefficient * const_of(t.term));
      constants++;
      continue;
    }
    if (!has_side_effects(t.term)) {
      for (size_t j = i + 1; j < f.terms.size(); j++) {
        if (f.terms[j].term && tree_equal(t.term, f.terms[j].term)) {
          t.coefficient = wrap(f, t.coefficient + f.terms[j].coefficient);
          f.terms[j].term = nullptr;
        }
      }
      if (t.coefficient == 0) continue;
    }
    kept.push_back(t);
  }
  size_t after = kept.size() + (constant != 0 ? 1 : 0);
  // Only a sum that lost terms is rebuilt, so that rebuilding never undoes other rules.
  if (after >= before && constants < 2) return n;
  cg_node *sum = nullptr;
  for (const sum_term &t : kept) {
    cg_node *x = term_node(t, f.type);
    sum = sum ? order_operands(build(OP_ADD, sum, x)) : x;
  }
  if (constant != 0 || !sum) {
    cg_node *c = typed_const(constant, f.type);
    sum = sum ? order_operands(build(OP_ADD, sum, c)) : c;
  }
  // A sum made here takes the node's type, as its low bits are the same in either class;
  // a single term left as it was may be a division, a right shift or a comparison, which
  // give another value in another class, so it is converted instead.
  bool single_term = kept.size() == 1 && constant == 0 && kept[0].coefficient == 1;
  if (single_term && !same_width_and_class(sum, n)) sum = build(OP_CONV, sum, make_type_leaf(n->type));
  else sum->type = n->type;
  if (!sum->ptr) sum->ptr = n->ptr, sum->level = n->level;
  move_comment(sum, n);
  free_tree(n);
  tree_changed = true;
  return fold_tree(sum);
}
