/*
 * Holds the target's size table for basic type codes and the pointer size, and provides the type
 * operations built on the type_desc record: derivation, typedef expansion, equality,
 * assignability, sizeof and English text. Pointer levels are a bit stack in ptr_levels; each added
 * pointer shifts the old levels left and sets bit 0, so bit 0 is the outermost level. Typedef
 * names are followed through base->type, either lazily (look_through, type_resolve) or by
 * rewriting the descriptor in place (expand_typedef). Sizes are configured through set_type_size
 * and set_pointer_size, and later size queries read that shared table.
 */
#include "types.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "layout.h"
#include "expr.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"

// ---- sizes ----

namespace {

// One row per size field: the byte width and the largest value held, which set_type_size derives
// from the width.
struct size_row {
  uint32_t size;
  uint64_t max;
};

// char, short, int, 24-bit, long, index, float, double.
const size_row default_sizes[SIZE_FIELDS] = {
    {1, 128}, {2, 32767}, {2, 32767}, {3, 8388607}, {4, 2147483647}, {2, 32767}, {4, 0}, {8, 0},
};
// Live table, changed by set_type_size and restored from default_sizes by reset_type_sizes.
size_row sizes[SIZE_FIELDS] = {
    {1, 128}, {2, 32767}, {2, 32767}, {3, 8388607}, {4, 2147483647}, {2, 32767}, {4, 0}, {8, 0},
};
// Zero means no pointer size has been set, so pointers take the index field's size.
uint32_t pointer_bytes = 0;

// The size field that holds a type code, or -1.
int size_field(uint32_t code) {
  // Signed and unsigned variants share a row; enum uses int's row, and every code not listed gets
  // -1.
  switch (code) {
    case TY_CHAR: case TY_UCHAR: return 0;
    case TY_SHORT: case TY_USHORT: return 1;
    case TY_INT: case TY_UINT: case TY_ENUM: return 2;
    case TY_INT24: case TY_UINT24: return 3;
    case TY_LONG: case TY_ULONG: case TY_LLONG: case TY_ULLONG: return 4;
    case TY_INDEX: case TY_UINDEX: return 5;
    case TY_FLOAT: return 6;
    case TY_DOUBLE: return 7;
  }
  return -1;
}

// Two's-complement signed maximum for a byte width, e.g. 2 bytes gives (1 << 15) - 1 = 32767;
// widths of 8 or more are capped at INT64_MAX.
uint64_t largest_signed(uint32_t size) {
  if (size == 0) return 0;
  if (size >= 8) return INT64_MAX;
  return (uint64_t{1} << (8 * size - 1)) - 1;
}

}  // namespace

// Out-of-range fields are ignored; e.g. set_type_size(2, 4) makes int 4 bytes with max 2147483647.
void set_type_size(int field, uint32_t size) {
  if (field < 0 || field >= SIZE_FIELDS) return;
  sizes[field] = {size, largest_signed(size)};
}

void set_pointer_size(uint32_t size) { pointer_bytes = size; }

void reset_type_sizes() {
  for (int i = 0; i < SIZE_FIELDS; i++) sizes[i] = default_sizes[i];
  pointer_bytes = 0;
}

// With no explicit pointer size this is the index width, 2 bytes by default.
uint32_t pointer_size() { return pointer_bytes ? pointer_bytes : sizes[5].size; }

// Returns 0 for codes with no size field, so callers cannot tell an unknown code from an empty
// type.
uint32_t type_code_size(uint32_t code) {
  if (code == TY_POINTER_SIZE) return pointer_size();
  if (code == TY_BIT) {
    message(211);
    return 0;
  }
  int f = size_field(code);
  if (f < 0) return 0;
  // With settings.long_long set, long long is twice the long row, e.g. 2 * 4 = 8 bytes.
  if ((code == TY_LLONG || code == TY_ULLONG) && settings.long_long) return 2 * sizes[f].size;
  return sizes[f].size;
}

// Floating rows store a max of 0; a max wider than 32 bits is clamped to UINT32_MAX.
uint32_t type_code_max(uint32_t code) {
  int f = size_field(code);
  if (f < 0) return 0;
  return sizes[f].max > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sizes[f].max);
}

