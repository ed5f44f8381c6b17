/*
 * Absolute value of an int, found by negating values below zero.
 */
#include <stdlib.h>

int
abs(int i)
{
	return i < 0 ? -i : i;
}
