/* Unsigned byte remainder. */
#define DIVMOD_NAME __lbmod
#define DIVMOD_TYPE unsigned char
#define DIVMOD_UTYPE unsigned char
#define DIVMOD_STYPE signed char
/* These match __lbdiv's definitions; only DIVMOD_REMAINDER below sets them apart. */
#define DIVMOD_BITS 8
#define DIVMOD_REMAINDER
#include "divmod.h"
