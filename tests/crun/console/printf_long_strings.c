/* printf's "%s" with strings longer than 255 characters: the whole string is written,
   with or without a width, and the value printf returns counts it all. */
/* chips: Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

#define TEN "0123456789"
#define HUNDRED TEN TEN TEN TEN TEN TEN TEN TEN TEN TEN
const char long_text[] = HUNDRED HUNDRED TEN TEN TEN TEN TEN TEN "abcdef";  /* 266 */
const char *held = HUNDRED HUNDRED HUNDRED;                                /* 300 */
int r1, r2, r3;

void main(void)
{
    r1 = printf("%s\n", long_text);
    r2 = printf("[%5s] [%-3s]\n", held, long_text);
    r3 = printf("%.4s|%s|\n", long_text, held + 40);
    printf("%d %d %d\n", r1, r2, r3);
    for (;;) ;
}
