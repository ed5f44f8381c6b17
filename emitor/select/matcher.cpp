#include "matcher.h"
#include "tree_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "alert.h"
#include "build.h"
#include "nodes.h"
#include "pointers.h"
#include "reader.h"
#include "settings.h"

cg_node *(*lower_tree_hook)(cg_node *tree) = nullptr;
void (*write_statement_hook)(cg_node *tree, int32_t line) = nullptr;

namespace {

// A failure kept in the memo: its outcome, and for a register failure the registers
// that were short.
struct failure {
  uint8_t outcome;
  const regset *conflicts;
};

// The memo's key: node serial, goal and the ids of the three register sets.
struct memo_key {
  int32_t keys[5];
  bool operator==(const memo_key &o) const { return memcmp(keys, o.keys, sizeof keys) == 0; }
  uint64_t hash() const {
    uint64_t h = 0;
    for (int32_t v : keys) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
    return h ^ (h >> 29);
  }
};

// The failures of one match by key. Every match starts with an empty memo, and most keep
// a few failures: emptying it is a new generation, not a pass over the slots.
class failure_memo {
 public:
  const failure *find(const memo_key &k) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = k.hash() & mask(); slots_[i].generation == generation_; i = (i + 1) & mask())
      if (slots_[i].key == k) return &slots_[i].value;
    return nullptr;
  }
  void put(const memo_key &k, const failure &f) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    size_t i = k.hash() & mask();
    for (; slots_[i].generation == generation_; i = (i + 1) & mask())
      if (slots_[i].key == k) {
        slots_[i].value = f;
        return;
      }
    slots_[i] = {k, f, generation_};
    used_++;
  }
  void clear() {
    used_ = 0;
    if (++generation_ == 0) {  // the stamps wrapped: no slot may look current
      for (slot &s : slots_) s.generation = 0;
      generation_ = 1;
    }
  }

 private:
  struct slot {
    memo_key key;
    failure value;
    uint32_t generation;
  };
  size_t mask() const { return slots_.size() - 1; }
  void grow() {
    std::vector<slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, slot{});
    uint32_t was = generation_;
    generation_ = 1;
    used_ = 0;
    for (const slot &s : old)
      if (s.generation == was) put(s.key, s.value);
  }
  std::vector<slot> slots_;
  size_t used_ = 0;
  uint32_t generation_ = 1;
};

// The last labelling of an operand that fitted: its key but the node, and the registers
// found short on the way (rules tried and dropped), which a caller's retry may read.
struct fitted {
  int32_t keys[4];
  const regset *conflicts;
};

struct match_state {
  uint32_t calls = 0;
  failure_memo memo;  // emptied at the start and end of each match
  std::unordered_map<int32_t, fitted> fits;  // by node serial; emptied with the memo
  bitset *conflicts = nullptr;
  bool reach_failed = false;
  int32_t depth = 0;
  bool too_deep = false;
};
match_state ms;

// Above this need an operand is a chain deeper than hand-written expressions go.
constexpr int32_t DEEP_CHAIN_NEED = 24;

const cg_rule &rule_at(uint32_t r) { return active_rules.rules[r]; }
uint32_t rule_op(uint32_t r) { return rule_at(r).op; }

bool is_binary(const cg_node *n) { return arity(n->op) == D_BINARY; }
bool has_left(const cg_node *n) { return arity(n->op) != 0 && n->left; }

const regset *empty_set() {
  static const regset *e = nullptr;
  if (!e) {
    bitset *s = bitset_new();
    e = regset_intern(s);
    bitset_free(s);
  }
  return e;
}

// Interned results of set arithmetic.
const regset *minus(const regset *a, const regset *b) {
  if (bitset_is_empty(b)) return regset_intern(a);
  bitset *s = bitset_minus_copy(a, b);
  const regset *r = regset_intern(s);
  bitset_free(s);
  return r;
}
const regset *plus(const regset *a, const regset *b) {
  bitset *s = bitset_union_copy(a, b);
  const regset *r = regset_intern(s);
  bitset_free(s);
  return r;
}
const regset *reg_set(int32_t r) { return r > 0 ? regset_of_reg(r) : empty_set(); }
// The registers of X, G and Y that are real registers (pseudo registers live in memory).
const regset *hard_set(int32_t r) { return r > 0 && r <= CLASS_LAST ? regset_of_reg(r) : empty_set(); }

// ---- needs and register variables, computed over the whole tree before labelling ----

int32_t own_register(const cg_node *n) {
  if (n->op == OP_REG) return n->value;
  if (n->op == OP_ID && n->sym && n->sym->reg > 0) return n->sym->reg;
  return 0;
}

