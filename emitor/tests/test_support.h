// Set-up shared by the program model's unit tests: the symbol tables made once, and the
// message numbers that a piece of code reports, caught instead of printed.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alert.h"
#include "build.h"
#include "nodes.h"
#include "pointers.h"
#include "settings.h"
#include "symbols.h"

// The message numbers reported since the last call, in order; clears the list.
std::vector<int> taken_messages();
// The same as whole lines (raw lines of the message channel included).
std::vector<std::string> taken_lines();

// Every test starts with the symbol tables made and no message pending.
class model_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A tree spelled in prefix form, leaves by their value or name (a type by its name, or its
// signature when it has none).
std::string spell(const cg_node *n);

// A prefix expression text as a tree (no path context).
inline cg_node *expr(const char *text) { return parse_expr_text(nullptr, text); }

// Global objects of the given names and type strings, as the reader would enter them.
void declare_objects(const std::vector<std::pair<const char *, const char *>> &names_and_types);

// A named object of a type string, entered at file scope (as the reader enters a global)
// so that expression texts can name it.
cg_symbol *named(const std::string &name, const char *type, storage_kind storage = SK_EXTERN);

// A fresh object of the given type string, with a unique name.
cg_symbol *object(const char *type_string, storage_kind storage = SK_EXTERN);
