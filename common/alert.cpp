/*
 * Reports numbered and free-text messages. A numbered message is looked up in the loaded message
 * table, then in an English table, and filtered by its per-number state and the warning level. It
 * is then formatted from typed arguments and composed into one line with file, line and caret, or
 * through a template in template mode. All state lives in one alert_state reached through st();
 * callers set the position pointers, templates, sink and hook, and alert_init loads a message file
 * on first need. Errors count toward a limit, and passing it or a fatal message stops the program
 * through exit_program.
 */
#include "alert.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "alloc.h"
#include "osdep.h"
#include "program.h"
#include "registry.h"

namespace {

// message_putc and message_cat stop adding at this length; message_flush keeps one less, leaving
// room for the newline.
const size_t line_limit = 8191;  // characters of one message line
const size_t text_limit = 511;   // characters of one message text

// A message line holds at most line_limit characters: what a format makes beyond that
// (a caret far into a long source line, an echoed line) is cut here, silently.
std::string line_vformat(const char *format, va_list args) {
  // vsnprintf cuts the output at line_limit characters. Its return value serves only to detect an
  // encoding error, which gives an empty string. The static buffer is overwritten by every call,
  // so its text is copied out at once.
  static char buffer[line_limit + 1];
  int n = vsnprintf(buffer, sizeof buffer, format, args);
  return n < 0 ? std::string() : std::string(buffer);
}

struct alert_state {
  std::string msg_path;
  FILE *msg_stream = nullptr;
  int init_state = 0;  // 0 not initialised, 1 no message file loaded, 2 loaded
  std::vector<message_entry *> table;
  bool have_table = false;
  std::vector<message_entry *> english;  // fallback table, loaded on first need
  bool english_loaded = false;

  // Used only when template_level is nonzero; set_message_formats sets them on first use.
  std::string error_template = "%s", warning_template = "%s", message_template = "%s";
  int template_level = 0;
  unsigned errors = 0, warnings = 0;
  // The number of errors allowed before the run stops: an error found with the count already at
  // the limit stops it.
  int error_limit = 20;
  int warning_level = 0;
  bool warnings_fail = false;

  // Pointers to the caller's variables, read anew at each report so the current file, line and
  // column show; file16 chooses the char16_t set.
  const char *file_name = nullptr;
  const char16_t *file_name16 = nullptr;
  bool file16 = false;
  const int *line = nullptr;
  const char *const *line_start = nullptr;
  const char *const *position = nullptr;
  const char16_t *const *line_start16 = nullptr;
  const char16_t *const *position16 = nullptr;
  void (*echo)(const char *, const char *) = nullptr;
  void (*echo16)(const char16_t *, const char16_t *) = nullptr;

  int saved_errno = 0;
  std::string line_buffer;
  bool appending = false;

