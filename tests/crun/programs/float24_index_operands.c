/* 24-bit floating operations whose operand is an element at a variable index (a 3-byte
   element: the index is multiplied by a helper call on the 14-bit families): through a
   pointer to data memory at a byte and an int index, on either side and on both sides of
   the operator, as a compound assignment's value, inside a function's argument, negated
   and compared; an array's element and a member of an array of structures; through a
   pointer that reaches a table in program memory and an array in data memory alike;
   and elements converted to integers, changed in place (a compound assignment, a
   helper's result stored), passed in a function's arguments and tested. Every value
   and result is exact in the 24-bit format. */
/* dump: o_a:4 o_b:4 o_c:4 o_d:4 o_e:4 o_g:4 o_f:4 o_h:4 flag:1 o_m:4 o_n:4 o_s:4 o_t:4 o_u:4 iv:2 lv:4 o_x0:4 o_x1:4 o_x2:4 o_x3:4 o_y:4 */
unsigned long o_a, o_b, o_c, o_d, o_e, o_g, o_f, o_h, o_m, o_n, o_s, o_t, o_u;
unsigned long o_x0, o_x1, o_x2, o_x3, o_y;
#include "float24_bits.h"
const float ft[4] = {1.5f, -2.25f, 0.375f, 1024.0f};
float rf[4] = {-6.5f, 0.0078125f, 3.0f, 12.0f};
struct cell { float v; } cells[3] = {{2.0f}, {-0.5f}, {40.0f}};
float *fp;
const float *q;
float g = 0.75f;
float a, b, c, d, e, f, h, m, n, s, t, u;
unsigned char k = 2, flag, i;
unsigned int w = 3;
float xf[4] = {-6.5f, 0.5f, 3.0f, 12.0f};
float y = 2.0f;
int iv;
long lv;

float twice(float x) { return x + x; }
float sum2(float x, float z) { return x + z; }

static void through_pointers(void)
{
    fp = rf;
    a = fp[k] * 1.5;
    b = fp[k] + g;
    c = fp[1] + fp[w];
    d = g - fp[k];
    e = fp[w] / fp[k];
    g *= fp[k];
    f = twice(fp[k] * 0.5);
    h = -fp[k];
    flag = fp[k] < fp[w];
    for (i = 0; i < 4; i++)
        u = u + fp[i] * 2.0;
}

static void elements_and_tables(void)
{
    m = rf[k] * 1.5 + rf[w];
    n = cells[k].v * cells[1].v;
    q = ft;
    s = q[k] + q[w];
    q = rf;
    t = q[k] - q[w];
}

static void conversions_and_stores(void)
{
    fp = xf;
    iv = (int)fp[k];
    lv = (long)(fp[w] * fp[k]);
    fp[k] *= 2;
    fp[k] += fp[w];
    fp[w] = fp[1] * y;
    fp[1] = sum2(fp[k] * y, fp[w] / y);
    if (fp[k] > y)
        y = fp[0];
}

void main(void)
{
    through_pointers();
    elements_and_tables();
    conversions_and_stores();
    o_a = BITS(a); o_b = BITS(b); o_c = BITS(c); o_d = BITS(d); o_e = BITS(e);
    o_g = BITS(g); o_f = BITS(f); o_h = BITS(h); o_m = BITS(m); o_n = BITS(n);
    o_s = BITS(s); o_t = BITS(t); o_u = BITS(u);
    o_x0 = BITS(xf[0]); o_x1 = BITS(xf[1]); o_x2 = BITS(xf[2]); o_x3 = BITS(xf[3]); o_y = BITS(y);
    for (;;) ;
}
