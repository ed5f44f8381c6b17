// Type descriptors: the small fixed record that every symbol, expression node and
// parameter entry carries by value. Derived types that one record cannot express are
// chained through anonymous typedef symbols. This module owns the derivation and
// expansion operations, the predicates, equality and assignment compatibility, sizes
// (with the size table that -Z changes) and the type text of messages.
#pragma once
#include <cstdint>
#include <cstdio>

struct sym_entry;
struct expr_node;
struct param_list;

enum type_code : uint32_t {
  TY_NONE = 0,
  TY_BIT = 2,
  TY_CHAR = 4, TY_UCHAR = 5,
  TY_SHORT = 6, TY_USHORT = 7,
  TY_INT = 8, TY_UINT = 9,
  TY_INT24 = 10, TY_UINT24 = 11,  // "short long" under -J
  TY_LONG = 12, TY_ULONG = 13,
  TY_LLONG = 14, TY_ULLONG = 15,
  TY_INDEX = 16, TY_UINDEX = 17,  // the pointer-sized integer `x`
  TY_FLOAT = 18,
  TY_DOUBLE = 20,
  TY_ENUM = 22,
  TY_VOID = 24,
  TY_TYPEDEF = 26,
  TY_ELLIPSIS = 28,
  TY_STRUCT = 30,
  TY_UNION = 32,
  TY_POINTER_SIZE = 33,  // asks type_code_size for the size of a pointer
};

enum type_kind : uint8_t { KIND_PLAIN = 0, KIND_ARRAY = 1, KIND_FUNCTION = 2 };

// Function flag bit 0: the declarator had a parenthesised parameter list.
enum { FF_PARENS = 1 };

struct type_desc {
  sym_entry *base = nullptr;     // tag (struct, union, enum) or typedef symbol
  expr_node *dim = nullptr;      // kind 1: the dimension expression
  param_list *params = nullptr;  // kind 2: the parameter list (null: no prototype)
  uint32_t count = 0;            // element count of an array (0 when unknown)
  uint16_t ptr_levels = 0;       // one 1-bit per pointer level, lowest bit outermost
  uint32_t quals = 0;            // qualifier bits of the innermost level
  uint32_t code = TY_NONE;
  uint8_t kind = KIND_PLAIN;
  uint8_t func_flags = 0;
  bool boolean = false;          // _Bool: the unsigned char holds only 0 or 1
};

// A parameter list: "(void)" is one entry of code 24; a variadic list ends with code 28.
struct param_list {
  uint16_t count;
  type_desc *entry;
};

// Sizes of the basic types (-Z). field: 0 char, 1 short, 2 int, 3 24-bit, 4 long,
// 5 index, 6 float, 7 double.
enum { SIZE_FIELDS = 8 };
void set_type_size(int field, uint32_t size);
void set_pointer_size(uint32_t size);
uint32_t type_code_size(uint32_t code);       // 33 asks for the pointer size
uint32_t type_code_max(uint32_t code);        // largest positive value of the type's size
uint32_t pointer_size();
void reset_type_sizes();                       // the defaults (for tests)

// Parameter lists.
param_list *param_list_new(uint16_t count);
param_list *param_list_copy(const param_list *list);
void param_list_free(param_list *list);

// Derivation and access.
void type_add_pointer(type_desc *t);
void type_add_qualifiers(type_desc *t, uint32_t bits);
type_desc type_deref(const type_desc &t);
void type_copy(const type_desc *src, type_desc *dst);
void type_free(type_desc *t);  // frees what type_copy made (dimension, parameter list)
void expand_typedef(type_desc *t);
const type_desc *type_resolve(const type_desc *t);
// The type a typedef reference stands for when the reference adds nothing (no pointer
// level, not a function or an array of its own); a qualifier it adds is passed over.
const type_desc *look_through(const type_desc *t);
param_list *type_params(const type_desc *t);
void type_set_params(type_desc *t, param_list *list);
uint8_t type_function_flags(const type_desc *t);
const type_desc *pointer_to_function_typedef(const type_desc *t);
void member_list_check(sym_entry *ring, sym_entry *sym);
uint16_t trim_pointer_bits(uint16_t bits);
int pointer_depth(uint16_t levels);  // position of the highest set bit

// Predicates.
bool is_function(const type_desc &t);
bool is_array(const type_desc &t);
bool is_pointer(const type_desc &t);
bool is_basic(const type_desc &t, uint32_t code);
bool is_scalar(const type_desc &t);
bool is_arith(const type_desc &t);
bool is_integral(const type_desc &t);
bool is_floating(const type_desc &t);
bool is_void_pointer(const type_desc &t);
bool is_void_list(const param_list *list);  // "(void)"
bool is_variadic_list(const param_list *list);

// Equality and compatibility.
bool type_same(const type_desc &a, const type_desc &b, bool loose);
// An object of _Bool (not a pointer to one): a value stored in it becomes 0 or 1.
bool is_boolean(const type_desc &t);
bool type_assignable(const type_desc &dst, const type_desc &src);
bool qualifiers_assignable(uint32_t d, uint32_t s);

uint32_t type_sizeof(const type_desc &t);
// The byte at which a member starts in its structure (0 in a union).
uint32_t member_offset(const sym_entry *member);

// Texts for people: messages (standard error) and the names of the basic types.
const char *type_name(uint32_t code);
void type_to_text(const type_desc &t, FILE *out = stderr);
void type_pair_text(const type_desc &a, const type_desc &b, const char *sep, FILE *out = stderr);
void type_not_text(const type_desc &t, FILE *out = stderr);

// Plain constructors.
type_desc basic_type(uint32_t code);
