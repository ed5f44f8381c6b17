// The COFF family of debug files: the toolchain's default debug file (Nelvora COFF,
// ncoff.cpp), plain COFF in eleven processor variants (coff.cpp) and ICOFF (icoff.cpp).
// They share one skeleton: a 20-byte file header, 40-byte section headers, the raw
// contents of the text sections, line numbers, a symbol table and a string table. This
// header offers the format operations of the three, and the pieces the first two share:
// the figures of one flavour, the writer that walks the .sdb scopes, the reader and the
// dump.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ---- format operations (the format table's rows) ----
bool ncoff_probe(FILE *in);
bool ncoff_read(FILE *in, const char *name);
bool ncoff_write(FILE *out, const char *name);
bool ncoff_dump(FILE *in);

bool coff_probe(FILE *in);
bool coff_read(FILE *in, const char *name);
bool coff_write(FILE *out, const char *name);
bool coff_dump(FILE *in);

bool icoff_probe(FILE *in);
bool icoff_read(FILE *in, const char *name);
bool icoff_write(FILE *out, const char *name);
bool icoff_dump(FILE *in);

// ---- plain COFF variants ----
struct coff_variant {
  const char *name;
  uint16_t magic;
  uint16_t flags;
  bool big_endian;
  const uint32_t *sizes;  // by basic type 0-16
  uint32_t pointer_size;
  uint32_t line_entry_size;  // 6 (16-bit line) or 8 (32-bit line)
  uint32_t code_unit, data_unit;
};
// Rows 1 to 11; row 0 is empty (no variant chosen).
extern const coff_variant coff_variants[12];
// The row that a processor word names: the first row whose name holds the word (either
// case); failing that, the row whose name holds the longest text that the word begins
// with (so "QEL14E" finds "QEL14"). 0 when none.
int coff_variant_for_word(const std::string &word);

// ---- shared pieces ----

// The figures that differ between the flavours the shared writer, reader and dump serve.
struct coff_flavour {
  bool plain = false;            // plain COFF: 18-byte entries, 16-bit type word
  const coff_variant *row = nullptr;
  uint32_t symbol_size = 20;
  uint32_t code_unit = 1, data_unit = 1;
  uint32_t rom_width = 8, ram_width = 8, processor_id = 0;
  const uint32_t *sizes = nullptr;  // basic type sizes
  uint32_t pointer_size = 2;
};
extern const uint32_t ncoff_type_sizes[19];

// Seconds since 1970 for the header's time stamp: SOURCE_DATE_EPOCH when it is set to a
// number (so that builds and tests can compare outputs byte for byte), else the clock.
uint32_t coff_time_stamp();
// The storage class and flag names that the dumps print.
const char *coff_class_name(unsigned sclass);  // nullptr for an unknown class
extern const char *const coff_file_flag_names[13];
extern const char *const coff_section_flag_names[17];
extern const char *const coff_basic_type_names[19];

// The 20-byte file header after its 2-byte magic number, and the 40-byte section header
// after its 8-byte name field, in the byte order in force; both the same in every
// flavour and in ICOFF.
struct coff_file_header {
  uint16_t sections = 0, opthdr = 0, flags = 0;
  uint32_t stamp = 0, symptr = 0, nsyms = 0;
};
struct coff_section_header {
  std::string name;
  uint32_t paddr = 0, vaddr = 0, size = 0, scnptr = 0, relptr = 0, lnnoptr = 0, flags = 0;
  uint16_t nreloc = 0, nlnno = 0;
};
coff_file_header read_coff_file_header(const uint8_t *h);
// Bytes 2 to 19; the time stamp is coff_time_stamp(), whatever fh.stamp holds.
void write_coff_file_header(uint8_t *h, const coff_file_header &fh);
void read_coff_section_fields(const uint8_t *p, coff_section_header &s);  // all but the name
void write_coff_section_fields(uint8_t *p, const coff_section_header &s);  // bytes 8 to 39

// The whole file in memory for the readers and dumps; short reads are found by bounds.
struct coff_image {
  std::vector<uint8_t> bytes;
  bool has(uint64_t offset, uint64_t length) const { return offset + length <= bytes.size(); }
  const uint8_t *at(uint64_t offset) const { return bytes.data() + offset; }
};
coff_image read_coff_image(FILE *in);
// The contents of a section that has any (not flagged 0x80) as data blocks of the model
// from `address` on, in pieces of at most 16K; false after message 1037 when the file
// ends inside them.
bool add_coff_section_data(const coff_image &image, const coff_section_header &s, uint32_t address, int segment);

// The name field rule: up to 8 characters in place, else 4 zero bytes and an offset into
// a string table that starts with a 4-byte size (read side).
// The field's 4-byte offset is read in the byte order in force.
std::string coff_field_name(const uint8_t *field, const coff_image &image, uint64_t strings, uint64_t string_size);
// The zero-terminated string at `offset` of a table of `string_size` bytes at `strings`;
// empty when the offset lies outside the table.
std::string coff_string_at(const coff_image &image, uint64_t strings, uint64_t string_size, uint64_t offset);

// The writer, reader and dump shared by ncoff and plain COFF.
bool coff_family_write(FILE *out, const char *name, const coff_flavour &flavour);
bool coff_family_read(const coff_flavour &flavour, FILE *in);
bool coff_family_dump(const coff_flavour &flavour, FILE *in);
