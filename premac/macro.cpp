#include "macro.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "alert.h"
#include "osdep.h"
#include "premac.h"
#include "report.h"

macro_def *macro_chains[macro_chain_count];
int expansion_depth;

namespace {

const size_t replacement_limit = 65536;  // the definition or the arguments being read
const size_t expansion_limit = 8191;     // units of one expansion
const size_t paste_limit = 0x7FFF;       // units of a pasted token
const int max_expansion_depth = 1000;
// Units that the expansions started from one place in a file may make in all: macros that
// each expand the next twice stay within the nesting limit and still never end.
const uint32_t expansion_total_limit = 1u << 22;
uint32_t expansion_total;

// Records that were undefined or replaced, chained through `next`. An expansion stream or
// an argument text may still point at one, so they are kept until the program ends (or a
// new run in the process starts), held by a plain pointer that no exit-time destructor
// takes away.
macro_def *retired_macros;

uint32_t macro_key(const text16 &name) {
  uint32_t key = static_cast<uint32_t>(name.size());
  for (char16_t c : name) key += c;
  return key;
}

// The link that holds the record of `name`, or where a new record of that name belongs:
// records of one key stand in ascending order of name; records of other keys are passed
// over.
macro_def **chain_link(const text16 &name, uint32_t key) {
  macro_def **link = &macro_chains[key % macro_chain_count];
  for (; *link; link = &(*link)->next)
    if ((*link)->key == key && (*link)->name.compare(name) >= 0) break;
  return link;
}

void unlink_macro(macro_def **link) {
  macro_def *m = *link;
  *link = m->next;
  m->next = retired_macros;
  retired_macros = m;
}

// Drops the rest of a line whose first unread unit is c.
void drop_line(char16_t c) {
  if (c != '\n' && c != 0) skip_line();
}

int param_index(const std::vector<text16> &params, const text16 &name) {
  for (size_t i = 0; i < params.size(); i++)
    if (params[i] == name) return static_cast<int>(i);
  return -1;
}

// ---- #define ----

struct define_reader {
  const text16 &name;
  const std::vector<text16> &params;
  bool function_like;
  text16 body;

  void add_identifier(char16_t c) {
    read_identifier(c);
    int p = param_index(params, ident_buffer);
    if (p >= 0) {
      body += static_cast<char16_t>(PARAM_MARK + p);
    } else {
      if (ident_buffer == name) body += NOEXPAND_MARK;
      body += ident_buffer;
    }
  }

  bool starts_number(char16_t c) {
    if (char_class(c) == CC_DIGIT) return true;
    if (c != '.') return false;
    char16_t n = next_input_char();
    if (n) unread_char();
    return char_class(n) == CC_DIGIT;
  }

  // The operand after ##. Returns false when the line ended.
  bool after_paste() {
    while (!body.empty() && body.back() == ' ') body.pop_back();
    body += PASTE_MARK;
    char16_t c = next_nonblank();
    if (char_class(c) == CC_IDENT) {
      add_identifier(c);
    } else if (starts_number(c)) {
      copy_number(c, body);
    } else {
      if (c < 0x80 && isprint(c))
        message(137, c);
      else
        message(138, static_cast<unsigned>(c));
      if (c == '\n' || c == 0) return false;
      unread_char();
    }
    return true;
  }

