// DWARF 2 debug information: the writer that turns the symbolic-debug scope tree and the
// model's line records into .debug_abbrev, .debug_info and .debug_line (dwarf.cpp), and
// the dump of the DWARF sections of an ELF file (dwarfdump.cpp). Multi-byte fields go
// through the byte order in force (codecs.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct dwarf_section {
  std::string name;
  std::vector<uint8_t> bytes;
};

// The three sections in the order the ELF writer places them; none when the model has no
// scope tree. Every module of the tree becomes one compile unit with its own line program.
std::vector<dwarf_section> dwarf_write();

// The address size of the written information: at least what the machine's plain pointer
// needs, and never too small for an address of the model (so never 1: no tool reads that).
uint32_t dwarf_address_size();

// One section of the ELF file as the dump sees it.
struct dwarf_input_section {
  std::string name;
  bool named = true;  // false: its name offset lies outside the section-name table
  uint64_t offset = 0;
  uint64_t size = 0;
};

// Prints the DWARF sections found among the file's sections. Every structure is checked
// against the bytes that hold it: damage is reported by message number, never read past.
void dwarf_dump(FILE *in, const std::vector<dwarf_input_section> &sections);
// One line-number program (its whole bytes, length field first): header, opcodes and the
// line matrix.
void dwarf_dump_line_program(const uint8_t *bytes, size_t size);
