#include <string.h>

/* At most n characters; the rest of the n is filled with NULs. */
char *
strncpy(char *d, const char *s, size_t n)
{
	char *p = d;

	for (; n != 0; n--) {
		*p = *s;
		p++;
		if (*s != 0)
			s++;
	}
	return d;
}
