#include "sharing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "asmlines.h"
#include "banksel.h"
#include "blocks.h"
#include "funcpass.h"
#include "nodes.h"
#include "scopes.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

namespace {

std::unordered_map<const cg_symbol *, const cg_symbol *> owners;  // autos that lie in another's bytes

// The largest member of a group that shares bytes holds them (the first of the largest:
// the frame keeps its order).
template <typename Symbol>
void share_in_largest(const std::vector<Symbol *> &members) {
  if (members.size() < 2) return;
  const cg_symbol *owner = members.front();
  for (const cg_symbol *m : members)
    if (type_size(m->type) > type_size(owner->type)) owner = m;
  for (const cg_symbol *m : members)
    if (m != owner) owners[m] = owner;
}

bool scalar(const cg_type *t) {
  if (is_pointer_type(t)) return true;
  arith_class a = type_arith(t);
  return a == AC_SIGNED || a == AC_UNSIGNED || a == AC_FLOAT;
}

// An auto whose every use the statements show: a scalar of the frame that nothing else
// may reach. Without optimisation each of the program's own autos keeps bytes of its own,
// where a debugger finds its last value; the rewrites' temporaries share all the same.
bool may_share(const cg_symbol *s) {
  if ((opt_word & OPTW_PLAIN) && !(s->flags2 & S2_REWRITE_TEMP)) return false;
  if (s->cls != CL_OBJECT || (s->storage != SK_AUTO && s->storage != SK_REGISTER)) return false;
  if (s->flags & (SF_ABSOLUTE | SF_MEMBER_COPY | SF_FRAME_AREA | SF_UNDEFINED)) return false;
  if ((s->flags2 & S2_PTR_TARGET) || referenced_from_asm(s->name)) return false;
  if (!s->rare().member_copies.empty() || !s->type || (type_qualifiers(s->type) & Q_VOLATILE)) return false;
  if (symbol_is_bit(s) || !auto_keeps_frame_bytes(s)) return false;
  int64_t size = type_size(s->type);
  return size >= 1 && size <= 4 && scalar(s->type);
}

// The statements at which a candidate is busy, as a set of 64-bit words.
typedef std::vector<uint64_t> statement_set;

statement_set busy_at(const variable_lives &lives, size_t var) {
  statement_set set((lives.before.size() + 63) / 64, 0);
  for (size_t i = 0; i < lives.before.size(); i++)
    if (lives.before[i][var] || lives.busy(i, var)) set[i / 64] |= uint64_t{1} << (i % 64);
  return set;
}

bool meet(const statement_set &a, const statement_set &b) {
  for (size_t k = 0; k < a.size(); k++)
    if (a[k] & b[k]) return true;
  return false;
}

struct group {
  statement_set busy;
  std::vector<cg_symbol *> members;
  int64_t size = 0;
};

// Each candidate in turn joins the group whose bytes it grows least among those none of
// whose members is busy where it is, else starts a group of its own.
std::vector<group> make_groups(const std::vector<cg_symbol *> &vars, const variable_lives &lives) {
  std::vector<group> groups;
  for (size_t j = 0; j < vars.size(); j++) {
    if (!may_share(vars[j])) continue;
    statement_set busy = busy_at(lives, j);
    int64_t size = type_size(vars[j]->type);
    group *best = nullptr;
    for (group &g : groups) {
      if (meet(g.busy, busy)) continue;
      if (!best || std::max<int64_t>(size - g.size, 0) < std::max<int64_t>(size - best->size, 0)) best = &g;
    }
    if (!best) {
      groups.emplace_back();
      best = &groups.back();
      best->busy.assign(busy.size(), 0);
    }
    for (size_t k = 0; k < busy.size(); k++) best->busy[k] |= busy[k];
    best->members.push_back(vars[j]);
    best->size = std::max(best->size, size);
  }
  return groups;
}

// Groups by the statements at which the autos are busy.
void share_by_lives(const cg_symbol *f) {
  const statement_list &statements = function_statements(f);
  if (statements.empty()) return;
  function_blocks fb;
  if (!make_blocks(statements, fb)) return;
  link_blocks(statements, fb);
  build_flow_graph(statements, fb);
  choose_variables(f, statements, fb, may_share);
  if (fb.candidates.size() < 2) return;
  compute_block_uses(statements, fb);
  variable_lives lives = statement_lives(statements, fb);
  for (const group &g : make_groups(fb.candidates, lives)) share_in_largest(g.members);
}

// ---- structure temporaries ----

// A temporary of the rewrites that holds a structure (a call's result, an argument
// built for a call): its bytes are stored and read one by one through its address, so
// the lives above do not follow it.
bool structure_temporary(const cg_symbol *f, const cg_symbol *s) {
  if (!(s->flags2 & S2_REWRITE_TEMP) || s->cls != CL_OBJECT || s->storage != SK_AUTO) return false;
  if (s->flags & (SF_ABSOLUTE | SF_MEMBER_COPY | SF_FRAME_AREA | SF_UNDEFINED)) return false;
  if ((s->flags2 & S2_PTR_TARGET) || referenced_from_asm(s->name)) return false;
  if (!s->rare().member_copies.empty() || !s->type || (type_qualifiers(s->type) & Q_VOLATILE)) return false;
  const std::vector<cg_symbol *> &kept = f->fn().kept_temps;
  if (std::find(kept.begin(), kept.end(), s) != kept.end()) return false;
  const cg_type *t = strip_qualifiers(s->type);
  return t && t->kind == TK_STRUCT && type_size(t) >= 1 && auto_keeps_frame_bytes(s);
}

// The statements that name a structure temporary: the first and the last; escapes when
// its address may outlive the statement that takes it.
struct extent {
  size_t first = std::numeric_limits<size_t>::max(), last = 0;
  bool escapes = false;
};

typedef std::unordered_map<const cg_symbol *, extent> extent_map;

// Whether an address taken at path.back() ("&t") is only read through where it is
// taken: moved by pointer arithmetic up to a dereference whose value is not itself an
// address (not the operand of another "&", not an array).
bool read_through(const std::vector<const cg_node *> &path) {
  for (size_t k = path.size() - 1; k-- > 0;) {
    const cg_node *up = path[k], *below = path[k + 1];
    if (up->op == OP_DEREF) {
      const cg_type *t = up->type ? strip_qualifiers(up->type) : nullptr;
      return !(k > 0 && path[k - 1]->op == OP_ADDR) && t && t->kind != TK_ARRAY;
    }
    bool moved = up->op == OP_CONV || up->op == OP_ADD || (up->op == OP_SUB && up->left == below);
    if (!moved || !is_pointer_type(up->type)) return false;
  }
  return false;
}

void scan_names(const cg_node *n, std::vector<const cg_node *> &path, size_t at, extent_map &extents) {
  if (!n) return;
  path.push_back(n);
  if (n->sym)
    if (auto it = extents.find(n->sym); it != extents.end()) {
      extent &e = it->second;
      e.first = std::min(e.first, at);
      e.last = std::max(e.last, at);
      size_t k = path.size();
      bool address = k >= 2 && path[k - 2]->op == OP_ADDR;
      if (n->op != OP_ID || (address && !read_through({path.begin(), path.end() - 1}))) e.escapes = true;
    }
  for (const cg_node *a : n->args) scan_names(a, path, at, extents);
  uint32_t k = arity(n->op);
  if (k && n->left) scan_names(n->left, path, at, extents);
  if (k == D_BINARY && n->right) scan_names(n->right, path, at, extents);
  path.pop_back();
}

bool names(const cg_node *n, const cg_symbol *t) {
  if (!n) return false;
  if (n->sym == t) return true;
  for (const cg_node *a : n->args)
    if (names(a, t)) return true;
  uint32_t k = arity(n->op);
  return (k && names(n->left, t)) || (k == D_BINARY && names(n->right, t));
}

// The bytes of t that x is, at a constant offset: t itself, *&t or *(&t + k).
bool constant_place(const cg_node *x, const cg_symbol *t, int64_t *offset) {
  *offset = 0;
  if (x->op == OP_ID) return x->sym == t;
  if (x->op != OP_DEREF || !x->left) return false;
  const cg_node *a = x->left;
  if (a->op == OP_ADD && a->right && a->right->op == OP_CONST && !is_pointer_type(a->right->type)) {
    *offset = a->right->value;
    a = a->left;
  }
  return a && a->op == OP_ADDR && a->left && a->left->op == OP_ID && a->left->sym == t;
}

// ---- copy loops ----
// A copy of more bytes than QEL12 copies one by one runs as a loop over a byte counter
// (simplify/aggregates.cpp), from the last byte down:
//   n = size; ...; L: n = n - 1; *(&t + n) = <byte>; if (n != 0) goto L
// A loop that fills a temporary stores every byte of it, once control that enters L
// only from the statements after "n = size" leaves it.

bool is_symbol(const cg_node *n, const cg_symbol *s) { return n && n->op == OP_ID && n->sym == s; }

bool is_const(const cg_node *n, int64_t v) { return n && n->op == OP_CONST && n->value == v; }

// "n = n - 1" in one of the forms the rewrites leave for a byte counter.
bool counts_down(const cg_node *x, const cg_symbol *n) {
  if (!x || !is_symbol(x->left, n)) return false;
  if (x->op == OP_ASG_ADD) return is_const(x->right, 255) || is_const(x->right, -1);
  if (x->op == OP_ASG_SUB) return is_const(x->right, 1);
  if (x->op != OP_ASSIGN || !x->right || !is_symbol(x->right->left, n)) return false;
  const cg_node *r = x->right;
  return (r->op == OP_SUB && is_const(r->right, 1)) ||
         (r->op == OP_ADD && (is_const(r->right, 255) || is_const(r->right, -1)));
}

// The byte counter of a store "*(&t + n) = <byte>" through t's address plus a byte
// variable (null when the store is not one).
const cg_symbol *counter_of_store(const cg_node *x, const cg_symbol *t) {
  if (!x || x->op != OP_ASSIGN || !x->left || x->left->op != OP_DEREF || node_size(x->left) != 1) return nullptr;
  if (!x->right || names(x->right, t) || has_side_effects(x->right)) return nullptr;
  const cg_node *a = x->left->left;
  if (!a || a->op != OP_ADD || !a->left || a->left->op != OP_ADDR || !is_symbol(a->left->left, t)) return nullptr;
  const cg_node *k = a->right;
  if (k && k->op == OP_CONV) k = k->left;
  if (!k || k->op != OP_ID || !k->sym || type_size(k->sym->type) != 1) return nullptr;
  const cg_type *kt = strip_qualifiers(k->sym->type);
  return kt && type_arith(kt) == AC_UNSIGNED ? k->sym : nullptr;
}

// Whether statements[at] is the label of a loop that stores every byte of t: the label,
// the count down, the store and the jump back, entered only from the statements after
// the counter takes t's size.
bool fills_in_loop(const statement_list &statements, const function_blocks &fb, const cg_symbol *t, size_t at) {
  const int64_t size = type_size(t->type);
  if (at + 3 >= statements.size() || size < 1 || size > 255) return false;
  const cg_node *label = statements[at], *step = statements[at + 1], *store = statements[at + 2],
                *jump = statements[at + 3];
  if (!label || label->op != OP_LABEL || !label->left || label->left->op != OP_CONST) return false;
  const cg_symbol *n = counter_of_store(store, t);
  if (!n || !counts_down(step, n) || !jump || jump->op != OP_JUMP_IF || !is_const(jump->right, label->left->value))
    return false;
  const cg_node *more = jump->left;
  if (!more || more->op != OP_NE || !((is_symbol(more->left, n) && is_const(more->right, 0)) ||
                                      (is_symbol(more->right, n) && is_const(more->left, 0))))
    return false;
  // control comes to the label only by the jump back and from the statement before it
  auto lb = fb.by_label.find(static_cast<int32_t>(label->left->value));
  if (lb == fb.by_label.end() || lb->second->begin != at || lb->second->end != at + 4) return false;
  for (const cg_block *p : lb->second->preds)
    if (p != lb->second && p->end != at) return false;
  // and before it, through no label, from "n = size"
  for (size_t i = at; i-- > 0;) {
    const cg_node *x = statements[i];
    if (!x) continue;
    if (x->op == OP_LABEL || x->op == OP_LABEL_E) return false;
    if (!names(x, n)) continue;
    return x->op == OP_ASSIGN && is_symbol(x->left, n) && is_const(x->right, size);
  }
  return false;
}

// Whether the statements from the temporary's first on, before any of them reads it or
// does anything else, store every byte of it.
bool stored_whole_first(const statement_list &statements, const function_blocks &fb, const cg_symbol *t, size_t first) {
  if (fills_in_loop(statements, fb, t, first)) return true;
  std::vector<bool> stored(static_cast<size_t>(type_size(t->type)), false);
  size_t left = stored.size();
  for (size_t i = first; i < statements.size() && left; i++) {
    const cg_node *s = statements[i];
    if (!s) continue;
    int64_t offset, size;
    if (s->op != OP_ASSIGN || !s->left || names(s->right, t) || !constant_place(s->left, t, &offset)) return false;
    size = node_size(s->left);
    if (size < 1 || offset < 0 || offset + size > static_cast<int64_t>(stored.size())) return false;
    for (int64_t b = offset; b < offset + size; b++)
      if (!stored[static_cast<size_t>(b)]) stored[static_cast<size_t>(b)] = true, left--;
  }
  return left == 0;
}

// Whether control comes into the statements first..last only at the first: every block
// that starts after it, up to the last, is reached only from a block that ends in them.
bool entered_at_first(const function_blocks &fb, const extent &e) {
  for (const cg_block *b : fb.blocks) {
    if (b->begin <= e.first || b->begin > e.last) continue;
    for (const cg_block *p : b->preds)
      if (p->end - 1 < e.first || p->end - 1 > e.last) return false;
  }
  return true;
}

// A jump to a label among the statements of the extent.
bool jumps_back_into(const cg_node *x, const function_blocks &fb, const extent &e) {
  if (!x || x->op != OP_JUMP_IF || !x->right || x->right->op != OP_CONST) return false;
  auto it = fb.by_label.find(static_cast<int32_t>(x->right->value));
  return it != fb.by_label.end() && it->second->begin >= e.first && it->second->begin <= e.last;
}

struct extent_group {
  std::vector<std::pair<size_t, size_t>> extents;
  std::vector<const cg_symbol *> members;
  int64_t size = 0;
};

// Structure temporaries share bytes where the statements that name one never meet those
// that name another. This is sound for a temporary whose address is only read through in
// the statement that takes it (nothing outside the statements reaches its bytes), that
// control enters only at its first statement, and whose first statements store every
// byte of it before any is read: on every way from a statement outside its extent to a
// read of it, its bytes are stored anew first, so between its extents its value is never
// wanted; and one that lives in the same bytes is stored or read only in its own extent,
// which is outside.
void share_structure_temporaries(const cg_symbol *f) {
  extent_map extents;
  for (const cg_symbol *a : f->fn().autos)
    if (structure_temporary(f, a)) extents[a];
  if (extents.size() < 2) return;
  const statement_list &statements = function_statements(f);
  function_blocks fb;
  if (!make_blocks(statements, fb)) return;
  link_blocks(statements, fb);
  build_flow_graph(statements, fb);
  std::vector<const cg_node *> path;
  for (size_t i = 0; i < statements.size(); i++) scan_names(statements[i], path, i, extents);
  for (auto &[a, e] : extents) {
    // a loop that fills the temporary starts its life at the loop's label; one that reads
    // it ends it at the jump back
    if (e.first >= 2 && e.first <= e.last && fills_in_loop(statements, fb, a, e.first - 2)) e.first -= 2;
    while (e.first <= e.last && e.last + 1 < statements.size() && jumps_back_into(statements[e.last + 1], fb, e))
      e.last++;
  }
  std::vector<extent_group> groups;
  for (const cg_symbol *a : f->fn().autos) {
    auto it = extents.find(a);
    if (it == extents.end()) continue;
    const extent &e = it->second;
    if (e.escapes || e.first > e.last || !entered_at_first(fb, e) || !stored_whole_first(statements, fb, a, e.first))
      continue;
    int64_t size = type_size(a->type);
    extent_group *best = nullptr;
    for (extent_group &g : groups) {
      bool apart = std::all_of(g.extents.begin(), g.extents.end(),
                               [&e](const std::pair<size_t, size_t> &x) { return x.second < e.first || e.last < x.first; });
      if (apart && (!best || std::max<int64_t>(size - g.size, 0) < std::max<int64_t>(size - best->size, 0))) best = &g;
    }
    if (!best) best = &groups.emplace_back();
    best->extents.emplace_back(e.first, e.last);
    best->members.push_back(a);
    best->size = std::max(best->size, size);
  }
  for (const extent_group &g : groups) share_in_largest(g.members);
}

// An auto whose bytes only its own block's statements reach (what inline assembly
// names may be reached from anywhere; a structure split into member copies lies in
// theirs); without optimisation each keeps bytes of its own.
bool may_share_by_scope(const cg_symbol *s) {
  if (opt_word & OPTW_PLAIN) return false;
  if (s->cls != CL_OBJECT || s->storage != SK_AUTO || s->owner == nullptr) return false;
  if (s->flags & (SF_ABSOLUTE | SF_MEMBER_COPY | SF_FRAME_AREA | SF_UNDEFINED)) return false;
  if (referenced_from_asm(s->name) || !s->rare().member_copies.empty() || !s->type) return false;
  return !symbol_is_bit(s) && auto_keeps_frame_bytes(s) && type_size(s->type) > 0;
}

// The autos that take bytes of their own now (a group of the lives' sharing counts as
// one, by its owner), each with the autos that lie in its bytes.
std::vector<std::vector<const cg_symbol *>> byte_holders(const cg_symbol *f) {
  std::vector<std::vector<const cg_symbol *>> holders;
  std::unordered_map<const cg_symbol *, size_t> at;
  for (const cg_symbol *a : f->fn().autos) {
    if (!auto_keeps_frame_bytes(a) || symbol_is_bit(a)) continue;
    const cg_symbol *owner = bytes_owner(a);
    auto [it, fresh] = at.try_emplace(owner, holders.size());
    if (fresh) holders.push_back({owner});
    if (owner != a) holders[it->second].push_back(a);
  }
  return holders;
}

bool all_apart(const std::vector<const cg_symbol *> &x, const std::vector<const cg_symbol *> &y) {
  for (const cg_symbol *a : x)
    for (const cg_symbol *b : y)
      if (!may_share_by_scope(a) || !may_share_by_scope(b) || !scopes_apart(a, b)) return false;
  return true;
}

// Then by blocks: holders whose autos all lie in blocks apart from each other's take the
// same bytes, the largest first, each joining the first set it may join (which it does
// not grow, coming after a larger one).
void share_by_scopes(const cg_symbol *f) {
  std::vector<std::vector<const cg_symbol *>> holders = byte_holders(f);
  std::stable_sort(holders.begin(), holders.end(), [](const auto &x, const auto &y) {
    return type_size(x.front()->type) > type_size(y.front()->type);
  });
  std::vector<std::vector<const cg_symbol *>> sets;  // each set's autos, its owner first
  for (const std::vector<const cg_symbol *> &h : holders) {
    std::vector<const cg_symbol *> *joined = nullptr;
    for (std::vector<const cg_symbol *> &set : sets)
      if (all_apart(set, h)) {
        joined = &set;
        break;
      }
    if (!joined) {
      sets.push_back(h);
      continue;
    }
    joined->insert(joined->end(), h.begin(), h.end());
    for (const cg_symbol *a : h) owners[a] = joined->front();
  }
}

void share_in(const cg_symbol *f) {
  share_by_lives(f);
  share_structure_temporaries(f);
  share_by_scopes(f);
}

}  // namespace

void share_frame_bytes(const std::vector<cg_symbol *> &functions) {
  owners.clear();
  for (const cg_symbol *f : functions)
    if (f->fn().func && !(f->flags2 & S2_REENTRANT)) share_in(f);
}

const cg_symbol *bytes_owner(const cg_symbol *a) {
  auto it = owners.find(a);
  return it == owners.end() ? a : it->second;
}
