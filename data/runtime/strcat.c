/*
 * Appends s after d's NUL, copying s's NUL too; returns d.
 */
#include <string.h>

char *
strcat(char *d, const char *s)
{
	char *p = d;

	while (*p != 0)
		p++;
	for (;;) {
		*p = *s;
		if (*s == 0)
			break;
		p++;
		s++;
	}
	return d;
}
