/* printf's text conversions with strings in program memory (literals and constant
   arrays): chars, widths, precisions, "*" and the value that printf returns. */
/* chips: Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

const char rom[] = "in rom";
int r;

void main(void)
{
    printf("[%s] [%s]\n", "literal", rom);
    printf("[%10s] [%-10s] [%.3s] [%8.2s] [%-8.4s] [%s]\n", rom, rom, "abcdef", rom, "wxyz0", "");
    printf("[%c] [%c%c%c] [%3c] [%-3c]\n", 'x', 'a', 'b', 'c', 'y', 'z');
    printf("[%*s] [%-*s] [%.*s]\n", 7, "ab", 7, "ab", 2, "abcdef");
    r = printf("%s:%d\n", rom, 42);
    printf("[%d]\n", r);
    for (;;) ;
}
