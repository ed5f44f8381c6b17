// The simulated machine: program memory decoded into a table of instructions, data
// memory as cells (see memory.h), the return stack, and the run loop with its stop
// reasons. The loop is instantiated per architecture and with or without the check for
// reads of never-written RAM, so that the common case pays for neither.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chip.h"
#include "decode.h"
#include "memory.h"

enum stop_reason {
  STOP_NONE,
  STOP_SELF_JUMP,  // the program jumps to itself: the end of main
  STOP_SLEEP,
  STOP_ADDRESS,    // a --stop address was reached
  STOP_CYCLES,     // the cycle limit
  STOP_OVERFLOW,   // a call or an interrupt with the return stack full
  STOP_UNDERFLOW,  // a return with the return stack empty
  STOP_OUTSIDE,    // a jump or fetch outside the loaded program memory
  STOP_ILLEGAL,    // a word that is no instruction of the architecture
  STOP_UNIMPL,     // a write to unimplemented data memory (--strict)
};
const char *stop_name(stop_reason r);  // "self-jump", "sleep", ...
// The exit status of a run that stopped for r (0 for the normal ends).
int stop_status(stop_reason r);
constexpr int STATUS_UNINIT = 8;  // a run that read never-written RAM (--check-uninit)

// Program memory as the image gave it.
struct program_image {
  std::vector<uint16_t> words;
  std::vector<uint8_t> loaded;
  std::vector<uint8_t> eeprom;  // the data EEPROM as the image leaves it (erased: FFh)
};

struct sim_options {
  bool fill_random = false;
  uint8_t fill_byte = 0xA5;
  uint64_t fill_seed = 0;
  bool check_uninit = false;
  bool strict = false;
  uint64_t max_cycles = 10000000;
  std::vector<uint64_t> irq_cycles;  // sorted
  int32_t irq_flag_address = R_INTCON;
  int irq_flag_bit = 1;  // INTF, enabled by INTE (INTCON bit 4)
  int32_t console = -1;  // data address, or -1
  std::vector<uint32_t> stops;  // program addresses
};

struct sim_machine {
  sim_chip chip;
  chip_arch arch = ARCH_UNKNOWN;
  sim_options opt;
  program_image image;
  std::vector<sim_insn> code;  // pc_space + 2 entries: jumps are masked into it
  uint32_t pc_space = 0;
  data_map map;
  std::vector<uint8_t> ram;
  std::vector<uint8_t> written;  // per cell, for --check-uninit
  uint8_t qel12_bank_bits = 0;   // FSR bits that select a QEL12 bank
  uint8_t qel12_fsr_mask = 0x7F;

  uint32_t pc = 0;
  uint32_t stack[32] = {};
  uint32_t sp = 0;
  uint64_t cycles = 0, instructions = 0;
  uint8_t option_reg = 0xFF, tris[3] = {0xFF, 0xFF, 0xFF};
  uint8_t shadow[8] = {};  // QEL14E: W, STATUS, BSR, PCLATH, FSR0L, FSR0H, FSR1L, FSR1H

  size_t next_irq = 0;
  bool irq_armed = false;
  uint32_t jump_to = 0;  // set by a write to PCL

  stop_reason stop = STOP_NONE;
  uint32_t stop_pc = 0;
  std::string stop_detail;
  bool uninit_seen = false;
  uint32_t uninit_address = 0, uninit_pc = 0;

  uint8_t eeprom_unlock = 0;  // 55h then AAh written to EECON2: 1, then 2

  FILE *console_stream = nullptr;  // null: kept in console_text
  std::string console_text;
  bool console_ends_line = true;
};

// Sets up the machine for chip, image and options; the data memory holds the fill and the
// registers their reset values, and the program counter is at the reset address.
void machine_init(sim_machine &m, const sim_chip &chip, const program_image &image, const sim_options &opt);
// Runs until a stop; m.stop tells why.
void machine_run(sim_machine &m);
// A data address as the program's debugger sees it: no side effects.
uint8_t machine_peek(const sim_machine &m, uint32_t address);
void machine_poke(sim_machine &m, uint32_t address, uint8_t value);
uint8_t machine_w(const sim_machine &m);
uint8_t machine_status(const sim_machine &m);
// The word at a program address, or -1 when there is none.
int32_t machine_word(const sim_machine &m, uint32_t address);
