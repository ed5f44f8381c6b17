/*
 * Implements the ordered map of skiplist.h as a skip list whose nodes carry their forward pointers
 * in the same allocation. skiplist_find_node is the one search: it walks from the top level down,
 * moving on while compare_next puts the key further, and with collect it records in list->update
 * the last node before the position on each level. Insert and delete search that way first, then
 * splice through those pointers.
 */
#include "skiplist.h"

#include <cstdlib>
#include <ctime>

#include "alloc.h"
#include "program.h"

namespace {
// Each new node, list heads included, takes the next value, so serials rise in order of creation
// across all lists.
uint32_t node_serial;  // shared by every list of the program
bool seeded;

template <class T> int three_way(T a, T b) { return a < b ? -1 : a > b ? 1 : 0; }

skip_node *node_new(int32_t level) {
  // One block: the node, then its forward pointers.
  size_t size = sizeof(skip_node) + static_cast<size_t>(level) * sizeof(skip_node *);
  skip_node *n = static_cast<skip_node *>(zalloc(size));
  n->level = level;
  n->serial = ++node_serial;
  n->forward = reinterpret_cast<skip_node **>(n + 1);
  return n;
}

// Where the searched key stands against the node after the current one: > 0 to move on.
int compare_next(const skiplist *list, const void *key, int32_t k, const skip_node *next) {
  // The end of a level counts as greater than any key, so the walk stops there.
  if (!next) return -1;
  if (next->key_number == k) return list->compare_fn(key, next->key);
  return three_way(k, next->key_number);
}

// A node rises a level while rand() & 3 is 0, to at most one level above those in use.
int32_t random_level(const skiplist *list) {
  if (!seeded) {
    srand(static_cast<unsigned>(time(nullptr)));
    seeded = true;
  }
  // Each extra level needs rand() & 3 to be 0, and the test against the head's level lets a node
  // rise at most one level above those in use: a list of height 2 gets at most 3.
  int32_t level = 1;
  while ((rand() & 3) == 0 && level <= list->head->level && level < SKIPLIST_MAX_LEVEL) level++;
  return level;
}
}  // namespace

int32_t skiplist_default_key(const void *key) {
  return static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key)));
}

int skiplist_default_compare(const void *a, const void *b) {
  return three_way(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
}

int32_t skiplist_string_key(const void *key) {
  // Every byte, the terminator too, doubles the sum and adds its signed value, so "a" gives 2*97+0
  // = 194.
  uint32_t h = 0;
  const char *s = static_cast<const char *>(key);
  do h = 2 * h + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*s)));
  while (*s++);
  return static_cast<int32_t>(h);
}

skiplist *skiplist_new(skiplist_key_fn key_fn, skiplist_compare_fn compare_fn) {
  skiplist *list = zalloc_of<skiplist>();
  list->head = node_new(SKIPLIST_MAX_LEVEL);
  // The head has room for every level but starts with one in use; insert raises it.
  list->head->level = 1;
  list->key_fn = key_fn ? key_fn : skiplist_default_key;
  list->compare_fn = compare_fn ? compare_fn : skiplist_default_compare;
  return list;
}

skip_node *skiplist_find_node(skiplist *list, const void *key, bool collect) {
  int32_t k = list->key_fn(key);
  skip_node *x = list->head;
  if (collect)
    for (int32_t l = 0; l < list->head->level; l++) list->update[l] = nullptr;
  // Without collect, the search ends at the first level that meets the key. With collect, it goes
  // down to level 0, where c then tells whether the next node holds the key.
  int c = -1;
  for (int32_t l = list->head->level - 1; l >= 0; l--) {
    while ((c = compare_next(list, key, k, x->forward[l])) > 0) x = x->forward[l];
    if (collect) list->update[l] = x;
    else if (c == 0) return x->forward[l];
  }
  return c == 0 ? x->forward[0] : nullptr;
}

int skiplist_insert(skiplist *list, const void *key, void *value) {
  if (skiplist_find_node(list, key, true)) return 0;
  int32_t level = random_level(list);
  // The new top level starts empty, and the head is the node before the new one there.
  if (level > list->head->level) {
    list->head->level = level;
    list->head->forward[level - 1] = nullptr;
    list->update[level - 1] = list->head;
  }
  skip_node *n = node_new(level);
  n->key = key;
  n->value = value;
  n->key_number = list->key_fn(key);
  for (int32_t l = level - 1; l >= 0; l--) {
    skip_node *before = list->update[l];
    if (!before) assert_failed("op", __FILE__, __LINE__);
    n->forward[l] = before->forward[l];
    before->forward[l] = n;
  }
  list->count++;
  return 1;
}

void *skiplist_lookup(skiplist *list, const void *key) {
  skip_node *n = skiplist_find_node(list, key, false);
  return n ? n->value : nullptr;
}

void *skiplist_delete(skiplist *list, const void *key) {
  skip_node *n = skiplist_find_node(list, key, true);
  if (!n) return nullptr;
  // Unlinks the node at each of its levels; the head's level in use is not lowered afterwards.
  for (int32_t l = n->level - 1; l >= 0; l--) {
    skip_node *before = list->update[l];
    if (!before) assert_failed("op", __FILE__, __LINE__);
    before->forward[l] = n->forward[l];
  }
  list->count--;
  void *value = n->value;
  // Only the node is freed; the key and the value belong to the caller.
  free(n);
  return value;
}

uint32_t skiplist_count(const skiplist *list) { return list->count; }

vector *skiplist_values(const skiplist *list) {
  vector *v = vector_new();
  for (skip_node *n = list->head->forward[0]; n; n = n->forward[0]) vector_push(v, n->value);
  return v;
}

vector *skiplist_keys(const skiplist *list) {
  vector *v = vector_new();
  for (skip_node *n = list->head->forward[0]; n; n = n->forward[0]) vector_push(v, const_cast<void *>(n->key));
  return v;
}

int skiplist_foreach(const skiplist *list, void *argument, skiplist_visit_fn fn) {
  for (skip_node *n = list->head->forward[0]; n; n = n->forward[0]) fn(argument, n->key, n->value);
  return 0;
}

skiplist *skiplist_dup(const skiplist *list) {
  skiplist *copy = skiplist_new(list->key_fn, list->compare_fn);
  // Copies by inserting in order, so the copy's nodes get new random levels and new serials.
  for (skip_node *n = list->head->forward[0]; n; n = n->forward[0]) skiplist_insert(copy, n->key, n->value);
  return copy;
}

void skiplist_clear(skiplist *list) {
  // Nothing is freed for an empty list; otherwise all forward pointers of the head are reset, not
  // only those in use.
  if (!list->count) return;
  for (skip_node *n = list->head->forward[0], *next; n; n = next) {
    next = n->forward[0];
    free(n);
  }
  for (int32_t l = 0; l < SKIPLIST_MAX_LEVEL; l++) list->head->forward[l] = nullptr;
  list->head->level = 1;
  list->count = 0;
}

void skiplist_free(skiplist *list) {
  if (!list) return;
  skiplist_clear(list);
  free(list->head);
  free(list);
}
