// Argument lists: appends keep the order, prepends reverse it, null texts add nothing.
#include "arglist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Joins the entries' texts with single spaces and marks each configurable entry with a trailing
// star, so one string shows both order and flags.
std::string texts(arg_list *l) {
  std::string s;
  for (llist_item *i = l->args->head; i; i = i->next) {
    arg_entry *e = static_cast<arg_entry *>(i->data);
    s += (s.empty() ? "" : " ") + std::string(e->text) + (e->flags & ARG_CONFIGURABLE ? "*" : "");
  }
  return s;
}

TEST(Arglist, OrderFlagsAndOwnership) {
  arg_list *l = arglist_create(3);
  EXPECT_EQ(l->pass, 3u);
  arglist_append(l, "-a");
  arglist_appendf(l, "-o%s.obj", "x");
  arglist_add(l, ARG_CONFIGURABLE, strdup("-pfoo=1"));
  arglist_add(l, 0, nullptr);
  arglist_append(l, nullptr);
  arglist_prepend_copy(l, "--edf=m.txt");
  arglist_prepend(l, strdup("-W2"));
  arglist_prepend_entry(l, 0, nullptr);
  // Prepends land in front in reverse call order, so "prog", prepended last, leads and "-W2" comes
  // before "--edf=m.txt".
  arglist_prepend_copy(l, "prog");
  EXPECT_EQ(texts(l), "prog -W2 --edf=m.txt -a -ox.obj -pfoo=1*");
  // Only the six calls with a text add an entry.
  EXPECT_EQ(l->args->count, 6u);
  arglist_free(l);
  // Freeing a null list is expected to be accepted.
  arglist_free(nullptr);
}

}  // namespace