  std::vector<std::vector<uint8_t>> states;  // warning_control stack
  int (*sink)(const char *) = nullptr;
  void (*hook)() = nullptr;
  // The number, line and file of each message shown through emit_message_once.
  std::set<std::tuple<int, unsigned, std::string>> once_places;
};

alert_state &st() {
  static alert_state *s = new alert_state;  // lives until the process ends
  return *s;
}

// exit_program is expected to end the process; the exit(1) after it keeps the [[noreturn]] promise
// if it returns.
[[noreturn]] void stop_program() {
  exit_program(1);
  exit(1);
}

// ---- typed formatting ----

struct conversion {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length;
  char conv = 0;
};

// Rebuilds a printf spec from the parsed flags, width and precision with a chosen length and
// conversion, so the value can be passed as the type that length names. Flags "-", width 8, length
// ll and x give %-8llx.
std::string spec_text(const conversion &c, const char *length, char conv) {
  std::string s = "%" + c.flags;
  if (c.width >= 0) s += std::to_string(c.width);
  if (c.precision >= 0) s += "." + std::to_string(c.precision);
  return s + length + conv;
}

template <class T> std::string snformat(const std::string &spec, T value) {
  // Text beyond 1023 characters is cut.
  char buf[1024];
  int n = snprintf(buf, sizeof buf, spec.c_str(), value);
  return n < 0 ? std::string() : std::string(buf);
}

// Narrows the value as the format's length asks. No length means 32 bits, so 0x1FFFFFFFF shows as
// -1 with %d; hh and h mean 8 and 16 bits; ll keeps 64. A double is truncated.
int64_t signed_value(const msg_arg &a, const std::string &length) {
  int64_t v = a.type == msg_arg::INT ? a.i : a.type == msg_arg::UINT ? static_cast<int64_t>(a.u) : static_cast<int64_t>(a.d);
  if (length == "hh") return static_cast<int8_t>(v);
  if (length == "h") return static_cast<int16_t>(v);
  if (length.empty()) return static_cast<int32_t>(v);
  return v;
}

// The unsigned counterpart: %hhx of 0x1234 shows 34.
uint64_t unsigned_value(const msg_arg &a, const std::string &length) {
  uint64_t v = a.type == msg_arg::INT ? static_cast<uint64_t>(a.i) : a.type == msg_arg::UINT ? a.u : static_cast<uint64_t>(a.d);
  if (length == "hh") return static_cast<uint8_t>(v);
  if (length == "h") return static_cast<uint16_t>(v);
  if (length.empty()) return static_cast<uint32_t>(v);
  return v;
}

// Shows any argument as text. Numbers go through std::to_string, so %s of 255 shows 255, and a
// null string shows as (null). The spec's flags, width and precision apply, except to pointers.
std::string string_of(const msg_arg &a, const conversion &c) {
  switch (a.type) {
    case msg_arg::STR: return snformat(spec_text(c, "", 's'), a.s ? a.s : "(null)");
    case msg_arg::STR16: return snformat(spec_text(c, "", 's'), a.w ? wstr_narrow(a.w).c_str() : "(null)");
    case msg_arg::INT: return snformat(spec_text(c, "", 's'), std::to_string(a.i).c_str());
    case msg_arg::UINT: return snformat(spec_text(c, "", 's'), std::to_string(a.u).c_str());
    case msg_arg::DOUBLE: return snformat(spec_text(c, "", 's'), std::to_string(a.d).c_str());
    case msg_arg::PTR: return snformat("%p", a.p);
  }
  return "";
}

std::string format_one(const conversion &c, const msg_arg &a) {
  bool numeric = a.type == msg_arg::INT || a.type == msg_arg::UINT || a.type == msg_arg::DOUBLE;
  switch (c.conv) {
    case 'd':
    case 'i':
      // A string or pointer given to a numeric conversion shows as its plain text, without the
      // spec's width.
      if (!numeric) return string_of(a, conversion{});
      return snformat(spec_text(c, "ll", c.conv), static_cast<long long>(signed_value(a, c.length)));
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      if (!numeric) return string_of(a, conversion{});
      return snformat(spec_text(c, "ll", c.conv), static_cast<unsigned long long>(unsigned_value(a, c.length)));
    case 'c':
      // %c of a string shows its first character, or nothing when it is empty; %c of a number
      // shows its low byte.
      if (a.type == msg_arg::STR && a.s) return std::string(a.s, a.s[0] ? 1 : 0);
      if (!numeric) return "";
      return snformat(spec_text(c, "", 'c'), static_cast<int>(static_cast<unsigned char>(unsigned_value(a, ""))));
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
      if (!numeric) return string_of(a, conversion{});
      double d = a.type == msg_arg::DOUBLE ? a.d : a.type == msg_arg::INT ? static_cast<double>(a.i) : static_cast<double>(a.u);
      return snformat(spec_text(c, "", c.conv), d);
    }
    case 's':
    case 'S':
      return string_of(a, c);
    case 'p':
      return a.type == msg_arg::PTR ? snformat("%p", a.p) : string_of(a, conversion{});
  }
  return "";
}
}  // namespace

