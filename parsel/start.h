// Start-up of the parser: the options, the files, the top-level parse and the assembly of
// the output from the records written straight to it, the body temporary and the string
// section. Kept apart from main() so that the fuzz target can run a parse in-process.
#pragma once

int parsel_main(int argc, char **argv);
// Closes the input, the output and the parser's own files and removes the temporaries
// (every exit path runs it once).
void parsel_close_files();
// Every module's state as at start-up, for another run in the same process.
void parsel_reset();
