// The link map: the linker's text report on standard output (reopened on the -M file).
// Each section is written when the link reaches it: the header at start-up, the machine
// in pass 0, the call graph, memory spaces and psect heading at the end of pass 1, each
// module's psects in pass 2, and the class totals, segments, unused ranges and symbol
// table at the end. Addresses and lengths are hexadecimal, in addresses (units divided by
// the delta) unless said otherwise.
#pragma once
#include "symtab.h"

void write_map_header(int argc, char **argv);
// End of pass 1: MEMORY SPACES (with --ms) and the heading of the psect table.
void write_map_psect_heading();
// Pass 2, at a module's END: its line of the psect table.
void write_map_module(const link_module *m);
// End of pass 2: commons, class totals, segments, unused ranges, the symbol table and
// the HTML memory map.
void write_map_end();
