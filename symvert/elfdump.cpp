// The probe and the dump of ELF files: the headers, the string tables, the sections with
// their symbol tables and the program headers, then the DWARF dump. Every table is read
// only when the file holds all of it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "codecs.h"
#include "dwarf.h"
#include "elf.h"
#include "symvert.h"

namespace {

// Checks and prints 32-bit ELF files. elf_probe checks only the header, quietly. elf_dump reads
// the header, the section header table, the section-name table and the first .strtab, then the
// program headers, prints them all, and passes each section's name, offset and size to dwarf_dump.
// read_header calls set_byte_order, and all later read_u16 and read_u32 calls decode with that
// order. Every read in these functions goes through read_at, which checks the file length first.
// The name tables turn numbers into text through find_name and shown.
struct name_row {
  uint32_t value;
  const char *text;
};

// Each table ends at its row with null text, where find_name stops.
const name_row class_names[] = {{0, "Invalid class"}, {1, "32-bit objects"}, {2, "64-bit objects"}, {0, nullptr}};
const name_row data_names[] = {
    {0, "Invalid data encoding"}, {1, "2's complement, little endian"}, {2, "2's complement, big endian"}, {0, nullptr}};
const name_row abi_names[] = {
    {0, "UNIX System V Revision 4"}, {1, "HP-UX"}, {2, "NetBSD"}, {3, "Linux"}, {4, "Hurd"}, {6, "Solaris"}, {7, "AIX"},
    {8, "IRIX"}, {9, "FreeBSD"}, {0xA, "TRU64 UNIX"}, {0xB, "Novell Modesto"}, {0xC, "OpenBSD"}, {0x61, "ARM"},
    {0xFF, "Standalone (embedded)"}, {0, nullptr}};
const name_row file_type_names[] = {
    {0, "ET_NONE"}, {2, "ET_EXEC"}, {1, "ET_REL"}, {3, "ET_DYN"}, {4, "ET_CORE"}, {0, nullptr}};
// Three rows share 0x6FFFFFFF; find_name returns the first, so that value shows as "Version symbol
// table. ".
const name_row section_type_names[] = {
    {0, "Unused"}, {1, "Program data"}, {2, "Symbol table"}, {3, "String table"}, {4, "Reloc entries with addends"},
    {5, "Symbol hash table"}, {6, "Dynamic linking information"}, {7, "Notes"}, {8, "Prog space without data (bss)"},
    {9, "Reloc entries, no addends"}, {0xA, "Reserved"}, {0xB, "Dynamic linker symbol table"},
    {0x60000000, "Start OS-specific"}, {0x6FFFFFFB, "Sun-specific low bound. "},
    {0x6FFFFFFD, "Version definition section. "}, {0x6FFFFFFE, "Version needs section. "},
    {0x6FFFFFFF, "Version symbol table. "}, {0x6FFFFFFF, "Sun-specific high bound. "},
    {0x6FFFFFFF, "End OS-specific type"}, {0x70000000, "Start of processor-specific"},
    {0x7FFFFFFF, "End of processor-specific"}, {0x80000000, "Start of application-specific"},
    {0x8FFFFFFF, "End of application-specific"}, {0, nullptr}};
const name_row program_type_names[] = {
    {0, "Unused"}, {1, "Loadable program segment"}, {2, "Dynamic linking information"}, {3, "Program interpreter"},
    {4, "Auxiliary information"}, {5, "Reserved"}, {6, "Program header table"}, {0, nullptr}};
const name_row symbol_type_names[] = {
    {0, "unspecified"}, {1, "data object"}, {2, "code object"}, {3, "associated with a section"}, {4, "file name"},
    {0, nullptr}};
const name_row binding_names[] = {{0, "Local symbol"}, {1, "Global symbol"}, {2, "Weak symbol"}, {0, nullptr}};

// Returns the text of the first row with the value, or null when none has it.
const char *find_name(const name_row *rows, uint32_t value) {
  for (; rows->text; rows++)
    if (rows->value == value) return rows->text;
  return nullptr;
}

// A value by its table: the name (with the value too at verbosity above 2), else hex.
std::string shown(const name_row *rows, uint32_t value) {
  const char *name = find_name(rows, value);
  char buf[64];
  if (!name) {
    snprintf(buf, sizeof buf, "0x%X", value);
    return buf;
  }
  if (run.verbosity <= 2) return name;
  // The comma expression fills buf before buf is appended.
  return std::string(name) + " (" + (snprintf(buf, sizeof buf, "0x%X", value), buf) + ")";
}

// Works like shown, but over the machine table from elf.cpp.
std::string machine_shown(uint32_t machine) {
  const char *text = elf_machine_text(machine);
  char buf[32];
  snprintf(buf, sizeof buf, "0x%X", machine);
  if (!text) return buf;
  return run.verbosity > 2 ? std::string(text) + " (" + buf + ")" : text;
}

struct elf_header {
  uint8_t ident[16];
  uint32_t type, machine, version, entry, phoff, shoff, flags, ehsize, phentsize, phnum, shentsize, shnum, shstrndx;
};

// Leaves the file position at the end; read_at seeks again before reading.
bool file_size(FILE *in, uint64_t &size) {
  if (fseek(in, 0, SEEK_END) != 0) return false;
  long end = ftell(in);
  if (end < 0) return false;
  size = static_cast<uint64_t>(end);
  return true;
}

// Reads `size` bytes at `offset`; false when the file does not hold them all.
bool read_at(FILE *in, uint64_t offset, uint64_t size, std::vector<uint8_t> &out) {
  uint64_t total;
  // Testing offset > total first keeps total - offset from wrapping. In a 100-byte file, offset 90
  // with size 20 fails.
  if (!file_size(in, total) || offset > total || size > total - offset) return false;
  out.resize(static_cast<size_t>(size));
  if (fseek(in, static_cast<long>(offset), SEEK_SET) != 0) return false;
  // A size of 0 succeeds without reading.
  return size == 0 || fread(out.data(), 1, out.size(), in) == out.size();
}

// With report true, only a too-short file is reported, through message. The other rejections print
// a reason only when probing quietly at verbosity above 1.
bool read_header(FILE *in, elf_header &h, bool report) {
  std::vector<uint8_t> b;
  if (!read_at(in, 0, 52, b)) {
    if (report) message(1037, "ELF header");
    else if (run.verbosity > 1) fprintf(stderr, "ELF header too short\n");
    return false;
  }
  memcpy(h.ident, b.data(), 16);
  if (memcmp(h.ident, "\x7F" "ELF", 4) != 0) {
    if (!report && run.verbosity > 1) fprintf(stderr, "Magic number not ELF\n");
    return false;
  }
  if (h.ident[4] != 1) {
    if (!report && run.verbosity > 1) fprintf(stderr, "Not 32 bit ELF\n");
    return false;
  }
  if (h.ident[5] != 1 && h.ident[5] != 2) {
    if (!report && run.verbosity > 1) fprintf(stderr, "Not big or little-endian ELF (%d)\n", h.ident[5]);
    return false;
  }
  // Set before any multi-byte field is read; every later read_u16 and read_u32, here and in the
  // other functions, uses this order.
  set_byte_order(h.ident[5] == 2);
  if (h.ident[6] != 1) {
    if (!report && run.verbosity > 1) fprintf(stderr, "Unsupported ELF Version %d\n", h.ident[6]);
    return false;
  }
  // Offsets are relative to byte 16, just past ident: type at 16, machine at 18, and so on.
  const uint8_t *p = b.data() + 16;
  h.type = read_u16(p);
  h.machine = read_u16(p + 2);
  h.version = read_u32(p + 4);
  h.entry = read_u32(p + 8);
  h.phoff = read_u32(p + 12);
  h.shoff = read_u32(p + 16);
  h.flags = read_u32(p + 20);
  h.ehsize = read_u16(p + 24);
  h.phentsize = read_u16(p + 26);
  h.phnum = read_u16(p + 28);
  h.shentsize = read_u16(p + 30);
  h.shnum = read_u16(p + 32);
  h.shstrndx = read_u16(p + 34);
  return true;
}

struct section_row {
  uint32_t name, type, flags, addr, offset, size, link, info, align, entsize;
};
struct program_row {
  uint32_t type, offset, vaddr, paddr, filesz, memsz, flags, align;
};

// The string at an offset of a loaded table, or none when the offset is outside it. A
// string that runs to the end of the table without its zero is cut there.
bool table_string(const std::vector<uint8_t> &table, uint32_t offset, std::string &out) {
  // In a 7-byte table "\0abc\0de", offset 1 gives "abc", offset 5 gives "de" cut at the end, and
  // offset 7 fails.
  if (offset >= table.size()) return false;
  const uint8_t *s = table.data() + offset;
  const void *nul = memchr(s, 0, table.size() - offset);
  size_t n = nul ? static_cast<size_t>(static_cast<const uint8_t *>(nul) - s) : table.size() - offset;
  out.assign(reinterpret_cast<const char *>(s), n);
  return true;
}

// Used wherever a bad name offset must still print something.
std::string name_or_unknown(const std::vector<uint8_t> &table, uint32_t offset) {
  std::string s;
  return table_string(table, offset, s) ? s : "(unknown)";
}

void print_strings(const std::vector<uint8_t> &table) {
  // Advances by length+1 from each start. Offset 0 prints an empty line, and a string cut at the
  // end moves past the table's size, which ends the loop.
  for (size_t at = 0; at < table.size();) {
    std::string s;
    table_string(table, static_cast<uint32_t>(at), s);
    printf("%08lX: %s\n", static_cast<unsigned long>(at), s.c_str());
    at += s.size() + 1;
  }
}

// The first bytes (at most 16) of a section or segment, shown at verbosity above 2.
void first_bytes(FILE *in, uint32_t offset, uint32_t size) {
  std::vector<uint8_t> b;
  // Nothing is printed when the file does not hold all n bytes.
  uint32_t n = std::min<uint32_t>(size, 16);
  if (!read_at(in, offset, n, b)) return;
  if (run.verbosity <= 2) return;
  printf("\n\t%4lX: ", static_cast<unsigned long>(offset));
  for (uint8_t c : b) printf(" %2.2X", c);
}

// The entry size is entsize, or 16 when entsize is 0. Sizes below 16 are rejected because the
// fields reach byte 16. A trailing partial entry is skipped. The info byte splits into binding
// (high nibble) and type (low nibble).
void print_symbols(FILE *in, const section_row &s, const elf_header &h, const std::vector<uint8_t> &strtab) {
  printf("Section header entry size: 0x%X\n", s.entsize);
  printf("Symbol Table");
  uint32_t entry = s.entsize ? s.entsize : 16;
  std::vector<uint8_t> b;
  if (entry < 16 || !read_at(in, s.offset, s.size, b)) {
    printf("\n");
    message(1037, "ELF symbol table");
    return;
  }
  (void)h;
  printf("\n");
  for (size_t at = 0; at + entry <= b.size(); at += entry) {
    const uint8_t *p = b.data() + at;
    uint32_t info = p[12];
    printf("\t%-20s  0x%08lX  %-5ld", name_or_unknown(strtab, read_u32(p)).c_str(), static_cast<unsigned long>(read_u32(p + 4)),
           static_cast<long>(read_u32(p + 8)));
    std::string bind_type = shown(binding_names, info / 16) + "/" + shown(symbol_type_names, info % 16);
    printf("  %-26s  0x%02X  0x%04X\n", bind_type.c_str(), p[13], read_u16(p + 14));
  }
}

void print_header(const elf_header &h) {
  // Each field is shown by its name table, as read_header stored it.
  printf("ELF header:\n\tClass:   \t%s\n", shown(class_names, h.ident[4]).c_str());
  printf("\tData:   \t%s\n", shown(data_names, h.ident[5]).c_str());
  printf("\tVersion:\t0x%X\n", h.ident[6]);
  printf("\tOS ABI:\t\t%s\n", shown(abi_names, h.ident[7]).c_str());
  printf("\tType:   \t%s\n", shown(file_type_names, h.type).c_str());
  printf("\tMachine:\t%s\n", machine_shown(h.machine).c_str());
  printf("\tProg hdrs:\t%d [0x%X]", static_cast<int>(h.phnum), h.phentsize);
  // The table offsets are printed only at verbosity above 1.
  if (run.verbosity > 1) printf(" (@ 0x%lX)", static_cast<unsigned long>(h.phoff));
  printf("\n\tSec hdrs:\t%d [0x%X]", static_cast<int>(h.shnum), h.shentsize);
  if (run.verbosity > 1) printf(" (@ 0x%lX)", static_cast<unsigned long>(h.shoff));
  printf("\n\tStrtab:\t\t0x%X\n", h.shstrndx);
  printf("\tStart addr:\t0x%lX\n\n", static_cast<unsigned long>(h.entry));
}

// The name table is always listed, .strtab only at verbosity above 2. Each symbol table is printed
// right after its own row at verbosity 1 or more.
void print_sections(FILE *in, const elf_header &h, const std::vector<section_row> &rows,
                    const std::vector<uint8_t> &shstrtab, const std::vector<uint8_t> &strtab) {
  printf("\nString table:\n");
  print_strings(shstrtab);
  if (run.verbosity > 2) print_strings(strtab);
  printf("\nSections:\n\nNo.   Name                 Type                           Address  Size     Link     ");
  if (run.verbosity > 1) printf("Offset   Info     Align    ");
  printf("Flags\n");
  for (size_t i = 0; i < rows.size(); i++) {
    const section_row &s = rows[i];
    printf("%4.4X  %-20.20s %-30.30s", static_cast<unsigned>(i), name_or_unknown(shstrtab, s.name).c_str(),
           shown(section_type_names, s.type).c_str());
    for (uint32_t v : {s.addr, s.size, s.link}) printf(" %08lX", static_cast<unsigned long>(v));
    if (run.verbosity > 1)
      for (uint32_t v : {s.offset, s.info, s.align}) printf(" %08lX", static_cast<unsigned long>(v));
    // These bits are the ones the writer sets: 1 write, 2 alloc, 4 execute.
    if (s.flags & 1) printf(" WRITE");
    if (s.flags & 2) printf(" ALLOC");
    if (s.flags & 4) printf(" EXECINSTR");
    // First bytes are shown for allocated sections that have a size and are not type 8, which
    // holds no file data.
    if (s.size && (s.flags & 2) && s.type != 8) first_bytes(in, s.offset, s.size);
    printf("\n");
    if (run.verbosity >= 1 && s.type == 2) print_symbols(in, s, h, strtab);
  }
}

void print_programs(FILE *in, const std::vector<program_row> &rows) {
  // print_programs runs even when there are none and then prints only the heading.
  printf("\nProgram Headers:\n\nNo.   Type                                 Virtual  Physical Filesize Memsize  Flg ");
  if (run.verbosity > 1) printf("Align    ");
  printf("\n");
  for (size_t i = 0; i < rows.size(); i++) {
    const program_row &p = rows[i];
    printf("%4.4X  %-36.36s", static_cast<unsigned>(i), shown(program_type_names, p.type).c_str());
    for (uint32_t v : {p.vaddr, p.paddr, p.filesz, p.memsz}) printf(" %08lX", static_cast<unsigned long>(v));
    // Bits 4, 2 and 1 print as r, w and x.
    printf(" %c%c%c", p.flags & 4 ? 'r' : '-', p.flags & 2 ? 'w' : '-', p.flags & 1 ? 'x' : '-');
    if (run.verbosity > 1) printf(" %08lX", static_cast<unsigned long>(p.align));
    if (p.filesz) first_bytes(in, p.offset, p.filesz);
    printf("\n");
  }
}

}  // namespace

