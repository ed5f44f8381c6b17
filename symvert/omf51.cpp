/*
 * Reads, dumps and writes OMF-51 object files, in which each record is a type byte, a
 * little-endian 16-bit length that counts the content plus a trailing checksum byte, the content,
 * and that checksum. A table maps record types to dump and read handlers, and one loop frames
 * records and dispatches on that table. Read handlers feed the model as they go and share one
 * omf_reader. Scope records set its current file, and segment-symbol entries fill segment_ids, so
 * a line entry maps its segment only if a segment entry for that id came earlier in the file.
 * Writing emits a header, then a scope block per file with its debug items and content records,
 * then an end record.
 */
#include "omf51.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "alert.h"
#include "model.h"
#include "symvert.h"

namespace {

// Indexed by the low three bits of a debug entry's info byte; entries 0 to 4 also name the default
// segments that omf_read_file creates.
const char *const segment_type_names[] = {"CODE", "XDATA", "DATA", "IDATA", "BIT", "NUMBER", "???6", "???7"};
const char *const def_type_names[] = {"Local symbols", "Public symbols", "Segment symbols", "Line numbers"};
const char *const block_type_names[] = {"Module block", "Do block", "Procedure block", "Module block end",
                                         "Do block end", "Procedure block end"};
// Indexed by type numbers 0 to 12 in print_type_number.
const char *const keil_basic_names[] = {"typeless", "bit", "signed char", "unsigned char", "signed int",
                                        "unsigned int", "signed long", "unsigned long", "float", "double",
                                        "code label", "void", "float big endian"};

// The first content byte of a debug-item record picks which of these entry layouts follows.
enum : uint8_t { DEF_LOCAL = 0, DEF_PUBLIC = 1, DEF_SEGMENT = 2, DEF_LINE = 3 };
enum : uint8_t { R_HEADER = 0x02, R_END = 0x04, R_CONTENT = 0x06, R_SCOPE = 0x10, R_DEBUG = 0x12, R_KEIL_DEBUG = 0x22 };

// ---- read handlers ----

void read_content(omf_reader &, const omf_record &r) {
  // Content is a segment id byte, a 16-bit offset and the data; the id is not used here. For
  // example, content {0, 0x34, 0x12, a, b} adds the two bytes at 0x1234.
  if (r.content.size() < 3) {
    message(1041);
    return;
  }
  uint32_t offset = r.content[1] | uint32_t(r.content[2]) << 8;
  add_data_block(offset, r.content.data() + 3, r.content.size() - 3, 0);
}

void read_scope(omf_reader &state, const omf_record &r) {
  byte_cursor c(r.content);
  // Only block types 0 (module start) and 3 (module end) change the current file; do and procedure
  // blocks are read and ignored.
  uint32_t block_type = c.u8();
  std::string name = c.counted();
  if (c.overrun) {
    message(1041);
  } else if (block_type == 0) {
    state.current_file = add_file(name);
  } else if (block_type == 3) {
    state.current_file = 0;
  }
}

// A segment id of the file as a model segment: 0 stays none; another id names the
// segment that a segment-symbol entry made for it.
int mapped_segment(omf_reader &state, uint32_t id) {
  if (!id) return 0;
  if (id < state.segment_ids.size() && state.segment_ids[id]) return state.segment_ids[id];
  // The message also gives how many ids have been mapped so far, counted as the nonzero slots.
  message(1066, state.file_name, "segment", id, static_cast<unsigned>(std::count_if(state.segment_ids.begin(), state.segment_ids.end(), [](int s) { return s != 0; })));
  return 0;
}

}  // namespace

