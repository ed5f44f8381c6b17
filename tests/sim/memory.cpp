/*
 * Builds data_map, which records for every data address the cell that a read reaches and the cell
 * that a write reaches. build_data_map first computes home, the banked address whose byte each
 * address shares. It draws on the chip's RAM ranges, mirror banks, common RAM, the special
 * registers below general RAM, and the core registers that every bank shows. Homes then become
 * cells (CELL_BASE + home), special codes are laid over them, and QEL14E gets its linear and
 * program-memory views on top. An address left without a home reads CELL_ZERO and writes S_UNIMPL.
 */
#include "memory.h"

#include <algorithm>

namespace {

constexpr int32_t NONE = -1;

// Registers of the core that every bank shows.
std::vector<uint16_t> mirrored_core(chip_arch arch) {
  switch (arch) {
    case ARCH_QEL12: return {};  // 00h-0Fh are shared whole
    case ARCH_QEL14: return {R_INDF, R_PCL, R_STATUS, R_FSR, R_PCLATH, R_INTCON};
    // Reached by QEL14E: offsets 0-11 are the same byte in every bank.
    default: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  }
}

// Lowest general-purpose offset of a bank, from its RAM ranges, its mirror or the common
// RAM; below it lie the chip's special registers.
uint32_t first_gpr_offset(const std::vector<int32_t> &home, const std::vector<uint8_t> &is_gpr, uint32_t bank,
                          uint32_t size, chip_arch arch) {
  for (uint32_t off = 0; off < size; off++) {
    int32_t h = home[bank * size + off];
    if (h != NONE && is_gpr[h]) return off;
  }
  // A bank with no general RAM puts the boundary at 10h on QEL12 and 20h otherwise.
  return arch == ARCH_QEL12 ? 0x10 : 0x20;
}

void map_special(data_map &m, chip_arch arch, uint32_t size, uint32_t nbanks) {
  for (uint32_t b = 0; b < nbanks; b++) {
    uint32_t base = b * size;
    m.rmap[base + R_INDF] = m.wmap[base + R_INDF] = S_INDF0;
    m.rmap[base + R_PCL] = m.wmap[base + R_PCL] = S_PCL;
    // STATUS and PCLATH keep their cells for reads; only their writes go out of line.
    m.wmap[base + R_STATUS] = S_STATUS;
    if (arch == ARCH_QEL12) continue;
    m.wmap[base + R_PCLATH] = S_PCLATH;
    if (arch != ARCH_QEL14E) continue;
    // Adds INDF1 at offset 1 and WREG at offset 9; WREG reads and writes the cell of W itself.
    m.rmap[base + 1] = m.wmap[base + 1] = S_INDF1;
    m.wmap[base + R_BSR] = S_BSR;
    m.rmap[base + R_WREG] = m.wmap[base + R_WREG] = CELL_W;
  }
}

// QEL14E: 2000h-29AFh show the 50h general bytes of each bank in order; 8000h and above
// read program memory.
void map_linear(data_map &m) {
  for (uint32_t l = 0x2000; l <= 0x29AF; l++) {
    // Example: l = 2050h gives b = 1, off = 20h, so a = 80h + 20h = A0h.
    uint32_t b = (l - 0x2000) / 0x50, off = (l - 0x2000) % 0x50 + 0x20;
    uint32_t a = b * 128 + off;
    // Only offsets that reach general RAM join the linear view. A special code indexes gpr[0], the
    // zero cell, which is never general, so such offsets stay unmapped.
    if (m.gpr[m.rmap[a] < CELL_SPECIAL ? m.rmap[a] : 0]) m.rmap[l] = m.rmap[a], m.wmap[l] = m.wmap[a];
  }
  for (uint32_t a = 0x8000; a <= 0xFFFF; a++) m.rmap[a] = S_PROG;
}

}  // namespace

uint32_t data_space(chip_arch arch) {
  return arch == ARCH_QEL12 ? 128 : arch == ARCH_QEL14 ? 512 : 65536;
}

void build_data_map(const sim_chip &chip, data_map &m) {
  chip_arch arch = chip.arch;
  uint32_t size = bank_size(arch), nbanks = arch_banks(arch);
  m.banked = size * nbanks;
  m.cells = CELL_BASE + m.banked;
  m.rmap.assign(data_space(arch), CELL_ZERO);
  m.wmap.assign(data_space(arch), S_UNIMPL);
  m.gpr.assign(m.cells, 0);
  std::vector<int32_t> home(m.banked, NONE);
  std::vector<uint8_t> is_gpr(m.banked, 0);

  for (const chip_range &r : chip.rambank)
    for (uint32_t a = r.low; a <= r.high && a < m.banked; a++) home[a] = static_cast<int32_t>(a), is_gpr[a] = 1;
  for (uint32_t b = 0; b < 32 && b < nbanks; b++) {
    uint32_t h = chip.mirror[b];
    // A mirror only copies into a different, existing bank. Entries pointing at the bank itself, a
    // lower bank or a bank beyond nbanks are skipped.
    if (h <= b || h >= nbanks) continue;
    for (uint32_t off = 0; off < size; off++)
      if (home[b * size + off] != NONE && is_gpr[home[b * size + off]]) home[h * size + off] = home[b * size + off];
  }
  if (chip.has_common)
    for (uint32_t a = chip.common.low; a <= chip.common.high; a++) {
      // A common address shows at the same offset in every bank, and all of those locations share
      // the one home.
      uint32_t off = a % size;
      is_gpr[a % m.banked] = 1;
      for (uint32_t b = 0; b < nbanks; b++) home[b * size + off] = static_cast<int32_t>(a % m.banked);
    }
  // The chip's special registers below the general RAM of each bank it has.
  for (uint32_t b = 0; b < chip.banks && b < nbanks; b++) {
    uint32_t first = first_gpr_offset(home, is_gpr, b, size, arch);
    // Special registers take their own address as home unless a mirror or common RAM has already
    // claimed it.
    for (uint32_t off = 0; off < first; off++)
      if (home[b * size + off] == NONE) home[b * size + off] = static_cast<int32_t>(b * size + off);
  }
  for (uint32_t b = 0; b < nbanks; b++) {
    if (arch == ARCH_QEL12)
      for (uint32_t off = 0; off < 0x10; off++) home[b * size + off] = home[off] != NONE ? home[off] : off;
    for (uint16_t r : mirrored_core(arch)) home[b * size + r] = r;
  }
  for (uint32_t a = 0; a < m.banked; a++) {
    if (home[a] == NONE) continue;
    uint16_t cell = static_cast<uint16_t>(CELL_BASE + home[a]);
    m.rmap[a] = m.wmap[a] = cell;
    m.gpr[cell] = is_gpr[home[a]];
  }
  // Runs after the cells are set, so these special codes override the homes of INDF, PCL and the
  // other registers.
  map_special(m, arch, size, nbanks);
  // The EEPROM control registers are special only on writes; reads reach their cells.
  if (chip.has_eeprom_regs) {
    m.wmap[chip.eecon1] = S_EECON1;
    m.wmap[chip.eecon2] = S_EECON2;
  }
  if (arch == ARCH_QEL14E) map_linear(m);
}

bool implemented(const data_map &m, uint32_t address) {
  return address < m.wmap.size() && m.wmap[address] != S_UNIMPL;
}
