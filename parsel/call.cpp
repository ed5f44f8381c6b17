// Calls: the arguments checked against the prototype (or given the default promotions),
// format strings checked for functions marked by the printf_check pragma, the printf
// features of the program collected, and the argument chain built.
#include <vector>

#include "alert.h"
#include "emit.h"
#include "expr.h"
#include "expr_internal.h"
#include "lex.h"
#include "qual.h"
#include "stmt.h"
#include "sym.h"
#include "tokens.h"

namespace {

// The conversion, flag and width features of the formatter (below its own marks).
constexpr uint32_t every_printf_feature = 0x7FFFFF;

// The printf features that an argument without a prototype entry stands for.
uint32_t argument_features(const type_desc &t) {
  if (is_pointer(t)) {
    type_desc target = type_deref(t);
    return is_basic(target, TY_CHAR) || is_basic(target, TY_UCHAR) ? 0x5C008 : 0x1C008;
  }
  if (is_floating(t)) return 0x1B86A;
  if (is_integral(t)) {
    uint32_t code = type_resolve(&t)->code;
    if (code == TY_LONG || code == TY_ULONG) return 0x6185BD;
    if (code == TY_ENUM || type_code_size(code) <= type_code_size(TY_INT)) return 0x6B85AD;
  }
  return 0;
}

expr_node *default_promotion(expr_node *arg) {
  const type_desc *t = type_resolve(&arg->type);
  if (t->ptr_levels || t->kind != KIND_PLAIN) return arg;
  switch (t->code) {
    case TY_BIT: case TY_CHAR: case TY_UCHAR: case TY_SHORT: case TY_USHORT: case TY_ENUM:
      return convert_to_code(arg, integer_promotion(t->code == TY_BIT ? TY_INT : t->code), true);
    case TY_FLOAT:
      return convert_to_code(arg, TY_DOUBLE, true);
  }
  return arg;
}

// One argument against the type that the format wants for it; false ends the check.
bool check_format_argument(int wanted, const expr_node *arg) {
  const type_desc &t = arg->type;
  const type_desc *r = type_resolve(&t);
  switch (wanted) {
    case FORMAT_STOP:
      message(325);
      return false;
    case 0:
      message(324);
      return false;
    case TY_DOUBLE:
      // a float is passed as the double that the default promotion makes of it
      if (!is_basic(t, TY_DOUBLE) && !is_basic(t, TY_FLOAT)) message(329);
      return true;
    case TY_INT:
      if (r->ptr_levels || r->kind || (r->code > TY_UINT && r->code != TY_INDEX && r->code != TY_UINDEX &&
                                       r->code != TY_ENUM))
        message(328);
      return true;
    case TY_LONG:
      if (!is_basic(t, TY_LONG) && !is_basic(t, TY_ULONG)) message(326);
      return true;
    case TY_LLONG:
      if (!is_basic(t, TY_LLONG) && !is_basic(t, TY_ULLONG)) message(327);
      return true;
    case 128 + TY_CHAR: case 128 + TY_SHORT: case 128 + TY_INT: {
      uint32_t code = static_cast<uint32_t>(wanted - 128);
      if (pointer_depth(r->ptr_levels) != 1 || r->kind || (r->code | 1) != (code | 1))
        message(330, type_name(code));
      return true;
    }
  }
  return true;
}

struct call_state {
  sym_entry *function = nullptr;   // the named function, or null
  param_list *proto = nullptr;     // null: no prototype (or dropped)
  int fixed = -1;                  // arguments before "...", -1 when not variadic
  uint32_t features = 0;
  bool checking_format = false;
  bool format_checked = false;     // the format was a literal, scanned by the checker
  int wanted = 0;                  // what the format wants of the next argument
  std::vector<expr_node *> args;
};

// The features of the call so far go to the called function; a checked format's
// conversions and flags are among them.
void note_features(call_state &c) {
  if (c.format_checked) c.features |= printf_feature_mask;
  if (c.function) c.function->printf_features |= c.features;
}

void add_argument(call_state &c, expr_node *arg) {
  size_t i = c.args.size();
  // An array argument is checked against the format as the pointer that is passed.
  arg = decay(arg);
  if (c.checking_format && arg) {
    c.checking_format = check_format_argument(c.wanted, arg);
    if (c.checking_format) c.wanted = printf_check_next(nullptr);
  }
  if (c.proto && c.fixed < 0) {
    if (i < c.proto->count) {
      const type_desc &entry = c.proto->entry[i];
      if (entry.code == TY_ELLIPSIS && !entry.ptr_levels) {
        c.fixed = static_cast<int>(i);
      } else if (is_void_list(c.proto)) {
        message(185);
        c.proto = nullptr;
      } else {
        c.args.push_back(assign_conversion(arg, entry));
        return;
      }
    } else {
      message(186);
      c.proto = nullptr;
    }
  }
  if (arg) {
    arg = default_promotion(arg);
    if (c.function && !c.checking_format) c.features |= argument_features(arg->type);
  }
  note_features(c);
  c.args.push_back(arg);
}

// The format argument: the literal passed for the last parameter before "...".
void start_format_check(call_state &c, const expr_node *arg) {
  if (!c.function || !(c.function->flags & SF_PRINTF_CHECK) || !c.proto || c.args.empty()) return;
  size_t n = c.args.size() - 1;
  if (n + 1 >= c.proto->count || c.proto->entry[n + 1].code != TY_ELLIPSIS) return;
  const expr_node *e = arg;
  while (e && e->op == T_CONVERT) e = e->left;
  if (e && e->op == T_STRING) {
    // The scan of the format gives the type of the first argument after it.
    c.wanted = printf_check_next(e->text ? e->text : "");
    c.checking_format = c.format_checked = true;
  } else {
    // A format made at run time may ask for any conversion and flag: every feature.
    c.features |= 0x100200 | every_printf_feature;
  }
  note_features(c);
}

expr_node *argument_chain(const call_state &c) {
  if (c.args.empty()) return make_node(T_NOARGS, nullptr, nullptr);
  expr_node *chain = nullptr;
  for (size_t i = 0; i < c.args.size(); i++) {
    if (c.fixed > 0 && static_cast<int>(i) == c.fixed && c.args.size() > static_cast<size_t>(c.fixed))
      chain = make_node(T_VARARGS, chain, nullptr);
    chain = chain ? make_node(T_COMMA, chain, c.args[i]) : c.args[i];
  }
  return chain;
}

bool missing_arguments(const call_state &c) {
  if (!c.proto || is_void_list(c.proto) || c.fixed >= 0) return false;
  size_t n = c.args.size();
  return n < c.proto->count && c.proto->entry[n].code != TY_ELLIPSIS;
}

bool has_null(const std::vector<expr_node *> &args) {
  for (expr_node *a : args)
    if (!a) return true;
  return false;
}

}  // namespace

