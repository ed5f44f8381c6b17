#include "funcpass.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "alert.h"
#include "asmlines.h"

#include "asmout.h"
#include "banksel.h"
#include "blocks.h"
#include "build.h"
#include "callgraph.h"
#include "expand.h"
#include "exprtext.h"
#include "fold.h"
#include "heldcalls.h"
#include "lower.h"
#include "matcher.h"
#include "nodes.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "paging.h"
#include "regalloc.h"
#include "reg.h"
#include "settings.h"
#include "stored_tree.h"
#include "switch.h"
#include "tree_util.h"
#include "symbols.h"
#include "target.h"
#include "tracked.h"
#include "tree_util.h"
#include "types.h"
#include "wholeprog.h"
#include "writer.h"

bool compiled_stack_used = false;

namespace {

// A function's statements are trees while a pass works on them and in the stored form
// (stored_tree.h) between passes: opening a function's statements stores the one opened
// before back. Statements with a link the stored form cannot give back stay trees.
std::unordered_map<const cg_symbol *, stored_trees> stored_of;
std::unordered_map<const cg_symbol *, statement_list> trees_of;
const cg_symbol *open_function = nullptr;

cg_type *result_type(const cg_symbol *f) {
  cg_type *ft = function_type_of(f->type);
  return ft ? type_target(ft) : type_void;
}

// "return e" of a result wider than a byte: the value goes to the start of the
// function's parameter area, where the caller reads it after the call. A structure read
// through an address that a parameter gives (return *p) is copied byte by byte over the
// parameters: the address is worked out into a temporary first (held).
cg_node *return_into_param_area(cg_symbol *f, cg_node *ret, statement_list &held) {
  cg_node *value = ret->left;
  ret->left = nullptr;
  if (is_struct_node(value) && value->op == OP_DEREF && value->left &&
      std::any_of(f->fn().params.begin(), f->fn().params.end(),
                  [value](const cg_symbol *p) { return tree_uses_symbol(value->left, p); }))
    value->left = into_temporary(value->left, held);
  cg_node *area = make_ident(func_param_symbol(f));
  area->type = result_type(f);
  cg_node *assign = new_node(OP_ASSIGN);
  assign->left = area;
  assign->right = value;
  assign->type = area->type;
  assign->flags |= NF_SEQUENCED;
  assign->line = ret->line;
  assign->file = ret->file;
  assign->comment = ret->comment;
  free_node(ret);
  return assign;
}

void release(statement_list &list) {
  for (cg_node *s : list) free_tree(s);
  list.clear();
}

void store_back(const cg_symbol *f) {
  auto trees = trees_of.find(f);
  if (trees == trees_of.end()) return;
  statement_list &list = trees->second;
  for (cg_node *s : list) release_selection(s);
  stored_trees stored;
  if (!store_trees(list, stored)) return;
  const bool changed = tree_changed;  // storing changes no tree
  release(list);
  tree_changed = changed;
  trees_of.erase(trees);
  stored_of[f] = std::move(stored);
}

void close_open_function() {
  if (open_function) store_back(open_function);
  open_function = nullptr;
}

// The function's statements as trees; null when none were made.
statement_list *open_statements(const cg_symbol *f) {
  auto trees = trees_of.find(f);
  if (trees != trees_of.end()) return &trees->second;
  auto stored = stored_of.find(f);
  if (stored == stored_of.end()) return nullptr;
  close_open_function();
  statement_list &list = trees_of[f] = load_trees(stored->second);
  stored_of.erase(stored);
  open_function = f;
  return &list;
}

}  // namespace

const statement_list &function_statements(const cg_symbol *function) {
  static const statement_list none;
  const statement_list *list = open_statements(function);
  return list ? *list : none;
}

void place_parameters(cg_symbol *f) {
  f->make_fn().param_extra = 0;
  f->make_fn().param_size = assign_param_regs(f);
  // Variable arguments follow the named parameters in the area: it is as large as the
  // largest call's arguments (known from the calls lowered in an earlier round).
  if (static_cast<int64_t>(f->fn().call_size[0]) > f->fn().param_size) f->make_fn().param_size = static_cast<int32_t>(f->fn().call_size[0]);
  int64_t result_size = type_size(result_type(f));
  if (f->fn().param_size < result_size) f->make_fn().param_size = static_cast<int32_t>(result_size);
}

