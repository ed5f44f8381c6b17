// QEL12 has no addlw and no sublw. The code rules and the escapes write them for every
// family; on QEL12 the assembly writer replaces each by instructions it has, through a
// byte of common memory of its own (`LITERAL_TEMP`), with the same result in W and the
// same carry and zero flags.
#pragma once
#include <string>

// The assembly name of the byte the replacements use (set in the file's end).
extern const char *const LITERAL_TEMP;

// When `line` is an addlw or sublw, the lines that do its work on QEL12 (each ending in a
// newline). With `guarded` the line stands under a skip instruction: the replacement
// then begins with the two jumps that let the skip pass over all of it.
bool qel12_literal_lines(const std::string &line, bool guarded, std::string &replacement);

// The carry step between two bytes of a sum, "skipnc / addlw 1 / skipc" in front of the
// next byte's add: W + 1 when the carry is set, and no add when that wraps to zero.
// True when `line` is that step's increment ("addlw 1"); the step then becomes
// `qel12_carry_step()`, after which the add stands under the incfsz: W parked in the
// common byte, incremented by incfsz only when the carry is set, whose skip on zero
// keeps the carry for the next byte. Four words less per byte than the increment
// replaced alone.
bool qel12_carry_increment(const std::string &line);
// True when `line` is the instruction `mnemonic` alone (no label, no operand).
bool qel12_bare_instruction(const std::string &line, const char *mnemonic);
// The lines of the step, skipnc included; the last one is a skip.
std::string qel12_carry_step();
// The borrow step between two bytes of a long difference, "movwf littemp / skipc /
// incfsz littemp,w" in front of the next byte's subwf: true when `line` is its incfsz
// on the common byte, which every bank sees, so that it can stand under the skipc with
// the subwf's bank selection in front of both skips.
bool qel12_scratch_skip(const std::string &line);

// A constant loaded and then changed by a constant xor ("movlw 0" / "xorlw 255", the
// complement of a constant operand in the templates of subtraction and negation) is one
// load of the result. The xor also sets Z, the load does not: the pair is folded only
// where the line after it does not test Z.
// True when `line` is "movlw <number>" alone (no label or comment), with its value.
bool qel12_literal_load(const std::string &line, unsigned &value);
// True when `line` is "xorlw <number>" alone, with its value.
bool qel12_literal_xor(const std::string &line, unsigned &value);
// True when `line` tests the zero flag (skipz, skipnz, a bit test of status bit 2).
bool qel12_reads_zero_flag(const std::string &line);
// The line "movlw <value>".
std::string qel12_load_line(unsigned value);