// Below the depth at which matching stops nothing is prepared, so that a very deep tree
// does not run the stack out here either.
void prepare(cg_node *n, int32_t depth = 0) {
  *n->choice = node_choice{};
  for (int i = 0; i < 4; i++) bitset_clear(n->regs[i]);
  if (depth > MATCH_DEPTH_LIMIT) return;
  int32_t need = 1;
  for (cg_node *a : n->args) {
    prepare(a, depth + 1);
    bitset_union(n->regs[NODE_REGVARS], a->regs[NODE_REGVARS]);
  }
  if (has_left(n)) {
    prepare(n->left, depth + 1);
    bitset_union(n->regs[NODE_REGVARS], n->left->regs[NODE_REGVARS]);
    need = n->left->choice->need + (n->op == OP_ADDR ? 0 : 1);
    if (is_binary(n) && n->right) {
      prepare(n->right, depth + 1);
      bitset_union(n->regs[NODE_REGVARS], n->right->regs[NODE_REGVARS]);
      if (n->right->choice->need >= need) need = n->right->choice->need + 1;
    }
  }
  if (int32_t r = own_register(n)) regset_add_reg(n->regs[NODE_REGVARS], r);
  n->choice->need = need;
}

// ---- the candidate's pieces ----

bool child_has_candidate(uint32_t goal, const cg_node *child) {
  if (!child) return false;
  int32_t start = state_lookup(goal, static_cast<uint32_t>(child->op));
  if (start == 0) return false;
  if (goal > GOAL_LAST) return rule_op(static_cast<uint32_t>(-start)) > OPERATOR_LIMIT ||
                               rule_applies(&rule_at(static_cast<uint32_t>(-start)), child);
  return true;
}

// The register named after the ';' of a result string ("R;GL"), or a register named by
// the whole string ("wreg").
int32_t result_string_register(const cg_node *n, int entry, const char *result) {
  const char *semi = strchr(result, ';');
  const char *text = semi ? semi + 1 : result;
  if (text[0] == 'G' && (text[1] == 'L' || text[1] == 'R' || text[1] == 'N')) {
    const cg_node *of = text[1] == 'N' ? n : text[1] == 'L' ? (entry > 0 ? n : n->left) : n->right;
    if (!of || !of->choice->length) return 0;
    int e = text[1] == 'L' && entry > 0 ? entry - 1 : of->choice->length - 1;
    if (of == n && text[1] == 'N') e = entry;
    return of->choice->regs[e][CHOICE_G];
  }
  for (int32_t r = 1; r <= REG_LAST_NAMED; r++)
    if (strcmp(text, reg_table[r].name) == 0) return r;
  return 0;
}

int32_t last_g(const cg_node *n) { return n && n->choice->length ? n->choice->regs[n->choice->length - 1][CHOICE_G] : 0; }

// G: where the entry's result lies, by the rule's result kind.
int32_t result_register(cg_node *n, int entry, const cg_rule &rule, int32_t x) {
  switch (rule.rule_flags & RK_MASK) {
    case RK_LEFT:
      if (rule.op > OPERATOR_LIMIT) return entry > 0 ? n->choice->regs[entry - 1][CHOICE_G] : 0;
      return last_g(n->left);
    case RK_RIGHT:
      return is_binary(n) ? last_g(n->right) : 0;
    case RK_CHOSEN:
      return x;
    case RK_OWN:
      if (int32_t r = own_register(n)) return r;
      message(703);
      message(704);
      return 0;
    case RK_NONE704:
      message(704);
      return 0;
    case RK_NONE:
      return 0;
    default:
      return rule.result_count ? result_string_register(n, entry, rule_result(&rule, 0)) : 0;
  }
}

void add_conflicts(const regset *s) { bitset_union(ms.conflicts, s); }

// An operand labelled again for the same goal and registers, with nothing below it
// labelled since, keeps the rules it has: a rule that fails on the other operand after
// this one fitted would otherwise label it anew for each of the parent's candidates, and a
// deep chain of such nodes doubles the work with every level. Every labelling of a node
// but the root comes through here, so a later one of the node or of anything below it
// has replaced the record.
uint8_t label_child(cg_node *child, uint32_t goal, const regset *avail, const regset *kept, const regset *wanted) {
  if (ms.too_deep) return MATCH_NO_RULE;
  uint32_t ids[3];
  regset_intern_id(avail ? avail : empty_set(), &ids[0]);
  regset_intern_id(kept ? kept : empty_set(), &ids[1]);
  regset_intern_id(wanted ? wanted : empty_set(), &ids[2]);
  const int32_t keys[4] = {static_cast<int32_t>(goal), static_cast<int32_t>(ids[0]), static_cast<int32_t>(ids[1]),
                           static_cast<int32_t>(ids[2])};
  auto known = ms.fits.find(child->serial);
  if (known != ms.fits.end()) {
    if (memcmp(known->second.keys, keys, sizeof keys) == 0) {
      add_conflicts(known->second.conflicts);
      return MATCH_OK;
    }
    ms.fits.erase(known);
  }
  bitset *earlier = bitset_dup(ms.conflicts);
  bitset_clear(ms.conflicts);
  child->choice->length = 0;
  uint8_t outcome = label_tree(child, goal, avail, kept, wanted);
  if (outcome == MATCH_OK) {
    fitted f{{}, regset_intern(ms.conflicts)};
    memcpy(f.keys, keys, sizeof keys);
    ms.fits[child->serial] = f;
  }
  bitset_union(ms.conflicts, earlier);
  bitset_free(earlier);
  return outcome;
}

