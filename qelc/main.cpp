// qelc, the driver: gathers and checks the options, names the files, and runs the
// passes. main is the spine of the run; see driver.h for its phases.
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "alert.h"
#include "alloc.h"
#include "driver.h"
#include "htmlpages.h"
#include "mapinfo.h"
#include "memmap.h"
#include "naming.h"
#include "options.h"
#include "osdep.h"
#include "outfile.h"
#include "outfile.h"
#include "stagetime.h"

namespace {

const char *const product_word = "QELC";

// Old-style chip arguments (-16F84) become --chip=16F84.
void rewrite_old_style_chips(int argc, char **argv, std::vector<std::string> &storage) {
  storage.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; i++) {
    if (argv[i][0] != '-' || !isdigit(static_cast<unsigned char>(argv[i][1]))) continue;
    char text[64];
    snprintf(text, sizeof text, "--chip=%.56s", argv[i] + 1);
    storage.push_back(text);
    argv[i] = storage.back().data();
    drv.old_style_chip = true;
  }
}

void help_request(option_row *, const char *argument) { print_help(nullptr, argument); }

void echo_command_line() {
  stderr_sink("Command line:\n");
  for (const std::string &a : drv.saved_args) stderr_sink((a + "\n").c_str());
}

void reconcile_float_and_double() {
  if (drv.float_type == FLOAT_DOUBLE) drv.float_type = drv.double_type;
  if (drv.float_type == SIZE_32 && drv.double_type == SIZE_24) message(1371, 32);
  if (drv.float_type == SIZE_32) drv.double_type = SIZE_32;
}

void reconcile_opt() {
  if ((drv.opt & OPT_SPEED) && (drv.opt & OPT_SPACE)) drv.opt &= drv.opt == ~0u ? ~OPT_SPEED : ~OPT_SPACE;
}

void use_ide_column_formats() {
  if (drv.ide != IDE_CORVIDE) return;
  const char *e = "Error #%n: %f; %l: %s (col %c)", *w = "Warning #%n: %f; %l: %s (col %c)",
             *m = "Advisory #%n: %f; %l: %s (col %c)";
  set_env_var("QVR_ERR_FORMAT", e);
  set_env_var("QVR_WARN_FORMAT", w);
  set_env_var("QVR_MSG_FORMAT", m);
  set_message_formats(e, w, m);
}

// Without a chip (already reported) the empty spaces say nothing more.
void check_memory() {
  if (drv.stop_at_assembly || drv.stop_at_object || drv.scandep || !drv.chip) return;
  if (space_free_size(memory_space("code")) == 0) message(896);
  if (space_free_size(memory_space("data")) == 0) message(897);
}

void classify_inputs() {
  for (const std::string &p : drv.positional_list) classify_input(p);
  drv.positional_list.clear();
  if (drv.input_count == 0 && !drv.set_options) message(939);
}

void choose_default_output_name() {
  if (drv.output_name_given) return;
  for (const std::vector<std::string> *list : {&drv.c_source_list, &drv.asm_source_list, &drv.intermediate_list,
                                               &drv.object_list, &drv.hex_input_list}) {
    if (list->empty()) continue;
    choose_output_name(path_tail(list->front().c_str()));
    return;
  }
  message(836);
}

std::vector<std::string> files_made(const std::vector<std::string> &sources, std::initializer_list<const char *> extensions) {
  std::vector<std::string> out;
  for (const std::string &s : sources)
    for (const char *e : extensions) out.push_back(object_file_name(s, e));
  return out;
}

// What classification put in the input lists for the sources: made by the passes.
std::vector<std::string> files_made_from_sources() {
  std::vector<std::string> made = files_made(drv.asm_source_list, {"obj"});
  for (const std::string &f : files_made(drv.c_source_list, {"parsel"})) made.push_back(f);
  return made;
}

// The user's inputs, the HEX inputs last.
std::vector<std::string> user_inputs(const std::vector<std::string> &made) {
  std::vector<std::string> inputs;
  for (const std::vector<std::string> *list : {&drv.c_source_list, &drv.asm_source_list, &drv.intermediate_list,
                                               &drv.lpp_input_list, &drv.object_list})
    for (const std::string &f : *list)
      if (std::find(made.begin(), made.end(), f) == made.end()) inputs.push_back(f);
  inputs.insert(inputs.end(), drv.hex_input_list.begin(), drv.hex_input_list.end());
  return inputs;
}

