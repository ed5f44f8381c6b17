// shelvor's modules: a library member made from an object file or from a file of
// intermediate code, reading the members of a library, and writing a library.
//
// An object library (.lib) holds relocatable object modules; its directory lists for each
// module the global symbols it defines (flag 0) and those it refers to (flag 1). An
// intermediate-code library (.lpp) holds scrambled intermediate code; its directory lists
// the global names each module defines. Both share the layout of common/objlib.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objlib.h"

struct library_member {
  std::string name;
  uint8_t spare[4] = {};
  std::vector<library_symbol> symbols;
  std::vector<uint8_t> bytes;
};

// A name ending in ".lpp" (any case): an intermediate-code library.
bool is_pcode_library(const std::string &path);

// The first module of an object file, its bytes up to and including END; false after a
// message when the file cannot be read or holds no whole module.
bool object_member(const std::string &path, library_member &m);
// A file of intermediate code, scrambled, with the global names it defines.
bool pcode_member(const std::string &path, library_member &m);
// The global names that a text of intermediate code defines: file-scope declarations of
// the extern class with a count other than 0.
std::vector<std::string> pcode_defined_names(const std::string &text);

bool read_library(const std::string &path, std::vector<library_member> &members);
// Writes the library to a new file that then replaces path, so that a failure leaves the
// old library as it was.
bool write_library(const std::string &path, const std::vector<library_member> &members);
