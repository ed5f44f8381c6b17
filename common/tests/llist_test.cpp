/*
 * Tests the doubly linked list, whose items carry caller data pointers, here into the values
 * array, linked by prev and next with head, tail and count in the list. Callbacks take the
 * caller's argument and an item's data and return an int, and a non-zero result ends a walk. Each
 * test builds lists with list_of, reads their order through forward and checks the links with
 * expect_sound after changes. Splits, joins, copies and merges are checked both for the resulting
 * order and for whether items are moved or new.
 */
#include "llist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vector.h"

namespace {

// Static storage gives every item a stable int to point at, so tests can compare data by address.
int values[8] = {0, 1, 2, 3, 4, 5, 6, 7};

llist *list_of(std::initializer_list<int> items) {
  llist *l = llist_new();
  for (int i : items) llist_push_back(l, &values[i]);
  return l;
}

// Appends the int each visited data pointer refers to and returns 0 so the walk continues.
int record(void *arg, void *data) {
  static_cast<std::vector<int> *>(arg)->push_back(*static_cast<int *>(data));
  return 0;
}

std::vector<int> forward(llist *l) {
  std::vector<int> seen;
  llist_foreach(l, &seen, record);
  return seen;
}

// The chain read both ways must agree with the count, head and tail.
void expect_sound(const llist *l) {
  uint32_t n = 0;
  const llist_item *last = nullptr;
  // Each item's prev must be the item before it, and the walk must end at tail after count items.
  for (const llist_item *i = l->head; i; i = i->next, n++) {
    EXPECT_EQ(i->prev, last);
    last = i;
  }
  EXPECT_EQ(n, l->count);
  EXPECT_EQ(last, l->tail);
  EXPECT_EQ(l->head == nullptr, l->count == 0);
}

llist_item *nth(llist *l, int n) {
  llist_item *i = l->head;
  while (n--) i = i->next;
  return i;
}

TEST(LlistTest, InsertAndRemoveMoveTheEnds) {
  llist *l = list_of({2});
  // Both inserts return the new count.
  EXPECT_EQ(llist_insert_before(l, l->head, &values[1]), 1u);
  EXPECT_EQ(llist_insert_after(l, l->tail, &values[3]), 2u);
  llist_push_front(l, &values[0]);
  EXPECT_EQ(forward(l), (std::vector<int>{0, 1, 2, 3}));
  expect_sound(l);
  EXPECT_EQ(llist_remove(l, l->head), &values[0]);
  EXPECT_EQ(llist_remove(l, l->tail), &values[3]);
  EXPECT_EQ(forward(l), (std::vector<int>{1, 2}));
  expect_sound(l);
  llist_remove(l, l->head);
  llist_remove(l, l->head);
  EXPECT_TRUE(llist_is_empty(l));
  EXPECT_EQ(l->head, nullptr);
  EXPECT_EQ(l->tail, nullptr);
  llist_free(l);
}

TEST(LlistTest, WalksWrapRoundAndStop) {
  llist *l = list_of({1, 2, 3, 4, 5});
  std::vector<int> seen;
  // The walk runs from the start item to the end item inclusive, wrapping past the tail to the
  // head; LLIST_BACKWARD runs the other way.
  llist_walk(l, nth(l, 2), nth(l, 1), &seen, record, 0);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 1, 2}));
  seen.clear();
  llist_walk(l, nth(l, 1), nth(l, 2), &seen, record, LLIST_BACKWARD);
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 5, 4, 3}));
  seen.clear();
  llist_foreach_reverse(l, &seen, record);
  EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1}));
  seen.clear();
  // This walk runs from the given item to the tail without wrapping.
  llist_walk_forward(l, nth(l, 3), &seen, record);
  EXPECT_EQ(seen, (std::vector<int>{4, 5}));

  // A non-zero result ends the walk and is its result.
  auto stop_at_3 = [](void *, void *d) { return *static_cast<int *>(d) == 3 ? 7 : 0; };
  EXPECT_EQ(llist_foreach(l, nullptr, stop_at_3), 7);

  // The item itself instead of its data.
  auto is_item = [](void *arg, void *p) { return p == arg ? 1 : 0; };
  // With null start and end the whole list is walked; LLIST_PASS_ITEM hands over the item itself,
  // so the fifth item matches and gives 1.
  EXPECT_EQ(llist_walk(l, nullptr, nullptr, nth(l, 4), is_item, LLIST_PASS_ITEM), 1);

  // An end item from another list is never met: the walk goes round once and stops.
  llist *other = list_of({6});
  seen.clear();
  EXPECT_EQ(llist_walk(l, nth(l, 2), other->head, &seen, record, 0), 0);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 1, 2}));

  llist *empty = llist_new();
  EXPECT_EQ(llist_foreach(empty, &seen, record), 0);
  llist_free(empty);
  llist_free(other);
  llist_free(l);
}

