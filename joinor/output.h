// The linked object being written: records of one type are collected in one buffer and
// written when the type changes or the buffer is full. A binary image (-C<address>) takes
// no records but its bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "objformat.h"

// Start-up: creates the output (message 378 with "output" when it cannot be).
void open_output();
// Makes room for n more data bytes of the given type, flushing the buffer first when its
// type differs or they would not fit within 509 bytes; then appends them.
void output_entry(uint8_t type, const std::vector<uint8_t> &entry);
void flush_output_record();
// A whole record (the copy of the first IDENT).
void output_record(const object_record &r);
// End of pass 2: the END record, then the file is closed.
void finish_output();
