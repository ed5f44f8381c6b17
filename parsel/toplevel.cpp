#include "toplevel.h"

#include "alert.h"
#include "decl.h"
#include "echo.h"
#include "emit.h"
#include "expr.h"
#include "init.h"
#include "lex.h"
#include "optab.h"
#include "pragma.h"
#include "qual.h"
#include "settings.h"
#include "stmt.h"
#include "sym.h"
#include "tokens.h"

sym_entry *current_function = nullptr;

namespace {

// Skips a declaration that went wrong: up to its ";" or the brace that ends a block.
void skip_declaration() {
  int nesting = 0;
  for (;;) {
    int t = lex_token();
    if (t == T_EOF) {
      push_token(t);
      return;
    }
    if (t == T_LBRACE) nesting++;
    if (t == T_RBRACE && (nesting == 0 || --nesting == 0)) return;
    if (t == T_SEMI && nesting == 0) return;
  }
}

void place_at(sym_entry *s, uint32_t address) {
  if ((s->flags & SF_ABSOLUTE) && s->address != address) note_previous(s);
  s->flags |= SF_ABSOLUTE;
  s->address = address;
  s->placed_at = nullptr;
}

// The qualifier words after a function declarator: interrupt <n>, using <n>, reentrant,
// and the memory models that are taken as they are.
void function_attributes(sym_entry *s) {
  for (;;) {
    int t = lex_token();
    if (t == T_USERQUAL) {
      s->type.quals |= tok.bits;
      qualify_function_type(&s->type);
      continue;
    }
    if (t != T_QUALIFIER) {
      push_token(t);
      return;
    }
    uint32_t bit = tok.bits;
    if (bit && (bit == special.compact || bit == special.large || bit == special.small)) continue;
    if (bit && bit == special.reentrant) {
      s->type.quals |= bit;
      qualify_function_type(&s->type);
      continue;
    }
    if (bit && (bit == special.interrupt || bit == special.using_)) {
      int32_t n = 0;
      bool constant = parse_int_constant(&n, 236);
      if (bit == special.interrupt) {
        s->type.quals |= bit;
        qualify_function_type(&s->type);
        if (constant) place_at(s, 8u * static_cast<uint32_t>(n) + 3u);  // wraps in 32 bits
      } else if (constant) {
        static const uint32_t special_qualifiers::*const banks[] = {&special_qualifiers::bank1,
                                                                     &special_qualifiers::bank2,
                                                                     &special_qualifiers::bank3};
        if (n >= 1 && n <= 3) {
          s->type.quals |= special.*banks[n - 1];
          qualify_function_type(&s->type);
        } else if (n != 0) {
          message(1279, static_cast<int>(n));
        }
      }
      continue;
    }
    push_token(t);
    return;
  }
}

// "^ <n>" after an address: the bit address of bit n of that byte.
void bit_of_address(sym_entry *s, uint32_t address) {
  int32_t n = 0;
  if (!parse_int_constant(&n, 236)) return;
  if (n < 0 || n >= 8) {
    message(842);
    return;
  }
  uint32_t bit = static_cast<uint32_t>(n);
  if (address >= 32 && address <= 47) {
    place_at(s, (address - 32) * 8 + bit);
  } else if (address >= 128 && address <= 248) {
    if (address % 8) message(1280, "bit");
    place_at(s, address + bit);
  } else {
    message(1280, "bit");
    place_at(s, address);
  }
}

// The range an address of a special-function register must lie in.
void check_sfr_address(const sym_entry *s, int32_t address) {
  if (!special.sfr || !(s->type.quals & special.sfr)) return;
  const type_desc &t = s->type;
  if (is_basic(t, TY_BIT)) {
    if (address < 0 || address >= 256) message(1280, "bit");
  } else if (is_basic(t, TY_UCHAR)) {
    if (address < 128 || address > 255) message(1280, "sfr");
  } else if (is_basic(t, TY_UINT)) {
    if (address < 128 || address > 254) message(1280, "sfr16");
  }
}

// "@ <address>" or, for an object of a special-function-register type, "= <address>".
void absolute_address(sym_entry *s) {
  int t = lex_token();
  if (t == T_IDENT && is_basic(s->type, TY_BIT) && tok.sym && tok.sym->sclass != C_ENUM_CONST &&
      tok.sym->sclass != C_NONE) {
    // bit name @ object ^ n: a bit of another object.
    sym_entry *object = tok.sym;
    object->flags |= SF_REFERENCED;
    t = lex_token();
    if (t != T_XOR) {
      message(312, "^");
      push_token(t);
      return;
    }
    int32_t n = 0;
    if (!parse_int_constant(&n, 236)) return;
    if (n < 0 || static_cast<uint32_t>(n) >= 8 * type_sizeof(object->type)) message(1280, "bit");
    s->flags &= ~SF_ABSOLUTE;
    s->placed_at = object;
    s->address = static_cast<uint32_t>(n);
    return;
  }
  push_token(t);
  expr_node *e = parse_expr_above(op_info(T_XOR).precedence);
  int32_t address = 0;
  bool constant = e && const_value(e, &address);
  if (e && !constant) message(236);
  free_tree(e);
  if (!constant) return;
  check_sfr_address(s, address);
  t = lex_token();
  if (t == T_XOR) {
    bit_of_address(s, static_cast<uint32_t>(address));
    return;
  }
  push_token(t);
  place_at(s, static_cast<uint32_t>(address));
}

// Inside an absolute-address region (#pragma abs_address) each object takes the running
// address, which then moves past it.
void take_region_address(sym_entry *s) {
  if (!abs_region) return;
  place_at(s, abs_region_address);
  abs_region_address += type_sizeof(s->type);
}

bool is_sfr_object(const sym_entry *s) { return special.sfr && (s->type.quals & special.sfr) && !is_function(s->type); }

bool makes_definition(const specifiers &spec, const sym_entry *s) {
  if (spec.sclass == C_TYPEDEF) return true;
  if (is_function(s->type)) return false;
  return !(spec.sclass == C_EXTERN && spec.class_given) || (s->flags & SF_ABSOLUTE);
}

void define_object(sym_entry *s) {
  if (s->flags & SF_DEFINED) return;
  sym_define(s);
  emit_var(s);
}

// The initialiser of a file-scope object, after "=".
void initialise(const specifiers &spec, sym_entry *s) {
  if (spec.sclass == C_TYPEDEF || is_function(s->type)) {
    message(238);
    skip_initializer();
    return;
  }
  if (spec.sclass == C_EXTERN && spec.class_given) message(339);
  define_with_initializer(s);
}

// A function that returns void, int or a typedef name (with no pointer level of its own)
// is not asked for return values.
bool exempt_from_return_checks(const specifiers &spec, const type_desc &result) {
  if (spec.typedef_sym)
    return pointer_depth(result.ptr_levels) == pointer_depth(spec.typedef_sym->type.ptr_levels);
  if (result.ptr_levels || result.kind != KIND_PLAIN) return false;
  return result.code == TY_VOID || result.code == TY_INT;
}

// A function definition: its symbol, its parameters and its body.
void function_definition(sym_entry *s, const declarator_result &d, const specifiers &spec) {
  type_desc result = type_deref(*type_resolve(&s->type));
  bool exempt = exempt_from_return_checks(spec, result);
  const type_desc *r = type_resolve(&result);
  if ((r->code == TY_STRUCT || r->code == TY_UNION) && !r->ptr_levels && r->kind == KIND_PLAIN && r->base &&
      !(r->base->flags & SF_DEFINED))
    message(198, r->base->name);
  if (sym_define(s)) report_redefinition(s);
  emit_var(s, body_file);
  current_function = s;
  parse_function_body(s, d.params, exempt);
  current_function = nullptr;
}

}  // namespace

