#include "scanner.h"

#include <algorithm>
#include <cstring>

#include "alert.h"
#include "ifexpr.h"
#include "macro.h"
#include "premac.h"
#include "report.h"

input_stream *current_stream;
int current_line;
bool raw_mode;
bool keep_comments_now;
text16 kept_comment;
bool in_directive;
text16 ident_buffer;
int max_ident_length = 31;

namespace {

// ---- character classes ----

struct class_row {
  const char *units;
  int cls;
};

const class_row class_rows[] = {
    {"0123456789", CC_DIGIT},
    {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_$\x1d", CC_IDENT},
    {"\"'", CC_QUOTE},
    {".", CC_DOT},
    {"\t \x1f", CC_BLANK},
    {"\\", CC_BACKSLASH},
    {"+", OP_ADD}, {"-", OP_SUB}, {"*", OP_MUL}, {"/", OP_DIV}, {"%", OP_MOD},
    {"&", OP_AND}, {"|", OP_OR}, {"^", OP_XOR}, {"=", OP_EQ}, {"<", OP_LT},
    {">", OP_GT}, {"?", OP_QUEST}, {":", OP_COLON}, {"~", OP_NOT}, {"!", OP_LNOT},
    {"(", OP_LPAREN}, {")", OP_RPAREN},
};

struct class_table {
  uint8_t cls[256] = {};
  class_table() {
    for (const class_row &r : class_rows)
      for (const char *p = r.units; *p; p++) cls[static_cast<unsigned char>(*p)] = static_cast<uint8_t>(r.cls);
    cls[0] = CC_NUL;
  }
};
const class_table classes;

// ---- trigraphs ----

const char trigraph_from[] = "!'()-/<=>";
const char trigraph_to[] = "|^[]~\\{#}";

void replace_trigraphs(std::vector<char16_t> &line) {
  size_t out = 0;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '?' && i + 2 < line.size() && line[i + 1] == '?' && line[i + 2] < 0x80) {
      if (const char *p = strchr(trigraph_from, static_cast<char>(line[i + 2])); p && line[i + 2]) {
        line[out++] = static_cast<char16_t>(trigraph_to[p - trigraph_from]);
        i += 2;
        continue;
      }
    }
    line[out++] = line[i];
  }
  line.resize(out);
}

// ---- file streams ----

// Reads the next line of a file stream into its buffer: the whole line, however long, so
// that nothing is lost and a look-ahead never crosses a buffer. A last line without a
// newline gets one; a NUL byte reads as a blank, a CR before the newline is dropped.
bool refill(input_stream *s) {
  s->buffer.clear();
  s->pos = s->len = 0;
  int b;
  while ((b = getc(s->file)) != EOF) {
    s->buffer.push_back(b == 0 ? u' ' : static_cast<char16_t>(b));
    if (b == '\n') break;
  }
  if (s->buffer.empty()) {
    s->buffer.push_back(0);
    return false;
  }
  if (s->buffer.back() != '\n') s->buffer.push_back('\n');
  size_t n = s->buffer.size();
  if (n >= 2 && s->buffer[n - 2] == '\r') s->buffer.erase(s->buffer.end() - 2);
  replace_trigraphs(s->buffer);
  s->len = s->buffer.size();
  s->buffer.push_back(0);
  current_line++;
  line_echoed = false;
  return true;
}

input_stream *main_stream;  // the main input's record lives until exit

uint64_t stream_serial;

void push_stream(input_stream *s) {
  s->serial = ++stream_serial;
  if (current_stream) current_stream->saved_line = current_line;
  s->outer = current_stream;
  current_stream = s;
}

// Pushes the text of parameter `index` of the expansion stream s. The macro lends its
// active count to the argument while it is read, so that the argument is rescanned as
// if the macro were not being expanded.
void push_argument(input_stream *s, size_t index) {
  if (!s->macro || index >= s->args.size()) {
    message(152);
    return;
  }
  input_stream *a = new_input_stream(s->args[index], s->name, STREAM_ARGUMENT);
  a->release_macro = s->macro;
  s->macro->active--;
}

// The next unit of the stream stack, before comments and line joins: refills file
// buffers, pops finished streams, returns the end mark of an expansion once and pushes
// argument texts at parameter marks. 0 at the end of all input.
char16_t read_unit() {
  for (;;) {
    input_stream *s = current_stream;
    if (!s) return 0;
    if (s->pos >= s->len) {
      if (s->kind == STREAM_FILE) {
        if (refill(s)) continue;
      } else if ((s->kind == STREAM_EXPANSION || s->kind == STREAM_ARGUMENT) && !s->end_seen) {
        // The end is reported before the stream goes, so that a look-ahead at the end
        // of an argument (the unit after a name) does not give back the macro's lent
        // active count before that name's own expansion is read.
        s->end_seen = true;
        return EXPANSION_END_MARK;
      }
      pop_stream();
      continue;
    }
    char16_t c = s->buffer[s->pos++];
    if (s->kind != STREAM_FILE && is_param_mark(c)) {
      push_argument(s, c - PARAM_MARK);
      continue;
    }
    return c;
  }
}

