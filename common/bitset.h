// Sets of unsigned 32-bit integers tuned for sets that mostly hold small numbers: 0 to 31
// live in one bit word, larger values in a skip list made on first need. Sets are made
// and dropped very often, so freed sets wait in a pool (at most BITSET_POOL_LIMIT) for
// bitset_new to hand them out again.
//
// Walk: bitset_rewind(s); while (bitset_more(s)) { v = bitset_next(s); ... } gives the
// members in ascending order; the set may be changed during the walk without harm (the
// large members are walked from a sorted copy made when the walk reaches them).
#pragma once
#include <cstdint>

#include "skiplist.h"
#include "vector.h"

enum { BITSET_POOL_LIMIT = 8192 };

struct bitset {
  skiplist *large;   // members 32 and above (key and value both the number); null when none yet
  vector *values;    // sorted large members for the walk, made on demand, dropped on rewind
  uint32_t word;     // bit v set when v (0 to 31) is a member
  uint32_t cursor;   // next bit the walk looks at; 32 when the bits are done
  bitset *next_free; // link in the pool
};

bitset *bitset_new();
void bitset_free(bitset *s);  // null accepted
void bitset_add(bitset *s, uint32_t v);
bool bitset_remove(bitset *s, uint32_t v);  // true when v was a member
bool bitset_has(const bitset *s, uint32_t v);
void bitset_clear(bitset *s);
void bitset_assign(bitset *s, const bitset *t);
bitset *bitset_dup(const bitset *s);

// In place on s. A null t counts as the empty set.
void bitset_union(bitset *s, const bitset *t);
void bitset_intersect(bitset *s, const bitset *t);
void bitset_minus(bitset *s, const bitset *t);
void bitset_xor(bitset *s, const bitset *t);
// New sets: a copy of s with the operation applied.
bitset *bitset_union_copy(const bitset *s, const bitset *t);
bitset *bitset_intersect_copy(const bitset *s, const bitset *t);
bitset *bitset_minus_copy(const bitset *s, const bitset *t);

bool bitset_equal(const bitset *s, const bitset *t);
bool bitset_includes(const bitset *s, const bitset *t);    // every member of t is in s
bool bitset_not_subset(const bitset *s, const bitset *t);  // s holds a member that t lacks
bool bitset_intersects(const bitset *s, const bitset *t);
bool bitset_is_empty(const bitset *s);                     // true for a null set too
uint32_t bitset_size(const bitset *s);
uint32_t bitset_hash(const bitset *s);  // the word plus the sum of the large members, wrapping
vector *bitset_to_vector(const bitset *s);  // new vector of the members (as pointers), ascending
int bitset_compare_values(const void *a, const void *b);  // vector_sort compare, ascending

void bitset_rewind(bitset *s);
uint32_t bitset_next(bitset *s);  // 0 at the end: tell it from member 0 with bitset_more
uint32_t bitset_first(bitset *s);
uint32_t bitset_peek(bitset *s);
bool bitset_more(bitset *s);

// Pool bookkeeping: sets waiting in the pool, sets in use, and the most ever in use.
uint32_t bitset_pool_count();
uint32_t bitset_in_use();
uint32_t bitset_max_in_use();
