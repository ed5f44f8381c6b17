#include <functional>
#include "callgraph.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "alert.h"
#include "asmout.h"
#include "conditions.h"
#include "cstack.h"
#include "dag.h"
#include "nodes.h"
#include "paging.h"
#include "pointers.h"
#include "progmodel.h"
#include "ptrsolve.h"
#include "reader.h"
#include "settings.h"
#include "symbols.h"
#include "target.h"
#include "types.h"
#include "writer.h"

namespace {
dag_universe *universe = nullptr;
}  // namespace

func_info *new_func(cg_symbol *function) {
  if (function->fn().func) return function->fn().func;
  func_info *f = new func_info;
  f->owner = function;
  f->level_mask = function->level_mask;
  f->shared_mask = function->level_mask;
  if (!function->fn().regs_used) function->make_fn().regs_used = bitset_new();
  function->make_fn().func = f;
  callgraph_node(function);
  // An interrupt function is the root of its level's tree.
  if (is_interrupt_function(function)) set_interrupt_level(function);
  return f;
}

dag_universe *callgraph_universe() {
  if (!universe) universe = dag_new();
  return universe;
}

call_node *callgraph_node(cg_symbol *symbol) {
  if (symbol->fn().call) return symbol->fn().call;
  call_node *c = new call_node;
  c->sym = symbol;
  c->flags = is_function_type(symbol->type) ? CN_FUNCTION : CN_POINTER;
  c->node = dag_add_node(callgraph_universe(), c);
  symbol->make_fn().call = c;
  return c;
}

bool add_call(cg_symbol *caller, cg_symbol *callee, bool by_pointer) {
  if (!callee->fn().call) return false;
  if (by_pointer) {
    callee->flags |= SF_CALLED_BY_PTR;
    callee->fn().call->flags |= CN_PTR_CALLED;
  }
  callee->ref_count++;
  return dag_add_edge(callgraph_node(caller)->node, callee->fn().call->node, 1, EDGE_CALL) == 1;
}

namespace {
// Reachability along call edges, made by compute_call_closure.
dag_reach_index *call_reach = nullptr;
// The argument and result edges that rebuild_calls met, entered by compute_call_closure
// once every call edge is there to tell which of them are needed.
struct pending_edge {
  cg_symbol *callee, *inner;
  uint32_t mask;  // EDGE_ARGUMENT or EDGE_RESULT
};
std::vector<pending_edge> pending_argument_edges;
// For a function that runs while another's stored arguments wait, where the argument
// edge that would say so closed a cycle: those other functions.
std::unordered_map<const cg_symbol *, std::vector<cg_symbol *>> waiting_callees;
// The functions whose code calls a function without a body or through a pointer, as
// rebuild_calls last found them.
std::unordered_set<const cg_symbol *> outside_callers;
// Where a function first calls another directly (file and line of the statement), as
// rebuild_calls last found it: a chain of calls is reported at one of its calls.
struct call_site {
  const char *file = nullptr;
  int32_t line = 0;
};
std::map<std::pair<const cg_symbol *, const cg_symbol *>, call_site> call_sites;
const cg_node *statement_entered = nullptr;  // the statement whose calls enter_calls enters

// The nodes that from reaches along edges of mask, from itself on (the reach index knows
// the calls alone, and not the argument edges entered meanwhile). Its own stack: a long
// chain of calls is deep.
std::vector<dag_node *> reached_nodes(dag_node *from, uint32_t mask) {
  std::vector<dag_node *> todo{from}, out;
  std::unordered_set<dag_node *> seen{from};
  while (!todo.empty()) {
    dag_node *n = todo.back();
    todo.pop_back();
    out.push_back(n);
    for (uint32_t i = 0; n->edges && i < vector_count(n->edges); i++) {
      dag_edge *e = vector_at<dag_edge>(n->edges, i);
      if ((e->mask & mask) && seen.insert(e->to).second) todo.push_back(e->to);
    }
  }
  return out;
}

// The nodes that reach `to` along edges of mask, among those that `from` reaches: one
// walk forward and one back, however many of them are asked about.
std::unordered_set<dag_node *> reaching_within(dag_node *from, dag_node *to, uint32_t mask) {
  std::unordered_map<dag_node *, std::vector<dag_node *>> callers;
  for (dag_node *n : reached_nodes(from, mask))
    for (uint32_t i = 0; n->edges && i < vector_count(n->edges); i++) {
      dag_edge *e = vector_at<dag_edge>(n->edges, i);
      if (e->mask & mask) callers[e->to].push_back(n);
    }
  std::unordered_set<dag_node *> out;
  if (to != from && !callers.count(to)) return out;
  std::vector<dag_node *> todo{to};
  out.insert(to);
  while (!todo.empty()) {
    dag_node *n = todo.back();
    todo.pop_back();
    auto it = callers.find(n);
    if (it == callers.end()) continue;
    for (dag_node *c : it->second)
      if (out.insert(c).second) todo.push_back(c);
  }
  return out;
}
}  // namespace

uint32_t call_shape(cg_type *function_type) {
  const cg_type *ft = function_type ? function_type_of(function_type) : nullptr;
  if (!ft) return 0;
  uint32_t h = static_cast<uint32_t>(std::max<int64_t>(type_size(ft->target), 0)) + 1;
  for (cg_type *p : ft->params)
    h = (h * 31 + static_cast<uint32_t>(std::max<int64_t>(type_size(p), 0)) + 1) % OUTSIDE_CALL_SLOT;
  return h ? h : 1;
}

void compute_call_closure(const std::vector<cg_symbol *> &) {
  // One index answers for every function (a set of reached functions per function would
  // grow with the square of a long chain of calls).
  dag_reach_index_free(call_reach);
  call_reach = dag_reach_index_new(callgraph_universe(), EDGE_CALL);
  // An argument edge orders two frames that no chain of calls orders already; one
  // against a chain of calls would close a cycle. One against the argument edges entered
  // before it (two helpers nested in each other both ways round, in two statements) would
  // close one too, and the frame walk would drop an edge of its own choosing: the inner
  // function's frame stays above the callee's then, and what the inner function calls
  // goes below the callee one by one, so that nothing that runs while the callee's stored
  // arguments wait shares their bytes.
  // A result edge that would close a cycle is handled as an argument edge: the frames
  // below the inner function go below the callee one by one.
  std::set<std::tuple<cg_symbol *, cg_symbol *, uint32_t>> entered;
  for (auto [callee, inner, mask] : pending_argument_edges) {
    if (closure_holds(inner, callee) || closure_holds(callee, inner) || !entered.insert({callee, inner, mask}).second)
      continue;
    dag_node *from = callgraph_node(callee)->node, *to = callgraph_node(inner)->node;
    // What reaches the callee stays the same while edges from the callee are added.
    std::unordered_set<dag_node *> back_to_callee = reaching_within(to, from, ORDERING_EDGES);
    if (!back_to_callee.count(to)) {
      dag_add_edge(from, to, 1, mask);
      continue;
    }
    for (dag_node *below : reached_nodes(to, EDGE_CALL)) {
      if (below != to && !back_to_callee.count(below)) dag_add_edge(from, below, 1, EDGE_ARGUMENT);
      const call_node *c = static_cast<call_node *>(below->data);
      if (!back_to_callee.count(below) || !(c->flags & CN_FUNCTION)) continue;
      std::vector<cg_symbol *> &waiting = waiting_callees[c->sym];
      if (std::find(waiting.begin(), waiting.end(), callee) == waiting.end()) waiting.push_back(callee);
    }
  }
  pending_argument_edges.clear();
}

void order_entries_below_outside_calls(const std::vector<cg_symbol *> &entries) {
  constexpr uint32_t ordering = ORDERING_EDGES;
  for (cg_symbol *caller : function_list) {
    if (!calls_out_of_module(caller)) continue;
    dag_node *from = callgraph_node(caller)->node;
    for (cg_symbol *entry : entries) {
      if (entry == caller || !entry->fn().call) continue;
      std::vector<dag_node *> below = reached_nodes(entry->fn().call->node, ordering);
      if (std::find(below.begin(), below.end(), from) == below.end())
        dag_add_edge(from, entry->fn().call->node, 1, EDGE_REENTRY);
    }
  }
}

bool calls_out_of_module(const cg_symbol *function) { return outside_callers.count(function) != 0; }

bool closure_holds(const cg_symbol *a, const cg_symbol *b) {
  return a->fn().func && call_reach && a->fn().call && b->fn().call && dag_reach_query(call_reach, a->fn().call->node, b->fn().call->node);
}

std::vector<interrupt_level *> interrupt_levels;
uint16_t cur_shared_mask = 1;