namespace {

// The bytes of variable arguments that the calls of a variadic function store after its
// named parameters: a call through a pointer stores them for the first function it may
// reach, whose area holds the largest such call.
cg_type *variable_copy_type(cg_symbol *f) {
  uint32_t stored = f->fn().call_size[0];
  for (const cg_symbol *m : param_group_of(f)) stored = std::max(stored, m->fn().call_size[0]);
  const uint32_t named = static_cast<uint32_t>(named_param_end(f));
  return array_of(type_uchar, std::max(stored, named + 1) - named);
}

}  // namespace

void copy_parameters_on_entry(cg_symbol *f) {
  for (cg_symbol *p : f->fn().params) {
    if (p->reg || p->rare().entry_copy) continue;
    cg_node *leaf = make_ident(p);
    cg_symbol *copy = new_temp_symbol(f, leaf, true);
    free_tree(leaf);
    p->make_rare().entry_copy = copy;
  }
  if (!(f->flags & SF_VARIADIC) || f->fn().variable_copy) return;
  // Its variable arguments too: va_start then points into the copy, and every pointer
  // that may point into the parameter area may point into the copy.
  cg_node *leaf = make_type_leaf(variable_copy_type(f));
  cg_symbol *copy = new_temp_symbol(f, leaf, true);
  free_tree(leaf);
  f->make_fn().variable_copy = copy;
  add_target_beside(func_param_symbol(f), copy);
}

namespace {

// Before the statements are made: each copy of a parameter takes its parameter's type
// again, which the pointer sizes may have changed; the copy of variable arguments holds
// as many as the largest call stores.
void retype_entry_copies(cg_symbol *f) {
  for (cg_symbol *p : f->fn().params)
    if (cg_symbol *copy = p->rare().entry_copy) copy->type = p->type;
  if (cg_symbol *copy = f->fn().variable_copy) copy->type = variable_copy_type(f);
}

// One byte of an object, at an offset.
cg_node *byte_of(cg_symbol *s, uint32_t offset) {
  cg_node *place = make_binary(OP_DEREF, make_binary(OP_ADD, make_binary(OP_ADDR, make_ident(s)), typed_const(offset, type_offset)));
  place->type = type_uchar;
  return place;
}

// The statements that set the copies of the parameters, first in the function.
void set_entry_copies(cg_symbol *f, statement_list &statements) {
  statement_list copies;
  for (cg_symbol *p : f->fn().params) {
    cg_symbol *copy = p->rare().entry_copy;
    if (!copy || p->reg) continue;
    cg_node *incoming = make_ident(copy);
    incoming->sym = p;
    incoming->ptr = symbol_ptr_info(p);
    add_statement(lower_tree(make_binary(OP_ASSIGN, make_ident(copy), incoming)), copies);
  }
  if (cg_symbol *copy = f->fn().variable_copy) {
    const uint32_t named = static_cast<uint32_t>(named_param_end(f));
    for (uint32_t k = 0; k < static_cast<uint32_t>(type_size(copy->type)); k++)
      add_statement(lower_tree(make_binary(OP_ASSIGN, byte_of(copy, k), byte_of(func_param_symbol(f), named + k))), copies);
  }
  statements.insert(statements.begin(), copies.begin(), copies.end());
}

}  // namespace

void rewrite_function(cg_symbol *f) {
  cur_function = f;
  cur_code_level = code_level_of(f);
  reset_pseudo_regs();
  int64_t result_size = type_size(result_type(f));
  close_open_function();
  stored_of.erase(f);
  statement_list &out = trees_of[f];
  release(out);
  forget_registers(f);
  open_function = f;
  // The temporaries of the trees made before go with them: the new trees make their own,
  // and old ones left among the autos would take bytes of the frame.
  f->make_fn().autos.erase(std::remove_if(f->make_fn().autos.begin(), f->make_fn().autos.end(),
                                [f](const cg_symbol *a) {
                                  return (a->flags2 & S2_REWRITE_TEMP) &&
                                         std::find(f->fn().kept_temps.begin(), f->fn().kept_temps.end(), a) == f->fn().kept_temps.end();
                                }),
                 f->make_fn().autos.end());
  statement_list lowered;
  retype_entry_copies(f);
  if (f->fn().func)
    for (const node_seq &seq : f->fn().func->sequences)
      if (cg_node *tree = read_node_seq(seq)) add_statement(lower_tree(fold_tree(tree)), lowered);
  set_entry_copies(f, lowered);
  optimise_function_statements(f, lowered, false);
  for (cg_node *s : lowered) {
    // A value wider than a byte is returned in the parameter area. The value of every
    // return is kept: the caller may read it even when this pass cannot tell.
    statement_list held;
    if (s->op == OP_RETURN && s->left && result_size > result_bytes_in_w()) s = return_into_param_area(f, s, held);
    size_t from = out.size();
    for (cg_node *h : held) add_statement(rewrite_to_fixpoint(lower_tree(h)), out);
    add_statement(rewrite_to_fixpoint(lower_tree(s)), out);
    hold_calls_that_fit_no_rule(out, from);
    for (size_t i = from; i < out.size(); i++) release_selection(out[i]);
  }
  cur_function = nullptr;
  cur_code_level = 0;
}

