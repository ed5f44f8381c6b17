/* Unsigned 32-bit division. */
#define DIVMOD_NAME __lldiv
#define DIVMOD_TYPE unsigned long
#define DIVMOD_UTYPE unsigned long
#define DIVMOD_STYPE long
/* 32, the width of the unsigned long operands of this helper. */
#define DIVMOD_BITS 32
#include "divmod.h"