void implicit_function(sym_entry *sym) {
  message(361, sym->name);
  uint8_t level = block_level;
  sym_set_level(sym, 0);
  block_level = 0;
  type_desc t = basic_type(TY_INT);
  t.kind = KIND_FUNCTION;
  sym_entry *s = sym_declare(sym, C_EXTERN, &t, nullptr);
  block_level = level;
  emit_var(s);
}

expr_node *parse_call(expr_node *fn) {
  call_state c;
  const type_desc *ft = nullptr;
  type_desc deref;
  if (fn && is_function(fn->type)) {
    ft = &fn->type;
  } else if (fn && is_pointer(fn->type)) {
    // a qualified pointer typedef (const handler) is a typedef of the typedef: its pointer
    // level lies in the named type, and a qualifier does not change what is called
    const type_desc *callee = look_through(&fn->type);
    if (pointer_depth(callee->ptr_levels) == 1) {
      deref = type_deref(*callee);
      if (is_function(deref)) ft = &deref;
    }
  }
  if (fn && !ft) message(183);
  if (ft) {
    if (fn->op == T_IDENT) {
      c.function = fn->sym;
      write_function_info(fn->sym->name);
    }
    const type_desc *r = type_resolve(ft);
    if (special.interrupt && ((ft->quals | r->quals) & special.interrupt)) message(184);
    c.proto = type_params(ft);
    if (c.function && (c.function->flags & SF_PRINTF_CHECK)) c.features = 0x800000;
  }
  int t = lex_token();
  if (t != T_RPAREN) {
    push_token(t);
    for (;;) {
      add_argument(c, parse_assign_expr());
      start_format_check(c, c.args.back());
      t = lex_token();
      if (t != T_COMMA) break;
    }
    if (t != T_RPAREN) {
      message(194);
      push_token(t);
    }
  }
  if (missing_arguments(c)) message(187);
  if (c.checking_format && c.wanted != 0 && c.wanted != FORMAT_STOP) message(331);
  if (!fn || !ft || has_null(c.args)) {
    free_tree(fn);
    for (expr_node *a : c.args) free_tree(a);
    return nullptr;
  }
  expr_node *callee = fn;
  if (!is_function(fn->type)) callee = make_tree(T_DEREF, fn, nullptr);
  expr_node *n = make_node(T_LPAREN, callee, argument_chain(c));
  n->type = type_deref(*type_resolve(ft));
  return n;
}
