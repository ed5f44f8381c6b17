/*
 * Keeps every identifier in 256 hash chains whose records come from a pool of fixed blocks
 * threaded onto a free list. sym_find and the other lookups pick a record by name and by the
 * current mode flags, and sym_declare turns a record into a declaration or checks it against an
 * earlier one in the same scope. Each chain keeps records of deeper levels ahead of outer ones.
 * That order lets end_block, through warn_unused, pop the leaving block's records off the chain
 * heads and judge them as unused. sym_collect then keeps what the chains and the held trees still
 * reach and frees the rest. sym_init must run before any other call.
 */
#include "sym.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "emit.h"
#include "expr.h"
#include "lex.h"
#include "optab.h"
#include "pragma.h"
#include "program.h"
#include "qual.h"
#include "settings.h"

// All three false selects ordinary identifiers; matches_namespace requires every flag to agree
// with a record's class.
bool tag_mode = false, member_mode = false, label_mode = false;
uint8_t block_level = 0;

namespace {

// BUCKETS matches the "& 255" of sym_hash; the pool can never exceed 20 * 1024 = 20480 records,
// after which sym_alloc reports 309 and exits.
enum { BUCKETS = 256, MAX_BLOCKS = 20, BLOCK_RECORDS = 1024 };

// Shared by every anonymous record: sym_is_anonymous compares against this pointer, and
// free_record never frees it.
char empty_name[1] = "";

sym_entry *buckets[BUCKETS];
// A half-open range, highest one past the last bucket ever filled, so warn_unused and sym_collect
// scan only buckets that were used.
unsigned lowest_bucket = BUCKETS, highest_bucket = 0;

sym_entry *blocks[MAX_BLOCKS];
unsigned block_count = 0;
sym_entry *free_list = nullptr;
// total_records counts the records of all blocks, live_records the records marked by the last
// collection plus those allocated since, and handed_out only those allocated since.
uint32_t total_records = 0, live_records = 0, handed_out = 0;

// One above the deepest level given to a record since the last warn_unused, which skips its scan
// when nothing lies at or below the current level.
uint8_t watermark = 0;
uint16_t symbol_counter = 0;
uint16_t label_counter = 0;

// Only raises it: a record at level 2 lifts a watermark of 1 to 3, and a watermark of 5 stays 5.
void raise_watermark(uint8_t level) {
  if (level >= watermark) watermark = static_cast<uint8_t>(level + 1);
}

// A name that is only used (C_NONE) is found in every mode; for example, a struct tag matches only
// when tag_mode is true and the other two flags are false.
bool matches_namespace(const sym_entry *s) {
  if (s->sclass == C_NONE) return true;
  bool is_tag = s->sclass == C_STRUCT || s->sclass == C_UNION || s->sclass == C_ENUM;
  return tag_mode == is_tag && member_mode == (s->sclass == C_MEMBER) && label_mode == (s->sclass == C_LABEL);
}

void widen_bounds(unsigned b) {
  if (b < lowest_bucket) lowest_bucket = b;
  if (b + 1 > highest_bucket) highest_bucket = b + 1;
}

void put_at_head(sym_entry *s) {
  unsigned b = sym_hash(s->name);
  s->hash_link = buckets[b];
  buckets[b] = s;
  widen_bounds(b);
}

// The terminating zero also goes through the loop, doubling once more; "ab" gives 97, then 292,
// then 584, which sym_hash masks to 72. Bytes above 127 count as negative.
uint32_t member_hash(const void *key) {
  uint32_t h = 0;
  const char *p = static_cast<const char *>(key);
  do h = 2 * h + static_cast<uint32_t>(static_cast<signed char>(*p)); while (*p++);
  return h;
}

// The link that holds s in its chain, or null.
sym_entry **link_of(sym_entry *s) {
  // Null for a record that warn_unused or sym_unlink already took out of its chain.
  for (sym_entry **l = &buckets[sym_hash(s->name)]; *l; l = &(*l)->hash_link)
    if (*l == s) return l;
  return nullptr;
}

}  // namespace

