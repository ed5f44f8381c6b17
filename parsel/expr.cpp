// The expression parser and the node store. Parsing climbs the precedences of the
// operator table; every reduction goes through make_tree (tree.cpp), which checks and
// converts the operands. Calls are built in call.cpp.
#include "expr.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "decl.h"
#include "emit.h"
#include "expr_internal.h"
#include "lex.h"
#include "optab.h"
#include "pragma.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

namespace {

// Freed nodes are chained through their right field, newest first; new_node takes from here before
// allocating, so nodes are reused and never released.
expr_node *free_nodes = nullptr;

// Every node handed out is zeroed, then given the plain void type and height 1, so a reused node
// keeps nothing from the tree it was in.
expr_node *new_node() {
  expr_node *n = free_nodes;
  if (n)
    free_nodes = n->right;
  else
    n = new expr_node;
  *n = expr_node{};
  n->type.code = TY_VOID;
  n->height = 1;
  return n;
}

}  // namespace

expr_node *make_leaf(uint32_t op) {
  expr_node *n = new_node();
  n->op = op;
  return n;
}

expr_node *make_int_leaf(int32_t value, uint32_t code) {
  expr_node *n = make_leaf(T_ICONST);
  n->value = value;
  n->type = basic_type(code);
  return n;
}

// Unlike make_int_leaf, the type stays the plain void that new_node sets, which is what marks the
// number as untyped.
expr_node *make_number(int32_t value) {
  expr_node *n = make_leaf(T_ICONST);
  n->value = value;
  return n;
}

expr_node *make_type_node(const type_desc &type) {
  expr_node *n = make_leaf(T_TYPE);
  n->type = type;
  return n;
}

// The height is one more than the taller operand. Operand fields of a leaf operator are not
// counted even when set. For example, two leaves give 2, and "a+b+c" built left first gives 3.
expr_node *make_node(uint32_t op, expr_node *left, expr_node *right) {
  expr_node *n = make_leaf(op);
  n->left = left;
  n->right = right;
  n->height = 1 + std::max(left && !op_is_leaf(op) ? left->height : 0, right && !op_is_leaf(op) ? right->height : 0);
  return n;
}

// With a null symbol the leaf keeps the void type.
expr_node *make_ident(sym_entry *sym) {
  expr_node *n = make_leaf(T_IDENT);
  n->sym = sym;
  if (sym) n->type = sym->type;
  return n;
}

// The left spine is walked in a loop and only right operands recurse, so a long left-leaning chain
// such as "1+1+..." does not deepen the recursion. Each node's text is freed before the node joins
// the free list.
void free_tree(expr_node *tree) {
  while (tree) {
    expr_node *left = op_is_leaf(tree->op) ? nullptr : tree->left;
    if (!op_is_leaf(tree->op)) free_tree(tree->right);
    free(tree->text);
    tree->text = nullptr;
    // The right field becomes the free-list link, which is why the right operand was freed first
    // and the left saved beforehand.
    tree->right = free_nodes;
    free_nodes = tree;
    tree = left;
  }
}

// Text is duplicated so each tree owns its own. A leaf operator's left and right are copied as
// plain fields, not as subtrees.
expr_node *copy_tree(const expr_node *tree) {
  if (!tree) return nullptr;
  expr_node *n = new_node();
  *n = *tree;
  if (tree->text) n->text = strdup(tree->text);
  if (!op_is_leaf(tree->op)) {
    n->left = copy_tree(tree->left);
    n->right = copy_tree(tree->right);
  }
  return n;
}

// ---- constant values ----

