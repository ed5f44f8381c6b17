#include "reports.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <strings.h>
#include <unordered_map>

#include "alert.h"
#include "blocks.h"
#include "asmlines.h"
#include "asmout.h"
#include "banksel.h"
#include "callgraph.h"
#include "cstack.h"
#include "dag.h"
#include "funcpass.h"
#include "regalloc.h"
#include "html.h"
#include "nodes.h"
#include "hash.h"
#include "paging.h"
#include "pointers.h"
#include "progmodel.h"
#include "ptrsolve.h"
#include "reg.h"
#include "regions.h"
#include "sdbfile.h"
#include "settings.h"
#include "signature.h"
#include "symbols.h"
#include "types.h"
#include "vector.h"
#include "writer.h"

namespace {

bool is_placed(const cg_symbol *s) {
  return (s->flags2 & (S2_REFERENCED | S2_ALWAYS_PLACED)) || (s->flags & SF_FRAME_AREA);
}

const cg_psect *stack_psect(const cg_symbol *s) { return s->region ? s->region->psects[PS_CSTACK] : nullptr; }

uint32_t extent_of(const cg_symbol *s) {
  if (symbol_is_bit(s)) return 1;  // one unit of a bit psect
  if (s->owner && s == s->owner->fn().param_area)
    return static_cast<uint32_t>(s->owner->fn().param_size + s->owner->fn().param_extra);
  // the auto area and the other pieces of the temporaries: the bytes of their piece
  if (s->owner && (s->flags & SF_FRAME_AREA)) return temp_piece_bytes(s);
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

// A pointer (through array levels) of a function's frame: its targets, four to a line.
void pointer_target_lines(const cg_symbol *s) {
  cg_type *t = strip_qualifiers(s->type);
  while (t && t->kind == TK_ARRAY) t = strip_qualifiers(t->target);
  if (!t || t->kind != TK_POINTER || !s->ptr) return;
  const std::vector<cg_symbol *> &targets = s->ptr->target_list;
  for (size_t i = 0; i < targets.size(); i++) {
    if (i % 4 == 0) out_printf("\n;\t\t -> ");
    out_printf("%s(%ld), ", targets[i]->name.c_str(), static_cast<long>(std::max<int64_t>(type_size(targets[i]->type), 0)));
  }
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
    out_printf("%.24s", type_signature(s->type));
    pointer_target_lines(s);
    out_printf("\n");
  }
  if (!any) out_printf(";\t\tNone\n");
}

// The bytes of a function's frame that hold its parameters and autos.
uint32_t locals_size(const cg_symbol *f) {
  return static_cast<uint32_t>(f->fn().param_size + f->fn().param_extra) + auto_frame_bytes(f);
}

// The hard registers the function's code names, in register order.
void registers_used_lines(const cg_symbol *f) {
  out_printf("; Registers used:\n");
  bool any = false;
  for (int32_t r = 1; r <= CLASS_LAST; r++) {
    if (!f->fn().reg_use || !bitset_has(f->fn().reg_use, static_cast<uint32_t>(r)) || !is_named_reg(r)) continue;
    out_printf(any ? ", %s" : ";\t\t%s", reg_name(r));
    any = true;
  }
  out_printf(any ? "\n" : ";\t\tNone\n");
}

bool is_root_of(const interrupt_level *level, const cg_symbol *f) {
  return std::find(level->roots.begin(), level->roots.end(), f) != level->roots.end();
}

// The functions that f calls itself (call edges only: a call made among the arguments of
// f's call is its caller's).
std::vector<cg_symbol *> called_functions(const cg_symbol *f) {
  std::vector<cg_symbol *> out;
  if (!f->fn().call || !f->fn().call->node || !f->fn().call->node->edges) return out;
  vector *edges = f->fn().call->node->edges;
  for (uint32_t i = 0; i < vector_count(edges); i++) {
    dag_edge *e = vector_at<dag_edge>(edges, i);
    call_node *c = static_cast<call_node *>(e->to->data);
    if ((e->mask & EDGE_CALL) && (c->flags & CN_FUNCTION)) out.push_back(c->sym);
  }
  return out;
}

// The callers of every function, as places in function_list in its order, each place
// once: the headers ask for each function's callers, and scanning every function's calls
// for each would take time growing with the square of the program. Made for the headers,
// once the call graph no longer changes; made again when the function list differs from
// the one it was made from.
std::unordered_map<const cg_symbol *, std::vector<size_t>> callers_index;
std::vector<cg_symbol *> callers_indexed;

const std::vector<size_t> &callers_of(const cg_symbol *f) {
  if (callers_indexed != function_list) {
    callers_index.clear();
    for (size_t i = 0; i < function_list.size(); i++)
      for (const cg_symbol *c : called_functions(function_list[i])) {
        std::vector<size_t> &places = callers_index[c];
        if (places.empty() || places.back() != i) places.push_back(i);
      }
    callers_indexed = function_list;
  }
  static const std::vector<size_t> none;
  auto found = callers_index.find(f);
  return found == callers_index.end() ? none : found->second;
}

void call_lines(const cg_symbol *f) {
  out_printf("; This function calls:\n");
  std::vector<cg_symbol *> callees = called_functions(f);
  for (const cg_symbol *c : callees) out_printf(";\t\t%s\n", c->name.c_str());
  if (callees.empty()) out_printf(";\t\tNothing\n");
  out_printf("; This function is called by:\n");
  bool any = false;
  for (size_t place : callers_of(f)) {
    const cg_symbol *caller = function_list[place];
    if (caller == f || !caller->fn().func || (caller->flags2 & S2_NOT_EMITTED)) continue;
    out_printf(";\t\t%s\n", caller->name.c_str());
    any = true;
  }
  if (any) return;
  if (f->name == "_main") out_printf(";\t\tStartup code after reset\n");
  for (const interrupt_level *l : interrupt_levels)
    if (is_root_of(l, f)) out_printf(";\t\tInterrupt level %u\n", static_cast<unsigned>(l->number));
}

// The functions a call edge of f reaches: a callee, or each function behind a pointer
// that f calls through.
std::vector<cg_symbol *> reached_by_calls(const cg_symbol *f) {
  std::vector<cg_symbol *> out;
  if (!f->fn().call || !f->fn().call->node || !f->fn().call->node->edges) return out;
  vector *edges = f->fn().call->node->edges;
  for (uint32_t i = 0; i < vector_count(edges); i++) {
    dag_edge *e = vector_at<dag_edge>(edges, i);
    if (!(e->mask & EDGE_CALL)) continue;
    call_node *c = static_cast<call_node *>(e->to->data);
    if (c->flags & CN_FUNCTION) {
      out.push_back(c->sym);
    } else if (c->node->edges) {
      for (uint32_t k = 0; k < vector_count(c->node->edges); k++) {
        dag_edge *pe = vector_at<dag_edge>(c->node->edges, k);
        call_node *t = static_cast<call_node *>(pe->to->data);
        if ((pe->mask & EDGE_CALL) && (t->flags & CN_FUNCTION)) out.push_back(t->sym);
      }
    }
  }
  return out;
}

// Return-stack entries: a function takes one for its own return address (main, entered
// by a jump from the start-up code, none), and a call of it needs that one on top of the
// most that any function it calls needs. A cycle of calls (refused with message 1089)
// counts once round.
// Known amounts, for the run's headers (the call graph no longer changes).
std::unordered_map<const cg_symbol *, uint32_t> stack_known;

uint32_t stack_required(const cg_symbol *f, std::vector<const cg_symbol *> &path) {
  uint32_t own = f->name == "_main" ? 0 : 1, deepest = 0;
  auto known = stack_known.find(f);
  if (known != stack_known.end()) return known->second;
  // A chain deeper than any return stack is cut short rather than followed to its end
  // on the host's own stack.
  if (std::find(path.begin(), path.end(), f) != path.end() || path.size() > 256) return own;
  path.push_back(f);
  for (const cg_symbol *c : reached_by_calls(f)) deepest = std::max(deepest, stack_required(c, path));
  path.pop_back();
  stack_known[f] = own + deepest;
  return own + deepest;
}

void hardware_stack_lines(const cg_symbol *f) {
  std::vector<const cg_symbol *> path;
  uint32_t used = f->name == "_main" ? 0 : 1, required = stack_required(f, path);
  if (used) out_printf("; Hardware stack used: %4lu bytes\n", static_cast<unsigned long>(used));
  if (required) out_printf("; Hardware stack required when called: %4lu bytes\n", static_cast<unsigned long>(required));
}

void comment_block(cg_symbol *f) {
  out_printf("\n; *************** function %s *****************\n", f->name.c_str());
  out_printf("; Defined at:\n;\t\tline %d in file \"%s\"\n", f->line, f->file ? f->file : "");
  frame_lines("; Parameters:    Size  Location     Type", f->fn().params, true);
  frame_lines("; Auto vars:     Size  Location     Type", f->fn().autos, false);
  out_printf("; Return value:  Size  Location     Type\n");
  cg_type *ft = function_type_of(f->type);
  cg_type *rt = ft ? type_target(ft) : type_void;
  int64_t rs = type_size(rt);
  if (rs == 1) out_printf(";                  %ld    %-9.7s %.24s\n", static_cast<long>(rs), "wreg", type_signature(rt));
  else if (rs > 1)
    out_printf(";                  %ld  %3d[%-6.6s] %.24s\n", static_cast<long>(rs), static_cast<int>(f->address),
               region_name(f), type_signature(rt));
  else out_printf(";\t\tNone               void\n");
  registers_used_lines(f);
  out_printf("; Data sizes:   ");
  for (const cg_region *r : stack_regions) out_printf("%8.8s", r->name.c_str());
  out_printf("\n;      Locals:  ");
  const uint32_t temps = static_cast<uint32_t>(f->fn().save_size + f->fn().temp_size);
  uint32_t total = 0;
  for (const cg_region *r : stack_regions) {
    // the frame's bytes in the space, less the temporaries when they lie there
    uint32_t n = 0;
    uint32_t temps_here = func_auto_symbol(f)->region == r ? temp_piece_bytes(func_auto_symbol(f)) : 0;
    for (const auto &piece : f->fn().temp_pieces)
      if (piece.second->region == r) temps_here += temp_piece_bytes(piece.second);
    for (const frame_area &a : frame_areas(f))
      if (a.space == r) n = a.size - std::min(a.size, temps_here);
    out_printf("%8lu", static_cast<unsigned long>(n));
    total += n;
  }
  out_printf("\n;      Temp:   %3lu\n;      Total:  %3lu\n", static_cast<unsigned long>(temps),
             static_cast<unsigned long>(total + temps));
  hardware_stack_lines(f);
  call_lines(f);
  out_printf("; This function uses a %sreentrant model\n", (f->flags2 & S2_REENTRANT) ? "" : "non-");
  out_printf("; \n");
}

// The function's record, its body's braces and the records of its locals in the
// debug-symbol file.
void open_sdb_function(cg_symbol *f) {
  if (!sdb_stream) return;
  write_sdb_variable(f);
  fputs("{\n", sdb_stream);
  std::vector<cg_symbol *> autos = f->fn().autos;
  std::stable_sort(autos.begin(), autos.end(), [](const cg_symbol *a, const cg_symbol *b) {
    if (a->rare().fixed_reg != b->rare().fixed_reg) return a->rare().fixed_reg > b->rare().fixed_reg;
    if (a->depth != b->depth) return a->depth > b->depth;
    if (a->line != b->line) return a->line > b->line;
    return type_size(a->type) > type_size(b->type);
  });
  long before = ftell(sdb_stream);
  for (cg_symbol *a : autos)
    if (!(a->flags & SF_MADE_UP)) write_sdb_variable(a);
  for (cg_symbol *p : f->fn().params) write_sdb_variable(p);
  // The function's statics belong to its scope: the debugger finds them inside the braces.
  for (cg_symbol *s : f->fn().local_statics) write_sdb_variable(s);
  // The reader takes the first line inside the braces for the start of the body: without
  // a local record there, the body would begin at its closing line and lose its lines.
  if (ftell(sdb_stream) == before && f->file) {
    sdb_reset_position();
    sdb_line_record(f->file, f->line);
  }
}

void close_sdb_function(cg_symbol *f) {
  if (!sdb_stream) return;
  int32_t end = f->fn().func ? f->fn().func->end_line : f->line;
  sdb_line_record(f->file, end);
  fprintf(sdb_stream, "} %ld\n", static_cast<long>(end));
}

void placed_label(const cg_symbol *s) {
  unsigned long at = static_cast<unsigned long>(s->address);
  if (!(s->flags2 & S2_REFERENCED)) out_printf("%s: ;@ 0x%lX\n", s->name.c_str(), at);
  else if (s->type == type_bit) out_printf("%s:\t; 1 bit \n", s->name.c_str());
  else out_printf("%s:\t; %lu bytes @ 0x%lX\n", s->name.c_str(), static_cast<unsigned long>(extent_of(s)), at);
}

}  // namespace

