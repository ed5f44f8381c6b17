/*
 * Keeps the code generator's symbol table: 101 hash chains keyed by each symbol's key name.
 * Inner-scope symbols go to a chain's head and file-scope ones to its tail, so a look-up finds the
 * innermost declaration first. The declaration reader calls cg_lookup_symbol, cg_lookup_at_depth
 * and cg_enter_declared while reading, and cut_symbols_deeper when a block closes. The file also
 * makes symbols that have no C declaration: frame areas, temporaries, parameters from prototypes,
 * member copies, and string and absolute-address objects. Each assembly name handed out through
 * note_asm_name goes into asm_names, so the naming helpers can test for a clash.
 */
#include "symbols.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "alert.h"
#include "block_pool.h"
#include "nodes.h"
#include "pointers.h"
#include "program.h"

const char *cur_file = "";
int32_t cur_line = 0;
int32_t cur_input = 0;
int32_t cur_depth = 0;
cg_symbol *cur_function = nullptr;
// Bit 0 is set, for which level_prefix gives no prefix.
uint16_t cur_level_mask = 1;
int32_t cur_code_level = 0;
cg_region *region_code = nullptr;
cg_region *region_null = nullptr;
// new_label_number increments before returning, so the first label is 1.
uint32_t label_counter = 0;
// While null, assign_param_regs puts every parameter in the parameter block.
int32_t (*choose_arg_reg_hook)(cg_symbol *param, int32_t index) = nullptr;

namespace {

enum { SYMBOL_CHAINS = 101 };

cg_symbol *chains[SYMBOL_CHAINS];
// Pre-incremented, so the first symbol's serial is 1.
uint32_t symbol_serial = 0;
// The assembly names given out: the symbols' kept names, whose characters stay when a
// symbol is named again, so that the old name stays taken. Nearly every symbol gives one
// out: they lie in an open-addressing table at most half full (a slot with no text is
// free; the empty name is a mark of its own), not in a hash node each.
class name_set {
 public:
  bool has(std::string_view name) const {
    // A table with no slots yet cannot be masked with size - 1, hence the empty check next.
    if (name.empty()) return empty_taken_;
    return !slots_.empty() && !slot_of(name).empty();
  }
  void add(const sym_text &name) {
    if (name.empty()) {
      empty_taken_ = true;
      return;
    }
    // Grows before the table passes half full, so slot_of always finds a free slot and its loop
    // ends. With 256 slots the 128th name fits (2*128 = 256), and the 129th makes 512.
    if (2 * (count_ + 1) > slots_.size()) grow();
    sym_text &slot = slot_of(name);
    // A name already present is neither stored again nor counted.
    if (!slot.empty()) return;
    slot = name;
    count_++;
  }