std::string format_msg_args(const char *format, const msg_arg *args, size_t count) {
  std::string out;
  size_t next = 0;
  // Serves * widths and precisions. It takes the next argument when there is one; a non-integer,
  // negative or over-4096 value gives -1, which spec_text leaves out.
  auto take_int = [&]() -> int {
    if (next >= count) return -1;
    const msg_arg &a = args[next++];
    int64_t v = a.type == msg_arg::INT ? a.i : a.type == msg_arg::UINT ? static_cast<int64_t>(a.u) : -1;
    return v < 0 || v > 4096 ? -1 : static_cast<int>(v);  // widths stay bounded
  };
  for (const char *p = format; *p; p++) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    const char *start = p++;
    // %% prints one percent sign and takes no argument.
    if (*p == '%') {
      out += '%';
      continue;
    }
    conversion c;
    while (*p && strchr("-+ #0'", *p)) c.flags += *p++;
    // The thousands flag is read and dropped.
    c.flags.erase(std::remove(c.flags.begin(), c.flags.end(), '\''), c.flags.end());
    if (*p == '*') {
      c.width = take_int();
      p++;
    } else {
      int w = 0;
      bool any = false;
      while (*p >= '0' && *p <= '9') w = std::min(w * 10 + (*p++ - '0'), 4096), any = true;
      if (any) c.width = w;
    }
    if (*p == '.') {
      p++;
      if (*p == '*') {
        c.precision = take_int();
        p++;
      } else {
        int w = 0;
        while (*p >= '0' && *p <= '9') w = std::min(w * 10 + (*p++ - '0'), 4096);
        // A "." without digits is precision 0, as in printf.
        c.precision = w;
      }
    }
    while (*p && strchr("hlLqjzt", *p)) c.length += *p++;
    // Every long form becomes ll, so later only hh, h and no length narrow the value in
    // signed_value and unsigned_value.
    if (c.length == "l" || c.length == "ll" || c.length == "L" || c.length == "q" || c.length == "j" ||
        c.length == "z" || c.length == "t")
      c.length = "ll";
    c.conv = *p;
    // A % at the end of the format ends the output.
    if (!c.conv) break;
    if (!strchr("diuoxXcsSpneEfFgGaA", c.conv)) {  // not a conversion: keep the text
      out.append(start, static_cast<size_t>(p - start + 1));
      continue;
    }
    if (next >= count) continue;  // a missing argument shows nothing
    const msg_arg &a = args[next++];
    // %n uses up its argument but writes nothing.
    if (c.conv != 'n') out += format_one(c, a);
  }
  return out;
}

// ---- message table ----

