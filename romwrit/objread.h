// Reading the linked object (read_linked_object): its records up to END. TEXT bytes go
// into the image at their load address; START, SEGSTART and the first IDENT fill
// `object`; the entries of SYM records go to the symbol output of the chosen format.
// Every other record type is skipped.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "image.h"
#include "objformat.h"

struct object_hooks {
  std::function<void()> ident;                         // after the first IDENT record
  std::function<void(const obj_sym_entry &)> symbol;   // each SYM entry
};

// A damaged stream stops the program: a short header (message 422), a type outside 1..23
// (423), a length above 512 (424), a short body (425). A record whose body does not hold
// what its type needs is reported (1530) and skipped. Messages name the input and the
// record number.
void read_linked_object(FILE *in, const std::string &name, page_image &image, const object_hooks &hooks);
