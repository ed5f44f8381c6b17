#include "declare.h"

#include <algorithm>

#include "alert.h"
#include "progmodel.h"
#include "scopes.h"

cg_symbol *find_at_depth(const std::string &key, int32_t depth) {
  for (cg_symbol *s = symbol_chain_head(symbol_chain(key)); s; s = s->hash_link)
    if (s->key_name == key && s->depth == depth) return s;
  return nullptr;
}

namespace {

// A symbol that only a name in an expression or an assembler line has made so far.
bool is_placeholder(const cg_symbol *s) { return s->storage == SK_NONE && s->cls != CL_TYPENAME && s->type == type_void && !s->label; }

int32_t parameter_count(const cg_symbol *s) {
  cg_type *f = function_type_of(s->type);
  return f ? static_cast<int32_t>(f->params.size()) : 0;
}

// The placeholder becomes the declaration, so that the trees already naming it see it;
// it keeps its place in the table, its serial, its register sets and its second flags.
void take_over_placeholder(cg_symbol *existing, const cg_symbol *s) {
  cg_symbol *link = existing->hash_link;
  uint32_t serial = existing->serial, flags2 = existing->flags2;
  bitset *reg_use = existing->fn().reg_use;
  const bitset *pragma_reg_use = existing->fn().pragma_reg_use;
  *existing = *s;
  existing->hash_link = link;
  existing->serial = serial;
  if (reg_use || existing->fpart.exists()) existing->make_fn().reg_use = reg_use;
  if (pragma_reg_use) existing->make_fn().pragma_reg_use = pragma_reg_use;
  existing->flags2 |= flags2;
}

// A function declared without a prototype (int f();) says nothing of its parameters.
bool without_parameters(const cg_symbol *s) {
  cg_type *f = function_type_of(s->type);
  return f && f->params.empty() && !(s->flags & (SF_PROTOTYPE | SF_VARIADIC));
}

void check_redeclaration(cg_symbol *kept, cg_symbol *s) {
  const uint32_t marks = SF_REG_PARAM | SF_VARIADIC | SF_PARAM;
  bool same;
  if (is_function_type(s->type) && is_function_type(kept->type) && (without_parameters(kept) || without_parameters(s))) {
    // any declaration of its parameters agrees with it: only the results must match
    same = types_match(function_type_of(kept->type)->target, function_type_of(s->type)->target);
  } else {
    same = types_match(kept->type, s->type) && (kept->flags & marks) == (s->flags & marks);
    if (same && is_function_type(s->type)) same = parameter_count(kept) == parameter_count(s);
  }
  if (!same) message(1098, s->name, kept->file ? kept->file : "", kept->line);
}

// A second declaration of a symbol completes the first.
cg_symbol *merge_declaration(cg_symbol *kept, cg_symbol *s, bool defining) {
  check_redeclaration(kept, s);
  // the parameters that a later declaration gives complete one that gave none
  if (is_function_type(kept->type) && without_parameters(kept) && !without_parameters(s)) {
    kept->type = s->type;
    kept->flags |= s->flags & (SF_PROTOTYPE | SF_VARIADIC);
  }
  if (type_qualifiers(s->type) & Q_CONST) kept->type = qualify_type(kept->type, Q_CONST);
  // A second definition keeps the first one's place: the message about it names both.
  if (defining && (kept->flags & SF_UNDEFINED)) {
    kept->file = s->file;
    kept->line = s->line;
    kept->flags &= ~SF_UNDEFINED;
  }
  if ((s->flags & SF_ABSOLUTE) && !(kept->flags & SF_ABSOLUTE)) {
    kept->flags |= SF_ABSOLUTE;
    kept->address = s->address;
    if (s->fn().code_address || kept->fpart.exists()) kept->make_fn().code_address = s->fn().code_address;
  }
  return cg_enter_declared(s);
}

void name_local(cg_symbol *s) {
  if (!cur_function) return;
  bool local_static = s->storage == SK_STATIC && s->depth > 1;
  bool frame_local = (s->storage == SK_PARAM || s->storage == SK_AUTO) && !(cur_function->flags2 & S2_REENTRANT);
  if (local_static && is_function_type(s->type) && s->name[0] == 'F') {
    s->name = nested_function_name(cur_function, s);
    return;
  }
  if (!local_static && !frame_local) return;
  s->name = local_name(cur_function, s);
  if (local_static) cur_function->make_fn().local_statics.push_back(s);
}

void declare_function(cg_symbol *s, bool defining, const function_context &context) {
  if (s->fn().params.empty() && !defining) params_from_prototype(s);
  if (!defining) return;
  // A definition inside another function's record block is out of place: its records
  // would go to a function that has no body yet.
  if (cur_function) {
    message(714);
    return;
  }
  if (s->fn().func) {
    // Two modules define it: both places are named, and this body is read into a copy
    // that nothing names (the run ends with the error before any code is made).
    message(237, s->name, s->file ? s->file : "", s->line);
    s = new cg_symbol(*s);
    s->make_fn().func = nullptr;
  }
  // The parameters that an earlier prototype made stand in only until the definition:
  // its own parameters, declared next, are the ones that calls fill and the body reads.
  s->make_fn().params.clear();
  s->flags &= ~SF_UNDEFINED;
  cur_function = s;
  s->file = cur_file;
  s->line = cur_line;
  s->input = cur_input;
  s->level_mask = context.level_mask;
  if (!context.text_psect.empty()) set_text_psect(s, context.text_psect);
}

}  // namespace

