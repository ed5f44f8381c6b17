// The object library: a little-endian head {u16 directory size, u16 module count}, the
// directory (one entry per module: u16 size of its symbol list, u16 symbol count, u32
// module length, 4 bytes for the librarian, the module name, then per symbol a flag byte,
// 0 for a definition, and the name), then the modules one after another in directory
// order, each a complete relocatable object module.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct library_symbol {
  uint8_t flag = 0;  // 0: the module defines it; otherwise it refers to it
  std::string name;
};

struct library_module_entry {
  uint16_t symbol_bytes = 0;
  uint16_t symbol_count = 0;
  uint32_t length = 0;
  uint8_t spare[4] = {};
  std::string name;
  std::vector<library_symbol> symbols;
};

struct library_directory {
  uint16_t directory_size = 0;
  uint16_t module_count = 0;
  std::vector<library_module_entry> modules;
  long data_offset() const { return 4L + directory_size; }  // where the first module starts
};

// Reads the head and the directory from the start of f; message `short_message` (300 for
// the scanners, 507 for the linker) when either is short or an entry does not fit in the
// directory.
bool read_library_directory(FILE *f, library_directory &dir, int short_message = 300);
// Where each module starts in the file: data_offset() plus the lengths of the modules
// before it.
std::vector<long> library_module_offsets(const library_directory &dir);
// A name ending in ".lib" or ".LIB".
bool is_library_name(const std::string &name);
