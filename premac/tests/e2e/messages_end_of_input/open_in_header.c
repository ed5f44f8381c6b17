/*
 * Includes a header that ends with an #if still open.
 */
#include "opens.h"
int d;
