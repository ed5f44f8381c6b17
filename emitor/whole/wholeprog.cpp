#include "wholeprog.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <vector>

#include "alert.h"
#include "asmlines.h"
#include "asmout.h"
#include "callgraph.h"
#include "conditions.h"
#include "cstack.h"
#include "dag.h"
#include "declare.h"
#include "expand.h"
#include "funcpass.h"
#include "lower.h"
#include "mainscan.h"
#include "paging.h"
#include "banksel.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "matcher.h"
#include "globals.h"
#include "hash.h"
#include "linautos.h"
#include "vector.h"
#include "program.h"
#include "progmodel.h"
#include "regions.h"
#include "romtables.h"
#include "regalloc.h"
#include "reports.h"
#include "sdbfile.h"
#include "settings.h"
#include "switch.h"
#include "symbols.h"
#include "target.h"
#include "types.h"
#include "writer.h"


namespace {

bool same_file_earlier(const cg_symbol *a, const cg_symbol *b) {
  int c = strcasecmp(a->file ? a->file : "", b->file ? b->file : "");
  if (c != 0) return c < 0;
  return a->line < b->line;
}

// The debug-symbol records of the program's objects, by source file and line.
void write_sdb_objects() {
  std::vector<cg_symbol *> list;
  for (int l = 0; l < SL_COUNT; l++)
    for (cg_symbol *s : storage.lists[l]) list.push_back(s);
  std::stable_sort(list.begin(), list.end(), same_file_earlier);
  for (cg_symbol *s : list)
    if (!((s->storage == SK_PARAM || s->storage == SK_AUTO || s->storage == SK_STATIC) && s->depth > 1))
      write_sdb_variable(s);
}

template <typename Row, typename Visit> void each_row(hash_table *list, Visit visit) {
  if (!list) return;
  vector *rows = hash_values(list);
  for (uint32_t i = 0; i < vector_count(rows); i++) visit(*static_cast<Row *>(vector_get(rows, i)));
  vector_free(rows);
}

// A name of a -Q pair: a function, typed as one returning nothing when no record of the
// program says more, so that the call graph can hold it.
cg_symbol *declared_function(const std::string &name) {
  cg_symbol *s = cg_lookup_symbol(name);
  if (!s->fn().func && !is_function_type(s->type)) {
    cg_type *t = new_type(TK_FUNCTION);
    t->target = type_void;
    s->type = t;
  }
  callgraph_node(s);
  return s;
}

bool called_through_other_modules(const cg_symbol *f);
bool entry_taken_elsewhere(const cg_symbol *f);

// What the modules' lines say of the parameters of their functions: which functions
// have lines at all (code that says nothing, assembly, may keep what it is handed), and
// which parameters keep what they are handed (into data, a slot, a result).
struct outside_parameters {
  std::set<const cg_symbol *> told;
  std::set<std::pair<const cg_symbol *, uint32_t>> kept;
  std::unordered_map<const cg_symbol *, bool> in_data;  // per function, once worked out

  bool stays_in_calls(const cg_symbol *f, uint32_t k) const { return told.count(f) && !kept.count({f, k}); }

