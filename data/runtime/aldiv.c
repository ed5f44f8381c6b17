/* Signed 32-bit division. */
#define SDIVMOD_NAME __aldiv
#define SDIVMOD_TYPE long
#define SDIVMOD_UTYPE unsigned long
#include "sdivmod.h"
