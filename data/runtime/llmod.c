/* Unsigned 32-bit remainder. */
#define DIVMOD_NAME __llmod
#define DIVMOD_TYPE unsigned long
#define DIVMOD_UTYPE unsigned long
#define DIVMOD_STYPE long
/* These match __lldiv's definitions; only DIVMOD_REMAINDER below sets them apart. */
#define DIVMOD_BITS 32
#define DIVMOD_REMAINDER
#include "divmod.h"
