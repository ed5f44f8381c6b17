// The pass sequence: per C source the listing, the preprocessor and the parser; per
// assembly source the assembler; then the code generator once over all intermediate
// files (after the printf-feature run), the assembler on its output, the two links with
// the generated start-up module, output conversion and the cross reference. Every phase
// is entered only while nothing has failed.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "alloc.h"
#include "cutclass.h"
#include "driver.h"
#include "htmlpages.h"
#include "mapinfo.h"
#include "memmap.h"
#include "naming.h"
#include "obj.h"
#include "osdep.h"
#include "psectdesc.h"
#include "registry.h"
#include "runners.h"
#include "stagetime.h"
#include "usb.h"

namespace {

const char *const printf_feature_table[] = {
    "SPCSIGN", "MANSIGN", "FILL",    "LEFT",  "LONG",    "ALTERN",   "UPCASE",    "TEN",        "EIGHT",
    "COUNT",   "UNSIGN",  "EFMT",    "GFMT",  "FFMT",    "POINTER",  "WIDTH",     "PRECISION",  "STAR",
    "STRING",  "CHAR",    "PERCPERC", "HEXUPCASE", "HEXLOWCASE", "CUSTOM_PRINTF", "RETVALUE"};

bool print_names;

std::string base_of(const std::string &source) { return object_file_name(source, ""); }

void print_name(const std::string &source) {
  if (print_names) message_printf("%s:", source.c_str());
}

void compile_first_stage(const std::string &given) {
  std::string base = base_of(given), source = given;
  if (has_suffix(given, ".usb")) {
    if (!compile_usb(given, drv.usb_c_file)) return;
    source = drv.usb_c_file;  // the C made from the description stands for it from here on
  } else if (!drv.asmlist && !run_srcpager(base, source, false)) {
    return;
  }
  if (drv.html && !run_srcpager(html_page_name(given, ""), source, true)) return;
  if (run_preprocessor(base, source) && !drv.pre && !drv.scandep) run_parser(base);
}

void first_stage() {
  print_names = !drv.quiet && drv.c_source_list.size() + drv.asm_source_list.size() > 1 && !drv.template_mode;
  std::vector<std::string> sources = drv.c_source_list;
  for (const std::string &s : sources) {
    print_name(s);
    compile_first_stage(s);
  }
  if (drv.stop_at_assembly) return;
  for (const std::string &s : drv.asm_source_list) {
    print_name(s);
    std::string base = base_of(s);
    if (drv.html && !run_srcpager(html_page_name(s, ""), s, true)) continue;
    if (drv.preprocess_asm || drv.pre) {
      if (run_preprocessor(base, s) && !drv.pre && !drv.scandep) run_assembler(base, base + "pre", true, false);
    } else if (!drv.scandep) {
      run_assembler(base, s, true, false);
    }
  }
}

// The printf feature list: a function name and an optional feature mask per line. Each
// name becomes a -D macro; the mask's features become theirs. Returns the mask.
uint32_t read_printf_features(const std::string &file) {
  FILE *f = fopen(file.c_str(), "r");
  if (!f) {
    message(141, "temp", file);
    return 0;
  }
  uint32_t mask = 0;
  char line[1024];
  while (fgets(line, sizeof line, f)) {
    char *save = nullptr;
    char *word = strtok_r(line, " \t\n\r", &save);
    if (!word) continue;
    std::string name = word[0] == '_' ? word + 1 : word;
    name = str_upper(name);
    drv.preprocessor_option_list.push_back("-D" + name);
    if (char *number = strtok_r(nullptr, " \t\n\r", &save)) mask |= static_cast<uint32_t>(strtoul(number, nullptr, 10));
  }
  fclose(f);
  for (size_t i = 0; i < sizeof printf_feature_table / sizeof *printf_feature_table; i++)
    if (mask & (1u << i)) drv.preprocessor_option_list.push_back(std::string("-D") + printf_feature_table[i]);
  return mask;
}

std::vector<std::string> codegen_inputs() {
  std::vector<std::string> inputs = drv.intermediate_list;
  inputs.insert(inputs.end(), drv.lpp_input_list.begin(), drv.lpp_input_list.end());
  return inputs;
}

// The printf-feature run, and doprnt.c when the program needs it; false stops code generation.
bool printf_stage() {
  if (drv.pass1 || !(drv.runtime & RUNTIME_CLIB)) return true;
  if (run_code_generator(drv.printf_feature_file, codegen_inputs(), true).empty()) return false;
  if (drv.noexec || drv.get_options) return true;
  uint32_t mask = read_printf_features(drv.printf_feature_file);
  if (build_failed()) return false;
  if (mask == 0) return true;
  std::string doprnt = install_path(DIR_LIB, "doprnt.c");
  classify_input(doprnt);
  compile_first_stage(doprnt);
  if (build_failed()) return false;
  // An object of its own (-C, or a library of objects) takes the formatter as library
  // code, which a module without main keeps to itself: the main module builds its own
  // with the features of its own calls.
  if (drv.stop_at_object || (drv.output & OUT_LIB)) {
    std::string formatter = drv.intermediate_list.back();
    drv.intermediate_list.pop_back();
    std::string library = replace_extension(make_temp_name(), "lpp");
    register_exit_removal(library);
    if (!run_librarian_of(library, {formatter})) return false;
    drv.lpp_input_list.insert(drv.lpp_input_list.begin(), library);
  }
  return !build_failed();
}

// A C module compiled on its own whose assembly asked for the class of the tables longer
// than a page: the link of its object gives the class its range as that build would.
void give_objects_span_classes() {
  if (!obj_has_psect_class(BIG_TABLE_CLASS)) return;
  if (std::find(drv.span_classes.begin(), drv.span_classes.end(), BIG_TABLE_CLASS) == drv.span_classes.end())
    drv.span_classes.push_back(BIG_TABLE_CLASS);
}

// Runs without files to read (--noexec, --getoption) and the first-stage stops have
// nothing to scan. Under -S the assembly sources were not assembled: their objects are
// left out, and as nothing is linked the input list stays as it is.
void scan_objects() {
  if (drv.noexec || drv.get_options || drv.pre || drv.scandep) return;
  if (!drv.stop_at_assembly) {
    order_library_modules(drv.object_list);
    give_objects_span_classes();
    return;
  }
  std::vector<std::string> made_here, scanned;
  for (const std::string &s : drv.asm_source_list) made_here.push_back(object_file_name(s, "obj"));
  for (const std::string &o : drv.object_list)
    if (std::find(made_here.begin(), made_here.end(), o) == made_here.end()) scanned.push_back(o);
  order_library_modules(scanned);
}

void second_stage() {
  scan_objects();
  if (build_failed() || drv.pre || drv.scandep || drv.intermediate_list.empty()) return;
  if (!printf_stage() || drv.pass1) return;
  std::string base = output_file_name("");
  std::string assembly = run_code_generator(base, codegen_inputs(), false);
  if (!assembly.empty() && (!drv.stop_at_assembly || (drv.opt & 0xFF))) run_assembler(base, assembly, false, false);
  drv.object_list.insert(drv.object_list.begin(), base + "obj");
}

std::string map_file_name() {
  if (!drv.map_flag) {
    drv.temp_map_file = replace_extension(make_temp_name(), "map");
    register_exit_removal(drv.temp_map_file);
    return drv.temp_map_file;
  }
  return drv.map_file.empty() ? output_file_name("map") : drv.map_file;
}

// Each conversion reads what the one before made: after a failure the rest would work
// from an old or half-made image, so they stop there.
void output_conversion(const std::string &symbol_file) {
  std::string hex = output_file_name("hex");
  if (!run_romwrit(hex, OUT_INTEL)) return;
  for (uint32_t bit = 1; bit; bit <<= 1)
    if ((drv.output & 0xFFC00 & bit) && !run_symvert(hex, symbol_file, bit)) return;
  for (uint32_t bit = 1; bit; bit <<= 1)
    if ((drv.output & 0x8003FE & bit) && !run_romwrit(output_file_name(output_format_extension(bit)), bit)) return;
}

// The map is there for the memory summary; without a run there is none to read.
void print_summaries(const std::string &map_file) {
  if (drv.noexec) return;
  FILE *f = fopen(map_file.c_str(), "r");
  if (!f) {
    message(141, "map", map_file);
    return;
  }
  hide_register_classes();
  read_map_file(f, &drv.spaces);
  print_memory_summaries(&drv.spaces, drv.summary & SUMMARY_FILE);
  fclose(f);
}

// Returns false when the run goes straight to the finish.
bool link_stage() {
  if (build_failed() || drv.stop_at_assembly || drv.stop_at_object || drv.scandep || (drv.output & OUT_LIB))
    return true;
  std::string symbol_file = drv.symbol_file.empty() ? output_file_name("sym") : drv.symbol_file;
  if (drv.ide == IDE_CORVIDE) {
    const char *e = "Error #%n: %f; %l: %s", *w = "Warning #%n: %f; %l: %s", *m = "Advisory #%n: %f; %l: %s";
    set_env_var("QVR_ERR_FORMAT", e);
    set_env_var("QVR_WARN_FORMAT", w);
    set_env_var("QVR_MSG_FORMAT", m);
    set_message_formats(e, w, m);
  }
  std::string map_file = map_file_name();
  bool link_ok = build_and_link(symbol_file, map_file);
  if (link_ok) output_conversion(symbol_file);
  if (drv.c_source_list.size() + drv.asm_source_list.size() == 1 && drv.input_count == 1 &&
      drv.object_list.size() == 1)
    remove_temp_file(drv.object_list.front());
  if (!drv.linked_object.empty()) {
    remove_temp_file(drv.linked_object);
    drv.delete_list.erase(std::remove(drv.delete_list.begin(), drv.delete_list.end(), drv.linked_object),
                          drv.delete_list.end());
  }
  if (!link_ok || drv.get_options) return false;
  print_summaries(map_file);
  if (drv.cross_reference && !drv.cr_file.empty()) {
    run_xindex();
    remove_temp_file("xindex.tmp");
  }
  return true;
}

}  // namespace

void run_passes() {
  first_stage();
  if (!build_failed()) {
    if (drv.output & OUT_LPP) {
      run_librarian(true);
    } else {
      second_stage();
      describe_psects();
      if (link_stage()) {
        // A failed compilation made no object for the library.
        if ((drv.output & OUT_LIB) && !build_failed()) run_librarian(false);
        close_html_overview();
      }
    }
  }
  if (drv.time) {
    stage_timer(nullptr);
    print_stage_times();
  }
}
