#include "avmap.h"

avmap_table avmap;

std::string avmap_text(const std::string &name) {
  for (const avmap_entry &e : avmap.entries)
    if (e.target && e.target->name == name) return e.text;
  if (avmap.default_entry >= 0) return avmap.entries[static_cast<size_t>(avmap.default_entry)].text;
  return "";
}
