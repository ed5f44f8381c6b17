// Expressions: parsing (C precedence, unary operators and the words not, low, high,
// highword), evaluation into values, and the complex relocation form of a value.
#include <cctype>
#include <climits>
#include <cstring>
#include <strings.h>

#include "asm.h"

// The 64-bit argument is cut to its low 32 bits and read as signed, so 0x100000005 becomes 5 and
// 0xFFFFFFFF becomes -1.
value value::constant(int64_t v) {
  value r;
  r.kind = CONST;
  r.c = static_cast<int32_t>(static_cast<uint32_t>(v));
  return r;
}

static rtree make_node(rnode n) { return std::make_shared<const rnode>(std::move(n)); }

// Every kind of value becomes a relocation tree. A SIMPLE value becomes its psect or symbol node,
// plus its offset when that is non-zero: psect text with c 4 gives BINARY '+' (PSECT text, CONST
// 4). Any kind other than COMPLEX or SIMPLE becomes a constant node holding c.
rtree value::as_tree() const {
  rnode n;
  switch (kind) {
    case COMPLEX: return tree;
    case SIMPLE: {
      n.kind = base_is_psect ? rnode::PSECT : rnode::SYM;
      n.name = base;
      rtree b = make_node(n);
      if (c == 0) return b;
      rnode sum;
      sum.kind = rnode::BINARY, sum.op = '+', sum.a = b, sum.b = make_node(rnode{rnode::CONST, 0, c, "", {}, {}});
      return make_node(sum);
    }
    default:
      n.kind = rnode::CONST, n.c = c;
      return make_node(n);
  }
}

// ---- parsing ---------------------------------------------------------------------------

namespace {
// A recursive-descent parser over one string, with i as the cursor. Only the first failure's
// message is kept in why; too_deep marks a failure caused by nesting rather than by syntax.
struct parser {
  const std::string &s;
  size_t i = 0;
  bool failed = false;
  bool too_deep = false;
  int depth = 0;  // of the recursion in unary and primary
  std::string why;

  explicit parser(const std::string &text) : s(text) {}
  void blanks() {
    while (i < s.size() && isspace(static_cast<unsigned char>(s[i]))) i++;
  }
  void fail(const std::string &w) {
    if (!failed) failed = true, why = w;
  }
  // Stops the reading of an operand that nests too deeply.
  bool nested_too_deep(int levels) {
    // Moving the cursor to the end makes every caller up the chain stop reading. too_deep is set
    // only if nothing failed before, so an earlier syntax error keeps its own message.
    if (levels <= MAX_EXPR_DEPTH) return false;
    if (!failed) failed = too_deep = true;
    i = s.size();
    return true;
  }
  bool word_at(const char *w) {
    size_t n = strlen(w);
    // The word must also be followed by a non-identifier character, so "lowest" is read as a
    // symbol, not as low followed by "est".
    if (s.size() - i < n || strncasecmp(s.c_str() + i, w, n) != 0) return false;
    return i + n >= s.size() || !is_ident_char(s[i + n]);
  }
  expr_ptr number();
  expr_ptr primary();
  expr_ptr unary();
  expr_ptr binary(int min_prec);
};

expr_ptr leaf(enode::kind_t k) {
  auto e = std::make_shared<enode>();
  e->kind = k;
  return e;
}

expr_ptr unary_node(int op, expr_ptr a) {
  auto e = leaf(enode::UNARY);
  // The height counts the levels beneath the node, which binary() checks against MAX_EXPR_DEPTH.
  e->height = a->height + 1;
  e->op = op, e->a = std::move(a);
  return e;
}

// Decimal, 0x.. hexadecimal, and a suffix letter: h hexadecimal, b binary, o or q octal,
// d decimal.
bool parse_number(const std::string &t, int64_t &out) {
  // t must be non-empty because its last character is read. "1Fh" gives 31 and "101b" gives 5.
  // "12b" is not all 0s and 1s before the b, so it stays decimal and fails on the 'b'.
  int base = 10;
  std::string digits = t;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16, digits = t.substr(2);
  } else {
    char last = static_cast<char>(tolower(static_cast<unsigned char>(t.back())));
    if (last == 'h') base = 16, digits.pop_back();
    else if (last == 'o' || last == 'q') base = 8, digits.pop_back();
    else if (last == 'd') base = 10, digits.pop_back();
    else if (last == 'b' && t.find_first_not_of("01", 0) == t.size() - 1) base = 2, digits.pop_back();
  }
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char ch : digits) {
    // A character that is not a hex digit gets 99, so the base check below rejects it in every
    // base.
    int d = isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
            : isxdigit(static_cast<unsigned char>(ch)) ? tolower(static_cast<unsigned char>(ch)) - 'a' + 10
                                                       : 99;
    if (d >= base) return false;
    v = v * base + d;
    // Checking after each digit keeps v within 32 bits unsigned, so the multiplication never
    // overflows uint64_t.
    if (v > 0xFFFFFFFFull) return false;
  }
  out = static_cast<int64_t>(v);
  return true;
}

