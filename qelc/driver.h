// The state of one run of the driver qelc, and the start-up services that the option
// table's steps and main share: the interrupt handler, driver_init, the banner, the
// exit path and the removal of the driver's own files.
//
// The run: start-up (main.cpp) -> the option table, row by row (opttable.cpp,
// opthandlers.cpp) -> reconciliation and checks (main.cpp) -> the passes (run_passes,
// the next stage of the driver).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chipdb.h"
#include "lists.h"

struct option_row;

// Bits of the keyword options that the driver reads itself.
enum : uint32_t {
  OUT_INTEL = 0x1,
  OUT_LIB = 0x200000,
  OUT_LPP = 0x400000,
  OPT_ASM = 0x1,
  OPT_ASMFILE = 0x2,
  OPT_SPEED = 0x20000,
  OPT_SPACE = 0x40000,
  OPT_DEBUG = 0x80000,
  FLOAT_DOUBLE = 0x400,
  SIZE_24 = 1,
  SIZE_32 = 2,
  IDE_CORVIDE = 1,
  IDE_TOLVANE = 2,
  DEBUGGER_NONE = 1,
  RUNTIME_CLIB = 0x4,
  RUNTIME_KEEP = 0x10,
};

// The programs that the driver runs, in the order of its program table.
constexpr int program_count = 12;
extern const char *const program_names[program_count];

struct driver_state {
  // Option values (the option table points at these).
  uint32_t ide = 0, debugger = 0, quiet = 0, html = 0, warn = 0, summary = 0, errors = 0;
  uint32_t stop_at_object = 0 /* -C */, stop_at_assembly = 0 /* -S */, noexec = 0, echo = 0, nodel = 0;
  uint32_t asmlist = 0, shroud = 0, time = 0, proto = 0, scandep = 0, ident_length = 0 /* -N */;
  uint32_t preprocess_asm = 0 /* -P */, strip_locals = 0 /* -X */, addrqual = 0, opt = 0, output = 0;
  uint32_t char_type = 0, double_type = 0, float_type = 0, runtime = 0;
  char oscval[32] = {};  // the text of --runtime=oscval:<hex>

  int verbose = 0;
  int language = 9;
  bool pass1 = false, pre = false, strict = false;
  bool template_mode = false;  // -E, the format options, --ide
  bool object_dir_given = false;
  bool output_name_given = false, map_flag = false, debug_symbols = false, debug_build = false;
  bool cross_reference = false, get_options = false, set_options = false;
  std::string error_file, map_file, symbol_file, cr_file, fill, serial, checksum, msgdisable;
  std::string error_template, warning_template, message_template;
  FILE *error_stream = nullptr;
  std::string option_files[program_count];  // --getoption / --setoption
  std::vector<std::string> linker_options, linker_libraries, codegen_libraries, assembler_args;
  // Data classes that the code generator cut out of a bank around absolute objects, as
  // linker class ranges ("BANK0h=041h-06Fh"), read from the assembly files.
  std::vector<std::string> cut_classes;
  // Program-memory classes over pages that the assembly files ask for (cutclass.h).
  std::vector<std::string> span_classes;

  // --checksum, as read.
  int32_t checksum_width = -2, checksum_algorithm = 2;
  uint32_t checksum_start = 0, checksum_end = 0, checksum_destination = 0, checksum_offset = 0;
  uint32_t checksum_code = 0;
  bool checksum_code_given = false;
  uint32_t serial_address = 0;

  // The chip and its memory.
  std::string chip_database;
  chip_record *chip = nullptr;
  bool chip_given = false;
  uint32_t code_offset = 0;
  mem_space *spaces = nullptr;
  mem_space *rom_space = nullptr, *ram_space = nullptr;  // what --rom and --ram work on
  uint32_t opt_at_memory_map = 0;
  uint32_t reset_bits_address = 0;
  std::vector<address_range> debugger_reserved[4];  // ZEDO1RAM, ZEDO1ROM, ZEDO2RAM, ZEDO2ROM

  // Inputs and names.
  std::vector<std::string> c_source_list, asm_source_list, intermediate_list, lpp_input_list, object_list,
      hex_input_list, positional_list, preprocessor_option_list;
  uint32_t input_count = 0;
  std::string output_dir, object_dir, output_name;
  std::string include_option;  // -I<install include directory>

  // Files of the run.
  bool initialised = false;  // driver_init has made the temporary names
  std::string printf_feature_file, usb_c_file, parser_temp_file;  // T0, T1, T2
  std::string temp_map_file;
  // The final link's object, which romwrit turns into the images: a name of this build's
  // own, so that builds side by side in one folder never read each other's.
  std::string linked_object;
  std::vector<std::string> delete_list;
  std::vector<std::string> saved_args;  // the command line as given, for --echo
  bool old_style_chip = false;
  std::string version_text;
  std::string warn_option;  // -W<n> for the passes
  bool banner_printed = false;
};

extern driver_state drv;

// The driver's exit hook and interrupt path; never returns.
[[noreturn]] void cleanup_and_exit(int status);
bool build_failed();
void driver_init();
void install_interrupt_handler(option_row *row, const char *argument);
void handle_setup(option_row *row, const char *argument);
void print_banner();
void join_standard_error();
// Takes standard error back from the error file and drops the file, its old text kept.
void drop_error_file();
int stderr_sink(const char *line);
// Removes one of the driver's files unless --nodel (with -V: "del <name>" first).
void remove_temp_file(const std::string &name);
// A file that an interrupt must take away too (registered for the signal handler).
void register_exit_removal(const std::string &name);
void add_to_delete_list(const std::string &name);
// --nodel: temporary files stay, at exit and after an interrupt.
void keep_driver_files(bool keep);
// With -V: the settings that the passes will be run with.
void print_option_state();

// The passes: the stage that follows the option checks. Returns when they are done.
void run_passes();
