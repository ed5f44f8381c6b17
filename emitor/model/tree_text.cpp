/*
 * Renders a node tree as space-separated prefix text. append writes each node and then its
 * operands, and type_name_of spells a type as prefix marks over its base name, dropping qualifier
 * wrappers.
 */
#include "tree_text.h"

std::string type_name_of(const cg_type *t) {
  if (!t) return "?";
  switch (t->kind) {
    case TK_POINTER: return "*" + type_name_of(t->target);
    case TK_QUALIFIED: return type_name_of(t->target);
    case TK_FUNCTION: return "(" + type_name_of(t->target);
    case TK_ARRAY: return "[" + type_name_of(t->target);
    case TK_STRUCT: return "S";
    default: return t->name;
  }
}

static void append(std::string &out, const cg_node *n) {
  // A space goes before every item but the first, so the text of a lone CONST 1 is just "1".
  if (!out.empty()) out += ' ';
  if (!n) {
    out += "<none>";
    return;
  }
  switch (n->op) {
    case OP_ID: out += n->sym ? n->sym->key_name.view() : "<id>"; return;
    case OP_CONST: out += std::to_string(n->value); return;
    case OP_FCONST: out += "." + std::to_string(n->fvalue); return;
    case OP_TYPE: out += "`" + type_name_of(n->type); return;
    case OP_REG: out += "REG" + std::to_string(n->value); return;
    default: break;
  }
  // Other operators give their spelling, then the args in braces, then left, and right only for
  // binary ones.
  out += lextab[n->op];
  if (!n->args.empty()) {
    out += " {";
    for (const cg_node *a : n->args) append(out, a);
    out += " }";
  }
  uint32_t k = arity(n->op);
  if (k) append(out, n->left);
  if (k == D_BINARY) append(out, n->right);
}

std::string tree_text(const cg_node *n) {
  std::string out;
  append(out, n);
  return out;
}
