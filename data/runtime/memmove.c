#include <string.h>

/* Copies backwards when the destination lies above the source, so that an overlapping
 * source is read before it is overwritten. */
void *
memmove(void *d, const void *s, size_t n)
{
	unsigned char *dp = (unsigned char *)d;
	const unsigned char *sp = (const unsigned char *)s;

	if (dp > sp) {
		while (n != 0) {
			n--;
			dp[n] = sp[n];
		}
		return d;
	}
	for (; n != 0; n--) {
		*dp = *sp;
		dp++;
		sp++;
	}
	return d;
}
