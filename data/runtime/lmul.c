/* 32-bit multiplication. */
#define MUL_NAME __lmul
#define MUL_TYPE unsigned long
#include "mul.h"
