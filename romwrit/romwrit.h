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
#include <vector>

#include "objformat.h"

// The executable and loadable layouts (exehdr.h writes them).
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

  // Executable layouts and their companions (exehdr.h).
  unsigned layouts = 0;
  bool have_header_number = false;  // a number was given with -8, -A, -E, -N or -P
  uint32_t header_number = 0;
  bool relocs_long = false;      // -L
  bool relocs_short = false;     // -R
  std::string reloc_symbol = "__Lbss";
  bool keep_segments = false;    // -g
  std::string processor_word;    // -x
  unsigned coff_magic = 336;     // -U<n>, -UT
  bool coff_t = false;           // -UT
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

// The symbols whose values the executable headers take (0 when absent), by name.
struct special_symbols {
  uint32_t Htext = 0, Ltext = 0, Btext = 0, Hdata = 0, Ldata = 0, Bdata = 0, Hbss = 0, Lbss = 0, Bbss = 0;
  uint32_t Hstack = 0, Bstack = 0, H_TEXT = 0, L_TEXT = 0, B_TEXT = 0;
  uint32_t large_code = 0, large_data = 0, is386 = 0, atxsegadr = 0;
};
// The member that a symbol name sets; null for any other name.
uint32_t special_symbols::*special_symbol(const std::string &name);

// One relocated address of the object (kept with -L or -R): the TEXT address plus the
// entry's offset, and the group of the entry's psect (1 text, 2 data and bss, else 0).
struct reloc_entry {
  uint32_t address = 0;
  uint8_t group = 0;
};

// One SEGMENT record entry (kept with -A, -g and -x).
enum : uint16_t { SEGMENT_CODE = 1, SEGMENT_DATA = 2 };
enum : uint16_t { SEGFLAG_CODE = 8, SEGFLAG_STACK = 16, SEGFLAG_386 = 0x40, SEGFLAG_ALWAYS = 0x8000 };
struct segment_row {
  uint32_t length = 0, load = 0, link = 0;
  uint16_t selector = 0, kind = SEGMENT_DATA, flags = 0;
  std::vector<uint32_t> relocs;  // -A with -L: offsets within the segment
};
constexpr size_t SEGMENT_ROW_LIMIT = 128;
constexpr size_t RELOC_LIMIT = 65535;  // relocations of one object, and of one segment row

// One XSYM entry as the segment layouts (-A, -x) list it.
struct segment_symbol {
  uint16_t kind = 0, selector = 0;
  uint32_t value = 0;
  std::string name;
};

// What the object told about the image beyond its bytes.
struct linked_object {
  byte_order_map map;       // of the first IDENT record: how the object's fields are read
  bool have_ident = false;
  std::string machine;
  bool have_start = false;  // START record
  uint32_t start = 0;
  uint32_t start_segment = 0;  // SEGSTART record

  special_symbols sym;
  uint32_t reloc_offset = 0;            // value of the -L/-R symbol (default __Lbss)
  std::vector<reloc_entry> relocs;      // in the order read
  std::vector<segment_row> segments;    // in record order
  std::vector<segment_symbol> segment_symbols;
  uint32_t xsym_count = 0;              // XSYM entries seen (-A, -g, -x)
  std::vector<obj_sym_entry> symbols;   // SYM entries, for the symbol tables of -P and -U
};
extern linked_object object;

// The byte order of the multi-byte fields that romwrit writes (fill, checksums, block
// records): the object's, each field reversed by -V.
byte_order_map field_order();
