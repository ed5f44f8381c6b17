// The pass sequence: per C source the listing, the preprocessor and the parser, then the
// code generator, the assembler, the two links, output conversion and the summaries.
// The runners are not written yet: the driver stops where they begin.
#include "driver.h"

void run_passes() {}
