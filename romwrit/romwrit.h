// romwrit: turns a linked object into an image file.
//
//   romwrit [options] [input [output]]      (input l.obj, output l.hex, or l.com with -B)
//
// The whole memory image is built first (image.h), from the TEXT records of the object
// (objread.h); the checksum specifications are applied to it (checksum.h); then one
// writer puts it out in the chosen format (imgwrite.h). This header holds what the
// modules share: the options and what was learned from the object.
#pragma once
#include <cstdint>
#include <string>

#include "objformat.h"

// The executable and loadable layouts. Their options are read and checked for conflicts
// here, so that the header writers can be added behind write_image_file without touching
// the option reader.
enum : unsigned {
  LAYOUT_COMMAND = 1 << 0,        // -8: command file, 128-byte header
  LAYOUT_SEGMENT_TABLE = 1 << 1,  // -A
  LAYOUT_MZ = 1 << 2,             // -E<number>
  LAYOUT_HL = 1 << 3,             // -H
  LAYOUT_PROGRAM28 = 1 << 4,      // -P
  LAYOUT_PROGRAM32 = 1 << 5,      // -N
  LAYOUT_COFF = 1 << 6,           // -U, -UT
  LAYOUT_XHEADER = 1 << 7,        // -x
};

struct romwrit_options {
  std::string input = "l.obj";
  std::string output;  // "" until the command line is read: then l.hex, or l.com with -B

  unsigned record_length = 16;  // -<n>
  unsigned address_unit = 1;    // -<n>,<m>: records start on multiples of m

  bool intel_linear = false;     // -I: type-04 extended address records
  bool motorola = false;         // -M
  bool motorola_symbols = false; // -MA
  bool tektronix = false;        // -T
  bool tek_extended = false;     // -TE
  bool block_records = false;    // -UB
  bool debug_file = false;       // -D
  bool binary = false;           // -B
  bool have_binary_base = false;
  uint32_t binary_base = 0;

  // -F: the fill of new pages (0 without -F, 0xFF for -F alone)
  uint32_t fill_value = 0;
  bool have_fill_limit = false;  // -F<n>,<m>: binary output filled up to address m
  uint32_t fill_limit = 0;

  bool checksums = false;        // -C[<file>]; an empty name reads standard input
  std::string checksum_file;
  std::string symbol_file;       // -S<file>
  bool reverse_order = false;    // -V: multi-byte fields written in the opposite order

  // Executable layouts and their companions (not written yet, see write_image_file).
  unsigned layouts = 0;
  uint32_t header_number = 0;
  bool relocs_long = false;      // -L
  bool relocs_short = false;     // -R
  std::string reloc_symbol = "__Lbss";
  bool keep_segments = false;    // -g
  std::string processor_word;    // -x
  unsigned coff_magic = 336;     // -U<n>, -UT
  bool own_symbol_table = false; // -S alone with -P
};
extern romwrit_options opt;

// Reads the command line into opt; reports bad values and conflicts and stops the
// program (status 1) after them.
void read_romwrit_options(int argc, char **argv);

// The option of the first layout among the bits, in the order the conflict messages name
// them (-A, -P, -N, -U, -8, -E, -H, -x); null for none.
const char *layout_name(unsigned layouts);

// read_number: 0x... hexadecimal; a trailing H hexadecimal, O or Q octal, D decimal;
// otherwise decimal. False for an empty text, a digit outside the base or a value above
// 32 bits.
bool read_number(const std::string &text, uint32_t &value);

// What the object told about the image beyond its bytes.
struct linked_object {
  byte_order_map map;       // of the first IDENT record: how the object's fields are read
  bool have_ident = false;
  std::string machine;
  bool have_start = false;  // START record
  uint32_t start = 0;
  uint32_t start_segment = 0;  // SEGSTART record
};
extern linked_object object;

// The byte order of the multi-byte fields that romwrit writes (fill, checksums, block
// records): the object's, each field reversed by -V.
byte_order_map field_order();
