/* Unsigned 16-bit remainder. */
#define UDIVMOD_NAME __lwmod
#define UDIVMOD_TYPE unsigned int
#define UDIVMOD_BITS 16
#define UDIVMOD_TOP 0x8000
#define UDIVMOD_REMAINDER
#include "udivmod.h"
