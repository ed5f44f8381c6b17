// Declarators: the pointer, array and function derivations around a name, joined with the
// specifier type and declared in the context of the declaration; type names of casts and
// sizeof; the declaration lists of blocks and of old-style parameters.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alert.h"
#include "decl.h"
#include "emit.h"
#include "expr.h"
#include "init.h"
#include "lex.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

namespace {

struct derivation {
  enum { POINTER, ARRAY, FUNCTION } kind;
  uint32_t quals = 0;             // qualifiers of a pointer level
  expr_node *dim = nullptr;       // an array's dimension expression
  param_list *params = nullptr;   // a function's prototype entries
};

struct frame {
  sym_entry *name = nullptr;
  std::vector<derivation> ops;    // applied to the specifier type in this order
  declarator_result result;       // the name's own parameter list when kept
};

bool is_prototype_context(int context) {
  return context == CTX_PROTO || context == CTX_PROTO_OLD || context == CTX_PARAM;
}

void free_ops(std::vector<derivation> &ops) {
  for (derivation &d : ops) {
    free_tree(d.dim);
    param_list_free(d.params);
  }
  ops.clear();
}

// ---- parameter lists ----

// A definition's parameter scope is kept while the rest of its declarator is read:
// other parameter lists then open their scope one level further in.
bool own_scope_kept = false;

struct param_reader {
  explicit param_reader(bool keep_scope) : keep(keep_scope) {}
  bool keep;                      // the scope stays (the list may belong to a definition)
  std::vector<type_desc> entries;
  sym_entry *first = nullptr, *last = nullptr;
  bool prototype = false, names = false, limit_reported = false, names_reported = false;

  void chain(sym_entry *s) {
    s->next = nullptr;
    if (last)
      last->next = s;
    else
      first = s;
    last = s;
  }

  void add_entry(const type_desc &t) {
    if (entries.size() >= MAX_PARAMS) {
      if (!limit_reported) message(1391, static_cast<int>(MAX_PARAMS));
      limit_reported = true;
      type_desc copy = t;
      type_free(&copy);
      return;
    }
    entries.push_back(t);
  }

  // A name of an identifier list (an old-style definition).
  void old_style_name(sym_entry *s) {
    if (!keep && !names_reported) message(276);
    names_reported = true;
    if (prototype) message(277);
    names = true;
    if (s->sclass != C_NONE && s->level == block_level) {
      message(278, s->name);
      return;
    }
    type_desc t = basic_type(TY_INT);
    s = sym_declare(s, C_PARAM, &t, nullptr);
    chain(s);
  }

  void typed_parameter() {
    specifiers spec = parse_specifiers(CTX_PROTO);
    if (spec.class_given) message(267);
    declarator_result d = complete_declarator(spec, CTX_PROTO, nullptr, 0);
    type_free(&spec.type);
    if (names) message(277);
    prototype = true;
    if (!d.sym) return;
    sym_entry *s = d.sym;
    if (spec.register_kw) s->flags |= SF_REGISTER_KW;
    if (is_function(s->type)) {
      type_desc p = pointer_type(s->type);
      type_free(&s->type);
      s->type = p;
    }
    type_desc entry;
    type_copy(&s->type, &entry);
    if (entry.kind == KIND_ARRAY) {
      free_tree(entry.dim);
      entry.dim = nullptr, entry.count = 0, entry.kind = KIND_PLAIN;
      type_add_pointer(&entry);
    }
    add_entry(entry);
    if (!sym_is_anonymous(s)) {
      if (keep) {
        s->flags |= SF_VARIADIC | 0x8;
        s->param_ordinal = static_cast<uint16_t>(entries.size());
      }
      chain(s);
    }
  }

