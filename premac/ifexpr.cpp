/*
 * Evaluates the expression of a conditional directive with an operator-precedence scheme over two
 * stacks. token() reads the line through macro expansion and yields an operator code or a value.
 * step() pushes values, and before it pushes an operator it applies each stacked operator that
 * binds before it; apply() pops the operands and pushes the result. Each value is 32 bits with a
 * signed mark, and a binary result is signed only when both operands are. The first error sets
 * failed, which ends the steps and makes the value 1; sizeof reads size_table, which
 * set_sizeof_table changes and reset_sizeof_table restores.
 */
#include "ifexpr.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alert.h"
#include "macro.h"
#include "scanner.h"

namespace {

// ---- operators ----

struct op_info {
  const char *name;  // as messages show it
  int precedence;    // higher binds tighter
  // True for the unary operators and ?:. binds_before then leaves an equal-precedence stacked
  // operator in place, so - - 1 and a ? b : c ? d : e group from the right.
  bool right_to_left;
};

// Indexed by if_op.
const op_info op_table[] = {
    {"end of expression", 1, false}, {"val", 0, false}, {"id", 0, false},
    {"+", 12, false}, {"-", 12, false}, {"*", 13, false}, {"/", 13, false}, {"%", 13, false},
    {"<<", 11, false}, {">>", 11, false}, {"&", 8, false}, {"|", 6, false}, {"^", 7, false},
    {"==", 9, false}, {"!=", 9, false}, {"<", 10, false}, {"<=", 10, false}, {">=", 10, false},
    {">", 10, false}, {"&&", 5, false}, {"||", 4, false}, {"?", 3, true}, {":", 3, true},
    {",", 2, false}, {"unary +", 14, true}, {"unary -", 14, true}, {"~", 14, true},
    {"!", 14, true}, {"(", 0, false}, {")", 1, false}, {"(none)", -1, false},
};
// Rows are indexed by operator code, so a code added to if_op without a row here fails to compile.
static_assert(sizeof op_table / sizeof op_table[0] == OP_NONE + 1, "one row per operator code");

// OP_ADD and OP_SUB are never unary themselves; step() turns them into OP_PLUS and OP_NEG where an
// operand is expected.
bool is_unary(int op) { return op == OP_PLUS || op == OP_NEG || op == OP_NOT || op == OP_LNOT; }

// ---- sizeof ----

enum type_word : uint32_t {
  // Bits that sizeof_operator collects. T_POINTER and T_FUNCTION_POINTER come from * and (*)
  // rather than from words, and T_SHORT_LONG is what short together with long becomes.
  T_CHAR = 1, T_INT = 2, T_FLOAT = 4, T_DOUBLE = 8, T_SHORT = 16, T_LONG = 32,
  T_SIGNED = 64, T_UNSIGNED = 128, T_POINTER = 0x100, T_FUNCTION_POINTER = 0x200,
  T_SHORT_LONG = 1024,
};

struct type_word_row {
  const char *word;
  uint32_t bits;
};
const type_word_row type_words[] = {
    {"char", T_CHAR}, {"int", T_INT}, {"float", T_FLOAT}, {"double", T_DOUBLE},
    {"short", T_SHORT}, {"long", T_LONG}, {"signed", T_SIGNED}, {"unsigned", T_UNSIGNED},
};

// Of each group at most one word may be named.
const uint32_t type_groups[] = {
    T_FLOAT | T_DOUBLE | T_SHORT | T_LONG,
    T_CHAR | T_INT | T_FLOAT | T_DOUBLE,
    T_FLOAT | T_DOUBLE | T_SIGNED | T_UNSIGNED,
    T_CHAR | T_SHORT | T_LONG,
};

struct size_row {
  uint32_t type;
  uint32_t size;
  uint32_t pointer_size;
};
const size_t size_rows = 8;
// Sizes before any -S option; reset_sizeof_table copies them back into size_table.
const size_row default_sizes[size_rows] = {
    {T_CHAR, 1, 4}, {T_SHORT, 2, 4}, {T_INT, 4, 4}, {T_SHORT_LONG, 4, 4},
    {T_LONG, 4, 4}, {T_FLOAT, 4, 4}, {T_DOUBLE, 8, 4}, {T_FUNCTION_POINTER, 0, 4},
};
size_row size_table[size_rows] = {
    {T_CHAR, 1, 4}, {T_SHORT, 2, 4}, {T_INT, 4, 4}, {T_SHORT_LONG, 4, 4},
    {T_LONG, 4, 4}, {T_FLOAT, 4, 4}, {T_DOUBLE, 8, 4}, {T_FUNCTION_POINTER, 0, 4},
};
const size_t row_short_long = 3, row_function_pointer = 7;

// ---- the evaluator ----

struct if_value {
  uint32_t v;
  bool is_signed;
};

struct op_entry {
  int code;
  bool skip;  // the operand being read is not evaluated (its messages are suppressed)
};

// Caps both the value stack and the operator stack, so deeply nested input ends in message 118 or
// 121.
const size_t stack_limit = 127;

struct evaluator {
  std::vector<if_value> values;
  // OP_NONE at the bottom is a sentinel: binds_before never reduces it, so every reducing loop
  // stops there.
  std::vector<op_entry> ops{{OP_NONE, false}};
  bool failed = false;
  bool multichar_reported = false;

