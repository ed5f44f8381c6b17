/*
 * Includes sibling.h by a quoted name from inside sub.
 */
#include "sibling.h"
nested_h