  // The list after "(": its entries, or null when there were no prototype entries.
  param_list *read() {
    uint8_t depth = own_scope_kept && !keep ? 2 : 1;
    block_level = static_cast<uint8_t>(block_level + depth);
    int t = lex_token();
    bool ellipsis = false;
    if (t != T_RPAREN) {
      push_token(t);
      for (;;) {
        t = lex_token();
        if (t == T_ELLIPSIS) {
          if (names) message(275);
          ellipsis = true;
          add_entry(basic_type(TY_ELLIPSIS));
          t = lex_token();
          break;
        }
        if (t == T_IDENT && !(tok.sym && tok.sym->sclass == C_TYPEDEF)) {
          old_style_name(tok.sym);
        } else {
          push_token(t);
          typed_parameter();
        }
        t = lex_token();
        if (t == T_ASSIGN) {
          message(279);
          free_tree(parse_assign_expr());
          t = lex_token();
        }
        if (t != T_COMMA) break;
      }
      if (t != T_RPAREN) {
        message(194);
        push_token(t);
      }
    }
    if (!keep) warn_unused();
    block_level = static_cast<uint8_t>(block_level - depth);
    if (!prototype && !ellipsis) return nullptr;
    param_list *list = param_list_new(static_cast<uint16_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); i++) list->entry[i] = entries[i];
    return list;
  }
};

// ---- the declarator grammar ----

uint32_t pointer_qualifiers() {
  type_desc scratch;
  for (;;) {
    int t = lex_token();
    if (t != T_QUALIFIER && t != T_USERQUAL) {
      push_token(t);
      return scratch.quals;
    }
    type_add_qualifiers(&scratch, tok.bits);
  }
}

derivation read_dimension(bool first) {
  derivation d{derivation::ARRAY};
  int t = lex_token();
  if (t == T_RBRACKET) {
    if (!first) message(283);
    return d;
  }
  push_token(t);
  int32_t n = 0;
  expr_node *dim = parse_const_cond();
  if (dim && !(is_integral(dim->type) && const_value(dim, &n))) {
    report_not_constant(dim, 188);
  } else if (dim && n < 1) {
    message(284);
  }
  d.dim = dim;
  t = lex_token();
  if (t != T_RBRACKET) {
    message(310);
    push_token(t);
  }
  return d;
}

void parse_declarator(frame &f, int context, bool keep_params);

// Suffixes after the name or the nested declarator: "[...]" and "(...)".
void read_suffixes(frame &f, std::vector<derivation> &suffixes, bool keep_params) {
  for (;;) {
    int t = lex_token();
    if (t == T_LBRACKET) {
      suffixes.push_back(read_dimension(suffixes.empty()));
    } else if (t == T_LPAREN) {
      bool own = keep_params && suffixes.empty() && f.name;
      param_reader reader(own);
      derivation d{derivation::FUNCTION};
      d.params = reader.read();
      if (own) {
        own_scope_kept = true;
        f.result.params = reader.first;
        f.result.params_kept = true;
        f.result.old_style_names = reader.names;
      }
      suffixes.push_back(d);
    } else {
      push_token(t);
      return;
    }
  }
}

namespace {
// Parenthesised declarators recurse: "int ((((p))))" stops at this depth.
enum { MAX_DECLARATOR_DEPTH = 200 };
int declarator_depth = 0;

struct declarator_guard {
  declarator_guard() {
    if (++declarator_depth > MAX_DECLARATOR_DEPTH) message(1575, static_cast<int>(MAX_DECLARATOR_DEPTH));
  }
  ~declarator_guard() { declarator_depth--; }
};
}  // namespace

