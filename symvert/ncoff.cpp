// The default debug file, Nelvora COFF: little-endian COFF with an 18-byte optional header
// (processor, ROM and RAM widths), 20-byte symbol entries with a 32-bit type word and
// 16-byte line-number entries. The probe, the processor figures of the writer, and the
// reader and dump that plain COFF shares (the flavour says where it differs).
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "alert.h"
#include "codecs.h"
#include "coff.h"
#include "machines.h"
#include "model.h"
#include "symvert.h"

namespace {

// At most 1000 sections, and the words at offsets 8 and 12, the symbol table offset and count of a
// COFF file header, must not be negative as signed 32-bit values.
bool header_fits(const uint8_t *h) {
  return read_u16(h + 2) <= 1000 && static_cast<int32_t>(read_u32(h + 8)) >= 0 &&
         static_cast<int32_t>(read_u32(h + 12)) >= 0;
}

// Bytes per address unit from a bit width, rounded up: 14 bits give 2, 8 give 1, and 0 counts as
// 1.
uint32_t units_of(uint32_t width) { return width ? (width + 7) / 8 : 1; }

// The processor figures from -p: chip name, processor identifier (hexadecimal) and
// architecture word. False, after message 600, when they do not make a processor.
bool processor_figures(coff_flavour &f) {
  if (run.processor.empty()) {
    message(600, "");
    return false;
  }
  const std::vector<std::string> &words = run.processor_words;
  std::string id = words.empty() ? "" : words[0];
  // The identifier must be wholly hexadecimal and fit 32 bits; when it is absent the flavour's
  // processor_id stands.
  if (!id.empty()) {
    char *end;
    unsigned long v = strtoul(id.c_str(), &end, 16);
    if (*end || v > UINT32_MAX) {
      message(600, id);
      return false;
    }
    f.processor_id = static_cast<uint32_t>(v);
  }
  // Defaults: byte units and 8-bit ROM and RAM.
  f.code_unit = f.data_unit = 1;
  f.ram_width = f.rom_width = 8;
  std::string arch = words.size() > 1 ? words[1] : "";
  // An architecture word of five or more characters beginning QEL sets the ROM width from its
  // number: QEL14 gives ROM width 14 and code unit 2; 12 and 16 do the same, 18 keeps the byte
  // defaults, any other number fails with 600.
  if (arch.size() > 4 && arch.compare(0, 3, "QEL") == 0) {
    int number = atoi(arch.c_str() + 3);
    if (number == 12 || number == 14 || number == 16) {
      f.rom_width = static_cast<uint32_t>(number);
      f.code_unit = 2;
    } else if (number != 18) {
      message(600, arch);
      return false;
    }
  } else if (run.processor.size() < 2 || run.processor[1] != '8') {
    f.code_unit = 2;
    f.rom_width = 0;
  }
  f.sizes = ncoff_type_sizes;
  f.pointer_size = 2;
  return true;
}

// ---- reading ----

using section_header = coff_section_header;

// The parts of a file that the reader and the dump both need.
struct coff_file {
  // image holds the whole file and the other fields index into it. strings is the string table's
  // file offset, and f starts as the flavour passed in; load_file may replace its processor
  // figures.
  coff_image image;
  coff_file_header fh;
  uint64_t strings = 0, string_size = 0;
  std::vector<section_header> sections;
  coff_flavour f;
};

// Reports 1037 naming the part and returns false, so callers can return its result directly.
bool short_read(const char *what) {
  message(1037, what);
  return false;
}

// The string table follows the symbol table: symptr 0x400 with 10 entries of 20 bytes puts it at
// 0x4C8. Its first word is its size and must be at least 4, since the string dump starts at offset
// 4. The sum is formed in 64 bits.
bool load_strings(coff_file &c) {
  c.strings = uint64_t(c.fh.symptr) + uint64_t(c.f.symbol_size) * c.fh.nsyms;
  if (!c.image.has(c.strings, 4)) return short_read("COFF string table size");
  c.string_size = read_u32(c.image.at(c.strings));
  if (c.string_size < 4) {
    message(1038, static_cast<unsigned long>(c.string_size));
    return false;
  }
  if (!c.image.has(c.strings, c.string_size)) return short_read("COFF string table");
  return true;
}

// Section headers follow the 20-byte file header and the optional header, 40 bytes each. Plain
// COFF takes names as up to 8 bytes ending at the first zero byte; the default file uses
// coff_field_name with the string table, so load_strings must run first.
bool load_sections(coff_file &c) {
  uint64_t at = 20 + uint64_t(c.fh.opthdr);
  if (!c.image.has(at, 40ull * c.fh.sections)) return short_read("COFF section header");
  for (unsigned i = 0; i < c.fh.sections; i++) {
    const uint8_t *p = c.image.at(at + 40ull * i);
    section_header s;
    if (c.f.plain) {
      size_t n = 0;
      while (n < 8 && p[n]) n++;
      s.name.assign(reinterpret_cast<const char *>(p), n);
    } else {
      s.name = coff_field_name(p, c.image, c.strings, c.string_size);
    }
    read_coff_section_fields(p, s);
    c.sections.push_back(s);
  }
  return true;
}

// The optional header of the default file: the processor figures it records.
void take_optional_header(coff_file &c) {
  // Only an 18-byte header is read: processor at offset 6, ROM width at 10, RAM width at 14. Any
  // other size gives 1043 and keeps the flavour's figures, and a zero width gives 639 and then
  // counts as one byte per unit.
  if (c.fh.opthdr != 18) {
    message(1043, static_cast<unsigned>(c.fh.opthdr));
  } else {
    const uint8_t *o = c.image.at(20);
    c.f.processor_id = read_u32(o + 6);
    c.f.rom_width = read_u32(o + 10);
    c.f.ram_width = read_u32(o + 14);
  }
  if (!c.f.rom_width || !c.f.ram_width) message(639);
  c.f.code_unit = units_of(c.f.rom_width);
  c.f.data_unit = units_of(c.f.ram_width);
}

// A class in the ignored list is passed over silently, except that in plain COFF those of 107 and
// above are not; plain COFF also passes over 4 and 9. False sends the reader to report 633.
bool ignored_class(unsigned sclass, bool plain) {
  static const unsigned ignored[] = {0, 1, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 100, 101, 102, 107, 108, 109};
  // Plain COFF's own writer gives parameters class 9 and register variables (___FP among
  // them) class 4: its files would not read back if those were refused.
  static const unsigned plain_locals[] = {4, 9};
  for (unsigned c : ignored)
    if (c == sclass) return !(plain && c >= 107);
  if (plain)
    for (unsigned c : plain_locals)
      if (c == sclass) return true;
  return false;
}

struct symbol_view {
  std::string name;
  uint32_t value;
  int32_t section;
  uint32_t type;
  unsigned sclass, numaux;
  const uint8_t *aux;  // the first auxiliary entry, or none
};

// Entry i starts at symptr + i x symbol_size; callers check the table lies in the image. Name,
// value and section sit at 0, 8 and 12 in both layouts, the section read as signed 16 bits so
// negative numbers stay negative. Plain COFF has a 16-bit type with class and aux count at 16 and
// 17, the default a 32-bit type with them at 18 and 19. aux is set only when an entry follows.
symbol_view symbol_at(const coff_file &c, uint64_t index) {
  const uint8_t *p = c.image.at(c.fh.symptr + index * c.f.symbol_size);
  symbol_view v;
  v.name = coff_field_name(p, c.image, c.strings, c.string_size);
  v.value = read_u32(p + 8);
  v.section = static_cast<int16_t>(read_u16(p + 12));
  if (c.f.plain) {
    v.type = read_u16(p + 14);
    v.sclass = p[16];
    v.numaux = p[17];
  } else {
    v.type = read_u32(p + 14);
    v.sclass = p[18];
    v.numaux = p[19];
  }
  v.aux = v.numaux && index + 1 < c.fh.nsyms ? p + c.f.symbol_size : nullptr;
  return v;
}

// The name that a .file entry gives: its auxiliary entry's (an offset into the string
// table in the default file, the name field rule in plain COFF), else its own.
std::string file_entry_name(const coff_file &c, const symbol_view &v) {
  if (!v.aux) return v.name;
  if (c.f.plain) return coff_field_name(v.aux, c.image, c.strings, c.string_size);
  std::string name = coff_string_at(c.image, c.strings, c.string_size, read_u32(v.aux));
  return name.empty() ? v.name : name;
}

// Plain COFF skips the optional header. The length check applies only to an 18-byte header; other
// sizes go to take_optional_header for message 1043.
bool load_file(FILE *in, coff_file &c) {
  c.image = read_coff_image(in);
  if (!c.image.has(0, 20)) return short_read("COFF header");
  c.fh = read_coff_file_header(c.image.at(0));
  if (!c.f.plain) {
    if (c.fh.opthdr == 18 && !c.image.has(20, 18)) return short_read("Nelvora optional header");
    take_optional_header(c);
  }
  return load_strings(c) && load_sections(c);
}

}  // namespace

