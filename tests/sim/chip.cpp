#include "chip.h"

#include "alert.h"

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
  }
  chip_record_free(r);
  return ok;
}
