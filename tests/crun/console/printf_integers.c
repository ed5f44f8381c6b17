/* printf's integer conversions through the library formatter, against the host's
   printf: signs, bases, widths, precisions, flags, "*", "%%" and long. */
/* chips: Q14A Q14EA */
#include <stdio.h>

/* putch stores each character it is given into con; volatile keeps every store. */
volatile unsigned char con;
void putch(char c) { con = c; }

int i;
unsigned int u;
long l;

void main(void)
{
    i = -1234;
    u = 0xBEEF;
    l = -123456789L;
    printf("plain text\n");
    printf("[%d] [%d] [%d] [%d]\n", 0, 7, -7, i);
    /* The most negative 16-bit int is written as -32767 - 1, since 32768 would not fit an int. */
    printf("[%i] [%d] [%d]\n", 32767, -32767 - 1, 100);
    printf("[%u] [%u] [%u]\n", 0, 65535U, u);
    printf("[%x] [%X] [%x] [%o] [%o]\n", 0, u, 0x1a2b, 8, 0);
    printf("[%5d] [%-5d] [%05d] [%+d] [% d] [%+d]\n", 42, 42, -42, 42, 42, -42);
    printf("[%8x] [%-8X] [%08o] [%#x] [%#X] [%#o] [%#x]\n", 0xab, 0xab, 0777, 0xab, 0xab, 8, 0);
    /* A precision of 0 prints no digits for 0, so "[%.0d]" gives "[]", and "%5.3d" of -5 gives "
       -005". */
    printf("[%.3d] [%.0d] [%5.3d] [%-6.2x] [%.5u]\n", 5, 0, -5, 10, 17);
    /* A negative width from "*" means left justification: -4 with 9 gives "9   ". */
    printf("[%*d] [%-*d] [%.*d] [%*d]\n", 6, 12, 6, 12, 4, 12, -4, 9);
    printf("[%ld] [%ld] [%lu] [%lx] [%lX] [%lo]\n", l, 0L, 4000000000UL, 0xdeadbeefUL, 0x12345678L, 1L);
    printf("[%12ld] [%-12ld] [%012ld] [%+ld] [%.10ld]\n", 70000L, -70000L, -70000L, 70000L, 5L);
    /* 200 as %hhd is read as a signed char and prints -56, and 300 as %hhu prints 44. */
    printf("[%hd] [%hu] [%hhd] [%hhu] [%hx]\n", -3, 65534U, 200, 300, 0xFFFF);
    printf("100%% [%%]\n");
    printf("%d%s", 1, "\n");
    for (;;) ;
}
