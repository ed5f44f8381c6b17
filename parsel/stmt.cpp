#include "stmt.h"

#include "alert.h"
#include "decl.h"
#include "echo.h"
#include "emit.h"
#include "expr.h"
#include "lex.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"
#include "toplevel.h"

namespace {

int end_label = 0;

bool statement_done(int t) {
  if (t == T_SEMI) return true;
  message(314);
  push_token(t);
  resync(t);
  t = lex_token();
  if (t != T_SEMI) push_token(t);
  return false;
}

// Reads the rest of the current block and every block around it up to the function's
// closing brace, which is left unread.
void drop_rest_of_body(int blocks_open) {
  int nesting = blocks_open;
  for (;;) {
    int t = lex_token();
    if (t == T_EOF) {
      push_token(t);
      return;
    }
    // The names in what is dropped still count as used.
    if (t == T_IDENT && tok.sym && tok.sym->sclass != C_NONE) tok.sym->flags |= SF_REFERENCED;
    if (t == T_LBRACE) nesting++;
    if (t == T_RBRACE && --nesting == 0) {
      push_token(t);
      return;
    }
  }
}

void return_statement() {
  int t = lex_token();
  if (t != T_SEMI) {
    push_token(t);
    type_desc result = type_deref(*type_resolve(&current_function->type));
    expr_node *value = make_return(parse_expr(), result);
    if (value) emit_expr_stmt(value);
    free_tree(value);
    t = lex_token();
  }
  expr_node *jump = make_node(T_END_JUMP, make_number(end_label), nullptr);
  emit_expr_stmt(jump);
  free_tree(jump);
  statement_done(t);
}

// The control statements that a later version handles.
bool is_control_word(int t) {
  switch (t) {
    case K_IF: case K_ELSE: case K_WHILE: case K_DO: case K_FOR: case K_SWITCH: case K_CASE: case K_DEFAULT:
    case K_BREAK: case K_CONTINUE: case K_GOTO:
      return true;
  }
  return false;
}


// A block's declarations and statements after its "{"; false when the rest of the body
// was dropped.
bool block_items(int blocks_open);

// One statement; false when the rest of the body was dropped.
bool statement(int blocks_open) {
  flush_source_comments();
  int t = lex_token();
  switch (t) {
    case T_SEMI:
      return true;
    case T_LBRACE: {
      begin_block();
      bool whole = block_items(blocks_open + 1);
      if (whole) lex_token();
      end_block();
      return whole;
    }
    case K_RETURN:
      return_statement();
      return true;
    case K_ASM:
      parse_asm_statement();
      return true;
  }
  if (is_control_word(t)) {
    drop_rest_of_body(blocks_open);
    return false;
  }
  expr_node *e;
  if (t == T_IDENT) {
    sym_entry *name = tok.sym;
    int next = lex_token();
    if (next == T_COLON) {  // a label
      drop_rest_of_body(blocks_open);
      return false;
    }
    push_token(next);
    e = parse_expr_after(name);
  } else {
    push_token(t);
    e = parse_expr();
  }
  if (e) emit_expr_stmt(e);
  free_tree(e);
  statement_done(lex_token());
  return true;
}

bool block_items(int blocks_open) {
  for (;;) {
    int t = lex_token();
    if (t == T_RBRACE) {
      push_token(t);
      return true;
    }
    if (t == T_EOF) {
      message(300);
      push_token(t);
      return true;
    }
    push_token(t);
    if (starts_declaration(t)) {
      parse_decl_list(C_AUTO);
      continue;
    }
    if (!statement(blocks_open)) return false;
  }
}

}  // namespace

void begin_function_parameters(sym_entry *function, sym_entry *params) {
  const param_list *list = type_params(&function->type);
  uint16_t position = 0;
  for (sym_entry *p = params; p; p = p->next) {
    position++;
    p->flags &= ~(0x8u | 0x20u);
    if (list) {
      bool before_ellipsis = position < list->count && list->entry[position].code == TY_ELLIPSIS;
      p->param_ordinal = before_ellipsis ? 0 : position;
      p->flags |= SF_VARIADIC;
    } else if (is_main(function)) {
      p->param_ordinal = 0;
      p->flags &= ~SF_VARIADIC;
    }
    if (p->type.kind == KIND_ARRAY) {
      if (p->type.count > 1) message(368, p->name);
      free_tree(p->type.dim);
      p->type.dim = nullptr, p->type.count = 0, p->type.kind = KIND_PLAIN;
      type_add_pointer(&p->type);
    }
    p->sclass = C_PARAM;
    sym_define(p);
    emit_var(p);
  }
  if (!list || (is_void_list(list) && !params)) return;
  uint16_t i = 0;
  sym_entry *p = params;
  for (; p && i < list->count; p = p->next, i++) {
    if (list->entry[i].code == TY_ELLIPSIS) return;
    if (!type_same(p->type, list->entry[i], false)) {
      message(252, static_cast<int>(i));
      if (settings.warning_level < 0) type_pair_text(p->type, list->entry[i], nullptr);
      return;
    }
  }
  if (p || (i < list->count && list->entry[i].code != TY_ELLIPSIS)) message(253);
}

void parse_function_body(sym_entry *function, sym_entry *params) {
  if (settings.main_exit && is_main(function)) emit_pragma(decl_stream, "mainexit");
  begin_block();
  emit_function_label(function);
  if (settings.shroud) emit_asm_lines("opt nolist");
  parse_local_decls(CTX_OLD_PARAMS);
  begin_function_parameters(function, params);
  int t = lex_token();
  if (t != T_LBRACE) {
    message(315);
    push_token(t);
  }
  emit_function_start();
  end_label = new_label();
  if (t == T_LBRACE) block_items(1);
  t = lex_token();
  if (t != T_RBRACE) push_token(t);
  if (settings.shroud) emit_asm_lines("opt list");
  emit_end_label(end_label);
  end_block();
}
