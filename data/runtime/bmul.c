/* Byte multiplication. */
#define MUL_NAME __bmul
#define MUL_TYPE unsigned char
#include "mul.h"
