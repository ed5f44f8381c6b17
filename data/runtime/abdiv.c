/* Signed byte division. */
#define SDIVMOD_NAME __abdiv
#define SDIVMOD_TYPE char
#define SDIVMOD_UTYPE unsigned char
#include "sdivmod.h"
