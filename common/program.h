// What every program of the toolchain supplies to the common modules.
#pragma once

// The program's exit hook. The message system calls it with status 1 on a fatal message
// or when too many errors arrived; if it returns, the process ends with status 1 anyway.
void exit_program(int status);

// The word that names the program in messages (%a) and in its version banner:
// "parser", "code generator", "driver", "linker", "preprocessor", or the program name.
extern const char *const component_word;

// Called on a broken precondition. The common default writes
// "Assertion failed - %s (%s, line %d)" on standard error and calls exit_program(1);
// a program may define its own (the code generator adds a numbered message).
void assert_failed(const char *expression, const char *file, int line);

#define QASSERT(e) ((e) ? (void)0 : assert_failed(#e, __FILE__, __LINE__))
