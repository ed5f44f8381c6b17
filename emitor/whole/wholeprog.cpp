#include "wholeprog.h"

// The stage that generates code from the model is not part of this program yet: the
// model stays as read, and the assembly file ends after its head.
void whole_program() {}

void emit_file_end() {}
