#include "funchead.h"

#include <set>
#include <vector>

#include "alert.h"
#include "emit.h"
#include "expr.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"

namespace {

bool is_derived(const type_desc &t) { return t.kind == KIND_ARRAY || t.kind == KIND_FUNCTION; }

// A qualified reference to an array typedef without pointer levels: its qualifiers are
// written first and the words go on in the typedef's type.
bool qualified_array_reference(const type_desc &t) {
  return t.code == TY_TYPEDEF && t.base && t.quals && !t.ptr_levels && t.base->type.kind == KIND_ARRAY;
}

// A reference to a typedef of an array or function type: the words open a parenthesis
// that the suffix closes.
bool opens_parenthesis(const type_desc &t) {
  return t.code == TY_TYPEDEF && t.base && is_derived(t.base->type) && !qualified_array_reference(t);
}

void write_qualifier_names(uint32_t quals, FILE *out) {
  for (int bit = 0; bit < 32; bit++)
    if (quals & (1u << bit))
      if (const char *name = qualifier_name_of_bit(1u << bit)) fprintf(out, " %s", name);
}

void write_base_words(const type_desc &t, FILE *out, int depth);

void write_words(const type_desc &t, FILE *out, int depth) {
  if (depth > 100) return;  // a chain of typedefs that long is no C type
  if (qualified_array_reference(t)) {
    write_qualifier_names(t.quals, out);
    write_words(t.base->type, out, depth + 1);
    return;
  }
  write_base_words(t, out, depth);
  write_qualifier_names(t.quals, out);
  if (opens_parenthesis(t))
    fputs(" (", out);
  else if (t.ptr_levels)
    fputc(' ', out);
  for (int i = pointer_depth(t.ptr_levels); i > 0; i--) fputc('*', out);
}

void write_base_words(const type_desc &t, FILE *out, int depth) {
  const sym_entry *tag = t.base;
  switch (t.code) {
    case TY_BIT: case TY_INDEX: case TY_FLOAT: case TY_DOUBLE: case TY_VOID: case TY_ELLIPSIS:
      fputs(type_name(t.code), out);
      return;
    case TY_ENUM:
      fprintf(out, "enum %s", tag && tag->name ? tag->name : "");
      return;
    case TY_TYPEDEF:
      if (tag) write_words(tag->type, out, depth + 1);
      return;
    case TY_STRUCT: case TY_UNION:
      fputs(t.code == TY_STRUCT ? "struct " : "union ", out);
      if (tag && !sym_is_anonymous(tag) && *tag->name)
        fputs(tag->name, out);
      else
        fprintf(out, "S%d", tag ? tag->label : 0);
      return;
  }
  fputs(t.code & 1 ? "unsigned " : "signed ", out);
  fputs(type_name(t.code & ~1u), out);
}

void write_suffix(const type_desc &t, FILE *out, int depth) {
  if (depth > 100) return;
  if (t.kind == KIND_ARRAY) {
    fputc('[', out);
    if (t.dim) expr_to_text(t.dim, out);
    fputc(']', out);
  } else if (t.kind == KIND_FUNCTION) {
    fputc('(', out);
    write_param_types(t.params, out);
    fputc(')', out);
  }
  if (opens_parenthesis(t)) {
    fputc(')', out);
    write_suffix(t.base->type, out, depth + 1);
  } else if (qualified_array_reference(t)) {
    write_suffix(t.base->type, out, depth + 1);
  }
}

// The parameter's place in a prototyped list: its 1-based position, except for the last
// named parameter before "...", which stays 0.
void number_parameter(sym_entry *p, uint16_t position, const param_list *list) {
  bool before_ellipsis = position < list->count && list->entry[position].code == TY_ELLIPSIS;
  p->param_ordinal = before_ellipsis ? 0 : position;
  p->flags |= SF_VARIADIC;
}

void array_parameter_to_pointer(sym_entry *p) {
  if (p->type.kind != KIND_ARRAY) return;
  if (p->type.count > 1) message(368, p->name);
  free_tree(p->type.dim);
  p->type.dim = nullptr, p->type.count = 0, p->type.kind = KIND_PLAIN;
  type_add_pointer(&p->type);
}

void check_against_prototype(const param_list *list, const std::vector<sym_entry *> &params) {
  if (!list || (is_void_list(list) && params.empty())) return;
  uint16_t i = 0;
  for (; i < params.size() && i < list->count; i++) {
    if (list->entry[i].code == TY_ELLIPSIS) return;
    if (!type_same(params[i]->type, list->entry[i], false)) {
      message(252, static_cast<int>(i));
      if (settings.warning_level < 0) type_pair_text(params[i]->type, list->entry[i], nullptr);
      return;
    }
  }
  if (i < params.size() || (i < list->count && list->entry[i].code != TY_ELLIPSIS)) message(253);
}

// The parameter symbols in order. A name that a later declaration inside the parameter
// list took for itself (an enumeration constant rings its records through the same
// link) ends the chain, so that a damaged chain can neither loop nor bring in a tag.
std::vector<sym_entry *> parameter_symbols(sym_entry *first) {
  std::vector<sym_entry *> params;
  std::set<const sym_entry *> seen;
  for (sym_entry *p = first; p && (p->sclass == C_PARAM || p->sclass == C_NONE); p = p->next) {
    if (!seen.insert(p).second) break;
    params.push_back(p);
  }
  return params;
}

// "extern <result words> <name>(": a function whose qualifiers (interrupt, reentrant)
// moved onto a reference to its type is written as its type with the qualifier words.
void write_head(const sym_entry *function, FILE *proto) {
  fputs(function->sclass == C_STATIC ? "static " : "extern ", proto);
  const type_desc &t = function->type;
  bool qualified_function = t.code == TY_TYPEDEF && t.base && !t.ptr_levels && t.kind == KIND_PLAIN &&
                            t.base->type.kind == KIND_FUNCTION;
  write_words(qualified_function ? t.base->type : t, proto, 0);
  if (qualified_function) write_qualifier_names(t.quals, proto);
  fprintf(proto, " %s(", function->name);
}

}  // namespace

