/*
 * Keeps the target's qualifier table, the user qualifier words and a printf format checker. Rows
 * are filled by define_qualifier: rows with the same letter share one bit, and note_special copies
 * the bits of well-known names into `special`. qualifier_word_bit maps a word back to its bit, and
 * user qualifiers OR stored bits and then read their arguments from the lexer. printf_check_next
 * is a state machine that resumes between calls: the first call passes the format, later calls
 * pass null, and each returns the type code of the next argument while adding to
 * printf_feature_mask.
 */
#include "qual.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "alert.h"
#include "osdep.h"
#include "expr.h"
#include "lex.h"
#include "settings.h"
#include "tokens.h"

special_qualifiers special;
bool fastcall_defined = false;
int32_t pending_qualifier_value = 0;
uint32_t printf_feature_mask = 0;

namespace {

// The table ends at the first row whose letter is 0, which is where qualifier_count stops
// counting.
qualifier_def rows[MAX_QUALIFIERS];
std::vector<user_qualifier_def> user_rows;

struct special_name {
  const char *name;
  uint32_t special_qualifiers::*bit;
};

const special_name special_names[] = {
    {"interrupt", &special_qualifiers::interrupt}, {"compact", &special_qualifiers::compact},
    {"large", &special_qualifiers::large},         {"small", &special_qualifiers::small},
    {"far", &special_qualifiers::far},             {"near", &special_qualifiers::near},
    {"persistent", &special_qualifiers::persistent}, {"using", &special_qualifiers::using_},
    {"reentrant", &special_qualifiers::reentrant}, {"bank1", &special_qualifiers::bank1},
    {"bank2", &special_qualifiers::bank2},         {"bank3", &special_qualifiers::bank3},
    {"__sfr", &special_qualifiers::sfr},           {"inline", &special_qualifiers::inline_},
};

// A row matches a special name either as given (with "__" under strict) or as stored. For example,
// strict "far" is given as "__far" and stored as "far", so it matches the "far" entry. Only far
// also records its row number.
void note_special(const std::string &given, const std::string &stored, int row, uint32_t bit) {
  for (const special_name &s : special_names) {
    if (given != s.name && stored != s.name) continue;
    special.*(s.bit) = bit;
    if (strcmp(s.name, "far") == 0) special.far_row = row;
  }
}

// s[1] is read only when s[0] is '_', so a one-character string stays within bounds.
bool begins_with_underscores(const char *s) { return s[0] == '_' && s[1] == '_'; }

}  // namespace

void qualifiers_init() {
  for (qualifier_def &r : rows) r = qualifier_def{};
  // The bits 1 and 2 equal 1u << row for rows 0 and 1, the rule that define_qualifier uses for new
  // rows.
  rows[0] = {"const", 'C', QF_READ_ONLY, 0, 1};
  rows[1] = {"volatile", 'V', 0, 0, 2};
  special = special_qualifiers{};
  fastcall_defined = false;
  user_rows.clear();
  printf_feature_mask = 0;
}

const qualifier_def &qualifier_row(int i) { return rows[i]; }

int qualifier_count() {
  int n = 0;
  while (n < MAX_QUALIFIERS && rows[n].letter) n++;
  return n;
}

uint32_t const_bit() { return rows[0].bit; }
uint32_t volatile_bit() { return rows[1].bit; }

void define_qualifier(const char *name, const char *spec) {
  std::string given = name ? name : "";
  if (given == "__fastcall16") fastcall_defined = true;
  // Under strict, a name without leading underscores gets them, and the stored name drops the
  // first two characters. For example, "far" becomes given "__far" and stored "far".
  if (settings.strict && !begins_with_underscores(given.c_str())) given = "__" + given;
  std::string stored = settings.strict && given.size() >= 2 ? given.substr(2) : given;
  char letter = spec && *spec ? spec[0] : 0;

  int count = qualifier_count();
  int row = -1;
  uint32_t borrowed = 0;
  // A row with the same letter and the same name is redefined. Otherwise the first row with that
  // letter lends its bit, so both names set one bit.
  for (int i = 0; i < count; i++) {
    if (rows[i].letter != letter) continue;
    if (rows[i].name == stored) {
      row = i;
      break;
    }
    if (!borrowed) borrowed = rows[i].bit;
  }
  if (row < 0) {
    if (count >= MAX_QUALIFIERS) {
      message(307);
      return;
    }
    row = count;
    rows[row].name = stored;
    // Without a lender the bit is 1u << row. For example, the first -Q row goes in row 2 and gets
    // bit 4.
    rows[row].bit = borrowed ? borrowed : 1u << row;
  }
  qualifier_def &q = rows[row];
  q.letter = letter;
  // Flag letters are read up to the first ',' or the end; unknown characters are skipped.
  for (const char *c = spec && *spec ? spec + 1 : ""; *c && *c != ','; c++) {
    if (*c == 'i') q.flags |= QF_AGREE;
    else if (*c == 'u') q.flags |= QF_FORGIVE;
    else if (*c == 'm') q.flags |= QF_READ_ONLY;
    else if (isdigit(static_cast<unsigned char>(*c))) {
      unsigned n = 0;
      while (isdigit(static_cast<unsigned char>(*c))) n = n * 10 + static_cast<unsigned>(*c++ - '0');
      q.number = static_cast<uint8_t>(n);
      // This steps back onto the last digit, so the loop's c++ does not skip the character after
      // the number.
      c--;
    }
  }
  note_special(given, stored, row, q.bit);
}

