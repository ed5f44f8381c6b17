// Global settings of the code generator that the program model reads. The start-up
// writes them while it takes the options; every other module only reads them.
#pragma once
#include <cstdint>

// cg_flags: bit i stands for name i of the global flag names.
enum : uint32_t {
  CGF_GLOBOPT = 1u << 3,
  CGF_AUTOSTATIC = 1u << 4,
  CGF_IEEE_DBL = 1u << 5,
  CGF_IEEE_FLT = 1u << 6,
  CGF_FORCEBANK = 1u << 7,
  CGF_QEL12 = 1u << 8,
  CGF_QEL14 = 1u << 9,
  CGF_QEL14E = 1u << 10,
  CGF_QELMIDHI = 1u << 11,
  CGF_QELLOMID = 1u << 12,
  CGF_QEL42A = 1u << 13,
  CGF_QELREGULAR = 1u << 14,
  CGF_SPEEDOPT = 1u << 15,
  CGF_SPACEOPT = 1u << 16
};
extern const char *const global_flag_names[17];  // indexed by bit; 0 to 2 unnamed

extern uint32_t cg_flags;
extern int8_t warning_level;      // -W: the simplifier's own threshold as well
extern bool annotate_asm;         // -S
extern bool asm_comments;         // keep the comment lines of assembler records
extern bool const_objects_option; // substitute never-written and read-only objects by their values
extern bool checking_autos;       // the whole-program stage's check of auto references
