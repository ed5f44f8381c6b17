// ICOFF: a big-endian COFF relative with every name in a sorted string table, its own
// storage classes and a one-byte type. It carries sections with their contents, the
// symbols of each file and line numbers, but no scopes or types.
//
// The section number is 16 bits at offset 12 (bytes 14 and 15 zero) for the writer, the
// reader and the dump alike, so that a file read back keeps every symbol's section.
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <map>

#include "alert.h"
#include "codecs.h"
#include "coff.h"
#include "model.h"
#include "symvert.h"

namespace {

// ICOFF_MAGIC is the first 16 bits of the file, read big-endian. MAX_DUMPED_FILES is the count of
// file entries after which the dump reports 625 for each further entry and goes on.
enum : uint32_t { ICOFF_MAGIC = 0x0181, MAX_DUMPED_FILES = 8192 };

struct class_row {
  unsigned sclass;
  const char *name;
};
const class_row icoff_classes[] = {
    {1, "global symbol "}, {2, "non-global symbol "}, {3, "label "}, {4, "physical end of function "},
    {5, "function entry point "}, {6, "function exit point "}, {7, "block begin "}, {8, "block end "},
    {9, "section size symbol "}, {20, "simple type "}, {21, "subrange type "}, {22, "enumeration type "},
    {23, "array of . . . "}, {24, "pointer to . . . "}, {25, "tag type "}, {26, "set of "}, {27, "type of "},
    {28, "function or procedure "}, {29, "record type "}, {30, "union type "}, {31, "C array type "},
    {50, "local variable "}, {51, "parameter "}, {52, "record member "}, {53, "bit field "},
    {54, "enumeration literal "}, {55, "file name "},
};

const char *class_name(unsigned sclass) {
  for (const class_row &r : icoff_classes)
    if (r.sclass == sclass) return r.name;
  return "??Unknown";
}

// Indexed by the low four bits of the type byte.
const char *const basic_names[16] = {"",          "char",        "uchar",       "signed_8", "signed_16", "signed_32",
                                     "unsigned_8", "unsigned_16", "unsigned_32", "float",    "double",    "??type",
                                     "??type",    "??type",      "??type",      "??type"};
// Masks 0x10 and 0x20 each appear twice, so a set bit adds every row with that mask.
const struct {
  uint32_t mask;
  const char *name;
} type_flags[] = {{0x10, "register "},      {0x20, "VAR parameter "},  {0x40, "ALIAS parameter "},
                  {0x10, "function begin"}, {0x20, "weak definition"}, {0x80, "used internally "}};

// For example, type 0x15 gives "signed_32 register  function begin".
std::string type_text(unsigned type) {
  std::string s = basic_names[type & 0xF];
  for (const auto &f : type_flags)
    if (type & f.mask) s += std::string(" ") + f.name;
  return s;
}

// A plausibility test in the current byte order: the 16 bits at offset 2 are at most 1000, and the
// 32-bit values at 8 and 12 are not negative as signed numbers.
bool header_fits(const uint8_t *h) {
  return read_u16(h + 2) <= 1000 && static_cast<int32_t>(read_u32(h + 8)) >= 0 &&
         static_cast<int32_t>(read_u32(h + 12)) >= 0;
}

using section_header = coff_section_header;

struct icoff_file {
  coff_image image;
  coff_file_header fh;
  // The string table's offset, taken to start right after the 18-byte symbol entries and to run to
  // the end of the image.
  uint64_t strings = 0;
  std::vector<section_header> sections;
};

bool short_read(const char *what) {
  message(1037, what);
  return false;
}

// Reads the 20-byte file header and skips the optional header. It then reads the 40-byte section
// headers, whose names stop at a NUL or after 8 bytes. Last, it checks where the string table
// starts and that the whole symbol table is present, which symbol_at relies on.
bool load(FILE *in, icoff_file &c) {
  c.image = read_coff_image(in);
  if (!c.image.has(0, 20)) return short_read("COFF header");
  const uint8_t *h = c.image.at(0);
  c.fh = read_coff_file_header(h);
  uint64_t at = 20 + uint64_t(c.fh.opthdr);
  if (!c.image.has(at, 40ull * c.fh.sections)) return short_read("COFF section header");
  for (unsigned i = 0; i < c.fh.sections; i++) {
    const uint8_t *p = c.image.at(at + 40ull * i);
    section_header s;
    size_t n = 0;
    while (n < 8 && p[n]) n++;
    s.name.assign(reinterpret_cast<const char *>(p), n);
    read_coff_section_fields(p, s);
    c.sections.push_back(s);
  }
  c.strings = uint64_t(c.fh.symptr) + 18ull * c.fh.nsyms;
  if (!c.image.has(c.strings, 0)) return short_read("COFF string table");
  if (!c.image.has(c.fh.symptr, 18ull * c.fh.nsyms)) return short_read("COFF symbol table");
  return true;
}

std::string string_at(const icoff_file &c, uint32_t offset) {
  return coff_string_at(c.image, c.strings, c.image.bytes.size() - c.strings, offset);
}

struct symbol_view {
  uint32_t name_offset, value;
  int32_t section;
  unsigned sclass, type;
};

symbol_view symbol_at(const icoff_file &c, uint64_t i) {
  const uint8_t *p = c.image.at(c.fh.symptr + 18 * i);
  // Reads the name offset at 0, the value at 4, the section at 12 sign-extended (so 0xFFFF is -1),
  // the class at 16 and the type at 17. There is no bounds check: `i` must be below nsyms.
  return {read_u32(p), read_u32(p + 4), static_cast<int16_t>(read_u16(p + 12)), p[16], p[17]};
}

// Classes that are read without a message; any other class except 1 to 3 and 55 reports 633.
bool ignored(unsigned sclass) { return (sclass >= 4 && sclass <= 9) || (sclass >= 20 && sclass <= 31) || (sclass >= 50 && sclass <= 54); }

const char *section_name(const icoff_file &c, int32_t n) {
  // Section numbers count from 1; any other number is shown as "(abs)".
  return n >= 1 && n <= static_cast<int32_t>(c.sections.size()) ? c.sections[n - 1].name.c_str() : "(abs)";
}

// ---- the writer ----

bool has_text(const std::string &name) { return find_substring_nocase(name.c_str(), "text") != nullptr; }

// Builds the whole file in image_ and writes it once. A 16-bit overflow clears ok_ but lets the
// build go on, so every overflow is reported and then nothing is written.
class icoff_writer {
 public:
  explicit icoff_writer(const char *name) : name_(name) {}
  bool write(FILE *out);

