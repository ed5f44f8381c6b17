/*
 * Builds the driver's memory map: the code, data, EEPROM, configuration and ID spaces, and the
 * named classes of address ranges within them. Chip data arrives through the two hooks that
 * register_memory_hooks installs, and range options through rom_add_range, ram_add_range and the
 * reserve functions; each of these adds ranges to classes or marks parts of them used.
 * setup_memory_map reads the classes these have filled in: it carves COMMON from the banks,
 * reserves the debugger's areas, fills in the config and ID locations, and gives each bank an SFR
 * class. Banks hold 32 bytes on QEL12 and 128 bytes on every other architecture.
 */
#include "memmap.h"

#include <algorithm>
#include <cctype>

#include <string>

#include "alert.h"
#include "alloc.h"
#include "driver.h"
#include "qvopt.h"

namespace {

// ARCH_UNKNOWN when there is no chip, which bank_size and bank_base treat like the 128-byte
// architectures.
int arch() { return drv.chip ? drv.chip->arch : ARCH_UNKNOWN; }
uint32_t bank_size(int a) { return a == ARCH_QEL12 ? 32 : 128; }
// Bank 3 starts at 3<<7 = 0x180, or 3<<5 = 0x60 on QEL12.
uint32_t bank_base(int a, uint32_t bank) { return bank << (a == ARCH_QEL12 ? 5 : 7); }

// A null space or an inverted range adds nothing; otherwise the range goes to the class that
// find_class gives for the name.
void add(mem_space *space, const char *name, uint32_t low, uint32_t high, uint32_t boundary, int list = CLASS_RANGES) {
  if (!space || high < low) return;
  class_add_range(find_class(space, name), list, low, high, boundary);
}

void mark_used(mem_class *c, uint32_t low, uint32_t high) {
  if (c && low <= high) class_add_range(c, CLASS_USED, low, high, 0);
}

std::string bank_name(const char *prefix, uint32_t b) { return str_format("%s%u", prefix, b); }

// The first bank whose last address is at least high; -1 when none.
int bank_holding(int a, uint32_t banks, uint32_t high) {
  for (uint32_t b = 0; b < banks && b < 32; b++)
    if (bank_last_address(a, b) >= high) return static_cast<int>(b);
  return -1;
}

// Makes BANK0 onward in order, at most 32 classes.
void create_banks(uint32_t banks) {
  mem_space *data = memory_space("data");
  for (uint32_t b = 0; b < banks && b < 32; b++) find_class(data, bank_name("BANK", b).c_str());
}

void add_program_range(int a, uint32_t low, uint32_t high, bool from_chip) {
  mem_space *code = drv.rom_space ? drv.rom_space : memory_space("code");
  if (a == ARCH_QEL12) {
    add(code, "CODE", low, high, 0x200);
    // A call reaches only the first 256 words of a page: ENTRY (flag 0x100) is those halves.
    for (uint32_t page = low & ~0x1FFu; page <= high && page >= (low & ~0x1FFu); page += 0x200) {
      uint32_t from = std::max(low, page), to = std::min(high, page + 0xFF);
      if (from <= to) add(code, "ENTRY", from, to, 0x200);
    }
    if (mem_class *e = memory_class(code, "ENTRY")) e->flag = 0x100;
    return;
  }
  // ENTRY is added only for a range from chip data, and STRING for one from chip data or on QEL14.
  add(code, "CODE", low, high, 0x800);
  add(code, "CONST", low, high, 0x100);
  if (from_chip) add(code, "ENTRY", low, high, 0x100);
  if (from_chip || a == ARCH_QEL14) add(code, "STRING", low, high, 0x100);
}

// A zero size adds nothing. ROMSIZE 0x800 gives the program range 0-0x7FF. EEPROM is ignored on
// QEL12.
void apply_chip_number(chip_record *r, int index, uint32_t value) {
  if (index == CHIP_ROMSIZE && value) {
    add_program_range(r->arch, 0, value - 1, true);
  } else if (index == CHIP_EEPROMSIZE && value && r->arch != ARCH_QEL12) {
    mem_space *ee = memory_space("eedata");
    add(ee, "EEDATA", 0, value - 1, 0);
    // The EEPROM image loads at its own address of the HEX file, where the programmer
    // looks for it: the linker gets it as the class's load address.
    if (mem_class *c = memory_class(ee, "EEDATA")) c->value = c->address = r->eepromaddr;
  }
}

void apply_chip_range(chip_record *r, int index, uint32_t low, uint32_t high) {
  mem_space *data = memory_space("data");
  switch (index) {
    case CHIP_RAMBANK: {
      // Banks are made on the first RAMBANK range that finds no BANK0.
      if (!memory_class(data, "BANK0")) create_banks(r->banks);
      if (r->arch == ARCH_QEL14E) add(data, "BIGRAM", linear_ram_address(low), linear_ram_address(high), 0);
      add(data, "RAM", low, high, r->arch == ARCH_QEL12 ? 0x20 : 0x80);
      add(data, "ABS1", low, high, 0);
      // The range goes to the bank chosen by its high address; message 1055 when no bank reaches
      // it.
      int b = bank_holding(r->arch, r->banks, high);
      if (b < 0)
        message(1055, high);
      else
        add(data, bank_name("BANK", static_cast<uint32_t>(b)).c_str(), low, high, 0);
      break;
    }
    case CHIP_COMMON: add(data, "COMMON", low, high, 0); break;
    case CHIP_ZEDO1RAM: case CHIP_ZEDO1ROM: case CHIP_ZEDO2RAM: case CHIP_ZEDO2ROM:
      // The four debugger indices are consecutive, so they fill debugger_reserved[0..3] for
      // setup_memory_map to read.
      drv.debugger_reserved[index - CHIP_ZEDO1RAM].push_back({low, high});
      break;
  }
}

// Marks the range used in COMMON, RAM, every class whose name starts with BANK, and BIGRAM through
// linear addresses; other classes keep it free.
void reserve_data_memory(uint32_t low, uint32_t high) {
  mem_space *data = drv.ram_space ? drv.ram_space : memory_space("data");
  for (mem_class *c = data->classes; c; c = c->next) {
    if (c->name == "BIGRAM")
      mark_used(c, linear_ram_address(low), linear_ram_address(high));
    else if (c->name == "COMMON" || c->name == "RAM" || c->name.rfind("BANK", 0) == 0)
      mark_used(c, low, high);
  }
}

}  // namespace

