/*
 * printf with literal formats covering flags, widths, precision and conversions.
 */
#include <stdio.h>
volatile unsigned char con;
void putch(char c) { con = c; }
long l;
void main(void)
{
    printf("%-5d|%lx|%s|%%\n", 3, l, "s");
    printf("%+.3u %#o %*c %X\n", 1, 2, 3, 'c', 4);
    for (;;) ;
}
