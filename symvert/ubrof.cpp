/*
 * Dumps a UBROF object file as text. ubrof_dump loads the whole stream, and ubrof_reader walks it
 * byte by byte while keeping a running CRC, a byte count and the last 4096 bytes.
 * ubrof_dumper::run reads the 0xA5 marker and the time stamp, then loops over tagged records,
 * printing each one, until tag 255 or an error. Any read past the end throws ubrof_cut, which run
 * catches and reports with the message number it carries. Check records compare the stored CRC
 * with the running one and restart it only on a match. Reading and writing add nothing and report
 * success.
 */
#include "ubrof.h"

#include <deque>
#include <string>
#include <vector>

#include "alert.h"
#include "binread.h"
#include "symvert.h"

namespace {

// The file ends inside a record: the message that says where, and for a counted field
// its length.
struct ubrof_cut {
  // The message reported for the cut: 1044 by default, or the number passed to byte(), 1045 from
  // counted() and 1046 from name().
  int number;
  unsigned length = 0;
};

struct time_stamp {
  int second, minute, hour, day, month, year;
  // Only upper bounds are tested, so zero days and months pass; the year is never checked.
  bool valid() const { return second < 60 && minute < 60 && hour <= 23 && day < 32 && month < 13; }
};

class ubrof_reader {
 public:
  // Keeps a reference to the bytes, so the vector must outlive the reader; ubrof_dump keeps both
  // on its own stack.
  explicit ubrof_reader(const std::vector<uint8_t> &bytes) : bytes_(bytes) {}

  bool at_end() const { return at_ >= bytes_.size(); }
  size_t position() const { return at_; }
  uint16_t crc() const { return crc_; }
  unsigned long since_check() const { return count_; }
  const std::deque<uint8_t> &kept() const { return kept_; }
  void restart_crc() {
    crc_ = 0;
    count_ = 0;
    kept_.clear();
  }

  // Every byte consumed goes through here, so the CRC, the count and the kept window cover exactly
  // the bytes read since the last restart_crc, tags and stored CRC bytes included.
  uint8_t byte(int number = 1044) {
    if (at_end()) throw ubrof_cut{number};
    uint8_t b = bytes_[at_++];
    crc_ = ubrof_crc_byte(crc_, b);
    count_++;
    kept_.push_back(b);
    // Only the most recent 4096 bytes are kept for the hex dump that follows a CRC mismatch.
    if (kept_.size() > 4096) kept_.pop_front();
    return b;
  }
  uint32_t u16() {
    // The high byte is read into its own variable first, because the operands of the "|" below
    // have no fixed order of evaluation; the value is big-endian, so bytes 12 34 give 0x1234.
    uint32_t high = byte();
    return high << 8 | byte();
  }
  uint32_t u32() {
    uint32_t high = u16();
    return high << 16 | u16();
  }
  std::vector<uint8_t> counted(size_t n) {
    std::vector<uint8_t> out;
    // The length is checked before any byte is read, so a short field reports 1045 with its length
    // and leaves the position unmoved.
    if (bytes_.size() - at_ < n) throw ubrof_cut{1045, static_cast<unsigned>(n)};
    for (size_t i = 0; i < n; i++) out.push_back(byte());
    return out;
  }
  std::string name() {
    if (at_end()) throw ubrof_cut{1046};
    // A name is a length byte followed by that many characters; the whole of it must be present
    // before anything is consumed, otherwise 1046 is thrown.
    size_t n = bytes_[at_];
    if (bytes_.size() - at_ < n + 1) throw ubrof_cut{1046};
    byte();
    std::string s;
    for (size_t i = 0; i < n; i++) s += static_cast<char>(byte());
    return s;
  }
  time_stamp stamp() {
    time_stamp t;
    t.second = byte();
    t.minute = byte();
    t.hour = byte();
    t.day = byte();
    t.month = byte();
    // The year byte counts from 1900, so 0x7B gives 2023.
    t.year = byte() + 1900;
    return t;
  }

 private:
  const std::vector<uint8_t> &bytes_;
  size_t at_ = 0;
  uint16_t crc_ = 0;
  unsigned long count_ = 0;
  std::deque<uint8_t> kept_;
};

const uint8_t bd_expected[13] = {0x00, 0x00, 0x05, 0xBA, 0x02, 0xBE, 0xFF, 0xBF, 0x02, 0xC0, 0xFF, 0xC1, 0x05};

const char *const symbol_kinds[] = {"public/abs ", "public/reloc ", "local/abs ", "local/reloc ", "external "};
const char *const segment_names[] = {"CODE ", "DATA ", "XDATA ", "IDATA ", "BIT ", "REGISTER ", "CONST "};
const char *const word_sizes[] = {"8 bit ", "16 bit ", "32 bit ", "segmented  "};

void print_stamp(const char *format, const time_stamp &t) {
  printf(format, t.year, t.month, t.day, t.hour, t.minute, t.second);
}

class ubrof_dumper {
 public:
  explicit ubrof_dumper(ubrof_reader &in) : in_(in) {}
  bool run();

