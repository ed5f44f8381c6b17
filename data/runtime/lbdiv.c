/* Unsigned byte division. */
#define UDIVMOD_NAME __lbdiv
#define UDIVMOD_TYPE unsigned char
#define UDIVMOD_BITS 8
#define UDIVMOD_TOP 0x80
#include "udivmod.h"
