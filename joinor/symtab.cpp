/*
 * Keeps every symbol the linker knows in one fixed-size global hash table with linear probing.
 * Each module also has lists and name indexes for its locals and its own psects. symtab's vectors
 * own all link_symbol and link_module objects, which are otherwise passed around as raw pointers.
 * SYM records are read in pass 0, which defines symbols and notes externals, and in pass 1, which
 * defines them again with module starts known and collects line entries. define_symbol decides
 * between replacing and reporting a duplicate, and symtab.undefined counts the undefined symbols.
 * Later routines follow aliases, add link addresses to globals and report what stays undefined.
 */
#include "symtab.h"

#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "options.h"
#include "program.h"
#include "psect.h"
#include "records.h"
#include "reloc.h"

symbol_table_state symtab;

namespace {

// At debug level 3 or higher, each change to the undefined counter is traced to stderr.
void trace_undefined(const char *what, const std::string &name) {
  if (opt.debug >= 3) fprintf(stderr, "%s: %s\n", what, name.c_str());
}

link_symbol *new_symbol(const std::string &name, uint32_t flags) {
  symtab.storage.push_back(std::make_unique<link_symbol>());
  link_symbol *s = symtab.storage.back().get();
  s->name = name;
  s->module = symtab.current;
  if (name.size() > symtab.longest_name) symtab.longest_name = name.size();
  // A psect-space symbol gets a psect record at once; any other starts as an undefined external
  // and is counted until define_symbol defines it.
  if (flags & NS_MASK) {
    s->flags = flags & ~LS_KIND;
    new_psect_record(s);
  } else {
    s->flags = (flags & ~LS_KIND) | SYM_EXTERN;
    symtab.undefined++;
    trace_undefined("nundef++", name);
  }
  return s;
}

// The same name in two name spaces gives two distinct symbols.
bool matches(const link_symbol *s, const std::string &name, uint32_t space) {
  return s->space() == space && s->name == name;
}

// A module's list holds the symbols of one namespace, each name once.
link_symbol *find_in(const std::unordered_map<std::string, link_symbol *> &index, const std::string &name) {
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

// Callers add only after find_in failed, so emplace never meets an existing name.
link_symbol *add_to(std::vector<link_symbol *> &list, std::unordered_map<std::string, link_symbol *> &index,
                    link_symbol *s) {
  list.push_back(s);
  index.emplace(s->name, s);
  return s;
}

// Finds or makes the entry in the global table; open addressing with linear probing.
link_symbol *global_lookup(const std::string &name, uint32_t flags) {
  uint32_t space = flags & NS_MASK;
  uint32_t first = symbol_hash(name);
  uint32_t i = first;
  // Slots are never emptied, so the first empty slot proves the name is absent; a name hashing to
  // 5 whose slot holds another name goes on to slot 6, wrapping at the end.
  do {
    link_symbol *&slot = symtab.slots[i];
    if (!slot) return slot = new_symbol(name, flags);
    if (matches(slot, name, space)) return slot;
    i = (i + 1) % GLOBAL_TABLE_SIZE;
  } while (i != first);
  // Every slot is full and none matched.
  message(434, GLOBAL_TABLE_SIZE);
  exit_program(1);
  return nullptr;
}

void set_kind(link_symbol *s, int kind) { s->flags = (s->flags & ~LS_KIND) | static_cast<uint32_t>(kind); }

// Pass 0 keeps the first of two definitions without a word: only pass 1, which knows
// where each module's part of a psect starts, can tell two definitions apart.
void defined_twice(link_symbol *s, link_symbol *psect, uint32_t value) {
  // A second definition with the same psect and value is not a conflict.
  if (symtab.pass == 0 || (s->psect == psect && s->value == value)) return;
  message(482, s->name, module_name_text(s));
}

// An alias (kind 8): the psect field names the symbol it stands for; its offset counts
// addresses of that symbol's psect.
void define_alias(const sym_entry &e) {
  // The target is looked up in name space 0 and made as an undefined global when absent, so an
  // alias can come before its target.
  link_symbol *target = link_find_symbol(e.psect, 0);
  if (!target) target = link_lookup_symbol(e.psect, LS_GLOBAL);
  define_symbol(e.name, target, e.value * psect_delta(target->psect), e.flags);
}

void define_entry(const sym_entry &e) {
  link_symbol *psect = find_record_psect(e.psect);
  // A local-or-global entry keeps only its global bit and kind.
  uint32_t flags = e.kind() == SYM_LOCAL_OR_GLOBAL ? (e.flags & SYM_GLOBAL) | SYM_LOCAL_OR_GLOBAL : e.flags;
  // A common's value is taken as it stands, unscaled; define_symbol keeps the largest.
  uint32_t offset = e.kind() == SYM_COMMON ? e.value : e.value * psect_delta(psect);
  define_symbol(e.name, psect, offset, flags);
}

// Follows an alias to the symbol it names; false on a loop (reported), which leaves the
// alias absolute.
bool resolve_alias(link_symbol *s) {
  if (s->kind() != SYM_ALIAS || (s->state & ST_RESOLVED)) return true;
  // ST_RESOLVING marks aliases whose chain is still being followed, so meeting one again means a
  // loop.
  if (s->state & ST_RESOLVING) {
    message(479, s->name);
    return false;
  }
  s->state |= ST_RESOLVING;
  link_symbol *target = s->psect;
  bool ok = !target || resolve_alias(target);
  if (ok && target) {
    // An alias of B with offset 4, where B is 0x100 in a psect, becomes 0x104 in that psect.
    s->value += target->value;
    s->psect = target->is_undefined() ? nullptr : target->psect;
  } else {
    // A false result passes back down the chain, so each alias on a loop is left absolute.
    s->psect = nullptr;
  }
  // Marked resolved even after a loop, so it is neither followed nor reported again.
  s->state = static_cast<uint16_t>((s->state & ~ST_RESOLVING) | ST_RESOLVED);
  return ok;
}

}  // namespace

bool read_sym_entries(const object_record &r, std::vector<sym_entry> &out) {
  field_reader f(r.data, records.map);
  while (f.more()) {
    sym_entry e;
    e.value = f.u32(), e.flags = f.u16(), e.psect = f.name(), e.name = f.name();
    // The name-space bits are the table's own: an entry that carries them would make a
    // symbol of a psect, which may then lead back to itself.
    if (f.bad || (e.flags & NS_MASK)) {
      malformed_record(r);
      return false;
    }
    out.push_back(e);
  }
  return true;
}

uint32_t local_value(uint32_t value, link_symbol *psect) {
  // Absolute values pass through unchanged; value 3, delta 1, module start 0x10 and link 0x1000
  // give 0x1013.
  if (psect_is_absolute(psect)) return value;
  uint32_t v = value * psect_delta(psect) + module_start(psect);
  if (!opt.relocatable) v += psect_of(psect)->link;
  return v;
}


void symtab_init() { symtab.slots.assign(GLOBAL_TABLE_SIZE, nullptr); }

uint32_t symbol_hash(const std::string &name) {
  uint32_t h = 0;
  // Each byte is shifted by its index mod 16 and summed: "ab" gives 97 + (98 << 1) = 293 before
  // the modulo.
  for (size_t i = 0; i < name.size(); i++) h += static_cast<uint32_t>(static_cast<unsigned char>(name[i])) << (i % 16);
  return h % GLOBAL_TABLE_SIZE;
}

link_module *new_module(const std::string &name, const std::string &library, int input, int index) {
  symtab.modules.push_back(std::make_unique<link_module>());
  link_module *m = symtab.modules.back().get();
  m->name = name, m->library = library, m->input = input, m->index = index;
  return m;
}

// Unlike global_lookup, this never creates an entry.
link_symbol *global_find(const std::string &name, uint32_t space) {
  uint32_t first = symbol_hash(name);
  uint32_t i = first;
  do {
    link_symbol *s = symtab.slots[i];
    if (!s) return nullptr;
    if (matches(s, name, space)) return s;
    i = (i + 1) % GLOBAL_TABLE_SIZE;
  } while (i != first);
  return nullptr;
}

link_symbol *link_find_symbol(const std::string &name, uint32_t flags) {
  uint32_t space = flags & NS_MASK;
  link_module *m = symtab.current;
  // Local psects live only in the module; name-space-0 names try the module's locals before the
  // global table.
  if (space == NS_LOCAL_PSECT) return m ? find_in(m->psect_index, name) : nullptr;
  if (space == 0 && m)
    if (link_symbol *s = find_in(m->local_index, name)) return s;
  return global_find(name, space);
}

link_symbol *link_lookup_symbol(const std::string &name, uint32_t flags) {
  uint32_t space = flags & NS_MASK;
  link_module *m = symtab.current;
  link_symbol *s = nullptr;
  if (space == NS_LOCAL_PSECT && m) {
    s = find_in(m->psect_index, name);
    if (!s) s = add_to(m->psects, m->psect_index, new_symbol(name, flags));
  } else if (space == 0 && m && m->keeps_locals()) {
    s = find_in(m->local_index, name);
    if (!s && (flags & LS_GLOBAL)) s = global_lookup(name, flags);
    if (!s) s = add_to(m->locals, m->local_index, new_symbol(name, flags));
  } else {
    s = global_lookup(name, flags);
  }
  // Flag bits only accumulate here, so a global mark from any reference stays until define_symbol
  // clears it.
  s->flags |= flags & ~LS_KIND;
  while (space && s->psect) s = s->psect;  // a psect merged into another
  return s;
}

std::string module_name_text(const link_symbol *s) {
  if (!s || !s->module) return "";
  const link_module *m = s->module;
  return m->library.empty() ? m->name : m->library + ": " + m->name;
}

void define_symbol(const std::string &name, link_symbol *psect, uint32_t offset, uint32_t flags) {
  int kind = static_cast<int>(flags & LS_KIND);
  bool pass1 = symtab.pass == 1;
  link_symbol *s = link_lookup_symbol(name, flags & ~LS_KIND);
  // Two commons in one psect merge into the larger size; a psect mismatch is reported outside pass
  // 1 only.
  if (s->kind() == SYM_COMMON && kind == SYM_COMMON) {
    if (s->psect != psect) {
      if (!pass1) message(481, name);
    } else if (offset > s->value) {
      s->value = offset;
    }
    if (pass1) s->state |= ST_DEFINED_PASS1;
    return;
  }
  // A symbol may be replaced when undefined, when common, when of the same kind and not global, or
  // when pass 1 has not yet defined it. The last case lets pass 1 overwrite the values pass 0 set.
  bool redefine = s->is_undefined() || s->kind() == SYM_COMMON || (s->kind() == kind && !s->is_global()) ||
                  (pass1 && !(s->state & ST_DEFINED_PASS1));
  uint32_t value = offset;
  // Commons, aliases and overlaid psects take no module start.
  if (kind != SYM_COMMON && kind != SYM_ALIAS && !psect_is_overlaid(psect)) value += module_start(psect);
  if (!redefine) {
    defined_twice(s, psect, value);
    return;
  }
  if (s->is_undefined()) {
    symtab.undefined--;
    trace_undefined("nundef--", name);
  }
  // A non-global definition clears the global mark that a reference may have set.
  if (!(flags & LS_GLOBAL)) s->flags &= ~LS_GLOBAL;
  s->value = value;
  s->psect = psect;
  s->module = symtab.current;
  set_kind(s, kind);
  if (pass1) s->state |= ST_DEFINED_PASS1;
}

// The entries that define symbols in passes 0 and 1; false for any other kind.
static bool define_from_entry(const sym_entry &e) {
  // Local defined and alias entries are ignored in these passes; commons and local-or-global
  // entries always define.
  switch (e.kind()) {
    case SYM_DEFINED:
      if (e.global()) define_entry(e);
      return true;
    case SYM_ALIAS:
      if (e.global()) define_alias(e);
      return true;
    case SYM_COMMON:
    case SYM_LOCAL_OR_GLOBAL:
      define_entry(e);
      return true;
    default:
      return false;
  }
}

void sym_pass0(const object_record &r) {
  std::vector<sym_entry> entries;
  if (!read_sym_entries(r, entries)) return;
  for (const sym_entry &e : entries) {
    if (define_from_entry(e)) continue;
    switch (e.kind()) {
      // An external reference only makes sure an entry exists, undefined when new.
      case SYM_EXTERN: link_lookup_symbol(e.name, e.flags & ~LS_KIND); break;
      case SYM_STACK:
      case SYM_REGISTER:
      case SYM_LINE:
      case SYM_FILE:
        // These kinds are reported when marked global.
        if (e.global()) message(483, e.name);
        break;
      default: message(515, e.kind(), e.name);
    }
  }
}

// Pass 1 defines again, now that each module's start in its psects is known; what pass 0
// reported is not reported again.
void sym_pass1(const object_record &r) {
  std::vector<sym_entry> entries;
  if (!read_sym_entries(r, entries)) return;
  link_module *m = symtab.current;
  for (const sym_entry &e : entries) {
    switch (e.kind()) {
      case SYM_FILE:
        // Line entries are kept only after a file entry has named the module's source.
        if (!e.global() && m) m->source_file = e.name;
        break;
      case SYM_LINE:
        if (!e.global() && m && !m->source_file.empty()) {
          link_symbol *psect = find_record_psect(e.psect);
          uint32_t address = e.value * psect_delta(psect) + module_start(psect);
          // The line number is read from the entry's name text; the address includes the module
          // start but no link address.
          symtab.lines.push_back({atol(e.name.c_str()), psect, address, m->source_file});
        }
        break;
      default: define_from_entry(e); break;
    }
  }
}

void signat_pass0(const object_record &r) {
  field_reader f(r.data, records.map);
  while (f.more()) {
    uint16_t signature = f.u16();
    std::string name = f.name();
    if (f.bad) {
      malformed_record(r);
      return;
    }
    link_symbol *s = link_find_symbol(name, 0);
    // Signatures are checked only for global symbols already in the table; the first one seen is
    // kept.
    if (!s || !s->is_global()) continue;
    if (!(s->flags & LS_SIGNATURE)) {
      s->flags |= LS_SIGNATURE;
      s->signature = signature;
    } else if (s->signature != signature) {
      message(480, name, module_name_text(s), signature, s->signature);
    }
  }
}

void resolve_aliases() {
  for_each_global([](link_symbol *s) {
    if (s->space() == 0) resolve_alias(s);
  });
}

void relocate_global_symbols() {
  for_each_global([](link_symbol *s) {
    // Psects, undefined symbols and absolute symbols keep their values.
    if (s->space() != 0 || s->is_undefined() || psect_is_absolute(s->psect)) return;
    if (link_psect *p = psect_of(s->psect)) s->value += p->link;
  });
}

// A symbol whose first use lies on a known source line is reported there, one message
// each; the others together, as one list.
void report_undefined() {
  std::string list;
  int count = 0;
  for_each_global([&](link_symbol *s) {
    if (s->space() != 0 || !s->is_undefined()) return;
    std::string text = s->name + "(" + module_name_text(s) + ")";
    if (const line_entry *l = first_use_line(s->name)) {
      set_source_position(l->file, static_cast<int>(l->line));
      message(opt.report_undefined_as_warning ? 594 : 499, text);
      clear_source_position();
    } else {
      list += text + " ";
      count++;
    }
    // After the report, an undefined symbol is treated as absolute zero.
    s->psect = nullptr;
    s->value = 0;
  });
  // Undefined module locals always join the list, each with its module's name.
  for (const auto &m : symtab.modules)
    for (link_symbol *s : m->locals)
      if (s->is_undefined()) list += s->name + " (" + m->name + ") ", count++;
  if (count == 0) return;
  // Drops the trailing space of the last entry.
  list.pop_back();
  set_position("");
  bool one = count == 1;
  if (opt.report_undefined_as_warning)
    one ? message(594, list) : message(595, list);
  else
    one ? message(499, list) : message(500, list);
}

bool is_made_label(const std::string &name) {
  static const std::string letters = "klfLSuh";
  // A made label is one of the listed letters followed by one or more digits: "L12" is one, while
  // "L" and "L1a" are not.
  if (name.size() < 2 || letters.find(name[0]) == std::string::npos) return false;
  for (size_t i = 1; i < name.size(); i++)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}
