// The command line of one program run while the driver builds it: the pass (an index of
// the driver's program table) and the ordered arguments, each with a flag word. Runners
// append and prepend; the pass runner reads, edits and frees the list.
#pragma once
#include <cstdint>

#include "llist.h"

enum : uint32_t {
  ARG_CONFIGURABLE = 1,  // written out by --getoption, replaced by --setoption
};

struct arg_entry {
  char *text;  // owned by the list
  uint32_t flags;
};

struct arg_list {
  uint32_t pass;
  llist *args;  // of arg_entry
};

arg_list *arglist_create(uint32_t pass);
void arglist_free(arg_list *list);  // a null list is ignored
// The text is taken over (malloc'd); a null text adds nothing.
void arglist_add(arg_list *list, uint32_t flags, char *text);
void arglist_append_owned(arg_list *list, char *text);
void arglist_appendf(arg_list *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
void arglist_append(arg_list *list, const char *text);  // a copy
// Prepending several arguments leaves them in the reverse order of the calls.
void arglist_prepend_entry(arg_list *list, uint32_t flags, char *text);
void arglist_prepend(arg_list *list, char *text);
void arglist_prepend_copy(arg_list *list, const char *text);
