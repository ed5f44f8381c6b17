/*
 * Takes USER_HEADER from an included header, then tests names and sizeof values that this file
 * never defines.
 */
#include <user.h>
#if defined(QUORVANE_C) && defined(__QELC__) && defined(_ZOVA_CODE_) && USER_HEADER
int version = _QVR_VER_MAJOR_ * 100 + _QVR_VER_MINOR_ + _QVR_VER_PATCH_;
#endif
#if defined(_QEL14) && _BANKCOUNT_ == 4 && _BANKBITS_ == 2 && !defined(NOT_WANTED)
int banks = _BANKCOUNT_;
#endif
#if sizeof(int) == 2 && sizeof(short long) == 3 && sizeof(float) == 3 && sizeof(char *) == 1
int sizes_from_the_driver;
#endif
/* Both names stand in plain text, outside any #if. */
int rom = _ROMSIZE, chip_defined = defined_chip(_QEL14E);