// The unit after the read position in the current stream, without reading it.
char16_t peek_unit() {
  input_stream *s = current_stream;
  return s && s->pos < s->len ? s->buffer[s->pos] : 0;
}

// Makes the unit just read from the current stream read again as a blank: the blank
// that stands for a comment.
void read_blank_next() {
  input_stream *s = current_stream;
  if (s && s->pos > 0) {
    s->buffer[--s->pos] = ' ';
  } else {
    push_text(u" ");
  }
}

void block_comment() {
  input_stream *start = current_stream;
  bool keep = keep_comments_now;
  current_stream->pos++;  // the '*'
  if (keep) kept_comment += u"/*";
  bool nested_reported = false;  // one warning for the comment, however many "/*" it holds
  for (;;) {
    char16_t c = read_unit();
    if (!current_stream) {
      message(139);
      return;
    }
    if (c == '*' && peek_unit() == '/') {
      current_stream->pos++;
      if (keep) kept_comment += u"*/";
      break;
    }
    if (c == '/' && peek_unit() == '*' && !nested_reported) {
      nested_reported = true;
      // Once a line too: a line of "/*/*/*..." holds thousands of comments, each with its "/*".
      static uint64_t warned_stream = ~uint64_t{0};
      static int warned_line = -1;
      if (current_stream->serial != warned_stream || current_line != warned_line) message(179);
      warned_stream = current_stream->serial, warned_line = current_line;
    }
    if (c == '\n' && !keep) marker_pending = true;
    if (keep) kept_comment += c;
  }
  if (current_stream != start) message(180);
  char16_t next = peek_unit();
  if (next != '\n' && char_class(next) != CC_BLANK) read_blank_next();
}

// A line comment: returns its newline (0 at the end of input).
char16_t line_comment() {
  bool keep = keep_comments_now;
  current_stream->pos++;  // the second '/'
  if (keep) kept_comment += u"//";
  for (;;) {
    char16_t c = read_unit();
    if (c == 0 && !current_stream) return 0;
    if (c == '\n') return c;
    if (c == '\\' && peek_unit() == '\n') {
      current_stream->pos++;
      marker_pending = true;
      continue;
    }
    if (keep) kept_comment += c;
  }
}

// After a backslash: joins the line with the next when only blanks stand between the
// backslash and the newline. True when joined.
bool join_lines() {
  input_stream *s = current_stream;
  if (!s) return false;
  size_t i = s->pos;
  while (i < s->len && s->buffer[i] != '\n' && char_class(s->buffer[i]) == CC_BLANK) i++;
  if (i >= s->len || s->buffer[i] != '\n') return false;
  if (i != s->pos) message(1342);
  s->pos = i + 1;
  marker_pending = true;
  return true;
}

}  // namespace

int char_class(char16_t c) {
  if (c < 0x100) return classes.cls[c];
  if (c == NOEXPAND_MARK) return CC_IDENT;
  if (c == PASTE_MARK) return CC_BLANK;
  return CC_OTHER;
}

// ---- streams ----

input_stream *new_input_stream(const text16 &text, const text16 &name, stream_kind kind) {
  input_stream *s = new input_stream;
  s->kind = kind;
  s->name = name;
  s->buffer.assign(text.begin(), text.end());
  s->len = s->buffer.size();
  s->buffer.push_back(0);
  push_stream(s);
  return s;
}

void push_text(const text16 &text) { new_input_stream(text, u"", STREAM_TEXT); }

void push_file_stream(FILE *file, const std::string &path) {
  input_stream *s = new input_stream;
  s->kind = STREAM_FILE;
  s->file = file;
  s->name = widen(path);
  s->buffer.push_back(0);
  push_stream(s);
  if (!main_stream) main_stream = s;
  current_line = 0;  // the first line read makes it 1
  marker_pending = true;
}

void pop_stream() {
  input_stream *s = current_stream;
  if (!s) return;
  current_stream = s->outer;
  switch (s->kind) {
    case STREAM_FILE:
      if (s->file && s->file != stdin) fclose(s->file);
      s->file = nullptr;
      if (current_stream) marker_pending = true;
      break;
    case STREAM_EXPANSION:
      if (s->macro && --s->macro->active < 0) {
        message(158, s->macro->name);
        s->macro->active = 0;
      }
      expansion_depth = std::max(0, expansion_depth - s->carried_depth);
      break;
    case STREAM_ARGUMENT:
      if (s->release_macro) s->release_macro->active++;
      break;
    case STREAM_TEXT:
      break;
  }
  if (current_stream) current_line = current_stream->saved_line;
  if (s != main_stream) delete s;
}

void drop_all_streams() {
  while (current_stream) {
    input_stream *s = current_stream;
    current_stream = s->outer;
    if (s->kind == STREAM_FILE && s->file && s->file != stdin) fclose(s->file);
    if (s != main_stream) delete s;
  }
  delete main_stream;
  main_stream = nullptr;
  current_line = 0;
  raw_mode = false;
  kept_comment.clear();
}

