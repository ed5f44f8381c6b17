#include "progmodel.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "alert.h"

std::vector<cg_symbol *> function_list;
std::vector<cg_symbol *> declared_objects;
storage_lists storage;
bool main_exit = false;
int32_t return_offset = 0;
std::vector<cg_symbol *> pointer_structs;

namespace {

std::vector<string_literal *> strings;
std::map<long, string_literal *> strings_by_number;
std::unordered_map<const cg_symbol *, std::vector<cg_node *>> initializers;
std::unordered_map<const cg_symbol *, std::vector<cg_node *>> zero_initializers;
std::unordered_set<const cg_symbol *> zero_valued;
std::unordered_map<const cg_symbol *, std::string> function_psects;
// Psect mappings of the psect pragmas, per source file.
std::map<std::string, std::map<std::string, std::string>> psect_maps;

bool tail_order(const string_literal *a, const string_literal *b) {
  size_t i = a->bytes.size(), j = b->bytes.size();
  while (i > 0 && j > 0) {
    uint8_t x = a->bytes[--i], y = b->bytes[--j];
    if (x != y) return x > y;
  }
  return a->bytes.size() > b->bytes.size();
}

bool is_tail_of(const string_literal *tail, const string_literal *whole) {
  if (tail->bytes.size() > whole->bytes.size()) return false;
  return std::equal(tail->bytes.begin(), tail->bytes.end(), whole->bytes.end() - static_cast<long>(tail->bytes.size()));
}

uint32_t align_to(uint32_t offset, const cg_type *t) {
  return round_up(offset, static_cast<uint32_t>(t && t->align > 0 ? t->align : 0));
}

}  // namespace

// ---- string literals ----

void add_string_literal(string_literal *row) {
  strings.push_back(row);
  strings_by_number[row->number] = row;
}

void join_string_runs(size_t first) {
  for (size_t i = strings.size(); i-- > first + 1;) {
    string_literal *a = strings[i - 1];
    if (a->bytes.empty() || a->bytes.back() != 0)
      a->bytes.insert(a->bytes.end(), strings[i]->bytes.begin(), strings[i]->bytes.end());
  }
  for (size_t i = first; i < strings.size(); i++)
    strings[i]->sym->type = array_of(strip_qualifiers(strings[i]->sym->type)->target,
                                     static_cast<uint32_t>(strings[i]->bytes.size()));
}

void share_string_tails() {
  std::vector<string_literal *> order = strings;
  std::stable_sort(order.begin(), order.end(), tail_order);
  string_literal *container = nullptr;
  for (string_literal *s : order) {
    s->container = nullptr;
    s->offset = 0;
    if (container && !s->bytes.empty() && is_tail_of(s, container)) {
      s->container = container;
      s->offset = container->bytes.size() - s->bytes.size();
    } else {
      container = s;
    }
  }
}

void end_of_input() {
  storage = storage_lists();
  for (cg_symbol *s : declared_objects) {
    if (s->cls != CL_OBJECT || is_function_type(s->type) || (s->flags & SF_MEMBER_COPY)) continue;
    if (s->storage != SK_EXTERN && s->storage != SK_STATIC) continue;
    uint32_t quals = type_qualifiers(s->type);
    storage_list list;
    if (quals & Q_CONST) {
      list = SL_CONST;
      if (!initializers.count(s) && !(s->flags & (SF_ABSOLUTE | SF_UNDEFINED))) {
        set_position_of_symbol(s);
        message(746, symbol_c_name(s));
      }
    } else if (initializers.count(s)) {
      list = SL_INITIALISED;
    } else if ((s->flags & SF_ABSOLUTE) || (quals & Q_PERSISTENT)) {
      list = SL_NOT_CLEARED;
    } else {
      list = SL_UNINITIALISED;
    }
    storage.lists[list].push_back(s);
    if (type_arith(s->type) == AC_BIT) {
      storage.bits[list]++;
    } else {
      storage.bytes[list] = align_to(storage.bytes[list], s->type) + static_cast<uint32_t>(type_size(s->type));
    }
  }
  for (const string_literal *s : strings)
    if (!s->container) storage.string_bytes += static_cast<uint32_t>(s->bytes.size());
}

const std::vector<string_literal *> &string_literals() { return strings; }

const string_literal *string_by_number(long number) {
  auto it = strings_by_number.find(number);
  return it == strings_by_number.end() ? nullptr : it->second;
}

std::string psect_name(const std::string &name) {
  if (name == "text" && cur_function) {
    auto it = function_psects.find(cur_function);
    if (it != function_psects.end()) return it->second;
  }
  auto file = psect_maps.find(cur_file ? cur_file : "");
  if (file != psect_maps.end()) {
    auto it = file->second.find(name);
    if (it != file->second.end()) return it->second;
  }
  return name;
}

bool name_in_list(const std::string &name) {
  for (const auto &file : psect_maps)
    if (file.second.count(name)) return true;
  return false;
}

const std::vector<cg_node *> *initializer_of(const cg_symbol *s) {
  auto it = initializers.find(s);
  return it == initializers.end() ? nullptr : &it->second;
}

namespace {

// The values within the bracket at values[pos], counted at its own level.
size_t bracket_items(const std::vector<cg_node *> &values, size_t pos) {
  size_t items = 0;
  int depth = 0;
  for (size_t i = pos + 1; i < values.size(); i++) {
    if (values[i]->op == OP_EMPTY) {
      if (depth-- == 0) break;
      continue;
    }
    if (depth == 0) items++;
    if (values[i]->op == OP_LABEL) depth++;
  }
  return items;
}

}  // namespace