namespace {

void clear_table(std::vector<message_entry *> &table) {
  // The table owns its entries, which are freed here.
  for (message_entry *e : table) delete e;
  table.clear();
}

// Kind field: f, e, m (either case) or a signed decimal number (a warning of that level).
bool parse_kind(const char *field, message_entry &e) {
  switch (field[0]) {
    case 'f': case 'F': e.kind = MSG_FATAL; return true;
    case 'e': case 'E': e.kind = MSG_ERROR; return true;
    case 'm': case 'M': e.kind = MSG_MESSAGE; return true;
  }
  if (field[0] == '-' || (field[0] >= '0' && field[0] <= '9')) {
    e.kind = MSG_WARNING;
    // strtol reads as far as the digits go, so -1x is level -1 and a lone - is level 0.
    e.level = static_cast<int32_t>(strtol(field, nullptr, 10));
    return true;
  }
  return false;
}

// One line of the message file: "<number> <kind> <text>". False when malformed.
bool parse_line(const char *line, message_entry &e) {
  // The layout is blanks, a number up to 10000, blanks, a kind word, one blank, then the text.
  // "1343 e Value %s" gives number 1343, kind error, and text "Value %s".
  const char *p = line;
  while (*p == ' ' || *p == '\t') p++;
  if (*p < '0' || *p > '9') return false;
  long number = 0;
  while (*p >= '0' && *p <= '9') {
    number = number * 10 + (*p++ - '0');
    if (number > 10000) return false;
  }
  if (*p != ' ' && *p != '\t') return false;
  while (*p == ' ' || *p == '\t') p++;
  const char *kind = p;
  while (*p && *p != ' ' && *p != '\t') p++;
  if (p == kind) return false;
  std::string kind_field(kind, static_cast<size_t>(p - kind));
  // The kind must be followed by a blank and at least one more character; a kind word alone fails.
  if (!*p || !p[1]) return false;  // no text
  if (!parse_kind(kind_field.c_str(), e)) return false;
  e.number = static_cast<int32_t>(number);
  // The text starts right after one blank, so any further blanks stay part of it.
  e.text = p + 1;
  return true;
}

void load_message_table(FILE *f, const std::string &path, std::vector<message_entry *> &table) {
  char buffer[256];
  unsigned line_number = 0;
  while (fgets(buffer, sizeof buffer, f)) {
    line_number++;
    size_t n = strlen(buffer);
    while (n && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r')) buffer[--n] = 0;
    if (buffer[0] == '#') continue;
    message_entry e{};
    if (!parse_line(buffer, e)) {
      // A malformed line is reported as message 0 and skipped, and loading goes on.
      alert_report(0, "M", "Malformed error information on line %u, in file %s", line_number, path.c_str());
      continue;
    }
    size_t index = static_cast<size_t>(e.number);
    // The table is indexed by number and grows to the largest one, with null gaps; a repeated
    // number replaces the earlier entry.
    if (table.size() <= index) table.resize(index + 1, nullptr);
    delete table[index];
    table[index] = new message_entry(e);
  }
}

const message_entry *lookup(const std::vector<message_entry *> &table, int number) {
  // Null for a negative number, a number past the table, or a gap.
  return number >= 0 && static_cast<size_t>(number) < table.size() ? table[static_cast<size_t>(number)] : nullptr;
}

const message_entry *find_entry(int number) {
  alert_state &s = st();
  if (const message_entry *e = lookup(s.table, number)) return e;
  // english_loaded is set before the attempt, so a missing English file is tried only once;
  // entries of the loaded table take precedence.
  if (!s.english_loaded) {
    s.english_loaded = true;
    std::string path = install_path(DIR_DAT, "en_msgs.txt");
    if (FILE *f = path.empty() ? nullptr : fopen(path.c_str(), "r")) {
      load_message_table(f, path, s.english);
      fclose(f);
    }
  }
  return lookup(s.english, number);
}

// ---- position ----

std::string current_file() {
  alert_state &s = st();
  if (s.file16) return s.file_name16 ? wstr_narrow(s.file_name16) : std::string();
  return s.file_name ? s.file_name : "";
}

bool have_file() {
  alert_state &s = st();
  return s.file16 ? s.file_name16 != nullptr : s.file_name != nullptr;
}

bool have_column() {
  alert_state &s = st();
  // A column needs both pointers and both pointed-to values to be set.
  return s.file16 ? s.position16 && s.line_start16 && *s.position16 && *s.line_start16
                  : s.position && s.line_start && *s.position && *s.line_start;
}

unsigned current_column() {
  alert_state &s = st();
  if (!have_column()) return 0;
  return s.file16 ? static_cast<unsigned>(*s.position16 - *s.line_start16)
                  : static_cast<unsigned>(*s.position - *s.line_start);
}

// Display column of the character before the position: tabs advance to the next
// multiple of 8. -1 when the position is not inside the current line.
template <class C> int caret_column(const C *start, const C *pos) {
  if (!start || !pos) return -1;
  size_t len = 0;
  while (start[len] && start[len] != '\n') len++;
  // pos must lie after start and no further than the line's end (newline or NUL), and the column
  // is that of the character just before pos. For "a<TAB>b" with pos after b, "a" gives 1 and the
  // tab moves to 8, so the caret stands under b at column 8.
  if (!(start < pos && pos <= start + len)) return -1;
  int col = 0;
  for (const C *c = start; c < pos - 1; c++) col = *c == '\t' ? (col / 8 + 1) * 8 : col + 1;
  return col;
}

// Echoes the current source line when the position lies inside it; returns the column
// for the caret, or -1 when no caret line is due.
int echo_source() {
  alert_state &s = st();
  if (s.file16) {
    // Without an echo function or column pointers, no caret line is made.
    if (!s.echo16 || !s.line_start16 || !s.position16) return -1;
    int col = caret_column(*s.line_start16, *s.position16);
    if (col >= 0) s.echo16(*s.line_start16, s.file_name16 ? s.file_name16 : u"");
    return col;
  }
  if (!s.echo || !s.line_start || !s.position) return -1;
  int col = caret_column(*s.line_start, *s.position);
  if (col >= 0) s.echo(*s.line_start, s.file_name ? s.file_name : "");
  return col;
}

// ---- composing ----

enum kind_class { KC_ERROR, KC_MESSAGE, KC_WARNING };

kind_class classify(char kind) {
  switch (kind) {
    case 'F': case 'f': case 'E': case 'e': return KC_ERROR;
    case 'M': case 'm': return KC_MESSAGE;
  }
  // Anything but F, E and M, including digits and W, is a warning.
  return KC_WARNING;
}

char kind_char(message_kind k) {
  switch (k) {
    case MSG_FATAL: return 'F';
    case MSG_ERROR: return 'E';
    case MSG_MESSAGE: return 'M';
    default: return 'W';
  }
}

std::string system_error_text() {
  alert_state &s = st();
  // Empty when errno was 0 at the report.
  return s.saved_errno ? strerror(s.saved_errno) : "";
}

// %m in an entry text becomes the system error text (nothing when there is no error).
std::string rewrite_format(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '%' && i + 1 < text.size()) {
      if (text[i + 1] == 'm') {
        // A % in the system text is doubled so that format_msg_args prints it as it stands.
        for (char c : system_error_text()) out += c == '%' ? std::string("%%") : std::string(1, c);
      } else {
        // Other % pairs pass unchanged to format_msg_args; a lone % at the end is copied too.
        out += text.substr(i, 2);
      }
      i++;
    } else {
      out += text[i];
    }
  }
  return out;
}

