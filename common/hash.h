// Chained hash table of fixed size mapping untyped keys to untyped data (neither owned).
// The bucket of a key is hash_fn(key) % size; chains keep insertion order, and every walk
// goes bucket by bucket, so the order of output built from a walk is reproducible.
#pragma once
#include <cstdint>

#include "vector.h"

typedef uint32_t (*hash_fn)(const void *key);
typedef int (*compare_fn)(const void *a, const void *b);  // 0 when equal

struct hash_node {
  void *data;
  const void *key;
  hash_node *next;
};

struct hash_table {
  uint32_t size;   // buckets, fixed, never 0
  uint32_t count;  // entries
  hash_fn hash;
  compare_fn compare;
  hash_node **buckets;
};

uint32_t hash_default_hash(const void *key);               // the key as a number
int hash_default_compare(const void *a, const void *b);    // a != b
uint32_t string_hash(const void *key);                     // h = 2h + c, signed bytes, zero included
int string_compare(const void *a, const void *b);          // strcmp

hash_table *hash_new(uint32_t size, hash_fn hash, compare_fn compare);
int hash_insert(hash_table *t, const void *key, void *data);  // 0 when the key is present
void *hash_lookup(const hash_table *t, const void *key);
bool hash_contains(const hash_table *t, const void *key);
void *hash_remove(hash_table *t, const void *key);
void hash_clear(hash_table *t);
void hash_free(hash_table *t);
hash_table *hash_dup(const hash_table *t);
hash_table *hash_assign(hash_table *t, const hash_table *source);
vector *hash_values(const hash_table *t);
vector *hash_keys(const hash_table *t);
uint32_t hash_count(const hash_table *t);
typedef int (*hash_visit_fn)(void *argument, const void *key, void *data);
int hash_foreach(const hash_table *t, void *argument, hash_visit_fn fn);
void hash_node_release(hash_node *n);  // back to the shared free list

// Counter tables: the data of each entry is a hash_counter.
struct hash_counter {
  const void *key;
  uint32_t count;
};
uint32_t hash_increment(hash_table *t, const void *key);
const void *hash_most_frequent(const hash_table *t);  // null when empty