// Both operands, the cheaper first (on QEL12 the needier); a register shortage retries
// the other order. The operand matched second must leave the first one's results alone.
// When both orders
// fail so, the first operand is matched again with its result kept out of the registers
// the second one was short of (an array element copied to a temporary, say, so that the
// other element can have FSR and W). Last, when the registers short were more than the
// first operand held (a scratch byte among them, which its temporary would have been),
// the first operand is matched again with only its own former result kept out: both
// elements of a[1][i] ^ a[2][j] want FSR0, and one of them must go to a temporary.
uint8_t label_two(cg_node *n, const cg_rule &rule, const regset *avail_l, const regset *avail_r, const regset *kept,
                  const regset *want_l, const regset *want_r) {
  bool left_first = n->left->choice->need < n->right->choice->need;
  // QEL12's temporaries must fit one small bank: the needier operand first, so that the
  // other's value waits in fewer bytes while it is worked out. A store's destination
  // still comes last: its address would wait in a temporary through the whole value.
  if (chip_params.family == FAMILY_QEL12 && n->op != OP_ASSIGN)
    left_first = n->left->choice->need > n->right->choice->need;
  // On every family an operand as needy as a deep chain comes first: worked out last, it
  // would keep the other operand of each level of the chain in a temporary of its own.
  else if (n->op != OP_ASSIGN && std::max(n->left->choice->need, n->right->choice->need) > DEEP_CHAIN_NEED)
    left_first = n->left->choice->need > n->right->choice->need;
  uint8_t outcome = 0;
  const regset *short_of[2] = {nullptr, nullptr}, *held[2] = {nullptr, nullptr};
  int retries = 0;
  for (int round = 0; round < 6; round++, left_first = !left_first) {
    cg_node *a = left_first ? n->left : n->right, *b = left_first ? n->right : n->left;
    uint32_t ga = left_first ? rule.left_goal : rule.right_goal, gb = left_first ? rule.right_goal : rule.left_goal;
    const regset *aa = left_first ? avail_l : avail_r, *ab = left_first ? avail_r : avail_l;
    const regset *wa = left_first ? want_l : want_r, *wb = left_first ? want_r : want_l;
    if (round >= 2) {
      const regset *avoid = round < 4 ? short_of[round - 2] : held[round - 4];
      if (!avoid || (round >= 4 && (bitset_is_empty(avoid) || bitset_equal(avoid, short_of[round - 4])))) continue;
      wa = minus(bitset_is_empty(wa) ? aa : wa, avoid);
      if (bitset_is_empty(wa)) continue;
    }
    uint8_t first = label_child(a, ga, aa, kept, wa);
    if (first) {
      outcome |= first;
      if (!(first & MATCH_REGISTERS)) return outcome;
      continue;
    }
    bitset *earlier = bitset_dup(ms.conflicts);
    bitset_clear(ms.conflicts);
    uint8_t second = label_child(b, gb, minus(ab, a->regs[NODE_RESULTS]), plus(kept, a->regs[NODE_RESULTS]), wb);
    const regset *now_short = regset_intern(ms.conflicts), *now_held = regset_intern(a->regs[NODE_RESULTS]);
    if (round < 2 && (second & (MATCH_REGISTERS | MATCH_RESULT))) {
      short_of[round] = now_short;
      held[round] = now_held;
    }
    bitset_union(ms.conflicts, earlier);
    bitset_free(earlier);
    // Kept out of one register, the first operand may have taken another that the second
    // is short of as well (FSR1 after FSR0, when a call between destroys both): the same
    // order again with that one kept out too.
    if (round >= 2 && round < 4 && second && (second & (MATCH_REGISTERS | MATCH_RESULT)) && retries < 3 &&
        bitset_intersects(now_short, now_held) && !bitset_includes(short_of[round - 2], now_held)) {
      short_of[round - 2] = plus(short_of[round - 2], now_held);
      retries++;
      round--;
      left_first = !left_first;
      continue;
    }
    if (!second) {
      n->choice->left_first = left_first;
      return 0;
    }
    outcome |= second;
    // The second operand may fail only for want of a register the first one holds
    // (its result register among them): the other order may free it.
    if (!(second & (MATCH_REGISTERS | MATCH_RESULT))) return outcome;
  }
  return outcome ? outcome : static_cast<uint8_t>(MATCH_REGISTERS);
}

