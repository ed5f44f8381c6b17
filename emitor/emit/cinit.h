// The start-up code that runs before main: every data psect that holds objects without
// initial values is cleared and every psect of initialised data is copied from its table
// of retlw lines in program memory. For each psect the writer chooses between straight
// code and a call of a shared routine (clear_ram, init_ram with init_fetch), by thresholds
// that weigh the size against the cost of the call on each family.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct cinit_psect {
  std::string name;    // the data psect
  std::string suffix;  // the bit-address suffix of a bit psect ("" for bytes)
  uint32_t size = 0;   // bytes
  std::string cls;     // its class: COMMON and BITCOMMON need no bank selection
  int32_t bank = 0;    // its bank
  std::string values;  // initialised data: the psect of its table of initial values
  std::string object;  // an object in linear memory (no psect): its name, cleared by address
};

// The enhanced family's large-memory mode (sizes above 255 in linear memory).
extern bool cinit_large_memory;

void emit_cinit_start();
void emit_clear_ram(const std::vector<cinit_psect> &psects);
void emit_cinit(const std::vector<cinit_psect> &psects);
void emit_cinit_end();
// The start-up part of a module without main: a piece of code at the entry label that the
// driver's start-up module jumps to, ending with a jump to the label named as the entry
// followed by "_done", which the start-up module defines.
void emit_module_init_start(const std::string &entry);
void emit_module_init_end(const std::string &entry);
// Page-bit count: bits needed for ((program memory size - 1) >> 11).
int32_t page_bit_count();