namespace {

// 32-bit arithmetic as the target's constant expressions do it; false for a division by
// zero or the one quotient that does not fit, which are not constants.
bool binary_value(uint32_t op, int32_t a, int32_t b, int32_t *out) {
  // Multiplication, addition, subtraction and left shift run on unsigned copies so wrap-around is
  // defined. Shift counts are cut to 0..31, so a count of 33 shifts by 1.
  uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  switch (op) {
    case T_STAR: *out = static_cast<int32_t>(ua * ub); return true;
    case T_AMP: *out = a & b; return true;
    case T_MINUS: *out = static_cast<int32_t>(ua - ub); return true;
    case T_PLUS: *out = static_cast<int32_t>(ua + ub); return true;
    case T_SLASH:
    case T_PERCENT:
      // These are the same two cases const_division_fault reports: a zero divisor (1508) and
      // INT32_MIN / -1 (1393).
      if (b == 0 || (a == INT32_MIN && b == -1)) return false;
      *out = op == T_SLASH ? a / b : a % b;
      return true;
    case T_SHR: *out = a >> (ub & 31); return true;
    case T_SHL: *out = static_cast<int32_t>(ua << (ub & 31)); return true;
    case T_XOR: *out = a ^ b; return true;
    case T_OR: *out = a | b; return true;
    case T_LT: *out = a < b; return true;
    case T_GT: *out = a > b; return true;
    case T_LE: *out = a <= b; return true;
    case T_GE: *out = a >= b; return true;
    case T_EQ: *out = a == b; return true;
    case T_NE: *out = a != b; return true;
    case T_ANDAND: *out = a && b; return true;
    case T_OROR: *out = a || b; return true;
  }
  // Any operator not listed cannot be folded here.
  return false;
}

// A floating constant, signed or not.
bool floating_value(const expr_node *e, double *value) {
  // A floating literal under any number of unary plus and minus nodes is accepted, negated once
  // per minus: -(-1.5) gives 1.5. A literal without text counts as 0.0.
  if (!e) return false;
  if (e->op == T_FCONST) {
    *value = e->text ? strtod(e->text, nullptr) : 0.0;
    return true;
  }
  if (e->op == T_PLUS_U) return floating_value(e->left, value);
  if (e->op != T_NEG || !floating_value(e->left, value)) return false;
  *value = -*value;
  return true;
}

// The size a "#" node stands for, when the type is complete.
bool size_value(const expr_node *e, int32_t *value) {
  // For a string-literal operand the sizeof node's own type is used. Bit, void and function types,
  // arrays without a count, and a zero size all fail.
  const expr_node *operand = e->left;
  if (!operand) return false;
  const type_desc &t = operand->op == T_STRING ? e->type : operand->type;
  if (is_basic(t, TY_BIT) || is_basic(t, TY_VOID) || is_function(t)) return false;
  const type_desc *r = type_resolve(&t);
  if (r->kind == KIND_ARRAY && !r->count) return false;
  uint32_t size = type_sizeof(t);
  if (!size) return false;
  *value = static_cast<int32_t>(size);
  return true;
}

}  // namespace

// The address of an lvalue whose place is known: an object at an absolute address, or a
// member reached through a constant pointer ("&((struct s *)0)->m", which offsetof is).
static bool place_value(const expr_node *e, int32_t *value) {
  // "&((struct s *)0)->m" with m at offset 8: the dereference of the constant pointer gives 0, and
  // the member step adds 8, giving 8. A named object counts only when flagged absolute.
  if (!e) return false;
  switch (e->op) {
    case T_IDENT:
      if (!e->sym || !(e->sym->flags & SF_ABSOLUTE)) return false;
      *value = static_cast<int32_t>(e->sym->address);
      return true;
    case T_DOT:
      if (!e->right || !e->right->sym || !place_value(e->left, value)) return false;
      *value = static_cast<int32_t>(static_cast<uint32_t>(*value) + member_offset(e->right->sym));
      return true;
    case T_DEREF:
      return e->left && is_pointer(e->left->type) && const_value(e->left, value);
  }
  return false;
}

