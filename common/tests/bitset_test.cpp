/*
 * Tests a set of 32-bit unsigned members. Three helpers build sets, walk them with the cursor, and
 * read them back through a vector. The cases cover ascending order, removal during a walk,
 * membership, comparisons, hashing and set algebra checked against std::set. They also cover
 * operations whose two operands are the same set, and the pool that reuses freed sets. The pool
 * tests compare counts against a baseline taken at their start, so they do not depend on sets left
 * alive elsewhere.
 */
#include "bitset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {
// Adding a value twice keeps one copy, so duplicates in the list are harmless.
bitset *make(std::initializer_list<uint32_t> members) {
  bitset *s = bitset_new();
  for (uint32_t v : members) bitset_add(s, v);
  return s;
}

std::vector<uint32_t> walk(bitset *s) {
  std::vector<uint32_t> out;
  // Rewinding first makes the walk start at the lowest member whatever the cursor held before;
  // bitset_more is the only end test, because bitset_next returns 0 at the end.
  bitset_rewind(s);
  while (bitset_more(s)) out.push_back(bitset_next(s));
  return out;
}

std::vector<uint32_t> members(const bitset *s) {
  vector *v = bitset_to_vector(s);
  std::vector<uint32_t> out;
  // bitset_to_vector stores each member as a pointer-sized integer, which is narrowed back here;
  // the caller owns and frees the vector.
  for (uint32_t i = 0; i < vector_count(v); i++) out.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(vector_get(v, i))));
  vector_free(v);
  return out;
}

// std::set iterates in ascending order, which is the order both walk and members are expected to
// give.
std::vector<uint32_t> sorted(const std::set<uint32_t> &s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Bitset, WalksBitsThenLargeMembersAscending) {
  // The values go in unsorted and mix members below 32 with members far above, including the top
  // bit and the maximum.
  bitset *s = make({1000, 32, 31, 0, 0x80000000u, 0xFFFFFFFFu, 5});
  std::vector<uint32_t> all = {0, 5, 31, 32, 1000, 0x80000000u, 0xFFFFFFFFu};
  EXPECT_EQ(walk(s), all);
  EXPECT_EQ(members(s), all);
  EXPECT_EQ(bitset_size(s), 7u);
  // bitset_first returns the lowest member and leaves the cursor on the next one, so peek gives 5
  // without moving and next then gives 5 as well.
  EXPECT_EQ(bitset_first(s), 0u);
  EXPECT_TRUE(bitset_more(s));
  EXPECT_EQ(bitset_peek(s), 5u);
  EXPECT_EQ(bitset_next(s), 5u);
  // Removing members during the walk leaves the walk intact.
  bitset_rewind(s);
  while (bitset_more(s)) {
    uint32_t v = bitset_next(s);
    // Each member of 32 or more is removed as soon as it is returned, and the walk must still
    // reach every later member.
    if (v >= 32) {
      EXPECT_TRUE(bitset_remove(s, v));
    }
  }
  EXPECT_EQ(members(s), (std::vector<uint32_t>{0, 5, 31}));
  // After the end, bitset_next returns 0, which is also a valid member, so callers must test
  // bitset_more.
  EXPECT_EQ(bitset_next(s), 0u);  // the end
  EXPECT_FALSE(bitset_more(s));
  bitset_free(s);

  bitset *empty = bitset_new();
  EXPECT_FALSE(bitset_more(empty));
  // An empty set's first member also reads as 0.
  EXPECT_EQ(bitset_first(empty), 0u);
  EXPECT_TRUE(bitset_is_empty(empty));
  // A null set counts as empty.
  EXPECT_TRUE(bitset_is_empty(nullptr));
  bitset_free(empty);
}

