// Declarations: the specifiers that begin one (storage class, type words, qualifiers,
// typedef names, struct, union and enum specifiers with their bodies), the declarators
// that follow them, and the declaration lists of blocks and old-style parameters.
//
// A declarator is joined with its specifier type into one type_desc; derivations that one
// record cannot hold (a pointer to an array, an array of arrays, a qualified pointer, a
// pointer to a function) are chained through anonymous typedef symbols.
#pragma once
#include <cstdint>

#include "types.h"

struct sym_entry;

// Declaration contexts besides the storage classes of sym.h.
enum decl_context : int {
  CTX_OLD_PARAMS = 6,   // the parameter declarations of an old-style definition
  CTX_MEMBER = 10,      // struct and union members
  CTX_PROTO_OLD = 14,   // parameter list of an old-style definition
  CTX_PROTO = 15,       // parameter list of a prototype
  CTX_PARAM = 'P',      // one parameter of a prototype
};

struct specifiers {
  type_desc type;
  int sclass = 0;             // the storage class given or defaulted (0: none)
  bool class_given = false;   // written in the source (not defaulted)
  bool register_kw = false;   // `register` was given
  bool implicit_int = false;  // nothing named a type
  bool signed_kw = false;     // `signed` was written (a signed bit-field stays signed)
  bool boolean = false;       // `_Bool` was written
  sym_entry *typedef_sym = nullptr;  // the typedef name that gave the type, if any
};

// Flags of complete_declarator.
enum declarator_flag : unsigned {
  DECL_MAY_DEFINE = 1,  // the declarator may begin a function definition
};

// What complete_declarator leaves for its caller.
struct declarator_result {
  sym_entry *sym = nullptr;       // the declared symbol (anonymous for unnamed members)
  sym_entry *params = nullptr;    // the kept parameter symbols, chained through next
  bool params_kept = false;       // the parameter scope is still in the table
  bool old_style_names = false;   // the kept list named parameters without types
};

// True when the token can begin a declaration.
bool starts_declaration(int token);

// Reads the specifiers of a declaration in the given context (a storage class for block
// and file declarations, or one of the contexts above).
specifiers parse_specifiers(int context);

// One declarator after the specifiers, declared in the context; the symbol or null.
declarator_result complete_declarator(const specifiers &spec, int context, sym_entry *owner, unsigned flags);

// Removes the parameters of a kept parameter scope (the declaration was no definition).
void drop_parameter_scope(const declarator_result &d);

// A type name (casts, sizeof): specifiers and an abstract declarator.
type_desc parse_type_name();

// One declaration of a block or of the old-style parameters, up to its ";".
void parse_decl_list(int context);
// Declarations while the next token begins one.
void parse_local_decls(int context);

// An anonymous typedef that holds the type (its flags set as a declaration sets them).
sym_entry *typedef_holder(const type_desc &t);
// A reference to an anonymous typedef holding t, qualified with bits.
type_desc reference_to(const type_desc &t, uint32_t quals);
// Moves the qualifiers of a function type onto a reference to it (message 290 for
// const and volatile).
void qualify_function_type(type_desc *t);

// Forgets a parameter scope that an earlier run left kept.
void declarator_reset();

// The element limit of a parameter list.
enum { MAX_PARAMS = 128 };