// An argument that stays in a register until the call (a REG store): later arguments
// must not destroy it.
bool holds_register(const cg_node *arg) { return !bitset_is_empty(arg->regs[NODE_RESULTS]); }

// The arguments of an argument vector, each against the goal, in order. On a register
// shortage an argument that holds its value in a register moves behind the others.
uint8_t label_arguments(cg_node *n, uint32_t goal, const regset *avail, const regset *kept) {
  size_t moves = 0;
  for (;;) {
    const regset *left = avail, *keep = kept;
    size_t j = 0;
    uint8_t outcome = 0;
    for (; j < n->args.size(); j++) {
      cg_node *arg = n->args[j];
      if (arg->op == OP_ASSIGN && arg->left && arg->left->op == OP_REG && !regset_has_reg(left, arg->left->value)) {
        add_conflicts(reg_set(arg->left->value));
        outcome = MATCH_REGISTERS;
        break;
      }
      outcome = label_child(arg, goal, left, keep, empty_set());
      if (outcome) break;
      left = minus(left, arg->regs[NODE_RESULTS]);
      keep = plus(keep, arg->regs[NODE_DESTROYED]);
    }
    if (!outcome) {
      for (cg_node *arg : n->args) {
        bitset_union(n->regs[NODE_USED], arg->regs[NODE_USED]);
        bitset_union(n->regs[NODE_DESTROYED], arg->regs[NODE_DESTROYED]);
        bitset_union(n->regs[NODE_RESULTS], arg->regs[NODE_RESULTS]);
      }
      return 0;
    }
    if (!(outcome & MATCH_REGISTERS)) return outcome;
    // move the latest earlier argument that holds a register behind argument j
    size_t k = j;
    while (k > 0 && !holds_register(n->args[k - 1])) k--;
    if (k == 0 || moves++ > n->args.size() * n->args.size()) return MATCH_REGISTERS;
    cg_node *held = n->args[k - 1];
    n->args.erase(n->args.begin() + static_cast<long>(k - 1));
    n->args.insert(n->args.begin() + static_cast<long>(j), held);
  }
}

