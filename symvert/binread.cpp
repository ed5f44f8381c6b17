/*
 * Each multi-byte read asks need for its full width first. On a shortfall it sets at to size and
 * returns 0, so every later read overruns too rather than reading misaligned bytes.
 */
#include "binread.h"

std::vector<uint8_t> read_whole_stream(FILE *in) {
  std::vector<uint8_t> bytes;
  uint8_t buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  return bytes;
}

bool byte_cursor::need(size_t n) {
  if (left() >= n) return true;
  overrun = true;
  return false;
}

uint32_t byte_cursor::u8() { return need(1) ? data[at++] : (at = size, 0u); }

uint32_t byte_cursor::u16le() {
  if (!need(2)) return at = size, 0u;
  uint32_t v = data[at] | uint32_t(data[at + 1]) << 8;
  at += 2;
  return v;
}

uint32_t byte_cursor::u16be() {
  if (!need(2)) return at = size, 0u;
  uint32_t v = uint32_t(data[at]) << 8 | data[at + 1];
  at += 2;
  return v;
}

// With 3 bytes left, the low half is read and the high half overruns, giving the low 16 bits
// alone.
uint32_t byte_cursor::u32le() {
  uint32_t low = u16le();
  return low | u16le() << 16;
}

uint32_t byte_cursor::u32be() {
  uint32_t high = u16be();
  return high << 16 | u16be();
}

std::string byte_cursor::zstring() {
  std::string text;
  while (at < size && data[at]) text += static_cast<char>(data[at++]);
  // A missing terminator still returns the characters gathered.
  if (at < size) at++;
  else overrun = true;
  return text;
}

// A length byte past the end reads as 0 and gives an empty text.
std::string byte_cursor::counted() {
  size_t n = u8();
  std::vector<uint8_t> chars = take(n);
  return std::string(chars.begin(), chars.end());
}

std::vector<uint8_t> byte_cursor::take(size_t n) {
  size_t have = need(n) ? n : left();
  std::vector<uint8_t> bytes(data + at, data + at + have);
  at += have;
  return bytes;
}

void byte_cursor::skip(size_t n) {
  if (!need(n)) n = left();
  at += n;
}
