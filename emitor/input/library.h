// Intermediate-code libraries (.lpp): after the intermediate files are read, the modules
// of the libraries that define a name the program still needs are read like intermediate
// files, pass after pass, until a pass pulls nothing. A module is pulled at most once.
#pragma once
#include <string>
#include <vector>

void pull_modules(const std::vector<std::string> &libraries);

// Whether a library module that defines the name is to be read: a known symbol that is
// still only declared, or, for a name no symbol has, one of the names in use.
bool module_symbol_needed(const std::string &name);