uint32_t qualifier_word_bit(const char *word) {
  // const and volatile are matched before the strict check, so they need no underscores.
  if (strcmp(word, "const") == 0) return rows[0].bit;
  if (strcmp(word, "volatile") == 0) return rows[1].bit;
  if (settings.strict) {
    if (!begins_with_underscores(word)) return 0;
    word += 2;
  }
  int count = qualifier_count();
  for (int i = 0; i < count; i++) {
    if (rows[i].name != word) continue;
    uint32_t bit = rows[i].bit;
    // With persistent_far set, persistent also carries the far bit.
    if (settings.persistent_far && special.persistent && bit == special.persistent) bit |= special.far;
    // inline still returns its bit after message 1324.
    if (special.inline_ && bit == special.inline_) message(1324, "inline");
    return bit;
  }
  return 0;
}

const char *qualifier_name_of_bit(uint32_t bit) {
  int count = qualifier_count();
  for (int i = 0; i < count; i++)
    if (rows[i].bit == bit) return rows[i].name.c_str();
  return nullptr;
}

// ---- user qualifiers ----

void add_user_qualifiers(const char *text) {
  // The first piece is the word. Pieces that start with Q name a qualifier whose bit is added; the
  // others become the argument pattern. For example, "ptr,Qfar,d" gives name "ptr", far's bit and
  // pattern "d".
  std::vector<std::string> pieces = split_commas(text);
  if (pieces[0].empty()) {
    message(1321, text);
    return;
  }
  if (is_user_qualifier(pieces[0].c_str())) {
    message(1320, pieces[0]);
    return;
  }
  if (user_rows.size() >= MAX_USER_QUALIFIERS) {
    message(307);
    return;
  }
  user_qualifier_def row;
  row.name = pieces[0];
  for (size_t i = 1; i < pieces.size(); i++) {
    if (!pieces[i].empty() && pieces[i][0] == 'Q') {
      uint32_t bit = qualifier_word_bit(pieces[i].c_str() + 1);
      if (!bit) {
        message(1322, pieces[i].substr(1));
        return;
      }
      row.bits |= bit;
    } else {
      if (!row.pattern.empty()) row.pattern += ',';
      row.pattern += pieces[i];
    }
  }
  user_rows.push_back(row);
}

static const user_qualifier_def *find_user_qualifier(const char *word) {
  for (const user_qualifier_def &r : user_rows) {
    if (r.name == word) return &r;
    size_t n = strlen(word);
    // This also accepts the "__name__" form. n > 4 keeps the inner name non-empty: "__ptr__"
    // matches "ptr".
    if (n > 4 && begins_with_underscores(word) && word[n - 1] == '_' && word[n - 2] == '_' &&
        r.name == std::string(word + 2, n - 4))
      return &r;
  }
  return nullptr;
}

bool is_user_qualifier(const char *word) { return find_user_qualifier(word) != nullptr; }

