// Binary inputs taken whole into memory and read field by field through a cursor that
// never passes the end: a read beyond it gives 0 (or an empty text) and marks the cursor
// as overrun, so that a cut or damaged file is reported instead of read out of bounds.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The rest of the stream from where it stands.
std::vector<uint8_t> read_whole_stream(FILE *in);

struct byte_cursor {
  const uint8_t *data = nullptr;
  size_t size = 0;
  size_t at = 0;
  bool overrun = false;

  byte_cursor() = default;
  byte_cursor(const uint8_t *d, size_t n) : data(d), size(n) {}
  explicit byte_cursor(const std::vector<uint8_t> &v) : data(v.data()), size(v.size()) {}

  size_t left() const { return at < size ? size - at : 0; }
  bool done() const { return at >= size; }
  // True when n more bytes are there; otherwise marks the overrun.
  bool need(size_t n);
  uint32_t u8();
  uint32_t u16le();
  uint32_t u16be();
  uint32_t u32le();
  uint32_t u32be();
  // A text ended by a zero byte (an overrun when there is none).
  std::string zstring();
  // A length byte and that many characters.
  std::string counted();
  // n bytes (fewer at the end, with the overrun marked).
  std::vector<uint8_t> take(size_t n);
  void skip(size_t n);
};
