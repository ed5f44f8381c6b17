// Where the members of a structure lie and how large an enum is. The parser sizes types
// in constant expressions (array bounds, enum values, offsetof) and the code generator
// lays out the objects: both take the places from here, so that a size is the same
// wherever it is asked for.
#pragma once

#include <cstdint>

// The place of a member: its byte and, for a bit-field, its first bit in that byte.
struct member_place {
  uint32_t offset;
  uint32_t bit;
};

// Members one after another without padding. Bit-fields share a byte while they fit in
// it; a field wider than the rest of the byte starts a byte of its own and runs on into
// the next (it is read and written as the word or long at its offset); a member that is
// not a bit-field starts past the partly used byte. A field of width 0 ends that byte.
class struct_packer {
 public:
  member_place place(bool bitfield, uint32_t width, uint32_t type_size);
  uint32_t size() const { return offset_ + (bit_ ? 1 : 0); }

 private:
  uint32_t offset_ = 0;
  uint32_t bit_ = 0;  // bits used in the partly used byte at offset_
};

// The bytes a member takes in a union: a bit-field the bytes it runs over, one at least.
uint32_t union_member_size(bool bitfield, uint32_t width, uint32_t type_size);

// The bytes of an enum whose constants lie between smallest and largest: one where they
// all fit a byte (signed when one is negative), else two.
uint32_t enum_size(int32_t smallest, int32_t largest);
