// Relocation in pass 2: each TEXT record becomes the text window, and the RELOC record
// after it patches fields of the window with final addresses. Complex relocations carry
// a postfix expression that the evaluator computes; MODCOND uses the same evaluator;
// LISTRELOC rewrites an assembler listing with the final values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objformat.h"
#include "symtab.h"

// The bytes of the current TEXT record and where they go.
struct text_window {
  std::vector<uint8_t> bytes;
  link_symbol *psect = nullptr;
  uint32_t link = 0;    // link address of its first byte, in units
  uint32_t load = 0;    // load address of its first byte: the output TEXT offset
  size_t flushed = 0;   // bytes before this one have been written
  bool active = false;
};
extern text_window window;

// The expression evaluator. type gives the field width (for sign handling); x is the
// field's offset in the window (for the PC-relative operators). False when the
// expression gives no value to patch (reported, or an op 18 check).
bool eval_expression(const std::vector<uint8_t> &expr, uint8_t type, size_t x, uint32_t &result);

// Record handlers.
void text_pass2(const object_record &r);
// Pass 1 notes where each symbol that is still undefined is first used, so that an
// undefined symbol can be reported at the source line of its use.
void reloc_pass1(const object_record &r);
void note_text_record(link_symbol *psect, uint32_t offset);  // from TEXT in pass 1
// The source line of the first use of a symbol (null when no line entry covers it).
const line_entry *first_use_line(const std::string &name);
void reloc_pass2(const object_record &r);
void modcond_any_pass(const object_record &r);
void listreloc_pass2(const object_record &r);

// End of pass 1: local symbols get their final values, and the line entries are sorted
// by address for the position of relocation messages.
void relocate_local_symbols();
void sort_line_entries();

// A symbol's value in addresses of its psect (0 for an undefined one).
uint32_t symbol_address(const link_symbol *s);
// A psect's address (link address plus the current module's start) in addresses.
uint32_t psect_address(link_symbol *psect);
