/* Unsigned 32-bit division. */
#define UDIVMOD_NAME __lldiv
#define UDIVMOD_TYPE unsigned long
#define UDIVMOD_BITS 32
#define UDIVMOD_TOP 0x80000000UL
#include "udivmod.h"
