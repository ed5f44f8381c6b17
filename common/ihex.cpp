/*
 * Converts between Intel HEX lines and ihex_record values. ihex_line builds the bytes and then the
 * checksum; ihex_parse checks shape, byte count and checksum, in that order, before filling the
 * record.
 */
#include "ihex.h"

#include <cctype>
#include <cstdio>

#include "osdep.h"

std::string ihex_line(const ihex_record &r) {
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(r.data.size()), static_cast<uint8_t>(r.address >> 8),
                                static_cast<uint8_t>(r.address), r.type};
  bytes.insert(bytes.end(), r.data.begin(), r.data.end());
  uint8_t sum = 0;
  for (uint8_t b : bytes) sum = static_cast<uint8_t>(sum + b);
  // The checksum is the two's complement of the sum: an end record 00 0000 01 sums to 1 and gets
  // FF, giving :00000001FF.
  bytes.push_back(static_cast<uint8_t>(-sum));
  std::string line = ":";
  char pair[3];
  for (uint8_t b : bytes) {
    snprintf(pair, sizeof pair, "%02X", b);
    line += pair;
  }
  return line + "\n";
}

ihex_parse_status ihex_parse(const std::string &line, ihex_record &r) {
  size_t end = line.size();
  while (end > 0 && isspace(static_cast<unsigned char>(line[end - 1]))) end--;
  if (end == 0 || line[0] != ':') return IHEX_NO_COLON;
  // An odd number of digits fails, and so does anything shorter than the five bytes of an empty
  // record, which takes 11 characters with the colon.
  if ((end - 1) % 2 != 0 || end < 11) return IHEX_MALFORMED;
  std::vector<uint8_t> bytes;
  for (size_t i = 1; i < end; i += 2) {
    int hi = digit_value(line[i]), lo = digit_value(line[i + 1]);
    if (hi > 15 || lo > 15) return IHEX_MALFORMED;
    bytes.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  if (bytes.size() != size_t{bytes[0]} + 5) return IHEX_MALFORMED;
  uint8_t sum = 0;
  for (uint8_t b : bytes) sum = static_cast<uint8_t>(sum + b);
  if (sum != 0) return IHEX_BAD_CHECKSUM;
  r.address = static_cast<uint16_t>(bytes[1] << 8 | bytes[2]);
  r.type = bytes[3];
  r.data.assign(bytes.begin() + 4, bytes.end() - 1);
  return IHEX_OK;
}