 private:
  // The slot that holds the name, or the free slot where it goes.
  const sym_text &slot_of(std::string_view name) const {
    // The size is always a power of two (256, then doubled), so the mask wraps the probe.
    const size_t mask = slots_.size() - 1;
    for (size_t i = std::hash<std::string_view>()(name) & mask;; i = (i + 1) & mask)
      if (slots_[i].empty() || slots_[i] == name) return slots_[i];
  }
  sym_text &slot_of(std::string_view name) { return const_cast<sym_text &>(std::as_const(*this).slot_of(name)); }
  void grow() {
    // After the swap, slots_ is the new empty table and old holds the names to put back.
    std::vector<sym_text> old(std::max<size_t>(256, 2 * slots_.size()));
    old.swap(slots_);
    for (const sym_text &name : old)
      if (!name.empty()) slot_of(name) = name;
  }
  std::vector<sym_text> slots_;
  size_t count_ = 0;
  bool empty_taken_ = false;
};
name_set asm_names;
// One symbol per address, kept for the whole run.
std::map<uint32_t, cg_symbol *> absolute_functions;
std::map<long, cg_symbol *> string_symbols;

// The chains that a symbol was pushed onto at the head since they were last found to
// hold no symbol of an inner scope: only these can hold symbols that closing a block
// cuts (file-scope symbols of the declaration reader go to the tail).
std::vector<uint32_t> scoped_chains;
bool chain_scoped[SYMBOL_CHAINS];

// A chain is listed in scoped_chains only the first time since it was last cleared, so the list
// has no duplicates.
void push_head(cg_symbol *s) {
  uint32_t c = symbol_chain(s->key_name);
  s->hash_link = chains[c];
  chains[c] = s;
  if (!chain_scoped[c]) {
    chain_scoped[c] = true;
    scoped_chains.push_back(c);
  }
}

void push_tail(cg_symbol *s) {
  // Walks to the end, so the symbol comes after every inner-scope symbol on its chain and does not
  // mark the chain scoped.
  cg_symbol **p = &chains[symbol_chain(s->key_name)];
  while (*p) p = &(*p)->hash_link;
  s->hash_link = nullptr;
  *p = s;
}

// Takes s out of its chain; false when it was not in it.
bool unlink(cg_symbol *s) {
  for (cg_symbol **p = &chains[symbol_chain(s->key_name)]; *p; p = &(*p)->hash_link) {
    if (*p == s) {
      *p = s->hash_link;
      s->hash_link = nullptr;
      return true;
    }
  }
  return false;
}

// Matches key_name; cg_find_symbol below matches name instead.
cg_symbol *find_by_key(const std::string &name) {
  for (cg_symbol *s = chains[symbol_chain(name)]; s; s = s->hash_link)
    if (s->key_name == name) return s;
  return nullptr;
}

// A program has a symbol for every parameter, auto and frame area.
block_pool<cg_symbol, 64> symbol_pool;
// Functions are a few in a hundred symbols.
block_pool<function_part, 16> function_part_pool;
block_pool<rare_part, 16> rare_part_pool;

cg_symbol *named_symbol(const std::string &name) {
  cg_symbol *s = cg_new_symbol();
  // name and key_name start as the same text.
  s->name = s->key_name = name;
  return s;
}

}  // namespace

template <> function_part *symbol_part<function_part>::new_part(const function_part &from) {
  return function_part_pool.make(from);
}
template <> rare_part *symbol_part<rare_part>::new_part(const rare_part &from) { return rare_part_pool.make(from); }

const char *intern_file_name(const char *name) {
  static std::unordered_set<std::string> names;
  // Null counts as "". Each distinct name is kept once, and the returned pointer stays valid
  // because the set's elements do not move when it rehashes.
  return names.insert(name ? name : "").first->c_str();
}

uint32_t symbol_chain(std::string_view name) {
  uint32_t h = 0;
  // Unsigned arithmetic wraps. For "ab": h = 97, then 2*97+98 = 292, and 292 % 101 = 90.
  for (unsigned char c : name) h = 2 * h + c;
  return h % SYMBOL_CHAINS;
}

// An out-of-range chain gives null rather than reading past the array.
cg_symbol *symbol_chain_head(uint32_t chain) { return chain < SYMBOL_CHAINS ? chains[chain] : nullptr; }

void init_symbols() {
  // Runs only once; the basic type names enter at depth 0 at the tails of their chains.
  static bool done = false;
  if (done) return;
  done = true;
  init_types();
  for (basic_type_def &row : basic_types) {
    cg_symbol *s = named_symbol(row.name);
    s->cls = CL_TYPENAME;
    s->type = row.type;
    s->flags |= SF_SDB_WRITTEN;
    s->depth = 0;
    push_tail(s);
  }
}

cg_symbol *cg_new_symbol() {
  cg_symbol *s = symbol_pool.make();
  s->serial = ++symbol_serial;
  s->type = type_void;
  // The position is whatever cur_file, cur_line and cur_input hold now; the symbol is not put on
  // any chain.
  s->file = cur_file;
  s->line = cur_line;
  s->input = cur_input;
  return s;
}

cg_symbol *cg_find_symbol(const std::string &name) {
  for (cg_symbol *s = chains[symbol_chain(name)]; s; s = s->hash_link)
    if (s->name == name) return s;
  return nullptr;
}

cg_symbol *cg_find_key(const std::string &name) { return find_by_key(name); }

cg_symbol *cg_lookup_symbol(const std::string &name) {
  // A struct or forward entry with an alias gives the alias: the earlier equal tag, or the global
  // a forward stands for.
  if (cg_symbol *s = find_by_key(name))
    return (s->cls == CL_STRUCT || s->cls == CL_FORWARD) && s->rare().alias ? s->rare().alias : s;
  // An unknown name is made at cur_depth and pushed at the head.
  cg_symbol *s = named_symbol(name);
  s->depth = cur_depth;
  push_head(s);
  return s;
}

