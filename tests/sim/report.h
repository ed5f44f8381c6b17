// What qelsim prints after the stop: the stop reason with its address and instruction,
// the cycles and instructions executed, the first read of never-written RAM, and one
// "name = value" line per --dump (little-endian values up to 8 bytes as one hexadecimal
// number, longer ones as their bytes in address order); or all of it as one JSON object,
// which then also holds the console output.
#pragma once
#include <cstdio>

#include "core.h"
#include "options.h"

void write_text_report(FILE *f, const sim_machine &m, const sim_cli &cli);
void write_json_report(FILE *f, const sim_machine &m, const sim_cli &cli);
