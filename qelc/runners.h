// The pass runners: one per program that the driver starts. Each builds the program's
// argument list from the driver's option values, the chip and the file names that the
// pass sequence hands it, and gives it to run_pass, which adds what every child gets,
// applies the --getoption/--setoption option files, prints the command line under -V,
// honours --noexec, runs the child from the install directory and waits for it.
//
// Names: <base> is a path with its base name and a trailing dot ("dir/name."), so that
// <base>pre names dir/name.pre. The arguments reach the child exactly as built; quoting
// is only for what -V prints.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "arglist.h"

enum pass_index : uint32_t {
  PASS_SRCPAGER, PASS_PREMAC, PASS_PARSEL, PASS_EMITOR, PASS_MNEMOR, PASS_JOINOR,
  PASS_ROMWRIT, PASS_BLENDOR, PASS_SYMVERT, PASS_SHELVOR, PASS_XINDEX, PASS_DUMP,
};

// Children that ended with a non-zero status or could not be started.
extern uint32_t pass_failure_count;

bool run_pass(arg_list *list);  // consumes the list
bool run_srcpager(const std::string &output, const std::string &source, bool html);
bool run_dump(const std::string &object, const std::string &name);  // writes <name>.dmp
bool run_preprocessor(const std::string &base, const std::string &source);
bool run_parser(const std::string &base);
// The assembly file made, "" on failure.
std::string run_code_generator(const std::string &base, const std::vector<std::string> &inputs, bool printf_run);
bool run_assembler(const std::string &base, const std::string &source, bool assembly_source, bool no_optimise);
bool build_and_link(const std::string &symbol_file, const std::string &map_file);
bool run_romwrit(const std::string &hex_file, uint32_t format_bits);
bool run_blendor(const std::string &hex_file, uint32_t format_bits);
bool run_symvert(const std::string &hex_file, const std::string &symbol_file, uint32_t format_bit);
bool run_librarian(bool p_code);
// A library (r) of the given modules.
bool run_librarian_of(const std::string &library, const std::vector<std::string> &modules);
// Rearranges a library: the named modules first, in the order given.
bool run_librarian_ordered(const std::string &library, const std::vector<std::string> &modules);
bool run_xindex();

// The prototype file of a parser run, sorted and wrapped for a header (extern lines, then
// static lines, each in new and old style).
void wrap_prototypes(const std::string &base);
// Replaces the configurable arguments of list by the lines (the --setoption rule).
void replace_configurable(arg_list *list, const std::vector<std::string> &lines);
