// Intel HEX: data records into data blocks, with extended segment and linear addresses;
// the writer puts the data blocks out in records of up to 16 bytes.
#include <algorithm>
#include <cctype>
#include <vector>

#include "alert.h"
#include "codecs.h"
#include "formats.h"
#include "ihex.h"
#include "model.h"

namespace {

std::string trimmed(std::string line) {
  while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

uint32_t value16(const ihex_record &r) { return r.data.size() >= 2 ? uint32_t(r.data[0]) << 8 | r.data[1] : 0; }
uint32_t value32(const ihex_record &r) {
  return uint32_t(r.data[0]) << 24 | uint32_t(r.data[1]) << 16 | uint32_t(r.data[2]) << 8 | r.data[3];
}

struct ihex_reader {
  uint32_t data_base = 0, start_base = 0;
  bool have_start_base = false;

  // Types 3 and 5 carry a whole start address in their standard four bytes; two bytes
  // give a base that the end record's own four digits are added to.
  void start_record(const ihex_record &r) {
    if (r.data.size() >= 4) {
      model.have_start = true;
      model.start_address = r.type == IHEX_START_LINEAR ? value32(r) : value16(r) * 16 + (uint32_t(r.data[2]) << 8 | r.data[3]);
      return;
    }
    start_base = value16(r) * (r.type == IHEX_START_LINEAR ? 65536 : 16);
    have_start_base = true;
  }

  void end_record(const ihex_record &r) {
    if (r.data.size() >= 2) {
      model.have_start = true;
      model.start_address = start_base + value16(r);
    } else if (have_start_base) {
      model.have_start = true;
      model.start_address = start_base;
    }
  }

  // False when the reading ends.
  bool take(const ihex_record &r) {
    switch (r.type) {
      case IHEX_DATA:
        if (!r.data.empty()) add_data_block(data_base + r.address, r.data.data(), r.data.size(), 0);
        return true;
      case IHEX_EOF: end_record(r); return false;
      case IHEX_SEGMENT: data_base = value16(r) * 16; return true;
      case IHEX_LINEAR: data_base = value16(r) * 65536; return true;
      case IHEX_START_SEGMENT:
      case IHEX_START_LINEAR: start_record(r); return true;
      default: return true;
    }
  }
};

}  // namespace

bool ihex_probe(FILE *in) {
  std::string line;
  if (!read_text_line(in, line, 511)) return false;
  line = trimmed(line);
  if (line.empty() || line[0] != ':' || (line.size() - 1) % 2) return false;
  uint32_t sum = 0;
  for (size_t i = 1; i < line.size(); i += 2) {
    uint32_t b = hex_byte_value(line.c_str() + i);
    if (b == 0xFFFF) return false;
    sum += b;
  }
  return sum % 256 == 0;
}

bool ihex_read(FILE *in, const char *name) {
  ihex_reader reader;
  std::string line;
  unsigned number = 0;
  while (read_text_line(in, line, SIZE_MAX)) {
    number++;
    ihex_record r;
    switch (ihex_parse(line, r)) {
      case IHEX_NO_COLON: message(635, name, number); return false;
      case IHEX_MALFORMED: message(618, name, number); return false;
      case IHEX_BAD_CHECKSUM: message(636, name, number); return false;
      case IHEX_OK: break;
    }
    if (!reader.take(r)) return true;
  }
  // Every writer ends with the end record: without it the file was cut short.
  message(619, name);
  return true;
}

bool ihex_write(FILE *out, const char *) {
  uint32_t upper_written = 0;
  for (auto &b : model.blocks) {
    for (uint32_t done = 0; done < b->length();) {
      uint32_t address = b->address + done;
      // A record never crosses a 64K boundary, so that every reader places it alike.
      uint32_t count = std::min<uint32_t>({16, b->length() - done, 0x10000 - (address & 0xFFFF)});
      if (address >> 16 != upper_written) {
        upper_written = address >> 16;
        ihex_record ext;
        ext.type = IHEX_LINEAR;
        ext.data = {static_cast<uint8_t>(upper_written >> 8), static_cast<uint8_t>(upper_written)};
        fputs(ihex_line(ext).c_str(), out);
      }
      ihex_record r;
      r.address = static_cast<uint16_t>(address);
      r.data.assign(b->bytes.begin() + done, b->bytes.begin() + done + count);
      fputs(ihex_line(r).c_str(), out);
      done += count;
    }
  }
  fputs(":00000001FF\n", out);
  return true;
}