// Of the identifiers, only enumeration constants have a value here. Any other operator falls to
// the binary case at the end.
bool const_value(const expr_node *e, int32_t *value) {
  if (!e) return false;
  int32_t a, b;
  switch (e->op) {
    case T_ICONST:
      *value = e->value;
      return true;
    case T_IDENT:
      if (!e->sym || e->sym->sclass != C_ENUM_CONST) return false;
      *value = e->sym->value;
      return true;
    case T_CONVERT:
      // Only a cast to an integer or pointer type can be folded. A floating source is accepted
      // only when the target is an integer type.
      if (!is_integral(e->type) && !is_pointer(e->type)) return false;
      if (double d; is_integral(e->type) && floating_value(e->left, &d)) {
        // a floating constant cast to an integer type: its value truncated toward zero
        if (!(d > -2147483649.0 && d < 2147483648.0)) return false;
        *value = fit_constant(static_cast<int32_t>(d), e->type);
        return true;
      }
      // The value is then cut to the target's size: (char)300 gives 44 if char is 8 bits and
      // signed.
      if (!const_value(e->left, &a)) return false;
      *value = fit_constant(a, e->type);
      return true;
    case T_ADDR:
      return place_value(e->left, value);
    case T_NEG:
      if (!const_value(e->left, &a)) return false;
      *value = static_cast<int32_t>(0u - static_cast<uint32_t>(a));
      return true;
    case T_PLUS_U:
      return const_value(e->left, value);
    case T_TILDE:
      if (!const_value(e->left, &a)) return false;
      *value = ~a;
      return true;
    case T_NOT:
      if (!const_value(e->left, &a)) return false;
      *value = !a;
      return true;
    case T_SIZEOF:
      return size_value(e, value);
    case T_QUEST:
      // Only the chosen branch must be constant: "1 ? 5 : x" gives 5 even though x is not
      // constant. The node must hold the COLON pair that parse_cond builds.
      if (!e->right || e->right->op != T_COLON || !const_value(e->left, &a)) return false;
      return const_value(a ? e->right->left : e->right->right, value);
  }
  // Both operands must fold, including those of && and ||. So "0 && x" is not a value here, though
  // arith_constant still decides it.
  if (!op_is_binary(e->op) || !const_value(e->left, &a) || !const_value(e->right, &b)) return false;
  return binary_value(e->op, a, b, value);
}

// The whole tree is searched, left before right, and the first fault found is returned. The
// divisor alone decides 1508, so "x / 0" is reported even when x is not constant.
int const_division_fault(const expr_node *e) {
  if (!e || op_is_leaf(e->op)) return 0;
  if (e->op == T_SLASH || e->op == T_PERCENT) {
    int32_t a, b;
    if (const_value(e->right, &b) && b == 0) return 1508;
    if (const_value(e->right, &b) && b == -1 && const_value(e->left, &a) && a == INT32_MIN) return 1393;
  }
  if (int m = const_division_fault(e->left)) return m;
  return op_is_binary(e->op) ? const_division_fault(e->right) : 0;
}

namespace {

// A function has static storage whatever its storage class.
bool static_storage(const sym_entry *s) {
  return s && (s->sclass == C_EXTERN || s->sclass == C_STATIC || is_function(s->type));
}

// An arithmetic expression of constants (sizes included).
bool arith_constant(const expr_node *e) {
  int32_t v;
  if (!e) return false;
  if (const_value(e, &v)) return true;
  switch (e->op) {
    case T_FCONST: case T_SIZEOF: case T_ITTYPE: return true;
    case T_CONVERT: return is_arith(e->type) && arith_constant(e->left);
    case T_NEG: case T_PLUS_U: case T_TILDE: case T_NOT: return arith_constant(e->left);
    case T_STAR: case T_PLUS: case T_MINUS: case T_SLASH: case T_PERCENT: case T_SHL: case T_SHR: case T_AMP:
    case T_OR: case T_XOR: case T_LT: case T_GT: case T_LE: case T_GE: case T_EQ: case T_NE: case T_ANDAND:
    case T_OROR: case T_COLON:
      return arith_constant(e->left) && arith_constant(e->right);
    case T_QUEST: return arith_constant(e->left) && arith_constant(e->right);
  }
  return false;
}

// The node's own type must be integral: "1.5" is arithmetic but not an integer constant.
bool integer_constant(const expr_node *e) { return e && is_integral(e->type) && arith_constant(e); }

// Declared ahead because it and static_lvalue call each other.
bool address_constant(const expr_node *e);

// An lvalue whose address is fixed when the program is linked.
bool static_lvalue(const expr_node *e) {
  if (!e) return false;
  switch (e->op) {
    case T_IDENT: return static_storage(e->sym);
    case T_DOT: return static_lvalue(e->left);
    case T_DEREF: return address_constant(e->left);
    case T_STRING: return true;
  }
  return false;
}

// An integer converted to a pointer counts, so "(char *)0x400" is accepted. Addition takes the
// pointer on either side, while subtraction allows only pointer minus integer.
bool address_constant(const expr_node *e) {
  if (!e) return false;
  // An array at a fixed address ("m[1]", "s.a", "*m") stands for the address of its first
  // element once it decays.
  if (is_array(e->type) && static_lvalue(e)) return true;
  switch (e->op) {
    case T_STRING: return true;
    case T_IDENT: return (is_function(e->type) || is_array(e->type)) && static_storage(e->sym);
    case T_ADDR: return static_lvalue(e->left);
    case T_CONVERT: return address_constant(e->left) || integer_constant(e->left);
    case T_PLUS: return (address_constant(e->left) && integer_constant(e->right)) ||
                        (integer_constant(e->left) && address_constant(e->right));
    case T_MINUS: return address_constant(e->left) && integer_constant(e->right);
  }
  return false;
}

}  // namespace