namespace {
int32_t lowest_bit(uint32_t m) {
  int32_t n = 0;
  while (m && !(m & 1u)) m >>= 1, n++;
  return n;
}

bool several_bits(uint32_t m) { return (m & (m - 1)) != 0; }

interrupt_level *level_numbered(int32_t n) {
  for (interrupt_level *l : interrupt_levels)
    if (l->number == n) return l;
  interrupt_level *l = new interrupt_level;
  l->number = n;
  l->name = "i" + std::to_string(n);
  interrupt_levels.push_back(l);
  return l;
}

bool first_node = true;
}  // namespace

void set_interrupt_level(cg_symbol *function) {
  uint32_t m = cur_level_mask;
  if (m == 1) m = 2;
  if (is_interrupt_function(function)) m &= ~1u;
  if (several_bits(m)) message(692, function->name.c_str());
  if (m & 1u) return;
  int32_t n = lowest_bit(m);
  if (n > 2) {
    message(1179, function->name.c_str(), 2);
    return;
  }
  level_numbered(n)->roots.push_back(function);
  function->ref_count++;
}

void walk_from_root(cg_symbol *root, root_walk_fn callback, void *context, int32_t base, uint32_t mode,
                    bool call_edges) {
  if (!root || (root->flags & SF_UNDEFINED)) return;
  vector *reached = dag_reachable(callgraph_node(root)->node, mode & WALK_DEEPEST_FIRST ? 2 : 1, call_edges ? uint32_t{EDGE_CALL} : 0u);
  for (uint32_t i = 0; i < vector_count(reached); i++) {
    dag_node *d = vector_at<dag_node>(reached, i);
    call_node *c = static_cast<call_node *>(d->data);
    if (c->sym->fn().func && c->sym->fn().func->shared_mask != 1) cur_shared_mask = c->sym->fn().func->shared_mask;
    // A walk of one level meets that level's copy of a function (statements made before
    // the copies were may still name the source).
    cg_symbol *s = c->sym;
    if (s->rare().level_copies && !several_bits(cur_level_mask)) s = level_copy(s, lowest_bit(cur_level_mask));
    if (c->flags & mode & (WALK_POINTERS | WALK_FUNCTIONS)) callback(context, s, base + d->depth - 1);
    first_node = false;
  }
  vector_free(reached);
}

void walk_all_roots(root_walk_fn callback, void *context, uint32_t mode, bool call_edges) {
  cur_level_mask = 1;
  cur_shared_mask = 1;
  first_node = true;
  walk_from_root(cg_find_key("_main"), callback, context, 0, mode, call_edges);
  first_node = true;
  for (interrupt_level *l : interrupt_levels) {
    cur_level_mask = static_cast<uint16_t>(1u << l->number);
    for (cg_symbol *root : l->roots) {
      cur_shared_mask = 1;
      walk_from_root(root, callback, context, 0, mode, call_edges);
    }
  }
  cur_level_mask = 1;
}

void for_each_root(root_walk_fn callback, void *context) {
  cur_level_mask = 1;
  if (cg_symbol *main = cg_find_key("_main")) callback(context, main, 0);
  for (interrupt_level *l : interrupt_levels) {
    cur_level_mask = static_cast<uint16_t>(1u << l->number);
    for (cg_symbol *root : l->roots) callback(context, root, 0);
  }
  cur_level_mask = 1;
}

namespace {
void mark_pointer_targets(void *, cg_symbol *pointer, int32_t) {
  call_node *c = pointer->fn().call;
  if (!(c->flags & CN_PTR_CALLED)) return;
  for (uint32_t i = 0; i < vector_count(c->node->edges); i++) {
    dag_edge *e = vector_at<dag_edge>(c->node->edges, i);
    if (!(e->mask & EDGE_CALL)) continue;
    call_node *t = static_cast<call_node *>(e->to->data);
    if (t->sym->flags & (SF_MADE_UP | SF_UNDEFINED)) continue;
    t->sym->flags |= SF_CALLED_BY_PTR;
    t->flags |= CN_PTR_CALLED;
  }
}

void count_one(void *, cg_symbol *s, int32_t) {
  s->ref_count++;
  s->flags2 &= ~S2_UNUSED;
}
}  // namespace

void count_references(const std::vector<cg_symbol *> &functions) {
  for (cg_symbol *f : functions) {
    f->ref_count = 0;
    f->flags2 |= S2_UNUSED;
  }
  walk_all_roots(mark_pointer_targets, nullptr, WALK_POINTERS, true);
  walk_all_roots(count_one, nullptr, WALK_FUNCTIONS | WALK_POINTERS, true);
}

bool report_recursion() {
  cg_symbol *main = cg_find_key("_main");
  if (!main) return false;
  bool found = false;
  vector *reached = dag_reachable(callgraph_node(main)->node, 1, EDGE_CALL);
  for (uint32_t i = 0; i < vector_count(reached); i++) {
    dag_node *d = vector_at<dag_node>(reached, i);
    cg_symbol *s = static_cast<call_node *>(d->data)->sym;
    if (!(d->flags & DAG_CYCLE) || !(static_cast<call_node *>(d->data)->flags & CN_FUNCTION)) continue;
    if (is_outside_function(s)) continue;  // the functions of the chain are named
    set_position_of_symbol(s);
    message_once(1089, s->name.c_str());
    found = true;
  }
  vector_free(reached);
  return found;
}

namespace {
// A function of another module that is not global there (a -Q pair's "<name>@<module>").
bool module_own_name(const cg_symbol *f) { return !f->fn().func && f->name.view().find('@') != std::string_view::npos; }
}  // namespace

// A module's own routines are reported at the functions that call them.
bool report_interrupt_calls_out(const std::function<bool(const cg_symbol *)> &other_module) {
  bool found = false;
  for (interrupt_level *l : interrupt_levels)
    for (cg_symbol *root : l->roots) {
      vector *reached = dag_reachable(callgraph_node(root)->node, 1, EDGE_CALL);
      for (uint32_t i = 0; i < vector_count(reached); i++) {
        const call_node *c = static_cast<call_node *>(vector_at<dag_node>(reached, i)->data);
        const cg_symbol *s = c->sym;
        if (!(c->flags & CN_FUNCTION) || s->fn().func || (s->flags2 & S2_INLINE) || !other_module(s) ||
            module_own_name(s))
          continue;
        set_position_of_symbol(root);
        message(1361, symbol_c_name(s).c_str(), l->number, 0);
        found = true;
      }
      vector_free(reached);
    }
  return found;
}

namespace {
void clear_level_mask(void *, cg_symbol *s, int32_t) {
  if (s->fn().func) s->fn().func->level_mask = 0, s->fn().func->walk_shared_mask = 1;
}

void add_level_mask(void *, cg_symbol *s, int32_t) {
  if (!s->fn().func) return;
  s->fn().func->level_mask |= cur_level_mask;
  s->fn().func->walk_shared_mask |= cur_shared_mask;
}
}  // namespace

void compute_level_masks() {
  walk_all_roots(clear_level_mask, nullptr, WALK_FUNCTIONS | WALK_POINTERS, true);
  walk_all_roots(add_level_mask, nullptr, WALK_FUNCTIONS | WALK_POINTERS, true);
}

uint16_t unshared_levels(const cg_symbol *function) {
  const func_info *f = function->fn().func;
  if (!f || !several_bits(f->level_mask)) return 0;
  uint16_t lowest = static_cast<uint16_t>(f->level_mask & -f->level_mask);
  uint16_t others = static_cast<uint16_t>(f->level_mask & ~lowest);
  // The interrupt-level pragma promises that the levels it names never run the
  // function while main does (only sharing with main is promised).
  if (lowest == 1) others = static_cast<uint16_t>(others & ~(f->shared_mask | f->walk_shared_mask));
  return others;
}

int32_t code_level_of(const cg_symbol *function) {
  return function->fn().func && function->fn().func->level_mask ? lowest_bit(function->fn().func->level_mask) : 0;
}

