/*
 * Registers a description for each psect name the driver knows in the memory classes of
 * drv.spaces, so this must run once that map is filled. describe_psects first probes banks 0 to 31
 * and, for each bank whose BANK class exists, adds every per-bank row with the bank number filled
 * into its %d formats. It then adds the fixed rows that pass their chip filter, in table order.
 * Each row goes through describe, which looks up its class by name and drops the row when the
 * class is absent, so a chip lacking a bank or EEPROM class just gets no entries for it.
 */
#include "psectdesc.h"

#include <string>

#include "driver.h"
#include "lists.h"

namespace {

// One description to register: the class it goes into, the psect name, the kind handed to
// class_add_psect, and the text; any of the three strings may hold a %d that with_bank replaces
// with the bank number.
struct psect_row {
  const char *class_name;
  const char *psect;
  int kind;
  const char *description;
};

// Rows that every bank b has; "%d" stands for the bank.
const psect_row bank_rows[] = {
    {"BANK%d", "data", 2, "RAM initialized data"},
    {"BANK%d", "bss", 2, "RAM variables"},
    {"BANK%d", "bitbssBANK%d", 1, "Bit variable"},
    {"BANK%d", "nv", 2, "Persistent RAM variables"},
    {"BANK%d", "nvbit_%d", 2, "Persistent Bank %d bit variables"},
    {"CODE", "idata_%d", 3, "Bank %d data (ROM image)"},
};

// Which chips have a row.
enum : int { ALL, QEL12_ONLY /* and no chip */, QEL14_ONLY, WITH_EEPROM /* or no chip */ };

// A fixed row tagged with one of the chip filters above; chip_has_row decides whether
// describe_psects registers it for the current chip.
struct chip_psect_row {
  int chips;
  psect_row row;
};

// In registration order, which decides the kind that a prefix gives (the first matching
// name counts). Names cut to nine characters stand as the tools write them.
const chip_psect_row fixed_rows[] = {
    {ALL, {"COMMON", "bitbssCOM", 1, "Bit variables in common memory"}},
    {ALL, {"COMMON", "bssCOMMON", 2, "RAM variables in common memory"}},
    {ALL, {"COMMON", "dataCOMMO", 2, "RAM initialized data in common memory"}},
    {ALL, {"COMMON", "nvCOMMON", 2, "Persistent RAM variables in common memory"}},
    {ALL, {"COMMON", "common", 2, "Common RAM variables"}},
    {ALL, {"BANK0", "ptbit_0", 1, "Power-down/time-out status"}},
    {ALL, {"BANK0", "nvram", 2, "Persistent Bank 0 RAM variables"}},
    {ALL, {"BANK0", "nvbit", 1, "Persistent Bank 0 bit variables"}},
    {ALL, {"BANK0", "intwsave", 2, "Registers saved to Bank 0 on interrupt"}},
    {ALL, {"BANK0", "intsave", 2, "Registers saved to Bank 0 on interrupt"}},
    {ALL, {"BANK0", "intsave_0", 2, "Registers saved to Bank 0 on interrupt"}},
    {ALL, {"BANK1", "intsave_1", 2, "Registers saved to Bank 1 on interrupt"}},
    {ALL, {"BANK1", "intsave_2", 2, "Registers saved to Bank 2 on interrupt"}},
    {ALL, {"BANK1", "intsave_3", 2, "Registers saved to Bank 3 on interrupt"}},
    {ALL, {"BANK0", "bsrsave", 2, "Registers saved on interrupt"}},
    {ALL, {"BANK0", "fsrsave", 2, "Registers saved on interrupt"}},
    {ALL, {"BANK0", "fsr_save", 2, "Registers saved on interrupt"}},
    {ALL, {"BANK0", "alustasa", 2, "Registers saved on interrupt"}},
    {ALL, {"BANK0", "tablregs", 2, "Registers saved on interrupt"}},
    {ALL, {"BANK0", "temp", 2, "Temporary RAM data"}},
    {ALL, {"BANK0", "xtemp", 2, "Extended temporary RAM data"}},
    {ALL, {"BANK0", "code_ptr", 2, "Indirect const pointer"}},
    {ALL, {"BANK0", "struct", 2, "Structure return area"}},
    {QEL12_ONLY, {"CODE", "idata12", 3, "Image for initialized data"}},
    {QEL14_ONLY, {"CODE", "idata", 3, "Image for initialized data"}},
    {ALL, {"CODE", "maintext", 3, "Program code for main() function"}},
    {ALL, {"CODE", "text", 3, "Program and library code"}},
    {ALL, {"CODE", "ctext", 3, "Program and library code"}},
    {ALL, {"CODE", "ftext", 3, "Arithmetic routine code"}},
    {ALL, {"CODE", "float_te", 3, "Arithmetic routine code"}},
    {QEL12_ONLY, {"ENTRY", "init", 3, "Initialization code"}},
    {QEL12_ONLY, {"ENTRY", "end_init", 3, "Initialization code"}},
    {QEL14_ONLY, {"CODE", "init", 3, "Initialization code"}},
    {QEL14_ONLY, {"CODE", "end_init", 3, "Initialization code"}},
    {ALL, {"CODE", "intentry", 3, "Interrupt context entry code"}},
    {ALL, {"CODE", "powerup", 3, "Power on reset code"}},
    {ALL, {"CODE", "reset_vec", 3, "Reset vector"}},
    {ALL, {"CODE", "clrtext", 3, "Memory clearing code"}},
    {ALL, {"CODE", "stringta", 3, "Strings and constant data"}},
    {QEL12_ONLY, {"ENTRY", "strings12", 3, "Strings and constant data"}},
    {QEL14_ONLY, {"CODE", "strings", 3, "Strings and constant data"}},
    {ALL, {"CODE", "cstrings", 3, "Strings and constant data"}},
    {ALL, {"CODE", "const", 3, "Strings and constant data"}},
    {ALL, {"CODE", "jmp_tab", 3, "Function return jump table"}},
    {ALL, {"CODE", "code", 3, "Initialized ROM data"}},
    {ALL, {"CONFIG", "config", 3, "User-programmed configuration bits"}},
    {ALL, {"IDLOC", "idloc", 2, "User-programmed ID locations"}},
    {ALL, {"ABS1", "abs_s1", 2, "Absolute RAM variables"}},
    {WITH_EEPROM, {"EEDATA", "eeprom_da", 2, "User-programmed EEPROM data"}},
};

bool chip_has_row(int chips) {
  // No chip counts as QEL12 here, so with no chip the QEL12_ONLY rows are kept and the QEL14_ONLY
  // rows dropped.
  bool qel12 = !drv.chip || drv.chip->arch == ARCH_QEL12;
  switch (chips) {
    case QEL12_ONLY: return qel12;
    case QEL14_ONLY: return !qel12;
    case WITH_EEPROM: return !drv.chip || drv.chip->eepromsize != 0;
    default: return true;
  }
}

// Fills the format's %d with the bank, e.g. with_bank("nvbit_%d", 3) gives "nvbit_3"; a format
// without %d comes back unchanged, and a result longer than 79 characters is cut by snprintf.
std::string with_bank(const char *format, int bank) {
  char text[80];
  snprintf(text, sizeof text, format, bank);
  return text;
}

// A class the chip does not have makes the row a no-op.
void describe(const psect_row &row, int bank) {
  mem_class *c = find_class_in_spaces(drv.spaces, with_bank(row.class_name, bank).c_str());
  if (!c) return;
  std::string description = with_bank(row.description, bank);
  class_add_psect(c, with_bank(row.psect, bank).c_str(), row.kind, description.c_str(), 0, 0, 0);
}

}  // namespace

void describe_psects() {
  // Banks are probed independently, so with BANK0 and BANK2 but no BANK1 the rows still go into
  // banks 0 and 2.
  for (int b = 0; b < 32; b++) {
    if (!find_class_in_spaces(drv.spaces, with_bank("BANK%d", b).c_str())) continue;
    for (const psect_row &row : bank_rows) describe(row, b);
  }
  // Fixed rows go in after all bank rows and in table order, which the note on fixed_rows makes
  // significant; the bank 0 passed here has no effect, since none of these formats holds a %d.
  for (const chip_psect_row &r : fixed_rows)
    if (chip_has_row(r.chips)) describe(r.row, 0);
}
