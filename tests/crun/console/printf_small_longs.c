/* printf's unsigned long conversions on the smallest chip (Q12A, see
   printf_small_text.c): decimal and hexadecimal in both cases, 0 and the largest value,
   one a call (the arguments of two longs take more room than is left). The formatter
   works the digits out without the division helpers. */
/* chips: Q12A Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

void main(void)
{
    printf("[%lu]\n", 4000000000UL);
    printf("[%lx]\n", 0xdeadbeefUL);
    printf("[%lX]\n", 0x12345678UL);
    printf("[%lu]\n", 0UL);
    printf("[%lu]\n", 4294967295UL);
    for (;;) ;
}