namespace {

// The blocks of each function between which the bank state flows, from the code passes
// that settle them (summarise_calls) to the pass that writes the code. A function whose
// blocks could not be followed or did not settle has its labels joined by the statement
// writer alone.
struct bank_flow {
  std::vector<track_block> blocks;
  bool off = false;
};
std::unordered_map<const cg_symbol *, bank_flow> bank_flows;
bool bank_flow_on = false;

// The block's state as its code leaves it by every way out: its jumps and its end.
void close_block(track_block &b, uint32_t &function_modified) {
  track_pair end{track.known, track.value};
  track_pair jumps;
  if (take_jump_exits(jumps)) {
    track_pair both = track_merge_pair(end, jumps);
    track.known = both.known;
    track.value = both.value;
  }
  block_end(b);
  track.known = end.known;
  track.value = end.value;
  function_modified |= track.modified;
}

void open_block(track_block &b, uint32_t &function_modified) {
  function_modified |= track.modified;
  block_begin(b);
  join_bank_state(b.in);
}

}  // namespace

// A one-byte first parameter arrives in W: it goes to its place before the body's code
// changes W.
bool store_wreg_parameter(cg_symbol *f) {
  const symbol_list &params = f->fn().params;
  if (params.empty() || !param_in_wreg(params[0], 0)) return true;
  cg_symbol *p = params[0];
  cg_node *store = make_binary(OP_ASSIGN, make_ident(p), make_reg_node(p, REG_WREG));
  store->type = store->left->type = store->right->type = p->type;
  bool ok = gen_statement(store, f->line);
  release_selection(store);
  free_tree(store);
  return ok;
}

