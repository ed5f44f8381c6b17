/*
 * Writes the head of the generated assembly to standard output: a subtitle and page-width option,
 * then a processor line when a chip name is known, the status-bit macros and the register equates.
 * emit_preamble first ORs CGF_AUTOSTATIC and the family's bits into cg_flags, and those flags then
 * choose which equate table and whether the pclath line is printed. asm_text writes text only when
 * printf_scan_mode is off.
 */
#include "asmhead.h"

#include <cstdio>

#include "registry.h"
#include "settings.h"

namespace {

struct bit_macro {
  const char *name;
  const char *insn;
  const char *bit;
};
const bit_macro bit_macros[] = {
    {"clrc", "bcf", "3,0"},    {"clrz", "bcf", "3,2"},    {"setc", "bsf", "3,0"},    {"setz", "bsf", "3,2"},
    {"skipc", "btfss", "3,0"}, {"skipz", "btfss", "3,2"}, {"skipnc", "btfsc", "3,0"}, {"skipnz", "btfsc", "3,2"},
};

struct equate {
  const char *name;
  int value;
};
const equate enhanced_equates[] = {{"indf", 0}, {"indf0", 0}, {"indf1", 1}, {"pc", 2},     {"pcl", 2},
                                   {"status", 3}, {"fsr0l", 4}, {"fsr0h", 5}, {"fsr1l", 6}, {"fsr1h", 7},
                                   {"bsr", 8},  {"wreg", 9},  {"intcon", 11}, {"c", 1},    {"z", 0}};
const equate midrange_equates[] = {{"indf", 0}, {"indf0", 0}, {"pc", 2}, {"pcl", 2}, {"status", 3},
                                   {"fsr", 4},  {"fsr0", 4},  {"c", 1},  {"z", 0}};

// cg_flags bits of each family, by cg_family.
const uint32_t family_bits[] = {
    0,
    CGF_QEL12 | CGF_QELLOMID | CGF_QELREGULAR,
    CGF_QEL14 | CGF_QELMIDHI | CGF_QELLOMID | CGF_QELREGULAR,
    CGF_QEL14 | CGF_QEL14E | CGF_QELMIDHI | CGF_QELLOMID,
};

}  // namespace

void asm_text(const std::string &text) {
  if (!printf_scan_mode) fputs(text.c_str(), stdout);
}

void emit_preamble() {
  cg_flags |= CGF_AUTOSTATIC;
  // Only families 1 to 3 index family_bits; any other family adds no bits here.
  if (chip_params.family >= 1 && chip_params.family <= 3) cg_flags |= family_bits[chip_params.family];
  if (!chip_params.name.empty()) printf("\tprocessor\t%s\n", chip_params.name.c_str());
  for (const bit_macro &m : bit_macros) printf("%s\tmacro\n\t%s\t%s\n\tendm\n", m.name, m.insn, m.bit);
  // CGF_QEL14E is tested first because family 3 also carries CGF_QELLOMID and would otherwise get
  // the midrange table.
  if (cg_flags & CGF_QEL14E) {
    for (const equate &e : enhanced_equates) printf("%s\tequ\t%d\n", e.name, e.value);
  } else if (cg_flags & CGF_QELLOMID) {
    for (const equate &e : midrange_equates) printf("%s\tequ\t%d\n", e.name, e.value);
  }
  // Set for families 2 and 3, in addition to the table printed above.
  if (cg_flags & CGF_QEL14) printf("pclath\tequ\t10\n");
}

void emit_asm_head() {
  printf("\topt subtitle \"Quorvane Software Allsight Code Generator build %s\"\n\n", qelc_build_number);
  printf("\topt pagewidth 120\n");
  emit_preamble();
}
