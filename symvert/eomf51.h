// Extended OMF-51: OMF-51 with the Keil debug records (debug items with type numbers,
// type descriptors, information and source-file-name records). Read like OMF-51, dumped
// with the Keil records spelled out, and written from the scope tree when there is one
// (modules, procedures and blocks with typed symbols and their lines), else in the plain
// OMF-51 layout.
#pragma once
#include <cstdio>

bool eomf51_probe(FILE *in);
bool eomf51_read(FILE *in, const char *name);
bool eomf51_write(FILE *out, const char *name);
bool eomf51_dump(FILE *in);
