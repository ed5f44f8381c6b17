// Expressions in C notation, for the dimensions that prototypes spell out.
#include <cinttypes>

#include "expr.h"
#include "funchead.h"
#include "optab.h"
#include "sym.h"
#include "tokens.h"

namespace {

// The C spelling of the operators whose intermediate-code spelling differs.
const char *c_spelling(uint32_t op) {
  // Unary operators and the comma are spelled here, and every other operator comes from the
  // operator table.
  switch (op) {
    case T_DEREF: return "*";
    case T_ADDR: return "&";
    case T_NEG: return "-";
    case T_PLUS_U: return "+";
    case T_SEQ: return ",";
  }
  return op_info(op).spelling;
}

// Keep the depth cap: past 200 levels the subtree is dropped from the output without any message.
void write(const expr_node *e, FILE *out, bool nested, int depth) {
  if (!e || depth > 200) return;
  switch (e->op) {
    case T_ICONST: fprintf(out, "%" PRId32, e->value); return;
    case T_NUMBER: fprintf(out, "%" PRId32, e->value); return;
    case T_FCONST: fputs(e->text ? e->text : "0", out); return;
    // A string literal is written as an empty literal, whatever its bytes.
    case T_STRING: fputs("\"\"", out); return;
    case T_IDENT: fputs(e->sym && e->sym->name ? e->sym->name : "", out); return;
    case T_TYPE: write_param_type(e->type, out); return;
    // Conversions are not shown; only their operand is written.
    case T_CONVERT: write(e->left, out, nested, depth + 1); return;
    case T_SIZEOF:
      fputs("sizeof(", out);
      write(e->left, out, false, depth + 1);
      fputc(')', out);
      return;
    case T_QUEST:
      if (nested) fputc('(', out);
      write(e->left, out, true, depth + 1);
      fputs(" ? ", out);
      // The right child holds both branches as its left and right; without it only "cond ? "
      // appears.
      if (e->right) {
        write(e->right->left, out, true, depth + 1);
        fputs(" : ", out);
        write(e->right->right, out, true, depth + 1);
      }
      if (nested) fputc(')', out);
      return;
  }
  if (op_is_leaf(e->op)) return;
  // A unary operator is written as a prefix; its operand is nested, so a binary operand gets
  // parentheses, as in -(a+b).
  if (!op_is_binary(e->op)) {
    fputs(c_spelling(e->op), out);
    write(e->left, out, true, depth + 1);
    return;
  }
  if (nested) fputc('(', out);
  write(e->left, out, true, depth + 1);
  fputs(c_spelling(e->op), out);
  write(e->right, out, true, depth + 1);
  if (nested) fputc(')', out);
}

}  // namespace

// Starting with nested false leaves the outermost operator unparenthesised: (a+b)*c prints as
// "(a+b)*c", not "((a+b)*c)".
void expr_to_text(const expr_node *tree, FILE *out) { write(tree, out, false, 0); }