// A faulty division takes the place of the given message, so a constant "8 / 0" reports 1508
// rather than the caller's number.
void report_not_constant(const expr_node *e, int number) {
  switch (const_division_fault(e)) {
    case 1508: message(1508); return;
    case 1393: message(1393); return;
  }
  if (number) message(number);
}

bool is_constant_tree(const expr_node *e) {
  return arith_constant(e) || address_constant(e);
}

// ---- the parser ----

namespace {

// This bounds the recursion through parse_unary and parse_assign_expr. Operator chains are bounded
// by MAX_TREE_HEIGHT instead.
enum { MAX_DEPTH = 1000 };

// This is saved and restored by each parse_expr_in-style entry, so nested parses see their own
// context and the outer one returns after.
expr_context context = EC_PLAIN;
int depth = 0;
bool depth_reported = false;
bool address_wanted = false;  // the operand of "&" is being parsed
sym_entry *first_identifier = nullptr;  // an identifier already read for the next primary
// Literal numbers start at 1, because the counter is raised before each use; entry 0 of
// literal_lengths is never set by string_leaf.
uint16_t literal_counter = 0;
// The bytes of each literal (by its number) before the zero the record adds: zeros
// written in a literal count in its size.
std::vector<uint16_t> literal_lengths;

// Reports a nesting that the parser will not follow and skips to the end of the statement.
bool too_deep() {
  // Message 295 is given once per outermost expression, since depth_guard clears the flag when
  // depth returns to 0. Tokens are then skipped by resync from the next one.
  if (depth < MAX_DEPTH) return false;
  if (!depth_reported) message(295);
  depth_reported = true;
  resync(lex_token());
  return true;
}

// The same for a tree grown too tall by a chain of operators: the tree is dropped.
expr_node *height_checked(expr_node *e) {
  // This catches tall trees that left-associative loops build without recursing, which depth alone
  // would miss.
  if (!e || e->height <= MAX_TREE_HEIGHT) return e;
  if (!depth_reported) message(295);
  depth_reported = true;
  free_tree(e);
  resync(lex_token());
  return nullptr;
}

// Because the counter is restored by the destructor, every return path leaves depth as it found
// it.
struct depth_guard {
  depth_guard() { depth++; }
  ~depth_guard() {
    if (--depth == 0) depth_reported = false;
  }
};

expr_node *parse_unary();
expr_node *parse_cond();

// The tree is returned whether or not the closer was found. A wrong token is pushed back so the
// caller still sees it.
expr_node *expect_close(expr_node *e, int close, int number) {
  int t = lex_token();
  if (t != close) {
    // After a nesting too deep the parentheses left open are not reported one by one.
    if (!depth_reported) message(number);
    push_token(t);
  }
  return e;
}

// Names of types, tags, members and labels are rejected with 193. An undeclared name followed by
// "(" becomes an implicit function. Otherwise it gets message 192 and is declared a defined static
// int, so later uses no longer take this branch.
expr_node *identifier_leaf(sym_entry *s) {
  if (!s) return nullptr;
  if (s->sclass == C_TYPEDEF || s->sclass == C_STRUCT || s->sclass == C_UNION || s->sclass == C_ENUM ||
      s->sclass == C_MEMBER || s->sclass == C_LABEL) {
    message(193, s->name);
    return nullptr;
  }
  if (s->sclass == C_NONE) {
    int next = lex_token();
    push_token(next);
    if (next == T_LPAREN) {
      implicit_function(s);
    } else {
      message(192, s->name);
      type_desc t = basic_type(TY_INT);
      s = sym_declare(s, C_STATIC, &t, nullptr);
      s->flags |= SF_DEFINED;
    }
  }
  // An external's record is written on its first reference, unless it is already flagged written.
  if (s->sclass == C_EXTERN && !(s->flags & SF_WRITTEN)) emit_var(s);
  s->flags |= SF_REFERENCED;
  return make_ident(s);
}

// The characters of a wide literal, each from its low byte, up to the first zero one.
std::string wide_text(const std::string &bytes) {
  std::string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    if (!bytes[i] && !bytes[i + 1]) break;
    text += bytes[i] ? bytes[i] : '?';
  }
  return text;
}