  // Whether the function may lie in data that another module reads a pointer from: its
  // address goes there from this module, or to a module that keeps it, or another
  // module names it.
  bool may_lie_in_data(cg_symbol *f) {
    auto it = in_data.find(f);
    if (it != in_data.end()) return it->second;
    bool lies = (f->flags & SF_LIBRARY) || entry_taken_elsewhere(f);
    std::vector<pointer_info *> entered;
    pointer_info *own = symbol_ptr_info(f);
    for (const ptr_assign &a : ptr_assignments()) {
      if (lies) break;
      if (a.source != own || a.source_depth != 0) continue;
      if (a.target_depth != 1) lies = true;
      else entered.push_back(a.target);
    }
    auto stays = [this](const cg_symbol *g, uint32_t k) { return stays_in_calls(g, k); };
    lies = lies || !value_only_called({}, entered, stays);
    in_data[f] = lies;
    return lies;
  }
};
outside_parameters outside_params;

std::vector<cg_symbol *> outside_callees(cg_symbol *caller, uint32_t n) {
  std::vector<cg_symbol *> out;
  const std::vector<cg_symbol *> &params = caller->fn().params;
  if (n & OUTSIDE_CALL_PARAM) {
    uint32_t k = n & ~OUTSIDE_CALL_PARAM;
    if (k >= params.size()) return out;
    for (cg_symbol *t : symbol_ptr_info(params[k])->target_list)
      if (t->fn().func && is_function_type(t->type)) out.push_back(t);
    return out;
  }
  // A call through data that another module reads may find there only a function whose
  // address went into data: not one that is only handed to calls that call it.
  for (cg_symbol *f : function_list)
    if (called_through_other_modules(f) && (n == 0 || call_shape(f->type) == n) && outside_params.may_lie_in_data(f))
      out.push_back(f);
  return out;
}

// A call pair's callee that names a call through a pointer of another module: the
// number after the shared area's label and "#", and the module's number after "@".
bool outside_call_number(const std::string &callee, uint32_t &n, std::string &module) {
  const std::string head = std::string(SHARED_AREA_LABEL) + "#";
  if (callee.rfind(head, 0) != 0) return false;
  char *end = nullptr;
  n = static_cast<uint32_t>(strtoul(callee.c_str() + head.size(), &end, 10));
  module = end && *end == '@' ? std::string(end + 1) : std::string();
  return true;
}

bool fills_slot(uint32_t n) { return !(n & OUTSIDE_CALL_PARAM) && (n & OUTSIDE_SLOT_FILL); }
bool calls_slot(uint32_t n) { return !(n & (OUTSIDE_CALL_PARAM | OUTSIDE_SLOT_FILL)) && (n & OUTSIDE_CALL_SLOT); }

bool object_open(uint32_t n) { return (n & OUTSIDE_OBJECT_OPEN) == OUTSIDE_OBJECT_OPEN; }

// An object's name in a module's line; the shared area's label, which names data of
// unknown place, is every module's own.
std::string object_name(const std::string &name) {
  return name.rfind(std::string(SHARED_AREA_LABEL) + "@", 0) == 0 ? SHARED_AREA_LABEL : name;
}

// What this module's calls pass to a parameter of another module's function: the
// parameter's own targets stand for any data of either module (its size is that of a
// pointer between modules), not for what is passed.
std::vector<cg_symbol *> passed_targets(cg_symbol *param) {
  pointer_info *rec = symbol_ptr_info(param);
  std::vector<cg_symbol *> out;
  auto add = [&](cg_symbol *t) {
    if (t && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  };
  for (const ptr_assign &a : ptr_assignments()) {
    if (a.target != rec || a.target_depth != 1) continue;
    cg_symbol *from = a.source->owner;
    if (a.source_depth == 0) {
      bool space = from && (is_memory_space_symbol(from, false) || is_memory_space_symbol(from, true) ||
                            from == ram_bank_symbol(BANK_UNKNOWN));
      if (!space) add(from);
      continue;
    }
    for (pointer_info *p : ptr_records_reached(a.source, a.source_depth - 1))
      for (cg_symbol *t : p->target_list) add(t);
  }
  return out;
}

// Functions gathered once each, in the order met.
struct function_set {
  std::vector<cg_symbol *> list;
  std::unordered_set<const cg_symbol *> seen;
  void add(cg_symbol *f) {
    if (seen.insert(f).second) list.push_back(f);
  }
  // the functions with a body that the object may point to
  void add_bodies(cg_symbol *holder) {
    for (cg_symbol *t : symbol_ptr_info(holder)->target_list)
      if (t->fn().func && is_function_type(t->type)) add(t);
  }
};

// What the modules say of the global objects that hold function pointers, and what this
// module stores there itself: the functions that a call through such an object may enter.
struct shared_objects {
  // a module's slot (its module, its slot): the functions that go there, and the objects
  // whose contents go there too
  std::map<std::pair<std::string, uint32_t>, std::vector<cg_symbol *>> slots;
  std::map<std::pair<std::string, uint32_t>, std::vector<std::string>> ties;
  std::map<std::string, uint32_t> open;  // an object that may hold any function of a shape

  // The functions of other modules that a module says it stores into data (its own
  // static ones too): a call through data may find them there, whatever data it reads.
  std::vector<cg_symbol *> stored_by_modules() {
    function_set out;
    for (const auto &[slot, functions] : slots)
      for (cg_symbol *f : functions)
        if (!f->fn().func) out.add(f);
    return out.list;
  }

  // Every slot tied to the object, or to data of unknown place (the shared area's label).
  std::vector<cg_symbol *> contents(const std::string &name) {
    function_set out;
    if (cg_symbol *g = cg_find_key(name); g && shared_function_holder(g)) out.add_bodies(g);
    out.add_bodies(memory_space_symbol(false));
    for (const auto &[slot, names] : ties)
      if (std::find_if(names.begin(), names.end(), [&](const std::string &t) { return t == name || t == SHARED_AREA_LABEL; }) !=
          names.end())
        for (cg_symbol *f : slots[slot]) out.add(f);
    return out.list;
  }

  // What a module's function may call through a member of the data that its parameter
  // k points to: what this module's calls hand in there holds, or what the modules store
  // there by name or into data of unknown place.
  std::vector<cg_symbol *> handed_in(cg_symbol *caller, uint32_t k) {
    function_set out;
    uint32_t shape = 0;
    bool open = is_open(SHARED_AREA_LABEL, shape);
    const std::vector<cg_symbol *> &params = caller->fn().params;
    if (k < params.size())
      for (cg_symbol *t : passed_targets(params[k])) {
        // data that another module handed this one: it may be any module's, static too
        open = open || is_memory_space_symbol(t, false) || is_memory_space_symbol(t, true);
        out.add_bodies(t);
        for (cg_symbol *f : contents(t->name.str())) out.add(f);
        open = open || is_open(t->name.str(), shape);
      }
    for (cg_symbol *f : contents(SHARED_AREA_LABEL)) out.add(f);
    out.add_bodies(memory_space_symbol(true));
    if (open)
      for (cg_symbol *f : outside_callees(caller, 0)) out.add(f);
    return out.list;
  }

  // Whether the object may hold a function that no line tells (its shape then, 0 any).
  bool is_open(const std::string &name, uint32_t &shape) {
    cg_symbol *g = cg_find_key(name);
    if (g && shared_function_holder(g) && shared_object_takes_outside(g)) {
      cg_type *ft = function_type_of(g->type);
      shape = ft ? call_shape(ft) : 0;
      return true;
    }
    auto it = open.find(name);
    if (it == open.end()) return false;
    shape = it->second;
    return true;
  }
};

// The calls that other modules of the program make (-Q pairs, read from their objects):
// no tree holds them, so they join the call graph whenever it is entered again.
void add_declared_calls() {
  // What this module's calls pass where a module's slot is filled, and the functions
  // that the module stores there by name.
  shared_objects shared;
  outside_params = outside_parameters();
  each_row<extra_call_row>(extra_call_list, [&](const extra_call_row &r) {
    uint32_t n;
    std::string module;
    if (r.caller.empty()) return;
    if (const cg_symbol *f = cg_find_key(r.caller)) outside_params.told.insert(f);
    if (!outside_call_number(r.callee, n, module)) return;
    if ((n & OUTSIDE_OBJECT_OPEN) == OUTSIDE_PARAM_KEPT) {
      outside_params.kept.insert({declared_function(r.caller), n & ~OUTSIDE_PARAM_KEPT});
      return;
    }
    if (object_open(n)) {
      shared.open[object_name(r.caller)] = n & ~OUTSIDE_OBJECT_OPEN;
      return;
    }
    if (!fills_slot(n)) return;
    uint32_t k = n & (OUTSIDE_SLOT_PARAMS - 1), slot = (n & ~OUTSIDE_SLOT_FILL) / OUTSIDE_SLOT_PARAMS;
    std::vector<cg_symbol *> &into = shared.slots[{module, slot}];
    if (k == OUTSIDE_SLOT_OBJECT) shared.ties[{module, slot}].push_back(object_name(r.caller));
    else if (k == OUTSIDE_SLOT_FUNCTION) into.push_back(declared_function(r.caller));
    else {
      outside_params.kept.insert({declared_function(r.caller), k});
      for (cg_symbol *f : outside_callees(declared_function(r.caller), OUTSIDE_CALL_PARAM | k)) into.push_back(f);
    }
  });
  each_row<extra_call_row>(extra_call_list, [&](const extra_call_row &r) {
    if (r.caller.empty() || r.callee.empty()) return;
    // A call of another module through a pointer that may hold a function of this one
    // (the shared area's label, then what the call says of its pointer): through its
    // function's parameter, it calls what this module's calls pass there; through a slot
    // that parameters of that module's functions fill, what this module's calls pass
    // there, and what the global objects tied to the slot hold; else any function of its
    // shape whose address another module may hold.
    uint32_t n;
    std::string module;
    if (outside_call_number(r.callee, n, module)) {
      if (fills_slot(n) || object_open(n) || (n & OUTSIDE_OBJECT_OPEN) == OUTSIDE_PARAM_KEPT) return;
      cg_symbol *caller = declared_function(r.caller);
      note_outside_pointer_call(caller);
      if ((n & OUTSIDE_OBJECT_OPEN) == OUTSIDE_CALL_PARAM_DATA) {
        for (cg_symbol *f : shared.handed_in(caller, n & ~OUTSIDE_CALL_PARAM_DATA)) add_call(caller, f, true);
        return;
      }
      if (calls_slot(n)) {
        std::pair<std::string, uint32_t> key{module, n & ~OUTSIDE_CALL_SLOT};
        for (cg_symbol *f : shared.slots[key]) add_call(caller, f, true);
        for (const std::string &g : shared.ties[key]) {
          for (cg_symbol *f : shared.contents(g)) add_call(caller, f, true);
          uint32_t shape = 0;
          if (shared.is_open(g, shape))
            for (cg_symbol *f : outside_callees(caller, shape)) add_call(caller, f, true);
        }
        return;
      }
      for (cg_symbol *f : outside_callees(caller, n)) add_call(caller, f, true);
      for (cg_symbol *f : shared.stored_by_modules()) add_call(caller, f, true);
      return;
    }
    add_call(declared_function(r.caller), declared_function(r.callee));
  });
  // This module's own calls through a pointer that may hold another module's function
  // (a table that a module fills) may enter what the modules store into data: their
  // calls, which may come back here, join the chain.
  if (!module_without_main)
    if (cg_symbol *outside = outside_function_if_made())
      for (cg_symbol *f : shared.stored_by_modules()) add_call(outside, f, true);
}

// The sizes of the argument block and frame that callers in other modules need (-N):
// the function's own call sizes are raised to them, as the callsizes pragma does.
void raise_declared_call_sizes() {
  each_row<call_size_row>(call_size_list, [](const call_size_row &r) {
    cg_symbol *f = cg_find_key(r.name);
    if (!f || !(f->fn().func || is_function_type(f->type))) return;
    f->make_fn().call_size[0] = std::max(f->fn().call_size[0], r.first);
    f->make_fn().call_size[1] = std::max(f->fn().call_size[1], r.second);
  });
}

// (In a module without main, or in a main module compiled on its own, whose functions
// the other modules may name as well.)
bool callable_from_outside(const cg_symbol *f) {
  if (!module_without_main && (!linked_with_other_modules || f->name == "_main")) return false;
  return f->storage != SK_STATIC && !(f->flags & SF_LIBRARY);
}

// Whether another module takes the function's address (its object names the function's
// entry in the function table: -Bfp_<name>).
bool entry_taken_elsewhere(const cg_symbol *f) {
  return extern_name_list && hash_lookup(extern_name_list, ("fp_" + f->name.str()).c_str());
}

// A function that code of another module may call through a pointer, with its
// arguments in the shared area: one whose address is taken here or in another module,
// and in a module without main every function that other modules can name, whose
// address a module compiled apart may take. An interrupt level's copy of a function has
// a frame of its own: the area belongs to main-level code.
bool escapes(const cg_symbol *f) {
  if (!f->fn().func || f->fn().func->copy_of || is_interrupt_function(f) || !other_modules_share_program()) return false;
  return (f->flags2 & S2_PTR_TARGET) || callable_from_outside(f) || entry_taken_elsewhere(f);
}

// A function that code of another module may call through a pointer: its own (or one of
// another module) whose address is taken here or there.
bool called_through_other_modules(const cg_symbol *f) {
  if (!other_modules_share_program() || is_outside_function(f) || is_interrupt_function(f)) return false;
  if (f->fn().func && f->fn().func->copy_of) return false;
  return (f->flags2 & S2_PTR_TARGET) || entry_taken_elsewhere(f);
}

// A function that assembly calls (an assembler line of the program, or an object or
// library among the inputs: -B) runs while main is active: unless a -Q pair names its
// caller, it is entered as main's callee, so that it gets its code and a frame apart
// from main's.
// In a module without main, main lies in another module, and every function of the
// module that other modules can name is one it may call.
void add_calls_from_assembly() {
  cg_symbol *main = cg_find_key("_main");
  if (module_without_main) main = declared_function("_main");
  if (!main || !(main->fn().func || module_without_main)) return;
  std::set<std::string> declared_callees;
  each_row<extra_call_row>(extra_call_list, [&](const extra_call_row &r) { declared_callees.insert(r.callee); });
  // A function of another module that a third calls through a pointer runs while main
  // is active, as deep as such a call goes: the walks from main reach it.
  each_row<extern_name_row>(extern_name_list, [&](const extern_name_row &r) {
    if (r.name.rfind("fp_", 0) != 0) return;
    cg_symbol *f = cg_find_key(r.name.substr(3));
    if (f && !f->fn().func && is_function_type(f->type)) add_call(main, f, false);
  });
  for (cg_symbol *f : function_list) {
    if (f == main || !f->fn().func || is_interrupt_function(f)) continue;
    bool from_assembly = referenced_from_asm(f->name) || hash_lookup(extern_name_list, f->name.c_str());
    if (callable_from_outside(f) || escapes(f) || (from_assembly && !declared_callees.count(f->name)))
      add_call(main, f, false);
  }
}

// The functions of a module without main that code outside it may enter: those other
// modules can name, those assembly names, and those whose address a pointer may carry out.
std::vector<cg_symbol *> outside_entries() {
  std::vector<cg_symbol *> out;
  for (cg_symbol *f : function_list)
    if (f->fn().func && !is_interrupt_function(f) &&
        (callable_from_outside(f) || (f->flags2 & S2_PTR_TARGET) || referenced_from_asm(f->name)))
      out.push_back(f);
  return out;
}

// A function without a body that is C code of another module: in a module without main
// or a main module compiled on its own, any such function (assembly is not told apart);
// in the main module, one that the call pairs of the other modules' objects (-Q) name.
bool in_other_c_module(const cg_symbol *f) {
  if (module_without_main || linked_with_other_modules || is_outside_function(f)) return true;
  bool named = false;
  each_row<extra_call_row>(extra_call_list, [&](const extra_call_row &r) {
    named = named || r.caller == f->name.view() || r.callee == f->name.view();
  });
  return named;
}

// A one-byte first parameter travels in W only where every caller is C code of this run,
// whose calls load W last, and the callee is code of this run that stores W on entry. A
// function without a body, one that assembly or another module may call, a variadic,
// reentrant, inline or interrupt function take all their parameters in memory.
void mark_parameters_in_memory() {
  for (cg_symbol *f : declared_objects) {
    if (f->cls != CL_OBJECT || !is_function_type(f->type)) continue;
    if (!f->fn().func || (f->flags2 & (S2_REENTRANT | S2_INLINE)) ||
        (f->flags & SF_VARIADIC) || is_interrupt_function(f) || referenced_from_asm(f->name) || callable_from_outside(f) ||
        hash_lookup(extern_name_list, f->name.c_str()))
      f->flags2 |= S2_PARAMS_IN_MEMORY;
  }
}

// A call through a pointer loads W with the function's entry: the functions that a
// pointer reaches take their parameters in memory too. True when that changed where a
// parameter travels, so that the calls are lowered again.
bool mark_pointer_targets_in_memory() {
  bool changed = false;
  for (cg_symbol *f : function_list) {
    if ((f->flags2 & S2_PARAMS_IN_MEMORY) || !(f->flags2 & S2_PTR_TARGET)) continue;
    changed |= !f->fn().params.empty() && param_in_wreg(f->fn().params[0], 0);
    f->flags2 |= S2_PARAMS_IN_MEMORY;
  }
  return changed;
}

// The call graph entered anew from the statements and the declared calls.
void enter_calls() {
  dag_clear_edges(callgraph_universe());
  for (cg_symbol *f : function_list) rebuild_calls(f, function_statements(f));
  add_declared_calls();
  add_calls_from_assembly();
  std::vector<cg_symbol *> escaping;
  for (cg_symbol *f : function_list)
    if (escapes(f)) {
      join_outside_group(f);
      escaping.push_back(f);
    }
  compute_call_closure(function_list);
  if (module_without_main) order_entries_below_outside_calls(outside_entries());
  else if (!escaping.empty()) order_entries_below_outside_calls(escaping);
}

// The call graph from the statements; the functions that a root reaches, with message
// 520 for the others (which get no code) and 1089 for recursion.
std::vector<cg_symbol *> live_functions(bool report_uncalled, bool report_cycles = true) {
  enter_calls();
  if (report_cycles) report_recursion();
  count_references(function_list);
  std::vector<cg_symbol *> live;
  for (cg_symbol *f : function_list) {
    if (!f->fn().func) continue;
    if (f->ref_count == 0) {
      if (report_uncalled && !(f->flags & SF_LIBRARY)) {
        set_position_of_symbol(f);
        message(520, symbol_c_name(f).c_str());
      }
      f->flags2 |= S2_NOT_EMITTED;
      continue;
    }
    live.push_back(f);
  }
  return live;
}

bool has_body(const cg_symbol *f) { return f && f->fn().func; }

// Once the trees are final, the statements as read are made into trees no more.
void release_read_statements() {
  for (cg_symbol *f : function_list)
    if (f->fn().func) f->fn().func->sequences = sequence_list();
}

bool takes_variable_arguments() {
  const cg_symbol *s = find_at_depth("___va_start", 0);
  return s && (s->flags2 & S2_INLINE);
}

// Pointer sizes settle in a few rounds; each round only adds targets.
constexpr uint32_t POINTER_ROUND_LIMIT = 8;

// A function that runs at main level and at an interrupt level (or at two interrupt
// levels) cannot keep one frame for both: an interrupt may come while main's call of it
// holds its parameters and autos. Each further level gets a copy of its own, and the
// code of that level calls the copy. The calls are known once the statements are made,
// so the copies follow a rewrite, and the functions of the interrupt levels are rewritten
// to call them. A round of rewrites may make further copies (a helper that only the new
// statements call); the number of copies is bounded by functions times levels.
void make_level_copies() {
  for (;;) {
    enter_calls();
    std::vector<cg_symbol *> copies = split_interrupt_functions(function_list);
    if (copies.empty()) return;
    function_list.insert(function_list.end(), copies.begin(), copies.end());
    for (cg_symbol *f : copies) place_parameters(f);
    for (cg_symbol *f : function_list)
      if (code_level_of(f) > 0) rewrite_function(f);
  }
}

// The library modules are pulled for every helper that lowering may call, and most of
// them end up called by nothing: making their trees again in every round took most of a
// small program's compile. A library function is made into trees once a tree made before
// (or a global's initial value) names it, or when anything outside the trees may enter
// it; from then on it is made in every round, so no function keeps trees of an earlier one.
std::unordered_set<const cg_symbol *> library_functions_made;

// (Other modules enter only functions of the program's own files, which are always made;
// where their call pairs are named, every function is.)
bool entered_other_than_by_trees(const cg_symbol *f) {
  return !(f->flags & SF_LIBRARY) || library_functions_made.count(f) || f->name == "_main" || is_interrupt_function(f) ||
         (f->flags & SF_CALLED_BY_PTR) || (f->flags2 & (S2_PTR_TARGET | S2_INLINE | S2_EXTERNAL_REF)) ||
         (f->fn().func && f->fn().func->copy_of) || referenced_from_asm(f->name.str()) ||
         (extern_name_list && hash_lookup(extern_name_list, f->name.c_str())) || entry_taken_elsewhere(f) ||
         (extra_call_list && hash_count(extra_call_list));
}

// Every function the tree names: called, its address taken, or named by its label.
void note_functions_referenced(const cg_node *n, std::unordered_set<const cg_symbol *> &named) {
  for (; n; n = n->right) {
    if (n->op == OP_ID && n->sym && is_function_type(n->sym->type)) named.insert(n->sym);
    if (n->callee) named.insert(n->callee);
    for (const cg_node *a : n->args) note_functions_referenced(a, named);
    note_functions_referenced(n->left, named);
  }
}

std::unordered_set<const cg_symbol *> functions_named_by_initial_values() {
  std::unordered_set<const cg_symbol *> named;
  for (const cg_symbol *s : declared_objects) {
    note_functions_referenced(s->rare().const_value, named);
    if (const std::vector<cg_node *> *values = initializer_of(s))
      for (const cg_node *v : *values) note_functions_referenced(v, named);
  }
  return named;
}

void rewrite_all_functions() {
  for (cg_symbol *f : function_list) place_parameters(f);
  std::unordered_set<const cg_symbol *> named = functions_named_by_initial_values();
  std::unordered_set<const cg_symbol *> made;
  // A pass in the list's order, then again for the functions that a later one named.
  for (bool more = true; more;) {
    more = false;
    for (cg_symbol *f : function_list) {
      if (made.count(f) || !(entered_other_than_by_trees(f) || named.count(f))) continue;
      rewrite_function(f);
      made.insert(f);
      if (f->flags & SF_LIBRARY) library_functions_made.insert(f);
      for (const cg_node *s : function_statements(f)) note_functions_referenced(s, named);
      more = true;
    }
  }
  // The printf run only asks which functions are called.
  if (!printf_scan_mode) make_level_copies();
}

}  // namespace

bool entered_from_other_modules(const cg_symbol *f) {
  return callable_from_outside(f) || entry_taken_elsewhere(f) ||
         (extern_name_list && hash_lookup(extern_name_list, f->name.c_str()));
}

namespace {
// A pointer to a function (not a pointer to such pointers).
bool points_to_function(cg_type *t) {
  t = strip_qualifiers(t);
  return t && t->kind == TK_POINTER && is_function_type(strip_qualifiers(t->target));
}

// Whether a value of the type holds a pointer to a function (or, with functions false,
// to data): itself, an element or a member.
bool holds_pointer(cg_type *t, bool functions) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  if (!t) return false;
  if (t->kind == TK_POINTER) return points_to_function(t) == functions;
  if (!is_struct_type(t)) return false;
  for (const cg_symbol *m : t->members)
    if (holds_pointer(m->type, functions)) return true;
  return false;
}
bool holds_function_pointer(cg_type *t) { return holds_pointer(t, true); }
bool holds_data_pointer(cg_type *t) { return holds_pointer(t, false); }

// The data pointers that the record of s reaches after depth - 1 steps may hold any
// address that another module hands over, in program memory or in any bank of RAM: in
// every module they have the width and the form of such a pointer.
void reach_outside_data(cg_symbol *s, int32_t depth) {
  for (cg_symbol *t : {memory_space_symbol(true), memory_space_symbol(false), ram_bank_symbol(BANK_UNKNOWN)})
    record_ptr_assign(symbol_ptr_info(s), depth, symbol_ptr_info(t), 0);
}

// A pointer to data in RAM that holds function pointers (a structure with a callback
// member, a table of them): what it reaches may hold any function. Its size stays that
// of a pointer that reaches nothing known, as the caller's module gives it.
bool hands_in_function_pointers(cg_type *pointer) {
  cg_type *target = type_target(pointer);
  return target && !(type_qualifiers(target) & Q_CONST) && holds_function_pointer(target);
}

// What a pointer that another module hands in may reach: any function (of another
// module too), or anywhere in the memory space of its target type.
cg_symbol *outside_target(cg_type *pointer) {
  if (points_to_function(pointer)) return outside_function_symbol();
  return memory_space_symbol(type_qualifiers(type_target(pointer)) & Q_CONST);
}

// The pointer s (a parameter or an object) takes what another module may hand in. In
// RAM that is any bank, also one that no number names: the pointer is as wide as a
// pointer to any bank.
void reach_outside(cg_symbol *s, cg_type *pointer) {
  cg_symbol *target = outside_target(pointer);
  record_ptr_assign(symbol_ptr_info(s), 1, symbol_ptr_info(target), 0);
  if (target == outside_function_symbol()) return;
  // a pointer to const data may hold the address of an object in RAM as well
  record_ptr_assign(symbol_ptr_info(s), 1, symbol_ptr_info(memory_space_symbol(false)), 0);
  record_ptr_assign(symbol_ptr_info(s), 1, symbol_ptr_info(ram_bank_symbol(BANK_UNKNOWN)), 0);
  // the pointers held in what it reaches are another module's as well
  if (holds_data_pointer(type_target(pointer))) reach_outside_data(s, 2);
}

// A pointer into RAM that a function returns to another module is as wide as one to any
// bank, as the other module's build takes the result of a function it has no body of. A
// pointer to const data is one that reaches program memory and every bank of RAM on
// both sides, whatever the function returns here.
void widen_outside_result(cg_symbol *f) {
  cg_type *ft = function_type_of(f->type);
  cg_type *result = ft ? strip_qualifiers(ft->target) : nullptr;
  if (!result || result->kind != TK_POINTER || points_to_function(result)) return;
  if (outside_target(result) == memory_space_symbol(false))
    record_ptr_assign(symbol_ptr_info(f), 1, symbol_ptr_info(ram_bank_symbol(BANK_UNKNOWN)), 0);
  else
    reach_outside(f, result);
}

void give_outside_parameters(cg_symbol *f, bool data_pointers) {
  for (cg_symbol *p : f->fn().params) {
    cg_type *t = strip_qualifiers(p->type);
    while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
    if ((p->flags & SF_SPACE_TARGET) || !t || t->kind != TK_POINTER) continue;
    if (!data_pointers && !points_to_function(t) && !hands_in_function_pointers(t)) continue;
    reach_outside(p, t);
    p->flags |= SF_SPACE_TARGET;
  }
}
}  // namespace

