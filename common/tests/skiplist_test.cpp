#include "skiplist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>

namespace {
void *p(intptr_t i) { return reinterpret_cast<void *>(i); }
intptr_t n(const void *v) { return reinterpret_cast<intptr_t>(v); }

// Keys are small integers carried in the pointer; their key number is a table entry, so
// a test can give far-apart or colliding key numbers to keys of its choice.
uint32_t key_numbers[64];
int32_t table_key(const void *key) { return static_cast<int32_t>(key_numbers[n(key)]); }

std::vector<intptr_t> keys_of(const skiplist *list) {
  vector *v = skiplist_keys(list);
  std::vector<intptr_t> out;
  for (uint32_t i = 0; i < vector_count(v); i++) out.push_back(n(vector_get(v, i)));
  vector_free(v);
  return out;
}
}  // namespace

TEST(Skiplist, WalksInKeyOrderAndKeepsTheFirstValue) {
  skiplist *list = skiplist_new(nullptr, nullptr);
  for (intptr_t k : {5, 1, 3}) EXPECT_EQ(skiplist_insert(list, p(k), p(k * 10)), 1);
  EXPECT_EQ(skiplist_insert(list, p(3), p(99)), 0);
  EXPECT_EQ(skiplist_lookup(list, p(3)), p(30));
  EXPECT_EQ(keys_of(list), (std::vector<intptr_t>{1, 3, 5}));
  vector *values = skiplist_values(list);
  EXPECT_EQ(vector_get(values, 2), p(50));
  vector_free(values);
  EXPECT_EQ(skiplist_count(list), 3u);

  std::vector<intptr_t> seen;
  EXPECT_EQ(skiplist_foreach(list, &seen, [](void *arg, const void *key, void *) {
              static_cast<std::vector<intptr_t> *>(arg)->push_back(n(key));
              return 1;  // a visit's result does not stop the walk
            }),
            0);
  EXPECT_EQ(seen, (std::vector<intptr_t>{1, 3, 5}));

  EXPECT_EQ(skiplist_delete(list, p(3)), p(30));
  EXPECT_EQ(skiplist_delete(list, p(3)), nullptr);
  EXPECT_EQ(skiplist_lookup(list, p(3)), nullptr);
  EXPECT_EQ(keys_of(list), (std::vector<intptr_t>{1, 5}));
  skiplist_free(list);
  skiplist_free(nullptr);
}

TEST(Skiplist, StringKeysWithOneKeyNumberAreOrderedByTheCompare) {
  const char *a = "ab", *b = "b";
  const char c[] = "`d";  // 2 * ('a' - 1) + ('b' + 2) == 2 * 'a' + 'b': the same key number as "ab"
  ASSERT_EQ(skiplist_string_key(a), skiplist_string_key(c));
  ASSERT_NE(strcmp(a, c), 0);
  skiplist *list = skiplist_new(skiplist_string_key, [](const void *x, const void *y) {
    return strcmp(static_cast<const char *>(x), static_cast<const char *>(y));
  });
  skiplist_insert(list, a, p(1));
  skiplist_insert(list, c, p(2));
  skiplist_insert(list, b, p(3));
  EXPECT_EQ(skiplist_count(list), 3u);
  EXPECT_EQ(skiplist_lookup(list, "ab"), p(1));
  EXPECT_EQ(skiplist_lookup(list, c), p(2));
  EXPECT_EQ(skiplist_lookup(list, "zz"), nullptr);
  vector *keys = skiplist_keys(list);
  // "b" has the smallest key number; the other two share one, and strcmp puts "`d" first.
  EXPECT_STREQ(static_cast<const char *>(vector_get(keys, 0)), b);
  EXPECT_STREQ(static_cast<const char *>(vector_get(keys, 1)), c);
  EXPECT_STREQ(static_cast<const char *>(vector_get(keys, 2)), a);
  vector_free(keys);
  EXPECT_EQ(skiplist_string_key("\xff"), -2);  // characters count as signed bytes
  skiplist_free(list);
}

