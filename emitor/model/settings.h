// Global settings of the code generator that the program model reads. The start-up
// writes them while it takes the options; every other module only reads them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>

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

// ---- the settings of the command line ----
struct hash_table;
struct mem_space;

// The chip record of -PQELCP<name>,<family>,<rom>,<banks>,<stack>,<fifth>,<flags>.
struct chip_params_t {
  std::string name;
  int32_t family = 0;      // cg_family: 1 QEL12, 2 QEL14, 3 QEL14E; 0 before a record is read
  uint32_t rom_size = 0;   // program memory size
  int32_t banks = 0;       // RAM banks
  int32_t stack_depth = 0; // hardware stack depth
  int32_t fifth = 0;       // stored; nothing reads it
  int32_t flags = 0;       // chip flag word: bit 0 stack-depth option, bit 1 no-stack option
};
enum : int32_t { FAMILY_QEL12 = 1, FAMILY_QEL14 = 2, FAMILY_QEL14E = 3 };

extern chip_params_t chip_params;
// The widest function result that comes back in W. QEL12 returns only with retlw, which
// loads W: every result lies in the parameter area there.
inline int64_t result_bytes_in_w() { return chip_params.family == FAMILY_QEL12 ? 0 : 1; }
extern mem_space *chip_spaces;        // the -PMS records
extern int32_t opt_level;             // -O/-Z letters G and U
// The optimisation word of the code generator. Bit 2: the per-function pass keeps the
// statements as they are (no constant propagation, no removal of dead stores); set when
// the command line names no optimisation level (no -O letter G or U).
enum : uint32_t { OPTW_PLAIN = 1u << 2 };
extern uint32_t opt_word;
extern std::string chip_info_path;    // CHIPINFO, then -C
extern std::string asm_output_name;   // -A<file>
extern bool asm_output_mode;          // -A was given: every positional argument is an input
extern bool line_directives;          // -D: file and line directives before statements
extern FILE *sdb_stream;              // -D<file>: the debug-symbol file
extern bool printf_scan_mode;         // -F
extern std::string number_format;     // "0%lXh", or "%ld" with -RD
extern int32_t addrqual_mode;         // 0 ignore, 1 request, 2 require, 3 reject
extern uint32_t runtime_bits;         // 1 keep, 2 init, 4 clear
extern int32_t pass_limit;            // -O/-Z letter V
extern bool html_page;                // --udf= opened the information page

// The name lists of -B, -N and -Q: hash tables of 128 buckets keyed by the (first) name.
struct extern_name_row {
  std::string name;
  uint32_t count;
};
struct call_size_row {
  std::string name;
  uint32_t first, second;
};
struct extra_call_row {
  std::string caller, callee;
  std::string key;  // the pair as given: one row per pair, a caller may have many
};
extern hash_table *extern_name_list;
extern hash_table *call_size_list;
extern hash_table *extra_call_list;
void make_name_lists();
// The constant tables of other modules whose module reads them through an entry of its
// own, beside them ("stringpage<name>"), which the driver found in their objects.
extern std::unordered_set<std::string> table_entry_names;
// The constant tables of other C modules that lie over pages, with no entry beside them.
extern std::unordered_set<std::string> table_span_names;
// The object is linked later with modules compiled on their own that no input of this
// build shows (--modules: qelc -C, or a library of objects).
extern bool linked_with_other_modules;
// An object linked with this one holds an interrupt function (the driver read its saved_w).
extern bool interrupt_in_other_module;

// The names in use: a library module that defines one of them is pulled.
void mark_name_used(const std::string &name);
bool name_is_used(const std::string &name);
