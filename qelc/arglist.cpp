/*
 * Builds and frees argument lists, each argument a heap entry holding its text and flag word, kept
 * in the list's llist. The add and prepend functions take over a text they are given, while
 * append, appendf and prepend_copy first copy it. Every path ends in arglist_add or
 * arglist_prepend_entry, which drop a null text.
 */
#include "arglist.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "alloc.h"

namespace {
arg_entry *entry_of(uint32_t flags, char *text) {
  arg_entry *e = zalloc_of<arg_entry>();
  e->text = text;
  e->flags = flags;
  return e;
}

char *copy_of(const char *text) {
  // A null source gives null, which the add functions then skip, so appending a null text adds
  // nothing.
  if (!text) return nullptr;
  size_t n = strlen(text);
  char *c = static_cast<char *>(zalloc(n + 1));
  memcpy(c, text, n);
  return c;
}

// Callback for llist_foreach: frees the owned text, then the entry, and returns 0 each time.
int free_entry(void *, void *data) {
  arg_entry *e = static_cast<arg_entry *>(data);
  free(e->text);
  free(e);
  return 0;
}
}  // namespace

arg_list *arglist_create(uint32_t pass) {
  arg_list *list = zalloc_of<arg_list>();
  list->pass = pass;
  list->args = llist_new();
  return list;
}

void arglist_free(arg_list *list) {
  if (!list) return;
  // Entries are freed first, then the llist, then the list itself.
  llist_foreach(list->args, nullptr, free_entry);
  llist_free(list->args);
  free(list);
}

void arglist_add(arg_list *list, uint32_t flags, char *text) {
  if (text) llist_push_back(list->args, entry_of(flags, text));
}

void arglist_append_owned(arg_list *list, char *text) { arglist_add(list, 0, text); }

void arglist_appendf(arg_list *list, const char *format, ...) {
  va_list args;
  va_start(args, format);
  // The formatted text lives in a temporary std::string, so it is copied before the list takes it
  // over.
  std::string text = str_vformat(format, args);
  va_end(args);
  arglist_add(list, 0, copy_of(text.c_str()));
}

void arglist_append(arg_list *list, const char *text) { arglist_add(list, 0, copy_of(text)); }

void arglist_prepend_entry(arg_list *list, uint32_t flags, char *text) {
  if (text) llist_push_front(list->args, entry_of(flags, text));
}

void arglist_prepend(arg_list *list, char *text) { arglist_prepend_entry(list, 0, text); }
void arglist_prepend_copy(arg_list *list, const char *text) { arglist_prepend_entry(list, 0, copy_of(text)); }