// One candidate rule for the node; 0 when it fits (its chain entry appended).
uint8_t try_rule(cg_node *n, uint32_t r, const regset *avail, const regset *kept, const regset *wanted) {
  const cg_rule &rule = rule_at(r);
  if ((rule.required_flags & cg_flags) != rule.required_flags) return MATCH_NO_RULE;
  bool chain = rule.op > OPERATOR_LIMIT;
  if (!chain) {
    if (rule.left_goal && !child_has_candidate(rule.left_goal, has_left(n) ? n->left : nullptr)) return MATCH_NO_RULE;
    if (rule.right_goal && !child_has_candidate(rule.right_goal, is_binary(n) ? n->right : nullptr))
      return MATCH_NO_RULE;
    if (!rule_applies(&rule, n)) return MATCH_NO_RULE;
  } else if (!rule_applies(&rule, n)) {
    // A chain rule's conditions hold for the same node (the sizes of the constant table
    // reads that widen through it): without them a byte would be read as a word.
    return MATCH_NO_RULE;
  }
  uint8_t bits = 0;
  const regset *clobbered = regset_of_mask(rule.clobbers);
  if (!bitset_includes(avail, clobbered)) {
    const regset *short_of = minus(clobbered, avail);
    add_conflicts(short_of);
    return MATCH_REGISTERS;
  }
  if (rule.result_reg >= 1 && rule.result_reg <= CLASS_LAST && !bitset_intersects(reg_set(rule.result_reg), avail)) {
    add_conflicts(reg_set(rule.result_reg));
    return MATCH_RESULT;
  }
  if (rule.rule_flags & RF_REACHABLE) {
    const regset *object = n->op == OP_ID && n->sym && n->sym->reg ? reg_set(n->sym->reg)
                           : n->ptr && n->ptr->regs                  ? n->ptr->regs
                                                                     : empty_set();
    if (!bitset_includes(avail, object)) {
      ms.reach_failed = true;
      return MATCH_REGISTERS;
    }
  }
  uint32_t kind = rule.rule_flags & RK_MASK;
  if (n->op == OP_REG && kind == RK_OWN) {
    if (!regset_has_reg(avail, n->value) || (!bitset_is_empty(wanted) && !bitset_intersects(wanted, reg_set(n->value))))
      return MATCH_RESULT;
  }
  // the operands' wanted sets
  const regset *want_l = empty_set(), *want_r = empty_set();
  if (kind == RK_LEFT || (rule.rule_flags & RF_EXTEND_LEFT)) want_l = wanted;
  if (kind == RK_RIGHT || (rule.rule_flags & RF_EXTEND_RIGHT)) want_r = wanted;
  if (rule.left_reg) want_l = reg_set(static_cast<int32_t>(rule.left_reg));
  if (rule.right_reg) want_r = reg_set(static_cast<int32_t>(rule.right_reg));
  if ((rule.rule_flags & RF_SHARE_WANTED) && bitset_is_empty(want_r)) want_r = want_l;
  if ((rule.rule_flags & RF_SHARE_WANTED) && bitset_is_empty(want_l)) want_l = want_r;
  // scratch and result registers
  int32_t y = 0, x = 0;
  if (rule.scratch_reg) {
    int32_t s = static_cast<int32_t>(rule.scratch_reg);
    y = pick_reg(kept, s);
    if (y && !regset_has_reg(avail, y)) y = 0;
    if (!y) y = pick_reg(minus(avail, wanted), s);
    if (!y) {
      add_conflicts(reg_set(s));
      return MATCH_RESULT | MATCH_REGISTERS;
    }
  }
  const regset *avail_x = minus(avail, hard_set(y));
  if (rule.result_reg) {
    int32_t rr = static_cast<int32_t>(rule.result_reg);
    x = kind == RK_CHOSEN && !bitset_is_empty(wanted) ? choose_reg(avail_x, wanted, nullptr, rr, false)
                                                       : pick_reg(avail_x, rr);
    if (!x) {
      if (pick_reg(avail, rr)) return MATCH_RESULT;
      add_conflicts(reg_set(rr));
      return MATCH_REGISTERS;
    }
  }
  const regset *withheld = plus(hard_set(x), hard_set(y));
  const regset *avail_l = rule.rule_flags & RF_KEEP_LEFT ? avail : minus(avail, withheld);
  const regset *avail_r = rule.rule_flags & RF_KEEP_RIGHT ? avail : minus(avail, withheld);
  // the operands, or the same node for the inner goal of a chain rule
  uint8_t base = n->choice->length;
  if (chain) {
    // the inner rules' code runs before this rule writes its registers
    bits = label_tree(n, rule.op, avail, kept, want_l);
  } else {
    bool l = rule.left_goal != 0, rt = rule.right_goal != 0;
    if (l && rt) bits = label_two(n, rule, avail_l, avail_r, kept, want_l, want_r);
    else if (l) bits = label_child(n->left, rule.left_goal, avail_l, kept, want_l);
    else if (rt) bits = label_child(n->right, rule.right_goal, avail_r, kept, want_r);
    if (l && !rt) n->choice->left_first = true;
  }
  if (bits) {
    n->choice->length = base;
    return bits;
  }
  if (n->choice->length >= CHOICE_CHAIN_LIMIT) {
    n->choice->length = base;
    return MATCH_NO_RULE;
  }
  int entry = n->choice->length++;
  n->choice->rules[entry] = static_cast<uint16_t>(r);
  n->choice->regs[entry][CHOICE_X] = x;
  n->choice->regs[entry][CHOICE_Y] = y;
  int32_t g = result_register(n, entry, rule, x);
  n->choice->regs[entry][CHOICE_G] = g;
  if (!bitset_is_empty(wanted) && g > 0 && g <= CLASS_LAST && !bitset_intersects(wanted, reg_set(g))) {
    n->choice->length = base;
    add_conflicts(wanted);
    return MATCH_REGISTERS;
  }
  // the node's register sets
  bitset *used = n->regs[NODE_USED], *destroyed = n->regs[NODE_DESTROYED];
  if (!chain) {
    for (cg_node *c : {has_left(n) && rule.left_goal ? n->left : nullptr, is_binary(n) && rule.right_goal ? n->right : nullptr})
      if (c) {
        bitset_union(used, c->regs[NODE_USED]);
        bitset_union(destroyed, c->regs[NODE_DESTROYED]);
      }
  }
  bitset_union(used, clobbered);
  bitset_union(destroyed, clobbered);
  bitset_union(used, hard_set(y));
  if (rule.rule_flags & RF_SCRATCH_DESTROYED) bitset_union(destroyed, hard_set(y));
  bitset_union(used, hard_set(x));
  bitset_union(destroyed, hard_set(x));
  if (rule.rule_flags & RF_TEMPLATE_REGS) {
    int32_t last = 0;
    regset *named = rule_registers(n, entry, &last);
    bitset_union(used, named);
    bitset_free(named);
  }
  if ((rule.rule_flags & RF_OWN_USED) && own_register(n)) bitset_union(used, reg_set(own_register(n)));
  // the result lies in G; an argument vector also keeps what its arguments hold
  if (n->args.empty()) bitset_clear(n->regs[NODE_RESULTS]);
  bitset_union(n->regs[NODE_RESULTS], hard_set(g));
  return 0;
}

