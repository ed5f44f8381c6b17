// The linked object being written: records of one type are collected in one buffer and
// written when the type changes or the buffer is full; the bytes of the text window go
// out as TEXT records at their load addresses, split where a RELOC record must follow
// them. A binary image (-C<address>) takes no records but its bytes, each at its load
// address less the image's base address.
#pragma once
#include <cstdint>
#include <vector>

#include "objformat.h"
#include "symtab.h"

// Start-up: opens the output beside its target (message 378 with "output" when it cannot
// be); it is put in place by close_output.
void open_output();
// Makes room for n more data bytes of the given type, flushing the buffer first when its
// type differs or they would not fit within 509 bytes; then appends them.
void output_entry(uint8_t type, const std::vector<uint8_t> &entry);
void flush_output_record();
// A whole record (the copy of the first IDENT).
void output_record(const object_record &r);

// Writes the text window's bytes from what was written already up to end.
void flush_text_output(size_t end);
// Writes the rest of the window and closes it.
void flush_text_window();

// The end of pass 1: what the linked object holds before the modules' text: PSECT
// records (in the order of the global table, with the symbols), signatures, segments,
// and under -R an empty TEXT record per psect.
void output_psect_record(link_symbol *psect);
void output_placement_records();
void output_signatures_and_segments();

// Pass 2 handlers of START and SEGSTART.
void start_pass2(const object_record &r);
void segstart_pass2(const object_record &r);

// End of pass 2: the START record when there was none, the END record.
void finish_output();
// A failed link leaves no linked object behind: the object is dropped and the old file
// stays. (A linked object that was written whole is put in place with the run's other
// outputs.)
void drop_output();