// A function named by -B is called from another module: its pointer parameters may
// receive any address of the memory space their targets lie in, which no tree of this
// program shows. They take that space's symbol as a target, once.
void give_outside_pointer_parameters_space() {
  each_row<extern_name_row>(extern_name_list, [](const extern_name_row &r) {
    cg_symbol *f = cg_find_key(r.name);
    if (f && f->fn().func) give_outside_parameters(f, true), widen_outside_result(f);
  });
  // Another module may call any function that it can name, with a function of its own
  // or data of its own. A pointer parameter of a call between modules reaches all of
  // the memory space on both sides (the caller's targets are not the callee's).
  for (cg_symbol *f : function_list)
    if (callable_from_outside(f)) give_outside_parameters(f, true), widen_outside_result(f);
  if (!other_modules_share_program()) return;
  for (cg_symbol *f : declared_objects)
    if (is_function_type(f->type) && !f->fn().func && !(f->flags & SF_LIBRARY)) give_outside_parameters(f, true);
}

void give_outside_function_pointers(const std::vector<cg_symbol *> &objects) {
  // A module that defines objects the main module names, and calls nothing of it, leaves
  // the main module's build no other sign that the program has other modules: a pointer
  // object that no C source of this build defines is still another module's.
  const bool shared = other_modules_share_program();
  // What a data pointer from another module reaches (a structure or a table that it
  // hands in) may hold any function as well, and any data address.
  if (shared)
    for (bool read_only : {false, true}) {
      record_ptr_assign(symbol_ptr_info(memory_space_symbol(read_only)), 1, symbol_ptr_info(outside_function_symbol()), 0);
      reach_outside_data(memory_space_symbol(read_only), 1);
    }
  for (cg_symbol *s : objects) {
    if (!shared && !(s->flags & SF_UNDEFINED)) continue;
    cg_type *t = strip_qualifiers(s->type);
    // A data pointer that another module sets or reads: what it reaches is anywhere in
    // RAM (and program memory, for a pointer to const data), and its size is then that
    // of such a pointer in every module.
    bool reaches = t && t->kind == TK_POINTER && !points_to_function(t) && type_target(t);
    bool holds_data = !reaches && holds_data_pointer(s->type);
    if (s->cls != CL_OBJECT || is_function_type(s->type) || s->storage == SK_STATIC || s->depth > 0 ||
        (s->flags & SF_MADE_UP) || !(holds_function_pointer(s->type) || reaches || holds_data))
      continue;
    // a module compiled on its own (main's too, which no object tells who names what)
    // shares its globals with the others; the main module built with them, those that
    // another module defines or names
    if (!module_without_main && !linked_with_other_modules && !(s->flags & SF_UNDEFINED) &&
        !hash_lookup(extern_name_list, s->name.c_str()))
      continue;
    if (reaches) {
      reach_outside(s, t);
      s->flags2 |= S2_SHARED_POINTER;
      continue;
    }
    // the elements or members of a table or a structure that modules share
    if (holds_data) reach_outside_data(s, 1);
    // (one that no C source defines, another module's, though no object says so: a call
    // through what it holds has a target all the same)
    if ((shared || (s->flags & SF_UNDEFINED)) && holds_function_pointer(s->type))
      record_ptr_assign(symbol_ptr_info(s), 1, symbol_ptr_info(outside_function_symbol()), 0);
  }
}