cg_symbol *cg_lookup_at_depth(const std::string &name, char cls, int32_t depth) {
  cg_symbol *s = find_by_key(name);
  if (s && s->cls == CL_STRUCT && s->rare().alias) s = s->rare().alias;
  // A symbol found at another depth is hidden by a new one at the requested depth; cls is set on
  // whichever is returned.
  if (!s || s->depth != depth) {
    s = named_symbol(name);
    s->depth = depth;
    push_head(s);
  }
  s->cls = cls;
  return s;
}

void cg_forward_in_block(cg_symbol *global, int32_t depth) {
  cg_symbol *hiding = find_by_key(global->key_name);
  // Does nothing unless an inner-scope symbol other than global hides the name.
  if (!hiding || hiding == global || hiding->depth == 0) return;
  cg_symbol *s = named_symbol(global->key_name);
  s->cls = CL_FORWARD;
  s->depth = depth;
  // The forward entry leads cg_lookup_symbol back to the global.
  s->make_rare().alias = global;
  push_head(s);
}

cg_symbol *cg_enter_declared(cg_symbol *s) {
  cg_symbol *kept = nullptr;
  for (cg_symbol *e = chains[symbol_chain(s->key_name)]; e; e = e->hash_link)
    if (e != s && e->key_name == s->key_name && e->depth == s->depth) {
      kept = e;
      break;
    }
  if (!kept) {
    // Unlinking first means a symbol already on a chain is not linked twice.
    unlink(s);
    if (s->depth == 0) push_tail(s);
    else push_head(s);
    return s;
  }
  // When merging, s leaves the chains and the caller gets the earlier symbol.
  unlink(s);
  // The earlier symbol takes the new declaration's flags2 wholesale.
  kept->flags2 = s->flags2;
  cg_type *old_array = strip_qualifiers(kept->type), *new_array = strip_qualifiers(s->type);
  // An array declared again with a larger size takes the new type: "int a[];" then "int a[10];"
  // leaves a sized 10.
  if (old_array && new_array && old_array->kind == TK_ARRAY && new_array->kind == TK_ARRAY &&
      type_size(s->type) > type_size(kept->type))
    kept->type = s->type;
  // Level masks accumulate across declarations.
  kept->level_mask |= s->level_mask;
  return kept;
}

// Visits only the chains that may hold inner-scope symbols: walking every chain at
// every closing brace made a large program's reading quadratic in its symbols.
void cut_symbols_deeper(int32_t depth) {
  size_t kept = 0;
  for (uint32_t c : scoped_chains) {
    bool inner = false;
    cg_symbol **p = &chains[c];
    while (*p) {
      // Symbols deeper than depth are cut off the chain.
      if ((*p)->depth > depth) {
        *p = (*p)->hash_link;
        continue;
      }
      inner |= (*p)->depth > 0;
      p = &(*p)->hash_link;
    }
    // A chain stays listed only while it still holds a depth > 0 symbol; the list is compacted in
    // place.
    if (inner) scoped_chains[kept++] = c;
    else chain_scoped[c] = false;
  }
  scoped_chains.resize(kept);
}

bool asm_name_in_use(const std::string &name) { return asm_names.has(name); }

void note_asm_name(cg_symbol *s) { asm_names.add(s->name); }

// ---- made-up symbols ----

cg_symbol *new_fake_symbol() {
  // Not put on any chain nor into asm_names.
  cg_symbol *s = named_symbol("Fake");
  s->flags |= SF_MADE_UP;
  s->depth = cur_depth;
  return s;
}

cg_symbol *make_memory_symbol(const std::string &name, uint32_t qualifiers, uint32_t size, uint32_t address) {
  cg_symbol *s = named_symbol(name);
  s->cls = CL_OBJECT;
  s->storage = SK_EXTERN;
  // An array of size unsigned chars with the given qualifiers, fixed at address.
  s->type = array_of(qualify_type(type_uchar, qualifiers), size);
  s->flags |= SF_ABSOLUTE | SF_ABS_PSEUDO;
  s->address = address;
  return s;
}