bool code_pass(cg_symbol *f, code_pass_mode mode, std::vector<bitset *> *statement_regs) {
  bool saved = output_suppressed;
  const int32_t laid_out_temps = f->fn().temp_size;
  output_suppressed = mode != CODE_EMIT;
  // Only a function whose code is measured uses registers: other symbols have no set.
  if (mode == CODE_MEASURE && !f->fn().reg_use) f->make_fn().reg_use = bitset_new();
  cur_function = f;
  cur_code_level = code_level_of(f);
  reset_pseudo_regs(f->fn().temp_cuts_avoided);
  reset_expander();
  begin_template_loops(bank_flow_on);
  page_function_begin(f);
  // Callers arrive with any bank selected; what the function's code itself changes is
  // counted from here for its callers.
  lose_bank_state();
  track.modified = 0;
  // Once the entry states are settled, a function that only calls reach starts with
  // what every call agrees on.
  const func_track &entry = function_track(f);
  if (bank_flow_on && entry.entry_assumed && entry.entry_seen) join_bank_state(entry.entry);
  // An interrupt function restores the interrupted code's state, main never returns:
  // neither is called for its effect on the tracked bits.
  track_function_opaque = is_interrupt_function(f) || f->name == "_main";
  bool ok = true;
  emit_function_entry(f);
  ok &= store_wreg_parameter(f);
  const statement_list &statements = function_statements(f);
  bank_flow *flow = bank_flow_on ? &bank_flows[f] : nullptr;
  std::vector<size_t> starts;
  std::vector<std::vector<int32_t>> preds;
  if (flow && !flow->off && !statement_blocks(statements, starts, preds)) flow->off = true;
  bool by_blocks = flow && !flow->off;
  if (by_blocks) {
    if (flow->blocks.size() != starts.size()) flow->blocks.assign(starts.size(), track_block{});
    for (size_t k = 0; k < starts.size(); k++) flow->blocks[k].preds = preds[k];
    function_track(f).after_entry = {track.known, track.value & track.known};
  }
  begin_statement_joins(statements, by_blocks);
  uint32_t function_modified = 0;
  size_t next_block = 0;
  for (size_t i = 0; i < statements.size(); i++) {
    cg_node *s = statements[i];
    if (by_blocks && next_block < starts.size() && starts[next_block] == i) {
      if (next_block > 0) close_block(flow->blocks[next_block - 1], function_modified);
      open_block(flow->blocks[next_block++], function_modified);
    }
    if (mode == CODE_EMIT) {
      std::string notes = allocation_notes(f, i);
      if (!notes.empty()) out_text(notes.c_str());
    }
    ok &= gen_statement(s, s->line);
    // The registers that the function's header lists as used.
    if (mode == CODE_MEASURE && f->fn().reg_use)
      for (int k : {NODE_USED, NODE_DESTROYED})
        if (s->regs.made(k)) bitset_union(f->fn().reg_use, s->regs.made(k));
    if (statement_regs) {
      bitset *r = bitset_new();
      registers_of(s, r);
      statement_regs->push_back(r);
    }
    release_selection(s);
  }
  // A call counts FSR1 among what it may change, as an enhanced family's callee may use
  // it; the other families have no FSR1 to list.
  if (mode == CODE_MEASURE && f->fn().reg_use && chip_params.family != FAMILY_QEL14E)
    bitset_minus(f->fn().reg_use, regset_of_reg(REG_FSR1));
  if (by_blocks && next_block > 0) {
    close_block(flow->blocks[next_block - 1], function_modified);
    if (mode == CODE_EMIT && !flow_settled(f, flow->blocks))
      alert_report_text("e", "internal: the bank state that a label of %s is written for is not the one its jumps leave",
                        f->name.c_str());
  }
  track.modified |= function_modified;
  if (mode == CODE_MEASURE && f->fn().reg_use && f->fn().pragma_reg_use) bitset_union(f->fn().reg_use, f->fn().pragma_reg_use);
  emit_function_exit(f);
  if (!track_summary_end(f, mode != CODE_EMIT))
    alert_report_text("e", "internal: the bank state that %s leaves differs from the one its callers were made with",
                      f->name.c_str());
  if (mode == CODE_EMIT) {
    if (!module_symbol_kept_local(f)) out_printf("GLOBAL\t__end_of%s\n", f->name.c_str());
    out_printf("\t__end_of%s:\n", f->name.c_str());
  }
  // The frames were laid out before the code was written: written code that reaches
  // temporaries past its frame would share bytes with another function's.
  f->make_fn().temp_size = std::max<int32_t>(f->fn().temp_size, pseudo_regs_reached());
  f->make_fn().temp_joins = pseudo_reg_joins();
  if (mode == CODE_EMIT && f->fn().temp_size > laid_out_temps)
    alert_report_text("e", "internal: the temporaries of %s pass its frame as laid out", f->name.c_str());
  out_flush();
  cur_function = nullptr;
  cur_code_level = 0;
  output_suppressed = saved;
  return ok;
}

namespace {

// Every function that the statements call by name, in order of first call.
void direct_callees(const cg_node *n, std::vector<cg_symbol *> &out) {
  if (!n) return;
  if (n->op == OP_CALL && n->left && n->left->op == OP_ID && n->left->sym && is_function_type(n->left->sym->type) &&
      std::find(out.begin(), out.end(), n->left->sym) == out.end())
    out.push_back(n->left->sym);
  for (const cg_node *a : n->args) direct_callees(a, out);
  direct_callees(n->left, out);
  direct_callees(n->right, out);
}

}  // namespace

std::vector<cg_symbol *> callees_first(const std::vector<cg_symbol *> &functions,
                                       const std::function<std::vector<cg_symbol *>(cg_symbol *)> &callees) {
  std::unordered_set<cg_symbol *> live(functions.begin(), functions.end()), seen;
  std::vector<cg_symbol *> order;
  // A depth-first walk with a stack of its own: a chain of calls thousands deep is as
  // safe as a flat program.
  struct frame {
    std::vector<cg_symbol *> callees;
    size_t next;
    cg_symbol *f;
  };
  std::vector<frame> stack;
  for (cg_symbol *root : functions) {
    if (!live.count(root) || !seen.insert(root).second) continue;
    stack.push_back({callees(root), 0, root});
    while (!stack.empty()) {
      frame &top = stack.back();
      if (top.next == top.callees.size()) {
        order.push_back(top.f);
        stack.pop_back();
        continue;
      }
      cg_symbol *c = top.callees[top.next++];
      if (!live.count(c) || !seen.insert(c).second) continue;
      stack.push_back({callees(c), 0, c});  // may move `top`: not read again
    }
  }
  return order;
}

