// The memory image of romwrit: pages of 1024 bytes, each with a map of the bytes that were
// written, kept in a table by page number. Only a limited number of page buffers stay in
// memory; beyond that the least recently used page goes to a swap file (a temporary file,
// removed at exit) and comes back when it is touched again.
//
// A new page holds the fill value: the bytes of the value laid out in the target byte
// order, repeated every 1, 2 or 4 bytes (a value above 0xFF fills 16-bit units, above
// 0xFFFF 32-bit units).
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objformat.h"

constexpr uint32_t PAGE_SIZE = 1024;
constexpr size_t PAGE_LIMIT = 4000;
constexpr size_t PAGES_IN_MEMORY = 150;

class page_image {
 public:
  explicit page_image(size_t buffers_in_memory = PAGES_IN_MEMORY);
  ~page_image();
  page_image(const page_image &) = delete;
  page_image &operator=(const page_image &) = delete;

  // The fill of pages made from now on, and of the addresses that no page holds.
  void set_fill(uint32_t value, const byte_order_map &map);
  uint8_t fill_byte(uint32_t address) const { return fill_[address % fill_unit_]; }

  // Stores the bytes at the address and marks them written. A byte that was written
  // before with another value is reported (message 1343, once per page piece) and takes
  // the new value. Bytes beyond the 32-bit address space or beyond the page limit are
  // reported (message 418) and left out; false then.
  bool put_bytes(uint32_t address, const uint8_t *bytes, size_t count);

  // One page as the writers see it; the pointers stay valid until the next call of page().
  struct view {
    uint32_t base;          // address of data[0]
    uint32_t start;         // the written part: lowest written address,
    uint64_t end;           // and highest written address + 1
    const uint8_t *data;    // PAGE_SIZE bytes, the fill where nothing was written
    const uint8_t *written; // PAGE_SIZE flags
  };
  // Page numbers in ascending address order.
  std::vector<uint32_t> page_numbers() const;
  view page(uint32_t number);
  bool has_page(uint32_t number) const { return pages_.count(number) != 0; }

  bool empty() const { return pages_.empty(); }
  uint32_t lowest_written() const;  // 0 for an empty image
  uint64_t end_written() const;     // highest written address + 1; 0 for an empty image
  size_t pages_in_use() const { return pages_.size(); }
  bool swapping() const { return swap_ != nullptr; }

 private:
  struct page_entry {
    uint32_t start = 0;
    uint64_t end = 0;        // 0 until a byte is written
    int slot = -1;           // buffer in memory, or -1 when swapped out
    long swap_offset = -1;   // where it lies in the swap file once written there
    uint64_t last_use = 0;
  };
  uint8_t *buffer_of(uint32_t number, page_entry &p);  // loads the page, swapping another out
  int free_slot();
  void swap_out(page_entry &p);
  void swap_in(page_entry &p, int slot);

  std::map<uint32_t, page_entry> pages_;
  std::vector<std::unique_ptr<uint8_t[]>> buffers_;  // 2 * PAGE_SIZE each: data, then flags
  std::vector<uint32_t> owner_;                      // page number per buffer
  size_t max_buffers_;
  uint64_t clock_ = 0;
  uint8_t fill_[4] = {0, 0, 0, 0};
  unsigned fill_unit_ = 1;
  FILE *swap_ = nullptr;
  std::string swap_name_;
  long swap_end_ = 0;
};