// A function at a number has no name in C: its code calls "at_<address>h" (no C name
// begins so in assembly), and its parameter area is "?at_<address>h", which the assembly
// at that address defines, as for any function without a body.
cg_symbol *absolute_function(uint32_t address, cg_type *type) {
  // A reference into the map, so the first call creates the entry.
  cg_symbol *&s = absolute_functions[address];
  if (!s) {
    char name[24];
    // Four hex digits at least: address 0x1A gives "at_001Ah".
    snprintf(name, sizeof name, "at_%04Xh", address);
    s = make_memory_symbol("Absolute function", Q_CONST, 1, address);
    s->c_name = name;
    s->type = type;
  } else if (!is_function_type(s->type) && is_function_type(type)) {
    s->type = type;
  }
  return s;
}

const std::map<uint32_t, cg_symbol *> &absolute_function_symbols() { return absolute_functions; }

cg_symbol *string_symbol(long number) {
  cg_symbol *&s = string_symbols[number];
  if (!s) {
    // "STR_" plus the number; made once, static and const, in the code region, at the tail of its
    // chain.
    s = named_symbol("STR_" + std::to_string(number));
    s->cls = CL_OBJECT;
    s->type = qualify_type(type_char, Q_CONST);
    s->depth = 0;
    s->flags |= SF_MADE_UP | SF_STRING;
    s->storage = SK_STATIC;
    s->region = region_code;
    push_tail(s);
    note_asm_name(s);
  }
  return s;
}

uint32_t new_label_number() {
  // The last number given is LABEL_BAND - 1; the next request stops the program.
  if (label_counter + 1 >= LABEL_BAND) {
    message(1400, LABEL_BAND - 1);
    exit_program(1);  // never hand out a number twice, whatever the message file says
  }
  return ++label_counter;
}

// ---- frame areas, temporaries, parameters, members ----

cg_symbol *copy_symbol(const cg_symbol *s, const std::string &name) {
  cg_symbol *c = cg_new_symbol();
  // The fresh serial is saved because the whole-object copy below overwrites it.
  uint32_t serial = c->serial;
  *c = *s;
  c->serial = serial;
  c->name = c->key_name = name;
  c->hash_link = nullptr;
  // Only a symbol that has a function part gets its lists and links emptied, so the copy starts
  // with none of them.
  if (c->fpart.exists()) {
    function_part &f = c->make_fn();
    f.reg_use = nullptr;
    f.regs_used = nullptr;
    f.func = nullptr;
    f.call = nullptr;
    f.param_area = f.auto_area = nullptr;
    f.temp_pieces.clear();
    f.temp_joins.clear();
    f.temp_cuts_avoided.clear();
    f.params.clear();
    f.autos.clear();
    f.local_statics.clear();
    f.kept_temps.clear();
  }
  if (c->rpart.exists()) {
    c->make_rare().pointee = nullptr;
    c->make_rare().member_copies.clear();
  }
  // The copy starts unreferenced and its name is recorded as taken.
  c->ref_count = 0;
  note_asm_name(c);
  return c;
}

cg_symbol *level_copy(cg_symbol *s, int32_t n) {
  // Falls back to s when there are no copies, n is out of range, or the slot is null.
  if (!s || !s->rare().level_copies || n < 0 || static_cast<size_t>(n) >= s->rare().level_copies->size()) return s;
  cg_symbol *c = (*s->rare().level_copies)[static_cast<size_t>(n)];
  return c ? c : s;
}

void make_frame_symbols(cg_symbol *function) {
  if (function->fn().param_area) return;
  std::string base = symbol_c_name(function);
  // When an extern or static function's "?" name is already taken, unique_static_name gives the
  // base.
  if ((function->storage == SK_EXTERN || function->storage == SK_STATIC) && asm_name_in_use("?" + base))
    base = unique_static_name(function);
  cg_symbol *p = named_symbol("?" + base);
  p->cls = CL_OBJECT;
  p->storage = SK_PARAM;
  p->owner = function;
  p->flags |= SF_FRAME_AREA;
  p->flags2 |= function->flags2 & S2_REENTRANT;
  p->region = function->region;
  cg_symbol *a = named_symbol("??" + base);
  a->cls = CL_OBJECT;
  a->storage = SK_AUTO;
  a->owner = function;
  a->flags |= SF_FRAME_AREA;
  a->flags2 |= p->flags2 & S2_REENTRANT;
  a->region = function->region;
  function->make_fn().param_area = p;
  function->make_fn().auto_area = a;
  note_asm_name(p);
  note_asm_name(a);
}

