/*
 * Carries out each preprocessor directive: do_directive reads the name after '#', looks it up in
 * the directives table and either skips the line or calls the row's handler. The conditional
 * handlers keep a stack of open conditionals and the level_active flag, which the rest of the
 * preprocessor reads through condition_active. #include builds candidate paths from the including
 * file's folder, the add_include_dir list and the install folder, and opens the first file that
 * exists. Lines that produce no output are counted in pending_lines, and write_one_pending writes
 * one of them out as a newline.
 */
#include "directive.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "alert.h"
#include "ifexpr.h"
#include "macro.h"
#include "osdep.h"
#include "premac.h"
#include "registry.h"
#include "scanner.h"

namespace {

// ---- the conditional stack ----

enum : uint8_t {
  // Set when the conditional opened in an active region. #endif restores level_active from it, and
  // a frame pushed without it never lets #elif or #else turn text on.
  COND_ENCLOSING_ACTIVE = 1,
  COND_ELSE_SEEN = 2,
  COND_TAKEN = 4,  // a branch of this conditional has been taken
};

struct cond_frame {
  uint8_t flags;
  int32_t line;  // of the opening directive
};

// Message 144 comes only when a push finds exactly 31 frames open, so it is given on entering the
// 32nd level and not again deeper.
const size_t max_open_conditionals = 31;

// The open conditionals, innermost last. Beyond the limit a conditional is reported
// (message 144) and still tracked, so that its #else and #endif stay matched.
std::vector<cond_frame> frames;
bool level_active = true;

void push_frame(uint8_t flags) {
  if (frames.size() == max_open_conditionals) message(144);
  frames.push_back({flags, current_line});
}

// COND_TAKEN stays set once any branch holds, so later #elif and #else branches of the same
// conditional stay off.
void take_branch(bool holds) {
  level_active = holds;
  if (holds) frames.back().flags |= COND_TAKEN;
}

// ---- the include search list ----

const size_t max_include_dirs = 255;
// A file that includes itself would otherwise nest until no file can be opened.
const int max_include_nesting = 200;
const size_t max_path_length = 0x7FFF;
std::vector<std::string> include_dirs;

// ---- helpers ----

// True when only blanks are left on the line (the newline stays to be read).
bool at_end_of_line() {
  // A newline is put back, so the caller's end-of-line check or skip still finds it.
  char16_t c = next_nonblank();
  if (c) unread_char();
  return c == '\n' || c == 0;
}

// The rest of the line, unexpanded, without its newline and the blanks around it.
text16 rest_of_line() {
  text16 text;
  // The newline is consumed and stream marks are dropped; "  abc \n" gives "abc".
  for (char16_t c = next_nonblank(); c != '\n' && c != 0; c = next_input_char())
    if (!is_stream_mark(c)) text += c;
  while (!text.empty() && char_class(text.back()) == CC_BLANK) text.pop_back();
  return text;
}

// Before #line, #pragma, #asm and #endasm a pending line is written at once.
void write_one_pending() {
  if (!list_only && pending_lines > 0) {
    put_unit('\n');
    pending_lines--;
  }
}

// ---- conditionals ----

void do_if() {
  // Only reached in an active region, because do_directive pushes a flagless frame for an opener
  // inside a skipped one.
  push_frame(COND_ENCLOSING_ACTIVE);
  if (at_end_of_line()) {
    message(108);
    return;
  }
  take_branch(eval_if_expression() != 0);
}

void ifdef_common(bool want_defined) {
  push_frame(COND_ENCLOSING_ACTIVE);
  char16_t c = next_nonblank();
  // The frame stays pushed even on a missing name, so the matching #endif still pops it.
  if (c == '\n' || c == 0 || char_class(c) != CC_IDENT) {
    if (c) unread_char();
    message(108);
    skip_to_newline();
    return;
  }
  read_identifier(c);
  // For #ifndef X with X undefined, false equals want_defined false, so the branch holds.
  take_branch((macro_defined(ident_buffer) != nullptr) == want_defined);
}

void do_ifdef() { ifdef_common(true); }
void do_ifndef() { ifdef_common(false); }

void do_elif() {
  if (frames.empty()) {
    message(102);
    skip_to_newline();
    return;
  }
  cond_frame &f = frames.back();
  if (f.flags & COND_ELSE_SEEN) {
    message(101);
    skip_to_newline();
    return;
  }
  // An #elif is evaluated only while no earlier branch held; otherwise its expression is skipped
  // unread.
  if ((f.flags & COND_ENCLOSING_ACTIVE) && !(f.flags & COND_TAKEN)) {
    if (at_end_of_line()) {
      message(108);
      level_active = true;
      return;
    }
    take_branch(eval_if_expression() != 0);
  } else {
    level_active = false;
    skip_to_newline();
  }
}

void do_else() {
  if (frames.empty()) {
    message(102);
    return;
  }
  cond_frame &f = frames.back();
  if (f.flags & COND_ELSE_SEEN) {
    message(101);
    return;
  }
  f.flags |= COND_ELSE_SEEN;
  // With no branch taken, an off level turns on; after a taken branch or taken #elif it stays off.
  // In a skipped region it stays off.
  if (f.flags & COND_ENCLOSING_ACTIVE) level_active = !level_active && !(f.flags & COND_TAKEN);
}

void do_endif() {
  if (frames.empty()) {
    message(102);
    return;
  }
  // Copied because pop_back would leave a reference dangling.
  cond_frame f = frames.back();
  // Text resumes after a skipped branch, so marker_pending is set.
  if (!level_active && (f.flags & COND_ENCLOSING_ACTIVE)) marker_pending = true;
  level_active = f.flags & COND_ENCLOSING_ACTIVE;
  frames.pop_back();
}

// ---- macros ----

void do_define() { parse_define(); }

void do_undef() {
  char16_t c = next_nonblank();
  if (char_class(c) != CC_IDENT) {
    if (c) unread_char();
    message(114);
    skip_to_newline();
    return;
  }
  read_identifier(c);
  remove_macro(ident_buffer);
}

// ---- #include ----

enum try_result { NOT_FOUND, OPENED, ALREADY_LISTED };

bool is_separator(char c) { return c == '/' || c == '\\'; }

std::string slashes(std::string path) {
  for (char &c : path)
    if (c == '\\') c = '/';
  return path;
}

bool absolute_name(const std::string &name) {
  // "/x", "\x" and "C:x" count as absolute.
  return !name.empty() && (is_separator(name[0]) || (name.size() > 1 && name[1] == ':' && isalpha(static_cast<unsigned char>(name[0]))));
}

try_result try_include_path(const std::string &path) {
  // In list_only mode a name already recorded ends the search without being opened again.
  if (list_only && include_name_known(path)) return ALREADY_LISTED;
  std::string opened = path;
  FILE *f = is_directory(path) ? nullptr : fopen(path.c_str(), "rb");
  if (!f) {
    std::string lower = str_lower(path);
    // The lowercased path is tried only when it differs; a file found this way is reported with
    // 164.
    if (lower == path || is_directory(lower) || !(f = fopen(lower.c_str(), "rb"))) return NOT_FOUND;
    opened = lower;
    message(164, opened);
  }
  if (!file_exists_exact_case(opened)) message(165, opened);
  add_include_name(opened);
  push_file_stream(f, opened);
  return OPENED;
}

// The install tree's include folder is searched after the -I directories, unless one of
// them names it already.
std::vector<std::string> search_dirs() {
  std::vector<std::string> dirs = include_dirs;
  std::string installed = install_dir(DIR_INCLUDE);
  if (installed.empty()) return dirs;
  for (const std::string &d : dirs)
    if (path_normalize(absolute_path(slashes(d))) == path_normalize(absolute_path(installed))) return dirs;
  dirs.push_back(installed);
  return dirs;
}

int open_file_count() {
  int n = 0;
  for (input_stream *s = current_stream; s; s = s->outer)
    if (s->kind == STREAM_FILE) n++;
  return n;
}

void open_include(const std::string &name, bool quoted) {
  // With 201 file streams open the include is refused, so at most 201 files nest.
  if (open_file_count() > max_include_nesting) {
    message(145, max_include_nesting);
    return;
  }
  std::vector<std::string> candidates;
  if (quoted) {
    input_stream *s = innermost_file_stream();
    std::string current = s ? narrow(s->name) : std::string();
    size_t sep = current.find_last_of("/\\");
    // For "b.h" included from "src/a.c" the first candidate is "src/b.h"; a name that is absolute,
    // or an includer with no folder, is used as given.
    if (absolute_name(name) || sep == std::string::npos)
      candidates.push_back(name);
    else
      candidates.push_back(current.substr(0, sep + 1) + name);
  }
  for (const std::string &dir : search_dirs()) {
    // A name starting with a separator is added unchanged once per search folder.
    if (is_separator(name[0])) {
      candidates.push_back(name);
    } else if (dir.size() + name.size() >= max_path_length) {
      message(146, dir);
    } else {
      // Folder "inc" and "inc/" both give "inc/b.h".
      candidates.push_back(dir + (is_separator(dir.back()) ? "" : "/") + name);
    }
  }
  for (const std::string &path : candidates)
    if (try_include_path(slashes(path)) != NOT_FOUND) return;
  message(141, "include", name);
  message(109);
}

void do_include() {
  bool have_ident;
  char16_t c = expand_identifier(next_nonblank(), &have_ident);
  // An identifier left after expansion, or any opening character other than '<' or '"', rejects
  // the line.
  if (have_ident || (c != '<' && c != '"')) {
    if (c == '\n' && !have_ident) unread_char();
    message(109);
    skip_line();
    return;
  }
  char16_t close = c == '<' ? '>' : '"';
  bool was_raw = raw_mode;
  // raw_mode is set only while the name is read and is then restored.
  raw_mode = true;
  text16 name;
  for (c = next_input_char(); c != close && c != '\n' && c != 0; c = next_input_char())
    if (!is_stream_mark(c)) name += c;
  raw_mode = was_raw;
  // The newline is put back so skip_line ends the line there.
  if (c == '\n') unread_char();
  if (name.empty()) {
    message(109);
    skip_line();
    return;
  }
  // The rest of the line goes before the file is read, so that the file's text follows
  // the directive's line.
  skip_line();
  open_include(narrow(name), close == '"');
}

// ---- #line and messages ----

void do_line() {
  text16 text = rest_of_line();
  size_t i = 0;
  int64_t number = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Clamping at each step keeps the value in range; "99999999999" becomes 1000000000.
    number = std::min<int64_t>(number * 10 + (text[i] - '0'), 1000000000);
    i++;
  }
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || char_class(text[i]) == CC_BLANK)) i++;
  write_one_pending();
  current_line = static_cast<int>(number) - 1;  // the next line is line `number`
  marker_pending = true;
  if (i >= text.size()) return;
  text16 name = text.substr(i);
  // From "x.c" in quotes the text between the quotes is kept; from an opening quote alone,
  // everything after it.
  if (name[0] == '"') {
    size_t last = name.find_last_of(u'"');
    name = last > 0 ? name.substr(1, last - 1) : name.substr(1);
  }
  if (input_stream *s = innermost_file_stream()) {
    s->has_line_name = true;
    s->line_name = name;
  }
}