namespace {
void free_record(sym_entry *s);
// Roots of sym_collect besides the chains, added by sym_hold_tree.
std::vector<const expr_node *> held_trees;
}  // namespace

// Safe to repeat: records of a previous run are released first.
void sym_init() {
  for (sym_entry *&b : buckets) b = nullptr;
  lowest_bucket = BUCKETS, highest_bucket = 0;
  // Records of an earlier run give back what they own before their blocks go.
  for (unsigned i = 0; i < block_count; i++) {
    // free_record runs even on records already free and chains them onto the free list of blocks
    // about to be deleted, which is why the list is cleared afterwards.
    for (int r = 0; r < BLOCK_RECORDS; r++) free_record(&blocks[i][r]);
    delete[] blocks[i];
  }
  held_trees.clear();
  block_count = 0;
  free_list = nullptr;
  total_records = live_records = handed_out = 0;
  watermark = 0;
  symbol_counter = label_counter = 0;
  block_level = 0;
  tag_mode = member_mode = label_mode = false;
}

uint32_t sym_hash(const char *name) {
  // A null name hashes like the empty string.
  if (!name) name = "";
  return member_hash(name) & 255;
}

sym_entry **sym_find(const char *name) {
  if (!name) {
    // A null name never matches: the end of an empty chain.
    static sym_entry *none;
    // Cleared on every call so that whatever a caller stored through the returned link earlier
    // still reads as an empty chain.
    none = nullptr;
    return &none;
  }
  // The result is the link holding the first, and so innermost, match, or the chain's terminating
  // null link.
  sym_entry **link = &buckets[sym_hash(name)];
  for (; *link; link = &(*link)->hash_link)
    if (strcmp((*link)->name, name) == 0 && matches_namespace(*link)) break;
  return link;
}

sym_entry *sym_find_symbol(const char *name) { return *sym_find(name); }

// Unlike sym_find, skips records of names that are only used.
sym_entry *sym_find_declared(const char *name) {
  if (!name) return nullptr;
  for (sym_entry *s = buckets[sym_hash(name)]; s; s = s->hash_link)
    if (s->sclass != C_NONE && strcmp(s->name, name) == 0 && matches_namespace(s)) return s;
  return nullptr;
}

// Ignores the mode flags: only the stored class is compared.
sym_entry *sym_find_class(const char *name, int sclass) {
  if (!name) return nullptr;
  for (sym_entry *s = buckets[sym_hash(name)]; s; s = s->hash_link)
    if (s->sclass == sclass && strcmp(s->name, name) == 0) return s;
  return nullptr;
}

sym_entry *sym_alloc(const char *name) {
  // The pool grows by one block only when the free list is empty.
  if (!free_list) {
    if (block_count >= MAX_BLOCKS) {
      message(309);
      exit_program(1);
    }
    sym_entry *block = new sym_entry[BLOCK_RECORDS]();
    blocks[block_count++] = block;
    total_records += BLOCK_RECORDS;
    // Threaded backwards so that block[0] is handed out first.
    for (int i = BLOCK_RECORDS - 1; i >= 0; i--) {
      block[i].next = free_list;
      free_list = &block[i];
    }
  }
  sym_entry *s = free_list;
  free_list = s->next;
  live_records++;
  handed_out++;
  *s = sym_entry{};
  s->level = block_level;
  // The counter is 16 bits and wraps after 65535 records.
  s->number = ++symbol_counter;
  // A null name makes the record anonymous; any other name, even "", gets its own copy.
  s->name = name ? strdup(name) : empty_name;
  s->mark = 1;
  raise_watermark(s->level);
  return s;
}

sym_entry *sym_enter(const char *name) {
  sym_entry *s = sym_alloc(name);
  put_at_head(s);
  return s;
}

sym_entry *sym_lookup(const char *name) {
  // Every named lookup writes a reference line, found or not; a missing name becomes a C_NONE
  // record at the head of its chain.
  if (xref_file && name) fprintf(xref_file, "%s %d\n", name, line_number);
  sym_entry **link = sym_find(name);
  if (*link) return *link;
  sym_entry *s = sym_alloc(name);
  put_at_head(s);
  return s;
}