// ---- parameter lists ----

param_list *param_list_new(uint16_t count) {
  param_list *list = zalloc_of<param_list>();
  list->count = count;
  // At least one entry is allocated, so a zero-count list still owns an array for param_list_free
  // to delete[].
  list->entry = new type_desc[count ? count : 1];
  return list;
}

param_list *param_list_copy(const param_list *list) {
  if (!list) return nullptr;
  param_list *copy = param_list_new(list->count);
  for (uint16_t i = 0; i < list->count; i++) {
    type_desc t = list->entry[i];
    // Each entry has its typedef expanded before the deep copy, so the copy may differ in form
    // from the source while naming the same types.
    expand_typedef(&t);
    type_copy(&t, &copy->entry[i]);
  }
  return copy;
}

void param_list_free(param_list *list) {
  if (!list) return;
  // A count above 32000 is reported with message 1035 and the list is left unfreed.
  if (list->count > 32000) {
    message(1035, static_cast<unsigned>(list->count));
    return;
  }
  for (uint16_t i = 0; i < list->count; i++)
    if (list->entry[i].kind == KIND_FUNCTION) param_list_free(list->entry[i].params);
  delete[] list->entry;
  free(list);
}

// True only for the single plain, non-pointer void entry that spells an empty parameter list.
bool is_void_list(const param_list *list) {
  return list && list->count == 1 && list->entry[0].code == TY_VOID && !list->entry[0].ptr_levels &&
         list->entry[0].kind == KIND_PLAIN;
}

bool is_variadic_list(const param_list *list) {
  return list && list->count > 0 && list->entry[list->count - 1].code == TY_ELLIPSIS;
}

// ---- derivation ----

int pointer_depth(uint16_t levels) {
  // Counts bits up to the highest set one, e.g. 0b101 gives 3.
  int depth = 0;
  while (levels) depth++, levels >>= 1;
  return depth;
}

// Drops trailing zero bits, e.g. 0b1100 becomes 0b11.
uint16_t trim_pointer_bits(uint16_t bits) {
  while (bits && !(bits & 1)) bits >>= 1;
  return bits;
}

void type_add_pointer(type_desc *t) {
  // A set top bit would be shifted out by the next level, so message 256 is raised before it is
  // lost.
  if (t->ptr_levels & 0x8000) message(256);
  // Shifts existing levels outward and sets bit 0 for the new outermost pointer, e.g. 0b1 becomes
  // 0b11.
  t->ptr_levels = static_cast<uint16_t>(t->ptr_levels * 2 + 1);
}

void type_add_qualifiers(type_desc *t, uint32_t bits) {
  if (t->quals & bits) message(258);
  t->quals |= bits;
  // The far and near check runs only when both bits are configured; otherwise a zero mask would
  // match nothing.
  if (special.far && special.near && (t->quals & special.far) && (t->quals & special.near)) message(259);
}

type_desc basic_type(uint32_t code) {
  type_desc t;
  t.code = code;
  return t;
}

// Follows unqualified, plain typedef names until one whose base type has a zero code, and stops
// there.
const type_desc *look_through(const type_desc *t) {
  while (t->code == TY_TYPEDEF && !t->ptr_levels && t->kind == KIND_PLAIN && t->base && t->base->type.code)
    t = &t->base->type;
  return t;
}