namespace {

// The result always has at least one piece: an empty pattern gives one empty piece, and a trailing
// comma gives an empty last piece.
std::vector<std::string> split_pattern(const std::string &pattern) {
  std::vector<std::string> out;
  std::string piece;
  for (char c : pattern) {
    if (c == ',') {
      out.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  out.push_back(piece);
  return out;
}

// One argument by its descriptor; false stops the reading.
bool read_user_argument(const std::string &desc, const std::string &word, int token) {
  char d = desc.empty() ? 0 : desc[0];
  switch (d) {
    case 'd':
      if (token != T_IDENT) return message(1318, word), message(321), true;
      return true;
    case 'i':
      if (token != T_ICONST) message(1318, word);
      return true;
    case 's':
      if (token != T_STRING) return message(1318, word), message(318), true;
      return true;
    case 'v': {
      // The token is pushed back so that parse_int_constant reads the expression from its first
      // token.
      push_token(token);
      int32_t value;
      if (!parse_int_constant(&value, 0)) {
        message(1318, word);
        message(236);
        return false;
      }
      pending_qualifier_value = value;
      return true;
    }
  }
  message(1319, desc, word);
  return true;
}

void read_user_arguments(const user_qualifier_def &row) {
  std::vector<std::string> descs = split_pattern(row.pattern);
  // A leading "." makes the remaining first descriptor repeat for any number of arguments. It also
  // makes the list optional: a ")" or "," next is left unread and nothing is parsed.
  bool repeat = descs[0] == ".";
  if (repeat) {
    descs.erase(descs.begin());
    int next = lex_token();
    push_token(next);
    if (next == T_RPAREN || next == T_COMMA) return;
  }
  int t = lex_token();
  if (t != T_LPAREN) {
    message(317);
    push_token(t);
    return;
  }
  t = T_NONE;
  for (size_t i = 0; !descs.empty() && (repeat || i < descs.size()); i++) {
    t = lex_token();
    if (t == T_RPAREN) {
      // An early ")" is fine for a repeated descriptor but reports too few arguments for a fixed
      // pattern.
      if (!repeat) message(1317, row.name);
      return;
    }
    if (!read_user_argument(descs[repeat ? 0 : i], row.name, t)) return;
    // A "," while descriptors remain, else the closing ")".
    bool remain = repeat || i + 1 < descs.size();
    t = lex_token();
    if (remain && t == T_COMMA) continue;
    if (t == T_RPAREN && (repeat || !remain)) return;
    message(1318, row.name);
    break;
  }
  // After a break, t still holds the unexpected token; it is checked against ")" and pushed back
  // if it is not one.
  if (t == T_NONE) t = lex_token();
  if (t != T_RPAREN) {
    message(194);
    push_token(t);
  }
}

}  // namespace

bool lookup_user_qualifier(const char *word, uint32_t *bits) {
  const user_qualifier_def *row = find_user_qualifier(word);
  if (!row) return false;
  *bits |= row->bits;
  // Message 1316 is reported when the combined bits are still 0. Arguments are read only when the
  // row has a pattern.
  if (*bits == 0) message(1316, word);
  if (!row->pattern.empty()) read_user_arguments(*row);
  return true;
}

// ---- printf format checking ----

namespace {

enum format_state { FS_OUT = 0, FS_PERCENT, FS_STAR_WIDTH, FS_DOT, FS_MODIFIED, FS_WIDTH, FS_PRECISION };

// This is the checker's state between calls: where the format resumes, the state inside a
// conversion and the length modifier seen.
struct format_check {
  const char *rest = "";
  int state = FS_OUT;
  char modifier = 0;  // 'h', 'H' (hh), 'l', 'L' (ll)
} fc;

// This resets the state so that a later null call scans on as outside a conversion, and returns
// FORMAT_STOP.
int stop(int number) {
  message(number);
  fc.state = FS_OUT;
  fc.modifier = 0;
  return FORMAT_STOP;
}

// The argument type of an integer conversion under the modifier seen.
int integer_result() {
  switch (fc.modifier) {
    case 'H': return TY_CHAR;
    case 'h': return TY_SHORT;
    case 'l': printf_feature_mask |= 0x10; return TY_LONG;
    case 'L': printf_feature_mask |= 0x10; return TY_LLONG;
  }
  return TY_INT;
}

struct conversion {
  char letter;
  uint32_t features;
  int kind;  // 0 integer, 1 char, 2 string, 3 count, 4 pointer, 5 floating
};

const conversion conversions[] = {
    {'d', 0x80, 0},     {'i', 0x80, 0},     {'o', 0x100, 0},     {'u', 0x400, 0},
    {'x', 0x400000, 0}, {'X', 0x200000, 0}, {'c', 0x80000, 1},   {'s', 0x40000, 2},
    {'n', 0x200, 3},    {'p', 0x4000, 4},   {'e', 0x800, 5},     {'E', 0x840, 5},
    {'f', 0x2000, 5},   {'g', 0x1000, 5},   {'G', 0x1040, 5},
};

// Pointer arguments are coded as 128 plus the pointed-to type: %s gives 128 + TY_CHAR and %ln
// gives 128 + TY_LONG. c, s and n accept only l; floating conversions accept no modifier.
int finish_conversion(const conversion &cv) {
  printf_feature_mask |= cv.features;
  char m = fc.modifier;
  int result = 0;
  switch (cv.kind) {
    case 0:
      result = integer_result();
      break;
    case 1:
      if (m && m != 'l') return stop(971);
      result = TY_INT;
      break;
    case 2:
      if (m && m != 'l') return stop(971);
      result = 128 + TY_CHAR;
      break;
    case 3:
      if (m && m != 'l') return stop(973);
      result = m == 'l' ? 128 + TY_LONG : 128 + TY_INT;
      break;
    case 4:
      result = TY_POINTER_SIZE;
      break;
    case 5:
      if (m) return stop(971);
      result = TY_DOUBLE;
      break;
  }
  fc.state = FS_OUT;
  fc.modifier = 0;
  return result;
}

}  // namespace

int printf_check_next(const char *format) {
  // A non-null format restarts the scan; null resumes at fc.rest.
  if (format) fc = format_check{format, FS_OUT, 0};
  for (;;) {
    char c = *fc.rest;
    if (!c) {
      // End of text outside a conversion returns 0, while inside one it reports 969.
      if (fc.state == FS_OUT) return 0;
      return stop(969);
    }
    fc.rest++;
    if (fc.state == FS_OUT) {
      if (c == '%') fc.state = FS_PERCENT;
      continue;
    }
    // "%%" is accepted only directly after '%'.
    if (c == '%') {
      if (fc.state != FS_PERCENT) return stop(970);
      printf_feature_mask |= 0x100000;
      fc.state = FS_OUT;
      continue;
    }
    switch (c) {
      case ' ': case '+': case '-': case '#':
        if (fc.state != FS_PERCENT) return stop(970);
        printf_feature_mask |= c == ' ' ? 0x1 : c == '+' ? 0x2 : c == '-' ? 0x8 : 0x20;
        continue;
      // A '0' right after '%' is a flag; anywhere else it falls through to the digit handling as
      // part of a width or precision.
      case '0':
        if (fc.state == FS_PERCENT) {
          printf_feature_mask |= 0x4;
          continue;
        }
        break;
      case '.':
        if (fc.state != FS_PERCENT && fc.state != FS_STAR_WIDTH && fc.state != FS_WIDTH) return stop(970);
        fc.state = FS_DOT;
        continue;
      case '*':
        if (fc.state == FS_PERCENT) {
          printf_feature_mask |= 0x20000 | 0x8000;
          fc.state = FS_STAR_WIDTH;
        } else if (fc.state == FS_DOT) {
          printf_feature_mask |= 0x20000 | 0x10000;
          fc.state = FS_MODIFIED;
        } else {
          return stop(970);
        }
        // '*' returns TY_INT at once and keeps the state, so the next call continues the same
        // conversion. For example, "%*d" gives TY_INT twice. After ".*" the state is FS_MODIFIED,
        // so a following digit stops with 975.
        return TY_INT;
      case 'h':
        if (fc.modifier == 'h') fc.modifier = 'H';
        else if (fc.modifier) return stop(974);
        else fc.modifier = 'h';
        fc.state = FS_MODIFIED;
        continue;
      case 'l':
        printf_feature_mask |= 0x10;
        if (fc.modifier == 'l') fc.modifier = 'L';
        else if (fc.modifier) return stop(974);
        else fc.modifier = 'l';
        fc.state = FS_MODIFIED;
        continue;
      // b and B act as hh after message 1299.
      case 'b': case 'B':
        message(1299, "b", "hh");
        printf_feature_mask |= 0x2000000;
        fc.modifier = 'H';
        fc.state = FS_MODIFIED;
        continue;
    }
    // For example, "%5.2f" goes through '5' to FS_WIDTH, '.' to FS_DOT, '2' to FS_PRECISION, and
    // 'f' returns TY_DOUBLE; the next null call then returns 0.
    if (isdigit(static_cast<unsigned char>(c))) {
      if (fc.state == FS_PERCENT || fc.state == FS_WIDTH) {
        printf_feature_mask |= 0x8000;
        fc.state = FS_WIDTH;
      } else if (fc.state == FS_DOT || fc.state == FS_PRECISION) {
        printf_feature_mask |= 0x10000;
        fc.state = FS_PRECISION;
      } else {
        return stop(975);
      }
      continue;
    }
    for (const conversion &cv : conversions)
      if (cv.letter == c) return finish_conversion(cv);
    return stop(975);
  }
}
