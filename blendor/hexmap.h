// The merged image of the hex merger: every byte address that holds a byte, with its value
// and where it came from (an input file, the serial code, a checksum or the fill), kept in
// sparse pages.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

enum : uint8_t {
  ORIGIN_NONE = 0,      // 1.. ORIGIN_LAST_INPUT: the input file of that number
  ORIGIN_LAST_INPUT = 250,
  ORIGIN_SERIAL = 252,
  ORIGIN_CHECKSUM = 253,
  ORIGIN_FILL = 254,
};

class hex_map {
 public:
  static constexpr uint32_t PAGE = 256;
  // At most this many bytes in use (the pages are the limit): beyond it, message 294.
  static constexpr uint64_t MAX_BYTES = 64u << 20;

  // Stores bytes from the address on. A byte already present with another value keeps its
  // old value; the first such byte of the call is reported (message 1343). False then.
  bool put(uint32_t address, const uint8_t *bytes, size_t count, uint8_t origin);
  // The origin of a byte, ORIGIN_NONE when absent.
  uint8_t origin(uint32_t address) const;
  uint8_t value(uint32_t address) const;
  // Used bytes in ascending address order, in runs of consecutive addresses.
  void for_each_run(const std::function<void(uint32_t address, const std::vector<uint8_t> &bytes)> &f) const;
  bool empty() const { return pages_.empty(); }

 private:
  struct page {
    uint8_t value[PAGE] = {};
    uint8_t origin[PAGE] = {};
  };
  page &page_of(uint32_t address);
  std::map<uint32_t, page> pages_;
};

// What an input file told beyond its data bytes: the address of its end record and its
// first start-address record, if any.
struct hex_file_extras {
  uint16_t end_address = 0;
  bool have_start = false;
  uint8_t start_type = 0;
  std::vector<uint8_t> start_data;
};

// Reads an Intel HEX file into the map with the given origin. Bad lines are reported with
// the file name and line number (635: no colon, 636: checksum, 1344: anything else) and
// end the reading of that file. False when the file cannot be read or has a bad line.
bool read_hex_file(const std::string &name, hex_map &map, uint8_t origin, hex_file_extras &extras);

// Writes the map as Intel HEX: records of up to 16 bytes that do not cross a 16-byte
// boundary, type-04 records where the address bits 16 to 31 change, the start-address
// record and the end record of `extras`. With extended_zero the file opens with a type-04
// record even for address 0.
void write_hex_file(FILE *out, const hex_map &map, const hex_file_extras &extras, bool extended_zero);
