// The ELF/DWARF writer, probe and dump. The file is: header, the contents of each placed
// segment, .strtab, .symtab, the DWARF sections, .shstrtab, the section header table and
// the program header table. Section and program-header addresses are byte addresses of
// the memory image (a code word of a word-addressed machine is two bytes there), so the
// loadable contents are the HEX image again; symbols and the DWARF give the same byte
// addresses, so that a debugger finds a function's code where its symbol says.
#include "elf.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "alert.h"
#include "codecs.h"
#include "dwarf.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// Builds a 32-bit ELF executable from the global model and writes it in one call. elf_write picks
// the first entry of elf_extension_list whose accepts takes the machine number found from the
// processor words, and merges every HEX block into one byte map. Then segment_section claims each
// segment's bytes, unplaced_bytes covers what is left, and symbols resolves each symbol to a
// section index through section_of_segment. The string table, symbol table, DWARF sections,
// section-name table and both header tables are appended after that. The ELF header goes last into
// the EHDR_SIZE bytes reserved at the start, because only then are the table offsets and counts
// known.
enum : uint32_t {
  SHT_PROGBITS = 1, SHT_SYMTAB = 2, SHT_STRTAB = 3, SHT_NOBITS = 8,
  SHF_WRITE = 1, SHF_ALLOC = 2, SHF_EXECINSTR = 4,
  PT_LOAD = 1,
  SHN_ABS = 0xFFF1,
  // The emitters below write exactly these sizes: ten 4-byte section fields make 40, eight program
  // fields make 32, and a symbol is 4+4+4+1+1+2 = 16 bytes.
  EHDR_SIZE = 52, SHDR_SIZE = 40, PHDR_SIZE = 32, SYM_SIZE = 16,
};

// ---- machines ----

struct machine_row {
  uint32_t number;
  const char *text;
};

