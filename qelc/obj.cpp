#include "obj.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "alert.h"
#include "chipdb.h"
#include "driver.h"
#include "cutclass.h"
#include "outfile.h"
#include "alloc.h"
#include "dag.h"
#include "fnindir.h"
#include "hash.h"
#include "objformat.h"
#include "objlib.h"
#include "runners.h"

// A place in a module's code: a psect of its own and a word in it.
struct obj_code_place {
  std::string psect;
  uint32_t address = 0;
};

struct obj_line_record {
  obj_code_place place;
  int line = 0;
  std::string file;
};

struct obj_module {
  std::string name;  // the object file, or the module's name in its library
  // Where its code lies in its C source, for messages about what the code does: the line
  // records (each of the file named last before it), where its symbols are defined, and
  // the words that name each symbol.
  std::string source_file;
  std::vector<obj_line_record> lines;
  std::unordered_map<std::string, obj_code_place> definitions;
  std::unordered_map<std::string, std::vector<obj_code_place>> uses;
  std::unordered_map<std::string, uint32_t> psect_deltas;
  obj_code_place text;  // the text record that the relocations refer to, in bytes
  std::vector<obj_symbol *> defined;
  std::vector<obj_symbol *> referenced;  // each once; for a library: its modules' names in order
  std::vector<std::string> ordered_names;  // a library's modules in the order chosen
  std::set<std::string> local_names;        // the symbols it defines for itself alone
  std::set<std::string> big_table_psects;   // its psects of the class of tables longer than a page
  dag_node *node = nullptr;
  obj_module *library = nullptr;  // the library that holds the module
  bool is_library = false;
};

