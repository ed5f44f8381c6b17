// OMF-51 absolute object files: read into the model (memory contents, symbols, segments
// and line numbers), written from it and dumped. The record framing, the record table and
// the handlers are shared with the extended (Keil) variant and the framing with the
// Holtek debug file: a type byte, a 16-bit little-endian length that counts the content
// and the checksum, the content, and a checksum byte that makes the record sum to 0.
#pragma once
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "binread.h"

bool omf51_probe(FILE *in);
bool omf51_read(FILE *in, const char *name);
bool omf51_write(FILE *out, const char *name);
bool omf51_dump(FILE *in);

// ---- framing ----

struct omf_record {
  uint8_t type = 0;
  size_t offset = 0;             // of the type byte in the file
  uint32_t length = 0;           // the length field: content and checksum
  std::vector<uint8_t> content;  // without the checksum
};

enum omf_status { OMF_END, OMF_OK, OMF_BAD_SUM, OMF_SHORT };

// The next record. skip_cb: a type byte 0xCB and the three bytes after it are passed
// over first (the Holtek debug file's marker). The sum is returned for the report.
omf_status next_omf_record(byte_cursor &c, omf_record &r, bool skip_cb, unsigned *sum = nullptr);
// next_omf_record with the messages of a reading loop: 1040 for a checksum, 1041 for a
// record cut short; with verbosity above 1 a good record's bytes on standard output.
bool read_omf_record(byte_cursor &c, omf_record &r, bool skip_cb);

// Writes whole records: the type, the length, the content and the checksum.
void put_omf_record(FILE *out, uint8_t type, const std::vector<uint8_t> &content);

// ---- the record table ----

struct omf_reader;  // the state of one reading
using omf_handler = void (*)(omf_reader &state, const omf_record &r);
struct omf_record_kind {
  const char *name;
  uint8_t type;
  omf_handler dump;  // none: a new line
  omf_handler read;  // none: nothing
};

struct omf_reader {
  const char *file_name = "";
  int current_file = 0;
  bool extended = false;     // the dump prints type numbers
  std::vector<int> segment_ids;  // model segment of each segment id met in segment symbols
};

// The reading and the dump loops over a table of record kinds; key names the format in
// message 1042.
bool omf_read_file(FILE *in, const char *name, const omf_record_kind *table, size_t count, const char *key);
bool omf_dump_file(FILE *in, const char *title, const omf_record_kind *table, size_t count, bool extended);
extern const omf_record_kind omf51_record_table[13];
// The Debug Item handlers, which the Keil debug items share.
void omf_read_debug_items(omf_reader &state, const omf_record &r);
void omf_dump_debug_items(omf_reader &state, const omf_record &r);

// The segment type of a model segment: the position of its name's first letter among
// C, X, D, I, B; 5 when none matches or there is no segment.
unsigned omf_segment_type(int segment);

// ---- writing ----

// Debug Item entries gathered into records of at most 500 bytes; any change of record
// type or definition kind closes the open record.
class omf_item_writer {
 public:
  explicit omf_item_writer(FILE *out) : out_(out) {}
  void entry(uint8_t record_type, uint8_t def_type, const std::vector<uint8_t> &bytes);
  void close();
  bool open() const { return !content_.empty(); }
  size_t size() const { return content_.size(); }
  uint8_t record_type() const { return type_; }
  uint8_t def_type() const { return content_.empty() ? 0 : content_[0]; }
  FILE *out() const { return out_; }
  // Run before a record is put out (the extended writer puts its pending records first).
  void (*before_close)(omf_item_writer &) = nullptr;

 private:
  FILE *out_;
  uint8_t type_ = 0;
  std::vector<uint8_t> content_;
};

// Memory contents as Content records of at most 256 bytes, each address once; addresses
// above 0xFFFF do not fit the 16-bit offset and are left out with message 1067.
class omf_memory_writer {
 public:
  void write_range(FILE *out, uint32_t low, uint32_t high);  // [low, high]
  void write_all(FILE *out);

 private:
  std::set<uint32_t> written_;
  bool reported_ = false;
};

void put_name(std::vector<uint8_t> &bytes, const std::string &name, size_t limit, bool upper);
std::string without_extension(const std::string &name);

// The OMF-51 layout of the model: per file with symbols or lines (the first file always)
// a module block with its public and local symbols and its line numbers; the memory
// contents after the first. extended: Keil names (not upper-cased, one leading "_"
// dropped, up to 255 characters) for the variant without a scope tree.
void omf_write_plain(FILE *out, const char *output, bool extended, omf_memory_writer &memory);
