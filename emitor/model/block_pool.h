// Room for records that live to the end of the run and are made by the thousand (symbols,
// pointer target records): cut from blocks of N rather than one heap allocation each,
// which would add the heap's own bookkeeping to every record. A block's room is written
// only as its records are made; records are never given back.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T, size_t N> class block_pool {
 public:
  template <class... A> T *make(A &&...args) { return new (room()) T(std::forward<A>(args)...); }

 private:
  void *room() {
    if (left_ == 0) {
      blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(sizeof(T) * N));
      left_ = N;
    }
    return blocks_.back().get() + sizeof(T) * (N - left_--);
  }
  std::vector<std::unique_ptr<std::byte[]>> blocks_;  // kept so that the blocks stay reachable
  size_t left_ = 0;
};