namespace {
// Inline assembly is copied as it stands: one that names a symbol (a local, a frame, a
// function that may have copies of its own) or defines a label would name the source's
// or define it twice.
bool copyable(const cg_symbol *f) {
  for (const node_seq &seq : f->fn().func->sequences)
    for (const seq_node &n : seq)
      if (n.op == OP_ASM && extra_of(n).text.find_first_of("_?@:") != std::string::npos) return false;
  return true;
}

// The copy vector of a symbol, made with the symbol at its own level.
std::vector<cg_symbol *> *copy_vector(cg_symbol *s, int32_t level) {
  if (!s->rare().level_copies) {
    s->make_rare().level_copies = new std::vector<cg_symbol *>(3, nullptr);
    (*s->rare().level_copies)[static_cast<size_t>(level)] = s;
  }
  return s->rare().level_copies;
}

cg_symbol *copy_local(cg_symbol *local, cg_symbol *copy, int32_t source_level, int32_t level) {
  cg_symbol *c = copy_symbol(local, "i" + std::to_string(level) + local->name);
  c->owner = copy;
  c->level_mask = copy->level_mask;
  c->file = copy->file;
  c->line = copy->line;
  std::vector<cg_symbol *> *v = copy_vector(local, source_level);
  (*v)[static_cast<size_t>(level)] = c;
  c->make_rare().level_copies = v;
  return c;
}

cg_symbol *make_level_copy(cg_symbol *f, int32_t source_level, int32_t level) {
  sequence_list sequences;
  if (!sequences_with_new_labels(f->fn().func->sequences, sequences)) return nullptr;
  std::string prefix = "i" + std::to_string(level);
  cg_symbol *c = copy_symbol(f, prefix + f->name);
  if (!f->c_name.empty()) c->c_name = prefix + f->c_name;
  c->level_mask = c->last_mask = static_cast<uint16_t>(1u << level);
  c->make_fn().regs_used = bitset_new();
  c->make_fn().temp_size = 0;
  c->flags2 &= ~(S2_NOT_EMITTED | S2_UNUSED);
  for (cg_symbol *p : f->fn().params) c->make_fn().params.push_back(copy_local(p, c, source_level, level));
  // The rewrites' temporaries are made anew for the copy by its own rewrites; local
  // statics stay one object for every level, as C has it.
  for (cg_symbol *a : f->fn().autos)
    if (!(a->flags2 & S2_REWRITE_TEMP)) c->make_fn().autos.push_back(copy_local(a, c, source_level, level));
  func_info *fi = new func_info;
  fi->owner = c;
  fi->level_mask = c->level_mask;
  fi->shared_mask = 1;
  fi->sequences = std::move(sequences);
  fi->end_line = f->fn().func->end_line;
  fi->copy_of = f;
  c->make_fn().func = fi;
  if (const std::string *psect = text_psect_of(f)) set_text_psect(c, *psect);
  callgraph_node(c);
  make_frame_symbols(c);
  std::vector<cg_symbol *> *v = copy_vector(f, source_level);
  (*v)[static_cast<size_t>(level)] = c;
  c->make_rare().level_copies = v;
  return c;
}
}  // namespace

std::vector<cg_symbol *> split_interrupt_functions(const std::vector<cg_symbol *> &functions) {
  compute_level_masks();
  std::vector<cg_symbol *> made;
  for (cg_symbol *f : functions) {
    func_info *fi = f->fn().func;
    // An interrupt function is its level's root; called from elsewhere as well, it is
    // left to message 1361 rather than given a second interrupt entry.
    // A function called through a pointer is reached through its one entry in the
    // function table, which cannot tell the levels apart: left to message 1361 too.
    if (!fi || fi->copy_of || (f->flags2 & S2_REENTRANT) || is_interrupt_function(f) || (f->flags & SF_CALLED_BY_PTR))
      continue;
    uint16_t others = unshared_levels(f);
    if (!others || !copyable(f)) continue;
    int32_t source_level = lowest_bit(fi->level_mask);
    for (int32_t level = 1; level <= 2; level++) {
      if (!(others & (1u << level))) continue;
      if (f->rare().level_copies && (*f->rare().level_copies)[static_cast<size_t>(level)]) continue;  // made in an earlier rewrite
      if (cg_symbol *c = make_level_copy(f, source_level, level)) made.push_back(c);
    }
    // Until the walks run again: the levels that the function itself still serves.
    if (f->rare().level_copies) {
      for (int32_t level = 1; level <= 2; level++)
        if ((*f->rare().level_copies)[static_cast<size_t>(level)] && level != source_level)
          fi->level_mask = static_cast<uint16_t>(fi->level_mask & ~(1u << level));
      f->last_mask = fi->level_mask;
    }
  }
  return made;
}

int32_t main_max_depth = 0, interrupt_depth = 0;
std::function<bool(const cg_symbol *)> other_module_function;
std::function<bool(const cg_symbol *)> pointer_entry_function;
std::function<bool(const cg_symbol *)> named_entry_function;

namespace {
// The functions of other modules that the walks reach, with the levels in use while their
// code runs (-1 where no root of that kind reaches them): their calls are the -Q pairs.
struct outside_depth {
  int32_t main_depth = -1, int_depth = -1;
};
std::unordered_map<const cg_symbol *, outside_depth> outside_depths;

// A function that code of another module may call through a pointer runs at least two
// calls deep: main calls a function of that module, which calls through the pointer.
constexpr int32_t OUTSIDE_POINTER_CALL_DEPTH = 2;

bool entered_through_other_modules(const cg_symbol *f) { return pointer_entry_function && pointer_entry_function(f); }
bool named_by_other_modules(const cg_symbol *f) { return named_entry_function && named_entry_function(f); }

std::unordered_set<const cg_symbol *> &outside_pointer_callers() {
  static std::unordered_set<const cg_symbol *> callers;
  return callers;
}

bool is_outside(const cg_symbol *s) {
  return !s->fn().func && is_function_type(s->type) && other_module_function && other_module_function(s);
}

// The depths of calls along the walk from one root. A call through a pointer is one
// call: the step from the pointer to the function behind it (a jump through the
// function table) takes no return address, so the depth of a function is the greatest
// number of calls, not nodes, on a path to it. The walk runs root first, so every node's
// depth is final before it is handed on.
struct call_depths {
  std::unordered_map<const cg_symbol *, int32_t> depth;
  int32_t *deepest = nullptr;
  bool main_level = true;
};

int32_t depth_of(call_depths &d, const cg_symbol *s) {
  auto it = d.depth.find(s);
  int32_t n = it == d.depth.end() ? 0 : it->second;
  if (d.main_level && entered_through_other_modules(s)) n = std::max(n, OUTSIDE_POINTER_CALL_DEPTH);
  // A level's copy stands where the walk met its source.
  if (s->fn().func && s->fn().func->copy_of) {
    auto source = d.depth.find(s->fn().func->copy_of);
    if (source != d.depth.end()) n = std::max(n, source->second);
  }
  return n;
}

void note_depth(void *context, cg_symbol *s, int32_t) {
  call_depths &d = *static_cast<call_depths *>(context);
  int32_t depth = depth_of(d, s);
  bool pointer = s->fn().call && (s->fn().call->flags & CN_POINTER);
  if (s->fn().call && s->fn().call->node) {
    vector *edges = s->fn().call->node->edges;
    for (uint32_t i = 0; edges && i < vector_count(edges); i++) {
      dag_edge *e = vector_at<dag_edge>(edges, i);
      if (!(e->mask & EDGE_CALL)) continue;
      const cg_symbol *to = static_cast<call_node *>(e->to->data)->sym;
      int32_t next = depth + (pointer ? 0 : 1);
      auto it = d.depth.find(to);
      if (it == d.depth.end() || it->second < next) d.depth[to] = next;
    }
  }
  if (pointer) return;
  if (!s->fn().func && !is_outside(s)) return;
  outside_depth *outside = s->fn().func ? nullptr : &outside_depths[s];
  int32_t &field = outside ? (d.main_level ? outside->main_depth : outside->int_depth)
                           : (d.main_level ? s->fn().func->main_depth : s->fn().func->int_depth);
  if (field < depth) field = depth;
  if (*d.deepest < depth) *d.deepest = depth;
}
}  // namespace

void compute_call_depths(const std::vector<cg_symbol *> &functions) {
  for (cg_symbol *f : functions)
    if (f->fn().func) f->fn().func->main_depth = f->fn().func->int_depth = -1;
  main_max_depth = interrupt_depth = 0;
  outside_depths.clear();
  cur_level_mask = 1;
  {
    call_depths d;
    d.deepest = &main_max_depth;
    walk_from_root(cg_find_key("_main"), note_depth, &d, 0, WALK_FUNCTIONS | WALK_POINTERS, true);
  }
  for (interrupt_level *l : interrupt_levels) {
    cur_level_mask = static_cast<uint16_t>(1u << l->number);
    int32_t deepest = 0;
    for (cg_symbol *root : l->roots) {
      call_depths d;
      d.deepest = &deepest;
      d.main_level = false;
      walk_from_root(root, note_depth, &d, 0, WALK_FUNCTIONS | WALK_POINTERS, true);
    }
    l->depth = deepest + 1;
    if (interrupt_depth < l->depth) interrupt_depth = l->depth;
  }
  cur_level_mask = 1;
}