void do_error() { message(103, rest_of_line()); }
void do_warning() { message(162, rest_of_line()); }

void do_assert() {
  // Message 104 is given when the expression is zero.
  if (eval_if_expression() == 0) message(104);
}

// ---- text that passes into the output ----

void do_pragma() {
  write_one_pending();
  fold_pending();
  put_string("#pragma ");
  // The directive is copied to the output, so its row does not count the line as pending.
  copy_line(next_nonblank());
}

void do_asm() {
  if (in_asm) message(106);
  write_one_pending();
  // The marker comes before "#asm" so the output's lines match the source.
  write_line_marker(current_line);
  skip_line();
  if (!list_only) put_string("#asm\n");
  in_asm = true;
}

void do_endasm() {
  if (!in_asm) message(105);
  in_asm = false;
  // In list_only mode nothing is written and the line only counts as pending.
  if (list_only) {
    skip_line();
    pending_lines++;
    return;
  }
  write_one_pending();
  fold_pending();
  put_string("#endasm ");
  for (char16_t c = next_input_char(); c != '\n' && c != 0; c = next_input_char()) put_unit(c);
  // Assigned, not added: the output line is left without its newline, and this count covers it.
  pending_lines = 1;  // the line's newline
}

void do_ident() {}

// ---- the table ----

