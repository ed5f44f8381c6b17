// What the simulator takes from the chip database: the architecture, program memory,
// data memory layout (general-purpose RAM per bank, common RAM, mirrored banks), the
// oscillator calibration register, the return stack depth and the ranges of the image
// that are not program memory (configuration, ID locations, EEPROM data).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chipdb.h"

struct sim_chip {
  std::string name;
  chip_arch arch = ARCH_UNKNOWN;
  uint32_t romsize = 0;
  uint32_t banks = 1;
  std::vector<chip_range> rambank;  // data addresses (bank * bank size + offset)
  bool has_common = false;
  chip_range common;
  uint8_t mirror[32] = {};  // mirror[b] = h: bank h mirrors the general RAM of bank b
  uint32_t osccal = 0;
  uint32_t stack_depth = 0;
  bool has_config = false, has_idloc = false;
  chip_range config, idloc;
  uint32_t eeprom_addr = 0, eeprom_size = 0;
  // The data EEPROM's registers (data addresses); none on a chip without them.
  bool has_eeprom_regs = false;
  uint16_t eedata = 0, eeadr = 0, eecon1 = 0, eecon2 = 0;
  uint8_t eeif_bit = 0;  // EECON1's write-done flag (0: the chip keeps it elsewhere)
};

// Reads the chip called name from the database at path; messages and false when it is not
// there, has no architecture, or has more program memory than its program counter reaches.
bool load_chip(const std::string &path, const std::string &name, sim_chip &out);
// Bank size in bytes (32 on QEL12, 128 otherwise) and the number of banks the
// architecture can select (4, 4, 32).
uint32_t bank_size(chip_arch arch);
uint32_t arch_banks(chip_arch arch);
// The architecture's own return stack depth.
uint32_t arch_stack_depth(chip_arch arch);
// The words the architecture's program counter reaches.
uint32_t arch_pc_space(chip_arch arch);
