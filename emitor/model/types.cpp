/*
 * Holds the code generator's type records. init_types makes one record for each basic-type row,
 * and pointer, array, qualified and function records are built over them on demand;
 * pointer_type_to keeps one pointer per target. Queries such as type_size and type_arith walk the
 * target chain and look through qualifier wrappers. parse_type_string turns the intermediate
 * code's type text into records, looking names up in the symbol table. types_match and
 * check_assign_compat compare types, using TF_COMPARING on struct records as shared state while a
 * comparison runs, and layout_struct and the enum functions fill in sizes, offsets and alignment.
 */
#include "types.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "alert.h"
#include "layout.h"
#include "pointers.h"
#include "signature.h"
#include "symbols.h"

// basic_type_by_size searches these rows in order, so order decides which record is chosen for a
// size and class: signed size 2 gives "i" before "s" and "x". The type column is null until
// init_types fills it.
basic_type_def basic_types[BASIC_TYPE_COUNT] = {
    {"i", 2, AC_SIGNED, 0, nullptr},   {"s", 2, AC_SIGNED, 0, nullptr},    {"c", 1, AC_SIGNED, 0, nullptr},
    {"l", 4, AC_SIGNED, 0, nullptr},   {"ui", 2, AC_UNSIGNED, 0, nullptr}, {"us", 2, AC_UNSIGNED, 0, nullptr},
    {"uc", 1, AC_UNSIGNED, 0, nullptr}, {"ul", 4, AC_UNSIGNED, 0, nullptr}, {"f", 3, AC_FLOAT, 0, nullptr},
    {"d", 3, AC_FLOAT, 0, nullptr},    {"x", 2, AC_SIGNED, 0, nullptr},    {"ux", 2, AC_UNSIGNED, 0, nullptr},
    {"nx", 1, AC_SIGNED, 0, nullptr},  {"unx", 1, AC_UNSIGNED, 0, nullptr}, {"b", 0, AC_BIT, 0, nullptr},
    {"v", 0, AC_NONE, 0, nullptr},     {"m", 3, AC_SIGNED, 0, nullptr},    {"um", 3, AC_UNSIGNED, 0, nullptr},
};

// 'D' and 'C' both stand for Q_CONST. qualifier_letter gives the first one, 'D', and qualifier_bit
// accepts either. The row with letter 0 ends every loop over the table.
const qualifier_def cg_qualifiers[] = {
    {"const", 'D', Q_CONST},        {"volatile", 'V', Q_VOLATILE}, {"far", 'F', Q_FAR},
    {"near", 'N', Q_NEAR},          {"interrupt", 'I', Q_INTERRUPT}, {"persistent", 'S', Q_PERSISTENT},
    {"control", 'W', Q_CONTROL},    {"bank0", 'P', Q_BANK0},       {"bank1", 'X', Q_BANK1},
    {"bank2", 'Y', Q_BANK2},        {"bank3", 'Z', Q_BANK3},       {"fastcall", 'T', Q_FASTCALL},
    {"const", 'C', Q_CONST},        {nullptr, 0, 0},
};

cg_type *type_void, *type_bit, *type_char, *type_uchar, *type_double, *type_long, *type_offset, *type_size_t,
    *type_int, *type_uint;

void init_types() {
  for (basic_type_def &row : basic_types) {
    // A row that already has a record keeps it, so a second call replaces nothing and pointers
    // handed out earlier stay valid.
    if (row.type) continue;
    cg_type *t = new_type(TK_BASIC);
    t->name = row.name;
    t->size = row.size;
    t->arith = row.arith;
    t->align = row.align;
    row.type = t;
  }
  type_void = basic_type_named("v");
  type_bit = basic_type_named("b");
  type_char = basic_type_named("c");
  type_uchar = basic_type_named("uc");
  type_double = basic_type_named("d");
  type_long = basic_type_named("l");
  type_offset = basic_type_named("x");
  type_size_t = basic_type_named("ux");
  type_int = basic_type_named("i");
  type_uint = basic_type_named("ui");
}

cg_type *basic_type_named(const char *name) {
  // A plain string comparison over all rows. Before init_types each row's type is null, so every
  // name answers null.
  for (basic_type_def &row : basic_types)
    if (std::string(row.name) == name) return row.type;
  return nullptr;
}

