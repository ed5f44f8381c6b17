// What the three COFF formats share: the time stamp, the names the dumps print, the
// whole-file image the readers work on, the name field rule, the file and section
// headers, and the section contents as data blocks.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "alert.h"
#include "codecs.h"
#include "coff.h"
#include "model.h"

// Holds what the COFF readers, writers and dumps share: fixed name tables for the dumps, a
// storage-class lookup, the header time stamp, a whole-file byte image, name and string reads, and
// header field codecs in the byte order in force. Readers load the file once with read_coff_image,
// decode headers at fixed offsets, and resolve names through coff_field_name, which falls back to
// coff_string_at for long names. add_coff_section_data then turns section contents into model data
// blocks. This array gives sizes by basic type 0 to 18.
const uint32_t ncoff_type_sizes[19] = {0, 0, 1, 2, 2, 4, 3, 4, 0, 0, 0, 0, 1, 2, 2, 4, 8, 3, 3};

const char *const coff_file_flag_names[13] = {
    "Stripped", "Executable", "No lines", "No locals", "0x10", "0x20", "0x40", "16 bit little endian",
    "32 bit little endian", "32 bit big endian", "0x400", "0x800", "New style syms"};

const char *const coff_section_flag_names[17] = {
    "dummy", "noload", "group", "padding", "group end", "text", "data", "bss", "romdata",
    "0x200", "0x400", "0x800", "absolute", "shared", "overlaid", "access bank", "activation record"};

const char *const coff_basic_type_names[19] = {"null", "void", "char",  "short", "int",    "long", "float",
                                               "double", "struct", "union", "enum", "moe", "uchar", "ushort",
                                               "uint", "ulong", "lngdbl", "slong", "uslong"};

namespace {

struct class_row {
  unsigned sclass;
  const char *name;
};

const class_row class_names[] = {
    {255, "physical end of function"}, {0, "null class"}, {1, "automatic variable"}, {2, "external symbol"},
    {3, "static"}, {4, "register variable"}, {5, "external definition"}, {6, "label"}, {7, "undefined label"},
    {8, "member of structure"}, {9, "function argument"}, {10, "structure tag"}, {11, "member of union"},
    {12, "union tag"}, {13, "type definition"}, {14, "undefined static"}, {15, "enumeration tag"},
    {16, "member of enumeration"}, {17, "register parameter"}, {18, "bit field"}, {19, "auto argument"},
    {20, "dummy entry (end of block)"}, {100, ".bb or .eb"}, {101, ".bf or .ef"}, {102, "end of structure"},
    {103, "file name"}, {104, "line # reformatted as symbol table entry"}, {105, "duplicate tag"},
    {106, "ext symbol in dmert public lib"}, {107, "end of file"}, {108, "absolute listing toggle"},
    {109, "section"}, {127, "weak symbol (GNU)"},
};

}  // namespace

// Linear search over class_names; a code it lacks, such as 50, gives nullptr, so callers must
// check before printing.
const char *coff_class_name(unsigned sclass) {
  for (const class_row &r : class_names)
    if (r.sclass == sclass) return r.name;
  return nullptr;
}

uint32_t coff_time_stamp() {
  if (const char *fixed = getenv("SOURCE_DATE_EPOCH")) {
    char *end;
    errno = 0;
    unsigned long long v = strtoull(fixed, &end, 10);
    // The variable counts only when the whole text is a decimal number that fits 32 bits: empty
    // text, trailing characters such as "12x", an overflow (errno set) or a value above 4294967295
    // fall through to the clock.
    if (*fixed && !*end && !errno && v <= UINT32_MAX) return static_cast<uint32_t>(v);
  }
  return static_cast<uint32_t>(time(nullptr));
}

coff_image read_coff_image(FILE *in) {
  coff_image image;
  uint8_t buffer[16384];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) image.bytes.insert(image.bytes.end(), buffer, buffer + n);
  return image;
}