void expand_template(const std::string &tmpl, int number, const std::string &text) {
  alert_state &s = st();
  for (size_t i = 0; i < tmpl.size(); i++) {
    if (tmpl[i] != '%') {
      message_putc(tmpl[i]);
      continue;
    }
    // A % at the end of the template is dropped.
    if (++i >= tmpl.size()) break;
    switch (tmpl[i]) {
      case 'a': message_cat(component_word); break;
      // Parts with no value print nothing, which can leave separators such as ": " bare.
      case 'c': if (have_column()) message_catf("%u", current_column()); break;
      case 'f': if (have_file()) message_cat(current_file().c_str()); break;
      case 'l': if (s.line) message_catf("%u", static_cast<unsigned>(*s.line)); break;
      case 'm': message_cat(system_error_text().c_str()); break;
      case 'n': message_catf("%u", static_cast<unsigned>(number)); break;
      case 's': message_cat(text.c_str()); break;
      // Any other letter is copied without its %, so %% prints %.
      default: message_putc(tmpl[i]);
    }
  }
}

int compose_message(int number, char kind, const std::string &body) {
  alert_state &s = st();
  kind_class kc = classify(kind);
  const std::string &tmpl = kc == KC_ERROR ? s.error_template : kc == KC_MESSAGE ? s.message_template : s.warning_template;
  std::string text = body;
  // Without templates, errors and warnings carry their number in parentheses.
  if (kc != KC_MESSAGE && !s.template_level) text = "(" + std::to_string(static_cast<unsigned>(number)) + ") " + text;
  if (text.size() > text_limit) text.resize(text_limit);

  s.line_buffer.clear();
  s.appending = false;
  if (s.template_level) {
    // Template mode uses the body without the number prefix and shows no source line or caret.
    expand_template(tmpl, number, body.substr(0, text_limit));
    return message_flush();
  }
  // Plain messages never echo the source.
  int col = kc == KC_MESSAGE ? -1 : echo_source();
  if (col >= 0) {
    // The text goes after the caret when the column is at most its length, and otherwise before
    // it, right-aligned to end just left of the caret. Column 3 gives a tab, three blanks, ^ and
    // then the text; column 30 gives the text padded to 29, a blank and ^.
    if (static_cast<size_t>(col) <= text.size())
      message_catf("\t%*c %s", col + 1, '^', text.c_str());
    else
      message_catf("\t%*s ^", col - 1, text.c_str());
  } else {
    // Without a caret, the file and line prefixes are written, each only when set.
    if (have_file()) message_catf("%s: ", current_file().c_str());
    if (s.line) message_catf("%u: ", static_cast<unsigned>(*s.line));
    message_cat(text.c_str());
  }
  if (kc == KC_WARNING) message_cat(" (warning)");
  return message_flush();
}

void too_many_errors() {
  // Kind M gives no number prefix; the count shown includes the error that passed the limit.
  compose_message(0, 'M', str_format("too many errors (%u)", st().errors));
  stop_program();
}

int state_of(int number) {
  alert_state &s = st();
  // 0 for every number until warning_control has made the stack, and for numbers beyond the top
  // level's size.
  if (s.states.empty() || number < 0) return 0;
  const std::vector<uint8_t> &top = s.states.back();
  return static_cast<size_t>(number) < top.size() ? top[static_cast<size_t>(number)] : 0;
}

}  // namespace

// ---- reporting ----

namespace {

// A numbered message as its state and the warning level let it show; hook_done when the
// caller has run the position hook already.
int show_message(int number, const msg_arg *args, size_t count, bool hook_done) {
  alert_state &s = st();
  // errno is saved first, for %m, because loading the message file may change it.
  s.saved_errno = errno;
  alert_init();
  message_entry e;
  if (const message_entry *found = find_entry(number))
    e = *found;
  else
    e = {MSG_ERROR, number, "An error, warning or message was generated, but no description is available", 0};

  bool skip_level = false;
  // These are the states set by warning_control. 1 hides warnings and messages; 2 makes an error a
  // warning at the current level, so it still shows; 3 makes a warning an error whatever the
  // level; 4 hides all but fatal messages.
  switch (state_of(number)) {
    case 1:
      if (e.kind == MSG_WARNING || e.kind == MSG_MESSAGE) return 0;
      break;
    case 2:
      if (e.kind == MSG_ERROR) e.kind = MSG_WARNING, e.level = s.warning_level;
      break;
    case 3:
      if (e.kind == MSG_WARNING) e.kind = MSG_ERROR, skip_level = true;
      break;
    case 4:
      if (e.kind != MSG_FATAL) return 0;
      break;
  }
  // A warning below the warning level is hidden, such as level 0 with warning_level 1.
  if (e.kind == MSG_WARNING && !skip_level && e.level < s.warning_level) return 0;

  // The hook runs before formatting, so it can set the position that the message shows.
  if (s.hook && !hook_done) s.hook();
  std::string body = format_msg_args(rewrite_format(e.text).c_str(), args, count);
  compose_message(number, kind_char(e.kind), body);

  if (e.kind == MSG_ERROR) {
    // The error is shown first and counted after: with limit 20, the 21st error prints and then
    // stops the run.
    unsigned before = s.errors++;
    if (before >= static_cast<unsigned>(s.error_limit)) too_many_errors();
  } else if (e.kind == MSG_WARNING) {
    s.warnings++;
  } else if (e.kind == MSG_FATAL) {
    stop_program();
  }
  return 1;
}

}  // namespace

