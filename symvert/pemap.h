// The P&E Microcomputer map file: a fixed header, the source file names and a list of
// entries, each an address with an optional source line and an optional symbol name.
// Read into and written from the model's files, symbols and line records; no dump.
#pragma once
#include <cstdio>

bool pe_probe(FILE *in);
bool pe_read(FILE *in, const char *name);
bool pe_write(FILE *out, const char *name);
