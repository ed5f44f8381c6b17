/* 24-bit floating values (the default float) converted to and from the integer types. The
   values are chosen so that every result is exact in the format, so that the host's IEEE
   single gives the same ones; the rounding is the random tests'. */
/* sim: --cycles=40000000 */
/* dump: r_c:1 r_uc:1 r_i:2 r_ui:2 r_l:4 r_ul:4 o_c:4 o_uc:4 o_i:4 o_ui:4 o_l:4 o_ul:4 */
float a = 1.5f, b = -2.25f;
float f_c, f_uc, f_i, f_ui, f_l, f_ul;
unsigned long o_c, o_uc, o_i, o_ui, o_l, o_ul;
signed char r_c;
unsigned char r_uc;
int r_i;
unsigned int r_ui;
long r_l;
unsigned long r_ul;
signed char c = -100;
unsigned char uc = 200;
int i = -30000;
unsigned int ui = 60000;
long l = -1999962112L;
unsigned long ul = 4000055296UL;

#include "float24_bits.h"

void conversions(void)
{
    r_c = (signed char)(b * 40.0f);
    r_uc = (unsigned char)(a * 100.0f);
    r_i = (int)(b * 10000.0f);
    r_ui = (unsigned int)(a * 40000.0f);
    r_l = (long)(b * 65536.0f);
    r_ul = (unsigned long)(a * 1073741824.0f);
    f_c = c;
    f_uc = uc;
    f_i = i;
    f_ui = ui;
    f_l = l;
    f_ul = ul;
}

void main(void)
{
    conversions();
    o_c = BITS(f_c); o_uc = BITS(f_uc); o_i = BITS(f_i); o_ui = BITS(f_ui); o_l = BITS(f_l); o_ul = BITS(f_ul);
    for (;;) ;
}