void omf_read_debug_items(omf_reader &state, const omf_record &r) {
  byte_cursor c(r.content);
  uint32_t def = c.u8();
  // Every entry starts with a segment id byte. Line entries then hold a 16-bit offset and a 16-bit
  // line, five bytes in all. The other entries hold info, a 16-bit offset, one type byte that is
  // skipped, and a counted name.
  while (!c.done()) {
    uint32_t id = c.u8();
    if (def == DEF_LINE) {
      uint32_t offset = c.u16le(), line = c.u16le();
      // Checked before adding, so a truncated trailing entry is dropped rather than added with
      // partial fields.
      if (c.overrun) break;
      add_line(line, offset, mapped_segment(state, id), state.current_file, 2);
      continue;
    }
    uint32_t info = c.u8(), offset = c.u16le();
    c.u8();
    std::string name = c.counted();
    if (c.overrun) break;
    if (def == DEF_LOCAL || def == DEF_PUBLIC) {
      unsigned type = info & 7;
      // Types 0 to 4 resolve to the default segments named after the type; NUMBER and the unnamed
      // types 6 and 7 get segment 0.
      int segment = type <= 4 ? find_segment_index(segment_type_names[type]) : 0;
      // Flag 4 marks entries without bit 0x40, and symbol_entry inverts this when writing. For
      // example, info 0x42 in a local entry gives only SYMF_LOCAL, while info 0x00 in a public
      // entry gives 4.
      uint32_t flags = (def == DEF_LOCAL ? uint32_t{SYMF_LOCAL} : 0u) | (info & 0x40 ? 0u : 4u);
      add_symbol(name, offset, segment, state.current_file, flags);
    } else if (def == DEF_SEGMENT) {
      int index = find_segment_index(name);
      // An existing segment of that name is reused; otherwise a new one is built from this entry's
      // offset and id. A repeated id keeps the last index.
      if (!index) index = add_segment(name, offset, 0, offset, id);
      // Growing the table fills any gap with 0, which mapped_segment treats as unmapped.
      if (state.segment_ids.size() <= id) state.segment_ids.resize(id + 1, 0);
      state.segment_ids[id] = index;
    }
  }
  if (c.overrun) message(1041);
}

namespace {

// ---- dump handlers ----

void dump_header(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  std::string name = c.counted();
  printf("Name: '%s'; TRN ID = 0x%2.2X\n", name.c_str(), c.u8());
}

void dump_end(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  std::string name = c.counted();
  // End content is a counted name and two bytes that are skipped here, then the register mask
  // byte.
  c.skip(2);
  printf("Name: '%s'; REG MSK = 0x%2.2X\n", name.c_str(), c.u8());
}

void dump_content(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  uint32_t id = c.u8(), offset = c.u16le();
  size_t n = c.left();
  printf("Seg id %d, offset = 0x%4.4X, %d bytes; ", static_cast<int>(id), offset, static_cast<int>(n));
  // Reads ahead of the cursor without moving it and shows at most the first 12 data bytes.
  for (size_t i = 0; i < std::min<size_t>(n, 12); i++) printf("%2.2X ", c.data[c.at + i]);
  printf("\n");
}

void dump_scope(omf_reader &, const omf_record &r) {
  byte_cursor c(r.content);
  uint32_t block_type = c.u8();
  std::string name = c.counted();
  printf("%s; Name = '%s'\n", block_type < 6 ? block_type_names[block_type] : "UNKNOWN", name.c_str());
}

// Numbers 0 to 12 are basic types, 32 and up are typedefs, and 13 to 31 print as unknown.
void print_type_number(uint32_t n) {
  if (n <= 12) printf("%s ", keil_basic_names[n]);
  else if (n >= 32) printf("Typedef(%X) ", n);
  else printf("Unknown(%X) ", n);
}

}  // namespace