namespace {

constexpr uint32_t symbol_buckets = 100;

struct scan_state {
  hash_table *symbols = nullptr;
  std::vector<obj_symbol *> symbol_order;  // for freeing
  std::vector<obj_call_pair> call_pairs;
  std::vector<obj_call_pair> pointer_calls;  // the callers of the calls through pointers
  std::vector<obj_call_pair> address_taken;  // callee: a function whose entry ("fp_<name>") a module names
  std::vector<obj_block_size> block_sizes;
  byte_order_map map;
  bool map_taken = false;
  dag_universe *graph = nullptr;
  std::vector<obj_module *> modules;  // every module made, libraries included
  std::set<std::string> psect_classes;
  std::set<std::string> psect_names;
};

scan_state scan;

// A cursor over one record's data that never reads past its end.
struct field_reader {
  const std::vector<uint8_t> &data;
  size_t at = 0;
  bool more() const { return at < data.size(); }
  bool has(size_t n) const { return data.size() - at >= n; }
  uint8_t u8() { return more() ? data[at++] : 0; }
  uint16_t u16() {
    if (!has(2)) return at = data.size(), 0;
    uint16_t v = get_u16(&data[at], scan.map);
    at += 2;
    return v;
  }
  uint32_t u32() {
    if (!has(4)) return at = data.size(), 0;
    uint32_t v = get_u32(&data[at], scan.map);
    at += 4;
    return v;
  }
  // A name ends at its zero byte (or at the record's end).
  std::string name() {
    size_t start = at;
    while (at < data.size() && data[at]) at++;
    std::string s(reinterpret_cast<const char *>(data.data()) + start, at - start);
    if (at < data.size()) at++;
    return s;
  }
};

// A module's reference to a function's entry in the function table, which the main
// module's build writes.
bool function_entry_name(const std::string &name) { return name.rfind("fp_", 0) == 0; }

obj_symbol *obj_insert_symbol(const std::string &name) {
  if (!scan.symbols) scan.symbols = hash_new(symbol_buckets, string_hash, string_compare);
  if (auto *s = static_cast<obj_symbol *>(hash_lookup(scan.symbols, name.c_str()))) return s;
  auto *s = new obj_symbol;
  s->name = name;
  hash_insert(scan.symbols, s->name.c_str(), s);
  scan.symbol_order.push_back(s);
  return s;
}

void add_reference(obj_module *m, obj_symbol *s) {
  if (std::find(m->referenced.begin(), m->referenced.end(), s) == m->referenced.end()) m->referenced.push_back(s);
}

// An object made for another architecture than the chip's holds instructions that the
// chip does not run: the build stops at it rather than link an image that cannot work.
void check_machine(const object_record &r, const std::string &file) {
  const char *arch = drv.chip ? arch_name(drv.chip->arch) : nullptr;
  if (!arch || r.data.size() <= 6) return;
  std::string machine;
  for (size_t i = 6; i < r.data.size() && r.data[i]; i++) machine += static_cast<char>(r.data[i]);
  if (machine.empty() || strcasecmp(machine.c_str(), arch) == 0) return;
  set_message_position(file.c_str(), nullptr, nullptr, nullptr);
  message(1518, machine.c_str(), drv.chip->name.c_str());
  set_message_position(nullptr, nullptr, nullptr, nullptr);
}

void read_ident(const object_record &r, const std::string &file) {
  check_machine(r, file);
  if (r.data.size() < 6) return;
  byte_order_map map;
  std::copy(r.data.begin(), r.data.begin() + 4, map.m4);
  std::copy(r.data.begin() + 4, r.data.begin() + 6, map.m2);
  if (!scan.map_taken) {
    scan.map = map;
    scan.map_taken = true;
    return;
  }
  for (int i = 0; i < 4; i++)
    if (map.m4[i] != scan.map.m4[i]) message(503);
  for (int i = 0; i < 2; i++)
    if (map.m2[i] != scan.map.m2[i]) message(503);
}

void note_source_place(obj_module *m, uint16_t flags, const std::string &psect, const std::string &name,
                       uint32_t value) {
  int kind = flags & SYM_KIND_MASK;
  if (kind == SYM_FILE && !(flags & SYM_GLOBAL)) m->source_file = name;
  else if (kind == SYM_LINE && !(flags & SYM_GLOBAL) && !m->source_file.empty())
    m->lines.push_back({{psect, value}, atoi(name.c_str()), m->source_file});
  else if (kind == SYM_DEFINED && !psect.empty()) m->definitions.emplace(name, obj_code_place{psect, value});
}

void read_symbols(const object_record &r, obj_module *m) {
  field_reader in{r.data};
  while (in.more()) {
    uint32_t value = in.u32();
    uint16_t flags = in.u16();
    std::string psect = in.name(), name = in.name();
    int kind = flags & SYM_KIND_MASK;
    if (function_entry_name(name)) scan.address_taken.push_back({"", name.substr(3), scan.modules.size()});
    note_source_place(m, flags, psect, name, value);
    if (!(flags & SYM_GLOBAL) && kind == SYM_DEFINED) m->local_names.insert(name);
    if (!(flags & SYM_GLOBAL) || (kind != SYM_DEFINED && kind != SYM_EXTERN)) continue;
    obj_symbol *s = obj_insert_symbol(name);
    if (kind != SYM_DEFINED || s->defined()) continue;  // the first definition read stays
    m->defined.push_back(s);
    s->module = m;
    s->psect = psect;
    s->flags = flags & 0x1F;
    s->value = value;
  }
}

// The operators of a relocation expression that a name or a constant follows.
bool has_name_operand(uint8_t op) {
  static const uint8_t named[] = {16, 19, 20, 32, 80, 96, 144, 160};
  return std::find(std::begin(named), std::end(named), op) != std::end(named);
}

bool is_plain_operator(uint8_t op) { return op <= 23 && op != 3 && !has_name_operand(op); }

// A word of the module's code that names the symbol (for the relocation at byte offset
// within the current text record).
void note_use(obj_module *m, const std::string &name, uint32_t offset) {
  auto delta = m->psect_deltas.find(m->text.psect);
  uint32_t unit = delta == m->psect_deltas.end() || delta->second == 0 ? 1 : delta->second;
  m->uses[name].push_back({m->text.psect, (m->text.address + offset) / unit});
}

// Walks one expression up to its end or its range check; the symbols it names after a
// range-check name are the module's references.
void walk_expression(field_reader &in, obj_module *m, uint32_t offset) {
  bool after_range_name = false;
  while (in.more()) {
    uint8_t op = in.u8();
    if (op == EXPR_END) return;
    if (op == EXPR_RANGE) {
      // the range check is the expression's last operator: its end follows
      if (in.more() && in.data[in.at] == EXPR_END) in.at++;
      return;
    }
    if (op == EXPR_CONST) {
      in.at = std::min(in.at + 4, in.data.size());
    } else if (has_name_operand(op)) {
      std::string name = in.name();
      if (op == EXPR_RANGE_NAME) after_range_name = true;
      else if (op == EXPR_SYM && after_range_name) add_reference(m, obj_insert_symbol(name));
      if (op == EXPR_SYM || op == EXPR_PCREL_SYM) note_use(m, name, offset);
    } else if (!is_plain_operator(op)) {
      message(512, static_cast<uint32_t>(op));
    }
  }
}

void read_relocations(const object_record &r, obj_module *m) {
  field_reader in{r.data};
  while (in.more()) {
    uint16_t offset = in.u16();
    uint8_t type = in.u8();
    uint8_t kind = type >> 4;
    if (kind == 3 || kind == 7 || type >= 0xF0) walk_expression(in, m, offset);
    else note_use(m, in.name(), offset);
  }
}

void read_call_graph(const object_record &r, size_t module) {
  field_reader in{r.data};
  while (in.more()) {
    uint8_t kind = in.u8();
    switch (kind) {
      case 0: break;
      case 1: {
        std::string caller = in.name(), callee = in.name();
        scan.call_pairs.push_back({caller, callee, module});
        break;
      }
      case 5: {
        std::string function = in.name();
        uint32_t first = in.u32(), second = in.u32();
        scan.block_sizes.push_back({function, first, second});
        break;
      }
      case 2: case 9: in.name(), in.name(); break;
      case 3: {
        // a call through a pointer that may hold a function of another module (of a shape,
        // through a parameter, through a slot that this module's functions fill): the
        // module's number keeps the slots of two modules apart
        std::string caller = in.name();
        unsigned n = in.u16();
        scan.call_pairs.push_back({caller, str_format("__pfpargs#%u@%lu", n, static_cast<unsigned long>(module)), module});
        if (outside_line_calls(n)) scan.pointer_calls.push_back({caller, "", module});
        break;
      }
      case 7: in.name(), in.u16(); break;
      case 4: case 6: in.name(); break;
      case 8: in.u16(), in.u16(); break;
      default: message(375, static_cast<uint32_t>(kind)); break;
    }
  }
}

void read_text_place(const object_record &r, obj_module *m) {
  field_reader in{r.data};
  m->text.address = in.u32();
  m->text.psect = in.name();
}

obj_module *new_module(const std::string &name, obj_module *library) {
  auto *m = new obj_module;
  m->name = name;
  m->library = library;
  scan.modules.push_back(m);
  return m;
}

void read_psect_class(const object_record &r, obj_module *m) {
  obj_decoded d;
  if (!decode_record(r, scan.map, d)) return;
  const auto *x = std::get_if<obj_xpsect>(&d.body);
  if (!x) return;
  m->psect_deltas[x->name] = x->delta;
  scan.psect_classes.insert(x->cls);
  scan.psect_names.insert(x->name);
  if (x->cls == BIG_TABLE_CLASS) m->big_table_psects.insert(x->name);
}

// One module, up to its END record (or the first record that cannot be read).
void read_object_file(FILE *f, const std::string &name, obj_module *library) {
  obj_module *m = new_module(name, library);
  m->node = dag_add_node(scan.graph, m);
  object_record r;
  for (;;) {
    read_status status = read_record(f, r);
    if (status == READ_EOF || status == READ_FAILED) return;
    if (status == READ_BAD_TYPE) continue;
    switch (r.type) {
      case REC_END: return;
      case REC_IDENT: read_ident(r, library ? library->name + "(" + name + ")" : name); break;
      case REC_SYM: read_symbols(r, m); break;
      case REC_TEXT: read_text_place(r, m); break;
      case REC_RELOC: read_relocations(r, m); break;
      case REC_FNINFO: read_call_graph(r, scan.modules.size()); break;
      case REC_XPSECT: read_psect_class(r, m); break;
      default: break;
    }
  }
}

obj_module *read_library_file(FILE *f, const std::string &path) {
  library_directory dir;
  if (!read_library_directory(f, dir, 300)) return nullptr;
  obj_module *library = new_module(path, nullptr);
  library->is_library = true;
  std::vector<long> offsets = library_module_offsets(dir);
  for (size_t i = 0; i < dir.modules.size(); i++) {
    if (fseek(f, offsets[i], SEEK_SET) != 0) continue;
    read_object_file(f, dir.modules[i].name, library);
  }
  return library;
}

void read_object_or_library(const std::string &path, std::vector<obj_module *> &libraries) {
  FILE *f = open_input_file(path, "object");
  if (!f) return;
  if (is_library_name(path)) {
    if (obj_module *library = read_library_file(f, path)) libraries.push_back(library);
  } else {
    read_object_file(f, path, nullptr);
  }
  fclose(f);
}

obj_module *module_of(dag_node *n) { return static_cast<obj_module *>(n->data); }

uint32_t edge_count(const dag_node *n) { return n->edges ? vector_count(n->edges) : 0; }

// Most outgoing edges first; equal counts keep their order.
void sort_by_edges(std::vector<dag_node *> &nodes) {
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const dag_node *a, const dag_node *b) { return edge_count(a) > edge_count(b); });
}