 private:
  bool fits16(uint64_t v, const char *what) {
    if (v <= 0xFFFF) return true;
    message(1620, name_, what, static_cast<unsigned long>(v));
    ok_ = false;
    return false;
  }
  // Grows the image to cover the range; a later block overwrites the bytes it shares with an
  // earlier one.
  void put(size_t at, const uint8_t *bytes, size_t n) {
    if (n == 0) return;  // an empty table may have no storage at all
    if (image_.size() < at + n) image_.resize(at + n);
    memcpy(image_.data() + at, bytes, n);
  }
  const char *name_;
  bool ok_ = true;
  std::vector<uint8_t> image_;
};

// The most bytes that the sections' data may take together: more than any target of
// these files addresses. A larger size comes from a damaged input and would only fill the
// image with gigabytes of zeros.
constexpr uint64_t section_size_limit = 1u << 24;

// Lays out the headers, the section contents, each section's line entries, the symbol table, a
// zero byte and then the names. The headers are filled in last, once every offset is known.
bool icoff_writer::write(FILE *out) {
  size_t nsect = model.segments.size();
  // Too many sections is the end: no header could count them.
  if (!fits16(nsect, "section count")) return false;
  uint64_t total = 0;
  for (size_t k = 0; k < nsect; k++) {
    const sym_segment &s = *model.segments[k];
    // The total counts bytes as size times address unit, summed over all sections; passing 16 MiB
    // stops the write before anything is built.
    if ((total += uint64_t(s.size) * segment_address_unit(static_cast<int>(k + 1))) > section_size_limit) {
      message(1621, name_, s.name, static_cast<unsigned long>(total), static_cast<unsigned long>(section_size_limit));
      return false;
    }
  }
  // For example, 3 sections give 20 + 120 = 140 header bytes.
  const uint64_t headers = 20 + 40 * uint64_t{nsect};
  image_.assign(headers, 0);
  // A section's address and size count bytes of the image, as its contents do: the
  // format has no unit that would turn a machine's word addresses into them.
  std::vector<std::array<uint32_t, 4>> raw(nsect);  // offset, size, flags, address
  for (size_t k = 0; k < nsect; k++) {
    const sym_segment &s = *model.segments[k];
    uint32_t unit = segment_address_unit(static_cast<int>(k + 1));
    uint32_t offset = static_cast<uint32_t>(image_.size());
    uint64_t size = uint64_t(s.size) * unit;
    // Each section reserves its full size even without contents, so sections follow one another in
    // the image.
    uint64_t end = offset + size;
    bool contents = false;
    uint64_t base = uint64_t(s.load_address) * unit;
    for (auto &b : model.blocks) {
      // A block is placed at its address minus the segment's load address, in image bytes; blocks
      // below the load address are skipped.
      if (b->segment != static_cast<int>(k + 1) || b->address < base) continue;
      uint64_t at = offset + (b->address - base);
      if (at + b->length() - headers > section_size_limit) {
        message(1621, name_, s.name, static_cast<unsigned long>(at + b->length() - headers),
                static_cast<unsigned long>(section_size_limit));
        return false;
      }
      put(at, b->bytes.data(), b->length());
      end = std::max(end, at + b->length());
      contents = true;
    }
    if (image_.size() < end) image_.resize(end);
    // The stored offset is 0 when no block gave contents. The flags are 0x4020 for a name
    // containing "text" in any case, 0x4040 for other sections with contents, and 0x4080 for
    // sections without. The address is taken from `address`, while contents are placed relative to
    // `load_address`.
    raw[k] = {contents ? offset : 0, static_cast<uint32_t>(size), contents ? (has_text(s.name) ? 0x4020u : 0x4040u) : 0x4080u,
              static_cast<uint32_t>(uint64_t(s.address) * unit)};
  }
  // Names: every file with symbols and its symbols, sorted, each once.
  std::vector<std::string> names;
  for (auto &f : model.files) {
    if (f->symbols.empty()) continue;
    names.push_back(f->name);
    for (const sym_symbol *s : f->symbols) names.push_back(s->name);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::map<std::string, uint32_t> offsets;
  uint32_t next = 1;
  // Offsets count from the start of the string table, whose first byte is the zero written after
  // the symbols, so they start at 1. For example, "a" and "main" get 1 and 3.
  for (const std::string &n : names) offsets[n] = next, next += static_cast<uint32_t>(n.size() + 1);
  auto offset_of = [&](const std::string &n) {
    auto found = offsets.find(n);
    if (found == offsets.end()) {
      message(626, n);
      return uint32_t(0);
    }
    return found->second;
  };
  // Symbols: per file with symbols, its file entry and then its symbols.
  std::vector<uint8_t> table;
  std::map<int, uint32_t> file_entry;
  // Each entry is 18 bytes; bytes 8 to 11 and 14 to 15 stay zero.
  auto add_entry = [&](uint32_t name, uint32_t value, int32_t section, unsigned sclass, unsigned type) {
    uint8_t e[18] = {};
    write_u32(e, name);
    write_u32(e + 4, value);
    write_u16(e + 12, static_cast<uint32_t>(section) & 0xFFFF);
    e[16] = static_cast<uint8_t>(sclass);
    e[17] = static_cast<uint8_t>(type);
    table.insert(table.end(), e, e + 18);
  };
  for (auto &f : model.files) {
    if (f->symbols.empty()) continue;
    // The index of the file's entry in the symbol table, which the file markers among the line
    // entries point to.
    file_entry[f->index] = static_cast<uint32_t>(table.size() / 18);
    add_entry(offset_of(f->name), 0, 0, 55, 0);
    for (const sym_symbol *s : f->symbols)
      add_entry(offset_of(s->name), s->value, s->flags & SYMF_ABSOLUTE ? -1 : s->segment,
                s->flags & SYMF_LOCAL ? 2 : 1, s->flags & 0x4 ? 28 : 0);
  }
  // Line numbers per section, each file's lines after an entry that names the file.
  std::vector<std::pair<uint32_t, uint32_t>> lines_of(nsect);
  for (size_t k = 0; k < nsect; k++) {
    uint32_t start = static_cast<uint32_t>(image_.size());
    uint64_t count = 0;
    for (auto &f : model.files) {
      bool first = true;
      for (auto &l : model.lines) {
        if (l->file != f->index || l->segment != static_cast<int>(k + 1)) continue;
        uint8_t e[6] = {};
        if (first) {
          // A file with lines but no symbols has no file entry, and 0 is written in its place.
          write_u32(e, file_entry.count(f->index) ? file_entry[f->index] : 0);
          put(image_.size(), e, 6);
          count++;
          first = false;
        }
        write_u32(e, l->address);
        // A line above 0xFFFF is left as 0 and stops the file from being written.
        if (fits16(l->line, "line number")) write_u16(e + 4, l->line);
        put(image_.size(), e, 6);
        count++;
      }
    }
    fits16(count, "line count of a section");
    // A section without line entries gets pointer 0.
    lines_of[k] = {count ? start : 0, static_cast<uint32_t>(count)};
  }
  uint32_t symptr = static_cast<uint32_t>(image_.size());
  put(image_.size(), table.data(), table.size());
  uint8_t zero = 0;
  put(image_.size(), &zero, 1);
  for (const std::string &n : names) put(image_.size(), reinterpret_cast<const uint8_t *>(n.c_str()), n.size() + 1);

  // The header pointer is taken only now because every put() before this may have moved the
  // image's storage.
  uint8_t *h = image_.data();
  write_u16(h, ICOFF_MAGIC);
  coff_file_header fh;
  fh.sections = static_cast<uint16_t>(nsect);
  fh.symptr = symptr;
  fh.nsyms = static_cast<uint32_t>(table.size() / 18);
  fh.flags = 0x1003;
  write_coff_file_header(h, fh);
  for (size_t k = 0; k < nsect; k++) {
    const sym_segment &seg = *model.segments[k];
    uint8_t *p = h + 20 + 40 * k;
    // A name is cut to 8 bytes, with no terminating NUL when it fills all 8.
    memcpy(p, seg.name.data(), std::min<size_t>(seg.name.size(), 8));
    coff_section_header s;
    s.paddr = s.vaddr = raw[k][3];
    s.size = raw[k][1];
    s.scnptr = raw[k][0];
    s.lnnoptr = lines_of[k].first;
    // Held at 0xFFFF; an overflowing count has already cleared ok_.
    s.nlnno = static_cast<uint16_t>(std::min<uint32_t>(lines_of[k].second, 0xFFFF));
    s.flags = raw[k][2];
    write_coff_section_fields(p, s);
  }
  if (!ok_) return false;
  if (fwrite(image_.data(), 1, image_.size(), out) != image_.size()) {
    message(413, name_);
    return false;
  }
  return true;
}

}  // namespace

bool icoff_probe(FILE *in) {
  uint8_t h[20];
  // Reads the magic big-endian, then sets big-endian order for the rest of the run before
  // header_fits reads the header.
  if (fread(h, 1, sizeof h, in) != sizeof h || read_u16_be(h) != ICOFF_MAGIC) return false;
  set_byte_order(true);
  return header_fits(h);
}

bool icoff_read(FILE *in, const char *) {
  byte_order_scope big(true);
  icoff_file c;
  if (!load(in, c)) return false;
  // Sections are appended after the segments already in the model, so section n becomes segment
  // first_segment + n - 1. paddr serves as both address and load address.
  int first_segment = static_cast<int>(model.segments.size()) + 1;
  for (size_t i = 0; i < c.sections.size(); i++)
    add_segment(c.sections[i].name, c.sections[i].paddr, c.sections[i].size, c.sections[i].paddr,
                static_cast<uint32_t>(i));
  for (size_t i = 0; i < c.sections.size(); i++) {
    const section_header &s = c.sections[i];
    if (!add_coff_section_data(c.image, s, s.paddr, first_segment + static_cast<int>(i))) return false;
  }
  int current = 0;
  std::vector<std::pair<uint64_t, int>> files;
  for (uint64_t i = 0; i < c.fh.nsyms; i++) {
    symbol_view v = symbol_at(c, i);
    // Symbols of classes 1 to 3 go to the file named by the latest class-55 entry, or 0 before
    // any.
    if (v.sclass >= 1 && v.sclass <= 3) {
      // Sections 0, -1 and numbers out of range give segment 0.
      int segment = v.section >= 1 && v.section <= static_cast<int32_t>(c.sections.size()) ? first_segment + v.section - 1 : 0;
      add_symbol(string_at(c, v.name_offset), v.value, segment, current, 0);
    } else if (v.sclass == 55) {
      current = add_file(string_at(c, v.name_offset));
      files.push_back({i, current});
    } else if (!ignored(v.sclass)) {
      message(633, v.sclass);
    }
  }
  // Resets the current file to 0 at the start of every section.
  for (const section_header &s : c.sections) {
    current = 0;
    if (!s.nlnno) continue;
    if (!c.image.has(s.lnnoptr, 6ull * s.nlnno)) return short_read("COFF line number");
    for (unsigned k = 0; k < s.nlnno; k++) {
      const uint8_t *p = c.image.at(s.lnnoptr + 6ull * k);
      uint32_t address = read_u32(p), line = read_u16(p + 4);
      // A nonzero line is added to the current file. A zero line is a file marker: its address is
      // a symbol index, and the file whose entry sits at that index becomes current, or 0 if none
      // does.
      if (line) {
        add_line(line, address, 0, current, 0);
        continue;
      }
      current = 0;
      for (auto &[position, file] : files)
        if (position == address) current = file;
    }
  }
  return true;
}

bool icoff_dump(FILE *in) {
  byte_order_scope big(true);
  icoff_file c;
  if (!load(in, c)) return false;
  time_t stamp = static_cast<time_t>(c.fh.stamp);
  // ctime may return null, which prints as "?".
  const char *date = ctime(&stamp);
  printf("COFF header:\n\tMagic:\t0%o\n\tSections:\t%u\n\tDated:\t%s\tSymptr:\t%lX\n\tNsyms:\t%ld\n\tOpthdr:\t%u\n\tFlags:\t0x%X",
         ICOFF_MAGIC, c.fh.sections, date ? date : "?\n", static_cast<unsigned long>(c.fh.symptr),
         static_cast<long>(static_cast<int32_t>(c.fh.nsyms)), c.fh.opthdr, c.fh.flags);
  // Names each set flag bit from 0 to 12 using coff_file_flag_names.
  for (int bit = 0; bit <= 12; bit++)
    if (c.fh.flags & (1u << bit)) printf(" %s", coff_file_flag_names[bit]);
  printf("\n");
  for (size_t i = 0; i < c.sections.size(); i++) {
    const section_header &s = c.sections[i];
    printf("Section %d: %s: @%lX size %lX lines %u flags %lX\n", static_cast<int>(i + 1), s.name.c_str(),
           static_cast<unsigned long>(s.paddr), static_cast<unsigned long>(s.size), s.nlnno,
           static_cast<unsigned long>(s.flags));
  }
  uint64_t table_size = c.image.bytes.size() - c.strings;
  printf("String table: %ld bytes\n", static_cast<long>(table_size));
  if (run.verbosity >= 1)
    for (uint64_t at = 1; at < table_size;) {
      std::string s = string_at(c, static_cast<uint32_t>(at));
      printf("%5d:\t%s\n", static_cast<int>(at), s.c_str());
      at += s.size() + 1;
    }
  unsigned files = 0;
  for (uint64_t i = 0; i < c.fh.nsyms; i++) {
    symbol_view v = symbol_at(c, i);
    std::string name = string_at(c, v.name_offset);
    printf("%5u: %5u:\t%20.20s\t", static_cast<unsigned>(i), v.name_offset, class_name(v.sclass));
    // The fields shown depend on the class: symbols show value, section and type; classes 4 to 8
    // value and section; class 9 raw section number; classes 20, 50 and 51 type text; class 55
    // only the file name.
    if (v.sclass >= 1 && v.sclass <= 3)
      printf("%s = %lX:%s %s\n", name.c_str(), static_cast<unsigned long>(v.value), section_name(c, v.section),
             type_text(v.type).c_str());
    else if (v.sclass >= 4 && v.sclass <= 8)
      printf("%s = %lX:%s\n", name.c_str(), static_cast<unsigned long>(v.value), section_name(c, v.section));
    else if (v.sclass == 9)
      printf("%s, value=%lX, section=%ld\n", name.c_str(), static_cast<unsigned long>(v.value), static_cast<long>(v.section));
    else if (v.sclass == 20)
      printf("%s %s\n", name.c_str(), type_text(v.type).c_str());
    else if (v.sclass == 50 || v.sclass == 51)
      printf("%s = %lX:%s\n", name.c_str(), static_cast<unsigned long>(v.value), type_text(v.type).c_str());
    else if (v.sclass == 55) {
      if (++files > MAX_DUMPED_FILES) message(625, static_cast<unsigned>(MAX_DUMPED_FILES));
      printf("%s\n", name.c_str());
    } else
      printf("\n");
  }
  // Only a heading is printed for each section that has line entries.
  if (run.verbosity >= 1)
    for (size_t i = 0; i < c.sections.size(); i++)
      if (c.sections[i].nlnno) printf("Section %d line numbers:\n", static_cast<int>(i + 1));
  return true;
}

bool icoff_write(FILE *out, const char *name) {
  // The writer's integer stores use big-endian order for the whole write.
  byte_order_scope big(true);
  icoff_writer w(name);
  return w.write(out);
}
