/* printf with %f alone among the floating conversions: the formatter is built without
   the %e and %g code, and prints the fixed form with widths, precisions and flags. */
/* chips: Q14A Q14EA */
/* qelc: --float=32 --double=32 */
/* sim: --cycles=30000000 */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

void show(float v)
{
    printf("%f|%.0f|%.2f|%10.3f|%-10.1f|%+f|%08.2f|%#.0f\n", v, v, v, v, v, v, v, v);
}

void main(void)
{
    show(0.0f);
    show(-0.0f);
    show(0.5f);
    show(2.5f);
    show(-1.125f);
    show(9.995f);
    show(99.96875f);
    show(123456.789f);
    show(1e-7f);
    show(3e9f);
    for (;;) ;
}
