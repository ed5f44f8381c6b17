// blendor: the hex merger. Merges Intel HEX files into one, stores a serial code and
// checksums, fills the unused locations of given ranges, and writes a usage log.
//
//   blendor <hex files> -O<output> [-logfile=<file>] [-format=INHX032] [-addressing=<n>]
//           [-serial=<code>@<address>] [-fill=<code>@<low>-<high>[,<low>-<high>...]]
//           [-ck=<start>-<end>@<destination>[+<offset>][w<width>][t<code>][g<algorithm>]]
//
// Addresses in the options count units of n bytes (-addressing=2: program words, each two
// bytes of the HEX file, low byte first). A code is hexadecimal digits giving the bytes as
// they stand in the HEX file: "FF3F" is the 14-bit word 3FFF.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "hexmap.h"

struct fill_spec {
  std::vector<uint8_t> code;
  std::vector<std::pair<uint32_t, uint32_t>> ranges;  // in units, both ends included
};

struct serial_spec {
  std::vector<uint8_t> code;
  uint32_t address = 0;  // in units
};

// The checksum of the bytes from start to end (units, both included), stored at the
// destination. Algorithm 1 adds the bytes, 2 adds 16-bit words (low byte first); a
// negative algorithm stores the two's complement of the sum. The offset starts the sum.
// Width |w| bytes of the result are stored, low byte first when w is negative, high byte
// first when positive, none when 0. With a code each result byte takes a word of its own,
// the code as its high byte (a retlw instruction, say); without one the bytes follow
// each other.
struct checksum_spec {
  uint32_t start = 0, end = 0, destination = 0;
  uint64_t offset = 0;
  int width = -2;
  uint8_t code = 0;
  int algorithm = 2;
  uint64_t result = 0;  // set once computed, for the log
};

struct blendor_options {
  std::vector<std::string> inputs;
  std::string output;  // empty: standard output
  std::string log_file;
  bool extended_zero = false;  // -format=INHX032
  unsigned addressing = 1;
  std::vector<serial_spec> serials;
  std::vector<fill_spec> fills;
  std::vector<checksum_spec> checksums;
};
extern blendor_options opt;

// Reads the command line; a bad option value is reported (message 1349).
void read_blendor_options(int argc, char **argv);
bool parse_fill(const std::string &text, fill_spec &fill);
bool parse_serial(const std::string &text, serial_spec &serial);
bool parse_checksum(const std::string &text, checksum_spec &checksum);

// The steps after merging, in this order: the serial codes, the fill (which leaves the
// checksum destinations free), the checksums.
void store_serials(hex_map &map);
void apply_fills(hex_map &map);
void store_checksums(hex_map &map);
uint64_t checksum_value(const hex_map &map, const checksum_spec &c);

// The usage log: what went into the output, then from the line " Legend:" on a map of
// the used units, closed by an empty line.
void write_usage_log(FILE *out, const hex_map &map);
