// joinor: the linker. Links the objects of a program and the library modules it needs into
// one placed object, with a map file and a symbol file.
//
//   joinor [options] <objects and libraries>
//
// Every input is read three times (passes 0, 1 and 2); see passes.h.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "getargs.h"
#include "html.h"
#include "mapfile.h"
#include "options.h"
#include "osdep.h"
#include "output.h"
#include "passes.h"
#include "placement.h"
#include "program.h"
#include "psect.h"
#include "records.h"
#include "symfile.h"
#include "symtab.h"

const char *const component_word = "linker";

void exit_program(int status) {
  if (status != 0) discard_output();
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

namespace {

bool same_file(const std::string &a, const std::string &b) {
  if (absolute_path(a) == absolute_path(b)) return true;
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// No output may be created (and so truncated) before it is known not to be an input.
void check_outputs_are_not_inputs() {
  std::vector<std::string> outputs = {opt.output};
  for (const std::string *o : {&opt.map_file, &opt.sym_file, &opt.html_file})
    if (!o->empty()) outputs.push_back(*o);
  for (const link_input &in : inputs)
    for (const std::string &o : outputs)
      if (same_file(in.name, o)) {
        message(398, in.name);
        exit_program(1);
      }
}

void open_outputs() {
  if (!opt.map_file.empty() && !freopen(opt.map_file.c_str(), "w", stdout)) message(378, "map", opt.map_file);
  open_output();
  open_symbol_file();
}

void open_information_page(int argc, char **argv) {
  if (opt.html_file.empty()) return;
  html_open(opt.html_file.c_str(), "Linker information for ", opt.html_file.c_str(), "udf_styles.css");
  html_use_frames(3);
  html_anchor("LINK");
  html_command_line(argv, argc, "Linker");
}

}  // namespace

int main(int argc, char **argv) {
  arg_vector storage;
  program_args(argc, argv, "joinor", storage);
  symtab_init();
  install_position_hook();
  set_error_limit(30);

  read_link_options(argc, argv);
  enter_class_options();
  for (const std::string &name : opt.undefined) link_lookup_symbol(name, LS_GLOBAL);
  if (opt.binary && (opt.relocatable || opt.keep_relocs)) message(616);
  if (opt.inputs.empty()) {
    message(397);
    exit_program(1);
  }
  build_input_table();
  check_outputs_are_not_inputs();
  open_information_page(argc, argv);
  open_outputs();
  write_map_header(argc, argv);
  enter_abs_psect();
  run_passes();

  if (!opt.html_file.empty()) html_close();
  exit_program(have_errors() ? 1 : 0);
}
