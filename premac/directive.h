// Directives, the conditional stack and the include search.
#pragma once
#include <string>

// Performs the directive whose "#" was just read at the start of a line; adjusts the
// pending line count for the directive's own line.
void do_directive();
bool condition_active();      // the current conditional level is active
int outermost_open_line();    // line of the outermost open #if; 0 when none is open

// -I: appends a directory to the include search list (at most 255).
void add_include_dir(const std::string &dir);
// No open conditional and an empty search list, as at the start of a process.
void reset_directives();
