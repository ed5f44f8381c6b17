// The ELF/DWARF format: the whole debug model written as a 32-bit ELF executable (one
// section per placed segment with its memory contents, a symbol table, the DWARF 2
// sections of dwarf.h and program headers), and the probe and dump of ELF files. It cannot
// read an ELF file into the model.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

bool elf_probe(FILE *in);
bool elf_read(FILE *in, const char *name);  // adds nothing, reports failure
bool elf_write(FILE *out, const char *name);
bool elf_dump(FILE *in);

// The processor-specific choices of the writer, chosen by the ELF machine number.
struct sym_segment;
struct sym_symbol;
struct elf_extension {
  const char *name;
  bool (*accepts)(uint16_t machine);
  void (*finish)(uint32_t &header_flags);
  uint32_t (*section_flags)(const sym_segment &class_segment, uint32_t content_bytes);
  uint8_t (*symbol_other)(const sym_symbol &symbol);
  uint32_t (*address_unit)(const sym_segment &class_segment);
  uint32_t debug_section_type;
};
extern const elf_extension *const elf_extension_list[];

// The ELF machine number for the processor name and the -p words: the first row of the
// machine table whose description holds a word; 0 when none does.
uint16_t elf_machine_number();
// The description of a machine number, or none.
const char *elf_machine_text(uint32_t machine);
