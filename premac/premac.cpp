#include "premac.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "directive.h"
#include "getargs.h"
#include "hash.h"
#include "ifexpr.h"
#include "macro.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"
#include "report.h"

const char *const component_word = "preprocessor";

// A stop from the message system comes in the middle of the work: its outputs are partial.
static bool outputs_dropped;

void exit_program(int status) {
  if (status != 0) discard_output_files(), outputs_dropped = true;
  premac_exit_program(status);
}

int pending_lines;
bool marker_pending;
bool in_asm;
bool list_only;
bool keep_comments;

namespace {

// ---- settings ----

std::string main_input_name;     // -F, else the input path, else ""
bool main_name_given;            // -F was given
std::string output_name = "-";
std::string list_name;           // -L<file> or -LM-<file>
FILE *list_stream;
bool dependency_rule;            // -LM-<file>
int error_limit = 10;
int builtins_dropped;            // bare -N options

// ---- the include-name table ----

hash_table *include_names;

// h = 4h + c over the bytes of the path, leaving out a final ".h".
uint32_t hash_include_name(const void *key) {
  const char *p = static_cast<const char *>(key);
  size_t n = strlen(p);
  if (n >= 2 && strcmp(p + n - 2, ".h") == 0) n -= 2;
  uint32_t h = 0;
  for (size_t i = 0; i < n; i++) h = 4 * h + static_cast<unsigned char>(p[i]);
  return h;
}

// ---- line markers ----

text16 last_marker_name;
bool marker_name_written;

}  // namespace

bool include_name_known(const std::string &path) {
  return include_names && hash_lookup(include_names, path.c_str()) != nullptr;
}

void add_include_name(const std::string &path) {
  if (!include_names || include_name_known(path)) return;
  char *copy = strdup(path.c_str());
  hash_insert(include_names, copy, copy);
}

// ---- output ----

void put_unit(char16_t c) {
  if (list_only || is_stream_mark(c)) return;
  putchar(c & 0xFF);
}

void put_text(const text16 &s) {
  for (char16_t c : s) put_unit(c);
}

void put_string(const char *s) {
  while (*s) put_unit(static_cast<unsigned char>(*s++));
}

void write_line_marker(int line) {
  pending_lines = 0;
  marker_pending = false;
  if (list_only) return;
  if (in_asm) {
    put_string("\n#endasm");
    line--;
  }
  put_string(("\n# " + std::to_string(line)).c_str());
  if (reading_file()) {
    const input_stream *s = current_stream;
    const text16 &name = s->has_line_name ? s->line_name : s->name;
    if (!marker_name_written || name != last_marker_name) {
      put_string(" \"");
      put_text(name);
      put_string("\"");
      last_marker_name = name;
      marker_name_written = true;
    }
  }
  if (in_asm) put_string("\n#asm");
  put_unit('\n');
}

void fold_pending() {
  if ((marker_pending && reading_file()) || pending_lines > 4) {
    write_line_marker(current_line);
    return;
  }
  for (int i = 0; i < pending_lines; i++) put_unit('\n');
  pending_lines = 0;
  // A marker that could not be placed because the line begins in macro text stays due.
  if (reading_file()) marker_pending = false;
}

namespace {

// An identifier of an active line: pasted, expanded, or written as it stands. Returns
// the unit after it.
char16_t copy_identifier(char16_t c) {
  read_identifier(c);
  text16 name = ident_buffer;
  char16_t next = next_input_char();
  if (next == PASTE_MARK) {
    paste_tokens(name);
    return next_input_char();
  }
  if (next) unread_char();
  if (reading_file()) expansion_from_file();
  if (macro_def *m = find_macro(name))
    if (expand_macro(m)) return next_input_char();
  put_text(without_marks(name));
  return next_input_char();
}

bool digit_follows() {
  char16_t c = next_input_char();
  if (c) unread_char();
  return char_class(c) == CC_DIGIT;
}

}  // namespace

void copy_line(char16_t c) {
  const input_stream *start_file = innermost_file_stream();
  int start_line = current_line;
  bool blank = false;
  for (;;) {
    if (!kept_comment.empty()) {
      if (blank) put_unit(' ');
      put_text(kept_comment);
      kept_comment.clear();
      blank = true;
    }
    if (c == '\n' || (c == 0 && !current_stream)) break;
    int cls = char_class(c);
    if (cls == CC_BLANK || c == EXPANSION_END_MARK) {
      blank |= cls == CC_BLANK;
      c = next_input_char();
      continue;
    }
    if (blank) put_unit(' ');
    blank = false;
    if (cls == CC_IDENT) {
      c = copy_identifier(c);
    } else if (cls == CC_DIGIT || (c == '.' && digit_follows())) {
      text16 number;
      copy_number(c, number);
      c = next_input_char();
      if (c == PASTE_MARK) {
        paste_tokens(number);
        c = next_input_char();
      } else {
        put_text(number);
      }
    } else if (cls == CC_QUOTE) {
      text16 literal;
      copy_literal(c, literal);
      put_text(literal);
      c = next_input_char();
    } else {
      put_unit(c);
      c = next_input_char();
    }
  }
  put_unit('\n');
  // A line that ended in macro text, or took in more than one source line, puts the
  // output out of step with the source: the next output begins with a marker.
  if (!reading_file() || innermost_file_stream() != start_file || current_line != start_line) marker_pending = true;
}

