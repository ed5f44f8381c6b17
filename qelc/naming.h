// Input classification and file naming. Every file name that a pass makes comes from
// three things: the output directory, the object directory (intermediate files) and one
// output name. The positional inputs are sorted into the driver's input lists by
// extension, and what each input will produce is named at once.
#pragma once
#include <cstdint>
#include <string>

void classify_input(const std::string &path);
// The option engine's callback: keeps the input for classification after the options.
void add_positional_input(const char *text);
void set_output_dir(const std::string &directory);
void choose_output_name(const std::string &path);

bool has_suffix(const std::string &name, const char *suffix);  // case ignored
bool is_asm_source(const std::string &name);
std::string replace_extension(const std::string &path, const std::string &extension);
std::string replace_extension_of_tail(const std::string &path, const std::string &extension);
// The tail with its extension replaced, in directory (when given) as a path relative to
// the current directory, or absolute when it lies outside.
std::string path_with_extension(const std::string &path, const std::string &extension, const std::string &directory);
std::string output_file_name(const std::string &extension);
std::string object_file_name(const std::string &path, const std::string &extension);
const char *output_format_extension(uint32_t bits);
