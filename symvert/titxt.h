// TI-TXT hex text: "@" address lines, lines of up to 16 blank-separated hexadecimal
// bytes and a closing "q". Written from the data blocks and dumped; never read into the
// model (the read adds nothing and reports success).
#pragma once
#include <cstdio>

bool titxt_probe(FILE *in);
bool titxt_read(FILE *in, const char *name);
bool titxt_write(FILE *out, const char *name);
bool titxt_dump(FILE *in);
