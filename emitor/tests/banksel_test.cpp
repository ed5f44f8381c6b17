// Bank selection lines per family, with the tracked bank bits deciding what is written.
#include "test_support.h"
#include "banksel.h"
#include "regions.h"
#include "tracked.h"

namespace {

// Collects every line that bank_line_writer receives, in order. It is cleared on each SetUp and
// each chip change, so an expectation sees only the lines of its own calls.
std::string lines;
void collect(const std::string &line) { lines += line; }

class banksel_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    // The global chip parameters are saved here and restored in TearDown, because chip()
    // overwrites family and bank count.
    saved = chip_params;
    // Tracking is reset so that bits known from an earlier test cannot suppress a line.
    track_reset();
    lines.clear();
    bank_line_writer = collect;
  }
  void TearDown() override {
    chip_params = saved;
    track_reset();
    model_test::TearDown();
  }
  // Tracked bits are reset as well, since bits known under one family or bank count would be wrong
  // under another.
  void chip(int32_t family, int32_t banks) {
    chip_params.family = family;
    chip_params.banks = banks;
    track_reset();
    lines.clear();
  }
  // The address is stored as given, so for a bit type it is a bit address.
  cg_symbol *at(uint32_t address, const char *type = "uc") {
    cg_symbol *s = object(type);
    s->flags |= SF_ABSOLUTE;
    s->address = address;
    return s;
  }
  chip_params_t saved;
};

// One sequence of select_bank calls on a chip, and the text all of them write together.
struct bank_case {
  int32_t family, banks;
  std::vector<int32_t> banks_selected;
  const char *expected;
};

TEST_F(banksel_test, lines_written_for_a_sequence_of_banks) {
  const bank_case cases[] = {
      // Two accesses to bank 1 in a row: RP0 once; a two-bank chip never writes RP1.
      {FAMILY_QEL14, 2, {1, 1}, "\tbsf\tstatus, 5\t;RP0=1, select bank1\n"},
      {FAMILY_QEL14, 2, {0, 1, 0}, "\tbcf\tstatus, 5\t;RP0=0, select bank0\n"
                                   "\tbsf\tstatus, 5\t;RP0=1, select bank1\n"
                                   "\tbcf\tstatus, 5\t;RP0=0, select bank0\n"},
      {FAMILY_QEL14, 4, {2, 3}, "\tbcf\tstatus, 5\t;RP0=0, select bank2\n"
                                "\tbsf\tstatus, 6\t;RP1=1, select bank2\n"
                                "\tbsf\tstatus, 5\t;RP0=1, select bank3\n"},
      // Common memory and one-bank chips select nothing.
      {FAMILY_QEL14, 4, {BANK_NONE, BANK_NONE}, ""},
      {FAMILY_QEL14, 1, {0, 1}, ""},
      // 12-bit family: FSR bits by bank count.
      {FAMILY_QEL12, 2, {1}, "\tbsf\tfsr, 5\t;FSR5=1, select bank1\n"},
      {FAMILY_QEL12, 4, {1, 3}, "\tbsf\tfsr, 5\t;FSR5=1, select bank1\n"
                                "\tbcf\tfsr, 6\t;FSR6=0, select bank1\n"
                                "\tbsf\tfsr, 6\t;FSR6=1, select bank3\n"},
      {FAMILY_QEL12, 8, {4}, "\tbcf\tfsr, 5\t;FSR5=0, select bank4\n"
                             "\tbcf\tfsr, 6\t;FSR6=0, select bank4\n"
                             "\tbsf\tfsr, 7\t;FSR7=1, select bank4\n"},
      // Enhanced family: movlb, once per bank change.
      {FAMILY_QEL14E, 32, {5, 5, 0}, "\tmovlb 5\t; select bank5\n\tmovlb 0\t; select bank0\n"},
  };
  // Example (14-bit, 4 banks, banks 2 then 3): with nothing tracked, bank 2 writes both RP0=0 and
  // RP1=1. Bank 3 then changes only RP0, because RP1 is already known to be 1.
  for (const bank_case &c : cases) {
    chip(c.family, c.banks);
    // A null symbol lets the bank number alone decide; lines accumulates across the whole
    // sequence.
    for (int32_t b : c.banks_selected) select_bank(nullptr, b);
    EXPECT_EQ(lines, c.expected) << "family " << c.family << " banks " << c.banks;
  }
}