bool coff_family_read(const coff_flavour &flavour, FILE *in) {
  coff_file c;
  c.f = flavour;
  if (!load_file(in, c)) return false;
  // New segments are numbered after those of files read earlier.
  int first_segment = static_cast<int>(model.segments.size()) + 1;
  for (size_t i = 0; i < c.sections.size(); i++) {
    const section_header &s = c.sections[i];
    // Sections with flag bit 0x20, and every section of plain COFF, count addresses in code units,
    // others in data units: paddr 0x100 with code unit 2 gives 0x200. Each segment's space is its
    // section's zero-based position.
    uint32_t unit = s.flags & 0x20 || c.f.plain ? c.f.code_unit : c.f.data_unit;
    uint32_t address = s.paddr * unit;
    add_segment(s.name, address, s.size, address, static_cast<uint32_t>(i));
  }
  for (size_t i = 0; i < c.sections.size(); i++) {
    const section_header &s = c.sections[i];
    if (!add_coff_section_data(c.image, s, s.paddr * c.f.code_unit, first_segment + static_cast<int>(i))) return false;
  }
  // Checked once, so every symbol_at below reads inside the image.
  if (!c.image.has(c.fh.symptr, uint64_t(c.f.symbol_size) * c.fh.nsyms)) return short_read("COFF symbol table");
  // The model file for the symbols that follow the latest .file entry; symbols before the first
  // belong to file 0.
  int current = 0;
  std::vector<std::pair<uint64_t, int>> file_positions;  // .file entry -> model file
  for (uint64_t i = 0; i < c.fh.nsyms; i++) {
    symbol_view v = symbol_at(c, i);
    // Section numbers 1 to n map to this file's segments; 0, negative and larger numbers give
    // segment 0.
    int segment = v.section >= 1 && v.section <= static_cast<int>(c.sections.size()) ? first_segment + v.section - 1 : 0;
    if (v.sclass == 2 || v.sclass == 3 || v.sclass == 6) {
      add_symbol(v.name, v.value, segment, current, 0);
    } else if (v.sclass == 103) {
      current = add_file(file_entry_name(c, v));
      file_positions.push_back({i, current});
    } else if (!ignored_class(v.sclass, c.f.plain)) {
      message(633, v.sclass);
    }
    // Skips the auxiliary entries, which are not symbols.
    i += v.numaux;
  }
  // Maps a symbol index to the file added at that .file entry, 0 when the index names no .file
  // entry.
  auto file_at_entry = [&](uint64_t index) {
    for (auto &[position, file] : file_positions)
      if (position == index) return file;
    return 0;
  };
  // Plain COFF line entries take their size from the flavour row, the default file's are 16 bytes.
  uint32_t entry_size = c.f.plain ? c.f.row->line_entry_size : 16;
  for (const section_header &s : c.sections) {
    // Each section's lines start with no file until an entry names one.
    current = 0;
    if (!s.nlnno) continue;
    if (!c.image.has(s.lnnoptr, uint64_t(entry_size) * s.nlnno)) return short_read("COFF line number");
    for (unsigned k = 0; k < s.nlnno; k++) {
      const uint8_t *p = c.image.at(s.lnnoptr + uint64_t(entry_size) * k);
      uint32_t line, address, source = 0;
      // Plain: address at 0, line at 4, 16 bits when entries are 6 bytes, else 32. Default: source
      // index at 0, 16-bit line at 4, address at 6. Lines enter the model with segment 0.
      if (c.f.plain) {
        address = read_u32(p);
        line = entry_size == 6 ? read_u16(p + 4) : read_u32(p + 4);
      } else {
        source = read_u32(p);
        line = read_u16(p + 4);
        address = read_u32(p + 6);
      }
      if (line) {
        // The default file names each line's source by its .file entry.
        int file = current ? current : file_at_entry(source);
        add_line(line, address, 0, file, 0);
      } else {
        current = file_at_entry(address);
      }
    }
  }
  return true;
}

