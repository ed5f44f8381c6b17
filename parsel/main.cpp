// parsel: turns one preprocessed C source into intermediate code.
//
//   parsel [options] [input [output [stringfile]]]
//
// Start-up reads the options into the settings, opens the files, runs the top-level
// parse, and then assembles the output from the records written straight to it, the
// body temporary and the string section (start.cpp).
#include <cstdio>
#include <cstdlib>

#include "program.h"
#include "start.h"

const char *const component_word = "parser";

void exit_program(int status) {
  parsel_close_files();
  fflush(stderr);
  exit(status);
}

int main(int argc, char **argv) { return parsel_main(argc, argv); }