cg_type *new_type(type_kind kind) {
  cg_type *t = new cg_type;
  t->kind = kind;
  return t;
}

// ---- questions ----

cg_type *strip_qualifiers(cg_type *t) { return t && t->kind == TK_QUALIFIED ? t->target : t; }

uint32_t type_qualifiers(const cg_type *t) { return t && t->kind == TK_QUALIFIED ? t->quals : 0; }

cg_type *type_target(cg_type *t) {
  cg_type *s = strip_qualifiers(t);
  // Only one qualifier wrapper is stripped. Any other kind, or a level with no target, is reported
  // and gets the void type, so callers get type_void rather than null once init_types has run.
  if (s && (s->kind == TK_POINTER || s->kind == TK_FUNCTION || s->kind == TK_ARRAY) && s->target) return s->target;
  message(1095);
  return type_void;
}

int64_t type_size(const cg_type *t) {
  if (!t) return 0;
  switch (t->kind) {
    // A wrapper directly over another wrapper is reported and sized 0; a single wrapper takes its
    // target's size.
    case TK_QUALIFIED:
      if (t->target && t->target->kind == TK_QUALIFIED) {
        message(1104);
        return 0;
      }
      return type_size(t->target);
    case TK_FUNCTION:
      // A function type is sized by its result type.
      return type_size(t->target);
    case TK_ARRAY: {
      int64_t element = type_size(t->target);
      // Saturate rather than overflow on absurd nestings of large arrays.
      if (element > 0 && t->count > INT64_MAX / element) return INT64_MAX;
      // An array of 10 two-byte elements gives 20; an array with count 0 gives 0.
      return static_cast<int64_t>(t->count) * element;
    }
    default:
      return t->size;
  }
}

arith_class type_arith(const cg_type *t) {
  if (!t) return AC_NONE;
  switch (t->kind) {
    case TK_QUALIFIED:
      if (t->target && t->target->kind == TK_QUALIFIED) {
        message(1096);
        return AC_NONE;
      }
      return type_arith(t->target);
    case TK_POINTER:
      // Pointers count as unsigned, while structs, arrays and functions fall to AC_NONE.
      return AC_UNSIGNED;
    case TK_BASIC:
    case TK_ENUM:
      return t->arith;
    default:
      return AC_NONE;
  }
}

cg_type *type_base(cg_type *t) {
  // Strips array and function levels down to the first other kind: an array of arrays of char
  // gives char, and a function returning a pointer stops at that pointer.
  t = strip_qualifiers(t);
  while (t && (t->kind == TK_ARRAY || t->kind == TK_FUNCTION)) t = strip_qualifiers(t->target);
  return t;
}

cg_type *strip_pointers(cg_type *t) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_POINTER) t = strip_qualifiers(t->target);
  return t;
}

static type_kind kind_of(const cg_type *t) {
  // Only one wrapper is looked through.
  if (t && t->kind == TK_QUALIFIED) t = t->target;
  return t ? t->kind : TK_NONE;
}

bool is_pointer_type(const cg_type *t) { return kind_of(t) == TK_POINTER; }
bool is_function_type(const cg_type *t) { return kind_of(t) == TK_FUNCTION; }
bool is_struct_type(const cg_type *t) { return kind_of(t) == TK_STRUCT; }
bool is_array_type(const cg_type *t) { return kind_of(t) == TK_ARRAY; }

bool is_integral(const cg_type *t) {
  // A pointer is not integral here even though type_arith calls it unsigned; bit types do count.
  if (is_pointer_type(t)) return false;
  arith_class a = type_arith(t);
  return a == AC_SIGNED || a == AC_UNSIGNED || a == AC_BIT;
}

bool is_floating(const cg_type *t) { return type_arith(t) == AC_FLOAT; }
bool is_unsigned(const cg_type *t) { return type_arith(t) == AC_UNSIGNED; }

// ---- derived types ----

