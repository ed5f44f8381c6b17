// Start-up of the code generator: the options into the global settings, the chip record
// and the memory-space records of the driver, the output files, the heads of the
// assembly and debug-symbol files, and the printf feature list of the -F run.
#pragma once
#include <string>
#include <vector>

// Takes the options from the front of the vector (argv[0] is the program); returns the
// index of the first positional argument.
int take_options(int argc, char **argv);
// -PQELC... and -PMS... (the text after the option letter). False when ignored.
bool parse_chip_params(const char *text);
bool parse_space_record(const char *text);
// -M<name> or -M<n>: one bit of cg_flags; message 716 when unknown.
void set_global_flag(const char *text);
// The optimisation letters of -O and -Z.
void optimisation_letters(const char *text);

// The debug-symbol file head: the flag names, the version and the chip.
void write_sdb_header();
// One line per function with printf usage, in symbol hash order.
void write_printf_features();
