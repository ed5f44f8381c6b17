/* printf on the smallest chip (Q12A: 1K words, 72 bytes of RAM and a return stack of
   two calls, so that printf's deeper calls go without it): plain text, characters and
   strings in program memory, a literal and a constant array. */
/* chips: Q12A Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

const char name[] = "qel";

void main(void)
{
    printf("plain text\n");
    printf("[%c%c] [%s] [%s]\n", 'o', 'k', "rom", name);
    for (;;) ;
}