  // Any skipped entry on the stack counts, so an operand nested anywhere inside a skipped operand
  // is silenced too.
  bool skipping() const {
    for (const op_entry &e : ops)
      if (e.skip) return true;
    return false;
  }

  // Only the first error is reported; failed then stops step() and run().
  template <class... A> void error(int number, const A &...args) {
    if (failed) return;
    message(number, args...);
    failed = true;
  }

  // ---- tokens ----

  int number(char16_t c, if_value &out) {
    // 64 bits, so that one more digit of a 32-bit value cannot wrap before the overflow test.
    uint64_t v = 0;
    bool overflow = false;
    int base = 10;
    // A leading 0 means octal and 0x or 0X hex; a lone 0 reads as octal zero.
    if (c == '0') {
      c = next_input_char();
      if (c == 'x' || c == 'X') {
        base = 16;
        c = next_input_char();
      } else {
        base = 8;
      }
    }
    for (;; c = next_input_char()) {
      // 99 marks a non-digit; it is at least any base, so it ends the loop.
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
      if (d >= base) break;
      v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
      // Only the low 32 bits are kept. Overflow makes the result unsigned, as does any value above
      // 0x7FFFFFFF, such as 2147483648 or 0xFFFFFFFF.
      if (v > 0xFFFFFFFFu) overflow = true, v &= 0xFFFFFFFFu;
    }
    bool unsigned_suffix = false;
    // Any run of u, U, l and L is taken; only a u makes the value unsigned.
    for (; c == 'u' || c == 'U' || c == 'l' || c == 'L'; c = next_input_char())
      if (c == 'u' || c == 'U') unsigned_suffix = true;
    if (c) unread_char();
    out = {static_cast<uint32_t>(v), !(unsigned_suffix || overflow || v > 0x7FFFFFFFu)};
    return OP_VAL;
  }

  // Reads the escape after a backslash. A letter of abfnrtv gives its control code, \x takes up to
  // three hex digits, and a digit takes up to three octal ones (\101 gives 1*64+0*8+1 = 65). An
  // end of line gives 0 with the newline put back; any other unit stands for itself.
  uint32_t escape() {
    static const char letters[] = "abfnrtv";
    static const uint32_t codes[] = {7, 8, 12, 10, 13, 9, 11};
    char16_t c = next_input_char();
    if (c < 0x80 && c && strchr(letters, static_cast<char>(c))) return codes[strchr(letters, static_cast<char>(c)) - letters];
    if (c == 'x') {
      uint32_t v = 0;
      for (int i = 0; i < 3; i++) {
        c = next_input_char();
        if (!(c < 0x80 && isxdigit(c))) {
          if (c) unread_char();
          break;
        }
        v = v * 16 + static_cast<uint32_t>(isdigit(c) ? c - '0' : (tolower(c) - 'a' + 10));
      }
      return v;
    }
    if (c >= '0' && c <= '7') {
      uint32_t v = static_cast<uint32_t>(c - '0');
      for (int i = 1; i < 3; i++) {
        c = next_input_char();
        if (!(c >= '0' && c <= '7')) {
          if (c) unread_char();
          break;
        }
        v = v * 8 + static_cast<uint32_t>(c - '0');
      }
      return v;
    }
    if (c == '\n' || c == 0) {
      if (c) unread_char();
      return 0;
    }
    return c;
  }