bool sym_is_anonymous(const sym_entry *sym) { return sym->name == empty_name; }

// ---- declaring ----

namespace {

// A function type whose qualifiers (interrupt, reentrant, those of the target pragmas)
// moved onto a reference to it: the function type itself.
const type_desc &function_core(const type_desc &t) {
  // Only a typedef naming a function directly, with no pointer level or array, resolves to that
  // function type.
  if (t.code == TY_TYPEDEF && t.base && !t.ptr_levels && t.kind == KIND_PLAIN && t.base->type.kind == KIND_FUNCTION)
    return t.base->type;
  return t;
}

// Function qualifiers come from words after the declarator and from pragmas, which a
// later declaration of the same function need not repeat: they are not compared.
bool same_ignoring_params(const type_desc &a, const type_desc &b) {
  // Both sides are copies, so clearing params and the function qualifiers leaves the declared
  // types untouched.
  type_desc x = function_core(a), y = function_core(b);
  x.params = y.params = nullptr;
  if (x.kind == KIND_FUNCTION && y.kind == KIND_FUNCTION) x.quals = y.quals = 0;
  return type_same(x, y, true);
}

bool same_qualifiers(const type_desc &a, const type_desc &b) {
  return (is_function(a) && is_function(b)) || a.quals == b.quals;
}

// A parameter that a call without a prototype passes as it is declared: its type is its
// own default promotion (no char, short, bit, enum or float).
bool passed_unpromoted(const type_desc &t) {
  const type_desc *r = type_resolve(&t);
  if (r->ptr_levels || r->kind != KIND_PLAIN) return true;
  // Relies on the type codes being ordered so that every code from TY_INT upward except float and
  // enum is already promoted.
  return r->code >= TY_INT && r->code != TY_FLOAT && r->code != TY_ENUM;
}

// A list that an earlier declaration without one (int f();) may take over: "(void)", or
// parameters that calls made without the prototype pass unchanged, with no "...".
bool takes_unprototyped_calls(const param_list *list) {
  if (is_void_list(list)) return true;
  if (is_variadic_list(list)) return false;
  for (int i = 0; i < list->count; i++)
    if (!passed_unpromoted(list->entry[i])) return false;
  return true;
}

// Step 3 of a redeclaration in the same scope: true when a message was shown.
bool check_redeclaration(sym_entry *old, int sclass, const type_desc &t) {
  // Messages: 367 for extern then static, 983 for any other change of class, 984 for a different
  // type, 985 for different qualifiers, 986 for an enum constant, and 988 or 987 for parameter
  // lists. A record never typed is checked for its class only.
  bool shown = false;
  if (old->sclass != sclass) {
    message(old->sclass == C_EXTERN && sclass == C_STATIC ? 367 : 983);
    shown = true;
  }
  if (!(old->flags & SF_TYPED)) return shown;
  if (old->sclass == C_EXTERN || old->sclass == C_STATIC) apply_pragma_attributes(old);
  if (!same_ignoring_params(old->type, t)) {
    message(984);
    shown = true;
  } else if (!same_qualifiers(old->type, t)) {
    message(985);
    shown = true;
  }
  if (sclass == C_ENUM_CONST) {
    message(986);
    shown = true;
  }
  // The const_cast lets an adopted list be written into the earlier declaration's own function
  // type, which for a typedef'd function is the typedef's type.
  type_desc &old_core = const_cast<type_desc &>(function_core(old->type));
  if (old_core.kind == KIND_FUNCTION && function_core(t).kind == KIND_FUNCTION) {
    param_list *po = old_core.params, *pn = function_core(t).params;
    if (po && pn) {
      if (po->count != pn->count) {
        message(988);
        shown = true;
      } else {
        // Runs from the last parameter to the first and stops at the first difference, so at most
        // one 987 is shown.
        for (int i = po->count - 1; i >= 0; i--)
          if (!type_same(po->entry[i], pn->entry[i], false)) {
            message(987);
            shown = true;
            break;
          }
      }
    } else if (pn) {
      // Only the new declaration has a list: it is copied into the old one if calls without a
      // prototype fit it, otherwise 987.
      if (takes_unprototyped_calls(pn)) {
        old_core.params = param_list_copy(pn);
      } else {
        message(987);
        shown = true;
      }
    }
  }
  return shown;
}

void enter_member(sym_entry *owner, sym_entry *member) {
  // An owner without a member table gets nothing.
  if (!owner || !owner->members) return;
  const type_desc &t = member->type;
  bool unnamed_aggregate = sym_is_anonymous(member) && (t.code == TY_STRUCT || t.code == TY_UNION) &&
                           !t.ptr_levels && t.kind == KIND_PLAIN && t.base && t.base->members;
  if (!unnamed_aggregate) {
    hash_insert(owner->members, member->name, member);
    return;
  }
  // Each name inside an unnamed structure or union maps to the unnamed member itself, so a lookup
  // of an inner name finds the member that contains it.
  vector *names = hash_keys(t.base->members);
  vector_rewind(names);
  while (vector_more(names)) hash_insert(owner->members, vector_next(names), member);
  vector_free(names);
  member->flags |= SF_UNNAMED_MEMBER;
}

void check_auto_qualifiers(sym_entry *s) {
  if (s->sclass != C_AUTO || is_pointer(s->type)) return;
  // Pointers are exempt; besides const and volatile, only the bits set in settings.auto_qualifiers
  // are accepted.
  uint32_t allowed = const_bit() | volatile_bit() | settings.auto_qualifiers;
  if (s->type.quals & ~allowed) message(348, s->name);
}

void mark_function_kind(sym_entry *s) {
  // Only with register_args: an empty list sets no flag, a list ending in "..." sets SF_VARIADIC,
  // and any other list sets SF_REGARG.
  if (!register_args || !is_function(s->type)) return;
  param_list *params = type_params(&s->type);
  if (params) {
    if (params->count == 0) return;
    s->flags |= is_variadic_list(params) ? SF_VARIADIC : SF_REGARG;
  } else if (type_function_flags(&s->type) & FF_PARENS) {
    // A type holder has no name to report: the declaration that made it is no function.
    if (strcmp(s->name, "main") != 0 && s->sclass != C_STATIC && !sym_is_anonymous(s)) message(349, s->name);
  } else {
    s->flags |= SF_REGARG;
  }
}

}  // namespace

