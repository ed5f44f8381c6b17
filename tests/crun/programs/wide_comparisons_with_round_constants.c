/* Comparisons of 3- and 4-byte values, both signs, with constants whose low byte is zero
   (x < 0x3A400000, x >= 0x3A4000, x > 0x3A3FFF), in conditions and as values, for values
   below, at and above each constant: the upper bytes alone where the rules take them (a
   long against a two-byte constant), else the whole value. The host has no 3-byte type:
   long holds the same values. */
/* dump: lt:2 ge:2 gt:2 vals:2 */
#ifdef __QELC__
typedef short long i24;
typedef unsigned short long u24;
#else
typedef long i24;
typedef long u24;
#endif
const unsigned long ul_values[] = { 0UL, 0x3A3FFFUL, 0x3A4000UL, 0x3A3FFFFFUL, 0x3A400000UL, 0x3A400001UL, 0xC0000000UL };
const long sl_values[] = { -0x7FFFFFFFL - 1, -0x3A400000L, -1L, 0x3A3FFFL, 0x3A4000L, 0x3A3FFFFFL, 0x3A400000L, 0x7FFFFFFFL };
const u24 u24_values[] = { 0, 0x3A3FFF, 0x3A4000, 0x3A4001, 0xFFFF00 };
const i24 i24_values[] = { -0x800000, -0x3A4000, -1, 0x3A3FFF, 0x3A4000, 0x7FFFFF };
unsigned short lt, ge, gt, vals;
unsigned long ul;
long sl;
u24 uh;
i24 sh;

/* Each result as a bit of the three masks, in the order of the values. */
void note(unsigned char i, unsigned char below, unsigned char at_or_above, unsigned char above)
{
    if (below)
        lt |= 1u << i;
    if (at_or_above)
        ge |= 1u << i;
    if (above)
        gt |= 1u << i;
}

void main(void)
{
    unsigned char i, k = 0;
    for (i = 0; i < 7; i++, k++) {
        ul = ul_values[i];
        note(k, ul < 0x3A400000UL, ul >= 0xC0000000UL, ul > 0x3A3FFFFFUL);
        vals += (unsigned char)(ul < 0x3A400000UL) + (unsigned char)(ul >= 0x3A400000UL) * 2u;
        if (ul < 0x3A4000UL)
            vals += 32u;
        vals += (unsigned char)(ul >= 0x3A4000UL) * 64u;
    }
    for (i = 0; i < 8; i++, k = (unsigned char)(k + 1) & 15) {
        sl = sl_values[i];
        note(k, sl < 0x3A400000L, sl >= -0x3A400000L, sl > -0x3A400001L);
        vals += (unsigned char)(sl < -0x3A400000L) * 4u;
        if (sl >= 0x3A4000L)
            vals += 128u;
        vals += (unsigned char)(sl < 0x3A4000L) * 256u;
    }
    lt = (unsigned short)(lt * 3u);
    for (i = 0; i < 5; i++, k = (unsigned char)(k + 1) & 15) {
        uh = u24_values[i];
        note(k, uh < 0x3A4000, uh >= 0xFFFF00, uh > 0x3A3FFF);
        vals += (unsigned char)(uh >= 0x3A4000) * 8u;
    }
    for (i = 0; i < 6; i++, k = (unsigned char)(k + 1) & 15) {
        sh = i24_values[i];
        note(k, sh < 0x3A4000, sh >= -0x3A4000, sh > -0x3A4001);
        vals += (unsigned char)(sh < -0x3A4000) * 16u;
    }
    for (;;) ;
}