 private:
  ubrof_reader &in_;
  int segment_ = 0;
  unsigned long address_ = 0;

  void module();
  void segment();
  void data();
  bool check(size_t tag_position);
  void symbol();
  bool debug();
  void funny_bd();
};

// A version of zero means the record carries a segment instead, so the rest of it is handed to
// segment().
void ubrof_dumper::module() {
  uint32_t version = in_.byte();
  if (!version) {
    segment();
    return;
  }
  uint32_t flags = in_.byte(), language = in_.byte();
  // Only the date comes from the record, and the zeroed time fields keep valid() down to checking
  // the day and the month.
  time_stamp date{};
  date.day = in_.byte();
  date.month = in_.byte();
  date.year = in_.byte() + 1900;
  std::string name = in_.name();
  if (!date.valid()) message(1051);
  printf("Program: \"%s\" %d/%d/%d  version %d, language 0x%0X, ", name.c_str(), date.year, date.month, date.day,
         static_cast<int>(version), language);
  if (language == 0) printf("(Assembler) ");
  if (language == 16) printf("(C) ");
  // Bits 1 and 2 of the flags index word_sizes; the mask keeps the index within 0 to 3, so flags
  // 0x05 give "16 bit " followed by "normal bit order".
  printf("%s", word_sizes[flags >> 1 & 3]);
  if (flags & 1) printf("normal bit order");
  printf("\n");
}

void ubrof_dumper::segment() {
  uint32_t head[3];
  for (uint32_t &h : head) h = in_.byte();
  printf("Segment: ");
  // The leading 0 is printed as if it were a fourth header byte; the header bytes are shown only
  // when one of them is nonzero.
  if (head[0] || head[1] || head[2]) printf("%02X %02X %02X %02X ", 0u, head[0], head[1], head[2]);
  std::string name = in_.name();
  uint32_t flags = in_.byte();
  printf("\"%s\" flags 0x%X\nStart\tLength\n", name.c_str(), flags);
  uint32_t count = in_.byte();
  for (uint32_t i = 0; i < count; i++) {
    unsigned long start = in_.u32();
    unsigned long length = in_.u32();
    printf("0x%04lX\t0x%04lX\n", start, length);
  }
  printf("\n");
}

void ubrof_dumper::data() {
  uint32_t size = in_.byte();
  std::vector<uint8_t> bytes = in_.counted(size);
  // The segment and address come from the last origin record (tag 81), or 0 and 0 before one has
  // been seen.
  printf("Data: %d bytes in seg %d at 0x%lX\n", static_cast<int>(size), segment_, address_);
  if (::run.verbosity >= 1) hex_dump_lines(stdout, static_cast<uint32_t>(address_), 16, bytes.data(), bytes.size(), "%04lX:", true);
  // Moving the address on lets data records that follow the same origin print where they land:
  // 0x10 bytes at 0x100 leave 0x110 for the next record.
  address_ += size;
}

bool ubrof_dumper::check(size_t tag_position) {
  // The CRC and count are taken before the two stored bytes are read, so they cover everything
  // since the last match up to and including this record's tag byte.
  uint16_t computed = in_.crc();
  unsigned long count = in_.since_check();
  uint32_t stored = in_.u16();
  if (stored == computed) {
    if (::run.verbosity >= 1) printf("CRC matched at %lX\n", static_cast<unsigned long>(tag_position));
    // The CRC is restarted only on a match; on a mismatch the run stops, because check returns
    // false.
    in_.restart_crc();
    return true;
  }
  message(1049, count, static_cast<unsigned>(computed));
  if (::run.verbosity >= 1) {
    // The window is copied into a vector because hex_dump_lines takes contiguous bytes and a deque
    // does not guarantee them.
    std::vector<uint8_t> kept(in_.kept().begin(), in_.kept().end());
    hex_dump_lines(stdout, 0, 16, kept.data(), kept.size(), "%04lX:", true);
  }
  return false;
}

void ubrof_dumper::symbol() {
  uint32_t kind = in_.byte();
  printf("Symbol; ");
  // Kinds 1 to 5 map onto symbol_kinds and segments 1 to 7 onto segment_names; any other value is
  // printed as a number.
  if (kind >= 1 && kind <= 5) printf("%s", symbol_kinds[kind - 1]);
  else printf("type?? 0x%02X ", kind);
  uint32_t seg = in_.u16();
  if (seg >= 1 && seg <= 7) printf("%s", segment_names[seg - 1]);
  else printf("segment 0x%X ", seg);
  printf("addr = 0x%lX ", static_cast<unsigned long>(in_.u32()));
  std::string name = in_.name();
  printf(" \"%s\"", name.c_str());
  uint32_t a = in_.byte(), b = in_.byte(), c = in_.byte();
  if (a || b || c) printf(" %02X %02X %02X", a, b, c);
  printf("\n");
}

bool ubrof_dumper::debug() {
  uint32_t b[5];
  for (uint32_t &x : b) x = in_.byte();
  printf("Debug record: %02X %02X %02X %02X %02X ", b[0], b[1], b[2], b[3], b[4]);
  std::string name = in_.name();
  printf("\"%s\" ", name.c_str());
  time_stamp t = in_.stamp();
  if (!t.valid()) {
    message(1050);
    return false;
  }
  print_stamp("modified %d/%d/%d %02d:%02d:%02d\n", t);
  return true;
}

void ubrof_dumper::funny_bd() {
  uint32_t version = in_.byte();
  printf("UBROF version %d\n", static_cast<int>(version));
  std::vector<uint8_t> got = in_.counted(13);
  // The thirteen bytes after the version must match bd_expected exactly; otherwise both sequences
  // are printed, with BD 06 in front of the expected one.
  if (std::equal(got.begin(), got.end(), bd_expected)) return;
  printf("Funny BD record; should be:\nBD 06 ");
  for (uint8_t x : bd_expected) printf("%02X ", x);
  printf("but was:\nBD %02X ", version);
  for (uint8_t x : got) printf("%02X ", x);
  printf("\n");
}

bool ubrof_dumper::run() {
  try {
    // The marker read passes 1047, so an empty file reports the same message as a wrong first
    // byte.
    if (in_.byte(1047) != 0xA5) {
      message(1047);
      return false;
    }
    time_stamp t = in_.stamp();
    if (!t.valid()) {
      message(1048);
      return false;
    }
    print_stamp("UBROF file: %d/%d/%d %02d:%02d:%02d ", t);
    for (;;) {
      size_t tag_position = in_.position();
      uint32_t tag = in_.byte();
      switch (tag) {
        case 1: case 2: module(); break;
        case 57: data(); break;
        // A mismatch ends the dump as a failure; records after it are not decoded.
        case 63: if (!check(tag_position)) return false; break;
        case 71: {
          uint32_t line = in_.u16(), seg = in_.u16(), end = in_.u16();
          printf("Statement: line %u", line);
          if (end != line) printf("-%u", end);
          uint32_t flag = in_.byte(), more = in_.u16();
          printf(" seg %X flags %X %X\n", seg, flag, more);
          break;
        }
        case 74: {
          in_.u16();
          // Tag 74 carries two bytes and a kind byte, and only kind 17 is followed by a name.
          if (in_.byte() == 17) in_.name();
          break;
        }
        case 76: symbol(); break;
        case 81: {
          segment_ = in_.byte();
          address_ = in_.u32();
          if (::run.verbosity >= 1) printf("Origin 0x%lX in segment %d\n", address_, segment_);
          break;
        }
        case 82: if (!debug()) return false; break;
        case 83: {
          uint32_t a = in_.byte(), b = in_.byte();
          printf("Aux record: 0x%02X 0x%02X\n", a, b);
          break;
        }
        case 84: {
          uint32_t a = in_.byte(), b = in_.byte();
          std::string name = in_.name();
          printf("Translator: 0x%02X 0x%02X \"%s\"\n", a, b, name.c_str());
          break;
        }
        case 189: funny_bd(); break;
        case 192: {
          std::vector<uint8_t> b = in_.counted(6);
          printf("C0 record: %02X %02X %02X %02X %02X %02X\n", b[0], b[1], b[2], b[3], b[4], b[5]);
          break;
        }
        case 255: return true;
        // There is no length to skip an unknown record by, so an unknown tag stops the walk.
        default: message(1052, tag); return false;
      }
    }
  } catch (const ubrof_cut &cut) {
    // Only 1045 carries a number with it, the length of the field that was cut.
    if (cut.number == 1045) message(1045, cut.length);
    else message(cut.number);
    return false;
  }
}

}  // namespace

