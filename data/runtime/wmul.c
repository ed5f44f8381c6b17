/* 16-bit multiplication. */
#define MUL_NAME __wmul
#define MUL_TYPE unsigned int
#include "mul.h"