namespace {
// The return-stack levels in use while the function's own code runs.
int32_t levels_in_use(int32_t main_depth, int32_t int_depth) {
  int32_t need = 0;
  if (main_depth >= 0) need = main_depth + interrupt_depth;
  if (int_depth >= 0) need = std::max(need, main_max_depth + int_depth + 1);
  return need;
}

int32_t levels_in_use(const cg_symbol *f) { return levels_in_use(f->fn().func->main_depth, f->fn().func->int_depth); }

// A main module compiled on its own sees none of the modules' calls: the message says
// what its count takes instead.
void report_too_deep(const std::string &name) {
  const bool main_alone = linked_with_other_modules && !module_without_main;
  message(1258, name.c_str(),
          main_alone ? " (a main module compiled on its own counts each of its functions whose address is taken "
                       "as entered two calls deep; built with the modules' objects it counts their calls)"
                     : "");
}

bool check_outside_depths(int32_t limit);
bool check_stub_depths(const std::vector<cg_symbol *> &functions, int32_t limit);
}  // namespace

bool check_stack_depth(const std::vector<cg_symbol *> &functions,
                       const std::function<int32_t(const cg_symbol *)> &own_levels) {
  int32_t limit = chip_params.stack_depth;
  if (limit <= 0) return false;
  bool over = false;
  for (cg_symbol *f : functions) {
    if (!f->fn().func) continue;
    int32_t own = own_levels ? own_levels(f) : 0;
    // with own levels: the others, and the ones over without them, were checked already
    if (own_levels && (own == 0 || levels_in_use(f) > limit)) continue;
    if (levels_in_use(f) + own <= limit) continue;
    set_position_of_symbol(f);
    report_too_deep(f->name.str());
    over = true;
  }
  if (!own_levels) over = check_stub_depths(functions, limit) || over;
  if (!own_levels) over = check_outside_depths(limit) || over;
  return over;
}

namespace {
// Calls fn(callee, through a pointer) for every function that f reaches by an edge of the
// mask: the function at its end, or each function that the pointer at its end calls.
template <typename Fn>
void for_each_callee(const cg_symbol *f, uint32_t mask, Fn fn) {
  vector *edges = f->fn().call && f->fn().call->node ? f->fn().call->node->edges : nullptr;
  for (uint32_t i = 0; edges && i < vector_count(edges); i++) {
    dag_edge *e = vector_at<dag_edge>(edges, i);
    if (!(e->mask & mask)) continue;
    const call_node *c = static_cast<call_node *>(e->to->data);
    if (c->flags & CN_FUNCTION) fn(c->sym, false);
    if (!(c->flags & CN_POINTER) || !c->node) continue;
    vector *targets = c->node->edges;
    for (uint32_t k = 0; targets && k < vector_count(targets); k++) {
      dag_edge *g = vector_at<dag_edge>(targets, k);
      const call_node *t = static_cast<call_node *>(g->to->data);
      if ((g->mask & EDGE_CALL) && (t->flags & CN_FUNCTION)) fn(t->sym, true);
    }
  }
}

// A function of another module whose code runs with more levels in use than the stack
// holds: neither module's build sees the whole chain, so this one refuses it. A module's
// own routine (no name of the program) is reported at the functions that call it.
bool own_routine_over(const cg_symbol *f, const std::unordered_set<const cg_symbol *> &over,
                      std::unordered_set<const cg_symbol *> &seen) {
  bool found = false;
  for_each_callee(f, EDGE_CALL, [&](const cg_symbol *c, bool) {
    if (module_own_name(c) && seen.insert(c).second) found = found || over.count(c) || own_routine_over(c, over, seen);
  });
  return found;
}

// A function at a number reached through its entry stub runs a level deeper than a
// function called through the pointer would: the stub calls it. Reported at the deepest
// call through a pointer that reaches it.
bool check_stub_depths(const std::vector<cg_symbol *> &functions, int32_t limit) {
  // by the routine's name: its deepest caller
  std::map<std::string, std::pair<const cg_symbol *, const cg_symbol *>> over;
  for (const cg_symbol *f : functions) {
    if (!f->fn().func) continue;
    const int32_t main_depth = f->fn().func->main_depth, int_depth = f->fn().func->int_depth;
    const int32_t need = levels_in_use(main_depth < 0 ? -1 : main_depth + 2, int_depth < 0 ? -1 : int_depth + 2);
    if (need <= limit) continue;
    for_each_callee(f, EDGE_CALL, [&](const cg_symbol *c, bool pointer) {
      if (!pointer || !needs_entry_stub(const_cast<cg_symbol *>(c))) return;
      const std::string name = symbol_asm_name(c);
      auto it = over.find(name);
      if (it == over.end() || it->second.second->fn().func->main_depth < main_depth) over[name] = {c, f};
    });
  }
  for (const auto &[name, found] : over) {
    const cg_symbol *routine = found.first, *caller = found.second;
    auto site = call_sites.find({caller, routine});
    if (site != call_sites.end()) {
      cur_file = site->second.file;
      cur_line = site->second.line;
    } else {
      set_position_of_symbol(caller);
    }
    report_too_deep(name);
  }
  return !over.empty();
}

// The call of this module on the deepest chain that reaches f, a function of another
// module: f's own call here, or else the call that enters the other modules' chain to it.
// Among several, the caller deepest from main names it. False when no call of this
// module leads there.
bool position_at_call_reaching(const cg_symbol *f) {
  std::unordered_set<const cg_symbol *> toward{f};
  for (size_t known = 0; known != toward.size();) {
    known = toward.size();
    const call_site *best = nullptr;
    int32_t best_depth = -1;
    for (const auto &[pair, site] : call_sites) {
      const cg_symbol *caller = pair.first;
      if (!toward.count(pair.second) || !caller->fn().func) continue;
      int32_t depth = caller->fn().func->main_depth;
      if (!best || depth > best_depth || (depth == best_depth && site.line < best->line)) best = &site, best_depth = depth;
    }
    if (best) {
      cur_file = best->file;
      cur_line = best->line;
      return true;
    }
    // one call further up the chain, through the calls of the other modules
    for (const auto &entry : outside_depths) {
      const cg_symbol *g = entry.first;
      for_each_callee(g, EDGE_CALL, [&](const cg_symbol *c, bool) {
        if (toward.count(c)) toward.insert(g);
      });
    }
  }
  return false;
}

bool check_outside_depths(int32_t limit) {
  std::unordered_set<const cg_symbol *> over;
  auto below = [](int32_t depth) { return depth >= 0 ? depth + 1 : depth; };
  for (const auto &[f, depth] : outside_depths) {
    const bool calls = outside_pointer_callers().count(f) != 0;
    if (levels_in_use(calls ? below(depth.main_depth) : depth.main_depth, calls ? below(depth.int_depth) : depth.int_depth) > limit)
      over.insert(f);
  }
  std::vector<const cg_symbol *> reported;
  for (const auto &[f, depth] : outside_depths)
    if (!module_own_name(f)) {
      std::unordered_set<const cg_symbol *> seen;
      if (over.count(f) || own_routine_over(f, over, seen)) reported.push_back(f);
    }
  if (reported.empty()) reported.assign(over.begin(), over.end());
  std::sort(reported.begin(), reported.end(),
            [](const cg_symbol *a, const cg_symbol *b) { return a->name.view() < b->name.view(); });
  for (const cg_symbol *f : reported) {
    if (!position_at_call_reaching(f)) set_position_of_symbol(f);
    report_too_deep(f->name.str());
  }
  return !over.empty();
}

// The levels that the stack calls on the way from main to a function take while it runs,
// raised along the call edges in order of depth (callers before callees).
struct stack_levels {
  // the most levels its callers use: as the choice assumes them (a function that other
  // modules may name runs two calls deep), and as this build's calls give them
  std::unordered_map<const cg_symbol *, int32_t> base, real;
  // called through a pointer, or by code of another module: always with a stack call
  std::unordered_set<const cg_symbol *> keeps_stack;

  static void raise_in(std::unordered_map<const cg_symbol *, int32_t> &m, const cg_symbol *f, int32_t level) {
    auto it = m.find(f);
    if (it == m.end() || it->second < level) m[f] = level;
  }
  static int32_t of(const std::unordered_map<const cg_symbol *, int32_t> &m, const cg_symbol *f) {
    auto it = m.find(f);
    return it == m.end() ? 0 : it->second;
  }

  void raise(const cg_symbol *f, int32_t level, int32_t real_level) {
    raise_in(base, f, level);
    raise_in(real, f, real_level);
  }

  void pass_down(const cg_symbol *f, int32_t level, int32_t real_level) {
    for_each_callee(f, EDGE_CALL, [&](const cg_symbol *c, bool pointer) {
      raise(c, level, real_level);
      if (pointer || is_outside(f)) keeps_stack.insert(c);
    });
  }
};

// The levels that a function and what it calls need above the level it runs at, when
// every call below it that may leave the stack does: its own (table reads), and one more
// for each call that keeps the stack: through a pointer, of a function of another module
// and by one.
struct levels_below {
  const std::function<int32_t(const cg_symbol *)> &own;
  std::unordered_map<const cg_symbol *, int32_t> known;

