/* Signed 32-bit remainder. */
#define DIVMOD_NAME __almod
#define DIVMOD_TYPE long
#define DIVMOD_UTYPE unsigned long
#define DIVMOD_STYPE long
/* 32 iterations; -7 % 2 gives -1 because the dividend is negative. */
#define DIVMOD_BITS 32
#define DIVMOD_SIGNED
#define DIVMOD_REMAINDER
#include "divmod.h"
