#include "toplevel.h"

#include "alert.h"
#include "echo.h"
#include "emit.h"
#include "lex.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

sym_entry *current_function = nullptr;

void parse_program() {
  for (;;) {
    int t = lex_token();
    if (t == T_EOF) break;
    if (t == K_ASM) {
      parse_asm_statement();
      continue;
    }
    push_token(t);
    parse_external_decl();
    flush_source_comments();
  }
  if (settings.printf_features) write_printf_features(body_file);
  warn_unused();
}

// One external declaration or function definition. Declarations are not parsed yet: the
// tokens are read (so identifiers reach the cross-reference file) up to the ";" that ends
// the declaration or the "}" that closes a function body.
void parse_external_decl() {
  int depth = 0;
  for (;;) {
    int t = lex_token();
    switch (t) {
      case T_EOF:
        push_token(t);
        return;
      case T_LBRACE:
        depth++;
        break;
      case T_RBRACE:
        if (depth > 0 && --depth == 0) return;
        break;
      case T_SEMI:
        if (depth == 0) return;
        break;
    }
  }
}

// asm("<text>"); the text's lines become assembler pass-through records. After a fault
// the tokens are left to the caller, which skips to the end of the declaration.
void parse_asm_statement() {
  int t = lex_token();
  if (t != T_LPAREN) {
    message(317);
    push_token(t);
    return;
  }
  t = lex_token();
  if (t != T_STRING) {
    message(318);
    push_token(t);
    return;
  }
  std::string text = tok.bytes;
  t = lex_token();
  if (t != T_RPAREN) {
    message(194);
    push_token(t);
  }
  emit_asm_lines(text.c_str());
  t = lex_token();
  if (t != T_SEMI) {
    message(314);
    push_token(t);
  }
}