TEST(Bitset, MembershipAndRemoval) {
  bitset *s = make({3, 40});
  bitset_add(s, 40);
  EXPECT_EQ(bitset_size(s), 2u);
  EXPECT_TRUE(bitset_has(s, 3));
  EXPECT_TRUE(bitset_has(s, 40));
  // 41 and 4 are absent on either side of 32; removing an absent member returns false.
  EXPECT_FALSE(bitset_has(s, 41));
  EXPECT_FALSE(bitset_has(s, 4));
  EXPECT_FALSE(bitset_remove(s, 41));
  EXPECT_FALSE(bitset_remove(s, 4));
  EXPECT_TRUE(bitset_remove(s, 3));
  EXPECT_FALSE(bitset_has(s, 3));
  bitset_clear(s);
  EXPECT_TRUE(bitset_is_empty(s));
  // Clearing drops the storage for members above the first word, not just its contents.
  EXPECT_EQ(s->large, nullptr);
  bitset_free(s);
}

TEST(Bitset, ComparisonsAndHash) {
  bitset *a = make({40}), *ab = make({40, 50}), *none = bitset_new(), *small = make({1, 2, 40});
  EXPECT_FALSE(bitset_equal(a, ab));
  EXPECT_FALSE(bitset_equal(ab, a));
  // bitset_not_subset(x, y) is true when x holds a member missing from y, so any non-empty set is
  // not a subset of the empty set.
  EXPECT_TRUE(bitset_not_subset(a, none));
  EXPECT_FALSE(bitset_not_subset(a, ab));
  EXPECT_TRUE(bitset_includes(ab, a));
  EXPECT_FALSE(bitset_includes(a, ab));
  EXPECT_TRUE(bitset_includes(a, none));
  EXPECT_TRUE(bitset_intersects(small, ab));
  EXPECT_FALSE(bitset_intersects(none, ab));
  bitset *copy = bitset_dup(small);
  EXPECT_TRUE(bitset_equal(copy, small));
  // 6 is the word with bits 1 and 2 set, and 40 is the member above that word; the two are added.
  EXPECT_EQ(bitset_hash(small), 6u + 40u);
  bitset_add(copy, 0xFFFFFFF0u);
  // The sum is taken modulo 2^32, so it wraps past the maximum.
  EXPECT_EQ(bitset_hash(copy), 6u + 40u + 0xFFFFFFF0u);  // wraps
  for (bitset *s : {a, ab, none, small, copy}) bitset_free(s);
}

// Every operation against std::set over random members, small and large.
TEST(Bitset, SetAlgebraAgreesWithStdSet) {
  // A fixed seed makes every round reproducible.
  std::mt19937 rng(7);
  auto random_member = [&] {
    // A third of the draws fall in the first word, a third in 0..79 across the boundary at 32, and
    // a third anywhere in 32 bits.
    switch (rng() % 3) {
      case 0: return static_cast<uint32_t>(rng() % 32);
      case 1: return static_cast<uint32_t>(rng() % 80);
      default: return static_cast<uint32_t>(rng());
    }
  };
  for (int round = 0; round < 200; round++) {
    std::set<uint32_t> ms, mt;
    bitset *s = bitset_new(), *t = bitset_new();
    // Each member of s also goes into t with even odds, so the two sets overlap by a random
    // amount.
    for (int i = rng() % 12; i > 0; i--) {
      uint32_t v = random_member();
      ms.insert(v), bitset_add(s, v);
      if (rng() % 2) mt.insert(v), bitset_add(t, v);
    }
    for (int i = rng() % 12; i > 0; i--) {
      uint32_t v = random_member();
      mt.insert(v), bitset_add(t, v);
    }
    // These are the reference results: u is the union, in the intersection, d is s minus t, and x
    // the symmetric difference, that is d plus t's own members.
    std::set<uint32_t> u = ms, in, d, x;
    u.insert(mt.begin(), mt.end());
    for (uint32_t v : ms) (mt.count(v) ? in : d).insert(v);
    x = d;
    for (uint32_t v : mt) if (!ms.count(v)) x.insert(v);

    // The *_copy forms return a new set for the caller to free and leave s and t as they were,
    // since both are used again below.
    bitset *r = bitset_union_copy(s, t);
    EXPECT_EQ(members(r), sorted(u));
    bitset_free(r);
    r = bitset_intersect_copy(s, t);
    EXPECT_EQ(members(r), sorted(in));
    EXPECT_EQ(bitset_intersects(s, t), !in.empty());
    bitset_free(r);
    r = bitset_minus_copy(s, t);
    EXPECT_EQ(members(r), sorted(d));
    EXPECT_EQ(bitset_not_subset(s, t), !d.empty());
    bitset_free(r);
    r = bitset_dup(s);
    bitset_xor(r, t);
    // The xor result is read with the cursor rather than through a vector, so both ways of reading
    // are checked.
    EXPECT_EQ(walk(r), sorted(x));
    EXPECT_EQ(bitset_size(r), x.size());
    bitset_free(r);
    EXPECT_EQ(bitset_equal(s, t), ms == mt);
    bitset_assign(s, t);
    EXPECT_TRUE(bitset_equal(s, t));
    EXPECT_EQ(members(s), sorted(mt));
    bitset_free(s);
    bitset_free(t);
  }
}

