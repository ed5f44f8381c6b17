// The growable array of untyped pointers that all programs use for lists, stacks and
// small-number-indexed tables. Elements are not owned and may be null. Two cursors make
// the usual walk: vector_rewind(v); while (vector_more(v)) { e = vector_next(v); ... }
#pragma once
#include <cstdint>

struct vector {
  uint32_t count;             // elements in use
  uint32_t capacity;          // room in items; 0 until the first element arrives
  uint32_t initial_capacity;  // capacity of the first allocation (10 for vector_new)
  uint32_t cursor;            // next element that vector_next hands out
  uint32_t cursor2;           // the same for vector_next2
  void **items;
};

typedef int (*vector_compare_fn)(const void *a, const void *b);  // pointers to element pointers

vector *vector_new();
vector *vector_new_size(uint32_t initial_capacity);
vector *vector_free(vector *v);  // frees the vector, not its elements; returns null
vector *vector_copy(const vector *v);

// Appends e and returns its 0-based position (the count before the push), which the
// COFF and ELF writers use as the index of the entry just added.
uint32_t vector_push(vector *v, void *e);
void *vector_top(const vector *v);
void *vector_pop(vector *v);

void vector_rewind(vector *v);
bool vector_more(const vector *v);
void *vector_next(vector *v);
void *vector_first(vector *v);
void *vector_peek(const vector *v);
void vector_rewind2(vector *v);
bool vector_more2(const vector *v);
void *vector_next2(vector *v);
void *vector_first2(vector *v);
void *vector_peek2(const vector *v);

uint32_t vector_count(const vector *v);
void *vector_get(const vector *v, uint32_t i);
int32_t vector_index(const vector *v, const void *e);  // -1 when absent
uint32_t vector_add_unique(vector *v, void *e);          // index of e, appended when absent
uint32_t vector_insert(vector *v, void *e, uint32_t i);  // i clamped to count
void vector_move(vector *v, uint32_t from, uint32_t to);
void vector_set(vector *v, void *e, uint32_t i);         // grows with nulls as needed
int vector_remove_at(vector *v, uint32_t i);
int vector_remove(vector *v, const void *e);
void vector_clear(vector *v);
uint32_t vector_append(vector *v, vector *w);  // returns w's count
uint32_t vector_merge(vector *v, vector *w);   // add_unique of each; returns w's count
void vector_sort(vector *v, vector_compare_fn compare);

// Typed access for callers that keep one kind of element.
template <class T> T *vector_at(const vector *v, uint32_t i) { return static_cast<T *>(vector_get(v, i)); }