// elf_machine_text and elf_machine_number search the rows in order and stop at the row with null
// text, so that row must stay last. Number 0 also appears in the first row, which is found first,
// so machine 0 reads "No machine".
const machine_row elf_machine_table[] = {
    {0, "No machine"}, {1, "AT&T WE 32100"}, {2, "SPARC"}, {3, "Intel 80386"}, {4, "Motorola 68000"},
    {5, "Motorola 88000"}, {7, "Intel 80860"},
    {8, "MIPS I Architecture; Quorvane QM32 32-bit MIPS microcontrollers"},
    {9, "IBM System/370 Processor"}, {10, "MIPS RS3000 Little-endian"}, {15, "Hewlett-Packard PA-RISC"},
    {17, "Fujitsu VPP500"}, {18, "Enhanced instruction set SPARC"}, {19, "Intel 80960"}, {20, "PowerPC"},
    {21, "64-bit PowerPC"}, {22, "IBM System/390 Processor"}, {36, "NEC V800"}, {37, "Fujitsu FR20"},
    {38, "TRW RH-32"}, {39, "Motorola RCE"}, {40, "Advanced RISC Machines ARM"}, {41, "Digital Alpha"},
    {42, "Hitachi SH"}, {43, "SPARC Version 9"}, {44, "Siemens TriCore embedded processor"},
    {45, "Argonaut RISC Core, Argonaut Technologies Inc."}, {46, "Hitachi H8/300"}, {47, "Hitachi H8/300H"},
    {48, "Hitachi H8S"}, {49, "Hitachi H8/500"}, {50, "Intel IA-64 processor architecture"},
    {51, "Stanford MIPS-X"}, {52, "Motorola ColdFire"}, {53, "Motorola M68HC12"},
    {54, "Fujitsu MMA Multimedia Accelerator"}, {55, "Siemens PCP"}, {56, "Sony nCPU embedded RISC processor"},
    {57, "Denso NDR1 microprocessor"}, {58, "Motorola Star*Core processor"}, {59, "Toyota ME16 processor"},
    {60, "STMicroelectronics ST100 processor"}, {61, "Advanced Logic Corp. TinyJ embedded processor family"},
    {62, "AMD x86-64 architecture"}, {63, "Sony DSP Processor"}, {64, "Digital Equipment Corp. PDP-10"},
    {65, "Digital Equipment Corp. PDP-11"}, {66, "Siemens FX66 microcontroller"},
    {67, "STMicroelectronics ST9+ 8/16 bit microcontroller"}, {68, "STMicroelectronics ST7 8-bit microcontroller"},
    {69, "Motorola MC68HC16 Microcontroller"}, {70, "Motorola MC68HC11 Microcontroller"},
    {71, "Motorola MC68HC08 Microcontroller"}, {72, "Motorola MC68HC05 Microcontroller"},
    {73, "Silicon Graphics SVx"}, {74, "STMicroelectronics ST19 8-bit microcontroller"}, {75, "Digital VAX"},
    {76, "Axis Communications 32-bit embedded processor"}, {77, "Infineon Technologies 32-bit embedded processor"},
    {78, "Element 14 64-bit DSP Processor"}, {79, "LSI Logic 16-bit DSP Processor"},
    {80, "Donald Knuth's educational 64-bit processor"}, {81, "Harvard University machine-independent object files"},
    {82, "SiTera Prism"}, {83, "Atmel AVR 8-bit microcontroller"}, {84, "Fujitsu FR30"}, {85, "Mitsubishi D10V"},
    {86, "Mitsubishi D30V"}, {87, "NEC v850"}, {88, "Mitsubishi M32R"}, {89, "Matsushita MN10300"},
    {90, "Matsushita MN10200"}, {91, "picoJava"}, {92, "OpenRISC 32-bit embedded processor"},
    {93, "ARC Cores Tangent-A5"}, {94, "Tensilica Xtensa Architecture"}, {95, "Alphamosaic VideoCore processor"},
    {96, "Thompson Multimedia General Purpose Processor"}, {97, "National Semiconductor 32000 series"},
    {98, "Tenor Network TPC processor"}, {99, "Trebia SNP 1000 processor"},
    {100, "STMicroelectronics ST200 microcontroller"}, {101, "Ubicom IP2xxx microcontroller family"},
    {102, "MAX Processor"}, {103, "National Semiconductor CompactRISC microprocessor"}, {104, "Fujitsu F2MC16"},
    {105, "Texas Instruments embedded microcontroller msp430"}, {106, "Analog Devices Blackfin (DSP) processor"},
    {107, "S1C33 Family of Seiko Epson processors"}, {108, "Sharp embedded microprocessor"},
    {109, "Arca RISC Microprocessor"}, {110, "Microprocessor series from PKU-Unity Ltd. and MPRC of Peking University"},
    {118, "Quorvane 16-bit digital signal controllers"}, {0, nullptr},
};

// A segment is code when its name equals one of run.code_classes, or "CODE" when that list is
// empty. The comparison is exact and case-sensitive.
bool is_code_class(const sym_segment &s) {
  static const std::vector<std::string> code = {"CODE"};
  const std::vector<std::string> &classes = run.code_classes.empty() ? code : run.code_classes;
  for (const std::string &c : classes)
    if (c == s.name) return true;
  return false;
}

// accepts_mips takes only machine 8, whose table row names MIPS I, and accepts_signal takes only
// 118. accepts_any takes every number, so the default extension serves as the fallback only while
// it is listed last.
bool accepts_mips(uint16_t m) { return m == 8; }
bool accepts_signal(uint16_t m) { return m == 118; }
bool accepts_any(uint16_t) { return true; }
void finish_nothing(uint32_t &) {}
void finish_signal(uint32_t &flags) { flags |= 5; }
// This judges by content: a section with written bytes is marked alloc+exec, and an empty one is
// marked writable data. flags_by_class judges by class name instead, so an empty code class still
// comes out executable.
uint32_t flags_by_content(const sym_segment &, uint32_t bytes) { return bytes ? SHF_ALLOC | SHF_EXECINSTR : SHF_WRITE | SHF_ALLOC; }
uint32_t flags_by_class(const sym_segment &s, uint32_t) { return is_code_class(s) ? SHF_ALLOC | SHF_EXECINSTR : SHF_WRITE | SHF_ALLOC; }
uint8_t other_none(const sym_symbol &) { return 0; }
// The psect pointer is checked before init is read, so a symbol without a psect gets 0.
uint8_t other_mips(const sym_symbol &s) { return s.psect && s.psect->init == 1 ? 0xF0 : 0; }
uint32_t unit_one(const sym_segment &) { return 1; }
// Code-class addresses are divided by 2, so a code word, two bytes in the image, has one address.
// For example, image byte 0x200 becomes address 0x100.
uint32_t unit_signal(const sym_segment &s) { return is_code_class(s) ? 2 : 1; }

