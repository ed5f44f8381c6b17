#include "regalloc.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "asmlines.h"
#include "bitset.h"
#include "blocks.h"
#include "callgraph.h"
#include "lower.h"
#include "matcher.h"
#include "paging.h"
#include "nodes.h"
#include "reg.h"
#include "settings.h"
#include "symbols.h"
#include "target.h"
#include "types.h"
#include "webs.h"
#include "writer.h"

namespace {

// A tree made for a load or a store, and the statement (of the list the allocation was
// made on) that it goes before or after.
struct move {
  size_t anchor;
  bool after;
  cg_node *tree;
};

struct allocation {
  cg_symbol *var = nullptr;
  size_t index = 0;                // among the candidates
  int32_t reg = 0;
  cg_symbol *place = nullptr;      // the symbol the statements name instead: the register's bytes
  size_t first = SIZE_MAX;         // the number of the first statement where the variable is in its register
  std::vector<uint8_t> held;       // per statement of that list: the register is the variable's
  std::vector<move> moves;         // its loads and stores while it is being chosen
  std::vector<size_t> move_at;     // then their places in the function's statements (the
                                   // trees are stored and made again between passes)
  bool whole = false;              // in the register wherever it lives
};

std::unordered_map<const cg_symbol *, std::vector<allocation>> allocations;  // per function
std::unordered_set<const cg_symbol *> held;
std::unordered_map<const cg_symbol *, cg_symbol *> places;  // per variable, made once
bool waiting_for_layout = false, waited_for_layout = false;

// The byte of btemp where a register of the temporaries' classes begins.
int32_t first_temp_byte(int32_t reg) {
  const regset *set = regset_of_reg(reg);
  for (int32_t b = REG_BTEMP0; b <= REG_BTEMP3; b++)
    if (bitset_has(set, static_cast<uint32_t>(b))) return b - REG_BTEMP0;
  return -1;
}

// The register's bytes as an object of the variable's type in common memory: code reaches
// it without a bank selection, and the tracked state follows it like any object.
cg_symbol *place_of(cg_symbol *var, int32_t reg, cg_region *common) {
  cg_symbol *&p = places[var];
  if (!p) p = cg_new_symbol();
  p->name = "(btemp+" + std::to_string(first_temp_byte(reg)) + ")";
  p->c_name = p->name;
  p->type = var->type;
  p->cls = var->cls;
  p->storage = SK_EXTERN;
  p->flags |= SF_MADE_UP;
  p->region = common;
  p->address = 0;
  return p;
}

void rename_in(cg_node *n, const cg_symbol *from, cg_symbol *to) {
  if (!n) return;
  if (n->op == OP_ID && n->sym == from) n->sym = to;
  for (cg_node *a : n->args) rename_in(a, from, to);
  rename_in(n->left, from, to);
  rename_in(n->right, from, to);
}

// The held statements name the register (forward) or the variable again.
void rename_held(const allocation &a, const statement_list &list, bool forward) {
  for (size_t i = 0; i < a.held.size(); i++)
    if (a.held[i]) {
      if (forward) rename_in(list[i], a.var, a.place);
      else rename_in(list[i], a.place, a.var);
    }
}

void free_sets(std::vector<bitset *> &sets) {
  for (bitset *s : sets) bitset_free(s);
  sets.clear();
}

void free_moves(allocation &a) {
  for (move &m : a.moves) free_tree(m.tree);
  a.moves.clear();
}

// "to = from" as statements ready for code selection, at the anchor's line.
void add_move(allocation &a, size_t anchor, bool after, cg_symbol *to, cg_symbol *from, const cg_node *at) {
  cg_node *t = new_node(OP_ASSIGN);
  t->left = make_ident(to);
  t->right = make_ident(from);
  t->type = a.var->type;
  t->flags |= NF_SEQUENCED;
  t->line = at->line;
  t->file = at->file;
  statement_list made;
  add_statement(rewrite_to_fixpoint(lower_tree(t)), made);
  for (cg_node *s : made) {
    release_selection(s);
    a.moves.push_back({anchor, after, s});
  }
}

void make_moves(allocation &a, const web_plan &web, const statement_list &list) {
  for (size_t i : web.loads) add_move(a, i, false, a.place, a.var, list[i]);
  for (size_t i : web.stores_before) add_move(a, i, false, a.var, a.place, list[i]);
  for (size_t i : web.stores_after) add_move(a, i, true, a.var, a.place, list[i]);
}

// The list with the allocations' loads and stores in place: between two statements the
// stores of the first come before the loads of the second.
statement_list with_moves(const statement_list &list, const std::vector<allocation> &chosen) {
  std::vector<std::vector<cg_node *>> before(list.size()), after(list.size());
  for (const allocation &a : chosen)
    for (const move &m : a.moves) (m.after ? after : before)[m.anchor].push_back(m.tree);
  statement_list out;
  for (size_t i = 0; i < list.size(); i++) {
    out.insert(out.end(), before[i].begin(), before[i].end());
    out.push_back(list[i]);
    out.insert(out.end(), after[i].begin(), after[i].end());
  }
  return out;
}

// Whether the code touches an allocation's register where the variable lives in it: in
// its held statements and in the loads and stores of the others that go beside them.
bool clashes(const allocation &a, const std::vector<allocation> &chosen, const statement_list &list,
             const std::unordered_map<const cg_node *, size_t> &at, const std::vector<bitset *> &regs) {
  const regset *mine = regset_of_reg(a.reg);
  auto touched = [&](const cg_node *s) {
    auto it = at.find(s);
    return it != at.end() && it->second < regs.size() && bitset_intersects(regs[it->second], mine);
  };
  for (size_t i = 0; i < a.held.size(); i++)
    if (a.held[i] && touched(list[i])) return true;
  for (const allocation &b : chosen)
    if (&b != &a)
      for (const move &m : b.moves)
        if (a.held[m.anchor] && touched(m.tree)) return true;
  return false;
}

// The statements name the variables again, as they did before the function's last
// allocation, and its loads and stores are gone.
void undo_allocations(const cg_symbol *f, statement_list &statements) {
  auto it = allocations.find(f);
  if (it == allocations.end()) return;
  std::vector<uint8_t> moved(statements.size());
  for (allocation &a : it->second)
    for (size_t i : a.move_at)
      if (i < moved.size()) moved[i] = 1;
  statement_list kept;
  for (size_t i = 0; i < statements.size(); i++)
    if (moved[i])
      free_tree(statements[i]);
    else
      kept.push_back(statements[i]);
  statements = std::move(kept);
  for (allocation &a : it->second) {
    for (cg_node *s : statements) rename_in(s, a.place, a.var);
    held.erase(a.var);
    a.var->reg = 0;
    a.var->flags2 &= ~S2_IN_REG;
  }
  allocations.erase(it);
}

struct candidate {
  size_t index;
  cg_symbol *var;
  uint32_t uses;
  int64_t weight;
};

int64_t register_size(const cg_symbol *v) {
  int64_t size = type_size(v->type);
  return size < 4 ? size : 0;
}

// The variables in the order they are offered a register: heaviest first, as if each
// could live its whole life in one.
std::vector<candidate> weigh(const function_blocks &fb, const variable_lives &lives) {
  std::vector<candidate> out;
  for (size_t j = 0; j < fb.candidates.size(); j++) {
    cg_symbol *v = fb.candidates[j];
    uint32_t uses = 0;
    for (const std::vector<uint8_t> &u : lives.uses) uses += u[j];
    int64_t weight = uses <= 1 ? 0 : static_cast<int64_t>(uses) * register_size(v);
    if (weight >= 1) out.push_back({j, v, uses, weight});
  }
  std::stable_sort(out.begin(), out.end(), [](const candidate &a, const candidate &b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.uses > b.uses;
  });
  return out;
}

// An auto's name as the source wrote it (its assembly name is "<function>@<name>").
std::string source_name(const cg_symbol *v) {
  std::string name = symbol_c_name(v);
  size_t at = name.find('@');
  return at == std::string::npos ? name : name.substr(at + 1);
}

// What the allocation works from: the function's statements as they were, their flow,
// the variables' lives and the registers each statement's code touches in memory form.
struct allocation_context {
  const statement_list &list;
  const statement_flow &flow;
  const variable_lives &lives;
  const std::vector<bitset *> &regs;
  std::vector<bitset *> &occupied;  // per statement: registers of the variables chosen so far
  const regset *variable_regs;      // what the varregs pragma leaves to variables; null: any
};

// A web of a variable in one register.
struct register_web {
  int32_t reg;
  web_plan web;
  int64_t weight;
};

// The webs of a variable that pay, one per register of its class, best first: those that
// hold it whole, then the heaviest (in the class's order among equals).
std::vector<register_web> webs_by_preference(const allocation_context &c, const candidate &cand) {
  std::vector<register_web> out;
  // the registers the varregs pragma keeps from variables count as tried
  bitset *tried = c.variable_regs ? bitset_minus_copy(regset_of_reg(REG_ALLREG), c.variable_regs) : bitset_new();
  size_t n = c.list.size();
  // a class has at most four members
  for (int k = 0; k < 4; k++) {
    int32_t r = choose_arg_reg(cand.var, tried);
    if (!r || bitset_has(tried, static_cast<uint32_t>(r))) break;
    const regset *set = regset_of_reg(r);
    bitset_union(tried, set);
    std::vector<uint8_t> free(n, 0);
    for (size_t i = 0; i < n; i++)
      free[i] = !bitset_intersects(c.regs[i], set) && !bitset_intersects(c.occupied[i], set);
    web_plan web = plan_web(c.flow, c.lives, cand.index, free);
    int64_t weight = web_weight(web, register_size(cand.var));
    if (weight >= 1) out.push_back({r, std::move(web), weight});
  }
  bitset_free(tried);
  std::stable_sort(out.begin(), out.end(), [](const register_web &a, const register_web &b) {
    if (a.web.whole != b.web.whole) return a.web.whole;
    return a.weight > b.weight;
  });
  return out;
}

// Where the notes of an allocation go: before its first load, or the first statement that
// names the variable in its register, whichever comes first.
size_t first_in_register(const allocation &a, const statement_list &statements, const statement_list &list,
                         const variable_lives &lives) {
  std::unordered_set<const cg_node *> mine;
  for (const move &m : a.moves) mine.insert(m.tree);
  for (size_t i = 0; i < list.size(); i++)
    if (a.held[i] && lives.uses[i][a.index]) mine.insert(list[i]);
  for (size_t i = 0; i < statements.size(); i++)
    if (mine.count(statements[i])) return i;
  return SIZE_MAX;
}

// Measures the function with the allocations in place; true when no register is touched
// where its variable lives in it.
bool measure_sound(statement_list &statements, const statement_list &list, const std::vector<allocation> &chosen,
                   const std::function<bool(std::vector<bitset *> *)> &measure) {
  statements = with_moves(list, chosen);
  std::vector<bitset *> regs;
  bool sound = measure(&regs);
  std::unordered_map<const cg_node *, size_t> at;
  for (size_t i = 0; i < statements.size(); i++) at.emplace(statements[i], i);
  sound = sound && regs.size() == statements.size();
  for (const allocation &a : chosen)
    if (sound && clashes(a, chosen, list, at, regs)) sound = false;
  free_sets(regs);
  return sound;
}

}  // namespace

