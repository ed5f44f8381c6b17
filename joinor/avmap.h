// The avmap: per psect or class of the machine being linked, a text that the symbol
// file's avmap form writes after each symbol and segment. The entries come from the file
// named by -V<file>, in the section of the machine's name.
#pragma once
#include <string>
#include <vector>

#include "symtab.h"

struct avmap_entry {
  link_symbol *target;  // a psect or class; null for the default entry "-"
  std::string text;
};
struct avmap_table {
  std::vector<avmap_entry> entries;
  int default_entry = -1;
};
extern avmap_table avmap;

// Reads the section of the machine's name from the file (end of pass 1).
void read_avmap(const std::string &machine, const std::string &file);

// The text of the first entry whose psect or class has that name; else the default
// entry's text; else an empty text.
std::string avmap_text(const std::string &name);