  // Reads the replacement to the end of the line. False after message 149.
  bool read() {
    char16_t c = next_nonblank();
    bool stringize_next = false;
    for (;; c = next_input_char()) {
      if (c == '\n' || c == 0) break;
      if (body.size() >= replacement_limit) {
        message(149);
        drop_line(c);
        return false;
      }
      if (c == EXPANSION_END_MARK) continue;
      if (char_class(c) == CC_BLANK) {
        if (!body.empty() && body.back() != ' ' && !stringize_next) body += ' ';
        continue;
      }
      if (stringize_next) {
        body += STRINGIZE_MARK;
        stringize_next = false;
      }
      if (c == '#') {
        char16_t n = next_input_char();
        if (n == '#') {
          if (!after_paste()) break;
          continue;
        }
        if (n) unread_char();
        // In an object-like macro # is an ordinary character.
        if (function_like) {
          stringize_next = true;
        } else {
          body += c;
        }
        continue;
      }
      if (char_class(c) == CC_IDENT) {
        add_identifier(c);
      } else if (starts_number(c)) {
        copy_number(c, body);
      } else if (char_class(c) == CC_QUOTE) {
        if (!copy_literal(c, body)) message(113);
      } else if (c == '\\') {
        body += c;
        char16_t n = next_input_char();
        if (n == '\n' || n == 0) break;
        body += n;
      } else {
        body += c;
      }
    }
    if (stringize_next) body += STRINGIZE_MARK;
    while (!body.empty() && body.back() == ' ') body.pop_back();
    return true;
  }
};

// ---- expansion ----

text16 decimal_text(long value) { return widen(std::to_string(value)); }

text16 quoted_file_name() {
  input_stream *f = innermost_file_stream();
  text16 name = f ? (f->has_line_name ? f->line_name : f->name) : text16();
  text16 out = u"\"";
  for (char16_t c : name) {
    if (c == '\\') out += c;
    out += c;
  }
  return out + u"\"";
}

// The argument as a string literal: a backslash goes before each double quote, and before
// each backslash of a string or character literal in it (as C has it; a backslash
// outside a literal stays single).
text16 stringized(const text16 &arg) {
  text16 out = u"\"";
  char16_t quote = 0;  // the quote of the literal being copied
  for (size_t i = 0; i < arg.size(); i++) {
    char16_t c = arg[i];
    if (quote && c == '\\') {
      out += u"\\\\";
      if (i + 1 < arg.size()) {
        char16_t escaped = arg[++i];
        if (escaped == '"' || escaped == '\\') out += '\\';
        out += escaped;
      }
      continue;
    }
    if (c == '"') out += '\\';
    out += c;
    if (!quote && (c == '"' || c == '\'')) {
      quote = c;
    } else if (c == quote) {
      quote = 0;
    }
  }
  return out + u"\"";
}

const text16 &argument(const std::vector<text16> &args, size_t index) {
  static const text16 none;
  return index < args.size() ? args[index] : none;
}

// The name of the outermost macro whose expansion is being read above the source file.
text16 outermost_macro_name(const macro_def *fallback) {
  text16 name = fallback->name;
  for (input_stream *s = current_stream; s && s->kind != STREAM_FILE; s = s->outer)
    if (s->kind == STREAM_EXPANSION && s->macro) name = s->macro->name;
  return name;
}

void drop_macro_text() {
  while (current_stream && current_stream->kind != STREAM_FILE) pop_stream();
}

// Set when the nesting limit dropped the macro text: the calls still collecting their
// arguments give up instead of reading on into the file.
bool expansion_aborted;
int expansion_frames;

// True when the text being read was put in for a parameter after the stream `since`
// was made (streams above it are younger): the argument of an enclosing macro, which C
// expands before it replaces the parameter. So XSTR(VALUE), with XSTR(x) defined as
// STR(x), hands STR the expansion of VALUE; a call's own text is collected as it
// stands, so that # and ## take it unexpanded.
bool reading_substituted_text(uint64_t since) {
  for (input_stream *s = current_stream; s && s->serial > since; s = s->outer)
    if (s->kind == STREAM_ARGUMENT) return true;
  return false;
}

struct argument_collector {
  int start_line;
  uint64_t call_serial;  // the stream from which the "(" was read
  std::vector<text16> args;
  text16 current;
  size_t total = 0;
  bool too_many_reported = false;