// True only for a file of at least 52 bytes with the ELF magic, class 1, data 1 or 2 and version
// 1. As a side effect, the byte order is set.
bool elf_probe(FILE *in) {
  elf_header h;
  return read_header(in, h, false);
}

bool elf_dump(FILE *in) {
  elf_header h;
  if (!read_header(in, h, true)) return false;
  std::vector<section_row> sections;
  std::vector<program_row> programs;
  std::vector<uint8_t> shstrtab, strtab, b;
  if (h.shnum) {
    // Entries shorter than the format's own are not read as entries.
    if (h.shentsize < 40 || !read_at(in, h.shoff, uint64_t(h.shnum) * h.shentsize, b)) {
      message(1037, "ELF section headers");
      return false;
    }
    for (uint32_t i = 0; i < h.shnum; i++) {
      const uint8_t *p = b.data() + size_t(i) * h.shentsize;
      section_row s;
      uint32_t *fields[] = {&s.name, &s.type, &s.flags, &s.addr, &s.offset, &s.size, &s.link, &s.info, &s.align, &s.entsize};
      for (int f = 0; f < 10; f++) *fields[f] = read_u32(p + 4 * f);
      sections.push_back(s);
    }
    // Checked before sections is indexed with it.
    if (h.shstrndx >= h.shnum) {
      alert_report_text("E", "Bad ELF string table index");
      return false;
    }
    const section_row &names = sections[h.shstrndx];
    // A name table of type 8 leaves shstrtab empty, so every name prints "(unknown)".
    if (names.type != 8 && !read_at(in, names.offset, names.size, shstrtab)) {
      message(1037, "ELF section-name table");
      return false;
    }
    for (const section_row &s : sections) {
      std::string name;
      // The first section named .strtab is used. If it cannot be read, strtab stays empty and
      // symbol names print "(unknown)".
      if (!table_string(shstrtab, s.name, name) || name != ".strtab") continue;
      if (s.type == 8 || !read_at(in, s.offset, s.size, strtab)) strtab.clear();
      break;
    }
  }
  if (h.phnum) {
    // b is reused for the program headers; only the first 32 bytes of each entry are read.
    if (h.phentsize < 32 || !read_at(in, h.phoff, uint64_t(h.phnum) * h.phentsize, b)) {
      message(1037, "ELF program headers");
      return false;
    }
    for (uint32_t i = 0; i < h.phnum; i++) {
      const uint8_t *p = b.data() + size_t(i) * h.phentsize;
      program_row r;
      uint32_t *fields[] = {&r.type, &r.offset, &r.vaddr, &r.paddr, &r.filesz, &r.memsz, &r.flags, &r.align};
      for (int f = 0; f < 8; f++) *fields[f] = read_u32(p + 4 * f);
      programs.push_back(r);
    }
  }
  print_header(h);
  if (!sections.empty()) print_sections(in, h, sections, shstrtab, strtab);
  print_programs(in, programs);
  if (!sections.empty()) {
    std::vector<dwarf_input_section> found;
    // A section of type 8 is passed with size 0. named is false when its name offset lies outside
    // the name table.
    for (const section_row &s : sections) {
      dwarf_input_section d;
      d.named = table_string(shstrtab, s.name, d.name);
      d.offset = s.offset;
      d.size = s.type == 8 ? 0 : s.size;
      found.push_back(d);
    }
    dwarf_dump(in, found);
  }
  return true;
}