  // Reads a character constant after its opening quote. Each unit shifts the value left 8 bits, so
  // 'ab' gives 97*256+98 = 24930. The result is always signed, and a newline ends an unclosed
  // constant.
  int character(if_value &out) {
    raw_mode = true;
    uint32_t v = 0;
    int count = 0;
    for (;;) {
      char16_t c = next_input_char();
      if (c == '\'') break;
      if (c == '\n' || c == 0) {
        if (c) unread_char();
        break;
      }
      uint32_t unit = c == '\\' ? escape() : c;
      if (++count > 1 && !skipping() && !multichar_reported) {
        multichar_reported = true;
        message(174);
      }
      v = v * 256 + unit;
    }
    raw_mode = false;
    out = {v, true};
    return OP_VAL;
  }

  // Takes defined NAME or defined(NAME). The name is not expanded and is looked up with
  // macro_defined, so a macro that is being expanded still counts. A missing name or ) gives
  // message 127, and a newline is put back for the end of the expression.
  int defined_operator(if_value &out) {
    char16_t c = next_nonblank();
    bool paren = c == '(';
    if (paren) c = next_nonblank();
    if (char_class(c) != CC_IDENT) {
      if (c == '\n') unread_char();
      error(127);
      return OP_VAL;
    }
    read_identifier(c);
    out = {macro_defined(ident_buffer) ? 1u : 0u, true};
    if (paren && (c = next_nonblank()) != ')') {
      if (c == '\n') unread_char();
      error(127);
    }
    return OP_VAL;
  }

  // Reads sizeof(...) with type words, * and (*) or (*)(), giving an unsigned value. For unsigned
  // long int * the bits are UNSIGNED|LONG|INT|POINTER; the type becomes LONG, and the long row's
  // pointer size is taken.
  int sizeof_operator(if_value &out) {
    out = {0, false};
    char16_t c = next_nonblank();
    if (c != '(') return bad_sizeof(c);
    uint32_t bits = 0;
    for (;;) {
      c = next_nonblank();
      if (c == ')') break;
      if (c == '*') {
        bits |= T_POINTER;
      } else if (c == '(') {
        // (*) or (*)(): a function pointer
        if ((c = next_nonblank()) != '*' || (c = next_nonblank()) != ')') return bad_sizeof(c);
        if ((c = next_nonblank()) == '(') {
          if ((c = next_nonblank()) != ')') return bad_sizeof(c);
        } else if (c) {
          unread_char();
        }
        bits |= T_FUNCTION_POINTER;
      } else if (char_class(c) == CC_IDENT) {
        read_identifier(c);
        if (!add_type_word(bits)) return OP_VAL;
      } else {
        return bad_sizeof(c);
      }
    }
    if (bits & T_FUNCTION_POINTER) {
      out.v = size_table[row_function_pointer].pointer_size;
      return OP_VAL;
    }
    uint32_t type = bits & ~(T_POINTER | T_SIGNED | T_UNSIGNED);
    // short with long chooses the short-long row, and short or long drops an int, so short int
    // finds the short row.
    if ((type & T_SHORT) && (type & T_LONG)) type = T_SHORT_LONG;
    if (type & (T_SHORT | T_LONG | T_SHORT_LONG)) type &= ~T_INT;
    // Only signedness or pointer words, as in sizeof(unsigned), name no type: message 132.
    if (!type) {
      error(132);
      return OP_VAL;
    }
    for (const size_row &r : size_table)
      if (r.type == type) {
        out.v = bits & T_POINTER ? r.pointer_size : r.size;
        return OP_VAL;
      }
    error(133);
    return OP_VAL;
  }