input_stream *innermost_file_stream() {
  for (input_stream *s = current_stream; s; s = s->outer)
    if (s->kind == STREAM_FILE) return s;
  return main_stream;
}

bool reading_file() { return current_stream && current_stream->kind == STREAM_FILE; }

// ---- reading ----

char16_t next_input_char() {
  for (;;) {
    char16_t c = read_unit();
    if (raw_mode || !current_stream) return c;
    switch (c) {
      case '/':
        if (peek_unit() == '*') {
          block_comment();
          if (!current_stream) return 0;
          continue;
        }
        if (peek_unit() == '/') return line_comment();
        return c;
      case '\\':
        if (join_lines()) continue;
        return c;
      case '\v':
      case '\f':
        return ' ';
      case '\r':
        continue;
    }
    return c;
  }
}

void unread_char() {
  input_stream *s = current_stream;
  if (!s) return;
  if ((s->kind == STREAM_EXPANSION || s->kind == STREAM_ARGUMENT) && s->end_seen) {
    s->end_seen = false;
    return;
  }
  if (s->pos == 0) {
    message(159);
    return;
  }
  s->pos--;
}

char16_t next_nonblank() {
  char16_t c;
  do c = next_input_char();
  while (char_class(c) == CC_BLANK || c == EXPANSION_END_MARK);
  return c;
}

char16_t next_unit_no_marks() {
  char16_t c;
  do c = next_input_char();
  while (c == PASTE_MARK || c == EXPANSION_END_MARK);
  return c;
}

void skip_line() {
  char16_t c;
  do c = next_input_char();
  while (c != '\n' && c != 0);
}

void skip_to_newline() {
  skip_line();
  if (current_stream) unread_char();
}

void read_identifier(char16_t first) {
  ident_buffer.clear();
  char16_t c = first;
  while (is_ident_unit(c)) {
    if (ident_buffer.size() < static_cast<size_t>(max_ident_length)) ident_buffer += c;
    c = next_input_char();
  }
  if (c) unread_char();
}

namespace {
bool is_digit_of(char16_t c, int base) {
  if (c >= '0' && c <= '9') return c - '0' < base;
  if (base == 16) return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  return false;
}

bool is_letter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

void copy_number(char16_t first, text16 &out) {
  char16_t c = first;
  int base = 10;
  bool dot = false, exponent = false;
  if (c == '.') {
    out += c;
    dot = true;
    c = next_input_char();
  } else if (c == '0') {
    out += c;
    c = next_input_char();
    if (c == 'x' || c == 'X' || c == 'b' || c == 'B') {
      base = c == 'x' || c == 'X' ? 16 : 2;
      out += c;
      c = next_input_char();
    } else {
      base = 8;
    }
  }
  for (;; c = next_input_char()) {
    if (is_digit_of(c, base)) {
      out += c;
    } else if (c == '.' && !dot && base != 16) {
      dot = true, base = 10;
      out += c;
    } else if ((c == 'e' || c == 'E') && !exponent && base != 16) {
      exponent = true, base = 10;
      out += c;
    } else if (in_asm && (is_letter(c) || (c >= '0' && c <= '9'))) {
      out += c;
    } else {
      break;
    }
  }
  bool long_seen = false, unsigned_seen = dot || exponent;
  for (;; c = next_input_char()) {
    if ((c == 'l' || c == 'L') && !long_seen) {
      long_seen = true;
    } else if ((c == 'u' || c == 'U') && !unsigned_seen) {
      unsigned_seen = true;
    } else {
      break;
    }
    out += c;
  }
  // Whatever letters, digits or dots still stick to the number belong to it (1.0f,
  // 0x1Fz): they are never read as a name that could be expanded.
  while (c < 0x80 && (is_ident_unit(c) || c == '.')) {
    out += c;
    c = next_input_char();
  }
  if (c) unread_char();
}

bool copy_literal(char16_t quote, text16 &out) {
  bool was_raw = raw_mode;
  raw_mode = true;
  out += quote;
  bool closed = false;
  for (;;) {
    char16_t c = next_input_char();
    if (c == 0) break;
    if (c == '\n') {
      unread_char();
      break;
    }
    out += c;
    if (c == quote) {
      closed = true;
      break;
    }
    if (c == '\\') {
      c = next_input_char();
      if (c == 0) break;
      out += c;
    }
  }
  raw_mode = was_raw;
  return closed;
}

// ---- 16-bit text ----

text16 widen(const std::string &s) {
  text16 w;
  for (unsigned char c : s) w += static_cast<char16_t>(c);
  return w;
}

std::string narrow(const text16 &s) {
  std::string n;
  for (char16_t c : s) n += static_cast<char>(c & 0xFF);
  return n;
}

text16 without_marks(const text16 &s) {
  text16 out;
  for (char16_t c : s)
    if (!is_stream_mark(c)) out += c;
  return out;
}
