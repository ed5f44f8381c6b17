#include "callgraph.h"

#include "dag.h"
#include "symbols.h"
#include "types.h"

namespace {
dag_universe *universe = nullptr;
}  // namespace

func_info *new_func(cg_symbol *function) {
  if (function->func) return function->func;
  func_info *f = new func_info;
  f->owner = function;
  f->level_mask = function->level_mask;
  f->shared_mask = function->level_mask;
  if (!function->regs_used) function->regs_used = bitset_new();
  function->func = f;
  callgraph_node(function);
  return f;
}

dag_universe *callgraph_universe() {
  if (!universe) universe = dag_new();
  return universe;
}

call_node *callgraph_node(cg_symbol *symbol) {
  if (symbol->call) return symbol->call;
  call_node *c = new call_node;
  c->sym = symbol;
  c->flags = is_function_type(symbol->type) ? CN_FUNCTION : CN_POINTER;
  c->node = dag_add_node(callgraph_universe(), c);
  symbol->call = c;
  return c;
}

bool add_call(cg_symbol *caller, cg_symbol *callee, bool by_pointer) {
  if (!callee->call) return false;
  if (by_pointer) {
    callee->flags |= SF_CALLED_BY_PTR;
    callee->call->flags |= CN_PTR_CALLED;
  }
  callee->ref_count++;
  return dag_add_edge(callgraph_node(caller)->node, callee->call->node, 1, EDGE_CALL) == 1;
}

void compute_call_closure(const std::vector<cg_symbol *> &functions) {
  for (cg_symbol *f : functions) {
    if (!f->func) continue;
    if (!f->func->closure) f->func->closure = bitset_new();
    bitset_clear(f->func->closure);
    vector *reached = dag_reachable(callgraph_node(f)->node, 1, EDGE_CALL);
    for (uint32_t i = 0; i < vector_count(reached); i++)
      bitset_add(f->func->closure, static_cast<call_node *>(vector_at<dag_node>(reached, i)->data)->sym->serial);
    vector_free(reached);
  }
}

bool closure_holds(const cg_symbol *a, const cg_symbol *b) {
  return a->func && a->func->closure && bitset_has(a->func->closure, b->serial);
}