namespace {

bool extra_bracket_at(const cg_type *s, const std::vector<cg_node *> &values, size_t pos, int depth);

// Whether the value at values[pos] (a bracket and all it holds, or one value) can be of
// type t: no bracket holds more values than its array has elements, its structure
// members or its scalar one. pos moves past the value.
bool value_fits(const cg_type *t, const std::vector<cg_node *> &values, size_t &pos, int depth) {
  if (pos >= values.size() || depth > 64) return false;
  if (values[pos]->op == OP_EMPTY) return false;
  if (values[pos]->op != OP_LABEL) {
    pos++;
    return true;
  }
  const cg_type *s = strip_qualifiers(const_cast<cg_type *>(t));
  if (!s) return false;
  if (extra_bracket_at(s, values, pos, depth)) {
    pos++;
    if (!value_fits(t, values, pos, depth + 1)) return false;
    if (pos < values.size() && values[pos]->op == OP_EMPTY) pos++;
    return true;
  }
  pos++;
  for (size_t k = 0; pos < values.size() && values[pos]->op != OP_EMPTY; k++) {
    const cg_type *inner = s->kind == TK_ARRAY ? (s->count == 0 || k < s->count ? s->target : nullptr)
                           : s->kind == TK_STRUCT ? (k < s->members.size() ? s->members[k]->type : nullptr)
                           : (k == 0 ? t : nullptr);
    if (!inner || !value_fits(inner, values, pos, depth + 1)) return false;
  }
  if (pos >= values.size()) return false;
  pos++;
  return true;
}

// The first test below, then a bracket around an aggregate whose values, taken as the
// aggregate's own, overflow it while they fit it inside the bracket (an array of one
// element of structures that open with a structure, {{{{1}, {2}}}} for s[1][1]).
bool extra_bracket_at(const cg_type *s, const std::vector<cg_node *> &values, size_t pos, int depth) {
  if (extra_element_bracket(s, values, pos)) return true;
  if (!s || (s->kind != TK_STRUCT && s->kind != TK_ARRAY) || depth > 64 || pos + 1 >= values.size() ||
      values[pos]->op != OP_LABEL || values[pos + 1]->op != OP_LABEL || bracket_items(values, pos) != 1)
    return false;
  size_t own = pos + 1, whole = pos;
  // the bracket at pos taken as the aggregate's own: its one value as the first member
  const cg_type *first = s->kind == TK_ARRAY ? s->target : s->members.empty() ? nullptr : s->members[0]->type;
  whole++;
  if (first && value_fits(first, values, whole, depth + 1)) return false;
  return value_fits(s, values, own, depth + 1);
}

}  // namespace

bool extra_element_bracket(const cg_type *s, const std::vector<cg_node *> &values, size_t pos) {
  if (!s || s->kind != TK_STRUCT || s->members.empty()) return false;
  const cg_type *first = strip_qualifiers(s->members[0]->type);
  if (!first || first->kind == TK_STRUCT || first->kind == TK_ARRAY) return false;
  // an array of one element holds one value: a bracket of more is the structure's own
  // (or an outer structure's, whose first member s is)
  if (pos >= values.size() || values[pos]->op != OP_LABEL || bracket_items(values, pos) != 1) return false;
  size_t last = pos;
  while (last < values.size() && values[last]->op == OP_LABEL) last++;
  if (last-- == pos) return false;
  // The structure's own bracket is the innermost one, or the one around it when the
  // innermost holds a single value (the first member's array of one element).
  size_t own = bracket_items(values, last) > 1 ? last : last - 1;
  return own > pos && own != static_cast<size_t>(-1);
}

bool one_element_bracket(const cg_type *s, const std::vector<cg_node *> &values, size_t pos) {
  return extra_bracket_at(s, values, pos, 0);
}

const std::string *text_psect_of(const cg_symbol *function) {
  auto it = function_psects.find(function);
  return it == function_psects.end() ? nullptr : &it->second;
}


// ---- what the reader records ----

void set_initializer(const cg_symbol *s, const std::vector<cg_node *> &values) {
  std::vector<cg_node *> &kept = initializers[s];
  for (cg_node *v : kept) free_tree(v);
  kept = values;
}

void set_zero_initializer(const cg_symbol *s, const std::vector<cg_node *> &values) {
  std::vector<cg_node *> &kept = zero_initializers[s];
  for (cg_node *v : kept) free_tree(v);
  kept = values;
}

bool has_zero_initializer(const cg_symbol *s) { return zero_initializers.count(s) != 0; }

void take_zero_initializer(const cg_symbol *s) {
  auto it = zero_initializers.find(s);
  if (it == zero_initializers.end()) return;
  set_initializer(s, it->second);
  zero_initializers.erase(it);
  zero_valued.insert(s);
}

bool has_only_zero_values(const cg_symbol *s) { return zero_valued.count(s) != 0; }

void drop_zero_initializers() {
  for (auto &[s, values] : zero_initializers)
    for (cg_node *v : values) free_tree(v);
  zero_initializers.clear();
}

void set_text_psect(const cg_symbol *function, const std::string &psect) { function_psects[function] = psect; }

void map_psect(const std::string &file, const std::string &name, const std::string &psect) {
  psect_maps[file].emplace(name, psect);
}