cg_symbol *func_param_symbol(cg_symbol *function) {
  make_frame_symbols(function);
  return function->fn().param_area;
}

cg_symbol *func_auto_symbol(cg_symbol *function) {
  make_frame_symbols(function);
  return function->fn().auto_area;
}

temp_byte_place temp_byte(cg_symbol *function, int32_t byte) {
  temp_byte_place place{func_auto_symbol(function), byte};
  // Pieces are scanned in list order and the last one starting at or below byte wins. With pieces
  // at 4 and 8, byte 9 lands in the second at 1, while byte 2 stays in the auto area at 2.
  for (const auto &[first, piece] : function->fn().temp_pieces)
    if (byte >= static_cast<int32_t>(first)) place = {piece, byte - static_cast<int32_t>(first)};
  return place;
}

cg_symbol *temp_piece_symbol(cg_symbol *function, size_t piece) {
  // kept from one layout to the next: the labels stay the same symbols
  static std::map<std::pair<const cg_symbol *, size_t>, cg_symbol *> pieces;
  cg_symbol *&s = pieces[{function, piece}];
  if (s) return s;
  cg_symbol *area = func_auto_symbol(function);
  s = named_symbol(area->name + "$" + std::to_string(piece));
  s->cls = CL_OBJECT;
  s->storage = SK_AUTO;
  s->owner = function;
  s->flags |= SF_FRAME_AREA;
  s->flags2 |= area->flags2 & S2_REENTRANT;
  note_asm_name(s);
  return s;
}

// A piece runs to the next piece's start, and the last one to save_size + temp_size. The auto area
// runs to the first piece. With save 2, temp 10 and pieces at 4 and 8, each part is 4 bytes. An
// area with no owner, or not found among the pieces, gives 0.
uint32_t temp_piece_bytes(const cg_symbol *area) {
  const cg_symbol *f = area->owner;
  if (!f) return 0;
  uint32_t end = static_cast<uint32_t>(f->fn().save_size + f->fn().temp_size);
  const auto &pieces = f->fn().temp_pieces;
  uint32_t first = 0;
  if (area != f->fn().auto_area) {
    auto it = std::find_if(pieces.begin(), pieces.end(), [area](const auto &p) { return p.second == area; });
    if (it == pieces.end()) return 0;
    first = it->first;
    if (++it != pieces.end()) end = it->first;
  } else if (!pieces.empty()) {
    end = pieces.front().first;
  }
  return end > first ? end - first : 0;
}

cg_symbol *new_temp_symbol(cg_symbol *function, cg_node *node, bool keep) {
  cg_symbol *s = cg_new_symbol();
  // Named "<function>$<serial>", which the serial keeps distinct.
  s->name = s->key_name = function->name + "$" + std::to_string(s->serial);
  s->cls = CL_OBJECT;
  s->storage = SK_AUTO;
  s->owner = function;
  s->flags2 |= S2_REWRITE_TEMP;
  // A bit-typed value is held in an unsigned char.
  s->type = type_arith(node->type) == AC_BIT ? type_uchar : node->type;
  function->make_fn().autos.push_back(s);
  if (keep) function->make_fn().kept_temps.push_back(s);
  if (is_pointer_type(s->type) && node->ptr) {
    // At level 1 the temporary takes the node's pointer record itself; other levels are recorded
    // as an assignment.
    if (node->level == 1) s->ptr = node->ptr;
    else record_ptr_assign(symbol_ptr_info(s), 1, node->ptr, node->level);
  }
  return s;
}

static cg_symbol *new_param(cg_symbol *owner, const std::string &name, cg_type *type) {
  cg_symbol *p = named_symbol(name);
  p->cls = CL_OBJECT;
  p->storage = SK_PARAM;
  p->owner = owner;
  p->type = type;
  p->flags |= SF_PARAM;
  return p;
}

void params_from_prototype(cg_symbol *function) {
  cg_type *f = function_type_of(function->type);
  // Only a function with no parameters yet gets "f$0", "f$1" and so on, then the layout.
  if (!f || !function->fn().params.empty()) return;
  for (size_t i = 0; i < f->params.size(); i++)
    function->make_fn().params.push_back(new_param(function, function->name + "$" + std::to_string(i), f->params[i]));
  assign_param_regs(function);
}

