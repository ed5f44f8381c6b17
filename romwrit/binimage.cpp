// The binary image: byte n of the output is the image byte at address first + n.
#include <algorithm>
#include <cstdio>

#include "alert.h"
#include "imgwrite.h"

namespace {

// The fill bytes of the addresses from..to-1.
void write_fill(FILE *out, page_image &image, uint64_t from, uint64_t to) {
  uint8_t chunk[4096];
  while (from < to) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(to - from, sizeof chunk));
    for (size_t i = 0; i < n; i++) chunk[i] = image.fill_byte(static_cast<uint32_t>(from + i));
    fwrite(chunk, 1, n, out);
    from += n;
  }
}

}  // namespace

void write_binary_body(FILE *out, page_image &image, uint32_t first, uint64_t fill_to) {
  // A stray address far from the rest must not turn into gigabytes of fill.
  uint64_t end = fill_to;
  for (uint32_t number : image.page_numbers()) end = std::max<uint64_t>(end, image.page(number).end);
  if (end > first && end - first > MAX_BINARY_IMAGE) {
    message(1573, static_cast<uint64_t>(end - first), MAX_BINARY_IMAGE);
    return;
  }
  unplaced_bytes below("the binary image");
  uint64_t at = first;  // the address of the next output byte
  for (uint32_t number : image.page_numbers()) {
    page_image::view v = image.page(number);
    uint64_t from = v.start;
    if (v.end <= first) {
      below.add(v.start, v.end - v.start);
      continue;
    }
    if (from < first) below.add(v.start, first - from), from = first;
    write_fill(out, image, at, from);
    fwrite(v.data + (from - v.base), 1, static_cast<size_t>(v.end - from), out);
    at = v.end;
  }
  write_fill(out, image, at, fill_to);
}

void write_binary_range(FILE *out, page_image &image, uint32_t first, uint64_t count) {
  uint8_t chunk[PAGE_SIZE];
  for (uint64_t at = first, end = uint64_t{first} + count; at < end;) {
    uint32_t number = static_cast<uint32_t>(at / PAGE_SIZE);
    uint64_t base = uint64_t{number} * PAGE_SIZE;
    size_t n = static_cast<size_t>(std::min<uint64_t>(end, base + PAGE_SIZE) - at);
    if (image.has_page(number))
      std::copy_n(image.page(number).data + (at - base), n, chunk);
    else
      for (size_t i = 0; i < n; i++) chunk[i] = image.fill_byte(static_cast<uint32_t>(at + i));
    fwrite(chunk, 1, n, out);
    at += n;
  }
}
