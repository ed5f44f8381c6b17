/* Unsigned byte remainder. */
#define UDIVMOD_NAME __lbmod
#define UDIVMOD_TYPE unsigned char
#define UDIVMOD_BITS 8
#define UDIVMOD_TOP 0x80
#define UDIVMOD_REMAINDER
#include "udivmod.h"
