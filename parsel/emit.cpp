#include "emit.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "echo.h"
#include "expr.h"
#include "lex.h"
#include "optab.h"
#include "osdep.h"
#include "program.h"
#include "toplevel.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

FILE *decl_stream = nullptr;

namespace {

// The position of the last line record of the body.
bool line_written = false;
uint16_t last_line = 0;
std::string last_file;


// An integer constant of this type is written bare, without a cast to its type.
bool is_untyped(const type_desc &t) { return t.code == TY_VOID && !t.ptr_levels && t.kind == KIND_PLAIN; }

bool is_plain_double(const type_desc &t) { return t.code == TY_DOUBLE && !t.ptr_levels && t.kind == KIND_PLAIN && !t.quals; }

}  // namespace

void emit_header(FILE *out) { fprintf(out, "Version %d.%d Quorvane Software Intermediate Code\n", 3, 2); }

// Writes '"' and the line, adding the file only on the first record or when the file changes. For
// example (a.c,10) gives "10 a.c, then (a.c,11) gives "11, and a second (a.c,11) writes nothing.
// With shroud every line becomes 1, so only file changes make records.
void emit_line_info(const char *file, int line) {
  if (!file) return;
  if (settings.shroud) line = 1;
  if (line_written && static_cast<uint16_t>(line) == last_line && last_file == file) return;
  fprintf(body_file, "\"%d", line);
  if (!line_written || last_file != file) {
    fprintf(body_file, " %s", file);
    last_file = file;
  }
  fputc('\n', body_file);
  line_written = true;
  last_line = static_cast<uint16_t>(line);
}

int emit_last_line() { return line_written ? last_line : 0; }

// Body records go through emit_line_info's repeat check; other streams always get a full record,
// or none under shroud.
void emit_decl_line(FILE *out, sym_entry *sym) {
  if (out == body_file) {
    emit_line_info(sym->file, sym->line);
  } else if (!settings.shroud) {
    fprintf(out, "\"%d %s\n", sym->line, sym->file ? sym->file : "");
  }
}

// ---- names and types ----

void emit_symbol_name(const sym_entry *sym, FILE *out) {
  if (!sym) return;
  // Anonymous symbols are written as F with their number, even under shroud.
  if (sym->flags & SF_ANONYMOUS) {
    fprintf(out, "F%d", sym->number);
    return;
  }
  // Under shroud, these classes are renamed to their number unless SF_SHROUD_KEEP is set: a static
  // named count with number 7 is written _7, otherwise _count. Other classes always keep their
  // names.
  bool numbered_class = sym->sclass == C_PARAM || sym->sclass == C_LABEL || sym->sclass == C_ENUM_CONST ||
                        sym->sclass == C_AUTO || sym->sclass == C_STATIC;
  if (settings.shroud && !(sym->flags & SF_SHROUD_KEEP) && numbered_class)
    fprintf(out, "_%d", sym->number);
  else
    fprintf(out, "_%s", sym->name);
}

void emit_qualifier_letters(uint32_t bits, FILE *out) {
  int count = qualifier_count();
  // Bit i selects row i of the qualifier table; bits at or above qualifier_count() are ignored.
  for (int i = 0; i < count; i++)
    if (bits & (1u << i)) fputc(qualifier_row(i).letter, out);
}

static void emit_stars(uint16_t levels, FILE *out) {
  for (int i = pointer_depth(levels); i > 0; i--) fputc('*', out);
}

