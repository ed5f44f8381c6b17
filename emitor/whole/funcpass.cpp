#include "funcpass.h"

#include <algorithm>
#include <unordered_map>

#include "asmout.h"
#include "banksel.h"
#include "callgraph.h"
#include "expand.h"
#include "exprtext.h"
#include "fold.h"
#include "lower.h"
#include "matcher.h"
#include "nodes.h"
#include "paging.h"
#include "reg.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"
#include "writer.h"

bool compiled_stack_used = false;

namespace {

std::unordered_map<const cg_symbol *, statement_list> statements_of;

cg_type *result_type(const cg_symbol *f) {
  cg_type *ft = function_type_of(f->type);
  return ft ? type_target(ft) : type_void;
}

// "return e" of a result wider than a byte: the value goes to the start of the
// function's parameter area, where the caller reads it after the call.
cg_node *return_into_param_area(cg_symbol *f, cg_node *ret) {
  cg_node *value = ret->left;
  ret->left = nullptr;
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

// The widest result that comes back in W. QEL12 returns only with retlw, which loads W:
// every result lies in the parameter area there.
int64_t result_bytes_in_w() { return chip_params.family == FAMILY_QEL12 ? 0 : 1; }

void release(statement_list &list) {
  for (cg_node *s : list) free_tree(s);
  list.clear();
}

}  // namespace

const statement_list &function_statements(const cg_symbol *function) {
  static const statement_list none;
  auto it = statements_of.find(function);
  return it == statements_of.end() ? none : it->second;
}

void place_parameters(cg_symbol *f) {
  f->param_extra = 0;
  f->param_size = assign_param_regs(f);
  // Variable arguments follow the named parameters in the area: it is as large as the
  // largest call's arguments (known from the calls lowered in an earlier round).
  if (static_cast<int64_t>(f->call_size[0]) > f->param_size) f->param_size = static_cast<int32_t>(f->call_size[0]);
  int64_t result_size = type_size(result_type(f));
  if (f->param_size < result_size) f->param_size = static_cast<int32_t>(result_size);
}

void rewrite_function(cg_symbol *f) {
  cur_function = f;
  reset_pseudo_regs();
  int64_t result_size = type_size(result_type(f));
  statement_list &out = statements_of[f];
  release(out);
  statement_list lowered;
  if (f->func)
    for (const std::vector<cg_node *> &seq : f->func->sequences)
      if (cg_node *tree = read_node_seq(seq)) add_statement(lower_tree(fold_tree(tree)), lowered);
  for (cg_node *s : lowered) {
    // A value wider than a byte is returned in the parameter area. The value of every
    // return is kept: the caller may read it even when this pass cannot tell.
    if (s->op == OP_RETURN && s->left && result_size > result_bytes_in_w()) s = return_into_param_area(f, s);
    add_statement(rewrite_to_fixpoint(lower_tree(s)), out);
  }
  cur_function = nullptr;
}

bool code_pass(cg_symbol *f, code_pass_mode mode) {
  bool saved = output_suppressed;
  output_suppressed = mode != CODE_EMIT;
  cur_function = f;
  reset_pseudo_regs();
  reset_expander();
  page_function_begin(f);
  // Callers arrive with any bank selected.
  forget_bank_state();
  bool ok = true;
  emit_function_entry(f);
  for (cg_node *s : function_statements(f)) {
    ok &= gen_statement(s, s->line);
    // The registers that the function's header lists as used.
    if (mode == CODE_MEASURE && f->reg_use)
      for (int k : {NODE_USED, NODE_DESTROYED})
        if (s->regs[k]) bitset_union(f->reg_use, s->regs[k]);
  }
  emit_function_exit(f);
  if (mode == CODE_EMIT) {
    out_printf("GLOBAL\t__end_of%s\n", f->name.c_str());
    out_printf("\t__end_of%s:\n", f->name.c_str());
  }
  f->temp_size = std::max<int32_t>(f->temp_size, pseudo_regs_reached());
  out_flush();
  cur_function = nullptr;
  output_suppressed = saved;
  return ok;
}

void pass_function(cg_symbol *f) {
  if (!(f->flags2 & S2_REENTRANT)) compiled_stack_used = true;
  f->temp_size = 0;
  if (f->reg_use) bitset_clear(f->reg_use);
  code_pass(f, CODE_MEASURE);
}
