// The blocks that autos are declared in: autos of blocks side by side are apart, those of
// a block and of a block within it (at any depth) are not, nor are autos whose block the
// reader never noted.
#include <gtest/gtest.h>

#include "scopes.h"
#include "symbols.h"

namespace {

TEST(scopes, blocks_side_by_side_are_apart_and_nested_ones_are_not) {
  cg_symbol body, first, second, inner, deeper, after, unknown;
  enter_scope();  // the function's body
  note_auto_scope(&body);
  enter_scope();
  note_auto_scope(&first);
  enter_scope();
  note_auto_scope(&inner);
  enter_scope();
  note_auto_scope(&deeper);
  leave_scope();
  leave_scope();
  leave_scope();
  enter_scope();
  note_auto_scope(&second);
  leave_scope();
  note_auto_scope(&after);  // declared in the body after its blocks
  leave_scope();

  struct row {
    const cg_symbol *a, *b;
    bool apart;
  };
  const row rows[] = {
      {&first, &second, true},   {&inner, &second, true},  {&deeper, &second, true},
      {&first, &inner, false},   {&first, &deeper, false}, {&inner, &deeper, false},
      {&body, &first, false},    {&body, &deeper, false},  {&after, &second, false},
      {&first, &first, false},   {&unknown, &first, false}, {&second, &unknown, false},
  };
  for (const row &r : rows) {
    EXPECT_EQ(scopes_apart(r.a, r.b), r.apart) << (&r - rows);
    EXPECT_EQ(scopes_apart(r.b, r.a), r.apart) << (&r - rows);
  }
}

TEST(scopes, blocks_of_two_functions_are_apart) {
  cg_symbol one, two;
  enter_scope();
  note_auto_scope(&one);
  leave_scope();
  enter_scope();
  note_auto_scope(&two);
  leave_scope();
  EXPECT_TRUE(scopes_apart(&one, &two));
}

}  // namespace