int emit_message(int number, const msg_arg *args, size_t count) { return show_message(number, args, count, false); }

int emit_message_once(int number, const msg_arg *args, size_t count) {
  alert_state &s = st();
  // The place is the one the message would show: a program that gives its position only
  // through the hook has none before it runs.
  if (s.hook) s.hook();
  unsigned line = s.line ? static_cast<unsigned>(*s.line) : 0;
  // The same number at the same file and line shows once; a repeat returns 0.
  if (!s.once_places.insert({number, line, current_file()}).second) return 0;
  return show_message(number, args, count, true);
}

static int report_kind_text(int number, const char *kind, const char *format, va_list args) {
  alert_state &s = st();
  s.saved_errno = errno;
  // A null or empty kind is an error; a digit or - makes a warning of that level.
  char k = kind && *kind ? kind[0] : 'E';
  bool numeric = k == '-' || (k >= '0' && k <= '9');
  // Other kinds take level 10, so they show while the warning level is at most 10.
  int level = numeric ? atoi(kind) : 10;
  bool fatal = k == 'F' || k == 'f';
  if (k == 'E' || k == 'e') {
    // Here the error is counted before it is shown: with limit 20, the 21st such error stops the
    // run without its own text.
    unsigned before = s.errors++;
    if (before >= static_cast<unsigned>(s.error_limit)) too_many_errors();
  }
  // A fatal report always stops, whatever the level: callers rely on it.
  if (!fatal && level < s.warning_level) return 0;
  if (numeric) s.warnings++;
  // The format is a C format with C variadic arguments, unlike the typed path of show_message.
  compose_message(number, numeric ? 'W' : k, line_vformat(format, args));
  if (fatal) stop_program();
  return 1;
}

int alert_report(int number, const char *kind, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int r = report_kind_text(number, kind, format, args);
  va_end(args);
  return r;
}

int alert_report_text(const char *kind, const char *format, ...) {
  // The hook runs first so the position is current; the report has number 0.
  if (st().hook) st().hook();
  va_list args;
  va_start(args, format);
  int r = report_kind_text(0, kind, format, args);
  va_end(args);
  return r;
}

// ---- the line buffer ----

void message_putc(int c) {
  std::string &b = st().line_buffer;
  // Characters past line_limit are dropped without notice.
  if (b.size() < line_limit) b += static_cast<char>(c);
}

void message_cat(const char *text) {
  std::string &b = st().line_buffer;
  // room never underflows, since putc and cat keep the buffer at most line_limit long.
  size_t room = line_limit - b.size();
  b.append(text, std::min(room, strlen(text)));
}

void message_catf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  message_cat(line_vformat(format, args).c_str());
  va_end(args);
}

int message_flush() {
  alert_state &s = st();
  // The buffer is copied and cleared before the line goes to the sink, or to stderr when none is
  // set. The sink's value is returned, and 0 otherwise.
  std::string line = s.line_buffer;
  if (line.size() >= line_limit) line.resize(line_limit - 1);
  line += '\n';
  s.line_buffer.clear();
  if (s.sink) return s.sink(line.c_str());
  fputs(line.c_str(), stderr);
  fflush(stderr);
  return 0;
}

void message_vprintf(const char *format, va_list args) {
  alert_state &s = st();
  // A line on its own, with no number, position, template or counting.
  s.line_buffer.clear();
  s.saved_errno = errno;
  message_cat(line_vformat(format, args).c_str());
  message_flush();
}

void message_printf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  message_vprintf(format, args);
  va_end(args);
}

void message_append(int final, const char *format, ...) {
  alert_state &s = st();
  // The first part starts the line with a tab, and parts are joined until final is nonzero.
  // compose_message resets appending, so a report in between drops the parts built so far.
  if (!s.appending) {
    s.line_buffer = "\t";
    s.appending = true;
  }
  va_list args;
  va_start(args, format);
  message_cat(line_vformat(format, args).c_str());
  va_end(args);
  if (final) {
    s.appending = false;
    message_flush();
  }
}

