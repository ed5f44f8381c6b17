// emitor: the code generator. Reads the intermediate code of every source of the program
// together with the intermediate-code libraries it needs into one program model, and
// writes the target assembly and the debug-symbol file.
//
//   emitor [options] [input [output]]        without -A
//   emitor [options] -A<asm file> inputs...  with -A: every positional argument is an input
//   emitor -F ... -A<file> inputs...         lists the printf features the program uses
//
// Order of work: options, the heads of the assembly and debug-symbol files, symbol tables
// and regions of the chip, every input, then (when no error was reported) the
// whole-program stage and the end of the assembly file, or the printf feature list.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "alloc.h"
#include "alert.h"
#include "asmhead.h"
#include "getargs.h"
#include "html.h"
#include "outfile.h"
#include "program.h"
#include "reader.h"
#include "regions.h"
#include "settings.h"
#include "startup.h"
#include "symbols.h"
#include "wholeprog.h"
#include "writer.h"

const char *const component_word = "code generator";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

void assert_failed(const char *expression, const char *file, int line) {
  fprintf(stderr, "Assertion failed - %s (%s, line %d)\n", expression, file, line);
  message(1058, file, line);
  exit_program(1);
}

namespace {

void sigint_handler(int) {
  remove_output_temps_now();
  _exit(151);
}

void install_interrupt_handler() {
  struct sigaction old {};
  if (sigaction(SIGINT, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  signal(SIGINT, sigint_handler);
}

// Without -A: the first positional argument is the input, the second the output; with
// -A every positional argument is an input. The outputs are opened even when an input
// cannot be, so the heads go where they were asked.
bool open_files(int argc, char **argv, int first) {
  std::vector<std::string> inputs(argv + first, argv + argc);
  std::string assembly = asm_output_mode ? asm_output_name : first + 1 < argc ? argv[first + 1] : "";
  if (!asm_output_mode && inputs.size() > 1) inputs.resize(1);
  open_output_files(inputs, assembly);
  return asm_output_mode || first >= argc || open_input_as_stdin(argv[first], "input");
}

}  // namespace


const char usage_text[] =
    "usage: emitor [options] [input [output]]\n"
    "       emitor [options] -A<assembly file> input...\n"
    "The whole-program code generator: intermediate code to assembly.\n"
    "  -A<file>              the assembly into <file>; every input is read as one program\n"
    "  -C<file>              the chip database\n"
    "  -P<chip record>       the chip (-PQELC...) or a memory space (-PMS...)\n"
    "  -O<letters>           optimisations (G<n> or U<n>: whole-program level, S: space, F: speed)\n"
    "  -D<file>              line directives, and the debug symbols into <file>\n"
    "  -B<name>[:<n>]        a name referenced from outside the program\n"
    "  -N<name>[:<a>[:<b>]]  call sizes of a function\n"
    "  -Q<caller>[:<callee>] a call the intermediate code does not show\n"
    "  -M<flag>              a code generator flag\n"
    "  -S                    comments in the assembly\n"
    "  -E[<digit>]           message template mode; -E<file>: messages appended to <file>\n"
    "  -W<n>[!]              warning level; ! makes warnings count as errors\n"
    "  --addrqual=<word>     require, request, ignore or reject address qualifiers\n"
    "  --runtime=<word>      keep, init or clear\n"
    "  --modules             the object is linked later with modules compiled on their own\n"
    "  --intsave             a module linked with this one has an interrupt function\n"
    "  --udf=<page>          an HTML page of the run\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  set_error_limit(10);
  set_warnings_fail(false);
  addrqual_mode = 2;
  arg_vector storage_args;
  program_args(argc, argv, "EMITOR", storage_args);
  make_name_lists();
  if (const char *info = getenv("CHIPINFO")) chip_info_path = info;
  int first = take_options(argc, argv);
  if (printf_scan_mode) annotate_asm = false;
  // No optimisation level asked for: the code is made as the statements stand.
  if (opt_level == 0) {
    opt_word |= OPTW_PLAIN;
    opt_level = 1;
  }
  register_reader_position();
  bool input_ok = open_files(argc, argv, first);
  if (html_page) {
    html_anchor("CGEN");
    html_command_line(argv, argc, "Code generator");
  }
  if (!printf_scan_mode) {
    emit_asm_head();
    write_sdb_header();
  }
  mark_runtime_helpers();
  apply_float_sizes();
  init_symbols();
  init_regions();
  install_interrupt_handler();
  if (input_ok) {
    std::vector<std::string> inputs;
    if (asm_output_mode)
      for (int i = first; i < argc; i++) inputs.push_back(argv[i]);
    read_inputs(inputs);
  }
  if (!have_errors()) {
    // The printf run looks at the whole program only for a function with printf usage:
    // a program without one has an empty feature list, and the code run checks the rest.
    if (!printf_scan_mode || any_printf_features()) whole_program();
    if (printf_scan_mode) write_printf_features();
    else emit_file_end();
  }
  if (html_page) html_close();
  bool written = close_output_files_of_run();
  return written && !have_errors() ? 0 : 1;
}
