/*
 * Keeps a doubly linked list of untyped data pointers with a head, a tail and a count. Items are
 * heap nodes that point at the caller's data, and no function here frees that data. Every
 * insertion, removal, splice and split updates head, tail and count together, because clearing,
 * copying, splitting, walking and merging all stop by the count. Walks can start at any item and
 * wrap past one end to the other, calling a callback until it returns non-zero or the end item is
 * reached.
 */
#include "llist.h"

#include <cstdlib>

#include "alloc.h"
#include "vector.h"

llist *llist_new() { return zalloc_of<llist>(); }

llist_item *llist_item_new(void *data) {
  llist_item *item = zalloc_of<llist_item>();
  item->data = data;
  return item;
}

// Frees only the node and does not unlink it; llist_remove unlinks first.
void llist_item_free(llist_item *item) { free(item); }
llist_item *llist_prev(const llist_item *item) { return item ? item->prev : nullptr; }
llist_item *llist_next(const llist_item *item) { return item ? item->next : nullptr; }
void *llist_data(const llist_item *item) { return item ? item->data : nullptr; }
void llist_set_data(llist_item *item, void *data) { item->data = data; }

void llist_link(llist_item *a, llist_item *b) {
  if (a) a->next = b;
  if (b) b->prev = a;
}

llist_item *llist_head(const llist *list) { return list->head; }
llist_item *llist_tail(const llist *list) { return list->tail; }
bool llist_is_empty(const llist *list) { return list->count == 0; }

void llist_clear(llist *list) {
  // Bounded by the count, so a damaged chain cannot run on.
  llist_item *item = list->head;
  for (uint32_t i = 0; item && i < list->count; i++) {
    llist_item *next = item->next;
    llist_item_free(item);
    item = next;
  }
  list->head = list->tail = nullptr;
  list->count = 0;
}

// The data pointers are not freed, so their owner must release them first.
void llist_free(llist *list) {
  if (!list) return;
  llist_clear(list);
  free(list);
}

// Shallow: the copy's items point at the same data as the original's.
llist *llist_copy(const llist *list) {
  llist *copy = llist_new();
  llist_item *item = list->head;
  for (uint32_t i = 0; item && i < list->count; i++, item = item->next) llist_push_back(copy, item->data);
  return copy;
}

void llist_push_front(llist *list, void *data) {
  llist_item *item = llist_item_new(data);
  llist_link(item, list->head);
  list->head = item;
  if (!list->tail) list->tail = item;
  list->count++;
}

void llist_push_back(llist *list, void *data) {
  llist_item *item = llist_item_new(data);
  llist_link(list->tail, item);
  list->tail = item;
  if (!list->head) list->head = item;
  list->count++;
}

// Returns the count before the insertion; the tail never changes because item stays after the new
// node.
uint32_t llist_insert_before(llist *list, llist_item *item, void *data) {
  uint32_t before = list->count;
  llist_item *fresh = llist_item_new(data);
  llist_link(item->prev, fresh);
  llist_link(fresh, item);
  if (list->head == item) list->head = fresh;
  list->count++;
  return before;
}

uint32_t llist_insert_after(llist *list, llist_item *item, void *data) {
  uint32_t before = list->count;
  llist_item *fresh = llist_item_new(data);
  // Links the new node to item's old successor first; linking item to it first would overwrite
  // item->next and lose the rest of the chain.
  llist_link(fresh, item->next);
  llist_link(item, fresh);
  if (list->tail == item) list->tail = fresh;
  list->count++;
  return before;
}

// The item must belong to list; the node is freed, and the caller gets its data back to release.
void *llist_remove(llist *list, llist_item *item) {
  void *data = item->data;
  if (item->prev) item->prev->next = item->next;
  if (item->next) item->next->prev = item->prev;
  if (list->head == item) list->head = item->next;
  if (list->tail == item) list->tail = item->prev;
  list->count--;
  llist_item_free(item);
  return data;
}

// Moves all of b's items onto the end of a without copying them and frees b's header, so b must
// not be used afterwards; an empty b is only freed.
void llist_append_list(llist *a, llist *b) {
  if (b->head) {
    if (a->tail)
      llist_link(a->tail, b->head);
    else
      a->head = b->head;
    a->tail = b->tail;
  }
  a->count += b->count;
  free(b);
}

