/* printf's decimal conversions on the smallest chip (Q12A, see printf_small_text.c): a
   negative and a zero int and an unsigned int above the int range. */
/* chips: Q12A Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

int i;

void main(void)
{
    i = -1234;
    printf("[%d] [%d]\n", i, 0);
    printf("[%u]\n", 40000u);
    for (;;) ;
}
