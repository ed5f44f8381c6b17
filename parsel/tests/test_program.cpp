// The program-supplied hooks for the parser's unit tests.
#include <cstdio>
#include <cstdlib>

#include "program.h"

const char *const component_word = "parser";

void exit_program(int status) {
  fflush(stderr);
  exit(status);
}
