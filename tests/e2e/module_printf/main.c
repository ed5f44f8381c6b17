/* The main module prints a plain int, and calls the module, which prints more. */
#include <stdio.h>
volatile unsigned char con;
void putch(char c) { con = c; }
void report(long v, unsigned int u);
void main(void)
{
	printf("int %d\n", -12);
	report(-123456L, 0xBEEFu);
	printf("end %d\n", 7);
	for (;;)
		;
}
