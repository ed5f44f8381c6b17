// Intel HEX records: one line each, ":" then the byte count, the 16-bit address, the type
// and the data as upper-case hexadecimal pairs, and a checksum that makes the bytes of the
// record sum to 0 modulo 256. The image writer of the object-to-hex converter and the hex
// merger both use it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : uint8_t {
  IHEX_DATA = 0,
  IHEX_EOF = 1,
  IHEX_SEGMENT = 2,        // extended segment address: the data times 16 is the base
  IHEX_START_SEGMENT = 3,
  IHEX_LINEAR = 4,         // extended linear address: the data are address bits 16 to 31
  IHEX_START_LINEAR = 5,
};

struct ihex_record {
  uint8_t type = IHEX_DATA;
  uint16_t address = 0;
  std::vector<uint8_t> data;  // at most 255 bytes
};

// The record as a line, with its newline.
std::string ihex_line(const ihex_record &r);

enum ihex_parse_status {
  IHEX_OK,
  IHEX_NO_COLON,      // the line does not begin with ":"
  IHEX_MALFORMED,     // not pairs of hexadecimal digits, or the count does not fit the line
  IHEX_BAD_CHECKSUM,
};
// Parses one line (trailing blanks and a carriage return are allowed).
ihex_parse_status ihex_parse(const std::string &line, ihex_record &r);
