/*
 * Echoes the current source line to stderr before a message, preceded by a file and function
 * header line whenever either changes outside listing mode. It also queues each non-blank,
 * non-directive source line for the -S source comments, which flush_source_comments writes into
 * body_file. new_source_line clears the per-line flags so that each line is echoed and queued at
 * most once, and echo_reset restores the start-up state.
 */
#include "echo.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "emit.h"
#include "lex.h"
#include "toplevel.h"
#include "settings.h"
#include "sym.h"

// While true, collect_source_line queues nothing.
bool asm_block_active = false;

namespace {

// Guards that make echo_source_line and collect_source_line act once per line until
// new_source_line clears them.
bool line_echoed = false;
bool line_collected = false;
// The file and function last named in a header. Both start empty, so a first echo with an empty
// file name outside any function prints no header.
std::string header_file, header_function;

struct source_comment {
  std::string text;  // from the first non-blank character, with its newline
  int line;
  std::string base_name;
};
// Kept in collection order, so line numbers never decrease along the vector.
std::vector<source_comment> pending;

// Keeps what follows the last '/' or '\\'; for example "src/a\\b.c" gives "b.c", and null gives
// "".
std::string base_name(const char *path) {
  const char *p = path ? path : "";
  for (const char *c = p; *c; c++)
    if (*c == '/' || *c == '\\') p = c + 1;
  return p;
}

}  // namespace

void new_source_line() {
  line_echoed = false;
  line_collected = false;
}

void echo_source_line(const char *line, const char *file) {
  if (line_echoed) return;
  // 0 gives a tabbed, right-aligned number column; above 1, each header and line is tagged with a
  // leading 'F' or 'L'.
  int mode = message_template_level();
  if (!file) file = "";
  if (!line) line = "";
  if (!settings.listing) {
    std::string function = current_function && current_function->name ? current_function->name : "";
    if (header_file != file || header_function != function) {
      if (mode > 1) fputc('F', stderr);
      fprintf(stderr, "%s:", file);
      if (!function.empty()) fprintf(stderr, " %s()", function.c_str());
      fputc('\n', stderr);
      header_file = file;
      header_function = function;
    }
  }
  if (mode) {
    if (mode > 1) fputc('L', stderr);
    fprintf(stderr, "%d:%s", line_number, line);
  } else {
    fprintf(stderr, "%6d:\t%s", line_number, line);
  }
  // A last line without its newline still ends the echo.
  size_t n = strlen(line);
  if (!n || line[n - 1] != '\n') fputc('\n', stderr);
  fflush(stderr);
  line_echoed = true;
}

void collect_source_line(const char *line) {
  if (!settings.source_comments || line_collected || !line) return;
  line_collected = true;
  while (*line == ' ' || *line == '\t' || *line == '\r' || *line == '\f' || *line == '\b') line++;
  // Empty lines, preprocessor lines and lines inside an asm block make no comment, but the
  // per-line flag is already set.
  if (!*line || *line == '\n' || *line == '#' || asm_block_active) return;
  std::string text = line;
  if (text.empty() || text.back() != '\n') text += '\n';
  pending.push_back({text, line_number, base_name(current_file)});
}

void flush_source_comments() {
  // The line now being read is queued before the flush, so its comment comes out with the records
  // made from it.
  collect_source_line(line_start);
  size_t done = 0;
  // Only entries up to the current line are written; the first later entry stops the loop, and it
  // and the rest stay queued.
  while (done < pending.size() && pending[done].line <= line_number) {
    const source_comment &c = pending[done++];
    // Text is cut at 250 characters, so a longer line loses its newline and one is added below.
    fprintf(body_file, "[; ;%s: %d: %.250s", c.base_name.c_str(), c.line, c.text.c_str());
    if (c.text.size() > 250) fputc('\n', body_file);
  }
  // Drops exactly the written prefix of the queue.
  pending.erase(pending.begin(), pending.begin() + static_cast<long>(done));
}

void echo_reset() {
  asm_block_active = false;
  line_echoed = line_collected = false;
  header_file.clear();
  header_function.clear();
  pending.clear();
}
