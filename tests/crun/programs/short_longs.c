/* 3-byte integers (short long, both signs): globals, locals, parameters and results,
   arrays at a variable index, a structure member, reads and writes through a pointer,
   a constant table in program memory, a loop counter, comparisons in conditions, and conversions to and from every other
   width and the float. The host computes at long long width: every value dumped is the
   low three bytes, and every comparison is made on values within the type's range. */
/* sim: --cycles=20000000 */
/* dump: r_sum:3 r_poly:3 r_div:3 r_mod:3 r_udiv:3 r_umod:3 r_shr:3 r_ushr:3 r_shl:3 r_loop:3 r_max:3 r_min:3 r_cnt:1 r_ptr:3 r_mem:3 r_w:2 r_b:1 r_l:4 r_ul:4 r_from_w:3 r_from_b:3 r_from_l:3 r_f:3 r_fi:2 r_rom0:3 r_rom:3 */
#ifdef __QELC__
typedef short long i24;
typedef unsigned short long u24;
#else
typedef long long i24;
typedef long long u24;
#endif
i24 xs[5] = {-8388608 + 1, -70000, 0, 65536, 8388607};
u24 us[3] = {16777215, 1000000, 3};
const i24 table[4] = {-1, 8388607, -8388607, 123456};
i24 r_rom0, r_rom;
i24 r_sum, r_poly, r_div, r_mod, r_shr, r_shl, r_loop, r_max, r_min, r_ptr, r_mem, r_from_w, r_from_b, r_from_l, r_f;
u24 r_udiv, r_umod, r_ushr;
unsigned char r_cnt, r_b;
int r_w, r_fi;
long r_l;
unsigned long r_ul;
struct rec { unsigned char tag; i24 value; } rec = {7, -12345};
i24 *p;
int w = -300;
signed char b = -5;
long l = 0x12345678;
float f;

i24 poly(i24 x, i24 k)
{
    i24 t;
    t = x * 3 - k;
    t += x >> 2;
    return t ^ 0x0F0F0F;
}

void main(void)
{
    unsigned char k;
    i24 v;
    for (k = 0; k < 5; k++)
        r_sum += xs[k];
    r_poly = poly(xs[1], xs[3]);
    r_div = xs[1] / 9;
    r_mod = xs[1] % 9;
    r_udiv = us[1] / us[2];
    r_umod = us[0] % 1000;
    r_shr = xs[1] >> 5;
    r_ushr = us[0] >> 13;
    r_shl = xs[3] << 4;
    r_max = xs[0];
    r_min = xs[0];
    for (k = 1; k < 5; k++) {
        if (xs[k] > r_max) r_max = xs[k];
        if (xs[k] <= r_min) r_min = xs[k];
        if (xs[k] != 0 && xs[k] >= -70000) r_cnt++;
    }
    for (v = -200000; v < 300000; v += 70001)
        r_loop = r_loop - v;
    p = &xs[2];
    *p = r_poly;
    r_ptr = *p + 1;
    rec.value -= 100;
    r_mem = rec.value;
    r_w = (int)xs[1];
    r_b = (unsigned char)us[1];
    r_l = xs[1];
    r_ul = us[0];
    r_from_w = w;
    r_from_b = b;
    r_from_l = (i24)l;
    f = xs[1];
    f = f * 2.0f;
    r_f = (i24)f;
    r_fi = (int)(float)(i24)-1234;
    r_rom0 = table[0];
    for (k = 1; k < 4; k++)
        r_rom += table[k] / 2;
    for (;;) ;
}
