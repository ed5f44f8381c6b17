/*
 * Implements the pointer vector as a heap array of element pointers that grows by doubling, with
 * two independent read cursors kept in the struct. Creating a vector only records the initial
 * capacity; vector_grow allocates the array on the first push or insert. Removal shifts the tail
 * with memmove and moves both cursors back. Insertion moves only the first cursor, so a walk in
 * progress on that cursor neither skips nor repeats an element.
 */
#include "vector.h"

#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "osdep.h"
#include "program.h"

vector *vector_new_size(uint32_t initial_capacity) {
  vector *v = zalloc_of<vector>();
  v->initial_capacity = initial_capacity;
  return v;
}

vector *vector_new() { return vector_new_size(10); }

vector *vector_free(vector *v) {
  if (v) {
    free(v->items);
    free(v);
  }
  return nullptr;
}

vector *vector_copy(const vector *v) {
  if (!v) return nullptr;
  vector *c = zalloc_of<vector>();
  *c = *v;
  // Assigning *v copies count, capacity and both cursors, so items is reset here; this way the
  // copy never points at the source's array.
  c->items = nullptr;
  if (v->capacity) {
    // The copy gets the source's full capacity rather than its count, so it can take as many
    // pushes as the source before it has to reallocate.
    c->items = zalloc_of<void *>(v->capacity);
    if (v->count) memcpy(c->items, v->items, v->count * sizeof(void *));
  }
  return c;
}

// Makes room for one more element: the first allocation takes the initial capacity,
// every later one doubles.
static void vector_grow(vector *v) {
  if (v->count < v->capacity) return;
  // With an initial capacity of 10 the capacities go 10, 20, 40 and so on; an initial capacity of
  // 0 starts at 1.
  uint32_t capacity = v->capacity ? v->capacity * 2 : (v->initial_capacity ? v->initial_capacity : 1);
  void **items = zalloc_of<void *>(capacity);
  if (v->count) memcpy(items, v->items, v->count * sizeof(void *));
  free(v->items);
  v->items = items;
  v->capacity = capacity;
}

uint32_t vector_push(vector *v, void *e) {
  QASSERT(v);
  vector_grow(v);
  v->items[v->count] = e;
  // Returns the index from before the increment, so the first push on an empty vector returns 0.
  return v->count++;
}

void *vector_top(const vector *v) {
  QASSERT(v);
  // Gives null when the vector is empty, which cannot be told apart from a null element on top.
  return v->count ? v->items[v->count - 1] : nullptr;
}

void *vector_pop(vector *v) {
  QASSERT(v);
  if (!v->count) return nullptr;
  void *e = v->items[--v->count];
  // The vacated slot is nulled so that no pointer stays behind past count.
  v->items[v->count] = nullptr;
  return e;
}

void vector_rewind(vector *v) { v->cursor = 0; }
bool vector_more(const vector *v) { return v->cursor < v->count; }
// At the end it returns null and leaves the cursor where it is.
void *vector_next(vector *v) { return v->cursor < v->count ? v->items[v->cursor++] : nullptr; }
void *vector_peek(const vector *v) { return v->cursor < v->count ? v->items[v->cursor] : nullptr; }
void *vector_first(vector *v) {
  if (!v) return nullptr;
  vector_rewind(v);
  // Afterwards the cursor is at 1, so the next vector_next returns element 1.
  return vector_next(v);
}

void vector_rewind2(vector *v) { v->cursor2 = 0; }
bool vector_more2(const vector *v) { return v->cursor2 < v->count; }
void *vector_next2(vector *v) { return v->cursor2 < v->count ? v->items[v->cursor2++] : nullptr; }
void *vector_peek2(const vector *v) { return v->cursor2 < v->count ? v->items[v->cursor2] : nullptr; }
void *vector_first2(vector *v) {
  if (!v) return nullptr;
  vector_rewind2(v);
  return vector_next2(v);
}