void forget_failures() {
  ms.memo.clear();
  if (!ms.fits.empty()) ms.fits.clear();
}

// Keeps a failure for its five keys; a register failure as the registers that were short.
uint8_t fail_memo(const memo_key &key, uint8_t outcome) {
  ms.memo.put(key, failure{outcome, outcome & MATCH_REGISTERS ? regset_intern(ms.conflicts) : nullptr});
  return outcome;
}

}  // namespace

uint8_t label_tree(cg_node *n, uint32_t goal, const regset *available, const regset *kept, const regset *wanted) {
  if (ms.too_deep) return MATCH_NO_RULE;
  if (++ms.depth > MATCH_DEPTH_LIMIT) {
    // Going on would only run the stack out: the whole match fails, and the statement
    // is split through temporaries (701 when it still does not fit).
    ms.too_deep = true;
    ms.depth--;
    return MATCH_NO_RULE;
  }
  uint32_t avail_id, kept_id, wanted_id;
  const regset *avail = regset_intern_id(available ? available : empty_set(), &avail_id);
  kept = regset_intern_id(kept ? kept : empty_set(), &kept_id);
  wanted = regset_intern_id(wanted ? wanted : empty_set(), &wanted_id);
  const memo_key keys{{static_cast<int32_t>(n->serial), static_cast<int32_t>(goal), static_cast<int32_t>(avail_id),
                        static_cast<int32_t>(kept_id), static_cast<int32_t>(wanted_id)}};
  if (const failure *f = ms.memo.find(keys)) {
    ms.depth--;
    if (f->conflicts) {
      add_conflicts(f->conflicts);
      return MATCH_REGISTERS;
    }
    return f->outcome;
  }
  uint8_t base = n->choice->length;
  if (base == 0)
    for (int i = 0; i < 3; i++) bitset_clear(n->regs[i]);
  if (!n->args.empty() && base == 0) {
    uint8_t outcome = label_arguments(n, goal, avail, kept);
    if (outcome) {
      ms.depth--;
      return fail_memo(keys, outcome);
    }
  }
  int32_t start = state_lookup(goal, static_cast<uint32_t>(n->op));
  if (start == 0) {
    ms.depth--;
    return fail_memo(keys, MATCH_NO_RULE);
  }
  // Wanted registers outside every register the function may use are met only where
  // they are available or held by the tree's register variables.
  bool want_ok = bitset_includes(regset_of_reg(REG_ALLREG), wanted) || bitset_intersects(wanted, avail) ||
                 bitset_intersects(wanted, n->regs[NODE_REGVARS]);
  if (!want_ok) {
    add_conflicts(wanted);
    ms.depth--;
    return fail_memo(keys, MATCH_REGISTERS);
  }
  // the sets that the node's own rules build on (arguments' sets stay)
  bitset *used0 = bitset_dup(n->regs[NODE_USED]), *destroyed0 = bitset_dup(n->regs[NODE_DESTROYED]);
  bitset *results0 = bitset_dup(n->regs[NODE_RESULTS]);
  uint8_t bits = 0;
  bool matched = false;
  // the candidates in order; a single-rule goal gives just one (start is -r)
  for (int32_t i = start;; i++) {
    int32_t entry = start < 0 ? start : active_rules.lists[i];
    uint32_t r = static_cast<uint32_t>(entry < 0 ? -entry : entry);
    bitset_assign(n->regs[NODE_USED], used0);
    bitset_assign(n->regs[NODE_DESTROYED], destroyed0);
    bitset_assign(n->regs[NODE_RESULTS], results0);
    uint8_t outcome = try_rule(n, r, avail, kept, wanted);
    static const bool trace = getenv("QELC_TRACE_MATCH") != nullptr;  // every rule tried, for finding why none fits
    if (trace)
      fprintf(stderr, "%*s%s %s rule %s:%d -> %d\n", ms.depth, "", tree_text(n).substr(0, 40).c_str(),
              goal_name(goal), cg_rule_origins[r].file, cg_rule_origins[r].line, outcome);
    if (outcome == 0) {
      matched = true;
      break;
    }
    if (ms.too_deep) break;
    bits |= outcome;
    if (entry < 0) break;
  }
  bitset_free(used0);
  bitset_free(destroyed0);
  bitset_free(results0);
  ms.depth--;
  if (matched) return MATCH_OK;
  if (ms.too_deep) return MATCH_NO_RULE;
  if (bits == 0) bits = MATCH_ANY;
  if (bits & ~MATCH_NO_RULE) bits &= static_cast<uint8_t>(~MATCH_NO_RULE);
  if (bitset_is_empty(kept) && !bitset_is_empty(wanted) && (bits & MATCH_RESULT)) {
    bits &= static_cast<uint8_t>(~MATCH_RESULT);
    if (!bits) bits = MATCH_REGISTERS;
  }
  return fail_memo(keys, bits);
}