// Takes the byte's bits least significant first and shifts the CRC left, folding in 0x8005
// whenever the bit leaving the top differs from the input bit.
uint16_t ubrof_crc_byte(uint16_t crc, uint8_t byte) {
  for (int bit = 0; bit < 8; bit++) {
    bool top = crc & 0x8000;
    crc = static_cast<uint16_t>(crc << 1);
    if (top != ((byte >> bit & 1) != 0)) crc ^= 0x8005;
  }
  return crc;
}

bool ubrof_probe(FILE *in) {
  uint8_t head[7];
  // Reads seven bytes from the current position without rewinding: the 0xA5 marker followed by the
  // six-byte stamp, whose year byte plays no part in valid().
  if (fread(head, 1, 7, in) != 7 || head[0] != 0xA5) return false;
  time_stamp t{head[1], head[2], head[3], head[4], head[5], head[6]};
  return t.valid();
}

bool ubrof_read(FILE *, const char *) { return true; }
bool ubrof_write(FILE *, const char *) { return true; }

bool ubrof_dump(FILE *in) {
  // The whole stream is loaded because the reader works on a vector; it stays alive for the
  // reader's lifetime.
  std::vector<uint8_t> bytes = read_whole_stream(in);
  ubrof_reader reader(bytes);
  return ubrof_dumper(reader).run();
}