// Writes a backquote, '(' for a function, the pointer stars and the qualifier letters. It then
// follows the typedef chain, writing each typedef's own prefixes, and ends with the base type.
void emit_type(const type_desc &t, FILE *out) {
  fputc('`', out);
  if (t.kind == KIND_FUNCTION) fputc('(', out);
  emit_stars(t.ptr_levels, out);
  emit_qualifier_letters(t.quals, out);
  const type_desc *cur = &t;
  // The guard bounds the walk at 1000 steps in case the chain loops.
  for (int guard = 0; guard < 1000 && cur->code == TY_TYPEDEF && cur->base; guard++) {
    const sym_entry *td = cur->base;
    const type_desc &inner = td->type;
    bool keep_name = inner.kind == KIND_ARRAY ||
                     (inner.kind == KIND_FUNCTION && (td->flags & (SF_REGARG | SF_VARIADIC)));
    // An array typedef, a typedef of a register-argument or variadic function, or one without a
    // code stays named; the TY_TYPEDEF case below then writes its name.
    if (keep_name || !inner.code) break;
    if (inner.kind == KIND_FUNCTION) fputc('(', out);
    emit_stars(inner.ptr_levels, out);
    emit_qualifier_letters(inner.quals, out);
    cur = &inner;
  }
  switch (cur->code) {
    case TY_ENUM:
      // An enum without a label writes nothing after the prefixes.
      if (cur->base && cur->base->label) fprintf(out, "E%d", cur->base->label);
      return;
    case TY_TYPEDEF:
      emit_symbol_name(cur->base, out);
      return;
    case TY_ELLIPSIS:
      fputs("...", out);
      return;
    case TY_STRUCT: case TY_UNION:
      fprintf(out, "S%d", cur->base ? cur->base->label : 0);
      return;
  }
  static const char letters[] = "?bcsimloxfd?v";
  // The code halved indexes the letter table, and an odd code first writes 'u'. For example, code
  // 5 writes 'u' and then letters[2]; an index past the table writes '?'.
  uint32_t index = cur->code / 2;
  if (cur->code & 1) fputc('u', out);
  fputc(index < sizeof letters - 1 ? letters[index] : '?', out);
}

int param_count(const type_desc &t) {
  const param_list *list = type_params(&t);
  // No list, an empty list or a (void) list counts as zero parameters.
  if (!list || list->count == 0) return 0;
  const type_desc &first = list->entry[0];
  if (first.code == TY_VOID && !first.ptr_levels && first.kind == KIND_PLAIN) return 0;
  int n = static_cast<int16_t>(list->count);
  if (n < 0) n = 0;
  // A variadic list drops two entries from its count, so a count of 3 gives 1; the result never
  // goes below 0.
  if (is_variadic_list(list)) n = n - 2 < 0 ? 0 : n - 2;
  return n;
}

// ---- expressions ----

void emit_tree_or_one(const expr_node *tree, FILE *out) {
  // A missing tree is written as 1.
  if (tree)
    emit_tree(tree, out);
  else
    fputc('1', out);
}

void emit_dimension(const type_desc &t, FILE *out) {
  const type_desc *r = type_resolve(&t);
  // A non-array, or an array without a dimension expression, gets dimension 1.
  emit_tree_or_one(r->kind == KIND_ARRAY ? r->dim : nullptr, out);
}

