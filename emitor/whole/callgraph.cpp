#include "callgraph.h"

#include "symbols.h"

func_info *new_func(cg_symbol *function) {
  if (function->func) return function->func;
  func_info *f = new func_info;
  f->owner = function;
  f->level_mask = function->level_mask;
  f->shared_mask = function->level_mask;
  if (!function->regs_used) function->regs_used = bitset_new();
  function->func = f;
  return f;
}
