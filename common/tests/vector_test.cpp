/*
 * Tests the vector module, a growable array of pointers. It checks the growth of capacity, removal
 * during a walk with the vector's own cursor, positional set, insert and move, the unique add and
 * the merge, sorting with a qsort-style compare, and the assertion raised on a null vector.
 */
#include "vector.h"

#include <gtest/gtest.h>

// Carries a small integer in a pointer so elements need no storage.
static void *p(intptr_t i) { return reinterpret_cast<void *>(i); }

TEST(Vector, GrowsFromInitialCapacityByDoubling) {
  vector *v = vector_new();
  EXPECT_EQ(vector_push(v, p(1)), 0u);  // the 0-based position of the new element
  // The default capacity is 10; the eleventh push doubles it to 20.
  EXPECT_EQ(v->capacity, 10u);
  for (int i = 2; i <= 10; i++) vector_push(v, p(i));
  EXPECT_EQ(v->capacity, 10u);
  EXPECT_EQ(vector_push(v, p(11)), 10u);
  EXPECT_EQ(v->capacity, 20u);
  EXPECT_EQ(vector_count(v), 11u);
  vector_free(v);
  // A vector made with an explicit size starts at that capacity, here 3.
  vector *w = vector_new_size(3);
  vector_push(w, p(1));
  EXPECT_EQ(w->capacity, 3u);
  vector_free(w);
}

TEST(Vector, RemovingDuringAWalkSkipsNothing) {
  vector *v = vector_new();
  for (int i = 1; i <= 5; i++) vector_push(v, p(i));
  std::vector<intptr_t> seen;
  vector_rewind(v);
  while (vector_more(v)) {
    void *e = vector_next(v);
    seen.push_back(reinterpret_cast<intptr_t>(e));
    // The element just returned is removed while walking, yet 4 and 5 are still visited
    // afterwards.
    if (e == p(2) || e == p(3)) vector_remove(v, e);
  }
  EXPECT_EQ(seen, (std::vector<intptr_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(vector_count(v), 3u);
  EXPECT_EQ(vector_get(v, 1), p(4));
  vector_free(v);
}

TEST(Vector, SetInsertMoveAndUnique) {
  vector *v = vector_new();
  // Setting past the end extends the vector and fills positions 0 to 4 with null.
  vector_set(v, p(9), 5);
  EXPECT_EQ(vector_count(v), 6u);
  for (uint32_t i = 0; i < 5; i++) EXPECT_EQ(vector_get(v, i), nullptr);
  EXPECT_EQ(vector_get(v, 5), p(9));
  // Reading past the end gives null rather than failing.
  EXPECT_EQ(vector_get(v, 6), nullptr);

  // An index past the end appends, so 7 lands at position 6.
  EXPECT_EQ(vector_insert(v, p(7), 100), 6u);  // beyond the end appends
  EXPECT_EQ(vector_insert(v, p(1), 0), 0u);
  EXPECT_EQ(vector_get(v, 0), p(1));
  EXPECT_EQ(vector_top(v), p(7));
  // Moving position 0 to 7 shifts the rest down one, leaving 7 at position 6.
  vector_move(v, 0, 7);
  EXPECT_EQ(vector_get(v, 7), p(1));
  EXPECT_EQ(vector_get(v, 6), p(7));
  // 9 is already present, so its existing index is returned and nothing is added.
  EXPECT_EQ(vector_add_unique(v, p(9)), static_cast<uint32_t>(vector_index(v, p(9))));
  EXPECT_EQ(vector_index(v, p(42)), -1);
  EXPECT_EQ(vector_pop(v), p(1));

  vector *c = vector_copy(v);
  EXPECT_EQ(vector_count(c), vector_count(v));
  vector_clear(v);
  EXPECT_EQ(vector_pop(v), nullptr);
  // The merge adds only elements not yet present, so the five nulls become one; its result still
  // equals c's count of 7.
  EXPECT_EQ(vector_merge(v, c), vector_count(c));
  EXPECT_EQ(vector_count(v), 3u);  // null, 9, 7 once each
  vector_free(c);
  vector_free(v);
}

TEST(Vector, SortsThroughElementPointers) {
  vector *v = vector_new();
  for (intptr_t i : {5, 3, 9, 1, 7}) vector_push(v, p(i));
  vector_sort(v, [](const void *a, const void *b) {
    // The compare receives pointers to the stored pointers, as with qsort, so each side is
    // dereferenced once.
    intptr_t x = reinterpret_cast<intptr_t>(*static_cast<void *const *>(a));
    intptr_t y = reinterpret_cast<intptr_t>(*static_cast<void *const *>(b));
    return x < y ? -1 : x > y;
  });
  for (uint32_t i = 0; i < 5; i++) EXPECT_EQ(vector_get(v, i), p(std::vector<intptr_t>{1, 3, 5, 7, 9}[i]));
  vector_free(v);
}

TEST(Vector, NullVectorIsAnAssertion) {
  // A null vector fails the assertion on v, which exits with status 1.
  EXPECT_EXIT(vector_push(nullptr, nullptr), testing::ExitedWithCode(1), "Assertion failed - v");
}