type_desc type_deref(const type_desc &t) {
  type_desc r = t;
  // A function dereferences to its return type and an array to its element type; the element keeps
  // its own pointer levels.
  if (t.kind == KIND_FUNCTION) {
    r.kind = KIND_PLAIN, r.params = nullptr, r.func_flags = 0;
  } else if (t.kind == KIND_ARRAY) {
    r.kind = KIND_PLAIN, r.dim = nullptr, r.count = 0;
  } else if (t.ptr_levels) {
    r.ptr_levels = static_cast<uint16_t>(t.ptr_levels >> 1);
  } else {
    const type_desc *cur = &t;
    while (cur->code == TY_TYPEDEF && cur->base && !cur->ptr_levels && cur->kind == KIND_PLAIN)
      cur = &cur->base->type;
    // Nothing was followed, or the resolved type is neither a pointer, array nor function, so
    // message 981 is raised and the copy is returned unchanged.
    if (cur == &t || (!cur->ptr_levels && cur->kind != KIND_FUNCTION && cur->kind != KIND_ARRAY)) {
      message(981);
      return r;
    }
    return type_deref(*cur);
  }
  // If the result names a plain typedef of a plain non-pointer type, that type replaces it and the
  // result's qualifiers are added.
  if (r.code == TY_TYPEDEF && r.base && !r.ptr_levels && r.kind == KIND_PLAIN) {
    const type_desc &td = r.base->type;
    if (td.kind == KIND_PLAIN && !td.ptr_levels) {
      uint32_t q = r.quals;
      r = td;
      r.quals |= q;
    }
  }
  return r;
}

// Deep-copies the array dimension tree and the parameter list so dst owns them; release them with
// type_free.
void type_copy(const type_desc *src, type_desc *dst) {
  *dst = *src;
  if (src->kind == KIND_ARRAY && src->dim) dst->dim = copy_tree(src->dim);
  if (src->kind == KIND_FUNCTION && src->params) dst->params = param_list_copy(src->params);
}

void type_free(type_desc *t) {
  if (t->kind == KIND_ARRAY && t->dim) free_tree(t->dim);
  if (t->kind == KIND_FUNCTION && t->params) param_list_free(t->params);
  // Nulled so a second type_free on the same descriptor frees nothing.
  t->dim = nullptr;
  t->params = nullptr;
}

// Rewrites t in place until it no longer names an expandable typedef, merging the typedef's
// pointer levels and derived kind into t.
void expand_typedef(type_desc *t) {
  while (t->code == TY_TYPEDEF && t->base && t->base->type.code) {
    const type_desc &td = t->base->type;
    bool plain = !t->ptr_levels && t->kind == KIND_PLAIN;
    // Qualifiers on a typedef name can only be moved onto a plain use of an array typedef; all
    // other qualified uses stop expansion.
    if (t->quals) {
      if (!plain || td.kind != KIND_ARRAY) return;
      if (td.ptr_levels) {
        // The element keeps its pointer levels apart from the qualifiers of t.
        sym_entry *holder = new_anon_symbol();
        holder->sclass = C_TYPEDEF;
        holder->type = td;
        holder->type.kind = KIND_PLAIN, holder->type.dim = nullptr, holder->type.count = 0;
        uint32_t q = t->quals;
        *t = type_desc{};
        t->kind = KIND_ARRAY;
        t->dim = td.dim ? copy_tree(td.dim) : nullptr;
        t->count = td.count;
        t->code = TY_TYPEDEF;
        t->base = holder;
        t->quals = q;
      } else {
        // For arrays of non-pointers the qualifiers are simply added to the expanded array type.
        uint32_t q = t->quals;
        *t = td;
        t->quals |= q;
      }
      return;
    }
    bool derived_td = td.kind == KIND_ARRAY || td.kind == KIND_FUNCTION;
    // A pointer to, or array of, an array or function typedef cannot be merged in one descriptor,
    // so it stays unexpanded.
    if (derived_td && (t->ptr_levels || t->kind != KIND_PLAIN)) return;
    int depth = pointer_depth(t->ptr_levels);
    // The typedef's levels sit above t's own, e.g. t = 0b1 over a typedef with 0b1 gives 0b11.
    t->ptr_levels = static_cast<uint16_t>(t->ptr_levels | (td.ptr_levels << depth));
    // A derived t keeps its own kind, dimension and parameters; only a plain t takes the
    // typedef's.
    if (t->kind == KIND_PLAIN) {
      t->kind = td.kind;
      t->dim = td.dim;
      t->params = td.params;
      t->count = td.count;
      t->func_flags = td.func_flags;
    }
    // t had no qualifiers in this path, so the typedef's qualifiers become t's.
    t->code = td.code;
    t->base = td.base;
    t->quals = td.quals;
  }
}