std::vector<dag_node *> graph_nodes() {
  std::vector<dag_node *> nodes;
  for (uint32_t i = 0; i < vector_count(scan.graph->nodes); i++)
    nodes.push_back(static_cast<dag_node *>(vector_get(scan.graph->nodes, i)));
  return nodes;
}

void add_reference_edges(const std::vector<dag_node *> &nodes) {
  for (dag_node *n : nodes) {
    obj_module *m = module_of(n);
    for (obj_symbol *s : m->referenced)
      if (s->defined() && s->module != m) dag_add_edge(n, s->module->node, 0, 1);
  }
}

// The modules that n depends on, n among them, unmarked ones only; alternately to the
// front and to the end.
std::deque<obj_module *> dependency_run(dag_node *n) {
  vector *reached = dag_reachable(n, 2, 1);
  std::vector<dag_node *> nodes;
  for (uint32_t i = 0; i < vector_count(reached); i++) nodes.push_back(static_cast<dag_node *>(vector_get(reached, i)));
  vector_free(reached);
  sort_by_edges(nodes);
  std::deque<obj_module *> run;
  bool to_front = true;
  for (dag_node *r : nodes) {
    if (r->flags & DAG_MARK) continue;
    r->flags |= DAG_MARK;
    if (to_front) run.push_front(module_of(r));
    else run.push_back(module_of(r));
    to_front = !to_front;
  }
  return run;
}