TEST(Skiplist, ClearStartsAgainFromOneLevelAndDupCopiesThePairs) {
  skiplist *list = skiplist_new(nullptr, nullptr);
  for (intptr_t k = 0; k < 500; k++) skiplist_insert(list, p(k), p(k + 1));
  EXPECT_GT(list->head->level, 1);
  EXPECT_LE(list->head->level, SKIPLIST_MAX_LEVEL);
  skiplist *copy = skiplist_dup(list);
  skiplist_clear(list);
  EXPECT_EQ(list->head->level, 1);
  EXPECT_EQ(list->head->forward[0], nullptr);
  EXPECT_EQ(skiplist_count(list), 0u);
  skiplist_insert(list, p(7), p(8));
  EXPECT_EQ(keys_of(list), (std::vector<intptr_t>{7}));
  EXPECT_EQ(skiplist_count(copy), 500u);
  EXPECT_EQ(skiplist_lookup(copy, p(499)), p(500));
  EXPECT_EQ(copy->key_fn, list->key_fn);
  skiplist_free(copy);
  skiplist_free(list);
}

TEST(Skiplist, NodesTakeSerialNumbersFromOneCounter) {
  skiplist *a = skiplist_new(nullptr, nullptr);
  skiplist_insert(a, p(1), nullptr);
  uint32_t first = a->head->forward[0]->serial;
  skiplist *b = skiplist_new(nullptr, nullptr);
  EXPECT_EQ(b->head->serial, first + 1);
  skiplist_insert(a, p(2), nullptr);
  EXPECT_EQ(a->head->forward[0]->forward[0]->serial, first + 2);
  skiplist_free(a);
  skiplist_free(b);
}

// Key numbers 2^31 or more apart: a signed 32-bit difference would put 0x7FFFFFFF
// "before" -0x80000000, and searches would lose nodes or let duplicates in.
TEST(Skiplist, FarApartKeyNumbersStayTotallyOrdered) {
  const uint32_t numbers[] = {0x80000000u, 0x7FFFFFFFu, 0u, 0xFFFFFFFFu, 1u, 0x40000000u, 0xC0000000u, 0x80000001u};
  for (size_t i = 0; i < std::size(numbers); i++) key_numbers[i] = numbers[i];
  skiplist *list = skiplist_new(table_key, nullptr);
  for (int round = 0; round < 2; round++)
    for (size_t i = 0; i < std::size(numbers); i++) EXPECT_EQ(skiplist_insert(list, p(i), p(i + 100)), round == 0);
  EXPECT_EQ(skiplist_count(list), std::size(numbers));
  for (size_t i = 0; i < std::size(numbers); i++) EXPECT_EQ(skiplist_lookup(list, p(i)), p(i + 100));
  // Signed order of the key numbers, as the difference gave wherever it did not overflow.
  EXPECT_EQ(keys_of(list), (std::vector<intptr_t>{0, 7, 6, 3, 2, 4, 5, 1}));
  skiplist_free(list);
}

// Random inserts, deletes and look-ups against std::map, with key numbers spread over
// the whole 32-bit range and many collisions among them.
TEST(Skiplist, AgreesWithStdMapUnderRandomOperations) {
  std::mt19937 rng(12345);
  for (int seed = 0; seed < 4; seed++) {
    for (auto &k : key_numbers) {
      uint32_t r = rng();
      k = seed == 0 ? r : seed == 1 ? (r & 1) << 31 : seed == 2 ? (r & 3) * 0x55555555u : r & 7;
    }
    // The model orders by (signed key number, key).
    std::map<std::pair<int32_t, intptr_t>, intptr_t> model;
    skiplist *list = skiplist_new(table_key, nullptr);
    for (int step = 0; step < 4000; step++) {
      intptr_t key = static_cast<intptr_t>(rng() % 64);
      auto mk = std::make_pair(static_cast<int32_t>(key_numbers[key]), key);
      switch (rng() % 3) {
        case 0: {
          bool fresh = model.emplace(mk, step).second;
          ASSERT_EQ(skiplist_insert(list, p(key), p(step)), fresh ? 1 : 0);
          break;
        }
        case 1: {
          auto it = model.find(mk);
          ASSERT_EQ(n(skiplist_delete(list, p(key))), it == model.end() ? 0 : it->second);
          if (it != model.end()) model.erase(it);
          break;
        }
        default: {
          auto it = model.find(mk);
          ASSERT_EQ(n(skiplist_lookup(list, p(key))), it == model.end() ? 0 : it->second);
        }
      }
      ASSERT_EQ(skiplist_count(list), model.size());
    }
    std::vector<intptr_t> expected;
    for (auto &[k, v] : model) expected.push_back(k.second);
    EXPECT_EQ(keys_of(list), expected) << "seed " << seed;
    skiplist_free(list);
  }
}
