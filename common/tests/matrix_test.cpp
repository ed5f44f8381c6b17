/*
 * Tests the matrix module, which maps fixed-length tuples of 32-bit keys to pointer values and
 * keeps its entries in a skiplist reached as m->entries. The tests check several behaviours: set
 * returns the value it replaces and get matches the whole tuple, values come out ordered by key
 * sum and then by keys from the last, and a tuple of the wrong length ends the process through an
 * assertion. A random run on five-key tuples must agree with std::map.
 */
#include "matrix.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {
// Carries a small integer in a pointer so values need no storage; p(0) is nullptr, which both set
// and get use for "nothing there".
void *p(intptr_t i) { return reinterpret_cast<void *>(i); }
}

TEST(Matrix, SetReplacesAndGetFindsByTheWholeTuple) {
  matrix *m = matrix_new(2);
  EXPECT_EQ(matrix_set(m, p(12), 1, 2), nullptr);
  EXPECT_EQ(matrix_set(m, p(21), 2, 1), nullptr);  // same key sum, a different entry
  EXPECT_EQ(matrix_get(m, 1, 2), p(12));
  EXPECT_EQ(matrix_get(m, 2, 1), p(21));
  EXPECT_EQ(matrix_get(m, 1, 1), nullptr);
  // Replacing an existing tuple returns the old value and adds no entry, so the count stays two.
  EXPECT_EQ(matrix_set(m, p(13), 1, 2), p(12));
  EXPECT_EQ(matrix_get(m, 1, 2), p(13));
  EXPECT_EQ(skiplist_count(m->entries), 2u);
  // A stored 0 cannot be told from an absent tuple.
  matrix_set(m, nullptr, 5, 5);
  EXPECT_EQ(matrix_get(m, 5, 5), matrix_get(m, 6, 6));
  matrix_clear(m);
  EXPECT_EQ(skiplist_count(m->entries), 0u);
  EXPECT_EQ(matrix_get(m, 1, 2), nullptr);
  matrix_free(m);
  // Freeing null is accepted and does nothing visible.
  matrix_free(nullptr);
}

TEST(Matrix, ValuesComeBySumThenByTheKeysFromTheLast) {
  matrix *m = matrix_new(2);
  matrix_set(m, p(3), 0, 5);
  matrix_set(m, p(1), 1, 2);
  matrix_set(m, p(2), 2, 1);
  // Sum -1 must sort before the others, so sums compare as signed numbers.
  matrix_set(m, p(4), -1, 0);
  vector *v = matrix_values(m);
  ASSERT_EQ(vector_count(v), 4u);
  EXPECT_EQ(vector_get(v, 0), p(4));  // sum -1
  EXPECT_EQ(vector_get(v, 1), p(2));  // sum 3, last key 1
  EXPECT_EQ(vector_get(v, 2), p(1));  // sum 3, last key 2
  EXPECT_EQ(vector_get(v, 3), p(3));  // sum 5
  vector_free(v);
  matrix_free(m);
}

TEST(Matrix, TupleOfTheWrongLengthIsAnAssertion) {
  matrix *m = matrix_new(3);
  // matrix_new(3) fixes the tuple length at three, so a two-key call fails the check and exits
  // with status 1.
  EXPECT_EXIT(matrix_get(m, 1, 2), testing::ExitedWithCode(1), "count == m->n");
  matrix_free(m);
}

// Five keys as the code selector's memo uses them, with sums and keys 2^31 apart.
TEST(Matrix, AgreesWithStdMapOnFiveKeys) {
  std::mt19937 rng(99);
  const int32_t pool[] = {0, 1, -1, INT32_MAX, INT32_MIN, 0x40000000, -0x40000000, 7};
  matrix *m = matrix_new(5);
  std::map<std::array<int32_t, 5>, intptr_t> model;
  for (int step = 1; step < 3000; step++) {
    std::array<int32_t, 5> k;
    // With only eight values per key, tuples repeat often, so the run hits existing entries as
    // well as new ones.
    for (auto &x : k) x = pool[rng() % 8];
    if (rng() % 2) {
      auto it = model.find(k);
      // A tuple the model lacks expects nullptr, which set returns for a new tuple.
      intptr_t old = it == model.end() ? 0 : it->second;
      ASSERT_EQ(matrix_set(m, p(step), k[0], k[1], k[2], k[3], k[4]), p(old));
      model[k] = step;
    } else {
      auto it = model.find(k);
      ASSERT_EQ(matrix_get(m, k[0], k[1], k[2], k[3], k[4]), p(it == model.end() ? 0 : it->second));
    }
  }
  EXPECT_EQ(skiplist_count(m->entries), model.size());
  matrix_free(m);
}
