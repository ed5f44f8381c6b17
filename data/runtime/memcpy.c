/*
 * Copies n bytes forward, one at a time, and returns the destination.
 */
#include <string.h>

void *
memcpy(void *d, const void *s, size_t n)
{
	unsigned char *dp = (unsigned char *)d;
	const unsigned char *sp = (const unsigned char *)s;

	for (; n != 0; n--) {
		*dp = *sp;
		dp++;
		sp++;
	}
	return d;
}