// Like look_through, but it also steps onto a base type whose code is zero.
const type_desc *type_resolve(const type_desc *t) {
  while (t->code == TY_TYPEDEF && t->base && !t->ptr_levels && t->kind == KIND_PLAIN) t = &t->base->type;
  return t;
}

param_list *type_params(const type_desc *t) {
  t = type_resolve(t);
  return t->kind == KIND_FUNCTION ? t->params : nullptr;
}

// Writes into the typedef's own function type when t names one, so every use of that typedef sees
// the new list.
void type_set_params(type_desc *t, param_list *list) {
  while (t->code == TY_TYPEDEF && t->base && !t->ptr_levels && t->kind == KIND_PLAIN) t = &t->base->type;
  if (t->kind == KIND_FUNCTION) t->params = list;
}

uint8_t type_function_flags(const type_desc *t) {
  t = type_resolve(t);
  return t->kind == KIND_FUNCTION ? t->func_flags : 0;
}

// Matches exactly one pointer to a typedef name whose type is a function, and returns that
// function type.
const type_desc *pointer_to_function_typedef(const type_desc *t) {
  if (t->ptr_levels != 1 || t->kind != KIND_PLAIN || t->code != TY_TYPEDEF || !t->base) return nullptr;
  return t->base->type.kind == KIND_FUNCTION ? &t->base->type : nullptr;
}

void member_list_check(sym_entry *ring, sym_entry *sym) {
  if (!sym || !sym->name || !*sym->name) return;
  // Scans from ring itself while entries are members, reporting the first clash with message 261
  // once; unnamed members are never compared.
  for (sym_entry *m = ring; m && m->sclass == C_MEMBER; m = m->next) {
    if (m != sym && m->name && *m->name && strcmp(m->name, sym->name) == 0) {
      message(261, sym->name);
      return;
    }
  }
}

// ---- predicates ----

bool is_function(const type_desc &t) { return look_through(&t)->kind == KIND_FUNCTION; }
// Uses type_resolve, unlike the other predicates, so it also passes typedefs whose base code is
// zero.
bool is_array(const type_desc &t) { return type_resolve(&t)->kind == KIND_ARRAY; }

bool is_pointer(const type_desc &t) {
  const type_desc *r = look_through(&t);
  // A function's ptr_levels belong to its return type, so functions are excluded.
  return r->kind != KIND_FUNCTION && (r->ptr_levels & 1);
}

bool is_basic(const type_desc &t, uint32_t code) {
  const type_desc *r = look_through(&t);
  return r->code == code && !r->ptr_levels && r->kind == KIND_PLAIN;
}

bool is_scalar(const type_desc &t) {
  const type_desc *r = look_through(&t);
  // Arithmetic codes are ordered below TY_VOID; any plain type whose outermost level is a pointer
  // is also scalar.
  return r->kind == KIND_PLAIN && ((r->ptr_levels & 1) || r->code < TY_VOID);
}

bool is_arith(const type_desc &t) {
  const type_desc *r = look_through(&t);
  return r->kind == KIND_PLAIN && !r->ptr_levels && r->code < 23;
}

bool is_integral(const type_desc &t) {
  const type_desc *r = look_through(&t);
  // Integral codes are those below TY_FLOAT, plus enum.
  return r->kind == KIND_PLAIN && !r->ptr_levels && (r->code < TY_FLOAT || r->code == TY_ENUM);
}

bool is_floating(const type_desc &t) {
  const type_desc *r = look_through(&t);
  return r->kind == KIND_PLAIN && !r->ptr_levels && (r->code == TY_FLOAT || r->code == TY_DOUBLE);
}

bool is_void_pointer(const type_desc &t) {
  const type_desc *r = look_through(&t);
  return r->code == TY_VOID && r->ptr_levels == 1 && r->kind == KIND_PLAIN;
}

// ---- equality and compatibility ----

bool is_boolean(const type_desc &t) {
  // Only a plain, non-pointer type with the boolean mark counts.
  const type_desc *r = type_resolve(&t);
  return r->boolean && !r->ptr_levels && r->kind == KIND_PLAIN;
}

