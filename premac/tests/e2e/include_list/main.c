/*
 * Includes headers, one twice, one from a spaced directory.
 */
#include "zz.h"
#include "a.h"
#include "my dir\x.h"
#include "b.h"
#include "a.h"
#include "c.inc"
main_text
