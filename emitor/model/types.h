// The code generator's model of C types: cg_type records built from the type strings of
// the intermediate code, the fixed tables of basic types and qualifiers, and the questions
// every other stage asks of a type (size, arithmetic class, target, qualifiers), the ways
// to derive new types, and the comparisons of two types.
//
// Records are shared by reference and live until the program ends. A null cg_type* is
// "no type": every query here accepts it and answers neutrally (size 0, class 0).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct cg_symbol;

enum type_kind : uint8_t {
  TK_NONE = 0,
  TK_POINTER = 1,
  TK_FUNCTION = 2,
  TK_ARRAY = 3,
  TK_QUALIFIED = 4,
  TK_BASIC = 5,
  TK_STRUCT = 6,  // struct or union (flag TF_UNION)
  TK_ENUM = 7
};

enum arith_class : uint8_t {
  AC_NONE = 0,  // void, aggregates, functions
  AC_SIGNED = 1,
  AC_UNSIGNED = 2,
  AC_FLOAT = 3,
  AC_BIT = 4
};

// Qualifier bits of the code generator's qualifier table.
enum : uint32_t {
  Q_VOLATILE = 0x2,
  Q_FAR = 0x4,
  Q_NEAR = 0x8,
  Q_INTERRUPT = 0x10,
  Q_PERSISTENT = 0x20,
  Q_REENTRANT = 0x40,  // function type of the reentrant model (not a table row)
  Q_CONTROL = 0x100,
  Q_BANK0 = 0x200,
  Q_BANK1 = 0x400,
  Q_BANK2 = 0x800,
  Q_BANK3 = 0x1000,
  Q_FASTCALL = 0x2000,
  Q_CONST = 0x80000
};

struct cg_type {
  type_kind kind = TK_NONE;
  cg_type *target = nullptr;  // pointee, result, element, or the type under a wrapper
  uint32_t count = 0;         // array elements (0: not given)
  arith_class arith = AC_NONE;  // basic and enum types
  uint32_t quals = 0;         // qualified wrappers
  std::string name;           // basic type name, struct or enum tag name
  cg_symbol *tag = nullptr;   // struct, union and enum types
  int32_t size = 0;           // pointers, basic, struct, union, enum
  int32_t align = 0;
  int32_t ptr_class = 0;      // pointers: 2 at creation, refined by the pointer analysis
  std::vector<cg_type *> params;     // function: parameter types in order
  std::vector<cg_symbol *> members;  // struct/union: members; enum: constants
  uint32_t flags = 0;         // TF_* (flags.h)
};

struct basic_type_def {
  const char *name;
  int32_t size;
  arith_class arith;
  int32_t align;
  cg_type *type;  // made at start-up; its size is the row's current size
};
enum { BASIC_TYPE_COUNT = 18 };
extern basic_type_def basic_types[BASIC_TYPE_COUNT];

struct qualifier_def {
  const char *name;
  char letter;
  uint32_t bit;
};
extern const qualifier_def cg_qualifiers[];  // ends with a row whose letter is 0

// The types remembered at start-up (init_types): the default type of a new symbol (v),
// the truth type (b), string elements (c), the 1-byte unsigned type (uc), floating
// constants (d), long (l), the offset type (x) and the size type (ux); int (i), the
// integer type of plain constants, and ui, the 2-byte unsigned type of "#T".
extern cg_type *type_void, *type_bit, *type_char, *type_uchar, *type_double, *type_long, *type_offset,
    *type_size_t, *type_int, *type_uint;

// Makes the basic type records of the table and remembers the default types. Called by
// init_symbols, which also enters each row as a symbol of that name.
void init_types();
cg_type *basic_type_named(const char *name);  // the table row's type, or null

cg_type *new_type(type_kind kind);
cg_type *strip_qualifiers(cg_type *t);
uint32_t type_qualifiers(const cg_type *t);
cg_type *type_target(cg_type *t);  // message 1095 and the void type for other kinds
int64_t type_size(const cg_type *t);
arith_class type_arith(const cg_type *t);
cg_type *type_base(cg_type *t);      // array and function levels stripped
cg_type *strip_pointers(cg_type *t);  // first level that is not a pointer
bool is_pointer_type(const cg_type *t);
bool is_function_type(const cg_type *t);
bool is_struct_type(const cg_type *t);  // struct or union, wrappers stripped
bool is_array_type(const cg_type *t);
bool is_integral(const cg_type *t);
bool is_floating(const cg_type *t);
bool is_unsigned(const cg_type *t);  // class unsigned (pointers included)

// Derived types. derive_type(t, TK_ARRAY) makes an array of unknown size; array_of sets
// the element count. Kinds other than pointer, array and qualified are message 1094.
cg_type *derive_type(cg_type *t, type_kind kind);
cg_type *array_of(cg_type *element, uint32_t count);
// derive_type(t, TK_POINTER) made once per target type and kept: for the trees that
// every rewrite round makes again (an address taken).
cg_type *pointer_type_to(cg_type *t);
cg_type *qualify_type(cg_type *t, uint32_t bits);
cg_type *remove_qualifiers(cg_type *t, uint32_t bits);
cg_type *copy_type_chain(cg_type *t);
cg_type *function_type_of(cg_type *t);  // through pointer, array and qualifier levels; null when none
bool reaches_function(cg_type *t);      // cached in TF_REACHES_FUNC / TF_NO_FUNC

// The first table row (in table order) of that current size and class. None prints
// "No type match: size %d, arith %d" on standard error and gives null: callers must
// cope with no type.
cg_type *basic_type_by_size(int64_t size, int arith);
cg_type *make_sized_basic_type(int32_t size, int arith);  // fresh type named i2, u1, b0, v4 ...
int32_t basic_align_of_size(int64_t size);
int32_t smallest_size_holding(int64_t n);  // 0 when no basic size holds n
cg_type *common_type(const cg_type *a, const cg_type *b);  // may be null (see basic_type_by_size)

char qualifier_letter(uint32_t bit);
uint32_t qualifier_bit(char letter);

bool types_match(cg_type *a, cg_type *b);

// Type strings of the intermediate code (the text after the back-quote): pointers "*",
// functions "(", qualifier letters, then a name. Null on a malformed text (message 1097).
cg_type *parse_type_string(const char *text);

// Struct and union layout: member offsets and bit positions, and the size. Returns true
// when the size changed.
bool layout_struct(cg_type *t);

// Enum types: the class and size from the range of the constant values (message 700
// when they need more than 2 bytes), then the alignment.
void enum_value_width(cg_type *t, int32_t smallest, int32_t largest);
void finish_enum_type(cg_type *t);  // from the values of t's constant symbols

// Assignment compatibility of storing a value of type source into target. Reports
// message 1264 with both signatures when they are not compatible. It records nothing:
// the pointer members that a struct assignment links are record_struct_assign's
// (pointers.h).
bool check_assign_compat(cg_type *target, cg_type *source);
// Both types without qualifiers, and without the pointer levels they share from the top.
void strip_pointers_in_step(cg_type *&a, cg_type *&b);

// Pointer class of a pointer type (through function levels); message 1104 on other kinds.
int32_t type_ptr_class(cg_type *t);
void set_type_ptr_class(cg_type *t, int32_t c);

inline uint32_t round_up(uint32_t offset, uint32_t mask) { return (offset + mask) & ~mask; }