// Arrays behind a pointer or inside another array differ when both sizes are known and
// differ: int (*)[2] and int (*)[4] step by other strides. An object's own size is
// checked where it is declared again (251).
static bool same_known_count(const type_desc &a, const type_desc &b) {
  if (a.kind != KIND_ARRAY || b.kind != KIND_ARRAY) return true;
  return !a.count || !b.count || a.count == b.count;
}

// Structural equality; loose lets a function with no parameter list match one that has one.
bool type_same(const type_desc &a, const type_desc &b, bool loose) {
  if (&a == &b) return true;
  if (a.kind != b.kind || a.code != b.code || a.ptr_levels != b.ptr_levels) return false;
  // Qualifiers are compared only when pointers or functions are involved; top-level qualifiers on
  // plain values are ignored.
  if (a.ptr_levels && a.quals != b.quals) return false;
  if (a.kind == KIND_FUNCTION) {
    if (a.quals != b.quals) return false;
    const param_list *pa = a.params, *pb = b.params;
    // Lists must have equal counts, and each entry is compared strictly whatever loose is.
    if (pa && pb) {
      if (pa->count != pb->count) return false;
      for (int i = pa->count - 1; i >= 0; i--)
        if (!type_same(pa->entry[i], pb->entry[i], false)) return false;
    } else if ((pa || pb) && !loose) {
      return false;
    }
  }
  // Typedefs are equal by symbol or by their base types; enum, struct and union are equal only for
  // the same tag symbol.
  switch (a.code) {
    case TY_TYPEDEF:
      if (a.base == b.base) return true;
      if (!a.base || !b.base) return false;
      if (!same_known_count(a.base->type, b.base->type)) return false;
      return type_same(a.base->type, b.base->type, loose);
    case TY_ENUM: case TY_STRUCT: case TY_UNION:
      return a.base == b.base;
  }
  return true;
}

// Decides whether a value with source qualifiers s may be stored where d is expected.
bool qualifiers_assignable(uint32_t d, uint32_t s) {
  if (d == s) return true;
  bool seen_u = false, mismatch = false;
  for (int i = 0; i < qualifier_count(); i++) {
    const qualifier_def &q = qualifier_row(i);
    // A QF_FORGIVE qualifier on d, or on s when d is unqualified, excuses a QF_AGREE mismatch and
    // a dropped far.
    if ((q.flags & QF_FORGIVE) && ((d & q.bit) || (d == 0 && (s & q.bit)))) seen_u = true;
    // A QF_AGREE bit present in d but not s is always refused; present only in s it is a mismatch
    // that a forgiving qualifier may excuse.
    if ((q.flags & QF_AGREE) && (d & q.bit) != (s & q.bit)) {
      if (d & q.bit) return false;
      mismatch = true;
    }
  }
  if (mismatch && !seen_u) return false;
  if (special.near && (d & special.near) && !(s & special.near)) return false;
  // Dropping far is accepted only when the pointer size equals the number configured on the far
  // row.
  if (special.far && (s & special.far) && !(d & special.far) && !seen_u)
    return special.far_row >= 0 && pointer_size() == qualifier_row(special.far_row).number;
  // Dropping const or volatile from the source is refused, and interrupt bits must match exactly.
  if ((s & const_bit()) && !(d & const_bit())) return false;
  if ((s & volatile_bit()) && !(d & volatile_bit())) return false;
  return (d & special.interrupt) == (s & special.interrupt);
}

