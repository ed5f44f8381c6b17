/*
 * Tests a chained hash table with pointer keys (null hash and compare) and with string keys.
 * Insertion, removal, copying, assignment, iteration with an early stop, counting and the
 * zero-size assertion are checked.
 */
#include "hash.h"

#include <gtest/gtest.h>

#include <string>

// Turns a small integer into a pointer key.
static void *p(intptr_t i) { return reinterpret_cast<void *>(i); }

TEST(Hash, StringHashDoublesOverTheTerminator) {
  // 'a' is 97 and hashes to 194, twice its value; 0xFF read as a signed byte is -1, giving -2.
  EXPECT_EQ(string_hash("a"), 194u);
  EXPECT_EQ(string_hash(""), 0u);
  EXPECT_EQ(string_hash("\xff"), static_cast<uint32_t>(-2));  // bytes are signed
}

TEST(Hash, InsertKeepsTheFirstDataAndChainsKeepOrder) {
  // A single bucket puts every key in one chain, so the key order below is insertion order. Insert
  // returns nonzero only for a new key, and a duplicate keeps the first data.
  hash_table *t = hash_new(1, nullptr, nullptr);
  EXPECT_NE(hash_insert(t, p(1), p(10)), 0);
  EXPECT_EQ(hash_insert(t, p(1), p(11)), 0);
  for (intptr_t k = 2; k <= 5; k++) hash_insert(t, p(k), p(k * 10));
  EXPECT_EQ(hash_lookup(t, p(1)), p(10));
  EXPECT_EQ(hash_count(t), 5u);
  vector *keys = hash_keys(t);
  for (uint32_t i = 0; i < 5; i++) EXPECT_EQ(vector_get(keys, i), p(i + 1));
  vector_free(keys);

  // Remove returns the removed data, or null when the key is absent.
  EXPECT_EQ(hash_remove(t, p(3)), p(30));
  EXPECT_FALSE(hash_contains(t, p(3)));
  EXPECT_EQ(hash_remove(t, p(3)), nullptr);

  hash_table *d = hash_dup(t);
  EXPECT_EQ(hash_count(d), 4u);
  hash_table *big = hash_new(7, nullptr, nullptr);
  hash_insert(big, p(99), p(1));
  // The destination takes the source's size of 7 along with its entries.
  d = hash_assign(d, big);
  EXPECT_EQ(d->size, 7u);
  EXPECT_EQ(hash_count(d), 1u);
  EXPECT_EQ(hash_assign(d, nullptr), nullptr);
  hash_free(big);
  hash_free(t);
}

TEST(Hash, StringKeysAndForeachStopsEarly) {
  hash_table *t = hash_new(13, string_hash, string_compare);
  std::string a = "alpha", b = "beta";
  hash_insert(t, a.c_str(), p(1));
  hash_insert(t, b.c_str(), p(2));
  // Keys are compared by content, so a different "beta" string finds the entry.
  EXPECT_EQ(hash_lookup(t, "beta"), p(2));
  int visited = 0;
  // Iteration stops at the first nonzero callback result and returns it.
  EXPECT_EQ(hash_foreach(t, &visited, [](void *arg, const void *, void *) { return ++*static_cast<int *>(arg) == 1 ? 7 : 0; }), 7);
  EXPECT_EQ(visited, 1);
  hash_free(t);
}

TEST(Hash, MostFrequentTakesTheFirstOfATieInBucketOrder) {
  hash_table *t = hash_new(10, nullptr, nullptr);
  EXPECT_EQ(hash_most_frequent(t), nullptr);
  for (int i = 0; i < 2; i++) hash_increment(t, p(1));
  for (int i = 0; i < 3; i++) hash_increment(t, p(5));
  for (int i = 0; i < 3; i++) EXPECT_EQ(hash_increment(t, p(2)), static_cast<uint32_t>(i + 1));
  // Keys 5 and 2 tie at 3 counts; with 10 buckets they land in buckets 5 and 2, and the earlier
  // bucket wins.
  EXPECT_EQ(hash_most_frequent(t), p(2));  // bucket 2 before bucket 5
  hash_free(t);
}

TEST(Hash, SizeZeroIsAnAssertion) {
  // A size of 0 fails an assertion, which exits with code 1.
  EXPECT_EXIT(hash_new(0, nullptr, nullptr), testing::ExitedWithCode(1), "size != 0");
}