void omf_dump_debug_items(omf_reader &state, const omf_record &r) {
  byte_cursor c(r.content);
  uint32_t def = c.u8();
  printf("%s\n", def <= 3 ? def_type_names[def] : "Unknown type");
  // The entry layout is only known for the four definition types, so an unknown type prints its
  // heading and stops.
  if (def > 3) return;
  while (!c.done()) {
    uint32_t id = c.u8();
    if (def == DEF_LINE) {
      uint32_t offset = c.u16le(), line = c.u16le();
      if (c.overrun) break;
      printf("\t\tSEG %d, offset 0x%4.4X, line %d\n", static_cast<int>(id), offset, static_cast<int>(line));
      continue;
    }
    uint32_t info = c.u8(), offset = c.u16le(), type_number = c.u8();
    std::string name = c.counted();
    if (c.overrun) break;
    printf("\t\t");
    // Info bits are 0x80 indirect, 0x40 variable versus function, 0x20 bank present with the bank
    // in bits 3 and 4, and the segment type in bits 0 to 2. For example, 0x68 prints VAR, BANK 1
    // and CODE.
    if (def != DEF_SEGMENT) printf("SEG %d, %s%s", static_cast<int>(id), info & 0x80 ? "IND " : "", info & 0x40 ? "VAR " : "FUNC ");
    if (info & 0x20) printf("BANK %d ", static_cast<int>(info >> 3 & 3));
    printf("%s ", segment_type_names[info & 7]);
    // The type byte is only printed in extended mode.
    if (state.extended && def != DEF_SEGMENT) print_type_number(type_number);
    printf("offset 0x%4.4X: %s\n", offset, name.c_str());
  }
  if (c.overrun) printf("Bad length\n");
}


// Each row is a name, a record type, a dump handler and a read handler. A null dump only lists the
// record, a null read skips it, and a type missing from the table makes reading fail.
const omf_record_kind omf51_record_table[13] = {
    {"Module header", R_HEADER, dump_header, nullptr},
    {"Module END", R_END, dump_end, nullptr},
    {"Content", R_CONTENT, dump_content, read_content},
    {"Fixup", 0x08, nullptr, nullptr},
    {"Segment Def", 0x0E, nullptr, nullptr},
    {"Scope Def", R_SCOPE, dump_scope, read_scope},
    {"Debug Item", R_DEBUG, omf_dump_debug_items, omf_read_debug_items},
    {"Public Def", 0x16, nullptr, nullptr},
    {"External Def", 0x18, nullptr, nullptr},
    {"LIB Modlocs", 0x26, nullptr, nullptr},
    {"LIB Modname", 0x28, nullptr, nullptr},
    {"LIB Dictionary", 0x2A, nullptr, nullptr},
    {"LIB Header", 0x2C, nullptr, nullptr},
};

// ---- framing ----

omf_status next_omf_record(byte_cursor &c, omf_record &r, bool skip_cb, unsigned *sum) {
  // With skip_cb, a 0xCB byte starts a 4-byte prefix that is skipped before the record; a prefix
  // that does not fit moves the cursor to the end.
  if (skip_cb && c.left() >= 1 && c.data[c.at] == 0xCB) {
    if (c.left() < 4) return c.at = c.size, OMF_SHORT;
    c.skip(4);
  }
  if (c.done()) return OMF_END;
  r.offset = c.at;
  r.type = static_cast<uint8_t>(c.u8());
  r.length = c.u16le();
  // Any framing failure moves the cursor to the end, so the next call returns OMF_END. A length of
  // 0 cannot hold the checksum byte.
  if (c.overrun || r.length == 0 || c.left() < r.length) {
    c.at = c.size;
    return OMF_SHORT;
  }
  // The type byte, both length bytes and every content byte, checksum included, must sum to 0 mod
  // 256. For example, type 0x02, length 2 and content 0x10 need a checksum of 0xEC.
  unsigned total = r.type + (r.length & 0xFF) + (r.length >> 8);
  for (size_t i = 0; i < r.length; i++) total += c.data[c.at + i];
  // The stored content drops the trailing checksum byte.
  r.content.assign(c.data + c.at, c.data + c.at + r.length - 1);
  c.at += r.length;
  // A record with a bad sum is still consumed, and the low byte of its sum is passed back for the
  // message.
  if (sum) *sum = total & 0xFF;
  return total & 0xFF ? OMF_BAD_SUM : OMF_OK;
}

