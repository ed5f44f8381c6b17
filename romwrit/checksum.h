// Checksum specifications (-C): rows "start - end destination [- destination-end]
// [+ initial]" of hexadecimal numbers, read from a text file or standard input, with
// blanks and C comments skipped. Once the image is complete each row in turn stores the
// sum of the image bytes from start to end (unwritten bytes count with their fill value)
// plus the initial value at the destination, 1, 2 or 4 bytes wide, in the target byte order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "image.h"
#include "objformat.h"

struct checksum_spec {
  uint32_t start = 0, end = 0, destination = 0, destination_end = 0, initial = 0;
};

// Parses the text; a row with fewer than three numbers is reported (message 427, with the
// line as the position under the given name) and ends the reading.
std::vector<checksum_spec> parse_checksum_specs(const std::string &text, const std::string &name);
// Reads the file (standard input for an empty name); false (message 141 "checksum") when
// it cannot.
bool read_checksum_specs(const std::string &file, std::vector<checksum_spec> &specs);

// The sum of the bytes from first to last inclusive, as the image holds them or as the
// fill gives them.
uint32_t image_sum(page_image &image, uint32_t first, uint32_t last);
// Stores every row's sum (message 940 reports each, 430 a destination that is not 1, 2
// or 4 bytes wide).
void apply_checksums(page_image &image, const std::vector<checksum_spec> &specs, const byte_order_map &map);
