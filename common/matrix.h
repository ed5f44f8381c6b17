// Sparse map from a tuple of N 32-bit integer keys (N fixed per map) to one pointer-sized
// value, storing only the tuples that were set. A thin layer over a skip list whose key
// number is the sum of the keys and whose compare looks at the keys from the last one.
//
//   matrix *m = matrix_new(2);
//   matrix_set(m, value, row, column);  ...  matrix_get(m, row, column)
#pragma once
#include <cstdint>

#include "skiplist.h"
#include "vector.h"

struct matrix;

struct matrix_entry {
  matrix *owner;
  void *value;
  int32_t *keys;  // [owner->n], stored right after the entry
};

struct matrix {
  uint32_t n;            // keys per tuple
  skiplist *entries;     // each entry is both the key and the value of its node
  matrix_entry *scratch; // filled from the keys of a look-up, so that look-ups allocate nothing
};

int32_t matrix_key_sum(const void *entry);                 // sum of the keys, wrapping
int matrix_key_compare(const void *a, const void *b);      // from the last key to the first

matrix *matrix_new(uint32_t n);
vector *matrix_values(const matrix *m);  // new vector: by key sum, then by the keys from the last
void matrix_clear(matrix *m);
void matrix_free(matrix *m);  // null accepted

// The tuple passed as an array; count must equal the map's N (an assertion otherwise).
void *matrix_get_keys(matrix *m, const int32_t *keys, uint32_t count);
void *matrix_set_keys(matrix *m, void *value, const int32_t *keys, uint32_t count);

// The value at the tuple; 0 when absent (a stored 0 looks the same).
template <class... K> void *matrix_get(matrix *m, K... keys) {
  const int32_t k[] = {static_cast<int32_t>(keys)...};
  return matrix_get_keys(m, k, sizeof...(K));
}
// Stores value at the tuple; returns the value it replaces, 0 for a new tuple.
template <class... K> void *matrix_set(matrix *m, void *value, K... keys) {
  const int32_t k[] = {static_cast<int32_t>(keys)...};
  return matrix_set_keys(m, value, k, sizeof...(K));
}
