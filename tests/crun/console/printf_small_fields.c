/* printf's widths, flags and precisions of int conversions on the smallest chip (Q12A,
   see printf_small_text.c): padding on either side, zeros after the sign, and
   precisions with and without a width. */
/* chips: Q12A Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

int n;

void main(void)
{
    n = -42;
    printf("[%5d] [%-5d] [%05d]\n", 42, 42, n);
    printf("[%.3d] [%5.3d] [%4x]\n", 5, -5, 0xab);
    for (;;) ;
}
