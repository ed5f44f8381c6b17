/*
 * Reads checksum rows from text and stores the resulting sums in the image. read_checksum_specs
 * reads the whole file into a string; parse_checksum_specs blanks out comments and scans rows with
 * spec_scanner. The scanner's line counter is registered as the message position, so any report
 * during parsing names the current line. apply_checksums then adds up each row's range page by
 * page with image_sum and writes the total, 1, 2 or 4 bytes wide, through put_bytes.
 */
#include "checksum.h"

#include <cctype>
#include <cstdio>

#include "alert.h"

namespace {

// The text with C comments turned into blanks (newlines kept, so lines still count).
std::string without_comments(const std::string &text) {
  std::string out = text;
  // Stopping at size - 1 keeps out[i + 1] in range.
  for (size_t i = 0; i + 1 < out.size(); i++) {
    if (out[i] != '/' || (out[i + 1] != '*' && out[i + 1] != '/')) continue;
    bool block = out[i + 1] == '*';
    size_t j = i + 2;
    while (j < out.size() && (block ? !(out[j] == '*' && j + 1 < out.size() && out[j + 1] == '/') : out[j] != '\n')) j++;
    // An unterminated block comment blanks everything to the end of the text; the clamp keeps stop
    // within the string.
    size_t stop = block ? std::min(j + 2, out.size()) : j;
    // Newlines are kept, so the scanner's line numbers still match the original text.
    for (size_t k = i; k < stop; k++)
      if (out[k] != '\n') out[k] = ' ';
    // The loop's i++ then resumes right after the comment.
    i = stop - 1;
  }
  return out;
}

struct spec_scanner {
  // A reference to the caller's cleaned text, which must outlive the scanner.
  const std::string &text;
  size_t pos = 0;
  // Counts the newlines skipped by blanks; parse_checksum_specs passes its address to the message
  // system.
  int line = 1;

  void blanks() {
    while (pos < text.size() && isspace(static_cast<unsigned char>(text[pos]))) line += text[pos++] == '\n';
  }
  bool at_end() {
    blanks();
    return pos >= text.size();
  }
  // A hexadecimal number, with an optional 0x.
  bool number(uint32_t &v) {
    blanks();
    size_t p = pos;
    // The 0x prefix is consumed only when a hex digit follows, so "0xg" reads as the number 0 and
    // stops at the x.
    if (p + 2 < text.size() && text[p] == '0' && (text[p + 1] == 'x' || text[p + 1] == 'X') &&
        isxdigit(static_cast<unsigned char>(text[p + 2])))
      p += 2;
    if (p >= text.size() || !isxdigit(static_cast<unsigned char>(text[p]))) return false;
    uint64_t value = 0;
    while (p < text.size() && isxdigit(static_cast<unsigned char>(text[p]))) {
      int c = tolower(static_cast<unsigned char>(text[p++]));
      // The value is masked to 32 bits at every step, so excess leading digits drop out:
      // "123456789" gives 0x23456789.
      value = (value << 4 | static_cast<unsigned>(isdigit(c) ? c - '0' : c - 'a' + 10)) & 0xFFFFFFFFu;
    }
    pos = p;
    v = static_cast<uint32_t>(value);
    return true;
  }
  bool sign(char c) {
    blanks();
    if (pos < text.size() && text[pos] == c) return pos++, true;
    return false;
  }
};

}  // namespace

std::vector<checksum_spec> parse_checksum_specs(const std::string &text, const std::string &name) {
  std::string clean = without_comments(text);
  spec_scanner s{clean};
  // The message system keeps a pointer to s.line, so reports see the line as it is when they are
  // raised.
  set_message_position(name.c_str(), &s.line, nullptr, nullptr);
  std::vector<checksum_spec> specs;
  while (!s.at_end()) {
    int row_line = s.line;
    checksum_spec c;
    // Short-circuit evaluation stops at the first part that fails; a row needs start, "-", end and
    // destination.
    bool ok = s.number(c.start) && s.sign('-') && s.number(c.end) && s.number(c.destination);
    // By default the destination is one byte wide.
    c.destination_end = c.destination;
    // An optional part that has been introduced must be complete: a "-" or "+" that is not
    // followed by a number fails the row.
    ok = ok && (!s.sign('-') || s.number(c.destination_end)) && (!s.sign('+') || s.number(c.initial));
    if (!ok) {
      // The report names the line where the row began, not the line where scanning stopped.
      s.line = row_line;
      message(427);
      break;
    }
    specs.push_back(c);
  }
  // The position is cleared because it points into s, which goes out of scope on return.
  set_message_position(nullptr, nullptr, nullptr, nullptr);
  return specs;
}

bool read_checksum_specs(const std::string &file, std::vector<checksum_spec> &specs) {
  // An empty name reads standard input, which is never closed here.
  FILE *f = file.empty() ? stdin : fopen(file.c_str(), "r");
  if (!f) {
    message(141, "checksum", file);
    return false;
  }
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  if (f != stdin) fclose(f);
  // A parse error is reported by the parser, but the file still counts as read and true is
  // returned.
  specs = parse_checksum_specs(text, file.empty() ? "standard input" : file);
  return true;
}

uint32_t image_sum(page_image &image, uint32_t first, uint32_t last) {
  uint32_t sum = 0;
  // A 64-bit cursor lets a range that ends at 0xFFFFFFFF terminate; the sum wraps modulo 2^32.
  for (uint64_t at = first; at <= last;) {
    uint32_t number = static_cast<uint32_t>(at / PAGE_SIZE);
    uint64_t page_end = (uint64_t{number} + 1) * PAGE_SIZE;
    // Each pass covers the rest of the current page or the rest of the range, whichever ends
    // first; stop is exclusive.
    uint64_t stop = std::min<uint64_t>(page_end, uint64_t{last} + 1);
    if (image.has_page(number)) {
      page_image::view v = image.page(number);
      for (uint64_t a = at; a < stop; a++) sum += v.data[a - v.base];
    } else {
      for (uint64_t a = at; a < stop; a++) sum += image.fill_byte(static_cast<uint32_t>(a));
    }
    at = stop;
  }
  return sum;
}

void apply_checksums(page_image &image, const std::vector<checksum_spec> &specs, const byte_order_map &map) {
  for (const checksum_spec &c : specs) {
    // Computed in 64 bits so that destination 0 to 0xFFFFFFFF cannot wrap. A destination of 0x100
    // to 0x101 gives a size of 2.
    uint64_t size = uint64_t{c.destination_end} - c.destination + 1;
    if (c.destination_end < c.destination || (size != 1 && size != 2 && size != 4)) {
      message(430, c.destination, c.destination_end);
      continue;
    }
    // The unsigned sum and the initial value wrap modulo 2^32 together.
    uint32_t value = image_sum(image, c.start, c.end) + c.initial;
    uint8_t bytes[4];
    // The value is masked before it is reported, so message 940 shows what is stored: a sum of
    // 0x12345 in two bytes is reported and written as 0x2345.
    if (size == 1) value &= 0xFF, bytes[0] = static_cast<uint8_t>(value);
    if (size == 2) value &= 0xFFFF, put_u16(bytes, static_cast<uint16_t>(value), map);
    if (size == 4) put_u32(bytes, value, map);
    message(940, static_cast<unsigned>(size * 8), value, c.destination);
    // Rows are applied in order, so a later row's range sees the checksums stored by earlier rows.
    image.put_bytes(c.destination, bytes, size);
  }
}