// The size and flags of a new pointer to t.
struct pointer_fields {
  int32_t size;
  uint32_t flags;
};
static pointer_fields new_pointer_fields(cg_type *t) {
  // The new pointer inherits the target's TF_INHERITED flags. A pointer to a function is 1 byte
  // and has the reaches-a-function answer set to yes. Any other pointer is 1 byte when
  // ptr_analysis_on is set and 2 bytes otherwise, so the size depends on that flag at the moment
  // of the call.
  const uint32_t flags = (t ? t->flags & TF_INHERITED : 0) | TF_POINTER;
  if (is_function_type(t)) return {1, (flags & ~TF_NO_FUNC) | TF_REACHES_FUNC};
  return {ptr_analysis_on ? 1 : 2, flags};
}

static cg_type *derive_pointer(cg_type *t) {
  cg_type *p = new_type(TK_POINTER);
  p->target = t;
  const pointer_fields fields = new_pointer_fields(t);
  p->size = fields.size;
  p->flags = fields.flags;
  // Every new pointer starts in class 2.
  p->ptr_class = 2;
  return p;
}

cg_type *derive_type(cg_type *t, type_kind kind) {
  switch (kind) {
    case TK_POINTER:
      return derive_pointer(t);
    case TK_ARRAY:
      return array_of(t, 0);
    case TK_QUALIFIED: {
      // The wrapper copies the target's alignment and inherited flags; its quals stay 0 for the
      // caller to set.
      cg_type *w = new_type(TK_QUALIFIED);
      w->target = t;
      w->align = t ? t->align : 0;
      w->flags = t ? t->flags & TF_INHERITED : 0;
      return w;
    }
    default:
      message(1094, static_cast<int>(kind));
      // For an unsupported kind, t comes back unchanged after the message.
      return t;
  }
}

cg_type *pointer_type_to(cg_type *t) {
  // One per target: a pointer type made earlier stands for a new one as long as its
  // fields are what a new one would take (the pointer analysis may have begun since).
  // Whether a function is reached is a cached answer, the same for every pointer to t.
  static std::unordered_map<const cg_type *, cg_type *> made;
  constexpr uint32_t answer = TF_REACHES_FUNC | TF_NO_FUNC;
  const pointer_fields fields = new_pointer_fields(t);
  // The first lookup of t inserts a null entry that the assignment below fills.
  cg_type *&kept = made[t];
  // The answer bits are left out of the check because reaches_function may have cached them on the
  // kept record. A pointer kept as 2 bytes before ptr_analysis_on was set no longer matches a new
  // 1-byte one, so it is replaced.
  if (kept && kept->size == fields.size && (kept->flags & ~answer) == (fields.flags & ~answer)) return kept;
  return kept = derive_pointer(t);
}

cg_type *array_of(cg_type *element, uint32_t count) {
  cg_type *a = new_type(TK_ARRAY);
  // The element's qualifiers move outward: an array of const char becomes a const wrapper over an
  // array of plain char.
  a->target = strip_qualifiers(element);
  a->count = count;
  a->align = element ? element->align : 0;
  a->flags = element ? element->flags & TF_INHERITED : 0;
  return qualify_type(a, type_qualifiers(element));
}

cg_type *qualify_type(cg_type *t, uint32_t bits) {
  // No bits returns t itself, and a wrapper that already has all the bits is reused.
  if (bits == 0) return t;
  if (t && t->kind == TK_QUALIFIED && (t->quals & bits) == bits) return t;
  // The new wrapper sits over the unwrapped type and carries the old and new bits together, so
  // wrappers never stack: const t plus volatile gives one wrapper with both bits.
  cg_type *w = derive_type(strip_qualifiers(t), TK_QUALIFIED);
  w->quals = type_qualifiers(t) | bits;
  return w;
}

cg_type *remove_qualifiers(cg_type *t, uint32_t bits) {
  if (!t || t->kind != TK_QUALIFIED) return t;
  uint32_t remaining = t->quals & ~bits;
  // Removing every bit drops the wrapper and returns its target; removing bits that are not
  // present returns t unchanged.
  if (remaining == 0) return t->target;
  if ((t->quals & bits) == 0) return t;
  cg_type *w = derive_type(t->target, TK_QUALIFIED);
  w->quals = remaining;
  return w;
}