  bool add_type_word(uint32_t &bits) {
    std::string word = narrow(ident_buffer);
    for (const type_word_row &w : type_words) {
      if (word != w.word) continue;
      for (uint32_t group : type_groups) {
        uint32_t named = bits & group;
        // short and long together are the one allowed pair: with short named, adding long passes
        // both groups that hold them, while long long fails because named equals the new bit.
        bool short_long = (named | w.bits) == (T_SHORT | T_LONG) && named != w.bits;
        if ((group & w.bits) && named && !short_long) {
          error(131);
          return false;
        }
      }
      bits |= w.bits;
      return true;
    }
    error(130, word);
    return false;
  }

  int bad_sizeof(char16_t c) {
    if (c == '\n') unread_char();
    error(134);
    return OP_VAL;
  }

  // The next two-character operator when the unit after `first` is `second`.
  int pair(char16_t second, int if_pair, int otherwise) {
    char16_t c = next_input_char();
    if (c == second) return if_pair;
    if (c) unread_char();
    return otherwise;
  }

  // Macros are expanded first. A leftover identifier is signed 0 unless it is defined or sizeof.
  // On a newline, OP_END is returned with the newline put back for the caller.
  int token(if_value &out) {
    char16_t c = next_nonblank();
    bool have_ident = false;
    c = expand_identifier(c, &have_ident);
    if (have_ident) {
      if (ident_buffer == u"defined") return defined_operator(out);
      if (ident_buffer == u"sizeof") return sizeof_operator(out);
      out = {0, true};
      return OP_VAL;
    }
    if (c == '\n' || c == 0) {
      if (c) unread_char();
      return OP_END;
    }
    switch (c) {
      case '!': return pair('=', OP_NE, OP_LNOT);
      case '=':
        if (pair('=', OP_EQ, OP_NONE) == OP_EQ) return OP_EQ;
        error(128);
        return OP_END;
      case '&': return pair('&', OP_LAND, OP_AND);
      case '|': return pair('|', OP_LOR, OP_OR);
      case '<': {
        char16_t n = next_input_char();
        if (n == '<') return OP_SHL;
        if (n == '=') return OP_LE;
        if (n) unread_char();
        return OP_LT;
      }
      case '>': {
        char16_t n = next_input_char();
        if (n == '>') return OP_SHR;
        if (n == '=') return OP_GE;
        if (n) unread_char();
        return OP_GT;
      }
      case '\'': return character(out);
      case '"': error(126); return OP_END;
      case '\\': error(129); return OP_END;
    }
    int cls = char_class(c);
    if (cls == CC_DIGIT) return number(c, out);
    // Operator characters have their operator code as character class, so + or ( maps straight to
    // OP_ADD or OP_LPAREN.
    if (cls >= OP_ADD && cls <= OP_RPAREN) return cls;
    if (c < 0x80 && isprint(c))
      error(124, c);
    else
      error(125, static_cast<unsigned>(c));
    return OP_END;
  }

  // ---- evaluation ----

  if_value pop_value() {
    if (values.empty()) return {0, true};
    if_value v = values.back();
    values.pop_back();
    return v;
  }

  // Division by zero gives 0, with message 175 for / and then 990 for both / and %. INT_MIN
  // divided by -1 gives 0 with message 176. Signed division truncates toward zero, so -7 / 2 is -3
  // and -7 % 2 is -1. A skipped operand gives no messages.
  if_value divide(int op, if_value l, if_value r, bool is_signed) {
    if (r.v == 0) {
      if (!skipping()) {
        if (op == OP_DIV) message(175);
        message(990);
      }
      return {0, is_signed};
    }
    if (is_signed && l.v == 0x80000000u && r.v == 0xFFFFFFFFu) {
      if (!skipping()) message(176);
      return {0, is_signed};
    }
    if (!is_signed) return {op == OP_DIV ? l.v / r.v : l.v % r.v, false};
    int32_t a = static_cast<int32_t>(l.v), b = static_cast<int32_t>(r.v);
    return {static_cast<uint32_t>(op == OP_DIV ? a / b : a % b), true};
  }

  // Compares as int32 only when both sides are signed, so -1 < 1 is false when either side is
  // unsigned.
  static bool less(if_value l, if_value r, bool is_signed) {
    return is_signed ? static_cast<int32_t>(l.v) < static_cast<int32_t>(r.v) : l.v < r.v;
  }

