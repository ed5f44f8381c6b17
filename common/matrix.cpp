/*
 * Keeps each set tuple as one matrix_entry allocation with its keys right after it, stored in the
 * skip list as both key and value. Look-ups copy the asked-for keys into the map's single scratch
 * entry, so the skip list can compare them without allocating. matrix_set_keys replaces the value
 * of a found entry in place or builds a new entry. matrix_clear frees the entries through a walk
 * before emptying the list.
 */
#include "matrix.h"

#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "program.h"

namespace {
// One zeroed block holds the entry and its n keys, so freeing the entry frees its keys too, and
// value starts null.
matrix_entry *entry_new(matrix *m) {
  size_t size = sizeof(matrix_entry) + m->n * sizeof(int32_t);
  matrix_entry *e = static_cast<matrix_entry *>(zalloc(size));
  e->owner = m;
  e->keys = reinterpret_cast<int32_t *>(e + 1);
  return e;
}

// Overwrites the one shared scratch entry, so its keys hold only the latest look-up.
matrix_entry *fill_scratch(matrix *m, const int32_t *keys, uint32_t count) {
  QASSERT(count == m->n);
  memcpy(m->scratch->keys, keys, m->n * sizeof(int32_t));
  return m->scratch;
}

int free_entry(void *, const void *key, void *) {
  free(const_cast<void *>(key));
  return 0;
}
}  // namespace

int32_t matrix_key_sum(const void *entry) {
  const matrix_entry *e = static_cast<const matrix_entry *>(entry);
  uint32_t sum = 0;
  // Summing as unsigned makes overflow wrap: keys 0x7FFFFFFF and 1 give INT32_MIN.
  for (uint32_t i = 0; i < e->owner->n; i++) sum += static_cast<uint32_t>(e->keys[i]);
  return static_cast<int32_t>(sum);
}

int matrix_key_compare(const void *a, const void *b) {
  const matrix_entry *x = static_cast<const matrix_entry *>(a), *y = static_cast<const matrix_entry *>(b);
  // The last key decides first: (5,1) orders before (0,2) because 1 < 2.
  for (uint32_t i = x->owner->n; i-- > 0;)
    if (x->keys[i] != y->keys[i]) return x->keys[i] < y->keys[i] ? -1 : 1;
  return 0;
}

matrix *matrix_new(uint32_t n) {
  matrix *m = zalloc_of<matrix>();
  m->n = n;
  m->entries = skiplist_new(matrix_key_sum, matrix_key_compare);
  m->scratch = entry_new(m);
  return m;
}

void *matrix_get_keys(matrix *m, const int32_t *keys, uint32_t count) {
  matrix_entry *e = static_cast<matrix_entry *>(skiplist_lookup(m->entries, fill_scratch(m, keys, count)));
  return e ? e->value : nullptr;
}

void *matrix_set_keys(matrix *m, void *value, const int32_t *keys, uint32_t count) {
  skip_node *n = skiplist_find_node(m->entries, fill_scratch(m, keys, count), false);
  // Found: only the value changes; the entry keeps its place and the old value is handed back.
  if (n) {
    matrix_entry *e = static_cast<matrix_entry *>(n->value);
    void *old = e->value;
    e->value = value;
    return old;
  }
  // New tuple: the keys are copied from the caller's array into an entry of its own, since scratch
  // is overwritten by the next look-up.
  matrix_entry *e = entry_new(m);
  memcpy(e->keys, keys, m->n * sizeof(int32_t));
  e->value = value;
  skiplist_insert(m->entries, e, e);
  return nullptr;
}

vector *matrix_values(const matrix *m) {
  vector *v = vector_new();
  // Follows level 0 of the skip list, node after node, so values come out in the list's order.
  for (skip_node *n = m->entries->head->forward[0]; n; n = n->forward[0])
    vector_push(v, static_cast<matrix_entry *>(n->value)->value);
  return v;
}

void matrix_clear(matrix *m) {
  // The walk hands each node's key, which is the entry itself, to free_entry; the list is then
  // emptied so it keeps no freed pointers.
  skiplist_foreach(m->entries, nullptr, free_entry);
  skiplist_clear(m->entries);
}

void matrix_free(matrix *m) {
  if (!m) return;
  matrix_clear(m);
  // Scratch was never inserted into the skip list, so it is freed on its own.
  free(m->scratch);
  skiplist_free(m->entries);
  free(m);
}