expr_node *string_leaf() {
  expr_node *e = make_leaf(T_STRING);
  // The number is raised before use, and it is the key for literal_lengths, mark_string_used and
  // the saved record.
  e->value = ++literal_counter;
  e->type = basic_type(tok.wide ? TY_INT : settings.unsigned_char ? TY_UCHAR : TY_CHAR);
  e->type.quals = string_qualifiers;
  type_add_pointer(&e->type);
  std::string bytes = tok.bytes;
  // The record adds one zero byte: a wide literal's zero character needs the other.
  if (tok.wide) bytes += '\0';
  // strdup stops at the first zero, so text holds the bytes only up to an embedded zero; the full
  // bytes go to the saved record.
  e->text = strdup(tok.wide ? wide_text(tok.bytes).c_str() : bytes.c_str());
  uint16_t length = static_cast<uint16_t>(bytes.size());
  // The vector grows so that the new number indexes it. Unused slots are zero.
  if (literal_lengths.size() <= literal_counter) literal_lengths.resize(literal_counter + 1u, 0);
  literal_lengths[literal_counter] = length;
  save_string_literal(literal_counter, length, reinterpret_cast<const uint8_t *>(bytes.data()), string_qualifiers);
  return e;
}

// __builtin_unique_id("prefix", n): a global label, and the constant n.
expr_node *unique_id() {
  int t = lex_token();
  if (t != T_LPAREN) return message(317), push_token(t), nullptr;
  if ((t = lex_token()) != T_STRING) return message(318), push_token(t), nullptr;
  std::string prefix = tok.bytes;
  if ((t = lex_token()) != T_COMMA) return message(372), push_token(t), nullptr;
  if ((t = lex_token()) != T_ICONST) return message(265), push_token(t), nullptr;
  int32_t n = tok.ival;
  if ((t = lex_token()) != T_RPAREN) message(194), push_token(t);
  emit_global_label(prefix.c_str(), n);
  return make_int_leaf(n, TY_INT);
}

expr_node *sizeof_string(expr_node *e) {
  uint32_t number = static_cast<uint32_t>(e->value);
  // The saved length plus the zero the record adds: "ab" gives 3. An unknown number gives 1.
  int32_t length = number < literal_lengths.size() ? literal_lengths[number] : 0;
  free_tree(e);
  expr_node *n = make_int_leaf(length + 1, TY_INT);
  n->type = size_type();
  return n;
}

// The size of an operand: a type leaf, a string literal or an expression.
expr_node *make_sizeof(uint32_t op, expr_node *operand) {
  if (!operand) return nullptr;
  if (op == T_SIZEOF && operand->op == T_STRING) return sizeof_string(operand);
  // A comparison is a bit to the code generator, but C's result is int, so its size is that of
  // int.
  if (op == T_SIZEOF && is_truth_value(operand)) {
    free_tree(operand);
    expr_node *n = make_int_leaf(static_cast<int32_t>(type_code_size(TY_INT)), TY_INT);
    n->type = size_type();
    return n;
  }
  // An array operand that is neither a name nor a type gets a product tree, dimension times
  // element size, instead of a folded value. A missing dimension gives 0. Names, type leaves and
  // __builtin_ittype go to make_tree.
  if (op == T_SIZEOF && operand->op != T_IDENT && operand->op != T_TYPE && is_array(operand->type)) {
    // The dimension times the size of an element.
    const type_desc *r = type_resolve(&operand->type);
    expr_node *dim = r->dim ? make_conversion(copy_tree(r->dim), size_type()) : make_int_leaf(0, size_type().code);
    type_desc element = type_deref(*r);
    free_tree(operand);
    expr_node *elem = make_node(T_SIZEOF, make_type_node(element), nullptr);
    elem->type = size_type();
    expr_node *n = make_node(T_STAR, dim, elem);
    n->type = size_type();
    return n;
  }
  return make_tree(op, operand, nullptr);
}

