/*
 * Writes the head of the assembly file: the title and page-width lines, then a preamble that adds
 * the chip family's bits to cg_flags and writes the processor line, bit-test macros and register
 * equates. The preamble sets the family bits before it picks the equate set, because that choice
 * reads those same bits. Start-up helpers also live here: one marks every run-time helper name as
 * used, and one widens double and float to 4 bytes under the IEEE flags.
 */
#include "asmhead.h"

#include <cstdio>
#include <cstring>

#include "registry.h"
#include "settings.h"
#include "types.h"

namespace {

// Each row becomes a three-line macro: its name, one instruction with its bit operand, then endm.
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
// Written only when CGF_QEL14E is set; midrange_equates is used instead when only CGF_QELLOMID is.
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

// The run-time helpers that code selection may call; a library module that defines one is
// pulled whether the program names it or not.
const char *const runtime_helper_names[] = {
    "___lmul",  "___tmul",   "___wmul",   "___bmul",   "___lbmod",  "___lbdiv",  "___abmod",  "___abdiv",
    "___lwmod", "___lwdiv",  "___awmod",  "___awdiv",  "___fladd",  "___fldiv",  "___flmul",  "___flsub",
    "___fltol", "___flneg",  "___lbtofl", "___abtofl", "___awtofl", "___lwtofl", "___altofl", "___lltofl",
    "___lttofl", "___attofl", "___ftadd", "___ftdiv",  "___ftmul",  "___ftsub",  "___fttol",  "___ftneg",
    "___lbtoft", "___abtoft", "___awtoft", "___lwtoft", "___altoft", "___lltoft", "___lttoft", "___attoft",
    "___aldiv", "___almod",  "___llmod",  "___lldiv",  "___ltdiv",  "___atdiv",  "___atmod",  "___ltmod",
    "___ltdiv", "___ltdiv",  "___ftge",   "___flge",   "_eecpymem", "_memcpyee",
    // the conversions between the two floating formats, which the code rules call as
    // well: without them a 24-bit float passed or assigned to a 32-bit double found no
    // helper to link
    "___fttofl", "___fltoft",
};

}  // namespace

void mark_runtime_helpers() {
  // Every helper is marked whether or not the program calls it, so any library module that defines
  // one is linked.
  for (const char *name : runtime_helper_names) mark_name_used(name);
}

void apply_float_sizes() {
  for (basic_type_def &row : basic_types) {
    // Only the rows named "d" and "f" change, and only when their flag is set; the other rows keep
    // their size.
    if ((cg_flags & CGF_IEEE_DBL) && strcmp(row.name, "d") == 0) row.size = 4;
    if ((cg_flags & CGF_IEEE_FLT) && strcmp(row.name, "f") == 0) row.size = 4;
  }
}

void asm_text(const std::string &text) {
  if (!printf_scan_mode) fputs(text.c_str(), stdout);
}

void emit_preamble() {
  cg_flags |= CGF_AUTOSTATIC;
  // The family indexes family_bits; a family outside 1..3, including 0, adds no bits. For example,
  // family 2 adds CGF_QEL14, CGF_QELMIDHI, CGF_QELLOMID and CGF_QELREGULAR.
  if (chip_params.family >= 1 && chip_params.family <= 3) cg_flags |= family_bits[chip_params.family];
  if (!chip_params.name.empty()) printf("\tprocessor\t%s\n", chip_params.name.c_str());
  for (const bit_macro &m : bit_macros) printf("%s\tmacro\n\t%s\t%s\n\tendm\n", m.name, m.insn, m.bit);
  // Family 3 sets both CGF_QEL14E and CGF_QELLOMID, so testing the enhanced flag first gives it
  // only the enhanced equates.
  if (cg_flags & CGF_QEL14E) {
    for (const equate &e : enhanced_equates) printf("%s\tequ\t%d\n", e.name, e.value);
  } else if (cg_flags & CGF_QELLOMID) {
    for (const equate &e : midrange_equates) printf("%s\tequ\t%d\n", e.name, e.value);
  }
  // Families 2 and 3 carry CGF_QEL14, so they get this line after whichever equate set was
  // written.
  if (cg_flags & CGF_QEL14) printf("pclath\tequ\t10\n");
}

void emit_asm_head() {
  printf("\topt subtitle \"Quorvane Software Allsight Code Generator build %s\"\n\n", qelc_build_number);
  printf("\topt pagewidth 120\n");
  emit_preamble();
}
