// The Holtek tools' files. The DBG debug file (records in the OMF-51 framing: file names,
// symbols with sections and types, line numbers and a C scope tree) is written from the
// model and the scope tree, recognised, checked and dumped; nothing of it is read into
// the model. The TSK program image (a header of at most 32 bytes, then the program
// bytes) is recognised, read into memory contents and dumped; it is never written.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

bool htk_probe(FILE *in);
bool htk_read(FILE *in, const char *name);
bool htk_write(FILE *out, const char *name);
bool htk_dump(FILE *in);

bool tsk_probe(FILE *in);
bool tsk_read(FILE *in, const char *name);
bool tsk_write(FILE *out, const char *name);  // writes nothing, false
bool tsk_dump(FILE *in);

// Below 128 one byte; up to 0x7FFF two, the high byte with bit 7 set (larger values are
// held at 0x7FFF).
void put_htk_number(std::vector<uint8_t> &bytes, uint32_t value);
