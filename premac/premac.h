// The preprocessor's start-up, options, main loop and output: the preprocessed text with
// line markers, and the include list or dependency rule.
#pragma once
#include <cstdio>
#include <string>

#include "scanner.h"

// Program state read by the other modules.
extern int pending_lines;    // source lines read that produced no output line yet
extern bool marker_pending;  // the next output must begin with a line marker
extern bool in_asm;          // between #asm and #endasm
extern bool list_only;       // -L without a file: only the include list is written
extern bool keep_comments;   // -C

// Output of the preprocessed text (nothing in list-only mode; marks are never written).
void put_unit(char16_t c);
void put_text(const text16 &s);
void put_string(const char *s);
// Writes pending lines as newlines, or a line marker when one is due.
void fold_pending();
void write_line_marker(int line);
// Copies the rest of an active line, token by token, with macro expansion, starting with
// the unit c already read, and ends it with a newline.
void copy_line(char16_t c);

// The paths of the files that #include opened (the include-name table).
bool include_name_known(const std::string &path);
void add_include_name(const std::string &path);

// Start-up and main loop; returns the exit status.
int premac_main(int argc, char **argv);
// The exit hook: writes the include list, closes the outputs and ends the process.
[[noreturn]] void premac_exit_program(int status);
