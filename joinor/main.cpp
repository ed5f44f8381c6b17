// joinor: the linker. Links the objects of a program and the library modules it needs into
// one placed object, with a map file and a symbol file.
//
//   joinor [options] <objects and libraries>
//
// Every input is read three times (passes 0, 1 and 2); see passes.h.
#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "getargs.h"
#include "html.h"
#include "mapfile.h"
#include "options.h"
#include "osdep.h"
#include "outfile.h"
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
  if (status != 0) discard_output_files();  // a failed run changes none of the user's files
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

namespace {

// No output may be created (and so truncated) before it is known not to be an input.
void check_outputs_are_not_inputs() {
  std::vector<std::string> names;
  for (const link_input &in : inputs) names.push_back(in.name);
  refuse_outputs_that_are_inputs(names, {opt.output, opt.map_file, opt.sym_file, opt.html_file});
}

void open_outputs() {
  if (!opt.map_file.empty() && !open_output_as_stdout(opt.map_file, "map", "w", 378)) exit_program(1);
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


const char usage_text[] =
    "usage: joinor [options] object-or-library...\n"
    "The linker: objects and libraries to one placed object, map and symbol files.\n"
    "  -O<file>              the output (default l.obj)\n"
    "  -M[<file>]            the map (standard output when no name is given)\n"
    "  -H[+][<file>]         the symbol file (default l.sym); + adds the class column\n"
    "  -A<class>=<ranges>    address ranges of a class\n"
    "  -P<spec>              psect placement\n"
    "  -D<class>=<n>         delta of a class; -D<file>: a plain symbol file\n"
    "  -S<class>=<limits>    class limits\n"
    "  -C<psect>=<class>     the class of a psect; -Cs, -Cf, -Cc, -Cn: call graph in the map\n"
    "  -U<symbol>            an undefined symbol (pulls a module from a library)\n"
    "  -R                    relocatable output\n"
    "  -X                    no local symbols; -Z no compiler-made labels\n"
    "  -Q<name>              the chip's name in the map\n"
    "  -V<file>              the avmap file\n"
    "  -E[<digit>]           message template mode; -E<file>: messages appended to <file>\n"
    "  -W<n>[!]              warning level (10 or more: the map's width)\n"
    "  --norlf               do not fix up the assembler listings\n"
    "  --udf=<page>          an HTML page of the run\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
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
  // A failed link keeps its map and symbol file but writes no linked object; the files
  // are put in place together, once each was written whole.
  if (have_errors()) drop_output();
  bool written = close_open_output_files();
  if (opt.map && opt.map_file.empty()) written = close_output_file(stdout) && written;
  return written && !have_errors() ? 0 : 1;
}