uint8_t match_tree(cg_node *node, uint32_t goal, const regset *available) {
  ms.calls++;
  if (!ms.conflicts) ms.conflicts = bitset_new();
  forget_failures();
  if (!node) return MATCH_NO_RULE;
  if (node->op == OP_ASM) return MATCH_OK;
  prepare(node);
  bitset_clear(ms.conflicts);
  ms.reach_failed = false;
  ms.depth = 0;
  ms.too_deep = false;
  uint8_t outcome = label_tree(node, goal, available, empty_set(), empty_set());
  forget_failures();
  return outcome;
}

uint32_t match_call_count() { return ms.calls; }
bool match_too_deep() { return ms.too_deep; }
const regset *match_conflicts() { return ms.conflicts; }

bool rule_applies(const cg_rule *rule, const cg_node *node) {
  if (rule->rule_flags & RF_CONST_RANGE)
    return node && node->op == OP_CONST && node->value >= rule->const_low && node->value <= rule->const_high;
  for (uint32_t c : rule->conditions) {
    if (!c) break;
    bool value = eval_condition(c & 0x7fff, node);
    if (value == ((c & 0x8000) != 0)) return false;
  }
  return true;
}

const char *rule_result(const cg_rule *rule, uint32_t i) {
  if (rule->result_count == 0) return "";
  if (rule->result_count == 1) return rule->results.one;
  return rule->results.many[i < rule->result_count ? i : rule->result_count - 1];
}

regset *rule_registers(const cg_node *node, int entry, int32_t *last) {
  regset *set = bitset_new();
  *last = 0;
  const cg_rule &rule = rule_at(node->choice->rules[entry]);
  const char *t = rule.insn_template ? rule.insn_template : "";
  for (const char *p = t; *p && *p != ';'; p++) {
    if (*p != 'G' && *p != 'X' && *p != 'Y') continue;
    const char *q = p + 1;
    while (isdigit(static_cast<unsigned char>(*q))) q++;
    const cg_node *of = nullptr;
    int e = 0;
    if (*q == 'N') of = node, e = entry;
    else if (*q == 'L' && entry > 0) of = node, e = entry - 1;
    else if (*q == 'L' && has_left(node)) of = node->left, e = node->left->choice->length - 1;
    else if (*q == 'R' && is_binary(node) && node->right) of = node->right, e = node->right->choice->length - 1;
    if (!of || e < 0) continue;
    int32_t r = of->choice->regs[e][*p == 'G' ? CHOICE_G : *p == 'X' ? CHOICE_X : CHOICE_Y];
    if (r > 0 && r <= CLASS_LAST) {
      regset_add_reg(set, r);
      *last = r;
    }
  }
  return set;
}

// ---- rewriting ----

namespace {

const cg_node *rewrite_operand(const cg_node *node, char letter) {
  if (letter == 'N') return node;
  if (letter == 'L') return has_left(node) ? node->left : nullptr;
  return is_binary(node) ? node->right : nullptr;
}

const char *size_letter(int64_t size) {
  static const char *const letters[] = {"v", "b", "w", "t", "l"};
  return size >= 0 && size <= 4 ? letters[size] : "";
}

std::string rewrite_letter(char letter, int digit, const cg_node *n) {
  if (!n) return "";
  switch (letter) {
    case 'A':
      switch (type_arith(n->type)) {
        case AC_SIGNED: return "a";
        case AC_UNSIGNED: return "l";
        case AC_FLOAT: return "f";
        default: return "";
      }
    case 'C': return n->op == OP_BITFIELD && n->member ? std::to_string(n->member->rare().bit_width) : "";
    case 'T': return n->op == OP_BITFIELD && n->member ? std::to_string(n->member->rare().bit_offset) : "";
    case 'N': return std::to_string(n->serial);
    case 'O': return lextab[n->op];
    case 'Q':
    case 'W':
      if (digit == 9) {
        cg_type *t = strip_qualifiers(n->type);
        if (is_pointer_type(t)) return "i";
        if (t && t->kind == TK_ENUM) return type_size(t) == 1 ? (type_arith(t) == AC_UNSIGNED ? "uc" : "c") : "i";
        return t ? t->name : "";
      }
      return size_letter(node_size(n));
    case 'Z': return std::to_string(node_size(n));
    default: return "";
  }
}

// A record of intermediate code read in the middle of the whole-program stage: the
// reader's position is put back afterwards.
void read_record_text(const std::string &text) {
  const char *file = cur_file;
  int32_t line = cur_line;
  cg_symbol *function = cur_function;
  std::string record = text;
  if (record.empty() || record.back() != '\n') record += '\n';
  ic_stream in;
  in.text = record.c_str();
  in.name = "rewrite";
  read_input_file(in);
  cur_file = file;
  cur_line = line;
  cur_function = function;
}

}  // namespace

