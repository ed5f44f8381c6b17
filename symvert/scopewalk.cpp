/*
 * Walks the model and the scope tree for the debug writers. Clearing the written flag touches
 * every model symbol, while marking sets it on a single symbol found by name. A scope's file is
 * found by walking up through its parents, and the modules are the global scope's module items in
 * order.
 */
#include "scopewalk.h"

void clear_written_flags() {
  for (auto &s : model.symbols) s->flags &= ~uint32_t{SYMF_WRITTEN};
}

void mark_written(const std::string &name) {
  // A name with no model symbol is passed over without a message.
  if (sym_symbol *s = symvert_find_symbol(name)) s->flags |= SYMF_WRITTEN;
}

std::string scope_file_name(const sdb_scope *scope) {
  for (const sdb_scope *s = scope; s; s = s->parent) {
    if (!s->file.empty()) return s->file;
    for (const sdb_scope *item : s->items)
      if (item->kind == SDB_FILENAME) return item->name;
  }
  return "";
}

std::vector<sdb_scope *> module_items() {
  std::vector<sdb_scope *> modules;
  if (sdb_scope *g = global_scope())
    for (sdb_scope *item : g->items)
      if (item->kind == SDB_MODULE) modules.push_back(item);
  return modules;
}

bool is_variable_kind(int kind) {
  return kind == SDB_EXTERN || kind == SDB_STATIC || kind == SDB_AUTO || kind == SDB_PARAM || kind == SDB_REG;
}