namespace {

void emit_leaf(const expr_node *e, FILE *out) {
  switch (e->op) {
    case T_IDENT: {
      const sym_entry *s = e->sym;
      // An enum constant is written as ". ", its type and its position, not its name.
      if (s && s->sclass == C_ENUM_CONST) {
        fputs(". ", out);
        emit_type(s->type, out);
        fprintf(out, " %d", s->position);
      } else {
        emit_symbol_name(s, out);
      }
      return;
    }
    case T_ICONST:
      // An untyped integer is written bare with a trailing space; otherwise it is written as "->
      // value type".
      if (is_untyped(e->type)) {
        fprintf(out, "%" PRId32 " ", e->value);
      } else {
        fprintf(out, "-> %" PRId32 " ", e->value);
        emit_type(e->type, out);
      }
      return;
    case T_STRING:
      fprintf(out, ":s %" PRId32, e->value);
      emit_qualifier_letters(e->type.quals, out);
      // Marking the number is what lets write_string_section keep the literal.
      mark_string_used(static_cast<uint32_t>(e->value));
      return;
    case T_TYPE:
      emit_type(e->type, out);
      return;
    case T_NUMBER:
      fprintf(out, "%" PRId32, e->value);
      return;
    case T_FCONST:
      // A plain double is written as '.' followed by its text; any other float type is cast with
      // "->". Missing text is written as 0.
      if (is_plain_double(e->type)) {
        fprintf(out, ".%s", e->text ? e->text : "0");
      } else {
        fprintf(out, "-> .%s ", e->text ? e->text : "0");
        emit_type(e->type, out);
      }
      return;
  }
}

bool dimension_is_zero(const expr_node *dim) {
  int32_t v;
  // A null dimension, or a constant zero held in an integer constant or a conversion node, counts
  // as zero.
  return !dim || (const_value(dim, &v) && v == 0 && (dim->op == T_ICONST || dim->op == T_CONVERT));
}

// Writes "-> # operand result-type". The operand is taken by type when it is a T_TYPE or an
// identifier without SF_DEFINED. In that case each array level is written first as "* dim ", so
// int[3][4] gives "-> * 3 * 4 # " followed by the element type and then the result type. A typedef
// of an array is looked through.
void emit_size_of(const expr_node *e, FILE *out) {
  const expr_node *operand = e->left;
  fputs("-> ", out);
  bool by_type = operand && (operand->op == T_TYPE ||
                             (operand->op == T_IDENT && operand->sym && !(operand->sym->flags & SF_DEFINED)));
  if (by_type) {
    const type_desc *cur = &operand->type;
    type_desc element;
    for (int guard = 0; guard < 1000; guard++) {
      if (cur->kind == KIND_ARRAY) {
        fputs("* ", out);
        if (dimension_is_zero(cur->dim))
          fputc('0', out);
        else
          emit_tree(cur->dim, out);
        fputc(' ', out);
        element = type_deref(*cur);
        cur = &element;
      } else if (cur->code == TY_TYPEDEF && cur->base && !cur->ptr_levels && cur->base->type.kind == KIND_ARRAY) {
        cur = &cur->base->type;
      } else {
        break;
      }
    }
    fputs("# ", out);
    emit_type(*cur, out);
  } else {
    fputs("# ", out);
    emit_tree(operand, out);
  }
  fputc(' ', out);
  emit_type(e->type, out);
}

void emit_call(const expr_node *e, FILE *out) {
  fputs("( ", out);
  emit_tree(e->left, out);
  fputc(' ', out);
  int n = e->left ? param_count(e->left->type) : 0;
  // Calls with 1 to 4 parameters use T_CALL1 to T_CALL1+3, and more than 4 also use T_CALL1+3. A
  // call with no counted parameters has no such operator.
  if (n) fprintf(out, "%s ", op_info(T_CALL1 + static_cast<uint32_t>(n > 4 ? 3 : n - 1)).spelling);
  emit_tree(e->right, out);
}

}  // namespace

// Prefix form: the operator spelling, then the left tree, then the right tree for binary
// operators. A null node writes nothing.
void emit_tree(const expr_node *e, FILE *out) {
  if (!e) return;
  if (op_is_leaf(e->op)) {
    emit_leaf(e, out);
    return;
  }
  switch (e->op) {
    case T_SIZEOF:
      emit_size_of(e, out);
      return;
    case T_LPAREN:
      emit_call(e, out);
      return;
    case T_NOARGS:
      fputs(".. ", out);
      return;
  }
  fprintf(out, "%s ", op_info(e->op).spelling);
  emit_tree(e->left, out);
  if (op_is_binary(e->op)) {
    fputc(' ', out);
    emit_tree(e->right, out);
  }
}

// ---- declarations ----

