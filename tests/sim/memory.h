// Data memory as the program sees it. Every location that holds a byte is a cell; each
// data address (a bank-and-offset address, or on QEL14E any 16-bit FSR address) maps to
// a cell for reading and one for writing, so that mirrored registers, common RAM, mirror
// banks and QEL14E's linear view all reach the same byte. Addresses whose access has an
// effect (INDF, PCL, STATUS, PCLATH, BSR, the console, unimplemented memory, program
// memory through FSR) map to special codes that the core handles out of line.
#pragma once
#include <cstdint>
#include <vector>

#include "chip.h"

enum : uint16_t {
  CELL_ZERO = 0,  // reads of unimplemented memory: never written
  CELL_W = 1,     // the working register (also WREG on QEL14E)
  CELL_BASE = 2,  // the cell of home address a is CELL_BASE + a
  CELL_SPECIAL = 0xFF00,
  S_INDF0 = CELL_SPECIAL,  // INDF, INDF0
  S_INDF1,
  S_PCL,
  S_STATUS,
  S_PCLATH,
  S_BSR,
  S_UNIMPL,
  S_PROG,     // QEL14E 8000h-FFFFh through FSR: the low byte of a program word
  S_CONSOLE,
  S_EECON1,  // starts an EEPROM read or write
  S_EECON2,  // the write unlock sequence
};

// Core register addresses.
enum : uint16_t { R_INDF = 0, R_PCL = 2, R_STATUS = 3, R_FSR = 4, R_FSR0H = 5, R_FSR1L = 6, R_FSR1H = 7,
                  R_BSR = 8, R_WREG = 9, R_PCLATH = 0x0A, R_INTCON = 0x0B };
constexpr uint16_t cell_of(uint16_t reg) { return CELL_BASE + reg; }

struct data_map {
  std::vector<uint16_t> rmap, wmap;  // by data address
  std::vector<uint8_t> gpr;          // per cell: general-purpose RAM
  uint32_t cells = 0;
  uint32_t banked = 0;  // addresses reached by bank and offset
};

// Data addresses of the architecture: 128, 512, or 65536 on QEL14E (the FSR space).
uint32_t data_space(chip_arch arch);
void build_data_map(const sim_chip &chip, data_map &m);
// Whether a data address names a byte of the chip (core, special or general register).
bool implemented(const data_map &m, uint32_t address);