void parse_declarator(frame &f, int context, bool keep_params) {
  declarator_guard guard;
  std::vector<derivation> prefix, suffixes, nested;
  for (;;) {
    member_mode = context == CTX_MEMBER;
    int t = bit_as_identifier(lex_token());
    member_mode = false;
    if (t == T_STAR) {
      derivation d{derivation::POINTER};
      d.quals = pointer_qualifiers();
      prefix.push_back(d);
      continue;
    }
    if (t == T_IDENT) {
      f.name = tok.sym;
    } else if (t == T_LPAREN) {
      int next = lex_token();
      push_token(next);
      if (next == T_RPAREN || starts_declaration(next)) {
        // An unnamed function declarator: the "(" opens its parameter list.
        param_reader reader(false);
        derivation d{derivation::FUNCTION};
        d.params = reader.read();
        suffixes.push_back(d);
      } else {
        frame inner;
        parse_declarator(inner, context, keep_params);
        f.name = inner.name;
        f.result = inner.result;
        nested = std::move(inner.ops);
        int close = lex_token();
        if (close != T_RPAREN) {
          message(194);
          push_token(close);
        }
      }
    } else {
      push_token(t);
    }
    break;
  }
  read_suffixes(f, suffixes, keep_params && nested.empty());
  for (derivation &d : prefix) f.ops.push_back(d);
  for (auto it = suffixes.rbegin(); it != suffixes.rend(); ++it) f.ops.push_back(*it);
  for (derivation &d : nested) f.ops.push_back(d);
}

// ---- joining the derivations with the specifier type ----

// t becomes a reference to an anonymous typedef that holds it.
void wrap(type_desc *t) {
  type_desc r = reference_to(*t, 0);
  type_free(t);
  *t = r;
}

// Applies one derivation; *overflow is the mark of a declarator out of pointer levels.
void apply(type_desc *t, derivation &d, bool *overflow) {
  switch (d.kind) {
    case derivation::POINTER:
      if (t->kind != KIND_PLAIN) wrap(t);
      if (pointer_depth(t->ptr_levels) >= 16) {
        if (!*overflow) message(286);
        *overflow = true;
      } else {
        t->ptr_levels = static_cast<uint16_t>(t->ptr_levels * 2 + 1);
      }
      if (d.quals) {
        type_desc r = reference_to(*t, d.quals);
        type_free(t);
        *t = r;
      }
      return;
    case derivation::ARRAY:
      if (is_function(*t)) message(280);
      if (t->kind != KIND_PLAIN) wrap(t);
      t->kind = KIND_ARRAY;
      t->dim = d.dim;
      d.dim = nullptr;
      return;
    case derivation::FUNCTION:
      if (is_function(*t)) message(281);
      else if (is_array(*t)) message(282);
      if (t->kind != KIND_PLAIN) wrap(t);
      t->kind = KIND_FUNCTION;
      t->params = d.params;
      t->func_flags = FF_PARENS;
      d.params = nullptr;
      return;
  }
}

const struct {
  uint32_t special_qualifiers::*bit;
  const char *word;
} function_only[] = {
    {&special_qualifiers::reentrant, "reentrant"}, {&special_qualifiers::interrupt, "interrupt"},
    {&special_qualifiers::large, "large"},         {&special_qualifiers::compact, "compact"},
    {&special_qualifiers::small, "small"},
};

void check_target_qualifiers(type_desc *t) {
  if (is_function(*t)) {
    int next = lex_token();
    if (special.reentrant && next == T_QUALIFIER && tok.bits == special.reentrant)
      t->quals |= special.reentrant;
    else
      push_token(next);
    return;
  }
  if (is_pointer(*t)) return;
  for (const auto &q : function_only)
    if (special.*(q.bit) && (t->quals & special.*(q.bit))) message(1275, q.word);
  if (special.using_ && (t->quals & special.using_)) message(1277);
}

bool undefined_aggregate(const type_desc &t, sym_entry **tag) {
  const type_desc *r = &t;
  while (r->kind == KIND_ARRAY || (r->code == TY_TYPEDEF && r->base && !r->ptr_levels && r->kind == KIND_PLAIN)) {
    if (r->ptr_levels) return false;
    if (r->code == TY_TYPEDEF && r->base) {
      r = &r->base->type;
      continue;
    }
    break;
  }
  if (r->ptr_levels || r->kind == KIND_FUNCTION) return false;
  if (r->code != TY_STRUCT && r->code != TY_UNION) return false;
  *tag = r->base;
  return r->base && !(r->base->flags & SF_DEFINED);
}