// The typedef is expanded first, and an array's count comes from its dimension, or 0 when that is
// no constant.
sym_entry *sym_declare(sym_entry *sym, int sclass, const type_desc *type, sym_entry *owner) {
  raise_watermark(block_level);
  type_desc t;
  if (type) {
    t = *type;
    expand_typedef(&t);
    if (t.kind == KIND_ARRAY && t.dim) {
      int32_t n;
      t.count = const_value(t.dim, &n) ? static_cast<uint32_t>(n) : 0;
    }
  }
  // A used-only name from another level keeps its record, and the declaration gets a new one.
  if (sym->sclass == C_NONE && sym->level != block_level) {
    // A name only used at an outer level (the name of the function whose parameters are
    // being read, say) stays what it is there: this level's declaration is another record.
    sym = sym_enter(sym_is_anonymous(sym) ? nullptr : sym->name);
  } else if (sym->sclass != C_NONE) {
    // A member of a different owner, or a name declared at another level, always gets a fresh
    // record; an auto declaration doing so is reported with 346.
    bool other_owner = sclass == C_MEMBER && !(sym->sclass == C_MEMBER && sym->owner == owner);
    if (sym->level != block_level || other_owner) {
      sym_entry *fresh = sym_alloc(sym_is_anonymous(sym) ? nullptr : sym->name);
      put_at_head(fresh);
      if (sclass == C_AUTO) message(346, sym->name);
      sym = fresh;
    } else {
      bool shown = check_redeclaration(sym, sclass, t);
      // Merges array sizes: "extern int a[]; int a[4];" gives count 4, while counts 3 and then 4
      // give 251.
      if (!shown && type && sym->type.kind == KIND_ARRAY && t.kind == KIND_ARRAY && t.dim) {
        if (sym->type.dim && sym->type.count != t.count && sym->type.count != 0) {
          message(251);
          shown = true;
        }
        if (sym->type.dim) free_tree(sym->type.dim);
        sym->type.dim = copy_tree(t.dim);
        // An array first declared without a size takes the size it is defined with.
        if (sym->type.count == 0) sym->type.count = t.count;
      }
      if (shown) note_previous(sym);
      return sym;
    }
  }
  // The first declaration's place is kept.
  if (!sym->file) {
    sym->line = static_cast<uint16_t>(line_number);
    sym->file = current_file;
  }
  sym->sclass = static_cast<uint8_t>(sclass);
  switch (sclass) {
    case C_LABEL:
      sym->label = new_label();
      break;
    case C_STRUCT: case C_UNION:
      sym->label = new_label();
      sym->members = hash_new(13, member_hash, string_compare);
      break;
    case C_MEMBER:
      sym->owner = owner;
      // Members take their type before enter_member, which looks at it to spot unnamed aggregates.
      if (type) type_copy(&t, &sym->type);
      enter_member(owner, sym);
      break;
    case C_ENUM:
      // Enumerations are written by number (E<n>) like structures (S<n>).
      sym->label = new_label();
      break;
    case C_ENUM_CONST:
      sym->flags |= SF_TYPED;
      sym->owner = owner;
      if (type) type_copy(&t, &sym->type);
      break;
    case C_TYPEDEF:
      break;
    default:
      sym->flags |= SF_TYPED;
  }
  // Members and enum constants already took their copy above.
  if (type && sclass != C_MEMBER && sclass != C_ENUM_CONST) type_copy(&t, &sym->type);
  check_auto_qualifiers(sym);
  mark_function_kind(sym);
  if (sclass == C_EXTERN || sclass == C_STATIC) apply_pragma_attributes(sym);
  return sym;
}

