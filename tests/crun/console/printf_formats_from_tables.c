/* Formats that the compiler does not see as literals (taken from a table, or chosen at
   run time) may use every flag and conversion: the formatter must hold them all, even
   when another call's literal format needs only a few. ("%n" gives its pointer somewhere
   to point: a formatter whose "%n" pointer can point nowhere is refused on Q14A.) */
/* chips: Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

const char *const formats[] = {"[%+6d]", "[%-5d]", "[%05u]", "[% d]", "[%#x]", "[%X]", "[%o]", "[%c]", "[%ld]", "[%s%n]"};
const char *pick;
int count;

void main(void)
{
    unsigned char i;
    printf("%d\n", 1);
    for (i = 0; i < 8; i++) {
        printf(formats[i], i == 7 ? 'q' : 42 + i);
        printf("\n");
    }
    printf(formats[8], 123456L);
    printf(formats[9], "text", &count);
    printf(" %d\n", count);
    pick = formats[0];
    printf(pick, -7);
    printf("\n");
    for (;;) ;
}