void function_pointer_params(cg_symbol *pointer) {
  cg_type *f = function_type_of(pointer->type);
  if (!f || !pointer->fn().params.empty()) return;
  for (size_t i = 0; i < f->params.size(); i++) {
    cg_symbol *p = new_param(pointer, pointer->name + "$" + std::to_string(i), f->params[i]);
    // A function pointer's parameters get registers from the hook but no block layout; parameters
    // that are themselves function pointers get their own parameters in turn.
    if (choose_arg_reg_hook) p->reg = choose_arg_reg_hook(p, static_cast<int32_t>(i));
    pointer->make_fn().params.push_back(p);
    if (is_pointer_type(p->type) && function_type_of(p->type)) function_pointer_params(p);
  }
}

cg_symbol *member_symbol(cg_symbol *variable, cg_symbol *member) {
  cg_type *st = strip_qualifiers(variable->type);
  while (st && st->kind == TK_ARRAY) st = strip_qualifiers(st->target);
  if (!st || st->kind != TK_STRUCT) return nullptr;
  // On first request, copies are made for all members at once, named "<variable>.<member>" and
  // placed at the member's offset.
  if (variable->rare().member_copies.empty()) {
    for (cg_symbol *m : st->members) {
      std::string source = m->c_name.empty() ? m->name : m->c_name;
      cg_symbol *c = named_symbol(variable->name + "." + source);
      c->cls = CL_OBJECT;
      c->type = m->type;
      c->owner = variable;
      c->flags |= SF_MEMBER_COPY;
      c->storage = variable->storage;
      c->region = variable->region;
      c->offset = m->offset;
      c->bitfield = m->bitfield;
      if (m->rare().bit_width || m->rare().bit_offset) {
        c->make_rare().bit_width = m->rare().bit_width;
        c->make_rare().bit_offset = m->rare().bit_offset;
      }
      variable->make_rare().member_copies.push_back(c);
    }
  }
  // Matches by position; gives null for a member of another struct.
  for (size_t i = 0; i < st->members.size() && i < variable->rare().member_copies.size(); i++)
    if (st->members[i] == member) return variable->rare().member_copies[i];
  return nullptr;
}

// ---- names ----

std::string symbol_c_name(const cg_symbol *s) {
  if (is_function_type(s->type) && !s->c_name.empty()) return s->c_name;
  return s->name;
}

std::string symbol_asm_name(const cg_symbol *s) {
  // a function at a number is named in assembly by its C-level name
  if ((s->flags & SF_ABS_PSEUDO) && is_function_type(s->type) && !s->c_name.empty()) return s->c_name;
  if (!(s->flags & SF_MEMBER_COPY)) return s->name;
  uint32_t offset = 0;
  const cg_symbol *outer = s;
  for (int guard = 0; outer->owner && (outer->flags & SF_MEMBER_COPY) && guard < 1000; guard++) {
    offset += static_cast<uint32_t>(outer->offset);
    outer = outer->owner;
  }
  char text[32];
  snprintf(text, sizeof text, "+0x%X)", offset);
  return "(" + outer->name + text;
}

static std::string file_base(const char *path) {
  std::string p = path ? path : "";
  // "src/main.c" gives "main"; the cut at the first dot makes "a.b.c" give "a".
  size_t slash = p.find_last_of("/\\");
  std::string last = slash == std::string::npos ? p : p.substr(slash + 1);
  return last.substr(0, last.find('.'));
}

std::string unique_static_name(const cg_symbol *s) {
  std::string base = file_base(s->file);
  bool plain = !base.empty();
  for (unsigned char c : base)
    if (!isalnum(c) && c != '_') plain = false;
  std::string cname = s->c_name.empty() ? s->name : s->c_name;
  // File main.c and name "_count" give "main@count". A base with any other character, such as
  // "my-file", gives "_count_F42" with the serial.
  if (plain) return base + "@" + (!cname.empty() && cname[0] == '_' ? cname.substr(1) : cname);
  return cname + "_F" + std::to_string(s->serial);
}

