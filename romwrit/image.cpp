/*
 * Keeps the image's pages in a limited number of buffers, each holding 1024 data bytes followed by
 * 1024 written flags. Every access goes through buffer_of, which loads the page and, when all
 * buffers are taken, evicts the least recently used page to a swap file created on first need.
 * put_bytes splits a write into per-page pieces, creating pages from the fill pattern and widening
 * each page's written range, which page() and the range queries read back. A returned buffer
 * pointer lasts only until the next buffer_of call, which may hand that buffer to another page.
 */
#include "image.h"

#include <cstring>

#include "alert.h"
#include "osdep.h"
#include "program.h"

namespace {

// A swap-file failure leaves the image incomplete: there is no sound way on.
[[noreturn]] void swap_failed() {
  exit_program(1);
  // exit(1) keeps the [[noreturn]] promise whatever exit_program does.
  exit(1);
}

}  // namespace

// A count of 0 is raised to 1 so that free_slot always has a buffer to evict.
page_image::page_image(size_t buffers_in_memory) : max_buffers_(buffers_in_memory ? buffers_in_memory : 1) {}

page_image::~page_image() {
  if (swap_) fclose(swap_);
}

void page_image::set_fill(uint32_t value, const byte_order_map &map) {
  // The unit follows the value's size: 0x1234 gives 2 (bytes repeat every 2), 0x12345 gives 4.
  fill_unit_ = value > 0xFFFF ? 4 : value > 0xFF ? 2 : 1;
  if (fill_unit_ == 4)
    put_u32(fill_, value, map);
  else if (fill_unit_ == 2)
    put_u16(fill_, static_cast<uint16_t>(value), map);
  else
    fill_[0] = static_cast<uint8_t>(value);
}

int page_image::free_slot() {
  // Buffers are allocated on demand up to the limit; owner_ grows in step, so its index is the
  // slot number.
  if (buffers_.size() < max_buffers_) {
    buffers_.push_back(std::make_unique<uint8_t[]>(2 * PAGE_SIZE));
    owner_.push_back(0);
    return static_cast<int>(buffers_.size() - 1);
  }
  // The least recently used page in memory gives up its buffer.
  page_entry *oldest = nullptr;
  // owner_ names only pages that hold a buffer, so the scan covers in-memory pages only.
  for (uint32_t number : owner_) {
    page_entry &p = pages_.at(number);
    if (!oldest || p.last_use < oldest->last_use) oldest = &p;
  }
  int slot = oldest->slot;
  swap_out(*oldest);
  return slot;
}

void page_image::swap_out(page_entry &p) {
  if (!swap_) {
    swap_name_ = make_temp_name();
    swap_ = fopen(swap_name_.c_str(), "w+b");
    if (!swap_) {
      message(141, "swap", swap_name_);
      swap_failed();
    }
  }
  // A page gets its swap offset at its first eviction and is rewritten there later; each new page
  // extends the file by 2048 bytes.
  if (p.swap_offset < 0) {
    p.swap_offset = swap_end_;
    swap_end_ += 2 * PAGE_SIZE;
  }
  if (fseek(swap_, p.swap_offset, SEEK_SET) != 0) {
    message(417, swap_name_);
    swap_failed();
  }
  // Both halves are saved, so the written flags survive a swap.
  if (fwrite(buffers_[static_cast<size_t>(p.slot)].get(), 1, 2 * PAGE_SIZE, swap_) != 2 * PAGE_SIZE) {
    message(413, swap_name_);
    swap_failed();
  }
  p.slot = -1;
}

void page_image::swap_in(page_entry &p, int slot) {
  if (fseek(swap_, p.swap_offset, SEEK_SET) != 0) {
    message(417, swap_name_);
    swap_failed();
  }
  if (fread(buffers_[static_cast<size_t>(slot)].get(), 1, 2 * PAGE_SIZE, swap_) != 2 * PAGE_SIZE) {
    message(414, swap_name_);
    swap_failed();
  }
}

uint8_t *page_image::buffer_of(uint32_t number, page_entry &p) {
  // Every touch advances the clock, making this page the most recent.
  p.last_use = ++clock_;
  if (p.slot >= 0) return buffers_[static_cast<size_t>(p.slot)].get();
  int slot = free_slot();
  uint8_t *b = buffers_[static_cast<size_t>(slot)].get();
  if (p.swap_offset >= 0) {
    swap_in(p, slot);
  } else {  // a new page
    // With unit 2 and fill bytes AB CD the page reads AB CD AB CD..., and all flags start cleared.
    for (uint32_t i = 0; i < PAGE_SIZE; i++) b[i] = fill_[i % fill_unit_];
    memset(b + PAGE_SIZE, 0, PAGE_SIZE);
  }
  p.slot = slot;
  owner_[static_cast<size_t>(slot)] = number;
  return b;
}

bool page_image::put_bytes(uint32_t address, const uint8_t *bytes, size_t count) {
  uint64_t at = address;
  const uint64_t stop = at + count;
  while (at < stop) {
    // For example, address 0xFFFFFF00 with count 0x200 stores its first piece, then reaches
    // 0x100000000 here; it fails with the earlier pieces already stored.
    if (at > 0xFFFFFFFFu) {
      message(418, static_cast<unsigned long>(at));
      return false;
    }
    uint32_t number = static_cast<uint32_t>(at / PAGE_SIZE);
    auto it = pages_.find(number);
    if (it == pages_.end()) {
      // The limit counts every page, whether in memory or swapped out.
      if (pages_.size() >= PAGE_LIMIT) {
        message(418, static_cast<unsigned long>(at));
        return false;
      }
      it = pages_.emplace(number, page_entry()).first;
    }
    page_entry &p = it->second;
    uint8_t *data = buffer_of(number, p);
    uint8_t *written = data + PAGE_SIZE;
    uint32_t base = number * PAGE_SIZE;
    uint32_t from = static_cast<uint32_t>(at - base);
    // The piece stops at the page end: address 1000 with count 50 writes 1000 to 1023 here, then
    // continues at 1024.
    uint32_t to = static_cast<uint32_t>(std::min<uint64_t>(stop - base, PAGE_SIZE));
    bool reported = false;
    for (uint32_t i = from; i < to; i++) {
      uint8_t b = *bytes++;
      // Rewriting a byte with the same value is silent.
      if (written[i] && data[i] != b && !reported) {
        message(1343, static_cast<unsigned long>(base + i), data[i], b);
        reported = true;
      }
      data[i] = b;
      written[i] = 1;
    }
    // end is 0 only before the first write, since every piece writes at least one byte.
    bool first = p.end == 0;
    if (first || base + from < p.start) p.start = base + from;
    if (first || base + uint64_t{to} > p.end) p.end = base + uint64_t{to};
    at = base + static_cast<uint64_t>(to);
  }
  return true;
}

std::vector<uint32_t> page_image::page_numbers() const {
  std::vector<uint32_t> out;
  out.reserve(pages_.size());
  for (const auto &[number, p] : pages_) out.push_back(number);
  return out;
}

page_image::view page_image::page(uint32_t number) {
  page_entry &p = pages_.at(number);
  const uint8_t *data = buffer_of(number, p);
  return view{number * PAGE_SIZE, p.start, p.end, data, data + PAGE_SIZE};
}

// The map is ordered by page number, so the first page has the lowest start and the last page the
// highest end.
uint32_t page_image::lowest_written() const { return pages_.empty() ? 0 : pages_.begin()->second.start; }

uint64_t page_image::end_written() const { return pages_.empty() ? 0 : pages_.rbegin()->second.end; }
