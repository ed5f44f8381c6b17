#include "sym_text.h"

#include <memory>
#include <vector>

namespace {
// The store: blocks that are never given back, as the symbols keep their texts to the
// end of the run. A text longer than a block's share gets a block of its own.
constexpr size_t BLOCK_SIZE = 16384;
std::vector<std::unique_ptr<char[]>> blocks;
size_t block_left = 0;
char *block_next = nullptr;

char *room_for(size_t bytes) {
  if (bytes > BLOCK_SIZE / 4) {
    blocks.push_back(std::make_unique<char[]>(bytes));
    return blocks.back().get();
  }
  if (bytes > block_left) {
    blocks.push_back(std::make_unique<char[]>(BLOCK_SIZE));
    block_next = blocks.back().get();
    block_left = BLOCK_SIZE;
  }
  char *at = block_next;
  block_next += bytes;
  block_left -= bytes;
  return at;
}

struct empty_entry {
  uint32_t length = 0;
  char text[4] = {};
};
const empty_entry empty_one;
}  // namespace

const char *sym_text::empty_text() { return empty_one.text; }

const char *sym_text::keep(std::string_view s) {
  if (s.empty()) return empty_text();
  const uint32_t n = static_cast<uint32_t>(s.size());
  char *at = room_for(sizeof n + s.size() + 1);
  memcpy(at, &n, sizeof n);
  memcpy(at + sizeof n, s.data(), s.size());
  at[sizeof n + s.size()] = 0;
  return at + sizeof n;
}
