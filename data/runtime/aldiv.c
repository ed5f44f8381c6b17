/* Signed 32-bit division. */
#define DIVMOD_NAME __aldiv
#define DIVMOD_TYPE long
#define DIVMOD_UTYPE unsigned long
#define DIVMOD_STYPE long
/* For 32 bits, DIVMOD_TOP reaches the sign through byte 3 of the long. */
#define DIVMOD_BITS 32
#define DIVMOD_SIGNED
#include "divmod.h"
