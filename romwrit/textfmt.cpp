// The text formats: Intel HEX, Motorola S-records, Tektronix and extended Tektronix
// records. All hexadecimal digits are upper case; every record ends with a newline.
#include <algorithm>
#include <cstdio>

#include "alert.h"
#include "ihex.h"
#include "imgwrite.h"
#include "romwrit.h"

namespace {

unsigned record_length(unsigned cap) { return std::min(opt.record_length, cap); }

// A start address that the format cannot hold is reported only when the object gave it;
// the default start (the lowest written address) is no real start address.
void check_start(const char *format, uint32_t start, uint32_t limit) {
  if (object.have_start && start > limit) message(431, format, start);
}

void intel_record(FILE *out, uint8_t type, uint16_t address, std::vector<uint8_t> data) {
  fputs(ihex_line({type, address, std::move(data)}).c_str(), out);
}

std::vector<uint8_t> u16_big(uint32_t v) { return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }

}  // namespace

void write_intel_hex(FILE *out, page_image &image, uint32_t start) {
  uint32_t base = 0;  // address bits 16 to 31 of the records written so far
  {
    unplaced_bytes beyond("Intel HEX without -I");
    cut_records(image, record_length(32), opt.address_unit, [&](uint32_t address, const uint8_t *bytes, size_t n) {
      uint32_t high = address & 0xFFFF0000u;
      if (high != base) {
        // A type-02 record gives the base divided by 16 in 16 bits: it reaches 1 MiB.
        if (!opt.intel_linear && high > 0xF0000) return beyond.add(address, n);
        if (opt.intel_linear)
          intel_record(out, IHEX_LINEAR, 0, u16_big(high >> 16));
        else
          intel_record(out, IHEX_SEGMENT, 0, u16_big(high >> 4));
        base = high;
      }
      intel_record(out, IHEX_DATA, static_cast<uint16_t>(address), std::vector<uint8_t>(bytes, bytes + n));
    });
  }
  if (uint64_t{object.start_segment} * 16 != base) {
    if (opt.intel_linear && object.start_segment == 0) {
      fputs(":020000040000FA\n", out);
    } else {
      if (object.start_segment > 0xFFFF) message(431, "a type-02 record", object.start_segment);
      intel_record(out, IHEX_SEGMENT, 0, u16_big(object.start_segment));
    }
  }
  check_start("the Intel HEX end record", start, 0xFFFF);
  intel_record(out, IHEX_EOF, static_cast<uint16_t>(start), {});
}

// ---- Motorola S-records ----

namespace {

// "S<type>", the count, the address in addr_bytes bytes, the data and the ones'
// complement of the sum of count, address and data.
void s_record(FILE *out, char type, unsigned addr_bytes, uint32_t address, const uint8_t *bytes, size_t n) {
  unsigned count = static_cast<unsigned>(addr_bytes + n + 1);
  unsigned sum = count;
  fprintf(out, "S%c%02X", type, count);
  for (unsigned i = addr_bytes; i-- > 0;) {
    unsigned b = (address >> (8 * i)) & 0xFF;
    sum += b;
    fprintf(out, "%02X", b);
  }
  for (size_t i = 0; i < n; i++) sum += bytes[i], fprintf(out, "%02X", bytes[i]);
  fprintf(out, "%02X\n", ~sum & 0xFF);
}

}  // namespace

void write_motorola_symbol(FILE *out, const std::string &name, uint32_t value) {
  fprintf(out, "SA %s %lX 0 -17 1 1\n", name.c_str(), static_cast<unsigned long>(value));
}

void write_motorola(FILE *out, page_image &image, uint32_t start) {
  std::string name = opt.input.substr(0, 252);  // the count byte holds at most 255
  s_record(out, '0', 2, 0, reinterpret_cast<const uint8_t *>(name.data()), name.size());
  cut_records(image, record_length(32), opt.address_unit, [&](uint32_t address, const uint8_t *bytes, size_t n) {
    if (address < 0x10000)
      s_record(out, '1', 2, address, bytes, n);
    else if (address < 0x1000000)
      s_record(out, '2', 3, address, bytes, n);
    else
      s_record(out, '3', 4, address, bytes, n);
  });
  if (start < 0x10000)
    s_record(out, '9', 2, start, nullptr, 0);
  else if (start < 0x1000000)
    s_record(out, '8', 3, start, nullptr, 0);
  else
    s_record(out, '7', 4, start, nullptr, 0);
}

// ---- Tektronix records ----

namespace {

unsigned digit_sum(uint32_t value, int digits) {
  unsigned sum = 0;
  for (int i = 0; i < digits; i++) sum += (value >> (4 * i)) & 0xF;
  return sum;
}

}  // namespace

void write_tektronix(FILE *out, page_image &image, uint32_t start) {
  {
    unplaced_bytes beyond("Tektronix records");
    cut_records(image, record_length(30), opt.address_unit, [&](uint32_t address, const uint8_t *bytes, size_t n) {
      if (address > 0xFFFF) return beyond.add(address, n);
      unsigned count = static_cast<unsigned>(n);
      fprintf(out, "/%04X%02X%02X", address, count, (digit_sum(address, 4) + digit_sum(count, 2)) & 0xFF);
      unsigned sum = 0;
      for (size_t i = 0; i < n; i++) sum += digit_sum(bytes[i], 2), fprintf(out, "%02X", bytes[i]);
      fprintf(out, "%02X\n", sum & 0xFF);
    });
  }
  check_start("Tektronix records", start, 0xFFFF);
  start &= 0xFFFF;
  fprintf(out, "/%04X00%02X\n", start, digit_sum(start, 4) & 0xFF);
}

// ---- extended Tektronix records ----

namespace {

// The value of a character in the checksum of an extended Tektronix record; -1 for a
// character that cannot stand in one.
int tek_char_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 40;
  switch (c) {
    case '$': return 36;
    case '%': return 37;
    case '.': return 38;
    case '_': return 39;
  }
  return -1;
}

std::string tek_address(uint32_t address) {
  char text[12];
  if (address < 0x10000)
    snprintf(text, sizeof text, "4%4.4X", address);
  else
    snprintf(text, sizeof text, "8%8.8X", address);
  return text;
}

// "%", the length of what follows it, the type, the checksum and the content.
void tek_record(FILE *out, char type, const std::string &content) {
  char length[3];
  snprintf(length, sizeof length, "%2.2X", static_cast<unsigned>(content.size() + 5));
  std::string counted = std::string(length) + type + content;
  unsigned sum = 0;
  for (char c : counted) {
    int v = tek_char_value(c);
    if (v < 0) message(416, std::string(1, c));
    sum += static_cast<unsigned>(std::max(v, 0));
  }
  fprintf(out, "%%%s%c%2.2X%s\n", length, type, sum & 0xFF, content.c_str());
}

}  // namespace

void write_ext_tektronix(FILE *out, page_image &image, uint32_t start) {
  cut_records(image, record_length(30), opt.address_unit, [&](uint32_t address, const uint8_t *bytes, size_t n) {
    std::string content = tek_address(address);
    char pair[3];
    for (size_t i = 0; i < n; i++) snprintf(pair, sizeof pair, "%2.2X", bytes[i]), content += pair;
    tek_record(out, '6', content);
  });
  tek_record(out, '8', tek_address(start));
}