// ---- the include list and the dependency rule ----

namespace {

// The position of the last extension's dot of a path, npos when it has none.
size_t extension_dot(const std::string &path) {
  size_t dot = path.find_last_of('.');
  size_t sep = path.find_last_of("/\\");
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return std::string::npos;
  return dot;
}

std::string rule_path(const std::string &path) {
  std::string out;
  for (char c : path) {
    if (c == '\\')
      out += '/';
    else if (c == ' ')
      out += "\\ ";
    else
      out += c;
  }
  return out;
}

void write_include_list() {
  if (!list_stream || !include_names) return;
  vector *paths = hash_keys(include_names);
  size_t dep_dot = extension_dot(list_name), input_dot = extension_dot(main_input_name);
  bool rule = dependency_rule && dep_dot != std::string::npos && input_dot != std::string::npos;
  bool first = true;
  vector_rewind(paths);
  while (vector_more(paths)) {
    const char *path = static_cast<const char *>(vector_next(paths));
    if (!rule) {
      fprintf(list_stream, "%s\n", path);
      continue;
    }
    if (first)
      fprintf(list_stream, "%s %s.%s: %s.%s", list_name.c_str(), list_name.substr(0, dep_dot).c_str(), "parsel",
              main_input_name.substr(0, input_dot).c_str(), main_input_name.substr(input_dot + 1).c_str());
    first = false;
    fprintf(list_stream, " %s", rule_path(path).c_str());
  }
  vector_free(paths);
}

// Closes the outputs and puts them in place; false when one of them could not be written
// completely (reported).
bool close_outputs() {
  write_include_list();
  bool ok = html_report_close();
  ok = close_output_files({list_stream && list_stream != stdout ? list_stream : nullptr, stdout}) && ok;
  list_stream = nullptr;
  return ok;
}

}  // namespace

namespace {
bool exiting;  // a message while the outputs are being closed ends the run at once
}  // namespace

[[noreturn]] void premac_exit_program(int status) {
  if (exiting) exit(status ? status : 1);
  exiting = true;
  if (!outputs_dropped && !close_outputs() && status == 0) status = 1;
  exit(status);
}

// ---- options ----