// ---- the dump ----

namespace {

void print_file_header(const coff_file &c) {
  // ctime's text ends in a newline, so the format puts only a tab after it, and the "?\n" fallback
  // keeps that layout.
  time_t stamp = static_cast<time_t>(c.fh.stamp);
  const char *date = ctime(&stamp);
  // The magic is read big-endian, unlike every other field: bytes 0x40 0x12 print as 0x4012.
  printf("COFF header:\n\tMagic:\t\t0x%X", read_u16_be(c.image.at(0)) & 0xFFFF);
  if (c.f.plain) printf(" (%s)", c.f.row->name);
  printf("\n\tSections:\t%u\n\tDated:\t\t%s\tSymptr:\t\t0x%lX\n\tNsyms:\t\t%ld\n\tOpthdr:\t\t%u\n\tFlags:\t\t0x%X",
         c.fh.sections, date ? date : "?\n", static_cast<unsigned long>(c.fh.symptr),
         static_cast<long>(static_cast<int32_t>(c.fh.nsyms)), c.fh.opthdr, c.fh.flags);
  // File header flag bits 0 to 12 print by name.
  for (int bit = 0; bit <= 12; bit++)
    if (c.fh.flags & (1u << bit)) printf(" %s", coff_file_flag_names[bit]);
  printf("\n\n");
}

// The caller has already checked that the optional header's bytes are in the image. Default file:
// an 18-byte header is printed, a version other than 97000 gives 638, and a magic from 5000 to
// 5999 gets a vendor note; any other nonzero size gives 1036. Plain COFF prints only a 28-byte
// a.out header.
void print_optional_header(coff_file &c) {
  if (!c.f.plain) {
    if (c.fh.opthdr == 18) {
      const uint8_t *o = c.image.at(20);
      uint32_t magic = read_u16(o), version = read_u32(o + 2);
      printf("Optional header:\n\tMagic:\t\t0x%X", magic);
      if (magic >= 5000 && magic <= 5999) printf(" (Quorvane Software)");
      printf("\n\tVersion:\t%ld\n\tProcessor:\t0x%lX\n\tROM width:\t%lu\n\tRAM width:\t%lu\n", static_cast<long>(version),
             static_cast<unsigned long>(read_u32(o + 6)), static_cast<unsigned long>(read_u32(o + 10)),
             static_cast<unsigned long>(read_u32(o + 14)));
      if (version != 97000) message(638, 97000);
    } else if (c.fh.opthdr) {
      message(1036, "optional", 18);
    }
    return;
  }
  if (!c.fh.opthdr) return;
  if (c.fh.opthdr != 28) {
    message(1036, "AOUT", 28);
    return;
  }
  const uint8_t *o = c.image.at(20);
  printf("AOUT optional header:\n\tMagic:\t\t0x%X", read_u16(o));
  printf("\n\tVersion:\t0x%X\n\tText size:\t0x%lX\n\tInit. data:\t0x%lX\n\tUninit. data:\t0x%lX\n\tEntry point:\t0x%lX\n"
         "\tText base:\t0x%lX\n\tData base:\t0x%lX\n",
         read_u16(o + 2), static_cast<unsigned long>(read_u32(o + 4)), static_cast<unsigned long>(read_u32(o + 8)),
         static_cast<unsigned long>(read_u32(o + 12)), static_cast<unsigned long>(read_u32(o + 16)),
         static_cast<unsigned long>(read_u32(o + 20)), static_cast<unsigned long>(read_u32(o + 24)));
}

// Sections number from 1 in plain COFF and from 0 in the default file. At verbosity 2 the file
// offsets appear and set flag bits print by name from the top bit, 7 or 16, down to 1; bit 0 is
// never named.
void print_sections(const coff_file &c) {
  int top = c.f.plain ? 7 : 16;
  for (size_t i = 0; i < c.sections.size(); i++) {
    const section_header &s = c.sections[i];
    printf("Section %d: %s: @%lX", static_cast<int>(c.f.plain ? i + 1 : i), s.name.c_str(),
           static_cast<unsigned long>(s.paddr));
    if (run.verbosity >= 2)
      printf(" scnptr 0x%lX relptr 0x%lX lnnoptr 0x%lX", static_cast<unsigned long>(s.scnptr),
             static_cast<unsigned long>(s.relptr), static_cast<unsigned long>(s.lnnoptr));
    printf(" size 0x%lX lines %u relocs %u flags 0x%lX", static_cast<unsigned long>(s.size), s.nlnno, s.nreloc,
           static_cast<unsigned long>(s.flags));
    if (run.verbosity >= 2) {
      bool first = true;
      for (int bit = top; bit >= 1; bit--) {
        if (!(s.flags & (1u << bit))) continue;
        printf(first ? " ( %s" : ", %s", coff_section_flag_names[bit]);
        first = false;
      }
      if (!first) printf(" )");
    }
    printf("\n");
  }
}

// Section numbers are 1-based; 0, negative or too large print as (abs).
const char *section_name(const coff_file &c, int32_t number) {
  if (number <= 0 || number > static_cast<int32_t>(c.sections.size())) return "(abs)";
  return c.sections[number - 1].name.c_str();
}

// Plain type words hold a 4-bit basic type and six 2-bit derivation groups from bit 4; default
// words hold a 5-bit basic type and nine 3-bit groups from bit 5. Group 0 is the outermost.
// Example: default type 0x25 has basic 5 and group 0 of 1, a pointer.
unsigned type_groups(const coff_file &c) { return c.f.plain ? 6 : 9; }
unsigned derivation(const coff_file &c, uint32_t type, unsigned i) {
  return c.f.plain ? (type >> (4 + 2 * i)) & 3 : (type >> (5 + 3 * i)) & 7;
}
uint32_t basic_of(const coff_file &c, uint32_t type) { return c.f.plain ? type & 0xF : type & 0x1F; }

// Derivations print from the outermost: 1 as pointer, 2 as function, 3 as array, 0 adds nothing. A
// function shows the aux words at 8 and 12; arrays take their dimensions from 16-bit aux values at
// 8, 10, 12 and 14, at most four, and later arrays print empty brackets.
std::string type_text(const coff_file &c, const symbol_view &v) {
  std::string s;
  char buffer[96];
  unsigned dims_used = 0;
  for (unsigned i = 0; i < type_groups(c); i++) {
    unsigned d = derivation(c, v.type, i);
    if (d == 1) {
      s += "pointer to ";
    } else if (d == 2) {
      s += "function ";
      if (v.aux) {
        snprintf(buffer, sizeof buffer, "[lineptr %lX, endndx %ld] ", static_cast<unsigned long>(read_u32(v.aux + 8)),
                 static_cast<long>(static_cast<int32_t>(read_u32(v.aux + 12))));
        s += buffer;
      }
      s += "returning ";
    } else if (d == 3) {
      s += "array ";
      if (v.aux && dims_used < 4) {
        snprintf(buffer, sizeof buffer, "[%u] of ", read_u16(v.aux + 8 + 2 * dims_used++));
        s += buffer;
      } else {
        s += "[] of ";
      }
    }
  }
  uint32_t basic = basic_of(c, v.type);
  // Basic numbers past the name table print in hexadecimal.
  if (basic <= (c.f.plain ? 16u : 18u)) {
    s += coff_basic_type_names[basic];
  } else {
    snprintf(buffer, sizeof buffer, "type 0x%lX", static_cast<unsigned long>(basic));
    s += buffer;
  }
  // Basic types 8, 9 and 10 append the aux entry's first word in brackets.
  if (v.aux && (basic == 8 || basic == 9 || basic == 10)) {
    snprintf(buffer, sizeof buffer, " [%lu]", static_cast<unsigned long>(read_u32(v.aux)));
    s += buffer;
  }
  return s;
}

// The size and element count that a symbol line shows.
void size_and_count(const coff_file &c, const symbol_view &v, unsigned long &size, unsigned long &count) {
  uint32_t basic = basic_of(c, v.type);
  uint32_t basic_size = basic < (c.f.plain ? 17u : 19u) ? c.f.sizes[basic] : 0;
  unsigned outer = derivation(c, v.type, 0);
  count = 1;
  size = outer == 1 ? c.f.pointer_size : basic_size;
  if (!v.aux) return;
  if (outer == 3) {
    size = read_u16(v.aux + 6);
    unsigned next = derivation(c, v.type, 1);
    uint32_t element = next == 1 ? c.f.pointer_size : basic_size;
    count = element ? size / element : 1;
  } else if (outer == 0 && (basic == 8 || basic == 9 || basic == 10)) {
    size = read_u16(v.aux + 6);
  }
}

// Grouped by storage class; any class not listed prints nothing after the line's prefix.
void print_class_text(const coff_file &c, const symbol_view &v) {
  switch (v.sclass) {
    case 0: case 107: printf("%s", v.name.c_str()); break;
    case 1: case 4: case 8: case 9: case 11: case 13: case 16: case 17: case 19:
      printf("%s = %lX: %s", v.name.c_str(), static_cast<unsigned long>(v.value), type_text(c, v).c_str());
      break;
    case 2: case 3: case 6: case 127:
      printf("%s = %lX: %s %s", v.name.c_str(), static_cast<unsigned long>(v.value), section_name(c, v.section),
             type_text(c, v).c_str());
      break;
    case 10: case 12: case 15: case 102:
      printf("%s", v.name.c_str());
      if (v.aux)
        printf(": tag %lu, size %u, index %lu", static_cast<unsigned long>(read_u32(v.aux)), read_u16(v.aux + 6),
               static_cast<unsigned long>(read_u32(v.aux + 12)));
      break;
    case 18:
      printf("%s = %lX", v.name.c_str(), static_cast<unsigned long>(v.value));
      if (v.aux) printf(": size %u", read_u16(v.aux + 6));
      break;
    case 100: case 101:
      printf("%s = %lX: %s", v.name.c_str(), static_cast<unsigned long>(v.value), section_name(c, v.section));
      if (v.aux)
        printf(": line %u, index %lu", read_u16(v.aux + 4), static_cast<unsigned long>(read_u32(v.aux + 12)));
      break;
    case 103:
      if (v.aux) printf("%s [%u]", file_entry_name(c, v).c_str(), c.f.plain ? 0u : read_u16(v.aux + 4));
      break;
    // .list and .nolist entries print as ON and OFF with their value.
    case 108:
      printf("%s: %lX", v.name == ".list" ? "ON" : v.name == ".nolist" ? "OFF" : v.name.c_str(),
             static_cast<unsigned long>(v.value));
      break;
    case 109:
      printf("%s = %lX", v.name.c_str(), static_cast<unsigned long>(v.value));
      if (v.aux)
        printf(": size %lX, relocs %d, lines %d", static_cast<unsigned long>(read_u32(v.aux)), read_u16(v.aux + 4),
               read_u16(v.aux + 6));
      break;
    default: break;
  }
}

// Prints nothing below verbosity 1. An entry whose auxiliary entries would run past the table
// gives 1039 and ends the listing with failure; otherwise they are skipped. Plain COFF lines also
// show the section number.
bool print_symbols(const coff_file &c) {
  if (run.verbosity < 1) return true;
  if (!c.image.has(c.fh.symptr, uint64_t(c.f.symbol_size) * c.fh.nsyms)) return short_read("COFF symbol table");
  printf("Symbol table:\n");
  for (uint64_t i = 0; i < c.fh.nsyms; i++) {
    symbol_view v = symbol_at(c, i);
    if (i + v.numaux >= c.fh.nsyms && v.numaux) {
      message(1039, static_cast<unsigned long>(i + v.numaux));
      return false;
    }
    unsigned long size, count;
    size_and_count(c, v, size, count);
    char unknown[32];
    const char *name = coff_class_name(v.sclass);
    if (!name) {
      snprintf(unknown, sizeof unknown, "??Unknown (%u)", v.sclass);
      name = unknown;
    }
    if (c.f.plain)
      printf("%5u: (%ld)\t%24.24s %u %lu[%lu]\t", static_cast<unsigned>(i), static_cast<long>(v.section), name,
             v.numaux, size, count);
    else
      printf("%5u:\t%24.24s %u %lu[%lu]\t", static_cast<unsigned>(i), name, v.numaux, size, count);
    print_class_text(c, v);
    printf("\n");
    i += v.numaux;
  }
  return true;
}

std::string symbol_name_at(const coff_file &c, uint32_t index) {
  if (index >= c.fh.nsyms || !c.image.has(c.fh.symptr, uint64_t(c.f.symbol_size) * (uint64_t(index) + 1))) return "??";
  return symbol_at(c, index).name;
}

// Mirrors the reader's two entry layouts. A zero line number prints the symbol its address field
// indexes; default-file lines also show the source index, the flags at offset 10 and the word at
// 12.
bool print_line_numbers(const coff_file &c) {
  if (run.verbosity < 1) return true;
  uint32_t entry_size = c.f.plain ? c.f.row->line_entry_size : 16;
  for (size_t i = 0; i < c.sections.size(); i++) {
    const section_header &s = c.sections[i];
    if (!s.nlnno) continue;
    if (!c.image.has(s.lnnoptr, uint64_t(entry_size) * s.nlnno)) return short_read("COFF line number");
    printf("Section %d line numbers: %lu, file offset 0x%lX\n", static_cast<int>(c.f.plain ? i + 1 : i),
           static_cast<unsigned long>(s.nlnno), static_cast<unsigned long>(s.lnnoptr));
    for (unsigned k = 0; k < s.nlnno; k++) {
      const uint8_t *p = c.image.at(s.lnnoptr + uint64_t(entry_size) * k);
      uint32_t line = c.f.plain ? (entry_size == 6 ? read_u16(p + 4) : read_u32(p + 4)) : read_u16(p + 4);
      uint32_t address = c.f.plain ? read_u32(p) : read_u32(p + 6);
      if (!line) {
        printf("Symbol: %s (%lu)\n", symbol_name_at(c, address).c_str(), static_cast<unsigned long>(address));
      } else if (c.f.plain) {
        printf("%5.5ld:\t%lX\n", static_cast<long>(line), static_cast<unsigned long>(address));
      } else {
        printf("%5.5ld:\tsrcndx: %lu, paddr: 0x%lX, flags 0x%X, fcnndx: %lu\n", static_cast<long>(line),
               static_cast<unsigned long>(read_u32(p)), static_cast<unsigned long>(address), read_u16(p + 10),
               static_cast<unsigned long>(read_u32(p + 12)));
      }
    }
  }
  return true;
}

}  // namespace