cg_type *copy_type_chain(cg_type *t) {
  if (!t) return t;
  switch (t->kind) {
    case TK_POINTER:
    case TK_FUNCTION:
    case TK_ARRAY:
    case TK_QUALIFIED: {
      // Pointer, function, array and qualifier levels are copied, fields included; the copy stops
      // at the first other kind, whose record stays shared.
      cg_type *c = new cg_type(*t);
      c->target = copy_type_chain(t->target);
      return c;
    }
    default:
      return t;
  }
}

cg_type *function_type_of(cg_type *t) {
  // The guard ends the walk on a chain that loops back on itself, which then answers null.
  for (int guard = 0; t && guard < 10000; guard++) {
    t = strip_qualifiers(t);
    if (!t) return nullptr;
    if (t->kind == TK_FUNCTION) return t;
    // A struct, basic or enum level ends the walk with no function found.
    if (t->kind != TK_POINTER && t->kind != TK_ARRAY) return nullptr;
    t = t->target;
  }
  return nullptr;
}

bool reaches_function(cg_type *t) {
  if (!t) return false;
  if (t->flags & TF_REACHES_FUNC) return true;
  if (t->flags & TF_NO_FUNC) return false;
  bool yes = function_type_of(t) != nullptr;
  // The answer is cached on t's own record, so the same record is never walked twice.
  t->flags |= yes ? TF_REACHES_FUNC : TF_NO_FUNC;
  return yes;
}

// ---- basic types by size ----

cg_type *basic_type_by_size(int64_t size, int arith) {
  for (basic_type_def &row : basic_types)
    if (row.type && row.type->size == size && row.arith == arith) return row.type;
  fprintf(stderr, "No type match: size %d, arith %d\n", static_cast<int>(size), arith);
  return nullptr;
}

cg_type *make_sized_basic_type(int32_t size, int arith) {
  cg_type *t = new_type(TK_BASIC);
  // Signed gives 'i', unsigned 'u', bit 'b', and any other class 'v': size 2 unsigned is named
  // "u2". Alignment stays 0.
  char letter = arith == AC_SIGNED ? 'i' : arith == AC_UNSIGNED ? 'u' : arith == AC_BIT ? 'b' : 'v';
  t->name = std::string(1, letter) + std::to_string(size);
  t->size = size;
  t->arith = static_cast<arith_class>(arith);
  return t;
}

int32_t basic_align_of_size(int64_t size) {
  int32_t align = 0;
  for (const basic_type_def &row : basic_types)
    if (row.type && row.type->size == size && row.type->align > align) align = row.type->align;
  return align;
}

int32_t smallest_size_holding(int64_t n) {
  int32_t best = 0;
  for (const basic_type_def &row : basic_types) {
    if (!row.type || (row.arith != AC_SIGNED && row.arith != AC_UNSIGNED)) continue;
    int32_t s = row.type->size;
    if (s <= 0 || s > 4) continue;
    int64_t bits = 8 * s;
    // Only rows of 1 to 4 bytes count. With the starting sizes, n = 200 fails signed 1 byte
    // (-128..127) and fits unsigned 1 byte (0..255), giving 1; n = -200 needs 2; n = 70000 fits
    // the 3-byte rows.
    bool holds = row.arith == AC_UNSIGNED ? n >= 0 && n <= (int64_t{1} << bits) - 1
                                          : n >= -(int64_t{1} << (bits - 1)) && n <= (int64_t{1} << (bits - 1)) - 1;
    if (holds && (best == 0 || s < best)) best = s;
  }
  return best;
}

cg_type *common_type(const cg_type *a, const cg_type *b) {
  int64_t sa = type_size(a), sb = type_size(b);
  auto cls = [](const cg_type *t) {
    int k = type_arith(t);
    // Bit operands are treated as unsigned.
    return k == AC_BIT ? int{AC_UNSIGNED} : k;
  };
  int ka = cls(a), kb = cls(b);
  // The wider operand chooses the size and class.
  bool a_wider = sa > sb;  // a tie gives the second operand
  int64_t s = a_wider ? sa : sb;
  int k = a_wider ? ka : kb;
  int narrow_k = a_wider ? kb : ka;
  if (sa == sb) {
    // Equal sizes with one side signed and the other not double the size and go signed: signed 2
    // with unsigned 2 gives signed 4.
    if ((ka == AC_SIGNED) != (kb == AC_SIGNED)) s *= 2, k = AC_SIGNED;
  } else if (narrow_k == AC_SIGNED && k != AC_SIGNED) {
    // A narrower signed operand against a wider unsigned or other class also doubles: signed 1
    // with unsigned 2 gives signed 4.
    s *= 2, k = AC_SIGNED;
  }
  if (s == 0) s = 1;
  // The size is kept to 1..4, so signed 1 with unsigned 4 asks for 8 and gets signed 4.
  if (s > 4) s = 4;
  return basic_type_by_size(s, k);
}