  void add(char16_t c) {
    current += c;
    total++;
  }
  void add(const text16 &t) {
    current += t;
    total += t.size();
  }
  void end_argument() {
    while (!current.empty() && current.back() == ' ') current.pop_back();
    args.push_back(current);
    current.clear();
  }
  void identifier(char16_t c) {
    read_identifier(c);
    text16 name = ident_buffer;
    macro_def *inner = find_macro(name);
    if (!inner || !expand_macro(inner)) add(name);
  }
  // Reads up to the closing parenthesis. False when the call cannot be completed.
  bool collect() {
    int depth = 0;
    bool any = false;  // anything but blanks between the parentheses
    for (;;) {
      if (expansion_aborted) return false;
      char16_t c = next_input_char();
      if (c == 0 || (c == '\n' && in_directive)) {
        if (c) unread_char();
        message(116, start_line);
        return false;
      }
      if (total >= replacement_limit) {
        message(149);
        return false;
      }
      if (c == EXPANSION_END_MARK) continue;
      if (c == PASTE_MARK) {
        // The token that ends the argument so far is pasted before it is collected.
        size_t k = current.size();
        while (k > 0 && is_ident_unit(current[k - 1])) k--;
        text16 left = current.substr(k);
        current.resize(k);
        paste_tokens(left);
        continue;
      }
      if (c == '\n') marker_pending = true;
      if (c == '\n' || char_class(c) == CC_BLANK) {
        if (!current.empty() && current.back() != ' ') add(' ');
        continue;
      }
      if (c == ')' && depth == 0) {
        if (any) end_argument();
        return true;
      }
      any = true;
      if (c == ',' && depth == 0) {
        end_argument();
        if (args.size() == MAX_PARAMS && !too_many_reported) {
          message(151);
          too_many_reported = true;
        }
        continue;
      }
      if (c == '(') depth++;
      if (c == ')') depth--;
      if (char_class(c) == CC_QUOTE) {
        text16 literal;
        copy_literal(c, literal);
        add(literal);
      } else if (c == '\\') {
        add(c);
        char16_t n = next_input_char();
        if (n) add(n);
      } else if (char_class(c) == CC_IDENT && reading_substituted_text(call_serial)) {
        identifier(c);
      } else {
        add(c);
      }
    }
  }
};

// The text of one expansion, with the arguments put in for # and around ##.
text16 expansion_text(const macro_def *m, const std::vector<text16> &args) {
  const text16 &rep = m->replacement;
  text16 out;
  for (size_t i = 0; i < rep.size(); i++) {
    char16_t u = rep[i];
    if (u == STRINGIZE_MARK) {
      if (i + 1 < rep.size() && is_param_mark(rep[i + 1])) {
        out += stringized(argument(args, rep[++i] - PARAM_MARK));
      } else {
        message(172);
        out += '#';
      }
      continue;
    }
    if (u == PASTE_MARK) {
      if (!out.empty() && is_param_mark(out.back())) {
        size_t p = out.back() - PARAM_MARK;
        out.pop_back();
        out += argument(args, p);
      }
      out += PASTE_MARK;
      if (i + 1 < rep.size() && is_param_mark(rep[i + 1])) {
        const text16 &a = argument(args, rep[++i] - PARAM_MARK);
        if (a.empty() || a[0] != NOEXPAND_MARK) out += NOEXPAND_MARK;
        out += a;
      }
      continue;
    }
    out += u;
  }
  if (out.size() > expansion_limit) {
    message(153, m->name);
    out.resize(expansion_limit);
  }
  return out;
}

void push_expansion(macro_def *m, std::vector<text16> args) {
  text16 text = expansion_text(m, args);
  expansion_total += static_cast<uint32_t>(std::min<size_t>(text.size(), expansion_total_limit));
  input_stream *e = new_input_stream(std::move(text), m->name, STREAM_EXPANSION);
  e->macro = m;
  e->args = std::move(args);
  e->carried_depth = 1;
  m->active++;
}

// A function-like macro: is its name followed by "("? When not, the unit read is put
// back, after a newline when lines were crossed or a blank when blanks were skipped.
// A name that ends an argument of the macro itself is no call, whatever follows: it was
// read inside the macro's own expansion (the look-ahead gave the lent active count back).
// A name put in for a parameter is expanded during the look-ahead, as C expands an
// argument before it replaces the parameter: CALL(f, a) defined as f a, with ARGS
// defined as (1, 2), calls f with CALL(ADD, ARGS).
bool find_call_parenthesis(const macro_def *m) {
  uint64_t name_stream = current_stream ? current_stream->serial : 0;
  int lines = 0;
  bool blanks = false;
  char16_t c;
  text16 name;
  bool painted = false;  // the look-ahead left an argument of m itself
  for (;;) {
    c = next_input_char();
    painted |= m->active != 0;
    if (c == EXPANSION_END_MARK) continue;
    if (char_class(c) == CC_BLANK) {
      blanks = true;
      continue;
    }
    if (c == '\n' && !in_directive) {
      lines++;
      continue;
    }
    if (char_class(c) == CC_IDENT && c != NOEXPAND_MARK && reading_substituted_text(name_stream)) {
      read_identifier(c);
      name = ident_buffer;
      macro_def *inner = find_macro(name);
      if (inner && expand_macro(inner)) {
        name.clear();
        continue;
      }
    }
    break;
  }
  if (name.empty() && c == '(' && !painted) {
    if (lines > 1) marker_pending = true;
    return true;
  }
  if (name.empty() && c) unread_char();
  push_text((lines ? u"\n" : blanks ? u" " : u"") + name);
  return false;
}

bool expand_body(macro_def *m) {
  switch (m->arg_count) {
    case ARGS_LINE:
      push_text(decimal_text(current_line));
      return false;
    case ARGS_FILE:
      push_text(quoted_file_name());
      return false;
    case ARGS_OBJECT:
      push_expansion(m, {});
      return true;
  }
  if (m->arg_count < 0 || m->arg_count > MAX_PARAMS) {
    message(150, m->name);
    return false;
  }
  uint64_t name_stream = current_stream ? current_stream->serial : 0;
  if (!find_call_parenthesis(m)) return false;
  argument_collector collector{current_line, current_stream ? current_stream->serial : 0, {}, {}};
  if (!collector.collect()) return false;
  // An argument that was put in after the name, and expanded, is finished once the call
  // has used it up: its macros may expand again in the expansion of this call. The text
  // the name itself came from stays, and its macro with it.
  while (current_stream && current_stream->kind != STREAM_FILE && current_stream->serial > name_stream &&
         current_stream->pos >= current_stream->len)
    pop_stream();
  if (collector.args.size() != static_cast<size_t>(m->arg_count)) {
    message(171, m->name, static_cast<int>(collector.args.size()), m->arg_count);
    // The missing arguments are taken as empty, so that the one fault gives one message.
    if (collector.args.size() < static_cast<size_t>(m->arg_count)) collector.args.resize(static_cast<size_t>(m->arg_count));
  }
  push_expansion(m, std::move(collector.args));
  return true;
}

}  // namespace

