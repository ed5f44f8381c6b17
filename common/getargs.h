// The argument vector of a program started with no arguments (read from standard input)
// or with a single "@file" argument (read from that file).
#pragma once
#include <string>
#include <vector>

// A null-terminated argument array. Entry 0 is "", the arguments follow.
struct arg_vector {
  std::vector<std::string> args;
  std::vector<char *> pointers;
  int count() const { return static_cast<int>(args.size()); }
  char **argv() { return pointers.data(); }
};

// Splits text (or, when text is null, the lines of standard input) into arguments. Blanks
// separate them; single or double quotes group words and are dropped; on standard input a
// backslash at the end of a line continues it. On a terminal, "<prompt_name>> " is shown
// on standard error before each line. An argument that reaches 255 characters is reported
// (message 917) and cut; a line that fills the 8192-byte buffer is reported (message 337).
arg_vector read_args(const char *text, const char *prompt_name);

// The start-up rule of every pass: with no arguments the vector comes from standard input;
// with a single "@file" argument standard input is reopened on that file (message 141,
// "command", when it cannot be) and the vector comes from it. Otherwise argc and argv stay.
// `storage` keeps the vector alive for the program's lifetime.
void program_args(int &argc, char **&argv, const char *prompt_name, arg_vector &storage);

// "--help" anywhere on the command line: the usage text goes to standard output and the
// caller ends with status 0 (true); otherwise false. A pass answers before it reads its
// options, so that help never depends on the other arguments being right.
bool answer_help(int argc, char **argv, const char *usage);

// The usage lines of the long options that every pass takes, for the passes' usage texts.
#define PASS_OPTIONS_HELP                                               \
  "  --edf=<file>          the message file\n"                           \
  "  --msgdisable=<list>   message numbers not to show (--disl= alike)\n" \
  "  --emax=<n>            stop after n errors\n"                         \
  "  --ver                 the version banner\n"                          \
  "  --help                this text\n"
