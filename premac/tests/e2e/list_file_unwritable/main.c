/*
 * Includes a.h, then gives one line of its own text.
 */
#include "a.h"
main_text