// The field order follows elf_extension: name, accepts, finish, section_flags, symbol_other,
// address_unit, debug_section_type.
const elf_extension mips_extension = {"32-bit MIPS", accepts_mips, finish_nothing, flags_by_content, other_mips, unit_one, 0x7000001E};
// The DWARF sections are program data: type 7 would make them notes, which every reader
// then takes apart as such.
const elf_extension signal_extension = {"signal controller", accepts_signal, finish_signal, flags_by_class, other_none, unit_signal, SHT_PROGBITS};
const elf_extension default_extension = {"default", accepts_any, finish_nothing, flags_by_content, other_none, unit_one, SHT_PROGBITS};

// ---- writing ----

struct string_table {
  // The table starts with a lone zero, so name offset 0, used by the null section and the null
  // symbol, reads as an empty name.
  std::vector<uint8_t> bytes{0};
  // Returns the offset where the string begins. Nothing is shared, so a name added twice is stored
  // twice. In a fresh table, add("abc") returns 1 and leaves the size at 5.
  uint32_t add(const std::string &s) {
    uint32_t at = static_cast<uint32_t>(bytes.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
    return at;
  }
};

struct section_header {
  uint32_t name = 0, type = 0, flags = 0, addr = 0, offset = 0, size = 0, link = 0, info = 0, align = 0, entsize = 0;
};
struct program_header {
  uint32_t type = 0, offset = 0, vaddr = 0, paddr = 0, filesz = 0, memsz = 0, flags = 0, align = 0;
};
struct symbol_entry {
  uint32_t name = 0, value = 0, size = 0;
  uint8_t info = 0, other = 0;
  uint16_t shndx = 0;
};

struct elf_image {
  std::vector<uint8_t> bytes;
  // Grows the buffer with zeros when the write runs past its end. write_header uses this to fill
  // the bytes reserved at offset 0.
  void put(size_t at, const uint8_t *data, size_t n) {
    if (bytes.size() < at + n) bytes.resize(at + n);
    std::copy(data, data + n, bytes.begin() + static_cast<long>(at));
  }
  void append(const std::vector<uint8_t> &data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
  // u16 and u32 encode through write_u16 and write_u32, so every multi-byte field uses that byte
  // order.
  void u16(uint32_t v) {
    uint8_t b[2];
    write_u16(b, v);
    bytes.insert(bytes.end(), b, b + 2);
  }
  void u32(uint32_t v) {
    uint8_t b[4];
    write_u32(b, v);
    bytes.insert(bytes.end(), b, b + 4);
  }
  void u8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
};

// Gives the ELF symbol type from the SDB item of the same name: 1 object, 2 function, 3 section, 4
// file, 0 otherwise. Externs, globals and statics are functions only when their type is a function
// type. A name without an item gets 0.
uint8_t symbol_type(const sym_symbol &s) {
  sdb_scope *item = find_sdb_item(s.name);
  if (!item) return 0;
  switch (item->kind) {
    case SDB_EXTERN: case SDB_GLOBAL: case SDB_STATIC: return item->type && is_function_type(*item->type) ? 2 : 1;
    case SDB_AUTO: case SDB_PARAM: return 1;
    case SDB_MODULE: case SDB_UNREAD_MODULE: return 3;
    case SDB_FUNC: return 2;
    case SDB_FILENAME: return 4;
    default: return 0;
  }
}

// The image as one map of byte address to byte, and which bytes a section has taken.
struct image_bytes {
  std::map<uint64_t, uint8_t> bytes;
  // Holds the addresses already copied into a section, so overlapping segments never both claim a
  // byte and unplaced_bytes skips them.
  std::set<uint64_t> taken;
};

struct elf_writer {
  // elf_write sets ext before anything else runs; add_symbol and segment_section dereference it.
  const elf_extension *ext = nullptr;
  elf_image image;
  string_table strtab, shstrtab;
  // Index 0 of both tables is an all-zero entry. Because of that, a section index of 0 in
  // section_of_segment can safely mean that the segment got no section.
  std::vector<section_header> sections{section_header{}};
  std::vector<program_header> programs{program_header{}};
  // Locals and globals are kept apart so that all locals can be written before any global in
  // .symtab.
  std::vector<symbol_entry> locals, globals;
  // The section of each written segment (0 for a segment with none).
  std::vector<uint16_t> section_of_segment;