bool read_omf_record(byte_cursor &c, omf_record &r, bool skip_cb) {
  unsigned sum = 0;
  switch (next_omf_record(c, r, skip_cb, &sum)) {
    case OMF_END: return false;
    case OMF_SHORT: message(1041); return false;
    case OMF_BAD_SUM: message(1040, r.type, sum); return false;
    case OMF_OK: break;
  }
  // The raw dump covers the three header bytes plus the length.
  if (run.verbosity > 1) hex_dump_lines(stdout, static_cast<uint32_t>(r.offset), 16, c.data + r.offset, r.length + 3, "%04lX:", false);
  return true;
}

void put_omf_record(FILE *out, uint8_t type, const std::vector<uint8_t> &content) {
  // The length field holds 16 bits: a longer content is cut there (no writer makes one).
  size_t n = std::min<size_t>(content.size(), 0xFFFE);
  // The length adds one for the checksum byte. The checksum is the negated sum, which makes the
  // whole record sum to 0 mod 256, and the 0xFFFE cap keeps the length within 0xFFFF.
  uint32_t length = static_cast<uint32_t>(n + 1);
  unsigned sum = type + (length & 0xFF) + (length >> 8);
  for (size_t i = 0; i < n; i++) sum += content[i];
  fputc(type, out);
  fputc(static_cast<int>(length & 0xFF), out);
  fputc(static_cast<int>(length >> 8), out);
  if (n) fwrite(content.data(), 1, n, out);  // an empty record has no content buffer
  fputc(static_cast<int>(-sum & 0xFF), out);
}

// ---- the loops ----

namespace {

const omf_record_kind *kind_of(uint8_t type, const omf_record_kind *table, size_t count) {
  // A linear search that returns the first row with a matching type.
  for (size_t i = 0; i < count; i++)
    if (table[i].type == type) return &table[i];
  return nullptr;
}

}  // namespace

bool omf_read_file(FILE *in, const char *name, const omf_record_kind *table, size_t count, const char *key) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  // Creates the CODE, XDATA, DATA, IDATA and BIT segments when missing, so symbol entries of types
  // 0 to 4 find a segment.
  for (uint32_t type = 0; type < 5; type++)
    if (!find_segment_index(segment_type_names[type])) add_segment(segment_type_names[type], 0, 0, 0, type);
  omf_reader state;
  state.file_name = name;
  omf_record r;
  // A framing or checksum error is reported by read_omf_record and ends the loop with a true
  // result; only an unknown record type returns false.
  while (read_omf_record(c, r, false)) {
    const omf_record_kind *kind = kind_of(r.type, table, count);
    if (!kind) {
      message(1042, key, r.type);
      return false;
    }
    if (kind->read) kind->read(state, r);
  }
  return true;
}

bool omf_dump_file(FILE *in, const char *title, const omf_record_kind *table, size_t count, bool extended) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  printf("%s\n\n", title);
  omf_reader state;
  state.extended = extended;
  omf_record r;
  bool ok = true;
  // Stops at the first bad record and returns false. An unknown record is listed by its type
  // number and hex-dumped at verbosity 1, since at higher verbosity read_omf_record has already
  // dumped it.
  while (!c.done()) {
    if (!read_omf_record(c, r, false)) {
      ok = false;
      break;
    }
    const omf_record_kind *kind = kind_of(r.type, table, count);
    char unknown[32];
    snprintf(unknown, sizeof unknown, "Unknown(0x%X)", r.type);
    printf("@%4.4lX %16.16s, len %3d: ", static_cast<unsigned long>(r.offset), kind ? kind->name : unknown,
           static_cast<int>(r.length));
    if (kind && kind->dump) {
      kind->dump(state, r);
    } else {
      printf("\n");
      if (!kind && run.verbosity == 1)
        hex_dump_lines(stdout, static_cast<uint32_t>(r.offset), 16, bytes.data() + r.offset, r.length + 3, "\t%04lX:", false);
    }
  }
  return ok;
}

unsigned omf_segment_type(int segment) {
  sym_segment *s = segment_at(segment);
  if (!s || s->name.empty()) return 5;
  const char *at = strchr("CXDIB", toupper(static_cast<unsigned char>(s->name[0])));
  return at && *at ? static_cast<unsigned>(at - "CXDIB") : 5;
}