// ---- set-up ----

void alert_init() {
  alert_state &s = st();
  // The first call takes state 2 when a message file was named already and stops there; otherwise
  // it takes state 1 and a language is chosen. init_state is set before set_message_formats, which
  // calls alert_init itself only in state 0.
  if (s.init_state == 0) {
    bool opened = !s.msg_path.empty();
    s.init_state = opened ? 2 : 1;
    s.error_limit = 20;
    set_message_formats(nullptr, nullptr, nullptr);
    if (opened) return;
  }
  // State 1 stays when no message file could be opened, so each later call tries again.
  if (s.init_state == 1) {
    uint32_t id;
    // The id is 9 when the registry has no language.
    if (product_get_dword("language", &id) != REG_OK) id = 9;
    select_msg_language(static_cast<int>(id));
  }
}

int select_msg_language(int id) {
  alert_state &s = st();
  std::string name = str_format("%s_msgs.txt", language_code(id));
  // A language whose file is not installed speaks English: the name alone would be handed
  // to every pass as a message file that none of them can open.
  for (const std::string &path : {install_path(DIR_DAT, name), install_path(DIR_DAT, "en_msgs.txt")}) {
    if (!path.empty() && open_msg_file(path.c_str())) {
      s.init_state = 2;
      return 1;
    }
  }
  // Then comes QVR_ERR_FILE or the relative default through open_msg_file(nullptr), and last the
  // bare file name.
  if (open_msg_file(nullptr) || open_msg_file(name.c_str())) {
    s.init_state = 2;
    return 1;
  }
  return 0;
}

int open_msg_file(const char *path) {
  alert_state &s = st();
  if (!path) path = getenv("QVR_ERR_FILE");
  if (!path) path = "../dat/en_msgs.txt";
  // The path is kept even when opening fails; alert_init checks only that a path was set.
  s.msg_path = path;
  if (s.msg_stream) fclose(s.msg_stream);
  s.msg_stream = fopen(path, "r");
  if (!s.msg_stream) return 0;
  // The old table is cleared only after the new file opened, so a failed open keeps the loaded
  // messages.
  clear_table(s.table);
  s.have_table = true;
  load_message_table(s.msg_stream, s.msg_path, s.table);
  fclose(s.msg_stream);
  s.msg_stream = nullptr;
  return 1;
}

std::string message_file_path() { return st().msg_path; }

int set_error_limit(int n) {
  // alert_init runs first, so its setting of the limit to 20 on first use does not undo the new
  // value.
  alert_init();
  int old = st().error_limit;
  st().error_limit = n;
  return old;
}

int set_warning_level(int n) {
  int old = st().warning_level;
  st().warning_level = n;
  return old;
}

void set_warnings_fail(bool flag) { st().warnings_fail = flag; }
void use_message_templates(int level) { st().template_level = level; }
int message_template_level() { return st().template_level; }

void set_message_formats(const char *error, const char *warning, const char *message) {
  alert_state &s = st();
  if (s.init_state == 0) alert_init();
  auto pick = [](const char *env, const char *given, const char *fallback) {
    const char *e = getenv(env);
    return std::string(e ? e : given ? given : fallback);
  };
  // An environment variable beats the argument, which beats the default.
  s.error_template = pick("QVR_ERR_FORMAT", error, "%f: %l: (%n) %s (error)");
  s.warning_template = pick("QVR_WARN_FORMAT", warning, "%f: %l: (%n) %s (warning)");
  s.message_template = pick("QVR_MSG_FORMAT", message, "%f: %l: %s");
}

// Pointers, not values, are kept and read at each report. The caller therefore updates its
// variables in place and must clear the position before they go out of scope.
void set_message_position(const char *file_name, const int *line, const char *const *line_start,
                          const char *const *position) {
  alert_state &s = st();
  s.file16 = false;
  s.file_name = file_name;
  s.line = line;
  s.line_start = line_start;
  s.position = position;
}

void set_message_position16(const char16_t *file_name, const int *line, const char16_t *const *line_start,
                            const char16_t *const *position) {
  alert_state &s = st();
  s.file16 = true;
  s.file_name16 = file_name;
  s.line = line;
  s.line_start16 = line_start;
  s.position16 = position;
}

void set_source_echo(void (*echo)(const char *, const char *)) { st().echo = echo; }
void set_source_echo16(void (*echo)(const char16_t *, const char16_t *)) { st().echo16 = echo; }
void set_message_sink(int (*sink)(const char *)) { st().sink = sink; }
void set_message_hook(void (*hook)()) { st().hook = hook; }

