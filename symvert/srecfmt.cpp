// Motorola S-records: S1, S2 and S3 data records into data blocks, S7, S8 and S9 give the
// start address; the writer picks the shortest record type for each record's address.
#include <algorithm>
#include <cctype>
#include <vector>

#include "alert.h"
#include "codecs.h"
#include "formats.h"
#include "model.h"

namespace {

std::string trimmed(std::string line) {
  while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

enum srec_status { SREC_OK, SREC_NOT_RECORD, SREC_MALFORMED, SREC_BAD_CHECKSUM };

struct srec_record {
  char type = 0;
  uint32_t address = 0;
  std::vector<uint8_t> data;
};

// Address bytes of each record type; 0 for a type that carries no address.
unsigned address_bytes(char type) {
  // Type 4 and anything that is not a known type give 0, so for those parse_record demands only a
  // count of at least 1 and takes every byte before the checksum as data.
  switch (type) {
    case '0': case '1': case '5': case '9': return 2;
    case '2': case '6': case '8': return 3;
    case '3': case '7': return 4;
    default: return 0;
  }
}

// Decodes one trimmed line into r, whose address must start at 0 because the address bytes are
// shifted into it. For example, "S1030000FC" gives the bytes 03 00 00 FC. The count 3 matches the
// three bytes after it, and width 2 needs a count of at least 3. The sum is 03, whose complement
// is FC, so the record is good, with address 0 and no data.
srec_status parse_record(const std::string &line, srec_record &r) {
  if (line.size() < 2 || line[0] != 'S' || !isdigit(static_cast<unsigned char>(line[1]))) return SREC_NOT_RECORD;
  r.type = line[1];
  std::vector<uint8_t> bytes;
  // After "S" and the type digit, every two characters must make one byte, so an odd length can
  // never decode.
  if (line.size() % 2) return SREC_MALFORMED;
  for (size_t i = 2; i < line.size(); i += 2) {
    uint32_t b = hex_byte_value(line.c_str() + i);
    // hex_byte_value reports a pair that is not two hex digits as 0xFFFF, which is outside any
    // byte.
    if (b == 0xFFFF) return SREC_MALFORMED;
    bytes.push_back(static_cast<uint8_t>(b));
  }
  unsigned width = address_bytes(r.type);
  // The count byte counts every byte after itself, and it must cover the address plus the checksum
  // byte.
  if (bytes.empty() || bytes.size() != size_t{bytes[0]} + 1 || bytes[0] < width + 1) return SREC_MALFORMED;
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i++) sum += bytes[i];
  // The checksum is the ones' complement of the low byte of the sum of the count, address and data
  // bytes.
  if (static_cast<uint8_t>(~sum) != bytes.back()) return SREC_BAD_CHECKSUM;
  for (unsigned i = 0; i < width; i++) r.address = r.address << 8 | bytes[1 + i];
  r.data.assign(bytes.begin() + 1 + width, bytes.end() - 1);
  return SREC_OK;
}

// The width depends on the address alone: below 0x10000 gives S1, above 0xFFFFFF gives S3, and
// anything between gives S2. For example, address 0x8000 with the one byte 01 gives length 4 and
// "S104800001". The sum 04+80+00+01 is 0x85, whose complemented low byte 7A ends the line.
void write_record(FILE *out, uint32_t address, const uint8_t *data, uint32_t count) {
  uint32_t width = address > 0xFFFFFF ? 4 : address < 0x10000 ? 2 : 3;
  uint32_t length = count + width + 1;
  const char *type = width == 4 ? "S3%2.2X%8.8lX" : width == 2 ? "S1%2.2X%4.4lX" : "S2%2.2X%6.6lX";
  fprintf(out, type, static_cast<unsigned>(length), static_cast<unsigned long>(address));
  uint32_t sum = length;
  // Adding the address bytes low byte first gives the same sum as the order in which they are
  // printed.
  for (uint32_t i = 0; i < width; i++) sum += address >> (8 * i) & 0xFF;
  for (uint32_t i = 0; i < count; i++) {
    fprintf(out, "%2.2X", data[i]);
    sum += data[i];
  }
  fprintf(out, "%2.2X\n", static_cast<unsigned>(~sum & 0xFF));
}

}  // namespace

// Judges only the shape of the first line, with no count or checksum test.
bool srec_probe(FILE *in) {
  std::string line;
  if (!read_text_line(in, line, 511)) return false;
  line = trimmed(line);
  if (line.size() < 2 || line[0] != 'S' || !isdigit(static_cast<unsigned char>(line[1])) || line.size() % 2) return false;
  for (size_t i = 2; i < line.size(); i++)
    if (hex_digit_value(line.c_str() + i) == 0xFFFF) return false;
  return true;
}

// Lines are counted from 1 for messages, and the first bad line stops the read with false.
// Data-record bytes go to add_data_block in segment 0. A start record sets the start address and
// ends the read at once, so later lines are never read.
bool srec_read(FILE *in, const char *name) {
  std::string line;
  unsigned number = 0;
  while (read_text_line(in, line, SIZE_MAX)) {
    number++;
    srec_record r;
    switch (parse_record(trimmed(line), r)) {
      case SREC_NOT_RECORD: message(620, name, number); return false;
      case SREC_MALFORMED: message(618, name, number); return false;
      case SREC_BAD_CHECKSUM: message(636, name, number); return false;
      case SREC_OK: break;
    }
    switch (r.type) {
      case '1': case '2': case '3':
        // A data record with no bytes adds no block.
        if (!r.data.empty()) add_data_block(r.address, r.data.data(), r.data.size(), 0);
        break;
      case '0': case '5': case '6': break;  // header and record counts carry no data
      case '7': case '8': case '9':
        model.have_start = true;
        model.start_address = r.address;
        return true;
      // Only type 4 gets here, because parse_record passes only digits; it ends the read without a
      // start address.
      default: return true;
    }
  }
  return true;
}

// Each block is cut into records of at most 16 bytes, in model order. A 20-byte block at 0x8000
// gives 16 bytes at 0x8000 and 4 at 0x8010. Only data records are written.
bool srec_write(FILE *out, const char *) {
  for (auto &b : model.blocks)
    for (uint32_t done = 0; done < b->length(); done += 16)
      write_record(out, b->address + done, b->bytes.data() + done, std::min<uint32_t>(16, b->length() - done));
  return true;
}
