#include "init.h"

#include <cinttypes>
#include <cstdio>
#include <vector>
#include <string>

#include "alert.h"
#include "emit.h"
#include "expr.h"
#include "lex.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

namespace {

int depth = 0;
bool depth_reported = false;
int braces_open = 0;  // "{" of the initialiser being read whose "}" has not come yet

// The automatic aggregate whose initial value is being read (null for any other object),
// the assignments of its values computed at run time, and the way from the object to the
// element or member being initialised.
struct init_step {
  sym_entry *member;  // null for an array element
  uint32_t index;
};
sym_entry *computed_into = nullptr;
std::vector<computed_assignment> *computed_list = nullptr;
std::vector<init_step> place_path;

bool is_char_type(const type_desc &t) {
  return is_basic(t, TY_CHAR) || is_basic(t, TY_UCHAR);
}

// The element types that a wide string literal initialises.
bool is_wide_char_type(const type_desc &t) {
  return is_basic(t, TY_INT) || is_basic(t, TY_UINT) || is_basic(t, TY_SHORT) || is_basic(t, TY_USHORT);
}

void write_line(const char *text) {
  emit_line_info(current_file, line_number);
  fputs(text, body_file);
}

// ",", then "}" or another element; false at the end of the list (the "}" read).
enum list_step { NEXT, END, FAULT };

list_step after_element() {
  int t = lex_token();
  if (t == T_RBRACE) return braces_open--, END;
  if (t == T_COMMA) {
    int next = lex_token();
    if (next == T_RBRACE) return braces_open--, END;
    push_token(next);
    return NEXT;
  }
  message(316);
  push_token(t);
  return FAULT;
}

// Without braces an aggregate takes elements while it has room and a "," follows.
bool unbraced_continues(int count, uint32_t limit) {
  if (limit && static_cast<uint32_t>(count) >= limit) return false;
  int t = lex_token();
  if (t != T_COMMA) {
    push_token(t);
    return false;
  }
  int next = lex_token();
  push_token(next);
  return next != T_RBRACE;
}

// A character array from a string literal (the literal token already read).
int string_elements(uint32_t limit) {
  std::string bytes = tok.bytes;
  if (limit && bytes.size() > limit) {
    message(240);
    return -1;
  }
  if (limit && bytes.size() == limit && (bytes.empty() || bytes.back() != 0)) message(340);
  write_line(":U ..\n");
  for (unsigned char b : bytes) {
    int value = settings.unsigned_char ? b : static_cast<signed char>(b);
    fprintf(body_file, "-> %d `c\n", value);
  }
  int count = static_cast<int>(bytes.size());
  if (!limit || bytes.size() < limit) {
    fputs("-> 0 `c\n", body_file);
    count++;
  }
  fputs("..\n", body_file);
  return count;
}

// L"..." into an array of 2-byte integers: one element per character.
int wide_string_elements(const type_desc &element, uint32_t limit) {
  std::vector<int32_t> units;
  for (size_t i = 0; i + 1 < tok.bytes.size(); i += 2)
    units.push_back(static_cast<unsigned char>(tok.bytes[i]) | static_cast<unsigned char>(tok.bytes[i + 1]) << 8);
  if (limit && units.size() > limit) {
    message(240);
    return -1;
  }
  if (limit && units.size() == limit && (units.empty() || units.back() != 0)) message(340);
  if (!limit || units.size() < limit) units.push_back(0);
  write_line(":U ..\n");
  for (int32_t unit : units) {
    fprintf(body_file, "-> %" PRId32 " ", is_basic(element, TY_INT) || is_basic(element, TY_SHORT) ? static_cast<int16_t>(unit) : unit);
    emit_type(element, body_file);
    fputc('\n', body_file);
  }
  fputs("..\n", body_file);
  return static_cast<int>(units.size());
}

// The value line of a scalar from its constant expression: false when there is none.
bool scalar_value(expr_node *e, const type_desc &t) {
  e = convert_for_init(e, t);
  if (!e) return false;
  emit_value_line(e);
  free_tree(e);
  return true;
}

// The assignment of a value to the place that it initialises, evaluated after the copy of
// the hidden object; false when there is none.
bool add_assignment(expr_node *value, int line, bool if_automatic) {
  expr_node *place = make_ident(computed_into);
  for (const init_step &step : place_path)
    place = step.member ? make_member_of(place, step.member)
                        : make_index(place, make_int_leaf(static_cast<int32_t>(step.index), TY_INT), false);
  expr_node *n = make_assignment(place, value, true);
  if (!n) return false;
  computed_list->push_back({n, current_file, line, if_automatic});
  return true;
}

// A value computed at run time: zero in the hidden object, and the assignment.
bool defer_value(expr_node *value, const type_desc &t, int line) {
  return add_assignment(value, line, false) && scalar_value(make_int_leaf(0, TY_INT), t);
}

// A value of the list, and whether it names the object that the list initialises (its
// mark of use, cleared for the read, is put back).
expr_node *read_value(const type_desc &t, bool *computed, bool *names_object) {
  sym_entry *object = computed_list ? computed_into : nullptr;
  uint32_t used = object ? object->flags & SF_REFERENCED : 0;
  if (object) object->flags &= ~SF_REFERENCED;
  expr_node *value = parse_init_value(t, computed_list ? computed : nullptr);
  if (object) {
    *names_object = (object->flags & SF_REFERENCED) != 0;
    object->flags |= used;
  }
  return value;
}

// A constant value: its line; one that names the object while the object is static
// means the static object's address, and the automatic one's where another value makes
// the object automatic, so its assignment goes with the values computed at run time.
bool constant_value(expr_node *value, const type_desc &t, int line, bool names_object) {
  bool kept = !names_object || !value || computed_into->sclass != C_STATIC || add_assignment(copy_tree(value), line, true);
  return scalar_value(value, t) && kept;
}

int scalar(const type_desc &t) {
  int tk = lex_token();
  bool braced = tk == T_LBRACE;
  if (braced)
    braces_open++;
  else
    push_token(tk);
  int line = line_number;
  bool computed = false, names_object = false;
  expr_node *value = read_value(t, &computed, &names_object);
  bool written = computed ? defer_value(value, t, line) : constant_value(value, t, line, names_object);
  if (braced) {
    tk = lex_token();
    if (tk == T_COMMA) tk = lex_token();
    if (tk != T_RBRACE) {
      message(316);
      push_token(tk);
      return -1;
    }
    braces_open--;
  }
  return written ? 1 : -1;
}

// One element or member, with its place on the way to the values computed at run time.
int part(const type_desc &t, sym_entry *member, int index) {
  place_path.push_back({member, static_cast<uint32_t>(index)});
  int result = parse_initializer(t, false);
  place_path.pop_back();
  return result;
}

int array(const type_desc &t, bool top) {
  const type_desc *r = type_resolve(&t);
  type_desc element = type_deref(*r);
  uint32_t limit = r->count;
  int tk = lex_token();
  bool braced = tk == T_LBRACE;
  if (braced) braces_open++;
  bool wide_element = is_wide_char_type(element);
  if (is_char_type(element) || wide_element) {
    int inner = braced ? lex_token() : tk;
    if (inner == T_STRING && tok.wide == wide_element) {
      int count = wide_element ? wide_string_elements(element, limit) : string_elements(limit);
      if (braced && count >= 0 && after_element() != END) return -1;
      return count;
    }
    if (braced) push_token(inner);
  }
  if (!braced) {
    push_token(tk);
    if (!limit && top) {
      message(315);
      return -1;
    }
  }
  write_line(":U ..\n");
  int count = 0;
  if (braced) {
    tk = lex_token();
    push_token(tk);
  }
  if (!braced || tk != T_RBRACE) {
    for (;;) {
      if (!init_has_room(count, limit)) {
        message(240);
        return -1;
      }
      if (part(element, nullptr, count) < 0) return -1;
      count++;
      if (!braced) {
        if (!unbraced_continues(count, limit)) break;
        continue;
      }
      list_step step = after_element();
      if (step == FAULT) return -1;
      if (step == END) break;
    }
  } else {
    lex_token();
    braces_open--;
  }
  fputs("..\n", body_file);
  return count;
}

int aggregate(const type_desc &t) {
  const type_desc *r = type_resolve(&t);
  sym_entry *tag = r->base;
  if (!tag || !(tag->flags & SF_DEFINED)) {
    message(198, tag ? tag->name : "");
    return -1;
  }
  int tk = lex_token();
  bool braced = tk == T_LBRACE;
  if (braced) {
    braces_open++;
    tk = lex_token();
  }
  push_token(tk);
  write_line(":U ..\n");
  int count = 0;
  bool is_union = r->code == TY_UNION;
  if (braced && tk == T_RBRACE) {
    lex_token();
    braces_open--;
    braced = false;
  } else {
    for (sym_entry *m = tag->next; m && m != tag && m->sclass == C_MEMBER; m = m->next) {
      if ((m->flags & SF_BITFIELD) && sym_is_anonymous(m)) {
        // An unnamed bit-field takes no initialiser; its place is filled with zero.
        expr_node *zero = make_int_leaf(0, TY_INT);
        zero = make_conversion(zero, m->type);
        emit_value_line(zero);
        free_tree(zero);
        continue;
      }
      if (part(m->type, m, 0) < 0) return -1;
      count++;
      bool last = is_union || !m->next || m->next == tag;
      if (!braced) {
        if (last || !unbraced_continues(0, 0)) break;
        continue;
      }
      if (last) break;
      list_step step = after_element();
      if (step == FAULT) return -1;
      if (step == END) {
        braced = false;
        break;
      }
    }
  }
  if (braced) {
    list_step step = after_element();
    if (step == NEXT) message(240);
    if (step != END) return -1;
  }
  fputs("..\n", body_file);
  return count;
}

}  // namespace