bool have_errors() {
  alert_state &s = st();
  // Warnings fail the run only after set_warnings_fail, which a "!" in the -W value sets.
  return s.errors != 0 || (s.warnings_fail && s.warnings != 0);
}
unsigned error_count() { return st().errors; }
unsigned warning_count() { return st().warnings; }

void alert_reset_run() {
  // Resets the counts and per-run settings for another run in the same process; the tables,
  // templates, position, sink and hook stay.
  alert_state &s = st();
  s.errors = s.warnings = 0;
  s.error_limit = 20;
  s.warning_level = 0;
  s.warnings_fail = false;
  s.template_level = 0;
  s.states.clear();
  s.once_places.clear();
  s.line_buffer.clear();
  s.appending = false;
}

void warning_control(int number, int op) {
  alert_state &s = st();
  // The first call makes a stack of one empty level.
  if (s.states.empty()) s.states.emplace_back();
  std::vector<uint8_t> &top = s.states.back();
  switch (op) {
    case WC_AS_IS: case WC_HIDE: case WC_AS_WARNING: case WC_AS_ERROR: case WC_HIDE_UNLESS_FATAL:
      // Only numbers 0-10000 are taken; the op itself is stored as the state that show_message
      // reads.
      if (number < 0 || number > 10000) return;
      if (top.size() <= static_cast<size_t>(number)) top.resize(static_cast<size_t>(number) + 1, 0);
      top[static_cast<size_t>(number)] = static_cast<uint8_t>(op);
      break;
    // Push copies the top level; pop keeps the last level.
    case WC_PUSH: s.states.push_back(top); break;
    case WC_POP: if (s.states.size() > 1) s.states.pop_back(); break;
    case WC_HIDE_WARNINGS:
      alert_init();
      // Only warnings of the loaded table are hidden, not those of the English fallback.
      for (const message_entry *e : s.table)
        if (e && e->kind == MSG_WARNING) warning_control(e->number, WC_HIDE);
      break;
    case WC_CLEAR: top.clear(); break;
  }
}

void parse_warning_list(const char *text) {
  if (!text || !*text) return;
  // A list starting with 0 hides every warning. Otherwise it is comma-separated numbers:
  // "1343,635:off" hides 1343, and hides 635 unless fatal. An item without a number is skipped.
  if (text[0] == '0') {
    warning_control(0, WC_HIDE_WARNINGS);
    return;
  }
  for (const char *p = text; *p;) {
    char *end;
    long number = strtol(p, &end, 10);
    size_t item = strcspn(p, ",");
    std::string rest(end, static_cast<size_t>(p + item - end > 0 ? p + item - end : 0));
    if (end != p) warning_control(static_cast<int>(number), str_lower(rest) == ":off" ? WC_HIDE_UNLESS_FATAL : WC_HIDE);
    p += item;
    if (*p == ',') p++;
  }
}

bool read_warning_option(const char *rest, long *level) {
  std::string text;
  // Every ! is removed, and if there was one, warnings fail the run.
  for (const char *c = rest; *c; c++)
    if (*c != '!') text += *c;
  if (text.size() < strlen(rest)) set_warnings_fail(true);
  // A value of only ! leaves the level unset and returns false; an empty value is reported
  // (message 393) as lacking digits.
  if (text.empty() && *rest) return false;
  const char *p = text.c_str();
  bool negative = *p == '-';
  if (negative) p++;
  if (!isdigit(static_cast<unsigned char>(*p))) {
    message(393);
    return false;
  }
  // strtol ignores what follows the digits, so "2x" is 2.
  long n = strtol(p, nullptr, 10);
  *level = negative ? -n : n;
  return true;
}

bool read_warning_level(const char *rest, long *level) {
  if (!read_warning_option(rest, level)) return false;
  // Levels below -9 are refused with message 523.
  if (*level >= -9) return true;
  message(523, *level);
  return false;
}

bool alert_common_option(const char *arg) {
  if (strncmp(arg, "--edf=", 6) == 0) {
    // A message file that cannot be opened is reported straight to stderr.
    if (!open_msg_file(arg + 6)) fprintf(stderr, "Could not open error description file %s\n", arg + 6);
    return true;
  }
  if (strncmp(arg, "--emax=", 7) == 0) {
    set_error_limit(atoi(arg + 7));
    return true;
  }
  if (strncmp(arg, "--msgdisable=", 13) == 0) {
    parse_warning_list(arg + 13);
    return true;
  }
  // False for any other argument, which the caller reports.
  return false;
}
