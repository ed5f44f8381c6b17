// The core against values worked out by hand from the instruction set description: every
// instruction of each architecture with its operands and flags at their edges, then
// control flow, banking, the return stack, interrupts and the stop reasons, on small
// programs placed from word 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chip.h"
#include "core.h"
#include "decode.h"
#include "hexload.h"

namespace {

enum : uint8_t { C = 1, DC = 2, Z = 4 };

sim_chip chip_named(const char *name) {
  sim_chip chip;
  EXPECT_TRUE(load_chip(std::string(QELC_SOURCE_DIR) + "/data/qelc.ini", name, chip)) << name;
  return chip;
}

struct run {
  sim_machine m;
  run(const char *chip, const std::vector<uint16_t> &words, const std::function<void(sim_machine &)> &setup = {},
      sim_options opt = {}) {
    program_image image;
    sim_chip c = chip_named(chip);
    image.words.assign(c.romsize, 0);
    image.loaded.assign(c.romsize, 0);
    for (size_t i = 0; i < words.size(); i++) image.words[i] = words[i], image.loaded[i] = 1;
    if (opt.max_cycles == 10000000) opt.max_cycles = 100000;
    machine_init(m, c, image, opt);
    // Bank 0 everywhere: the fill leaves QEL12's FSR (and so its bank bits) undefined.
    machine_poke(m, 4, 0);
    machine_poke(m, 3, machine_status(m) & 0x1F);
    if (setup) setup(m);
    machine_run(m);
  }
  uint8_t peek(uint32_t a) const { return machine_peek(m, a); }
};

// One instruction with W, the flags and a file register given, followed by a nop and a
// jump to itself: a skip that skips runs two instructions instead of three.
struct alu_case {
  const char *chip;
  uint16_t word;
  uint8_t w, f, flags;              // before
  uint8_t w_after, f_after, flags_after;
  bool skips;
};

std::string describe(const alu_case &c) {
  char text[96];
  snprintf(text, sizeof text, "%s %s (W=%02X f=%02X flags=%d)", c.chip,
           disassemble(chip_named(c.chip).arch, c.word).c_str(), c.w, c.f, c.flags);
  return text;
}

void check_alu(const alu_case &c) {
  bool q12 = chip_named(c.chip).arch == ARCH_QEL12;
  uint32_t file = q12 ? 0x10 : 0x20;
  uint16_t nop = 0, self = q12 ? 0xA02 : 0x2802;
  run r(c.chip, {c.word, nop, self}, [&](sim_machine &m) {
    m.ram[CELL_W] = c.w;
    machine_poke(m, file, c.f);
    machine_poke(m, 3, static_cast<uint8_t>((machine_status(m) & ~7) | c.flags));
  });
  SCOPED_TRACE(describe(c));
  EXPECT_EQ(r.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(machine_w(r.m), c.w_after);
  EXPECT_EQ(r.peek(file), c.f_after);
  EXPECT_EQ(machine_status(r.m) & 7, c.flags_after);
  EXPECT_EQ(r.m.instructions, c.skips ? 2u : 3u);
}

}  // namespace

// QEL14 (Q14A, file register 20h). Flags: C 1, DC 2, Z 4; C = 1 means no borrow.
const alu_case qel14_cases[] = {
    // addwf: carry out of bit 7 and of bit 3, zero result; ,w leaves the register.
    {"Q14A", 0x07A0, 0x01, 0xFF, 0, 0x01, 0x00, C | DC | Z, false},
    {"Q14A", 0x07A0, 0x0F, 0x01, 0, 0x0F, 0x10, DC, false},
    {"Q14A", 0x07A0, 0x80, 0x80, 0, 0x80, 0x00, C | Z, false},
    {"Q14A", 0x0720, 0x10, 0x20, C | DC | Z, 0x30, 0x20, 0, false},
    // subwf f - W.
    {"Q14A", 0x02A0, 0x03, 0x05, 0, 0x03, 0x02, C | DC, false},
    {"Q14A", 0x02A0, 0x05, 0x03, C | DC | Z, 0x05, 0xFE, 0, false},
    {"Q14A", 0x02A0, 0x01, 0x10, 0, 0x01, 0x0F, C, false},
    {"Q14A", 0x02A0, 0x42, 0x42, 0, 0x42, 0x00, C | DC | Z, false},
    {"Q14A", 0x02A0, 0x00, 0x00, 0, 0x00, 0x00, C | DC | Z, false},
    {"Q14A", 0x0220, 0x01, 0x00, C | DC | Z, 0xFF, 0x00, 0, false},
    // sublw k - W, addlw.
    {"Q14A", 0x3C10, 0x10, 0x00, 0, 0x00, 0x00, C | DC | Z, false},
    {"Q14A", 0x3C00, 0x01, 0x00, C | DC | Z, 0xFF, 0x00, 0, false},
    {"Q14A", 0x3C20, 0x01, 0x00, 0, 0x1F, 0x00, C, false},
    {"Q14A", 0x3C05, 0x03, 0x00, 0, 0x02, 0x00, C | DC, false},
    {"Q14A", 0x3E01, 0xFF, 0x00, 0, 0x00, 0x00, C | DC | Z, false},
    {"Q14A", 0x3E08, 0x08, 0x00, C | Z, 0x10, 0x00, DC, false},
    {"Q14A", 0x3F7F, 0x01, 0x00, 0, 0x80, 0x00, DC, false},  // 3Fxx is addlw here
    // Logic: Z only, C and DC kept.
    {"Q14A", 0x0520, 0xF0, 0x0F, C | DC, 0x00, 0x0F, C | DC | Z, false},
    {"Q14A", 0x0420, 0x00, 0x00, C | DC, 0x00, 0x00, C | DC | Z, false},
    {"Q14A", 0x0420, 0x50, 0x05, C | DC | Z, 0x55, 0x05, C | DC, false},
    {"Q14A", 0x06A0, 0xFF, 0xFF, 0, 0xFF, 0x00, Z, false},
    {"Q14A", 0x09A0, 0x00, 0xFF, 0, 0x00, 0x00, Z, false},
    {"Q14A", 0x09A0, 0x00, 0x5A, Z, 0x00, 0xA5, 0, false},
    {"Q14A", 0x03A0, 0x00, 0x01, 0, 0x00, 0x00, Z, false},
    {"Q14A", 0x03A0, 0x00, 0x00, Z | C, 0x00, 0xFF, C, false},
    {"Q14A", 0x0AA0, 0x00, 0xFF, 0, 0x00, 0x00, Z, false},  // incf sets no carry
    {"Q14A", 0x0AA0, 0x00, 0x7F, Z, 0x00, 0x80, 0, false},
    // decfsz / incfsz at 1 and 0: no flags, skip on a zero result.
    {"Q14A", 0x0BA0, 0x00, 0x01, 0, 0x00, 0x00, 0, true},
    {"Q14A", 0x0BA0, 0x00, 0x00, 0, 0x00, 0xFF, 0, false},
    {"Q14A", 0x0B20, 0x00, 0x01, 0, 0x00, 0x01, 0, true},
    {"Q14A", 0x0FA0, 0x00, 0xFF, 0, 0x00, 0x00, 0, true},
    {"Q14A", 0x0FA0, 0x00, 0x00, 0, 0x00, 0x01, 0, false},
    {"Q14A", 0x0820, 0x33, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q14A", 0x0820, 0x33, 0x80, Z, 0x80, 0x80, 0, false},
    {"Q14A", 0x08A0, 0x33, 0x00, 0, 0x33, 0x00, Z, false},
    {"Q14A", 0x00A0, 0x3C, 0x00, C | Z, 0x3C, 0x3C, C | Z, false},
    {"Q14A", 0x01A0, 0x00, 0x55, C | DC, 0x00, 0x00, C | DC | Z, false},
    {"Q14A", 0x0103, 0x55, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q14A", 0x017F, 0x55, 0x00, 0, 0x00, 0x00, Z, false},  // any low bits: clrw
    // Rotates through carry; Z untouched.
    {"Q14A", 0x0DA0, 0x00, 0x80, 0, 0x00, 0x00, C, false},
    {"Q14A", 0x0DA0, 0x00, 0x01, C, 0x00, 0x03, 0, false},
    {"Q14A", 0x0DA0, 0x00, 0x41, Z, 0x00, 0x82, Z, false},
    {"Q14A", 0x0CA0, 0x00, 0x01, 0, 0x00, 0x00, C, false},
    {"Q14A", 0x0CA0, 0x00, 0x80, C, 0x00, 0xC0, 0, false},
    {"Q14A", 0x0C20, 0x00, 0x03, C, 0x81, 0x03, C, false},
    {"Q14A", 0x0EA0, 0x00, 0xA5, Z, 0x00, 0x5A, Z, false},
    {"Q14A", 0x0E20, 0x00, 0x12, 0, 0x21, 0x12, 0, false},
    // Bits.
    {"Q14A", 0x13A0, 0x00, 0xFF, 0, 0x00, 0x7F, 0, false},
    {"Q14A", 0x1420, 0x00, 0x00, 0, 0x00, 0x01, 0, false},
    {"Q14A", 0x19A0, 0x00, 0x08, 0, 0x00, 0x08, 0, false},
    {"Q14A", 0x19A0, 0x00, 0xF7, 0, 0x00, 0xF7, 0, true},
    {"Q14A", 0x1DA0, 0x00, 0x08, 0, 0x00, 0x08, 0, true},
    {"Q14A", 0x1DA0, 0x00, 0x00, 0, 0x00, 0x00, 0, false},
    // Literals.
    {"Q14A", 0x390F, 0xF0, 0x00, C, 0x00, 0x00, C | Z, false},
    {"Q14A", 0x3800, 0x00, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q14A", 0x3AFF, 0xFF, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q14A", 0x3A0F, 0xF0, 0x00, Z, 0xFF, 0x00, 0, false},
    {"Q14A", 0x305A, 0x00, 0x00, Z, 0x5A, 0x00, Z, false},
    {"Q14A", 0x335A, 0x00, 0x00, 0, 0x5A, 0x00, 0, false},  // movlw's don't-care bits
    {"Q14A", 0x0000, 0x11, 0x22, C, 0x11, 0x22, C, false},
    {"Q14A", 0x0060, 0x11, 0x22, C, 0x11, 0x22, C, false},  // nop's don't-care bits
};

// QEL14E's own byte operations (Q14EA, file register 20h of bank 0).
const alu_case qel14e_cases[] = {
    // addwfc: W + f + C.
    {"Q14EA", 0x3DA0, 0xFF, 0x00, C, 0xFF, 0x00, C | DC | Z, false},
    {"Q14EA", 0x3DA0, 0x01, 0x01, C, 0x01, 0x03, 0, false},
    {"Q14EA", 0x3DA0, 0x0F, 0x00, C, 0x0F, 0x10, DC, false},
    {"Q14EA", 0x3DA0, 0x0F, 0x00, 0, 0x0F, 0x0F, 0, false},
    // subwfb: f - W - !C.
    {"Q14EA", 0x3BA0, 0x03, 0x05, C, 0x03, 0x02, C | DC, false},
    {"Q14EA", 0x3BA0, 0x05, 0x05, 0, 0x05, 0xFF, 0, false},
    {"Q14EA", 0x3BA0, 0x00, 0x00, 0, 0x00, 0xFF, 0, false},
    {"Q14EA", 0x3BA0, 0x0F, 0x10, C, 0x0F, 0x01, C, false},
    {"Q14EA", 0x3B20, 0x00, 0x01, 0, 0x00, 0x01, C | DC | Z, false},
    // Shifts: C from the bit shifted out, Z; DC kept.
    {"Q14EA", 0x35A0, 0x00, 0x80, DC, 0x00, 0x00, C | DC | Z, false},
    {"Q14EA", 0x35A0, 0x00, 0x41, C, 0x00, 0x82, 0, false},
    {"Q14EA", 0x36A0, 0x00, 0x01, 0, 0x00, 0x00, C | Z, false},
    {"Q14EA", 0x36A0, 0x00, 0x80, C | Z, 0x00, 0x40, 0, false},
    {"Q14EA", 0x37A0, 0x00, 0x81, 0, 0x00, 0xC0, C, false},
    {"Q14EA", 0x37A0, 0x00, 0x01, 0, 0x00, 0x00, C | Z, false},
    {"Q14EA", 0x3720, 0x00, 0x40, C, 0x20, 0x40, 0, false},
    // The plain set on the enhanced core: the narrowed don't-care ranges.
    {"Q14EA", 0x3C10, 0x10, 0x00, 0, 0x00, 0x00, C | DC | Z, false},
    {"Q14EA", 0x3E01, 0xFF, 0x00, 0, 0x00, 0x00, C | DC | Z, false},
    {"Q14EA", 0x305A, 0x00, 0x00, 0, 0x5A, 0x00, 0, false},
    {"Q14EA", 0x0BA0, 0x00, 0x01, 0, 0x00, 0x00, 0, true},
    {"Q14EA", 0x07A0, 0x01, 0xFF, 0, 0x01, 0x00, C | DC | Z, false},
};

// QEL12 (Q12A, file register 10h): 5-bit file field, d at bit 5.
const alu_case qel12_cases[] = {
    {"Q12A", 0x1F0, 0x01, 0xFF, 0, 0x01, 0x00, C | DC | Z, false},
    {"Q12A", 0x1D0, 0x0F, 0x01, 0, 0x10, 0x01, DC, false},
    {"Q12A", 0x0B0, 0x03, 0x05, 0, 0x03, 0x02, C | DC, false},
    {"Q12A", 0x0B0, 0x05, 0x03, C | DC | Z, 0x05, 0xFE, 0, false},
    {"Q12A", 0x0B0, 0x01, 0x10, 0, 0x01, 0x0F, C, false},
    {"Q12A", 0x150, 0xF0, 0x0F, C, 0x00, 0x0F, C | Z, false},
    {"Q12A", 0x110, 0x50, 0x05, Z, 0x55, 0x05, 0, false},
    {"Q12A", 0x1B0, 0xFF, 0xFF, 0, 0xFF, 0x00, Z, false},
    {"Q12A", 0x270, 0x00, 0xFF, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0x0F0, 0x00, 0x01, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0x2B0, 0x00, 0xFF, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0x210, 0x33, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0x2F0, 0x00, 0x01, 0, 0x00, 0x00, 0, true},
    {"Q12A", 0x2F0, 0x00, 0x00, 0, 0x00, 0xFF, 0, false},
    {"Q12A", 0x3F0, 0x00, 0xFF, 0, 0x00, 0x00, 0, true},
    {"Q12A", 0x3F0, 0x00, 0x00, 0, 0x00, 0x01, 0, false},
    {"Q12A", 0x370, 0x00, 0x80, 0, 0x00, 0x00, C, false},
    {"Q12A", 0x370, 0x00, 0x01, C, 0x00, 0x03, 0, false},
    {"Q12A", 0x330, 0x00, 0x01, 0, 0x00, 0x00, C, false},
    {"Q12A", 0x330, 0x00, 0x80, C, 0x00, 0xC0, 0, false},
    {"Q12A", 0x3B0, 0x00, 0xA5, 0, 0x00, 0x5A, 0, false},
    {"Q12A", 0x030, 0x3C, 0x00, 0, 0x3C, 0x3C, 0, false},
    {"Q12A", 0x070, 0x00, 0x55, C, 0x00, 0x00, C | Z, false},
    {"Q12A", 0x040, 0x55, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0x4F0, 0x00, 0xFF, 0, 0x00, 0x7F, 0, false},
    {"Q12A", 0x510, 0x00, 0x00, 0, 0x00, 0x01, 0, false},
    {"Q12A", 0x670, 0x00, 0xF7, 0, 0x00, 0xF7, 0, true},
    {"Q12A", 0x670, 0x00, 0x08, 0, 0x00, 0x08, 0, false},
    {"Q12A", 0x770, 0x00, 0x08, 0, 0x00, 0x08, 0, true},
    {"Q12A", 0xE0F, 0xF0, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0xD00, 0x00, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0xFFF, 0xFF, 0x00, 0, 0x00, 0x00, Z, false},
    {"Q12A", 0xC5A, 0x00, 0x00, Z, 0x5A, 0x00, Z, false},
};

TEST(Instructions, Qel14) {
  for (const alu_case &c : qel14_cases) check_alu(c);
}
TEST(Instructions, Qel14e) {
  for (const alu_case &c : qel14e_cases) check_alu(c);
}
TEST(Instructions, Qel12) {
  for (const alu_case &c : qel12_cases) check_alu(c);
}

namespace {

// Words at given addresses.
std::vector<uint16_t> place(std::initializer_list<std::pair<uint32_t, uint16_t>> words) {
  std::vector<uint16_t> v;
  for (auto [a, w] : words) {
    if (v.size() <= a) v.resize(a + 1, 0);
    v[a] = w;
  }
  return v;
}

}  // namespace

TEST(ControlFlow, ComputedJumpsTakeTheHighBitsFromPclathOrThePageBits) {
  // QEL14: PCLATH 01h, movwf PCL with 05h: to 105h. Reading PCL gives the next address.
  run a("Q14A", place({{0, 0x3001}, {1, 0x008A}, {2, 0x0802}, {3, 0x3E02}, {4, 0x0082}, {0x105, 0x2905}}));
  EXPECT_EQ(a.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(a.m.stop_pc, 0x105u);
  EXPECT_EQ(a.m.cycles, 1 + 1 + 1 + 1 + 2 + 2u);
  // QEL14E: PCLATH<6:0>, here 7Fh, reaches the top page.
  run e("Q14EA", place({{0, 0x31FF}, {1, 0x30F0}, {2, 0x0082}}));
  EXPECT_EQ(e.m.stop, STOP_OUTSIDE);  // 7FF0h is beyond the 2000h words of Q14EA
  EXPECT_NE(e.m.stop_detail.find("0x7FF0"), std::string::npos);
  // QEL12: addwf PCL at 150h clears bit 8: 51h + 10h lands at 061h.
  run q("Q12A", place({{0, 0xC10}, {1, 0xB50}, {0x150, 0x1E2}, {0x61, 0xA61}}));
  EXPECT_EQ(q.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(q.m.stop_pc, 0x61u);
}

TEST(ControlFlow, PageBitsOfGotoAndCall) {
  // QEL12: PA0 set, call 10h goes to 210h (bit 8 clear), goto 100h to 300h.
  run q("Q12A", place({{0, 0x5A3}, {1, 0x910}, {2, 0xB00}, {0x210, 0x842}, {0x300, 0xB00}}));
  EXPECT_EQ(q.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(q.m.stop_pc, 0x300u);
  EXPECT_EQ(machine_w(q.m), 0x42);
  // QEL14: PCLATH bit 3 gives page 1 to goto and call; return pops the full address.
  run a("Q14A", place({{0, 0x158A}, {1, 0x2010}, {2, 0x2802}, {0x810, 0x3455}, {0x802, 0x2802}}));
  EXPECT_EQ(a.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(a.m.stop_pc, 0x802u);  // goto 2 with PCLATH still on page 1
  // QEL14E: PCLATH<6:3>; bra and brw are relative; callw jumps to PCLATH:W.
  run e("Q14EA", place({{0, 0x3020}, {1, 0x000A}, {2, 0x3200 | 0x1FF}, {0x20, 0x3003}, {0x21, 0x000B},
                        {0x25, 0x3477}}));
  EXPECT_EQ(e.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(e.m.stop_pc, 2u);
  EXPECT_EQ(machine_w(e.m), 0x77);
}

TEST(ControlFlow, ReturnStackAtItsDepth) {
  struct { const char *chip; uint32_t depth; uint16_t call, self; } cases[] = {
      {"Q12A", 2, 0x900, 0xA00}, {"Q14A", 8, 0x2000, 0x2800}, {"Q14EA", 16, 0x2000, 0x2800}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.chip);
    std::vector<uint16_t> full, over;
    for (uint32_t i = 0; i < c.depth; i++) full.push_back(static_cast<uint16_t>(c.call | (i + 1)));
    over = full;
    full.push_back(static_cast<uint16_t>(c.self | c.depth));
    over.push_back(static_cast<uint16_t>(c.call | (c.depth + 1)));
    run f(c.chip, full), o(c.chip, over);
    EXPECT_EQ(f.m.stop, STOP_SELF_JUMP);
    EXPECT_EQ(f.m.sp, c.depth);
    EXPECT_EQ(o.m.stop, STOP_OVERFLOW);
    EXPECT_EQ(o.m.stop_pc, c.depth);
    EXPECT_EQ(stop_status(o.m.stop), 3);
  }
  run u("Q14A", {0x0008});
  EXPECT_EQ(u.m.stop, STOP_UNDERFLOW);
  run u12("Q12A", {0x800});
  EXPECT_EQ(u12.m.stop, STOP_UNDERFLOW);
}

TEST(ControlFlow, FaultsOfTheProgram) {
  run illegal14("Q14A", {0x3B00});  // subwfb exists only on QEL14E
  EXPECT_EQ(illegal14.m.stop, STOP_ILLEGAL);
  run illegal12("Q12A", {0x000, 0x001});
  EXPECT_EQ(illegal12.m.stop, STOP_ILLEGAL);
  EXPECT_EQ(illegal12.m.stop_pc, 1u);
  run blank("Q14A", {0x0000});
  EXPECT_EQ(blank.m.stop, STOP_OUTSIDE);
  EXPECT_EQ(blank.m.stop_pc, 1u);
  run far("Q14B", {0x2C00});  // goto 400h: Q14B has 400h words
  EXPECT_EQ(far.m.stop, STOP_OUTSIDE);
  EXPECT_EQ(far.m.stop_pc, 0u);
  // Running off the end of a full QEL14 program memory is a fault, not a wrap.
  std::vector<uint16_t> nops(0x2000, 0x0000);
  run end("Q14A", nops);
  EXPECT_EQ(end.m.stop, STOP_OUTSIDE);
  EXPECT_EQ(end.m.stop_pc, 0x2000u);
  // An endless loop that changes something meets the cycle limit.
  sim_options opt;
  opt.max_cycles = 1000;
  run loop("Q14A", {0x0AA0, 0x2800}, {}, opt);
  EXPECT_EQ(loop.m.stop, STOP_CYCLES);
  EXPECT_GE(loop.m.cycles, 1000u);
  EXPECT_EQ(stop_status(loop.m.stop), 2);
}

TEST(ControlFlow, JumpToItselfThroughPageSelectsEndsTheRun) {
  run a("Q14A", {0x118A, 0x120A, 0x2800});  // ljmp to its own first word
  EXPECT_EQ(a.m.stop, STOP_SELF_JUMP);
  run e("Q14EA", {0x3180, 0x2800});
  EXPECT_EQ(e.m.stop, STOP_SELF_JUMP);
  run q("Q12A", {0x4A3, 0xA00});
  EXPECT_EQ(q.m.stop, STOP_SELF_JUMP);
  run bra("Q14EA", {0x0000, 0x33FF});  // bra -1
  EXPECT_EQ(bra.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(bra.m.stop_pc, 1u);
}

TEST(ControlFlow, SleepStopsAndResetRestarts) {
  run s("Q14A", {0x0064, 0x0063});
  EXPECT_EQ(s.m.stop, STOP_SLEEP);
  EXPECT_EQ(machine_status(s.m) & 0x18, 0x10);  // TO set, PD clear
  EXPECT_EQ(stop_status(s.m.stop), 0);
  // reset: back to 0 with BSR cleared; the counter in common RAM survives.
  // incf 70h; btfss 70h,0; goto 5; movlb 3; reset; goto 5: the count reaches 2.
  run r("Q14EA", {0x0AF0, 0x1C70, 0x2805, 0x0023, 0x0001, 0x2805}, [](sim_machine &m) { machine_poke(m, 0x70, 0); });
  EXPECT_EQ(r.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(r.peek(0x70), 2);
  EXPECT_EQ(r.peek(R_BSR), 0);
}

TEST(Memory, BanksMirrorsAndIndirectAccess) {
  // QEL14: RP0 selects bank 1 (movwf 20h writes A0h); 70h is common; IRP:FSR reaches 110h.
  run a("Q14A", {0x1683, 0x3077, 0x00A0, 0x00F0, 0x1283, 0x3010, 0x0084, 0x1783, 0x3099, 0x0080, 0x2800 | 10});
  EXPECT_EQ(a.peek(0xA0), 0x77);
  EXPECT_NE(a.peek(0x20), 0x77);
  EXPECT_EQ(a.peek(0x70), 0x77);
  EXPECT_EQ(a.peek(0x1F0), 0x77);
  EXPECT_EQ(a.peek(0x110), 0x99);
  EXPECT_EQ(a.peek(0x83), a.peek(0x03));  // STATUS in every bank
  // QEL12: FSR bits 5-6 select the bank of 10h-1Fh; 00h-0Fh are shared; FSR reaches all.
  run q("Q12A", {0xC40, 0x024, 0xC55, 0x030, 0xC66, 0x028, 0xC71, 0x024, 0xC12, 0x020, 0xA0A},
        [](sim_machine &) {});
  EXPECT_EQ(q.peek(0x50), 0x55);  // FSR 40h: bank 2
  EXPECT_EQ(q.peek(0x68), 0x66);
  EXPECT_EQ(q.peek(0x08), 0x66);
  EXPECT_EQ(q.peek(0x71), 0x12);  // movwf INDF with FSR 71h
  // Q14B: bank 1's general RAM is bank 0's.
  run b("Q14B", {0x3042, 0x1683, 0x00A0, 0x2803});
  EXPECT_EQ(b.peek(0x20), 0x42);
}

TEST(Memory, Qel14eBanksLinearMemoryAndProgramReads) {
  // movlb 5; movwf 20h writes 2A0h; FSR0 = 2190h (2000h + 5 * 50h) reads it back linearly;
  // FSR0 = 800Ch: moviw ++FSR0 reads the low byte of word 0Dh, 1[FSR0] that of word 0Eh;
  // addfsr FSR0,-2; movwi FSR1-- stores at 2000h (20h of bank 0) and leaves FSR1 1FFFh.
  run e("Q14EA", {0x3033, 0x0025, 0x00A0, 0x3021, 0x0085, 0x3090, 0x0084, 0x0012, 0x00F1, 0x3080, 0x0085,
                  0x300C, 0x0084, 0x0010, 0x00F2, 0x3F01, 0x00F3, 0x313E, 0x3020, 0x0087, 0x0186, 0x305C,
                  0x001F, 0x2817});
  EXPECT_EQ(e.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(e.peek(0x2A0), 0x33);
  EXPECT_EQ(e.peek(0x71), 0x33);
  EXPECT_EQ(e.peek(0x72), 0x10);
  EXPECT_EQ(e.peek(0x73), 0xF2);
  EXPECT_EQ(e.peek(0x04), 0x0B);
  EXPECT_EQ(e.peek(0x05), 0x80);
  EXPECT_EQ(e.peek(0x20), 0x5C);
  EXPECT_EQ(e.peek(0x2000), 0x5C);
  EXPECT_EQ(e.peek(0x06), 0xFF);
  EXPECT_EQ(e.peek(0x07), 0x1F);
  EXPECT_EQ(e.peek(0x389), 0x5C);  // WREG in bank 7 is W
}

namespace {

// main at 10h enables INTE (and GIE unless told not to), sets W to 42h and counts 50 down;
// the routine at 4 counts itself in 22h, clobbers W and clears INTF.
run interrupted(const char *chip, bool gie, std::vector<uint64_t> irqs) {
  sim_options opt;
  opt.irq_cycles = irqs;
  return run(chip,
             place({{0, 0x2810}, {4, 0x0AA2}, {5, 0x3099}, {6, 0x108B}, {7, 0x0009}, {0x10, 0x160B},
                    {0x11, static_cast<uint16_t>(gie ? 0x178B : 0x0000)}, {0x12, 0x3042}, {0x13, 0x0AA0},
                    {0x14, 0x0BA1}, {0x15, 0x2813}, {0x16, 0x2816}}),
             [](sim_machine &m) {
               machine_poke(m, 0x20, 0), machine_poke(m, 0x21, 50), machine_poke(m, 0x22, 0);
             },
             opt);
}

}  // namespace

TEST(Interrupts, EntryAndReturnPerArchitecture) {
  run plain = interrupted("Q14A", true, {40});
  EXPECT_EQ(plain.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(plain.peek(0x22), 1);
  EXPECT_EQ(plain.peek(0x20), 50);
  EXPECT_EQ(machine_w(plain.m), 0x99);  // QEL14 saves nothing
  EXPECT_EQ(plain.peek(R_INTCON) & 0x82, 0x80);  // GIE back on, INTF cleared
  run enhanced = interrupted("Q14EA", true, {40, 41, 300});
  EXPECT_EQ(enhanced.peek(0x22), 2);  // 40 and 41 raise the flag once
  EXPECT_EQ(enhanced.peek(0x20), 50);
  EXPECT_EQ(machine_w(enhanced.m), 0x42);  // the shadow registers restored W
  run masked = interrupted("Q14A", false, {40});
  EXPECT_EQ(masked.peek(0x22), 0);
  EXPECT_EQ(masked.m.stop, STOP_SELF_JUMP);
  // The jump to itself waits for an interrupt still to come; the routine then ends it.
  run waiting = interrupted("Q14A", true, {2000});
  EXPECT_EQ(waiting.peek(0x22), 1);
  EXPECT_GT(waiting.m.cycles, 2000u);
}

TEST(Interrupts, ShadowsRestoreWStatusAndBsr) {
  // Main: W = 0Fh, BSR 2, STATUS with C set; the routine changes all of them.
  sim_options opt;
  opt.irq_cycles = {12};
  run e("Q14EA",
        place({{0, 0x2810}, {4, 0x0103}, {5, 0x0027}, {6, 0x3180}, {7, 0x1003}, {8, 0x108B}, {9, 0x0009},
               {0x10, 0x160B}, {0x11, 0x178B}, {0x12, 0x1403}, {0x13, 0x0022}, {0x14, 0x3185}, {0x15, 0x300F},
               {0x16, 0x0000}, {0x17, 0x0000}, {0x18, 0x0000}, {0x19, 0x0000}, {0x1A, 0x3180}, {0x1B, 0x281B}}),
        {}, opt);
  EXPECT_EQ(e.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(machine_w(e.m), 0x0F);
  EXPECT_EQ(machine_status(e.m) & 7, C);
  EXPECT_EQ(e.peek(R_BSR), 2);
}

TEST(Memory, FillUninitialisedReadsAndStrictWrites) {
  run fill("Q14A", {0x2800});
  EXPECT_EQ(fill.peek(0x20), 0xA5);
  EXPECT_EQ(fill.peek(0x1EF), 0xA5);
  sim_options zero;
  zero.fill_byte = 0;
  EXPECT_EQ(run("Q14A", {0x2800}, {}, zero).peek(0x20), 0);
  sim_options r1, r2;
  r1.fill_random = r2.fill_random = true;
  r1.fill_seed = 1, r2.fill_seed = 2;
  run a("Q14A", {0x2800}, {}, r1), b("Q14A", {0x2800}, {}, r2), a2("Q14A", {0x2800}, {}, r1);
  int differ = 0, same = 0;
  for (uint32_t x = 0x20; x < 0x70; x++) differ += a.peek(x) != b.peek(x), same += a.peek(x) == a2.peek(x);
  EXPECT_GT(differ, 40);
  EXPECT_EQ(same, 0x50);
  // --check-uninit: the first read of a never-written byte, also through INDF.
  sim_options check;
  check.check_uninit = true;
  run u("Q14A", {0x01A1, 0x0821, 0x3022, 0x0084, 0x0800, 0x0820, 0x2806}, {}, check);
  EXPECT_TRUE(u.m.uninit_seen);
  EXPECT_EQ(u.m.uninit_address, 0x22u);
  EXPECT_EQ(u.m.uninit_pc, 4u);
  run clean("Q14A", {0x01A0, 0x0820, 0x2802}, {}, check);
  EXPECT_FALSE(clean.m.uninit_seen);
  // --strict: Q14B has nothing at 50h.
  sim_options strict;
  strict.strict = true;
  run lax("Q14B", {0x3011, 0x00D0, 0x0850, 0x2803});
  EXPECT_EQ(lax.m.stop, STOP_SELF_JUMP);
  EXPECT_EQ(machine_w(lax.m), 0);
  run s("Q14B", {0x3011, 0x00D0, 0x2802}, {}, strict);
  EXPECT_EQ(s.m.stop, STOP_UNIMPL);
  EXPECT_EQ(s.m.stop_pc, 1u);
  EXPECT_EQ(stop_status(s.m.stop), 7);
}

TEST(Decoder, TextsAndWordsThatAreNoInstructions) {
  struct { chip_arch arch; uint32_t word; const char *text; } cases[] = {
      {ARCH_QEL14, 0x07A0, "addwf 0x20,f"},  {ARCH_QEL14, 0x2FF7, "goto 0x7F7"},
      {ARCH_QEL14, 0x0065, "tris 0x05"},     {ARCH_QEL14, 0x0061, "word 0x0061"},
      {ARCH_QEL14, 0x3B00, "word 0x3B00"},   {ARCH_QEL14, 0x4000, "word 0x4000"},
      {ARCH_QEL14, 0x3500, "retlw 0x00"},    {ARCH_QEL14E, 0x3500, "lslf 0x00,w"},
      {ARCH_QEL14E, 0x0012, "moviw FSR0++"}, {ARCH_QEL14E, 0x001D, "movwi --FSR1"},
      {ARCH_QEL14E, 0x3F7F, "moviw -1[FSR1]"}, {ARCH_QEL14E, 0x313E, "addfsr FSR0,-2"},
      {ARCH_QEL14E, 0x0020, "movlb 0x00"},   {ARCH_QEL14E, 0x33FF, "bra -1"},
      {ARCH_QEL12, 0x5A3, "bsf 0x03,5"},     {ARCH_QEL12, 0x001, "word 0x001"},
      {ARCH_QEL12, 0x041, "word 0x041"},     {ARCH_QEL12, 0x007, "tris 0x07"},
      {ARCH_QEL12, 0x1000, "word 0x1000"},
  };
  for (auto &c : cases) EXPECT_EQ(disassemble(c.arch, c.word), c.text) << std::hex << c.word;
}

TEST(Interrupts, AFlagOutsideIntconNeedsItsEnableBitAndPeie) {
  // Q14A PIR1 (0Ch) bit 0: PIE1 (8Ch) bit 0 and PEIE enable it. The routine counts in 70h.
  auto with = [](bool peie) {
    sim_options opt;
    opt.irq_cycles = {20};
    opt.irq_flag_address = 0x0C, opt.irq_flag_bit = 0;
    return run("Q14A",
               place({{0, 0x2810}, {4, 0x0AF0}, {5, 0x100C}, {6, 0x0009}, {0x10, 0x1683}, {0x11, 0x140C},
                      {0x12, 0x1283}, {0x13, static_cast<uint16_t>(peie ? 0x170B : 0x0000)}, {0x14, 0x178B},
                      {0x15, 0x0BA1}, {0x16, 0x2815}, {0x17, 0x2817}}),
               [](sim_machine &m) { machine_poke(m, 0x70, 0), machine_poke(m, 0x21, 30), machine_poke(m, 0x0C, 0); },
               opt);
  };
  run on = with(true), off = with(false);
  EXPECT_EQ(on.peek(0x70), 1);
  EXPECT_EQ(on.peek(0x0C) & 1, 0);
  EXPECT_EQ(off.peek(0x70), 0);
  EXPECT_EQ(off.peek(0x0C) & 1, 1);  // raised, never taken
}

TEST(ControlFlow, StopAddressEndsTheRunBeforeTheInstruction) {
  sim_options opt;
  opt.stops = {2};
  run r("Q14A", {0x3001, 0x3002, 0x3003, 0x2803}, {}, opt);
  EXPECT_EQ(r.m.stop, STOP_ADDRESS);
  EXPECT_EQ(r.m.stop_pc, 2u);
  EXPECT_EQ(machine_w(r.m), 2);
  EXPECT_EQ(r.m.instructions, 2u);
  EXPECT_EQ(stop_status(r.m.stop), 0);
}

TEST(ControlFlow, OptionAndTrisTakeW) {
  run q("Q12A", {0xC07, 0x002, 0xC3C, 0x006, 0xC0F, 0x007, 0xA06});
  EXPECT_EQ(q.m.option_reg, 0x07);
  EXPECT_EQ(q.m.tris[1], 0x3C);
  EXPECT_EQ(q.m.tris[2], 0x0F);
  run a("Q14A", {0x3081, 0x0062, 0x3011, 0x0065, 0x2804});
  EXPECT_EQ(a.m.option_reg, 0x81);
  EXPECT_EQ(a.m.tris[0], 0x11);
}