// A call through a pointer that holds a function of another module returns what such a
// function may return: a function pointer from there may hold any function.
void give_outside_results() {
  if (cg_symbol *outside = outside_function_if_made())
    record_ptr_assign(symbol_ptr_info(outside), 1, symbol_ptr_info(outside), 0);
}

void assume_bodiless_pointer_results(const std::vector<cg_symbol *> &objects) {
  for (cg_symbol *s : objects) {
    if (s->fn().func || !is_function_type(s->type)) continue;
    cg_type *ft = function_type_of(s->type);
    cg_type *result = ft ? ft->target : nullptr;
    if (!result || !is_pointer_type(result)) continue;
    record_ptr_assign(symbol_ptr_info(s), 1, symbol_ptr_info(outside_target(result)), 0);
    widen_outside_result(s);
  }
}

namespace {
// The psects of the tables and strings laid apart, as the page groups count them.
tables_apart_words words_of_tables_apart() {
  tables_apart_words apart;
  uint32_t jump = chip_params.family == FAMILY_QEL14 ? 1 : 0;
  for (const cg_symbol *s : storage.lists[SL_CONST]) {
    if ((s->flags & SF_UNDEFINED) || !table_lies_apart(s)) continue;
    uint32_t words = static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 0));
    if (table_spans_pages(s)) apart.over_pages += words;
    else apart.in_pages.push_back(words + jump);
  }
  for (const string_group &g : strings_apart()) {
    if (g.spans) apart.over_pages += g.words;
    else apart.in_pages.push_back(g.words + jump);
  }
  // The enhanced family's table psect shares no page with the code (rom_table_words), but
  // takes one's room all the same, with tables apart or without.
  if (chip_params.family == FAMILY_QEL14E) {
    uint32_t words = storage.string_bytes - words_of_strings_apart();
    for (const cg_symbol *s : storage.lists[SL_CONST])
      if (!(s->flags & (SF_UNDEFINED | SF_ABSOLUTE)) && !table_lies_apart(s))
        words += static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 0));
    if (words) apart.in_pages.push_back(words);
  }
  return apart;
}

