// The program's global and static objects: their regions (placement repeated until it
// settles), their labels and space in the data psects of those regions, the initial
// values in program memory, and the list of psects that the start-up code clears or
// initialises before main.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct cg_psect;
struct cg_symbol;

// False when the placement did not settle within its rounds.
bool place_globals();
// Labels and space of every object, its initial values as retlw tables.
void emit_global_objects();

struct data_psect {
  const cg_psect *psect;
  uint32_t size;
  const cg_psect *values;  // for initialised data: the table of initial values
};
// What the start-up code clears (bss) and copies (data from idata), with sizes.
std::vector<data_psect> psects_to_clear();
std::vector<data_psect> psects_to_initialise();
// The start-up code: clearing, initialisation and the jump to main.
void emit_startup_data(const std::vector<data_psect> &clear, const std::vector<data_psect> &init);

// The constant objects as tables in program memory, with the routine that reads them on
// the 14-bit family (the enhanced family reads them through FSR0).
void emit_rom_constants();
// After the tables, the linker's checks that the tables another module defines lie
// where the table routine reaches them.
void emit_table_reach_checks(const std::vector<cg_symbol *> &live);
// Program words of the constant tables' psect, which shares a page with code on QEL12
// and on the 14-bit family (0 on the enhanced family and without tables).
uint32_t rom_table_words();