// sizeof and __builtin_ittype: a parenthesised type name or a unary expression.
expr_node *parse_size(uint32_t op) {
  // One token after "(" is peeked to tell a type name from an expression. A parenthesised
  // expression still takes postfix operators, so "sizeof (a)[1]" sizes a[1].
  int t = lex_token();
  if (t == T_LPAREN) {
    int next = lex_token();
    push_token(next);
    if (starts_declaration(next)) {
      type_desc type = parse_type_name();
      expect_close(nullptr, T_RPAREN, 194);
      return make_sizeof(op, make_type_node(type));
    }
    expr_node *e = parse_expr();
    expect_close(e, T_RPAREN, 194);
    return make_sizeof(op, parse_postfix(e));
  }
  push_token(t);
  return make_sizeof(op, parse_unary());
}

expr_node *make_cast(const type_desc &type, expr_node *operand) {
  if (!operand) return nullptr;
  // Decay comes first, so arrays and functions are checked as pointers. A non-scalar operand is
  // dropped with 191, while a non-scalar target is only reported (181) and the conversion is still
  // built.
  operand = decay(operand);
  if (!is_scalar(operand->type) && !is_basic(operand->type, TY_VOID)) {
    message(191);
    free_tree(operand);
    return nullptr;
  }
  if (!is_scalar(type) && !is_basic(type, TY_VOID)) message(181);
  // A boolean target goes through assignment conversion without its checks rather than a plain
  // conversion.
  if (is_boolean(type)) return assign_conversion(operand, type, false);
  return make_conversion(operand, type);
}

// "(" read: a cast, or a parenthesised expression.
expr_node *parse_paren() {
  // The peeked token is pushed back so parse_type_name or parse_expr reads it again.
  int t = lex_token();
  push_token(t);
  if (starts_declaration(t)) {
    type_desc type = parse_type_name();
    expect_close(nullptr, T_RPAREN, 194);
    return make_cast(type, parse_unary());
  }
  expr_node *e = parse_expr();
  return expect_close(e, T_RPAREN, 194);
}

expr_node *parse_primary() {
  // An identifier already read by the caller is used once and then cleared.
  if (sym_entry *s = first_identifier) {
    first_identifier = nullptr;
    return identifier_leaf(s);
  }
  int t = lex_token();
  switch (t) {
    case T_IDENT: return identifier_leaf(tok.sym);
    case T_ICONST: return make_int_leaf(tok.ival, tok.code);
    case T_FCONST: {
      expr_node *e = make_leaf(T_FCONST);
      e->text = strdup(tok.text.c_str());
      e->type = basic_type(tok.code);
      return e;
    }
    case T_STRING: return string_leaf();
    case T_LPAREN: return parse_paren();
    case T_UNIQUE_ID: return unique_id();
  }
  // A token that cannot begin an operand is reported and pushed back, and null is returned.
  message(195);
  push_token(t);
  return nullptr;
}

expr_node *parse_index(expr_node *array) {
  expr_node *index = parse_expr();
  int t = lex_token();
  if (t != T_RBRACKET) {
    message(310);
    push_token(t);
  }
  // address_wanted tells make_index whether this index is the operand of "&".
  return make_index(array, index, address_wanted);
}

// member_mode is set only while the name after "." or "->" is read. "->" first wraps the left side
// in a dereference, so p->m becomes (*p).m. A missing name frees the left tree.
expr_node *parse_member(expr_node *left, bool through_pointer) {
  member_mode = true;
  int t = lex_token();
  member_mode = false;
  if (through_pointer) left = make_tree(T_DEREF, left, nullptr);
  if (t != T_IDENT) {
    message(197);
    push_token(t);
    free_tree(left);
    return nullptr;
  }
  return make_member(left, ident);
}

