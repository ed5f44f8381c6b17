#include "wholeprog.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>
#include <cstdlib>
#include <vector>

#include "alert.h"
#include "asmout.h"
#include "callgraph.h"
#include "expand.h"
#include "funcpass.h"
#include "globals.h"
#include "program.h"
#include "progmodel.h"
#include "regions.h"
#include "reports.h"
#include "sdbfile.h"
#include "settings.h"
#include "switch.h"
#include "symbols.h"
#include "types.h"
#include "writer.h"


namespace {

enum { ALLOCATION_ROUNDS = 10 };

// Stand-in for the compiled-stack layout: every frame after the one before.
void layout_frames() {
  if (stack_regions.empty()) return;
  uint32_t need = 0;
  for (cg_symbol *f : function_list) {
    if (!f->func) continue;
    need += static_cast<uint32_t>(f->param_size + f->param_extra + f->save_size + f->temp_size);
    for (cg_symbol *a : f->autos) need += static_cast<uint32_t>(type_size(a->type));
  }
  cg_region *space = stack_regions.front();
  for (cg_region *r : stack_regions)
    if (r->size >= region_used_size(r) + need) {
      space = r;
      break;
    }
  uint32_t at = 0;
  for (cg_symbol *f : function_list) {
    if (!f->func) continue;
    cg_symbol *pa = func_param_symbol(f), *aa = func_auto_symbol(f);
    pa->region = aa->region = f->region = space;
    pa->address = f->address = at;
    for (cg_symbol *p : f->params) {
      p->region = space;
      p->address = at + static_cast<uint32_t>(p->offset);
    }
    assign_param_regs(f);
    at += static_cast<uint32_t>(f->param_size + f->param_extra);
    for (cg_symbol *a : f->autos) {
      a->region = space;
      a->address = at;
      a->flags2 |= S2_REFERENCED;
      at += static_cast<uint32_t>(type_size(a->type));
    }
    aa->address = at;
    at += static_cast<uint32_t>(f->save_size + f->temp_size);
  }
}

std::vector<cg_symbol *> frame_variables() {
  std::vector<cg_symbol *> list;
  for (cg_symbol *f : function_list) {
    if (!f->func) continue;
    for (cg_symbol *a : f->autos) list.push_back(a);
    for (cg_symbol *p : f->params) list.push_back(p);
    list.push_back(f->param_area);
    list.push_back(f->auto_area);
  }
  return list;
}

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

}  // namespace

void whole_program() {
  cg_symbol *main_function = cg_find_symbol("_main");
  if (printf_scan_mode) return;
  install_statement_writer();
  install_switch_writer();
  reserve_temporaries();
  (void)main_function;
  for (cg_symbol *f : function_list) rewrite_function(f, true);
  place_globals();
  for (int round = 1;; round++) {
    if (round == ALLOCATION_ROUNDS) {
      printf("Looping around allocGlobals()\n");
      exit_program(1);
    }
    output_suppressed = true;
    for (cg_symbol *f : function_list) pass_function(f);
    output_suppressed = false;
    layout_frames();
    break;
  }
  write_sdb_objects();
  if (have_errors()) return;
  emit_global_objects();
  emit_placed_variables(frame_variables());
  emit_data_sizes();
  emit_auto_space_report();
  emit_address_space_report();
  for (cg_symbol *f : function_list) function_header(f);
  emit_startup_data(psects_to_clear(), psects_to_initialise());
}
