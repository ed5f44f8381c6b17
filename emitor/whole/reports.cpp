#include "reports.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "asmout.h"
#include "callgraph.h"
#include "cstack.h"
#include "funcpass.h"
#include "progmodel.h"
#include "reg.h"
#include "regions.h"
#include "sdbfile.h"
#include "settings.h"
#include "signature.h"
#include "symbols.h"
#include "types.h"
#include "writer.h"

namespace {

bool is_placed(const cg_symbol *s) {
  return (s->flags2 & (S2_REFERENCED | S2_ALWAYS_PLACED)) || (s->flags & SF_FRAME_AREA);
}

const cg_psect *stack_psect(const cg_symbol *s) { return s->region ? s->region->psects[PS_CSTACK] : nullptr; }

uint32_t extent_of(const cg_symbol *s) {
  if (s->owner && s == s->owner->param_area)
    return static_cast<uint32_t>(s->owner->param_size + s->owner->param_extra);
  if (s->owner && s == s->owner->auto_area) return static_cast<uint32_t>(s->owner->save_size + s->owner->temp_size);
  return static_cast<uint32_t>(std::max<int64_t>(type_size(s->type), 0));
}

bool by_address(const cg_symbol *a, const cg_symbol *b) {
  if (a->region != b->region) {
    uint32_t ca = a->region ? a->region->serial : 0, cb = b->region ? b->region->serial : 0;
    return ca > cb;
  }
  if (a->address != b->address) return a->address < b->address;
  bool qa = !a->name.empty() && a->name[0] == '?', qb = !b->name.empty() && b->name[0] == '?';
  if (qa != qb) return qa;
  return extent_of(a) < extent_of(b);
}

const char *region_name(const cg_symbol *s) { return s->region ? s->region->name.c_str() : "NONE"; }

void location_columns(const cg_symbol *s, bool in_register) {
  if (in_register) out_printf("   %-9.7s", reg_name(s->reg));
  else out_printf(" %3d[%-6.6s] ", static_cast<int>(s->address), region_name(s));
}

void frame_lines(const char *title, const std::vector<cg_symbol *> &list, bool parameters) {
  out_printf("%s\n", title);
  bool any = false;
  for (const cg_symbol *s : list) {
    if (!parameters && (s->flags & SF_MADE_UP)) continue;
    any = true;
    const char *name = s->name.c_str();
    const char *at = strchr(name, '@');
    out_printf(";  %-12.12s ", at ? at + 1 : name + (name[0] ? 1 : 0));
    out_printf("%4ld ", static_cast<long>(type_size(s->type)));
    location_columns(s, parameters ? s->reg > 0 : !(s->flags2 & S2_REFERENCED) && s->reg > 0);
    out_printf("%.24s\n", type_signature(s->type));
  }
  if (!any) out_printf(";\t\tNone\n");
}

// The bytes of a function's frame that hold its parameters and autos.
uint32_t locals_size(const cg_symbol *f) {
  uint32_t n = static_cast<uint32_t>(f->param_size + f->param_extra);
  for (const cg_symbol *a : f->autos) n += static_cast<uint32_t>(std::max<int64_t>(type_size(a->type), 0));
  return n;
}

void comment_block(cg_symbol *f) {
  out_printf("\n; *************** function %s *****************\n", f->name.c_str());
  out_printf("; Defined at:\n;\t\tline %d in file \"%s\"\n", f->line, f->file ? f->file : "");
  frame_lines("; Parameters:    Size  Location     Type", f->params, true);
  frame_lines("; Auto vars:     Size  Location     Type", f->autos, false);
  out_printf("; Return value:  Size  Location     Type\n");
  cg_type *ft = function_type_of(f->type);
  cg_type *rt = ft ? type_target(ft) : type_void;
  int64_t rs = type_size(rt);
  if (rs == 1) out_printf(";                  %ld    %-9.7s %.24s\n", static_cast<long>(rs), "wreg", type_signature(rt));
  else if (rs > 1)
    out_printf(";                  %ld  %3d[%-6.6s] %.24s\n", static_cast<long>(rs), static_cast<int>(f->address),
               region_name(f), type_signature(rt));
  else out_printf(";\t\tNone               void\n");
  out_printf("; Data sizes:   ");
  for (const cg_region *r : stack_regions) out_printf("%8.8s", r->name.c_str());
  out_printf("\n;      Locals:  ");
  for (const cg_region *r : stack_regions) out_printf("%8lu", static_cast<unsigned long>(r == f->region ? locals_size(f) : 0));
  out_printf("\n;      Temp:   %3lu\n;      Total:  %3lu\n", static_cast<unsigned long>(f->save_size + f->temp_size),
             static_cast<unsigned long>(locals_size(f) + f->save_size + f->temp_size));
  out_printf("; This function uses a %sreentrant model\n", (f->flags2 & S2_REENTRANT) ? "" : "non-");
  out_printf("; \n");
}

// The function's record, its body's braces and the records of its locals in the
// debug-symbol file.
void open_sdb_function(cg_symbol *f) {
  if (!sdb_stream) return;
  write_sdb_variable(f);
  fputs("{\n", sdb_stream);
  std::vector<cg_symbol *> autos = f->autos;
  std::stable_sort(autos.begin(), autos.end(), [](const cg_symbol *a, const cg_symbol *b) {
    if (a->fixed_reg != b->fixed_reg) return a->fixed_reg > b->fixed_reg;
    if (a->depth != b->depth) return a->depth > b->depth;
    if (a->line != b->line) return a->line > b->line;
    return type_size(a->type) > type_size(b->type);
  });
  for (cg_symbol *a : autos)
    if (!(a->flags & SF_MADE_UP)) write_sdb_variable(a);
  for (cg_symbol *p : f->params) write_sdb_variable(p);
  // The function's statics belong to its scope: the debugger finds them inside the braces.
  for (cg_symbol *s : f->local_statics) write_sdb_variable(s);
}

void close_sdb_function(cg_symbol *f) {
  if (!sdb_stream) return;
  int32_t end = f->func ? f->func->end_line : f->line;
  sdb_line_record(f->file, end);
  fprintf(sdb_stream, "} %ld\n", static_cast<long>(end));
}

}  // namespace

