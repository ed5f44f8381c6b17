#include "lex.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>

#include "alert.h"
#include "alloc.h"
#include "echo.h"
#include "emit.h"
#include "osdep.h"
#include "pragma.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

// Each reader writes only the fields of its own kind, so fields of other kinds still hold values
// from earlier tokens.
token_value tok;
// One slot only: a second push_token before lex_token overwrites the first, and 0 marks the slot
// empty.
int pushed_token = 0;
bool lookup_mode = false;
char *ident = nullptr;

// Set by next_line for each line read and by line markers, which set it one below the coming line.
int line_number = 0;
const char *current_file = "";
char *line_start = nullptr;
char *read_pos = nullptr;
char *token_pos = nullptr;

namespace {

// LINE_BUFFER is the first capacity of the line buffer; MAX_STRING caps the bytes of one string
// literal.
enum { LINE_BUFFER = 10240, MAX_STRING = 32767 };

char *line_buf = nullptr;
size_t line_cap = 0;
char *line_end = nullptr;
bool at_eof = false;
bool in_attribute = false;
// A lex_mark records this value, so a mark is only honoured while its line is still in the buffer.
uint32_t line_generation = 0;  // counts the lines read into the buffer

// Nodes of a std::set never move on insertion, so the c_str pointers that keep_file_name hands out
// stay valid until lex_reset clears the set; a repeated name shares one copy.
std::set<std::string> file_names;

bool is_white(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '\b'; }
// Unlike is_white, this leaves out '\n', so a loop over blanks stops at the end of the current
// line.
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\f' || c == '\r' || c == '\b'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
// '_' counts here, so identifiers may start with it.
bool is_upper(int c) { return (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
bool is_ident_start(int c) { return is_upper(c) || is_lower(c); }
bool is_ident_char(int c) { return is_ident_start(c) || is_digit(c); }
bool is_hex(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Reads the next line into the line buffer; false at the end of the input.
bool next_line() {
  if (at_eof) return false;
  // The finished line goes to collect_source_line before getline overwrites the buffer.
  collect_source_line(line_start);
  new_source_line();
  // getline grows line_buf and updates line_cap as needed, so a line of any length fits.
  ssize_t n = getline(&line_buf, &line_cap, stdin);
  if (n <= 0) {
    // at_eof keeps later calls from reading stdin again, and read_pos parks at line_end so
    // lex_getc keeps seeing an empty line.
    at_eof = true;
    read_pos = line_end;
    return false;
  }
  line_start = read_pos = token_pos = line_buf;
  line_end = line_buf + n;
  line_number++;
  // This makes any lex_mark taken on the previous line stale.
  line_generation++;
  if (settings.listing) echo_source_line(line_start, current_file);
  return true;
}

void skip_rest_of_line() { read_pos = line_end; }

// ---- keywords ----

struct keyword {
  const char *word;
  int code;
};

const keyword keywords[] = {
    {"asm", K_ASM},         {"auto", K_AUTO},       {"break", K_BREAK},       {"case", K_CASE},
    {"char", K_CHAR},       {"continue", K_CONTINUE}, {"default", K_DEFAULT}, {"do", K_DO},
    {"double", K_DOUBLE},   {"else", K_ELSE},       {"enum", K_ENUM},         {"extern", K_EXTERN},
    {"float", K_FLOAT},     {"for", K_FOR},         {"goto", K_GOTO},         {"if", K_IF},
    {"int", K_INT},         {"long", K_LONG},       {"register", K_REGISTER}, {"return", K_RETURN},
    {"short", K_SHORT},     {"signed", K_SIGNED},   {"sizeof", K_SIZEOF},     {"static", K_STATIC},
    {"struct", K_STRUCT},   {"switch", K_SWITCH},   {"typedef", K_TYPEDEF},   {"union", K_UNION},
    {"unsigned", K_UNSIGNED}, {"void", K_VOID},     {"while", K_WHILE},       {"bit", K_BIT},
    {"sfr", K_SFR},         {"sfr16", K_SFR16},     {"sbit", K_SBIT},
};

// `bit` is a type name the way a typedef name is, not a reserved word: C programs that
// name a variable `bit` must still compile. Where a tag, member or label is read, and
// where an ordinary identifier of that name is visible, the word is that identifier.
bool bit_names_an_identifier(const char *word) {
  return tag_mode || member_mode || label_mode || sym_find_declared(word);
}

int keyword_code(const char *word) {
  for (const keyword &k : keywords) {
    // The first-character test skips most strcmp calls.
    if (k.word[0] != word[0] || strcmp(k.word, word) != 0) continue;
    // Under these settings the word is not a keyword, so read_word goes on to treat it as an
    // identifier.
    if (k.code == K_BIT && !settings.bit_keyword) return 0;
    if ((k.code == K_SFR || k.code == K_SFR16 || k.code == K_SBIT) && !special.sfr) return 0;
    return k.code;
  }
  return 0;
}

// ---- escapes, numbers, constants ----

// A wide character's escape keeps 16 bits, a plain one 8.
int escape_value(int c, unsigned mask = 0xFF) {
  switch (c) {
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    // Hex digits run on without a limit. The value is kept to 16 bits while reading and then cut
    // to the mask: \x141 gives 0x41 narrow and 0x141 wide.
    case 'x': {
      unsigned v = 0;
      int d;
      while (is_hex(d = lex_getc())) v = (v * 16 + static_cast<unsigned>(digit_value(static_cast<char>(d)))) & 0xFFFF;
      lex_ungetc(d);
      return static_cast<int>(v & mask);
    }
    // -1 means the input ended right after the backslash.
    case -1: return 0;
  }
  // An octal escape is the digit already read plus at most two more: \101 is 1*64+0*8+1 = 65, and
  // a fourth digit stays in the literal.
  if (is_digit(c)) {
    unsigned v = static_cast<unsigned>(c - '0');
    for (int i = 0; i < 2; i++) {
      int d = lex_getc();
      if (d < '0' || d > '7') {
        lex_ungetc(d);
        break;
      }
      v = v * 8 + static_cast<unsigned>(d - '0');
    }
    return static_cast<int>(v & mask);
  }
  // Any other character stands for itself, so \\, \' and \" give the character after the
  // backslash.
  return c;
}

// text holds the integer digits already read and c the character that ended them. For 1.5e3f, text
// becomes "1.5e3" and the code becomes TY_FLOAT.
int read_float(std::string text, int c) {
  if (c == '.') {
    text += '.';
    while (is_digit(c = lex_getc())) text += static_cast<char>(c);
  }
  if (c == 'e' || c == 'E') {
    text += static_cast<char>(c);
    c = lex_getc();
    if (c == '+' || c == '-') text += static_cast<char>(c), c = lex_getc();
    // An exponent without digits is reported, but the text is still used as it is.
    if (!is_digit(c)) message(220);
    while (is_digit(c)) text += static_cast<char>(c), c = lex_getc();
  }
  tok.code = TY_DOUBLE;
  if (c == 'f' || c == 'F')
    tok.code = TY_FLOAT;
  else if (c != 'l' && c != 'L')
    lex_ungetc(c);
  // ".5" is stored as "0.5".
  if (text[0] == '.') text = "0" + text;
  tok.text = text;
  return T_FCONST;
}

// v / 2 > int_max tests for a value above 2*int_max+1 without overflow. With int_max 32767, hex
// 0x9C40 (40000) gets unsigned int, but decimal 40000 skips unsigned int and goes on to long or
// unsigned long, because only non-decimal constants may take unsigned int.
uint32_t constant_type(uint32_t v, int radix, bool is_unsigned, int longs) {
  uint32_t int_max = type_code_max(TY_INT), long_max = type_code_max(TY_LONG);
  if (longs == 2) return is_unsigned ? TY_ULLONG : TY_LLONG;
  if (is_unsigned) return longs || v / 2 > int_max ? TY_ULONG : TY_UINT;
  if (longs) return v <= long_max ? TY_LONG : TY_ULONG;
  if (v <= int_max) return TY_INT;
  if (radix != 10 && v / 2 <= int_max) return TY_UINT;
  return v <= long_max ? TY_LONG : TY_ULONG;
}

int read_number(int first) {
  // The first digit was already read by lex_token.
  std::string digits(1, static_cast<char>(first));
  int c;
  while (is_digit(c = lex_getc())) digits += static_cast<char>(c);
  // A '.', an exponent or an f after the leading digits makes the constant floating, so "12f" is
  // float 12.
  if (c == '.' || c == 'e' || c == 'E' || c == 'f' || c == 'F') return read_float(digits, c);
  int radix = 10;
  // Only a lone 0 followed by x or b starts a prefix. A prefix with no digits after it is reported
  // and gives 0.
  if (digits == "0" && (c == 'x' || c == 'X')) {
    radix = 16;
    digits.clear();
    while (is_hex(c = lex_getc())) digits += static_cast<char>(c);
    if (digits.empty()) message(221);
  } else if (digits == "0" && (c == 'b' || c == 'B')) {
    // Binary reads all decimal digits, so a stray 2 to 9 is caught by the radix check below
    // instead of starting the next token.
    radix = 2;
    digits.clear();
    while (is_digit(c = lex_getc())) digits += static_cast<char>(c);
    if (digits.empty()) message(222);
  } else if (digits[0] == '0') {
    radix = 8;
  }
  uint32_t v = 0;
  bool too_large = false;
  // A digit too large for the radix is reported and ends the value. "09" traces as '0' giving 0,
  // then '9' reaching 9 >= 8, so the result is 0.
  for (char d : digits) {
    int dv = digit_value(d);
    if (dv >= radix) {
      message(223);
      break;
    }
    // The 64-bit step detects overflow, and v keeps the low 32 bits.
    uint64_t next = uint64_t{v} * static_cast<uint32_t>(radix) + static_cast<uint32_t>(dv);
    too_large |= next > UINT32_MAX;
    v = static_cast<uint32_t>(next);
  }
  // Cut without a word, 99999999999 would compile as some other number.
  if (too_large) message(1398);
  bool is_unsigned = false;
  int longs = 0;
  // u may stand before or after l or ll, and ll needs both letters in the same case. In "1lL" the
  // number is long and the L is left for the next token.
  if (c == 'u' || c == 'U') is_unsigned = true, c = lex_getc();
  if (c == 'l' || c == 'L') {
    longs = 1;
    int c2 = lex_getc();
    if (c2 == c) longs = 2, c2 = lex_getc();
    c = c2;
    if (!is_unsigned && (c == 'u' || c == 'U')) is_unsigned = true, c = lex_getc();
  }
  lex_ungetc(c);
  // Without the long_long setting, ll is read as l.
  if (longs == 2 && !settings.long_long) longs = 1;
  // ival keeps the bit pattern and code keeps the type, so 0xFFFFFFFF has ival -1 with an unsigned
  // type.
  tok.ival = static_cast<int32_t>(v);
  tok.code = constant_type(v, radix, is_unsigned, longs);
  return T_ICONST;
}

int read_char_constant(bool wide = false) {
  int c = lex_getc();
  int32_t value = 0;
  // '' is reported and gives 0; its closing quote is consumed.
  if (c == '\'') {
    message(225);
  } else if (c == '\n' || c == -1) {
    message(311);
    lex_ungetc(c);
  } else {
    value = c == '\\' ? escape_value(lex_getc(), wide ? 0xFFFF : 0xFF) : c;
    c = lex_getc();
    if (c == '\n' || c == -1) {
      message(311);
      lex_ungetc(c);
    } else if (c != '\'') {
      // Extra characters are reported and skipped up to the closing quote. A newline, ';' or the
      // end of input stops the skip and is given back, so a runaway constant does not swallow the
      // statement.
      message(226);
      while (c != '\'' && c != '\n' && c != ';' && c != -1) c = lex_getc();
      if (c != '\'') lex_ungetc(c);
    }
  }
  if (wide) {
    // A wide character is an int of the character's code, never sign-extended.
    tok.ival = value & 0xFFFF;
    tok.code = TY_INT;
  } else if (settings.unsigned_char) {
    tok.ival = value & 0xFF;
    tok.code = TY_UINT;
  } else {
    // Plain char constants are sign-extended through int8_t: '\xFF' gives -1, or 255 of unsigned
    // int under unsigned_char.
    tok.ival = static_cast<int8_t>(value & 0xFF);
    tok.code = TY_INT;
  }
  return T_ICONST;
}

// Appends the literal's bytes to tok.bytes. too_long makes the over-length report appear once per
// literal.
struct string_reader {
  bool too_long = false;
  bool wide = false;
  void add(int c) {
    // The cap counts bytes, so a wide literal holds at most 16383 characters.
    if (tok.bytes.size() + (wide ? 2 : 1) <= MAX_STRING) {
      tok.bytes += static_cast<char>(c & 0xFF);
      if (wide) tok.bytes += static_cast<char>((c >> 8) & 0xFF);
    } else if (!too_long) {
      message(1390, static_cast<int>(MAX_STRING));
      too_long = true;
    }
  }
  // One piece between double quotes (the opening one read).
  void piece() {
    for (;;) {
      int c = lex_getc();
      if (c == '"') return;
      if (c == '\n' || c == -1) {
        message(311);
        lex_ungetc(c);
        return;
      }
      // A backslash before a newline, or before a CR LF pair, continues the literal on the next
      // line and adds nothing.
      if (c == '\\') {
        c = lex_getc();
        if (c == '\r') {
          int next = lex_getc();
          if (next == '\n') continue;
          lex_ungetc(next);
        }
        if (c == '\n') continue;
        add(escape_value(c, wide ? 0xFFFF : 0xFF));
        continue;
      }
      // A lead byte in these ranges takes the next byte unexamined, so a second byte equal to '"'
      // or '\\' neither ends the literal nor starts an escape. A newline or end of input there is
      // left for the next turn to report.
      if (two_byte_chars && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF))) {
        add(c);
        int second = lex_getc();
        if (second == '\n' || second == -1) {
          lex_ungetc(second);
          continue;
        }
        add(second);
        continue;
      }
      // Bytes above 126 are reported once per value when two-byte mode is off, and are still
      // stored.
      if (c > 126 && !two_byte_chars) message_once(228, c, c);
      add(c);
    }
  }
};

// "ab" L"c" is the wide literal L"abc": the narrow bytes read so far become wide characters.
void widen(string_reader &r) {
  // swap empties tok.bytes so that add appends each earlier byte again as a two-byte character
  // with a zero high byte. The length cap is checked again as it goes.
  std::string narrow;
  narrow.swap(tok.bytes);
  r.wide = tok.wide = true;
  for (unsigned char b : narrow) r.add(b);
}

// Pieces of a joined literal may each carry the L: one that does makes the whole literal wide.
bool wide_prefix() {
  // Only the current line is examined, so an L at a line end with its quote on the next line is
  // not a prefix.
  if (read_pos >= line_end || *read_pos != 'L' || read_pos + 1 >= line_end || read_pos[1] != '"') return false;
  read_pos += 2;
  return true;
}

// After each piece, white space and '#' lines are skipped. A following '"' or L" continues the
// same literal, and anything else is given back and ends it: "ab" L"c" yields three wide
// characters.
int read_string(bool wide = false) {
  tok.bytes.clear();
  tok.wide = wide;
  string_reader r;
  r.wide = wide;
  bool split_reported = false;
  for (;;) {
    r.piece();
    int end_line = line_number;
    int c;
    for (;;) {
      c = lex_getc();
      if (is_white(c)) continue;
      if (c == '#') {
        lex_hash_line();
        continue;
      }
      break;
    }
    if (c == 'L') {
      lex_ungetc(c);
      if (wide_prefix()) {
        if (!r.wide) widen(r);
        c = '"';
      } else {
        // Not a prefix: the L is read again, so the test below gives it back and ends the literal.
        c = lex_getc();
      }
    }
    if (c != '"') {
      lex_ungetc(c);
      break;
    }
    // The report fires once, when a later piece starts on a line after the one where the previous
    // piece ended.
    if (line_number > end_line && !split_reported) {
      message(336);
      split_reported = true;
    }
  }
  return T_STRING;
}

// ---- words ----

void read_ident(int first) {
  // At most limit characters are kept; the rest of the word is consumed and dropped. Two long
  // names that agree up to the limit are therefore the same identifier. lex_init sizes ident by
  // the same rule.
  uint32_t n = 0, limit = settings.ident_length ? settings.ident_length : 31;
  int c = first;
  do {
    if (n < limit) ident[n++] = static_cast<char>(c);
    c = lex_getc();
  } while (is_ident_char(c));
  lex_ungetc(c);
  ident[n] = 0;
}

void pragma_operator() {
  std::string text;
  if (read_paren_string(text)) do_pragma(text.c_str());
}

// Reads (( q, q, ... )) after __attribute__, collecting the user qualifiers' bits into bits and
// keeping the last row named. On a fault it reports, pushes back the offending token and still
// returns T_USERQUAL with whatever bits were gathered, or 0 and row -1 if none.
int attribute() {
  uint32_t bits = 0;
  int row = -1;
  int t = lex_token();
  if (t != T_LPAREN) {
    message(317);
    push_token(t);
  } else if ((t = lex_token()) != T_LPAREN) {
    message(317);
    push_token(t);
  } else {
    for (;;) {
      // Set only around this read, so read_word returns T_USERQUAL for user qualifier names here
      // and treats them as plain words elsewhere.
      in_attribute = true;
      t = lex_token();
      in_attribute = false;
      if (t == T_RPAREN) break;
      if (t != T_USERQUAL) {
        message(1323, t == T_IDENT || t == T_QUALIFIER ? ident : "");
        push_token(t);
        break;
      }
      std::string word = tok.text;
      lookup_user_qualifier(word.c_str(), &bits);
      row = tok.user_row;
      t = lex_token();
      if (t == T_COMMA) continue;
      if (t != T_RPAREN) {
        message(194);
        push_token(t);
      }
      break;
    }
    t = lex_token();
    if (t != T_RPAREN) {
      message(194);
      push_token(t);
    }
  }
  tok.bits = bits;
  tok.user_row = row;
  return T_USERQUAL;
}

// 0 when the word was consumed without a token (_Pragma).
int read_word(int first) {
  read_ident(first);
  // Every keyword starts with two lowercase letters, so other words skip the table.
  if (is_lower(ident[0]) && is_lower(ident[1])) {
    int k = keyword_code(ident);
    // Where bit_names_an_identifier holds, the keyword bit falls through and is read as an
    // ordinary identifier.
    if (k == K_BIT && bit_names_an_identifier(ident)) k = 0;
    if (k) return k;
  }
  if (ident[0] == '_') {
    if (strcmp(ident, "_Pragma") == 0) {
      pragma_operator();
      // _Pragma yields no token, and lex_token reads on.
      return 0;
    }
    if (strcmp(ident, "_at_") == 0) return T_AT;
    if (strcmp(ident, "_Bool") == 0) return K_BOOL;
    if (settings.builtins) {
      if (strcmp(ident, "__builtin_ittype") == 0) return T_ITTYPE;
      if (strcmp(ident, "__builtin_unique_id") == 0) return T_UNIQUE_ID;
      if (strcmp(ident, "__builtin_enum_label") == 0) return T_ENUM_LABEL;
    }
    if (strcmp(ident, "__attribute__") == 0) return attribute();
  }
  // The order decides meaning: keywords, then the underscore words, then user qualifiers inside an
  // attribute, then qualifier words, then identifiers.
  if (in_attribute && is_user_qualifier(ident)) {
    tok.text = ident;
    return T_USERQUAL;
  }
  if (uint32_t bit = qualifier_word_bit(ident)) {
    tok.bits = bit;
    return T_QUALIFIER;
  }
  tok.sym = sym_lookup(ident);
  return T_IDENT;
}

// ---- punctuators ----

int skip_blanks() {
  int c;
  while (is_blank(c = lex_getc())) {
  }
  return c;
}

// op, or its compound assignment when "=" follows after blanks.
int with_assign(int op, int assign_op) {
  // Blanks, but not newlines, may stand between an operator and its '=', so "a + = b" reads as +=.
  // The blanks skipped are not given back.
  int c = skip_blanks();
  if (c == '=') return assign_op;
  lex_ungetc(c);
  return op;
}

int punctuator(int c) {
  int n;
  switch (c) {
    case '*': return with_assign(T_STAR, T_MUL_ASSIGN);
    case '/': return with_assign(T_SLASH, T_DIV_ASSIGN);
    case '%': return with_assign(T_PERCENT, T_MOD_ASSIGN);
    case '^': return with_assign(T_XOR, T_XOR_ASSIGN);
    case '+':
      // "++" and "--" must be adjacent: "+ +" yields two T_PLUS tokens.
      if ((n = lex_getc()) == '+') return T_INC;
      lex_ungetc(n);
      return with_assign(T_PLUS, T_ADD_ASSIGN);
    case '-':
      if ((n = lex_getc()) == '-') return T_DEC;
      if (n == '>') return T_ARROW;
      lex_ungetc(n);
      return with_assign(T_MINUS, T_SUB_ASSIGN);
    case '&':
      if ((n = lex_getc()) == '&') return T_ANDAND;
      lex_ungetc(n);
      return with_assign(T_AMP, T_AND_ASSIGN);
    case '|':
      if ((n = lex_getc()) == '|') return T_OROR;
      lex_ungetc(n);
      return with_assign(T_OR, T_OR_ASSIGN);
    case '<':
      if ((n = lex_getc()) == '<') return with_assign(T_SHL, T_SHL_ASSIGN);
      // Unlike the shifts, "<=" and ">=" take no blanks, so "< =" is T_LT then T_ASSIGN.
      if (n == '=') return T_LE;
      lex_ungetc(n);
      return T_LT;
    case '>':
      if ((n = lex_getc()) == '>') return with_assign(T_SHR, T_SHR_ASSIGN);
      if (n == '=') return T_GE;
      lex_ungetc(n);
      return T_GT;
    case '=':
      if ((n = lex_getc()) == '=') return T_EQ;
      lex_ungetc(n);
      return T_ASSIGN;
    case '!':
      if ((n = lex_getc()) == '=') return T_NE;
      lex_ungetc(n);
      return T_NOT;
    case '~': return T_TILDE;
    case '?': return T_QUEST;
    case ':': return T_COLON;
    case ',': return T_COMMA;
    case ';': return T_SEMI;
    case '{': return T_LBRACE;
    case '}': return T_RBRACE;
    case '(': return T_LPAREN;
    case ')': return T_RPAREN;
    case '[': return T_LBRACKET;
    case ']': return T_RBRACKET;
    case '@': return T_AT;
  }
  // A character with no punctuator meaning gets T_NONE, and lex_token then reports it.
  return T_NONE;
}

int dot() {
  int c = lex_getc();
  // ".5" gives the digit back and reads the float "0.5".
  if (is_digit(c)) {
    lex_ungetc(c);
    return read_float("", '.');
  }
  if (c != '.') {
    lex_ungetc(c);
    return T_DOT;
  }
  c = lex_getc();
  if (c != '.') {
    lex_ungetc(c);
    // ".." is reported but still yields T_ELLIPSIS, and the character after it is given back.
    message(227);
  }
  return T_ELLIPSIS;
}

std::string rest_of_line_text() {
  // Trailing newline and CR characters are removed, and the rest of the line is consumed.
  std::string text(read_pos, line_end);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  skip_rest_of_line();
  return text;
}

// Passes each line after #asm to emit_asm_lines whole, newline included, up to a line starting
// with #endasm. asm_block_active is set for that span, and reaching the end of input is reported.
void asm_block() {
  skip_rest_of_line();
  asm_block_active = true;
  for (;;) {
    if (!next_line()) {
      message(298);
      break;
    }
    const char *p = line_start;
    while (is_blank(*p)) p++;
    // Only the first seven characters are compared, and the rest of that line is skipped.
    if (strncmp(p, "#endasm", 7) == 0) {
      skip_rest_of_line();
      break;
    }
    emit_asm_lines(std::string(line_start, line_end).c_str());
    skip_rest_of_line();
  }
  asm_block_active = false;
}

void line_marker(int c) {
  uint32_t n = 0;
  while (is_digit(c)) {
    // Digits past this size stop adding to the value, so a very long number cannot overflow n.
    if (n < 100000000) n = n * 10 + static_cast<uint32_t>(c - '0');
    c = lex_getc();
  }
  line_number = static_cast<int>(n) - 1;
  while (is_blank(c)) c = lex_getc();
  if (c == '"') {
    std::string name;
    while ((c = lex_getc()) != '"' && c != '\n' && c != -1) name += static_cast<char>(c);
    // An empty name "" falls back to input_name.
    current_file = keep_file_name(name.empty() ? input_name : name);
    if (xref_file) fprintf(xref_file, "~%s\n", current_file);
  }
  // Whatever follows the number or the name is skipped.
  if (c != '\n') skip_rest_of_line();
}

}  // namespace

// Returns true once the string is read, even when the ")" is missing. text holds the literal's raw
// bytes, two per character for a wide literal.
bool read_paren_string(std::string &text) {
  int t = lex_token();
  if (t != T_LPAREN) {
    message(317);
    push_token(t);
    return false;
  }
  t = lex_token();
  if (t != T_STRING) {
    message(318);
    push_token(t);
    return false;
  }
  text = tok.bytes;
  t = lex_token();
  if (t != T_RPAREN) {
    message(194);
    push_token(t);
  }
  return true;
}

// ---- interface ----

const char *keep_file_name(const std::string &name) { return file_names.insert(name).first->c_str(); }

void lex_init() {
  // The line buffer survives repeated calls, but ident is reallocated each time to fit the current
  // identifier length.
  if (!line_buf) {
    line_cap = LINE_BUFFER;
    line_buf = static_cast<char *>(malloc(line_cap));
    if (!line_buf) line_buf = static_cast<char *>(zalloc(line_cap));
  }
  line_buf[0] = 0;
  // All pointers start on an empty line, so the first lex_getc calls next_line.
  line_start = read_pos = line_end = token_pos = line_buf;
  at_eof = false;
  line_number = 0;
  pushed_token = 0;
  free(ident);
  uint32_t length = settings.ident_length ? settings.ident_length : 31;
  ident = static_cast<char *>(zalloc(length + 1));
}

void lex_set_input_name(const char *name) { current_file = keep_file_name(name); }

void lex_reset() {
  free(line_buf);
  line_buf = nullptr;
  line_cap = 0;
  line_end = nullptr;
  tok = token_value{};
  lookup_mode = false;
  in_attribute = false;
  line_generation = 0;
  file_names.clear();
  // current_file is reset because file_names was just cleared.
  current_file = "";
  lex_init();
}

lex_mark lex_insert_text(const std::string &text) {
  // Offsets are saved because realloc may move the buffer.
  size_t start = static_cast<size_t>(line_start - line_buf), read = static_cast<size_t>(read_pos - line_buf),
         token = static_cast<size_t>(token_pos - line_buf), end = static_cast<size_t>(line_end - line_buf);
  // The +1 leaves room for the terminating zero.
  size_t needed = end + text.size() + 1;
  if (needed > line_cap) {
    size_t cap = line_cap ? line_cap : size_t{LINE_BUFFER};
    while (cap < needed) cap *= 2;
    char *grown = static_cast<char *>(realloc(line_buf, cap));
    if (!grown) {
      grown = static_cast<char *>(zalloc(cap));
      memcpy(grown, line_buf, end);
      free(line_buf);
    }
    line_buf = grown;
    line_cap = cap;
  }
  // The text goes in at the read position, so it is read next, followed by the rest of the line.
  // On "abc;" with read_pos at 1, inserting "xy" gives "axybc;" and a mark at offset 3.
  memmove(line_buf + read + text.size(), line_buf + read, end - read);
  memcpy(line_buf + read, text.data(), text.size());
  end += text.size();
  line_buf[end] = 0;
  line_start = line_buf + start;
  read_pos = line_buf + read;
  token_pos = line_buf + token;
  line_end = line_buf + end;
  return {line_generation, read + text.size()};
}

bool lex_before(const lex_mark &mark) {
  // Once next_line loads a new line, the generation differs and this is false.
  return mark.generation == line_generation && static_cast<size_t>(read_pos - line_buf) < mark.offset;
}

void lex_skip_to(const lex_mark &mark) {
  // Jumps over what remains of the inserted text; after the mark, or on a later line, it does
  // nothing.
  if (lex_before(mark)) read_pos = line_buf + mark.offset;
}

std::string lex_token_word() {
  // token_pos lies just after the token's first character, so p steps back one: on "0x1F;" the
  // word is "0x1F".
  const char *p = token_pos > line_start ? token_pos - 1 : token_pos;
  const char *q = p;
  while (q < line_end && !is_white(*q) && *q != ';') q++;
  return std::string(p, static_cast<size_t>(q - p));
}

int lex_getc() {
  for (;;) {
    // The conversion to unsigned char keeps bytes above 127 positive, so -1 only ever means end of
    // input.
    if (read_pos < line_end) return static_cast<unsigned char>(*read_pos++);
    if (!next_line()) return -1;
  }
}

void lex_ungetc(int c) {
  // Backs up within the current line only. -1 is never given back, so the end of input is seen
  // again on the next read.
  if (c != -1 && read_pos > line_start) read_pos--;
}

// Returns the next non-white character without consuming it.
int skip_white() {
  int c;
  while (is_white(c = lex_getc())) {
  }
  lex_ungetc(c);
  return c;
}

void push_token(int code) { pushed_token = code; }

int bit_as_identifier(int token) {
  if (token != K_BIT) return token;
  tok.sym = sym_lookup("bit");
  return T_IDENT;
}

int lex_token() {
  if (pushed_token) {
    int t = pushed_token;
    pushed_token = 0;
    // In lookup_mode, a pushed-back identifier is looked up again from ident, because declarations
    // read since the push may change what it names.
    if (t == T_IDENT && lookup_mode) {
      sym_entry *s = sym_find_symbol(ident);
      tok.sym = s ? s : sym_lookup(ident);
    }
    return t;
  }
  for (;;) {
    int c;
    while (is_white(c = lex_getc())) {
    }
    if (c == -1) return T_EOF;
    // Set after the first character is read, so it points just past it.
    token_pos = read_pos;
    // An L prefix counts only when the quote follows on the same line.
    if (c == 'L' && read_pos < line_end && (*read_pos == '\'' || *read_pos == '"'))
      return lex_getc() == '\'' ? read_char_constant(true) : read_string(true);
    if (is_ident_start(c)) {
      if (int t = read_word(c)) return t;
      // _Pragma may have given back the token that ended it.
      if (pushed_token) return lex_token();
      continue;
    }
    if (is_digit(c)) return read_number(c);
    switch (c) {
      case '.': return dot();
      case '\'': return read_char_constant();
      case '"': return read_string();
      // A '#' anywhere outside a literal starts a line directive, not only at a line start.
      case '#':
        lex_hash_line();
        continue;
    }
    if (int t = punctuator(c)) return t;
    // An unknown character is reported and skipped, and scanning goes on.
    message(228, c, c);
  }
}

void lex_hash_line() {
  int c = lex_getc();
  while (is_blank(c)) c = lex_getc();
  if (is_digit(c)) {
    line_marker(c);
    return;
  }
  std::string word;
  while (is_ident_char(c)) word += static_cast<char>(c), c = lex_getc();
  lex_ungetc(c);
  // The directive word must match exactly; any other directive is reported and its line skipped.
  if (word == "asm") {
    asm_block();
  } else if (word == "pragma") {
    while (is_blank(c = lex_getc())) {
    }
    lex_ungetc(c);
    std::string text = rest_of_line_text();
    do_pragma(text.c_str());
  } else {
    message(224);
    skip_rest_of_line();
  }
}

int expect_token(int code, const char *name) {
  int t = lex_token();
  if (t == code) return t;
  // On a mismatch, the name is reported, the input is skipped to a statement end, and T_NONE is
  // returned.
  message(312, name);
  resync(t);
  return T_NONE;
}

void resync(int token) {
  while (token != T_EOF && token != T_SEMI && token != T_RBRACE) token = lex_token();
  if (token == T_EOF) message(300);
  push_token(token);
}

int skip_to_semicolon() {
  int t;
  while ((t = lex_token()) != T_SEMI && t != T_EOF) {
  }
  // A ';' is pushed back even when the input ended, so the caller always finds a statement end.
  push_token(T_SEMI);
  return T_SEMI;
}
