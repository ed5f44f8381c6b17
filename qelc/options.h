// The driver's option table and its handlers. The table (opttable.cpp) is data: one row
// per option or step, in processing order, with its keyword table and help record; the
// handlers (opthandlers.cpp) do what an occurrence of an option does at once. What a
// setting finally does to a pass is read where the pass is run.
#pragma once
#include <cstdint>

#include "qvopt.h"

// Option ids, as handle_option switches on them.
enum option_id_t : int32_t {
  ID_SETUP = 2, ID_E = 3, ID_Q = 4, ID_MSGDISABLE = 5, ID_ERRFORMAT = 6, ID_WARNFORMAT = 7, ID_MSGFORMAT = 8,
  ID_HELP = 9, ID_CHIPINFO = 10, ID_VER = 12, ID_MEMMAP = 13, ID_GETOPTION = 14, ID_SETOPTION = 15,
  ID_CHIP = 16, ID_CR = 17, ID_C = 18, ID_G = 19, ID_PRE = 20, ID_PASS1 = 21, ID_D = 22, ID_I = 23, ID_L = 24,
  ID_A = 25, ID_M = 26, ID_NOEXEC = 27, ID_NODEL = 28, ID_ASMLIST = 29, ID_HTML = 30, ID_SHROUD = 31,
  ID_TIME = 32, ID_PROTO = 33, ID_SCANDEP = 34, ID_N = 35, ID_O = 36, ID_OUTDIR = 37, ID_P = 38,
  ID_STRICT = 39, ID_S = 40, ID_U = 41, ID_V = 42, ID_X = 43, ID_WARN = 44, ID_OPT = 45, ID_RUNTIME = 46,
  ID_OUTPUT = 47, ID_SUMMARY = 48, ID_CHAR = 49, ID_DOUBLE = 50, ID_FLOAT = 51, ID_IDE = 52,
  ID_DEBUGGER = 53, ID_ROM = 54, ID_RAM = 55, ID_FILL = 56, ID_SERIAL = 57, ID_CHECKSUM = 58, ID_LANG = 61,
  ID_ERRORS = 62, ID_OBJDIR = 63, ID_ADDRQUAL = 64, ID_ECHO = 65, ID_CODEOFFSET = 1024,
};

// Ends with a row of order 0.
extern option_row option_table[];

// Start-up: every keyword option takes its keyword defaults, then the driver's own
// defaults are stored with their default marks.
void set_option_defaults();

void handle_option(option_row *row, const char *argument);
void handle_memory_ranges(option_row *row, const char *argument);
void handle_msgdisable(option_row *row, const char *argument);
void handle_code_offset(option_row *row, uint32_t value);
void step_ide_formats(option_row *row, const char *argument);
void step_banner(option_row *row, const char *argument);
void step_warning_level(option_row *row, const char *argument);
void step_require_chip(option_row *row, const char *argument);
void step_error_limit(option_row *row, const char *argument);

// --help, --help=<option> and --<option>=help.
void print_help(option_row *row, const char *argument);
const char *option_usage(const option_row *row);
