// The chip list of --chipinfo: every chip of the chip database on standard output, one
// line a chip in file order (with -V a table of its architecture, banks, memory sizes
// and mirrored banks), and with --html the page chipinfo.html with a table of the names.
#pragma once
#include "chipdb.h"

// Chips whose names begin with this prefix are the maker's own and stay off the page.
extern const char *const reserved_chip_prefix;

void print_chip_list();                             // the heading; opens the page
int print_chip_entry(void *context, chip_record *r);  // one chip; always 0
void finish_chip_list();                            // closes the page
