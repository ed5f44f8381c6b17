/*
 * Copies s into d with its terminating NUL and returns d.
 */
#include <string.h>

char *
strcpy(char *d, const char *s)
{
	char *p = d;

	for (;;) {
		*p = *s;
		if (*s == 0)
			break;
		p++;
		s++;
	}
	return d;
}
