// The operations of the formats that are built, as the format table names them.
#pragma once
#include <cstdio>
#include <string>

// The toolchain's own symbol file (the linker's -h+ file), symfile.cpp.
bool sym_probe(FILE *in);
bool sym_read(FILE *in, const char *name);
bool sym_write(FILE *out, const char *name);

// Intel HEX, ihexfmt.cpp.
bool ihex_probe(FILE *in);
bool ihex_read(FILE *in, const char *name);
bool ihex_write(FILE *out, const char *name);

// Motorola S-records, srecfmt.cpp.
bool srec_probe(FILE *in);
bool srec_read(FILE *in, const char *name);
bool srec_write(FILE *out, const char *name);

// One line of a text format without its newline; false at the end of the stream. A line
// longer than `limit` characters is read whole and cut to the limit. `ended` tells
// whether a newline ended it (the last line of a damaged file may lack one).
bool read_text_line(FILE *in, std::string &line, size_t limit, bool *ended = nullptr);
