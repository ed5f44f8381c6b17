// The C source shown next to what the parser makes: the echo of the current line before
// a message (also the -L listing), and the source comments of -S, carried into the body
// of the intermediate code as assembler comment lines.
#pragma once

void echo_source_line(const char *line, const char *file);
void collect_source_line(const char *line);
void flush_source_comments();
void new_source_line();          // a new line was read: clears the per-line flags
extern bool asm_block_active;
void echo_reset();               // the state at start-up    // inside #asm: no source comment is collected
