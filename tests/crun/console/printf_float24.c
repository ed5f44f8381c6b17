/* printf's floating conversions of 24-bit values (the upper three bytes of an IEEE
   single, float and double alike): values whose 16 significant bits hold them exactly,
   so that the host's single prints the same text; the largest finite value, the
   smallest subnormal, the zeros, the infinities from an overflow and a NaN. */
/* chips: Q14A Q14EA */
/* sim: --cycles=60000000 */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

union pattern {
    unsigned char b[4];
    float f;
};
union pattern special;
float v;

void show(float x)
{
    v = x;
    printf("%e|%f|%g|%E|%G\n", v, v, v, v, v);
    printf("%.0e|%.0f|%.0g|%.1e|%.2f|%.3g|%#g|%#.0f|%#.0e\n", v, v, v, v, v, v, v, v, v);
    printf("[%12.4e] [%-12.3f] [%+g] [% f] [%010.3f] [%-+10.2e] %.12g\n", v, v, v, v, v, v, v);
}

void main(void)
{
    show(0.0f);
    show(1.0f);
    show(0.5f);
    show(1.5f);
    show(2.5f);
    show(0.125f);
    show(0.375f);
    show(9.5f);
    show(99.5f);
    show(123.25f);
    show(-1024.75f);
    show(65504.0f);
    show(1048576.0f);
    show(0.0009765625f);
    show(1.2676506e30f);
    show(7.8886091e-31f);
    show(1.17549435e-38f);
    show(3.4027717e38f);
    show(3.5873241e-43f);
    show(0.99993896484375f);
    v = -0.0f;
    printf("%e|%f|%g\n", v, v, v);
    v = 3.4027717e38f;
    v = v * 2.0f;
    printf("[%e] [%-6f] [%+5G]\n", v, v, -v);
    special.b[sizeof(float) - 1] = 0x7F;
    special.b[sizeof(float) - 2] = 0xC0;
    printf("[%e] [%f] [%G] [%5g]\n", special.f, special.f, special.f, special.f);
    for (;;) ;
}
