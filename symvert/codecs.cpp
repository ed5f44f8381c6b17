/*
 * Keeps the byte order as one flag and sends every read_uNN/write_uNN without a suffix through one
 * of two function tables picked by it; the _le and _be forms ignore the flag. reset_byte_order
 * goes back to big_endian_option, and byte_order_scope saves the flag and restores it when it
 * ends. Hex digit parsing and LEB128 encoding and decoding complete the set.
 */
#include "codecs.h"

bool big_endian_option = false;

namespace {

bool big_order = false;

struct byte_order_ops {
  uint32_t (*read16)(const uint8_t *);
  uint32_t (*read32)(const uint8_t *);
  uint64_t (*read64)(const uint8_t *);
  uint8_t *(*write16)(uint8_t *, uint32_t);
  uint8_t *(*write32)(uint8_t *, uint32_t);
  uint8_t *(*write64)(uint8_t *, uint64_t);
};

// Index 0 holds the little-endian functions and 1 the big-endian ones, as ops() picks them.
const byte_order_ops byte_orders[2] = {
    {read_u16_le, read_u32_le, read_u64_le, write_u16_le, write_u32_le, write_u64_le},
    {read_u16_be, read_u32_be, read_u64_be, write_u16_be, write_u32_be, write_u64_be},
};

const byte_order_ops &ops() { return byte_orders[big_order ? 1 : 0]; }

// Builds the value from the last byte down: bytes 34 12 with n 2 give 0x1234.
uint64_t read_le(const uint8_t *p, int n) {
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; i--) v = v << 8 | p[i];
  return v;
}

uint64_t read_be(const uint8_t *p, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; i++) v = v << 8 | p[i];
  return v;
}

// Returns the position just past the field, so writes can be chained.
uint8_t *write_le(uint8_t *p, uint64_t v, int n) {
  for (int i = 0; i < n; i++, v >>= 8) p[i] = static_cast<uint8_t>(v);
  return p + n;
}

uint8_t *write_be(uint8_t *p, uint64_t v, int n) {
  for (int i = n - 1; i >= 0; i--, v >>= 8) p[i] = static_cast<uint8_t>(v);
  return p + n;
}

}  // namespace

bool byte_order_big() { return big_order; }
void set_byte_order(bool big) { big_order = big; }
void reset_byte_order() { big_order = big_endian_option; }

// The old order is saved before the switch, so nested scopes restore in reverse order of creation.
byte_order_scope::byte_order_scope(bool big) : saved_(big_order) { big_order = big; }
byte_order_scope::~byte_order_scope() { big_order = saved_; }

uint32_t read_u8(const uint8_t *p) { return *p; }
uint8_t *write_u8(uint8_t *p, uint32_t v) {
  *p = static_cast<uint8_t>(v);
  return p + 1;
}

uint32_t read_u16(const uint8_t *p) { return ops().read16(p); }
uint32_t read_u32(const uint8_t *p) { return ops().read32(p); }
uint64_t read_u64(const uint8_t *p) { return ops().read64(p); }
uint8_t *write_u16(uint8_t *p, uint32_t v) { return ops().write16(p, v); }
uint8_t *write_u32(uint8_t *p, uint32_t v) { return ops().write32(p, v); }
uint8_t *write_u64(uint8_t *p, uint64_t v) { return ops().write64(p, v); }

uint32_t read_u16_le(const uint8_t *p) { return static_cast<uint32_t>(read_le(p, 2)); }
uint32_t read_u16_be(const uint8_t *p) { return static_cast<uint32_t>(read_be(p, 2)); }
uint32_t read_u32_le(const uint8_t *p) { return static_cast<uint32_t>(read_le(p, 4)); }
uint32_t read_u32_be(const uint8_t *p) { return static_cast<uint32_t>(read_be(p, 4)); }
uint64_t read_u64_le(const uint8_t *p) { return read_le(p, 8); }
uint64_t read_u64_be(const uint8_t *p) { return read_be(p, 8); }
uint8_t *write_u16_le(uint8_t *p, uint32_t v) { return write_le(p, v, 2); }
uint8_t *write_u16_be(uint8_t *p, uint32_t v) { return write_be(p, v, 2); }
uint8_t *write_u32_le(uint8_t *p, uint32_t v) { return write_le(p, v, 4); }
uint8_t *write_u32_be(uint8_t *p, uint32_t v) { return write_be(p, v, 4); }
uint8_t *write_u64_le(uint8_t *p, uint64_t v) { return write_le(p, v, 8); }
uint8_t *write_u64_be(uint8_t *p, uint64_t v) { return write_be(p, v, 8); }

// 0xFFFF is above any digit or byte value, so it cannot be mistaken for one.
uint32_t hex_digit_value(const char *text) {
  char c = *text;
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  return 0xFFFF;
}

uint32_t hex_byte_value(const char *text) {
  uint32_t high = hex_digit_value(text);
  if (high == 0xFFFF) return 0xFFFF;  // a string's end stops here, before text + 1
  uint32_t low = hex_digit_value(text + 1);
  return low == 0xFFFF ? 0xFFFF : high << 4 | low;
}

// For example, "12AB" gives 0x12AB. A bad byte makes the result 0xFFFF or larger, not always
// 0xFFFF itself.
uint32_t hex_word_value(const char *text) {
  return 256 * hex_byte_value(text) + hex_byte_value(text + 2);
}

// For example, 300 becomes 0xAC 0x02. The value 0 still takes one byte, 0x00.
void write_uleb128(uint8_t *&cursor, uint64_t value) {
  do {
    uint8_t byte = value & 0x7F;
    value >>= 7;
    if (value) byte |= 0x80;
    *cursor++ = byte;
  } while (value);
}

void write_sleb128(uint8_t *&cursor, int64_t value) {
  for (;;) {
    uint8_t byte = value & 0x7F;
    value >>= 7;  // arithmetic on every compiler this builds with (C++20 defines it)
    // Stops once what remains is only copies of the sign that bit 6 of this byte already gives. So
    // -1 is 0x7F, while 64 needs 0xC0 0x00.
    bool done = (value == 0 && !(byte & 0x40)) || (value == -1 && (byte & 0x40));
    *cursor++ = done ? byte : byte | 0x80;
    if (done) return;
  }
}

namespace {

// The 7-bit groups of one LEB128 number, low group first; bits beyond 64 are dropped.
// shift ends as the number of bits the groups cover, last as the final byte.
uint64_t read_leb128_groups(const uint8_t *&cursor, unsigned &shift, uint8_t &last) {
  uint64_t value = 0;
  shift = 0;
  do {
    last = *cursor++;
    // The guard keeps the shift below 64; a group starting at bit 63 keeps only its lowest bit.
    if (shift < 64) value |= static_cast<uint64_t>(last & 0x7F) << shift;
    shift += 7;
  } while (last & 0x80);
  return value;
}

}  // namespace

uint64_t read_uleb128(const uint8_t *&cursor) {
  unsigned shift;
  uint8_t last;
  return read_leb128_groups(cursor, shift, last);
}

int64_t read_sleb128(const uint8_t *&cursor) {
  unsigned shift;
  uint8_t last;
  uint64_t value = read_leb128_groups(cursor, shift, last);
  // For example, the single byte 0x7F reads as 0x7F with shift 7, and the fill makes it -1.
  if ((last & 0x40) && shift < 64) value |= ~uint64_t(0) << shift;  // sign bit of the last group
  return static_cast<int64_t>(value);
}
