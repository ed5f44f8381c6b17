/*
 * Writes each symbol both to an optional text symbol file and, unless the output is binary, to the
 * output object as a SYM or XSYM entry. write_symbol swaps a merged psect for the psect it went
 * into and divides the value by that psect's delta. It then picks one of three text forms: plain
 * without sym_h_style, the avmap form when an avmap file is also named, or the h form.
 * write_global_symbols covers the globals, then the segment lines and "%locals". After that,
 * symbol_file_module sets pending_module so that h_line names each module once, before its first
 * local.
 */
#include "symfile.h"

#include <cstdio>

#include "alert.h"
#include "avmap.h"
#include "options.h"
#include "outfile.h"
#include "output.h"
#include "psect.h"
#include "records.h"

namespace {

// Stays null when no symbol file was asked for; write_symbol writes text lines only when it is
// set.
FILE *sym_file = nullptr;
const link_module *pending_module = nullptr;  // whose locals come next (pass 2)
const link_module *named_module = nullptr;    // the last module line written

// The avmap form needs both the -H style and an avmap file name; without the file name, -H gives
// the h form.
bool avmap_form() { return opt.sym_h_style && !opt.avmap_file.empty(); }

// True only for a symbol in a nonzero name space that is not the absolute psect, so null and
// absolute psects print as absolute.
bool psect_relative(const link_symbol *psect) { return psect && psect->space() && psect != symtab.abs_psect; }

// Only defined and external symbols appear, with the address in at least four hex digits: 0x12
// prints as "0012".
void plain_line(const std::string &name, uint32_t address, int kind) {
  if (kind == SYM_DEFINED || kind == SYM_EXTERN) fprintf(sym_file, "%4.4lX %s\n", static_cast<unsigned long>(address), name.c_str());
}

// Line and file entries are left out; relative symbols become SY lines naming their psect, and
// absolute ones become AS lines with the unscaled value.
void avmap_line(const std::string &name, uint32_t value, uint32_t address, int kind, link_symbol *psect) {
  if (kind == SYM_LINE || kind == SYM_FILE) return;
  if (psect_relative(psect))
    fprintf(sym_file, "SY %s %s:%lX\n", name.c_str(), avmap_text(psect->name).c_str(),
            static_cast<unsigned long>(address / psect_delta(psect)));
  else
    fprintf(sym_file, "AS %s %s:%lX\n", name.c_str(), avmap_text("").c_str(), static_cast<unsigned long>(value));
}

// The plain -H form: per kind, with the psect's load-minus-link difference and, under
// -H+, its class.
void h_line(const std::string &name, uint32_t value, uint32_t address, int kind, link_symbol *psect) {
  // named_module remembers the last module line, so a run of locals from one module names it once;
  // before any module is pending, nothing is written.
  if (pending_module && pending_module != named_module) {
    fprintf(sym_file, "%s\n", pending_module->name.c_str());
    named_module = pending_module;
  }
  switch (kind) {
    // Stack offsets print as signed decimal, so a value of 0xFFFFFFFC prints "stk -4".
    case SYM_STACK: fprintf(sym_file, "%s stk %ld\n", name.c_str(), static_cast<long>(static_cast<int32_t>(value))); return;
    case SYM_REGISTER: fprintf(sym_file, "%s reg %lX\n", name.c_str(), static_cast<unsigned long>(value)); return;
    case SYM_FILE: fprintf(sym_file, "%s\n", name.c_str()); return;
  }
  fprintf(sym_file, "%s %lX", name.c_str(), static_cast<unsigned long>(address));
  const link_psect *p = psect_relative(psect) ? psect_of(psect) : nullptr;
  if (p) {
    // A bit psect's link address counts bits, its load address bytes.
    uint32_t delta = psect_delta(psect), load = p->load * p->scale;
    // The difference is kept unsigned by testing the order first; link 0x100 and load 0x80 with
    // scale and delta 1 print " -80".
    if (load >= p->link)
      fprintf(sym_file, " %lX", static_cast<unsigned long>((load - p->link) / delta));
    else
      fprintf(sym_file, " -%lX", static_cast<unsigned long>((p->link - load) / delta));
  }
  // Absolute symbols and psects without a class get "ABS".
  if (opt.sym_plus) fprintf(sym_file, " %s", p && p->cls ? p->cls->name.c_str() : "ABS");
  fputc('\n', sym_file);
}

// A SYM entry, or with -G an XSYM entry that carries the psect's selector.
void output_symbol(const std::string &name, uint32_t address, int kind, link_symbol *psect, bool global) {
  // symbols_only drops every kind with bit 1 or 2 set, and it also drops psect names.
  if (opt.binary || (opt.symbols_only && (kind & 6))) return;
  uint16_t flags = static_cast<uint16_t>(kind | (global ? SYM_GLOBAL : 0));
  std::string psect_name = psect_relative(psect) && !opt.symbols_only ? psect->name : "";
  // XSYM adds the psect's 16-bit selector, which is 0 for an absolute symbol.
  if (opt.have_selector) {
    field_writer w(records.map);
    w.u32(address), w.u16(flags), w.u16(psect_relative(psect) ? psect_of(psect)->selector : 0);
    w.name(psect_name), w.name(name);
    output_entry(REC_XSYM, w.data);
    return;
  }
  output_entry(REC_SYM, encode_sym_entry({address, flags, psect_name, name}, records.map));
}

}  // namespace