// The modules forget their nodes, which go with the graph.
void free_graph() {
  if (!scan.graph) return;
  for (dag_node *n : graph_nodes()) module_of(n)->node = nullptr;
  dag_free_with_nodes(scan.graph);
  scan.graph = nullptr;
}

void place(obj_module *m, std::vector<std::string> &ordered) {
  if (m->library) m->library->ordered_names.push_back(m->name);
  else ordered.push_back(m->name);
}

}  // namespace

void order_library_modules(std::vector<std::string> &inputs) {
  free_graph();
  scan.graph = dag_new();
  std::vector<obj_module *> libraries;
  for (const std::string &path : inputs) read_object_or_library(path, libraries);
  std::vector<dag_node *> nodes = graph_nodes();
  add_reference_edges(nodes);
  sort_by_edges(nodes);
  std::vector<std::string> ordered;
  for (dag_node *n : nodes) {
    if ((n->flags & DAG_MARK) || edge_count(n) == 0) continue;
    for (obj_module *m : dependency_run(n)) place(m, ordered);
  }
  for (dag_node *n : nodes) {
    if (n->flags & DAG_MARK) continue;
    n->flags |= DAG_MARK;
    if (!module_of(n)->library) ordered.push_back(module_of(n)->name);
  }
  inputs = ordered;
  for (obj_module *library : libraries) {
    if (!library->ordered_names.empty()) run_librarian_ordered(library->name, library->ordered_names);
    inputs.push_back(library->name);
  }
}

