#include <string.h>

/* The terminating NUL counts as part of the string: strchr(s, 0) finds it. */
char *
strchr(const char *s, int c)
{
	for (;;) {
		if (*s == (char)c)
			return (char *)s;
		if (*s == 0)
			return NULL;
		s++;
	}
}
