#include "bitset.h"

#include <bit>
#include <cstdlib>
#include <vector>

#include "alloc.h"

namespace {
bitset *pool;
uint32_t pool_count, in_use, max_in_use;

// Sets are cut from blocks: the code generator's register model holds hundreds of
// thousands of them, and a heap allocation each would add half a set again in the
// heap's own bookkeeping. A set freed beyond the pool's limit waits on the reserve, as
// its block cannot go back to the heap; the reserve is used before a new block is cut.
constexpr size_t SETS_PER_BLOCK = 2048;
std::vector<bitset *> blocks;  // kept so that the blocks stay reachable
size_t block_used = SETS_PER_BLOCK;
bitset *reserve;

bitset *cut_set() {
  if (bitset *s = reserve) {
    reserve = s->next_free;
    *s = bitset{};
    return s;
  }
  if (block_used == SETS_PER_BLOCK) {
    blocks.push_back(zalloc_of<bitset>(SETS_PER_BLOCK));
    block_used = 0;
  }
  return &blocks.back()[block_used++];
}

void *as_key(uint32_t v) { return reinterpret_cast<void *>(static_cast<uintptr_t>(v)); }
uint32_t as_value(const void *p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

bool large_has(const bitset *s, uint32_t v) {
  return s->large && skiplist_find_node(s->large, as_key(v), false) != nullptr;
}

void large_add(bitset *s, uint32_t v) {
  if (!s->large) s->large = skiplist_new(nullptr, nullptr);
  skiplist_insert(s->large, as_key(v), as_key(v));
}

bool large_remove(bitset *s, uint32_t v) {
  if (!s->large || !skiplist_find_node(s->large, as_key(v), false)) return false;
  skiplist_delete(s->large, as_key(v));
  return true;
}

uint32_t large_count(const bitset *s) { return s->large ? skiplist_count(s->large) : 0; }
uint32_t large_count_of(const bitset *s) { return s ? large_count(s) : 0; }

// The large members of a set in ascending order (the skip list orders them as signed
// numbers, so members from 2^31 up would come first).
vector *sorted_large(const bitset *s) {
  vector *v = s->large ? skiplist_keys(s->large) : vector_new();
  vector_sort(v, bitset_compare_values);
  return v;
}

// Calls fn for every large member of t, straight from the list: fn must not change t.
template <class F> void each_large_of_other(const bitset *t, F fn) {
  if (!t || !t->large) return;
  for (skip_node *n = t->large->head->forward[0]; n; n = n->forward[0]) fn(as_value(n->key));
}

// Calls fn for every large member of t, from a copy so that fn may change t.
template <class F> void each_large(const bitset *t, F fn) {
  if (!t || !t->large) return;
  vector *v = skiplist_keys(t->large);
  for (uint32_t i = 0; i < vector_count(v); i++) fn(as_value(vector_get(v, i)));
  vector_free(v);
}

void drop_walk(bitset *s) {
  s->values = vector_free(s->values);
  s->cursor = 0;
}

// The next member at or after the walk's position, without taking it; false at the end.
bool find_next(bitset *s, uint32_t *member, bool take) {
  while (s->cursor < 32) {
    uint32_t rest = s->word >> s->cursor;
    if (!rest) {
      s->cursor = 32;
      break;
    }
    uint32_t bit = s->cursor + static_cast<uint32_t>(std::countr_zero(rest));
    *member = bit;
    if (take) s->cursor = bit + 1;
    else s->cursor = bit;
    return true;
  }
  if (!s->values) {
    if (!large_count(s)) return false;
    s->values = sorted_large(s);
  }
  if (!vector_more(s->values)) return false;
  *member = as_value(take ? vector_next(s->values) : vector_peek(s->values));
  return true;
}
}  // namespace

bitset *bitset_new() {
  bitset *s = pool;
  if (s) {
    pool = s->next_free;
    pool_count--;
    s->next_free = nullptr;
    s->word = 0;
    s->cursor = 0;
  } else {
    s = cut_set();
  }
  if (++in_use > max_in_use) max_in_use = in_use;
  return s;
}

void bitset_free(bitset *s) {
  if (!s) return;
  drop_walk(s);
  in_use--;
  if (pool_count >= BITSET_POOL_LIMIT) {
    skiplist_free(s->large);
    s->large = nullptr;
    s->next_free = reserve;
    reserve = s;
    return;
  }
  if (s->large) skiplist_clear(s->large);
  s->next_free = pool;
  pool = s;
  pool_count++;
}

void bitset_add(bitset *s, uint32_t v) {
  if (v < 32) s->word |= 1u << v;
  else large_add(s, v);
}

bool bitset_remove(bitset *s, uint32_t v) {
  if (v >= 32) return large_remove(s, v);
  bool had = s->word & (1u << v);
  s->word &= ~(1u << v);
  return had;
}

bool bitset_has(const bitset *s, uint32_t v) {
  if (!s) return false;
  return v < 32 ? (s->word >> v) & 1 : large_has(s, v);
}

void bitset_clear(bitset *s) {
  s->word = 0;
  skiplist_free(s->large);
  s->large = nullptr;
}

void bitset_assign(bitset *s, const bitset *t) {
  if (s == t) return;
  s->word = t ? t->word : 0;
  skiplist_free(s->large);
  s->large = t && t->large ? skiplist_dup(t->large) : nullptr;
}

bitset *bitset_dup(const bitset *s) {
  bitset *d = bitset_new();
  bitset_assign(d, s);
  return d;
}

void bitset_union(bitset *s, const bitset *t) {
  if (!t || s == t) return;
  s->word |= t->word;
  each_large_of_other(t, [&](uint32_t v) { large_add(s, v); });
}

void bitset_intersect(bitset *s, const bitset *t) {
  if (s == t) return;
  s->word &= t ? t->word : 0;
  if (!t || !t->large) {
    skiplist_free(s->large);
    s->large = nullptr;
    return;
  }
  each_large(s, [&](uint32_t v) {
    if (!large_has(t, v)) large_remove(s, v);
  });
}

void bitset_minus(bitset *s, const bitset *t) {
  if (!t) return;
  if (s == t) {
    bitset_clear(s);
    return;
  }
  s->word &= ~t->word;
  each_large_of_other(t, [&](uint32_t v) { large_remove(s, v); });
}

void bitset_xor(bitset *s, const bitset *t) {
  if (!t) return;
  if (s == t) {
    bitset_clear(s);
    return;
  }
  s->word ^= t->word;
  each_large_of_other(t, [&](uint32_t v) {
    if (!large_remove(s, v)) large_add(s, v);
  });
}

bitset *bitset_union_copy(const bitset *s, const bitset *t) {
  bitset *r = bitset_dup(s);
  bitset_union(r, t);
  return r;
}

bitset *bitset_intersect_copy(const bitset *s, const bitset *t) {
  bitset *r = bitset_dup(s);
  bitset_intersect(r, t);
  return r;
}

bitset *bitset_minus_copy(const bitset *s, const bitset *t) {
  bitset *r = bitset_dup(s);
  bitset_minus(r, t);
  return r;
}

bool bitset_includes(const bitset *s, const bitset *t) {
  if (bitset_is_empty(t)) return true;
  if (!s) return false;
  if (t->word & ~s->word) return false;
  if (!t->large) return true;
  for (skip_node *n = t->large->head->forward[0]; n; n = n->forward[0])
    if (!large_has(s, as_value(n->key))) return false;
  return true;
}

bool bitset_equal(const bitset *s, const bitset *t) {
  // The small members and the number of large ones settle most questions without a walk.
  if ((s ? s->word : 0) != (t ? t->word : 0) || large_count_of(s) != large_count_of(t)) return false;
  return bitset_includes(s, t);
}

bool bitset_not_subset(const bitset *s, const bitset *t) { return !bitset_includes(t, s); }

bool bitset_intersects(const bitset *s, const bitset *t) {
  if (!s || !t) return false;
  if (s->word & t->word) return true;
  const bitset *fewer = large_count(t) < large_count(s) ? t : s, *more = fewer == t ? s : t;
  if (!fewer->large || !more->large) return false;
  for (skip_node *n = fewer->large->head->forward[0]; n; n = n->forward[0])
    if (large_has(more, as_value(n->key))) return true;
  return false;
}

bool bitset_is_empty(const bitset *s) { return !s || (!s->word && !large_count(s)); }

uint32_t bitset_size(const bitset *s) {
  return s ? static_cast<uint32_t>(std::popcount(s->word)) + large_count(s) : 0;
}

uint32_t bitset_hash(const bitset *s) {
  uint32_t h = s->word;
  each_large_of_other(s, [&](uint32_t v) { h += v; });
  return h;
}

vector *bitset_to_vector(const bitset *s) {
  vector *v = vector_new();
  for (uint32_t b = 0; b < 32; b++)
    if ((s->word >> b) & 1) vector_push(v, as_key(b));
  vector *large = sorted_large(s);
  vector_append(v, large);
  vector_free(large);
  return v;
}

int bitset_compare_values(const void *a, const void *b) {
  uint32_t x = as_value(*static_cast<void *const *>(a)), y = as_value(*static_cast<void *const *>(b));
  return x < y ? -1 : x > y ? 1 : 0;
}

void bitset_rewind(bitset *s) { drop_walk(s); }

uint32_t bitset_next(bitset *s) {
  uint32_t member = 0;
  return find_next(s, &member, true) ? member : 0;
}

uint32_t bitset_first(bitset *s) {
  bitset_rewind(s);
  return bitset_next(s);
}

uint32_t bitset_peek(bitset *s) {
  uint32_t member = 0;
  return find_next(s, &member, false) ? member : 0;
}

bool bitset_more(bitset *s) {
  uint32_t member;
  return find_next(s, &member, false);
}

uint32_t bitset_pool_count() { return pool_count; }
uint32_t bitset_in_use() { return in_use; }
uint32_t bitset_max_in_use() { return max_in_use; }