// ---- the table ----

macro_def *macro_defined(const text16 &name) {
  uint32_t key = macro_key(name);
  macro_def *m = *chain_link(name, key);
  return m && m->key == key && m->name == name ? m : nullptr;
}

macro_def *find_macro(const text16 &name) {
  macro_def *m = macro_defined(name);
  return m && m->active == 0 ? m : nullptr;
}

macro_def *enter_macro(const text16 &name, int arg_count, const text16 *replacement) {
  uint32_t key = macro_key(name);
  macro_def **link = chain_link(name, key);
  if (*link && (*link)->key == key && (*link)->name == name) unlink_macro(link);
  macro_def *m = new macro_def;
  m->name = name;
  m->key = key;
  m->arg_count = arg_count;
  if (replacement) {
    m->has_replacement = true;
    m->replacement = *replacement;
  }
  m->next = *link;
  *link = m;
  return m;
}

bool remove_macro(const text16 &name) {
  uint32_t key = macro_key(name);
  macro_def **link = chain_link(name, key);
  if (!*link || (*link)->key != key || (*link)->name != name) return false;
  unlink_macro(link);
  return true;
}

void clear_macro_table() {
  for (macro_def *&chain : macro_chains)
    while (macro_def *m = chain) {
      chain = m->next;
      delete m;
    }
  while (macro_def *m = retired_macros) {
    retired_macros = m->next;
    delete m;
  }
  expansion_depth = 0;
  expansion_total = 0;
  expansion_aborted = false;
  expansion_frames = 0;
}

void define_builtin_macros(int omitted) {
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (omitted >= 2) return;
  if (omitted == 0) {
    text16 one = u"1";
    enter_macro(u"__STDC__", ARGS_OBJECT, &one);
  }
  enter_macro(u"__LINE__", ARGS_LINE, nullptr);
  enter_macro(u"__FILE__", ARGS_FILE, nullptr);
  time_t now = time_now();
  struct tm t;
  localtime_r(&now, &t);
  char date[32], clock[32];
  snprintf(date, sizeof date, "\"%s %2d %04d\"", months[t.tm_mon % 12], t.tm_mday, t.tm_year + 1900);
  snprintf(clock, sizeof clock, "\"%02d:%02d:%02d\"", t.tm_hour, t.tm_min, t.tm_sec);
  text16 date16 = widen(date), clock16 = widen(clock);
  enter_macro(u"__DATE__", ARGS_OBJECT, &date16);
  enter_macro(u"__TIME__", ARGS_OBJECT, &clock16);
}

namespace {
bool is_identifier(const std::string &s) {
  if (s.empty() || char_class(static_cast<unsigned char>(s[0])) != CC_IDENT) return false;
  for (unsigned char c : s)
    if (!is_ident_unit(c)) return false;
  return true;
}
}  // namespace

