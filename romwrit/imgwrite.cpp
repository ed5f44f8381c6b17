/*
 * Cuts each page's written bytes into records for the text writers, gathers the bytes a format
 * cannot place into one report, and drives the writing of the finished image. The relocation table
 * and the checksums are stored into the image before one writer, picked from the options, puts it
 * out.
 */
#include "imgwrite.h"

#include <algorithm>

#include "alert.h"
#include "blockrec.h"
#include "codfile.h"
#include "exehdr.h"
#include "romwrit.h"

unplaced_bytes::~unplaced_bytes() {
  // The report is made once, when the object is destroyed, and only if some bytes were added.
  if (count_) message(426, format_, static_cast<unsigned long>(count_), low_, high_);
}

void unplaced_bytes::add(uint32_t address, uint64_t count) {
  if (count == 0) return;
  // The last address is clamped to 32 bits: address 0xFFFFFFF0 with count 0x20 gives 0x10000000F,
  // so high_ becomes 0xFFFFFFFF.
  uint32_t last = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{address} + count - 1, 0xFFFFFFFFu));
  // A count_ of zero means no range is held yet, so the first add sets both low_ and high_.
  if (count_ == 0 || address < low_) low_ = address;
  if (count_ == 0 || last > high_) high_ = last;
  count_ += count;
}

void cut_records(page_image &image, unsigned max_length, unsigned unit, const record_fn &emit) {
  // max_length is rounded down to whole units but kept at one unit at least. With unit 4, 10
  // becomes 8 and 3 becomes 4, so a rounded-up length never exceeds it.
  if (unit > 1) max_length = std::max(unit, max_length / unit * unit);
  for (uint32_t number : image.page_numbers()) {
    page_image::view v = image.page(number);
    uint32_t limit = static_cast<uint32_t>(v.end - v.base);  // the page's written part ends here
    // Scanning starts at the written part's start rounded down to a unit, then resumes after each
    // emitted record.
    for (uint32_t i = (v.start - v.base) / unit * unit; i < limit;) {
      while (i < limit && !v.written[i]) i++;
      if (i >= limit) break;
      uint32_t first = i / unit * unit;
      uint32_t j = i;
      while (j < limit && v.written[j] && j - first < max_length) j++;
      // For example, first 0, written bytes 0..4 and unit 4 give j 5 and a length of 8.
      uint32_t length = (j - first + unit - 1) / unit * unit;
      emit(v.base + first, v.data + first, length);
      i = first + length;
    }
  }
}

namespace {

// The START record's address when the object had one, otherwise the lowest written address.
uint32_t start_address(page_image &image) { return object.have_start ? object.start : image.lowest_written(); }

}  // namespace

void write_image_file(FILE *out, page_image &image, const std::vector<checksum_spec> &checksums) {
  set_message_position(opt.output.c_str(), nullptr, nullptr, nullptr);
  store_image_reloc_table(image);  // first, so that the checksums cover it
  apply_checksums(image, checksums, field_order());
  uint32_t start = start_address(image);
  prepare_layout(image);
  // A true result from write_layout ends the work here. Otherwise one writer below runs, tested in
  // this order, with Intel HEX as the default.
  if (write_layout(out, image, start)) return;
  if (opt.debug_file)
    write_cod_file(out, image, opt.input, object.machine);
  else if (opt.block_records)
    finish_block_records(out, image, start);
  else if (opt.binary)
    write_binary_body(out, image, opt.have_binary_base ? opt.binary_base : image.lowest_written(),
                      opt.have_fill_limit ? opt.fill_limit : 0);
  else if (opt.motorola)
    write_motorola(out, image, start);
  else if (opt.tek_extended)
    write_ext_tektronix(out, image, start);
  else if (opt.tektronix)
    write_tektronix(out, image, start);
  else
    write_intel_hex(out, image, start);
}
