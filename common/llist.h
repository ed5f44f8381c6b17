// A doubly linked list of data pointers, with walks in both directions through a
// callback. The list never owns its data: freeing items never frees what they point to.
// The driver keeps the arguments of a pass run in one (see qelc/arglist.h).
#pragma once
#include <cstdint>

struct vector;

struct llist_item {
  void *data;
  llist_item *prev;
  llist_item *next;
};

struct llist {
  uint32_t count;
  llist_item *head;
  llist_item *tail;
};

// A walk callback: a non-zero result ends the walk and becomes its result.
typedef int (*llist_fn)(void *argument, void *data_or_item);
// Order of two data pointers: negative, zero or positive.
typedef int (*llist_compare_fn)(void *a, void *b);

enum : uint32_t {
  LLIST_BACKWARD = 1,   // follow the previous items
  LLIST_PASS_ITEM = 2,  // hand the item itself to the callback instead of its data
};

llist *llist_new();
llist_item *llist_item_new(void *data);
void llist_item_free(llist_item *item);
llist_item *llist_prev(const llist_item *item);
llist_item *llist_next(const llist_item *item);
void *llist_data(const llist_item *item);
void llist_set_data(llist_item *item, void *data);
void llist_link(llist_item *a, llist_item *b);  // either may be null

llist_item *llist_head(const llist *list);
llist_item *llist_tail(const llist *list);
bool llist_is_empty(const llist *list);
void llist_clear(llist *list);
void llist_free(llist *list);
llist *llist_copy(const llist *list);

void llist_push_front(llist *list, void *data);
void llist_push_back(llist *list, void *data);
// Both return the count before the insertion.
uint32_t llist_insert_before(llist *list, llist_item *item, void *data);
uint32_t llist_insert_after(llist *list, llist_item *item, void *data);
// Unlinks and frees the item; returns its data.
void *llist_remove(llist *list, llist_item *item);

// Move every item of b to the end (or the front) of a; b's header is freed.
void llist_append_list(llist *a, llist *b);
void llist_prepend_list(llist *a, llist *b);
// Cut the items before (or after) item off into a new list (empty when there are none).
llist *llist_split_before(llist *list, llist_item *item);
llist *llist_split_after(llist *list, llist_item *item);

// Calls fn from `from` to `to` inclusive, wrapping round at the end of the list. A null
// `from` starts at the head (the tail walking backwards); a null `to` ends at the tail
// (the head). A walk never makes more calls than the list has items, so one whose end
// item is not in the list stops after going round once.
int llist_walk(llist *list, llist_item *from, llist_item *to, void *argument, llist_fn fn, uint32_t flags);
int llist_walk_forward(llist *list, llist_item *from, void *argument, llist_fn fn);
int llist_walk_backward(llist *list, llist_item *from, void *argument, llist_fn fn);
int llist_foreach(llist *list, void *argument, llist_fn fn);
int llist_foreach_reverse(llist *list, void *argument, llist_fn fn);

// Inserts copies of other's items into the sorted list before the first item that they
// order before; the rest go at the end. other keeps its items.
void llist_merge_sorted(llist *list, const llist *other, llist_compare_fn compare);
int llist_to_vector_cb(void *argument, void *data);
vector *llist_to_vector(llist *list);