expr_node *parse_unary_operand(uint32_t op) {
  bool was_wanted = address_wanted;
  // Only the direct operand of "&" sees this as true; the outer value comes back afterwards, so
  // "&*p" parses p with it false.
  address_wanted = op == T_ADDR;
  expr_node *e = parse_unary();
  address_wanted = was_wanted;
  return e;
}

expr_node *parse_unary() {
  depth_guard guard;
  if (too_deep()) return nullptr;
  int t = lex_token();
  switch (t) {
    case T_STAR: return make_tree(T_DEREF, parse_unary_operand(T_DEREF), nullptr);
    case T_AMP: return make_tree(T_ADDR, parse_unary_operand(T_ADDR), nullptr);
    case T_MINUS: return make_tree(T_NEG, parse_unary_operand(T_NEG), nullptr);
    case T_PLUS: return make_tree(T_PLUS_U, parse_unary_operand(T_PLUS_U), nullptr);
    case T_NOT: return make_tree(T_NOT, parse_unary_operand(T_NOT), nullptr);
    case T_TILDE: return make_tree(T_TILDE, parse_unary_operand(T_TILDE), nullptr);
    // Prefix increment and decrement become compound assignments by 1 ("++x" is "x += 1"), while
    // postfix ones keep T_INC and T_DEC.
    case T_INC: return make_tree(T_ADD_ASSIGN, parse_unary_operand(T_INC), make_int_leaf(1, TY_INT));
    case T_DEC: return make_tree(T_SUB_ASSIGN, parse_unary_operand(T_DEC), make_int_leaf(1, TY_INT));
    case K_SIZEOF: return parse_size(T_SIZEOF);
    case T_ITTYPE: return parse_size(T_ITTYPE);
  }
  push_token(t);
  return parse_postfix(parse_primary());
}

expr_node *parse_unary_or_first() {
  if (first_identifier) return parse_postfix(parse_primary());
  return parse_unary();
}

// This climbs precedences. Binary operators are the token range T_STAR..T_OROR, and the right side
// is parsed one level higher, so equal precedence groups to the left: "a-b-c" is (a-b)-c.
expr_node *parse_binary(int min_precedence) {
  expr_node *left = parse_unary_or_first();
  for (;;) {
    int t = lex_token();
    bool binary_op = t >= T_STAR && t <= T_OROR;
    int precedence = binary_op ? op_info(static_cast<uint32_t>(t)).precedence : 0;
    if (!binary_op || precedence < min_precedence) {
      push_token(t);
      return left;
    }
    expr_node *right = parse_binary(precedence + 1);
    left = make_tree(static_cast<uint32_t>(t), left, right);
    // The loop extends the left tree without recursing, so its height is checked after every
    // reduction.
    if (!(left = height_checked(left))) return nullptr;
  }
}

// The condition starts at the || level, and the middle part is a full expression with commas. The
// last part recurses, so "a?b:c?d:e" groups to the right. The result is QUEST(cond, COLON(then,
// else)), the shape const_value reads.
expr_node *parse_cond() {
  expr_node *cond = parse_binary(op_info(T_OROR).precedence);
  int t = lex_token();
  if (t != T_QUEST) {
    push_token(t);
    return cond;
  }
  expr_node *then = parse_expr();
  t = lex_token();
  if (t != T_COLON) {
    message(312, ":");
    push_token(t);
    free_tree(cond);
    free_tree(then);
    return nullptr;
  }
  expr_node *otherwise = parse_cond();
  return make_tree(T_QUEST, cond, make_tree(T_COLON, then, otherwise));
}

bool is_assignment_token(int t) {
  // This relies on T_MUL_ASSIGN through T_OR_ASSIGN being contiguous.
  return t == T_ASSIGN || t == T_ADD_ASSIGN || t == T_SUB_ASSIGN || (t >= T_MUL_ASSIGN && t <= T_OR_ASSIGN);
}

}  // namespace

// Postfix operators after an operand: indexing, calls, members, ++ and --.
expr_node *parse_postfix(expr_node *e) {
  for (;;) {
    // A tree grown too tall by postfix operators is freed, and null is returned after message 295.
    if (e && e->height > MAX_TREE_HEIGHT) return height_checked(e);
    int t = lex_token();
    switch (t) {
      case T_LBRACKET: e = parse_index(e); continue;
      case T_LPAREN: e = parse_call(e); continue;
      case T_DOT: e = parse_member(e, false); continue;
      case T_ARROW: e = parse_member(e, true); continue;
      case T_INC: e = make_tree(T_INC, e, make_int_leaf(1, TY_INT)); continue;
      case T_DEC: e = make_tree(T_DEC, e, make_int_leaf(1, TY_INT)); continue;
    }
    push_token(t);
    return e;
  }
}

