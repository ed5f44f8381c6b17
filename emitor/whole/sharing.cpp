#include "sharing.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "asmlines.h"
#include "banksel.h"
#include "blocks.h"
#include "funcpass.h"
#include "scopes.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

namespace {

std::unordered_map<const cg_symbol *, const cg_symbol *> owners;  // autos that lie in another's bytes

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
  for (const group &g : make_groups(fb.candidates, lives)) {
    if (g.members.size() < 2) continue;
    // the largest member holds the group's bytes (the first of them: the frame keeps
    // its order)
    const cg_symbol *owner = g.members.front();
    for (const cg_symbol *m : g.members)
      if (type_size(m->type) > type_size(owner->type)) owner = m;
    for (const cg_symbol *m : g.members)
      if (m != owner) owners[m] = owner;
  }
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
