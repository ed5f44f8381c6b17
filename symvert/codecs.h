// Byte-order and LEB128 codecs: every binary format reads and writes its multi-byte fields
// through these, in the order chosen with -b (little-endian unless it is given), and the
// hex formats take their digits through hex_digit_value and friends.
#pragma once
#include <cstdint>

// The byte order in force: false little-endian, true big-endian. The run sets it from -b
// before every probe and every read (reset_byte_order), so that a format that switches it
// for one file never hands its choice on to the next file.
extern bool big_endian_option;
bool byte_order_big();
void set_byte_order(bool big);
void reset_byte_order();

// Switches the order for the lifetime of the guard and puts the old one back.
class byte_order_scope {
 public:
  explicit byte_order_scope(bool big);
  ~byte_order_scope();
  byte_order_scope(const byte_order_scope &) = delete;
  byte_order_scope &operator=(const byte_order_scope &) = delete;

 private:
  bool saved_;
};

uint32_t read_u8(const uint8_t *p);
uint8_t *write_u8(uint8_t *p, uint32_t v);

uint32_t read_u16(const uint8_t *p);
uint32_t read_u32(const uint8_t *p);
uint64_t read_u64(const uint8_t *p);
uint8_t *write_u16(uint8_t *p, uint32_t v);
uint8_t *write_u32(uint8_t *p, uint32_t v);
uint8_t *write_u64(uint8_t *p, uint64_t v);

uint32_t read_u16_le(const uint8_t *p);
uint32_t read_u16_be(const uint8_t *p);
uint32_t read_u32_le(const uint8_t *p);
uint32_t read_u32_be(const uint8_t *p);
uint64_t read_u64_le(const uint8_t *p);
uint64_t read_u64_be(const uint8_t *p);
uint8_t *write_u16_le(uint8_t *p, uint32_t v);
uint8_t *write_u16_be(uint8_t *p, uint32_t v);
uint8_t *write_u32_le(uint8_t *p, uint32_t v);
uint8_t *write_u32_be(uint8_t *p, uint32_t v);
uint8_t *write_u64_le(uint8_t *p, uint64_t v);
uint8_t *write_u64_be(uint8_t *p, uint64_t v);

// Hexadecimal digits of either case. A character that is not one gives 0xFFFF; a byte
// with either digit bad gives 0xFFFF. hex_word_value does no check of its own.
uint32_t hex_digit_value(const char *text);
uint32_t hex_byte_value(const char *text);
uint32_t hex_word_value(const char *text);

// LEB128 as DWARF 2 has it: 7 bits a byte, least significant first, bit 7 on every byte
// but the last. The cursor is advanced past what was written or read.
void write_uleb128(uint8_t *&cursor, uint64_t value);
void write_sleb128(uint8_t *&cursor, int64_t value);
uint64_t read_uleb128(const uint8_t *&cursor);
int64_t read_sleb128(const uint8_t *&cursor);