// Returns 1 only for a second definition; a null record, one flagged never-defined, or a first
// definition gives 0. A first definition clears SF_UNDEFINED and SF_WRITTEN.
int sym_define(sym_entry *sym) {
  if (!sym || (sym->flags & SF_NEVER_DEFINED)) return 0;
  if (xref_file && !sym_is_anonymous(sym)) fprintf(xref_file, "#%s %d\n", sym->name, line_number);
  // A second definition keeps the first one's place, which the redefinition message names.
  if (sym->flags & SF_DEFINED) return 1;
  sym->line = static_cast<uint16_t>(line_number);
  sym->file = current_file;
  sym->flags |= SF_DEFINED;
  sym->flags &= ~(SF_UNDEFINED | SF_WRITTEN);
  return 0;
}

// Reinserted before the first record whose level is not above the new one: in a chain of levels 3,
// 2, 0, a move to 1 lands before the 0.
void sym_set_level(sym_entry *sym, uint8_t level) {
  sym_entry **link = link_of(sym);
  if (link) {
    *link = sym->hash_link;
    sym_entry **at = &buckets[sym_hash(sym->name)];
    while (*at && (*at)->level > level) at = &(*at)->hash_link;
    sym->hash_link = *at;
    *at = sym;
  }
  sym->level = level;
  raise_watermark(level);
}

void sym_unlink(sym_entry *sym) {
  sym_entry **link = link_of(sym);
  if (link) *link = sym->hash_link;
  sym->hash_link = nullptr;
}

// Linked into no chain: the record survives a collection only if a type or held tree reaching it
// is marked.
sym_entry *new_anon_symbol() {
  sym_entry *s = sym_alloc(nullptr);
  s->flags = SF_ANONYMOUS | SF_NEVER_DEFINED | SF_REFERENCED | SF_DEFINED;
  raise_watermark(block_level);
  return s;
}

void member_add(sym_entry *tag, sym_entry *member, const char *name) {
  if (!tag->members) tag->members = hash_new(13, member_hash, string_compare);
  // A name the table refuses is reported with 261.
  if (!hash_insert(tag->members, name, member)) message(261, name);
}

