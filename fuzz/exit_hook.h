// Forced first into every source of a fuzz target (-include): a call of exit() in the
// program becomes an exception that unwinds to the target's run, so that one process runs
// the program again and again.
#pragma once
#include <cstdio>
#include <cstdlib>

[[noreturn]] void fuzz_exit(int status);
#define exit fuzz_exit
