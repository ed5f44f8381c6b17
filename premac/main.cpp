// premac: the C preprocessor of the toolchain.
#include "premac.h"
#include "getargs.h"

// The text that answer_help prints. PASS_OPTIONS_HELP is joined on by string-literal
// concatenation, so the list ends with whatever that macro holds. apply_option matches the
// single-letter options by their letter without regard to case.
const char usage_text[] =
    "usage: premac [options] [input [output]]   (input - or none: standard input)\n"
    "  -C                    keep comments\n"
    "  -D<name>[=<value>]    define a macro (value 1 when none is given)\n"
    "  -U<name>              remove a macro\n"
    "  -I<folder>            search a folder for included files\n"
    "  -F<name>              the input's name in line markers and __FILE__\n"
    "  -L                    list the included files instead of the text\n"
    "  -L<file>              the text as usual, the included files into <file>\n"
    "  -LM-<file>            the text as usual, a dependency rule into <file>\n"
    "  -N<n>                 significant characters of an identifier\n"
    "  -S<sizes>             sizes of the types for sizeof in #if\n"
    "  -E<file>              messages appended to <file>; -E<digit>: message template mode\n"
    "  -W<n>[!]              warning level; ! makes warnings count as errors\n"
    "  --udf=<page>          an HTML page of the run\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  // A help request ends the run with status 0 before any option is applied or any file is opened.
  if (answer_help(argc, argv, usage_text)) return 0;
  // premac_main ends the process itself: its main loop never returns and finishes through
  // premac_exit_program, which calls exit.
  return premac_main(argc, argv);
}
