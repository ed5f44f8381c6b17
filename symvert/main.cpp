// symvert: symbol, debug and hex files from one format to another. See symvert.h for the
// order of the work.
#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "getargs.h"
#include "model.h"
#include "outfile.h"
#include "program.h"
#include "symvert.h"

const char *const component_word = "symvert";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  discard_output_files();  // a run that stops early leaves no output half-written
  exit(status);
}

int main(int argc, char **argv) {
  arg_vector storage;
  program_args(argc, argv, "symvert", storage);
  set_message_formats(nullptr, nullptr, "%f: %l:%s");
  reset_model();
  read_symvert_options(argc, argv);
  read_inputs();
  if (run.identify_only) exit_program(0);
  if (!run.dump) {
    complete_model();
    // Outputs made from inputs that were reported damaged would look good: none are made.
    if (have_errors()) exit_program(1);
    write_outputs();
  }
  exit_program(have_errors() ? 1 : 0);
}
