// The driver's reader of the linker's symbol file. Between the prelink and the final link
// it tells the driver what the program really holds: the psects (bounds from their
// __L/__H/__B symbols), the symbols with the psect that contains each, and the functions
// (from their __end_of symbols), which it also lists in the text file "funclist".
#pragma once
#include <cstdint>
#include <string>

void symfile_init();   // empties the tables
void symfile_clear();
// 1 after reading the file and writing "funclist"; 0 when the file cannot be opened.
int read_symbol_file(const std::string &path);

uint32_t psect_size(const std::string &name);  // 0 when there is none
bool psect_exists(const std::string &name);
uint32_t psect_low(const std::string &name);
bool symt_has(const std::string &name);
uint32_t symt_value(const std::string &name);  // 0 when there is none
uint32_t symt_load_offset(const std::string &name);
const char *symt_psect_of(const std::string &name);  // null when none
uint32_t symt_count();
uint32_t symt_function_count();
uint32_t symt_function_total();
// command 0 rewinds, 1 gives the next name (null at the end); in key-list order.
const char *symt_iterate(int command);
const char *psect_iterate(int command);
