/*
 * Compares as unsigned chars up to a difference or a shared NUL, giving -1, 0 or 1.
 */
#include <string.h>

int
strcmp(const char *a, const char *b)
{
	unsigned char x, y;

	for (;;) {
		x = (unsigned char)*a;
		y = (unsigned char)*b;
		if (x != y)
			return x < y ? -1 : 1;
		if (x == 0)
			return 0;
		a++;
		b++;
	}
}
