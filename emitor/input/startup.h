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

// Opens the assembly file (`assembly`, "" for standard output as it is), the debug-symbol
// file and the information page; an output that is one of `inputs` is refused (398), and
// one that cannot be made stops the run (378, 461). The files are written beside their
// targets and put in place at the close.
void open_output_files(const std::vector<std::string> &inputs, const std::string &assembly);
// Closes the assembly and debug-symbol files and puts them in place; false (a message
// naming the file given) when a write or the close failed, and then neither is changed.
bool close_output_files_of_run();

// The debug-symbol file head: the flag names, the version and the chip.
void write_sdb_header();
// One line per function with printf usage, in symbol hash order.
void write_printf_features();
// Whether any function has printf usage: without one the feature list is empty whatever
// the rest of the printf run finds.
bool any_printf_features();
