/*
 * Like strcmp, but compares at most n characters, so an n of 0 gives 0.
 */
#include <string.h>

int
strncmp(const char *a, const char *b, size_t n)
{
	unsigned char x, y;

	for (; n != 0; n--) {
		x = (unsigned char)*a;
		y = (unsigned char)*b;
		if (x != y)
			return x < y ? -1 : 1;
		if (x == 0)
			break;
		a++;
		b++;
	}
	return 0;
}