uint32_t vector_count(const vector *v) { return v ? v->count : 0; }

// A null v or an out-of-range i gives null, the same as a stored null element.
void *vector_get(const vector *v, uint32_t i) { return v && i < v->count ? v->items[i] : nullptr; }

int32_t vector_index(const vector *v, const void *e) {
  // Compares pointers only, and the first match wins, so a duplicate reports its lowest index.
  for (uint32_t i = 0; v && i < v->count; i++)
    if (v->items[i] == e) return static_cast<int32_t>(i);
  return -1;
}

uint32_t vector_add_unique(vector *v, void *e) {
  int32_t i = vector_index(v, e);
  return i >= 0 ? static_cast<uint32_t>(i) : vector_push(v, e);
}

uint32_t vector_insert(vector *v, void *e, uint32_t i) {
  QASSERT(v);
  // An index past the end becomes an append: with count 3, an i of 7 inserts at 3.
  if (i > v->count) i = v->count;
  vector_grow(v);
  // vector_grow has already made capacity exceed count, so slot count is free to receive the last
  // shifted item.
  memmove(&v->items[i + 1], &v->items[i], (v->count - i) * sizeof(void *));
  v->items[i] = e;
  v->count++;
  // A cursor at or past i moves up so that vector_next still returns the element it would have;
  // cursor2 is left unchanged.
  if (v->cursor >= i) v->cursor++;
  return i;
}

void vector_move(vector *v, uint32_t from, uint32_t to) {
  // Out-of-range or equal indices do nothing; v must be non-null here.
  if (from >= v->count || to >= v->count || from == to) return;
  void *e = v->items[from];
  if (from < to)
    memmove(&v->items[from], &v->items[from + 1], (to - from) * sizeof(void *));
  else
    memmove(&v->items[to + 1], &v->items[to], (from - to) * sizeof(void *));
  // For example, from 1 to 3 on [a,b,c,d] slides c and d down and stores b at 3, giving [a,c,d,b];
  // moving toward the front shifts the span up instead.
  v->items[to] = e;
}

void vector_set(vector *v, void *e, uint32_t i) {
  QASSERT(v);
  while (i >= v->count) vector_push(v, nullptr);
  // Pads with nulls up to and including i: setting index 5 on a 2-element vector leaves count 6,
  // with slots 2 to 4 null.
  v->items[i] = e;
}

int vector_remove_at(vector *v, uint32_t i) {
  if (!v || i >= v->count) return 0;
  memmove(&v->items[i], &v->items[i + 1], (v->count - i - 1) * sizeof(void *));
  v->items[--v->count] = nullptr;
  // A cursor past the removed slot steps back so the next element is not skipped; a cursor exactly
  // at i then reaches the element that slid into i.
  if (i < v->cursor) v->cursor--;
  if (i < v->cursor2) v->cursor2--;
  return 1;
}

int vector_remove(vector *v, const void *e) {
  int32_t i = vector_index(v, e);
  return i < 0 ? 0 : vector_remove_at(v, static_cast<uint32_t>(i));
}

// Only count is reset. The array, its capacity, the old pointers and both cursors all remain.
void vector_clear(vector *v) { v->count = 0; }

uint32_t vector_append(vector *v, vector *w) {
  QASSERT(v);
  QASSERT(w);
  uint32_t n = w->count;
  for (uint32_t i = 0; i < n; i++) vector_push(v, w->items[i]);
  return n;
}

uint32_t vector_merge(vector *v, vector *w) {
  QASSERT(v);
  QASSERT(w);
  uint32_t n = w->count;
  // The result is w's count even when elements were already present and nothing was added.
  for (uint32_t i = 0; i < n; i++) vector_add_unique(v, w->items[i]);
  return n;
}

void vector_sort(vector *v, vector_compare_fn compare) {
  if (v && v->count) sort_items(v->items, v->count, sizeof(void *), compare);
}