  void apply(int op) {
    if (is_unary(op)) {
      if_value a = pop_value();
      switch (op) {
        case OP_PLUS: break;
        // Negation wraps modulo 2^32. Unary +, - and ~ keep the operand's signedness, while !
        // gives a signed 0 or 1.
        case OP_NEG: a.v = 0u - a.v; break;
        case OP_NOT: a.v = ~a.v; break;
        case OP_LNOT: a = {a.v == 0, true}; break;
      }
      values.push_back(a);
      return;
    }
    // From bottom to top the stack holds the condition, the second operand and the third; the
    // result is signed only when both branches are.
    if (op == OP_COLON) {
      if_value c = pop_value(), b = pop_value(), cond = pop_value();
      values.push_back({cond.v ? b.v : c.v, b.is_signed && c.is_signed});
      return;
    }
    // A ? still stacked here was never matched by a :, which step() would have put in its place.
    if (op == OP_QUEST) {
      error(120, op_table[op].name);
      return;
    }
    if_value r = pop_value(), l = pop_value();
    bool is_signed = l.is_signed && r.is_signed;
    uint32_t v;
    switch (op) {
      case OP_ADD: v = l.v + r.v; break;
      case OP_SUB: v = l.v - r.v; break;
      case OP_MUL: v = l.v * r.v; break;
      case OP_DIV:
      case OP_MOD: values.push_back(divide(op, l, r, is_signed)); return;
      // Only the low five bits of the count are used: 1 << 33 gives 2.
      case OP_SHL: v = l.v << (r.v & 31); break;
      case OP_SHR: v = l.v >> (r.v & 31); break;
      case OP_AND: v = l.v & r.v; break;
      case OP_OR: v = l.v | r.v; break;
      case OP_XOR: v = l.v ^ r.v; break;
      // Comparisons and logical operators give an int, 0 or 1.
      case OP_EQ: values.push_back({l.v == r.v, true}); return;
      case OP_NE: values.push_back({l.v != r.v, true}); return;
      case OP_LT: values.push_back({less(l, r, is_signed), true}); return;
      case OP_LE: values.push_back({!less(r, l, is_signed), true}); return;
      case OP_GE: values.push_back({!less(l, r, is_signed), true}); return;
      case OP_GT: values.push_back({less(r, l, is_signed), true}); return;
      case OP_LAND: values.push_back({l.v && r.v, true}); return;
      case OP_LOR: values.push_back({l.v || r.v, true}); return;
      // Codes with no case, such as the comma operator, give message 135 and the value 0.
      default:
        message(135, op_table[op].name);
        v = 0;
    }
    values.push_back({v, is_signed});
  }

  void reduce() {
    int op = ops.back().code;
    ops.pop_back();
    apply(op);
  }

  // Skip is decided from the left operand already on the stack: && skips its right side when that
  // operand is 0, || when it is non-zero, and ? skips its middle operand when the condition is 0.
  bool push_op(int op) {
    if (ops.size() > stack_limit) {
      error(121, op_table[op].name);
      return false;
    }
    bool skip = false;
    if (op == OP_LAND) skip = values.back().v == 0;
    if (op == OP_LOR) skip = values.back().v != 0;
    if (op == OP_QUEST) skip = values.back().v == 0;
    ops.push_back({op, skip});
    return true;
  }

  // A stacked operator is applied before `op` is pushed when it binds at least as
  // tightly (more tightly for the right-to-left ones). "(" is stacked below everything.
  bool binds_before(int stacked, int op) const {
    // In 1 - 2 - 3 the stacked - has precedence 12, equal to the new one, so it is applied first
    // and the result is (1 - 2) - 3 = -4.
    if (stacked == OP_LPAREN || stacked == OP_NONE) return false;
    int a = op_table[stacked].precedence, b = op_table[op].precedence;
    return op_table[op].right_to_left ? a > b : a >= b;
  }