typedef void (*directive_fn)();

struct directive_row {
  const char *name;
  directive_fn perform;
  bool opens;         // #if, #ifdef, #ifndef: counted in a skipped region too
  bool conditional;   // #elif, #else, #endif: performed in a skipped region too
  bool check_end;     // nothing but blanks may follow
  bool own_line;      // the directive's line counts as pending
};

// Row order does not matter; find_directive compares names one by one.
const directive_row directives[] = {
    {"if", do_if, true, false, true, true},
    {"ifdef", do_ifdef, true, false, true, true},
    {"ifndef", do_ifndef, true, false, true, true},
    {"elif", do_elif, false, true, true, true},
    {"else", do_else, false, true, true, true},
    {"endif", do_endif, false, true, true, true},
    {"define", do_define, false, false, false, true},
    {"undef", do_undef, false, false, true, true},
    {"include", do_include, false, false, false, true},
    {"line", do_line, false, false, false, true},
    {"error", do_error, false, false, false, true},
    {"warning", do_warning, false, false, false, true},
    {"assert", do_assert, false, false, true, true},
    {"pragma", do_pragma, false, false, false, false},
    {"asm", do_asm, false, false, false, false},
    {"endasm", do_endasm, false, false, false, false},
    {"ident", do_ident, false, false, true, true},
};