  // The value is the image byte address divided by the extension's unit for the symbol's class.
  // Under unit_signal, a code symbol at image byte 0x400 gets 0x200, and a symbol without a
  // segment is divided by 1. info is binding*16+type, with binding 0 for local and 1 for global.
  void add_symbol(const sym_symbol &s, uint16_t shndx) {
    symbol_entry e;
    e.name = strtab.add(s.name);
    const sym_segment *seg = segment_at(s.segment);
    const sym_segment *cls = seg ? segment_space_entry(*seg) : nullptr;
    e.value = image_address(s.value, s.segment) / (cls ? ext->address_unit(*cls) : 1);
    bool local = s.flags & SYMF_LOCAL;
    e.info = static_cast<uint8_t>((local ? 0 : 1) * 16 + symbol_type(s));
    e.other = ext->symbol_other(s);
    e.shndx = shndx;
    (local ? locals : globals).push_back(e);
  }
  void segment_section(size_t k, image_bytes &all);
  uint16_t symbol_section(const sym_symbol &s) const;
  void symbols();
  void unplaced_bytes(image_bytes &all);
  // The offset is the current end of the image, so the caller must append the contents right after
  // this call. The returned reference dies at the next push_back on sections.
  section_header &section(const std::string &name, uint32_t type) {
    section_header h;
    h.name = shstrtab.add(name);
    h.type = type;
    h.offset = static_cast<uint32_t>(image.bytes.size());
    sections.push_back(h);
    return sections.back();
  }
};

// Returns early for a segment with no class entry, and for a segment that is its own class entry.
// Only placed segments get a section.
void elf_writer::segment_section(size_t k, image_bytes &all) {
  const sym_segment &seg = *model.segments[k];
  const sym_segment *cls = segment_space_entry(seg);
  if (!cls || cls == &seg) return;
  // Bytes of the image per machine address, then the extension's own unit.
  uint32_t bytes_per_unit = segment_address_unit(static_cast<int>(k + 1));
  uint32_t unit = ext->address_unit(*cls);
  // load and memory are in image bytes. A segment loaded at unit 0x100 with 0x20 units at 2 bytes
  // per unit covers image bytes 0x200 up to 0x240.
  uint64_t load = uint64_t(seg.load_address) * bytes_per_unit;
  uint64_t memory = uint64_t(seg.size) * bytes_per_unit;
  size_t offset = image.bytes.size();
  // The contents are the image's bytes within the segment, wherever the HEX records that
  // hold them begin: one record may run across two segments.
  uint64_t end = load;
  // Walks the map from load up to load+memory and skips bytes already taken. Gaps stay zero
  // through put. end ends one past the last byte claimed, so unfilled memory after it is not
  // stored in the file.
  for (auto it = all.bytes.lower_bound(load); it != all.bytes.end() && it->first < load + memory; ++it) {
    if (all.taken.count(it->first)) continue;
    image.put(offset + (it->first - load), &it->second, 1);
    all.taken.insert(it->first);
    end = it->first + 1;
  }
  if (image.bytes.size() < offset + (end - load)) image.bytes.resize(offset + (end - load));
  uint32_t extent = static_cast<uint32_t>(end - load);
  section_header h;
  h.name = shstrtab.add(seg.name);
  // The address is the image byte address divided by the extension's unit for the class, the same
  // divisor add_symbol uses.
  h.addr = static_cast<uint32_t>(load / unit);
  // A section is as long as what is written for it, so that it never runs into the next.
  h.type = extent ? SHT_PROGBITS : SHT_NOBITS;
  // A segment that got no bytes becomes SHT_NOBITS with its whole memory size. For example, 0x20
  // units at 2 bytes each give size 0x40 and no file contents.
  h.size = extent ? extent : static_cast<uint32_t>(memory);
  h.offset = static_cast<uint32_t>(offset);
  h.flags = ext->section_flags(*cls, extent);
  sections.push_back(h);
  section_of_segment[k] = static_cast<uint16_t>(sections.size() - 1);
  // A segment of size zero still gets a section but no program header.
  if (seg.size) {
    program_header p;
    p.type = PT_LOAD;
    p.offset = static_cast<uint32_t>(offset);
    p.vaddr = p.paddr = h.addr;
    p.filesz = extent;
    // memsz is never below filesz, even when claimed bytes ran past the segment's stated size.
    p.memsz = static_cast<uint32_t>(std::max<uint64_t>(memory, extent));
    programs.push_back(p);
  }
}

// Contents that lie in no segment are still part of the image: each run of such bytes gets
// a section and a program header of its own, so that nothing of the HEX input is lost.
void elf_writer::unplaced_bytes(image_bytes &all) {
  // Each run is a longest stretch of consecutive unclaimed addresses. Bytes at 0x3000..0x3003 and
  // 0x3010 give .image_3000 with 4 bytes and .image_3010 with 1. Addresses here are not divided by
  // any unit.
  auto it = all.bytes.begin();
  while (it != all.bytes.end()) {
    if (all.taken.count(it->first)) {
      ++it;
      continue;
    }
    uint64_t start = it->first, next = start;
    std::vector<uint8_t> run_bytes;
    // The loop stops at a gap, at a claimed byte or at the end, and leaves it on the first byte
    // outside the run, so the outer loop resumes there.
    for (; it != all.bytes.end() && it->first == next && !all.taken.count(it->first); ++it, ++next)
      run_bytes.push_back(it->second);
    char name[32];
    snprintf(name, sizeof name, ".image_%lX", static_cast<unsigned long>(start));
    section_header h;
    h.name = shstrtab.add(name);
    h.type = SHT_PROGBITS;
    h.flags = SHF_ALLOC;
    h.addr = static_cast<uint32_t>(start);
    h.offset = static_cast<uint32_t>(image.bytes.size());
    h.size = static_cast<uint32_t>(run_bytes.size());
    image.append(run_bytes);
    sections.push_back(h);
    // The program header flags and alignment are left at 0.
    programs.push_back({PT_LOAD, h.offset, h.addr, h.addr, h.size, h.size, 0, 0});
  }
}

// A symbol belongs to the section of its own class whose range holds its value (or ends
// just there, as an end-of-code label does); a symbol of a class without such a section is
// written as absolute. Each symbol is written once.
uint16_t elf_writer::symbol_section(const sym_symbol &s) const {
  // A symbol whose segment cannot be found is absolute.
  const sym_segment *own = segment_at(s.segment);
  if (!own) return SHN_ABS;
  uint16_t at_end = 0;
  for (size_t k = 0; k < model.segments.size(); k++) {
    // Only segments of the symbol's class are tried: the class itself or segments whose class
    // entry it is. The first segment whose range [address, address+size) holds the value wins. For
    // address 0x100 and size 0x40, value 0x13F is inside and 0x140 is kept only as the
    // end-of-range fallback.
    if (!section_of_segment[k]) continue;
    const sym_segment &seg = *model.segments[k];
    bool same = &seg == own || segment_space_entry(seg) == own;
    if (!same) continue;
    if (seg.address <= s.value && uint64_t(s.value) < uint64_t(seg.address) + seg.size) return section_of_segment[k];
    if (!at_end && uint64_t(s.value) == uint64_t(seg.address) + seg.size) at_end = section_of_segment[k];
  }
  return at_end ? at_end : static_cast<uint16_t>(SHN_ABS);
}

// Runs after every segment_section, so section_of_segment is complete. Symbols without a segment
// are written as absolute.
void elf_writer::symbols() {
  for (auto &f : model.files)
    for (sym_symbol *s : f->symbols) add_symbol(*s, s->segment ? symbol_section(*s) : static_cast<uint16_t>(SHN_ABS));
}

// The field order is that of an ELF32 symbol entry: name, value, size, info, other, section index.
void write_symbol(elf_image &out, const symbol_entry &e) {
  out.u32(e.name);
  out.u32(e.value);
  out.u32(e.size);
  out.u8(e.info);
  out.u8(e.other);
  out.u16(e.shndx);
}

void write_section_header(elf_image &out, const section_header &h) {
  // The ten 32-bit fields are written in ELF32 section-header order.
  for (uint32_t v : {h.name, h.type, h.flags, h.addr, h.offset, h.size, h.link, h.info, h.align, h.entsize}) out.u32(v);
}

void write_program_header(elf_image &out, const program_header &p) {
  for (uint32_t v : {p.type, p.offset, p.vaddr, p.paddr, p.filesz, p.memsz, p.flags, p.align}) out.u32(v);
}

// The ident bytes are the magic, class 1 (32-bit), data 2 or 1 from byte_order_big, version 1 and
// OS ABI 0xFF, which the dump shows as standalone, followed by zeros. The type is 2 (executable),
// and the entry is start_address or 0.
void write_header(elf_image &out, uint16_t machine, uint32_t flags, uint32_t phoff, uint32_t shoff, uint16_t phnum,
                  uint16_t shnum, uint16_t shstrndx) {
  elf_image h;
  const uint8_t ident[16] = {0x7F, 'E', 'L', 'F', 1, static_cast<uint8_t>(byte_order_big() ? 2 : 1), 1, 0xFF};
  h.bytes.assign(ident, ident + 16);
  h.u16(2);
  h.u16(machine);
  h.u32(1);
  h.u32(model.have_start ? model.start_address : 0);
  h.u32(phoff);
  h.u32(shoff);
  h.u32(flags);
  // These are the six 16-bit fields in header order: ehsize, phentsize, phnum, shentsize, shnum,
  // shstrndx.
  for (uint32_t v : {uint32_t{EHDR_SIZE}, uint32_t{PHDR_SIZE}, uint32_t{phnum}, uint32_t{SHDR_SIZE}, uint32_t{shnum},
                     uint32_t{shstrndx}})
    h.u16(v);
  // The header is built in its own buffer, then copied over the reserved start of the image.
  out.put(0, h.bytes.data(), h.bytes.size());
}

bool write_all(FILE *out, const std::vector<uint8_t> &bytes, const char *name) {
  // Succeeds only when every byte was written; otherwise it reports through message with the file
  // name.
  if (fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size()) return true;
  message(413, name);
  return false;
}

}  // namespace

// The first extension whose accepts takes the machine wins. Order matters, and the null entry ends
// the list.
const elf_extension *const elf_extension_list[] = {&mips_extension, &signal_extension, &default_extension, nullptr};

const char *elf_machine_text(uint32_t machine) {
  for (const machine_row *r = elf_machine_table; r->text; r++)
    if (r->number == machine) return r->text;
  return nullptr;
}

// The chip comes from run.processor or, failing that, from the SDB define "chip", followed by the
// -p words, at most 128 in all. Each non-empty word is tried in order with a case-sensitive
// substring match against every row. "MIPS" hits row 8 before row 10 because row 8 comes first.
uint16_t elf_machine_number() {
  std::vector<std::string> words;
  std::string chip = run.processor;
  if (chip.empty()) {
    auto found = sdb_defines().find("chip");
    if (found != sdb_defines().end()) chip = found->second;
  }
  words.push_back(chip);
  for (const std::string &w : run.processor_words) words.push_back(w);
  if (words.size() > 128) words.resize(128);
  for (const std::string &w : words) {
    if (w.empty()) continue;
    for (const machine_row *r = elf_machine_table; r->text; r++)
      if (strstr(r->text, w.c_str())) return static_cast<uint16_t>(r->number);
  }
  return 0;
}

// Reads nothing into the model and always returns false.
bool elf_read(FILE *, const char *) { return false; }

bool elf_write(FILE *out, const char *name) {
  elf_writer w;
  uint16_t machine = elf_machine_number();
  for (const elf_extension *const *e = elf_extension_list; *e && !w.ext; e++)
    if ((*e)->accepts(machine)) w.ext = *e;
  if (!w.ext) {
    alert_report_text("E", "ELF: Could not find valid extension");
    return false;
  }
  // Reserves the header bytes; write_header fills them at the end.
  w.image.bytes.resize(EHDR_SIZE);
  w.section_of_segment.assign(model.segments.size(), 0);
  image_bytes all;
  for (auto &b : model.blocks)
    for (size_t i = 0; i < b->bytes.size(); i++) all.bytes.emplace(uint64_t(b->address) + i, b->bytes[i]);
  // Segments run in model order, so an earlier segment claims shared bytes first.
  for (size_t k = 0; k < model.segments.size(); k++) w.segment_section(k, all);
  w.unplaced_bytes(all);
  w.symbols();
  uint32_t flags = 0;
  w.ext->finish(flags);

  section_header &strtab = w.section(".strtab", SHT_STRTAB);
  // The size is set through the reference before the next section() call, which can move the
  // vector.
  strtab.size = static_cast<uint32_t>(w.strtab.bytes.size());
  uint32_t strtab_index = static_cast<uint32_t>(w.sections.size() - 1);
  w.image.append(w.strtab.bytes);

  // .strtab is always written, as a single zero byte when there are no symbols; .symtab only when
  // a symbol exists.
  if (!w.locals.empty() || !w.globals.empty()) {
    // Locals first, and sh_info names the first global, as every reader expects.
    section_header &symtab = w.section(".symtab", SHT_SYMTAB);
    symtab.link = strtab_index;
    // The first global's index counts the null entry: with 3 locals, globals start at index 4.
    symtab.info = static_cast<uint32_t>(1 + w.locals.size());
    symtab.entsize = SYM_SIZE;
    symtab.align = 4;
    elf_image entries;
    // Entry 0 is the all-zero null symbol.
    write_symbol(entries, symbol_entry{});
    for (const symbol_entry &e : w.locals) write_symbol(entries, e);
    for (const symbol_entry &e : w.globals) write_symbol(entries, e);
    symtab.size = static_cast<uint32_t>(entries.bytes.size());
    w.image.append(entries.bytes);
  }

  for (dwarf_section &d : dwarf_write()) {
    // The DWARF sections take the extension's debug_section_type.
    section_header &h = w.section(d.name, w.ext->debug_section_type);
    h.size = static_cast<uint32_t>(d.bytes.size());
    w.image.append(d.bytes);
  }

  // The name is added before the size is read, so .shstrtab holds its own name.
  uint32_t shstrtab_name = w.shstrtab.add(".shstrtab");
  section_header shstr;
  shstr.name = shstrtab_name;
  shstr.type = SHT_STRTAB;
  shstr.offset = static_cast<uint32_t>(w.image.bytes.size());
  shstr.size = static_cast<uint32_t>(w.shstrtab.bytes.size());
  // shstrndx is the index this entry gets from the following push_back.
  uint16_t shstrndx = static_cast<uint16_t>(w.sections.size());
  w.sections.push_back(shstr);
  w.image.append(w.shstrtab.bytes);

  // The tables start on a 4-byte boundary, as their 32-bit fields want.
  while (w.image.bytes.size() % 4) w.image.u8(0);
  uint32_t shoff = static_cast<uint32_t>(w.image.bytes.size());
  for (const section_header &h : w.sections) write_section_header(w.image, h);
  // The program headers follow the section headers directly, since both sizes are multiples of 4.
  uint32_t phoff = static_cast<uint32_t>(w.image.bytes.size());
  // Entry 0 stays an unused entry: a program-header-table entry that no loadable segment
  // covers is an error to every ELF reader, and covering it would load the headers too.
  for (const program_header &p : w.programs) write_program_header(w.image, p);
  // The counts are cast to 16 bits, so they wrap past 65535 entries.
  write_header(w.image, machine, flags, phoff, shoff, static_cast<uint16_t>(w.programs.size()),
               static_cast<uint16_t>(w.sections.size()), shstrndx);
  return write_all(out, w.image.bytes, name);
}
