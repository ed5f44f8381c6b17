/* Unsigned 16-bit division. */
#define UDIVMOD_NAME __lwdiv
#define UDIVMOD_TYPE unsigned int
#define UDIVMOD_BITS 16
#define UDIVMOD_TOP 0x8000
#include "udivmod.h"
