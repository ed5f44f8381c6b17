/* Two long arguments in one call on the smallest chip (Q12A), whose RAM holds the
   arguments, the formatter's frames and a global long: signed and unsigned decimal,
   hexadecimal, the extremes. */
/* chips: Q12A Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
long g = -123456L;
void putch(char c) { con = c; }

void main(void)
{
    printf("%ld %lu\n", -2147483647L - 1, 4000000000UL);
    printf("[%ld|%lx]\n", g, 0x7FFFFFFFUL);
    for (;;) ;
}
