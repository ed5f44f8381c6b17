// The chip's memory as the driver keeps it: memory spaces of classes with sorted range
// lists. Reading the chip database fills it (through the chip database's key hooks),
// --rom and --ram change it, and setup_memory_map finishes it after the options.
#pragma once
#include <cstdint>

#include "lists.h"
#include "qvopt.h"

void create_memory_spaces();   // "code", "data" and "eedata"
void register_memory_hooks();  // the chip database's number and range hooks

// The range callbacks of --rom and --ram (row unused).
void rom_add_range(option_row *row, uint32_t low, uint32_t high);
void rom_reserve_range(option_row *row, uint32_t low, uint32_t high);
void ram_add_range(option_row *row, uint32_t low, uint32_t high);
void ram_reserve_range(option_row *row, uint32_t low, uint32_t high);
// Marks program memory used (--serial, --checksum, --codeoffset, "-" ranges of --rom).
void reserve_program_memory(uint32_t low, uint32_t high);

void setup_memory_map();
// The summaries leave out the special-function registers and the linear view of RAM.
void hide_register_classes();
mem_space *memory_space(const char *name);
mem_class *memory_class(mem_space *space, const char *name);  // null when absent
uint32_t bank_last_address(int arch, uint32_t bank);          // 0 for a bank the chip cannot have
uint32_t linear_ram_address(uint32_t address);
