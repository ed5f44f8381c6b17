/* A module whose printf calls need features that the main module's calls do not use:
   long values, hexadecimal, a width and a string. */
#include <stdio.h>
void report(long v, unsigned int u)
{
	printf("long %ld %lu hex %X [%5s]\n", v, (unsigned long)v, u, "ok");
}
