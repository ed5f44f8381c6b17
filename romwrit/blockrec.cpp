/*
 * Writes the block-record output in three steps that share one running CRC. begin_block_records
 * resets the CRC, writes the dated opening records and their CRC, then resets it again and writes
 * the header record. block_symbol adds one record per symbol, and finish_block_records cuts the
 * image into data records and adds the end record, the second CRC and a closing byte. Each record
 * is built in a field_writer and passed through put, which folds every byte into the CRC before
 * writing it. For one output the calls must come in the order begin, symbols, finish.
 */
#include "blockrec.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <vector>

#include "imgwrite.h"
#include "osdep.h"
#include "romwrit.h"

namespace {

// The running CRC shared by every record; only begin_block_records sets it back to 0, and put_crc
// reads it without changing it.
uint16_t crc = 0;

// A record that starts with the given bytes; its further fields follow the byte order of
// the output.
field_writer record(std::initializer_list<uint8_t> first = {}) {
  // Multi-byte fields added to the record later are laid out in the output's field order.
  field_writer r(field_order());
  r.bytes(first);
  return r;
}

void put(FILE *out, const field_writer &r) {
  // The CRC is updated in the order the bytes are written, so the checksum matches the file's byte
  // sequence.
  for (uint8_t b : r.data) crc = crc16_update(crc, b);
  fwrite(r.data.data(), 1, r.data.size(), out);
}

void put_crc(FILE *out) {
  field_writer field = record();
  field.u16(crc);
  // Only the two CRC bytes are written; they do not go through put, so they are never folded into
  // the CRC themselves.
  fwrite(field.data.data(), 1, 2, out);
}

// A length byte and the characters (at most 255).
void counted(field_writer &r, const std::string &text) {
  // The name is cut to 255 characters so that its length fits the single count byte; a
  // 300-character name is written as 255 characters with a count of 255.
  std::string t = text.substr(0, 255);
  r.u8(static_cast<uint8_t>(t.size()));
  r.bytes(std::vector<uint8_t>(t.begin(), t.end()));
}

// Day of the month, month (1-12) and years since 1900 of the run.
std::vector<uint8_t> today() {
  time_t now = time_now();
  // The broken-down time is copied out of localtime's result before anything else can overwrite
  // it.
  struct tm t = *localtime(&now);
  // tm_mon counts from 0, hence the + 1; tm_year is already years since 1900 and fits one byte.
  return {static_cast<uint8_t>(t.tm_mday), static_cast<uint8_t>(t.tm_mon + 1), static_cast<uint8_t>(t.tm_year)};
}

uint16_t section_kind(const std::string &psect) {
  static const struct {
    const char *name;
    uint16_t kind;
  } kinds[] = {{"data", 3},    {"bss", 3},     {"rbss", 2}, {"rdata", 2},
               {"strings", 2}, {"rbit", 5},    {"text", 1}, {"code", 1}};
  // Names must match exactly; any psect not in the table gets kind 0.
  for (const auto &k : kinds)
    if (psect == k.name) return k.kind;
  return 0;
}

uint8_t symbol_class(uint16_t flags, uint16_t kind) {
  // Global extern symbols are class 5, other globals 2 with a known section kind and 1 without;
  // locals are 4 with a kind and 3 without.
  if (flags & SYM_GLOBAL) return (flags & SYM_KIND_MASK) == SYM_EXTERN ? 5 : kind ? 2 : 1;
  return kind ? 4 : 3;
}

std::string without_extension(const std::string &path) {
  std::string name = path_tail(path.c_str());
  size_t dot = name.rfind('.');
  // rfind removes only the last extension, so "prog.v2.hex" becomes "prog.v2"; a name without a
  // dot is kept whole.
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

uint16_t crc16_update(uint16_t crc_in, uint8_t byte) {
  unsigned c = crc_in;
  // Each byte is taken least significant bit first. For example, from crc 0 and byte 0x01, the
  // first bit is 1 and the shifted-out top bit is 0, so c becomes 0x8005.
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
  field_writer m = record({'M'});
  m.bytes(date);
  put(out, m);
  put(out, record({'?'}));
  // This first CRC covers only the "M" and "?" records.
  put_crc(out);
  // Starting again here makes the closing CRC cover everything from the header record to the end
  // record.
  crc = 0;
  uint8_t order = field_order().m2[0] == 0 ? 3 : 2;  // 3: the low byte of a 16-bit value first
  field_writer header = record({1, 4, order, 16});
  header.bytes(date);
  counted(header, without_extension(output_name));
  put(out, header);
}

void block_symbol(FILE *out, const obj_sym_entry &symbol) {
  uint16_t kind = section_kind(symbol.psect);
  // The cast to unsigned char keeps isdigit defined for bytes above 127; a name starting with a
  // digit is written with a leading "#".
  bool digit_first = !symbol.name.empty() && isdigit(static_cast<unsigned char>(symbol.name[0]));
  field_writer r = record({'L', symbol_class(symbol.flags, kind)});
  r.u16(kind);
  r.u32(symbol.value);
  counted(r, digit_first ? "#" + symbol.name : symbol.name);
  r.bytes({0, 0, 0});
  put(out, r);
}

void finish_block_records(FILE *out, page_image &image, uint32_t start) {
  // The count field of a data record is one byte wide, so records longer than 255 bytes are not
  // allowed.
  cut_records(image, std::min(opt.record_length, 255u), opt.address_unit,
              [&](uint32_t address, const uint8_t *bytes, size_t n) {
                field_writer r = record({'Q', 1});
                r.u32(address);
                r.bytes({'9', static_cast<uint8_t>(n)});
                r.bytes(std::vector<uint8_t>(bytes, bytes + n));
                put(out, r);
              });
  field_writer end = record({'=', 0, 0});
  end.u32(start);
  put(out, end);
  put_crc(out);
  // This byte is written directly, so the CRC written just before it does not include it.
  fputc(0xFF, out);
}
