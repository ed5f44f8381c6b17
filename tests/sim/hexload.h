// Reads an Intel HEX image as romwrit writes it (program word a little-endian at byte
// addresses 2a and 2a+1, extended linear or segment address records) into program memory.
// Configuration words, ID locations and EEPROM data are read and left out; anything else
// beyond program memory is an error.
#pragma once
#include <string>

#include "chip.h"
#include "core.h"

// False (after messages with file and line) when the file cannot be read, a record is
// malformed or fails its checksum, the end record is missing, or data lie outside
// program memory.
bool load_hex(const std::string &path, const sim_chip &chip, program_image &image);