void parse_program() {
  expr_init();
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

void parse_external_decl() {
  int t = lex_token();
  push_token(t);
  if (t == T_RBRACE || t == T_RPAREN || t == T_RBRACKET) {
    // Nothing can begin here: the stray token is reported and dropped.
    message(195);
    lex_token();
    return;
  }
  specifiers spec = parse_specifiers(C_EXTERN);
  t = lex_token();
  if (t == T_SEMI) {
    type_free(&spec.type);
    return;
  }
  push_token(t);
  for (bool first = true;; first = false) {
    declarator_result d = complete_declarator(spec, C_EXTERN, nullptr, first ? unsigned{DECL_MAY_DEFINE} : 0u);
    sym_entry *s = d.sym;
    if (!s) {
      skip_declaration();
      break;
    }
    if (!is_function(s->type) && spec.sclass != C_TYPEDEF) take_region_address(s);
    if (is_function(s->type)) function_attributes(s);
    t = lex_token();
    while (t == T_USERQUAL) {
      // Attributes after an object's declarator qualify it.
      type_add_qualifiers(&s->type, tok.bits);
      t = lex_token();
    }
    if (t == T_AT || (t == T_ASSIGN && is_sfr_object(s))) {
      absolute_address(s);
      t = lex_token();
    }
    // A body, or the parameter declarations of an old-style definition.
    bool definition_follows = first && is_function(s->type) && (t == T_LBRACE || starts_declaration(t));
    if (definition_follows) {
      push_token(t);
      function_definition(s, d, spec);
      break;
    }
    if (d.old_style_names) message(313);
    drop_parameter_scope(d);
    if (t == T_ASSIGN) {
      initialise(spec, s);
      t = lex_token();
    } else if (makes_definition(spec, s)) {
      define_object(s);
    }
    if (t == T_COMMA) continue;
    if (t == T_SEMI) break;
    if (t == T_IDENT || t == T_STAR) {
      message(372);
      push_token(t);
      continue;
    }
    message(314);
    push_token(t);
    skip_declaration();
    break;
  }
  type_free(&spec.type);
}

// asm("<text>"); the text's lines become assembler pass-through records. After a fault
// the tokens are left to the caller, which skips to the end of the declaration.
void parse_asm_statement() {
  std::string text;
  if (!read_paren_string(text)) return;
  emit_asm_lines(text.c_str());
  int t = lex_token();
  if (t != T_SEMI) {
    message(314);
    push_token(t);
  }
}