// ---- writing ----

void omf_item_writer::entry(uint8_t record_type, uint8_t def_type, const std::vector<uint8_t> &bytes) {
  // Entries join the open record while the record type and def type match and the content stays at
  // most 500 bytes; otherwise the pending record is written first. A new record starts with the
  // def type byte.
  if (open() && (record_type != type_ || def_type != this->def_type() || content_.size() + bytes.size() > 500)) close();
  if (!open()) {
    type_ = record_type;
    content_.push_back(def_type);
  }
  content_.insert(content_.end(), bytes.begin(), bytes.end());
}

void omf_item_writer::close() {
  if (!open()) return;
  // The hook sees the writer before the record is written, and clearing content_ afterwards ends
  // the record.
  if (before_close) before_close(*this);
  put_omf_record(out_, type_, content_);
  content_.clear();
}

// Each model block is clipped to [low, high], and the end is computed in 64 bits so that high
// 0xFFFFFFFF plus one does not wrap. An address already in written_ is skipped and splits the run,
// so across blocks and calls each address is written once, by the first block that holds it.
void omf_memory_writer::write_range(FILE *out, uint32_t low, uint32_t high) {
  for (auto &b : model.blocks) {
    uint32_t first = std::max(low, b->address);
    uint64_t end = std::min<uint64_t>(uint64_t(high) + 1, uint64_t(b->address) + b->length());
    std::vector<uint8_t> run_bytes;
    uint32_t run_start = 0;
    auto flush = [&]() {
      // Runs go out as Content records of at most 256 bytes, with segment id 0 and a 16-bit
      // address. For example, 600 bytes at 0x100 become records at 0x100, 0x200 and 0x300, the
      // last holding 88 bytes.
      for (size_t done = 0; done < run_bytes.size(); done += 256) {
        size_t n = std::min<size_t>(256, run_bytes.size() - done);
        uint32_t at = run_start + static_cast<uint32_t>(done);
        std::vector<uint8_t> content = {0, static_cast<uint8_t>(at), static_cast<uint8_t>(at >> 8)};
        content.insert(content.end(), run_bytes.begin() + done, run_bytes.begin() + done + n);
        put_omf_record(out, R_CONTENT, content);
      }
      run_bytes.clear();
    };
    for (uint64_t a = first; a < end; a++) {
      uint32_t address = static_cast<uint32_t>(a);
      // Addresses above 0xFFFF do not fit the 16-bit offset, so the rest of that block is dropped
      // and the message is given only once per writer.
      if (address > 0xFFFF) {
        if (!reported_) message(1067, static_cast<unsigned long>(address));
        reported_ = true;
        break;
      }
      if (!written_.insert(address).second) {
        flush();
        continue;
      }
      if (run_bytes.empty()) run_start = address;
      run_bytes.push_back(b->bytes[address - b->address]);
    }
    flush();
  }
}

void omf_memory_writer::write_all(FILE *out) { write_range(out, 0, 0xFFFFFFFF); }

void put_name(std::vector<uint8_t> &bytes, const std::string &name, size_t limit, bool upper) {
  // Writes a length byte and then at most min(limit, 255) characters, upper-cased when asked.
  size_t n = std::min(name.size(), std::min<size_t>(limit, 255));
  bytes.push_back(static_cast<uint8_t>(n));
  for (size_t i = 0; i < n; i++)
    bytes.push_back(static_cast<uint8_t>(upper ? toupper(static_cast<unsigned char>(name[i])) : name[i]));
}