expr_ptr parser::number() {
  size_t start = i;
  while (i < s.size() && isalnum(static_cast<unsigned char>(s[i]))) i++;
  std::string t = s.substr(start, i - start);
  auto e = leaf(enode::NUM);
  if (!parse_number(t, e->num)) fail("bad number \"" + t + "\"");
  return e;
}

expr_ptr parser::primary() {
  blanks();
  if (nested_too_deep(depth)) return leaf(enode::NUM);
  // For example "3+" ends here, with no operand after the operator.
  if (i >= s.size()) return fail("operand missing"), leaf(enode::NUM);
  char ch = s[i];
  if (isdigit(static_cast<unsigned char>(ch))) return number();
  if (ch == '(') {
    i++;
    depth++;
    expr_ptr e = binary(0);
    depth--;
    blanks();
    if (i >= s.size() || s[i] != ')') fail("\")\" missing");
    else i++;
    return e;
  }
  // Exactly one character must sit between the quotes; its value is that byte, unsigned. "'ab'"
  // fails.
  if (ch == '\'') {  // a character constant
    auto e = leaf(enode::NUM);
    if (i + 2 < s.size() && s[i + 2] == '\'') {
      e->num = static_cast<unsigned char>(s[i + 1]);
      i += 3;
    } else {
      fail("bad character constant");
    }
    return e;
  }
  // A '$' followed by an identifier character is not the location counter and goes on to the
  // identifier check.
  if (ch == '$' && (i + 1 >= s.size() || !is_ident_char(s[i + 1]))) {
    i++;
    return leaf(enode::DOLLAR);
  }
  if (is_ident_start(ch)) {
    size_t start = i;
    while (i < s.size() && is_ident_char(s[i])) i++;
    auto e = leaf(enode::SYM);
    e->name = s.substr(start, i - start);
    return e;
  }
  fail(std::string("unexpected \"") + ch + "\"");
  // After an unknown character nothing further is read, so the failure is the only one reported.
  i = s.size();
  return leaf(enode::NUM);
}

expr_ptr parser::unary() {
  blanks();
  if (nested_too_deep(depth)) return leaf(enode::NUM);
  // Signs and '~' apply to the unary operand that follows, recursively. A '+' adds no node.
  if (i < s.size() && (s[i] == '-' || s[i] == '+' || s[i] == '~')) {
    char op = s[i++];
    depth++;
    expr_ptr a = unary();
    depth--;
    return op == '+' ? a : unary_node(op, a);
  }
  static const struct {
    const char *word;
    int op;
  } words[] = {{"not", '~'}, {"highword", 'w'}, {"high", 'h'}, {"low", 'l'}};
  // Each word binds to one unary operand, so "low x+1" means (low x)+1.
  for (const auto &w : words)
    if (word_at(w.word)) {
      i += strlen(w.word);
      depth++;
      expr_ptr a = unary();
      depth--;
      return unary_node(w.op, a);
    }
  return primary();
}

// A higher number binds tighter; '<' and '>' stand for << and >>. -1 ends an expression, for
// example at ')' or ','.
int precedence(int op) {
  switch (op) {
    case '*': case '/': case '%': return 6;
    case '+': case '-': return 5;
    case '<': case '>': return 4;
    case '&': return 3;
    case '^': return 2;
    case '|': return 1;
  }
  return -1;
}

expr_ptr parser::binary(int min_prec) {
  expr_ptr left = unary();
  for (;;) {
    blanks();
    if (i >= s.size()) return left;
    int op = s[i];
    size_t len = 1;
    if (op == '<' || op == '>') {
      // A single '<' or '>' is not an operator in this grammar.
      if (i + 1 >= s.size() || s[i + 1] != op) return fail("bad operator"), left;
      len = 2;
    }
    int prec = precedence(op);
    // The loop stops at any operator that binds weaker than min_prec.
    if (prec < 0 || prec <= min_prec - 1 || prec < min_prec) return left;
    i += len;
    // Asking for prec+1 on the right makes operators left-associative. In "8-2-1" the right call
    // reads 2, then stops at the second '-' (5 < 6), so the result is (8-2)-1 = 5.
    expr_ptr right = binary(prec + 1);
    auto e = leaf(enode::BINARY);
    e->op = op, e->a = left, e->b = right;
    e->height = 1 + std::max(left->height, right->height);
    left = e;
    // A long chain like "1+1+1..." grows the tree without nesting the parser's own calls, so its
    // height is checked here. Evaluating recurses as deep as the tree.
    if (nested_too_deep(left->height)) return left;
  }
}
}  // namespace