sym_entry *member_find(sym_entry *tag, const char *name) {
  sym_entry *m = tag && tag->members ? static_cast<sym_entry *>(hash_lookup(tag->members, name)) : nullptr;
  // A missing member, or a null tag, gives 255; a null tag is named as empty.
  if (!m) message(255, tag ? tag->name : "");
  return m;
}

void note_previous(sym_entry *sym) {
  message(1098, sym->name, sym->file ? sym->file : "", static_cast<unsigned>(sym->line));
}

void report_redefinition(sym_entry *sym) {
  // The function's message names the first definition itself, as the code generator's
  // does for two modules; both keep 1098 for tools that look for it.
  if (is_function(sym->type))
    message(237, sym->name, sym->file ? sym->file : "", static_cast<unsigned>(sym->line));
  else
    message(1397, sym->name);
  note_previous(sym);
}

// Label numbers start at 1 and run through the whole run.
int16_t new_label() { return static_cast<int16_t>(++label_counter); }

void begin_block() {
  emit_brace(true);
  block_level++;
}

bool is_main(const sym_entry *sym) {
  return sym && sym->sclass == C_EXTERN && sym->level == 0 && strcmp(sym->name, "main") == 0;
}

// ---- leaving a block ----

namespace {

const char *class_word(const sym_entry *s) {
  switch (s->sclass) {
    case C_LABEL: return "label";
    case C_STRUCT: return "structure";
    case C_UNION: return "union";
    case C_ENUM: return "enum";
    case C_TYPEDEF: return "typedef";
  }
  return nullptr;
}

void judge_unused(sym_entry *s) {
  bool referenced = s->flags & SF_REFERENCED, defined = s->flags & SF_DEFINED;
  if (s->sclass != C_STRUCT && s->sclass != C_EXTERN && referenced && !defined) {
    if (s->sclass == C_LABEL)
      message(254, "label", s->name);
    else if (s->sclass != C_UNION && s->sclass != C_ENUM)
      message(254, "variable", s->name);
    return;
  }
  if (block_level == 0 && s->sclass != C_STATIC) return;
  if (referenced) return;
  if (s->sclass == C_PARAM || s->sclass == C_MEMBER || s->sclass == C_ENUM_CONST) return;
  const char *word = class_word(s);
  if (!word) {
    if (s->type.kind == KIND_FUNCTION) {
      if (!(s->type.quals & special.interrupt) && defined) {
        message(967, s->name, static_cast<unsigned>(s->line));
        return;
      }
      if (!defined && s->sclass != C_NONE && s->type.ptr_levels) word = "variable declaration";
    }
    if (!word) return;
  }
  if (s->flags & SF_PRAGMA_NUMBER) return;
  if (strcmp(s->name, "rcsid") == 0 || strcmp(s->name, "sccsid") == 0) return;
  message(350, word, s->name, static_cast<unsigned>(s->line));
}

}  // namespace

void warn_unused() {
  if (watermark <= block_level) return;
  for (unsigned b = lowest_bucket; b < highest_bucket; b++) {
    // Depends on the chain order: the deeper records sit at the heads, and once popped they stay
    // out of every chain, so the collection that follows frees them unless something still reaches
    // them.
    while (buckets[b] && buckets[b]->level >= block_level) {
      sym_entry *s = buckets[b];
      buckets[b] = s->hash_link;
      s->hash_link = nullptr;
      judge_unused(s);
    }
  }
  watermark = block_level;
}

void end_block() {
  warn_unused();
  // Not forced: runs only when enough has been handed out since the last collection.
  sym_collect(false);
  if (block_level) block_level--;
  emit_brace(false);
}

// ---- collection ----

