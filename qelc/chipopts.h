// The chip-dependent arguments of the passes: what the chip record and the driver's own
// option values make of the preprocessor's, parser's, code generator's, assembler's,
// linker's, hex converter's and hex merger's command lines, and the names of the run-time
// libraries. The runners call these at fixed places of their lists.
#pragma once
#include <cstdint>
#include <string>

#include "arglist.h"

void add_preprocessor_defines(arg_list *list);
void add_parser_options(arg_list *list);
void add_codegen_chip_option(arg_list *list);
void add_assembler_options(arg_list *list);
// Armed by the prelink's call; the final link's call adds "-p<f>_text=<a>h" per
// <f>_absaddr symbol of the prelink's symbol file.
void add_absolute_function_options(arg_list *list, bool final_link);
void add_linker_psect_options(arg_list *list);
// Marks the words that the placement options fix (the QEL12 reset vector, the QEL14
// calibration word) used in the code classes, before any class option is made from
// them: otherwise the prelink's classes would still offer them and the prelink would
// place code over them.
void mark_fixed_placements();
// The program-memory classes over pages that the assembly asked for: CODE's free words
// as one range.
void make_span_classes();
// The class of program memory that the 14-bit modules' constant tables go to in a link
// with objects (MODULE_TABLE_CLASS), or "" when the link has none. It is the linker's
// alone: the debug files and the memory summary learn of it beside the code space's
// classes.
inline constexpr const char *MODULE_TABLE_CLASS = "ATABLES";
std::string module_table_class();
void add_fill_option(arg_list *list, uint32_t format_bits);
void add_default_fill(arg_list *list);

// The code generator's stack value: STACKDEPTH (or the architecture's default), one less
// under a debugger. Computed afresh for every run; the chip record is never changed.
uint32_t codegen_stack_value();
// Whether the code generator refuses a chain of calls past that depth: always on QEL12
// (whose stack the no-stack calls stretch), on the other families while stackwarn is on.
bool codegen_checks_stack_depth();
// "qvqel-d<name>.<ext>" with --double=32, else "qvqel--<name>.<ext>", in the install
// lib directory unless name is absolute.
std::string runtime_library(const std::string &name, const char *extension);
// The EEPROM support p-code library of the chip; "" when the chip has no EEPROM.
std::string eeprom_pcode_library();
bool debugger_selected();
int chip_arch_code();