expr_ptr parse_expression(const std::string &text) {
  parser p(text);
  expr_ptr e = p.binary(0);
  p.blanks();
  // Text left over after a complete expression, such as "1 2", is an error.
  if (!p.failed && p.i < text.size()) p.fail("unexpected \"" + text.substr(p.i) + "\"");
  // Depth errors get their own message; any failure returns null, which evaluate turns into an
  // undefined value.
  if (p.too_deep) {
    ASM_MESSAGE(1576, MAX_EXPR_DEPTH);
    return nullptr;
  }
  if (p.failed) {
    ASM_MESSAGE(1504, trim(text), p.why);
    return nullptr;
  }
  return e;
}

// ---- arithmetic ----------------------------------------------------------------------

static value complex_value(rtree t) {
  value v;
  v.kind = value::COMPLEX;
  v.tree = std::move(t);
  return v;
}

static int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

static bool fold(int op, int32_t a, int32_t b, int32_t &out) {
  // The arithmetic is done in 64 bits and then wrapped back to 32.
  int64_t x = a, y = b;
  switch (op) {
    case '+': out = wrap(x + y); return true;
    case '-': out = wrap(x - y); return true;
    case '*': out = wrap(x * y); return true;
    case '/':
    case '%':
      // Division by zero and INT32_MIN / -1 are reported, and the result is 0.
      if (y == 0 || (x == INT32_MIN && y == -1)) {
        ASM_MESSAGE(1508);
        out = 0;
        return true;
      }
      out = op == '/' ? wrap(x / y) : wrap(x % y);
      return true;
    case '&': out = a & b; return true;
    case '|': out = a | b; return true;
    case '^': out = a ^ b; return true;
    // A shift count outside 0..31 gives 0 on the left and a sign fill on the right. The right
    // shift is arithmetic, so -8 >> 1 gives -4.
    case '<': out = y < 0 || y > 31 ? 0 : wrap(static_cast<int64_t>(static_cast<uint32_t>(a) << y)); return true;
    case '>': out = y < 0 || y > 31 ? (a < 0 ? -1 : 0) : a >> y; return true;
  }
  return false;
}

value combine(int op, const value &a, const value &b) {
  // An undefined operand makes the whole result undefined.
  if (a.kind == value::UNDEFINED || b.kind == value::UNDEFINED) return value();
  if (a.is_const() && b.is_const()) {
    int32_t r = 0;
    fold(op, a.c, b.c, r);
    return value::constant(r);
  }
  // Adding or subtracting a constant keeps a psect or symbol base and moves only its offset.
  if (a.kind == value::SIMPLE && b.is_const() && (op == '+' || op == '-')) {
    value r = a;
    r.c = wrap(op == '+' ? int64_t{a.c} + b.c : int64_t{a.c} - b.c);
    return r;
  }
  // Only addition commutes. A constant minus a SIMPLE value falls through to a COMPLEX tree.
  if (a.is_const() && b.kind == value::SIMPLE && op == '+') return combine('+', b, a);
  // Two offsets from the same base differ by a constant: labels at text+10 and text+4 give 6.
  if (a.kind == value::SIMPLE && b.kind == value::SIMPLE && op == '-' && a.base == b.base &&
      a.base_is_psect == b.base_is_psect)
    return value::constant(int64_t{a.c} - b.c);
  rnode n;
  n.kind = rnode::BINARY, n.op = op, n.a = a.as_tree(), n.b = b.as_tree();
  return complex_value(make_node(n));
}

value apply_unary(int op, const value &a) {
  if (a.kind == value::UNDEFINED) return a;
  // For 0x12345678, low gives 0x78, high gives 0x56 and highword gives 0x1234.
  if (a.is_const()) {
    switch (op) {
      case '-': return value::constant(-int64_t{a.c});
      case '~': return value::constant(~a.c);
      case 'l': return value::constant(a.c & 0xFF);
      case 'h': return value::constant((a.c >> 8) & 0xFF);
      case 'w': return value::constant((a.c >> 16) & 0xFFFF);
    }
  }
  rnode n;
  n.kind = rnode::UNARY, n.op = op, n.a = a.as_tree();
  return complex_value(make_node(n));
}