std::string coff_field_name(const uint8_t *field, const coff_image &image, uint64_t strings, uint64_t string_size) {
  // Any nonzero byte among the first four means the name is stored in place: "main" padded with
  // zeros gives 4 characters, and a full 8-character name with no terminator gives 8.
  if (field[0] || field[1] || field[2] || field[3]) {
    size_t n = 0;
    while (n < 8 && field[n]) n++;
    return std::string(reinterpret_cast<const char *>(field), n);
  }
  return coff_string_at(image, strings, string_size, read_u32(field + 4));
}

std::string coff_string_at(const coff_image &image, uint64_t strings, uint64_t string_size, uint64_t offset) {
  // A name that points outside the table is empty rather than read from beyond it.
  if (offset >= string_size || !image.has(strings, string_size)) return std::string();
  const char *p = reinterpret_cast<const char *>(image.at(strings + offset));
  size_t n = 0;
  while (offset + n < string_size && p[n]) n++;
  return std::string(p, n);
}

coff_file_header read_coff_file_header(const uint8_t *h) {
  coff_file_header fh;
  // Fields start at offset 2 because the caller reads the 2-byte magic number itself.
  fh.sections = static_cast<uint16_t>(read_u16(h + 2));
  fh.stamp = read_u32(h + 4);
  fh.symptr = read_u32(h + 8);
  fh.nsyms = read_u32(h + 12);
  fh.opthdr = static_cast<uint16_t>(read_u16(h + 16));
  fh.flags = static_cast<uint16_t>(read_u16(h + 18));
  return fh;
}

void write_coff_file_header(uint8_t *h, const coff_file_header &fh) {
  write_u16(h + 2, fh.sections);
  // fh.stamp is ignored here, so two runs match byte for byte only when SOURCE_DATE_EPOCH is set.
  write_u32(h + 4, coff_time_stamp());
  write_u32(h + 8, fh.symptr);
  write_u32(h + 12, fh.nsyms);
  write_u16(h + 16, fh.opthdr);
  write_u16(h + 18, fh.flags);
}

void read_coff_section_fields(const uint8_t *p, coff_section_header &s) {
  // Offsets start at 8 because the caller handles the 8-byte name field.
  s.paddr = read_u32(p + 8);
  s.vaddr = read_u32(p + 12);
  s.size = read_u32(p + 16);
  s.scnptr = read_u32(p + 20);
  s.relptr = read_u32(p + 24);
  s.lnnoptr = read_u32(p + 28);
  s.nreloc = static_cast<uint16_t>(read_u16(p + 32));
  s.nlnno = static_cast<uint16_t>(read_u16(p + 34));
  s.flags = read_u32(p + 36);
}

void write_coff_section_fields(uint8_t *p, const coff_section_header &s) {
  write_u32(p + 8, s.paddr);
  write_u32(p + 12, s.vaddr);
  write_u32(p + 16, s.size);
  write_u32(p + 20, s.scnptr);
  write_u32(p + 24, s.relptr);
  write_u32(p + 28, s.lnnoptr);
  write_u16(p + 32, s.nreloc);
  write_u16(p + 34, s.nlnno);
  write_u32(p + 36, s.flags);
}

bool add_coff_section_data(const coff_image &image, const coff_section_header &s, uint32_t address, int segment) {
  // A section flagged 0x80, or one of size zero, adds nothing and still counts as success.
  if ((s.flags & 0x80) || !s.size) return true;
  for (uint32_t done = 0; done < s.size;) {
    // For a size of 40000 this yields pieces of 16384, 16384 and 7232 at address, address+16384
    // and address+32768.
    uint32_t piece = std::min<uint32_t>(16384, s.size - done);
    // The sum is taken in 64 bits so a file offset near 4G cannot wrap to a small value.
    if (!image.has(uint64_t(s.scnptr) + done, piece)) {
      message(1037, "COFF data");
      // Pieces added before the short one stay in the model.
      return false;
    }
    add_data_block(address + done, image.at(uint64_t(s.scnptr) + done), piece, segment);
    done += piece;
  }
  return true;
}
