/*
 * Holds the merged image as sparse 256-byte pages, each with a value array and an origin array in
 * which ORIGIN_NONE marks an unused byte. read_hex_file parses each line with ihex_parse and hands
 * the record to take_record. take_record stores data bytes through put at the current base address
 * and collects the end and start records into the extras. write_hex_file walks the used bytes with
 * for_each_run, whose runs ascend because the pages sit in an ordered std::map, and cuts them into
 * data records. Nothing here removes a byte once it is stored.
 */
#include "hexmap.h"

#include "alert.h"
#include "ihex.h"
#include "outfile.h"
#include "program.h"

// Finds or creates the page of an address. The limit is checked only when a page must be created:
// with 262143 pages a new one brings the total to exactly MAX_BYTES and is allowed, but with
// 262144 it would pass it, so message 294 gives the size and the run ends.
hex_map::page &hex_map::page_of(uint32_t address) {
  uint32_t number = address / PAGE;
  auto it = pages_.find(number);
  if (it != pages_.end()) return it->second;
  if ((pages_.size() + 1) * uint64_t{PAGE} > MAX_BYTES) {
    message(294, static_cast<unsigned long>((pages_.size() + 1) * uint64_t{PAGE}));
    exit_program(1);
  }
  return pages_[number];
}

bool hex_map::put(uint32_t address, const uint8_t *bytes, size_t count, uint8_t origin) {
  bool clean = true;
  for (size_t i = 0; i < count; i++) {
    uint32_t a = static_cast<uint32_t>(address + i);
    page &p = page_of(a);
    uint32_t at = a % PAGE;
    // An unused byte takes the value and the origin; a used one keeps both. An equal value is no
    // clash, so storing the same file twice reports nothing.
    if (p.origin[at] == ORIGIN_NONE) {
      p.value[at] = bytes[i];
      p.origin[at] = origin;
    } else if (p.value[at] != bytes[i]) {
      // Only the first differing byte of a call is reported; the loop goes on, so later unused
      // bytes of the same call are still stored.
      if (clean) message(1343, static_cast<unsigned long>(a), p.value[at], bytes[i]);
      clean = false;
    }
  }
  return clean;
}

uint8_t hex_map::origin(uint32_t address) const {
  auto it = pages_.find(address / PAGE);
  return it == pages_.end() ? uint8_t{ORIGIN_NONE} : it->second.origin[address % PAGE];
}

// Returns 0 for an absent byte just as for a stored zero; origin tells the two apart.
uint8_t hex_map::value(uint32_t address) const {
  auto it = pages_.find(address / PAGE);
  return it == pages_.end() ? 0 : it->second.value[address % PAGE];
}

void hex_map::for_each_run(const std::function<void(uint32_t, const std::vector<uint8_t> &)> &f) const {
  std::vector<uint8_t> run;
  uint64_t run_start = 0;
  for (const auto &[number, p] : pages_) {
    for (uint32_t i = 0; i < PAGE; i++) {
      uint64_t a = uint64_t{number} * PAGE + i;
      if (p.origin[i] == ORIGIN_NONE) continue;
      // A run is passed on when the next used byte does not follow it. Bytes at 0x10-0x13 and 0x20
      // give a run of four at 0x10, since 0x10 + 4 differs from 0x20, then a run of one at 0x20. A
      // run may span pages when they are adjacent.
      if (!run.empty() && run_start + run.size() != a) f(static_cast<uint32_t>(run_start), run), run.clear();
      if (run.empty()) run_start = a;
      run.push_back(p.value[i]);
    }
  }
  if (!run.empty()) f(static_cast<uint32_t>(run_start), run);
}

