/* Signs tested against 0 (the sign bit rotated into C), computed values shifted by one
   (one round, no counted loop), negations stored into another object, differences of
   words and longs made in their temporaries, longs changed by 1 and by a long across
   their carries and borrows, and bytes and words widened straight into longs, at the
   edge values of each width. */
/* dump: sgn:3 wsh:24 lsh:48 wn:8 ln:16 ld:16 lc:32 wide:64 */
#ifdef __QELC__
typedef long i32;
typedef unsigned long u32;
#else
typedef int i32;
typedef unsigned int u32;
#endif
const signed char cs[4] = {0, -1, -128, 127};
const short ws[4] = {0, -1, -32768, 32767};
const i32 ls[4] = {0, -1, -2147483647 - 1, 2147483647};
const u32 us[4] = {0xFFFFFFFFu, 0x00FFFFFFu, 0x0000FFFFu, 0u};
unsigned char sgn[3];
short wsh[3][4];
i32 lsh[3][4];
short wn[4];
i32 ln[4], ld[4];
u32 lc[2][4];
i32 wide[4][4];
short wa, wb;
i32 la, lb;
u32 ua;

void main(void)
{
    unsigned char i;
    signed char c;
    short w;
    i32 l;
    for (i = 0; i < 4; i++) {
        c = cs[i];
        w = ws[i];
        l = ls[i];
        if (c < 0) sgn[0] |= (unsigned char)(1 << i);
        if (c >= 0) sgn[0] |= (unsigned char)(16 << i);
        if (w < 0) sgn[1] |= (unsigned char)(1 << i);
        if (w >= 0) sgn[1] |= (unsigned char)(16 << i);
        if (l < 0) sgn[2] |= (unsigned char)(1 << i);
        if (l >= 0) sgn[2] |= (unsigned char)(16 << i);
        wsh[0][i] = (short)((short)(w + 3) >> 1);
        wsh[1][i] = (short)((unsigned short)(w + 3) >> 1);
        wsh[2][i] = (short)((unsigned short)(w + 1) << 1);
        lsh[0][i] = (l + 3) >> 1;
        lsh[1][i] = (i32)((u32)(l + 3) >> 1);
        lsh[2][i] = (i32)((u32)(l + 1) << 1);
        wa = w;
        wb = (short)-wa;
        wn[i] = wb;
        la = l;
        lb = -la;
        ln[i] = lb;
        la = (i32)us[i];
        lb = l;
        ld[i] = (la + 1) - lb;
        ua = us[i];
        ua += 1;
        lc[0][i] = ua;
        ua = us[i];
        ua -= 1;
        ua -= us[3 - i];
        lc[1][i] = ua;
        wide[0][i] = c;
        wide[1][i] = (unsigned char)c;
        wide[2][i] = w;
        wide[3][i] = (unsigned short)w;
    }
    for (;;) ;
}
