// Object libraries as linker inputs. In pass 0 the library's directory is searched in
// rounds for modules that define symbols still undefined, each loaded module's own
// references feeding the next round; then the loaded modules are read in directory order.
// Passes 1 and 2 read the same modules again, so every pass sees the same records.
#pragma once

struct link_input;

// The library handler of the current pass for input number index.
void open_library(int index);