  // Takes one token; false when the expression ended (or failed).
  bool step(bool &expect_value) {
    if_value v{0, true};
    int tok = token(v);
    if (failed) return false;
    if (tok == OP_VAL) {
      if (!expect_value) {
        error(117);
        return false;
      }
      if (values.size() >= stack_limit) {
        error(118);
        return false;
      }
      values.push_back(v);
      expect_value = false;
      return true;
    }
    // In operand position + and - become unary. A binary operator there, or a unary operator or (
    // after an operand, is message 120.
    if (expect_value) {
      if (tok == OP_ADD) tok = OP_PLUS;
      if (tok == OP_SUB) tok = OP_NEG;
      if (!is_unary(tok) && tok != OP_LPAREN) {
        error(120, op_table[tok].name);
        return false;
      }
    } else if (is_unary(tok) || tok == OP_LPAREN) {
      error(120, op_table[tok].name);
      return false;
    }
    switch (tok) {
      case OP_LPAREN:
        return push_op(tok);
      // Applies everything back to the matching ( and then drops it; expect_value stays false
      // because the group is an operand. A ) with no ( gives message 122.
      case OP_RPAREN:
        while (ops.back().code != OP_LPAREN && ops.back().code != OP_NONE && !failed) reduce();
        if (ops.back().code != OP_LPAREN) {
          error(122, op_table[tok].name);
          return false;
        }
        ops.pop_back();
        return !failed;
      // Applies all that is left, or gives message 122 for an unclosed (. It returns false, so
      // run() stops.
      case OP_END:
        while (ops.back().code != OP_NONE && !failed) {
          if (ops.back().code == OP_LPAREN) {
            error(122, op_table[OP_LPAREN].name);
            return false;
          }
          reduce();
        }
        return false;
      case OP_COLON:
        while (ops.back().code != OP_QUEST && !failed) {
          if (ops.back().code == OP_LPAREN || ops.back().code == OP_NONE) {
            error(123);
            return false;
          }
          reduce();
        }
        if (failed) return false;
        // The third operand is read when the condition was false.
        ops.back() = {OP_COLON, values[values.size() - 2].v != 0};
        expect_value = true;
        return true;
    }
    while (binds_before(ops.back().code, tok) && !failed) reduce();
    expect_value = true;
    return !failed && push_op(tok);
  }

  // After an error the rest of the line is skipped and 1 is returned. An empty expression also
  // gives 1; otherwise the top value is returned.
  uint32_t run() {
    bool expect_value = true;
    while (step(expect_value)) {
    }
    if (failed) {
      skip_to_newline();
      return 1;
    }
    return values.empty() ? 1 : values.back().v;
  }
};

}  // namespace

// A fresh evaluator per expression, so the stacks and the once-only multi-character flag start
// anew.
uint32_t eval_if_expression() {
  evaluator e;
  return e.run();
}

void reset_sizeof_table() {
  for (size_t i = 0; i < size_rows; i++) size_table[i] = default_sizes[i];
}

void set_sizeof_table(const std::string &arg) {
  // substr(2) drops the option's first two characters; an option this short has an empty list,
  // which sets nothing and gives message 166.
  std::string list = arg.size() > 2 ? arg.substr(2) : std::string();
  bool pointers = !list.empty() && (list[0] == '*' || list[0] == 'P' || list[0] == 'p');
  if (pointers) list.erase(0, 1);
  std::vector<uint32_t> sizes;
  const char *p = list.c_str();
  while (*p >= '0' && *p <= '9') {
    char *end;
    sizes.push_back(static_cast<uint32_t>(strtoul(p, &end, 10)));
    p = end;
    if (*p != ',') break;
    p++;
  }
  std::vector<size_t> rows;
  for (size_t i = 0; i < size_rows; i++) {
    // Plain sizes skip the function-pointer row and reach the short-long row only when seven or
    // more are listed. So -S1,2,4,4,4,8 sets char, short, int, long, float and double; pointer
    // lists cover all eight rows.
    if (!pointers && i == row_function_pointer) continue;
    if (!pointers && i == row_short_long && sizes.size() < 7) continue;
    rows.push_back(i);
  }
  // Sizes are stored before the count is checked, so a short list still sets its leading rows and
  // the rest keep their values.
  for (size_t i = 0; i < rows.size() && i < sizes.size(); i++) {
    if (pointers)
      size_table[rows[i]].pointer_size = sizes[i];
    else
      size_table[rows[i]].size = sizes[i];
  }
  // Too few sizes give message 166; too many, or text left after the numbers, give message 167.
  if (sizes.size() < rows.size())
    message(166, arg);
  else if (sizes.size() > rows.size() || *p)
    message(167, arg);
}
