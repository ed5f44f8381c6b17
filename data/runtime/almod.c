/* Signed 32-bit remainder. */
#define SDIVMOD_NAME __almod
#define SDIVMOD_TYPE long
#define SDIVMOD_UTYPE unsigned long
#define SDIVMOD_REMAINDER
#include "sdivmod.h"
