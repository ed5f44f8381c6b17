/* printf's signed long conversion on the smallest chip (Q12A, see printf_small_text.c):
   the most negative value and the largest, a negative value from a global, and 0, one a
   call (the arguments of two longs take more room than is left). Every conversion reads
   its value through one piece of code, so that the formatter fits a page. */
/* chips: Q12A Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

long l;

void main(void)
{
    l = -123456789L;
    printf("[%ld]\n", l);
    printf("[%ld]\n", -2147483647L - 1);
    printf("[%ld]\n", 2147483647L);
    printf("[%ld]\n", 0L);
    for (;;) ;
}
