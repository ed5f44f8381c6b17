/*
 * Sorts input files into the driver's lists by their extension, ignoring case, and builds every
 * file name from a path, an extension and the driver's output or object directory. classify_input
 * names each source's object or intermediate file as soon as it files the source, so
 * drv.object_dir is read at that moment. The output directory keeps its first setting.
 * choose_output_name takes both that directory and the output name from a single path.
 */
#include "naming.h"

#include <strings.h>

#include <cstring>

#include "alert.h"
#include "driver.h"
#include "osdep.h"

namespace {

struct format_extension {
  uint32_t bits;
  const char *extension;
};

// Searched in order for the first row that shares a bit with the value; a value that
// shares none gives "hex".
const format_extension output_format_extension_table[] = {
    {0x1, "hex"}, {0x2, "tek"}, {0x4, "aahex"}, {0x8, "s19"}, {0x10, "ubr"}, {0x20, "bin"}, {0x20040, "tsk"},
};

// The part after the last backslash, slash or colon.
std::string tail_of(const std::string &path) {
  size_t cut = path.find_last_of("\\/:");
  // A path that ends in a separator gives an empty tail.
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The directory part of a path written with either separator; "" when none.
std::string directory_of(const std::string &path) {
  size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos) return "";
  // A path whose only separator is the leading one, such as "/a", keeps the root "/"; "a/b" gives
  // "a".
  return cut == 0 ? "/" : path.substr(0, cut);
}

}  // namespace

bool has_suffix(const std::string &name, const char *suffix) {
  size_t n = strlen(suffix);
  // A name shorter than the suffix never matches, and "X.ASM" does match ".asm".
  return name.size() >= n && strcasecmp(name.c_str() + name.size() - n, suffix) == 0;
}

bool is_asm_source(const std::string &name) { return has_suffix(name, ".as") || has_suffix(name, ".asm"); }

// Only a dot of the last component starts an extension: dir.d/name has none.
std::string replace_extension(const std::string &path, const std::string &extension) {
  size_t dot = path.rfind('.');
  size_t separator = path.find_last_of("\\/:");
  // With extension "obj", "dir.d/name" gives "dir.d/name.obj" and "a.c" gives "a.obj".
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return path + "." + extension;
  return path.substr(0, dot + 1) + extension;
}

std::string replace_extension_of_tail(const std::string &path, const std::string &extension) {
  return replace_extension(tail_of(path), extension);
}

std::string path_with_extension(const std::string &path, const std::string &extension, const std::string &directory) {
  std::string name = replace_extension_of_tail(path, extension);
  // Without a directory the input's own directory is dropped: "src/a.c" gives "a.obj", relative to
  // the current directory.
  if (directory.empty()) return name;
  return relative_path(path_join(directory, name));
}

std::string output_file_name(const std::string &extension) {
  return path_with_extension(drv.output_name, extension, drv.output_dir);
}

std::string object_file_name(const std::string &path, const std::string &extension) {
  return path_with_extension(path, extension, drv.object_dir);
}

// A row matches when it shares any bit with the value. Bits 0x24 give "aahex" because 0x4 comes
// first, 0x40 alone gives "tsk", and 0 gives "hex".
const char *output_format_extension(uint32_t bits) {
  for (const format_extension &f : output_format_extension_table)
    if (f.bits & bits) return f.extension;
  return "hex";
}

void add_positional_input(const char *text) { drv.positional_list.push_back(text); }

void classify_input(const std::string &path) {
  // This count also includes inputs whose extension matches no list and only raise message 894.
  drv.input_count++;
  if (is_asm_source(path)) {
    drv.asm_source_list.push_back(path);
    drv.object_list.push_back(object_file_name(path, "obj"));
  } else if (has_suffix(path, ".c") || has_suffix(path, ".usb")) {
    drv.c_source_list.push_back(path);
    drv.intermediate_list.push_back(object_file_name(path, "parsel"));
  } else if (has_suffix(path, ".parsel")) {
    drv.intermediate_list.push_back(path);
  } else if (has_suffix(path, ".lpp")) {
    drv.lpp_input_list.push_back(path);
  } else if (has_suffix(path, ".obj") || has_suffix(path, ".lib")) {
    drv.object_list.push_back(path);
  } else if (has_suffix(path, ".hex")) {
    drv.hex_input_list.push_back(path);
  } else {
    message(894, path);
  }
}

void set_output_dir(const std::string &directory) {
  if (!is_directory(directory)) message(1180, directory);
  std::string absolute = absolute_path(directory);
  // A later, different directory raises message 1255 and is not assigned, so the first setting
  // stays.
  if (drv.output_dir.empty())
    drv.output_dir = absolute;
  else if (absolute != drv.output_dir)
    message(1255, absolute, drv.output_dir);
}

void choose_output_name(const std::string &path) {
  std::string dir = directory_of(path);
  if (!dir.empty()) set_output_dir(dir);
  std::string name = tail_of(path);
  // A tail ending in a dot is kept as given. Otherwise its extension is replaced or added:
  // "out/prog.x" sets directory "out" and gives "prog.obj" when stopping at objects, and an empty
  // tail becomes "." plus the extension.
  if (name.empty() || name.back() != '.') {
    size_t dot = name.rfind('.');
    name = dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
    name += drv.stop_at_object ? "obj" : output_format_extension(OUT_INTEL);
  }
  drv.output_name = name;
}