bool init_has_room(int count, uint32_t limit) {
  return limit ? static_cast<uint32_t>(count) < limit : count < MAX_UNSIZED_INIT;
}

bool init_too_many(int count, uint32_t limit) { return limit && static_cast<uint32_t>(count) > limit; }

int parse_initializer(const type_desc &t, bool top) {
  if (is_function(t)) {
    message(238);
    return -1;
  }
  if (depth >= MAX_INIT_DEPTH) {
    if (!depth_reported) message(1392, static_cast<int>(MAX_INIT_DEPTH));
    depth_reported = true;
    return -1;
  }
  depth++;
  int result;
  if (is_array(t)) {
    result = array(t, top);
  } else {
    uint32_t code = type_resolve(&t)->code;
    bool aggregate_type = (code == TY_STRUCT || code == TY_UNION) && is_basic(t, code);
    result = aggregate_type ? aggregate(t) : scalar(t);
  }
  if (--depth == 0) depth_reported = false;
  return result;
}

void skip_initializer() {
  // The braces that the failed initialiser opened are closed first.
  int nesting = braces_open, t;
  braces_open = 0;
  for (;;) {
    t = lex_token();
    if (t == T_EOF || t == T_SEMI) break;
    if (t == T_LBRACE) nesting++;
    if (t == T_RBRACE) {
      if (nesting == 0) break;
      nesting--;
      continue;
    }
    if (t == T_COMMA && nesting == 0) break;
  }
  push_token(t);
}

