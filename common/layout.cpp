/*
 * Computes member places in packed structures, member sizes in unions and the sizes of enums.
 */
#include "layout.h"

member_place struct_packer::place(bool bitfield, uint32_t width, uint32_t type_size) {
  if (!bitfield) {
    if (bit_) offset_++, bit_ = 0;
    member_place p{offset_, 0};
    offset_ += type_size;
    return p;
  }
  // A 12-bit field at bit 0 takes the whole byte, moves the offset on by one and leaves bit 4.
  bool fits = bit_ + width <= 8 && width != 0;
  if (!fits && bit_) offset_++, bit_ = 0;
  member_place p{offset_, bit_};
  bit_ += width;
  offset_ += bit_ / 8;
  bit_ %= 8;
  return p;
}

uint32_t union_member_size(bool bitfield, uint32_t width, uint32_t type_size) {
  if (!bitfield) return type_size;
  if (width > 8 * type_size) width = 8 * type_size;
  return width > 8 ? (width + 7) / 8 : 1;
}

uint32_t enum_size(int32_t smallest, int32_t largest) {
  if (smallest < 0) return largest <= 127 && smallest >= -128 ? 1 : 2;
  return largest <= 255 ? 1 : 2;
}