void llist_prepend_list(llist *a, llist *b) {
  if (b->tail) {
    if (a->head)
      llist_link(b->tail, a->head);
    else
      a->tail = b->tail;
    a->head = b->head;
  }
  a->count += b->count;
  free(b);
}

// Example: splitting A B C D before C returns A B with count 2 and leaves C D with count 2;
// splitting before the head returns an empty list.
llist *llist_split_before(llist *list, llist_item *item) {
  llist *cut = llist_new();
  if (item == list->head || !item->prev) return cut;
  uint32_t moved = 0;
  for (llist_item *i = list->head; i && i != item && moved < list->count; i = i->next) moved++;
  cut->head = list->head;
  cut->tail = item->prev;
  cut->tail->next = nullptr;
  cut->count = moved;
  item->prev = nullptr;
  list->head = item;
  list->count -= moved;
  return cut;
}

llist *llist_split_after(llist *list, llist_item *item) {
  llist *cut = llist_new();
  // When item is the tail, nothing moves and the new list is empty.
  if (item == list->tail || !item->next) return cut;
  uint32_t moved = 0;
  for (llist_item *i = item->next; i && moved < list->count; i = i->next) moved++;
  cut->head = item->next;
  cut->tail = list->tail;
  cut->head->prev = nullptr;
  cut->count = moved;
  item->next = nullptr;
  list->tail = item;
  list->count -= moved;
  return cut;
}

// Example: in A B C D, a forward walk from C to B visits C, D, A, B. The first non-zero return of
// fn stops the walk and is returned. LLIST_PASS_ITEM hands fn the item instead of its data.
int llist_walk(llist *list, llist_item *from, llist_item *to, void *argument, llist_fn fn, uint32_t flags) {
  bool backward = flags & LLIST_BACKWARD;
  llist_item *start = backward ? list->tail : list->head;  // where a walk wraps to
  llist_item *item = from ? from : start;
  if (!to) to = backward ? list->head : list->tail;
  // At most one call per item: an end item that the walk never meets cannot keep it going.
  for (uint32_t calls = 0; item && calls < list->count; calls++) {
    int r = fn(argument, (flags & LLIST_PASS_ITEM) ? static_cast<void *>(item) : item->data);
    if (r) return r;
    if (item == to) break;
    llist_item *next = backward ? item->prev : item->next;
    // Past either end the walk wraps to start, the head going forward and the tail going backward.
    item = next ? next : start;
  }
  return 0;
}

// Ends at the tail, so it does not wrap: from C in A B C D it visits only C and D; a null from
// starts at the head.
int llist_walk_forward(llist *list, llist_item *from, void *argument, llist_fn fn) {
  return llist_walk(list, from, list->tail, argument, fn, 0);
}

int llist_walk_backward(llist *list, llist_item *from, void *argument, llist_fn fn) {
  return llist_walk(list, from, list->head, argument, fn, LLIST_BACKWARD);
}

int llist_foreach(llist *list, void *argument, llist_fn fn) {
  return llist_walk(list, list->head, list->tail, argument, fn, 0);
}

int llist_foreach_reverse(llist *list, void *argument, llist_fn fn) {
  return llist_walk(list, list->tail, list->head, argument, fn, LLIST_BACKWARD);
}

// Both lists must already be sorted by compare. Each item of other goes before the first item of
// list that it compares below, so equal items land after list's own, and the rest are appended.
// other is unchanged and shares its data pointers.
void llist_merge_sorted(llist *list, const llist *other, llist_compare_fn compare) {
  llist_item *theirs = other->head;
  uint32_t taken = 0;
  for (llist_item *ours = list->head; ours && theirs && taken < other->count; ours = ours->next) {
    while (theirs && taken < other->count && compare(theirs->data, ours->data) < 0) {
      llist_insert_before(list, ours, theirs->data);
      theirs = theirs->next;
      taken++;
    }
  }
  for (; theirs && taken < other->count; theirs = theirs->next, taken++) llist_push_back(list, theirs->data);
}

int llist_to_vector_cb(void *argument, void *data) {
  vector_push(static_cast<vector *>(argument), data);
  return 0;
}

// The callback always returns 0, so every item is visited; an empty list gives an empty vector.
vector *llist_to_vector(llist *list) {
  vector *v = vector_new();
  llist_foreach(list, v, llist_to_vector_cb);
  return v;
}