  int32_t of(const cg_symbol *f) {
    auto it = known.find(f);
    if (it != known.end()) return it->second;
    known[f] = 0;  // a recursive call ends here
    int32_t need = own && f->fn().func ? own(f) : 0;
    if (needs_entry_stub(const_cast<cg_symbol *>(f))) need = 1;  // the stub's call
    for_each_callee(f, EDGE_CALL, [&](const cg_symbol *c, bool pointer) {
      need = std::max(need, of(c) + (pointer || is_outside(c) || is_outside(f) ? 1 : 0));
    });
    return known[f] = need;
  }
};
}  // namespace

bool has_stack_entry_for_other_modules(const cg_symbol *f) {
  const symbol_list &params = f->fn().params;
  return named_by_other_modules(f) && has_entry_trampoline(f) && (params.empty() || !param_in_wreg(params[0], 0));
}

bool choose_stackless_calls(const std::vector<cg_symbol *> &functions,
                            const std::function<int32_t(const cg_symbol *)> &own_levels) {
  compute_call_depths(functions);
  // The functions of other modules take their places among the others: their code calls
  // with the stack, and their callers reach them with it.
  auto depth = [](const cg_symbol *f) { return f->fn().func ? f->fn().func->main_depth : outside_depths[f].main_depth; };
  std::vector<cg_symbol *> order;
  for (cg_symbol *f : functions)
    if (f->fn().func && f->fn().func->main_depth >= 0) order.push_back(f);
  for (const auto &[f, d] : outside_depths)
    if (d.main_depth >= 0) order.push_back(const_cast<cg_symbol *>(f));
  std::stable_sort(order.begin(), order.end(), [&](const cg_symbol *a, const cg_symbol *b) {
    return depth(a) < depth(b) || (depth(a) == depth(b) && a->name.view() < b->name.view());
  });
  std::unordered_set<const cg_symbol *> chosen;
  stack_levels levels;
  levels_below below{own_levels, {}};
  for (cg_symbol *f : order) {
    const bool pointer_entry = entered_through_other_modules(f);
    if (!pointer_entry && !named_by_other_modules(f)) continue;
    levels.raise(f, OUTSIDE_POINTER_CALL_DEPTH - 1, pointer_entry ? OUTSIDE_POINTER_CALL_DEPTH - 1 : 0);
    // A function that only other modules' calls by name enter with the stack has an
    // entry of its own for them (has_stack_entry_for_other_modules): the calls of its module
    // may leave the stack.
    if (pointer_entry || !has_stack_entry_for_other_modules(f)) levels.keeps_stack.insert(f);
  }
  const int32_t limit = chip_params.stack_depth;
  for (cg_symbol *f : order) {
    const int32_t base = stack_levels::of(levels.base, f), real = stack_levels::of(levels.real, f);
    int32_t level = base + 1, real_level = real + 1;
    if (!f->fn().func) {
      if (depth(f) == 0) level = real_level = 0;  // a module's main, the other module's root
      outside_depths[f].main_depth = real_level;
      levels.pass_down(f, level, real_level);
      continue;
    }
    if (f->fn().func->main_depth == 0) {
      level = real_level = 0;  // main is jumped to
    } else if (base + 1 + below.of(f) > limit && !levels.keeps_stack.count(f)) {
      // entered by another module's call, it runs at least two calls deep
      level = named_by_other_modules(f) ? std::max(base, OUTSIDE_POINTER_CALL_DEPTH) : base;
      real_level = real;
      chosen.insert(f);
    }
    f->fn().func->main_depth = real_level;
    f->make_fn().save_size = chosen.count(f) ? 1 : 0;
    levels.pass_down(f, level, real_level);
  }
  bool changed = chosen.size() != nostack_functions.size();
  for (const cg_symbol *f : chosen) changed |= !nostack_functions.count(f);
  nostack_functions = chosen;
  return changed;
}

namespace {
// The variables already listed, so that a program of many functions is not searched
// once per variable.
struct var_list {
  std::vector<cg_symbol *> &vars;
  std::unordered_set<const cg_symbol *> listed;
  explicit var_list(std::vector<cg_symbol *> &v) : vars(v), listed(v.begin(), v.end()) {}
  void add_once(cg_symbol *s) {
    if (s && listed.insert(s).second) vars.push_back(s);
  }
};

bool listed_callee(const call_node *c) {
  return (c->flags & CN_FUNCTION) && !(c->sym->flags & SF_MADE_UP) && !(c->sym->flags2 & (S2_UNUSED | S2_INLINE));
}

// The callees of f that its FNCALL lines name. The main module's build counts a level of
// the return stack for each call that another module's lines name, so a module names the
// calls that take one: its calls of its own run-time routines too, and in place of a call
// without the stack, the calls of the function so called. The main module's build keeps
// the names of other modules' own routines to itself.
// Whether a call node is, or calls through a pointer (a pointer variable's node), a
// function that another module hands in.
bool leads_to_outside_function(const dag_node *n) {
  const call_node *c = static_cast<const call_node *>(n->data);
  if (is_outside_function(c->sym)) return true;
  if (c->flags & CN_FUNCTION) return false;
  for (uint32_t i = 0; n->edges && i < vector_count(n->edges); i++) {
    const dag_edge *e = vector_at<dag_edge>(n->edges, i);
    if ((e->mask & EDGE_CALL) && is_outside_function(static_cast<const call_node *>(e->to->data)->sym)) return true;
  }
  return false;
}

// Where a function of another module comes into a pointer of this module: the
// parameters of functions that other modules call (function, index), or `open` when it
// may come otherwise too (an object that another module may write, data that another
// module hands in, the result of a function without a body).
struct outside_sources {
  std::set<std::pair<const cg_symbol *, uint32_t>> params;
  std::set<const cg_symbol *> shared;  // global objects that other modules may write
  bool open = false;
};

// Whether a value of the type holds a function pointer: itself, an element or a member.
bool holds_function_pointer_type(cg_type *t) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  if (!t) return false;
  if (t->kind == TK_POINTER) return is_function_type(strip_qualifiers(t->target));
  if (!is_struct_type(t)) return false;
  for (const cg_symbol *m : t->members)
    if (holds_function_pointer_type(m->type)) return true;
  return false;
}

}  // namespace

void note_outside_pointer_call(const cg_symbol *caller) { outside_pointer_callers().insert(caller); }

bool shared_function_holder(const cg_symbol *s) {
  return s && s->cls == CL_OBJECT && s->storage == SK_EXTERN && s->depth == 0 && !is_function_type(s->type) &&
         !(s->flags & (SF_LIBRARY | SF_MADE_UP)) && holds_function_pointer_type(s->type);
}

namespace {


// The parameter of a function that other modules call whose record p is.
bool parameter_of_entry(const pointer_info *p, std::pair<const cg_symbol *, uint32_t> &at) {
  const cg_symbol *param = p->owner;
  if (!param || param->storage != SK_PARAM || !param->owner) return false;
  const cg_symbol *f = param->owner;
  if (!f->fn().func || f->storage == SK_STATIC || (f->flags & SF_LIBRARY)) return false;
  const std::vector<cg_symbol *> &params = f->fn().params;
  auto it = std::find(params.begin(), params.end(), param);
  if (it == params.end()) return false;
  at = {f, static_cast<uint32_t>(it - params.begin())};
  return true;
}

// Follows the recorded assignments back from what the pointer holds (its level 1) to
// where the function of another module is assigned. What another module may store into
// a global object is the main module's build to join: the object is a source, not an
// unknown one. `own` is the object whose contents are asked for, not its own source.
outside_sources sources_of_outside_functions(cg_symbol *via, const cg_symbol *own = nullptr) {
  outside_sources out;
  const cg_symbol *outside = outside_function_symbol();
  std::vector<pointer_info *> work{symbol_ptr_info(via)};
  std::set<pointer_info *> seen(work.begin(), work.end());
  auto visit = [&](pointer_info *r, int32_t depth) {
    for (pointer_info *q : ptr_records_reached(r, depth - 1))
      if (seen.insert(q).second) work.push_back(q);
  };
  while (!work.empty() && !out.open) {
    pointer_info *rec = work.back();
    work.pop_back();
    for (const ptr_assign &a : ptr_assignments()) {
      if (a.target_depth < 1) continue;
      std::vector<pointer_info *> held = ptr_records_reached(a.target, a.target_depth - 1);
      if (std::find(held.begin(), held.end(), rec) == held.end()) continue;
      if (a.source_depth >= 1) {
        visit(a.source, a.source_depth);
        continue;
      }
      if (a.source->owner != outside) continue;
      std::pair<const cg_symbol *, uint32_t> at;
      if (own && rec->owner == own && a.target_depth == 1) continue;
      if (a.target_depth == 1 && parameter_of_entry(rec, at)) out.params.insert(at);
      else if (a.target_depth == 1 && shared_function_holder(rec->owner)) out.shared.insert(rec->owner);
      else out.open = true;
    }
  }
  if (!own && out.params.empty() && out.shared.empty()) out.open = true;
  return out;
}

}  // namespace

