/*
 * Simulates three chip architectures one instruction at a time, over a decoded program and a
 * mapped data memory. machine_init copies the chip, options and image, builds the address maps and
 * decodes every program word into m.code. It then fills RAM and resets the registers. machine_run
 * picks a core built for the architecture and for whether uninitialised reads are checked. That
 * core runs up to an event limit, lets handle_events inject interrupts and enforce the cycle cap,
 * and repeats until fault records a stop reason, pc and detail.
 */
#include "core.h"

#include <algorithm>

namespace {

// Cell indexes of the core registers, fixed at compile time, so the run loop indexes ram directly
// instead of going through rmap.
constexpr uint16_t C_STATUS = cell_of(R_STATUS), C_FSR = cell_of(R_FSR), C_FSR0H = cell_of(R_FSR0H),
                   C_FSR1L = cell_of(R_FSR1L), C_FSR1H = cell_of(R_FSR1H), C_BSR = cell_of(R_BSR),
                   C_PCLATH = cell_of(R_PCLATH), C_INTCON = cell_of(R_INTCON);
// C, DC and Z are STATUS's arithmetic flags; PD and TO are STATUS bits that a STATUS write cannot
// change; GIE and PEIE are INTCON enables.
enum : uint8_t { FLAG_C = 1, FLAG_DC = 2, FLAG_Z = 4, STATUS_PD = 8, STATUS_TO = 16, GIE = 0x80, PEIE = 0x40 };

// Advances state by a fixed step and scrambles the result, so a given fill_seed always yields the
// same sequence; fill_memory keeps only the low byte.
uint64_t splitmix(uint64_t &state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Only records why and where the run stopped; the caller must still leave its loop itself.
void fault(sim_machine &m, stop_reason r, uint32_t pc, const std::string &detail = "") {
  m.stop = r, m.stop_pc = pc, m.stop_detail = detail;
}

// The 64-byte buffer truncates any longer detail text.
std::string hex_text(const char *format, uint32_t value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
}

// ---- the decoded program --------------------------------------------------------------

// Page selects right before a jump: `L: movlp high L; goto L` still jumps to itself.
void count_loop_back(sim_machine &m, uint32_t a) {
  // Stores in b how many page-select words, at most 4, sit directly before a goto or bra, so run's
  // self-jump test also catches a jump back onto them. With page selects at a-2 and a-1, b becomes
  // 2; the a > n test stops the walk at address 0.
  sim_insn &in = m.code[a];
  // Other instructions keep b for their own bit or FSR number.
  if (in.op != OP_GOTO && in.op != OP_BRA) return;
  uint8_t n = 0;
  while (n < 4 && a > n && m.code[a - n - 1].pagesel) n++;
  in.b = n;
}

// The table has one entry per word the counter reaches plus two spares, all starting as
// OP_OUTSIDE, so any fetch past program memory stops through run's default case.
void build_code(sim_machine &m) {
  m.pc_space = arch_pc_space(m.arch);
  sim_insn outside;
  outside.op = OP_OUTSIDE;
  m.code.assign(m.pc_space + 2, outside);
  // ROM beyond pc_space is never decoded; unloaded words become OP_BLANK so fetching them stops
  // with its own message.
  uint32_t rom = std::min(m.chip.romsize, m.pc_space);
  for (uint32_t a = 0; a < rom; a++)
    if (m.image.loaded[a]) m.code[a] = decode_word(m.arch, m.image.words[a]), count_loop_back(m, a);
    else m.code[a].op = OP_BLANK;
  // A 14-bit chip with a calibration register leaves the factory with `retlw <value>` in
  // its last word, which the start-up code calls; an image rarely loads that word itself.
  if (m.arch != ARCH_QEL12 && m.chip.osccal && rom && !m.image.loaded[rom - 1])
    m.code[rom - 1] = decode_word(m.arch, 0x3400 | 0x80);
  // On QEL12 the entries after the ROM wrap to 0 and 1, so falling off the last word continues at
  // 0, and a skip from the last word lands at 1; this second entry is why the table has two
  // spares.
  if (m.arch == ARCH_QEL12)
    for (uint32_t i = 0; i < 2; i++) m.code[rom + i].op = OP_WRAP, m.code[rom + i].k = static_cast<int16_t>(i);
  // Stop addresses override whatever was decoded there; ones the counter cannot reach are ignored.
  for (uint32_t s : m.opt.stops)
    if (s < m.pc_space) m.code[s].op = OP_STOP;
}

// ---- data memory ------------------------------------------------------------------------

void mark_console(sim_machine &m) {
  // There is no console when the option is negative, outside the write map, or maps to a special
  // register.
  if (m.opt.console < 0 || static_cast<uint32_t>(m.opt.console) >= m.map.wmap.size()) return;
  uint16_t cell = m.map.wmap[m.opt.console];
  if (cell >= CELL_SPECIAL) return;
  // Every write alias of the cell, such as a mirror in another bank, becomes S_CONSOLE; reads
  // still reach the plain cell through rmap.
  for (uint16_t &w : m.map.wmap)
    if (w == cell) w = S_CONSOLE;
}

// Every cell starts at 0 and marked written; only general-purpose cells, W and (except on QEL14E)
// FSR get the fill value, and only general-purpose cells are marked unwritten for note_read.
void fill_memory(sim_machine &m) {
  uint64_t seed = m.opt.fill_seed;
  m.ram.assign(m.map.cells, 0);
  m.written.assign(m.map.cells, 1);
  for (uint32_t c = 0; c < m.map.cells; c++) {
    if (!m.map.gpr[c] && c != CELL_W && !(m.arch != ARCH_QEL14E && c == C_FSR)) continue;
    m.ram[c] = m.opt.fill_random ? static_cast<uint8_t>(splitmix(seed)) : m.opt.fill_byte;
    if (m.map.gpr[c]) m.written[c] = 0;
  }
}

void reset_registers(sim_machine &m) {
  // TO and PD start set, and every other STATUS bit, including the bank and page selects, starts
  // clear.
  m.ram[C_STATUS] = STATUS_TO | STATUS_PD;
  if (m.arch != ARCH_QEL12) m.ram[C_PCLATH] = 0, m.ram[C_INTCON] = 0;
  // Only QEL14E clears its FSR halves and BSR; elsewhere FSR keeps its fill value.
  if (m.arch == ARCH_QEL14E)
    for (uint16_t c : {C_FSR, C_FSR0H, C_FSR1L, C_FSR1H, C_BSR}) m.ram[c] = 0;
  m.sp = 0;
  // QEL12 starts at its last word, the calibration movlw, and wraps to 0 from there.
  uint32_t last = m.chip.romsize - 1;
  // With romsize 0x200, a QEL12 whose image loads word 0x1FF starts there and reaches 0 through
  // the OP_WRAP entry; every other case starts at 0.
  m.pc = m.arch == ARCH_QEL12 && m.image.loaded[last] ? last : 0;
}

// ---- interrupts ---------------------------------------------------------------------------

struct irq_source {
  // Cells resolved from data addresses; an address that is outside the map or special becomes
  // CELL_ZERO.
  uint16_t flag_cell, enable_cell;
  uint8_t mask, enable_mask;
  bool peie;
};

// A flag bit of INTCON (bits 0-2) is enabled by the bit three above it; any other flag by
// the same bit 80h higher (PIRn / PIEn) together with PEIE.
irq_source irq_of(const sim_machine &m) {
  irq_source s{};
  uint32_t a = static_cast<uint32_t>(m.opt.irq_flag_address);
  s.flag_cell = a < m.map.rmap.size() ? m.map.rmap[a] : static_cast<uint16_t>(CELL_ZERO);
  if (s.flag_cell >= CELL_SPECIAL) s.flag_cell = CELL_ZERO;
  s.mask = static_cast<uint8_t>(1u << m.opt.irq_flag_bit);
  // A flag in INTCON at bit 1 is enabled by INTCON mask 0x10, with no PEIE; a flag at 0x0C bit 0
  // is enabled by 0x8C bit 0 together with PEIE.
  if (s.flag_cell == C_INTCON && m.opt.irq_flag_bit < 3) {
    s.enable_cell = C_INTCON, s.enable_mask = static_cast<uint8_t>(s.mask << 3), s.peie = false;
  } else {
    uint32_t e = a + 0x80;
    s.enable_cell = e < m.map.rmap.size() && m.map.rmap[e] < CELL_SPECIAL ? m.map.rmap[e] : static_cast<uint16_t>(CELL_ZERO);
    s.enable_mask = s.mask, s.peie = true;
  }
  return s;
}

bool irq_enabled(const sim_machine &m) {
  // QEL12 never takes interrupts; elsewhere GIE, the source's enable and, for a peripheral source,
  // PEIE must all be set.
  if (m.arch == ARCH_QEL12) return false;
  irq_source s = irq_of(m);
  const uint8_t intcon = m.ram[C_INTCON];
  return (intcon & GIE) && (m.ram[s.enable_cell] & s.enable_mask) && (!s.peie || (intcon & PEIE));
}

// Clearing the flag in software before the interrupt is taken cancels it; see handle_events.
bool irq_pending(const sim_machine &m) { return m.ram[irq_of(m).flag_cell] & irq_of(m).mask; }

// A jump to itself ends the run unless an interrupt still to come would leave the loop.
bool interrupt_may_come(const sim_machine &m) {
  // Answers as if the next --irq cycle raised its flag now; event_limit makes run return to
  // handle_events before that cycle.
  return m.next_irq < m.opt.irq_cycles.size() && irq_enabled(m);
}

bool push(sim_machine &m, uint32_t address, uint32_t pc, const char *what) {
  // Both the chip's depth and the 32-entry limit bound sp; exceeding either stops with
  // STOP_OVERFLOW, and what says whether a call or an interrupt overflowed.
  if (m.sp >= m.chip.stack_depth || m.sp >= 32) {
    fault(m, STOP_OVERFLOW, pc, what);
    return false;
  }
  m.stack[m.sp++] = address;
  return true;
}

// QEL14E's context save on interrupt entry; restore_shadows uses the same order of cells.
void save_shadows(sim_machine &m) {
  const uint16_t cells[8] = {CELL_W, C_STATUS, C_BSR, C_PCLATH, C_FSR, C_FSR0H, C_FSR1L, C_FSR1H};
  for (int i = 0; i < 8; i++) m.shadow[i] = m.ram[cells[i]];
}

void restore_shadows(sim_machine &m) {
  const uint16_t cells[8] = {CELL_W, C_STATUS, C_BSR, C_PCLATH, C_FSR, C_FSR0H, C_FSR1L, C_FSR1H};
  for (int i = 0; i < 8; i++) m.ram[cells[i]] = m.shadow[i];
  // Every saved register comes back except TO and PD, which keep their current values, the same
  // rule a STATUS write follows.
  m.ram[C_STATUS] = (m.shadow[1] & ~(STATUS_TO | STATUS_PD)) | (m.ram[C_STATUS] & (STATUS_TO | STATUS_PD));
}

// Raises the flags of the --irq cycles that have come and takes a pending interrupt;
// false when the run stops here.
bool handle_events(sim_machine &m) {
  const std::vector<uint64_t> &irqs = m.opt.irq_cycles;
  // All --irq cycles already reached are consumed at once, so several that fall due together raise
  // the flag only once.
  if (m.next_irq < irqs.size() && irqs[m.next_irq] <= m.cycles) {
    irq_source s = irq_of(m);
    m.ram[s.flag_cell] |= s.mask;
    m.ram[CELL_ZERO] = 0;  // a flag address that is not memory raises nothing
    // irq_armed keeps a raised but not yet enabled interrupt waiting; event_limit then returns
    // here after each instruction to test it again.
    m.irq_armed = true;
    while (m.next_irq < irqs.size() && irqs[m.next_irq] <= m.cycles) m.next_irq++;
  }
  if (m.irq_armed) {
    if (!irq_pending(m)) {
      m.irq_armed = false;
    } else if (irq_enabled(m)) {
      // Pushes the interrupted pc, clears GIE so the handler is not re-entered, saves shadows on
      // QEL14E, and goes to vector 4 for two cycles.
      if (!push(m, m.pc, m.pc, "interrupt")) return false;
      m.ram[C_INTCON] &= ~GIE;
      if (m.arch == ARCH_QEL14E) save_shadows(m);
      m.pc = 4;
      m.cycles += 2;
    }
  }
  // The cap is only tested here, so a final two-cycle instruction can leave cycles one past
  // max_cycles.
  if (m.cycles >= m.opt.max_cycles) {
    fault(m, STOP_CYCLES, m.pc);
    return false;
  }
  return true;
}

// How far run may go before handle_events must look: the cycle cap, the next --irq cycle, or just
// one more instruction while an interrupt is armed.
uint64_t event_limit(const sim_machine &m) {
  uint64_t limit = m.opt.max_cycles;
  if (m.irq_armed) return std::min(limit, m.cycles + 1);
  if (m.next_irq < m.opt.irq_cycles.size()) limit = std::min(limit, m.opt.irq_cycles[m.next_irq]);
  return limit;
}

// ---- the core -------------------------------------------------------------------------------

template <chip_arch A> struct arch_core {
  static uint32_t direct(const sim_machine &m, const uint8_t *ram, uint32_t f) {
    // QEL12 shares addresses below 0x10 and ORs FSR's bank bits into the rest; on QEL14, STATUS
    // 0x20 with f 0x0C gives 0x8C; on QEL14E, BSR supplies bits 7 and up.
    if constexpr (A == ARCH_QEL12) return f < 0x10 ? f : (ram[C_FSR] & m.qel12_bank_bits) | f;
    else if constexpr (A == ARCH_QEL14) return ((ram[C_STATUS] & 0x60u) << 2) | f;
    else return static_cast<uint32_t>(ram[C_BSR]) << 7 | f;
  }
  static uint32_t fsr(const sim_machine &m, const uint8_t *ram, int n) {
    // QEL12 masks FSR to its bank width, QEL14 adds STATUS bit 7 as bit 8, and QEL14E joins the
    // high and low halves of pair n into 16 bits.
    if constexpr (A == ARCH_QEL12) return ram[C_FSR] & m.qel12_fsr_mask;
    else if constexpr (A == ARCH_QEL14) return ((ram[C_STATUS] & 0x80u) << 1) | ram[C_FSR];
    else return n ? (ram[C_FSR1H] << 8 | ram[C_FSR1L]) : (ram[C_FSR0H] << 8 | ram[C_FSR]);
  }
  // A write to PCL: the low byte from the value, the rest from PCLATH or the PA bits.
  static uint32_t pcl_target(const uint8_t *ram, uint8_t v) {
    // On QEL12, STATUS bits 5-6 become bits 9-10: STATUS 0x20 with v 0x10 gives 0x210.
    if constexpr (A == ARCH_QEL12) return ((ram[C_STATUS] >> 5) & 3u) << 9 | v;
    else if constexpr (A == ARCH_QEL14) return (ram[C_PCLATH] & 0x1Fu) << 8 | v;
    else return (ram[C_PCLATH] & 0x7Fu) << 8 | v;
  }
  static uint32_t goto_target(const uint8_t *ram, uint32_t k) {
    // On QEL14, PCLATH 0x08 with k 0x123 gives 0x923; QEL14E takes four PCLATH bits instead of
    // two.
    if constexpr (A == ARCH_QEL12) return ((ram[C_STATUS] >> 5) & 3u) << 9 | k;
    else if constexpr (A == ARCH_QEL14) return ((ram[C_PCLATH] >> 3) & 3u) << 11 | k;
    else return ((ram[C_PCLATH] >> 3) & 0xFu) << 11 | k;
  }
  // A PCLATH write keeps only these bits.
  static uint8_t pclatch_mask() { return A == ARCH_QEL14E ? 0x7F : 0x1F; }
};

// CHECK decides at compile time whether reads note unwritten cells and writes mark them, so the
// unchecked core does neither.
template <chip_arch A, bool CHECK> struct core {
  using C = arch_core<A>;

  static void note_read(sim_machine &m, uint16_t cell, uint32_t pc) {
    // Only the first read of a never-written cell is recorded, with its address relative to
    // CELL_BASE and the reading pc.
    if (m.written[cell] || m.uninit_seen) return;
    m.uninit_seen = true, m.uninit_address = cell - CELL_BASE, m.uninit_pc = pc;
  }

  static uint8_t read_indirect(sim_machine &m, uint32_t ia, uint32_t pc) {
    uint16_t c = m.map.rmap[ia];
    if (c < CELL_SPECIAL) {
      if (CHECK) note_read(m, c, pc);
      return m.ram[c];
    }
    // PCL reads the low byte of the next address; program addresses read a loaded word's low byte,
    // and 0xFF otherwise, so ia 0x8005 reads word 5.
    if (c == S_PCL) return (pc + 1) & 0xFF;
    if (c == S_PROG) {
      uint32_t w = ia - 0x8000;
      return w < m.chip.romsize && m.image.loaded[w] ? m.image.words[w] & 0xFF : 0xFF;
    }
    return 0;  // INDF through FSR reads 0
  }

  // Kept out of line; INDF0 and INDF1 read through the current FSR pair, and any other special
  // cell reads 0.
  [[gnu::noinline]] static uint8_t read_special(sim_machine &m, uint16_t c, uint32_t pc) {
    switch (c) {
      case S_INDF0: return read_indirect(m, C::fsr(m, m.ram.data(), 0), pc);
      case S_INDF1: return read_indirect(m, C::fsr(m, m.ram.data(), 1), pc);
      case S_PCL: return (pc + 1) & 0xFF;
      default: return 0;
    }
  }

  // 0: written; 1: PCL was written (m.jump_to); 2: a fault stopped the run.
  [[gnu::noinline]] static int write_special(sim_machine &m, uint16_t c, uint8_t v, uint32_t pc, uint32_t address,
                                             bool indirect) {
    uint8_t *ram = m.ram.data();
    switch (c) {
      case S_INDF0: case S_INDF1: {
        // A write that reaches INDF through FSR is dropped instead of recursing.
        if (indirect) return 0;
        return write_indirect(m, C::fsr(m, ram, c == S_INDF1), v, pc);
      }
      // Only records the target; run checks it against romsize and jumps once the instruction is
      // done.
      case S_PCL: m.jump_to = C::pcl_target(ram, v); return 1;
      case S_STATUS: ram[C_STATUS] = (v & ~(STATUS_TO | STATUS_PD)) | (ram[C_STATUS] & (STATUS_TO | STATUS_PD)); return 0;
      case S_PCLATH: ram[C_PCLATH] = v & C::pclatch_mask(); return 0;
      case S_BSR: ram[C_BSR] = v & 0x1F; return 0;
      case S_EECON1: eeprom_control(m, v); return 0;
      // 0x55 then 0xAA yields state 2; 0x55, 0x55 leaves 1; anything else resets to 0.
      case S_EECON2: {
        uint8_t &u = m.eeprom_unlock;
        u = v == 0x55 ? 1 : v == 0xAA && u == 1 ? 2 : 0;
        return 0;
      }
      case S_CONSOLE: {
        // The byte is also stored in the read cell, so the program can read back what it printed.
        uint16_t cell = m.map.rmap[address];
        ram[cell] = v, m.written[cell] = 1;
        if (m.console_stream) fputc(v, m.console_stream);
        else m.console_text += static_cast<char>(v);
        m.console_ends_line = v == '\n';
        return 0;
      }
      default:
        // Other special cells ignore writes unless strict mode is on, which stops the run with the
        // address.
        if (!m.opt.strict) return 0;
        fault(m, STOP_UNIMPL, pc, hex_text("data address 0x%X", address));
        return 2;
    }
  }

  // EECON1: RD reads the byte at EEADR into EEDATA; WR with WREN, right after the unlock
  // sequence, writes EEDATA there. Both end at once (the write-done flag is set), so that
  // a routine that waits for WR to clear goes on. With EEPGD (or CFGS) set the access is
  // to program memory, which is not modelled: the bits stay as written.
  static void eeprom_control(sim_machine &m, uint8_t v) {
    const sim_chip &c = m.chip;
    uint8_t *ram = m.ram.data();
    uint16_t con = m.map.rmap[c.eecon1];
    // On QEL14E either of bits 6-7 marks a non-data access; elsewhere bit 7 does, unless eeif_bit
    // is nonzero, in which case every access counts as data.
    uint8_t data_access = m.arch == ARCH_QEL14E ? 0xC0 : c.eeif_bit ? 0 : 0x80;
    constexpr uint8_t RD = 1, WR = 2, WREN = 4;
    if (!(v & data_access)) {
      // EEADR wraps at the EEPROM size, so size 128 with EEADR 0x85 addresses byte 5; the max
      // keeps a size of 0 from dividing by zero.
      uint32_t at = ram[m.map.rmap[c.eeadr]] % std::max<uint32_t>(c.eeprom_size, 1);
      if (v & RD) ram[m.map.rmap[c.eedata]] = m.image.eeprom[at], m.written[m.map.rmap[c.eedata]] = 1;
      if ((v & WR) && (v & WREN) && m.eeprom_unlock == 2) {
        m.image.eeprom[at] = ram[m.map.rmap[c.eedata]];
        v |= c.eeif_bit;
      }
      // RD and WR read back clear, so both operations have already finished.
      v &= static_cast<uint8_t>(~(RD | WR));
    }
    // Any EECON1 write uses up the unlock, so each write needs a fresh sequence.
    m.eeprom_unlock = 0;
    ram[con] = v, m.written[con] = 1;
  }

  static int write_indirect(sim_machine &m, uint32_t ia, uint8_t v, uint32_t pc) {
    uint16_t c = m.map.wmap[ia];
    if (c < CELL_SPECIAL) {
      m.ram[c] = v;
      if (CHECK) m.written[c] = 1;
      return 0;
    }
    return write_special(m, c, v, pc, ia, true);
  }

  static void run(sim_machine &m);
};

// Looks only at the low byte, so a sum of 0x100 sets Z.
inline uint8_t zero_flag(uint32_t v) { return (v & 0xFF) ? 0 : FLAG_Z; }

// Works on local pc and counters, written back to m only around handle_events and at stopped;
// m.jump_to, the stack and sp live in m throughout.
template <chip_arch A, bool CHECK> void core<A, CHECK>::run(sim_machine &m) {
  uint8_t *const ram = m.ram.data();
  const sim_insn *const code = m.code.data();
  const uint16_t *const rmap = m.map.rmap.data();
  const uint16_t *const wmap = m.map.wmap.data();
  // Every arch_pc_space value is a power of two, so mask wraps relative branch targets.
  const uint32_t romsize = m.chip.romsize, mask = m.pc_space - 1;
  uint32_t pc = m.pc, next = 0;
  uint64_t cycles = m.cycles, count = m.instructions;

  auto rd = [&](uint32_t a) -> uint8_t {
    uint16_t c = rmap[a];
    if (__builtin_expect(c < CELL_SPECIAL, 1)) {
      if (CHECK) note_read(m, c, pc);
      return ram[c];
    }
    return read_special(m, c, pc);
  };
  auto wr = [&](uint32_t a, uint8_t v) -> int {
    uint16_t c = wmap[a];
    if (__builtin_expect(c < CELL_SPECIAL, 1)) {
      ram[c] = v;
      if (CHECK) m.written[c] = 1;
      return 0;
    }
    return write_special(m, c, v, pc, a, false);
  };
  auto flags = [&](uint8_t affected, uint8_t set) {
    ram[C_STATUS] = static_cast<uint8_t>((ram[C_STATUS] & ~affected) | set);
  };
  // 0xF0 + 0x20 gives 0x110: result 0x10, C set, DC and Z clear; DC comes from the low nibbles
  // plus carry.
  auto add = [&](uint32_t a, uint32_t b, uint32_t carry) -> uint8_t {
    uint32_t r = a + b + carry;
    flags(FLAG_C | FLAG_DC | FLAG_Z, static_cast<uint8_t>((r >> 8 ? FLAG_C : 0) |
                                                          (((a & 15) + (b & 15) + carry) >> 4 ? FLAG_DC : 0) |
                                                          zero_flag(r)));
    return static_cast<uint8_t>(r);
  };
  // a - b - !carry as a + ~b + carry: C and DC are 1 when nothing was borrowed.
  auto sub = [&](uint32_t a, uint32_t b, uint32_t carry) -> uint8_t { return add(a, ~b & 0xFF, carry); };
  auto carry = [&]() -> uint32_t { return ram[C_STATUS] & FLAG_C; };
  auto W = [&]() -> uint8_t & { return ram[CELL_W]; };

  for (;;) {
    m.cycles = cycles;
    // The inner loop skips event checks until limit; handle_events then runs and the loop resumes
    // from its results.
    uint64_t limit = event_limit(m);
    while (cycles < limit) {
      const sim_insn in = code[pc];
      next = pc + 1;
      uint32_t extra = 0;
      uint32_t a = C::direct(m, ram, in.f);
      int stored = 0;  // what a write through wr() did: see write_special

// The destination of a byte operation; a write to PCL jumps.
#define DEST(value)                                          \
  do {                                                       \
    uint8_t v_ = static_cast<uint8_t>(value);                \
    if (in.d) stored = wr(a, v_); else W() = v_;             \
  } while (0)
#define STORE(value) (stored = wr(a, static_cast<uint8_t>(value)))
// A target at or past romsize stops at the jumping pc; a taken jump costs one extra cycle.
#define JUMP(target)                                                        \
  do {                                                                      \
    uint32_t t_ = (target);                                                 \
    if (t_ >= romsize) {                                                    \
      fault(m, STOP_OUTSIDE, pc, hex_text("jump to 0x%X", t_));             \
      goto stopped;                                                         \
    }                                                                       \
    next = t_, extra = 1;                                                   \
  } while (0)
// Skips one word for one extra cycle.
#define SKIP_IF(cond) \
  do {                \
    if (cond) next = pc + 2, extra = 1; \
  } while (0)

      switch (in.op) {
        case OP_ADDWF: { uint8_t v = rd(a); DEST(add(W(), v, 0)); break; }
        case OP_ADDWFC: { uint8_t v = rd(a); DEST(add(W(), v, carry())); break; }
        // Computes f minus W with no borrow in: f 5, W 3 gives 5 + 0xFC + 1 = 0x102, so 2 with C
        // set.
        case OP_SUBWF: { uint8_t v = rd(a); DEST(sub(v, W(), 1)); break; }
        case OP_SUBWFB: { uint8_t v = rd(a); DEST(sub(v, W(), carry())); break; }
        case OP_ANDWF: { uint8_t r = W() & rd(a); flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        case OP_IORWF: { uint8_t r = W() | rd(a); flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        case OP_XORWF: { uint8_t r = W() ^ rd(a); flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        case OP_COMF: { uint8_t r = ~rd(a); flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        case OP_DECF: { uint8_t r = rd(a) - 1; flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        case OP_INCF: { uint8_t r = rd(a) + 1; flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        case OP_MOVF: { uint8_t r = rd(a); flags(FLAG_Z, zero_flag(r)); DEST(r); break; }
        // Stores first, then skips on zero; unlike decf it leaves Z alone.
        case OP_DECFSZ: { uint8_t r = rd(a) - 1; DEST(r); SKIP_IF(r == 0); break; }
        case OP_INCFSZ: { uint8_t r = rd(a) + 1; DEST(r); SKIP_IF(r == 0); break; }
        // With v 0x81 and C clear, the result is 0x02 and C is set.
        case OP_RLF: { uint8_t v = rd(a); uint8_t r = (v << 1) | carry(); flags(FLAG_C, v >> 7); DEST(r); break; }
        case OP_RRF: { uint8_t v = rd(a); uint8_t r = (v >> 1) | carry() << 7; flags(FLAG_C, v & 1); DEST(r); break; }
        case OP_LSLF: { uint8_t v = rd(a); uint8_t r = v << 1; flags(FLAG_C | FLAG_Z, (v >> 7) | zero_flag(r)); DEST(r); break; }
        case OP_LSRF: { uint8_t v = rd(a); uint8_t r = v >> 1; flags(FLAG_C | FLAG_Z, (v & 1) | zero_flag(r)); DEST(r); break; }
        // Keeps the sign bit: 0x81 gives 0xC0 with C set.
        case OP_ASRF: { uint8_t v = rd(a); uint8_t r = (v >> 1) | (v & 0x80); flags(FLAG_C | FLAG_Z, (v & 1) | zero_flag(r)); DEST(r); break; }
        case OP_SWAPF: { uint8_t v = rd(a); DEST((v << 4) | (v >> 4)); break; }
        case OP_CLRF: STORE(0); flags(FLAG_Z, FLAG_Z); break;
        case OP_CLRW: W() = 0; flags(FLAG_Z, FLAG_Z); break;
        case OP_MOVWF: STORE(W()); break;
        case OP_NOP: break;
        // A read-modify-write of the whole byte, so a special register sees a full-byte write.
        case OP_BCF: STORE(rd(a) & ~(1u << in.b)); break;
        case OP_BSF: STORE(rd(a) | (1u << in.b)); break;
        case OP_BTFSC: SKIP_IF(!(rd(a) & (1u << in.b))); break;
        case OP_BTFSS: SKIP_IF(rd(a) & (1u << in.b)); break;
        case OP_ADDLW: W() = add(W(), static_cast<uint8_t>(in.k), 0); break;
        case OP_SUBLW: W() = sub(static_cast<uint8_t>(in.k), W(), 1); break;
        case OP_ANDLW: W() &= in.k; flags(FLAG_Z, zero_flag(W())); break;
        case OP_IORLW: W() |= in.k; flags(FLAG_Z, zero_flag(W())); break;
        case OP_XORLW: W() ^= in.k; flags(FLAG_Z, zero_flag(W())); break;
        case OP_MOVLW: W() = static_cast<uint8_t>(in.k); break;
        case OP_RETLW: W() = static_cast<uint8_t>(in.k); [[fallthrough]];
        case OP_RETURN:
          // A return with sp 0 stops with STOP_UNDERFLOW.
          if (m.sp == 0) { fault(m, STOP_UNDERFLOW, pc); goto stopped; }
          next = m.stack[--m.sp], extra = 1;
          break;
        case OP_RETFIE:
          if (m.sp == 0) { fault(m, STOP_UNDERFLOW, pc); goto stopped; }
          next = m.stack[--m.sp], extra = 1;
          // Sets GIE again after popping; QEL14E also restores its shadows.
          if (A == ARCH_QEL14E) restore_shadows(m);
          ram[C_INTCON] |= GIE;
          break;
        case OP_CALL: case OP_CALLW: {
          // callw takes its low byte from W and the rest from PCLATH's seven bits.
          uint32_t t = in.op == OP_CALL ? C::goto_target(ram, in.k) : (ram[C_PCLATH] & 0x7Fu) << 8 | W();
          if (!push(m, pc + 1, pc, "call")) goto stopped;
          JUMP(t);
          break;
        }
        case OP_GOTO: case OP_BRA: case OP_BRW: {
          uint32_t t = in.op == OP_GOTO ? C::goto_target(ram, in.k)
                       : in.op == OP_BRA ? (pc + 1 + in.k) & mask : (pc + 1 + W()) & mask;
          // A jump back onto itself or its page selects stops as STOP_SELF_JUMP after counting two
          // cycles, unless an interrupt may still come; brw is excluded. With b 2 at 0x40, a
          // target of 0x3E stops, while 0x3D runs on.
          if (t <= pc && pc - t <= in.b && in.op != OP_BRW && !interrupt_may_come(m)) {
            cycles += 2, count++;
            fault(m, STOP_SELF_JUMP, pc);
            goto stopped;
          }
          JUMP(t);
          break;
        }
        case OP_SLEEP:
          // Sets TO, clears PD, counts one cycle and stops.
          flags(STATUS_TO | STATUS_PD, STATUS_TO);
          cycles++, count++;
          fault(m, STOP_SLEEP, pc);
          goto stopped;
        case OP_CLRWDT: flags(STATUS_TO | STATUS_PD, STATUS_TO | STATUS_PD); break;
        case OP_OPTION: m.option_reg = W(); break;
        case OP_TRIS: m.tris[in.f - 5] = W(); break;
        case OP_MOVLB: ram[C_BSR] = static_cast<uint8_t>(in.k); break;
        case OP_MOVLP: ram[C_PCLATH] = static_cast<uint8_t>(in.k); break;
        case OP_ADDFSR: {
          uint16_t lo = in.b ? C_FSR1L : C_FSR, hi = in.b ? C_FSR1H : C_FSR0H;
          // Adds k to the 16-bit pair, wrapping at 0x10000; b picks FSR1 or FSR0.
          uint32_t v = ((ram[hi] << 8 | ram[lo]) + in.k) & 0xFFFF;
          ram[lo] = static_cast<uint8_t>(v), ram[hi] = static_cast<uint8_t>(v >> 8);
          break;
        }
        case OP_MOVIW: case OP_MOVWI: case OP_MOVIW_K: case OP_MOVWI_K: {
          uint16_t lo = in.b ? C_FSR1L : C_FSR, hi = in.b ? C_FSR1H : C_FSR0H;
          uint32_t f = ram[hi] << 8 | ram[lo], ia = f;
          bool indexed = in.op == OP_MOVIW_K || in.op == OP_MOVWI_K;
          if (indexed) {
            ia = (f + in.k) & 0xFFFF;
          } else {
            // Without an index, d picks pre-increment, pre-decrement, post-increment or
            // post-decrement; FSR 0x20 in mode 2 accesses 0x20 and leaves 0x21.
            if (in.d == 0) f = ia = (f + 1) & 0xFFFF;
            if (in.d == 1) f = ia = (f - 1) & 0xFFFF;
            uint32_t after = in.d == 2 ? (f + 1) & 0xFFFF : in.d == 3 ? (f - 1) & 0xFFFF : f;
            ram[lo] = static_cast<uint8_t>(after), ram[hi] = static_cast<uint8_t>(after >> 8);
          }
          if (in.op == OP_MOVIW || in.op == OP_MOVIW_K) {
            // moviw sets Z; movwi leaves the flags and reports a PCL write through stored.
            W() = read_indirect(m, ia, pc);
            flags(FLAG_Z, zero_flag(W()));
          } else {
            stored = write_indirect(m, ia, W(), pc);
          }
          break;
        }
        // Reinitialises registers and restarts at 0 without refilling RAM, so memory contents
        // survive.
        case OP_RESET:
          m.pc = 0;
          reset_registers(m);
          next = 0, extra = 1;
          break;
        // Moves pc without counting a cycle or an instruction, since continue skips that
        // bookkeeping.
        case OP_WRAP: pc = static_cast<uint32_t>(in.k); continue;
        case OP_STOP: fault(m, STOP_ADDRESS, pc); goto stopped;
        case OP_ILLEGAL: fault(m, STOP_ILLEGAL, pc); goto stopped;
        case OP_BLANK: fault(m, STOP_OUTSIDE, pc, "fetch of a word the image does not load"); goto stopped;
        default: fault(m, STOP_OUTSIDE, pc, "fetch outside program memory"); goto stopped;
      }
#undef DEST
#undef STORE
#undef JUMP
#undef SKIP_IF
      // A PCL write replaces next only after the instruction's own effects and costs an extra
      // cycle; stored 2 means the run already faulted.
      if (__builtin_expect(stored != 0, 0)) {
        if (stored == 2) goto stopped;
        if (m.jump_to >= romsize) {
          fault(m, STOP_OUTSIDE, pc, hex_text("jump to 0x%X", m.jump_to));
          goto stopped;
        }
        next = m.jump_to, extra = 1;
      }
      pc = next;
      cycles += 1 + extra;
      count++;
    }
    // Syncs to m because handle_events may push pc, move it to the vector and add cycles; the
    // locals are then reloaded.
    m.pc = pc, m.cycles = cycles, m.instructions = count;
    if (!handle_events(m)) return;
    pc = m.pc, cycles = m.cycles;
  }
stopped:
  m.pc = pc, m.cycles = cycles, m.instructions = count;
}

}  // namespace

const char *stop_name(stop_reason r) {
  static const char *const names[] = {"none", "self-jump", "sleep", "stop-address", "cycle-limit", "stack-overflow",
                                      "stack-underflow", "outside-program", "illegal-instruction",
                                      "unimplemented-write"};
  // Indexed by stop_reason in the enum's order.
  return names[r];
}

int stop_status(stop_reason r) {
  // None, self-jump, sleep and stop-address count as success; each other reason has its own code
  // from 2 to 7.
  static const int statuses[] = {0, 0, 0, 0, 2, 3, 4, 5, 6, 7};
  return statuses[r];
}

void machine_init(sim_machine &m, const sim_chip &chip, const program_image &image, const sim_options &opt) {
  m.chip = chip;
  // The clamp keeps push within the 32-entry stack.
  if (m.chip.stack_depth > 32) m.chip.stack_depth = 32;
  m.arch = chip.arch;
  m.opt = opt;
  // Sorting lets handle_events consume due interrupt cycles from the front.
  std::sort(m.opt.irq_cycles.begin(), m.opt.irq_cycles.end());
  m.image = image;
  // The image is sized to romsize so build_code and reset_registers can index every ROM word;
  // unwritten EEPROM bytes read 0xFF.
  m.image.words.resize(chip.romsize, 0);
  m.image.loaded.resize(chip.romsize, 0);
  m.image.eeprom.resize(chip.eeprom_size, 0xFF);
  build_data_map(chip, m.map);
  // Rounds the bank count, capped at 4, up to a power of two: 3 banks give bank bits 0x60 and FSR
  // mask 0x7F, one bank gives 0x00 and 0x1F.
  uint32_t banks = std::min<uint32_t>(chip.banks, 4);
  uint32_t pow2 = 1;
  while (pow2 < banks) pow2 <<= 1;
  m.qel12_bank_bits = static_cast<uint8_t>(((pow2 - 1) << 5) & 0x60);
  m.qel12_fsr_mask = static_cast<uint8_t>(pow2 * 32 - 1);
  // The data map must exist before mark_console and fill_memory read it.
  mark_console(m);
  build_code(m);
  fill_memory(m);
  reset_registers(m);
}

void machine_run(sim_machine &m) {
  m.stop = STOP_NONE;
  // check_uninit chooses the instrumented core; an unknown architecture stops at once as illegal.
  bool check = m.opt.check_uninit;
  switch (m.arch) {
    case ARCH_QEL12: check ? core<ARCH_QEL12, true>::run(m) : core<ARCH_QEL12, false>::run(m); break;
    case ARCH_QEL14: check ? core<ARCH_QEL14, true>::run(m) : core<ARCH_QEL14, false>::run(m); break;
    case ARCH_QEL14E: check ? core<ARCH_QEL14E, true>::run(m) : core<ARCH_QEL14E, false>::run(m); break;
    default: fault(m, STOP_ILLEGAL, 0); break;
  }
}

uint8_t machine_peek(const sim_machine &m, uint32_t address) {
  // Reads without side effects: nothing is noted, PCL shows the current pc's low byte, and INDF
  // and other special cells read 0.
  if (address >= m.map.rmap.size()) return 0;
  uint16_t c = m.map.rmap[address];
  if (c < CELL_SPECIAL) return m.ram[c];
  if (c == S_PCL) return m.pc & 0xFF;
  if (c == S_PROG) {
    uint32_t w = address - 0x8000;
    return w < m.chip.romsize && m.image.loaded[w] ? m.image.words[w] & 0xFF : 0xFF;
  }
  return 0;
}

void machine_poke(sim_machine &m, uint32_t address, uint8_t value) {
  // Writes plain cells and marks them written; special registers and addresses outside the map are
  // ignored.
  if (address >= m.map.rmap.size()) return;
  uint16_t c = m.map.rmap[address];
  if (c < CELL_SPECIAL) m.ram[c] = value, m.written[c] = 1;
}

uint8_t machine_w(const sim_machine &m) { return m.ram[CELL_W]; }
uint8_t machine_status(const sim_machine &m) { return m.ram[C_STATUS]; }

int32_t machine_word(const sim_machine &m, uint32_t address) {
  // Returns -1 when the address is out of range or the word is not loaded.
  return address < m.image.words.size() && m.image.loaded[address] ? m.image.words[address] : -1;
}
