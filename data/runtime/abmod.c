/* Signed byte remainder. */
#define DIVMOD_NAME __abmod
#define DIVMOD_TYPE signed char
#define DIVMOD_UTYPE unsigned char
#define DIVMOD_STYPE signed char
/* Eight iterations; the remainder takes the dividend's sign, so -7 % 2 is -1. */
#define DIVMOD_BITS 8
#define DIVMOD_SIGNED
#define DIVMOD_REMAINDER
#include "divmod.h"
