#include "blockrec.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <vector>

#include "imgwrite.h"
#include "osdep.h"
#include "romwrit.h"

namespace {

uint16_t crc = 0;

void put(FILE *out, const std::vector<uint8_t> &bytes) {
  for (uint8_t b : bytes) crc = crc16_update(crc, b);
  fwrite(bytes.data(), 1, bytes.size(), out);
}

void put_crc(FILE *out) {
  uint8_t field[2];
  put_u16(field, crc, object.map);
  fwrite(field, 1, 2, out);
}

std::vector<uint8_t> u16(uint16_t v) {
  std::vector<uint8_t> f(2);
  put_u16(f.data(), v, object.map);
  return f;
}

std::vector<uint8_t> u32(uint32_t v) {
  std::vector<uint8_t> f(4);
  put_u32(f.data(), v, object.map);
  return f;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Day of the month, month (1-12) and years since 1900 of the run.
std::vector<uint8_t> today() {
  time_t now = time_now();
  struct tm t = *localtime(&now);
  return {static_cast<uint8_t>(t.tm_mday), static_cast<uint8_t>(t.tm_mon + 1), static_cast<uint8_t>(t.tm_year)};
}

std::string counted_name(const std::string &name) { return name.substr(0, 255); }

uint16_t section_kind(const std::string &psect) {
  static const struct {
    const char *name;
    uint16_t kind;
  } kinds[] = {{"data", 3},    {"bss", 3},     {"rbss", 2}, {"rdata", 2},
               {"strings", 2}, {"rbit", 5},    {"text", 1}, {"code", 1}};
  for (const auto &k : kinds)
    if (psect == k.name) return k.kind;
  return 0;
}

uint8_t symbol_class(uint16_t flags, uint16_t kind) {
  if (flags & SYM_GLOBAL) return (flags & SYM_KIND_MASK) == SYM_EXTERN ? 5 : kind ? 2 : 1;
  return kind ? 4 : 3;
}

std::string without_extension(const std::string &path) {
  std::string name = path_tail(path.c_str());
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

uint16_t crc16_update(uint16_t crc_in, uint8_t byte) {
  unsigned c = crc_in;
  for (int i = 0; i < 8; i++) {
    unsigned bit = (byte >> i) & 1;
    bool top = (c >> 15) & 1;
    c = (c << 1) & 0xFFFF;
    if (top != static_cast<bool>(bit)) c ^= 0x8005;
  }
  return static_cast<uint16_t>(c);
}

void begin_block_records(FILE *out, const std::string &output_name) {
  std::vector<uint8_t> date = today();
  crc = 0;
  put(out, std::vector<uint8_t>{'M'} + date);
  put(out, {'?'});
  put_crc(out);
  crc = 0;
  std::string name = counted_name(without_extension(output_name));
  uint8_t order = object.map.m2[0] == 0 ? 3 : 2;  // 3: the low byte of a 16-bit value first
  put(out, std::vector<uint8_t>{1, 4, order, 16} + date + std::vector<uint8_t>{static_cast<uint8_t>(name.size())} +
               std::vector<uint8_t>(name.begin(), name.end()));
}

void block_symbol(FILE *out, const obj_sym_entry &symbol) {
  uint16_t kind = section_kind(symbol.psect);
  std::string name = symbol.name;
  if (!name.empty() && isdigit(static_cast<unsigned char>(name[0]))) name = "#" + name;
  name = counted_name(name);
  put(out, std::vector<uint8_t>{'L', symbol_class(symbol.flags, kind)} + u16(kind) + u32(symbol.value) +
               std::vector<uint8_t>{static_cast<uint8_t>(name.size())} + std::vector<uint8_t>(name.begin(), name.end()) +
               std::vector<uint8_t>{0, 0, 0});
}

void finish_block_records(FILE *out, page_image &image, uint32_t start) {
  cut_records(image, std::min(opt.record_length, 255u), opt.address_unit,
              [&](uint32_t address, const uint8_t *bytes, size_t n) {
                put(out, std::vector<uint8_t>{'Q', 1} + u32(address));
                put(out, std::vector<uint8_t>{'9', static_cast<uint8_t>(n)} + std::vector<uint8_t>(bytes, bytes + n));
              });
  put(out, std::vector<uint8_t>{'=', 0, 0} + u32(start));
  put_crc(out);
  fputc(0xFF, out);
}