namespace {

// Where a declaration of sym goes (null: nowhere).
FILE *var_stream(const sym_entry *sym, FILE *out) {
  // With no stream given, a local goes to body_file and a defined file-scope non-typedef goes to
  // decl_stream. Anything else is not written.
  if (!out) {
    if (sym->level > 0) return body_file;
    return (sym->flags & SF_DEFINED) && sym->sclass != C_TYPEDEF ? decl_stream : nullptr;
  }
  // A type of the file's scope goes before every declaration that may name it, also
  // when a body names it first (a function declared returning such a typedef is
  // written before the body).
  if (sym->level == 0 && (!(sym->flags & SF_DEFINED) || sym->sclass == C_TYPEDEF)) return decl_stream;
  return out;
}

FILE *tag_stream(const sym_entry *tag, FILE *out) {
  // With no stream given, only block-scope tags are written, into body_file; file-scope tags
  // always go to decl_stream.
  if (!out) return tag->level > 0 ? body_file : nullptr;
  return tag->level == 0 ? decl_stream : out;
}

char class_letter(const sym_entry *sym) {
  char c;
  switch (sym->sclass) {
    case C_AUTO: c = 'a'; break;
    case C_REGISTER: c = 'r'; break;
    case C_STATIC: c = 's'; break;
    case C_TYPEDEF: c = 't'; break;
    // A variadic parameter gets the register letter, with its ordinal appended by emit_var.
    case C_PARAM: c = (sym->flags & SF_VARIADIC) ? 'r' : 'p'; break;
    default: c = 'e';
  }
  // SF_REGISTER_KW turns the letter to upper case, so a register-keyword auto becomes 'A'.
  if (sym->flags & SF_REGISTER_KW) c = static_cast<char>(c - 'a' + 'A');
  return c;
}

}  // namespace

void emit_var(sym_entry *sym, FILE *out) {
  if (!sym) return;
  out = var_stream(sym, out);
  if (!out || (sym->flags & SF_WRITTEN)) return;
  // Marked before its dependencies are written, so a type that leads back to this symbol does not
  // write it a second time.
  sym->flags |= SF_WRITTEN;
  // The types and any placed_at symbol are declared ahead of this record, which names them.
  emit_type_decls(sym->type, out);
  if (sym->placed_at) emit_var(sym->placed_at, out);

  emit_decl_line(out, sym);
  fputs("[v ", out);
  emit_symbol_name(sym, out);
  fputc(' ', out);
  emit_type(sym->type, out);
  fputc(' ', out);
  // A defined symbol gets its dimension (1 for a non-array); an undeclared array gets "-> 0 `x"
  // and any other undefined symbol gets 0.
  if (sym->flags & SF_DEFINED)
    emit_dimension(sym->type, out);
  else
    fputs(is_array(sym->type) ? "-> 0 `x" : "0", out);
  fputc(' ', out);
  fputc(class_letter(sym), out);
  if (sym->sclass == C_PARAM && (sym->flags & SF_VARIADIC)) fprintf(out, "%u", sym->param_ordinal);
  // An array that another file defines keeps the size 0 of a declaration; the dimension
  // that this file gives it goes with the class, so that the code generator knows how far
  // the object reaches (a constant table longer than a page is read differently).
  if (!(sym->flags & SF_DEFINED) && is_array(sym->type) && type_resolve(&sym->type)->count)
    fprintf(out, "#%" PRIu32, type_resolve(&sym->type)->count);
  // A typedef of a prototyped function is written by name in type strings, so its record
  // carries the parameters like a function's.
  bool function = is_function(sym->type) && (sym->sclass != C_TYPEDEF || (sym->flags & (SF_REGARG | SF_VARIADIC)));
  if (function) {
    // Function flags follow the class: 'f' for register arguments, then the parameter count when
    // nonzero, then 'v' if variadic.
    if (sym->flags & SF_REGARG) fputc('f', out);
    int n = param_count(sym->type);
    if (n) fprintf(out, "%d", n);
    if (is_variadic_list(type_params(&sym->type))) fputc('v', out);
  }
  // An absolute symbol gets @address; a placed symbol gets @name+offset.
  if (sym->flags & SF_ABSOLUTE) {
    fprintf(out, "@%lu", static_cast<unsigned long>(sym->address));
  } else if (sym->placed_at) {
    fputc('@', out);
    emit_symbol_name(sym->placed_at, out);
    fprintf(out, "+%lu", static_cast<unsigned long>(sym->address));
  }
  if (function) {
    const param_list *list = type_params(&sym->type);
    if (list && !is_void_list(list))
      for (uint16_t i = 0; i < list->count; i++)
        if (list->entry[i].code != TY_ELLIPSIS) emit_type(list->entry[i], out);
  }
  // A symbol flagged anonymous that still has a real name keeps that name at the end, except under
  // shroud.
  if (!settings.shroud && (sym->flags & SF_ANONYMOUS) && !sym_is_anonymous(sym)) fprintf(out, " %s", sym->name);
  fputs(" ]\n", out);
  if (sym->flags & SF_INLINE) {
    fputs("[p i ", out);
    emit_symbol_name(sym, out);
    fputs(" ]\n", out);
  }
}