// Gives 0 for a bank the architecture lacks. On QEL14, bank 3 ends at 3*128+127 = 0x1FF, and bank
// 4 gives 0.
uint32_t bank_last_address(int a, uint32_t bank) {
  if (a == ARCH_QEL12) return bank < 8 ? bank * 32 + 31 : 0;
  if (a == ARCH_QEL14) return bank < 4 ? bank * 128 + 127 : 0;
  if (a == ARCH_QEL14E) return bank < 32 ? bank * 128 + 127 : 0;
  return 0;
}

// Address 0x120 is bank 2, offset 0x20, so it gives 2*80 + 0x20 + 0x1FE0 = 0x20A0.
uint32_t linear_ram_address(uint32_t a) { return (a >> 7) * 80 + (a & 127) + 0x1FE0; }

void hide_register_classes() {
  mem_space *data = memory_space("data");
  if (!data) return;
  // next is read before any unlink so the walk can go on. Unlinked are BIGRAM and the classes
  // named SFR followed by a digit.
  for (mem_class *c = data->classes; c;) {
    mem_class *next = c->next;
    if (c->name == "BIGRAM" || (c->name.compare(0, 3, "SFR") == 0 && c->name.size() > 3 &&
                                isdigit(static_cast<unsigned char>(c->name[3]))))
      space_unlink_class(data, c);
    c = next;
  }
}

mem_space *memory_space(const char *name) { return space_by_name(drv.spaces, name); }

mem_class *memory_class(mem_space *space, const char *name) {
  for (mem_class *c = space ? space->classes : nullptr; c; c = c->next)
    if (c->name == name) return c;
  return nullptr;
}

void create_memory_spaces() {
  // rom_space and ram_space are kept for functions that use them before falling back to a lookup
  // by name.
  drv.rom_space = find_space(&drv.spaces, 0, "code", "Program space", 3);
  drv.ram_space = find_space(&drv.spaces, 1, "data", "Data space", 2);
  find_space(&drv.spaces, 2, "eedata", "EEPROM space", 2);
}