std::string without_extension(const std::string &name) {
  size_t dot = name.rfind('.'), slash = name.find_last_of("/\\");
  // Only a dot after the last slash or backslash counts, so "dir.v/file" is returned whole and
  // "a/b.c" becomes "a/b".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

namespace {

void put_module_record(FILE *out, uint8_t type, const std::string &name, size_t limit, std::vector<uint8_t> tail) {
  std::vector<uint8_t> content;
  put_name(content, name, limit, true);
  content.insert(content.end(), tail.begin(), tail.end());
  put_omf_record(out, type, content);
}

std::vector<uint8_t> symbol_entry(const sym_symbol &s, bool extended) {
  unsigned type = omf_segment_type(s.segment);
  uint8_t info = static_cast<uint8_t>(type | (type == 0 || (s.flags & 4) ? 0 : 0x40));
  // The entry is segment id 0, info, a 16-bit value, type byte 0 and the name. Bit 0x40 is set
  // unless the segment type is CODE or flag 4 is set.
  std::vector<uint8_t> bytes = {0, info, static_cast<uint8_t>(s.value), static_cast<uint8_t>(s.value >> 8), 0};
  std::string name = s.name;
  // Extended output drops one leading underscore and keeps the case with up to 255 characters;
  // plain output upper-cases and cuts at 40.
  if (extended && name.size() > 1 && name[0] == '_') name.erase(0, 1);
  put_name(bytes, name, extended ? 255 : 40, !extended);
  return bytes;
}

}  // namespace

void omf_write_plain(FILE *out, const char *output, bool extended, omf_memory_writer &memory) {
  size_t limit = extended ? 255 : 40;
  std::vector<sym_file *> files;
  for (auto &f : model.files)
    if (files.empty() || f->symbol_count || f->line_count) files.push_back(f.get());
  // Without files the image still has a module to live in, named after the output.
  std::string first = files.empty() ? without_extension(output) : without_extension(files[0]->name);
  if (files.empty()) put_module_record(out, R_HEADER, first, limit, {0xFF, 0});
  omf_item_writer items(out);
  for (size_t i = 0; i < files.size(); i++) {
    sym_file &f = *files[i];
    std::string name = without_extension(f.name);
    // Only the first file's name goes in the module header, and the same name is used in the end
    // record.
    if (i == 0) put_module_record(out, R_HEADER, name, limit, {0xFF, 0});
    std::vector<uint8_t> begin = {0};
    put_name(begin, name, limit, true);
    put_omf_record(out, R_SCOPE, begin);
    // Within a file's scope, public entries come first, then local entries, then line numbers.
    for (bool local : {false, true})
      for (sym_symbol *s : f.symbols)
        if (((s->flags & SYMF_LOCAL) != 0) == local) items.entry(R_DEBUG, local ? DEF_LOCAL : DEF_PUBLIC, symbol_entry(*s, extended));
    for (sym_line *l : f.lines)
      items.entry(R_DEBUG, DEF_LINE, {0, static_cast<uint8_t>(l->address), static_cast<uint8_t>(l->address >> 8),
                                      static_cast<uint8_t>(l->line), static_cast<uint8_t>(l->line >> 8)});
    // Closing here keeps this file's items from running past its scope-end record.
    items.close();
    std::vector<uint8_t> end = {3};
    put_name(end, name, limit, true);
    put_omf_record(out, R_SCOPE, end);
    // The memory image is written once, after the first file's scope block, or after the header
    // when there are no files.
    if (i == 0) memory.write_all(out);
  }
  if (files.empty()) memory.write_all(out);
  put_module_record(out, R_END, first, limit, {0, 0, 0x0F, 0});
}

bool omf51_probe(FILE *in) {
  std::vector<uint8_t> bytes = read_whole_stream(in);
  byte_cursor c(bytes);
  omf_record r;
  // Reads the whole stream and accepts it only if the first record frames with a valid checksum
  // and is a module header.
  return next_omf_record(c, r, false) == OMF_OK && r.type == R_HEADER;
}

bool omf51_read(FILE *in, const char *name) {
  return omf_read_file(in, name, omf51_record_table, 13, "OMF51");
}

bool omf51_write(FILE *out, const char *name) {
  omf_memory_writer memory;
  // Writes the plain form, with names cut to 40 upper-case characters, and always reports success.
  omf_write_plain(out, name, false, memory);
  return true;
}

bool omf51_dump(FILE *in) { return omf_dump_file(in, "OMF-51 file dump:", omf51_record_table, 13, false); }
