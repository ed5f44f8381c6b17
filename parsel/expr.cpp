#include "expr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "lex.h"
#include "optab.h"
#include "sym.h"
#include "tokens.h"

namespace {

expr_node *free_nodes = nullptr;

expr_node *new_node() {
  expr_node *n = free_nodes;
  if (n)
    free_nodes = n->right;
  else
    n = new expr_node;
  *n = expr_node{};
  n->type.code = TY_VOID;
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

expr_node *make_node(uint32_t op, expr_node *left, expr_node *right) {
  expr_node *n = make_leaf(op);
  n->left = left;
  n->right = right;
  return n;
}

void free_tree(expr_node *tree) {
  while (tree) {
    expr_node *left = op_is_leaf(tree->op) ? nullptr : tree->left;
    if (!op_is_leaf(tree->op)) free_tree(tree->right);
    free(tree->text);
    tree->text = nullptr;
    tree->right = free_nodes;
    free_nodes = tree;
    tree = left;
  }
}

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

bool binary_value(uint32_t op, int32_t a, int32_t b, int32_t *out) {
  uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  switch (op) {
    case T_STAR: *out = static_cast<int32_t>(ua * ub); return true;
    case T_AMP: *out = a & b; return true;
    case T_MINUS: *out = static_cast<int32_t>(ua - ub); return true;
    case T_PLUS: *out = static_cast<int32_t>(ua + ub); return true;
    case T_SLASH:
      // Division by zero, and the one quotient that does not fit, are not constants.
      if (b == 0 || (a == INT32_MIN && b == -1)) return false;
      *out = a / b;
      return true;
    case T_SHR: *out = a >> (ub & 31); return true;
    case T_SHL: *out = static_cast<int32_t>(ua << (ub & 31)); return true;
    case T_XOR: *out = a ^ b; return true;
    case T_OR: *out = a | b; return true;
  }
  return false;
}

}  // namespace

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
      return const_value(e->left, value);
    case T_ADDR:
      if (!e->left || e->left->op != T_IDENT || !e->left->sym || !(e->left->sym->flags & SF_ABSOLUTE)) return false;
      *value = static_cast<int32_t>(e->left->sym->address);
      return true;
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
    case T_SIZEOF: {
      const expr_node *t = e->left;
      if (!t || t->op != T_TYPE || t->type.ptr_levels || t->type.kind != KIND_PLAIN || t->type.code > TY_UINDEX)
        return false;
      *value = static_cast<int32_t>(type_code_size(t->type.code));
      return true;
    }
  }
  if (!op_is_binary(e->op) || !const_value(e->left, &a) || !const_value(e->right, &b)) return false;
  return binary_value(e->op, a, b, value);
}

bool parse_const_value(int32_t *value) {
  int t = lex_token();
  bool negative = false;
  if (t == T_MINUS || t == T_PLUS) {
    negative = t == T_MINUS;
    t = lex_token();
  }
  if (t != T_ICONST) {
    push_token(t);
    return false;
  }
  *value = negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(tok.ival)) : tok.ival;
  return true;
}