void write_type_words(const type_desc &t, FILE *out) { write_words(t, out, 0); }

void write_type_suffix(const type_desc &t, FILE *out) { write_suffix(t, out, 0); }

void write_param_type(const type_desc &t, FILE *out) {
  write_type_words(t, out);
  write_type_suffix(t, out);
}

void write_param_types(const param_list *list, FILE *out) {
  if (!list) return;
  for (uint16_t i = 0; i < list->count; i++) {
    if (i) fputs(", ", out);
    write_param_type(list->entry[i], out);
  }
}

void begin_function_parameters(sym_entry *function, sym_entry *first_param) {
  std::vector<sym_entry *> params = parameter_symbols(first_param);
  FILE *proto = settings.proto_file;
  const param_list *list = type_params(&function->type);
  bool write_params = proto && (list || !settings.proto_no_oldstyle);
  if (proto) write_head(function, proto);
  uint16_t position = 0;
  for (sym_entry *p : params) {
    position++;
    p->flags &= ~(0x8u | 0x20u);
    if (list) {
      number_parameter(p, position, list);
    } else if (is_main(function)) {
      p->param_ordinal = 0;
      p->flags &= ~SF_VARIADIC;
    }
    array_parameter_to_pointer(p);
    p->sclass = C_PARAM;
    sym_define(p);
    emit_var(p);
    if (write_params) {
      if (p != params.front()) fputs(", ", proto);
      write_param_type(p->type, proto);
    }
  }
  if (proto) {
    if (params.empty() && !settings.proto_no_oldstyle) fputs("void", proto);
    if (is_variadic_list(list)) fputs(", ...", proto);
    fputc(')', proto);
    // A result of a derived typedef (a pointer to a function) closes the parenthesis
    // that its words opened and gives its own suffix.
    type_desc result = type_deref(*type_resolve(&function->type));
    if (opens_parenthesis(result)) write_type_suffix(result, proto);
    fputs(";\n", proto);
  }
  check_against_prototype(list, params);
}
