/*
 * Fills n bytes with c cut to unsigned char and returns d.
 */
#include <string.h>

void *
memset(void *d, int c, size_t n)
{
	unsigned char *dp = (unsigned char *)d;

	for (; n != 0; n--) {
		*dp = (unsigned char)c;
		dp++;
	}
	return d;
}