// Whether the program reads a constant object that another module defines.
bool names_other_modules_tables() {
  for (const cg_symbol *s : storage.lists[SL_CONST])
    if (s->flags & SF_UNDEFINED) return true;
  return false;
}

// QEL12 reads a pointer that crosses modules through the reading module's own table
// routine, by its low address within the tables' one block: an absolute table lies in a
// page of its own, where that routine cannot reach. A table whose address a pointer may
// hand to another module is refused (message 1673), at its definition.
void refuse_absolute_tables_across_modules() {
  if (chip_params.family != FAMILY_QEL12) return;
  for (const cg_symbol *t : targets_beside(memory_space_symbol(true))) {
    if (!is_absolute_table(t)) continue;
    set_position_of_symbol(t);
    message(1673, t->name.c_str());
  }
}
}  // namespace

void alloc_globals(const std::function<bool(uint32_t)> &iteration) {
  for (uint32_t n = 1;; n++) {
    if (n == ALLOC_ITERATION_LIMIT) {
      fputs("Looping around allocGlobals()\n", stderr);
      exit_program(1);
    }
    if (!iteration(n)) return;
  }
}

namespace {

// The functions measured again for their page groups: the frames stay as they were laid
// out, so a function's temporaries keep at least the bytes that the layout gave them.
void remeasure_for_pages(const std::vector<cg_symbol *> &live) {
  std::vector<int32_t> temps;
  for (const cg_symbol *f : live) temps.push_back(f->fn().temp_size);
  output_suppressed = true;
  for (cg_symbol *f : live) pass_function(f);
  output_suppressed = false;
  for (size_t k = 0; k < live.size(); k++) {
    if (live[k]->fn().temp_size > temps[k])
      alert_report_text("e", "internal: the temporaries of %s pass its frame as laid out", live[k]->name.c_str());
    live[k]->make_fn().temp_size = std::max(live[k]->fn().temp_size, temps[k]);
  }
}

}  // namespace

