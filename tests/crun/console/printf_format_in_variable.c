/* printf with formats that are not literals: the formatter then keeps every conversion,
   "%n" among them, whose count this program never asks for (its pointer argument can
   only be one of the strings passed). */
/* chips: Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

const char *formats[3] = { "[%d] [%s]\n", "[%5ld] [%x]\n", "[%c%c]\n" };

void main(void)
{
    printf(formats[0], -42, "text");
    printf(formats[1], 123456L, 0xBEEF);
    printf(formats[2], 'o', 'k');
    for (;;) ;
}
