/*
 * Compares n bytes as unsigned values and gives -1 or 1 at the first difference, or 0.
 */
#include <string.h>

int
memcmp(const void *a, const void *b, size_t n)
{
	const unsigned char *ap = (const unsigned char *)a;
	const unsigned char *bp = (const unsigned char *)b;

	for (; n != 0; n--) {
		if (*ap != *bp)
			return *ap < *bp ? -1 : 1;
		ap++;
		bp++;
	}
	return 0;
}