void emit_placed_variables(std::vector<cg_symbol *> list) {
  std::stable_sort(list.begin(), list.end(), by_address);
  const cg_psect *psect = nullptr;
  uint32_t pending = 0, address = 0;
  for (cg_symbol *s : list) {
    if (!is_placed(s)) continue;
    // An empty frame names no byte; writing its label alone would open a psect of
    // nothing in a class that may already be full.
    if ((s->flags & SF_FRAME_AREA) && extent_of(s) == 0) continue;
    const cg_psect *p = stack_psect(s);
    if (!p) continue;
    if (p != psect) {
      if (pending) emit_space(pending);
      set_output_data_psect(p);
      psect = p;
      pending = address = 0;
    }
    if (s->address != address) {
      uint32_t gap = s->address - address;
      if (s->address > address) emit_space(gap);
      pending = pending > gap ? pending - gap : 0;
    }
    emit_global_decl(s);
    out_printf("%s:\t; %lu bytes @ 0x%lX\n", s->name.c_str(), static_cast<unsigned long>(extent_of(s)),
               static_cast<unsigned long>(s->address));
    uint32_t extent = extent_of(s);
    if (pending < extent) pending = extent;
    address = s->address;
  }
  if (pending) emit_space(pending);
}

void emit_data_sizes() {
  uint32_t stack = region_stack ? region_used_size(region_stack) : 0;
  out_printf(";Data sizes: Strings %lu, constant %lu, data %lu, bss %lu, persistent %lu stack %lu\n",
             static_cast<unsigned long>(storage.string_bytes), static_cast<unsigned long>(storage.bytes[SL_CONST]),
             static_cast<unsigned long>(storage.bytes[SL_INITIALISED]),
             static_cast<unsigned long>(storage.bytes[SL_UNINITIALISED]),
             static_cast<unsigned long>(storage.bytes[SL_NOT_CLEARED]), static_cast<unsigned long>(stack));
}

void emit_auto_space_report() {
  out_printf(";Auto spaces:   Size  Autos    Used\n");
  for (const cg_region *r : stack_regions)
    out_printf("; %-13.13s%5lu  %5lu   %5lu\n", r->name.c_str(), static_cast<unsigned long>(r->size),
               static_cast<unsigned long>(compiled_stack_end(r)),
               static_cast<unsigned long>(region_used_size(r)));
}

void emit_address_space_report() {
  out_printf("; Address spaces:\n");
  out_printf(";Name               Size   Autos  Total    Cost      Usage\n");
  for (const cg_region *r : all_regions) {
    uint32_t used = region_used_size(r);
    double usage = r->size ? used * 100.0 / r->size : 0.0;
    out_printf(";%-15.15s %6lX  %5lX  %6lX    %4u      %5.1f%%\n", r->name.c_str(), static_cast<unsigned long>(r->size),
               static_cast<unsigned long>(compiled_stack_end(r)), static_cast<unsigned long>(used),
               static_cast<unsigned>(r->preference), usage);
  }
  out_printf("\n");
}

void function_header(cg_symbol *f) {
  if (f->flags2 & (S2_NOT_EMITTED | S2_INLINE)) return;
  emit_global_decl(f);
  if (!f->func) return;
  f->flags2 &= ~S2_UNUSED;
  cur_function = f;
  open_sdb_function(f);
  set_output_psect(PSK_TEXT);
  if (!output_suppressed) comment_block(f);
  out_printf("\tglobal\t__size_of%s\n", f->name.c_str());
  out_printf("\t__size_of%s\tequ\t__end_of%s-%s\n", f->name.c_str(), f->name.c_str(), code_start_label(f).c_str());
  code_pass(f, CODE_EMIT);
  cur_function = f;
  close_sdb_function(f);
  out_printf("; =============== function %s ends ============\n\n", f->name.c_str());
  class_word cw = symbol_class_bits(f);
  out_printf("\tsignat\t%s,%u\n", f->name.c_str(), static_cast<unsigned>(cw.bits));
  cur_function = nullptr;
}
