// Diagnostics of the preprocessor (the source position, the echoed source line under
// which the message system puts its caret) and the HTML page with the macro table.
#pragma once
#include <string>

struct macro_def;

extern int layout_level;  // -E<digit>
extern bool line_echoed;  // the current source line was echoed; cleared at each new line

// Registers the position provider and the source-line echo with the message system.
void setup_diagnostics();
// Brings the registered position up to date (run before each message).
void update_message_position();
void premac_echo_line(const char16_t *line, const char16_t *file);

// The HTML information page (--udf).
bool html_report_open();
void html_report_start(const char *path);
void html_report_command_line(char **argv, int argc);
void html_report_table();  // the table header and a row for each macro defined so far
void write_macro_row(const macro_def *m);
bool html_report_close();  // false when the page could not be written whole
std::string html_report_name();  // the page being written, "" when none
