// The linker's symbol file: global symbols, then "%segments" lines, then "%locals" with
// each module's file name on a line of its own followed by its local symbols. A symbol
// line is "<name> <hex value> ..."; stack offsets ("stk") and registers ("reg") have no
// address and are left out.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct sym_table {
  std::vector<std::pair<std::string, uint32_t>> globals, locals;
};

bool read_sym_file(const std::string &path, sym_table &table);
// The global of that name, else the first local; false when there is none.
bool find_sym(const sym_table &table, const std::string &name, uint32_t &value);
