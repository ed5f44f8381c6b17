#include "romtables.h"

#include <algorithm>
#include <map>
#include <set>

#include "asmout.h"
#include "nodes.h"
#include "operators.h"
#include "progmodel.h"
#include "regions.h"
#include "funcpass.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

namespace {

constexpr uint32_t QEL12_PAGE_WORDS = 512;
constexpr uint32_t JUMP_REACH = 256;  // words of a page that a write to PC reaches

// STATUS bits 5 up select the page: as many as the chip's program memory needs.
uint32_t page_bit_count() {
  uint32_t bits = 0;
  while (bits < 3 && chip_params.rom_size > (QEL12_PAGE_WORDS << bits)) bits++;
  return bits;
}

bool qel12() { return chip_params.family == FAMILY_QEL12; }

uint32_t page_of(const cg_symbol *s) { return s->address / QEL12_PAGE_WORDS; }

}  // namespace

bool is_absolute_table(const cg_symbol *s) {
  return s && (s->flags & SF_ABSOLUTE) && s->cls == CL_OBJECT && !is_function_type(s->type) && s->region &&
         s->region->space == 0 && s->region != region_null;
}

bool absolute_table_readable(const cg_symbol *s) {
  if (!is_absolute_table(s)) return false;
  int64_t size = type_size(s->type);
  uint64_t start = s->address, end = start + static_cast<uint64_t>(size > 0 ? size : 1);
  return end <= chip_params.rom_size && start % QEL12_PAGE_WORDS + (end - start) <= JUMP_REACH;
}

const cg_symbol *table_named_by(const cg_node *n) {
  for (int guard = 0; n && guard < 64; guard++) {
    if (n->op == OP_ID) return n->sym;
    n = arity(n->op) != D_LEAF ? n->left : nullptr;
  }
  return nullptr;
}

