// The run-time start-up module: the assembly source that the driver writes before each of
// the two links and links first. It declares the psects and classes that the program's
// code uses, the reset vector with the jump to the C run-time initialisation, the
// interrupt entry labels, the oscillator calibration and, on request, the saving of the
// reset status bits, for the chip's architecture. What the prelink's symbol file shows
// (psects powerup and intentry) shapes the final link's module.
#pragma once
#include <cstdio>
#include <string>

// Writes the module into the file; false (after message 141) when it cannot be created.
bool write_startup_module(const std::string &path, bool final_link);
// The module's text into an open file.
void write_startup_text(FILE *out, bool final_link);