value location_value() {
  psect_info &p = current_psect();
  // loc counts units; dividing by delta gives the address, so loc 20 with delta 2 gives 10.
  int64_t address = p.loc / static_cast<int64_t>(p.delta);
  // Addresses in an absolute or unnamed psect are plain constants.
  if (p.is_abs() || p.name.empty()) return value::constant(address);
  value v;
  v.kind = value::SIMPLE, v.base = p.name, v.base_is_psect = true, v.c = wrap(address);
  return v;
}

static value symbol_value(symbol &s);

static value evaluate_at(const expr_ptr &e) {
  switch (e->kind) {
    case enode::NUM: return value::constant(e->num);
    case enode::DOLLAR: return location_value();
    case enode::SYM: return symbol_value(intern_symbol(e->name));
    case enode::UNARY: return apply_unary(e->op, evaluate_at(e->a));
    case enode::BINARY: return combine(e->op, evaluate_at(e->a), evaluate_at(e->b));
  }
  return value();
}

// An equ symbol used before its definition line: its expression, at its own location.
static value forward_equ(symbol &s) {
  if (!s.expr) return value();
  // Flagging the symbol catches a cycle such as a equ b, b equ a, which is reported as undefined.
  if (s.evaluating) {  // defined through itself
    ASM_MESSAGE(1505, s.name);
    return value();
  }
  // Shared across calls: it counts the nesting of one equ through another and bounds it.
  static int chain = 0;  // equ symbols being evaluated, one through the next
  if (chain >= MAX_EXPR_DEPTH) {
    ASM_MESSAGE(1576, MAX_EXPR_DEPTH);
    return value();
  }
  asm_state &st = state();
  psect_info *p = find_psect(s.expr_psect);
  if (!p) return value();
  int saved_cur = st.cur;
  int64_t saved_loc = p->loc;
  // The current psect and its location are set to those of the equ's line, so a '$' in its
  // expression means that line. Both are restored afterwards.
  st.cur = static_cast<int>(p - st.psects.data());
  p->loc = s.expr_loc;
  s.evaluating = true;
  chain++;
  value v = evaluate_at(s.expr);
  chain--;
  s.evaluating = false;
  p->loc = saved_loc;
  st.cur = saved_cur;
  return v;
}

static value symbol_value(symbol &s) {
  s.referenced = true;
  switch (s.def) {
    case symbol::LABEL:
    case symbol::SET:
      return s.val;
    case symbol::EQU:
      return s.val.kind == value::UNDEFINED ? forward_equ(s) : s.val;
    case symbol::NONE:
      break;
  }
  // A global without a definition becomes a reference to an external symbol, for the linker to
  // resolve.
  if (s.global) {
    value v;
    v.kind = value::SIMPLE, v.base = s.name, v.base_is_psect = false;
    return v;
  }
  ASM_MESSAGE(1505, s.name);
  return value();
}

value evaluate(const expr_ptr &e) { return e ? evaluate_at(e) : value(); }

// ---- the object's form ---------------------------------------------------------------

static void emit_tree(expr_builder &b, const rtree &t) {
  switch (t->kind) {
    case rnode::CONST: b.constant(static_cast<uint32_t>(t->c)); return;
    case rnode::PSECT: b.named(EXPR_PSECT, t->name); return;
    case rnode::SYM: b.named(EXPR_SYM, t->name); return;
    case rnode::UNARY:
      // highword has no opcode of its own. The constant 16 is pushed first so that it becomes
      // SHR's right operand.
      if (t->op == 'w') {  // (a >> 16) & 0xFFFF
        b.constant(16);
        emit_tree(b, t->a);
        b.op(EXPR_SHR);
        b.constant(0xFFFF);
        b.op(EXPR_AND);
        return;
      }
      emit_tree(b, t->a);
      b.op(t->op == '-' ? EXPR_NEG : t->op == '~' ? EXPR_NOT : t->op == 'l' ? EXPR_LOW : EXPR_HIGH);
      return;
    case rnode::BINARY: {
      // The left operand is the top of the linker's stack: the right one goes first.
      emit_tree(b, t->b);
      emit_tree(b, t->a);
      static const struct {
        int op;
        uint8_t code;
      } ops[] = {{'+', EXPR_ADD}, {'-', EXPR_SUB}, {'*', EXPR_MUL}, {'/', EXPR_DIV}, {'%', EXPR_MOD},
                 {'&', EXPR_AND}, {'|', EXPR_OR},  {'^', EXPR_XOR}, {'<', EXPR_SHL}, {'>', EXPR_SHR}};
      // An operator missing from this table adds no opcode.
      for (const auto &o : ops)
        if (o.op == t->op) b.op(o.code);
      return;
    }
  }
}

std::vector<uint8_t> encode_value(const value &v, const byte_order_map &map) {
  expr_builder b(map);
  emit_tree(b, v.as_tree());
  return b.finish();
}
