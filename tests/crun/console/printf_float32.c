/* printf's floating conversions of 32-bit values (IEEE single): %e %f %g and %E %G with
   flags, widths and precisions, over values whose decimal text is exact or clear of a
   rounding tie, ties that round to even, the largest and smallest normal values, a
   subnormal, the zeros, the infinities and a NaN. */
/* chips: Q14A Q14EA */
/* qelc: --float=32 --double=32 */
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

void specials(unsigned char b3, unsigned char b2, unsigned char b0)
{
    special.b[0] = b0;
    special.b[1] = 0;
    special.b[2] = b2;
    special.b[3] = b3;
    printf("[%e] [%f] [%G] [%-6f] [%+5g]\n", special.f, special.f, special.f, special.f, special.f);
}

void show(float x)
{
    v = x;
    printf("%e|%f|%g|%E|%G\n", v, v, v, v, v);
    printf("%.0e|%.0f|%.0g|%.1e|%.2f|%.3g|%#g|%#.0f|%#.0e\n", v, v, v, v, v, v, v, v, v);
    printf("[%12.4e] [%-12.3f] [%+g] [% f] [%010.3f] [%-+10.2e]\n", v, v, v, v, v, v);
    printf("%.10e|%.20f|%.9g|%#.3g|%*.*f\n", v, v, v, v, 9, 2, v);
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
    show(9.9999f);
    show(0.1f);
    show(123.456f);
    show(1e10f);
    show(1e-10f);
    show(3.4028235e38f);
    show(1.17549435e-38f);
    show(-2.75f);
    show(123456789.0f);
    show(0.0001f);
    show(0.00001f);
    show(100000.0f);
    show(1000000.0f);
    show(0.05f);
    show(-1e-5f);
    show(65536.0f);
    v = -0.0f;
    printf("%e|%f|%g\n", v, v, v);
    printf("%f %.0f\n", 1e38f, 1.4e-45f);
    printf("%.50e\n", 1.4e-45f);
    specials(0x7F, 0x80, 0);	/* the infinities */
    specials(0xFF, 0x80, 0);
    specials(0x7F, 0xC0, 0);	/* a quiet NaN */
    specials(0x7F, 0x80, 1);	/* a NaN whose only bit is the lowest */
    specials(0x00, 0x00, 3);	/* a subnormal */
    specials(0x80, 0x7F, 0xFF);	/* the largest negative subnormal */
    for (;;) ;
}
