/*
 * Absolute value of a long: a negative argument is negated.
 */
#include <stdlib.h>

long
labs(long i)
{
	return i < 0 ? -i : i;
}
