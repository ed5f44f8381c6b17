/* Signed 16-bit remainder. */
#define DIVMOD_NAME __awmod
#define DIVMOD_TYPE int
#define DIVMOD_UTYPE unsigned int
#define DIVMOD_STYPE int
/* The 16-bit remainder keeps the dividend's sign, so 7 % -2 is 1. */
#define DIVMOD_BITS 16
#define DIVMOD_SIGNED
#define DIVMOD_REMAINDER
#include "divmod.h"
