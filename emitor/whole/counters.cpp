#include "counters.h"

#include <cstdint>
#include <algorithm>
#include <numeric>

#include "nodes.h"
#include "symbols.h"
#include "types.h"

namespace {

// What a statement does with the byte: sets it to a constant, steps it up by one,
// compares it with a constant, steps it and compares the result (++i < N), or anything
// else (which leaves the values it reaches as they are).
const size_t NO_VALUE = SIZE_MAX;

enum counter_role : uint8_t { ROLE_NONE, ROLE_SET, ROLE_STEP, ROLE_TEST, ROLE_STEP_TEST, ROLE_OTHER };

struct use {
  counter_role role = ROLE_NONE;
  int64_t value = 0;  // the constant set, or the bound compared with
  int32_t cmp = 0;    // the comparison's operator
  size_t value_id = NO_VALUE;  // the value (stores and the reads they reach) it belongs to
};

bool byte_of(const cg_node *n, const cg_symbol *v) {
  return n && n->type && type_size(n->type) == 1 && type_arith(n->type) == type_arith(v->type) && !is_pointer_type(n->type);
}

bool names_counter(const cg_node *n, const cg_symbol *v) { return n && n->op == OP_ID && n->sym == v && byte_of(n, v); }

// An integer constant that the counter's type holds as it stands.
bool const_in(const cg_node *c, const cg_symbol *v, int64_t &out) {
  if (!c || c->op != OP_CONST || !c->type || is_pointer_type(c->type)) return false;
  arith_class a = type_arith(c->type);
  if (a != AC_SIGNED && a != AC_UNSIGNED) return false;
  int64_t value = in_type(c->value, c->type);
  if (in_type(value, v->type) != value) return false;
  out = value;
  return true;
}

bool is_step(const cg_node *t, const cg_symbol *v) {
  int64_t k = 0;
  return t && t->op == OP_ASG_ADD && names_counter(t->left, v) && const_in(t->right, v, k) && k == 1;
}

use use_in(const cg_node *t, const cg_symbol *v) {
  use u;
  if (!t || !tree_uses_symbol(t, v)) return u;
  u.role = ROLE_OTHER;
  if (t->op == OP_ASSIGN && names_counter(t->left, v) && const_in(t->right, v, u.value)) {
    u.role = ROLE_SET;
  } else if (is_step(t, v)) {
    u.role = ROLE_STEP;
  } else if (t->op == OP_JUMP_IF && t->left && t->right && t->right->op == OP_CONST) {
    const cg_node *c = t->left;
    bool compares = c->op == OP_LT || c->op == OP_GE || c->op == OP_EQ || c->op == OP_NE;
    if (compares && byte_of(c->right, v) && const_in(c->right, v, u.value)) {
      if (names_counter(c->left, v)) u.role = ROLE_TEST;
      else if (is_step(c->left, v) && byte_of(c->left, v)) u.role = ROLE_STEP_TEST;
      u.cmp = c->op;
    }
  }
  return u;
}

bool stores(counter_role r) { return r == ROLE_SET || r == ROLE_STEP || r == ROLE_STEP_TEST || r == ROLE_OTHER; }
bool reads(counter_role r) { return r == ROLE_STEP || r == ROLE_TEST || r == ROLE_STEP_TEST || r == ROLE_OTHER; }

struct value_sets {
  std::vector<size_t> parent;
  size_t find(size_t x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  }
  void join(size_t a, size_t b) { parent[find(a)] = find(b); }
};

// Joins each read with the stores that reach it, so that a value's stores and reads fall
// into one set (the set's number is that of one of its stores). Number 0 is what the byte
// holds at the entry, and every statement that does anything else joins it: a value with
// either stays as it is. A store other than a set or a step may not store at all, so it
// takes nothing away from the stores before it. A statement that the entry does not
// reach is left out of every value.
void join_values(const statement_list &statements, const function_blocks &fb, std::vector<use> &uses) {
  size_t ns = statements.size(), nb = fb.blocks.size();
  std::vector<size_t> store_of(ns, 0);  // the store's number: 1 and up
  size_t nstores = 1;
  for (size_t i = 0; i < ns; i++)
    if (stores(uses[i].role)) store_of[i] = nstores++;
  value_sets sets;
  sets.parent.resize(nstores);
  std::iota(sets.parent.begin(), sets.parent.end(), 0);
  std::vector<size_t> joined(ns, 0);  // a read's store, once it has met one
  typedef std::vector<uint8_t> reaching;
  auto pass = [&](const cg_block *b, reaching now, bool join) {
    for (size_t i = b->begin; i < b->end; i++) {
      counter_role r = uses[i].role;
      if (reads(r) && join)
        for (size_t d = 0; d < nstores; d++)
          if (now[d]) {
            if (stores(r)) sets.join(store_of[i], d);
            else if (joined[i]) sets.join(joined[i] - 1, d);
            else joined[i] = d + 1;
          }
      if (!stores(r)) continue;
      if (r == ROLE_OTHER) sets.join(store_of[i], 0);
      else std::fill(now.begin(), now.end(), 0);
      now[store_of[i]] = 1;
    }
    return now;
  };
  std::vector<reaching> in(nb, reaching(nstores, 0)), out(nb, reaching(nstores, 0));
  for (bool again = true; again;) {
    again = false;
    for (const cg_block *b : fb.blocks) {
      if (!b->reached) continue;
      reaching now(nstores, 0);
      if (b->number == 0) now[0] = 1;
      for (const cg_block *p : b->preds)
        if (p->reached)
          for (size_t d = 0; d < nstores; d++) now[d] |= out[p->number][d];
      reaching after = pass(b, now, false);
      if (now != in[b->number] || after != out[b->number]) again = true;
      in[b->number] = now;
      out[b->number] = after;
    }
  }
  for (const cg_block *b : fb.blocks)
    if (b->reached) pass(b, in[b->number], true);
  for (const cg_block *b : fb.blocks)
    for (size_t i = b->begin; i < b->end; i++) {
      use &u = uses[i];
      if (u.role == ROLE_NONE || !b->reached) continue;
      if (stores(u.role)) u.value_id = sets.find(store_of[i]);
      else if (joined[i]) u.value_id = sets.find(joined[i] - 1);
      if (u.value_id == sets.find(0)) u.value_id = NO_VALUE;
    }
}

// What is known of the counter i against its value's bound N on a path: bits met by
// "and". A path that no statement has reached yet knows both.
enum : uint8_t { AT_MOST = 1, BELOW = 2, BOTH = AT_MOST | BELOW };

uint8_t after_set(int64_t k, int64_t bound) { return static_cast<uint8_t>((k <= bound ? AT_MOST : 0) | (k < bound ? BELOW : 0)); }
uint8_t after_step(uint8_t state) { return (state & BELOW) ? AT_MOST : 0; }

// The state where a comparison holds, and where it does not.
void after_test(uint8_t state, int32_t cmp, uint8_t &taken, uint8_t &not_taken) {
  uint8_t equal = state & AT_MOST;                 // i >= N with i <= N: i == N
  uint8_t unequal = (state & AT_MOST) ? BOTH : 0;  // i != N with i <= N: i < N
  switch (cmp) {
    case OP_LT: taken = BOTH; not_taken = equal; break;
    case OP_GE: taken = equal; not_taken = BOTH; break;
    case OP_EQ: taken = AT_MOST; not_taken = unequal; break;
    default: taken = unequal; not_taken = AT_MOST; break;  // OP_NE
  }
}

struct counter_value {
  size_t id = 0;
  int64_t bound = 0;
};

// Walks a block from its entry state for one value; false when one of its ordered
// comparisons may see i > N. Another value's store leaves nothing known.
bool walk_block(const cg_block *b, const std::vector<use> &uses, const counter_value &cv, uint8_t state, uint8_t &fall,
                uint8_t &jump) {
  bool sound = true;
  fall = jump = state;
  for (size_t i = b->begin; i < b->end; i++) {
    const use &u = uses[i];
    if (u.role == ROLE_NONE) continue;
    if (u.value_id != cv.id) {
      if (stores(u.role)) state = 0;
    } else if (u.role == ROLE_SET) {
      state = after_set(u.value, cv.bound);
    } else if (u.role == ROLE_STEP) {
      state = after_step(state);
    } else {
      if (u.role == ROLE_STEP_TEST) state = after_step(state);
      if ((u.cmp == OP_LT || u.cmp == OP_GE) && !(state & AT_MOST)) sound = false;
      after_test(state, u.cmp, jump, fall);
      return sound;
    }
    fall = jump = state;
  }
  return sound;
}

// Whether every ordered comparison of the value sees the counter at most at its bound.
bool within_bound(const statement_list &statements, const function_blocks &fb, const std::vector<use> &uses,
                  const counter_value &cv) {
  size_t nb = fb.blocks.size();
  std::vector<uint8_t> in(nb, BOTH), fall(nb, BOTH), jump(nb, BOTH);
  auto edge = [&](const cg_block *p, const cg_block *s) {
    const cg_node *last = p->end > p->begin ? statements[p->end - 1] : nullptr;
    bool by_jump = last && last->op == OP_JUMP_IF && s->label && last->right && last->right->value == s->label;
    uint8_t state = by_jump ? jump[p->number] : static_cast<uint8_t>(BOTH);
    if (!by_jump || p->successor == s) state &= fall[p->number];
    return state;
  };
  for (bool again = true; again;) {
    again = false;
    for (const cg_block *b : fb.blocks) {
      if (!b->reached) continue;
      uint8_t now = b->number == 0 ? 0 : BOTH;  // nothing is known of an auto at the entry
      for (const cg_block *p : b->preds)
        if (p->reached) now &= edge(p, b);
      uint8_t f, j;
      walk_block(b, uses, cv, now, f, j);
      if (now != in[b->number] || f != fall[b->number] || j != jump[b->number]) again = true;
      in[b->number] = now;
      fall[b->number] = f;
      jump[b->number] = j;
    }
  }
  for (const cg_block *b : fb.blocks) {
    uint8_t f, j;
    if (b->reached && !walk_block(b, uses, cv, in[b->number], f, j)) return false;
  }
  return true;
}

// The values worth counting down: every comparison with one bound, and a step followed by
// its comparison (or one within it) to merge.
std::vector<counter_value> countable_values(const statement_list &statements, const function_blocks &fb,
                                            const std::vector<use> &uses) {
  struct seen {
    bool bound_seen = false, merges = false, mixed = false;
    int64_t bound = 0;
  };
  std::vector<seen> by_id(statements.size() + 1);
  for (size_t i = 0; i < statements.size(); i++) {
    const use &u = uses[i];
    if ((u.role != ROLE_TEST && u.role != ROLE_STEP_TEST) || u.value_id == NO_VALUE) continue;
    seen &s = by_id[u.value_id];
    if (s.bound_seen && s.bound != u.value) s.mixed = true;
    s.bound = u.value;
    s.bound_seen = true;
    if (u.role == ROLE_STEP_TEST) s.merges = true;
  }
  for (const cg_block *b : fb.blocks)
    for (size_t i = b->begin; i + 1 < b->end; i++)
      if (uses[i].role == ROLE_STEP && uses[i + 1].role == ROLE_TEST && uses[i].value_id != NO_VALUE)
        by_id[uses[i].value_id].merges = true;
  std::vector<counter_value> out;
  for (size_t id = 0; id < by_id.size(); id++) {
    const seen &s = by_id[id];
    if (!s.bound_seen || !s.merges || s.mixed) continue;
    counter_value cv{id, s.bound};
    if (within_bound(statements, fb, uses, cv)) out.push_back(cv);
  }
  return out;
}

void replace_const(cg_node *&slot, int64_t value, const cg_symbol *v) {
  cg_node *k = make_const_of_type(static_cast<int32_t>(in_type(value, v->type)), v->type);
  k->line = slot->line;
  k->file = slot->file;
  free_tree(slot);
  slot = k;
}

// The comparison as a test of N - i against 0: i < N and i != N hold where N - i != 0.
void test_against_zero(cg_node *test, cg_node *counter_value, const cg_symbol *v) {
  cg_node *c = test->left;
  c->op = c->op == OP_LT || c->op == OP_NE ? OP_NE : OP_EQ;
  if (counter_value) {
    free_tree(c->left);
    c->left = counter_value;
  }
  if (c->left->op == OP_ASG_ADD) c->left->op = OP_ASG_SUB;
  replace_const(c->right, 0, v);
}

void count_down(statement_list &statements, const cg_symbol *v, const std::vector<use> &uses, const counter_value &cv,
                std::vector<bool> &changed) {
  for (size_t i = 0; i < statements.size(); i++) {
    cg_node *t = statements[i];
    const use &u = uses[i];
    if (!t || u.value_id != cv.id) continue;
    switch (u.role) {
      case ROLE_SET:
        replace_const(t->right, cv.bound - u.value, v);
        changed[i] = true;
        break;
      case ROLE_STEP:
        t->op = OP_ASG_SUB;
        if (i + 1 < statements.size() && uses[i + 1].role == ROLE_TEST && uses[i + 1].value_id == cv.id) {
          // the step goes into the comparison after it: one decrement that tests its result
          cg_node *test = statements[i + 1];
          test->comment = t->comment + test->comment;
          t->comment.clear();
          test_against_zero(test, t, v);
          statements[i] = nullptr;
          changed[i + 1] = true;
          i++;
        } else {
          changed[i] = true;
        }
        break;
      case ROLE_TEST:
      case ROLE_STEP_TEST:
        test_against_zero(t, nullptr, v);
        changed[i] = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace

bool count_down_counters(statement_list &statements, const function_blocks &fb, std::vector<bool> &changed) {
  bool any = false;
  for (cg_symbol *v : fb.candidates) {
    if (!v->type || type_size(v->type) != 1) continue;
    std::vector<use> uses(statements.size());
    bool tested = false, stepped = false;
    for (size_t i = 0; i < statements.size(); i++) {
      uses[i] = use_in(statements[i], v);
      tested |= uses[i].role == ROLE_TEST || uses[i].role == ROLE_STEP_TEST;
      stepped |= uses[i].role == ROLE_STEP || uses[i].role == ROLE_STEP_TEST;
    }
    if (!tested || !stepped) continue;
    join_values(statements, fb, uses);
    for (const counter_value &cv : countable_values(statements, fb, uses)) {
      count_down(statements, v, uses, cv, changed);
      any = true;
    }
  }
  return any;
}