namespace {
// A function whose parameter area the calls of other modules name: in a module without
// main every function they can name, in the main module those that their objects call.
bool called_from_other_modules(const cg_symbol *f) {
  if (module_without_main) return f->storage != SK_STATIC;
  return extern_name_list && hash_lookup(extern_name_list, f->name.c_str());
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
    if ((s->flags & SF_FRAME_AREA) && extent_of(s) == 0) {
      // The calls of other modules name the parameter area of a function that they can
      // call, an empty one too.
      if (s->owner && s == s->owner->fn().param_area && s->owner->fn().func && called_from_other_modules(s->owner) &&
          !module_symbol_kept_local(s)) {
        emit_global_decl(s);
        out_printf("%s\tequ\t0\n", s->name.c_str());
      }
      continue;
    }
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
    // every module writes the label of the shared argument area: it stays each one's own
    if (!(s->owner && is_outside_function(s->owner))) emit_global_decl(s);
    placed_label(s);
    uint32_t extent = extent_of(s);
    if (pending < extent) pending = extent;
    address = s->address;
  }
  if (pending) emit_space(pending);
}

namespace {

// A pointer's owner without its leading underscore; a record without owner lists its
// first targets.
std::string pointer_info_text(const pointer_info *p) {
  if (p->owner) return p->owner->name.substr(!p->owner->name.empty() && p->owner->name[0] == '_' ? 1 : 0);
  std::string text = "(";
  for (size_t i = 0; i < p->target_list.size(); i++) {
    const std::string &n = p->target_list[i]->name;
    if (text.size() + n.size() + 1 > 16) {
      text += "...";
      break;
    }
    if (i) text += ",";
    text += n;
  }
  return text + ")";
}

bool listed_pointer(const cg_symbol *s) {
  if (!s->ptr || !(is_pointer_type(s->type) || (s->flags & SF_FRAME_AREA))) return false;
  if (s->storage == SK_PARAM || s->storage == SK_AUTO)
    return s->owner && !(s->owner->flags2 & (S2_UNUSED | S2_NOT_EMITTED));
  return true;
}

// The pointers of the program: file-scope objects, then each function's parameters,
// autos and statics.
std::vector<cg_symbol *> program_pointers() {
  std::vector<cg_symbol *> out;
  auto take = [&](cg_symbol *s) {
    if (listed_pointer(s) && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  };
  for (int l = 0; l < SL_COUNT; l++)
    for (cg_symbol *s : storage.lists[l]) take(s);
  for (cg_symbol *f : function_list) {
    for (cg_symbol *s : f->fn().params) take(s);
    for (cg_symbol *s : f->fn().autos) take(s);
    for (cg_symbol *s : f->fn().local_statics) take(s);
  }
  return out;
}

bool is_function_symbol(const cg_symbol *s) { return s->fn().func || is_function_type(s->type); }

}  // namespace

void emit_pointer_report() {
  out_printf("\n\n;Pointer list with targets:\n");
  for (cg_symbol *s : program_pointers()) {
    pointer_info *p = s->ptr;
    out_printf(";%s\t", pointer_info_text(p).c_str());
    out_printf("%s ", type_signature(s->type));
    out_printf("size(%lu)", static_cast<unsigned long>(pointer_class(p)));
    out_printf("; Largest target is %ld", static_cast<long>(p->size));
    for (size_t i = 0; i < p->target_list.size(); i++) {
      const cg_symbol *t = p->target_list[i];
      if (i % 4 == 0) out_printf("\n;\t\t -> ");
      if (is_function_symbol(t)) out_printf("%s(), ", t->name.c_str());
      else
        out_printf("%s(%s[%ld]), ", t->name.c_str(), t->region ? t->region->name.c_str() : "NONE",
                   static_cast<long>(type_size(t->type)));
    }
    out_printf("\n");
  }
  out_printf("\n");
}

void emit_main_report() {
  cg_symbol *m = cg_find_key("_main");
  if (!m || !m->fn().func) return;
  long autos = auto_frame_bytes(m);
  out_printf(";Main: autosize = %ld, tempsize = %ld, incstack = %ld, save=%ld\n", autos,
             static_cast<long>(m->fn().temp_size), 0L, static_cast<long>(m->fn().save_size));
}

namespace {

struct callgraph_walk {
  int32_t greatest = -1;
  uint32_t ref_max = 0;
  const cg_symbol *first_interrupt_root = nullptr;
};

uint32_t frame_bytes(const cg_symbol *f) { return locals_size(f) + static_cast<uint32_t>(f->fn().save_size + f->fn().temp_size); }

uint32_t local_references(const cg_symbol *f) {
  uint32_t n = 0;
  for (const cg_symbol *p : f->fn().params) n += p->ref_count;
  for (const cg_symbol *a : f->fn().autos) n += a->ref_count;
  return n;
}

void callgraph_report(void *context, cg_symbol *f, int32_t depth) {
  callgraph_walk &w = *static_cast<callgraph_walk *>(context);
  if (!f->fn().func || (f->flags2 & S2_NOT_EMITTED)) return;
  bool first = depth == 0 && (f->name == "_main" || f == w.first_interrupt_root);
  if (first && w.greatest != -1) {
    out_printf("; Estimated maximum call depth %d\n", static_cast<int>(w.greatest));
    w.greatest = 0;
  }
  if (depth > w.greatest) w.greatest = depth;
  std::string c_name = symbol_c_name(f);
  std::string row = ";" + std::string(static_cast<size_t>(2 * depth), ' ') + f->name;
  if (c_name != f->name) row += "(" + c_name + ")";
  uint32_t refs = local_references(f);
  double density = refs && w.ref_max ? static_cast<double>(refs) / w.ref_max : 0.0;
  uint32_t autos = frame_bytes(f) - static_cast<uint32_t>(f->fn().param_size + f->fn().param_extra);
  out_printf("%-40s%11s%4lu %4lu %4lu %6.2f\n", row.c_str(), "", static_cast<unsigned long>(autos),
             static_cast<unsigned long>(f->fn().param_size + f->fn().param_extra), static_cast<unsigned long>(refs), density);
  if (!(f->flags2 & S2_REENTRANT))
    for (const frame_area &a : frame_areas(f))
      out_printf(";%33s%4lu %-5.5s %4lu\n", "", static_cast<unsigned long>(a.start), a.space->name.c_str(),
                 static_cast<unsigned long>(a.size));
  if (!f->fn().call || !f->fn().call->node || !f->fn().call->node->edges) return;
  vector *edges = f->fn().call->node->edges;
  for (uint32_t i = 0; i < vector_count(edges); i++) {
    dag_edge *e = vector_at<dag_edge>(edges, i);
    call_node *c = static_cast<call_node *>(e->to->data);
    if (!(c->flags & CN_FUNCTION) || (c->sym->flags2 & S2_UNUSED)) continue;
    if (e->mask & (EDGE_ARGUMENT | EDGE_RESULT)) out_printf(";%20.20s (ARG)\n", c->sym->name.c_str());
    else if (e->mask & EDGE_CALL) out_printf(";%20.20s\n", c->sym->name.c_str());
  }
}

}  // namespace

void emit_callgraph_report() {
  out_printf("\n\n;Call graph:                      Base Space Used Autos Args Refs Density\n");
  callgraph_walk w;
  for (const cg_symbol *f : function_list) w.ref_max = std::max(w.ref_max, local_references(f));
  for (const interrupt_level *l : interrupt_levels)
    if (!l->roots.empty()) {
      w.first_interrupt_root = l->roots.front();
      break;
    }
  walk_all_roots(callgraph_report, &w, WALK_FUNCTIONS, true);
  out_printf("; Estimated maximum call depth %d\n", static_cast<int>(w.greatest));
}

namespace {

void overlap_lines(cg_symbol *f) {
  f->fn().call->flags |= CN_WALKING;
  for (cg_symbol *c : callees_of(f)) {
    if (!c->fn().call || (c->fn().call->flags & (CN_WALKING | CN_POINTER)) || !c->fn().func || (c->flags2 & S2_REENTRANT)) continue;
    for (const frame_area &below : frame_areas(c))
      for (const frame_area &mine : frame_areas(f)) {
        if (below.space != mine.space || below.start + below.size != mine.start) continue;
        out_printf(";%s:\t%s->%s\n", below.space->name.c_str(), f->name.c_str(), c->name.c_str());
        overlap_lines(c);
      }
  }
  f->fn().call->flags &= ~CN_WALKING;
}

}  // namespace

void emit_overlap_report() {
  cg_symbol *m = cg_find_key("_main");
  if (m && m->fn().func && m->fn().call) overlap_lines(m);
}

void emit_stack_symbols() {
  if (!region_stack || !region_stack->psects[PS_CSTACK] || region_used_size(region_stack) == 0) return;
  set_output_data_psect(region_stack->psects[PS_CSTACK]);
  cg_symbol *m = cg_find_key("_main");
  bool reentrant_main = m && (m->flags2 & S2_REENTRANT);
  if (!reentrant_main) out_printf("\tglobal\tstackbase\nstackbase:\n");
  emit_space(region_used_size(region_stack));
  if (reentrant_main) out_printf("\tglobal\tstacktop\nstacktop:\n");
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

namespace {

// A function that an interrupt level reaches without a copy of its own, and that the
// interrupt-level pragma does not share with main: the levels below that its last walk
// also came from name the function's frame through their intlevel symbols.
void interrupt_level_globals(const cg_symbol *f) {
  if (!f->fn().func || (f->flags2 & S2_REENTRANT) || is_interrupt_function(f)) return;
  for (const interrupt_level *l : interrupt_levels) {
    uint32_t m = 1u << l->number;
    if (!(f->fn().func->level_mask & m) || (f->fn().func->shared_mask & m)) continue;
    for (int d = 1; (m >> d) != 0; d++)
      if ((m >> d) & f->last_mask) out_printf("\tglobal\tintlevel%d\n", d);
  }
}

}  // namespace

void function_header(cg_symbol *f) {
  if (f->flags2 & (S2_NOT_EMITTED | S2_INLINE)) return;
  interrupt_level_globals(f);
  emit_global_decl(f);
  if (!f->fn().func) return;
  f->flags2 &= ~S2_UNUSED;
  cur_function = f;
  open_sdb_function(f);
  set_output_psect(PSK_TEXT);
  if (!output_suppressed) comment_block(f);
  // The parts of a function laid over pages lie apart: its size is theirs added up, known
  // once its code is written.
  plan_function_parts(f);
  const bool parts = laid_over_pages(f);
  if (!module_symbol_kept_local(f)) out_printf("\tglobal\t__size_of%s\n", f->name.c_str());
  if (!parts)
    out_printf("\t__size_of%s\tequ\t__end_of%s-%s\n", f->name.c_str(), f->name.c_str(), code_start_label(f).c_str());
  code_pass(f, CODE_EMIT);
  if (parts)
    out_printf("\t__size_of%s\tequ\t%s\n", f->name.c_str(),
               code_size_expression(code_start_label(f), "__end_of" + f->name).c_str());
  cur_function = f;
  close_sdb_function(f);
  out_printf("; =============== function %s ends ============\n\n", f->name.c_str());
  class_word cw = symbol_class_bits(f);
  out_printf("\tsignat\t%s,%u\n", f->name.c_str(), static_cast<unsigned>(cw.bits));
  cur_function = nullptr;
}

namespace {

bool is_object(const cg_symbol *s) { return s && !s->fn().func && !is_function_type(s->type); }

void count_in_tree(const cg_node *n, int depth) {
  if (!n || depth > 10000) return;
  if (n->op == OP_ID && is_object(n->sym)) n->sym->ref_count++;
  for (const cg_node *a : n->args) count_in_tree(a, depth + 1);
  count_in_tree(n->left, depth + 1);
  count_in_tree(n->right, depth + 1);
}

void clear_count(cg_symbol *s) {
  if (is_object(s)) s->ref_count = 0;
}

// The objects that the unused-object report looks at: those of the program's storage
// lists, and of every live function its parameters and autos. Objects the program
// makes itself, strings, frame symbols and the chip's registers at fixed addresses are
// left out: no C text names them, or a header names all of them.
bool reportable(const cg_symbol *s) {
  if (!is_object(s)) return false;
  if (s->flags & (SF_MADE_UP | SF_STRING | SF_FRAME_AREA | SF_ABSOLUTE | SF_UNDEFINED)) return false;
  return !(s->flags2 & (S2_EXTERNAL_REF | S2_PTR_TARGET));
}

void report_unused(cg_symbol *s) {
  // an auto held in a register is named by its register's bytes
  if (!reportable(s) || s->ref_count != 0 || optimised_away(s) || held_in_register(s)) return;
  set_position_of_symbol(s);
  message(1090, symbol_c_name(s).c_str());
}

}  // namespace

void count_object_references(const std::vector<cg_symbol *> &live) {
  for (cg_symbol *s : declared_objects) clear_count(s);
  for (int l = 0; l < SL_COUNT; l++)
    for (cg_symbol *s : storage.lists[l]) clear_count(s);
  for (cg_symbol *f : function_list) {
    for (cg_symbol *s : f->fn().params) clear_count(s);
    for (cg_symbol *s : f->fn().autos) clear_count(s);
  }
  for (cg_symbol *f : live)
    for (const cg_node *st : function_statements(f)) count_in_tree(st, 0);
  // An initialiser that takes an object's address uses the object.
  for (int l = 0; l < SL_COUNT; l++)
    for (cg_symbol *s : storage.lists[l])
      if (const std::vector<cg_node *> *values = initializer_of(s))
        for (const cg_node *v : *values) count_in_tree(v, 0);
  // So does a line of inline assembly that names it.
  for (int l = 0; l < SL_COUNT; l++)
    for (cg_symbol *s : storage.lists[l])
      if (referenced_from_asm(s->name)) s->ref_count++;
}

void report_unused_objects(const std::vector<cg_symbol *> &live) {
  // The messages of later stages name the place they had before this report.
  const char *file = cur_file;
  int32_t line = cur_line;
  for (int l : {SL_INITIALISED, SL_CONST, SL_NOT_CLEARED, SL_UNINITIALISED})
    for (cg_symbol *s : storage.lists[l]) report_unused(s);
  for (cg_symbol *f : live) {
    for (cg_symbol *s : f->fn().params) report_unused(s);
    for (cg_symbol *s : f->fn().autos) report_unused(s);
  }
  cur_file = file;
  cur_line = line;
}

namespace {

bool same_file_earlier(const cg_symbol *a, const cg_symbol *b) {
  int c = strcasecmp(a->file ? a->file : "", b->file ? b->file : "");
  if (c != 0) return c < 0;
  return a->line < b->line;
}

// The register or the address and region of a frame's variable, as the function pages
// give it.
void html_location(const cg_symbol *s, bool in_register) {
  if (in_register) html_cell("%s", reg_name(s->reg));
  else html_cell("%d[%s] ", static_cast<int>(s->address), region_name(s));
}

void html_frame_table(const std::vector<cg_symbol *> &list, bool parameters) {
  std::vector<const cg_symbol *> shown;
  for (const cg_symbol *s : list)
    if (parameters || !(s->flags & SF_MADE_UP)) shown.push_back(s);
  if (shown.empty()) {
    html_printf(parameters ? "<br>\nNone" : "None");
    return;
  }
  html_table_begin(4);
  for (const char *head : {"<b>Name</b>", "<b>Size</b>", "<b>Reg/space</b>", "<b>Type</b>"}) html_cell("%s", head);
  for (const cg_symbol *s : shown) {
    const char *name = s->name.c_str();
    const char *at = strchr(name, '@');
    html_cell("<code>%s</code>", at ? at + 1 : name + (name[0] ? 1 : 0));
    html_cell(parameters ? "%lu" : "%lu ", static_cast<unsigned long>(std::max<int64_t>(type_size(s->type), 0)));
    html_location(s, parameters ? s->reg > 0 : !(s->flags2 & S2_REFERENCED) && s->reg > 0);
    html_cell("%s", type_signature(s->type));
  }
  html_table_end();
}

void function_info_html(const cg_symbol *f) {
  html_cell("<code>%s</code>", f->name.c_str());
  html_cell("%s", "");
  html_heading(4, "Parameters");
  html_frame_table(f->fn().params, true);
  html_heading(4, "Auto variables");
  html_frame_table(f->fn().autos, false);
  html_heading(4, "Return value");
  cg_type *ft = function_type_of(f->type);
  cg_type *rt = ft ? type_target(ft) : type_void;
  html_printf("type: %s\n", type_signature(rt));
  html_printf("size: %ld\n", static_cast<long>(std::max<int64_t>(type_size(rt), 0)));
  html_heading(4, "Registers used");
  bool any = false;
  for (int32_t r = 1; r <= CLASS_LAST; r++) {
    if (!f->fn().reg_use || !bitset_has(f->fn().reg_use, static_cast<uint32_t>(r)) || !is_named_reg(r)) continue;
    html_printf(any ? ", %s" : "%s", reg_name(r));
    any = true;
  }
  if (!any) html_printf("None\n");
}

}  // namespace

void emit_symbol_html() {
  if (!html_page) return;
  html_heading(2, "C Symbol Information\n");
  html_table_begin(6);
  for (const char *head : {"<b>Name</b>", "<b>Type</b>", "<b>Space</b>", "<b>Size</b>", "<b>File Name</b>", "<b>Line number</b>"})
    html_cell("%s", head);
  // The variables of the debug-symbol file, in its order.
  std::vector<cg_symbol *> list;
  for (int l = 0; l < SL_COUNT; l++)
    for (cg_symbol *s : storage.lists[l]) list.push_back(s);
  std::stable_sort(list.begin(), list.end(), same_file_earlier);
  for (const cg_symbol *s : list) {
    if ((s->storage == SK_PARAM || s->storage == SK_AUTO || s->storage == SK_STATIC) && s->depth > 1) continue;
    html_cell("<code>%s</code>", s->name.c_str());
    html_cell("<code>%s</code>", type_signature(s->type));
    html_cell("%s", region_name(s));
    html_cell("%lu", static_cast<unsigned long>(std::max<int64_t>(type_size(s->type), 0)));
    html_cell("%s", s->file ? s->file : "");
    html_cell("%u", static_cast<unsigned>(s->line));
  }
  html_table_end();
  html_heading(2, "Pointer list with targets");
  html_table_begin(4);
  for (const char *head : {"<b>Pointer Name</b>", "<b>Pointer Type</b>", "<b>Pointer Size</b>", "<b>Largest Pointer Target</b>",
                           "", "<b>-> Target Name</b>", "<b>Target Space</b>", "<b>Target Size</b>"})
    html_cell("%s", head);
  for (cg_symbol *s : program_pointers()) {
    if (!is_pointer_type(s->type)) continue;
    pointer_info *p = s->ptr;
    html_cell("%s", pointer_info_text(p).c_str());
    html_cell("%s", type_signature(s->type));
    html_cell("%lu", static_cast<unsigned long>(pointer_class(p)));
    html_cell("%ld", static_cast<long>(p->size));
    for (const cg_symbol *t : p->target_list) {
      html_cell("%s", "");
      html_cell("-> %s", t->name.c_str());
      html_cell("%s", region_name(t));
      html_cell("%ld", static_cast<long>(std::max<int64_t>(type_size(t->type), 0)));
    }
  }
  html_table_end();
}

void emit_function_info_html(const std::vector<cg_symbol *> &functions) {
  if (!html_page) return;
  html_heading(2, "Function Information");
  html_anchor("funcinfo");
  html_table_begin(2);
  for (const cg_symbol *f : functions)
    if (f->fn().func && !(f->flags2 & (S2_NOT_EMITTED | S2_INLINE))) function_info_html(f);
  html_table_end();
}