// The files of the run but the HEX output: the driver's own and those it names for its passes.
std::vector<std::string> run_outputs(const std::vector<std::string> &made) {
  std::vector<std::string> outputs = {drv.error_file, drv.map_file, drv.symbol_file, drv.cr_file, "funclist",
                                      output_file_name("sym"), output_file_name("map"), output_file_name("hxl")};
  auto add = [&outputs](const std::vector<std::string> &more) { outputs.insert(outputs.end(), more.begin(), more.end()); };
  add(made);
  add(files_made(drv.c_source_list, {"lst", "pre", "pro", "dep"}));
  add(files_made(drv.asm_source_list, {"lst", "pre"}));
  if (!drv.c_source_list.empty() || !drv.intermediate_list.empty())
    for (const char *extension : {"as", "obj", "sdb"}) outputs.push_back(output_file_name(extension));
  if (drv.runtime & RUNTIME_KEEP) add(files_made({"startup"}, {"as", "obj", "lst"}));
  // The images and debug files of output conversion, named after the HEX file.
  static const struct { uint32_t bit; const char *extension; } debug_files[] = {
      {0x400, "cod"}, {0x800, "cof"}, {0x1000, "cof"}, {0x4000, "elf"}};
  for (const auto &d : debug_files)
    if (drv.output & d.bit) outputs.push_back(output_file_name(d.extension));
  for (uint32_t bit = 2; bit; bit <<= 1)
    if (drv.output & 0x8003FE & bit) outputs.push_back(output_file_name(output_format_extension(bit)));
  if (drv.output & OUT_LIB) outputs.push_back(output_file_name("lib"));
  if (drv.output & OUT_LPP) outputs.push_back(output_file_name("lpp"));
  if (drv.cross_reference) outputs.push_back("xindex.tmp");
  if (drv.get_options) add({std::begin(drv.option_files), std::end(drv.option_files)});
  if (drv.summary & SUMMARY_FILE)
    for (const char *extension : {"pum", "mcu", "mum", "hum"}) outputs.push_back(output_file_name(extension));
  return outputs;
}

// The files the driver writes itself, or names for a pass to write, may not be one of the
// user's inputs (398, before anything is made): so a.c with a.as, whose code the code
// generator would write over, is refused. An error file that is an input is dropped first,
// so that the input keeps what it held. A HEX input is merged into the HEX output by
// design, so it is not held against that output.
void refuse_inputs_as_outputs() {
  std::vector<std::string> made = files_made_from_sources();
  std::vector<std::string> inputs = user_inputs(made);
  for (const std::string &in : inputs)
    if (same_file(in, drv.error_file)) drop_error_file();
  refuse_outputs_that_are_inputs(inputs, run_outputs(made));
  inputs.resize(inputs.size() - drv.hex_input_list.size());
  refuse_outputs_that_are_inputs(inputs, {output_file_name("hex")});
}

void create_cross_reference_file() {
  if (!drv.cross_reference || build_failed()) return;
  if (FILE *f = open_output_file("xindex.tmp", "temp", "w")) close_output_file(f);
}

// Start-up: everything before the options take effect.
void start_up(int argc, char **argv, std::vector<std::string> &storage) {
  start_stage_clock();
  rewrite_old_style_chips(argc, argv, storage);
  set_message_formats("%f: %l: (%n) %s (error)", "%f: %l: (%n) %s (warning)", "%f: %l: (%n) %s (advisory)");
  for (int i = 0; i < argc; i++) drv.saved_args.push_back(argv[i]);
  drv.version_text = str_format("%d.%02d", 9, 70);
  set_option_defaults();
  set_message_sink(stderr_sink);
  set_error_limit(20);
  if (argc <= 1) {
    print_banner();
    if (isatty(STDIN_FILENO)) {
      message(880, product_word);
      cleanup_and_exit(build_failed());
    }
    printf("Enter QELC --HELP for help\n");
    fflush(stdout);
  }
}

// Reconciliation and checks, after the options.
void reconcile_and_check() {
  if (drv.echo) echo_command_line();
  keep_driver_files(drv.nodel);
  reconcile_float_and_double();
  reconcile_opt();
  if (drv.output_dir.empty()) set_output_dir(".");
  if (drv.object_dir.empty()) drv.object_dir = drv.output_dir;
  use_ide_column_formats();
  if (drv.get_options && drv.set_options) message(895);
  if (drv.warn) drv.warn_option = str_format("-W%d", static_cast<int32_t>(drv.warn));
  setup_memory_map();
  check_memory();
  classify_inputs();
  if (drv.old_style_chip) message(1207), message(1208);
  if (drv.ident_length == 0) drv.ident_length = 255;
  if (drv.ident_length < 31) drv.ident_length = 31;
  choose_default_output_name();
  refuse_inputs_as_outputs();
  create_cross_reference_file();
  join_standard_error();
  if (drv.template_mode) {
    static char out_buffer[512], err_buffer[512];
    setvbuf(stdout, out_buffer, _IOLBF, sizeof out_buffer);
    setvbuf(stderr, err_buffer, _IOLBF, sizeof err_buffer);
  }
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> rewritten;
  start_up(argc, argv, rewritten);
  option_help_printer = help_request;
  if (qelc_parse_options(option_table, argc, argv, add_positional_input, product_word) == 1) cleanup_and_exit(0);
  reconcile_and_check();
  if (build_failed()) cleanup_and_exit(1);
  drv.preprocessor_option_list.push_back(drv.include_option);
  if (drv.html) write_html_overview();
  if (drv.verbose) print_option_state();
  run_passes();
  cleanup_and_exit(build_failed());
}
