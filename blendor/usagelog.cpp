// The usage log (.hxl). The driver's memory summary copies it from the line " Legend:" to
// the first empty line, so the map and its totals stand there; what went into the output
// stands before it.
#include <cstdio>
#include <map>

#include "blendor.h"

namespace {

constexpr unsigned ROW = 64;  // units per map row

// Inputs 1-9 show as their digit; any other origin not listed here shows as "#".
char mark(uint8_t origin) {
  switch (origin) {
    case ORIGIN_NONE: return '.';
    case ORIGIN_SERIAL: return 'S';
    case ORIGIN_CHECKSUM: return 'C';
    case ORIGIN_FILL: return 'F';
  }
  return origin <= 9 ? static_cast<char>('0' + origin) : '#';
}

// Two uppercase hex digits per byte in file order, the form the options take.
std::string code_text(const std::vector<uint8_t> &code) {
  std::string t;
  char pair[3];
  for (uint8_t b : code) snprintf(pair, sizeof pair, "%02X", b), t += pair;
  return t;
}

void write_header(FILE *out) {
  fprintf(out, "Hex file usage of %s\n\nInput files:\n", opt.output.empty() ? "(standard output)" : opt.output.c_str());
  for (size_t i = 0; i < opt.inputs.size(); i++) fprintf(out, "  %4zu  %s\n", i + 1, opt.inputs[i].c_str());
  for (const serial_spec &s : opt.serials) fprintf(out, "Serial code %s at %04X\n", code_text(s.code).c_str(), s.address);
  for (const fill_spec &f : opt.fills)
    for (const auto &[low, high] : f.ranges) fprintf(out, "Fill %s over %04X-%04X\n", code_text(f.code).c_str(), low, high);
  for (const checksum_spec &c : opt.checksums)
    fprintf(out, "Checksum of %04X-%04X (algorithm %d, width %d): %0*llX at %04X\n", c.start, c.end, c.algorithm, c.width,
            2 * std::max(1, std::abs(c.width)), static_cast<unsigned long long>(c.result), c.destination);
  fputc('\n', out);
}

}  // namespace

void write_usage_log(FILE *out, const hex_map &map) {
  write_header(out);
  // Each unit shows where its first used byte came from.
  std::map<uint64_t, std::string> rows;
  map.for_each_run([&](uint32_t address, const std::vector<uint8_t> &bytes) {
    for (size_t i = 0; i < bytes.size(); i++) {
      // With addressing 2, bytes 0x80 and 0x81 are unit 0x40, which is row 1, cell 0.
      uint64_t unit = (uint64_t{address} + i) / opt.addressing;
      // Rows exist only where some byte is used, so wholly unused rows are left out; a new row
      // starts all ".".
      std::string &row = rows.try_emplace(unit / ROW, std::string(ROW, '.')).first->second;
      char &cell = row[unit % ROW];
      // A marked cell keeps its mark.
      if (cell == '.') cell = mark(map.origin(static_cast<uint32_t>(address + i)));
    }
  });
  const char *units = opt.addressing == 1 ? "bytes" : "words";
  fprintf(out, " Legend: 1-9 data of that input file, # of a later one, S serial, C checksum, F fill, . unused\n");
  fprintf(out, " Address  +0               +10              +20              +30\n");
  std::map<char, unsigned long> totals;
  for (const auto &[row, cells] : rows) {
    // The label is the row's first unit, in hex.
    fprintf(out, " %06llX  ", static_cast<unsigned long long>(row * ROW));
    for (unsigned i = 0; i < ROW; i++) {
      // A blank comes before every 16th cell, matching the column heads.
      fprintf(out, "%s%c", i % 16 ? "" : " ", cells[i]);
      // Digits are counted under "#" together with later inputs, so the data total covers every
      // input.
      if (cells[i] != '.') totals[cells[i] >= '1' && cells[i] <= '9' ? '#' : cells[i]]++;
    }
    fputc('\n', out);
  }
  unsigned long used = 0;
  for (const auto &[c, n] : totals) used += n;
  // The closing empty line ends the part that the driver copies.
  fprintf(out, " Total: %lu %s used: %lu of data, %lu serial, %lu checksum, %lu fill\n\n", used, units, totals['#'],
          totals['S'], totals['C'], totals['F']);
}