// The registers that the code of a statement uses or destroys (every node's sets: a
// call's clobbers are its own node's).
void registers_of(const cg_node *n, bitset *out) {
  if (!n) return;
  for (int k : {NODE_USED, NODE_DESTROYED})
    if (const bitset *s = n->regs.made(k)) bitset_union(out, s);
  for (const cg_node *a : n->args) registers_of(a, out);
  registers_of(n->left, out);
  registers_of(n->right, out);
}

bool held_in_register(const cg_symbol *a) { return held.count(a) != 0; }

bool webs_wait_for_layout() {
  bool again = waiting_for_layout && !waited_for_layout;
  waited_for_layout = waited_for_layout || waiting_for_layout;
  waiting_for_layout = false;
  return again;
}

void release_registers(const cg_symbol *f, statement_list &statements) { undo_allocations(f, statements); }

void forget_registers(const cg_symbol *f) {
  auto it = allocations.find(f);
  if (it == allocations.end()) return;
  // the statements, loads and stores among them, are gone already
  for (allocation &a : it->second) {
    held.erase(a.var);
    a.var->reg = 0;
    a.var->flags2 &= ~S2_IN_REG;
  }
  allocations.erase(it);
}

bool allocate_registers(cg_symbol *f, statement_list &statements, const std::function<bool(std::vector<bitset *> *)> &measure) {
  bool had = allocations.count(f) != 0;
  undo_allocations(f, statements);
  if (had) measure(nullptr);
  cg_region *common = temporaries_region();
  if (chip_params.family != FAMILY_QEL12 || !common || arg_block_size == 0 || (opt_word & OPTW_PLAIN) ||
      (f->flags2 & S2_REENTRANT) || is_interrupt_function(f))
    return false;
  function_blocks fb;
  if (!make_blocks(statements, fb)) return false;
  link_blocks(statements, fb);
  build_flow_graph(statements, fb);
  choose_variables(f, statements, fb);
  if (fb.candidates.empty()) return false;
  compute_block_uses(statements, fb);
  variable_lives lives = statement_lives(statements, fb);
  std::vector<candidate> order = weigh(fb, lives);
  if (order.empty()) return false;
  statement_flow flow = make_statement_flow(statements, fb);
  std::vector<bitset *> regs;
  if (!measure(&regs) || regs.size() != statements.size()) {
    free_sets(regs);
    return false;
  }
  const statement_list list = statements;
  uint32_t words = measured_words(f);
  std::vector<bitset *> occupied;
  for (size_t i = 0; i < list.size(); i++) occupied.push_back(bitset_new());
  allocation_context c{list, flow, lives, regs, occupied, f->fn().variable_regs};
  cg_symbol *saved_function = cur_function;
  int32_t saved_level = cur_code_level;
  std::vector<allocation> chosen;
  bool measured_as_chosen = true;
  // Each variable in turn takes the web that pays best, when the code made with it touches
  // no register where its variable lives in it; a web that leaves the variable a memory
  // home must also make the code shorter. Up to three registers are tried.
  for (const candidate &cand : order) {
    std::vector<register_web> webs = webs_by_preference(c, cand);
    for (size_t k = 0; k < webs.size() && k < 3; k++) {
      const register_web &w = webs[k];
      if (!w.web.whole && !cand.var->region) {
        waiting_for_layout = true;
        break;
      }
      allocation a;
      a.var = cand.var;
      a.index = cand.index;
      a.reg = w.reg;
      a.place = place_of(a.var, w.reg, common);
      a.held = w.web.held;
      a.whole = w.web.whole;
      cur_function = f;
      cur_code_level = code_level_of(f);
      make_moves(a, w.web, list);
      cur_function = saved_function;
      cur_code_level = saved_level;
      rename_held(a, list, true);
      chosen.push_back(std::move(a));
      bool keep = measure_sound(statements, list, chosen, measure) && (chosen.back().whole || measured_words(f) < words);
      measured_as_chosen = keep;
      if (keep) {
        words = measured_words(f);
        for (size_t i = 0; i < list.size(); i++)
          if (chosen.back().held[i]) bitset_union(occupied[i], regset_of_reg(w.reg));
        break;
      }
      rename_held(chosen.back(), list, false);
      free_moves(chosen.back());
      chosen.pop_back();
    }
  }
  free_sets(occupied);
  free_sets(regs);
  statements = with_moves(list, chosen);
  if (!measured_as_chosen) measure(nullptr);
  if (chosen.empty()) return false;
  std::unordered_map<const cg_node *, size_t> at;
  for (size_t i = 0; i < statements.size(); i++) at[statements[i]] = i;
  for (allocation &a : chosen) {
    a.first = first_in_register(a, statements, list, lives);
    for (const move &m : a.moves) a.move_at.push_back(at[m.tree]);
    a.moves.clear();  // the statements own them now
    if (!a.whole) continue;
    held.insert(a.var);
    a.var->reg = a.reg;
    a.var->flags2 |= S2_IN_REG;  // its debug record names the register
  }
  allocations[f] = std::move(chosen);
  return true;
}

std::string allocation_notes(const cg_symbol *f, size_t statement) {
  if (!source_comments_read) return {};
  auto it = allocations.find(f);
  if (it == allocations.end()) return {};
  std::string text;
  for (const allocation &a : it->second)
    if (a.first == statement) text += "; " + source_name(a.var) + " allocated to " + reg_name(a.reg) + "\n";
  return text;
}