// ---- qualifiers ----

char qualifier_letter(uint32_t bit) {
  // The first matching row wins, so Q_CONST gives 'D'; a bit not in the table, such as
  // Q_REENTRANT, gives 0.
  for (const qualifier_def *q = cg_qualifiers; q->letter; q++)
    if (q->bit == bit) return q->letter;
  return 0;
}

uint32_t qualifier_bit(char letter) {
  for (const qualifier_def *q = cg_qualifiers; q->letter; q++)
    if (q->letter == letter) return q->bit;
  return 0;
}

// ---- comparison ----

static bool members_match(cg_type *a, cg_type *b) {
  // Members are compared by position, not by name. Bit-field members must also agree on width, bit
  // offset and byte offset, while offsets of other members are not compared.
  if (a->members.size() != b->members.size()) return false;
  for (size_t i = 0; i < a->members.size(); i++) {
    cg_symbol *x = a->members[i], *y = b->members[i];
    if (x->bitfield != y->bitfield) return false;
    if (x->bitfield && (x->rare().bit_width != y->rare().bit_width || x->rare().bit_offset != y->rare().bit_offset || x->offset != y->offset))
      return false;
    if (!types_match(x->type, y->type)) return false;
  }
  return true;
}

static bool structs_match(cg_type *a, cg_type *b) {
  if (((a->flags ^ b->flags) & TF_UNION) || a->size != b->size) return false;
  // TF_COMPARING marks both records while their members are compared, so a struct that reaches
  // itself through a member answers true instead of recursing forever. The marks are cleared
  // afterwards.
  if ((a->flags | b->flags) & TF_COMPARING) return true;  // cuts recursive types
  a->flags |= TF_COMPARING;
  b->flags |= TF_COMPARING;
  bool same = members_match(a, b);
  a->flags &= ~TF_COMPARING;
  b->flags &= ~TF_COMPARING;
  return same;
}

static bool enums_match(const cg_type *a, const cg_type *b) {
  // Constants are compared by value in order, not by name.
  if (a->size != b->size || a->arith != b->arith || a->members.size() != b->members.size()) return false;
  for (size_t i = 0; i < a->members.size(); i++)
    if (a->members[i]->rare().value != b->members[i]->rare().value) return false;
  return true;
}

static bool params_match(const cg_type *a, const cg_type *b) {
  for (size_t i = 0;; i++) {
    if (i >= a->params.size()) return true;  // no (or a shorter) parameter list matches any
    // The match is one-sided: if a has no parameters it matches b(int, char), but a(int, char)
    // against a b with no parameters fails.
    if (i >= b->params.size()) return false;
    if (!types_match(a->params[i], b->params[i])) return false;
  }
}

bool types_match(cg_type *a, cg_type *b) {
  for (;;) {
    // Each step compares one level and moves both sides to their targets; pointers are compared
    // only through their targets, and the loop ends when both sides reach the same record, both
    // null included.
    if (a == b) return true;
    if (!a || !b || a->kind != b->kind) return false;
    switch (a->kind) {
      case TK_FUNCTION:
        if (!params_match(a, b)) return false;
        break;
      case TK_ARRAY:
        // An array count of 0 on either side matches any count.
        if (a->count && b->count && a->count != b->count) return false;
        break;
      case TK_QUALIFIED:
        if (a->quals != b->quals) return false;
        break;
      case TK_BASIC:
        if (a->arith != b->arith || a->size != b->size) return false;
        break;
      case TK_STRUCT:
        if (!structs_match(a, b)) return false;
        break;
      case TK_ENUM:
        if (!enums_match(a, b)) return false;
        break;
      default:
        break;
    }
    a = a->target;
    b = b->target;
  }
}

