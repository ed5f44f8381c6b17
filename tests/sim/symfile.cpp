/*
 * Reads a symbol file line by line into lists of global and local name/value pairs, and looks
 * names up in them. A line whose first word is %segments or %locals switches the section for the
 * lines after it. Segment lines are dropped. find_sym searches the globals before the locals and
 * returns the first match.
 */
#include "symfile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "alert.h"

namespace {

bool hex_number(const std::string &t, uint32_t &out) {
  // More than 8 digits could not fit 32 bits. strtoul must consume the whole token, so "1A0" gives
  // 0x1A0 but "1A0h" is refused.
  if (t.empty() || t.size() > 8) return false;
  char *end;
  out = static_cast<uint32_t>(strtoul(t.c_str(), &end, 16));
  return *end == 0;
}

}  // namespace

bool read_sym_file(const std::string &path, sym_table &table) {
  FILE *f = fopen(path.c_str(), "r");
  if (!f) {
    message(141, "symbol", path);
    return false;
  }
  enum { GLOBALS, SEGMENTS, LOCALS } part = GLOBALS;
  char buffer[1024];
  while (fgets(buffer, sizeof buffer, f)) {
    std::istringstream words(buffer);
    std::string name, value;
    if (!(words >> name)) continue;
    if (name == "%segments") { part = SEGMENTS; continue; }
    if (name == "%locals") { part = LOCALS; continue; }
    uint32_t v;
    // A line with no second word, or one whose value is not hexadecimal, is skipped without a
    // message.
    if (part == SEGMENTS || !(words >> value) || !hex_number(value, v)) continue;
    (part == GLOBALS ? table.globals : table.locals).emplace_back(name, v);
  }
  fclose(f);
  return true;
}

bool find_sym(const sym_table &table, const std::string &name, uint32_t &value) {
  for (const auto *list : {&table.globals, &table.locals})
    for (const auto &s : *list)
      if (s.first == name) {
        value = s.second;
        return true;
      }
  return false;
}