bool type_assignable(const type_desc &dst, const type_desc &src) {
  type_desc d = *type_resolve(&dst), s = *type_resolve(&src);
  // Walks both types level by level, stripping pointer pairs and following typedefs; 64 rounds
  // bound a cyclic typedef chain.
  for (int guard = 0; guard < 64; guard++) {
    while (d.ptr_levels && s.ptr_levels) d.ptr_levels >>= 1, s.ptr_levels >>= 1;
    // When d runs out of pointers before s, a qualified typedef in d is expanded so its pointer
    // levels can be matched.
    while (!d.ptr_levels && s.ptr_levels && d.code == TY_TYPEDEF && d.quals && d.base) {
      uint32_t q = d.quals;
      d = d.base->type;
      d.quals |= q;
      while (d.ptr_levels && s.ptr_levels) d.ptr_levels >>= 1, s.ptr_levels >>= 1;
    }
    if (d.ptr_levels != s.ptr_levels) return false;
    if (!qualifiers_assignable(d.quals, s.quals)) return false;
    // Stops once d no longer names a typedef; s is followed only while it is also a typedef.
    if (d.code != TY_TYPEDEF || !d.base) break;
    uint32_t dq = d.quals;
    d = d.base->type;
    d.quals |= dq;
    if (s.code == TY_TYPEDEF && s.base) {
      uint32_t sq = s.quals;
      s = s.base->type;
      s.quals |= sq;
    }
  }
  // Qualifiers were checked level by level above, so the final strict comparison ignores them.
  d.quals = s.quals = 0;
  return type_same(d, s, false);
}

// ---- sizes of types ----

// A structure that holds itself as a member (reported where it was declared) has no
// size: the tags being sized are kept so that such a cycle ends.
static uint32_t members_size(const sym_entry *tag, bool is_union) {
  static std::vector<const sym_entry *> sizing;
  if (!tag || std::find(sizing.begin(), sizing.end(), tag) != sizing.end()) return 0;
  sizing.push_back(tag);
  struct_packer packer;
  uint32_t largest = 0;
  // Members follow the tag in its chain; a union takes its largest member, a struct is laid out by
  // struct_packer.
  for (const sym_entry *m = tag->next; m && m->sclass == C_MEMBER; m = m->next) {
    bool field = m->flags & SF_BITFIELD;
    uint32_t size = type_sizeof(m->type);
    if (is_union) {
      uint32_t bytes = union_member_size(field, m->width, size);
      if (bytes > largest) largest = bytes;
    } else {
      // A bit-field wider than its declared type is clamped, e.g. width 20 on a 1-byte char
      // becomes 8.
      packer.place(field, field && m->width > 8 * size ? 8 * size : m->width, size);
    }
  }
  sizing.pop_back();
  return is_union ? largest : packer.size();
}

uint32_t member_offset(const sym_entry *member) {
  const sym_entry *tag = member ? member->owner : nullptr;
  // Unions and entries without a struct owner report offset 0; the struct is re-laid out up to the
  // member.
  if (!tag || tag->sclass != C_STRUCT) return 0;
  struct_packer packer;
  for (const sym_entry *m = tag->next; m && m->sclass == C_MEMBER; m = m->next) {
    bool field = m->flags & SF_BITFIELD;
    uint32_t size = type_sizeof(m->type);
    member_place p = packer.place(field, field && m->width > 8 * size ? 8 * size : m->width, size);
    if (m == member) return p.offset;
  }
  return 0;
}

// An enum is as wide as its constants need, as the code generator lays it out; one
// whose constants are not known has int's size.
static uint32_t enum_bytes(const sym_entry *tag) {
  // The bounds start inverted, so each constant narrows them; e.g. constants 0 to 3 give smallest
  // 0 and largest 3.
  int32_t smallest = 32767, largest = -32768;
  bool any = false;
  for (const sym_entry *c = tag ? tag->next : nullptr; c && c->sclass == C_ENUM_CONST; c = c->next) {
    if (c->value < smallest) smallest = c->value;
    if (c->value > largest) largest = c->value;
    any = true;
  }
  return any ? enum_size(smallest, largest) : type_code_size(TY_INT);
}

