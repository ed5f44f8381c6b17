#include "passes.h"

#include <cstdio>

#include "alert.h"
#include "avmap.h"
#include "callgraph.h"
#include "library.h"
#include "mapfile.h"
#include "options.h"
#include "outfile.h"
#include "output.h"
#include "placement.h"
#include "psect.h"
#include "records.h"
#include "reloc.h"
#include "symfile.h"

std::vector<link_input> inputs;
pass_state passes;

namespace {

void nothing(const object_record &) {}

void module_start_pass2(const object_record &) { write_module_locals(); }

// END in pass 2: the module's line of the psect table, then its parts start afresh.
void end_pass2(const object_record &r) {
  if (symtab.current) write_map_module(symtab.current);
  end_close_contributions(r);
}

// The end of pass 1: the compiled stack is laid out, everything is placed, the symbols
// get their final values, and the symbol file, the linked object and the map get what
// comes before the modules' text.
void end_of_pass1(const object_record &) {
  set_position("");
  if (!opt.avmap_file.empty()) read_avmap(records.first_machine, opt.avmap_file);
  lay_out_call_graph();
  place_psects();
  resolve_aliases();
  if (!opt.relocatable) {
    relocate_global_symbols();
    relocate_local_symbols();
  }
  define_bound_symbols();
  sort_line_entries();
  if (!opt.relocatable) report_undefined();
  output_placement_records();
  write_global_symbols();
  output_signatures_and_segments();
  if (!opt.relocatable) check_segment_overlaps();
  write_map_psect_heading();
}

void end_of_pass2(const object_record &) {
  set_position("");
  finish_output();
  write_map_end();
}

bool has_extension(const std::string &name, const char *lower, const char *upper) {
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  return ext == lower || ext == upper;
}

// Records that a symbol-only (".syf") module does not use.
bool symbols_only_skips(int type) { return type == REC_TEXT || type == REC_RELOC || type == REC_XPSECT; }

void read_object(int index) {
  link_input &in = inputs[static_cast<size_t>(index)];
  if (!in.module) in.module = new_module(in.name, "", index, 0);
  enter_module(in.module);
  if (!in.symbols_only) record_handler_table[ROW_MODULE_START][passes.pass](object_record());
  process_module_records(in.symbols_only);
}

void read_input(int index) {
  static char buffer[0x7000];
  link_input &in = inputs[static_cast<size_t>(index)];
  if (in.unreadable) return;
  set_position("");
  // Reported once: the later passes pass over it in silence.
  FILE *f = open_input_file(in.name, in.library ? "library" : "object");
  if (!f) {
    in.unreadable = true;
    return;
  }
  setvbuf(f, buffer, _IOFBF, sizeof buffer);
  records.in = f;
  if (in.library)
    open_library(index);
  else
    read_object(index);
  enter_module(nullptr);
  records.in = nullptr;
  fclose(f);
}

}  // namespace

void skip_record(const object_record &) {}

// What each pass does with each record type.
record_handler record_handler_table[HANDLER_ROWS][3] = {
    /* 0 module start */ {nothing, nothing, module_start_pass2},
    /* 1 TEXT */ {skip_record, text_pass1, text_pass2},
    /* 2 PSECT */ {psect_pass0, skip_record, skip_record},
    /* 3 RELOC */ {skip_record, reloc_pass1, reloc_pass2},
    /* 4 SYM */ {sym_pass0, sym_pass1, write_record_locals},
    /* 5 START */ {skip_record, skip_record, start_pass2},
    /* 6 END */ {skip_record, end_close_contributions, end_pass2},
    /* 7 IDENT */ {ident_pass0, skip_record, skip_record},
    /* 8 XPSECT */ {xpsect_pass0, skip_record, skip_record},
    /* 9 SEGMENT */ {skip_record, skip_record, skip_record},
    /* 10 XSYM */ {skip_record, skip_record, skip_record},
    /* 11 SIGNAT */ {signat_pass0, skip_record, skip_record},
    /* 12 FNINFO */ {fninfo_pass0, skip_record, skip_record},
    /* 13 FNCONF */ {fnconf_pass0, skip_record, skip_record},
    /* 14 SEGSTART */ {skip_record, skip_record, segstart_pass2},
    /* 15 PSECTLIM */ {psectlim_pass0, skip_record, skip_record},
    /* 16 LISTRELOC */ {skip_record, skip_record, listreloc_pass2},
    /* 17 CONDEXPR */ {skip_record, skip_record, skip_record},
    /* 18 LISTFIXUP */ {skip_record, skip_record, skip_record},
    /* 19 MODCOND */ {modcond_any_pass, modcond_any_pass, modcond_any_pass},
    /* 20 RESRANGE */ {resrange_pass0, skip_record, skip_record},
    /* 21 SPACELIMIT */ {spacelimit_pass0, skip_record, skip_record},
    /* 22 FNGROUP */ {fngroup_pass0, skip_record, skip_record},
    /* 23 PSECTBOUND */ {psectbound_pass0, skip_record, skip_record},
    /* 24 end of pass */ {nothing, end_of_pass1, end_of_pass2},
};

void build_input_table() {
  for (const std::string &name : opt.inputs) {
    link_input in;
    in.name = name;
    in.library = is_library_name(name);
    in.symbols_only = has_extension(name, ".syf", ".SYF");
    inputs.push_back(in);
  }
}

void enter_module(link_module *m) {
  symtab.current = m;
  set_position(m ? m->position_text() : "");
  passes.skip_module = false;
}

void process_module_records(bool symbols_only) {
  object_record r;
  for (;;) {
    read_status s = next_record(r);
    if (s == READ_FAILED) return;
    if (s == READ_BAD_TYPE) continue;
    passes.record_type = r.type;
    bool end = r.type == REC_END;
    bool skipped = (passes.skip_module && !end) || (symbols_only && symbols_only_skips(r.type));
    // The text window is written once no RELOC record can follow it.
    if (passes.pass == 2 && r.type != REC_RELOC) flush_text_window();
    if (!skipped) record_handler_table[r.type][passes.pass](r);
    if (end) return;
  }
}

// Every pass reads the same bytes: a damaged input is reported in pass 0, and passes 1
// and 2 stop at the same place without repeating it.
static void quiet_stream_messages(bool quiet) {
  static const int numbers[] = {380, 505, 506, 507, 1044};
  if (!quiet) {
    warning_control(0, WC_POP);
    return;
  }
  warning_control(0, WC_PUSH);
  for (int n : numbers) warning_control(n, WC_HIDE_UNLESS_FATAL);
}

void run_passes() {
  for (int pass = 0; pass < 3; pass++) {
    passes.pass = symtab.pass = pass;
    if (pass == 1) quiet_stream_messages(true);
    for (size_t i = 0; i < inputs.size(); i++) read_input(static_cast<int>(i));
    if (pass == 2) quiet_stream_messages(false);
    record_handler_table[ROW_END_OF_PASS][pass](object_record());
  }
}