void emit_struct(sym_entry *tag, bool is_union, FILE *out) {
  if (!tag) return;
  out = tag_stream(tag, out);
  if (!out || (tag->flags & SF_WRITTEN)) return;
  tag->flags |= SF_WRITTEN;
  // Members run along next from the tag until the chain returns to the tag, ends, or reaches a
  // non-member. Their types are declared first.
  for (sym_entry *m = tag->next; m && m != tag && m->sclass == C_MEMBER; m = m->next) emit_type_decls(m->type, out);

  fprintf(out, "[%c S%d", is_union ? 'u' : 's', tag->label);
  for (sym_entry *m = tag->next; m && m != tag && m->sclass == C_MEMBER; m = m->next) {
    // A bit-field is preceded by :width.
    if (m->flags & SF_BITFIELD) fprintf(out, " :%u", m->width);
    fputc(' ', out);
    emit_type(m->type, out);
    fputc(' ', out);
    emit_dimension(m->type, out);
  }
  fputs(" ]\n", out);
  // Under shroud, the name record that maps the label and members to their names is left out; '.'
  // stands for an anonymous or empty name.
  if (settings.shroud) return;
  fprintf(out, "[n S%d %s ", tag->label, sym_is_anonymous(tag) || !*tag->name ? "." : tag->name);
  for (sym_entry *m = tag->next; m && m != tag && m->sclass == C_MEMBER; m = m->next)
    fprintf(out, "%s ", sym_is_anonymous(m) || !*m->name ? "." : m->name);
  fputs("]\n", out);
}

void emit_enum(sym_entry *tag, FILE *out) {
  if (!tag) return;
  out = tag_stream(tag, out);
  if (!out || (tag->flags & SF_WRITTEN)) return;
  tag->flags |= SF_WRITTEN;
  fprintf(out, "[c E%d", tag->label);
  for (sym_entry *c = tag->next; c && c != tag && c->sclass == C_ENUM_CONST; c = c->next)
    fprintf(out, " %ld", static_cast<long>(c->value));
  fputs(" .. ]\n", out);
  if (settings.shroud) return;
  fprintf(out, "[n E%d %s ", tag->label, sym_is_anonymous(tag) || !*tag->name ? "." : tag->name);
  for (sym_entry *c = tag->next; c && c != tag && c->sclass == C_ENUM_CONST; c = c->next)
    fprintf(out, "%s ", sym_is_anonymous(c) || !*c->name ? "." : c->name);
  fputs(" ]\n", out);
}

void emit_type_decls(const type_desc &t, FILE *out) {
  // Types used by parameters are always declared into decl_stream, whatever out is.
  if (t.kind == KIND_FUNCTION && t.params && !is_void_list(t.params))
    for (uint16_t i = 0; i < t.params->count; i++)
      if (t.params->entry[i].code != TY_ELLIPSIS) emit_type_decls(t.params->entry[i], decl_stream);
  if (t.kind == KIND_ARRAY) emit_expr_decls(t.dim, out);
  // A base already written, or a type with no base symbol, ends the walk.
  if (!t.base || (t.base->flags & SF_WRITTEN)) return;
  switch (t.code) {
    case TY_TYPEDEF: emit_var(t.base, out); break;
    case TY_STRUCT: emit_struct(t.base, false, out); break;
    case TY_UNION: emit_struct(t.base, true, out); break;
    case TY_ENUM: emit_enum(t.base, out); break;
  }
}