void define_option(const std::string &text) {
  size_t eq = text.find('=');
  std::string name = text.substr(0, eq);
  std::string value = eq == std::string::npos ? "1" : text.substr(eq + 1);
  if (!is_identifier(name)) {
    message(112);
    return;
  }
  text16 name16 = widen(name);
  if (name16.size() > static_cast<size_t>(max_ident_length)) name16.resize(static_cast<size_t>(max_ident_length));
  // The value is read like the replacement of a #define, from a text of its own.
  input_stream *base = current_stream;
  push_text(widen(value) + u"\n");
  std::vector<text16> no_params;
  define_reader reader{name16, no_params, false, {}};
  bool ok = reader.read();
  while (current_stream != base) pop_stream();
  if (!ok) return;
  macro_def *m = enter_macro(name16, ARGS_OBJECT, &reader.body);
  if (html_report_open()) write_macro_row(m);
}

void parse_define() {
  char16_t c = next_nonblank();
  if (char_class(c) != CC_IDENT || c == NOEXPAND_MARK) {
    message(112);
    drop_line(c);
    return;
  }
  read_identifier(c);
  text16 name = ident_buffer;
  std::vector<text16> params;
  int arg_count = ARGS_OBJECT;
  c = next_input_char();
  if (c == '(') {
    c = next_nonblank();
    while (c != ')') {
      if (char_class(c) != CC_IDENT) {
        message(112);
        drop_line(c);
        return;
      }
      read_identifier(c);
      if (params.size() == MAX_PARAMS) {
        message(148);
        skip_line();
        return;
      }
      params.push_back(ident_buffer);
      c = next_nonblank();
      if (c == ',') {
        c = next_nonblank();
      } else if (c != ')') {
        message(112);
        drop_line(c);
        return;
      }
    }
    arg_count = static_cast<int>(params.size());
  } else if (c) {
    unread_char();
  }
  define_reader reader{name, params, arg_count >= 0, {}};
  if (!reader.read()) return;
  macro_def *old = macro_defined(name);
  bool differs = old && (!old->has_replacement || old->replacement != reader.body || old->arg_count != arg_count);
  macro_def *m = enter_macro(name, arg_count, &reader.body);
  if (differs) message(111, name);
  if (html_report_open()) write_macro_row(m);
}

void expansion_from_file() {
  expansion_depth = 0;
  expansion_total = 0;
}

bool expand_macro(macro_def *m) {
  bool too_long = expansion_total >= expansion_total_limit;
  if (too_long || expansion_depth + 1 >= max_expansion_depth) {
    if (too_long)
      message(154, outermost_macro_name(m), expansion_total_limit);
    else
      message(115, m->name, outermost_macro_name(m));
    expansion_total = 0;
    drop_macro_text();
    expansion_depth = 0;
    expansion_aborted = expansion_frames > 0;
    return false;
  }
  expansion_depth++;
  expansion_frames++;
  bool pushed = expand_body(m);
  if (!pushed) expansion_depth = std::max(0, expansion_depth - 1);
  if (--expansion_frames == 0) expansion_aborted = false;
  bool expanded = pushed || m->arg_count == ARGS_LINE || m->arg_count == ARGS_FILE;
  if (expanded && html_report_open()) write_macro_row(m);
  return expanded;
}

char16_t expand_identifier(char16_t c, bool *have_ident) {
  *have_ident = false;
  if (reading_file()) expansion_from_file();
  for (;;) {
    if (char_class(c) != CC_IDENT) return c;
    read_identifier(c);
    char16_t n = next_input_char();
    if (n == PASTE_MARK) {
      paste_tokens(ident_buffer);
      c = next_nonblank();
      continue;
    }
    if (n) unread_char();
    macro_def *m = find_macro(ident_buffer);
    if (!m || !expand_macro(m)) {
      *have_ident = true;
      return c;
    }
    c = next_nonblank();
  }
}

void paste_tokens(const text16 &left_text) {
  size_t first = left_text.find_first_not_of(NOEXPAND_MARK);
  text16 left = first == text16::npos ? text16() : left_text.substr(first);
  // The right operand comes from the same expansion: the reading stops at its end.
  char16_t c;
  do c = next_input_char();
  while (char_class(c) == CC_BLANK);
  text16 right;
  if (c == EXPANSION_END_MARK || c == '\n' || c == 0) {
    if (c) unread_char();
  } else if (char_class(c) == CC_IDENT) {
    read_identifier(c);
    right = without_marks(ident_buffer);
  } else if (char_class(c) == CC_DIGIT) {
    copy_number(c, right);
  } else if (c < 0x80 && strchr("+-&|<>", static_cast<char>(c))) {
    right = c;
  } else {
    message(169, c);
    unread_char();
    push_text(left);
    return;
  }
  text16 joined = left + right;
  if (joined.size() > paste_limit) {
    message(155, left.substr(0, 64));
    joined = left;
  }
  push_text(joined);
}