namespace {

// Functions named other than by a direct call (their address taken, named by their own
// label aside).
void note_functions_named(const cg_node *n, std::unordered_set<const cg_symbol *> &named) {
  if (!n) return;
  if (n->op == OP_ID && n->sym && is_function_type(n->sym->type)) named.insert(n->sym);
  for (const cg_node *a : n->args) note_functions_named(a, named);
  bool direct_call = n->op == OP_CALL && n->left && n->left->op == OP_ID;
  bool own_label = (n->op == OP_LABEL || n->op == OP_LABEL_E) && n->left && n->left->op == OP_ID;
  if (!direct_call && !own_label) note_functions_named(n->left, named);
  note_functions_named(n->right, named);
}

// Whether the function is entered only by calls of this build's C code, whose states
// the measuring passes see.
bool entered_only_by_calls(const cg_symbol *f, const std::unordered_set<const cg_symbol *> &named) {
  return !is_interrupt_function(f) && f->name != "_main" && !(f->flags & SF_CALLED_BY_PTR) &&
         !entered_from_other_modules(f) &&
         !(f->flags2 & (S2_PTR_TARGET | S2_EXTERNAL_REF)) && !referenced_from_asm(f->name) && !named.count(f);
}

// Block flow passes of one function before its labels are left to the statement writer.
enum { SETTLE_PASSES = 8, ENTRY_ROUNDS = 8 };

const cg_symbol *remeasured_function = nullptr;

// Measures the function's code until its blocks' in-states are what its jumps leave.
void settle_blocks(cg_symbol *f) {
  bank_flow &flow = bank_flows[f];
  remeasured_function = f;
  template_loops_failed();
  for (int pass = 0; pass < SETTLE_PASSES; pass++) {
    code_pass(f, CODE_MEASURE);
    if (template_loops_failed()) continue;
    if (flow.off) return;
    std::vector<track_pair> ins;
    for (const track_block &b : flow.blocks) ins.push_back(b.in);
    // A call reads the summary of the measured code, which its return leaves.
    func_track &t = function_track(f);
    track_pair exit = t.exit;
    uint32_t unchanged = t.unchanged;
    flow_blocks(f, flow.blocks, [] { code_pass(const_cast<cg_symbol *>(remeasured_function), CODE_MEASURE); });
    t.exit = exit;
    t.unchanged = unchanged;
    bool same = true;
    for (size_t k = 0; k < ins.size(); k++)
      same = same && ins[k].known == flow.blocks[k].in.known && ins[k].value == flow.blocks[k].in.value;
    if (same && flow_settled(f, flow.blocks)) return;
  }
  flow.off = true;
  flow.blocks.clear();
  // The heads that failed stay without state: a pass finds no more than the last one did.
  do code_pass(f, CODE_MEASURE);
  while (template_loops_failed());
}

struct entry_snapshot {
  bool seen;
  track_pair state;
  bool operator==(const entry_snapshot &o) const {
    return seen == o.seen && state.known == o.state.known && (state.value & state.known) == (o.state.value & o.state.known);
  }
};

std::vector<entry_snapshot> entry_states(const std::vector<cg_symbol *> &order) {
  std::vector<entry_snapshot> out;
  for (cg_symbol *f : order) out.push_back({function_track(f).entry_seen, function_track(f).entry});
  return out;
}

// One measuring pass over every function, callees first: each records its summary, and
// the states of its calls reach its callees' entries.
void measure_round(const std::vector<cg_symbol *> &order) {
  track_summaries_clear();
  for (cg_symbol *f : order) {
    // An interrupt function is never called: it needs no summary.
    if (!is_interrupt_function(f)) track_summary_begin(f);
    settle_blocks(f);
  }
}

}  // namespace