std::vector<const obj_symbol *> obj_all_symbols() {
  std::vector<const obj_symbol *> all;
  if (!scan.symbols) return all;
  vector *values = hash_values(scan.symbols);
  for (uint32_t i = 0; i < vector_count(values); i++) all.push_back(static_cast<const obj_symbol *>(vector_get(values, i)));
  vector_free(values);
  return all;
}

const std::vector<obj_call_pair> &obj_call_pairs() { return scan.call_pairs; }
const std::vector<obj_block_size> &obj_block_sizes() { return scan.block_sizes; }

namespace {
bool module_init_name(const std::string &name) { return name.rfind("__cinit_", 0) == 0; }
// The entry that a C module writes beside a global constant table of its own.
bool table_entry_name(const std::string &name) { return name.rfind("stringpage_", 0) == 0; }
// A C module's table longer than a page, which lies over pages and has no entry beside it.
bool table_over_pages(const obj_symbol *s) {
  return s->defined() && s->module && s->name[0] == '_' && s->module->big_table_psects.count(s->psect);
}

// The name of a call pair as the main module's build knows it.
std::string call_pair_name(const std::string &name, size_t module) {
  if (module == 0 || module > scan.modules.size() || !scan.modules[module - 1]->local_names.count(name)) return name;
  return str_format("%s@%lu", name.c_str(), static_cast<unsigned long>(module));
}
}  // namespace

bool obj_any_module_defines(const std::string &name) {
  for (const obj_module *m : scan.modules)
    if (m->local_names.count(name)) return true;
  const auto *s = scan.symbols ? static_cast<const obj_symbol *>(hash_lookup(scan.symbols, name.c_str())) : nullptr;
  return s && s->defined();
}