void register_memory_hooks() {
  chip_number_hook = apply_chip_number;
  chip_range_hook = apply_chip_range;
}

namespace {

// No QEL architecture addresses more than 64K words of program memory or 64K bytes of
// data memory; a range beyond that would only be cut into millions of pieces.
constexpr uint32_t highest_address = 0xFFFF;

// Reports 906 with the option's name and refuses any high above highest_address; low is not
// checked.
bool addressable(option_row *row, uint32_t high) {
  if (high <= highest_address) return true;
  message(906, option_display_name(row));
  return false;
}

}  // namespace

void rom_add_range(option_row *row, uint32_t low, uint32_t high) {
  if (addressable(row, high)) add_program_range(arch(), low, high, false);
}
void rom_reserve_range(option_row *, uint32_t low, uint32_t high) { reserve_program_memory(low, high); }
void ram_reserve_range(option_row *, uint32_t low, uint32_t high) { reserve_data_memory(low, high); }

void ram_add_range(option_row *row, uint32_t low, uint32_t high) {
  if (!addressable(row, high)) return;
  int a = arch();
  mem_space *data = drv.ram_space ? drv.ram_space : memory_space("data");
  uint32_t banks = drv.chip ? drv.chip->banks : 0;
  if (!memory_class(data, "BANK0")) create_banks(banks);
  add(data, "RAM", low, high, bank_size(a));
  if (a == ARCH_QEL14E) add(data, "BIGRAM", linear_ram_address(low), linear_ram_address(high), 0);
  add(data, "ABS1", low, high, 0);
  // Message 1053 when the range's span exceeds bank 0's last address. On QEL14, 0x20-0xFF spans
  // 0xDF, which is over 0x7F.
  if (high - low > bank_last_address(a, 0)) message(1053, low, high);
  int b = bank_holding(a, banks, high);
  if (b < 0)
    message(1054, low, high);
  else
    add(data, bank_name("BANK", static_cast<uint32_t>(b)).c_str(), low, high, 0);
}

void reserve_program_memory(uint32_t low, uint32_t high) {
  mem_space *code = drv.rom_space ? drv.rom_space : memory_space("code");
  for (const char *name : {"CODE", "ENTRY", "STRING", "CONST"}) {
    // CONST is skipped on QEL12, where add_program_range never makes it.
    if (arch() == ARCH_QEL12 && std::string(name) == "CONST") continue;
    mark_used(memory_class(code, name), low, high);
  }
}

