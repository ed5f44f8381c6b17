/* 24-bit floating values in arrays (a computed index), through pointers and in structure
   members; every value exact in the format. */
/* sim: --cycles=20000000 */
/* dump: o_s:4 o_t0:4 o_t1:4 o_t2:4 o_t3:4 o_m:4 o_w:4 */
unsigned long o_s, o_t0, o_t1, o_t2, o_t3, o_m, o_w;
#include "float24_bits.h"
float t[4] = {1.5f, 2.0f, -3.0f, 0.25f};
float s, m, w, v;
float *p;
unsigned char k;
struct pt { float x, y; } q = {1.0f, 2.0f};

float sum(const float *a, unsigned char n)
{
    float r = 0.0f;
    unsigned char i;
    for (i = 0; i < n; i++) {
        r += *a;
        a++;
    }
    return r;
}

void main(void)
{
    for (k = 0; k < 4; k++)
        s += t[k];
    p = &t[1];
    *p = s;
    q.x = *p * q.y;
    m = q.x - q.y;
    t[3] = m;
    w = sum(t, 4);
    o_s = BITS(s); o_m = BITS(m); o_w = BITS(w);
    v = t[0]; o_t0 = BITS(v);
    v = t[1]; o_t1 = BITS(v);
    v = t[2]; o_t2 = BITS(v);
    v = t[3]; o_t3 = BITS(v);
    for (;;) ;
}