bool shared_object_takes_outside(cg_symbol *g) {
  outside_sources from = sources_of_outside_functions(g, g);
  return from.open || !from.params.empty() || !from.shared.empty();
}

namespace {

// The function and index of a parameter, or of the copy a parameter takes on entry.
bool parameter_index(const cg_symbol *s, const cg_symbol *&f, uint32_t &k) {
  auto find_in = [&](const cg_symbol *fn) {
    const std::vector<cg_symbol *> &params = fn->fn().params;
    auto it = std::find_if(params.begin(), params.end(),
                           [s](const cg_symbol *p) { return p == s || p->rare().entry_copy == s; });
    if (it == params.end()) return false;
    f = fn;
    k = static_cast<uint32_t>(it - params.begin());
    return true;
  };
  if (s->storage == SK_PARAM && s->owner) return find_in(s->owner);
  return std::any_of(function_list.begin(), function_list.end(), find_in);
}

}  // namespace

bool value_only_called(std::set<pointer_info *> holders, const std::vector<pointer_info *> &entered,
                       const std::function<bool(const cg_symbol *, uint32_t)> &passed_on) {
  // The argument block of a function without a body holds what its parameters hold, and
  // the variable arguments, which no parameter names.
  auto outside_block = [](const cg_symbol *owner) {
    return owner && (owner->flags & SF_FRAME_AREA) && owner->storage == SK_PARAM && owner->owner &&
           !owner->owner->fn().func;
  };
  // Whether the value may go into the record and stay there: else the record holds it
  // only while it is handed on (a temporary, a parameter of this run's code).
  auto keeps = [&](pointer_info *target) {
    const cg_symbol *owner = target->owner;
    const cg_symbol *f = nullptr;
    uint32_t k = 0;
    if (!owner || (owner->flags & SF_MADE_UP)) return false;
    if (outside_block(owner)) {
      // a call through a pointer, or variable arguments: no parameter tells of them
      const cg_symbol *g = owner->owner;
      const cg_type *ft = function_type_of(g->type);
      return is_outside_function(g) || !is_function_type(g->type) || !ft || (ft->flags & TF_VARIADIC);
    }
    if (owner->flags & SF_FRAME_AREA) return false;
    if (!parameter_index(owner, f, k)) return true;  // an object, an auto, a result
    return !f->fn().func && !passed_on(f, k);
  };
  auto enter = [&](pointer_info *target) {
    const cg_symbol *owner = target->owner;
    const cg_symbol *f = nullptr;
    uint32_t k = 0;
    // code of another module that does not keep it: it stays there
    if (outside_block(owner)) return false;
    if (owner && !(owner->flags & (SF_MADE_UP | SF_FRAME_AREA)) && parameter_index(owner, f, k) && !f->fn().func)
      return false;
    return holders.insert(target).second;
  };
  for (pointer_info *t : entered) {
    if (keeps(t)) return false;
    enter(t);
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (const ptr_assign &a : ptr_assignments()) {
      if (a.source_depth == 0) {
        // the address of a record that holds the value: it may be read through anywhere
        if (holders.count(a.source)) return false;
        continue;
      }
      std::vector<pointer_info *> from = ptr_records_reached(a.source, a.source_depth - 1);
      if (std::none_of(from.begin(), from.end(), [&](pointer_info *r) { return holders.count(r) != 0; })) continue;
      if (a.target_depth != 1 || keeps(a.target)) return false;  // stored through a pointer, or kept
      grew = enter(a.target) || grew;
    }
  }
  return true;
}

