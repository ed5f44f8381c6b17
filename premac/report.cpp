/*
 * Connects the preprocessor to the message system and writes the optional HTML page.
 * setup_diagnostics registers a hook that points the message system at the innermost file stream's
 * name, buffer and read position, and a source echo that prints the line in question once, naming
 * its file only when that file changed. The page is started by --udf, then gets the command line,
 * then a three-column table of every macro in the chains; html_report_close ends the table and the
 * page.
 */
#include "report.h"

#include <cstdio>

#include "alert.h"
#include "html.h"
#include "macro.h"
#include "premac.h"
#include "scanner.h"

int layout_level;
// Once set, premac_echo_line prints nothing more until the flag is cleared.
bool line_echoed;

namespace {

// What the message system reads through its registered pointers. A message that arises
// while macro text is read is placed in the source file that is being read.
const char16_t *position_file;
const char16_t *position_line_start;
const char16_t *position_read;

text16 last_echoed_name;
bool echoed_any_name;

bool html_open_now;
std::string report_path;
bool html_table_open;

}  // namespace

void update_message_position() {
  input_stream *s = innermost_file_stream();
  if (!s) {
    position_file = nullptr;
    position_line_start = position_read = nullptr;
    set_message_position16(nullptr, nullptr, nullptr, nullptr);
    return;
  }
  position_file = s->name.c_str();
  position_line_start = s->buffer.data();
  // The position is clamped to len, so a pos of 80 with len 72 points at data() + 72.
  position_read = s->buffer.data() + std::min(s->pos, s->len);
  // The message system keeps these addresses, so the statics must outlive the registration;
  // current_line is read through its address when a message is made.
  set_message_position16(position_file, &current_line, &position_line_start, &position_read);
}

void setup_diagnostics() {
  set_message_hook(update_message_position);
  set_source_echo16(premac_echo_line);
  update_message_position();
}

void premac_echo_line(const char16_t *line, const char16_t *file) {
  if (line_echoed) return;
  line_echoed = true;
  text16 name = file ? file : u"";
  // Layout level 2 and up puts F before the file name and L before the line number.
  if (!echoed_any_name || name != last_echoed_name) {
    message_printf("%s%s:", layout_level >= 2 ? "F" : "", narrow(name).c_str());
    last_echoed_name = name;
    echoed_any_name = true;
  }
  text16 text = line ? line : u"";
  // Only the first line of the text is echoed, cut at its first newline.
  size_t end = text.find(u'\n');
  if (end != text16::npos) text.resize(end);
  std::string text8 = narrow(text);
  if (layout_level == 0)
    message_printf("%6d:\t%s", current_line, text8.c_str());
  else
    message_printf("%s%d:%s", layout_level >= 2 ? "L" : "", current_line, text8.c_str());
}

// ---- the HTML page ----

bool html_report_open() { return html_open_now; }

void html_report_start(const char *path) {
  report_path = path;
  html_open(path, "PREMAC information for ", path, "udf_styles.css");
  html_use_frames(3);
  html_open_now = true;
}

void html_report_command_line(char **argv, int argc) {
  if (!html_open_now) return;
  html_anchor("PREMAC");
  html_command_line(argv, argc, "PREMAC");
}

void html_report_table() {
  if (!html_open_now) return;
  html_anchor("symbol_table");
  html_heading(2, "PREMAC symbol table");
  html_table_begin(3);
  html_table_open = true;
  html_cell("<b>Macro name</b>");
  html_cell("<b>Arguments</b>");
  html_cell("<b>Value</b>");
  for (macro_def *chain : macro_chains)
    for (macro_def *m = chain; m; m = m->next) write_macro_row(m);
}

namespace {
std::string macro_value_text(const macro_def *m) {
  if (!m->has_replacement) return "<i>dynamic replacement</i>";
  std::string out;
  for (char16_t c : m->replacement) {
    if (is_param_mark(c)) {
      // A parameter mark shows as its index in angle brackets: PARAM_MARK + 2 gives <2>.
      out += "<" + std::to_string(c - PARAM_MARK) + ">";
    } else if (c == STRINGIZE_MARK) {
      continue;
    } else if (c < 0x80 && (isalnum(c) || ispunct(c) || c == ' ' || c == '\t' || c == '\n')) {
      out += static_cast<char>(c);
    } else if (c > 31) {
      char buf[16];
      snprintf(buf, sizeof buf, "<\\0%o>", static_cast<unsigned>(c));
      out += buf;
    } else {
      // The remaining control units show as a caret letter: 1 gives <^A>.
      out += "<^";
      out += static_cast<char>(c + 64);
      out += ">";
    }
  }
  return out;
}
}  // namespace

void write_macro_row(const macro_def *m) {
  if (!html_table_open) return;
  html_cell("<code>%s</code>", narrow(m->name).c_str());
  // A count of 0 is a function-like macro with an empty parameter list; any negative count
  // (object-like, __LINE__, __FILE__) shows as none.
  if (m->arg_count == 0)
    html_cell("empty");
  else if (m->arg_count < 0)
    html_cell("none");
  else
    html_cell("%d", m->arg_count);
  html_cell("%s", macro_value_text(m).c_str());
}

bool html_report_close() {
  if (!html_open_now) return true;
  if (html_table_open) html_table_end();
  // With both flags cleared, a second close returns true and write_macro_row adds no more rows.
  html_table_open = false;
  html_open_now = false;
  return html_close();
}

std::string html_report_name() { return html_open_now ? report_path : std::string(); }
