// Writing the finished image (write_image_file): the checksums are stored first, then one
// writer puts the image out in the format the options chose.
//
// The text formats (Intel HEX, Motorola S-records, Tektronix and extended Tektronix
// records) and the block records write only the bytes that were written, cut into
// records; the binary image writes whole address ranges with the fill value in the gaps.
// Every writer reports the bytes (or the start address) that its format cannot express
// rather than dropping them in silence.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "checksum.h"
#include "image.h"

void write_image_file(FILE *out, page_image &image, const std::vector<checksum_spec> &checksums);

// Record cutting of the text formats: for each page, each record starts at the next
// written byte (rounded down to a multiple of unit) and takes the run of written bytes
// after it, up to max_length bytes; with a unit above 1 the length is rounded up to a
// multiple of it, the extra bytes coming from the page.
using record_fn = std::function<void(uint32_t address, const uint8_t *bytes, size_t count)>;
void cut_records(page_image &image, unsigned max_length, unsigned unit, const record_fn &emit);

// Written bytes that a format cannot place, reported once (message 426) with their count
// and the lowest and highest of them.
class unplaced_bytes {
 public:
  explicit unplaced_bytes(const char *format) : format_(format) {}
  ~unplaced_bytes();
  void add(uint32_t address, uint64_t count);

 private:
  const char *format_;
  uint64_t count_ = 0;
  uint32_t low_ = 0, high_ = 0;
};

// The format writers (textfmt.cpp, binimage.cpp). start is the start address.
void write_intel_hex(FILE *out, page_image &image, uint32_t start);
void write_motorola(FILE *out, page_image &image, uint32_t start);
void write_tektronix(FILE *out, page_image &image, uint32_t start);
void write_ext_tektronix(FILE *out, page_image &image, uint32_t start);
// The "SA" line of a symbol that -MA puts in front of the S-records.
void write_motorola_symbol(FILE *out, const std::string &name, uint32_t value);
// The bytes from address first on, whole ranges of the pages with the fill value in the
// gaps, up to fill_to when that lies beyond the image. Bytes below first are reported.
// The body of the binary image and of the executable layouts. An image of more than
// MAX_BINARY_IMAGE bytes (the limit the hex merger has too) is refused with a message.
constexpr uint32_t MAX_BINARY_IMAGE = 64u << 20;
void write_binary_body(FILE *out, page_image &image, uint32_t first, uint64_t fill_to);
// count bytes from address first on, the fill value where nothing was written.
void write_binary_range(FILE *out, page_image &image, uint32_t first, uint64_t count);
