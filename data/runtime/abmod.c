/* Signed byte remainder. */
#define SDIVMOD_NAME __abmod
#define SDIVMOD_TYPE char
#define SDIVMOD_UTYPE unsigned char
#define SDIVMOD_REMAINDER
#include "sdivmod.h"
