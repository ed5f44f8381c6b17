/*
 * Returns the first of n bytes equal to c as unsigned char, or NULL.
 */
#include <string.h>

void *
memchr(const void *s, int c, size_t n)
{
	const unsigned char *p = (const unsigned char *)s;

	for (; n != 0; n--) {
		if (*p == (unsigned char)c)
			return (void *)p;
		p++;
	}
	return NULL;
}