void emit_expr_decls(const expr_node *e, FILE *out) {
  if (!e) return;
  if (e->op == T_IDENT && e->sym) {
    sym_entry *s = e->sym;
    // An enum constant brings in its whole enum. Extern, static and typedef identifiers are
    // declared, while locals and parameters are not.
    if (s->sclass == C_ENUM_CONST)
      emit_enum(s->owner, out);
    else if (s->sclass == C_EXTERN || s->sclass == C_STATIC || s->sclass == C_TYPEDEF)
      emit_var(s, out);
    return;
  }
  // a cast folded into its number ("-> 512 `*F3") names its type as a T_TYPE does
  if (e->op == T_TYPE || e->op == T_ICONST || e->op == T_FCONST) {
    emit_type_decls(e->type, out);
    return;
  }
  // Other leaves name nothing to declare; inner nodes walk left, then right when the node is
  // binary.
  if (op_is_leaf(e->op)) return;
  emit_expr_decls(e->left, out);
  if (op_is_binary(e->op)) emit_expr_decls(e->right, out);
}

// ---- body records ----

void emit_brace(bool open) { fputs(open ? "{\n" : "}\n", body_file); }

void emit_label(int label) { fprintf(body_file, "[e :U %d ]\n", label); }

void emit_end_label(int label) {
  // Queued source comments are flushed first so they come before the label they belong to.
  flush_source_comments();
  fprintf(body_file, "[e :UE %d ]\n", label);
}

void emit_function_label(sym_entry *function) {
  flush_source_comments();
  fputs("[e :U ", body_file);
  emit_symbol_name(function, body_file);
  fputs(" ]\n", body_file);
}

void emit_function_start() {
  flush_source_comments();
  fputs("[f ]\n", body_file);
}

void emit_pragma(FILE *out, const char *format, ...) {
  if (!out) {
    out = body_file;
    emit_line_info(current_file, line_number);
  }
  va_list args;
  va_start(args, format);
  fputs("[p ", out);
  vfprintf(out, format, args);
  fputs(" ]\n", out);
  va_end(args);
}

// Splits the text at each CR or LF and writes every non-empty piece as an assembler comment line,
// so "a\r\nb" gives two lines. One line record comes before the first piece. The loop ends once
// start passes the end of the copy.
void emit_asm_lines(const char *text) {
  flush_source_comments();
  std::string copy = text ? text : "";
  bool positioned = false;
  size_t start = 0;
  while (start <= copy.size()) {
    size_t end = copy.find_first_of("\r\n", start);
    if (end == std::string::npos) end = copy.size();
    if (end > start) {
      if (!positioned) emit_line_info(current_file, line_number);
      positioned = true;
      fprintf(body_file, "[; %s ;#\n", copy.substr(start, end - start).c_str());
    }
    start = end + 1;
  }
}

void emit_expr_stmt(const expr_node *tree) { emit_expr_stmt_at(tree, current_file, line_number); }

// Order: source comments, declarations the tree names, line record, then the statement. Outer
// conversions are stripped, and a null tree becomes 1.
void emit_expr_stmt_at(const expr_node *tree, const char *file, int line) {
  flush_source_comments();
  emit_expr_decls(tree, body_file);
  emit_line_info(file, line);
  while (tree && tree->op == T_CONVERT) tree = tree->left;
  fputs("[e ", body_file);
  emit_tree_or_one(tree, body_file);
  fputs(" ]\n", body_file);
}

// Unlike a statement, this flushes no source comments and writes the line record before the
// declarations.
void emit_value_line(const expr_node *tree) {
  emit_line_info(current_file, line_number);
  emit_expr_decls(tree, body_file);
  emit_tree(tree, body_file);
  fputc('\n', body_file);
}