const directive_row *find_directive(const text16 &name) {
  std::string n = narrow(name);
  for (const directive_row &row : directives)
    if (n == row.name) return &row;
  return nullptr;
}

void expect_end_of_line() {
  // A newline is consumed here; anything else gives 163 and the rest of the line is skipped.
  char16_t c = next_nonblank();
  if (c == '\n' || c == 0) return;
  message(163);
  skip_line();
}

}  // namespace

bool condition_active() { return level_active; }

// Zero when no conditional is open.
int outermost_open_line() { return frames.empty() ? 0 : frames.front().line; }

// Clears the conditional stack, the active level and the include folders.
void reset_directives() {
  frames.clear();
  level_active = true;
  include_dirs.clear();
}

void add_include_dir(const std::string &dir) {
  // The 256th folder is refused with 147; an empty folder name is ignored.
  if (include_dirs.size() >= max_include_dirs) {
    message(147);
    return;
  }
  if (!dir.empty()) include_dirs.push_back(dir);
}

void do_directive() {
  // True while the characters come from something other than a file, which gives message 161
  // before a performed directive.
  bool from_macro = !reading_file();
  in_directive = true;
  keep_comments_now = false;
  char16_t c = next_nonblank();
  text16 name;
  // A lone '#' only counts its line.
  if (c == '\n' || c == 0) {  // the null directive
    pending_lines++;
    in_directive = false;
    return;
  }
  // A line such as "# 12 "f"" is handled as #line; the digit is put back for do_line.
  if (char_class(c) == CC_DIGIT) {
    unread_char();
    name = u"line";
  } else if (char_class(c) == CC_IDENT) {
    read_identifier(c);
    name = ident_buffer;
  } else {
    // Any other first character becomes a one-character name, which no row matches, so message 107
    // follows.
    name = text16(1, c);
  }
  const directive_row *row = find_directive(name);
  // Ordinary directives in a skipped region are read past without being performed.
  if (!level_active && row && !row->opens && !row->conditional) {
    skip_line();
    pending_lines++;
  } else if (!level_active && row && row->opens) {
    // A flagless frame keeps nested #else and #endif matched and leaves the region off when
    // popped.
    push_frame(0);
    skip_line();
    pending_lines++;
  } else if (!row) {
    message(107, name);
    expect_end_of_line();
    pending_lines++;
  } else {
    if (from_macro) message(161, name);
    row->perform();
    if (row->check_end) expect_end_of_line();
    if (row->own_line) pending_lines++;
  }
  in_directive = false;
}
