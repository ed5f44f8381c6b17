// The program-supplied hooks of the common modules, for the unit tests.
#include <cstdio>
#include <cstdlib>

#include "program.h"

const char *const component_word = "code generator";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(status);
}