void emit_switch_record(const switch_table *table) {
  flush_source_comments();
  emit_expr_decls(table->expr, body_file);
  // At most MAX_SWITCH_CASES cases are used, whatever count says.
  for (uint16_t i = 0; i < table->count && i < MAX_SWITCH_CASES; i++) emit_expr_decls(table->cases[i].value, body_file);
  fputs("[e [\\ ", body_file);
  emit_tree(table->expr, body_file);
  // Each case is written as " , $ value label" on its own line, and the default label closes the
  // record.
  for (uint16_t i = 0; i < table->count && i < MAX_SWITCH_CASES; i++) {
    fputs(" , $ ", body_file);
    emit_tree(table->cases[i].value, body_file);
    fprintf(body_file, " %d\n", table->cases[i].label);
  }
  fprintf(body_file, " %d ]\n", table->default_label);
}

void emit_global_label(const char *prefix, long number) {
  flush_source_comments();
  fprintf(body_file, "[; GLOBAL %s%ld ;#\n", prefix, number);
  fprintf(body_file, "[; %s%ld: ;#\n", prefix, number);
}

// ---- string literals ----

namespace {

struct string_entry {
  uint32_t number = 0, length = 0, quals = 0;
  // length counts these bytes, so it is the literal's length plus one.
  std::vector<uint8_t> bytes;  // the terminating zero included
};

FILE *string_temp = nullptr;
std::string string_temp_path;
uint32_t strings_saved = 0, longest_string = 0, string_bytes = 0;
// A byte per literal number, nonzero once the literal has been written in an expression.
std::vector<uint8_t> used_strings;

// Little-endian; get_word reads it back in the same order.
void put_word(uint32_t w) {
  uint8_t b[4] = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w >> 16),
                  static_cast<uint8_t>(w >> 24)};
  fwrite(b, 1, 4, string_temp);
}

bool get_word(FILE *in, uint32_t *w) {
  uint8_t b[4];
  if (fread(b, 1, 4, in) != 4) return false;
  *w = b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
  return true;
}

// One entry of the string temporary; false at its end or on a short entry (reported).
bool read_entry(FILE *in, string_entry *e) {
  // A clean end before a new entry stops silently. A truncated header, a length over 0x10000 or
  // short bytes are reported as message 301.
  if (!get_word(in, &e->number)) return false;
  if (!get_word(in, &e->length) || !get_word(in, &e->quals) || e->length > 0x10000) {
    message(301);
    return false;
  }
  e->bytes.resize(e->length);
  if (fread(e->bytes.data(), 1, e->length, in) != e->length) {
    message(301);
    return false;
  }
  return true;
}

bool is_used(uint32_t n) { return n < used_strings.size() && used_strings[n]; }

// Qualifiers sort higher first. Bytes are then compared from the last one back as signed chars,
// the larger first, and on a tie the longer string comes first. So "xab" with its zero sorts
// directly before "ab" with its zero.
int compare_string_tails(const string_entry &a, const string_entry &b) {
  if (a.quals != b.quals) return a.quals > b.quals ? -1 : 1;
  size_t i = a.bytes.size(), j = b.bytes.size();
  while (i && j) {
    signed char ca = static_cast<signed char>(a.bytes[--i]), cb = static_cast<signed char>(b.bytes[--j]);
    if (ca != cb) return ca > cb ? -1 : 1;
  }
  if (a.bytes.size() != b.bytes.size()) return a.bytes.size() > b.bytes.size() ? -1 : 1;
  return 0;
}

int compare_entries(const void *x, const void *y) {
  const string_entry &a = **static_cast<string_entry *const *>(x), &b = **static_cast<string_entry *const *>(y);
  int c = compare_string_tails(a, b);
  if (c) return c;
  // Ties are broken by number so the order does not depend on the sort.
  return a.number < b.number ? -1 : a.number > b.number;
}

