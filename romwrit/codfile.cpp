/*
 * Builds the whole debug file in memory and writes it with one fwrite. The vector starts with a
 * zero directory block. Each half page of the image that holds written bytes adds one 512-byte
 * code block, and its block number and written range go into the directory index and the memory
 * map. The two memory-map blocks come next, and the directory fields are filled in last, once the
 * map's block number is known.
 */
#include "codfile.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "imgwrite.h"
#include "osdep.h"

namespace {

// The file unit: a block's number is its byte offset divided by this.
constexpr size_t BLOCK = 512;
// The directory holds one 16-bit entry per half page at offset 2 * index, so 128 entries fill
// bytes 0 to 255, just below DIR_SOURCE.
constexpr uint32_t INDEXED_HALVES = 128;  // the code-block index of the directory

// Directory fields (offsets in block 0).
enum : size_t {
  DIR_SOURCE = 256,
  DIR_DATE = 320,
  DIR_TIME = 328,
  DIR_COMPILER = 350,
  DIR_NOTICE = 362,
  DIR_MEMMAP_FIRST = 443,
  DIR_MEMMAP_LAST = 445,
  DIR_CODE_TYPE = 451,
  DIR_PROCESSOR = 453,
};

void put_le16(uint8_t *p, unsigned v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// A length byte and at most width - 1 characters.
void put_counted(uint8_t *field, size_t width, const std::string &text) {
  // One byte is kept for the count, so at most width - 1 characters fit. Fields are not
  // terminated, and the directory starts zeroed.
  size_t n = std::min(text.size(), width - 1);
  field[0] = static_cast<uint8_t>(n);
  memcpy(field + 1, text.data(), n);
}

void put_date_and_time(uint8_t *dir) {
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  time_t now = time_now();
  struct tm t = *localtime(&now);
  char date[16];
  // The text is the two-digit day, the month's three letters and the two-digit year: 7 characters,
  // which fit the 8-byte field with its count.
  snprintf(date, sizeof date, "%02d%s%02d", t.tm_mday, months[t.tm_mon], t.tm_year % 100);
  put_counted(dir + DIR_DATE, 8, date);
  // The time is stored as hours * 100 + minutes, so 14:35 is stored as 1435.
  put_le16(dir + DIR_TIME, static_cast<unsigned>(t.tm_hour * 100 + t.tm_min));
}

}  // namespace

void write_cod_file(FILE *out, page_image &image, const std::string &source, const std::string &processor) {
  // Block 0 is the zero-filled directory; each code block is appended, so file.size() / BLOCK is
  // the next block's number.
  std::vector<uint8_t> file(BLOCK);  // the directory, then the blocks as they are made
  std::vector<uint8_t> memory_map(2 * BLOCK);
  unplaced_bytes beyond("the debug file");
  for (uint32_t number : image.page_numbers()) {
    page_image::view v = image.page(number);
    for (uint32_t half = 0; half < PAGE_SIZE / BLOCK; half++) {
      uint32_t from = half * BLOCK, to = from + BLOCK;
      while (from < to && !v.written[from]) from++;
      while (to > from && !v.written[to - 1]) to--;
      // After trimming, from and to mark the first written byte and the end of the written bytes;
      // a half with nothing written gets no block.
      if (from == to) continue;
      // The half page's number in the whole image: a page at base 0x400 with half 1 gives 0x400 /
      // 512 + 1 = 3.
      uint32_t index = v.base / BLOCK + half;
      // Half pages beyond the index (addresses from 64 KiB on) are collected and reported, not
      // written.
      if (index >= INDEXED_HALVES) {
        beyond.add(v.base + from, to - from);
        continue;
      }
      size_t block = file.size() / BLOCK;
      put_le16(file.data() + 2 * index, static_cast<unsigned>(block));
      // put_le16 keeps only the low 16 bits, which hold the whole address for indexed half pages.
      put_le16(memory_map.data() + 4 * index, v.base + from);
      put_le16(memory_map.data() + 4 * index + 2, v.base + to - 1);
      const uint8_t *bytes = v.data + half * BLOCK;
      // The whole 512-byte half is copied, including its unwritten bytes; only the map records the
      // written range.
      file.insert(file.end(), bytes, bytes + BLOCK);
    }
  }
  // The memory map goes after the last code block; its two blocks are map_block and map_block + 1.
  size_t map_block = file.size() / BLOCK;
  file.insert(file.end(), memory_map.begin(), memory_map.end());

  uint8_t *dir = file.data();
  put_counted(dir + DIR_SOURCE, 64, source);
  put_date_and_time(dir);
  put_counted(dir + DIR_COMPILER, 12, "QuorvaneQEL");
  put_counted(dir + DIR_NOTICE, 64, "Program memory image written by romwrit");
  put_le16(dir + DIR_MEMMAP_FIRST, static_cast<unsigned>(map_block));
  put_le16(dir + DIR_MEMMAP_LAST, static_cast<unsigned>(map_block + 1));
  put_le16(dir + DIR_CODE_TYPE, 1);
  put_counted(dir + DIR_PROCESSOR, 9, processor);
  fwrite(file.data(), 1, file.size(), out);
}
