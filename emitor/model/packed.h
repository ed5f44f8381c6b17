// Numbers packed into bytes, for the forms in which the code generator keeps a whole
// program's statements: seven bits a byte, the high bit set on every byte but the last,
// so that the small numbers most fields hold take one byte. A signed number goes as a
// zigzag (0, -1, 1, -2, ...), so that small ones of either sign stay small; a field that
// follows its neighbour goes as the difference, and a pointer as a difference of
// addresses (the objects a function names lie close together).
#pragma once
#include <cstdint>
#include <vector>

inline uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
inline int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

inline void put_number(std::vector<uint8_t> &out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

inline uint64_t take_number(const uint8_t *&p) {
  uint64_t v = 0;
  for (unsigned shift = 0;; shift += 7) {
    const uint8_t b = *p++;
    v |= static_cast<uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return v;
  }
}

// v as the difference to was, which becomes v.
inline void put_difference(std::vector<uint8_t> &out, int64_t v, int64_t &was) {
  put_number(out, zigzag(v - was));
  was = v;
}
inline int64_t take_difference(const uint8_t *&p, int64_t &was) { return was += unzigzag(take_number(p)); }

inline int64_t address_of(const void *p) { return static_cast<int64_t>(reinterpret_cast<uintptr_t>(p)); }
template <class T>
T *at_address(int64_t a) {
  return reinterpret_cast<T *>(static_cast<uintptr_t>(a));
}