namespace {

// The longest record, 255 data bytes, is 521 characters: a line far longer is no record,
// and reading stops there (an input that never ends, such as a device of zeros, too).
const size_t line_limit = 4096;

// Reads to a newline, which is dropped, keeping at most line_limit + 1 characters; the rest of a
// longer line stays in the stream. False only at end of file with nothing read, so an empty line
// inside the file still counts as a line.
bool read_line(FILE *f, std::string &line) {
  line.clear();
  int c = 0;
  while (line.size() <= line_limit && (c = fgetc(f)) != EOF && c != '\n') line += static_cast<char>(c);
  return line.size() > line_limit || c != EOF || !line.empty();
}

enum record_result { RECORD_TAKEN, RECORD_END, RECORD_BAD };

// One parsed record: data into the map, address records into the base, the end and
// start-address records into the extras.
record_result take_record(const ihex_record &r, hex_map &map, uint8_t origin, uint32_t &base, hex_file_extras &extras) {
  switch (r.type) {
    case IHEX_DATA: map.put(base + r.address, r.data.data(), r.data.size(), origin); return RECORD_TAKEN;
    case IHEX_EOF: extras.end_address = r.address; return RECORD_END;
    case IHEX_SEGMENT:
    case IHEX_LINEAR:
      if (r.data.size() != 2) return RECORD_BAD;
      // Type 04 shifts the two data bytes, high byte first, by 16 and type 02 by 4: data 12 34
      // gives base 0x12340000 or 0x12340.
      base = static_cast<uint32_t>(r.data[0] << 8 | r.data[1]) << (r.type == IHEX_LINEAR ? 16 : 4);
      return RECORD_TAKEN;
    case IHEX_START_SEGMENT:
    case IHEX_START_LINEAR:
      // Only the first start-address record of a file is kept; later ones are accepted and
      // dropped.
      if (!extras.have_start) extras.have_start = true, extras.start_type = r.type, extras.start_data = r.data;
      return RECORD_TAKEN;
  }
  return RECORD_BAD;
}

}  // namespace

bool read_hex_file(const std::string &name, hex_map &map, uint8_t origin, hex_file_extras &extras) {
  // An input that cannot be read leaves nothing to merge it into: the run stops.
  FILE *f = open_input_file(name, "input", "r");
  if (!f) exit_program(1);
  int line_number = 0;
  // The line number is passed by address, so every message made while reading shows the current
  // line, the clash reports of put among them.
  set_message_position(name.c_str(), &line_number, nullptr, nullptr);
  uint32_t base = 0;
  bool ok = true;
  std::string line;
  while (read_line(f, line)) {
    line_number++;
    // Blank lines, carriage returns included, are counted and skipped.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    ihex_record r;
    // A line cut at the limit is not parsed but reported as malformed.
    ihex_parse_status s = line.size() > line_limit ? IHEX_MALFORMED : ihex_parse(line, r);
    record_result taken = s == IHEX_OK ? take_record(r, map, origin, base, extras) : RECORD_BAD;
    // The end record stops reading, and so does any bad record reported below; the records before
    // it stay in the map.
    if (taken == RECORD_END) break;
    if (taken == RECORD_TAKEN) continue;
    if (s == IHEX_NO_COLON)
      message(635, name, line_number);
    else if (s == IHEX_BAD_CHECKSUM)
      message(636, name, line_number);
    else
      message(1344, name, line_number);
    ok = false;
    break;
  }
  // The position points at this call's local line number, so it is cleared before returning.
  set_message_position(nullptr, nullptr, nullptr, nullptr);
  if (ferror(f)) message(141, "input", name), ok = false;
  fclose(f);
  return ok;
}

void write_hex_file(FILE *out, const hex_map &map, const hex_file_extras &extras, bool extended_zero) {
  uint32_t high = 0;  // address bits 16 to 31 of the records so far
  if (extended_zero) fputs(ihex_line({IHEX_LINEAR, 0, {0, 0}}).c_str(), out);
  map.for_each_run([&](uint32_t address, const std::vector<uint8_t> &bytes) {
    for (size_t i = 0; i < bytes.size();) {
      uint32_t a = static_cast<uint32_t>(address + i);
      // n stops at the next 16-byte boundary. A run of 20 bytes at 0xFFF8 gives 8 bytes first,
      // then 12 at 0x10000, with the type-04 record for 0001 written before them.
      size_t n = std::min<size_t>(bytes.size() - i, 16 - a % 16);
      if ((a & 0xFFFF0000u) != high) {
        high = a & 0xFFFF0000u;
        fputs(ihex_line({IHEX_LINEAR, 0, {static_cast<uint8_t>(high >> 24), static_cast<uint8_t>(high >> 16)}}).c_str(),
              out);
      }
      // The record carries only the low 16 bits of the address; the latest type-04 record holds
      // the rest.
      fputs(ihex_line({IHEX_DATA, static_cast<uint16_t>(a), std::vector<uint8_t>(bytes.begin() + i, bytes.begin() + i + n)})
                .c_str(),
            out);
      i += n;
    }
  });
  if (extras.have_start) fputs(ihex_line({extras.start_type, 0, extras.start_data}).c_str(), out);
  // The start record, if any, comes before the end record, whose address is taken from the extras.
  fputs(ihex_line({IHEX_EOF, extras.end_address, {}}).c_str(), out);
}
