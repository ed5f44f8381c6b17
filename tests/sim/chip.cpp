#include "chip.h"

#include "alert.h"

namespace {

// Where each chip keeps its EEPROM registers: the chip database has no key for them.
struct eeprom_regs {
  const char *chip;
  uint16_t eedata, eeadr, eecon1, eecon2;
  uint8_t eeif_bit;
};
const eeprom_regs eeprom_table[] = {
    {"Q14A", 0x10C, 0x10D, 0x18C, 0x18D, 0},
    {"Q14B", 0x08, 0x09, 0x88, 0x89, 0x10},
    {"Q14EA", 0x193, 0x191, 0x195, 0x196, 0},
};

void take_eeprom_regs(sim_chip &out) {
  if (!out.eeprom_size) return;
  for (const eeprom_regs &e : eeprom_table)
    if (out.name == e.chip) {
      out.has_eeprom_regs = true;
      out.eedata = e.eedata, out.eeadr = e.eeadr, out.eecon1 = e.eecon1, out.eecon2 = e.eecon2;
      out.eeif_bit = e.eeif_bit;
    }
}

// A chip without CONFIG or IDLOC keys gets its architecture's places, as the driver
// gives them: the configuration word at the top of the address space, the ID locations
// above program memory (QEL12: past the ROM rounded up to a page of 200h words).
void take_arch_config_places(sim_chip &out) {
  if (!out.has_config) {
    out.has_config = true;
    out.config = out.arch == ARCH_QEL12 ? chip_range{0xFFF, 0xFFF}
                 : out.arch == ARCH_QEL14 ? chip_range{0x2007, 0x2007}
                                          : chip_range{0x8007, 0x8008};
  }
  if (!out.has_idloc) {
    uint32_t low = out.arch == ARCH_QEL12 ? (out.romsize + 0x1FF) / 0x200 * 0x200
                   : out.arch == ARCH_QEL14 ? 0x2000
                                            : 0x8000;
    out.has_idloc = true;
    out.idloc = chip_range{low, low + 3};
  }
}

}  // namespace

uint32_t bank_size(chip_arch arch) { return arch == ARCH_QEL12 ? 32 : 128; }
uint32_t arch_banks(chip_arch arch) { return arch == ARCH_QEL14E ? 32 : 4; }
uint32_t arch_stack_depth(chip_arch arch) {
  return arch == ARCH_QEL12 ? 2 : arch == ARCH_QEL14 ? 8 : 16;
}
uint32_t arch_pc_space(chip_arch arch) { return arch == ARCH_QEL12 ? 2048 : arch == ARCH_QEL14 ? 8192 : 32768; }

bool load_chip(const std::string &path, const std::string &name, sim_chip &out) {
  chip_record *r = chip_find(path, name);
  if (!r) return false;
  bool ok = r->arch != ARCH_UNKNOWN && r->romsize > 0;
  if (!ok) {
    message(1704, r->name);
  } else if (r->romsize > arch_pc_space(r->arch)) {
    // words the program counter cannot reach would be fetched from past the decoded code
    message(1715, r->name, r->romsize, arch_pc_space(r->arch));
    ok = false;
  } else {
    out.name = r->name;
    out.arch = r->arch;
    out.romsize = r->romsize;
    out.banks = r->banks ? r->banks : 1;
    out.rambank.assign(r->rambank, r->rambank + r->rambank_count);
    out.has_common = r->has_common, out.common = r->common;
    for (int i = 0; i < 32; i++) out.mirror[i] = r->mirror[i];
    out.osccal = r->osccal;
    // The record's own default is the depth the compiler may use, not the hardware's.
    out.stack_depth = chip_key_count(r, "STACKDEPTH") > 0 ? r->stackdepth : arch_stack_depth(r->arch);
    out.has_config = r->has_config, out.config = r->config;
    out.has_idloc = r->has_idloc, out.idloc = r->idloc;
    out.eeprom_addr = r->eepromaddr, out.eeprom_size = r->eepromsize;
    take_eeprom_regs(out);
    take_arch_config_places(out);
  }
  chip_record_free(r);
  return ok;
}
