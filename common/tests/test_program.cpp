// The program-supplied hooks of the common modules, for the unit tests.
#include <cstdio>
#include <cstdlib>

#include "program.h"

const char *const component_word = "unit test";

void exit_program(int status) {
  fflush(stderr);
  exit(status);
}
