#include "library.h"

#include <cstdio>

#include "alert.h"
#include "options.h"
#include "passes.h"
#include "records.h"

namespace {

// Enters every symbol that a loaded module lists as a global reference, so that the
// next round finds the modules that define what this one needs; the ones it defines are
// marked as pulled, so that no other module is loaded for them.
void load_module(link_input &in, int index) {
  const library_module_entry &e = in.directory.modules[static_cast<size_t>(index)];
  link_module *m = new_module(e.name, in.name, static_cast<int>(&in - inputs.data()), index);
  in.loaded[static_cast<size_t>(index)] = true;
  in.modules[static_cast<size_t>(index)] = m;
  symtab.current = m;
  for (const library_symbol &ls : e.symbols) {
    link_symbol *s = link_lookup_symbol(ls.name, LS_GLOBAL);
    if (ls.flag == 0) s->state |= ST_PULLED;
  }
  symtab.current = nullptr;
}

// Whether a module defines a global symbol that is undefined and not pulled yet; each
// such symbol is marked as pulled.
bool module_needed(const library_module_entry &e) {
  bool needed = false;
  for (const library_symbol &ls : e.symbols) {
    if (ls.flag != 0) continue;
    link_symbol *s = global_find(ls.name, 0);
    if (s && s->is_undefined() && !(s->state & ST_PULLED)) {
      s->state |= ST_PULLED;
      needed = true;
    }
  }
  return needed;
}

void scan_library(link_input &in) {
  int loading_rounds = 0;
  for (;;) {
    bool loaded_any = false;
    for (size_t m = 0; m < in.directory.modules.size(); m++) {
      if (in.loaded[m] || !module_needed(in.directory.modules[m])) continue;
      load_module(in, static_cast<int>(m));
      loaded_any = true;
    }
    if (!loaded_any) break;
    loading_rounds++;
  }
  if (loading_rounds > 10) message(522, in.name);
}

// Reads the loaded modules in directory order, each from its own offset.
void read_loaded_modules(link_input &in) {
  std::vector<long> offsets = library_module_offsets(in.directory);
  for (size_t m = 0; m < in.directory.modules.size(); m++) {
    if (!in.loaded[m]) continue;
    set_position(in.name);
    if (fseek(records.in, offsets[m], SEEK_SET) != 0) {
      message(417, in.name);
      return;
    }
    enter_module(in.modules[m]);
    record_handler_table[ROW_MODULE_START][passes.pass](object_record());
    process_module_records(false);
  }
}

}  // namespace

void open_library(int index) {
  link_input &in = inputs[static_cast<size_t>(index)];
  set_position(in.name);
  library_directory directory;
  if (!read_library_directory(records.in, directory, 507)) return;
  if (passes.pass == 0) {
    in.directory = directory;
    in.loaded.assign(directory.modules.size(), false);
    in.modules.assign(directory.modules.size(), nullptr);
    scan_library(in);
  } else if (directory.modules.size() != in.loaded.size()) {
    message(507);  // the file changed under the link
    return;
  }
  if (passes.pass == 2 && opt.map) printf("\n%s\n", in.name.c_str());
  read_loaded_modules(in);
}