std::vector<std::string> obj_functions_without_entry() {
  std::vector<std::string> names;
  for (const obj_symbol *s : obj_all_symbols()) {
    if (s->defined() || !function_entry_name(s->name)) continue;
    const auto *f = static_cast<const obj_symbol *>(hash_lookup(scan.symbols, s->name.substr(3).c_str()));
    if (f && f->defined()) names.push_back(f->name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// The levels of the return stack that the calls below a function take, from the calls
// that the modules' lines name (each takes a level) and their calls through pointers
// (one more, whatever they reach, and below it the calls of any function whose address
// a module takes: no line says which the pointer holds); the deepest callee is kept for
// the report.
struct stack_need {
  std::unordered_map<std::string, std::vector<std::string>> callees;
  std::unordered_set<std::string> pointer_callers;
  std::vector<std::string> pointer_targets;
  std::unordered_map<std::string, int32_t> need;
  std::unordered_map<std::string, std::string> deepest;

  int32_t of(const std::string &f) {
    auto it = need.find(f);
    if (it != need.end()) return it->second;
    need[f] = 0;  // a chain that enters the function again ends here (the code generator refuses it)
    int32_t n = 0;
    for (const std::string &c : callees[f])
      if (of(c) + 1 > n) n = of(c) + 1, deepest[f] = c;
    if (pointer_callers.count(f)) {
      n = std::max(n, 1);
      for (const std::string &t : pointer_targets)
        if (of(t) + 1 > n) n = of(t) + 1, deepest[f] = t;
    }
    return need[f] = n;
  }
};
}  // namespace

namespace {
// A name of the call lines as the program names it: a C function without its leading
// underscore, and without the module number that keeps a module's own name apart.
std::string chain_name(const std::string &name) {
  std::string n = name.substr(0, name.find('@'));
  return n.size() > 1 && n[0] == '_' ? n.substr(1) : n;
}
}  // namespace

namespace {
// The module that holds a name of the call lines, and the name as its object has it.
obj_module *module_of_chain_name(const std::string &name, std::string &raw) {
  size_t at = name.find('@');
  raw = name.substr(0, at);
  if (at != std::string::npos) {
    size_t n = strtoul(name.c_str() + at + 1, nullptr, 10);
    return n >= 1 && n <= scan.modules.size() ? scan.modules[n - 1] : nullptr;
  }
  const auto *s = scan.symbols ? static_cast<const obj_symbol *>(hash_lookup(scan.symbols, raw.c_str())) : nullptr;
  return s && s->defined() ? s->module : nullptr;
}

// The last line record at or before the place in its psect, or the first after.
const obj_line_record *line_at(const obj_module *m, const obj_code_place &at) {
  const obj_line_record *before = nullptr, *after = nullptr;
  for (const obj_line_record &l : m->lines) {
    if (l.place.psect != at.psect) continue;
    if (l.place.address <= at.address) {
      if (!before || l.place.address >= before->place.address) before = &l;
    } else if (!after || l.place.address < after->place.address) {
      after = &l;
    }
  }
  return before ? before : after;
}

// The first word of the caller that names the callee (the call), or the caller's entry.
void place_first_call(obj_too_deep &deep, const std::string &caller, const std::string &callee) {
  std::string raw_caller, raw_callee;
  const obj_module *m = module_of_chain_name(caller, raw_caller);
  module_of_chain_name(callee, raw_callee);
  if (!m) return;
  auto def = m->definitions.find(raw_caller);
  if (def == m->definitions.end()) return;
  obj_code_place at = def->second;
  auto uses = m->uses.find(raw_callee);
  const obj_code_place *call = nullptr;
  for (size_t i = 0; uses != m->uses.end() && i < uses->second.size(); i++) {
    const obj_code_place &u = uses->second[i];
    if (u.psect == at.psect && u.address >= at.address && (!call || u.address < call->address)) call = &u;
  }
  if (call) at = *call;
  const obj_line_record *line = line_at(m, at);
  if (!line || line->line <= 0) return;
  deep.file = line->file;
  deep.line = line->line;
}
}  // namespace

obj_too_deep obj_function_too_deep(int32_t limit) {
  stack_need s;
  std::vector<std::string> interrupt_roots;
  for (const obj_call_pair &p : scan.call_pairs) {
    if (p.callee.rfind("__pfpargs#", 0) == 0) continue;
    std::string caller = call_pair_name(p.caller, p.module);
    s.callees[caller].push_back(call_pair_name(p.callee, p.module));
    if (caller.rfind("intlevel", 0) == 0) interrupt_roots.push_back(caller);
  }
  for (const obj_call_pair &p : scan.pointer_calls) s.pointer_callers.insert(call_pair_name(p.caller, p.module));
  for (const obj_call_pair &p : scan.address_taken) s.pointer_targets.push_back(call_pair_name(p.callee, p.module));
  int32_t interrupts = 0;
  for (const std::string &root : interrupt_roots) interrupts = std::max(interrupts, s.of(root));
  // main is jumped to: its calls take the first level
  if (s.of("_main") + interrupts <= limit) return {};
  obj_too_deep deep;
  std::string f = "_main";
  deep.chain = chain_name(f);
  place_first_call(deep, f, s.deepest.count(f) ? s.deepest[f] : "");
  for (; s.deepest.count(f); f = s.deepest[f]) {
    // a routine that is no C function (the table routine) is named by the function that calls it
    if (s.deepest[f][0] == '_') deep.function = s.deepest[f].substr(0, s.deepest[f].find('@'));
    deep.chain += " -> " + chain_name(s.deepest[f]);
  }
  // the deepest function calls through a pointer, a level of its own
  if (s.pointer_callers.count(f) && !s.deepest.count(f)) deep.chain += " -> (pointer)";
  if (deep.function.empty()) deep.function = "_main";
  if (interrupts) deep.chain += str_format(", and %d level(s) of interrupts", static_cast<int>(interrupts));
  return deep;
}

std::vector<std::string> obj_module_init_entries() {
  std::vector<std::string> entries;
  for (const obj_symbol *s : obj_all_symbols())
    if (s->defined() && module_init_name(s->name)) entries.push_back(s->name);
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool obj_has_psect_class(const std::string &cls) { return scan.psect_classes.count(cls) != 0; }
bool obj_has_psect(const std::string &name) { return scan.psect_names.count(name) != 0; }

namespace {
// The defined table that an entry names, which the module that writes the entry lacks.
const obj_symbol *table_of_missing_entry(const obj_symbol *entry) {
  if (entry->defined() || !table_entry_name(entry->name)) return nullptr;
  const auto *table = static_cast<const obj_symbol *>(hash_lookup(scan.symbols, entry->name.substr(10).c_str()));
  return table && table->defined() ? table : nullptr;
}
}  // namespace

std::vector<std::string> obj_tables_without_entry() {
  std::vector<std::string> names;
  for (const obj_symbol *s : obj_all_symbols()) {
    const obj_symbol *table = table_of_missing_entry(s);
    if (table && !table_over_pages(table)) names.push_back(s->name);
  }
  return names;
}

std::vector<std::string> obj_tables_over_pages_read_by_name() {
  std::vector<std::string> names;
  for (const obj_symbol *s : obj_all_symbols()) {
    const obj_symbol *table = table_of_missing_entry(s);
    if (table && table_over_pages(table)) names.push_back(table->name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> obj_codegen_options() {
  std::vector<std::string> options;
  for (const obj_symbol *s : obj_all_symbols())
    if (!s->defined() && (s->name[0] == '_' || function_entry_name(s->name)) && s->name != "_main" &&
        !module_init_name(s->name))
      options.push_back("-B" + s->name);
  // The tables of C modules that the main module reads by name through the entry that
  // their module writes beside them.
  for (const obj_symbol *s : obj_all_symbols())
    if (s->defined() && table_entry_name(s->name)) options.push_back("--tableentry=" + s->name.substr(10));
  // and those that lie over pages, which it reads through the table routine with the
  // byte's whole address
  for (const obj_symbol *s : obj_all_symbols())
    if (table_over_pages(s)) options.push_back("--tablespans=" + s->name);
  for (const obj_block_size &b : scan.block_sizes)
    options.push_back(str_format("-N%s:%lu:%lu", b.function.c_str(), static_cast<unsigned long>(b.first),
                                 static_cast<unsigned long>(b.second)));
  for (const obj_call_pair &p : scan.call_pairs)
    options.push_back("-Q" + call_pair_name(p.caller, p.module) + ":" + call_pair_name(p.callee, p.module));
  // An interrupt function of a module stores W in common memory, below the temporaries,
  // before it knows any bank: the main module's data must leave that byte free.
  for (const obj_symbol *s : obj_all_symbols())
    if (s->defined() && s->name == "saved_w") {
      options.push_back("--intsave");
      break;
    }
  return options;
}

void obj_reset() {
  free_graph();
  if (scan.symbols) hash_free(scan.symbols);
  for (obj_symbol *s : scan.symbol_order) delete s;
  for (obj_module *m : scan.modules) delete m;
  scan = scan_state{};
}