// The old-style parameter declarations: the name must be in the parameter list.
sym_entry *declare_old_parameter(sym_entry *s, type_desc *t) {
  if (s->sclass == C_PARAM && s->level == block_level) {
    if (s->flags & 0x20) {
      message(278, s->name);
      return s;
    }
    if (is_function(*t)) message(292);
    if (is_basic(*t, TY_FLOAT)) {
      message(352);
      t->code = TY_DOUBLE;
    }
    type_free(&s->type);
    type_copy(t, &s->type);
    s->flags |= 0x20;
    return s;
  }
  message(291, s->name);
  return sym_declare(s, C_EXTERN, t, nullptr);
}

sym_entry *declare(frame &f, const specifiers &spec, int context, sym_entry *owner, type_desc *t) {
  sym_entry *s = f.name;
  if (!s) {
    if (context != CTX_MEMBER) return nullptr;
    s = new_anon_symbol();
  }
  if (context == CTX_OLD_PARAMS) return declare_old_parameter(s, t);
  if (is_prototype_context(context)) {
    if (s->sclass != C_NONE && s->level == block_level) {
      message(278, s->name);
      return nullptr;
    }
    return sym_declare(s, C_PARAM, t, nullptr);
  }
  int sclass = context == CTX_MEMBER ? C_MEMBER : spec.sclass;
  if (sclass == C_AUTO && is_function(*t)) sclass = C_EXTERN;
  s = sym_declare(s, sclass, t, owner);
  if (spec.register_kw) s->flags |= SF_REGISTER_KW;
  return s;
}

}  // namespace

// ---- interface ----

sym_entry *typedef_holder(const type_desc &t) {
  sym_entry *s = new_anon_symbol();
  return sym_declare(s, C_TYPEDEF, &t, nullptr);
}

type_desc reference_to(const type_desc &t, uint32_t quals) {
  type_desc r;
  r.code = TY_TYPEDEF;
  r.base = typedef_holder(t);
  r.quals = quals;
  return r;
}

void qualify_function_type(type_desc *t) {
  if (t->kind != KIND_FUNCTION || !t->quals) return;
  uint32_t quals = t->quals;
  // const or volatile on a function's result means nothing: C allows it, it is dropped
  if (quals & (const_bit() | volatile_bit())) message(290);
  quals &= ~(const_bit() | volatile_bit());
  t->quals = 0;
  if (!quals) return;
  type_desc r = reference_to(*t, quals);
  type_free(t);
  *t = r;
}

void drop_parameter_scope(const declarator_result &d) {
  if (!d.params_kept) return;
  block_level++;
  warn_unused();
  block_level--;
}

declarator_result complete_declarator(const specifiers &spec, int context, sym_entry *owner, unsigned flags) {
  frame f;
  bool may_define = flags & DECL_MAY_DEFINE;
  bool outer_kept = own_scope_kept;
  own_scope_kept = false;
  parse_declarator(f, context, may_define);
  own_scope_kept = outer_kept;
  bool unnamed_allowed = is_prototype_context(context) || context == CTX_MEMBER;
  if (!f.name && !unnamed_allowed) message(285);

  type_desc t;
  type_copy(&spec.type, &t);
  bool overflow = false;
  for (derivation &d : f.ops) apply(&t, d, &overflow);
  free_ops(f.ops);
  if (t.code == TY_BIT && (t.kind == KIND_ARRAY || t.ptr_levels)) message(287);
  t.ptr_levels = trim_pointer_bits(t.ptr_levels);
  if (f.name && is_basic(t, TY_VOID) && spec.sclass != C_TYPEDEF && !is_prototype_context(context)) message(288);
  check_target_qualifiers(&t);
  if (spec.implicit_int && f.name) message(is_function(t) ? 371 : 374);
  // The qualifiers of a function that returns a pointer qualify what the pointer points
  // to ("const char *f()"), not the function.
  if (!(t.kind == KIND_FUNCTION && t.ptr_levels)) qualify_function_type(&t);
  sym_entry *tag;
  if (f.name && spec.sclass != C_EXTERN && spec.sclass != C_TYPEDEF && !is_prototype_context(context) &&
      undefined_aggregate(t, &tag))
    message(198, tag ? tag->name : "");

  declarator_result result = f.result;
  if (f.name || context == CTX_MEMBER) {
    result.sym = declare(f, spec, context, owner, &t);
  } else if (is_prototype_context(context)) {
    // An unnamed parameter: its type is held by an anonymous typedef.
    result.sym = typedef_holder(t);
  }
  type_free(&t);
  if (result.params_kept && !(may_define && result.sym && is_function(result.sym->type))) {
    drop_parameter_scope(result);
    result = declarator_result{result.sym};
  }
  return result;
}