void open_symbol_file() {
  if (opt.sym_file.empty()) return;
  sym_file = open_output_file(opt.sym_file, "sym", "w", 378);
}

void write_symbol(const std::string &name, uint32_t value, int kind, link_symbol *psect, bool global) {
  // Made labels are a letter from a fixed set followed only by digits, as is_made_label checks.
  if (opt.no_symbols || (opt.no_made_labels && is_made_label(name))) return;
  if (psect_relative(psect)) psect = psect_of(psect)->sym;  // a psect merged into another
  // Units become addresses: a value of 0x40 in a psect whose delta is 8 gives address 8.
  uint32_t address = value / psect_delta(psect);
  // Names that start with "fast_interrupt" stay out of the text file but still reach the output
  // object.
  if (sym_file && name.rfind("fast_interrupt", 0) != 0) {
    if (!opt.sym_h_style)
      plain_line(name, address, kind);
    else if (avmap_form())
      avmap_line(name, value, address, kind, psect);
    else
      h_line(name, value, address, kind, psect);
  }
  output_symbol(name, address, kind, psect, global);
}

void write_global_symbols() {
  // Only name-space-0 entries are symbols; psect entries give psect records instead.
  for_each_global([](link_symbol *s) {
    if (s->space() == 0) write_symbol(s->name, s->value, s->kind(), s->psect, s->is_global());
    if (s->space() == NS_PSECT) output_psect_record(s);
  });
  flush_output_record();
  if (!sym_file || !opt.sym_h_style || opt.no_symbols) return;
  // A segment with delta 0 steps by 1, so the divisions below never divide by zero.
  auto step = [](const segment_entry &g) -> uint32_t { return g.delta ? g.delta : 1; };
  if (avmap_form()) {
    // Empty segments are skipped, which also keeps "+ length - 1" from wrapping; link 0x200 with
    // length 0x10 gives 200 20F.
    for (const segment_entry &g : segments)
      if (g.length)
        fprintf(sym_file, "SG %s %s:%lX %lX\n", g.name.c_str(), avmap_text(g.name).c_str(),
                static_cast<unsigned long>(g.link / step(g)), static_cast<unsigned long>((g.link + g.length) / step(g) - 1));
    // The avmap form has no "%locals" marker.
    return;
  }
  if (opt.sym_plus) {
    fputs("%segments\n", sym_file);
    for (const segment_entry &g : segments)
      if (g.length)
        fprintf(sym_file, "%s %lX %lX %s %lX\n", g.name.c_str(), static_cast<unsigned long>(g.link / step(g)),
                static_cast<unsigned long>((g.link + g.length) / step(g) - 1), g.class_name.c_str(),
                static_cast<unsigned long>(g.load / step(g)));
  }
  fputs("%locals\n", sym_file);
}

void symbol_file_module(const link_module *m) { pending_module = m; }

// The module's local symbols go out in record order. Commons and kind-7 locals
// live in the module's table and go out at module start; references and aliases are not
// symbols of their own.
void write_record_locals(const object_record &r) {
  std::vector<sym_entry> entries;
  // A malformed record has already been reported by read_sym_entries; nothing from it is written.
  if (!read_sym_entries(r, entries) || opt.no_locals) return;
  symbol_file_module(symtab.current);
  for (const sym_entry &e : entries) {
    int kind = e.kind();
    // Only local entries up to SYM_FILE are written here; commons come from the module table.
    if (e.global() || kind > SYM_FILE || kind == SYM_COMMON) continue;
    link_symbol *psect = find_record_psect(e.psect);
    // local_value turns the record's unit offset into the final value, adding the module's start
    // and, unless relocatable, the link address.
    write_symbol(e.name, local_value(e.value, psect), kind, psect, false);
  }
}

void write_module_locals() {
  link_module *m = symtab.current;
  if (!m || opt.no_locals) return;
  symbol_file_module(m);
  for (link_symbol *s : m->locals) {
    // Undefined locals have no value, and aliases are left out.
    if (s->is_undefined() || s->kind() == SYM_ALIAS) continue;
    write_symbol(s->name, s->value, s->kind(), s->psect, false);
  }
}
