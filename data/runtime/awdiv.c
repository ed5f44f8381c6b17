/* Signed 16-bit division. */
#define SDIVMOD_NAME __awdiv
#define SDIVMOD_TYPE int
#define SDIVMOD_UTYPE unsigned int
#include "sdivmod.h"
