// What blendor adds to the merged image: serial codes, the fill and the checksums.
#include <set>

#include "alert.h"
#include "blendor.h"

namespace {

// The product is 64-bit: unit 0xFFFFFFFF with addressing 4 is byte 0x3FFFFFFFC, and with
// addressing 2 unit 0x800 is byte 0x1000.
uint64_t byte_address(uint32_t unit) { return uint64_t{unit} * opt.addressing; }

// The bytes a checksum result takes, in the order they are stored.
std::vector<uint8_t> checksum_bytes(const checksum_spec &c) {
  // Result 0xABCD with width -2 and code 0x34 gives CD 34 AB 34; width 2 gives AB 34 CD 34; width
  // 0 gives nothing.
  std::vector<uint8_t> out;
  unsigned width = static_cast<unsigned>(std::abs(c.width));
  for (unsigned i = 0; i < width; i++) {
    unsigned shift = 8 * (c.width < 0 ? i : width - 1 - i);
    out.push_back(static_cast<uint8_t>(c.result >> shift));
    if (c.code) out.push_back(c.code);
  }
  return out;
}

// The byte addresses that the checksums will take: the fill leaves them free.
std::set<uint64_t> checksum_destinations() {
  // Built from checksum_bytes, so the bytes kept free are exactly those stored later, code bytes
  // included.
  std::set<uint64_t> taken;
  for (const checksum_spec &c : opt.checksums) {
    size_t n = checksum_bytes(c).size();
    for (size_t i = 0; i < n; i++) taken.insert(byte_address(c.destination) + i);
  }
  return taken;
}

void put_at(hex_map &map, uint64_t address, const std::vector<uint8_t> &bytes, uint8_t origin) {
  // Bytes that would pass the 32-bit byte space are not stored at all; message 418 gives the start
  // address.
  if (address + bytes.size() > 0x100000000ull) {
    message(418, static_cast<unsigned long>(address));
    return;
  }
  map.put(static_cast<uint32_t>(address), bytes.data(), bytes.size(), origin);
}

}  // namespace

void store_serials(hex_map &map) {
  for (const serial_spec &s : opt.serials) put_at(map, byte_address(s.address), s.code, ORIGIN_SERIAL);
}

void apply_fills(hex_map &map) {
  std::set<uint64_t> keep_free = checksum_destinations();
  for (const fill_spec &f : opt.fills) {
    for (const auto &[low, high] : f.ranges) {
      // stop is one past the last byte of the high unit: units 0-7 with addressing 2 are bytes
      // 0-15.
      uint64_t first = byte_address(low), stop = byte_address(high) + opt.addressing;
      if (stop > 0x100000000ull) {
        message(418, static_cast<unsigned long>(std::max<uint64_t>(first, 0x100000000ull - 1)));
        stop = 0x100000000ull;
      }
      for (uint64_t a = first; a < stop; a++) {
        uint32_t at = static_cast<uint32_t>(a);
        // Skipped bytes still advance the pattern, which stays aligned to the range start. Code FF
        // 3F from byte 0 puts FF on even and 3F on odd bytes, so each word reads 3FFF.
        if (map.origin(at) != ORIGIN_NONE || keep_free.count(a)) continue;
        uint8_t b = f.code[(a - first) % f.code.size()];
        map.put(at, &b, 1, ORIGIN_FILL);
      }
    }
  }
}

uint64_t checksum_value(const hex_map &map, const checksum_spec &c) {
  uint64_t sum = c.offset;
  uint64_t first = byte_address(c.start), stop = byte_address(c.end) + opt.addressing;
  // The whole map is walked, not just the range, and unused bytes add nothing.
  map.for_each_run([&](uint32_t address, const std::vector<uint8_t> &bytes) {
    for (size_t i = 0; i < bytes.size(); i++) {
      uint64_t a = uint64_t{address} + i;
      if (a < first || a >= stop) continue;
      sum += std::abs(c.algorithm) == 2 && a % 2 ? uint64_t{bytes[i]} << 8 : bytes[i];  // words: low byte first
    }
  });
  // Unsigned negation gives the two's complement modulo 2^64; store_checksums masks it to the
  // width.
  return c.algorithm < 0 ? 0 - sum : sum;
}

void store_checksums(hex_map &map) {
  for (checksum_spec &c : opt.checksums) {
    // Checksums are computed in option order after the fill, so a later range can include an
    // earlier destination.
    c.result = checksum_value(map, c);
    if (c.width != 0 && std::abs(c.width) < 8) c.result &= (uint64_t{1} << (8 * std::abs(c.width))) - 1;
    put_at(map, byte_address(c.destination), checksum_bytes(c), ORIGIN_CHECKSUM);
  }
}