void expr_init() {
  // This resets literal numbering, so literal numbers and their saved lengths start again from 1.
  literal_counter = 0;
  literal_lengths.clear();
  first_identifier = nullptr;
  context = EC_PLAIN;
  depth = 0;
  depth_reported = false;
  address_wanted = false;
}

expr_context expr_current_context() { return context; }

expr_node *parse_assign_expr() {
  depth_guard guard;
  if (too_deep()) return nullptr;
  expr_node *left = parse_cond();
  int t = lex_token();
  if (!is_assignment_token(t)) {
    push_token(t);
    return left;
  }
  // Recursion on the right makes assignment group to the right: "a = b = c" is a = (b = c). The
  // left side's checks are left to make_tree.
  expr_node *right = parse_assign_expr();
  return make_tree(static_cast<uint32_t>(t), left, right);
}

expr_node *parse_expr() {
  expr_node *e = parse_assign_expr();
  for (;;) {
    int t = lex_token();
    if (t != T_COMMA) {
      push_token(t);
      return e;
    }
    // The comma chain leans left and does not recurse, so it is height-checked like binary chains.
    e = make_tree(T_SEQ, e, parse_assign_expr());
    if (!(e = height_checked(e))) return nullptr;
  }
}

expr_node *parse_expr_after(sym_entry *identifier) {
  // The identifier is consumed by the first parse_primary reached through parse_unary_or_first.
  first_identifier = identifier;
  return parse_expr();
}

expr_node *parse_expr_in(expr_context c) {
  expr_context saved = context;
  context = c;
  expr_node *e = parse_expr();
  context = saved;
  return e;
}

expr_node *parse_expr_above(int precedence) {
  expr_context saved = context;
  context = EC_CONST;
  // This is parsed in the constant context, and only operators of higher precedence are taken.
  expr_node *e = parse_binary(precedence + 1);
  context = saved;
  return e;
}

expr_node *parse_const_cond() {
  expr_context saved = context;
  context = EC_CONST;
  expr_node *e = parse_cond();
  context = saved;
  return e;
}

namespace {

// The checks of a constant expression just read.
expr_node *checked_constant(expr_node *e, expr_context c, const type_desc *target) {
  // A tree that is not constant is reported but still returned. In the initialiser context with a
  // target, a constant is decayed, and a non-scalar value is dropped with 189.
  if (!e) return nullptr;
  if (!is_constant_tree(e)) {
    report_not_constant(e, 188);
  } else if (c == EC_INIT && target) {
    e = decay(e);
    if (!is_scalar(e->type) && !is_arith(e->type)) {
      message(189);
      free_tree(e);
      return nullptr;
    }
  }
  return e;
}

}  // namespace

expr_node *parse_const_expr(expr_context c, const type_desc *target) {
  expr_context saved = context;
  context = c;
  expr_node *e = parse_assign_expr();
  context = saved;
  return checked_constant(e, c, target);
}

expr_node *parse_init_value(const type_desc &target, bool *computed) {
  expr_context saved = context;
  context = EC_INIT;
  expr_node *e = parse_assign_expr();
  context = saved;
  // When computed is given, a value that is not constant skips every check and message.
  if (computed && e && !is_constant_tree(e)) {
    *computed = true;
    return e;
  }
  return checked_constant(e, EC_INIT, &target);
}

bool parse_int_constant(int32_t *value, int number) {
  expr_context saved = context;
  context = EC_CONST;
  expr_node *e = parse_cond();
  context = saved;
  // Integral type and a value const_value can fold are both required, so a floating or
  // sizeof-of-array product tree fails with the message. The tree is freed on every path: "3 + 4"
  // gives true and 7.
  bool ok = e && is_integral(e->type) && const_value(e, value);
  if (!ok && e) report_not_constant(e, number);
  free_tree(e);
  return ok;
}
