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
#include "getargs.h"

const char *const component_word = "parser";

void exit_program(int status) {
  parsel_close_files();
  fflush(stderr);
  exit(status);
}


const char usage_text[] =
    "usage: parsel [options] [input [output [stringfile]]]\n"
    "Preprocessed C to intermediate code.\n"
    "  -B                    the keyword bit\n"
    "  -J                    the 24-bit integer type (short long)\n"
    "  -O                    long long twice the size of long\n"
    "  -U                    plain char is unsigned\n"
    "  -N<n>                 significant characters of an identifier (31 to 255)\n"
    "  -Z<list>              sizes of the basic types\n"
    "  -A<qual>,...          qualifiers of automatic objects\n"
    "  -Q<letter><flags>,<name>  a qualifier keyword\n"
    "  -G<text>              a #pragma line\n"
    "  -S                    source lines as comments in the output\n"
    "  -L                    list every source line on standard error\n"
    "  -C[<file>]            cross-reference records (appended)\n"
    "  -p<file>              prototypes into <file> (-P<file>: none for old-style definitions)\n"
    "  -fp                   printf feature records\n"
    "  -strict               strict ANSI keywords\n"
    "  -E[<digit>]           message template mode; -E<file>: messages appended to <file>\n"
    "  -W<n>[!]              warning level; ! makes warnings count as errors\n"
    "  --udf=<page>          an HTML page of the run\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  return parsel_main(argc, argv);
}
