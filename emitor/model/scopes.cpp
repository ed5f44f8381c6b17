#include "scopes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// Blocks are numbered from 1 in the order they open; 0 stands for none.
std::vector<uint32_t> parent_of{0};  // by block number
std::vector<uint32_t> open;          // the open blocks, innermost last
std::unordered_map<const cg_symbol *, uint32_t> block_of;

bool within(uint32_t inner, uint32_t outer) {
  for (uint32_t b = inner; b; b = parent_of[b])
    if (b == outer) return true;
  return false;
}

}  // namespace

void enter_scope() {
  uint32_t number = static_cast<uint32_t>(parent_of.size());
  parent_of.push_back(open.empty() ? 0 : open.back());
  open.push_back(number);
}

void leave_scope() {
  if (!open.empty()) open.pop_back();
}

void note_auto_scope(const cg_symbol *auto_object) {
  if (!open.empty()) block_of[auto_object] = open.back();
}

bool scopes_apart(const cg_symbol *a, const cg_symbol *b) {
  auto ia = block_of.find(a), ib = block_of.find(b);
  if (ia == block_of.end() || ib == block_of.end()) return false;
  return !within(ia->second, ib->second) && !within(ib->second, ia->second);
}
