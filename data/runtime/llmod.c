/* Unsigned 32-bit remainder. */
#define UDIVMOD_NAME __llmod
#define UDIVMOD_TYPE unsigned long
#define UDIVMOD_BITS 32
#define UDIVMOD_TOP 0x80000000UL
#define UDIVMOD_REMAINDER
#include "udivmod.h"