void summarise_calls(const std::vector<cg_symbol *> &functions) {
  std::vector<cg_symbol *> order = callees_first(functions, [](cg_symbol *f) {
    std::vector<cg_symbol *> callees;
    for (const cg_node *s : function_statements(f)) direct_callees(s, callees);
    return callees;
  });
  std::unordered_set<const cg_symbol *> named;
  for (cg_symbol *f : order)
    for (const cg_node *s : function_statements(f)) note_functions_named(s, named);
  for (cg_symbol *f : order) {
    func_track &t = function_track(f);
    t.entry_assumed = entered_only_by_calls(f, named);
    t.entry_seen = false;
    t.entry = {};
  }
  // These passes write nothing: the written code opens its psects and numbers its labels
  // as it would without them.
  uint32_t labels = node_label_mark();
  switch_label_mark switch_labels = switch_labels_mark();
  asm_output_mark output = asm_output_take_mark();
  bank_flows.clear();
  forget_template_loops();
  bank_flow_on = true;
  track_joins_stored = true;
  track_measuring = true;
  // The entry states only lose bits from the second round on: they settle when a round's
  // calls all agree with what the round's code started with.
  bool settled = false;
  for (int round = 0; round < ENTRY_ROUNDS && !settled; round++) {
    std::vector<entry_snapshot> before = entry_states(order);
    measure_round(order);
    settled = entry_states(order) == before;
  }
  if (!settled) {
    for (cg_symbol *f : order) function_track(f).entry_assumed = false;
    measure_round(order);
  }
  track_measuring = false;
  node_label_restore(labels);
  switch_labels_restore(switch_labels);
  asm_output_restore(output);
}

namespace {

std::unordered_set<const cg_symbol *> autos_given_back;

// Every symbol that a statement names, in any role (read, stored, its address taken, a
// register copy), and the variable that owns a member named.
void note_named_symbols(const cg_node *n, std::unordered_set<const cg_symbol *> &named) {
  if (!n) return;
  for (const cg_symbol *s = n->sym; s; s = s->owner) {
    if (!named.insert(s).second) break;
    if (!(s->flags & SF_MEMBER_COPY)) break;
  }
  for (const cg_node *a : n->args) note_named_symbols(a, named);
  note_named_symbols(n->left, named);
  note_named_symbols(n->right, named);
}

// The autos that the optimisation emptied, or that the function never used, and that
// nothing names now give back their frame bytes; an auto named anywhere (inline assembly
// too) keeps them.
void note_autos_given_back(const cg_symbol *f) {
  for (const cg_symbol *a : f->fn().autos) autos_given_back.erase(a);
  // a function without statements (none made) names nothing that can be told
  const bool unused_too = !(opt_word & OPTW_PLAIN) && !function_statements(f).empty();
  std::vector<const cg_symbol *> emptied;
  for (const cg_symbol *a : f->fn().autos)
    if ((unused_too || optimised_away(a)) && !referenced_from_asm(a->name)) emptied.push_back(a);
  if (emptied.empty()) return;
  std::unordered_set<const cg_symbol *> named;
  for (const cg_node *s : function_statements(f)) note_named_symbols(s, named);
  for (const cg_symbol *a : emptied)
    if (!named.count(a)) autos_given_back.insert(a);
}

}  // namespace

bool auto_keeps_frame_bytes(const cg_symbol *a) { return !autos_given_back.count(a) && !held_in_register(a); }

void pass_function(cg_symbol *f) {
  if (!(f->flags2 & S2_REENTRANT)) compiled_stack_used = true;
  statement_list *statements = open_statements(f);
  if (statements) {
    // the statements as they were made: the optimisation sees no register copies
    release_registers(f, *statements);
    optimise_function_statements(f, *statements, true);
    // what the optimisation made of a statement (a value it knows put in its place) may
    // fit no code rule: it is made of simpler ones as the rewrite makes them
    cg_symbol *was = cur_function;
    cur_function = f;
    hold_calls_that_fit_no_rule(*statements, 0);
    for (cg_node *s : *statements) release_selection(s);
    cur_function = was;
  }
  auto measure = [f](std::vector<bitset *> *statement_regs) {
    f->make_fn().temp_size = 0;
    if (f->fn().reg_use) bitset_clear(f->fn().reg_use);
    return code_pass(f, CODE_MEASURE, statement_regs);
  };
  measure(nullptr);
  if (statements) allocate_registers(f, *statements, measure);
  note_autos_given_back(f);
}