type_desc parse_type_name() {
  specifiers spec = parse_specifiers(CTX_PROTO);
  frame f;
  parse_declarator(f, CTX_PROTO, false);
  type_desc t;
  type_copy(&spec.type, &t);
  type_free(&spec.type);
  bool overflow = false;
  for (derivation &d : f.ops) apply(&t, d, &overflow);
  free_ops(f.ops);
  t.ptr_levels = trim_pointer_bits(t.ptr_levels);
  qualify_function_type(&t);
  // A type leaf owns nothing: derived types live in an anonymous typedef.
  if (t.kind != KIND_PLAIN) wrap(&t);
  return t;
}

// ---- declarations inside blocks ----

namespace {

// An anonymous static object of the type that holds an automatic object's initial value.
sym_entry *hidden_copy(const type_desc &type) {
  type_desc t;
  type_copy(&type, &t);
  if (settings.init_qualifiers) {
    if (t.kind == KIND_ARRAY && t.ptr_levels) {
      // The qualifiers go to the pointer elements, not to what they point to.
      type_desc element = t;
      element.kind = KIND_PLAIN, element.dim = nullptr, element.count = 0;
      type_desc holder = reference_to(element, 0);
      holder.kind = KIND_ARRAY, holder.dim = t.dim, holder.count = t.count;
      t = holder;
    }
    t.quals |= settings.init_qualifiers;
  }
  sym_entry *s = sym_declare(new_anon_symbol(), C_STATIC, &t, nullptr);
  type_free(&t);
  return s;
}

// The record that copies the hidden object into the automatic one.
void copy_from(sym_entry *local, sym_entry *hidden) {
  bool block_copy = settings.init_qualifiers || settings.init_copy_second_form;
  expr_node *source = make_ident(hidden);
  if (settings.init_copy_second_form) {
    expr_node *c = make_node(T_CONVERT, source, make_type_node(local->type));
    c->type = local->type;
    source = c;
  }
  expr_node *n = make_node(block_copy ? T_COPY : T_ASSIGN, make_ident(local), source);
  n->type = local->type;
  emit_expr_stmt(n);
  free_tree(n);
}

void define_local(sym_entry *s) {
  if (sym_define(s)) report_redefinition(s);
  emit_var(s);
}

// The values of an automatic aggregate that are computed at run time, after the copy of
// its constant values.
void assign_computed(std::vector<computed_assignment> &computed) {
  for (computed_assignment &a : computed) {
    emit_expr_stmt_at(a.tree, a.file, a.line);
    free_tree(a.tree);
  }
}

// An automatic aggregate initialised from a braced list or a string literal.
void aggregate_initializer(sym_entry *s) {
  std::vector<computed_assignment> computed;
  if (s->type.kind == KIND_ARRAY) {
    sym_entry *hidden = hidden_copy(s->type);
    define_with_initializer(hidden, s, &computed);
    if (!s->type.dim && hidden->type.dim) {
      s->type.dim = copy_tree(hidden->type.dim);
      s->type.count = hidden->type.count;
    }
    define_local(s);
    copy_from(s, hidden);
    assign_computed(computed);
    return;
  }
  define_local(s);
  sym_entry *hidden = hidden_copy(s->type);
  define_with_initializer(hidden, s, &computed);
  copy_from(s, hidden);
  assign_computed(computed);
}

void scalar_initializer(sym_entry *s) {
  define_local(s);
  int t = lex_token();
  bool braced = t == T_LBRACE;
  if (!braced) push_token(t);
  expr_node *value = parse_assign_expr();
  if (braced) {
    t = lex_token();
    if (t != T_RBRACE) {
      message(316);
      push_token(t);
    }
  }
  expr_node *n = make_assignment(make_ident(s), value, true);
  if (n) emit_expr_stmt(n);
  free_tree(n);
}

void local_initializer(sym_entry *s, int context) {
  if (!s || context == CTX_OLD_PARAMS || is_function(s->type) || s->sclass == C_EXTERN ||
      s->sclass == C_TYPEDEF || s->sclass == C_PARAM) {
    message(238);
    skip_initializer();
    return;
  }
  if (s->sclass == C_STATIC) {
    if (s->level > 0) s->flags |= SF_ANONYMOUS;
    define_with_initializer(s);
    return;
  }
  int t = lex_token();
  push_token(t);
  if (!is_scalar(s->type) && (t == T_LBRACE || t == T_STRING))
    aggregate_initializer(s);
  else
    scalar_initializer(s);
}

// The static object of a const automatic one whose braced initialiser turned out to hold
// a value computed at run time: its records, already written, stay as those of the
// hidden copy of an automatic object of the name.
sym_entry *static_part_of(sym_entry *s) {
  sym_entry *hidden = sym_declare(new_anon_symbol(), C_STATIC, &s->type, nullptr);
  hidden->number = s->number;
  hidden->line = s->line;
  hidden->file = s->file;
  hidden->flags |= SF_WRITTEN | SF_INITIALISED;
  s->sclass = C_AUTO;
  s->flags &= ~(SF_WRITTEN | SF_INITIALISED | SF_ANONYMOUS);
  return hidden;
}

// Takes the source name off the variable record of the anonymous static s in the records.
void drop_source_name(std::string &text, const sym_entry *s) {
  const std::string head = "[v F" + std::to_string(s->number) + " ";
  const std::string name = std::string(" ") + s->name;
  for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    if (at > 0 && text[at - 1] != '\n') continue;
    size_t end = text.find(" ]\n", at);
    if (end == std::string::npos || end < name.size() || text.compare(end - name.size(), name.size(), name) != 0) continue;
    text.erase(end - name.size(), name.size());
    return;
  }
}

