// Options, the chip and memory-space records, and the regions made from them.
#include "hash.h"
#include "lists.h"
#include "regions.h"
#include "startup.h"
#include "test_support.h"

namespace {

class startup_test : public model_test {
 protected:
  // Builds an argv with the program name first and a trailing null, passes the count without the
  // null, and returns what take_options returns.
  int take(std::vector<const char *> args) {
    std::vector<char *> argv{const_cast<char *>("emitor")};
    for (const char *a : args) argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    return take_options(static_cast<int>(argv.size() - 1), argv.data());
  }
};

// Each of -M17, -Mnosuch and -M2 gives message 716, and each of -X and --nosuch gives 717.
// cg_flags is global and is cleared at the end.
TEST_F(startup_test, flags_by_number_and_name_and_unknown_ones) {
  cg_flags = 0;
  take({"-M3", "-Mspaceopt"});
  EXPECT_EQ(cg_flags, CGF_GLOBOPT | CGF_SPACEOPT);
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  take({"-M17", "-Mnosuch", "-M2", "-X", "--nosuch"});
  EXPECT_EQ(taken_messages(), (std::vector<int>{716, 716, 716, 717, 717}));
  cg_flags = 0;
}

TEST_F(startup_test, optimisation_letters) {
  opt_level = 0;
  pass_limit = -1;
  // Together these leave opt_level 2, pass_limit 7 and the speed flag set, with one message 747.
  take({"-OG2G5", "-Zv7f", "-Oq"});
  EXPECT_EQ(opt_level, 2);
  EXPECT_EQ(pass_limit, 7);
  EXPECT_TRUE(cg_flags & CGF_SPEEDOPT);
  EXPECT_EQ(taken_messages(), std::vector<int>{747});
  cg_flags = 0;
}

// A repeated -B name keeps its first count, 3 rather than 5, and a plain name and :0 both count 1.
// -N stores two sizes, and every name given to -B, -N or -Q is marked used.
TEST_F(startup_test, name_lists_keep_the_first_row_and_mark_names_used) {
  make_name_lists();
  take({"-B_st_foo", "-B_st_bar:0", "-B_st_baz:3", "-B_st_baz:5", "-N_st_f:4:6", "-Q_st_isr:_st_g"});
  auto count = [](const char *n) { return static_cast<extern_name_row *>(hash_lookup(extern_name_list, n))->count; };
  EXPECT_EQ(count("_st_foo"), 1u);
  EXPECT_EQ(count("_st_bar"), 1u);
  EXPECT_EQ(count("_st_baz"), 3u);
  auto *sizes = static_cast<call_size_row *>(hash_lookup(call_size_list, "_st_f"));
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->first, 4u);
  EXPECT_EQ(sizes->second, 6u);
  for (const char *n : {"_st_foo", "_st_f", "_st_isr", "_st_g"}) EXPECT_TRUE(name_is_used(n)) << n;
  EXPECT_FALSE(name_is_used("_st_other"));
}

TEST_F(startup_test, runtime_and_address_qualifier_words) {
  runtime_bits = 0;
  addrqual_mode = 2;
  // keep, CLEAR and other leave runtime_bits at 5; reject sets mode 3, and the later what leaves
  // it there.
  take({"--runtime=keep", "--runtime=CLEAR", "--runtime=other", "--addrqual=reject", "--addrqual=what"});
  EXPECT_EQ(runtime_bits, 5u);
  EXPECT_EQ(addrqual_mode, 3);
  take({"-RD"});
  EXPECT_EQ(number_format, "%ld");
  runtime_bits = 0;
  addrqual_mode = 2;
}

TEST_F(startup_test, chip_record_and_records_that_are_ignored) {
  // The record's upper-case prefix is accepted and stripped from the name; a lower-case one is
  // refused and the earlier values stay.
  EXPECT_TRUE(parse_chip_params("QELCPQ14EA,3,8192,13,16,0,1"));
  EXPECT_EQ(chip_params.name, "Q14EA");
  EXPECT_EQ(chip_params.family, 3);
  EXPECT_EQ(chip_params.rom_size, 8192u);
  EXPECT_EQ(chip_params.banks, 13);
  EXPECT_EQ(chip_params.stack_depth, 16);
  EXPECT_EQ(chip_params.flags, 1);
  EXPECT_FALSE(parse_chip_params("qelcPQ12A,1,1024,4,2,0,0"));
  EXPECT_EQ(chip_params.name, "Q14EA");
  // take returns 3 here, and neither -P form gives a message.
  EXPECT_EQ(take({"-PXYZ", "-P"}), 3);
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  chip_params = chip_params_t();
}

// The regions of a 14-bit chip with two banks: a region per range of every data class
// but RAM and ABS1, none for the special function registers, psects named after them.
TEST_F(startup_test, regions_from_memory_space_records) {
  parse_chip_params("QELCPQ14A,2,8192,4,8,0,1");
  for (const char *r : {"MS0:code@CODE=00h-01FFFh", "MS1:data@BANK0=020h-06Fh", "MS1:data@BANK1=0A0h-0EFh",
                        "MS1:data@BANK2=0110h-016Fh", "MS1:data@RAM=020h-06Fh", "MS1:data@ABS1=020h-06Fh",
                        "MS1:data@COMMON=070h-07Fh", "MS1:data@SFR0=00h-01Fh", "MS1:data@GPR=040h-04Fh,060h-06Fh",
                        "MS2:eedata@EEDATA=00h-0FFh"})
    ASSERT_TRUE(parse_space_record(r)) << r;
  // Regions are made after the chip record and all space records have been read.
  init_regions();
  for (const char *none : {"RAM", "ABS1", "SFR0"}) EXPECT_EQ(find_region(none), nullptr) << none;
  cg_region *bank1 = find_region("BANK1");
  ASSERT_NE(bank1, nullptr);
  EXPECT_EQ(bank1->bank, 1);
  EXPECT_EQ(bank1->preference, 2);
  EXPECT_EQ(bank1->bank_class, 1024u);
  EXPECT_EQ(bank1->low, 0xA0u);
  // The size is the range's length: 0xEF - 0xA0 + 1 = 0x50.
  EXPECT_EQ(bank1->size, 0x50u);
  EXPECT_EQ(bank1->psects[PS_BSS]->name, "bssBANK1");
  EXPECT_EQ(bank1->psects[PS_BSS]->flags, "class=BANK1,space=1");
  EXPECT_EQ(find_region("BANK2")->preference, 5);
  cg_region *common = find_region("COMMON");
  // COMMON belongs to no bank, shown as -1.
  EXPECT_EQ(common->bank, -1);
  // The GPR record has two ranges; the second becomes its own region, GPR_1, starting at 0x60.
  ASSERT_NE(find_region("GPR_1"), nullptr);
  EXPECT_EQ(find_region("GPR_1")->low, 0x60u);
  // The code region gets no bss psect.
  EXPECT_EQ(find_region("CODE")->psects[PS_BSS], nullptr);
  EXPECT_EQ(find_region("EEDATA")->preference, 1000);
  EXPECT_NE(std::find(stack_regions.begin(), stack_regions.end(), bank1), stack_regions.end());
  // Sorted by preference: bank 0 before bank 1 before the bank 2 of the 14-bit family.
  auto at = [](const char *n) { return std::find(all_regions.begin(), all_regions.end(), find_region(n)); };
  EXPECT_LT(at("BANK0"), at("BANK1"));
  EXPECT_LT(at("BANK1"), at("BANK2"));
  // chip_params is global and is reset for later tests.
  chip_params = chip_params_t();
}

}  // namespace