void whole_program() {
  // The printf run needs only the calls: it stops once it knows which functions are
  // called, and how, before anything is placed or written.
  if (printf_scan_mode && !has_body(cg_find_key("_main"))) return;
  module_without_main = !has_body(cg_find_key("_main"));
  reset_paging();
  install_statement_writer();
  install_switch_writer();
  reserve_temporaries();
  // Constant tables and strings that fit one page of program memory are reached by
  // one-byte pointers.
  // A pointer passed as a variable argument is read back at the size of its type, so
  // a program that takes variable arguments keeps its string pointers at two bytes.
  string_pointers_one_byte = chip_params.family == FAMILY_QEL14 && string_pointers_are_bytes() && !takes_variable_arguments();
  // The tables of a program (or of a module) that do not fit one page together lie in
  // several, read like absolute tables: settled before the pointers' classes.
  choose_tables_apart(program_page_words(), page_group_room());
  // A call that a rewrite makes is lowered like one the program wrote.
  lower_tree_hook = lower_tree;
  raise_declared_call_sizes();
  mark_parameters_in_memory();
  // What the pointer analysis assumes where the program's trees show nothing:
  // - a function without a body (assembly, or another module) that returns a pointer
  //   may return any address of the memory space of the pointer's target type:
  //   program memory or RAM for a pointer to const, else RAM. Its result records those
  //   spaces' symbols as targets, so every pointer that takes the result is sized for
  //   the whole space;
  // - a function that another module calls (-B) receives likewise anything of that space
  //   in its pointer parameters;
  // - a global pointer that nothing assigns is not given an assignment of a null
  //   constant: its target set stays empty, and once the sets are complete an empty set
  //   means a one-byte pointer that holds 0 (start-up clears it), and reading through it
  //   is message 1230. The null constant would add nothing but a record to every such
  //   pointer;
  // - the objects that main assigns at its start (found once the trees are made) stay in
  //   their storage lists; their placement weight leaves out the cost of clearing them,
  //   and those that nothing can read before main's store go to the psects that the
  //   start-up code leaves alone.
  assume_bodiless_pointer_results(declared_objects);
  give_outside_pointer_parameters_space();
  give_outside_function_pointers(declared_objects);
  give_outside_results();
  rewrite_all_functions();
  main_start_objects = scan_main_start(cg_find_key("_main"), storage.lists[SL_UNINITIALISED], function_statements);
  main_first_stores = main_stores_first(cg_find_key("_main"), main_start_objects, function_statements);
  // The rewritten trees record every pointer assignment; the targets they reach decide
  // each pointer's class and size, and the trees are made again with those sizes.
  for (uint32_t round = 0;; round++) {
    uint64_t before = owned_target_total();
    bool grown = solve_pointer_targets();
    bool moved = mark_pointer_targets_in_memory();
    if (!grown && !moved) break;
    if (grown && round >= POINTER_ROUND_LIMIT) {
      // The records of intermediate values are new after each rewrite; only a pointer
      // variable whose targets still grow means that the sets are not complete.
      if (owned_target_total() != before) message(1660, POINTER_ROUND_LIMIT);
      break;
    }
    rewrite_all_functions();
  }
  ptr_graph_complete = true;
  solve_pointer_targets();
  if (mark_pointer_targets_in_memory()) {
    rewrite_all_functions();
    solve_pointer_targets();
  }
  prune_ptr_targets();
  if (printf_scan_mode) {
    live_functions(false);
    return;
  }
  // The call graph, recursion (1089) and the functions that no root reaches (520), from
  // the trees as the pointer analysis left them.
  std::vector<cg_symbol *> live = live_functions(true);
  report_interrupt_calls_out(in_other_c_module);
  // A function that calls another of the functions that one pointer may call copies its
  // parameters first (a variadic one its variable arguments too).
  // A function that takes its parameters in the area shared between modules copies them
  // first when it calls anything: the call may lead out of the module, whose calls
  // through pointers fill the area again.
  for (cg_symbol *f : live) {
    std::vector<cg_symbol *> reached = param_group_members_reached(f);
    if (reached.empty() && in_outside_group(f)) reached = callees_of(f);
    if (reached.empty()) continue;
    copy_parameters_on_entry(f);
  }
  // The return stack overflows without a sign (QEL12's holds two calls): a deeper chain
  // of calls is refused (message 1258) rather than built. The 14-bit chips ask for the
  // check in their chip record. The depths are known before any code is chosen: QEL12's
  // rules call a function too deep for the stack through the jump table when the chip has
  // the no-stack option, and such functions are chosen from main down.
  const bool stackless = chip_params.family == FAMILY_QEL12 && (chip_params.flags & 2);
  other_module_function = in_other_c_module;
  // Another module's call through a pointer may enter a function whose address is taken
  // as deep as such a call goes: no module's lines say which pointer reaches it.
  pointer_entry_function = called_through_other_modules;
  // A main module compiled on its own learns of no module's calls: the functions that
  // other modules can name are entered by their calls too, which the link counts from
  // the call lines of every module.
  named_entry_function = [](const cg_symbol *f) { return !module_without_main && callable_from_outside(f); };
  if (stackless) choose_stackless_calls(live);
  else if (chip_params.family == FAMILY_QEL12 || (chip_params.flags & 3)) compute_call_depths(live);
  if (chip_params.family == FAMILY_QEL12 || (chip_params.flags & 3)) check_stack_depth(live);
  // A table read is a call as well: on QEL12 it takes one more level of the return stack
  // in the function that reads. A function that reads one may have to leave the stack
  // too, and the code of its callers is measured again.
  auto table_levels = [](const cg_symbol *f) { return measured_table_reads(f) ? 1 : 0; };
  // Every global has its region on entry to the allocation loop, as declaring it would
  // give it; a pointer's size follows from the banks of its targets.
  // A main module built alone that calls through another module's pointers (its tables
  // of handlers) has its part of the shared area as well: it lies in the first bank too.
  const cg_symbol *outside = outside_function_if_made();
  const bool shares_area = other_modules_share_program() || (outside && outside->fn().call_size[0]);
  const uint32_t shared_area = shares_area ? reserve_shared_argument_area(live) : 0;
  place_outside_area();
  mark_large_autos(live);
  bool settled = place_globals();
  bool resized = size_pointer_objects();
  // Allocation loop: the trees made again with the pointers' sizes, each live function
  // measured, the compiled stack laid out over the frames that measuring gave and the
  // space that the globals take, then the globals placed again when the sizes changed
  // (or the last placement did not settle). A new placement always goes round once more,
  // so that the last layout has seen the final placement and no frame overlaps a global.
  std::map<const cg_symbol *, std::set<uint32_t>> target_classes_seen;
  alloc_globals([&](uint32_t n) {
    const bool keep_wide = n >= ALLOC_KEEP_WIDE_ITERATION;
    const std::map<const cg_symbol *, uint32_t> classes_rewritten = target_classes();
    rewrite_all_functions();
    live = live_functions(false, false);
    output_suppressed = true;
    for (cg_symbol *f : live) pass_function(f);
    if (stackless && choose_stackless_calls(live, table_levels))
      for (cg_symbol *f : live) pass_function(f);
    output_suppressed = false;
    compute_level_masks();
    // the globals placed again around the frames' room take a round or two more: not
    // where the rounds are running out
    const bool room_asked = layout_compiled_stack(live, n + 3 < ALLOC_ITERATION_LIMIT);
    // The frames' objects have their banks now: a pointer to them may be sized anew (a
    // pointer parameter or auto too, whose trees are then made again).
    bool local_resized = false;
    resized = size_pointer_objects(&local_resized, keep_wide) || resized;
    // QEL12's registers around calls are weighed by measuring the code: once more, now
    // that the frames have their banks (not after an error: it would be reported again).
    // A frame laid out in another bank pair than the trees were made for: made again.
    // A target that comes back to a bank pair it had before swings between layouts (the
    // trees made for one pair can take more bytes, temporaries or an auto that holds a
    // widened pointer, and the frames so laid out move it to the other): it is taken to
    // lie in any bank from then on, which every layout fits.
    bool classes_moved = false;
    for (const auto &[t, c] : target_classes()) {
      auto was = classes_rewritten.find(t);
      if (was == classes_rewritten.end() || was->second == c) continue;
      classes_moved = true;
      std::set<uint32_t> &seen = target_classes_seen[t];
      seen.insert(was->second);
      if (!seen.insert(c).second) place_target_in_any_bank(t);
    }
    if (settled && !resized && !room_asked)
      return local_resized || classes_moved || (!have_errors() && webs_wait_for_layout());
    settled = place_globals();
    resized = size_pointer_objects(nullptr, keep_wide);
    return true;
  });
  // The last measurement came before the last layout of the frames, whose banks it did
  // not know: a program past a page is measured once more, so that each page group is
  // filled with what its code takes. That pass still selects the bank at every entry,
  // label and return from a call; the code written knows what the callers and jumps leave
  // selected (the calls' summaries), and is a tenth smaller: its page groups are filled
  // from a measurement that knows it too.
  if (!have_errors() && measured_past_a_page(live)) {
    remeasure_for_pages(live);
    summarise_calls(live);
  }
  release_read_statements();
  // A table read is a call of the table routine on every family (QEL14E's reads through
  // FSR take none): a function at the stack's last level that reads one runs it over.
  if (chip_params.family == FAMILY_QEL12 || (chip_params.flags & 3)) check_stack_depth(live, table_levels);
  report_shared_frames(live);
  // In a program of modules the tables lie apart from the code that reads them: every
  // read of a table selects the code's page again after it.
  tables_in_own_class = chip_params.family == FAMILY_QEL14 && (other_modules_share_program() || names_other_modules_tables());
  assign_page_groups(live, tables_in_own_class ? 0 : rom_table_words(), words_of_tables_apart());
  if (page_groups_on_trial()) {
    summarise_calls(live);
    settle_page_groups();
  }
  count_object_references(live);
  report_unused_objects(live);
  write_sdb_objects();
  check_function_table();
  refuse_absolute_tables_across_modules();
  if (have_errors()) return;
  emit_global_objects();
  emit_rom_constants();
  emit_table_reach_checks(live);
  // The call-graph directives gather the frames' variables whose labels follow.
  std::vector<cg_symbol *> frame_vars;
  if (compiled_stack_used) emit_call_graph(frame_vars);
  if (module_without_main && shared_area) out_printf("\tFNSIZE\t%s,%u,0\n", SHARED_AREA_LABEL, shared_area);
  // The main module's part of the shared area is as large as the whole (its label, global
  // there, is what the modules' sizes of it name: it is there, empty where this build
  // knows of no bytes, whenever other modules may name it).
  const bool main_part = !module_without_main && shares_area;
  if (main_part) outside_function_symbol();
  if (cg_symbol *outside = outside_function_if_made();
      outside && (outside->fn().call_size[0] || main_part) &&
      std::find(frame_vars.begin(), frame_vars.end(), func_param_symbol(outside)) == frame_vars.end()) {
    place_outside_area();
    frame_vars.push_back(func_param_symbol(outside));
  }
  emit_placed_variables(frame_vars);
  // The overlap lines come with the other reports: written earlier they would open the
  // code psect that the head asked for before its paging flags are known.
  emit_overlap_report();
  emit_stack_symbols();
  emit_data_sizes();
  emit_symbol_html();
  emit_auto_space_report();
  emit_pointer_report();
  emit_main_report();
  emit_callgraph_report();
  emit_address_space_report();
  // What each function leaves of the bank selection, known before any caller is written.
  summarise_calls(live);
  for (cg_symbol *f : live) function_header(f);
  emit_function_info_html(live);
  emit_startup_data(psects_to_clear(), psects_to_initialise());
}
