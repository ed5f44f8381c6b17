/* Unsigned 16-bit division. */
#define DIVMOD_NAME __lwdiv
#define DIVMOD_TYPE unsigned int
#define DIVMOD_UTYPE unsigned int
#define DIVMOD_STYPE int
/* 16: this target's unsigned int is a 16-bit word, as named above. */
#define DIVMOD_BITS 16
#include "divmod.h"
