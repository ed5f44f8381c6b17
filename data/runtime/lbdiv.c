/* Unsigned byte division. */
#define DIVMOD_NAME __lbdiv
#define DIVMOD_TYPE unsigned char
#define DIVMOD_UTYPE unsigned char
#define DIVMOD_STYPE signed char
/* Eight, the bit count of the unsigned char types named above. */
#define DIVMOD_BITS 8
#include "divmod.h"