TEST_F(banksel_test, core_registers_need_no_selection) {
  chip(FAMILY_QEL14, 4);
  // Neither address 3 nor the bit object at byte 3 writes anything, even though bank 1 is asked
  // for.
  select_bank(at(3), 1);
  select_bank(at(24, "b"), 1);  // a bit object at bit address 24 is byte 3
  EXPECT_EQ(lines, "");
  // With no bit tracked yet, both RP0 and RP1 are written for bank 1.
  select_bank(at(0xA0), 1);
  EXPECT_EQ(lines, "\tbsf\tstatus, 5\t;RP0=1, select bank1\n\tbcf\tstatus, 6\t;RP1=0, select bank1\n");
  // On the enhanced family, address 11 writes nothing and address 12 writes movlb for the same
  // bank 3.
  chip(FAMILY_QEL14E, 32);
  select_bank(at(11), 3);
  EXPECT_EQ(lines, "");
  select_bank(at(12), 3);
  EXPECT_EQ(lines, "\tmovlb 3\t; select bank3\n");
}

TEST_F(banksel_test, banksel_forgets_every_bank_bit_and_is_not_repeated) {
  chip(FAMILY_QEL14, 4);
  select_bank(nullptr, 1);
  cg_symbol *s = object("uc");
  // Cleared so that only the banksel output is compared; the second banksel for the same object
  // adds nothing.
  lines.clear();
  select_bank(s, BANK_UNKNOWN);
  select_bank(s, BANK_UNKNOWN);
  EXPECT_EQ(lines, "\tbanksel\t" + symbol_asm_name(s) + "\n");
  EXPECT_FALSE(track_is_known(TRK_RP0) || track_is_known(TRK_RP1) || track_is_known(TRK_IRP));
  EXPECT_EQ(show_bank_state(), "RP0=? RP1=? IRP=? \n");
  select_bank(nullptr, 1);  // a plain selection forgets the banksel object
  lines.clear();
  select_bank(s, BANK_UNKNOWN);
  EXPECT_NE(lines, "");
}

TEST_F(banksel_test, irp_and_enhanced_indirect_access) {
  chip(FAMILY_QEL14, 4);
  // Bank 2 sets IRP and bank 3 writes nothing after it. Bank 0 clears IRP, and BANK_NONE writes
  // nothing.
  select_irp_bank(2);
  select_irp_bank(3);
  select_irp_bank(0);
  select_irp_bank(BANK_NONE);
  EXPECT_EQ(lines, "\tbsf\tstatus, 7\t;select IRP bank2\n\tbcf\tstatus, 7\t;select IRP bank0\n");
  chip(FAMILY_QEL14E, 32);
  // emit_bank_pair_select(1) adds no text here, and the fsr-high lines carry no line end, so they
  // run together.
  emit_bank_pair_select(4);
  emit_fsr_high(true, 4);
  emit_bank_pair_select(1);
  emit_fsr_high(false, 1);
  EXPECT_EQ(lines, "\tmovlw 2\t; select bank4/5\n\tmovwf fsr1h\t\tclrf fsr0h\t");
}

TEST_F(banksel_test, banks_of_addresses_and_linear_memory) {
  chip(FAMILY_QEL12, 4);
  EXPECT_EQ(bank_of_address(0x3F), 1);
  chip(FAMILY_QEL14, 4);
  EXPECT_EQ(bank_of_address(0x1A0), 3);
  // The address of a bit object is in bits, so 0xA0 * 8 is byte 0xA0, in bank 1.
  EXPECT_EQ(bank_of_symbol(at(0xA0 * 8, "b")), 1);
  // The two mappings invert each other on these addresses. 0x20 and 0xA0 land 0x50 apart in linear
  // memory.
  for (uint32_t a : {0x20u, 0x6Fu, 0xA0u, 0x120u, 0xFEFu}) EXPECT_EQ(linear_to_banked(banked_to_linear(a)), a) << a;
  EXPECT_EQ(banked_to_linear(0x20), 0x2000u);
  EXPECT_EQ(banked_to_linear(0xA0), 0x2050u);
}

// Each family gets a whole macro: bit pairs on FSR for the 12-bit family, on STATUS for the 14-bit
// one, movlb on the enhanced one, and a note alone for common memory.
TEST_F(banksel_test, apbank_macro_per_family) {
  chip(FAMILY_QEL12, 4);
  EXPECT_EQ(apbank_macro(2), "apbank macro\n\tbcf\tfsr,5\n\tbsf\tfsr,6\n\tendm\n");
  chip(FAMILY_QEL14, 4);
  EXPECT_EQ(apbank_macro(1), "apbank macro\n\tbsf\tstatus,5\n\tbcf\tstatus,6\n\tendm\n");
  chip(FAMILY_QEL14E, 32);
  EXPECT_EQ(apbank_macro(7), "apbank macro\n\tmovlb\t7\n\tendm\n");
  EXPECT_EQ(apbank_macro(BANK_NONE), "apbank macro\n\t; no bank selection necessary for common memory\n\tendm\n");
}

}  // namespace
