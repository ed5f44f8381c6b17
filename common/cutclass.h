// The code generator cuts a data region around an absolute object that sits inside it;
// each piece is a psect class of its own. Only the code generator knows those pieces,
// so it writes one comment line per piece into its assembly,
//   ";linker class BANK0h=041h-06Fh"
// and the driver, which builds the linker's command line, reads them back from every
// assembly file it assembles and gives each as a class range (-ABANK0h=041h-06Fh).
#pragma once

constexpr const char CUT_CLASS_MARK[] = "linker class ";

// A psect of program memory longer than a page (a constant table) goes to a class of
// its own, named on a line ";linker span class BIGTABLES": the driver gives it the free
// words of CODE as one range, without CODE's page boundaries.
constexpr const char SPAN_CLASS_MARK[] = "linker span class ";
// The class of the constant tables longer than a page. A C module compiled on its own
// may hold one: the driver that links its object gives the class its range as well.
constexpr const char BIG_TABLE_CLASS[] = "BIGTABLES";
