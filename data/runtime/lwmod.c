/* Unsigned 16-bit remainder. */
#define DIVMOD_NAME __lwmod
#define DIVMOD_TYPE unsigned int
#define DIVMOD_UTYPE unsigned int
#define DIVMOD_STYPE int
/* These match __lwdiv's definitions; only DIVMOD_REMAINDER below sets them apart. */
#define DIVMOD_BITS 16
#define DIVMOD_REMAINDER
#include "divmod.h"
