/*
 * Writes executable layouts around the image. header_fields builds a fixed-size header in which a
 * value out of range is reported (message 1577) and left unwritten. file_layout places the header,
 * the image body and the tables at file offsets by seeking; it rejects any overlap or any piece
 * past MAX_BINARY_IMAGE, so the pieces can be written in any order. write_layout writes the single
 * layout chosen by chosen_layout. prepare_layout and store_image_reloc_table write tables into the
 * image itself, so their bytes appear only if they run before the body is written. All of them
 * read the shared object and opt.
 */
#include "exehdr.h"

#include <algorithm>
#include <ctime>

#include "alert.h"
#include "imgwrite.h"
#include "romwrit.h"

// ---- header fields -----------------------------------------------------------------------

bool header_fields::fits(int64_t value, int64_t max, const char *field) {
  // Negative values fail too, so a difference such as Hdata - Ldata that goes below zero is
  // reported rather than wrapped.
  if (value >= 0 && value <= max) return true;
  message(1577, layout_, field, static_cast<long long>(value));
  return false;
}

void header_fields::u8(size_t at, int64_t value, const char *field) {
  if (fits(value, 0xFF, field)) bytes[at] = static_cast<uint8_t>(value);
}

void header_fields::u16(size_t at, int64_t value, const char *field) {
  if (fits(value, 0xFFFF, field)) put_u16(&bytes[at], static_cast<uint16_t>(value), field_order());
}

void header_fields::u32(size_t at, int64_t value, const char *field) {
  if (fits(value, 0xFFFFFFFF, field)) put_u32(&bytes[at], static_cast<uint32_t>(value), field_order());
}

void header_fields::le16(size_t at, int64_t value, const char *field) {
  // This uses a default-constructed byte_order_map rather than field_order(), so these fields
  // ignore the object's byte order.
  if (fits(value, 0xFFFF, field)) put_u16(&bytes[at], static_cast<uint16_t>(value), byte_order_map());
}

void header_fields::text(size_t at, const std::string &s, size_t width) {
  // The text is cut to width, with no terminator; a shorter string leaves the rest of the field as
  // it was.
  std::copy_n(s.begin(), std::min(width, s.size()), bytes.begin() + static_cast<ptrdiff_t>(at));
}

namespace {

const special_symbols &sym() { return object.sym; }
// Widening to signed 64 bits lets differences between the unsigned symbols go negative so that
// fits can catch them.
int64_t s64(uint32_t v) { return v; }

bool given(unsigned layout) { return (opt.layouts & layout) != 0; }
bool relocs_asked() { return opt.relocs_long || opt.relocs_short; }

// -E with -LDos_hdr, when no symbol of that name placed the table elsewhere.
bool mz_table_wanted() {
  // A reloc_offset of 0 stands for "no symbol placed the table", so MZ writes its own table at
  // offset 64.
  return given(LAYOUT_MZ) && opt.relocs_long && opt.reloc_symbol == "Dos_hdr" && object.reloc_offset == 0;
}

// Relocation tables keep at most this many entries in a 16-bit count (message 420 at
// reading keeps the count there); a command file holds fewer.
constexpr size_t COMMAND_RELOC_LIMIT = 7500;

// ---- laying the file out -----------------------------------------------------------------

// Places pieces of the output at their offsets. A piece that would overlap one placed
// before it is reported and left out; so is a piece beyond the size an image may have.
class file_layout {
 public:
  file_layout(FILE *out) : out_(out) {}

  void put(uint64_t at, const std::vector<uint8_t> &bytes, const char *what) {
    // Empty pieces claim nothing. A piece is written only if its claim and its seek both succeed.
    if (bytes.empty() || !claim(at, at + bytes.size(), what) || !seek(at)) return;
    fwrite(bytes.data(), 1, bytes.size(), out_);
  }

  // The image from address first on, at offset at (the output base is first - at).
  void body(uint64_t at, page_image &image, uint32_t first, uint64_t fill_to) {
    // The body reaches the further of the last written byte and the fill limit; with nothing past
    // first, its length is 0.
    uint64_t end = std::max<uint64_t>(image.end_written(), fill_to);
    uint64_t length = end > first ? end - first : 0;
    if (!claim(at, at + length, "image") || !seek(at)) return;
    write_binary_body(out_, image, first, fill_to);
  }

  // count bytes of the image from address first on, gaps filled, at offset at.
  void range(uint64_t at, page_image &image, uint32_t first, uint64_t count) {
    if (!count || !claim(at, at + count, "image") || !seek(at)) return;
    write_binary_range(out_, image, first, count);
  }

  // Zero bytes up to length, when the file is shorter.
  void extend(uint64_t length) {
    uint64_t end = 0;
    for (const piece &p : pieces_) end = std::max(end, p.to);
    // The file is extended by writing one zero byte at length - 1; only that byte is claimed, so a
    // later piece below it still fits.
    if (end < length && claim(length - 1, length, "file length") && seek(length - 1)) fputc(0, out_);
  }