namespace {
// The slots of this module's object, numbered in order.
uint32_t outside_route_slots = 0;

// Whether the pointer that f calls through takes its value only from a member (or an
// element) of the data that f's parameter k points to.
bool read_from_parameter_data(const cg_symbol *f, const cg_symbol *via, uint32_t &k) {
  pointer_info *source = nullptr;
  int32_t level = 0;
  if (!via || !temporary_source(via, source, level) || level != 2 || !source || !source->owner) return false;
  const cg_symbol *from = source->owner;
  const std::vector<cg_symbol *> &params = f->fn().params;
  auto at = std::find_if(params.begin(), params.end(),
                         [from](const cg_symbol *p) { return p == from || p->rare().entry_copy == from; });
  if (at == params.end()) return false;
  k = static_cast<uint32_t>(at - params.begin());
  return k < OUTSIDE_CALL_SLOT;
}

// The calls of f through pointers that may hold a function of another module: the main
// module's build learns from them (FNINDIR) which of its functions such a call may
// enter, and so finds a callback that enters itself again. A call through f's own
// parameter k says so; one through a pointer that only parameters of functions other
// modules call fill (a static handler that a function registers) names a slot, and each
// such parameter fills the slot; any other, the pointer's shape.
std::vector<std::pair<const cg_symbol *, uint32_t>> outside_call_shapes(const cg_symbol *f) {
  std::set<uint32_t> shapes;
  std::vector<std::pair<const cg_symbol *, uint32_t>> lines;
  if (!f->fn().call || !f->fn().call->node) return lines;
  vector *edges = f->fn().call->node->edges;
  for (uint32_t j = 0; edges && j < vector_count(edges); j++) {
    dag_edge *e = vector_at<dag_edge>(edges, j);
    if (!(e->mask & EDGE_CALL) || !leads_to_outside_function(e->to)) continue;
    const cg_symbol *via = static_cast<const call_node *>(e->to->data)->sym;
    // through a parameter (or the copy it takes on entry): the main module knows what
    // its calls pass there
    const std::vector<cg_symbol *> &params = f->fn().params;
    auto at = std::find_if(params.begin(), params.end(),
                           [via](const cg_symbol *p) { return p == via || p->rare().entry_copy == via; });
    if (at != params.end()) {
      shapes.insert(OUTSIDE_CALL_PARAM | static_cast<uint32_t>(at - params.begin()));
      continue;
    }
    // through a member of the data that its parameter k points to: the main module knows
    // what its calls hand in there
    if (uint32_t k = 0; read_from_parameter_data(f, via, k)) {
      shapes.insert(OUTSIDE_CALL_PARAM_DATA | k);
      continue;
    }
    outside_sources from = is_outside_function(via) ? outside_sources{{}, {}, true}
                                                    : sources_of_outside_functions(const_cast<cg_symbol *>(via));
    bool fits = !from.open && outside_route_slots < OUTSIDE_SLOT_COUNT;
    for (const auto &[fn, k] : from.params) fits = fits && k < OUTSIDE_SLOT_FUNCTION;
    if (!fits) {
      shapes.insert(is_outside_function(via) ? 0u : call_shape(function_type_of(via->type)));
      continue;
    }
    uint32_t slot = outside_route_slots++;
    lines.push_back({f, OUTSIDE_CALL_SLOT | slot});
    for (const auto &[fn, k] : from.params) lines.push_back({fn, OUTSIDE_SLOT_FILL | slot * OUTSIDE_SLOT_PARAMS | k});
    for (const cg_symbol *g : from.shared) lines.push_back({g, OUTSIDE_SLOT_FILL | slot * OUTSIDE_SLOT_PARAMS | OUTSIDE_SLOT_OBJECT});
  }
  for (uint32_t shape : shapes) lines.push_back({f, shape});
  return lines;
}

// The parameters of f that hold a function of another module and may keep it beyond
// the calls that take it: the main module's build counts what its calls pass there among
// the functions that a call through data may reach. A function without a body that is
// handed the value may keep it.
std::vector<std::pair<const cg_symbol *, uint32_t>> kept_parameters(const cg_symbol *f) {
  std::vector<std::pair<const cg_symbol *, uint32_t>> lines;
  const std::vector<cg_symbol *> &params = f->fn().params;
  for (uint32_t k = 0; k < params.size() && k < OUTSIDE_CALL_SLOT; k++) {
    if (!holds_function_pointer_type(params[k]->type)) continue;
    std::set<pointer_info *> holders{symbol_ptr_info(params[k])};
    if (cg_symbol *copy = params[k]->rare().entry_copy) holders.insert(symbol_ptr_info(copy));
    if (!value_only_called(holders, {}, [](const cg_symbol *, uint32_t) { return false; }))
      lines.push_back({f, OUTSIDE_PARAM_KEPT | k});
  }
  return lines;
}

// The functions with a name that the record holds (this module's or another's). A
// static one of this module too: the driver names it apart from the other modules'
// (<name>@<module>), as in this module's call pairs, which say what it calls.
std::vector<const cg_symbol *> named_functions_held(pointer_info *p) {
  std::vector<const cg_symbol *> out;
  for (const cg_symbol *t : p->target_list)
    if (is_function_type(t->type) && !is_outside_function(t) && !(t->flags & SF_LIBRARY) &&
        (t->storage != SK_STATIC || t->fn().func))
      out.push_back(t);
  return out;
}

// What this module stores into the global objects that hold function pointers, for the
// main module's build, which joins every module's stores into one to learn what a call
// through it may enter: a slot of its own names the object, each function stored there
// by name, and each parameter whose value goes there. What this module stores through a
// pointer to data of unknown place may be in any of them (the shared area's label names
// those). An object that takes what cannot be told (another object's functions, data
// handed in) is open: any function of its shape.
std::vector<std::pair<std::string, uint32_t>> shared_object_stores() {
  std::vector<std::pair<std::string, uint32_t>> lines;
  auto slot_lines = [&](const std::string &tie, const outside_sources &from, const std::vector<const cg_symbol *> &stored) {
    if (from.params.empty() && stored.empty()) return;
    uint32_t slot = outside_route_slots++;
    lines.push_back({tie, OUTSIDE_SLOT_FILL | slot * OUTSIDE_SLOT_PARAMS | OUTSIDE_SLOT_OBJECT});
    for (const auto &[fn, k] : from.params)
      lines.push_back({symbol_c_name(fn), OUTSIDE_SLOT_FILL | slot * OUTSIDE_SLOT_PARAMS | k});
    for (const cg_symbol *fn : stored)
      lines.push_back({symbol_c_name(fn), OUTSIDE_SLOT_FILL | slot * OUTSIDE_SLOT_PARAMS | OUTSIDE_SLOT_FUNCTION});
  };
  for (cg_symbol *g : declared_objects) {
    if (!shared_function_holder(g) || module_symbol_kept_local(g)) continue;
    outside_sources from = sources_of_outside_functions(g, g);
    bool open = from.open || !from.shared.empty() || outside_route_slots >= OUTSIDE_SLOT_COUNT;
    for (const auto &[fn, k] : from.params) open = open || k >= OUTSIDE_SLOT_FUNCTION;
    if (open) {
      cg_type *ft = function_type_of(g->type);
      lines.push_back({symbol_c_name(g), OUTSIDE_OBJECT_OPEN | (ft ? call_shape(ft) : 0u)});
      continue;
    }
    slot_lines(symbol_c_name(g), from, named_functions_held(symbol_ptr_info(g)));
  }
  cg_symbol *ram = memory_space_symbol(false);
  outside_sources from = sources_of_outside_functions(ram, ram);
  bool open = from.open || !from.shared.empty() || outside_route_slots >= OUTSIDE_SLOT_COUNT;
  for (const auto &[fn, k] : from.params) open = open || k >= OUTSIDE_SLOT_FUNCTION;
  if (open) lines.push_back({SHARED_AREA_LABEL, OUTSIDE_OBJECT_OPEN});
  else slot_lines(SHARED_AREA_LABEL, from, named_functions_held(symbol_ptr_info(ram)));
  return lines;
}

// A module compiled on its own (main's too): its object's call lines are all that the
// link and the main module's build learn of its calls.
bool compiled_apart() { return module_without_main || linked_with_other_modules; }

// A module's read of a constant table calls the table routine: a level of the return
// stack, which the main module's build and the link count from the module's lines (the
// main module's too where it is compiled on its own).
bool table_routine_listed(const cg_symbol *f) { return compiled_apart() && measured_table_reads(f); }

// The functions of this module that a call through the pointer may reach: the call takes
// a level of the return stack (the jump through the function table takes none), as a
// call by name would. Those of other modules are the FNINDIR lines' part.
void add_pointer_targets(const call_node *pointer, std::vector<std::string> &out,
                         std::unordered_set<const cg_symbol *> &seen) {
  vector *targets = pointer->node ? pointer->node->edges : nullptr;
  for (uint32_t k = 0; targets && k < vector_count(targets); k++) {
    dag_edge *g = vector_at<dag_edge>(targets, k);
    const call_node *t = static_cast<call_node *>(g->to->data);
    if (!(g->mask & EDGE_CALL) || !listed_callee(t) || !t->sym->fn().func) continue;
    if (seen.insert(t->sym).second) out.push_back(symbol_c_name(t->sym));
  }
}

// The calls of f that take a level of the return stack, by the functions they enter. In
// a module compiled on its own a call without the stack takes none: the callee runs at
// f's level, and its calls are named as f's.
void add_stack_callees(const cg_symbol *f, std::vector<std::string> &out, std::unordered_set<const cg_symbol *> &seen,
                       bool &table_routine) {
  table_routine = table_routine || table_routine_listed(f);
  if (!f->fn().call || !f->fn().call->node) return;
  vector *edges = f->fn().call->node->edges;
  for (uint32_t j = 0; edges && j < vector_count(edges); j++) {
    dag_edge *e = vector_at<dag_edge>(edges, j);
    const call_node *callee = static_cast<call_node *>(e->to->data);
    if (!(e->mask & EDGE_CALL)) continue;
    if (compiled_apart() && (callee->flags & CN_POINTER)) add_pointer_targets(callee, out, seen);
    if (!listed_callee(callee) || module_own_name(callee->sym)) continue;
    if (!seen.insert(callee->sym).second) continue;
    if (compiled_apart() && called_without_stack(callee->sym)) add_stack_callees(callee->sym, out, seen, table_routine);
    else out.push_back(symbol_c_name(callee->sym));
  }
}

std::vector<std::string> stack_callees(const cg_symbol *f) {
  std::vector<std::string> out;
  std::unordered_set<const cg_symbol *> seen;
  bool table_routine = false;
  if (!module_own_name(f)) add_stack_callees(f, out, seen, table_routine);
  if (table_routine) out.push_back("stringtab");
  return out;
}
}  // namespace

bool emit_fncalls(cg_symbol *root, std::vector<cg_symbol *> &vars) {
  if (!root) return false;
  bool any = false;
  var_list list(vars);
  vector *reached = dag_reachable(callgraph_node(root)->node, 1, EDGE_CALL);
  for (uint32_t i = 0; i < vector_count(reached); i++) {
    call_node *c = static_cast<call_node *>(vector_at<dag_node>(reached, i)->data);
    cg_symbol *f = c->sym;
    if (f->flags2 & S2_UNUSED) continue;
    any = true;
    if (!(c->flags & CN_FUNCTION)) continue;
    for (const std::string &callee : stack_callees(f))
      out_printf("\tFNCALL\t%s,%s\n", symbol_c_name(f).c_str(), callee.c_str());
    // The main module compiled on its own names only its calls through pointers that
    // may reach other modules' functions: the link counts their level.
    if (linked_with_other_modules && !module_without_main)
      for (const auto &[who, n] : outside_call_shapes(f))
        if (outside_line_calls(n)) out_printf("\tFNINDIR\t%s,%u\n", symbol_c_name(who).c_str(), n);
    if (module_without_main && !module_own_name(f)) {
      for (const auto &[who, n] : outside_call_shapes(f))
        out_printf("\tFNINDIR\t%s,%u\n", symbol_c_name(who).c_str(), n);
      if (f->storage != SK_STATIC && !(f->flags & SF_LIBRARY))
        for (const auto &[who, n] : kept_parameters(f))
          out_printf("\tFNINDIR\t%s,%u\n", symbol_c_name(who).c_str(), n);
    }
    if (f->flags2 & S2_REENTRANT) continue;
    for (cg_symbol *a : f->fn().autos) list.add_once(a);
    for (cg_symbol *p : f->fn().params) list.add_once(p);
    list.add_once(f->fn().param_area);
    list.add_once(f->fn().auto_area);
    for (const auto &piece : f->fn().temp_pieces) list.add_once(piece.second);
  }
  vector_free(reached);
  return any;
}

void emit_call_graph(std::vector<cg_symbol *> &vars) {
  cur_level_mask = 1;
  cg_symbol *main = cg_find_key("_main");
  // A module without main names main's calls of its functions; main is the main module's root.
  if (emit_fncalls(main, vars) && !module_without_main) out_printf("\tFNROOT\t%s\n", symbol_c_name(main).c_str());
  if (module_without_main)
    for (const auto &[who, n] : shared_object_stores()) out_printf("\tFNINDIR\t%s,%u\n", who.c_str(), n);
  for (interrupt_level *l : interrupt_levels) {
    cur_level_mask = static_cast<uint16_t>(1u << l->number);
    bool level_used = false;
    for (cg_symbol *root : l->roots) {
      if (!emit_fncalls(root, vars)) continue;
      out_printf("\tFNCALL\tintlevel%d,%s\n", l->number, symbol_c_name(root).c_str());
      level_used = true;
    }
    if (level_used) out_printf("\tglobal\tintlevel%d\n\tFNROOT\tintlevel%d\n", l->number, l->number);
  }
  cur_level_mask = 1;
}

