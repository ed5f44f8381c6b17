/*
 * Supplies the default assertion handler, which any program may replace with its own definition.
 */
#include "program.h"

#include <cstdio>
#include <cstdlib>

__attribute__((weak)) void assert_failed(const char *expression, const char *file, int line) {
  fprintf(stderr, "Assertion failed - %s (%s, line %d)\n", expression, file, line);
  exit_program(1);
  exit(1);
}
