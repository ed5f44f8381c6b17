// The executable and loadable layouts: a header in front of the binary body, and for some
// a segment table, a symbol table and a relocation table.
//
//   -E  MZ executable, 64-byte header in a header area of 256 bytes or more
//   -8  command file, 128-byte header of two group descriptors
//   -P  program file, 28-byte header; -N program file, 32-byte header
//   -U  COFF executable; -x segmented executable with an x-header
//   -A  segment-table image; -H binary with the 32-byte "HL" header
//
// The headers take their values from the special symbols of the object (romwrit.h).
// Multi-byte fields go through field_order() unless a table says little-endian. A value
// that a field cannot hold (a size or a count too large for its width, or below 0) is
// reported, never wrapped; so is a relocated address that a relocation table cannot
// hold. The file is laid out by offsets; a piece that would land on one placed before it
// is reported rather than overwriting it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "image.h"

// The layout that write_layout writes, first match: -A, (-D: none), -U, -x, -E, -8, -N,
// -P, -H; 0 for none.
unsigned chosen_layout();

// Before the checksums, so that they cover it: the relocation table stored into the image
// at the relocation table offset (every layout but -A, -P, -N and -8 with -L, and not the
// MZ table of -E with -LDos_hdr).
void store_image_reloc_table(page_image &image);

// After the checksums: the _TEXT bounds stand in for the text bounds when they are higher,
// and with kept segment rows the segment address table goes to atxsegadr_.
void prepare_layout(page_image &image);

// Writes the chosen layout; false when there is none (another writer's turn).
bool write_layout(FILE *out, page_image &image, uint32_t start);

// ---- the pieces, as bytes (for the writers and the tests) ------------------------------

// A header under construction. A value outside the field's range is reported (message
// 1577, with the layout's and the field's names) and the field keeps 0.
class header_fields {
 public:
  header_fields(const char *layout, size_t size) : bytes(size), layout_(layout) {}
  void u8(size_t at, int64_t value, const char *field);
  void u16(size_t at, int64_t value, const char *field);
  void u32(size_t at, int64_t value, const char *field);
  void le16(size_t at, int64_t value, const char *field);  // little-endian whatever the map
  void text(size_t at, const std::string &s, size_t width);  // cut, or padded with zeros
  std::vector<uint8_t> bytes;

 private:
  bool fits(int64_t value, int64_t max, const char *field);
  const char *layout_;
};

struct mz_layout {
  uint32_t header_size = 256;   // h: where the body begins
  int64_t file_length = 0;      // L: the file is at least this long
  std::vector<uint8_t> header;  // 64 bytes
  std::vector<uint8_t> table;   // the MZ relocation table, at offset 64 (may be empty)
};
// with_table: the relocation table of -LDos_hdr goes into the header area. The file
// length is that of the symbols, or more when the body (body_length bytes from address 0)
// needs more.
mz_layout mz_header(uint32_t start, bool with_table, uint64_t body_length);
// The minimum and maximum extra paragraphs of the MZ and command-file headers.
void extra_paragraphs(int64_t &minimum, int64_t &maximum);

std::vector<uint8_t> command_header();
// The command-file relocation table (-8 with -L): group-1 entries, then group 2.
std::vector<uint8_t> command_reloc_table();

std::vector<uint8_t> program28_header(size_t symbols);
std::vector<uint8_t> program28_symbols();
std::vector<uint8_t> program32_header();
// The relocation list of the program files: the first address, then distances as bytes.
std::vector<uint8_t> program_reloc_table(std::vector<uint32_t> addresses);

// The COFF header area (size bytes, the fields in the first 168) and the symbols with
// their string table.
std::vector<uint8_t> coff_header(uint32_t start, uint32_t size, uint32_t time_stamp);
std::vector<uint8_t> coff_symbols();

// The x-header and segment table, and where the symbols go.
struct xheader_layout {
  std::vector<uint8_t> header;  // 96 + 32 * (n + 1) bytes
  uint64_t symbols_at = 0;
  std::vector<uint8_t> symbols;
};
xheader_layout xheader(uint64_t image_end);

std::vector<uint8_t> hl_header(uint64_t image_end);

// The table stored into the image: count, then each address's low word (and high word
// with -L), little-endian.
std::vector<uint8_t> image_reloc_table();