// Multiplies array counts along the typedef chain, e.g. an array of 3 of a typedef for int[4]
// gives 3 * 4 * 2 = 24 bytes with 2-byte int.
uint32_t type_sizeof(const type_desc &t) {
  uint32_t mult = 1;
  const type_desc *cur = &t;
  for (int guard = 0; guard < 1000; guard++) {
    // A count of 0 leaves the multiplier unchanged, so an unsized array measures as one element.
    if (cur->kind == KIND_ARRAY && cur->count) mult *= cur->count;
    // A pointer at any level ends the walk, e.g. int *p[5] gives 5 * pointer_size().
    if (cur->ptr_levels) return pointer_size() * mult;
    if (cur->code == TY_TYPEDEF && cur->base) {
      cur = &cur->base->type;
      continue;
    }
    break;
  }
  switch (cur->code) {
    case TY_ENUM: return enum_bytes(cur->base) * mult;
    case TY_STRUCT: return members_size(cur->base, false) * mult;
    case TY_UNION: return members_size(cur->base, true) * mult;
  }
  return type_code_size(cur->code) * mult;
}

// ---- texts ----

const char *type_name(uint32_t code) {
  switch (code) {
    case TY_BIT: return "boolean";
    case TY_CHAR: return "char";
    case TY_SHORT: return "short";
    case TY_INT: return "int";
    case TY_INT24: return "short long";
    case TY_LONG: return "long";
    case TY_LLONG: return "long long";
    case TY_INDEX: return "index";
    case TY_FLOAT: return "float";
    case TY_DOUBLE: return "double";
    case TY_VOID: return "void";
    case TY_ELLIPSIS: return "...";
  }
  return "????";
}

// Prints each named qualifier bit from bit 0 upward, each followed by a space.
static void qualifier_words(uint32_t quals, FILE *out) {
  for (int bit = 0; bit < 32; bit++)
    if (quals & (1u << bit)) {
      const char *name = qualifier_name_of_bit(1u << bit);
      if (name) fprintf(out, "%s ", name);
    }
}

// Prints outermost level first, following typedefs, e.g. "array[3] of pointer to const int"; 1000
// rounds bound a cyclic typedef chain.
void type_to_text(const type_desc &t, FILE *out) {
  const type_desc *cur = &t;
  for (int guard = 0; guard < 1000; guard++) {
    if (cur->kind == KIND_FUNCTION) {
      fputs("function", out);
      if (is_void_list(cur->params)) {
        fputs(" with no arguments", out);
      } else if (cur->params) {
        fputs(" with arguments(", out);
        for (uint16_t i = 0; i < cur->params->count; i++) {
          if (i) fputs(", ", out);
          type_to_text(cur->params->entry[i], out);
        }
        fputs(")", out);
      }
      fputs(" returning ", out);
    } else if (cur->kind == KIND_ARRAY) {
      fputs("array", out);
      // A count of UINT32_MAX prints no brackets.
      if (cur->count != UINT32_MAX) fprintf(out, "[%lu]", static_cast<unsigned long>(cur->count));
      fputs(" of ", out);
    }
    for (int i = pointer_depth(cur->ptr_levels); i > 0; i--) fputs("pointer to ", out);
    qualifier_words(cur->quals, out);
    if (cur->code == TY_TYPEDEF && cur->base) {
      cur = &cur->base->type;
      continue;
    }
    break;
  }
  const sym_entry *tag = cur->base;
  switch (cur->code) {
    case TY_ENUM:
      fprintf(out, "enum %s", tag && tag->name ? tag->name : "");
      return;
    case TY_STRUCT: case TY_UNION:
      fputs(cur->code == TY_STRUCT ? "struct " : "union ", out);
      // A struct or union without a name prints as S followed by the tag's label, or S0 with no
      // tag.
      if (tag && tag->name && *tag->name)
        fputs(tag->name, out);
      else
        fprintf(out, "S%d", tag ? tag->label : 0);
      return;
  }
  if (cur->code & 1) fputs("unsigned ", out);
  fputs(type_name(cur->code & ~1u), out);
}

// Prints both types on one line split by sep, " / " when sep is null, then a newline.
void type_pair_text(const type_desc &a, const type_desc &b, const char *sep, FILE *out) {
  type_to_text(a, out);
  fputs(sep ? sep : " / ", out);
  type_to_text(b, out);
  fputc('\n', out);
}

void type_not_text(const type_desc &t, FILE *out) {
  fputs("NOT ", out);
  type_to_text(t, out);
  fputc('\n', out);
}
