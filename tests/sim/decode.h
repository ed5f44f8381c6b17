// The instruction sets as tables: each architecture's words are matched against a list of
// {mask, match} patterns in order (the first that fits wins, so the enhanced set's own
// instructions come before the plain 14-bit patterns whose don't-care bits they reuse).
// A match gives the operation and its operands as a small struct, which the run loop
// executes from a table built once per image; the same tables print instructions in
// fault reports.
#pragma once
#include <cstdint>
#include <string>

#include "chipdb.h"

enum sim_op : uint8_t {
  // Byte operations on a file register with a destination (d: 0 W, 1 the register).
  OP_ADDWF, OP_ANDWF, OP_COMF, OP_DECF, OP_DECFSZ, OP_INCF, OP_INCFSZ, OP_IORWF, OP_MOVF,
  OP_RLF, OP_RRF, OP_SUBWF, OP_SWAPF, OP_XORWF, OP_ADDWFC, OP_SUBWFB, OP_LSLF, OP_LSRF, OP_ASRF,
  OP_CLRF, OP_CLRW, OP_MOVWF, OP_NOP,
  OP_BCF, OP_BSF, OP_BTFSC, OP_BTFSS,
  OP_ADDLW, OP_ANDLW, OP_IORLW, OP_XORLW, OP_SUBLW, OP_MOVLW, OP_RETLW,
  OP_CALL, OP_GOTO, OP_RETURN, OP_RETFIE, OP_SLEEP, OP_CLRWDT, OP_OPTION, OP_TRIS,
  OP_MOVLB, OP_MOVLP, OP_BRA, OP_BRW, OP_CALLW, OP_ADDFSR, OP_MOVIW, OP_MOVWI, OP_MOVIW_K,
  OP_MOVWI_K, OP_RESET,
  // Not instructions: what the table holds where there is nothing to execute.
  OP_ILLEGAL,   // a word that is no instruction of the architecture
  OP_BLANK,     // a word the image did not load
  OP_OUTSIDE,   // beyond program memory
  OP_WRAP,      // QEL12: just past the last word, where the program counter wraps to k
  OP_STOP,      // a --stop address: stop before executing the instruction there
  OP_COUNT
};

// One decoded word. f is the file-register field, b the bit number or the FSR number
// (QEL14E), d the destination or the FSR mode; k the literal, the jump target bits or a
// sign-extended offset.
struct sim_insn {
  sim_op op = OP_BLANK;
  uint8_t b = 0;
  uint8_t d = 0;
  uint8_t pagesel = 0;  // a bcf/bsf of page bits or a movlp: may precede a jump to itself
  uint16_t f = 0;
  int16_t k = 0;
};

sim_insn decode_word(chip_arch arch, uint32_t word);
// "movf 0x20,w", "goto 0x1F3", "moviw ++FSR0"; the raw word for an illegal one.
std::string disassemble(chip_arch arch, uint32_t word);
// Width of a program word: 12 or 14 bits.
int word_bits(chip_arch arch);
