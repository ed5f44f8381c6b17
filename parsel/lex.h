// The lexer: reads the preprocessed source on standard input a line at a time, obeys the
// line markers, passes #asm blocks through to the intermediate code, hands #pragma lines
// and _Pragma operators to the pragma handler, and turns the rest into tokens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct sym_entry;

// The value of the current token.
struct token_value {
  sym_entry *sym = nullptr;   // identifier
  uint32_t bits = 0;          // qualifier word, user qualifier
  int user_row = -1;          // user qualifier: the last row named
  int32_t ival = 0;           // integer and character constants
  uint32_t code = 0;          // type code of a constant
  std::string text;           // floating constant
  std::string bytes;          // string literal (no terminating zero)
  bool wide = false;          // L"...": bytes holds each character as two bytes, low first
};

extern token_value tok;       // value of the last token read
extern int pushed_token;      // 0 when none
extern bool lookup_mode;      // a pushed-back identifier is looked up again
extern char *ident;           // the identifier buffer (identifier length + 1 bytes)

extern int line_number;
extern const char *current_file;   // the current file name (kept for the whole run)
extern char *line_start;           // the current line in the line buffer
extern char *read_pos;
extern char *token_pos;            // just after the first character of the current token

void lex_init();                   // allocates the line buffer and the identifier buffer
void lex_set_input_name(const char *name);
int lex_token();
void push_token(int code);
// The word `bit` read where a name must stand (a declarator, an enumerator, after other
// type words) is an identifier that hides the bit type in its scope, as an ordinary
// identifier hides a typedef name: the identifier token for it. Any other token is
// returned unchanged.
int bit_as_identifier(int token);
int skip_white();
int expect_token(int code, const char *name);
void resync(int token);
int skip_to_semicolon();
int lex_getc();
void lex_ungetc(int c);
void lex_hash_line();
// ( "<text>" ), the operand of _Pragma and asm. False after a fault in the parenthesis or
// the string (reported, the token left to the caller); a missing ")" is reported only.
bool read_paren_string(std::string &text);

// Text put in front of the rest of the current line (the expression of a pragma), and a
// mark at its end: the read position is before the mark while the text is being read.
struct lex_mark {
  uint32_t generation;
  size_t offset;
};
lex_mark lex_insert_text(const std::string &text);
bool lex_before(const lex_mark &mark);
void lex_skip_to(const lex_mark &mark);
// The source text of the current token, up to white space or ";".
std::string lex_token_word();
// Forgets the input and every file name of an earlier run.
void lex_reset();

// Keeps a file name for the whole run and returns the kept copy.
const char *keep_file_name(const std::string &name);
