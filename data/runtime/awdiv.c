/* Signed 16-bit division. */
#define DIVMOD_NAME __awdiv
#define DIVMOD_TYPE int
#define DIVMOD_UTYPE unsigned int
#define DIVMOD_STYPE int
/* 16 iterations; -7 / 2 truncates toward zero, giving -3. */
#define DIVMOD_BITS 16
#define DIVMOD_SIGNED
#include "divmod.h"