cg_symbol *enter_type_name(cg_symbol *s) {
  // The parser's made-up names are one for the whole file: the look-up made the
  // placeholder at the depth of the record that named it.
  cg_symbol *existing = nullptr;
  for (cg_symbol *e = symbol_chain_head(symbol_chain(s->key_name)); e && !existing; e = e->hash_link)
    if (e != s && e->key_name == s->key_name && e->cls == 0 && e->storage == SK_NONE && (!e->type || e->type == type_void))
      existing = e;
  if (!existing) return cg_enter_declared(s);
  take_over_placeholder(existing, s);
  return existing;
}

cg_symbol *enter_declaration(const var_decl &d, const function_context &context) {
  cg_symbol *s = d.s;
  cg_symbol *existing = find_at_depth(s->key_name, d.depth);
  bool linked = false;
  if (existing && is_placeholder(existing)) {
    take_over_placeholder(existing, s);
    s = existing;
    existing = nullptr;
    linked = true;
  }
  if (existing) {
    // a library module's definition of what the program declared first is still the
    // library's (no message for a helper that nothing calls)
    uint32_t library = s->flags & SF_LIBRARY;
    s = merge_declaration(existing, s, d.defining);
    s->flags |= library;
  } else {
    if (d.function && (type_qualifiers(s->type) & Q_REENTRANT)) s->flags2 |= S2_REENTRANT;
    if (d.depth <= 1 && s->storage == SK_STATIC && asm_name_in_use(s->name)) s->name = unique_static_name(s);
    name_local(s);
    if (!linked) s = cg_enter_declared(s);
    declared_objects.push_back(s);
    note_asm_name(s);
    if (s->storage == SK_PARAM && cur_function) cur_function->make_fn().params.push_back(s);
    if (s->storage == SK_AUTO && cur_function) {
      cur_function->make_fn().autos.push_back(s);
      note_auto_scope(s);
    }
  }
  if (d.function) declare_function(s, d.defining, context);
  // A function pointer gets parameter proxies: a call through it stores its arguments
  // there, and the solver hands them on to every function the pointer reaches.
  else if (s->cls == CL_OBJECT && is_pointer_type(s->type) && function_type_of(s->type)) function_pointer_params(s);
  return s;
}
