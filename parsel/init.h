// Initialisers of objects with static storage: the init record of the intermediate code,
// one value line per scalar, aggregates bracketed by ":U .." and "..".
#pragma once
#include <cstdint>
#include <vector>

#include "types.h"

struct expr_node;
struct sym_entry;

enum {
  MAX_INIT_DEPTH = 32,     // braces nested in one initialiser
  MAX_UNSIZED_INIT = 32000 // elements of an array without a constant dimension
};

// After "=": defines the object, writes its declaration record and its init record.
// The record of an array declared without a dimension waits for the element count.
void define_with_initializer(sym_entry *sym);
// An assignment of a value computed at run time to the element or member of an
// automatic aggregate that it initialises, with the place of the value in the source.
struct computed_assignment {
  expr_node *tree;
  const char *file;
  int line;
  // a constant that names the object itself while it is static (a const automatic
  // object kept static): its value there, to be assigned only where the object is made
  // automatic after all
  bool if_automatic = false;
};
// define_with_initializer for the hidden static object that holds the initial value of
// the automatic aggregate local: a value that is not constant is written there as zero,
// and its assignment to local's element or member is added to computed, in the order of
// the initialiser. Where local is the static object itself, a constant value that names
// it is written and its assignment added as well, marked if_automatic.
void define_with_initializer(sym_entry *hidden, sym_entry *local, std::vector<computed_assignment> *computed);
// Defines a scalar object with a constant value already read: its declaration record
// and its init record.
void define_with_value(sym_entry *sym, expr_node *value);
// After "=": reads the initialiser and writes the init record (the object is defined).
void write_initializer(sym_entry *sym);
// One initialiser for an object of the type: its value lines; the element count, or -1.
int parse_initializer(const type_desc &type, bool top);
// Skips an initialiser up to the "," or ";" that follows it.
void skip_initializer();
// Forgets the nesting of an initialiser that an earlier run left open.
void init_reset();

bool init_has_room(int count, uint32_t limit);
bool init_too_many(int count, uint32_t limit);