TEST(LlistTest, SplitsAndJoins) {
  llist *l = list_of({1, 2, 3, 4});
  // Splitting before the head yields a new empty list and leaves the original whole.
  llist *none = llist_split_before(l, l->head);
  EXPECT_TRUE(llist_is_empty(none));
  EXPECT_EQ(l->count, 4u);
  llist_free(none);

  // split_before moves the items ahead of the given one into a new list; split_after moves those
  // after it.
  llist *front = llist_split_before(l, nth(l, 2));
  EXPECT_EQ(forward(front), (std::vector<int>{1, 2}));
  EXPECT_EQ(forward(l), (std::vector<int>{3, 4}));
  expect_sound(front);
  expect_sound(l);
  llist *back = llist_split_after(l, l->head);
  EXPECT_EQ(forward(back), (std::vector<int>{4}));
  EXPECT_EQ(forward(l), (std::vector<int>{3}));

  llist_prepend_list(l, front);  // 1 2 3
  llist_append_list(l, back);    // 1 2 3 4
  EXPECT_EQ(forward(l), (std::vector<int>{1, 2, 3, 4}));
  expect_sound(l);

  llist *empty = llist_new();
  llist *moved = list_of({5, 6});
  llist_item *head = moved->head, *tail = moved->tail;
  // Appending into an empty list takes over the moved items themselves, not copies.
  llist_append_list(empty, moved);
  EXPECT_EQ(empty->head, head);
  EXPECT_EQ(empty->tail, tail);
  // Appending an empty list leaves the tail as it was.
  llist_append_list(empty, llist_new());
  EXPECT_EQ(empty->tail, tail);

  llist *copy = llist_copy(l);
  EXPECT_EQ(forward(copy), forward(l));
  EXPECT_NE(copy->head, l->head);
  // The vector keeps list order, so index 3 holds the fourth item's data, values[4].
  vector *v = llist_to_vector(l);
  ASSERT_EQ(vector_count(v), 4u);
  EXPECT_EQ(vector_get(v, 3), &values[4]);
  vector_free(v);
  llist_free(copy);
  llist_free(empty);
  llist_free(l);
}

TEST(LlistTest, MergeSortedKeepsOrderAndTheOtherList) {
  auto compare = [](void *a, void *b) { return *static_cast<int *>(a) - *static_cast<int *>(b); };
  llist *l = list_of({2, 4, 6});
  llist *other = list_of({1, 3, 5, 7});
  // The items end up ordered by compare, and other still lists its own items afterward; merging
  // into an empty list gives other's order.
  llist_merge_sorted(l, other, compare);
  EXPECT_EQ(forward(l), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  expect_sound(l);
  EXPECT_EQ(forward(other), (std::vector<int>{1, 3, 5, 7}));
  llist *empty = llist_new();
  llist_merge_sorted(empty, other, compare);
  EXPECT_EQ(forward(empty), (std::vector<int>{1, 3, 5, 7}));
  llist_free(empty);
  llist_free(other);
  llist_free(l);
}

}  // namespace