 private:
  struct piece {
    uint64_t from, to;
    const char *what;
  };

  bool claim(uint64_t from, uint64_t to, const char *what) {
    // to is an exclusive end offset, checked against the largest image the output may hold.
    if (to > MAX_BINARY_IMAGE) {
      message(1573, static_cast<unsigned long long>(to), MAX_BINARY_IMAGE);
      return false;
    }
    for (const piece &p : pieces_)
      if (from < p.to && p.from < to) {
        message(1580, what, p.what, static_cast<unsigned long long>(from));
        return false;
      }
    // Zero-length claims succeed without being recorded.
    if (from < to) pieces_.push_back({from, to, what});
    return true;
  }

  bool seek(uint64_t at) {
    if (fseeko(out_, static_cast<off_t>(at), SEEK_SET) == 0) return true;
    message(417, opt.output);
    return false;
  }

  FILE *out_;
  std::vector<piece> pieces_;
};

uint64_t fill_limit() { return opt.have_fill_limit ? opt.fill_limit : 0; }

void require_zero_base(page_image &image, const char *layout) {
  if (image.lowest_written() != 0) message(412, layout, static_cast<unsigned long>(image.lowest_written()));
}

// Rounds up to a multiple of unit: round_up(17, 16) is 32 and round_up(0, 16) is 0.
uint64_t round_up(uint64_t v, uint64_t unit) { return (v + unit - 1) / unit * unit; }

// ---- the relocation addresses ------------------------------------------------------------

std::vector<uint32_t> reloc_addresses() {
  std::vector<uint32_t> a;
  for (const reloc_entry &r : object.relocs) a.push_back(r.address);
  return a;
}

// A relocation table entry of paragraph and offset: the address must lie below 1 MiB.
bool paragraph_address(uint32_t address, const char *table) {
  // 0xFFFFF is the highest address that a 16-bit paragraph and a 16-bit offset can express.
  if (address <= 0xFFFFF) return true;
  message(1578, table, static_cast<unsigned long>(address));
  return false;
}

void paragraph_entry(std::vector<uint8_t> &out, uint32_t address) {
  uint8_t b[4];
  // The offset within the paragraph comes first, then the paragraph: address 0x12345 gives offset
  // 5 and paragraph 0x1234.
  put_u16(b, static_cast<uint16_t>(address % 16), byte_order_map());
  put_u16(b + 2, static_cast<uint16_t>(address / 16), byte_order_map());
  out.insert(out.end(), b, b + 4);
}

void le16_entry(std::vector<uint8_t> &out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

std::vector<uint8_t> image_reloc_table() {
  std::vector<uint8_t> t;
  // The table begins with a 16-bit count; a count above 65535 keeps only its low 16 bits.
  le16_entry(t, static_cast<uint32_t>(object.relocs.size()));
  for (const reloc_entry &r : object.relocs) {
    le16_entry(t, r.address & 0xFFFF);
    // With long relocations each entry is 4 bytes, low word then high word; otherwise it is only
    // the low word.
    if (opt.relocs_long) le16_entry(t, r.address >> 16);
  }
  return t;
}

// ---- MZ ------------------------------------------------------------------------------------

void extra_paragraphs(int64_t &minimum, int64_t &maximum) {
  // The top is the header number plus Hbss, or 64 KiB without a header number, and is kept within
  // the first MiB.
  int64_t top = opt.have_header_number ? s64(opt.header_number) + sym().Hbss : 0x10000;
  if (top > 0xFFFFF) top = 0xFFFF0;
  // The paragraphs from Hdata up to the top, rounded up, plus 2: a top of 0x10000 and an Hdata of
  // 0x8000 give 2048 + 2 = 2050.
  maximum = (top - sym().Hdata + 15) / 16 + 2;
  // The bss plus 4 KiB, in paragraphs, but never more than maximum.
  minimum = std::min((s64(sym().Hbss) - sym().Hdata + 4096) / 16, maximum);
}

mz_layout mz_header(uint32_t start, bool with_table, uint64_t body_length) {
  mz_layout mz;
  size_t count = with_table ? object.relocs.size() : 0;
  if (with_table) {
    for (const reloc_entry &r : object.relocs)
      if (paragraph_address(r.address, "MZ")) paragraph_entry(mz.table, r.address);
    // A 64-byte header plus one 16-byte paragraph for each 4 entries: 50 entries give 64 + 16 * 13
    // = 272. Only a result above 255 replaces the default header size.
    uint32_t h = static_cast<uint32_t>(64 + 16 * ((count + 3) / 4));
    if (h > 255) mz.header_size = std::max<uint32_t>(h, 256);
  }
  const special_symbols &s = sym();
  mz.file_length = mz.header_size + std::max(s64(s.Bdata) + s.Hdata - s.Ldata, s64(s.Btext) + s.Htext - s.Ltext);
  // A loader reads no more than the header's length: it covers the whole body.
  mz.file_length = std::max(mz.file_length, static_cast<int64_t>(mz.header_size + body_length));
  int64_t minimum, maximum;
  extra_paragraphs(minimum, maximum);
  header_fields f("MZ", 64);
  f.u16(0, 0x5A4D, "signature");
  // A length of 1300 gives 276 bytes in the last page and (1300 + 511) / 512 = 3 pages.
  f.u16(2, mz.file_length % 512, "bytes in the last page");
  f.u16(4, (mz.file_length + 511) / 512, "pages");
  f.u16(6, static_cast<int64_t>(count), "relocations");
  f.u16(8, mz.header_size / 16, "header paragraphs");
  f.u16(10, minimum, "minimum extra paragraphs");
  f.u16(12, maximum, "maximum extra paragraphs");
  // The stack segment is a paragraph number: Bstack if set, otherwise Bdata.
  f.u16(14, (s.Bstack ? s.Bstack : s.Bdata) / 16, "stack segment");
  f.u16(16, s.Bstack ? s64(s.Hstack) : s64(s.Hbss) + 2048, "stack pointer");
  // Only the low 16 bits of the start fit; a larger start is reported and then truncated.
  if (start > 0xFFFF) message(431, "the MZ header", static_cast<unsigned long>(start));
  f.u16(20, start & 0xFFFF, "start address");
  // The table offset 64 matches where write_mz puts mz.table.
  f.u16(24, with_table ? 64 : 0, "relocation table offset");
  mz.header = std::move(f.bytes);
  return mz;
}

// ---- command file --------------------------------------------------------------------------

std::vector<uint8_t> command_header() {
  const special_symbols &s = sym();
  int64_t minimum, maximum;
  extra_paragraphs(minimum, maximum);
  // The code length in paragraphs, rounded up from Bdata.
  int64_t code = (s64(s.Bdata) + 15) / 16;
  // The data length with room for 4 bytes per relocation, rounded up to paragraphs: (x + 19) / 16
  // is ceil((x + 4) / 16), so x = 100 gives 7.
  int64_t data = (s64(s.Bbss) - s.Bdata + 4 * static_cast<int64_t>(object.relocs.size()) + 19) / 16;
  header_fields f("command file", 128);
  f.u8(0, 1, "code group");
  f.u16(1, code, "code length");
  f.u16(5, code, "code minimum");
  f.u16(7, code, "code maximum");
  f.u8(9, 2, "data group");
  f.u16(10, data, "data length");
  f.u16(14, data + minimum, "data minimum");
  f.u16(16, data + maximum, "data maximum");
  return f.bytes;
}

std::vector<uint8_t> command_reloc_table() {
  std::vector<reloc_entry> r = object.relocs;
  // Over the limit, the table is reported and left out completely.
  if (r.size() > COMMAND_RELOC_LIMIT) {
    message(428, static_cast<unsigned>(COMMAND_RELOC_LIMIT));
    return {};
  }
  // The sort orders by group and then by address; stable_sort keeps equal entries in their
  // original order.
  std::stable_sort(r.begin(), r.end(), [](const reloc_entry &a, const reloc_entry &b) {
    return a.group != b.group ? a.group < b.group : a.address < b.address;
  });
  size_t group1 = 0;
  while (group1 < r.size() && r[group1].group == 1) group1++;
  // The run must start with group 1, and the first entry after the group-1 run must be group 2;
  // otherwise the first entry out of place is reported and no table is written.
  if (!r.empty() && r[0].group != 1) {
    message(429, static_cast<unsigned long>(r[0].address), static_cast<unsigned>(r[0].group), 1u);
    return {};
  }
  if (group1 < r.size() && r[group1].group != 2) {
    message(429, static_cast<unsigned long>(r[group1].address), static_cast<unsigned>(r[group1].group), 2u);
    return {};
  }
  std::vector<uint8_t> t;
  // Each run is a 16-bit count followed by paragraph:offset entries; entries above 1 MiB are
  // reported and not written.
  auto run = [&](size_t from, size_t to) {
    le16_entry(t, static_cast<uint32_t>(to - from));
    for (size_t i = from; i < to; i++)
      if (paragraph_address(r[i].address, "command-file")) paragraph_entry(t, r[i].address);
  };
  run(0, group1);
  run(group1, r.size());
  return t;
}

// ---- program files -------------------------------------------------------------------------

std::vector<uint8_t> program28_header(size_t symbols) {
  const special_symbols &s = sym();
  header_fields f("-P program", 28);
  f.u16(0, 0x601A, "magic");
  f.u32(2, s.Htext, "text size");
  // The data size runs from the end of text to the start of bss.
  f.u32(6, s64(s.Lbss) - s.Htext, "data size");
  f.u32(10, s64(s.Hbss) - s.Lbss, "bss size");
  // Each symbol entry is 14 bytes: an 8-byte name, a 16-bit type and a 32-bit value.
  f.u32(14, 14 * static_cast<int64_t>(symbols), "symbol table size");
  return f.bytes;
}

std::vector<uint8_t> program28_symbols() {
  std::vector<uint8_t> t;
  for (const obj_sym_entry &e : object.symbols) {
    header_fields f("-P symbol", 14);
    f.text(0, e.name, 8);
    char first = e.psect.empty() ? 0 : e.psect[0];
    // The type comes from the first letter of the psect: "_" or "t" is text, "b" is bss, "d" is
    // data; anything else is 0.
    uint16_t type = first == '_' || first == 't' ? 0xA200 : first == 'b' ? 0xA100 : first == 'd' ? 0xA400 : 0;
    f.u16(8, type, "type");
    f.u32(10, e.value, "value");
    t.insert(t.end(), f.bytes.begin(), f.bytes.end());
  }
  return t;
}

std::vector<uint8_t> program32_header() {
  const special_symbols &s = sym();
  header_fields f("-N program", 32);
  f.u32(0, 0x04100301, "magic");
  f.u32(4, 32, "header length");
  f.u32(8, s.Htext, "text size");
  f.u32(12, s64(s.Hdata) - s.Ldata, "data size");
  // With no Hbss, the bss size is 0.
  f.u32(16, s64(s.Hbss ? s.Hbss : s.Hdata) - s.Hdata, "bss size");
  f.u32(24, s64(opt.have_header_number ? opt.header_number : 0x10000) + s.Hbss, "total");
  return f.bytes;
}

// The addresses are taken by value so the sort does not change the caller's list.
std::vector<uint8_t> program_reloc_table(std::vector<uint32_t> addresses) {
  std::vector<uint8_t> t;
  if (addresses.empty()) return t;
  std::sort(addresses.begin(), addresses.end());
  uint8_t first[4];
  // The first address is written whole in 4 bytes; each later one is written as its distance from
  // the one before.
  put_u32(first, addresses[0], field_order());
  t.assign(first, first + 4);
  for (size_t i = 1; i < addresses.size(); i++) {
    uint32_t distance = addresses[i] - addresses[i - 1];
    if (distance == 0) {  // a zero byte would end the list here
      message(1579, static_cast<unsigned long>(addresses[i]), "program");
      continue;
    }
    // A byte of 1 means "advance 254 without an entry", so a distance of 600 is written as 1, 1,
    // 92.
    for (; distance > 254; distance -= 254) t.push_back(1);
    // A last step of 1 reads as one more step of 254: the list cannot say it.
    if (distance == 1) message(1578, "program", static_cast<unsigned long>(addresses[i]));
    t.push_back(static_cast<uint8_t>(distance));
  }
  // A zero byte ends the list, which is padded to an even length.
  t.push_back(0);
  if (t.size() % 2) t.push_back(0);
  return t;
}

// ---- COFF ----------------------------------------------------------------------------------

namespace {

bool coff_t() { return opt.coff_t; }

// The Bdata of the COFF layout: with -UT an absent one is the end of the text.
uint32_t coff_bdata() { return coff_t() && sym().Bdata == 0 ? sym().Htext : sym().Bdata; }

int64_t section_size(uint32_t high, uint32_t low) {
  int64_t size = s64(high) - low;
  // Negative sizes are not rounded, so fits still sees and reports them; positive ones are rounded
  // up to 4.
  return size < 0 ? size : static_cast<int64_t>(round_up(static_cast<uint64_t>(size), 4));
}

void coff_section(header_fields &f, size_t at, const char *name, uint32_t address, int64_t size, int64_t data,
                  uint32_t flags) {
  f.text(at, name, 8);
  // The section address is written twice, at +8 and at +12.
  f.u32(at + 8, address, "section address");
  f.u32(at + 12, address, "section address");
  f.u32(at + 16, size, "section size");
  f.u32(at + 20, data, "section data offset");
  f.u32(at + 36, flags, "section flags");
}

uint16_t coff_section_number(const obj_sym_entry &e) {
  char first = e.psect.empty() ? 0 : e.psect[0];
  if (first == 't' || first == '_') return 1;
  if (first == 'd') return 2;
  if (first == 'b') return 3;
  // A symbol with no psect and flag bits 1 or 2 set gets section 0; anything else unknown gets
  // 0xFFFF.
  return e.psect.empty() && (e.flags & 6) ? 0 : 0xFFFF;
}

}  // namespace

std::vector<uint8_t> coff_header(uint32_t start, uint32_t size, uint32_t time_stamp) {
  const special_symbols &s = sym();
  int64_t text = section_size(s.Htext, s.Ltext), data = section_size(s.Hdata, s.Ldata);
  int64_t bss = section_size(s.Hbss, s.Lbss);
  // The header is size bytes long; the three 40-byte section entries at 48, 88 and 128 end at 168,
  // which is why write_coff enforces that minimum.
  header_fields f("COFF", size);
  f.u16(0, opt.coff_magic, "magic");
  f.u16(2, 3, "sections");
  f.u32(4, time_stamp, "time");
  // The symbols come after the header, the text up to the data base, and the rounded data.
  f.u32(8, s64(size) + coff_bdata() + data, "symbol table offset");
  f.u32(12, static_cast<int64_t>(object.symbols.size()), "symbols");
  f.u16(16, 28, "optional header size");
  f.u16(18, 0x207, "flags");
  f.u16(20, coff_t() ? 263 : 267, "optional header magic");
  f.u32(24, text, "text size");
  f.u32(28, data, "data size");
  f.u32(32, bss, "bss size");
  f.u32(36, start, "start address");
  f.u32(40, s.Ltext, "text base");
  f.u32(44, s.Ldata, "data base");
  coff_section(f, 48, ".text", s.Ltext, text, size, 0x20);
  coff_section(f, 88, ".data", s.Ldata, data, s64(size) + coff_bdata(), 0x40);
  coff_section(f, 128, ".bss", s.Lbss, bss, 0, 0x80);
  return f.bytes;
}

std::vector<uint8_t> coff_symbols() {
  std::vector<uint8_t> t, names;
  // Name offsets start at 4 because the string table begins with its own 4-byte length.
  uint32_t name_at = 4;
  for (const obj_sym_entry &e : object.symbols) {
    header_fields f("COFF symbol", 18);
    f.u32(4, name_at, "name offset");
    f.u32(8, e.value, "value");
    f.u16(12, coff_section_number(e), "section");
    f.u8(16, 2, "storage class");
    t.insert(t.end(), f.bytes.begin(), f.bytes.end());
    names.insert(names.end(), e.name.begin(), e.name.end());
    names.push_back(0);
    // Each name takes its length plus a terminating zero: after "main" the next name's offset is 5
    // further on.
    name_at += static_cast<uint32_t>(e.name.size() + 1);
  }
  header_fields length("COFF string table", 4);
  // The length counts its own 4 bytes as well as the names.
  length.u32(0, static_cast<int64_t>(names.size()) + 4, "length");
  t.insert(t.end(), length.bytes.begin(), length.bytes.end());
  t.insert(t.end(), names.begin(), names.end());
  return t;
}

// ---- segment rows --------------------------------------------------------------------------

namespace {

// The rows with their lengths rounded up to 16, as the segmented layouts list them.
struct listed_row {
  const segment_row *row;
  uint64_t length;
  uint64_t initialised;  // the bytes below the image end
};

std::vector<listed_row> listed_rows(uint64_t image_end) {
  std::vector<listed_row> rows;
  for (const segment_row &r : object.segments) {
    uint64_t length = round_up(r.length, 16);
    // Only the part of a row below the image end is initialised: a row at 0x100 of length 0x40
    // with the image ending at 0x120 has 0x20 initialised bytes.
    uint64_t initialised = r.load < image_end ? std::min<uint64_t>(length, image_end - r.load) : 0;
    rows.push_back({&r, length, initialised});
  }
  return rows;
}

uint16_t first_code_selector() {
  for (const segment_row &r : object.segments)
    if (r.kind == SEGMENT_CODE) return r.selector;
  // With no code segment the selector is 0.
  return 0;
}

// The segment symbol entries: 8 bytes each; the names follow each entry (names_apart
// false) or come after all the entries (names_apart true).
std::vector<uint8_t> segment_symbols(bool names_apart) {
  std::vector<uint8_t> entries, names;
  for (const segment_symbol &s : object.segment_symbols) {
    header_fields f("segment symbol", 8);
    f.u16(0, s.kind, "kind");
    f.u16(2, s.selector, "selector");
    f.u32(4, s.value, "value");
    entries.insert(entries.end(), f.bytes.begin(), f.bytes.end());
    std::vector<uint8_t> &to = names_apart ? names : entries;
    to.insert(to.end(), s.name.begin(), s.name.end());
    to.push_back(0);
  }
  entries.insert(entries.end(), names.begin(), names.end());
  return entries;
}

int64_t segment_symbol_size() {
  int64_t size = 0;
  // This must match segment_symbols: 8 bytes per entry, plus the name and its terminating zero.
  for (const segment_symbol &s : object.segment_symbols) size += 8 + static_cast<int64_t>(s.name.size()) + 1;
  return size;
}

}  // namespace

xheader_layout xheader(uint64_t image_end) {
  std::vector<listed_row> rows = listed_rows(image_end);
  size_t n = rows.size();
  int64_t text = 0, data = 0, bss = 0;
  for (const listed_row &r : rows) {
    if (r.row->kind == SEGMENT_CODE) {
      text += static_cast<int64_t>(r.length);
    } else if (!(r.row->flags & SEGFLAG_STACK)) {
      data += static_cast<int64_t>(r.initialised);
      bss += static_cast<int64_t>(r.length - r.initialised);
    }
  }
  const std::string &word = opt.processor_word;
  // 96 fixed bytes, one 32-byte row per segment, and one more row for the symbols.
  header_fields f("x-header", 96 + 32 * (n + 1));
  f.u16(0, 0x0206, "magic");
  f.u16(2, 44, "extension size");
  f.u32(4, text, "text size");
  f.u32(8, data, "data size");
  f.u32(12, bss, "bss size");
  f.u32(16, segment_symbol_size(), "symbol table size");
  // A processor word starting with "3" selects 'J'; any other selects 'i'.
  f.u8(28, !word.empty() && word[0] == '3' ? 'J' : 'i', "processor");
  f.u8(29, 'd', "version");
  // The base environment value is raised by 0x40 when the word's first letter is "l" and by 0x20
  // when its second letter is "l".
  f.u16(30, 0xD807 + (word.size() > 0 && word[0] == 'l' ? 0x40 : 0) + (word.size() > 1 && word[1] == 'l' ? 0x20 : 0),
        "environment");
  f.u32(52, 96, "segment table offset");
  f.u32(56, 32 * static_cast<int64_t>(n) + 32, "segment table size");
  f.u8(70, 1, "segment format");
  f.u8(71, 2, "segment format");
  f.u16(72, first_code_selector(), "entry segment");
  // The data starts right after the header and the table: 96 + 32 * (n + 1) = 128 + 32 * n.
  int64_t position = 128 + 32 * static_cast<int64_t>(n);
  int64_t last_position = position, last_length = 0;
  uint32_t last_link = 0;
  for (size_t i = 0; i < n; i++) {
    const listed_row &r = rows[i];
    size_t at = 96 + 32 * i;
    // A row with load 0 keeps the position of the row before it.
    if (r.row->load != 0) position = 128 + 32 * static_cast<int64_t>(n) + r.row->load;
    f.u16(at, r.row->kind, "segment kind");
    f.u16(at + 2, r.row->flags | (r.initialised < r.length ? 4 : 0), "segment flags");
    f.u16(at + 4, r.row->selector, "segment selector");
    f.u32(at + 8, position, "segment file position");
    f.u32(at + 12, static_cast<int64_t>(r.initialised), "segment initialised size");
    f.u32(at + 16, static_cast<int64_t>(r.length), "segment length");
    f.u32(at + 20, r.row->link, "segment link address");
    last_position = position, last_length = static_cast<int64_t>(r.length), last_link = r.row->link;
  }
  xheader_layout x;
  // The symbols go after the last row's data, rounded up to 16.
  x.symbols_at = round_up(static_cast<uint64_t>(last_position + last_length), 16);
  size_t at = 96 + 32 * n;
  f.u16(at, 3, "symbol segment kind");
  f.u16(at + 2, 1, "symbol segment flags");
  f.u32(at + 8, static_cast<int64_t>(x.symbols_at), "symbol file position");
  f.u32(at + 12, segment_symbol_size(), "symbol table size");
  f.u32(at + 20, last_link, "symbol link address");
  x.header = std::move(f.bytes);
  // Here each name follows its own entry, unlike in the -A layout.
  x.symbols = segment_symbols(false);
  return x;
}

// ---- HL ------------------------------------------------------------------------------------

std::vector<uint8_t> hl_header(uint64_t image_end) {
  header_fields f("HL", 32);
  // 7 bytes are copied: "HL" and the 5 characters after it.
  f.text(0, std::string("HL") + "H9.00", 7);
  f.u32(8, 32, "header length");
  uint64_t end = std::max<uint64_t>(image_end, opt.have_fill_limit ? opt.fill_limit : 0);
  f.u32(12, static_cast<int64_t>(end), "image end");
  f.text(16, object.machine, 15);
  return f.bytes;
}

// ---- the writers ---------------------------------------------------------------------------

unsigned chosen_layout() {
  unsigned l = opt.layouts;
  // The segment table outranks every other layout; a debug file suppresses the rest. Otherwise the
  // first layout set, in this fixed order, wins.
  if (l & LAYOUT_SEGMENT_TABLE) return LAYOUT_SEGMENT_TABLE;
  if (opt.debug_file) return 0;
  for (unsigned bit : {LAYOUT_COFF, LAYOUT_XHEADER, LAYOUT_MZ, LAYOUT_COMMAND, LAYOUT_PROGRAM32, LAYOUT_PROGRAM28,
                       LAYOUT_HL})
    if (l & bit) return bit;
  return 0;
}

void store_image_reloc_table(page_image &image) {
  // Nothing is stored when the MZ header carries its own table or when the chosen layouts write
  // their relocations elsewhere.
  if (!relocs_asked() || mz_table_wanted()) return;
  if (given(LAYOUT_SEGMENT_TABLE | LAYOUT_PROGRAM28 | LAYOUT_PROGRAM32)) return;
  if (given(LAYOUT_COMMAND) && opt.relocs_long) return;
  std::vector<uint8_t> t = image_reloc_table();
  image.put_bytes(object.reloc_offset, t.data(), t.size());
}

void prepare_layout(page_image &image) {
  special_symbols &s = object.sym;
  // The H_TEXT group replaces the text symbols when it reaches further.
  if (s.Htext < s.H_TEXT) s.Htext = s.H_TEXT, s.Ltext = s.L_TEXT, s.Btext = s.B_TEXT;
  if (s.atxsegadr == 0 || object.segments.empty()) return;
  for (size_t i = 0; i < object.segments.size(); i++) {
    const segment_row &r = object.segments[i];
    header_fields f("segment address table", 12);
    f.u32(0, r.load, "load address");
    f.u32(4, r.length, "length");
    f.u16(8, r.selector, "selector");
    f.u16(10, r.kind == SEGMENT_CODE ? 1 : 0, "code");
    // Each segment row takes 12 bytes from atxsegadr on; the first row that would fall past 32
    // bits is reported and stops the table.
    uint64_t at = uint64_t{s.atxsegadr} + 12 * i;
    if (at > 0xFFFFFFFFu) {
      message(418, static_cast<unsigned long>(at));
      break;
    }
    image.put_bytes(static_cast<uint32_t>(at), f.bytes.data(), f.bytes.size());
  }
}

namespace {

void write_mz(file_layout &file, page_image &image, uint32_t start) {
  require_zero_base(image, "-E");
  // The body's length is passed so that the header's file length covers every byte that will be
  // written.
  mz_layout mz = mz_header(start, mz_table_wanted(), std::max<uint64_t>(image.end_written(), fill_limit()));
  file.put(0, mz.header, "MZ header");
  file.put(64, mz.table, "MZ relocation table");
  file.body(mz.header_size, image, 0, fill_limit());
  // The file is padded with a zero byte when the header's length reaches past everything placed.
  if (mz.file_length > 0) file.extend(static_cast<uint64_t>(mz.file_length));
}

void write_command(file_layout &file, page_image &image) {
  require_zero_base(image, "-8");
  file.put(0, command_header(), "command-file header");
  file.body(128, image, 0, fill_limit());
  // The table is placed at its image address, moved by the 128-byte header.
  if (opt.relocs_long && !object.relocs.empty())
    file.put(uint64_t{object.reloc_offset} + 128, command_reloc_table(), "command-file relocation table");
}

void write_program(file_layout &file, page_image &image, bool long_header) {
  const special_symbols &s = sym();
  require_zero_base(image, long_header ? "-N" : "-P");
  uint64_t table_at;
  if (long_header) {
    file.put(0, program32_header(), "-N header");
    file.body(32, image, 0, fill_limit());
    // The relocation table goes right after the body's data.
    table_at = 32 + uint64_t{s.Bdata} + s.Hdata;
  } else {
    if (opt.header_number) {
      header_fields number("-P", 4);
      number.u32(0, opt.header_number, "header number");
      // A nonzero header number is written into the image at address 2 before the body is copied
      // out.
      image.put_bytes(2, number.bytes.data(), 4);
    }
    std::vector<uint8_t> symbols = opt.own_symbol_table ? program28_symbols() : std::vector<uint8_t>();
    // The symbol count is the table size divided by the 14-byte entry size.
    file.put(0, program28_header(symbols.size() / 14), "-P header");
    file.body(28, image, 0, fill_limit());
    // The symbol table goes after the data; the relocation table follows the symbols.
    uint64_t symbols_at = 28 + uint64_t{s.Hdata} + s.Bdata;
    file.put(symbols_at, symbols, "-P symbol table");
    table_at = symbols_at + symbols.size();
  }
  file.put(table_at, program_reloc_table(reloc_addresses()), "program relocation table");
}

void write_coff(file_layout &file, page_image &image, uint32_t start) {
  // Btext sets both the header size and the file offset of the body; without a Btext it is 168,
  // and a smaller Btext is reported and raised to 168.
  uint32_t size = sym().Btext ? sym().Btext : 168;
  if (size < 168) {
    message(415, static_cast<unsigned long>(size));
    size = 168;
  }
  std::vector<uint8_t> header = coff_header(start, size, static_cast<uint32_t>(time(nullptr)));
  file.put(0, header, "COFF header");
  file.body(size, image, sym().Btext, fill_limit());
  // The data size is read back from the header as written, rounded to 4, so the symbols land where
  // the header's offset says.
  file.put(uint64_t{size} + coff_bdata() + get_u32(&header[28], field_order()), coff_symbols(), "COFF symbols");
}

void write_xheader(file_layout &file, page_image &image) {
  xheader_layout x = xheader(image.end_written());
  file.put(0, x.header, "x-header");
  // The body starts directly after the header, whose size depends on the number of segments.
  file.body(x.header.size(), image, 0, fill_limit());
  file.put(x.symbols_at, x.symbols, "x-header symbols");
}

// -A: the header, the table, and row after row its bytes and its relocation list.
void write_segment_table(file_layout &file, page_image &image, uint32_t start) {
  std::vector<listed_row> rows = listed_rows(image.end_written());
  size_t n = rows.size();
  bool wide = sym().is386 != 0;
  header_fields table("segment table", 32 * n);
  // Symbols go at least past the header and the table; each row can push this further.
  uint64_t relocs_before = 0, symbols_at = 32 * n + 32;
  for (size_t i = 0; i < n; i++) {
    const listed_row &r = rows[i];
    // A row's bytes are moved by every relocation list written before it, since each list follows
    // its own row's bytes.
    uint64_t position = r.row->load + 32 * n + 32 + relocs_before;
    // Entries are 4 bytes on a 386 and 2 bytes otherwise.
    uint64_t reloc_bytes = r.row->relocs.size() * (wide ? 4 : 2);
    size_t at = 32 * i;
    table.u16(at, r.row->kind, "segment kind");
    table.u16(at + 2, r.row->selector, "segment selector");
    table.u32(at + 4, static_cast<int64_t>(position), "segment file position");
    table.u32(at + 8, static_cast<int64_t>(r.initialised), "segment initialised size");
    table.u32(at + 12, static_cast<int64_t>(r.length), "segment length");
    table.u32(at + 16, static_cast<int64_t>(reloc_bytes), "segment relocation bytes");
    table.u32(at + 20, static_cast<int64_t>(r.row->relocs.size()), "segment relocations");
    // Only the initialised bytes are copied; the rest of the row's length is left to the loader.
    file.range(position, image, r.row->load, r.initialised);
    header_fields list("segment relocation list", reloc_bytes);
    for (size_t k = 0; k < r.row->relocs.size(); k++) {
      if (wide)
        list.u32(4 * k, r.row->relocs[k], "relocation offset");
      else if (r.row->relocs[k] > 0xFFFF)
        message(1578, "segment", static_cast<unsigned long>(r.row->load + r.row->relocs[k]));
      else
        list.u16(2 * k, r.row->relocs[k], "relocation offset");
    }
    file.put(position + r.initialised, list.bytes, "segment relocation list");
    relocs_before += reloc_bytes;
    // The symbols go after the furthest row data or list.
    symbols_at = std::max(symbols_at, position + r.initialised + reloc_bytes);
  }
  // The table is placed only after the loop, which fills in every one of its rows.
  file.put(32, table.bytes, "segment table");
  file.put(symbols_at, segment_symbols(true), "segment symbols");
  header_fields f("-A", 32);
  f.u16(0, 0x5448, "magic");
  f.u16(2, 32 * static_cast<int64_t>(n) + 32, "header size");
  f.u16(4, static_cast<int64_t>(n), "segments");
  f.u32(8, start, "start address");
  for (const segment_row &r : object.segments)
    if (r.kind == SEGMENT_CODE) {
      f.u16(10, r.selector, "start selector");
      break;
    }
  const special_symbols &s = sym();
  // The flags are 8 for a 386 or 4 otherwise, plus 2 for large code and 1 for large data.
  f.u16(12, (s.is386 ? 8 : 4) + (s.large_code ? 2 : 0) + (s.large_data ? 1 : 0), "flags");
  f.u16(14, opt.header_number, "header number");
  f.u32(16, static_cast<int64_t>(symbols_at), "symbol offset");
  f.u32(20, static_cast<int64_t>(object.segment_symbols.size()), "symbols");
  // The header is placed last; file_layout seeks, so the order of placement does not matter.
  file.put(0, f.bytes, "-A header");
}

}  // namespace

bool write_layout(FILE *out, page_image &image, uint32_t start) {
  file_layout file(out);
  switch (chosen_layout()) {
    case LAYOUT_SEGMENT_TABLE: write_segment_table(file, image, start); break;
    case LAYOUT_COFF: write_coff(file, image, start); break;
    case LAYOUT_XHEADER: write_xheader(file, image); break;
    case LAYOUT_MZ: write_mz(file, image, start); break;
    case LAYOUT_COMMAND: write_command(file, image); break;
    case LAYOUT_PROGRAM32: write_program(file, image, true); break;
    case LAYOUT_PROGRAM28: write_program(file, image, false); break;
    case LAYOUT_HL:
      file.put(0, hl_header(image.end_written()), "HL header");
      file.body(32, image, 0, fill_limit());
      break;
    // false means no layout was chosen and nothing was written.
    default: return false;
  }
  return true;
}