static std::string function_base(const cg_symbol *f) {
  const std::string &name = f->name;
  bool plain_next = name.size() > 1 && (isalnum(static_cast<unsigned char>(name[1])) || name[1] == '_');
  return name[0] == '_' && plain_next ? name.substr(1) : name;
}

std::string local_name(const cg_symbol *function, const cg_symbol *s) {
  // Drops the first character of the symbol's name; a taken result gets "_<serial>" appended.
  std::string own = s->name.empty() ? s->name : s->name.substr(1);
  std::string name = function_base(function) + "@" + own;
  if (asm_name_in_use(name)) name += "_" + std::to_string(s->serial);
  return name;
}

std::string nested_function_name(const cg_symbol *function, const cg_symbol *s) {
  return function->name + (s->name[0] == '_' ? "" : "_") + s->name;
}

std::string struct_tag_name(const cg_symbol *tag, const std::string &source_tag) {
  return "S" + std::to_string(tag->serial) + source_tag;
}

std::string member_name(const std::string &tag_name, int index) { return tag_name + "$" + std::to_string(index); }

std::string member_name(const std::string &tag_name, const std::string &source_name) {
  return tag_name + "$" + source_name;
}

std::string level_prefix(uint16_t mask) {
  // Gives "" for a mask below 2 or with bit 0 set; otherwise "i" and the lowest set bit: mask 4
  // gives "i2".
  if (mask < 2 || (mask & 1)) return "";
  return "i" + std::to_string(__builtin_ctz(mask));
}

void symbol_set_reg(cg_symbol *s, int32_t reg) {
  // Replaces only the SF_REG_STATE bits, leaving the other flags.
  s->flags = (s->flags & ~SF_REG_STATE) | SF_REG_HELD;
  s->reg = reg;
}

void symbol_clear_reg(cg_symbol *s) {
  s->flags = (s->flags & ~SF_REG_STATE) | SF_REG_RELEASED;
  s->reg = 0;
}

void set_position_of_symbol(const cg_symbol *s) {
  cur_file = s->file ? s->file : "";
  cur_line = s->line;
}

uint8_t small_symbol_size(const cg_symbol *s) {
  int64_t size = type_size(s->type);
  // Sizes 0 to 3 pass; 4 or more, or a negative size, give 0.
  return size >= 0 && size < 4 ? static_cast<uint8_t>(size) : 0;
}

// ---- parameter layout ----

int32_t assign_param_regs(cg_symbol *function) {
  // Parameters are taken in order. One the hook gives a register becomes SK_AUTO with no offset.
  // Every other one is placed at the running offset, rounded by round_up with its type's align,
  // plus param_extra. Its address adds the area's address unless the function is reentrant. The
  // result is the block's size without param_extra.
  cg_symbol *area = func_param_symbol(function);
  bool reentrant = function->flags2 & S2_REENTRANT;
  uint32_t offset = 0;
  for (size_t i = 0; i < function->fn().params.size(); i++) {
    cg_symbol *p = function->fn().params[i];
    p->flags |= SF_PARAM;
    p->flags2 |= S2_PARAM;
    p->storage = SK_PARAM;
    p->param_pos = 0;
    int32_t reg = choose_arg_reg_hook ? choose_arg_reg_hook(p, static_cast<int32_t>(i)) : 0;
    if (reg) {
      p->flags2 |= S2_PARAM_IN_REG;
      p->reg = reg;
      p->storage = SK_AUTO;
      continue;
    }
    p->flags |= SF_IN_PARAM_BLOCK;
    p->flags2 |= S2_REFERENCED;
    uint32_t mask = static_cast<uint32_t>(p->type ? p->type->align : 0);
    offset = round_up(offset, mask);
    p->offset = static_cast<int32_t>(offset) + function->fn().param_extra;
    p->address = static_cast<uint32_t>(p->offset) + (reentrant ? 0 : area->address);
    p->region = area->region;
    offset += static_cast<uint32_t>(type_size(p->type));
  }
  return static_cast<int32_t>(offset);
}

bool is_interrupt_function(const cg_symbol *f) {
  return f && f->type && (type_qualifiers(f->type) & Q_INTERRUPT);
}

// Any name starting with three underscores counts.
bool is_run_time_helper(const cg_symbol *f) { return f && f->name.compare(0, 3, "___") == 0; }
