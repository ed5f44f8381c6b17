/* Signed byte division. */
#define DIVMOD_NAME __abdiv
#define DIVMOD_TYPE signed char
#define DIVMOD_UTYPE unsigned char
#define DIVMOD_STYPE signed char
/* Byte width, so the loop in divmod.h runs eight times. */
#define DIVMOD_BITS 8
#define DIVMOD_SIGNED
#include "divmod.h"