namespace {

void mark_symbol(sym_entry *s);

void mark_type(const type_desc &t);

void mark_tree(const expr_node *e) {
  // The left operand is followed in the loop and the right one by recursion, only for binary
  // operators.
  for (; e; e = e->left) {
    mark_type(e->type);
    if (e->right && op_is_binary(e->op)) mark_tree(e->right);
  }
}

void mark_type(const type_desc &t) {
  if ((t.code == TY_ENUM || t.code == TY_TYPEDEF || t.code == TY_STRUCT || t.code == TY_UNION) && t.base)
    mark_symbol(t.base);
  if (t.kind == KIND_ARRAY) mark_tree(t.dim);
  if (t.kind == KIND_FUNCTION && t.params) {
    // A count above 32000 is reported with 1035, and those parameter types go unmarked.
    if (t.params->count > 32000) {
      message(1035, static_cast<unsigned>(t.params->count));
      return;
    }
    for (uint16_t i = 0; i < t.params->count; i++) mark_type(t.params->entry[i]);
  }
}

void mark_symbol(sym_entry *s) {
  if (!s || s->mark) return;
  s->mark = 1;
  switch (s->sclass) {
    case C_NONE: case C_LABEL:
      return;
    case C_STRUCT: case C_UNION:
      // Walks the member ring from the tag until a non-member, a null link or the tag itself.
      for (sym_entry *m = s->next; m && m->sclass == C_MEMBER && m != s; m = m->next) mark_symbol(m);
      return;
    case C_ENUM:
      for (sym_entry *m = s->next; m && m->sclass == C_ENUM_CONST && m != s; m = m->next) mark_symbol(m);
      return;
  }
  mark_type(s->type);
}

// A tree that a statement keeps across the end of inner blocks: its symbols as well as
// the types of its nodes stay alive.
void mark_held_tree(const expr_node *e) {
  // Leaf nodes end the descent, since their links are not operands.
  for (; e; e = op_is_leaf(e->op) ? nullptr : e->left) {
    mark_type(e->type);
    if (e->sym) mark_symbol(e->sym);
    if (!op_is_leaf(e->op) && e->right && op_is_binary(e->op)) mark_held_tree(e->right);
  }
}

void free_record(sym_entry *s) {
  if (s->name && s->name != empty_name) free(s->name);
  type_free(&s->type);
  if (s->members) hash_free(s->members);
  *s = sym_entry{};
  // Every freed record goes back on the free list.
  s->next = free_list;
  free_list = s;
}

}  // namespace

void sym_collect(bool forced) {
  if (!forced) {
    if (!block_count) return;
    // Runs once handed_out reaches half the free records (integer division): with 1024 records and
    // 600 live, from 212 records handed out on.
    if ((total_records - live_records) / 2 > handed_out) return;
  }
  live_records = handed_out = 0;
  // The free list is rebuilt from scratch: every unmarked record, free before or not, goes through
  // free_record again.
  free_list = nullptr;
  for (unsigned i = 0; i < block_count; i++)
    for (int r = 0; r < BLOCK_RECORDS; r++) blocks[i][r].mark = 0;
  // Roots are the linked records in the used bucket range and the held trees.
  for (unsigned b = lowest_bucket; b < highest_bucket; b++)
    for (sym_entry *s = buckets[b]; s; s = s->hash_link) mark_symbol(s);
  for (const expr_node *e : held_trees) mark_held_tree(e);
  for (unsigned i = 0; i < block_count; i++)
    for (int r = 0; r < BLOCK_RECORDS; r++) {
      sym_entry *s = &blocks[i][r];
      if (s->mark)
        live_records++;
      else
        free_record(s);
    }
}

void sym_hold_tree(const expr_node *tree) {
  if (tree) held_trees.push_back(tree);
}

void sym_release_tree(const expr_node *tree) {
  // Removes one occurrence only: a tree held twice must be released twice.
  auto at = std::find(held_trees.begin(), held_trees.end(), tree);
  if (at != held_trees.end()) held_trees.erase(at);
}

void write_printf_features(FILE *out) {
  // Scans all buckets, but finds linked records only.
  for (unsigned b = 0; b < BUCKETS; b++)
    for (sym_entry *s = buckets[b]; s; s = s->hash_link)
      if (s->printf_features) fprintf(out, "[p f _%s %lu ]\n", s->name, static_cast<unsigned long>(s->printf_features));
}

uint32_t sym_live_count() { return live_records; }
uint32_t sym_total_count() { return total_records; }
