// The whole-program stage: once every input is read without error, it turns the program
// model into code (simplification and lowering of the trees, call graph, pointer targets,
// placement, compiled stack, register allocation, code selection). Start-up calls it
// between reading the inputs and writing the end of the assembly file or the printf
// feature list.
#pragma once

void whole_program();