namespace {

// A table that another C module defines lies in that module's table psect, in whichever
// page the linker chose: it is read through the entry that its module writes beside it. A
// module compiled on its own takes every table it names from such a module; the main
// module is told by the driver which tables have one (an assembly table has not).
bool read_through_defining_module(const cg_symbol *table) {
  return chip_params.family == FAMILY_QEL14 && table && (table->flags & SF_UNDEFINED) && !is_absolute_table(table) &&
         (module_without_main || table_entry_names.count(table->name.str()));
}

std::set<std::string> &entries_named() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

const std::set<std::string> &table_entries_of_other_modules() { return entries_named(); }

namespace {

std::set<const cg_symbol *> &tables_apart() {
  static std::set<const cg_symbol *> tables;
  return tables;
}

// The tables that code reads by name (not only through pointers).
std::set<const cg_symbol *> &tables_read_by_name() {
  static std::set<const cg_symbol *> tables;
  return tables;
}

uint32_t &words_of_a_page() {
  static uint32_t words = 0;
  return words;
}

uint32_t table_words(const cg_symbol *s) {
  int64_t size = type_size(s->type);
  return size > 0 ? static_cast<uint32_t>(size) : 0;
}

std::vector<string_group> &string_groups() {
  static std::vector<string_group> groups;
  return groups;
}

// The group of each string laid apart, and of each string whose bytes lie in one of them.
std::map<const cg_symbol *, size_t> &group_of_string() {
  static std::map<const cg_symbol *, size_t> groups;
  return groups;
}

const string_literal *holder_of(const string_literal *s) {
  for (int guard = 0; s->container && guard < 64; guard++) s = s->container;
  return s;
}

// The largest strings first, each into the first group with room (a group fits a page
// beside the jump after its bytes), until what stays in the table psect fits page_room.
// A string longer than a group is a group of its own over pages, as a table longer than
// a page is.
void choose_strings_apart(uint32_t words, uint32_t page_room) {
  const uint32_t room = page_room - 1;
  std::vector<const string_literal *> strings;
  for (const string_literal *s : string_literals())
    if (!s->container) strings.push_back(s);
  std::stable_sort(strings.begin(), strings.end(),
                   [](const string_literal *a, const string_literal *b) { return a->bytes.size() > b->bytes.size(); });
  std::map<const string_literal *, size_t> group_of;
  for (const string_literal *s : strings) {
    if (words <= page_room) break;
    uint32_t size = static_cast<uint32_t>(s->bytes.size());
    size_t g = 0;
    while (g < string_groups().size() && (string_groups()[g].spans || string_groups()[g].words + size > room)) g++;
    if (g == string_groups().size())
      string_groups().push_back({"stringpage" + s->sym->name, "strings" + s->sym->name, {}, 0, size > room});
    string_groups()[g].strings.push_back(s);
    string_groups()[g].words += size;
    group_of[s] = g;
    words -= size;
  }
  // A string that shares its tail with one laid apart is read where its bytes lie.
  for (const string_literal *s : string_literals()) {
    auto at = group_of.find(holder_of(s));
    if (at == group_of.end()) continue;
    group_of_string()[s->sym] = at->second;
    tables_apart().insert(s->sym);
  }
}

}  // namespace

void choose_tables_apart(uint32_t page_words, uint32_t page_room) {
  tables_apart().clear();
  string_groups().clear();
  group_of_string().clear();
  words_of_a_page() = page_words;
  if (qel12()) return;
  // the routine that reads both memories, with room to spare
  constexpr uint32_t HEAD_WORDS = 16;
  std::vector<const cg_symbol *> tables;
  uint32_t words = storage.string_bytes + HEAD_WORDS;
  for (const cg_symbol *s : storage.lists[SL_CONST]) {
    if (s->flags & (SF_UNDEFINED | SF_ABSOLUTE)) continue;
    tables.push_back(s);
    words += table_words(s);
  }
  if (words <= page_words) return;
  std::stable_sort(tables.begin(), tables.end(),
                   [](const cg_symbol *a, const cg_symbol *b) { return table_words(a) > table_words(b); });
  for (const cg_symbol *s : tables) {
    if (words <= page_room) break;
    tables_apart().insert(s);
    words -= table_words(s);
  }
  // Strings too, where the tables alone could not make room enough (the table psect
  // would not fit any page).
  if (words > page_words) choose_strings_apart(words, page_room);
}

bool table_lies_apart(const cg_symbol *s) { return s && tables_apart().count(s); }

namespace {

// Another module's table lies over pages where its module says so (the driver found it in
// class BIGTABLES), or where it is longer than a page. A module compiled on its own knows
// no other module's object, and its declaration of another module's table carries no
// size: it reads such a table by name through the entry beside it, which a table over
// pages has not (the driver refuses that read, 1689).
bool other_module_table_spans(const cg_symbol *s) {
  if (chip_params.family != FAMILY_QEL14 || !words_of_a_page() || s->cls != CL_OBJECT || is_function_type(s->type) ||
      !in_program_memory(s) || is_absolute_table(s))
    return false;
  if (table_span_names.count(s->name.str())) return true;
  if (type_size(s->type) <= 0) return false;
  return table_words(s) + 1 > words_of_a_page();
}

}  // namespace

bool table_spans_pages(const cg_symbol *s) {
  if (s && (s->flags & SF_UNDEFINED)) return other_module_table_spans(s);
  auto group = group_of_string().find(s);
  if (group != group_of_string().end()) return string_groups()[group->second].spans;
  // on QEL14 the jump after the bytes is a word of the table's too
  uint32_t jump = chip_params.family == FAMILY_QEL14 ? 1 : 0;
  return table_lies_apart(s) && table_words(s) + jump > words_of_a_page();
}

std::string table_access_entry(const cg_symbol *table) {
  tables_read_by_name().insert(table);
  if (read_through_defining_module(table)) {
    std::string entry = absolute_table_entry(table);
    entries_named().insert(entry);
    return entry;
  }
  if (!qel12()) return is_absolute_table(table) || table_lies_apart(table) ? absolute_table_entry(table) : "stringdir";
  if (!absolute_table_readable(table)) return "stringtab";
  return "stringpage" + std::to_string(page_of(table));
}

std::string absolute_table_entry(const cg_symbol *table) {
  auto group = group_of_string().find(table);
  if (group != group_of_string().end()) return string_groups()[group->second].entry;
  return "stringpage" + table->name;
}

const std::vector<string_group> &strings_apart() { return string_groups(); }

bool string_lies_apart(const string_literal *s) { return s && group_of_string().count(s->sym); }

uint32_t words_of_strings_apart() {
  uint32_t words = 0;
  for (const string_group &g : string_groups()) words += g.words;
  return words;
}

std::string absolute_table_entries(const std::vector<cg_symbol *> &objects) {
  if (!qel12()) return "";
  std::set<uint32_t> pages;
  for (const cg_symbol *s : objects)
    if (!(s->flags & SF_UNDEFINED) && absolute_table_readable(s)) pages.insert(page_of(s));
  std::string text;
  for (uint32_t page : pages) {
    text += "stringpage" + std::to_string(page) + ":\n";
    for (uint32_t bit = 0; bit < page_bit_count(); bit++)
      text += std::string((page >> bit) & 1 ? "\tbsf" : "\tbcf") + "\tstatus," + std::to_string(5 + bit) + "\n";
    text += "\tmovwf\tpc\n";
  }
  return text;
}

bool program_has_absolute_tables() {
  if (!string_groups().empty()) return true;
  for (const cg_symbol *s : storage.lists[SL_CONST])
    if (!(s->flags & SF_UNDEFINED) && (is_absolute_table(s) || table_lies_apart(s))) return true;
  return false;
}

namespace {

void find_outside_tables(const cg_node *n, std::vector<outside_table_use> &uses, int depth) {
  if (!n || depth > 10000) return;
  if (n->op == OP_ID && n->sym && (n->sym->flags & SF_UNDEFINED) && in_program_memory(n->sym) &&
      !read_through_defining_module(n->sym)) {
    auto same = [&](const outside_table_use &u) { return u.table == n->sym; };
    if (std::find_if(uses.begin(), uses.end(), same) == uses.end()) uses.push_back({n->sym, n});
  }
  for (const cg_node *a : n->args) find_outside_tables(a, uses, depth + 1);
  find_outside_tables(n->left, uses, depth + 1);
  find_outside_tables(n->right, uses, depth + 1);
}

}  // namespace

std::vector<outside_table_use> tables_defined_outside(const std::vector<cg_symbol *> &live) {
  std::vector<outside_table_use> uses;
  for (cg_symbol *f : live)
    for (const cg_node *st : function_statements(f)) find_outside_tables(st, uses, 0);
  // QEL14's pointer reads take the page from the pointer: only a read by name goes
  // through the routine of the C tables' page. QEL12's reach their tables by the low
  // address within that routine's block.
  if (!qel12())
    uses.erase(std::remove_if(uses.begin(), uses.end(),
                              [](const outside_table_use &u) { return !tables_read_by_name().count(u.table); }),
               uses.end());
  return uses;
}
