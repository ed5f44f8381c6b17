// Ordered map from untyped keys to untyped values (neither owned), for the sorted sets
// and sparse tables of the code generator. Nodes are ordered by a key number that the
// list's key_fn computes from the key and, among equal key numbers, by its compare_fn.
//
// Key numbers are compared three-way as signed 32-bit values, so the order is total even
// for numbers 2^31 or more apart (hash values, large set members, summed keys).
#pragma once
#include <cstdint>

#include "vector.h"

enum { SKIPLIST_MAX_LEVEL = 16 };

typedef int32_t (*skiplist_key_fn)(const void *key);
typedef int (*skiplist_compare_fn)(const void *a, const void *b);  // <0, 0, >0

struct skip_node {
  void *value;
  const void *key;
  int32_t key_number;  // key_fn(key)
  int32_t level;       // forward pointers; in the head: the levels in use (1 for a new list)
  uint32_t serial;     // from one counter shared by the whole program, the heads included
  skip_node **forward; // [level]; the head always has SKIPLIST_MAX_LEVEL
};

struct skiplist {
  skip_node *head;
  skip_node *update[SKIPLIST_MAX_LEVEL];  // last node before the searched position per level
  uint32_t count;
  skiplist_key_fn key_fn;
  skiplist_compare_fn compare_fn;
};

int32_t skiplist_default_key(const void *key);                 // the key itself
int skiplist_default_compare(const void *a, const void *b);    // the keys as numbers
int32_t skiplist_string_key(const void *key);                  // h = 2h + c, signed bytes, zero included

skiplist *skiplist_new(skiplist_key_fn key_fn, skiplist_compare_fn compare_fn);  // null: default
int skiplist_insert(skiplist *list, const void *key, void *value);  // 0 (and no change) when present
void *skiplist_lookup(skiplist *list, const void *key);             // 0 when absent
void *skiplist_delete(skiplist *list, const void *key);             // the value, 0 when absent
uint32_t skiplist_count(const skiplist *list);
vector *skiplist_values(const skiplist *list);  // new vector, in order
vector *skiplist_keys(const skiplist *list);    // new vector, in order
typedef int (*skiplist_visit_fn)(void *argument, const void *key, void *value);
int skiplist_foreach(const skiplist *list, void *argument, skiplist_visit_fn fn);  // every node; 0
skiplist *skiplist_dup(const skiplist *list);
void skiplist_clear(skiplist *list);
void skiplist_free(skiplist *list);  // null accepted

// The search behind the operations above: the node with an equal key, or null. With
// collect, the update pointers of the levels in use are filled on the way down.
skip_node *skiplist_find_node(skiplist *list, const void *key, bool collect);