namespace {

cg_symbol *direct_callee(const cg_node *n) {
  if (n && n->op == OP_CALL && n->left && n->left->op == OP_ID && n->left->sym && is_function_type(n->left->sym->type))
    return n->left->sym;
  return nullptr;
}

// The call whose value (converted or not) the first of a call's argument stores takes:
// the stores run in their order, and that call returns, with every call its own
// arguments make, before the store writes into the callee's parameter block. Null when
// the first store's value is anything else.
const cg_node *call_stored_first(const cg_node *block) {
  if (!block || block->op != OP_CALLARGS || block->args.empty()) return nullptr;
  const cg_node *store = block->args[0];
  if (!store || store->op != OP_ASSIGN || !store->right) return nullptr;
  const cg_node *value = store->right;
  while (value->op == OP_CONV && value->left) value = value->left;
  return value->op == OP_CALL ? value : nullptr;
}

// Calls made while the arguments of a call to `callee` are computed run after some of
// its arguments are stored: an argument edge puts the callee's parameter block above
// their frames. Those of the value stored first run before any is stored: only the
// result that the store reads gets an edge (a result edge), from the callee to the
// function called or to each one that the pointer called through may reach.
void note_argument_edges(cg_symbol *callee, const cg_node *n, bool top) {
  if (!n) return;
  if (!top)
    if (cg_symbol *inner = direct_callee(n))
      if (inner != callee) pending_argument_edges.push_back({callee, inner, EDGE_ARGUMENT});
  const cg_node *first = top ? call_stored_first(n) : nullptr;
  if (first) {
    std::vector<cg_symbol *> inner;
    if (cg_symbol *f = direct_callee(first)) inner.push_back(f);
    else if (first->left && first->left->op == OP_DEREF && first->left->left)
      inner = called_through(first->left->left, first->left->type);
    for (cg_symbol *f : inner)
      if (f != callee && callgraph_node(f)) pending_argument_edges.push_back({callee, f, EDGE_RESULT});
  }
  note_argument_edges(callee, n->left, false);
  note_argument_edges(callee, n->right, false);
  for (size_t k = first ? 1 : 0; k < n->args.size(); k++) note_argument_edges(callee, n->args[k], false);
}

// The functions that one pointer may call take their arguments in one block: the
// call stores them once, wherever the pointer leads. Groups only merge (target sets only
// grow), each function's group is found through its representative.
std::unordered_map<const cg_symbol *, cg_symbol *> group_parent;

cg_symbol *group_root(cg_symbol *f) {
  auto it = group_parent.find(f);
  if (it == group_parent.end() || it->second == f) return f;
  cg_symbol *r = group_root(it->second);
  group_parent[f] = r;
  return r;
}

void join_group(cg_symbol *a, cg_symbol *b) {
  cg_symbol *ra = group_root(a), *rb = group_root(b);
  group_parent.emplace(ra, ra);
  group_parent.emplace(rb, rb);
  if (ra == rb) return;
  // The earlier symbol leads, so the grouping does not hang on the order of the calls.
  if (rb->serial < ra->serial) std::swap(ra, rb);
  group_parent[rb] = ra;
}

}  // namespace

void join_outside_group(cg_symbol *f) {
  cg_symbol *outside = outside_function_symbol();
  callgraph_node(outside);
  join_group(outside, f);
}

bool in_outside_group(cg_symbol *f) {
  cg_symbol *outside = outside_function_if_made();
  return outside && group_parent.count(f) && group_parent.count(outside) && group_root(f) == group_root(outside);
}

namespace {
// A call through a pointer: caller -> pointer -> every function the pointer may reach.
// A pointer that is not a variable (none after lowering, which reads such a value into a
// temporary first) gives the edges from the caller straight to the functions.
void enter_pointer_call(cg_symbol *caller, const cg_node *n) {
  if (!n || n->op != OP_CALL || !n->left || n->left->op != OP_DEREF || !n->left->left) return;
  const cg_node *value = n->left->left;
  std::vector<cg_symbol *> targets = called_through(value, n->left->type);
  if (targets.empty()) return;
  cg_symbol *via = caller;
  if (value->op == OP_ID && value->sym && !is_function_type(value->sym->type)) {
    via = value->sym;
    callgraph_node(via)->flags |= CN_PTR_CALLED;
    dag_add_edge(callgraph_node(caller)->node, via->fn().call->node, 1, EDGE_CALL);
  }
  for (cg_symbol *f : targets) {
    callgraph_node(f);
    add_call(via, f, true);
    if (statement_entered && statement_entered->file)
      call_sites.emplace(std::make_pair(caller, f), call_site{statement_entered->file, statement_entered->line});
    note_argument_edges(f, n->right, true);
    join_group(targets.front(), f);
  }
}

void enter_calls(cg_symbol *caller, const cg_node *n) {
  if (!n) return;
  if (cg_symbol *callee = direct_callee(n)) {
    callgraph_node(callee);
    add_call(caller, callee);
    note_argument_edges(callee, n->right, true);
    if (statement_entered && statement_entered->file)
      call_sites.emplace(std::make_pair(caller, callee), call_site{statement_entered->file, statement_entered->line});
    if (!callee->fn().func && !(callee->flags2 & S2_INLINE)) outside_callers.insert(caller);
  } else {
    enter_pointer_call(caller, n);
    // what a pointer leads to may lie in another module, which may call back
    if (n->op == OP_CALL && n->left && n->left->op == OP_DEREF) outside_callers.insert(caller);
  }
  enter_calls(caller, n->left);
  enter_calls(caller, n->right);
  for (const cg_node *a : n->args) enter_calls(caller, a);
}

}  // namespace

void rebuild_calls(cg_symbol *function, const std::vector<cg_node *> &statements) {
  callgraph_node(function);
  outside_callers.erase(function);
  for (auto it = call_sites.lower_bound({function, nullptr}); it != call_sites.end() && it->first.first == function;)
    it = call_sites.erase(it);
  for (const cg_node *s : statements) {
    statement_entered = s;
    enter_calls(function, s);
  }
  statement_entered = nullptr;
}

std::vector<cg_symbol *> callees_of(const cg_symbol *function, uint32_t edges) {
  std::vector<cg_symbol *> out;
  for_each_callee(function, edges, [&](cg_symbol *f, bool) {
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  });
  return out;
}

const std::vector<cg_symbol *> &callees_waiting_on(const cg_symbol *function) {
  static const std::vector<cg_symbol *> none;
  auto it = waiting_callees.find(function);
  return it == waiting_callees.end() ? none : it->second;
}

std::vector<cg_symbol *> param_group_of(cg_symbol *function) {
  std::vector<cg_symbol *> out;
  if (!group_parent.count(function)) return out;
  cg_symbol *root = group_root(function);
  for (auto &entry : group_parent)
    if (group_root(entry.second) == root) out.push_back(const_cast<cg_symbol *>(entry.first));
  std::sort(out.begin(), out.end(), [](const cg_symbol *a, const cg_symbol *b) { return a->serial < b->serial; });
  return out;
}

cg_symbol *param_block_home(cg_symbol *function) {
  std::vector<cg_symbol *> group = param_group_of(function);
  if (group.empty()) return function;
  for (cg_symbol *m : group)
    if (m->fn().func) return m;
  return group.front();
}

namespace {
// Whether a call of the function passes bytes through its parameter block: arguments, or
// a result wider than W.
bool passes_bytes_in_block(const cg_symbol *function) {
  const cg_type *ft = function_type_of(function->type);
  if (!ft || !ft->params.empty() || (ft->flags & TF_VARIADIC) || function->fn().call_size[0]) return true;
  return type_size(ft->target) > result_bytes_in_w();
}
}  // namespace

bool needs_entry_stub(cg_symbol *function) {
  return (function->flags & SF_ABS_PSEUDO) && is_function_type(function->type) && passes_bytes_in_block(function) &&
         param_block_home(function) != function;
}

std::vector<cg_symbol *> param_group_members_reached(cg_symbol *function) {
  std::vector<cg_symbol *> reached;
  if (function->flags2 & S2_REENTRANT) return reached;
  // Calls only, directly or through pointers: an argument edge (h(g(1))) orders two
  // frames but is no call of one function by the other.
  for (cg_symbol *m : param_group_of(function))
    if (m != function && !(m->flags2 & S2_REENTRANT) && closure_holds(function, m)) reached.push_back(m);
  return reached;
}
