// Input streams, character classes and the token readers.
//
// Everything premac reads comes through next_input_char: a stack of input streams (the
// source files being read and the texts of macro expansions, argument texts and pushed-back
// text). It joins continued lines, replaces trigraphs, turns comments into a blank (or
// copies them with -C), counts lines and reports the end of each macro expansion with a
// mark. Units are 16-bit: each file byte is one unit; codes from 0x7F1C upward are marks
// that only internal text holds.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

typedef std::u16string text16;

struct macro_def;

// Stream marks.
enum : char16_t {
  STRINGIZE_MARK = 0x7F1C,
  NOEXPAND_MARK = 0x7F1D,  // before a name that must not be expanded
  PASTE_MARK = 0x7F1E,
  EXPANSION_END_MARK = 0x7F1F,
  PARAM_MARK = 0x7F7F,       // PARAM_MARK + n: parameter n + 1
  PARAM_MARK_LAST = 0x7F9F,  // parameter 33
};
inline bool is_param_mark(char16_t c) { return c >= PARAM_MARK && c <= PARAM_MARK_LAST; }
inline bool is_stream_mark(char16_t c) { return c >= STRINGIZE_MARK; }

// Character classes. The operator characters are classed by their operator code of the
// #if evaluator (ifexpr.h), so that the evaluator takes the class as the token.
enum {
  CC_OTHER = 0,
  CC_DIGIT = 1,
  CC_IDENT = 2,
  CC_QUOTE = 65,
  CC_DOT = 66,
  CC_BLANK = 67,
  CC_BACKSLASH = 68,
  CC_NUL = 69,
};
int char_class(char16_t c);
inline bool is_ident_unit(char16_t c) { return char_class(c) == CC_IDENT || char_class(c) == CC_DIGIT; }

enum stream_kind { STREAM_FILE, STREAM_EXPANSION, STREAM_ARGUMENT, STREAM_TEXT };

struct input_stream {
  stream_kind kind = STREAM_TEXT;
  uint64_t serial = 0;  // order of creation: streams above this one are younger
  size_t pos = 0;   // read position in buffer
  size_t len = 0;   // units in buffer (the buffer holds one more, a zero)
  int saved_line = 0;  // the current line when a stream was pushed over this one
  FILE *file = nullptr;
  input_stream *outer = nullptr;
  text16 name;       // file path, or the macro's name for an expansion
  macro_def *macro = nullptr;        // the macro being expanded (expansion stream)
  std::vector<text16> args;          // argument texts of that expansion
  bool has_line_name = false;        // #line gave this file another name
  text16 line_name;
  int carried_depth = 0;             // expansion depth given back when the stream ends
  bool end_seen = false;             // the expansion-end mark was returned
  macro_def *release_macro = nullptr;  // argument text: macro whose active count it lent
  std::vector<char16_t> buffer;
};

// Scanner state shared with the other modules.
extern input_stream *current_stream;
extern int current_line;         // line of the current input file
extern bool raw_mode;            // literals, #include names: no comment or line-join work
extern bool keep_comments_now;   // -C while the line is active text, not a directive
// The text of the comments read under -C, kept until the line's output reaches them:
// a comment met while a token is still being read must not go out before the token.
extern text16 kept_comment;
extern bool in_directive;        // a directive line is being read: calls end at its newline
extern text16 ident_buffer;      // the identifier read last
extern int max_ident_length;     // -N

void push_file_stream(FILE *file, const std::string &path);
input_stream *new_input_stream(const text16 &text, const text16 &name, stream_kind kind);
void push_text(const text16 &text);
void pop_stream();
// Closes and frees every stream an earlier run left open, the main input's too, with no
// message: a run in a process that has run the preprocessor before starts from none.
void drop_all_streams();
input_stream *innermost_file_stream();
bool reading_file();  // the current stream is a source file

char16_t next_input_char();
void unread_char();
char16_t next_nonblank();        // skips blanks and expansion-end marks
char16_t next_unit_no_marks();   // skips paste and expansion-end marks
void skip_line();                // up to and including the newline
void skip_to_newline();          // up to the newline, which is left to be read

void read_identifier(char16_t first);
// Copy a number or a literal, starting with the unit already read, onto out.
void copy_number(char16_t first, text16 &out);
// Returns false when the literal was not closed (the newline is left to be read).
bool copy_literal(char16_t quote, text16 &out);

// 16-bit text helpers.
text16 widen(const std::string &s);
std::string narrow(const text16 &s);  // the low byte of each unit
text16 without_marks(const text16 &s);