void setup_memory_map() {
  chip_record *chip = drv.chip;
  mem_space *data = memory_space("data");
  int a = arch();
  uint32_t banks = chip ? chip->banks : 0;
  mem_class *bank0 = memory_class(data, "BANK0");
  mem_class *ram = memory_class(data, "RAM");
  mem_class *common = memory_class(data, "COMMON");
  // When the chip has no COMMON of its own, the top width+1 free bytes of BANK0 become COMMON:
  // free high 0x7F gives 0x7E-0x7F, and on QEL12 free high 0x1F gives 0x1C-0x1F.
  if (chip && !chip->has_common && bank0) {
    uint32_t t = class_free_high(bank0);
    uint32_t width = a == ARCH_QEL12 ? 3 : 1;
    if (t >= width) add(data, "COMMON", t - width, t, 0);
    // Every byte given to COMMON leaves the banks (and their mirrors in the other banks),
    // so that the linker never places a bank variable over a common one.
    for (uint32_t b = 0; b < banks && b < 32 && t >= width; b++) {
      mem_class *bank = memory_class(data, bank_name("BANK", b).c_str());
      if (!bank) continue;
      // The same offset in bank b. On QEL14 with t = 0x7F, bank 1 loses 0xFE-0xFF.
      uint32_t at = t - width + b * bank_size(a);
      mark_used(bank, at, at + width);
      mark_used(ram, at, at + width);
    }
  } else if (common && common->lists[CLASS_RANGES]) {
    // With a COMMON range from the chip, its free span is taken out of RAM and BANK0.
    uint32_t low = class_free_low(common), high = class_free_high(common);
    if (low <= high) mark_used(ram, low, high), mark_used(bank0, low, high);
  }

  // Both zero and DEBUGGER_NONE mean no debugger. A macro is added only when the setting equals
  // one of the listed bits. Debugger 2 reserves the first pair of ranges from debugger_reserved;
  // any other debugger reserves the second pair.
  if (drv.debugger != DEBUGGER_NONE && drv.debugger) {
    static const struct { uint32_t bit; const char *macro; } macros[] = {
        {2, "-DTOLVANE_ZEDO=1"}, {4, "-D__TOLVANE_ZEDO2__=1"}, {0x40, "-D__TOLVANE_ZEDO3__=1"},
        {8, "-D__TOLVANE_QELKIT2__=1"}, {0x10, "-D__TOLVANE_QELKIT3__=1"}, {0x20, "-D__TOLVANE_TRUPROBE__=1"}};
    for (const auto &m : macros)
      if (drv.debugger == m.bit) drv.preprocessor_option_list.push_back(m.macro);
    bool first = drv.debugger == 2;
    for (const address_range &r : drv.debugger_reserved[first ? 0 : 2]) reserve_data_memory(r.low, r.high);
    for (const address_range &r : drv.debugger_reserved[first ? 1 : 3]) reserve_program_memory(r.low, r.high);
  }

  // Config and ID ranges come from the chip when it has them, otherwise from a fixed address per
  // architecture; an unknown architecture without chip data gets none.
  mem_space *config = find_space(&drv.spaces, 3, "config", "Configuration bits", 0);
  mem_space *idloc = find_space(&drv.spaces, 4, "idloc", "ID Location space", 0);
  if (chip && chip->has_config)
    add(config, "CONFIG", chip->config.low, chip->config.high, 0);
  else if (a == ARCH_QEL12)
    add(config, "CONFIG", 0xFFF, 0xFFF, 0);
  else if (a == ARCH_QEL14)
    add(config, "CONFIG", 0x2007, 0x2007, 0);
  else if (a == ARCH_QEL14E)
    add(config, "CONFIG", 0x8007, 0x8008, 0);
  if (chip && chip->has_idloc) {
    add(idloc, "IDLOC", chip->idloc.low, chip->idloc.high, 0);
  } else if (a == ARCH_QEL12) {
    uint32_t at = (chip->romsize + 0x1FF) & ~0x1FFu;
    add(idloc, "IDLOC", at, at + 3, 0);
  } else if (a == ARCH_QEL14) {
    add(idloc, "IDLOC", 0x2000, 0x2003, 0);
  } else if (a == ARCH_QEL14E) {
    add(idloc, "IDLOC", 0x8000, 0x8003, 0);
  }

  // With runtime bit 0x20000, reset_bits_address is the lowest free address of BANK0, or ~0 when
  // there is no BANK0.
  if (drv.runtime & 0x20000) drv.reset_bits_address = bank0 ? class_free_low(bank0) : ~0u;
  if (ram) ram->flag = 1;
  // EEDATA is given the chip's EEPROM address as its load address, or 0 without a chip.
  if (mem_class *ee = memory_class(memory_space("eedata"), "EEDATA"))
    ee->value = ee->address = chip ? chip->eepromaddr : 0;

  // COMMON is looked up again, since the first block may have made it.
  common = memory_class(data, "COMMON");
  // Each bank's SFR class runs from the bank's base to just below its free RAM. With no free RAM
  // in the bank, it ends just below COMMON's free low offset into the bank, or else at the bank's
  // end. On QEL14, bank 1 with free RAM from 0xA0 gets SFR1 0x80-0x9F.
  for (uint32_t b = 0; b < banks && b < 32; b++) {
    uint32_t base = bank_base(a, b);
    mem_class *bank = memory_class(data, bank_name("BANK", b).c_str());
    uint32_t low = bank ? class_free_low(bank) : ~0u;
    uint32_t high;
    if (low != ~0u)
      high = low - 1;
    else if (common && class_free_low(common) != ~0u)
      high = base + class_free_low(common) - 1;
    else
      high = bank_last_address(a, b);
    if (low != ~0u && low == base) continue;  // no room below the bank's own RAM
    add(data, bank_name("SFR", b).c_str(), base, high, 0);
  }
  drv.opt_at_memory_map = drv.opt;
}
