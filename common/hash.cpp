/*
 * Implements the chained hash tables, with nodes recycled through one free list shared by all
 * tables. Removing or clearing hands nodes to that list, and insertion takes from it before
 * allocating a zeroed node. Inserts go at the end of a chain and reject a key already present, so
 * the first data given for a key stays. Copies reinsert entry by entry into the target's buckets,
 * and counter tables keep a hash_counter as the data of each key.
 */
#include "hash.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "program.h"

namespace {
hash_node *free_nodes;  // shared by every table of the program

hash_node *node_new() {
  if (hash_node *n = free_nodes) {
    // A recycled node still holds its old links, so it is zeroed like a fresh one.
    free_nodes = n->next;
    *n = hash_node{};
    return n;
  }
  return zalloc_of<hash_node>();
}

uint32_t bucket_of(const hash_table *t, const void *key) { return t->hash(key) % t->size; }

void copy_entries(hash_table *t, const hash_table *source) {
  for (uint32_t b = 0; b < source->size; b++)
    for (hash_node *n = source->buckets[b]; n; n = n->next) hash_insert(t, n->key, n->data);
}
}  // namespace

void hash_node_release(hash_node *n) {
  n->next = free_nodes;
  free_nodes = n;
}

uint32_t hash_default_hash(const void *key) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key)); }
// Keys are equal only as the same pointer; any nonzero result means different.
int hash_default_compare(const void *a, const void *b) { return a != b; }

uint32_t string_hash(const void *key) {
  uint32_t h = 0;
  const char *s = static_cast<const char *>(key);
  // The terminating zero takes part too, doubling the sum once more: "a" gives 97, then 194; a
  // byte above 127 adds a negative amount.
  do h = 2 * h + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*s)));
  while (*s++);
  return h;
}

int string_compare(const void *a, const void *b) {
  return strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
}

hash_table *hash_new(uint32_t size, hash_fn hash, compare_fn compare) {
  QASSERT(size != 0);
  hash_table *t = zalloc_of<hash_table>();
  t->size = size;
  t->hash = hash ? hash : hash_default_hash;
  t->compare = compare ? compare : hash_default_compare;
  t->buckets = zalloc_of<hash_node *>(size);
  return t;
}

int hash_insert(hash_table *t, const void *key, void *data) {
  hash_node **link = &t->buckets[bucket_of(t, key)];
  // An equal key already in the chain leaves the table unchanged, the new data included.
  for (; *link; link = &(*link)->next)
    if (t->compare((*link)->key, key) == 0) return 0;
  hash_node *n = node_new();
  n->key = key;
  n->data = data;
  *link = n;
  t->count++;
  return 1;
}

static hash_node *find_node(const hash_table *t, const void *key) {
  for (hash_node *n = t->buckets[bucket_of(t, key)]; n; n = n->next)
    if (t->compare(n->key, key) == 0) return n;
  return nullptr;
}

void *hash_lookup(const hash_table *t, const void *key) {
  hash_node *n = find_node(t, key);
  // Null both for a missing key and for a key stored with null data; hash_contains tells them
  // apart.
  return n ? n->data : nullptr;
}

bool hash_contains(const hash_table *t, const void *key) { return find_node(t, key) != nullptr; }

void *hash_remove(hash_table *t, const void *key) {
  for (hash_node **link = &t->buckets[bucket_of(t, key)]; *link; link = &(*link)->next) {
    hash_node *n = *link;
    if (t->compare(n->key, key) == 0) {
      *link = n->next;
      void *data = n->data;
      hash_node_release(n);
      t->count--;
      return data;
    }
  }
  return nullptr;
}

void hash_clear(hash_table *t) {
  for (uint32_t b = 0; b < t->size; b++) {
    while (hash_node *n = t->buckets[b]) {
      t->buckets[b] = n->next;
      hash_node_release(n);
    }
  }
  t->count = 0;
}

void hash_free(hash_table *t) {
  if (!t) return;
  // Nodes go back to the shared free list; keys and data are left to their owners.
  hash_clear(t);
  free(t->buckets);
  free(t);
}

hash_table *hash_dup(const hash_table *t) {
  hash_table *d = hash_new(t->size, t->hash, t->compare);
  copy_entries(d, t);
  return d;
}

hash_table *hash_assign(hash_table *t, const hash_table *source) {
  if (!source) {
    hash_free(t);
    return nullptr;
  }
  if (!t) return hash_dup(source);
  if (t == source) return t;
  hash_clear(t);
  // Buckets are rebuilt only when the sizes differ; copy_entries then rehashes each entry with the
  // source's functions.
  if (t->size != source->size) {
    free(t->buckets);
    t->size = source->size;
    t->buckets = zalloc_of<hash_node *>(t->size);
  }
  t->hash = source->hash;
  t->compare = source->compare;
  copy_entries(t, source);
  return t;
}

vector *hash_values(const hash_table *t) {
  vector *v = vector_new();
  for (uint32_t b = 0; b < t->size; b++)
    for (hash_node *n = t->buckets[b]; n; n = n->next) vector_push(v, n->data);
  return v;
}

vector *hash_keys(const hash_table *t) {
  vector *v = vector_new();
  for (uint32_t b = 0; b < t->size; b++)
    for (hash_node *n = t->buckets[b]; n; n = n->next) vector_push(v, const_cast<void *>(n->key));
  return v;
}

uint32_t hash_count(const hash_table *t) { return t->count; }

int hash_foreach(const hash_table *t, void *argument, hash_visit_fn fn) {
  for (uint32_t b = 0; b < t->size; b++)
    for (hash_node *n = t->buckets[b]; n; n = n->next)
      if (int r = fn(argument, n->key, n->data)) return r;
  return 0;
}

uint32_t hash_increment(hash_table *t, const void *key) {
  auto *c = static_cast<hash_counter *>(hash_lookup(t, key));
  if (!c) {
    c = zalloc_of<hash_counter>();
    c->key = key;
    hash_insert(t, key, c);
  }
  // The first call for a key allocates its counter at 0, so that call returns 1.
  return ++c->count;
}

const void *hash_most_frequent(const hash_table *t) {
  const hash_counter *best = nullptr;
  for (uint32_t b = 0; b < t->size; b++)
    for (hash_node *n = t->buckets[b]; n; n = n->next) {
      auto *c = static_cast<const hash_counter *>(n->data);
      // Strictly greater, so among equal counts the first found in bucket order wins.
      if (!best || c->count > best->count) best = c;
    }
  return best ? best->key : nullptr;
}