// Records held in memory in place of the body file until they are written to it; the
// body file is put back however the parse ends (a fatal message unwinds in the fuzz
// targets).
class held_records {
 public:
  held_records() : held_(open_memstream(&text_, &size_)) {
    if (held_) body_file = held_;
  }
  ~held_records() {
    put_back();
    free(text_);
  }
  held_records(const held_records &) = delete;
  held_records &operator=(const held_records &) = delete;
  bool holding() const { return held_ != nullptr; }
  // With `copy`, the held records are those of a static that becomes the hidden copy of
  // the automatic object of its name: its variable record loses the source name, which
  // names the automatic object alone.
  void write_out(const sym_entry *copy = nullptr) {
    put_back();
    if (!text_) return;
    std::string text(text_, size_);
    if (copy) drop_source_name(text, copy);
    fwrite(text.data(), 1, text.size(), body_file);
  }

 private:
  void put_back() {
    if (!held_) return;
    body_file = body_;
    fclose(held_);
    held_ = nullptr;
  }
  FILE *body_ = body_file;
  char *text_ = nullptr;
  size_t size_ = 0;
  FILE *held_;
};

// A const automatic object kept static, initialised from a braced list: its records wait
// in memory until the list is read. When a value is computed at run time the object stays
// automatic, a copy of the static one with the computed values assigned, and with the
// values that name the object itself assigned again, as they mean the automatic object.
void const_auto_braced(sym_entry *s, int context) {
  held_records records;
  if (!records.holding()) {
    // Without memory to hold the records the object stays static (constants only).
    local_initializer(s, context);
    return;
  }
  std::vector<computed_assignment> computed;
  if (s->level > 0) s->flags |= SF_ANONYMOUS;
  define_with_initializer(s, s, &computed);
  bool automatic = std::any_of(computed.begin(), computed.end(), [](const computed_assignment &a) { return !a.if_automatic; });
  records.write_out(automatic ? s : nullptr);
  if (!automatic) {
    for (computed_assignment &a : computed) free_tree(a.tree);
    return;
  }
  sym_entry *hidden = static_part_of(s);
  emit_var(s);
  copy_from(s, hidden);
  assign_computed(computed);
}