void write_record(FILE *out, const string_entry &e, size_t count) {
  // Record layout: "[a number", qualifier letters, then each byte in decimal.
  fprintf(out, "[a %u", e.number);
  emit_qualifier_letters(e.quals, out);
  for (size_t i = 0; i < count; i++) fprintf(out, " %u", e.bytes[i]);
  fputs(" ]\n", out);
}

// The bytes of next are the tail of cur (and next is no longer), with the same qualifiers:
// cur then needs only its own first bytes, the reader running on into next.
bool shares_tail(const string_entry &cur, const string_entry &next) {
  if (cur.quals != next.quals || next.bytes.size() > cur.bytes.size()) return false;
  return std::equal(next.bytes.begin(), next.bytes.end(), cur.bytes.end() - static_cast<long>(next.bytes.size()));
}

}  // namespace

const char *string_temp_name() { return string_temp_path.c_str(); }

// Without a name a temporary name is made; failure to create the file reports message 141 and ends
// the program.
void open_string_temp(const char *name) {
  string_temp_path = name ? name : make_temp_name();
  string_temp = fopen(string_temp_path.c_str(), "wb");
  if (!string_temp) {
    message(141, "temporary", string_temp_path);
    exit_program(1);
  }
}

// Every literal is stored, used or not; unused ones are dropped only when the section is written.
void save_string_literal(uint16_t number, uint16_t length, const uint8_t *bytes, uint32_t quals) {
  if (!string_temp) return;
  uint32_t stored = static_cast<uint32_t>(length) + 1;
  put_word(number);
  put_word(stored);
  put_word(quals);
  if (length) fwrite(bytes, 1, length, string_temp);
  fputc(0, string_temp);
  strings_saved++;
  longest_string = std::max(longest_string, stored);
  string_bytes += stored;
}

void mark_string_used(uint32_t number) {
  // Growth doubles past the number: marking 5 in an empty map gives 12 entries.
  if (number >= used_strings.size()) used_strings.resize(2 * static_cast<size_t>(number) + 2, 0);
  used_strings[number] = 1;
}

void write_string_section(FILE *out) {
  // Nothing is written unless some literal was saved and at least one was marked used. The spool
  // is then reopened for reading.
  if (!strings_saved || used_strings.empty() || !string_temp) return;
  fclose(string_temp);
  string_temp = fopen(string_temp_path.c_str(), "rb");
  if (!string_temp) {
    message(302, string_temp_path);
    return;
  }
  // A single saved literal is written as read, with all its bytes.
  if (strings_saved == 1) {
    string_entry e;
    if (read_entry(string_temp, &e)) write_record(out, e, e.bytes.size());
    return;
  }
  std::vector<string_entry> entries;
  string_entry e;
  while (read_entry(string_temp, &e))
    if (is_used(e.number)) entries.push_back(e);
  std::vector<string_entry *> order;
  for (string_entry &x : entries) order.push_back(&x);
  sort_items(order.data(), order.size(), sizeof(string_entry *), compare_entries);
  for (size_t i = 0; i < order.size(); i++) {
    const string_entry &cur = *order[i];
    size_t count = cur.bytes.size();
    // With tail sharing, "xab" followed by "ab" (4 and 3 bytes with zeros) writes only its first
    // byte, and the reader runs on into the next record.
    if (!settings.no_tail_sharing && i + 1 < order.size() && shares_tail(cur, *order[i + 1]))
      count -= order[i + 1]->bytes.size();
    write_record(out, cur, count);
  }
}

void close_string_temp() {
  if (string_temp) fclose(string_temp);
  string_temp = nullptr;
  // The spool file is deleted even when it was named by the caller.
  if (!string_temp_path.empty()) remove(string_temp_path.c_str());
}

// Closes but does not delete the spool, and forgets its name, so a later close_string_temp removes
// nothing.
void emit_reset() {
  line_written = false;
  last_line = 0;
  last_file.clear();
  if (string_temp) fclose(string_temp);
  string_temp = nullptr;
  string_temp_path.clear();
  strings_saved = longest_string = string_bytes = 0;
  used_strings.clear();
}