// ---- type strings ----

static bool starts_name(const char *p) {
  // A name starts with '_', a lowercase letter, or an uppercase letter followed by a digit. So
  // "S12" is a name, while in "DS3" the 'D' is a qualifier letter.
  return *p == '_' || islower(static_cast<unsigned char>(*p)) ||
         (isupper(static_cast<unsigned char>(*p)) && isdigit(static_cast<unsigned char>(p[1])));
}

static bool is_struct_tag_name(const std::string &name) {
  // 'S' followed by one or more digits, with nothing else.
  if (name.size() < 2 || name[0] != 'S') return false;
  for (size_t i = 1; i < name.size(); i++)
    if (!isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

static cg_type *type_of_name(const char *name) {
  cg_symbol *s = cg_lookup_symbol(name);
  // A symbol still of class 0 whose name looks like a struct tag gets a new struct record on its
  // first sight, so later lookups of that name share the record.
  if (s->cls == 0 && is_struct_tag_name(name)) {
    s->cls = CL_STRUCT;
    s->type = new_type(TK_STRUCT);
    s->type->name = s->name;
    s->type->tag = s;
  }
  return s->type;
}

// One level for each leading character. "*Dc" reads '*', then qualifier 'D' over the name "c", and
// gives a pointer to const char. Pointers are made by derive_type, so they are not shared.
// Functions get no parameter list. The whole text is passed only for the message.
static cg_type *parse_type_from(const char *p, const char *whole) {
  if (starts_name(p)) return type_of_name(p);
  if (*p == '*') {
    cg_type *t = parse_type_from(p + 1, whole);
    return t ? derive_type(t, TK_POINTER) : nullptr;
  }
  if (*p == '(') {
    cg_type *result = parse_type_from(p + 1, whole);
    if (!result) return nullptr;
    cg_type *f = new_type(TK_FUNCTION);
    f->target = result;
    return f;
  }
  if (isupper(static_cast<unsigned char>(*p))) {
    uint32_t bits = 0;
    // Letters are gathered until one that starts a name, then applied as a single wrapper.
    while (isupper(static_cast<unsigned char>(*p)) && !isdigit(static_cast<unsigned char>(p[1])))
      bits |= qualifier_bit(*p++);
    cg_type *t = parse_type_from(p, whole);
    return t ? qualify_type(t, bits) : nullptr;
  }
  message(1097, whole);
  return nullptr;
}

cg_type *parse_type_string(const char *text) { return parse_type_from(text, text); }

// ---- layouts ----

static uint32_t field_width(const cg_symbol *m) {
  // A negative width is treated as 0.
  return m->rare().bit_width < 0 ? 0 : static_cast<uint32_t>(m->rare().bit_width);
}

bool layout_struct(cg_type *t) {
  if (!t) return false;
  int64_t old_size = t->size;
  if (t->flags & TF_UNION) {
    uint32_t size = 0;
    for (cg_symbol *m : t->members) {
      // Every union member sits at byte 0, bit 0, and the union's size is the largest member size.
      m->offset = 0;
      set_rare(m, &rare_part::bit_offset, 0);
      uint32_t bytes = union_member_size(m->bitfield, field_width(m), static_cast<uint32_t>(type_size(m->type)));
      if (bytes > size) size = bytes;
    }
    t->size = static_cast<int32_t>(size);
    return t->size != old_size;
  }
  struct_packer packer;
  for (cg_symbol *m : t->members) {
    if (m->bitfield) {
      int32_t widest = static_cast<int32_t>(8 * std::max<int64_t>(type_size(m->type), 1));
      if (m->rare().bit_width > widest) {
        message(741, m->rare().bit_width);
        // A 2-byte field declared 20 bits wide is reported and cut to 16.
        m->make_rare().bit_width = widest;  // a field never runs past its type
      }
    }
    // Members are placed in declaration order by the packer, which also gives the final size.
    member_place p = packer.place(m->bitfield, field_width(m), static_cast<uint32_t>(type_size(m->type)));
    m->offset = static_cast<int32_t>(p.offset);
    set_rare(m, &rare_part::bit_offset, static_cast<int32_t>(p.bit));
  }
  t->size = static_cast<int32_t>(packer.size());
  return t->size != old_size;
}

void enum_value_width(cg_type *t, int32_t smallest, int32_t largest) {
  // Any negative constant makes the type signed. The range check only decides whether message 700
  // is reported; the size comes from enum_size.
  t->arith = smallest < 0 ? AC_SIGNED : AC_UNSIGNED;
  t->size = static_cast<int32_t>(enum_size(smallest, largest));
  bool fits = smallest < 0 ? largest <= 32767 && smallest >= -32768 : largest <= 65535;
  if (!fits) message(700, smallest, largest);
}

void finish_enum_type(cg_type *t) {
  // The starting bounds are crossed, so an enum with no constants passes smallest 32767 and
  // largest -32768 and is classed unsigned.
  int32_t smallest = 32767, largest = -32768;
  for (const cg_symbol *c : t->members) {
    if (c->rare().value < smallest) smallest = c->rare().value;
    if (c->rare().value > largest) largest = c->rare().value;
  }
  enum_value_width(t, smallest, largest);
  // The alignment of "l" is the default; the first of c, s, i, d, l whose current size equals the
  // enum's size replaces it, so a 1-byte enum takes the alignment of "c".
  t->align = basic_type_named("l")->align;
  for (const char *name : {"c", "s", "i", "d", "l"}) {
    cg_type *b = basic_type_named(name);
    if (b->size == t->size) {
      t->align = b->align;
      break;
    }
  }
}

// ---- assignment compatibility ----

void strip_pointers_in_step(cg_type *&a, cg_type *&b) {
  a = strip_qualifiers(a);
  b = strip_qualifiers(b);
  // Shared pointer levels are peeled together: pointer to pointer to int against pointer to long
  // leaves pointer to int against long.
  while (a && b && a->kind == TK_POINTER && b->kind == TK_POINTER) {
    a = strip_qualifiers(a->target);
    b = strip_qualifiers(b->target);
  }
}

static bool assign_compatible(cg_type *t, cg_type *s, int depth) {
  strip_pointers_in_step(t, s);
  if (t == s) return true;
  if (!t || !s) return false;
  // Any two function types count as compatible once shared pointers are stripped.
  if (t->kind == TK_FUNCTION && s->kind == TK_FUNCTION) return true;
  if ((t->kind == TK_STRUCT) != (s->kind == TK_STRUCT)) return false;
  if (t->kind == TK_STRUCT) {
    // Struct members are compared by position: equal types pass; otherwise they must be the same
    // size and compatible in turn. Past depth 64 the answer is no.
    if (depth > 64 || t->members.size() != s->members.size()) return false;
    for (size_t i = 0; i < t->members.size(); i++) {
      cg_symbol *mt = t->members[i], *ms = s->members[i];
      if (!types_match(mt->type, ms->type) &&
          (type_size(mt->type) != type_size(ms->type) || !assign_compatible(mt->type, ms->type, depth + 1)))
        return false;
    }
    return true;
  }
  // Other types need the same size and class. Two-byte int against two-byte unsigned fails, while
  // pointers to int and to short pass when both are signed 2-byte types.
  return type_size(t) == type_size(s) && type_arith(t) == type_arith(s);
}

bool check_assign_compat(cg_type *target, cg_type *source) {
  if (assign_compatible(target, source, 0)) return true;
  // The signatures are built only when the check fails, for the message.
  std::string a = type_signature(target);
  std::string b = type_signature(source);
  message(1264, a, b);
  return false;
}

// ---- pointer class ----

static cg_type *pointer_level(cg_type *t) {
  t = strip_qualifiers(t);
  while (t && t->kind == TK_FUNCTION) t = strip_qualifiers(t->target);
  if (t && t->kind == TK_POINTER) return t;
  message(1104);
  return nullptr;
}

int32_t type_ptr_class(cg_type *t) {
  cg_type *p = pointer_level(t);
  return p ? p->ptr_class : 0;
}

void set_type_ptr_class(cg_type *t, int32_t c) {
  // On a type with no pointer level, nothing changes beyond the message.
  if (cg_type *p = pointer_level(t)) p->ptr_class = c;
}