// A const automatic object that is kept static: a braced list, a string or a constant
// scalar value is its initial value; a value computed at run time (a scalar, a structure
// copied whole, or in a braced list) leaves the object automatic, set where it is declared.
void const_auto_initializer(sym_entry *s, int context) {
  int t = lex_token();
  push_token(t);
  if (t == T_LBRACE) {
    const_auto_braced(s, context);
    return;
  }
  if (t == T_STRING && !is_scalar(s->type)) {
    local_initializer(s, context);
    return;
  }
  expr_node *value = parse_assign_expr();
  if (is_scalar(s->type) && (!value || is_constant_tree(value))) {
    if (s->level > 0) s->flags |= SF_ANONYMOUS;
    define_with_value(s, value);
    return;
  }
  s->sclass = C_AUTO;
  define_local(s);
  expr_node *n = make_assignment(make_ident(s), value, true);
  if (n) emit_expr_stmt(n);
  free_tree(n);
}

void local_definition(sym_entry *s, int context) {
  if (context == CTX_OLD_PARAMS) return;
  if (s->sclass == C_STATIC && s->level > 0) s->flags |= SF_ANONYMOUS;
  // An extern object declared in a block is defined elsewhere.
  if (!is_function(s->type) && s->sclass != C_EXTERN && sym_define(s)) report_redefinition(s);
  emit_var(s);
}

}  // namespace

void parse_decl_list(int context) {
  specifiers spec = parse_specifiers(context);
  if (context == CTX_OLD_PARAMS && spec.class_given && spec.sclass != C_PARAM) {
    message(257);
    spec.sclass = C_PARAM;
  }
  int t = lex_token();
  if (t == T_SEMI) {
    type_free(&spec.type);
    return;
  }
  push_token(t);
  for (;;) {
    sym_entry *s = complete_declarator(spec, context, nullptr, 0).sym;
    bool made_static = s && settings.const_autos_static && s->sclass == C_AUTO && !is_pointer(s->type) &&
                       (s->type.quals & const_bit());
    if (made_static) s->sclass = C_STATIC;
    t = lex_token();
    if (t == T_ASSIGN) {
      if (made_static)
        const_auto_initializer(s, context);
      else
        local_initializer(s, context);
    } else {
      push_token(t);
      if (s) local_definition(s, context);
    }
    t = lex_token();
    if (t == T_COMMA) continue;
    if (t == T_SEMI) break;
    if (t == T_IDENT) {
      message(372);
      push_token(t);
      continue;
    }
    message(314);
    push_token(t);
    if (t != T_RBRACE && t != T_EOF) {
      skip_to_semicolon();
      lex_token();
    }
    break;
  }
  type_free(&spec.type);
}

void parse_local_decls(int context) {
  for (;;) {
    int t = lex_token();
    push_token(t);
    if (!starts_declaration(t)) return;
    parse_decl_list(context);
  }
}

void declarator_reset() {
  own_scope_kept = false;
  declarator_depth = 0;
}
