/* printf's floating conversions with a 24-bit float and a 32-bit double: each float
   argument is widened to the double's format on its way to printf, then printed as a
   32-bit value. */
/* chips: Q14A Q14EA */
/* qelc: --float=24 --double=32 */
/* sim: --cycles=30000000 */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

float v;
double w;

void show(float x)
{
    v = x;
    w = x;
    printf("%e|%f|%g|%.3e|%#.0f|%12.5g|\n", v, v, v, v, v, v);
    printf("%E|%.10f|%G\n", w, w, -w);
}

void main(void)
{
    show(0.0f);
    show(1.5f);
    show(-1024.75f);
    show(0.0009765625f);
    show(1.2676506e30f);
    show(3.4027717e38f);
    show(3.5873241e-43f);
    for (;;) ;
}