bool coff_family_dump(const coff_flavour &flavour, FILE *in) {
  coff_file c;
  c.f = flavour;
  c.image = read_coff_image(in);
  if (!c.image.has(0, 20)) return short_read("COFF header");
  c.fh = read_coff_file_header(c.image.at(0));
  // The file header prints before the optional header is checked, so a short file still shows what
  // it holds.
  print_file_header(c);
  if (c.fh.opthdr && !c.image.has(20, c.fh.opthdr)) return short_read(c.f.plain ? "AOUT optional header" : "optional header");
  print_optional_header(c);
  if (!load_strings(c) || !load_sections(c)) return false;
  print_sections(c);
  printf("\nString table: %ld bytes, file offset 0x%lX\n", static_cast<long>(c.string_size),
         static_cast<unsigned long>(c.strings));
  // At verbosity 2 the table's strings print from offset 4, each step moving past the string and
  // its ending zero byte.
  if (run.verbosity >= 2)
    for (uint64_t at = 4; at < c.string_size;) {
      std::string s = coff_string_at(c.image, c.strings, c.string_size, at);
      printf("%5d:\t%s\n", static_cast<int>(at), s.c_str());
      at += s.size() + 1;
    }
  return print_symbols(c) && print_line_numbers(c);
}

// ---- the format's operations ----

namespace {
// Only the type sizes table is set; every other field keeps coff_flavour's defaults.
coff_flavour default_flavour() {
  coff_flavour f;
  f.sizes = ncoff_type_sizes;
  return f;
}
}  // namespace

// Needs 20 bytes starting 0x40 0x12. Little-endian order is set before header_fits reads its
// words, and stays set even when the test fails.
bool ncoff_probe(FILE *in) {
  uint8_t h[20];
  if (fread(h, 1, sizeof h, in) != sizeof h || h[0] != 0x40 || h[1] != 0x12) return false;
  set_byte_order(false);
  return header_fits(h);
}

bool ncoff_read(FILE *in, const char *) {
  byte_order_scope little(false);
  return coff_family_read(default_flavour(), in);
}

bool ncoff_dump(FILE *in) {
  byte_order_scope little(false);
  return coff_family_dump(default_flavour(), in);
}

// Message 599 when no code classes are given, but writing goes on; a failure in the processor
// figures stops it before anything is written.
bool ncoff_write(FILE *out, const char *name) {
  if (run.code_classes.empty()) message(599);
  coff_flavour f = default_flavour();
  if (!processor_figures(f)) return false;
  byte_order_scope little(false);
  return coff_family_write(out, name, f);
}