namespace {

void open_list_file(const std::string &name, bool rule) {
  if (list_stream && list_stream != stdout) discard_output_file(list_stream);
  list_stream = nullptr;
  list_name = name;
  dependency_rule = rule;
  // A list that cannot be written stops the run before any output is made; it never
  // goes into the preprocessed text.
  list_stream = open_output_file(name, rule ? "dependency" : "list", "w");
  if (!list_stream) exit_program(1);
}

void drop_builtin_macro_group() {
  static const char16_t *const later[] = {u"__LINE__", u"__FILE__", u"__DATE__", u"__TIME__"};
  if (++builtins_dropped == 1) {
    remove_macro(u"__STDC__");
  } else if (builtins_dropped == 2) {
    for (const char16_t *name : later) remove_macro(name);
  }
}

void option_comments(const char *) { keep_comments = true; }
void option_define(const char *value) { define_option(value); }

void option_messages(const char *value) {
  if (!*value) return;
  if (isdigit(static_cast<unsigned char>(value[0])) && !value[1]) {
    layout_level = value[0] - '0';
    use_message_templates(layout_level);
    return;
  }
  FILE *f = fopen(value, "a");
  if (!f) {
    message(141, "error", value);
    return;
  }
  fflush(stderr);
  dup2(fileno(f), fileno(stderr));
  fclose(f);
}

void option_file_name(const char *value) {
  main_input_name = value;
  main_name_given = true;
}

void option_include(const char *value) { add_include_dir(value); }

void option_list(const char *value) {
  if (!*value)
    list_only = true;
  else if (strncmp(value, "M-", 2) == 0 || strncmp(value, "m-", 2) == 0)
    open_list_file(value + 2, true);
  else
    open_list_file(value, false);
}

void option_name_length(const char *value) {
  if (!*value) {
    drop_builtin_macro_group();
    return;
  }
  long n = strtol(value, nullptr, 10);
  max_ident_length = n <= 30 ? 31 : n >= 256 ? 255 : static_cast<int>(n);
}

void option_undefine(const char *value) {
  if (!remove_macro(widen(value))) message(177, value);
}

void option_warnings(const char *value) {
  std::string level;
  bool fail = false;
  for (const char *p = value; *p; p++) {
    if (*p == '!')
      fail = true;
    else
      level += *p;
  }
  set_warning_level(static_cast<int>(strtol(level.c_str(), nullptr, 10)));
  if (fail) set_warnings_fail(true);
}

struct option_row {
  char letter;
  void (*apply)(const char *value);  // value: the text after the letter
};

const option_row options[] = {
    {'C', option_comments}, {'D', option_define},     {'E', option_messages},
    {'F', option_file_name}, {'I', option_include},   {'L', option_list},
    {'N', option_name_length}, {'U', option_undefine}, {'W', option_warnings},
};

// Long options, matched without regard to case. True when arg was one of them.
bool long_option(const char *arg) {
  std::string a = arg;
  size_t eq = a.find('=');
  std::string key = str_lower(a.substr(0, eq == std::string::npos ? a.size() : eq + 1));
  std::string value = eq == std::string::npos ? "" : a.substr(eq + 1);
  if (key == "--ver") {
    print_version();
    exit(0);
  }
  if (key == "--udf=") {
    html_report_start(value.c_str());
    return true;
  }
  if (key == "--emax=") {
    error_limit = atoi(value.c_str());
    return true;
  }
  if (key == "--disl=" || key == "--msgdisable=") {
    parse_warning_list(value.c_str());
    return true;
  }
  if (key == "--edf=") return alert_common_option(("--edf=" + value).c_str());
  return false;
}

bool apply_option(const char *arg) {
  if (arg[1] == '-') return long_option(arg);
  char letter = static_cast<char>(toupper(static_cast<unsigned char>(arg[1])));
  if (letter == 'S') {
    set_sizeof_table(arg);
    return true;
  }
  for (const option_row &row : options)
    if (row.letter == letter) {
      row.apply(arg + 2);
      return true;
    }
  return false;
}

// ---- the main loop ----

[[noreturn]] void end_of_input() {
  if (pending_lines && !list_only) put_unit('\n');
  if (int line = outermost_open_line()) message(100, line);
  premac_exit_program(have_errors() ? 1 : 0);
}

[[noreturn]] void main_loop() {
  for (;;) {
    keep_comments_now = keep_comments && condition_active();
    int leading_blanks = 0;
    char16_t c = next_input_char();
    for (; char_class(c) == CC_BLANK || c == EXPANSION_END_MARK; c = next_input_char())
      if (c != EXPANSION_END_MARK) leading_blanks++;
    if (c == 0 && !current_stream) end_of_input();
    if (c == '\n' && !kept_comment.empty()) {  // a line of comments only, under -C
      fold_pending();
      put_text(kept_comment);
      put_unit('\n');
      kept_comment.clear();
      continue;
    }
    if (c == '\n') {
      pending_lines++;
      continue;
    }
    if (c == '#') {
      kept_comment.clear();  // comments are never kept on a directive line
      do_directive();
      continue;
    }
    if (!condition_active()) {
      skip_line();
      pending_lines++;
      continue;
    }
    fold_pending();
    if (in_asm)
      for (int i = 0; i < leading_blanks; i++) put_unit(' ');
    copy_line(c);
  }
}

FILE *open_input(const std::vector<std::string> &files, std::string &path) {
  if (files.empty() || files[0] == "-") return stdin;
  path = files[0];
  FILE *f = open_input_file(path, "input");
  if (!f) exit_program(1);
  return f;
}

void open_output(const std::vector<std::string> &files) {
  if (files.size() < 2 || files[1] == "-") return;
  output_name = files[1];
  if (!open_output_as_stdout(output_name, "output")) exit_program(1);
}

}  // namespace

namespace {

// A run again in one process (the fuzz target) starts from nothing an earlier run left:
// no stream, macro, conditional, include directory or include name.
void start_fresh() {
  drop_all_streams();
  clear_macro_table();
  reset_directives();
  if (include_names) hash_free(include_names);
  include_names = nullptr;
  pending_lines = 0;
  in_asm = false;
  exiting = false;
}

}  // namespace

int premac_main(int argc, char **argv) {
  start_fresh();
  set_message_formats("%f: %l: (%n) %s (error)", "%f: %l: (%n) %s (warning)", "%f: %l: %s");
  setup_diagnostics();
  arg_vector storage;
  program_args(argc, argv, "premac", storage);

  define_builtin_macros(0);
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (arg[0] == '-' && arg[1]) {
      if (!apply_option(arg)) message(168, arg);
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() > 2) {
    message(110);
    exit_program(1);
  }
  html_report_command_line(argv + 1, argc - 1);

  std::vector<std::string> outputs = {files.size() >= 2 && files[1] != "-" ? files[1] : "", list_name,
                                      html_report_name()};
  if (!files.empty()) refuse_outputs_that_are_inputs({files[0]}, outputs);
  std::string input_path;
  FILE *input = open_input(files, input_path);
  open_output(files);
  set_error_limit(error_limit);
  if (!main_name_given) main_input_name = input_path;
  if (list_only && !list_stream && list_name.empty()) list_stream = stdout;

  include_names = hash_new(237, hash_include_name, string_compare);
  push_file_stream(input, main_input_name);
  html_report_table();
  write_line_marker(1);
  main_loop();
}