TEST(Bitset, InPlaceOperationsOnItself) {
  bitset *s = make({1, 50});
  // With one set as both operands, union and intersection leave it unchanged, while xor and minus
  // empty it.
  bitset_union(s, s);
  bitset_intersect(s, s);
  EXPECT_EQ(members(s), (std::vector<uint32_t>{1, 50}));
  bitset_xor(s, s);
  EXPECT_TRUE(bitset_is_empty(s));
  bitset_add(s, 60);
  bitset_minus(s, s);
  EXPECT_TRUE(bitset_is_empty(s));
  bitset_add(s, 70);
  bitset_intersect(s, nullptr);  // a null set is the empty set
  EXPECT_TRUE(bitset_is_empty(s));
  bitset_free(s);
}

TEST(Bitset, FreedSetsAreReusedFromAPoolOfAtMost8192) {
  uint32_t used = bitset_in_use();
  bitset *s = make({7, 100});
  EXPECT_EQ(bitset_in_use(), used + 1);
  uint32_t pooled = bitset_pool_count();
  bitset_free(s);
  EXPECT_EQ(bitset_pool_count(), pooled + 1);
  bitset *again = bitset_new();
  // The pool hands out the most recently freed set first, with its old members gone.
  EXPECT_EQ(again, s);  // the last one freed comes back first, emptied
  EXPECT_TRUE(bitset_is_empty(again));
  EXPECT_FALSE(bitset_has(again, 100));
  bitset_free(again);
  bitset_free(nullptr);

  std::vector<bitset *> many;
  // One set more than the pool limit draws the pool down to zero.
  for (int i = 0; i < BITSET_POOL_LIMIT + 1; i++) many.push_back(make({static_cast<uint32_t>(i)}));
  EXPECT_GE(bitset_max_in_use(), used + BITSET_POOL_LIMIT + 1);
  EXPECT_EQ(bitset_pool_count(), 0u);
  // Freeing them all refills the pool to exactly its limit, and the live count returns to the
  // baseline.
  for (bitset *b : many) bitset_free(b);
  // The 8193rd set freed is released, not pooled.
  EXPECT_EQ(bitset_pool_count(), static_cast<uint32_t>(BITSET_POOL_LIMIT));
  EXPECT_EQ(bitset_in_use(), used);
}

// A set released past the pool's limit is handed out again, emptied, once the pool is
// used up: its memory belongs to a block of sets.
TEST(Bitset, SetsReleasedPastThePoolComeBackEmptied) {
  std::vector<bitset *> many;
  // Each set holds a member below 32 and one of 40 or more, so both parts must be emptied on
  // reuse.
  for (uint32_t i = 0; i < BITSET_POOL_LIMIT + 1; i++) many.push_back(make({i % 32, 40 + i}));
  for (bitset *b : many) bitset_free(b);
  std::vector<bitset *> again;
  for (uint32_t i = 0; i < BITSET_POOL_LIMIT + 1; i++) {
    again.push_back(bitset_new());
    EXPECT_TRUE(bitset_is_empty(again.back()));
    EXPECT_EQ(bitset_size(again.back()), 0u);
  }
  EXPECT_EQ(bitset_pool_count(), 0u);
  // The last set handed out is one of the freed originals.
  EXPECT_NE(std::find(many.begin(), many.end(), again.back()), many.end());
  for (bitset *b : again) bitset_free(b);
}