std::string expand_rewrite(const char *text, const cg_node *node) {
  std::string out;
  bool in_quote = false;
  for (const char *p = text; *p; p++) {
    char c = *p;
    if (c == '`') in_quote = true;
    else if (isspace(static_cast<unsigned char>(c))) in_quote = false;
    if (strchr("ACNOQTWZ", c)) {
      const char *q = p + 1;
      int digit = -1;
      if (isdigit(static_cast<unsigned char>(*q))) digit = *q++ - '0';
      if (*q == 'N' || *q == 'L' || *q == 'R') {
        out += rewrite_letter(c, digit, rewrite_operand(node, *q));
        p = q;
        continue;
      }
    }
    if (!in_quote && strchr("&*$-:", c) && islower(static_cast<unsigned char>(p[1]))) {
      out += c;
      out += static_cast<char>(toupper(static_cast<unsigned char>(*++p)));
      continue;
    }
    if (c == ',' && p[1] == ',') {
      out += ';';
      p++;
      continue;
    }
    out += c;
  }
  return out;
}

cg_node *rewrite_tree(cg_node *node) {
  if (!node) return nullptr;
  // A node of an operator that no rewrite starts from, and without arguments to match
  // first, fails at once: its operands are tried without matching it.
  bool no_rule = node->op != OP_ASM && node->args.empty() && state_lookup(GOAL_REWRITE, static_cast<uint32_t>(node->op)) == 0;
  if (no_rule || match_tree(node, GOAL_REWRITE, regset_of_reg(REG_ALLREG)) != MATCH_OK) {
    if (is_binary(node) && node->right)
      if (cg_node *r = rewrite_tree(node->right)) {
        node->right = r;
        return node;
      }
    for (cg_node *&a : node->args)
      if (cg_node *r = rewrite_tree(a)) {
        a = r;
        return node;
      }
    if (has_left(node))
      if (cg_node *r = rewrite_tree(node->left)) {
        node->left = r;
        return node;
      }
    return nullptr;
  }
  if (!node->choice->length) return nullptr;
  const cg_rule &rule = rule_at(node->choice->rules[0]);
  if (rule.insn_template) read_record_text(expand_rewrite(rule.insn_template, node));
  const char *replacement = rule_result(&rule, 0);
  if (!*replacement) return nullptr;
  set_current_line(node);
  cg_node *fresh = parse_expr_text(node, expand_rewrite(replacement, node).c_str());
  if (!fresh) return nullptr;
  fresh->comment = node->comment;
  // One helper serves both signs of a multiplication (its result type is unsigned): the
  // call keeps the operation's own type, so that a wider conversion of it extends the sign.
  if (fresh->type && node->type && node_size(fresh) == node_size(node) && !is_floating(fresh->type) &&
      !is_floating(node->type) && type_arith(fresh->type) != type_arith(node->type) && node->op != OP_ASSIGN &&
      fresh->op != OP_ASSIGN)
    fresh->type = node->type;
  free_tree(node);
  if (rule.post_template) read_record_text(expand_rewrite(rule.post_template, fresh));
  return fresh;
}

cg_node *rewrite_to_fixpoint(cg_node *node) {
  if (!node || node->op == OP_ASM) return node;
  cg_node *tree = lower_tree_hook ? lower_tree_hook(node) : node;
  for (int round = 0; round < REWRITE_ROUND_LIMIT; round++) {
    cg_node *next = rewrite_tree(tree);
    if (!next) return tree;
    tree = lower_tree_hook ? lower_tree_hook(next) : next;
  }
  set_current_line(tree);
  message(1059, static_cast<int>(REWRITE_ROUND_LIMIT));
  return tree;
}

bool gen_statement(cg_node *node, int32_t line) {
  if (!node || node->op == OP_EMPTY) return true;
  if (match_tree(node, GOAL_STATEMENT, available_registers()) != MATCH_OK) {
    set_current_line(node);
    // A developer's aid while rules are written: the tree as the rules would spell it.
    if (getenv("QELC_TRACE_NO_RULE")) fprintf(stderr, "no rule: %s\n", tree_text(node).c_str());
    // once per line: the allocation loop may measure a function more than once
    if (ms.too_deep) message_once(701);
    else message_once(712, static_cast<int>(line));
    return false;
  }
  if (write_statement_hook) write_statement_hook(node, line);
  return true;
}
