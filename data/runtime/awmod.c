/* Signed 16-bit remainder. */
#define SDIVMOD_NAME __awmod
#define SDIVMOD_TYPE int
#define SDIVMOD_UTYPE unsigned int
#define SDIVMOD_REMAINDER
#include "sdivmod.h"
