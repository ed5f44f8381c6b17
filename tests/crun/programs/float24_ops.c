/* 24-bit floating values (the default float): globals, locals, parameters, returns,
   constants, the operators and compound assignments and the comparisons. The values are
   chosen so that every result is exact in the format, so that the host's IEEE single gives
   the same ones; the rounding is the random tests'. */
/* sim: --cycles=40000000 */
/* dump: o_add:4 o_sub:4 o_mul:4 o_div:4 o_neg:4 o_call:4 o_acc:4 o_zero:4 r_cmp:2 */
float a = 1.5f, b = -2.25f;
float r_add, r_sub, r_mul, r_div, r_neg, r_call, r_acc, r_zero;
float f_c, f_uc, f_i, f_ui, f_l, f_ul;
unsigned long o_add, o_sub, o_mul, o_div, o_neg, o_call, o_acc, o_zero;
unsigned long o_c, o_uc, o_i, o_ui, o_l, o_ul;
unsigned int r_cmp;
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

float scale(float x, float k)
{
    float t = x * k;
    return t + 0.125f;
}

void operations(void)
{
    float x;
    r_add = a + b;
    r_sub = a - b;
    r_mul = a * b;
    r_div = a / -0.375f;
    r_neg = -a;
    r_call = scale(a, b) + scale(b, 3.0f);
    x = 10.0f;
    x += a;
    x -= b;
    x *= b;
    x /= 4.0f;
    r_acc = x;
    r_zero = a - a;
}

void comparisons(void)
{
    r_cmp = 0;
    if (a < b) r_cmp |= 1;
    if (a <= b) r_cmp |= 2;
    if (a > b) r_cmp |= 4;
    if (a >= b) r_cmp |= 8;
    if (a == b) r_cmp |= 16;
    if (a != b) r_cmp |= 32;
    if (a == 1.5f) r_cmp |= 64;
    if (b < 0.0f) r_cmp |= 128;
    if (a >= 1.5f) r_cmp |= 256;
}

void main(void)
{
    operations();
    comparisons();
    o_add = BITS(r_add); o_sub = BITS(r_sub); o_mul = BITS(r_mul); o_div = BITS(r_div);
    o_neg = BITS(r_neg); o_call = BITS(r_call); o_acc = BITS(r_acc); o_zero = BITS(r_zero);
    for (;;) ;
}