void write_initializer(sym_entry *sym) {
  if (special.persistent && (sym->type.quals & special.persistent)) {
    message(1081, sym->name);
    skip_initializer();
    return;
  }
  emit_line_info(current_file, line_number);
  fputs("[i ", body_file);
  emit_symbol_name(sym, body_file);
  fputc('\n', body_file);
  int count = parse_initializer(sym->type, true);
  if (count < 0) {
    message(241);
    skip_initializer();
  } else if (sym->type.kind == KIND_ARRAY && !sym->type.dim) {
    sym->type.dim = make_int_leaf(count, TY_INT);
    sym->type.count = static_cast<uint32_t>(count);
  }
  fputs("]\n", body_file);
}

void define_with_initializer(sym_entry *sym) {
  if (sym->flags & SF_INITIALISED) note_previous(sym);
  bool defined_before = sym_define(sym) != 0;
  sym->flags |= SF_INITIALISED;
  bool unsized = sym->type.kind == KIND_ARRAY && !sym->type.dim;
  if (unsized) {
    // Declared first (a block's records are read in order), completed with the count.
    sym->flags &= ~SF_DEFINED;
    emit_var(sym);
    sym->flags |= SF_DEFINED;
  } else if (!defined_before) {
    emit_var(sym);
  }
  write_initializer(sym);
  if (unsized) {
    sym->flags &= ~SF_WRITTEN;
    emit_var(sym);
  }
}

void define_with_initializer(sym_entry *hidden, sym_entry *local, std::vector<computed_assignment> *computed) {
  computed_into = local;
  computed_list = computed;
  define_with_initializer(hidden);
  computed_into = nullptr;
  computed_list = nullptr;
}

void define_with_value(sym_entry *sym, expr_node *value) {
  bool defined_before = sym_define(sym) != 0;
  sym->flags |= SF_INITIALISED;
  if (!defined_before) emit_var(sym);
  emit_line_info(current_file, line_number);
  fputs("[i ", body_file);
  emit_symbol_name(sym, body_file);
  fputc('\n', body_file);
  scalar_value(value, sym->type);
  fputs("]\n", body_file);
}

void init_reset() {
  depth = 0;
  depth_reported = false;
  braces_open = 0;
  computed_into = nullptr;
  computed_list = nullptr;
  place_path.clear();
}
